// The data folder, the saved state's file, crash-safe file writing and reading files that
// must be regular ones. A saved state file that cannot be read is moved aside, and one whose
// text fails the library's checks is copied aside before it is first saved over, each under
// a name of its own, so a player's progress is never lost to a passing fault or to another
// copy of the game.
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "Internal.h"

static std::string dataFolder;

void I_SetDataFolder(const std::string& folder) { dataFolder = folder; }

const std::string& I_DataFolder() {
    if (dataFolder.empty()) {
        // Beside the executable, so the game runs from any working directory.
        char exe[PATH_MAX];
        ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        std::string dir = ".";
        if (n > 0) {
            exe[n] = 0;
            dir = exe;
            size_t slash = dir.rfind('/');
            dir = slash == std::string::npos ? "." : dir.substr(0, slash);
        }
        dataFolder = dir + "/data";
    }
    return dataFolder;
}

std::string I_DataPath(const String& relative) { return I_DataFolder() + "/" + relative.ToUtf8(); }

// The user's home: $HOME when it is an absolute path, else the password database's entry,
// never the working directory; "" when neither names one.
static std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(size > 0 ? (size_t)size : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return "";
}

std::string I_SaveFilePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/driftmoor/state.txt";
    std::string home = HomeFolder();
    return home.empty() ? "" : home + "/.local/share/driftmoor/state.txt";
}

// Folders the game makes are the player's alone: nobody else can read the save, or take
// the folder's lock.
static bool MakeFolders(const std::string& path) {
    for (size_t i = 1; i <= path.size(); i++) {
        if (i == path.size() || path[i] == '/') {
            std::string part = path.substr(0, i);
            if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}

// The folder's lock, tried for about half a second at most: a lock that another program
// holds, or a game stuck on a slow disk, must never freeze this one.
static bool LockFolder(int dfd) {
    for (int tries = 1;; tries++) {
        if (flock(dfd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || tries == 25) return false;
        usleep(20000);
    }
}

// The process that named a temp file of base's in name: base.<pid>.XXXXXX.tmp (this game's),
// base.<pid>.tmp (earlier games' without the lock), or 0 for base.tmp (earlier games' under
// the lock); -1 when name is none of these.
static long TempOwner(const std::string& name, const std::string& base) {
    if (name.size() < base.size() + 4 || name.compare(0, base.size(), base) != 0 ||
        name.compare(name.size() - 4, 4, ".tmp") != 0)
        return -1;
    std::string middle = name.substr(base.size(), name.size() - base.size() - 4);
    if (middle.empty()) return 0;
    size_t digits = 1;
    while (digits < middle.size() && middle[digits] >= '0' && middle[digits] <= '9') digits++;
    if (middle[0] != '.' || digits == 1 || digits > 8) return -1;   // pids have 7 digits at most
    std::string tag = middle.substr(digits);
    bool tagged = tag.size() == 7 && tag[0] == '.' &&
                  std::all_of(tag.begin() + 1, tag.end(), [](char c) { return std::isalnum((unsigned char)c); });
    if (!tag.empty() && !tagged) return -1;
    long pid = std::strtol(middle.c_str() + 1, nullptr, 10);
    return pid > 0 ? pid : -1;
}

// Removes the temp files that saves of name killed midway left behind, its kept-aside
// copies' (name.damaged) included: only under the folder's lock (earlier games wrote name.tmp
// only while they held it), and only when the process named in the name is gone, so another
// game's save under way is never touched.
static void RemoveStaleTemps(int dfd, const std::string& name) {
    int listed = dup(dfd);
    DIR* d = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!d) {
        if (listed >= 0) close(listed);
        return;
    }
    const std::string copy = name + ".damaged";
    std::vector<std::string> stale;
    while (dirent* e = readdir(d)) {
        long pid = TempOwner(e->d_name, name);
        if (pid < 0) pid = TempOwner(e->d_name, copy);
        struct stat info{};
        if (pid < 0 || (pid > 0 && (kill((pid_t)pid, 0) == 0 || errno != ESRCH))) continue;
        if (fstatat(dfd, e->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            stale.push_back(e->d_name);
    }
    closedir(d);
    for (const std::string& entry : stale) unlinkat(dfd, entry.c_str(), 0);
}

// Writes bytes to a fresh temp file beside path, base.<pid>.XXXXXX.tmp, and hands its name to
// place, which moves it to where it belongs. The temp is made new (O_EXCL) under a name no one
// could foresee, so a pipe, a folder or a link already in the folder is never opened, followed
// or refused; it is the player's alone (0600). Under the folder's lock when it can be had;
// false on any failure, with errno set and no temp file left.
template <class Place>
static bool WriteAndPlace(const std::string& path, const std::string& base, const std::string& bytes, Place place) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    if (!MakeFolders(folder)) return false;
    // Two games saving at once take turns at the folder's lock; released on close, on a crash
    // too. Without it each still writes a temp file of its own and moves it whole.
    int dfd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool locked = dfd >= 0 && LockFolder(dfd);
    if (dfd >= 0 && !locked && errno == EWOULDBLOCK)
        std::fprintf(stderr, "Driftmoor: another program holds the lock of %s; saving without it\n", folder.c_str());
    if (locked) RemoveStaleTemps(dfd, path.substr(slash + 1));
    auto done = [&](bool ok) {
        if (dfd >= 0) {
            int err = errno;
            if (ok) fsync(dfd);   // makes the move itself durable
            close(dfd);
            errno = err;
        }
        return ok;
    };
    std::string temp = base + "." + std::to_string(getpid()) + ".XXXXXX.tmp";
    int fd = mkostemps(temp.data(), 4, O_CLOEXEC);
    if (fd < 0) return done(false);
    int err = 0;   // the first failure, kept in errno for the caller's message
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t w = write(fd, bytes.data() + written, bytes.size() - written);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            err = w < 0 ? errno : ENOSPC;
            break;
        }
        written += (size_t)w;
    }
    if (err == 0 && fsync(fd) != 0) err = errno;
    if (close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && !place(temp)) err = errno;
    if (err != 0) {
        unlink(temp.c_str());   // whatever was at the place stays as it was
        errno = err;
        return done(false);
    }
    return done(true);
}

bool I_WriteFileAtomic(const std::string& path, const std::string& bytes) {
    return WriteAndPlace(path, path, bytes,
                         [&](const std::string& temp) { return rename(temp.c_str(), path.c_str()) == 0; });
}

int I_OpenForReading(const std::string& path, struct stat& info) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0 || fstat(fd, &info) == 0) return fd;
    int err = errno;
    close(fd);
    errno = err;
    return -1;
}

bool I_ReadFile(const std::string& path, std::string& out) {
    out.clear();
    struct stat info{};
    int fd = I_OpenForReading(path, info);
    if (fd < 0) return false;
    bool ok = S_ISREG(info.st_mode);
    char buf[65536];
    while (ok) {
        ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        out.append(buf, (size_t)n);
    }
    close(fd);
    return ok;
}

// The saved state file's bytes, or why it cannot be read whole.
enum class StateFile { Text, Missing, Damaged };
static StateFile ReadStateBytes(const std::string& path, std::string& out, std::string& why) {
    out.clear();
    struct stat info{};
    int fd = I_OpenForReading(path, info);
    if (fd < 0) {
        // No file, or a plain file where a folder of the path should be: nothing to keep.
        if (errno == ENOENT || errno == ENOTDIR) return StateFile::Missing;
        why = std::strerror(errno);
        return StateFile::Damaged;
    }
    StateFile got = StateFile::Damaged;
    if (S_ISDIR(info.st_mode)) {
        why = "a folder is in its place";
    } else if (!S_ISREG(info.st_mode)) {
        why = "it is not a regular file";
    } else if ((unsigned long long)info.st_size > I_MaxStateBytes) {
        why = std::to_string((unsigned long long)info.st_size) + " bytes, more than any save";
    } else {
        got = StateFile::Text;
        out.resize((size_t)info.st_size);
        size_t done = 0;
        char extra;
        for (;;) {
            // Reads one byte past the size it had, to see a file that grew meanwhile.
            char* to = done < out.size() ? &out[done] : &extra;
            size_t want = done < out.size() ? out.size() - done : 1;
            ssize_t n = read(fd, to, want);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = std::strerror(errno);
                got = StateFile::Damaged;
                break;
            }
            if (n == 0) {
                out.resize(done);
                break;
            }
            if (done >= out.size()) {
                why = "it changed while being read";
                got = StateFile::Damaged;
                break;
            }
            done += (size_t)n;
        }
    }
    close(fd);
    if (got != StateFile::Text) out.clear();
    return got;
}

static int RenameNoReplace(const char* from, const char* to) {
    return renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}
int (*I_RenameNoReplace)(const char* from, const char* to) = RenameNoReplace;

// Moves from to a name no one has, on a file system whose moves always replace: claims the
// name with an empty thing of from's kind, made new (so a taken name fails with EEXIST),
// then moves from over it. A folder, a pipe or a link moves as well as a file does.
static int ClaimAndMove(const char* from, const char* to) {
    struct stat info{};
    if (lstat(from, &info) != 0) return -1;
    bool folder = S_ISDIR(info.st_mode);
    int made = folder ? mkdir(to, 0700)
                      : open(to, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (made < 0) return -1;
    if (!folder) close(made);
    if (rename(from, to) == 0) return 0;
    int err = errno;
    if (folder) rmdir(to);
    else unlink(to);
    errno = err;
    return -1;
}

// Moves from to the first free name beside path for a save kept aside: ".damaged", then
// ".damaged.2" and on, however many are taken. A name is claimed by a move that never
// replaces (or, on a file system without one, by making it new), so two games keeping saves
// aside at once never put one over the other. The name taken, or "" with errno set (ENOENT
// when from is gone).
static std::string MoveAside(const std::string& from, const std::string& path) {
    for (unsigned long long n = 1;; n++) {
        std::string aside = path + ".damaged";
        if (n > 1) aside += std::to_string(n).insert(0, 1, '.');
        if (I_RenameNoReplace(from.c_str(), aside.c_str()) == 0) return aside;
        if ((errno == EINVAL || errno == ENOSYS) && ClaimAndMove(from.c_str(), aside.c_str()) == 0) return aside;
        if (errno != EEXIST) return "";
    }
}

// The game's own folder and its save, when the player owns them, are the player's alone:
// earlier games left them readable, and the folder lockable, by anyone.
static void MakePrivate(const std::string& path, int type) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return;
    struct stat info{};
    if (fstat(fd, &info) == 0 && (info.st_mode & S_IFMT) == (mode_t)type && info.st_uid == geteuid() &&
        (info.st_mode & 077) != 0)
        fchmod(fd, info.st_mode & 0700);
    close(fd);
}

static std::string refusedPath;   // an unreadable save that could not be moved aside
// The text read last, held until the first save over it, and whether the library found it
// damaged: then it is copied aside before that save.
static std::string loadedPath, loadedBytes;
static bool loadedDamaged = false;

std::string I_LoadStateFile(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash != std::string::npos) MakePrivate(path.substr(0, slash), S_IFDIR);
    MakePrivate(path, S_IFREG);
    std::string bytes, why;
    if (ReadStateBytes(path, bytes, why) == StateFile::Damaged) {
        std::string aside = MoveAside(path, path);
        if (!aside.empty()) {
            std::fprintf(stderr, "Driftmoor: the saved state %s cannot be read (%s); kept as %s, starting afresh\n",
                         path.c_str(), why.c_str(), aside.c_str());
            return "";
        }
        // Gone while we moved it: another game kept it aside first, and said so. With nothing
        // there to keep, this game starts afresh and saves as if there had been none.
        if (errno != ENOENT) {
            refusedPath = path;
            std::fprintf(stderr,
                         "Driftmoor: the saved state %s cannot be read (%s) nor moved aside; nothing will be saved\n",
                         path.c_str(), why.c_str());
            return "";
        }
    }
    loadedPath = path;
    loadedBytes = bytes;
    loadedDamaged = false;
    return bytes;
}

void I_KeepLoadedStateAside() { loadedDamaged = !loadedBytes.empty(); }

// The damaged text, byte for byte, beside the save it is about to be replaced by, whole
// when its name appears; false (and nothing saved over it) when it cannot be kept.
static bool KeepLoadedAside(const std::string& path) {
    std::string aside;
    if (WriteAndPlace(path, path + ".damaged", loadedBytes, [&](const std::string& temp) {
            aside = MoveAside(temp, path);
            return !aside.empty();
        })) {
        std::fprintf(stderr, "Driftmoor: the saved state %s fails its checks; kept as %s before saving over it\n",
                     path.c_str(), aside.c_str());
        return true;
    }
    std::fprintf(stderr,
                 "Driftmoor: the saved state %s fails its checks and cannot be kept aside (%s); not saving over it\n",
                 path.c_str(), std::strerror(errno));
    return false;
}

bool I_SaveStateFile(const std::string& path, const std::string& bytes) {
    if (path.empty()) {
        std::fprintf(stderr, "Driftmoor: no home folder to save in; progress is not kept\n");
        return false;
    }
    if (path == refusedPath) {
        std::fprintf(stderr, "Driftmoor: not saving over the unreadable %s\n", path.c_str());
        return false;
    }
    if (path == loadedPath) {
        if (loadedDamaged && !KeepLoadedAside(path)) return false;
        loadedPath.clear();
        loadedBytes = std::string();
        loadedDamaged = false;
    }
    if (I_WriteFileAtomic(path, bytes)) return true;
    int err = errno;
    struct stat info{};
    bool kept = lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    std::fprintf(stderr, "Driftmoor: could not save to %s (%s)%s\n", path.c_str(), std::strerror(err),
                 kept ? "; the previous save is kept" : "");
    return false;
}

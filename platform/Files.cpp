// The data folder, the saved state's file and crash-safe file writing.
// A saved state file that cannot be read is moved aside rather than overwritten by the
// next save, so a player's progress is never lost to a passing fault.
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>
#include <sys/stat.h>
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

static bool MakeFolders(const std::string& path) {
    for (size_t i = 1; i <= path.size(); i++) {
        if (i == path.size() || path[i] == '/') {
            std::string part = path.substr(0, i);
            if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    return true;
}

bool I_WriteFileAtomic(const std::string& path, const std::string& bytes) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    if (!MakeFolders(folder)) return false;
    std::string temp = path + ".tmp";
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    int err = 0;   // the first failure, kept in errno for the caller's message
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t w = write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            err = w < 0 ? errno : ENOSPC;
            break;
        }
        done += (size_t)w;
    }
    if (err == 0 && fsync(fd) != 0) err = errno;
    if (close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && rename(temp.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) {
        unlink(temp.c_str());   // the old save stays as it was
        errno = err;
        return false;
    }
    int dfd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsync(dfd);   // makes the rename itself durable
        close(dfd);
    }
    return true;
}

bool I_ReadFile(const std::string& path, std::string& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.clear();
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// The saved state file's bytes, or why it cannot be read whole. Opened without blocking,
// so a pipe in its place cannot hang the start.
enum class StateFile { Text, Missing, Damaged };
static StateFile ReadStateBytes(const std::string& path, std::string& out, std::string& why) {
    out.clear();
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // No file, or a plain file where a folder of the path should be: nothing to keep.
        if (errno == ENOENT || errno == ENOTDIR) return StateFile::Missing;
        why = std::strerror(errno);
        return StateFile::Damaged;
    }
    struct stat info{};
    StateFile got = StateFile::Damaged;
    if (fstat(fd, &info) != 0) {
        why = std::strerror(errno);
    } else if (S_ISDIR(info.st_mode)) {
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

static std::string refusedPath;   // a damaged save that could not be moved aside

std::string I_LoadStateFile(const std::string& path) {
    std::string bytes, why;
    if (ReadStateBytes(path, bytes, why) != StateFile::Damaged) return bytes;
    // Keep it under the first free name, so no earlier damaged save is replaced either.
    for (int n = 1; n <= 100; n++) {
        std::string aside = path + ".damaged" + (n > 1 ? "." + std::to_string(n) : "");
        struct stat info{};
        if (lstat(aside.c_str(), &info) == 0) continue;
        if (rename(path.c_str(), aside.c_str()) == 0) {
            std::fprintf(stderr, "Driftmoor: the saved state %s cannot be read (%s); kept as %s, starting afresh\n",
                         path.c_str(), why.c_str(), aside.c_str());
            return "";
        }
        break;
    }
    refusedPath = path;
    std::fprintf(stderr, "Driftmoor: the saved state %s cannot be read (%s) nor moved aside; nothing will be saved\n",
                 path.c_str(), why.c_str());
    return "";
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
    if (I_WriteFileAtomic(path, bytes)) return true;
    std::fprintf(stderr, "Driftmoor: could not save to %s (%s); the previous save is kept\n", path.c_str(),
                 std::strerror(errno));
    return false;
}

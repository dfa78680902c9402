// Asset files that fail to load: the bounded read the picture, sound and tune decoders share
// (of regular files only, so a pipe in a file's place cannot hang the game), and one line on
// stderr per failing file, naming it and the reason (the slot stays empty), or saying that a
// sound or tune cut short plays only what it has.
#include <unistd.h>
#include <sys/stat.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <set>
#include "Internal.h"

static std::mutex lock;                 // the music thread reports its tunes too
static std::set<std::string> reported;  // grows by one path per failing file, at load time only

void I_ReportAsset(const std::string& path, const std::string& reason) {
    std::lock_guard<std::mutex> held(lock);
    if (!reported.insert(path).second) return;
    std::fprintf(stderr, "Driftmoor: cannot load %s: %s\n", path.c_str(), reason.c_str());
}

void I_ReportCutAsset(const std::string& kind, const std::string& path, const std::string& cut) {
    std::lock_guard<std::mutex> held(lock);
    if (!reported.insert(path).second) return;
    std::fprintf(stderr, "Driftmoor: %s %s is %s; it plays only its first part\n", kind.c_str(), path.c_str(),
                 cut.c_str());
}

void I_ForgetAssetReports() {
    std::lock_guard<std::mutex> held(lock);
    reported.clear();
}

bool I_ReadAsset(const std::string& path, std::string& bytes, std::string& why) {
    bytes.clear();
    struct stat info{};
    int fd = I_OpenForReading(path, info);
    if (fd < 0) {
        why = errno == ENOENT ? "the file is missing" : std::string("the file cannot be opened (") + std::strerror(errno) + ")";
        return false;
    }
    bool ok = false;
    if (!S_ISREG(info.st_mode)) {
        why = "not a regular file";
    } else if (info.st_size > I_MaxAssetBytes) {
        why = "the file is too large (" + std::to_string((long long)info.st_size) + " bytes)";
    } else {
        size_t got = 0;
        try {
            bytes.resize((size_t)info.st_size);
            while (got < bytes.size()) {
                ssize_t n = read(fd, &bytes[got], bytes.size() - got);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) why = std::string("the file cannot be read (") + std::strerror(errno) + ")";
                if (n <= 0) break;
                got += (size_t)n;
            }
            if (why.empty()) {
                if (got == 0) why = "the file is empty";
                else ok = true;
            }
        } catch (const std::bad_alloc&) {
            why = "not enough memory to read the file";
        }
        bytes.resize(ok ? got : 0);   // a file cut while we read keeps what it had
    }
    close(fd);
    return ok;
}

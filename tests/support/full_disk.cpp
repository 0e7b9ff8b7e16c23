// A full disk for one folder, preloaded into a program (LD_PRELOAD): while the file that
// $QUINTOLO_FULL_DISK names exists, write() and fsync() on any file below the folder that
// $QUINTOLO_FULL_DISK_UNDER names fail as on a full disk (ENOSPC). Everything else, and that
// folder once the file is gone, goes through as usual.

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Voll(int Fd) {
    const char* schalter = std::getenv("QUINTOLO_FULL_DISK");
    const char* ordner = std::getenv("QUINTOLO_FULL_DISK_UNDER");
    struct stat st = {};
    if (!schalter || !ordner || ::stat(schalter, &st) != 0) {
        return false;
    }
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", Fd);
    char pfad[PATH_MAX];
    const ssize_t n = ::readlink(link, pfad, sizeof pfad - 1);
    if (n <= 0) {
        return false;
    }
    pfad[n] = '\0';
    const std::size_t laenge = std::strlen(ordner);
    return std::strncmp(pfad, ordner, laenge) == 0 && (pfad[laenge] == '/' || pfad[laenge] == 0);
}

template <typename Function> Function Weiter(const char* Name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, Name));
}

} // namespace

extern "C" ssize_t write(int fd, const void* buf, size_t count) {
    static const auto next = Weiter<ssize_t (*)(int, const void*, size_t)>("write");
    if (count > 0 && Voll(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd, buf, count);
}

extern "C" int fsync(int fd) {
    static const auto next = Weiter<int (*)(int)>("fsync");
    if (Voll(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd);
}

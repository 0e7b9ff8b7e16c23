// Loaded into a program with LD_PRELOAD, for a test that needs the order of its flushes and
// renames: each fsync, fdatasync, rename, renameat and renameat2 the program makes is written
// to the file that QUINTOLO_SYNC_LOG names, one line each, then made as asked:
//
//     fsync DEV:INO          a file or folder flushed to the disk (after the flush)
//     rename DEV:INO PATH    the file that the old name names, and its new name (before it)

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

template <typename Call> Call Next(const char* name) {
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

void Log(const std::string& line) {
    const char* path = std::getenv("QUINTOLO_SYNC_LOG");
    if (!path) {
        return;
    }
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    const std::string text = line + '\n';
    // One write a line: lines of several threads do not mix.
    if (::write(fd, text.data(), text.size()) < 0) {
        std::perror("sync order log");
    }
    ::close(fd);
}

std::string Id(const struct stat& st) {
    return std::to_string(st.st_dev) + ':' + std::to_string(st.st_ino);
}

// A name as the program means it: relative to the folder of the descriptor, or to the current
// folder.
std::string Path(int folder, const char* name) {
    if (name[0] == '/') {
        return name;
    }
    char base[PATH_MAX] = {};
    if (folder == AT_FDCWD) {
        if (!::getcwd(base, sizeof base)) {
            return name;
        }
    } else {
        const std::string link = "/proc/self/fd/" + std::to_string(folder);
        if (::readlink(link.c_str(), base, sizeof base - 1) < 0) {
            return name;
        }
    }
    return std::string(base) + '/' + name;
}

int Flushed(int fd, int result) {
    const int saved = errno;
    struct stat st = {};
    if (::fstat(fd, &st) == 0) {
        Log("fsync " + Id(st));
    }
    errno = saved;
    return result;
}

void Renaming(int from, const char* oldName, int to, const char* newName) {
    const int saved = errno;
    struct stat st = {};
    if (::fstatat(from, oldName, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        Log("rename " + Id(st) + ' ' + Path(to, newName));
    }
    errno = saved;
}

} // namespace

extern "C" {

int fsync(int fd) {
    static const auto next = Next<int (*)(int)>("fsync");
    return Flushed(fd, next(fd));
}

int fdatasync(int fd) {
    static const auto next = Next<int (*)(int)>("fdatasync");
    return Flushed(fd, next(fd));
}

int rename(const char* oldName, const char* newName) noexcept {
    static const auto next = Next<int (*)(const char*, const char*)>("rename");
    Renaming(AT_FDCWD, oldName, AT_FDCWD, newName);
    return next(oldName, newName);
}

int renameat(int from, const char* oldName, int to, const char* newName) noexcept {
    static const auto next = Next<int (*)(int, const char*, int, const char*)>("renameat");
    Renaming(from, oldName, to, newName);
    return next(from, oldName, to, newName);
}

int renameat2(int from, const char* oldName, int to, const char* newName, unsigned flags) noexcept {
    static const auto next =
        Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    Renaming(from, oldName, to, newName);
    return next(from, oldName, to, newName, flags);
}

} // extern "C"

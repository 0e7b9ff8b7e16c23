#include "storage/folder_files.h"

#include <cerrno>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quintolo {
namespace {

bool AllesSchreiben(int Fd, const std::string& Text) {
    std::size_t geschrieben = 0;
    while (geschrieben < Text.size()) {
        const ssize_t n = ::write(Fd, Text.data() + geschrieben, Text.size() - geschrieben);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

Dateiinhalt DateiLesen(int Ordner, const char* Name, std::size_t Grenze, std::string& Text) {
    Text.clear();
    const int fd = ::openat(Ordner, Name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        return errno == ENOENT ? Dateiinhalt::Keiner : Dateiinhalt::Unlesbar;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<unsigned long long>(st.st_size) > Grenze) {
        ::close(fd);
        return Dateiinhalt::Unlesbar;
    }
    char puffer[65536];
    while (Text.size() <= Grenze) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            ::close(fd);
            return Dateiinhalt::Unlesbar;
        }
        if (n == 0) {
            break;
        }
        Text.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return Text.size() > Grenze ? Dateiinhalt::Unlesbar : Dateiinhalt::Text;
}

bool NeueDatei(int Ordner, const char* Neuname, const std::string& Text) {
    if (::unlinkat(Ordner, Neuname, 0) != 0 && errno != ENOENT) {
        return false;
    }
    const int fd =
        ::openat(Ordner, Neuname, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const bool geschrieben = AllesSchreiben(fd, Text) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !geschrieben) {
        ::unlinkat(Ordner, Neuname, 0);
        return false;
    }
    return true;
}

bool DateiErsetzen(int Ordner, const char* Name, const char* Neuname, const std::string& Text) {
    if (!NeueDatei(Ordner, Neuname, Text)) {
        return false;
    }
    if (::renameat(Ordner, Neuname, Ordner, Name) != 0) {
        ::unlinkat(Ordner, Neuname, 0);
        return false;
    }
    OrdnerSichern(Ordner);
    return true;
}

void OrdnerSichern(int Ordner) {
    ::fsync(Ordner);
}

std::optional<std::string> DateiBeiseitelegen(int Ordner, const char* Name) {
    char zeit[32] = {};
    const std::time_t jetzt = std::time(nullptr);
    std::tm tm{};
    ::gmtime_r(&jetzt, &tm);
    std::strftime(zeit, sizeof zeit, "%Y%m%d-%H%M%S", &tm);
    // A name not yet taken: two files set aside in one second keep apart.
    for (int n = 0; n < 100; ++n) {
        std::string name = std::string(Name) + ".unreadable-" + zeit;
        if (n > 0) {
            name += '-' + std::to_string(n);
        }
        struct stat st = {};
        if (::fstatat(Ordner, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            continue;
        }
        if (::renameat(Ordner, Name, Ordner, name.c_str()) != 0) {
            return std::nullopt;
        }
        OrdnerSichern(Ordner);
        return name;
    }
    return std::nullopt;
}

} // namespace quintolo

#include "storage/saved_game_file.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quintolo {
namespace {

constexpr const char* Dateiname = "saved-game";
constexpr const char* Neuname = "saved-game.new";
constexpr const char* Sperrname = "lock";

// Makes the folder and every missing folder above it, private to the user.
bool OrdnerAnlegen(const std::string& Ordner) {
    for (std::size_t i = 1; i <= Ordner.size(); ++i) {
        if (i == Ordner.size() || Ordner[i] == '/') {
            const std::string teil = Ordner.substr(0, i);
            if (::mkdir(teil.c_str(), 0700) != 0 && errno != EEXIST) {
                return false;
            }
        }
    }
    struct stat st = {};
    return ::stat(Ordner.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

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

SpielstandDatei::SpielstandDatei(std::string Ordner)
    : ordner_(Ordner.empty() ? StandardOrdner() : std::move(Ordner)) {
    if (ordner_.empty() || !OrdnerAnlegen(ordner_)) {
        return;
    }
    const std::string sperre = ordner_ + '/' + Sperrname;
    const int fd = ::open(sperre.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    // Released by the system when the process ends, however it ends.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    sperre_ = fd;
}

SpielstandDatei::~SpielstandDatei() {
    if (sperre_ >= 0) {
        ::close(sperre_);
    }
}

std::string SpielstandDatei::StandardOrdner() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') {
        return std::string(state) + "/quintolo";
    }
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        return std::string(home) + "/.local/state/quintolo";
    }
    return {};
}

std::string SpielstandDatei::Pfad() const {
    return ordner_ + '/' + Dateiname;
}

SpielstandDatei::Inhalt SpielstandDatei::Lesen(std::string& Text, std::size_t Grenze) const {
    Text.clear();
    if (!Besitzer()) {
        return Inhalt::Keiner;
    }
    const int fd = ::open(Pfad().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        return errno == ENOENT ? Inhalt::Keiner : Inhalt::Unlesbar;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<unsigned long long>(st.st_size) > Grenze) {
        ::close(fd);
        return Inhalt::Unlesbar;
    }
    char puffer[65536];
    while (Text.size() <= Grenze) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            ::close(fd);
            return Inhalt::Unlesbar;
        }
        if (n == 0) {
            break;
        }
        Text.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return Text.size() > Grenze ? Inhalt::Unlesbar : Inhalt::Text;
}

bool SpielstandDatei::Schreiben(const std::string& Text) const {
    if (!Besitzer()) {
        return false;
    }
    const std::string neu = ordner_ + '/' + Neuname;
    const int fd = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return false;
    }
    const bool geschrieben = AllesSchreiben(fd, Text) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !geschrieben || ::rename(neu.c_str(), Pfad().c_str()) != 0) {
        ::unlink(neu.c_str());
        return false;
    }
    OrdnerSichern();
    return true;
}

void SpielstandDatei::Entfernen() const {
    if (Besitzer() && ::unlink(Pfad().c_str()) == 0) {
        OrdnerSichern();
    }
}

std::optional<std::string> SpielstandDatei::Beiseitelegen() const {
    if (!Besitzer()) {
        return std::nullopt;
    }
    char zeit[32] = {};
    const std::time_t jetzt = std::time(nullptr);
    std::tm tm{};
    ::gmtime_r(&jetzt, &tm);
    std::strftime(zeit, sizeof zeit, "%Y%m%d-%H%M%S", &tm);
    // A name not yet taken: two files set aside in one second keep apart.
    for (int n = 0; n < 100; ++n) {
        std::string ziel = Pfad() + ".unreadable-" + zeit;
        if (n > 0) {
            ziel += '-' + std::to_string(n);
        }
        struct stat st = {};
        if (::lstat(ziel.c_str(), &st) == 0) {
            continue;
        }
        if (::rename(Pfad().c_str(), ziel.c_str()) != 0) {
            return std::nullopt;
        }
        OrdnerSichern();
        return ziel;
    }
    return std::nullopt;
}

// The rename or removal lasts only once the folder itself is on the disk.
void SpielstandDatei::OrdnerSichern() const {
    const int fd = ::open(ordner_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace quintolo

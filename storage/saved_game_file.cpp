#include "storage/saved_game_file.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quintolo {
namespace {

constexpr const char* Dateiname = "saved-game";
constexpr const char* Neuname = "saved-game.new";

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

// The rename or removal lasts only once the folder itself is on the disk.
void OrdnerSichern(int Ordner) {
    ::fsync(Ordner);
}

} // namespace

SpielstandDatei::SpielstandDatei(std::string Ordner)
    : ordner_(Ordner.empty() ? StandardOrdner() : std::move(Ordner)) {}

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
    return Ordner() + '/' + Dateiname;
}

SpielstandDatei::Inhalt SpielstandDatei::Lesen(std::string& Text, std::size_t Grenze) const {
    Text.clear();
    const int ordner = ordner_.Lesbar();
    if (ordner < 0) {
        return Inhalt::Keiner;
    }
    const int fd = ::openat(ordner, Dateiname, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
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

// The text in a file made afresh at the new file's name: whatever stood there (a link, a second
// name of another file) is removed first, and nothing that takes its place meanwhile is opened.
bool SpielstandDatei::NeuSchreiben(int Ordner, const std::string& Text) const {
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

bool SpielstandDatei::Schreiben(const std::string& Text) {
    const int ordner = ordner_.Aenderbar(Dateiname);
    if (ordner < 0 || !NeuSchreiben(ordner, Text)) {
        return false;
    }
    if (::renameat(ordner, Neuname, ordner, Dateiname) != 0) {
        ::unlinkat(ordner, Neuname, 0);
        return false;
    }
    OrdnerSichern(ordner);
    return true;
}

bool SpielstandDatei::Beschreibbar() {
    const int ordner = ordner_.Aenderbar(Dateiname);
    if (ordner < 0 || !NeuSchreiben(ordner, "Quintolo\n")) {
        return false;
    }
    ::unlinkat(ordner, Neuname, 0);
    return true;
}

void SpielstandDatei::Entfernen() {
    const int ordner = ordner_.Aenderbar(Dateiname);
    if (ordner >= 0 && ::unlinkat(ordner, Dateiname, 0) == 0) {
        OrdnerSichern(ordner);
    }
}

std::optional<std::string> SpielstandDatei::Beiseitelegen() {
    const int ordner = ordner_.Aenderbar(Dateiname);
    if (ordner < 0) {
        return std::nullopt;
    }
    char zeit[32] = {};
    const std::time_t jetzt = std::time(nullptr);
    std::tm tm{};
    ::gmtime_r(&jetzt, &tm);
    std::strftime(zeit, sizeof zeit, "%Y%m%d-%H%M%S", &tm);
    // A name not yet taken: two files set aside in one second keep apart.
    for (int n = 0; n < 100; ++n) {
        std::string name = std::string(Dateiname) + ".unreadable-" + zeit;
        if (n > 0) {
            name += '-' + std::to_string(n);
        }
        struct stat st = {};
        if (::fstatat(ordner, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            continue;
        }
        if (::renameat(ordner, Dateiname, ordner, name.c_str()) != 0) {
            return std::nullopt;
        }
        OrdnerSichern(ordner);
        return Ordner() + '/' + name;
    }
    return std::nullopt;
}

} // namespace quintolo

#include "storage/best_list_file.h"

#include "game/best_list_text.h"
#include "storage/folder_files.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quintolo {
namespace {

constexpr const char* Dateiname = "best-list";
constexpr const char* Neuname = "best-list.new";
constexpr std::size_t Grenze = 4 * 1024 * 1024;

// Makes the folders of the path that are missing, private to the user.
bool OrdnerAnlegen(const std::string& Pfad) {
    for (std::size_t i = 1; i <= Pfad.size(); ++i) {
        if (i == Pfad.size() || Pfad[i] == '/') {
            const std::string teil = Pfad.substr(0, i);
            if (::mkdir(teil.c_str(), 0700) != 0 && errno != EEXIST) {
                return false;
            }
        }
    }
    return true;
}

// The other copy's change is a matter of milliseconds; a lock held longer is given up.
bool Sperren(int Fd) {
    for (int versuch = 0; versuch < 200; ++versuch) {
        if (::flock(Fd, LOCK_EX | LOCK_NB) == 0) {
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Closes the folder, and with it its lock.
struct OffenerOrdner {
    int fd;
    explicit OffenerOrdner(int f) : fd(f) {}
    ~OffenerOrdner() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    OffenerOrdner(const OffenerOrdner&) = delete;
    OffenerOrdner& operator=(const OffenerOrdner&) = delete;
};

} // namespace

Bestenlistendatei::Bestenlistendatei(std::string Ordner)
    : ordner_(Ordner.empty() ? StandardOrdner() : std::move(Ordner)) {}

std::string Bestenlistendatei::StandardOrdner() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') {
        return std::string(data) + "/quintolo";
    }
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') {
        return std::string(home) + "/.local/share/quintolo";
    }
    return {};
}

int Bestenlistendatei::Oeffnen(bool Anlegen) const {
    if (ordner_.empty() || (Anlegen && !OrdnerAnlegen(ordner_))) {
        return -1;
    }
    const int fd = ::open(ordner_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    if (!Sperren(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

Bestenliste Bestenlistendatei::LesenIn(int Ordner) {
    std::string text;
    const Dateiinhalt inhalt = DateiLesen(Ordner, Dateiname, Grenze, text);
    if (inhalt == Dateiinhalt::Keiner) {
        return {};
    }
    if (inhalt == Dateiinhalt::Text) {
        if (std::optional<Bestenliste> liste = BestenlisteLesen(text)) {
            return *liste;
        }
    }
    if (DateiBeiseitelegen(Ordner, Dateiname)) {
        beiseite_ = true;
    }
    return {};
}

Bestenliste Bestenlistendatei::Lesen() {
    const OffenerOrdner ordner(Oeffnen(false));
    return ordner.fd < 0 ? Bestenliste{} : LesenIn(ordner.fd);
}

std::vector<int> Bestenlistendatei::Eintragen(std::vector<Bestenlisteneintrag> Neu,
                                              Bestenliste& Danach) {
    const OffenerOrdner ordner(Oeffnen(true));
    if (ordner.fd < 0) {
        Danach = {};
        return std::vector<int>(Neu.size(), 0);
    }
    // Read again under the lock: another copy may have entered a game since.
    Bestenliste liste = LesenIn(ordner.fd);
    const Bestenliste vorher = liste;
    std::vector<int> plaetze = quintolo::Eintragen(liste, std::move(Neu));
    const std::string text = BestenlisteText(liste);
    if (text.empty() || !DateiErsetzen(ordner.fd, Dateiname, Neuname, text)) {
        Danach = vorher;
        return std::vector<int>(plaetze.size(), 0);
    }
    Danach = std::move(liste);
    return plaetze;
}

} // namespace quintolo

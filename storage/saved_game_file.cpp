#include "storage/saved_game_file.h"

#include "storage/folder_files.h"

#include <cstdlib>

#include <unistd.h>

namespace quintolo {
namespace {

constexpr const char* Dateiname = "saved-game";
constexpr const char* Neuname = "saved-game.new";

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
    switch (DateiLesen(ordner, Dateiname, Grenze, Text)) {
    case Dateiinhalt::Keiner:
        return Inhalt::Keiner;
    case Dateiinhalt::Text:
        return Inhalt::Text;
    case Dateiinhalt::Unlesbar:
        break;
    }
    return Inhalt::Unlesbar;
}

bool SpielstandDatei::Schreiben(const std::string& Text) {
    const int ordner = ordner_.Aenderbar(Dateiname);
    return ordner >= 0 && DateiErsetzen(ordner, Dateiname, Neuname, Text);
}

bool SpielstandDatei::Beschreibbar() {
    const int ordner = ordner_.Aenderbar(Dateiname);
    if (ordner < 0 || !NeueDatei(ordner, Neuname, "Quintolo\n")) {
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
    const std::optional<std::string> name = DateiBeiseitelegen(ordner, Dateiname);
    if (!name) {
        return std::nullopt;
    }
    return Ordner() + '/' + *name;
}

} // namespace quintolo

#pragma once
// The best list kept on disk, in $XDG_DATA_HOME/quintolo/best-list (by default
// ~/.local/share/quintolo/). Every change is made under a lock on the folder, held only while
// the list is read, changed and written back, so that two copies of the game ending games at
// once keep both games' entries. A file that cannot be trusted is set aside, never
// half-believed, and the list starts anew.

#include "game/best_list.h"

#include <string>
#include <utility>
#include <vector>

namespace quintolo {

class Bestenlistendatei {
public:
    // The folder given, or $XDG_DATA_HOME/quintolo.
    explicit Bestenlistendatei(std::string Ordner = {});

    // $XDG_DATA_HOME/quintolo, or $HOME/.local/share/quintolo; a relative $XDG_DATA_HOME is
    // ignored, as the base directory rules say.
    static std::string StandardOrdner();
    const std::string& Ordner() const { return ordner_; }

    // The list as kept; an empty one where none is kept or none can be read.
    Bestenliste Lesen();
    // Enters a game's entries as the newest game; the place each took (0 for none), and the
    // list after it. Where nothing can be written, the list is as before.
    std::vector<int> Eintragen(std::vector<Bestenlisteneintrag> Neu, Bestenliste& Danach);
    // Whether a file that could not be trusted was set aside since the last question.
    bool BeiseitegelegtMelden() { return std::exchange(beiseite_, false); }

private:
    // The folder, opened without following a link at its name (made where it is missing), and
    // locked; -1 where it cannot be had.
    int Oeffnen(bool Anlegen) const;
    Bestenliste LesenIn(int Ordner);

    std::string ordner_;
    bool beiseite_ = false;
};

} // namespace quintolo

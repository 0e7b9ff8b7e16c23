#pragma once
// The file that keeps the game in progress, in $XDG_STATE_HOME/quintolo/ (by default
// ~/.local/state/quintolo/), a folder that one running copy of the game holds at a time
// (ui/state_folder.h). A write replaces the whole file at once: a new file is made afresh,
// written and flushed, renamed over the old one, and the folder flushed, so that a crash leaves
// the old text or the new one, never a mix. No name in the folder is followed to another file.

#include "storage/state_folder.h"

#include <optional>
#include <string>

namespace quintolo {

class SpielstandDatei {
public:
    // The folder given, or the one the environment names when it is empty. Takes the folder;
    // where another copy holds it, nothing is read or written; where no lock can be had, the
    // file is read but nothing is written.
    explicit SpielstandDatei(std::string Ordner = {});

    // $XDG_STATE_HOME/quintolo, or $HOME/.local/state/quintolo; a relative $XDG_STATE_HOME is
    // ignored, as the base directory rules say.
    static std::string StandardOrdner();

    Spielordner::Zugang Zugang() const { return ordner_.Stand(); }
    bool Besitzer() const { return Zugang() == Spielordner::Zugang::Eigen; }
    const std::string& Ordner() const { return ordner_.Pfad(); }
    std::string Pfad() const;

    enum class Inhalt { Keiner, Text, Unlesbar };
    // What the file holds: nothing, its text (up to Grenze bytes), or something that is no
    // text of that size (too large, not a plain file, a read error).
    Inhalt Lesen(std::string& Text, std::size_t Grenze) const;
    // Replaces the file with the text; false when it could not be written.
    bool Schreiben(const std::string& Text);
    // Whether a file can be written now: one is made, written, flushed and removed again.
    bool Beschreibbar();
    // Removes the file.
    void Entfernen();
    // Moves the file aside under a name of its own, for the player to send in; that name.
    std::optional<std::string> Beiseitelegen();

private:
    Spielordner ordner_;
};

} // namespace quintolo

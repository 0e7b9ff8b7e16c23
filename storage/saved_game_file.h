#pragma once
// The file that keeps the game in progress, in $XDG_STATE_HOME/quintolo/ (by default
// ~/.local/state/quintolo/). A write replaces the whole file at once: a new file is written and
// flushed, renamed over the old one, and the folder flushed, so that a crash leaves the old
// text or the new one, never a mix. One running copy of the game owns the folder at a time,
// through a lock on a file beside it that it holds for as long as it runs.

#include <optional>
#include <string>

namespace quintolo {

class SpielstandDatei {
public:
    // The folder given, or the one the environment names when it is empty. Takes the lock;
    // without it (another copy runs, or the folder cannot be made) nothing is read or written.
    explicit SpielstandDatei(std::string Ordner = {});
    ~SpielstandDatei();
    SpielstandDatei(const SpielstandDatei&) = delete;
    SpielstandDatei& operator=(const SpielstandDatei&) = delete;

    // $XDG_STATE_HOME/quintolo, or $HOME/.local/state/quintolo; a relative $XDG_STATE_HOME is
    // ignored, as the base directory rules say.
    static std::string StandardOrdner();

    bool Besitzer() const { return sperre_ >= 0; }
    const std::string& Ordner() const { return ordner_; }
    std::string Pfad() const;

    enum class Inhalt { Keiner, Text, Unlesbar };
    // What the file holds: nothing, its text (up to Grenze bytes), or something that is no
    // text of that size (too large, not a plain file, a read error).
    Inhalt Lesen(std::string& Text, std::size_t Grenze) const;
    // Replaces the file with the text; false when it could not be written.
    bool Schreiben(const std::string& Text) const;
    // Removes the file.
    void Entfernen() const;
    // Moves the file aside under a name of its own, for the player to send in; that name.
    std::optional<std::string> Beiseitelegen() const;

private:
    void OrdnerSichern() const;

    std::string ordner_;
    int sperre_ = -1;
};

} // namespace quintolo

#pragma once
// Files kept in a folder the game has open: each reached from the folder, never by a path that
// a link could turn elsewhere. A replacement is made afresh under a second name, written and
// flushed, renamed over the old file, and the folder flushed, so that a crash leaves the old
// text or the new one, never a mix.

#include <cstddef>
#include <optional>
#include <string>

namespace quintolo {

enum class Dateiinhalt { Keiner, Text, Unlesbar };

// What the file holds: nothing, its text (up to Grenze bytes), or something that is no text of
// that size (too large, not a plain file, a link, a read error).
Dateiinhalt DateiLesen(int Ordner, const char* Name, std::size_t Grenze, std::string& Text);

// The text in a file made afresh at Neuname: whatever stood there (a link, a second name of
// another file) is removed first, and nothing that takes its place meanwhile is opened. The
// file is flushed before this returns true.
bool NeueDatei(int Ordner, const char* Neuname, const std::string& Text);

// Replaces the file Name with the text, through a new file at Neuname.
bool DateiErsetzen(int Ordner, const char* Name, const char* Neuname, const std::string& Text);

// A rename or removal lasts only once the folder itself is on the disk.
void OrdnerSichern(int Ordner);

// Moves the file aside under a name of its own, "<Name>.unreadable-<date>-<time>", for the
// player to send in; that name.
std::optional<std::string> DateiBeiseitelegen(int Ordner, const char* Name);

} // namespace quintolo

#pragma once
// Reads the text of a kept game's file from disk as the game reads its own: a plain file of at
// most MaxSpielstandgroesse bytes, nothing else.

#include <optional>
#include <string>

namespace quintolo {

// The file's text, or nothing with the reason in Grund.
std::optional<std::string> SpielstandDateiLesen(const std::string& Pfad, std::string& Grund);

} // namespace quintolo

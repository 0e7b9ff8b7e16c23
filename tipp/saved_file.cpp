#include "tipp/saved_file.h"

#include "game/saved_game.h"

#include <filesystem>
#include <fstream>

namespace quintolo {

std::optional<std::string> SpielstandDateiLesen(const std::string& Pfad, std::string& Grund) {
    namespace fs = std::filesystem;
    std::error_code fehler;
    const fs::file_status status = fs::status(Pfad, fehler);
    if (status.type() == fs::file_type::not_found) {
        Grund = "nicht vorhanden";
        return std::nullopt;
    }
    if (fehler) {
        Grund = "nicht lesbar (" + fehler.message() + ")";
        return std::nullopt;
    }
    // A folder, a pipe or a device is no kept game, and a pipe would never end.
    if (!fs::is_regular_file(status)) {
        Grund = "keine gewöhnliche Datei";
        return std::nullopt;
    }
    std::ifstream datei(Pfad, std::ios::binary);
    if (!datei) {
        Grund = "nicht lesbar";
        return std::nullopt;
    }
    std::string text;
    char puffer[65536];
    while (text.size() <= MaxSpielstandgroesse && datei) {
        datei.read(puffer, sizeof puffer);
        text.append(puffer, static_cast<std::size_t>(datei.gcount()));
    }
    if (datei.bad()) {
        Grund = "nicht lesbar";
        return std::nullopt;
    }
    if (text.size() > MaxSpielstandgroesse) {
        Grund = "größer als " + std::to_string(MaxSpielstandgroesse >> 20u) + " MiB";
        return std::nullopt;
    }
    return text;
}

} // namespace quintolo

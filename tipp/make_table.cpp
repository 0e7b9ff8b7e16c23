// Makes a strategy table at build time and writes its values to a file, in the machine's own
// layout of a double, to be linked into the programs that play by it.
//
//     quintolo_make_table an|aus FILE
//
// "an" for the game's rules, "aus" without the extra five-of-a-kind rule.

#include "game/strategy_table.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string_view>

using namespace quintolo;

int main(int argc, char** argv) {
    const std::string_view regel = argc == 3 ? argv[1] : "";
    if (regel != "an" && regel != "aus") {
        std::fprintf(stderr, "usage: %s an|aus FILE\n", argv[0]);
        return 2;
    }
    const Strategie s = Strategie::Machen(regel == "an" ? Sonderregel::An : Sonderregel::Aus);
    const std::span<const double> werte = s.Werte();
    std::ofstream datei(argv[2], std::ios::binary | std::ios::trunc);
    datei.write(reinterpret_cast<const char*>(werte.data()),
                static_cast<std::streamsize>(werte.size_bytes()));
    datei.close();
    if (!datei) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], argv[2], std::strerror(errno));
        return 1;
    }
    return 0;
}

// Enters one-player games into the best list kept in the folder given, one after the other:
// best_list_writer FOLDER NAME TOTAL... Used by the best list's test to end games in two copies
// at once.

#include "game/best_list.h"
#include "storage/best_list_file.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: best_list_writer FOLDER NAME TOTAL...\n");
        return 2;
    }
    quintolo::Bestenlistendatei datei(argv[1]);
    for (int i = 3; i < argc; ++i) {
        quintolo::Bestenlisteneintrag e;
        e.Name = argv[2];
        e.Punkte = std::atoi(argv[i]);
        e.Datum = {4, 1, 2027};
        quintolo::Bestenliste danach;
        if (datei.Eintragen({e}, danach).at(0) == 0) {
            std::fprintf(stderr, "best_list_writer: %s %d took no place\n", argv[2], e.Punkte);
            return 1;
        }
    }
    return 0;
}

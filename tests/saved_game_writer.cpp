// The game's own file code, writing kept games for the flush test, which watches its system
// calls: a two-player game kept after each of its first three turns, in $XDG_STATE_HOME/quintolo.
// The first write makes the file, the others replace it. Prints the text last kept.

#include "storage/game_store.h"

#include "support/played_game.h"

#include <cstdio>

using namespace quintolo;
using namespace quintolo::test;

int main() {
    Spielablage ablage;
    if (!ablage.Aktiv()) {
        std::fprintf(stderr, "saved_game_writer: the folder of the kept game is not ours\n");
        return 1;
    }
    GespielteRunde g(2, 3);
    for (int turn = 1; turn <= 3; ++turn) {
        g.Zug(turn, true);
        ablage.Merken(g.Gespeichert());
    }
    std::fputs(SpielstandText(g.Gespeichert()).c_str(), stdout);
    return 0;
}

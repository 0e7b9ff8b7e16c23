// quintolo-tipp: the strategy's advice on kept games, and its expected total of a whole game.
//
//     quintolo-tipp --erwartung [--ohne-sonderregel]
//     quintolo-tipp FILE...
//
// The first prints the expected final total of a game from its start under the play that
// maximises it, with or without the extra five-of-a-kind rule. The second prints a line for
// each kept game, in order: the advice for the player whose turn it is and that player's
// expected final total, or "unlesbar" for a file that cannot be trusted, with the reason on
// standard error; the exit status is then 1.

#include "tipp/advice_line.h"
#include "tipp/built_in_strategy.h"
#include "tipp/saved_file.h"

#include "game/saved_game.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

using namespace quintolo;

namespace {

constexpr std::string_view Programm = "quintolo-tipp";

int Aufruf() {
    std::cerr << "usage: " << Programm << " --erwartung [--ohne-sonderregel]\n"
              << "       " << Programm << " FILE...\n";
    return 2;
}

int Erwartung(bool OhneSonderregel) {
    const Strategie& s =
        OhneSonderregel ? EingebauteStrategieOhneSonderregel() : EingebauteStrategie();
    std::cout << Dezimal(s.Erwartung(Lage{AlleZeilenOffen, 0, false})) << '\n';
    return 0;
}

int Raten(const std::vector<std::string>& Dateien) {
    int status = 0;
    for (const std::string& pfad : Dateien) {
        std::string grund;
        std::optional<GespeichertesSpiel> spiel;
        if (const std::optional<std::string> text = SpielstandDateiLesen(pfad, grund)) {
            spiel = SpielstandLesen(*text);
            grund = "kein Spielstand, dem das Spiel traut";
        }
        if (!spiel) {
            std::cout << "unlesbar\n";
            std::cout.flush();
            std::cerr << Programm << ": " << pfad << ": " << grund << '\n';
            status = 1;
            continue;
        }
        std::cout << Ratzeile(quintolo::Raten(EingebauteStrategie(), spiel->Spiel)) << '\n';
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    if (!argumente.empty() && argumente[0] == "--erwartung") {
        if (argumente.size() == 1) {
            return Erwartung(false);
        }
        if (argumente.size() == 2 && argumente[1] == "--ohne-sonderregel") {
            return Erwartung(true);
        }
        return Aufruf();
    }
    std::vector<std::string> dateien;
    bool optionen = true;
    for (const std::string& a : argumente) {
        if (optionen && a == "--") {
            optionen = false;
        } else if (optionen && a.size() > 1 && a[0] == '-') {
            return Aufruf();
        } else {
            dateien.push_back(a);
        }
    }
    if (dateien.empty()) {
        return Aufruf();
    }
    const int status = Raten(dateien);
    std::cout.flush();
    return std::cout ? status : 1;
}

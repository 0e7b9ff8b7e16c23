// The strategy's figures, on one core: how long its tables take to make, how long a hint takes,
// and kept games for quintolo-tipp to advise on.
//
//   make_an_s / make_aus_s   making the table with and without the extra five-of-a-kind rule
//   first_hint_ms            the run's first hint, the built-in table's first use included
//   hint_us_median / hint_us_max   every later hint over the moments of played games
//   files                    kept games written into FOLDER, from moments of those games
//
// Usage: bench_strategy FOLDER [FILES]

#include "game/game_flow.h"
#include "game/saved_game.h"
#include "game/strategy_advice.h"
#include "tipp/built_in_strategy.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace quintolo;
using Uhr = std::chrono::steady_clock;

namespace {

double Sekunden(Uhr::time_point Von) {
    return std::chrono::duration<double>(Uhr::now() - Von).count();
}

// A screen that shows nothing, confirms every zero score and crosses out the row it is told.
class StillerSchirm : public Oberflaeche {
public:
    std::string Streichen = "0";

    void SetzeZelle(int, int, const std::string&) override {}
    std::array<std::string, 8> FrageNamen() override { return {"Anna", "Bernd"}; }
    std::string FrageSpalte() override { return Streichen; }
    void ZeigeInformation(const std::string&) override {}
    bool FrageBestaetigung(const std::string&) override { return true; }
    void ZeigeKnopf(Knopf, bool) override {}
    void AktiviereKnopf(Knopf, bool) override {}
    void SetzeStatus(int, const std::string&) override {}
    void Wuerfeln(const TWurf&) override {}
    void MarkiereAlle() override {}
    void ZeigeWuerfel(int, bool, bool) override {}
    void ZeigeAugen(int, int) override {}
};

// Pins the program to the first core it may run on.
void EinKern() {
    cpu_set_t kerne;
    CPU_ZERO(&kerne);
    if (sched_getaffinity(0, sizeof kerne, &kerne) != 0) {
        return;
    }
    for (int k = 0; k < CPU_SETSIZE; ++k) {
        if (CPU_ISSET(k, &kerne)) {
            CPU_ZERO(&kerne);
            CPU_SET(k, &kerne);
            sched_setaffinity(0, sizeof kerne, &kerne);
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [FILES]\n", argv[0]);
        return 2;
    }
    const std::string ordner = argv[1];
    const int dateien = argc > 2 ? std::atoi(argv[2]) : 300;
    EinKern();

    // Two players playing by the hints, kept at every seventh moment.
    const Strategie* s = nullptr; // asked for first with the first hint
    std::vector<double> hinweise;
    int geschrieben = 0;
    double ersterHinweis = 0;
    for (std::uint64_t spiel = 1; geschrieben < dateien; ++spiel) {
        Spielstand S;
        StillerSchirm O;
        ZufallSaeen(S, spiel);
        mnuNeuClick(S, O);
        WurfUebernehmen(S, S.Ziel);
        for (int moment = 0; geschrieben < dateien; ++moment) {
            if (moment % 7 == 3) {
                std::ofstream(ordner + "/kept" + std::to_string(++geschrieben) + ".txt")
                    << SpielstandText({S, 1, 1});
            }
            const Uhr::time_point vor = Uhr::now();
            const bool erster = s == nullptr;
            if (erster) {
                s = &EingebauteStrategie();
            }
            const Rat rat = Raten(*s, S);
            (erster ? ersterHinweis : hinweise.emplace_back()) = Sekunden(vor);
            if (rat.Was == Rat::Art::Ende) {
                break;
            }
            if (rat.Was == Rat::Art::Wuerfeln) {
                for (int nr = 1; nr <= 5; ++nr) {
                    if (rat.Nochmal[static_cast<std::size_t>(nr - 1)]) {
                        RxDice1Click(S, O, nr);
                    }
                }
                btnWuerfelnClick(S, O);
            } else if (rat.Was == Rat::Art::Zeile) {
                O.Streichen = std::to_string(rat.Streichen);
                StringGrid1Click(S, O, rat.Zeile);
            } else {
                btnNaechsterClick(S, O);
            }
            WurfUebernehmen(S, S.Ziel);
        }
    }
    std::sort(hinweise.begin(), hinweise.end());

    Uhr::time_point start = Uhr::now();
    const Strategie an = Strategie::Machen(Sonderregel::An);
    const double machenAn = Sekunden(start);
    start = Uhr::now();
    const Strategie aus = Strategie::Machen(Sonderregel::Aus);
    const double machenAus = Sekunden(start);

    std::printf("make_an_s=%.3f\nmake_aus_s=%.3f\n", machenAn, machenAus);
    std::printf("first_hint_ms=%.3f\n", ersterHinweis * 1e3);
    std::printf("hint_us_median=%.1f\nhint_us_max=%.1f\nhints=%zu\n",
                hinweise[hinweise.size() / 2] * 1e6, hinweise.back() * 1e6, hinweise.size());
    std::printf("files=%d\n", geschrieben);
    return an.Werte().size() == Strategie::Groesse(Sonderregel::An) &&
                   aus.Werte().size() == Strategie::Groesse(Sonderregel::Aus)
               ? 0
               : 1;
}

#include "game/strategy_last_turn.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace quintolo {
namespace {

// A share of the win in whole units: 840 is divisible by every number of players sharing the
// top, and 6^10 by every average the turn's ten dice at most take. So the chances are exact,
// and two choices of the same chance compare equal.
constexpr std::int64_t Teiler = 840;
constexpr std::int64_t Sieg = Teiler * 60466176; // 6^10

// Found by the turn's templates through argument-dependent lookup.
struct Siegwert {
    std::int64_t Gewinn = 0; // the chance of winning, in units of 1 / Sieg
    double Punkte = 0;       // the expected points of the turn

    friend Siegwert operator+(const Siegwert& a, const Siegwert& b) {
        return {a.Gewinn + b.Gewinn, a.Punkte + b.Punkte};
    }
    friend bool operator<(const Siegwert& a, const Siegwert& b) {
        return a.Gewinn != b.Gewinn ? a.Gewinn < b.Gewinn : a.Punkte < b.Punkte;
    }
};

Siegwert Sechstel(const Siegwert& Summe) {
    return {Summe.Gewinn / 6, Summe.Punkte / 6.0};
}

// The share of the win for a final total.
std::int64_t Anteil(std::int32_t Summe, std::span<const std::int32_t> Andere) {
    int gleich = 1;
    for (const std::int32_t a : Andere) {
        if (a > Summe) {
            return 0;
        }
        gleich += a == Summe ? 1 : 0;
    }
    return Sieg / gleich;
}

struct Endwahl {
    Wahl W;
    Siegwert Wert;
};

} // namespace

Rat BesterZug(const Strategie& S, const Spielstand& Spiel) {
    if (!LetzterZug(Spiel) || Spiel.Gewertet) {
        return Raten(S, Spiel);
    }
    std::vector<std::int32_t> andere;
    for (int p = 1; p < Spiel.Spielerzahl; ++p) {
        andere.push_back(Spiel.Wertung.at(static_cast<std::size_t>(p)).Summe);
    }
    return LetztenZugRaten(Spiel, andere);
}

Siegrat LetztenZugRaten(const Spielstand& Spiel, std::span<const std::int32_t> AndereSummen) {
    if (!LetzterZug(Spiel) || Spiel.Gewertet) {
        throw std::invalid_argument("not the game's last turn");
    }
    const TWertung& spalte = Spiel.Wertung.at(Spiel.Spieler);
    // Nothing comes after the pick.
    const Zeilenwerte zeilen(LageVon(spalte), Sonderregel::An, [](const Lage&) { return 0.0; });
    const auto beste = [&](int r) {
        Endwahl best;
        bool erste = true;
        zeilen.JedeWahl(r, [&](const Wahl& w) {
            const auto punkte = static_cast<std::int32_t>(w.Wert);
            const Siegwert wert{Anteil(spalte.Summe + punkte, AndereSummen), w.Wert};
            if (erste || best.Wert < wert) {
                best = {w, wert};
                erste = false;
            }
        });
        return best;
    };
    std::array<Siegwert, Wurfzahl> endwerte{};
    for (int r = 0; r < Wurfzahl; ++r) {
        endwerte[static_cast<std::size_t>(r)] = beste(r).Wert;
    }
    const int uebrig = WuerfeUebrig(Spiel);
    const Zugwerte<Siegwert> werte(endwerte, uebrig);
    const Behalt<Siegwert> behalt = BesterBehalt(werte, Spiel.Wurf, uebrig);
    const double erwartung = spalte.Summe + behalt.Wert.Punkte;
    Siegrat rat;
    static_cast<Rat&>(rat) = behalt.JetztWaehlen()
                                 ? Zeilenrat(beste(Mengen().Wurfnummer(Spiel.Wurf)).W, erwartung)
                                 : Wuerfelrat(behalt.Wuerfel, erwartung);
    rat.Gewinnchance = static_cast<double>(behalt.Wert.Gewinn) / static_cast<double>(Sieg);
    return rat;
}

} // namespace quintolo

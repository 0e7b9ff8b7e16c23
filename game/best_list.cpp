#include "game/best_list.h"

#include "game/escaped_name.h"
#include "game/saved_game.h"

#include <algorithm>
#include <tuple>

namespace quintolo {
namespace {

// Far more games than a life of playing finishes; numbering on from here cannot overflow.
constexpr std::int64_t MaxSpiele = 1'000'000'000'000'000;

bool TagGueltig(const Kalendertag& D) {
    static constexpr int Tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (D.Jahr < 1970 || D.Jahr > 9999 || D.Monat < 1 || D.Monat > 12 || D.Tag < 1) {
        return false;
    }
    const bool schaltjahr = (D.Jahr % 4 == 0 && D.Jahr % 100 != 0) || D.Jahr % 400 == 0;
    const int letzter = Tage[D.Monat - 1] + (D.Monat == 2 && schaltjahr ? 1 : 0);
    return D.Tag <= letzter;
}

bool EintragGueltig(const Bestenlisteneintrag& E, std::int64_t Spiele) {
    return E.Punkte >= 0 && E.Punkte <= MaxEndsumme && E.Spielerzahl >= 1 &&
           E.Spielerzahl <= MaxSpieler && E.Sitz >= 1 && E.Sitz <= E.Spielerzahl && E.Spiel >= 1 &&
           E.Spiel <= Spiele && TagGueltig(E.Datum) && E.Name.size() <= MaxNamenlaenge &&
           IstUtf8(E.Name);
}

// The name's first MaxNamenlaenge bytes, less a character cut in its middle.
std::string Gekuerzt(const std::string& Name) {
    if (Name.size() <= MaxNamenlaenge) {
        return Name;
    }
    std::size_t ende = MaxNamenlaenge;
    while (ende > 0 && (static_cast<unsigned char>(Name[ende]) & 0xC0u) == 0x80u) {
        --ende;
    }
    return Name.substr(0, ende);
}

} // namespace

bool StehtVor(const Bestenlisteneintrag& A, const Bestenlisteneintrag& B) {
    if (A.Punkte != B.Punkte) {
        return A.Punkte > B.Punkte;
    }
    return std::tie(A.Spiel, A.Sitz) < std::tie(B.Spiel, B.Sitz);
}

std::vector<Bestenlisteneintrag> SpielEintraege(const Spielstand& S, Kalendertag Datum,
                                                const std::function<bool(int Sitz)>& IstComputer) {
    std::vector<Bestenlisteneintrag> eintraege;
    if (!SpielBeendet(S)) {
        return eintraege;
    }
    for (int p = 1; p <= S.Spielerzahl; ++p) {
        const auto sitz = static_cast<std::size_t>(p);
        Bestenlisteneintrag e;
        e.Name = Gekuerzt(S.Namen[sitz]);
        e.Punkte = S.Wertung[sitz].Summe;
        e.Datum = Datum;
        e.Spielerzahl = S.Spielerzahl;
        e.Sitz = p;
        e.Computer = IstComputer(p);
        eintraege.push_back(std::move(e));
    }
    return eintraege;
}

std::vector<int> Eintragen(Bestenliste& Liste, std::vector<Bestenlisteneintrag> Neu) {
    std::int64_t nummer = Liste.Spiele;
    for (const Bestenlisteneintrag& e : Liste.Eintraege) {
        nummer = std::max(nummer, e.Spiel);
    }
    Liste.Spiele = ++nummer;
    for (Bestenlisteneintrag& e : Neu) {
        e.Spiel = nummer;
        Liste.Eintraege.push_back(e);
    }
    std::stable_sort(Liste.Eintraege.begin(), Liste.Eintraege.end(), StehtVor);
    if (Liste.Eintraege.size() > Bestenlistenplaetze) {
        Liste.Eintraege.resize(Bestenlistenplaetze);
    }
    std::vector<int> plaetze;
    for (const Bestenlisteneintrag& e : Neu) {
        const auto an = std::find(Liste.Eintraege.begin(), Liste.Eintraege.end(), e);
        plaetze.push_back(
            an == Liste.Eintraege.end() ? 0 : static_cast<int>(an - Liste.Eintraege.begin()) + 1);
    }
    return plaetze;
}

bool BestenlisteGueltig(const Bestenliste& Liste) {
    const std::vector<Bestenlisteneintrag>& e = Liste.Eintraege;
    if (Liste.Spiele < 0 || Liste.Spiele > MaxSpiele || e.size() > Bestenlistenplaetze) {
        return false;
    }
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (!EintragGueltig(e[i], Liste.Spiele) || (i > 0 && !StehtVor(e[i - 1], e[i]))) {
            return false;
        }
        for (std::size_t k = 0; k < i; ++k) {
            const bool einSpiel = e[k].Spiel == e[i].Spiel;
            if (einSpiel && (e[k].Sitz == e[i].Sitz || !(e[k].Datum == e[i].Datum) ||
                             e[k].Spielerzahl != e[i].Spielerzahl)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace quintolo

#include "game/saved_game.h"

#include "game/escaped_name.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace quintolo {
namespace {

constexpr std::string_view Kopf = "Quintolo-Spielstand ";
// Zeile keeps the last number read from the cross-out entry, which may be no row at all.
constexpr long long MaxEintrag = 99;
constexpr std::string_view Pruefsummenzeile = "Pruefsumme ";

// FNV-1a, 64 bits: enough to tell a damaged file, not meant to stop a forged one.
std::uint64_t Pruefsumme(std::string_view Text) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : Text) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::string Hex(std::uint64_t Wert) {
    static constexpr char Ziffern[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = Ziffern[Wert & 0xFu];
        Wert >>= 4u;
    }
    return text;
}

// Writes the lines of a text, each "key values".
class Schreiber {
public:
    void Zeile(std::string_view Schluessel, std::initializer_list<long long> Werte) {
        text_ += Schluessel;
        for (const long long w : Werte) {
            text_ += ' ';
            text_ += std::to_string(w);
        }
        text_ += '\n';
    }
    void Bits(std::string_view Schluessel, const TWuerfelBits& Bits) {
        Zeile(Schluessel, {Bits[0], Bits[1], Bits[2], Bits[3], Bits[4]});
    }
    void Augen(std::string_view Schluessel, const TWurf& W) {
        Zeile(Schluessel, {W[0], W[1], W[2], W[3], W[4]});
    }
    void Roh(const std::string& Zeile) { text_ += Zeile + '\n'; }
    std::string Schliessen() { return Versiegelt(std::move(text_)); }

private:
    std::string text_;
};

// Reads the lines of a text in their fixed order; the first line that does not fit spoils it.
class Leser {
public:
    explicit Leser(std::string_view Text) : rest_(Text) {}

    bool Fehler() const { return fehler_; }
    bool AmEnde() const { return rest_.empty(); }

    // The rest of the next line after "key ", or nothing.
    std::optional<std::string_view> Nach(std::string_view Schluessel) {
        const std::size_t ende = rest_.find('\n');
        if (fehler_ || ende == std::string_view::npos) {
            fehler_ = true;
            return std::nullopt;
        }
        const std::string_view zeile = rest_.substr(0, ende);
        rest_.remove_prefix(ende + 1);
        if (zeile.size() <= Schluessel.size() || zeile.substr(0, Schluessel.size()) != Schluessel ||
            zeile[Schluessel.size()] != ' ') {
            fehler_ = true;
            return std::nullopt;
        }
        return zeile.substr(Schluessel.size() + 1);
    }

    // The line "key n1 n2 ...", with exactly as many whole numbers as asked for, each within
    // [Min, Max].
    std::vector<long long> Zahlen(std::string_view Schluessel, std::size_t Anzahl, long long Min,
                                  long long Max) {
        std::vector<long long> werte;
        const std::optional<std::string_view> rest = Nach(Schluessel);
        if (!rest) {
            werte.assign(Anzahl, 0);
            return werte;
        }
        std::string_view t = *rest;
        while (!fehler_ && werte.size() < Anzahl) {
            long long wert = 0;
            const auto [ende, fehler] = std::from_chars(t.data(), t.data() + t.size(), wert);
            if (fehler != std::errc() || wert < Min || wert > Max) {
                fehler_ = true;
                break;
            }
            werte.push_back(wert);
            t.remove_prefix(static_cast<std::size_t>(ende - t.data()));
            if (werte.size() < Anzahl) {
                if (t.empty() || t[0] != ' ') {
                    fehler_ = true;
                }
                t.remove_prefix(t.empty() ? 0 : 1);
            }
        }
        if (!t.empty()) {
            fehler_ = true;
        }
        if (fehler_) {
            werte.assign(Anzahl, 0);
        }
        return werte;
    }

    long long Zahl(std::string_view Schluessel, long long Min, long long Max) {
        return Zahlen(Schluessel, 1, Min, Max)[0];
    }

    TWuerfelBits Bits(std::string_view Schluessel) {
        const std::vector<long long> w = Zahlen(Schluessel, 5, 0, 1);
        return {w[0] != 0, w[1] != 0, w[2] != 0, w[3] != 0, w[4] != 0};
    }

    TWurf Augen(std::string_view Schluessel) {
        const std::vector<long long> w = Zahlen(Schluessel, 5, 0, 6);
        TWurf wurf{};
        for (std::size_t i = 0; i < wurf.size(); ++i) {
            wurf[i] = static_cast<std::uint8_t>(w[i]);
        }
        return wurf;
    }

private:
    std::string_view rest_;
    bool fehler_ = false;
};

Knopfstand LiesKnopf(Leser& L, std::string_view Schluessel) {
    const std::vector<long long> w = L.Zahlen(Schluessel, 2, 0, 1);
    return {w[0] != 0, w[1] != 0};
}

} // namespace

std::string Versiegelt(std::string Inhalt) {
    const std::uint64_t summe = Pruefsumme(Inhalt);
    return std::move(Inhalt) + std::string(Pruefsummenzeile) + Hex(summe) + '\n';
}

std::string SpielstandText(const GespeichertesSpiel& G) {
    const Spielstand& S = G.Spiel;
    Schreiber w;
    w.Roh(std::string(Kopf) + std::to_string(Spielstandversion));
    w.Zeile("Spielerzahl", {S.Spielerzahl});
    w.Zeile("Runde", {S.Runde});
    w.Zeile("Versuch", {S.Versuch});
    w.Zeile("Spieler", {S.Spieler});
    w.Zeile("Zeile", {S.Zeile});
    w.Zeile("Punkte", {S.Punkte});
    w.Zeile("Gewertet", {S.Gewertet});
    w.Zeile("Wuerfeln", {S.WuerfelnKnopf.Sichtbar, S.WuerfelnKnopf.Aktiv});
    w.Zeile("Naechster", {S.NaechsterKnopf.Sichtbar, S.NaechsterKnopf.Aktiv});
    w.Augen("Wurf", S.Wurf);
    w.Augen("Ziel", S.Ziel);
    w.Bits("Markiert", S.Markiert);
    w.Bits("Rot", S.Rot);
    w.Roh("Zufall " + std::to_string(S.Wuerfelzufall.Zustand));
    w.Zeile("Zelle", {G.Spalte, G.Zeile});
    for (int n = 1; n <= MaxSpieler; ++n) {
        const std::string& name = S.Namen[static_cast<std::size_t>(n)];
        if (name.size() > MaxNamenlaenge) {
            return {};
        }
        w.Roh("Name " + std::to_string(n) + ' ' + Maskiert(name));
    }
    for (int p = 1; p <= S.Spielerzahl; ++p) {
        const TWertung& s = S.Wertung[static_cast<std::size_t>(p)];
        std::string zeile = "Wertung " + std::to_string(p);
        for (int z = ErsteZeile; z <= LetzteZeile; ++z) {
            zeile += ' ' + std::to_string(s.Zeilen[static_cast<std::size_t>(z)]);
        }
        for (const std::int32_t summe : {s.Summe16, s.Bonus, s.Summe}) {
            zeile += ' ' + std::to_string(summe);
        }
        w.Roh(zeile);
    }
    return w.Schliessen();
}

std::optional<GespeichertesSpiel> SpielstandLesen(std::string_view Text) {
    if (Text.size() > MaxSpielstandgroesse || Text.empty() || Text.back() != '\n') {
        return std::nullopt;
    }
    // The checksum line closes the text; everything before it is what the sum covers.
    const std::size_t letzte = Text.rfind('\n', Text.size() - 2);
    const std::size_t schluss = letzte == std::string_view::npos ? 0 : letzte + 1;
    const std::string_view summe = Text.substr(schluss, Text.size() - 1 - schluss);
    if (summe != std::string(Pruefsummenzeile) + Hex(Pruefsumme(Text.substr(0, schluss)))) {
        return std::nullopt;
    }
    Leser L(Text.substr(0, schluss));
    // A later version may add lines or change their meaning: it is not read at all.
    if (L.Zahl("Quintolo-Spielstand", 1, Spielstandversion) != Spielstandversion) {
        return std::nullopt;
    }
    GespeichertesSpiel G;
    Spielstand& S = G.Spiel;
    S.Spielerzahl = static_cast<std::uint8_t>(L.Zahl("Spielerzahl", 1, MaxSpieler));
    S.Runde = static_cast<std::uint8_t>(L.Zahl("Runde", 1, Runden));
    S.Versuch = static_cast<std::uint8_t>(L.Zahl("Versuch", 1, 3));
    S.Spieler = static_cast<std::uint8_t>(L.Zahl("Spieler", 1, MaxSpieler));
    S.Zeile = static_cast<std::uint8_t>(L.Zahl("Zeile", 0, MaxEintrag));
    S.Punkte = static_cast<std::uint8_t>(L.Zahl("Punkte", 0, 50));
    S.Gewertet = L.Zahl("Gewertet", 0, 1) != 0;
    S.WuerfelnKnopf = LiesKnopf(L, "Wuerfeln");
    S.NaechsterKnopf = LiesKnopf(L, "Naechster");
    S.Wurf = L.Augen("Wurf");
    S.Ziel = L.Augen("Ziel");
    S.Markiert = L.Bits("Markiert");
    S.Rot = L.Bits("Rot");
    if (const std::optional<std::string_view> zufall = L.Nach("Zufall")) {
        const auto [ende, fehler] = std::from_chars(zufall->data(), zufall->data() + zufall->size(),
                                                    S.Wuerfelzufall.Zustand);
        if (fehler != std::errc() || ende != zufall->data() + zufall->size()) {
            return std::nullopt;
        }
    }
    const std::vector<long long> zelle = L.Zahlen("Zelle", 2, 1, Zeilenzahl);
    G.Spalte = static_cast<int>(zelle[0]);
    G.Zeile = static_cast<int>(zelle[1]);
    for (int n = 1; n <= MaxSpieler && !L.Fehler(); ++n) {
        const std::optional<std::string_view> rest = L.Nach("Name");
        const std::string nummer = std::to_string(n) + ' ';
        if (!rest || rest->substr(0, nummer.size()) != nummer) {
            return std::nullopt;
        }
        const std::optional<std::string> name = Entmaskiert(rest->substr(nummer.size()));
        if (!name || name->size() > MaxNamenlaenge || !IstUtf8(*name)) {
            return std::nullopt;
        }
        S.Namen[static_cast<std::size_t>(n)] = *name;
    }
    for (int p = 1; p <= S.Spielerzahl && !L.Fehler(); ++p) {
        const std::optional<std::string_view> rest = L.Nach("Wertung");
        const std::string nummer = std::to_string(p) + ' ';
        if (!rest || rest->substr(0, nummer.size()) != nummer) {
            return std::nullopt;
        }
        // The rest of the line read again as numbers of its own.
        const std::string zeile = "W " + std::string(rest->substr(nummer.size())) + '\n';
        Leser werte(zeile);
        const std::vector<long long> w = werte.Zahlen("W", 16, -1, 100000);
        if (werte.Fehler()) {
            return std::nullopt;
        }
        TWertung& s = S.Wertung[static_cast<std::size_t>(p)];
        for (int z = ErsteZeile; z <= LetzteZeile; ++z) {
            s.Zeilen[static_cast<std::size_t>(z)] =
                static_cast<std::int32_t>(w[static_cast<std::size_t>(z - 1)]);
        }
        s.Summe16 = static_cast<std::int32_t>(w[13]);
        s.Bonus = static_cast<std::int32_t>(w[14]);
        s.Summe = static_cast<std::int32_t>(w[15]);
    }
    if (L.Fehler() || !L.AmEnde() || !SpielstandGueltig(G)) {
        return std::nullopt;
    }
    // Only the one way of writing each game is read ("07" for 7, a "%41" for "A" are not).
    if (SpielstandText(G) != Text) {
        return std::nullopt;
    }
    return G;
}

} // namespace quintolo

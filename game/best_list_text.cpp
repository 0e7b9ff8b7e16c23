#include "game/best_list_text.h"

#include "game/escaped_name.h"
#include "game/saved_game.h"

#include <charconv>
#include <utility>

namespace quintolo {
namespace {

constexpr std::string_view Kopf = "Quintolo-Bestenliste ";
constexpr std::string_view Spielezeile = "Spiele ";
constexpr std::string_view Platzzeile = "Platz ";

// The next line of the text without its line feed; the text is left after it. Nothing when
// no whole line is left.
std::optional<std::string_view> NaechsteZeile(std::string_view& Text) {
    const std::size_t ende = Text.find('\n');
    if (ende == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view zeile = Text.substr(0, ende);
    Text.remove_prefix(ende + 1);
    return zeile;
}

// The whole number at the start of the rest, with the blank after it; the rest is left
// after both. Nothing when no number of type T stands there.
template <class T> std::optional<T> NaechsteZahl(std::string_view& Rest) {
    long long wert = 0;
    const auto [ende, fehler] = std::from_chars(Rest.data(), Rest.data() + Rest.size(), wert);
    if (fehler != std::errc() || !std::in_range<T>(wert)) {
        return std::nullopt;
    }
    Rest.remove_prefix(static_cast<std::size_t>(ende - Rest.data()));
    if (!Rest.empty()) {
        if (Rest.front() != ' ') {
            return std::nullopt;
        }
        Rest.remove_prefix(1);
    }
    return static_cast<T>(wert);
}

// The number that is all of a line after its key, or nothing.
std::optional<long long> Wert(std::optional<std::string_view> Zeile, std::string_view Schluessel) {
    if (!Zeile || !Zeile->starts_with(Schluessel)) {
        return std::nullopt;
    }
    std::string_view rest = Zeile->substr(Schluessel.size());
    const std::optional<long long> wert = NaechsteZahl<long long>(rest);
    return rest.empty() ? wert : std::nullopt;
}

std::optional<Bestenlisteneintrag> Eintrag(std::string_view Rest, int Platz) {
    const std::optional<int> platz = NaechsteZahl<int>(Rest);
    const std::optional<std::int32_t> punkte = NaechsteZahl<std::int32_t>(Rest);
    const std::optional<int> tag = NaechsteZahl<int>(Rest);
    const std::optional<int> monat = NaechsteZahl<int>(Rest);
    const std::optional<int> jahr = NaechsteZahl<int>(Rest);
    const std::optional<int> spielerzahl = NaechsteZahl<int>(Rest);
    const std::optional<int> sitz = NaechsteZahl<int>(Rest);
    const std::optional<int> computer = NaechsteZahl<int>(Rest);
    const std::optional<std::int64_t> spiel = NaechsteZahl<std::int64_t>(Rest);
    if (platz != Platz || !punkte || !tag || !monat || !jahr || !spielerzahl || !sitz ||
        !computer || (*computer != 0 && *computer != 1) || !spiel) {
        return std::nullopt;
    }
    const std::optional<std::string> name = Entmaskiert(Rest);
    if (!name) {
        return std::nullopt;
    }
    Bestenlisteneintrag e;
    e.Name = *name;
    e.Punkte = *punkte;
    e.Datum = {*tag, *monat, *jahr};
    e.Spielerzahl = *spielerzahl;
    e.Sitz = *sitz;
    e.Computer = *computer == 1;
    e.Spiel = *spiel;
    return e;
}

} // namespace

std::string BestenlisteText(const Bestenliste& Liste) {
    if (!BestenlisteGueltig(Liste)) {
        return {};
    }
    std::string text = std::string(Kopf) + std::to_string(Bestenlistenversion) + '\n';
    text += std::string(Spielezeile) + std::to_string(Liste.Spiele) + '\n';
    for (std::size_t i = 0; i < Liste.Eintraege.size(); ++i) {
        const Bestenlisteneintrag& e = Liste.Eintraege[i];
        const auto zahl = [&text](long long Wert) { text += ' ' + std::to_string(Wert); };
        text += Platzzeile;
        text += std::to_string(i + 1);
        zahl(e.Punkte);
        zahl(e.Datum.Tag);
        zahl(e.Datum.Monat);
        zahl(e.Datum.Jahr);
        zahl(e.Spielerzahl);
        zahl(e.Sitz);
        zahl(e.Computer);
        zahl(e.Spiel);
        text += ' ' + Maskiert(e.Name) + '\n';
    }
    return Versiegelt(std::move(text));
}

std::optional<Bestenliste> BestenlisteLesen(std::string_view Text) {
    if (Text.size() > MaxBestenlistengroesse || Text.empty() || Text.back() != '\n') {
        return std::nullopt;
    }
    // The checksum line closes the text and covers everything before it.
    const std::size_t letzte = Text.rfind('\n', Text.size() - 2);
    std::string_view inhalt = Text.substr(0, letzte == std::string_view::npos ? 0 : letzte + 1);
    if (Versiegelt(std::string(inhalt)) != Text) {
        return std::nullopt;
    }
    // A later version may add lines or change their meaning: it is not read at all.
    if (Wert(NaechsteZeile(inhalt), Kopf) != Bestenlistenversion) {
        return std::nullopt;
    }
    const std::optional<long long> spiele = Wert(NaechsteZeile(inhalt), Spielezeile);
    if (!spiele) {
        return std::nullopt;
    }
    Bestenliste liste;
    liste.Spiele = *spiele;
    while (!inhalt.empty()) {
        const std::optional<std::string_view> zeile = NaechsteZeile(inhalt);
        if (!zeile || !zeile->starts_with(Platzzeile)) {
            return std::nullopt;
        }
        std::optional<Bestenlisteneintrag> e =
            Eintrag(zeile->substr(Platzzeile.size()), static_cast<int>(liste.Eintraege.size()) + 1);
        if (!e) {
            return std::nullopt;
        }
        liste.Eintraege.push_back(std::move(*e));
    }
    // Only the one way of writing each list is read ("07" for 7, a "%41" for "A" are not).
    if (!BestenlisteGueltig(liste) || BestenlisteText(liste) != Text) {
        return std::nullopt;
    }
    return liste;
}

} // namespace quintolo

#include "support/fake_screen.h"

#include <stdexcept>

namespace quintolo::test {
namespace {

const char* Name(Knopf K) {
    return K == Knopf::Wuerfeln ? "Wuerfeln" : "Naechster";
}

template <typename T> T Naechste(std::deque<T>& skript, const char* frage) {
    // The callers log the question before they come here, so the log still shows it when this
    // throws.
    if (skript.empty()) {
        throw std::logic_error(std::string("unscripted question: ") + frage);
    }
    T antwort = skript.front();
    skript.pop_front();
    return antwort;
}

} // namespace

// A cell never written reads as empty text, the same as one that was set to empty text.
std::string FakeScreen::zelle(int spalte, int zeile) const {
    auto it = zellen.find({spalte, zeile});
    return it == zellen.end() ? std::string() : it->second;
}

std::vector<std::string> FakeScreen::takeLog() {
    std::vector<std::string> alt;
    // The swap hands over the entries and leaves the log empty, ready for the next step of the
    // test.
    alt.swap(log);
    return alt;
}

std::vector<std::string> FakeScreen::calls(const std::string& prefix) const {
    std::vector<std::string> treffer;
    for (const auto& eintrag : log) {
        // Searching backwards from position 0 can match only at the start; an empty prefix matches
        // every entry.
        if (eintrag.rfind(prefix, 0) == 0) {
            treffer.push_back(eintrag);
        }
    }
    return treffer;
}

void FakeScreen::SetzeZelle(int Spalte, int Zeile, const std::string& Text) {
    // Checked before anything is stored: a call outside columns 0 to 8 or rows 0 to 16 leaves
    // neither a log entry nor a cell.
    if (Spalte < 0 || Spalte > 8 || Zeile < 0 || Zeile > 16) {
        throw std::out_of_range("cell outside the grid");
    }
    log.push_back("Zelle(" + std::to_string(Spalte) + "," + std::to_string(Zeile) + ")=" + Text);
    zellen[{Spalte, Zeile}] = Text;
}

std::array<std::string, 8> FakeScreen::FrageNamen() {
    log.push_back("Namen");
    return Naechste(namen, "names");
}

std::string FakeScreen::FrageSpalte() {
    log.push_back("Streichen");
    return Naechste(spalten, "cross-out entry");
}

void FakeScreen::ZeigeInformation(const std::string& Text) {
    log.push_back("Information(" + Text + ")");
}

bool FakeScreen::FrageBestaetigung(const std::string& Text) {
    log.push_back("Bestaetigen(" + Text + ")");
    return Naechste(bestaetigungen, "confirmation");
}

void FakeScreen::ZeigeKnopf(Knopf K, bool Sichtbar) {
    log.push_back(std::string(Sichtbar ? "Zeige(" : "Verstecke(") + Name(K) + ")");
    (K == Knopf::Wuerfeln ? wuerfelnSichtbar : naechsterSichtbar) = Sichtbar;
}

void FakeScreen::AktiviereKnopf(Knopf K, bool Aktiv) {
    log.push_back(std::string(Aktiv ? "Aktiviere(" : "Sperre(") + Name(K) + ")");
    (K == Knopf::Wuerfeln ? wuerfelnAktiv : naechsterAktiv) = Aktiv;
}

void FakeScreen::SetzeStatus(int Feld, const std::string& Text) {
    log.push_back("Status" + std::to_string(Feld) + "(" + Text + ")");
    // A field outside 0 to 2 throws here, after its log entry; a negative one becomes a huge index
    // and throws too.
    status.at(static_cast<std::size_t>(Feld)) = Text;
}

void FakeScreen::Wuerfeln(const TWurf& Ziele) {
    log.push_back("Wuerfeln");
    ++wuerfelnAufrufe;
    ziele = Ziele;
}

void FakeScreen::MarkiereAlle() {
    log.push_back("MarkiereAlle");
    ++markiereAlleAufrufe;
    markiert.fill(true);
}

void FakeScreen::ZeigeWuerfel(int Nr, bool Markiert, bool Rot) {
    markiert.at(static_cast<std::size_t>(Nr - 1)) = Markiert;
    rot.at(static_cast<std::size_t>(Nr - 1)) = Rot;
}

void FakeScreen::ZeigeAugen(int Nr, int Augen) {
    augen.at(static_cast<std::size_t>(Nr - 1)) = static_cast<std::uint8_t>(Augen);
}

std::array<std::string, 8> Namen(std::initializer_list<std::string> gegeben) {
    std::array<std::string, 8> namen;
    std::size_t i = 0;
    for (const auto& n : gegeben) {
        // A ninth name throws instead of being dropped.
        namen.at(i++) = n;
    }
    return namen;
}

} // namespace quintolo::test

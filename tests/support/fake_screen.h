#pragma once
// A screen for the game that records every call in order and answers questions from a script.

#include "game/screen.h"

#include <array>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quintolo::test {

class FakeScreen : public Oberflaeche {
public:
    // Scripted answers, taken in order. A question without a scripted answer fails the test.
    std::deque<std::array<std::string, 8>> namen;
    std::deque<std::string> spalten; // cross-out entries
    std::deque<bool> bestaetigungen;

    // Every call, e.g. "Zelle(1,14)=63", "Information(Die Spalte ist schon belegt!)".
    std::vector<std::string> log;

    // What the screen shows now.
    std::map<std::pair<int, int>, std::string> zellen;
    std::array<std::string, 3> status;
    bool wuerfelnSichtbar = false, wuerfelnAktiv = false;
    bool naechsterSichtbar = false, naechsterAktiv = false;
    int wuerfelnAufrufe = 0, markiereAlleAufrufe = 0;
    // The dice as the game last showed them (not logged): faces, marks, red; and the faces
    // the last Wuerfeln set the dice rolling towards (0: the die stayed).
    TWurf augen{}, ziele{};
    std::array<bool, 5> markiert{}, rot{};

    std::string zelle(int spalte, int zeile) const;
    // The calls since the last clear, then clears them.
    std::vector<std::string> takeLog();
    // Calls whose text starts with the prefix.
    std::vector<std::string> calls(const std::string& prefix) const;

    void SetzeZelle(int Spalte, int Zeile, const std::string& Text) override;
    std::array<std::string, 8> FrageNamen() override;
    std::string FrageSpalte() override;
    void ZeigeInformation(const std::string& Text) override;
    bool FrageBestaetigung(const std::string& Text) override;
    void ZeigeKnopf(Knopf K, bool Sichtbar) override;
    void AktiviereKnopf(Knopf K, bool Aktiv) override;
    void SetzeStatus(int Feld, const std::string& Text) override;
    void Wuerfeln(const TWurf& Ziele) override;
    void MarkiereAlle() override;
    void ZeigeWuerfel(int Nr, bool Markiert, bool Rot) override;
    void ZeigeAugen(int Nr, int Augen) override;
};

// Eight name fields from the given ones, the rest empty.
std::array<std::string, 8> Namen(std::initializer_list<std::string> gegeben);

} // namespace quintolo::test

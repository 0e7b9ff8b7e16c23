// The best list: the order of its entries, its ten places, the entries a finished game makes,
// and the text that keeps it, which reads back as the same list or, when it cannot be trusted,
// as nothing.

#include "game/best_list.h"
#include "game/best_list_text.h"
#include "game/computer_name.h"
#include "game/escaped_name.h"

#include "support/best_list_games.h"
#include "support/played_game.h"
#include "support/untrusted_saved_games.h"

#include <QtTest>

#include <random>

using namespace quintolo;
using namespace quintolo::test;

namespace {

// "game.seat" of every entry, best first: "2.1 1.1".
QString Stand(const Bestenliste& Liste) {
    QStringList teile;
    for (const Bestenlisteneintrag& e : Liste.Eintraege) {
        teile << QStringLiteral("%1.%2").arg(e.Spiel).arg(e.Sitz);
    }
    return teile.join(QLatin1Char(' '));
}

QString Plaetze(const std::vector<int>& Plaetze) {
    QStringList teile;
    for (const int p : Plaetze) {
        teile << QString::number(p);
    }
    return teile.join(QLatin1Char(' '));
}

// Games of one player each, as many as asked, every one with the same total.
QString Gleiche(int Spiele, int Punkte) {
    QStringList spiele;
    for (int i = 0; i < Spiele; ++i) {
        spiele << QString::number(Punkte);
    }
    return spiele.join(QLatin1Char('|'));
}

// The good text with the line of the given start replaced, sealed anew.
std::string Zeile(const std::string& Anfang, const std::string& Neu) {
    return Ersetzt(BestenlisteText(DreiSpiele()), Anfang, Neu);
}

// The sealed text without its checksum line.
std::string Inhalt(const std::string& Text) {
    return Text.substr(0, Text.rfind("Pruefsumme "));
}

} // namespace

class BestListTest : public QObject {
    Q_OBJECT
private slots:
    void order_data();
    void order();
    void entriesOfAFinishedGame();
    void longNamesAreCutAtAWholeCharacter();
    void computerNames_data();
    void computerNames();
    void dateText_data();
    void dateText();
    void keptAcrossStarts();
    void readsBackAsTheSameList();
    void theLargestListReadsBack();
    void acceptedTexts_data();
    void acceptedTexts();
    void refusedTexts_data();
    void refusedTexts();
    void cutOrFlippedTextsAreRefused();
    void damagedTextsAreBelievedWholeOrNotAtAll();
};

// Games entered one after the other ("|" between games, the totals of a game seat by seat),
// the list they leave and the places of the last game's entries.
void BestListTest::order_data() {
    QTest::addColumn<QString>("games");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("places");
    QTest::newRow("higher total first") << "100|200"
                                        << "2.1 1.1"
                                        << "1";
    QTest::newRow("lower total below") << "200|100"
                                       << "1.1 2.1"
                                       << "2";
    QTest::newRow("equal totals: the older game first") << "150|150"
                                                        << "1.1 2.1"
                                                        << "2";
    QTest::newRow("equal totals in one game: the lower seat first") << "80 120 80"
                                                                    << "1.2 1.1 1.3"
                                                                    << "2 1 3";
    QTest::newRow("an older game's two seats before a newer tie") << "90 90|90"
                                                                  << "1.1 1.2 2.1"
                                                                  << "3";
    QTest::newRow("one game takes several places") << "100 100|300 50 200"
                                                   << "2.1 2.3 1.1 1.2 2.2"
                                                   << "1 5 2";
    QTest::newRow("no points are points too") << "0|0 5"
                                              << "2.2 1.1 2.1"
                                              << "3 1";
    // A full list of ten games of one player each at 100, and a game after them.
    const QString voll = Gleiche(10, 100);
    const QString zehn = "1.1 2.1 3.1 4.1 5.1 6.1 7.1 8.1 9.1 10.1";
    QTest::newRow("ten at most: a lower total takes no place") << (voll + "|50") << zehn << "0";
    QTest::newRow("ten at most: a tie with the tenth takes no place")
        << (voll + "|100") << zehn << "0";
    QTest::newRow("a new best pushes the tenth out")
        << (voll + "|200") << QString("11.1 1.1 2.1 3.1 4.1 5.1 6.1 7.1 8.1 9.1") << "1";
    QTest::newRow("eight players into a full list")
        << (voll + "|150 100 101 99 200 100 30 100") << "11.5 11.1 11.3 1.1 2.1 3.1 4.1 5.1 6.1 7.1"
        << "2 0 3 0 1 0 0 0";
    QTest::newRow("eleven entries of two games") << "10 20 30 40 50 60 70 80|35 5 45"
                                                 << "1.8 1.7 1.6 1.5 2.3 1.4 2.1 1.3 1.2 1.1"
                                                 << "7 0 5";
}

void BestListTest::order() {
    QFETCH(QString, games);
    QFETCH(QString, list);
    QFETCH(QString, places);
    Bestenliste liste;
    std::vector<int> plaetze;
    const QStringList spiele = games.split(QLatin1Char('|'));
    for (const QString& spiel : spiele) {
        std::vector<std::pair<std::string, int>> spieler;
        for (const QString& punkte : spiel.split(QLatin1Char(' '))) {
            spieler.emplace_back("Spieler " + std::to_string(spieler.size() + 1), punkte.toInt());
        }
        plaetze = Eintragen(liste, Spiel(spieler));
        QVERIFY(BestenlisteGueltig(liste));
    }
    QCOMPARE(Stand(liste), list);
    QCOMPARE(Plaetze(plaetze), places);
    // Every game counts, the ones that took no place too.
    QCOMPARE(liste.Spiele, spiele.size());
    for (std::size_t i = 0; i < plaetze.size(); ++i) {
        if (plaetze[i] > 0) {
            const Bestenlisteneintrag& e =
                liste.Eintraege[static_cast<std::size_t>(plaetze[i] - 1)];
            QCOMPARE(e.Spiel, liste.Spiele);
            QCOMPARE(e.Sitz, int(i) + 1);
        }
    }
}

void BestListTest::entriesOfAFinishedGame() {
    GespielteRunde g(3, 11);
    g.Spiele(3 * 13 - 1, false); // the last turn rolled, its pick still to come
    QVERIFY(LetzterZug(g.S) && !SpielBeendet(g.S));
    const auto keiner = [](int) { return false; };
    QVERIFY(SpielEintraege(g.S, {1, 1, 2026}, keiner).empty());
    g.Zug(0, false);
    QVERIFY(SpielBeendet(g.S));

    g.S.Namen[2] = "Computer";
    QList<int> gefragt;
    const std::vector<Bestenlisteneintrag> eintraege =
        SpielEintraege(g.S, {31, 12, 2026}, [&](int Sitz) {
            gefragt << Sitz;
            return IstComputername(g.S.Namen[static_cast<std::size_t>(Sitz)]);
        });
    QCOMPARE(gefragt, QList<int>({1, 2, 3}));
    QCOMPARE(eintraege.size(), std::size_t(3));
    for (int p = 1; p <= 3; ++p) {
        const Bestenlisteneintrag& e = eintraege[static_cast<std::size_t>(p - 1)];
        QCOMPARE(e.Name, g.S.Namen[static_cast<std::size_t>(p)]);
        QCOMPARE(e.Punkte, g.S.Wertung[static_cast<std::size_t>(p)].Summe);
        QVERIFY(e.Punkte > 0);
        QCOMPARE(e.Datum, (Kalendertag{31, 12, 2026}));
        QCOMPARE(e.Spielerzahl, 3);
        QCOMPARE(e.Sitz, p);
        QCOMPARE(e.Computer, p == 2);
    }
    Bestenliste liste;
    Eintragen(liste, eintraege);
    QCOMPARE(BestenlisteLesen(BestenlisteText(liste)), liste);
}

// A name that no kept text holds is cut, not refused: the game still takes its places.
void BestListTest::longNamesAreCutAtAWholeCharacter() {
    GespielteRunde g(2, 5);
    g.Spiele(26, true);
    QVERIFY(SpielBeendet(g.S));
    std::string ae;
    for (std::size_t i = 0; i < MaxNamenlaenge; ++i) {
        ae += "ä";
    }
    g.S.Namen[1] = "a" + ae; // the last byte that fits is the first of an "ä"
    g.S.Namen[2] = std::string(MaxNamenlaenge, 'b');
    const std::vector<Bestenlisteneintrag> eintraege =
        SpielEintraege(g.S, {1, 4, 2026}, [](int) { return false; });
    QCOMPARE(eintraege[0].Name.size(), MaxNamenlaenge - 1);
    QVERIFY(g.S.Namen[1].starts_with(eintraege[0].Name));
    QVERIFY(IstUtf8(eintraege[0].Name));
    QCOMPARE(eintraege[1].Name, g.S.Namen[2]);
    Bestenliste liste;
    Eintragen(liste, eintraege);
    QCOMPARE(BestenlisteLesen(BestenlisteText(liste)), liste);

    // A list holding a longer name is none that games make: it has no text.
    liste.Eintraege[0].Name = g.S.Namen[1];
    QVERIFY(!BestenlisteGueltig(liste));
    QVERIFY(BestenlisteText(liste).empty());
}

void BestListTest::computerNames_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("computer");
    QTest::newRow("alone") << QByteArray("Computer") << true;
    QTest::newRow("lower case") << QByteArray("computer") << true;
    QTest::newRow("upper case") << QByteArray("COMPUTER") << true;
    QTest::newRow("mixed case, a number after a blank") << QByteArray("CoMpUtEr 3") << true;
    QTest::newRow("a name after a blank") << QByteArray("Computer Hugo") << true;
    QTest::newRow("a blank and nothing more") << QByteArray("Computer ") << false;
    QTest::newRow("run on") << QByteArray("Computerspieler") << false;
    QTest::newRow("a number without a blank") << QByteArray("Computer2") << false;
    QTest::newRow("a tab, not a blank") << QByteArray("Computer\t2") << false;
    QTest::newRow("after another word") << QByteArray("Der Computer") << false;
    QTest::newRow("a blank before") << QByteArray(" Computer") << false;
    QTest::newRow("short") << QByteArray("Compute") << false;
    QTest::newRow("an umlaut") << QByteArray("Cömputer") << false;
    QTest::newRow("empty") << QByteArray("") << false;
}

void BestListTest::computerNames() {
    QFETCH(QByteArray, name);
    QFETCH(bool, computer);
    QCOMPARE(IstComputername(name.toStdString()), computer);
}

void BestListTest::dateText_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("text");
    QTest::newRow("day and month padded") << 5 << 3 << 2026 << "05.03.2026";
    QTest::newRow("two digits each") << 31 << 12 << 1999 << "31.12.1999";
    QTest::newRow("leap day") << 29 << 2 << 2028 << "29.02.2028";
}

void BestListTest::dateText() {
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(Datumstext({day, month, year})), text);
}

// Each start reads the list from its text, enters its game and writes it: the list grows as if
// it had never left memory, and a later game's tie stays below the earlier ones.
void BestListTest::keptAcrossStarts() {
    Bestenliste imSpeicher;
    std::string text = BestenlisteText(Bestenliste{});
    const std::vector<std::vector<std::pair<std::string, int>>> spiele = {
        {{"Anna", 120}, {"Bernd", 90}},
        {{"Cora", 120}},
        {{"Dora", 90}, {"Computer", 200}},
        {{"Emil", 120}, {"Fritz", 10}, {"Gabi", 60}, {"Hans", 61}, {"Ida", 62}, {"Jan", 63}},
        {{"Karl", 63}}};
    for (const auto& spiel : spiele) {
        std::optional<Bestenliste> gelesen = BestenlisteLesen(text);
        QVERIFY2(gelesen, text.c_str());
        const std::vector<int> plaetze = Eintragen(*gelesen, Spiel(spiel));
        QCOMPARE(plaetze, Eintragen(imSpeicher, Spiel(spiel)));
        text = BestenlisteText(*gelesen);
        QVERIFY(!text.empty());
    }
    const std::optional<Bestenliste> zuletzt = BestenlisteLesen(text);
    QVERIFY(zuletzt);
    QCOMPARE(*zuletzt, imSpeicher);
    QCOMPARE(zuletzt->Spiele, std::int64_t(5));
    QCOMPARE(Stand(*zuletzt), "3.2 1.1 2.1 4.1 1.2 3.1 4.6 5.1 4.5 4.4");
}

// Random lists of names made of what a text must mask, cannot hold raw, or holds many bytes
// for: each reads back as the same list, from one line an entry.
void BestListTest::readsBackAsTheSameList() {
    const std::vector<std::string> stuecke = {"Anna",
                                              " ",
                                              "%",
                                              "%41",
                                              "%%",
                                              "\x01",
                                              "\t",
                                              "\n",
                                              "\r\n",
                                              "\x1f",
                                              "\x7f",
                                              "ä",
                                              "€",
                                              "\xf0\x9f\x8e\xb2",
                                              "Computer",
                                              "Platz 1 ",
                                              "Pruefsumme ",
                                              std::string(300, 'x'),
                                              std::string(1, '\0')};
    std::mt19937 zufall(20260307u);
    const auto bis = [&zufall](int n) { return static_cast<int>(zufall() % unsigned(n)); };
    for (int lauf = 0; lauf < 300; ++lauf) {
        Bestenliste liste;
        const int spiele = 1 + bis(14);
        for (int s = 0; s < spiele; ++s) {
            std::vector<std::pair<std::string, int>> spieler;
            const int zahl = 1 + bis(MaxSpieler);
            for (int p = 0; p < zahl; ++p) {
                std::string name;
                for (int k = bis(6); k > 0; --k) {
                    name += stuecke[static_cast<std::size_t>(bis(int(stuecke.size())))];
                }
                // Few totals, so that ties are many; the highest a game can reach among them.
                const int punkte = std::array{0, 50, 180, 181, MaxEndsumme}[bis(5)];
                spieler.emplace_back(name, punkte);
            }
            const int jahr = 1970 + bis(8030);
            Eintragen(liste, Spiel(spieler, {1 + bis(28), 1 + bis(12), jahr}));
        }
        const std::string text = BestenlisteText(liste);
        QVERIFY(!text.empty());
        QCOMPARE(std::count(text.begin(), text.end(), '\n'),
                 std::ptrdiff_t(3 + liste.Eintraege.size()));
        const std::optional<Bestenliste> gelesen = BestenlisteLesen(text);
        QVERIFY2(gelesen, text.c_str());
        QCOMPARE(*gelesen, liste);
    }
}

// Ten names of the longest kind, each masked to three times its length, still fit.
void BestListTest::theLargestListReadsBack() {
    Bestenliste liste;
    for (int s = 0; s < 2; ++s) {
        std::vector<std::pair<std::string, int>> spieler;
        for (int p = 0; p < MaxSpieler; ++p) {
            spieler.emplace_back(std::string(MaxNamenlaenge, p % 2 == 0 ? '%' : '\x01'), p);
        }
        Eintragen(liste, Spiel(spieler));
    }
    const std::string text = BestenlisteText(liste);
    QVERIFY(text.size() > 30 * MaxNamenlaenge);
    QVERIFY(text.size() <= MaxBestenlistengroesse);
    QCOMPARE(BestenlisteLesen(text), liste);
}

// Lists that games can make, some unlike any the tests' games make.
void BestListTest::acceptedTexts_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("three games") << QByteArray::fromStdString(BestenlisteText(DreiSpiele()));
    QTest::newRow("empty") << QByteArray::fromStdString(BestenlisteText(Bestenliste{}));
    QTest::newRow("more games than entries")
        << QByteArray::fromStdString(Zeile("Spiele", "Spiele 41"));
    QTest::newRow("empty name") << QByteArray::fromStdString(
        Zeile("Platz 4", "Platz 4 180 6 3 2026 1 1 0 2 "));
    QTest::newRow("leap day") << QByteArray::fromStdString(
        Zeile("Platz 4", "Platz 4 180 29 2 2028 1 1 0 2 Bernd"));
    QTest::newRow("the highest total") << QByteArray::fromStdString(
        Zeile("Platz 1", "Platz 1 " + std::to_string(MaxEndsumme) + " 7 3 2026 3 3 0 3 Eva"));
}

void BestListTest::acceptedTexts() {
    QFETCH(QByteArray, text);
    const std::optional<Bestenliste> liste = BestenlisteLesen(text.toStdString());
    QVERIFY2(liste, text.constData());
    QCOMPARE(QByteArray::fromStdString(BestenlisteText(*liste)), text);
}

void BestListTest::refusedTexts_data() {
    QTest::addColumn<QByteArray>("text");
    const std::string good = BestenlisteText(DreiSpiele());
    QVERIFY(BestenlisteLesen(good));
    const auto row = [](const char* name, const std::string& text) {
        QVERIFY2(!text.empty(), name);
        QTest::newRow(name) << QByteArray::fromStdString(text);
    };
    const auto platz = [](int n, const std::string& rest) {
        return Zeile("Platz " + std::to_string(n) + ' ', "Platz " + std::to_string(n) + ' ' + rest);
    };
    row("a blank", " ");
    row("a line feed", "\n");
    row("foreign", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    row("foreign text", Versiegelt("[Desktop Entry]\nName=Quintolo\n"));
    row("a kept game", Mittendrin());
    row("oversized", Versiegelt(Inhalt(good) + std::string(MaxBestenlistengroesse, 'x') + '\n'));
    row("newer version", Versiegelt("Quintolo-Bestenliste 2" + Inhalt(good).substr(22)));
    row("version 0", Versiegelt("Quintolo-Bestenliste 0" + Inhalt(good).substr(22)));
    row("no games line", Versiegelt("Quintolo-Bestenliste 1\n"));
    row("games negative", Versiegelt("Quintolo-Bestenliste 1\nSpiele -1\n"));
    row("games beyond counting",
        Versiegelt("Quintolo-Bestenliste 1\nSpiele 99999999999999999999\n"));
    row("a game above the games counted", Zeile("Spiele", "Spiele 2"));
    row("game 0", platz(1, "300 7 3 2026 3 3 0 0 Eva"));
    row("two places swapped", Ersetzt(platz(1, "210 5 3 2026 2 2 1 1 Computer 2"), "Platz 2 ",
                                      "Platz 2 300 7 3 2026 3 3 0 3 Eva"));
    row("equal totals, the newer game first",
        Ersetzt(platz(3, "180 6 3 2026 1 1 0 2 Bernd"), "Platz 4 ",
                "Platz 4 180 5 3 2026 2 1 0 1 Anna"));
    row("equal totals in one game, the higher seat first",
        Ersetzt(platz(5, "95 7 3 2026 3 2 0 3 Dieter %25"), "Platz 6 ",
                "Platz 6 95 7 3 2026 3 1 0 3 Cora"));
    row("one seat twice", platz(6, "90 7 3 2026 3 1 0 3 Dieter %25"));
    row("one game on two days", platz(6, "95 8 3 2026 3 2 0 3 Dieter %25"));
    row("one game of two player counts", platz(6, "95 7 3 2026 4 2 0 3 Dieter %25"));
    row("points negative", platz(6, "-1 7 3 2026 3 2 0 3 Dieter %25"));
    row("points no game reaches",
        platz(1, std::to_string(MaxEndsumme + 1) + " 7 3 2026 3 3 0 3 Eva"));
    row("points beyond 32 bits", platz(1, "4294967596 7 3 2026 3 3 0 3 Eva"));
    row("day 0", platz(1, "300 0 3 2026 3 3 0 3 Eva"));
    row("day 32", platz(4, "180 32 3 2026 1 1 0 2 Bernd"));
    row("31 April", platz(4, "180 31 4 2026 1 1 0 2 Bernd"));
    row("29 February of a common year", platz(4, "180 29 2 2026 1 1 0 2 Bernd"));
    row("29 February 2100", platz(4, "180 29 2 2100 1 1 0 2 Bernd"));
    row("month 13", platz(4, "180 6 13 2026 1 1 0 2 Bernd"));
    row("month 0", platz(4, "180 6 0 2026 1 1 0 2 Bernd"));
    row("year 1969", platz(4, "180 6 3 1969 1 1 0 2 Bernd"));
    row("year 10000", platz(4, "180 6 3 10000 1 1 0 2 Bernd"));
    row("no players", platz(4, "180 6 3 2026 0 1 0 2 Bernd"));
    row("nine players", platz(4, "180 6 3 2026 9 1 0 2 Bernd"));
    row("seat 0", platz(4, "180 6 3 2026 1 0 0 2 Bernd"));
    row("seat past the players", platz(4, "180 6 3 2026 1 2 0 2 Bernd"));
    row("computer 2", platz(4, "180 6 3 2026 1 1 2 2 Bernd"));
    row("place numbered wrong", Zeile("Platz 2 ", "Platz 3 210 5 3 2026 2 2 1 1 Computer 2"));
    row("place 0", Zeile("Platz 1 ", "Platz 0 300 7 3 2026 3 3 0 3 Eva"));
    row("a leading zero", platz(4, "180 06 3 2026 1 1 0 2 Bernd"));
    row("a plus sign", platz(4, "+180 6 3 2026 1 1 0 2 Bernd"));
    row("minus zero", platz(4, "180 6 3 2026 1 1 -0 2 Bernd"));
    row("not a number", platz(4, "180 6 3 2026 1 1 0 x Bernd"));
    row("a number missing", platz(4, "180 6 3 2026 1 1 0 Bernd"));
    row("two blanks", platz(4, "180  6 3 2026 1 1 0 2 Bernd"));
    row("no blank before the name", platz(4, "180 6 3 2026 1 1 0 2"));
    row("a blank after the games", Zeile("Spiele", "Spiele 3 "));
    row("a letter masked", platz(4, "180 6 3 2026 1 1 0 2 %42ernd"));
    row("a mask in lower case", platz(6, "95 7 3 2026 3 2 0 3 Dieter %2f"));
    row("a bad mask", platz(4, "180 6 3 2026 1 1 0 2 Be%G1rnd"));
    row("a mask cut short", platz(4, "180 6 3 2026 1 1 0 2 Bernd%4"));
    row("a raw tab", platz(4, "180 6 3 2026 1 1 0 2 Be\trnd"));
    row("a raw DEL", platz(4, "180 6 3 2026 1 1 0 2 Be\x7frnd"));
    row("a name not UTF-8", platz(4, "180 6 3 2026 1 1 0 2 Bernd\xff"));
    row("a name ending inside a character", platz(4, "180 6 3 2026 1 1 0 2 Bernd\xc3"));
    row("a byte masked that needs no mask", platz(4, "180 6 3 2026 1 1 0 2 Bernd%C3%A4"));
    row("an overlong slash", platz(4, "180 6 3 2026 1 1 0 2 \xc0\xaf"));
    row("a name longer than a list keeps",
        platz(4, "180 6 3 2026 1 1 0 2 " + std::string(MaxNamenlaenge + 1, 'b')));
    row("a line added", Versiegelt(Inhalt(good) + "Mehr 1\n"));
    row("a games line too many", Versiegelt(Inhalt(good) + "Spiele 3\n"));
    std::string ohneSpiele = Inhalt(good);
    ohneSpiele.erase(ohneSpiele.find("Spiele"), std::string("Spiele 3\n").size());
    row("the games line missing", Versiegelt(ohneSpiele));
    row("CRLF", [&good] {
        std::string t;
        for (const char c : Inhalt(good)) {
            t += c == '\n' ? std::string("\r\n") : std::string(1, c);
        }
        return Versiegelt(t);
    }());

    // An entry that fell off a full list, written back as its eleventh place.
    Bestenliste voll;
    Eintragen(voll, Spiel({{"A", 80},
                           {"B", 70},
                           {"C", 60},
                           {"D", 50},
                           {"E", 40},
                           {"F", 30},
                           {"G", 20},
                           {"H", 10}}));
    Eintragen(voll, Spiel({{"I", 90}, {"J", 5}, {"K", 45}}));
    QCOMPARE(voll.Eintraege.size(), Bestenlistenplaetze);
    const std::string zehn = BestenlisteText(voll);
    QVERIFY(BestenlisteLesen(zehn));
    row("eleven places", Versiegelt(Inhalt(zehn) + "Platz 11 5 7 3 2026 3 2 0 2 J\n"));
}

void BestListTest::refusedTexts() {
    QFETCH(QByteArray, text);
    QVERIFY(!BestenlisteLesen(text.toStdString()));
}

// What the checksum finds: the text cut after any of its bytes, or any one bit of it flipped.
void BestListTest::cutOrFlippedTextsAreRefused() {
    const std::string good = BestenlisteText(DreiSpiele());
    for (std::size_t an = 0; an < good.size(); ++an) {
        QVERIFY2(!BestenlisteLesen(good.substr(0, an)), qPrintable(QString::number(an)));
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = good;
            flipped[an] = static_cast<char>(flipped[an] ^ (1 << bit));
            QVERIFY2(!BestenlisteLesen(flipped),
                     qPrintable(QStringLiteral("%1, %2").arg(an).arg(bit)));
        }
    }
}

// Every change of one byte of a good text, sealed anew so that the rules and not the checksum
// must find it: a byte replaced, left out or put in. Each damaged text is either refused, or
// believed whole, as a list games make whose text is exactly what was read.
void BestListTest::damagedTextsAreBelievedWholeOrNotAtAll() {
    const std::string inhalt = Inhalt(BestenlisteText(DreiSpiele()));
    const std::string bytes("09 -\n%Ax\x7f\xc3", 10);
    int gepruefte = 0;
    int geglaubt = 0;
    const auto pruefe = [&](const std::string& Beschaedigt) {
        ++gepruefte;
        const std::string text = Versiegelt(Beschaedigt);
        if (const std::optional<Bestenliste> liste = BestenlisteLesen(text)) {
            ++geglaubt;
            QVERIFY(BestenlisteGueltig(*liste));
            QCOMPARE(BestenlisteText(*liste), text);
        }
    };
    for (std::size_t an = 0; an < inhalt.size(); ++an) {
        for (const char b : bytes) {
            std::string ersetzt = inhalt;
            ersetzt[an] = b;
            pruefe(ersetzt);
            pruefe(inhalt.substr(0, an) + b + inhalt.substr(an));
        }
        pruefe(inhalt.substr(0, an) + inhalt.substr(an + 1));
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    qInfo("%d of %d damaged texts read as a list games make", geglaubt, gepruefte);
    // Changes in names, in Spiele and in the last places' points still make lists.
    QVERIFY(geglaubt > 0);
}

QTEST_APPLESS_MAIN(BestListTest)
#include "tst_best_list.moc"

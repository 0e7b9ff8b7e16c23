// quintolo-tipp run as a player runs it, on kept games written by the game's own writer.

#include "game/saved_game.h"
#include "game/strategy_advice.h"
#include "tipp/built_in_strategy.h"

#include "support/game_fixtures.h"
#include "support/played_game.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>

using namespace quintolo;
using namespace quintolo::test;

namespace {

struct Lauf {
    int status = -1;
    QStringList zeilen; // standard output, line by line
    QStringList fehler; // standard error
};

Lauf Tipp(const QStringList& Argumente, const QString& Locale = {}) {
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    if (!Locale.isEmpty()) {
        umgebung.insert("LC_ALL", Locale);
    }
    p.setProcessEnvironment(umgebung);
    p.start(QUINTOLO_TIPP, Argumente);
    Lauf l;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        p.waitForFinished();
        return l;
    }
    l.status = p.exitCode();
    const auto zeilen = [](const QByteArray& text) {
        QStringList z = QString::fromUtf8(text).split('\n');
        if (!z.isEmpty() && z.last().isEmpty()) {
            z.removeLast();
        }
        return z;
    };
    l.zeilen = zeilen(p.readAllStandardOutput());
    l.fehler = zeilen(p.readAllStandardError());
    return l;
}

// A lone player in round 13 with only "Chance" open and 122 points, the dice at rest on
// 6, 6, 5, 5, 4 after the given roll.
GespeichertesSpiel LetzteRunde(int Versuch) {
    GespeichertesSpiel G;
    Spielstand& S = G.Spiel;
    S.Spielerzahl = 1;
    S.Spieler = 1;
    S.Runde = 13;
    S.Versuch = static_cast<std::uint8_t>(Versuch);
    S.Zeile = 3;
    S.Punkte = 6;
    S.Namen[1] = "Anna";
    S.WuerfelnKnopf = {true, Versuch < 3};
    S.NaechsterKnopf = {false, false};
    S.Wurf = S.Ziel = W(6, 6, 5, 5, 4);
    TWertung& s = S.Wertung[1];
    s.Zeilen = {0, 2, 4, 6, 8, 10, 12, 25, 0, 25, 30, 0, 0, Offen};
    s.Summe16 = 42;
    s.Summe = 122;
    return G;
}

// The same game over: 26 points picked into "Chance".
GespeichertesSpiel Beendet() {
    GespeichertesSpiel G = LetzteRunde(2);
    Spielstand& S = G.Spiel;
    S.Zeile = 13;
    S.Punkte = 26;
    S.Gewertet = true;
    S.WuerfelnKnopf = {false, true};
    S.NaechsterKnopf = {true, false};
    S.Wertung[1].Zeilen[13] = 26;
    S.Wertung[1].Summe = 148;
    return G;
}

QString Sechs(double Wert) {
    return QString::number(Wert, 'f', 6);
}

} // namespace

class TippTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void expectedTotal_data();
    void expectedTotal();
    void adviceOnFiles();
    void aFileItCannotTrust();
    void adviceOnPlayedGames();
    void wrongUse_data();
    void wrongUse();

private:
    QString Schreibe(const QString& Name, const GespeichertesSpiel& G);
    QString Schreibe(const QString& Name, const QByteArray& Text);

    QTemporaryDir ordner_;
    bool deutsch_ = false;
};

void TippTest::initTestCase() {
    QVERIFY(ordner_.isValid());
    for (const GespeichertesSpiel& G : {LetzteRunde(1), LetzteRunde(2), Beendet()}) {
        QVERIFY(SpielstandGueltig(G));
    }
    deutsch_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    std::setlocale(LC_ALL, "C");
    if (!deutsch_) {
        qInfo("no German locale here (de_DE.UTF-8): the rows that use it run in the C locale");
    }
}

QString TippTest::Schreibe(const QString& Name, const GespeichertesSpiel& G) {
    return Schreibe(Name, QByteArray::fromStdString(SpielstandText(G)));
}

QString TippTest::Schreibe(const QString& Name, const QByteArray& Text) {
    QFile f(ordner_.filePath(Name));
    if (!f.open(QIODevice::WriteOnly) || f.write(Text) != Text.size()) {
        return {};
    }
    return f.fileName();
}

void TippTest::expectedTotal_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("zahl");

    const Lage anfang{AlleZeilenOffen, 0, false};
    const QString mit = Sechs(EingebauteStrategie().Erwartung(anfang));
    const QStringList ohne{"--erwartung", "--ohne-sonderregel"};
    QTest::newRow("plain rules") << ohne << QString() << "245.870775";
    QTest::newRow("plain rules, German locale") << ohne << "de_DE.UTF-8"
                                                << "245.870775";
    QTest::newRow("the game's rules") << QStringList{"--erwartung"} << QString() << mit;
}

void TippTest::expectedTotal() {
    QFETCH(QStringList, argumente);
    QFETCH(QString, locale);
    QFETCH(QString, zahl);

    const Lauf l = Tipp(argumente, locale);
    QCOMPARE(l.status, 0);
    QCOMPARE(l.zeilen, QStringList{zahl});
    QCOMPARE(l.fehler, QStringList());
    // The extra rule only adds choices.
    QVERIFY(zahl.toDouble() >= 245.870775);
}

void TippTest::adviceOnFiles() {
    // 6, 6, 5, 5, 4 with only "Chance" open: with two rolls left the 4 goes again (22 + 4.25
    // on average), with one left the 26 are picked.
    const QStringList dateien{Schreibe("zwei.txt", LetzteRunde(1)),
                              Schreibe("eins.txt", LetzteRunde(2)),
                              Schreibe("ende.txt", Beendet())};
    const QStringList erwartet{"würfeln 5 erwartung 148.250000", "zeile 13 erwartung 148.000000",
                               "ende erwartung 148.000000"};
    for (const QString& locale : {QString(), QString("de_DE.UTF-8")}) {
        const Lauf l = Tipp(dateien, locale);
        QCOMPARE(l.status, 0);
        QCOMPARE(l.zeilen, erwartet);
        QCOMPARE(l.fehler, QStringList());
    }
}

void TippTest::aFileItCannotTrust() {
    QByteArray beschaedigt = QByteArray::fromStdString(SpielstandText(LetzteRunde(1)));
    beschaedigt[beschaedigt.indexOf("Runde 13") + 6] = '2'; // the sum no longer matches
    const QString gut = Schreibe("gut.txt", LetzteRunde(2));
    const QString kaputt = Schreibe("kaputt.txt", beschaedigt);
    const QString gross = Schreibe("gross.txt", QByteArray(int(MaxSpielstandgroesse) + 1, 'x'));
    const QString fehlt = ordner_.filePath("fehlt.txt");
    QVERIFY(QDir(ordner_.path()).mkdir("ordner"));
    const QString ordner = ordner_.filePath("ordner");

    const Lauf l = Tipp({kaputt, gut, fehlt, ordner, gross, gut});
    QCOMPARE(l.status, 1);
    QCOMPARE(l.zeilen, (QStringList{"unlesbar", "zeile 13 erwartung 148.000000", "unlesbar",
                                    "unlesbar", "unlesbar", "zeile 13 erwartung 148.000000"}));
    QCOMPARE(l.fehler,
             (QStringList{"quintolo-tipp: " + kaputt + ": kein Spielstand, dem das Spiel traut",
                          "quintolo-tipp: " + fehlt + ": nicht vorhanden",
                          "quintolo-tipp: " + ordner + ": keine gewöhnliche Datei",
                          "quintolo-tipp: " + gross + ": größer als 4 MiB"}));
}

void TippTest::adviceOnPlayedGames() {
    // Games played through the handlers, kept before a pick and after it, three players.
    QStringList dateien;
    QStringList erwartet;
    for (int zuege = 1; zuege <= 20; ++zuege) {
        GespielteRunde g(3, 4711 + static_cast<std::uint64_t>(zuege));
        const bool gewertet = zuege % 4 == 0;
        g.Spiele(zuege, gewertet);
        const GespeichertesSpiel G = g.Gespeichert();
        dateien << Schreibe(QString("gespielt%1.txt").arg(zuege), G);
        const Rat r = Raten(EingebauteStrategie(), G.Spiel);
        QCOMPARE(r.Was == Rat::Art::Naechster, gewertet);
        erwartet << "erwartung " + Sechs(r.Erwartung);
    }
    const Lauf l = Tipp(dateien);
    QCOMPARE(l.status, 0);
    QCOMPARE(l.zeilen.size(), dateien.size());
    const QRegularExpression form("^(würfeln( [1-5]){1,5}|zeile ([1-9]|1[0-3])|zeile 12 streichen "
                                  "([0-9]|1[0-3])|nächster) erwartung [0-9]+\\.[0-9]{6}$");
    for (int i = 0; i < l.zeilen.size(); ++i) {
        QVERIFY2(form.match(l.zeilen[i]).hasMatch(), qPrintable(l.zeilen[i]));
        QVERIFY2(l.zeilen[i].endsWith(erwartet[i]), qPrintable(l.zeilen[i] + " / " + erwartet[i]));
    }
}

void TippTest::wrongUse_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("an unknown option") << QStringList{"-v"};
    QTest::newRow("an option after --erwartung") << QStringList{"--erwartung", "--leise"};
    QTest::newRow("--ohne-sonderregel alone") << QStringList{"--ohne-sonderregel"};
}

void TippTest::wrongUse() {
    QFETCH(QStringList, argumente);
    const Lauf l = Tipp(argumente);
    QCOMPARE(l.status, 2);
    QCOMPARE(l.zeilen, QStringList());
    QVERIFY(!l.fehler.isEmpty() && l.fehler[0].startsWith("usage: "));
}

QTEST_APPLESS_MAIN(TippTest)
#include "tst_tipp.moc"

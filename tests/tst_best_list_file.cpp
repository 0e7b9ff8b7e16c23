// The best list's file against real folders: kept across starts, a file that cannot be trusted
// set aside, no link followed, and two copies ending games at once.

#include "game/best_list.h"
#include "game/best_list_text.h"
#include "storage/best_list_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace quintolo;

namespace {

// The entry of seat Sitz of a game of Spieler players.
Bestenlisteneintrag Eintrag(const std::string& Name, int Punkte, int Sitz = 1, int Spieler = 1) {
    Bestenlisteneintrag e;
    e.Name = Name;
    e.Punkte = Punkte;
    e.Datum = {4, 1, 2027};
    e.Sitz = Sitz;
    e.Spielerzahl = Spieler;
    return e;
}

QStringList Namen(const Bestenliste& L) {
    QStringList namen;
    for (const Bestenlisteneintrag& e : L.Eintraege) {
        namen << QString::fromStdString(e.Name) + " " + QString::number(e.Punkte);
    }
    return namen;
}

QByteArray Inhalt(const QString& Pfad) {
    QFile f(Pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

} // namespace

class BestListFileTest : public QObject {
    Q_OBJECT
private slots:
    void keptAcrossStarts();
    void aFileThatCannotBeTrustedIsSetAside_data();
    void aFileThatCannotBeTrustedIsSetAside();
    void noLinkIsFollowed();
    void twoCopiesEndingGamesAtOnceKeepBoth();
};

void BestListFileTest::keptAcrossStarts() {
    QTemporaryDir dir;
    const std::string ordner = dir.filePath("share/quintolo").toStdString();
    {
        Bestenlistendatei datei(ordner);
        QCOMPARE(datei.Lesen(), Bestenliste{});
        Bestenliste danach;
        QCOMPARE(datei.Eintragen({Eintrag("Anna", 180, 1, 2), Eintrag("Bert", 200, 2, 2)}, danach),
                 (std::vector<int>{2, 1}));
    }
    QVERIFY(QFileInfo(dir.filePath("share/quintolo/best-list")).isFile());
    QCOMPARE(QFileInfo(dir.filePath("share/quintolo")).permissions() &
                 (QFile::ReadGroup | QFile::ReadOther),
             QFile::Permissions{});
    Bestenlistendatei datei(ordner);
    QCOMPARE(Namen(datei.Lesen()), (QStringList{"Bert 200", "Anna 180"}));
    Bestenliste danach;
    QCOMPARE(datei.Eintragen({Eintrag("Cem", 190)}, danach), std::vector<int>{2});
    QCOMPARE(Namen(Bestenlistendatei(ordner).Lesen()),
             (QStringList{"Bert 200", "Cem 190", "Anna 180"}));
    QVERIFY(!datei.BeiseitegelegtMelden());
}

void BestListFileTest::aFileThatCannotBeTrustedIsSetAside_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::newRow("not the list's text") << QByteArray("Quintolo-Spielstand 1\n");
    QTest::newRow("cut short") << QByteArray("Quintolo-Bestenliste 1\nSpiele 3\n");
    QTest::newRow("not text") << QByteArray("\0\1\2\3", 4);
}

void BestListFileTest::aFileThatCannotBeTrustedIsSetAside() {
    QFETCH(QByteArray, inhalt);
    QTemporaryDir dir;
    QFile f(dir.filePath("best-list"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
    f.close();
    Bestenlistendatei datei(dir.path().toStdString());
    QCOMPARE(datei.Lesen(), Bestenliste{});
    QVERIFY(datei.BeiseitegelegtMelden());
    QVERIFY(!datei.BeiseitegelegtMelden());
    const QStringList aside =
        QDir(dir.path()).entryList({QStringLiteral("best-list.unreadable-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(Inhalt(dir.filePath(aside.first())), inhalt);
    QVERIFY(!QFileInfo::exists(dir.filePath("best-list")));

    // The list starts anew.
    Bestenliste danach;
    QCOMPARE(datei.Eintragen({Eintrag("Anna", 99)}, danach), std::vector<int>{1});
    QCOMPARE(Namen(Bestenlistendatei(dir.path().toStdString()).Lesen()), QStringList{"Anna 99"});
}

void BestListFileTest::noLinkIsFollowed() {
    QTemporaryDir dir;
    QTemporaryDir fremd;
    const QString anderes = fremd.filePath("other");
    QFile f(anderes);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("the user's own file\n");
    f.close();

    // A second name of another file at the new file's name, a link in the list's place: the
    // other file stays as it was.
    QVERIFY(::link(anderes.toLocal8Bit().constData(),
                   dir.filePath("best-list.new").toLocal8Bit().constData()) == 0);
    QVERIFY(QFile::link(anderes, dir.filePath("best-list")));
    Bestenlistendatei datei(dir.path().toStdString());
    Bestenliste danach;
    QCOMPARE(datei.Eintragen({Eintrag("Anna", 120)}, danach), std::vector<int>{1});
    QCOMPARE(Inhalt(anderes), QByteArray("the user's own file\n"));
    QVERIFY(!QFileInfo(dir.filePath("best-list")).isSymLink());
    QCOMPARE(Namen(datei.Lesen()), QStringList{"Anna 120"});

    // A folder that is a link is not the game's.
    QTemporaryDir ziel;
    const QString verlinkt = dir.filePath("linked");
    QVERIFY(QFile::link(ziel.path(), verlinkt));
    Bestenlistendatei ueberLink(verlinkt.toStdString());
    QCOMPARE(ueberLink.Eintragen({Eintrag("Bert", 50)}, danach), std::vector<int>{0});
    QVERIFY(QDir(ziel.path()).isEmpty());
}

void BestListFileTest::twoCopiesEndingGamesAtOnceKeepBoth() {
    // Two copies, five games each, all at once: every game keeps its entry.
    for (int lauf = 0; lauf < 5; ++lauf) {
        QTemporaryDir dir;
        QProcess a, b;
        a.start(QStringLiteral(QUINTOLO_BEST_LIST_WRITER),
                {dir.path(), "A", "101", "102", "103", "104", "105"});
        b.start(QStringLiteral(QUINTOLO_BEST_LIST_WRITER),
                {dir.path(), "B", "201", "202", "203", "204", "205"});
        QVERIFY(a.waitForFinished(20000) && b.waitForFinished(20000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);
        const Bestenliste liste = Bestenlistendatei(dir.path().toStdString()).Lesen();
        QCOMPARE(Namen(liste), (QStringList{"B 205", "B 204", "B 203", "B 202", "B 201", "A 105",
                                            "A 104", "A 103", "A 102", "A 101"}));
        QCOMPARE(liste.Spiele, 10);
    }
}

QTEST_GUILESS_MAIN(BestListFileTest)
#include "tst_best_list_file.moc"

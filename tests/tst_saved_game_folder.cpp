// The state folder of the real game against real folders, as other programs, the player and the
// system treat it: its lock or the whole folder taken away under a running copy, links planted
// at its names, folders that cannot be written (as a user to whom file modes apply), a full disk.
// Each copy of the game is a process of its own (saved_game_copy), seen by the windows it opens
// and by the files it leaves.

#include "game/saved_game.h"

#include "support/kept_file.h"
#include "support/untrusted_saved_games.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>
#include <optional>

#include <pwd.h>
#include <unistd.h>

using namespace quintolo;
using quintolo::test::DateiInhalt;
using quintolo::test::ErsterSpieler;
using quintolo::test::Mittendrin;

namespace {

const QString Copy = QStringLiteral(QUINTOLO_COPY);
const QString FullDisk = QStringLiteral(QUINTOLO_FULL_DISK);

const QString Namen = QStringLiteral("WINDOW Namen der Spieler eingeben|");
const QString Angebot = QStringLiteral(
    "WINDOW Bestätigen|Das letzte Spiel wurde nicht beendet. Wollen Sie es fortsetzen?");
const QString Unlesbar =
    QStringLiteral("WINDOW Information|Das gespeicherte Spiel konnte nicht gelesen werden.");
const QString NichtGespeichert =
    QStringLiteral("WINDOW Information|Das laufende Spiel kann nicht gespeichert werden.");

void Schreibe(const QString& Pfad, const std::string& Text) {
    std::ofstream(Pfad.toStdString(), std::ios::binary) << Text;
}

// The user the copies run as where file modes must hold: this one, or where this is root, which
// ignores them, "nobody" (through setpriv). Nothing where root finds neither.
struct Benutzer {
    uid_t uid;
    gid_t gid;
    QStringList vorsatz; // what the command line starts with
};
std::optional<Benutzer> Unprivilegiert() {
    if (::geteuid() != 0) {
        return Benutzer{::geteuid(), ::getegid(), {}};
    }
    const struct passwd* nobody = ::getpwnam("nobody");
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (!nobody || nobody->pw_uid == 0 || setpriv.isEmpty()) {
        return std::nullopt;
    }
    return Benutzer{nobody->pw_uid,
                    nobody->pw_gid,
                    {setpriv, QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                     QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                     QStringLiteral("--clear-groups"), QStringLiteral("--")}};
}

// A folder of the test's with the state home ("state") and a home ("home") in it, which the
// copies' user may enter.
class Ablageort {
public:
    Ablageort() {
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadOther | QFile::ExeOther);
        QDir(dir_.path()).mkdir(QStringLiteral("state"));
        QDir(dir_.path()).mkdir(QStringLiteral("home"));
        QDir(dir_.path()).mkdir(QStringLiteral("runtime"));
        QFile::setPermissions(pfad(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString pfad(const QString& Name) const { return dir_.filePath(Name); }
    QString zustand() const { return pfad(QStringLiteral("state")); }
    QString ordner() const { return pfad(QStringLiteral("state/quintolo")); }
    QString datei() const { return pfad(QStringLiteral("state/quintolo/saved-game")); }

    QProcessEnvironment umgebung() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_STATE_HOME"), zustand());
        env.insert(QStringLiteral("HOME"), pfad(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), pfad(QStringLiteral("runtime")));
        return env;
    }

    // Hands everything in it to the user, where the test runs as root.
    void geben(const Benutzer& B) const {
        if (::geteuid() != 0) {
            return;
        }
        QDirIterator it(dir_.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QVERIFY(::lchown(QFile::encodeName(it.next()).constData(), B.uid, B.gid) == 0);
        }
    }

private:
    QTemporaryDir dir_;
};

// One copy of the game, killed however the test ends.
class Kopie {
public:
    Kopie(const QProcessEnvironment& Env, const QString& Antwort, const QString& Name,
          const QStringList& Vorsatz = {}) {
        p_.setProcessEnvironment(Env);
        // What the toolkit says of the headless screen is no part of the test.
        p_.setStandardErrorFile(QProcess::nullDevice());
        const QStringList befehl = Vorsatz + QStringList{Copy, Antwort, Name};
        p_.start(befehl.front(), befehl.mid(1));
    }
    ~Kopie() {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished(5000);
        }
    }
    Kopie(const Kopie&) = delete;
    Kopie& operator=(const Kopie&) = delete;

    // Once its window stands with the dice at rest.
    bool bereit() { return bis(QStringLiteral("READY")); }
    // The command done.
    bool tue(const QString& Befehl) {
        p_.write((Befehl + QLatin1Char('\n')).toUtf8());
        return bis(QStringLiteral("DONE"));
    }
    bool beendet() { return p_.waitForFinished(10000) && p_.exitCode() == 0; }

    // Every window it opened, in order.
    QStringList fenster;

private:
    // Reads its lines until this one; false where it ends or 20 s pass first.
    bool bis(const QString& Zeile) {
        QElapsedTimer uhr;
        uhr.start();
        while (uhr.elapsed() < 20000) {
            while (p_.canReadLine()) {
                const QString zeile = QString::fromUtf8(p_.readLine()).chopped(1);
                if (zeile.startsWith(QStringLiteral("WINDOW "))) {
                    fenster << zeile;
                } else if (zeile == Zeile) {
                    return true;
                } else {
                    qWarning("the copy said: %s", qPrintable(zeile));
                }
            }
            if (p_.state() == QProcess::NotRunning) {
                return false;
            }
            p_.waitForReadyRead(100);
        }
        return false;
    }

    QProcess p_;
};

} // namespace

class SavedGameFolderTest : public QObject {
    Q_OBJECT
private slots:
    void aFolderTakenFromARunningCopy_data();
    void aFolderTakenFromARunningCopy();
    void noNameLeadsToAnotherFile_data();
    void noNameLeadsToAnotherFile();
    void aFolderThatCannotBeWritten_data();
    void aFolderThatCannotBeWritten();
    void aFullDisk_data();
    void aFullDisk();
};

void SavedGameFolderTest::aFolderTakenFromARunningCopy_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("lock removed") << QStringLiteral("lock");
    QTest::newRow("folder removed") << QStringLiteral("removed");
    QTest::newRow("folder moved away") << QStringLiteral("moved");
}

// While one copy plays, its lock or its whole folder is taken away, and a second copy starts. The
// second copy never sees the first one's game; where it makes a folder of its own, the first copy
// leaves that alone and says once that its game is not kept, and takes the folder back, without
// a word, once the second copy has ended.
void SavedGameFolderTest::aFolderTakenFromARunningCopy() {
    QFETCH(QString, how);
    Ablageort ort;
    Kopie a(ort.umgebung(), QStringLiteral("ja"), QStringLiteral("Anna"));
    QVERIFY(a.bereit());
    QCOMPARE(ErsterSpieler(ort.datei()), std::string("Anna"));
    if (how == QStringLiteral("lock")) {
        QVERIFY(QFile::remove(ort.ordner() + QStringLiteral("/lock")));
    } else if (how == QStringLiteral("removed")) {
        QVERIFY(QDir(ort.ordner()).removeRecursively());
    } else {
        QVERIFY(QDir().rename(ort.ordner(), ort.ordner() + QStringLiteral(".old")));
    }

    Kopie b(ort.umgebung(), QStringLiteral("ja"), QStringLiteral("Bert"));
    QVERIFY(b.bereit());
    QCOMPARE(b.fenster, QStringList{Namen});
    QVERIFY(b.tue(QStringLiteral("mark 1")));
    if (how == QStringLiteral("lock")) {
        // The first copy still holds the folder: the second keeps nothing, the first goes on.
        QCOMPARE(ErsterSpieler(ort.datei()), std::string("Anna"));
        const std::string vorher = DateiInhalt(ort.datei());
        QVERIFY(a.tue(QStringLiteral("mark 2")));
        QCOMPARE(ErsterSpieler(ort.datei()), std::string("Anna"));
        QVERIFY(DateiInhalt(ort.datei()) != vorher);
        QCOMPARE(a.fenster, QStringList{Namen});
        return;
    }
    QCOMPARE(ErsterSpieler(ort.datei()), std::string("Bert"));
    QVERIFY(a.tue(QStringLiteral("mark 2")));
    QCOMPARE(ErsterSpieler(ort.datei()), std::string("Bert"));
    QCOMPARE(a.fenster, (QStringList{Namen, NichtGespeichert}));
    QVERIFY(a.tue(QStringLiteral("mark 3")));
    QCOMPARE(ErsterSpieler(ort.datei()), std::string("Bert"));
    QCOMPARE(a.fenster.size(), 2);

    QVERIFY(b.tue(QStringLiteral("quit")));
    QVERIFY(b.beendet());
    QVERIFY(!QFile::exists(ort.datei()));
    QVERIFY(a.tue(QStringLiteral("mark 4")));
    QCOMPARE(ErsterSpieler(ort.datei()), std::string("Anna"));
    QCOMPARE(a.fenster.size(), 2);
}

void SavedGameFolderTest::noNameLeadsToAnotherFile_data() {
    QTest::addColumn<QString>("name"); // the name in the folder
    QTest::addColumn<int>("link");     // 0 a hard link, 1 a symbolic link, 2 a dangling one
    QTest::newRow("hard link at saved-game.new") << QStringLiteral("saved-game.new") << 0;
    QTest::newRow("symbolic link at saved-game.new") << QStringLiteral("saved-game.new") << 1;
    QTest::newRow("symbolic link at lock") << QStringLiteral("lock") << 1;
    QTest::newRow("dangling symbolic link at lock") << QStringLiteral("lock") << 2;
}

// A link planted at a name in the folder, to another file of the user's: that file stays as it
// was (or missing), the game is kept all the same, and the lock still keeps a second copy out.
void SavedGameFolderTest::noNameLeadsToAnotherFile() {
    QFETCH(QString, name);
    QFETCH(int, link);
    Ablageort ort;
    QVERIFY(QDir().mkpath(ort.ordner()));
    const QString brief = ort.pfad(QStringLiteral("letter.txt"));
    const std::string inhalt = "Dear Anna,\n";
    Schreibe(brief, inhalt);
    const QString ziel = link == 2 ? ort.pfad(QStringLiteral("nowhere.txt")) : brief;
    const QString an = ort.ordner() + QLatin1Char('/') + name;
    if (link == 0) {
        QVERIFY(::link(QFile::encodeName(ziel).constData(), QFile::encodeName(an).constData()) ==
                0);
    } else {
        QVERIFY(QFile::link(ziel, an));
    }

    Kopie a(ort.umgebung(), QStringLiteral("ja"), QStringLiteral("Anna"));
    QVERIFY(a.bereit());
    QVERIFY(a.tue(QStringLiteral("mark 1")));
    QCOMPARE(DateiInhalt(brief), inhalt);
    QVERIFY(!QFileInfo::exists(ort.pfad(QStringLiteral("nowhere.txt"))));
    QCOMPARE(ErsterSpieler(ort.datei()), std::string("Anna"));
    QVERIFY(!QFileInfo(an).isSymLink());
    QCOMPARE(a.fenster, QStringList{Namen});

    Kopie b(ort.umgebung(), QStringLiteral("ja"), QStringLiteral("Bert"));
    QVERIFY(b.bereit());
    QCOMPARE(b.fenster, QStringList{Namen});
}

void SavedGameFolderTest::aFolderThatCannotBeWritten_data() {
    QTest::addColumn<QString>("place");       // what is read-only
    QTest::addColumn<QString>("kept");        // what the folder keeps: "game", "damaged", ""
    QTest::addColumn<QStringList>("windows"); // what each start shows
    QTest::newRow("state folder read-only, a game in it")
        << QStringLiteral("folder") << QStringLiteral("game")
        << QStringList{Angebot, NichtGespeichert};
    QTest::newRow("state folder read-only, a damaged game in it")
        << QStringLiteral("folder") << QStringLiteral("damaged")
        << QStringList{Unlesbar, NichtGespeichert, Namen};
    QTest::newRow("XDG_STATE_HOME read-only")
        << QStringLiteral("state") << QString() << QStringList{Namen, NichtGespeichert};
    QTest::newRow("HOME read-only, no XDG_STATE_HOME")
        << QStringLiteral("home") << QString() << QStringList{Namen, NichtGespeichert};
}

// Nothing can be written where the game keeps its state: a kept game is offered all the same and
// played in memory, a damaged one is reported at every start, since it cannot be set aside, and
// the player is told once that the game cannot be kept. Nothing in the folder changes.
void SavedGameFolderTest::aFolderThatCannotBeWritten() {
    QFETCH(QString, place);
    QFETCH(QString, kept);
    QFETCH(QStringList, windows);
    const std::optional<Benutzer> benutzer = Unprivilegiert();
    if (!benutzer) {
        QSKIP("root runs this as nobody, through setpriv; neither is here");
    }
    Ablageort ort;
    QProcessEnvironment env = ort.umgebung();
    std::string text;
    if (!kept.isEmpty()) {
        QVERIFY(QDir().mkpath(ort.ordner()));
        text = Mittendrin();
        if (kept == QStringLiteral("damaged")) {
            text = text.substr(0, text.size() / 2);
        }
        Schreibe(ort.datei(), text);
    }
    QString schreibgeschuetzt = ort.ordner();
    if (place == QStringLiteral("state")) {
        schreibgeschuetzt = ort.zustand();
    } else if (place == QStringLiteral("home")) {
        schreibgeschuetzt = ort.pfad(QStringLiteral("home"));
        env.remove(QStringLiteral("XDG_STATE_HOME"));
    }
    ort.geben(*benutzer);
    QVERIFY(QFile::setPermissions(schreibgeschuetzt, QFile::ReadOwner | QFile::ExeOwner |
                                                         QFile::ReadOther | QFile::ExeOther));
    // Writable again for the temporary folder to be removed, where the test is not root.
    const auto zurueck = qScopeGuard([schreibgeschuetzt] {
        QFile::setPermissions(schreibgeschuetzt, QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ReadOther |
                                                     QFile::ExeOther);
    });
    const QStringList vorher = QDir(ort.pfad(QString())).entryList(QDir::AllEntries);

    for (int start = 1; start <= 2; ++start) {
        Kopie a(env, QStringLiteral("ja"), QStringLiteral("Anna"), benutzer->vorsatz);
        QVERIFY2(a.bereit(), qPrintable(QStringLiteral("start %1").arg(start)));
        QCOMPARE(a.fenster, windows);
        QVERIFY(a.tue(QStringLiteral("mark 1")));
        QVERIFY(a.tue(QStringLiteral("mark 2")));
        QCOMPARE(a.fenster, windows);
        if (kept == QStringLiteral("game")) {
            // The folder is still this copy's: a second copy offers nothing and says nothing.
            Kopie b(env, QStringLiteral("ja"), QStringLiteral("Bert"), benutzer->vorsatz);
            QVERIFY(b.bereit());
            QCOMPARE(b.fenster, QStringList{Namen});
        }
        QVERIFY(a.tue(QStringLiteral("quit")));
        QVERIFY(a.beendet());
        QCOMPARE(DateiInhalt(ort.datei()), text);
        QCOMPARE(QDir(ort.ordner()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 kept.isEmpty() ? QStringList() : QStringList{QStringLiteral("saved-game")});
        QVERIFY(!QFileInfo::exists(ort.pfad(QStringLiteral("home/.local"))));
    }
    QCOMPARE(QDir(ort.pfad(QString())).entryList(QDir::AllEntries), vorher);
}

void SavedGameFolderTest::aFullDisk_data() {
    QTest::addColumn<bool>("fromTheStart");
    QTest::newRow("full from the start") << true;
    QTest::newRow("full in the game") << false;
}

// The disk fills up: the player is told once that the game cannot be kept (after the start's
// first window, or at the first write that fails), the kept file stays as it was, and the game is
// written again, without a word, at the first change once there is room.
void SavedGameFolderTest::aFullDisk() {
    QFETCH(bool, fromTheStart);
    Ablageort ort;
    QProcessEnvironment env = ort.umgebung();
    const QString voll = ort.pfad(QStringLiteral("full"));
    env.insert(QStringLiteral("LD_PRELOAD"), FullDisk);
    env.insert(QStringLiteral("QUINTOLO_FULL_DISK"), voll);
    env.insert(QStringLiteral("QUINTOLO_FULL_DISK_UNDER"), ort.zustand());
    // The sanitizers' runtime would refuse a library loaded before it.
    env.insert(QStringLiteral("ASAN_OPTIONS"), env.value(QStringLiteral("ASAN_OPTIONS")) +
                                                   QStringLiteral(":verify_asan_link_order=0"));
    const auto fuellen = [&voll] { Schreibe(voll, "full\n"); };
    if (fromTheStart) {
        fuellen();
    }

    Kopie a(env, QStringLiteral("ja"), QStringLiteral("Anna"));
    QVERIFY(a.bereit());
    std::string vorher;
    if (fromTheStart) {
        QCOMPARE(a.fenster, (QStringList{Namen, NichtGespeichert}));
    } else {
        QCOMPARE(a.fenster, QStringList{Namen});
        vorher = DateiInhalt(ort.datei());
        QCOMPARE(ErsterSpieler(ort.datei()), std::string("Anna"));
        fuellen();
    }
    QVERIFY(a.tue(QStringLiteral("mark 1")));
    QVERIFY(a.tue(QStringLiteral("mark 2")));
    QCOMPARE(a.fenster, (QStringList{Namen, NichtGespeichert}));
    QCOMPARE(DateiInhalt(ort.datei()), vorher);
    QVERIFY(!QFileInfo::exists(ort.ordner() + QStringLiteral("/saved-game.new")));

    QVERIFY(QFile::remove(voll));
    QVERIFY(a.tue(QStringLiteral("mark 3")));
    QCOMPARE(ErsterSpieler(ort.datei()), std::string("Anna"));
    QVERIFY(DateiInhalt(ort.datei()) != vorher);
    QCOMPARE(a.fenster.size(), 2);
}

QTEST_GUILESS_MAIN(SavedGameFolderTest)
#include "tst_saved_game_folder.moc"

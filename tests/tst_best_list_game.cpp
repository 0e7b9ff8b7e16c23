// The best list in the real window: a game played to its end enters it, its places are said
// and nothing more appears; "Bes&tenliste" shows the list with the game's entries marked, and
// a file that could not be trusted is told by one box first.

#include "dialogs/best_list_window.h"
#include "storage/best_list_file.h"
#include "support/fast_clock.h"
#include "support/heard_messages.h"
#include "support/modal.h"
#include "support/window_fixtures.h"
#include "ui/computer_seats.h"
#include "ui/main_window.h"

#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace quintolo;
using namespace quintolo::test;

class BestListGameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void aFinishedGameEntersTheList();
    void aFileThatCannotBeTrustedIsToldWhenTheListOpens();
};

void BestListGameTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Quintolo"));
    QApplication::setQuitOnLastWindowClosed(false);
    ComputerSeats::DefaultPace = 1;
}

void BestListGameTest::aFinishedGameEntersTheList() {
    QTemporaryDir dir;
    Bestenlistendatei datei(dir.path().toStdString());
    ModalScript script;
    script.then(TypeNames({QStringLiteral("Computer")}));
    TfrmQuintolo w(nullptr, FastClock(), nullptr, &datei);
    Heard heard(w);
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(SpielBeendet(w.Spiel), 30000);
    const QStringList said = heard.take();
    QVERIFY(said.size() >= 2);
    QVERIFY(said[said.size() - 2].startsWith(QStringLiteral("Spielende: ")));
    QCOMPARE(said.last(), QStringLiteral("Computer: Platz 1 der Bestenliste"));
    // Nothing appears by itself at the game's end.
    QTest::qWait(100);
    QCOMPARE(script.seenTitles(), QStringList{QStringLiteral("Namen der Spieler eingeben")});
    QCOMPARE(datei.Lesen().Eintraege.size(), std::size_t{1});

    QStringList row;
    bool marked = false;
    script.then([&](QWidget* modal) {
        auto* table = modal->findChild<QTableWidget*>();
        for (int c = 0; c < table->columnCount(); ++c) {
            row << table->item(0, c)->text();
        }
        marked = table->item(0, 1)->font().bold();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    w.mnuBestenliste->trigger();
    QCOMPARE(script.seenTitles().last(), QStringLiteral("Bestenliste"));
    QCOMPARE(row.mid(0, 3),
             (QStringList{"1", "Computer (Computer)", QString::number(w.Spiel.Wertung[1].Summe)}));
    QCOMPARE(row.at(4), QStringLiteral("1"));
    QVERIFY(marked);
}

void BestListGameTest::aFileThatCannotBeTrustedIsToldWhenTheListOpens() {
    QTemporaryDir dir;
    QFile f(dir.filePath("best-list"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Quintolo-Bestenliste 1\nnot a list\n");
    f.close();
    Bestenlistendatei datei(dir.path().toStdString());
    ModalScript script;
    script.then(TypeNames({QStringLiteral("Anna")}));
    auto w = std::make_unique<TfrmQuintolo>(nullptr, FastClock(), nullptr, &datei);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QString text;
    script.then([&](QWidget* box) {
        text = messageText(box);
        clickButton(box, QStringLiteral("OK"));
    });
    script.then([](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); });
    w->mnuBestenliste->trigger();
    QCOMPARE(script.seenTitles().mid(1), (QStringList{"Information", "Bestenliste"}));
    QCOMPARE(text, QStringLiteral(
                       "Die Bestenliste konnte nicht gelesen werden und wurde beiseitegelegt."));
    // Once only.
    script.then([](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); });
    w->mnuBestenliste->trigger();
    QCOMPARE(script.seenTitles().last(), QStringLiteral("Bestenliste"));
    QCOMPARE(script.seenTitles().size(), 4);
}

QTEST_MAIN(BestListGameTest)
#include "tst_best_list_game.moc"

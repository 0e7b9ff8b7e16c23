// A further five of a kind played through the real window, its dialogs answered by keys.

#include "controls/digit_field.h"
#include "controls/status_bar.h"
#include "dialogs/cross_out_dialog.h"
#include "support/fast_clock.h"
#include "support/modal.h"
#include "ui/main_window.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using namespace quintolo;
using namespace quintolo::test;

namespace {

// Answers the names dialog with a single player, which leaves the other name fields untouched.
void TypeName(QWidget* dialog) {
    dialog->activateWindow();
    QTest::keyClicks(dialog->focusWidget(), QStringLiteral("Anna"));
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
}

// Types the entry into the cross-out dialog's field and presses Enter.
ModalScript::Answer Enter(const QString& entry) {
    // The entry is captured by value because the answer runs long after Enter has returned. A
    // failed check inside leaves only this lambda.
    return [entry](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmStreichen*>(modal);
        // If another modal turns up in the dialog's place, the failure shows its title.
        QVERIFY2(dialog, qPrintable(modal->windowTitle()));
        dialog->activateWindow();
        QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(dialog->meSpalte));
        // Each cross-out dialog must open blank, also after a refused entry. With an empty entry
        // these two blanks are what Return hands back.
        QCOMPARE(dialog->meSpalte->Text(), QStringLiteral("  "));
        QTest::keyClicks(dialog->meSpalte, entry);
        QTest::keyClick(dialog->meSpalte, Qt::Key_Return);
    };
}

// Remembers a message box's text and presses Enter on it.
ModalScript::Answer Acknowledge(QStringList& texts) {
    // Writes into the caller's list, which must outlive the script's answers.
    return [&texts](QWidget* box) {
        texts << messageText(box);
        QTest::keyClick(box, Qt::Key_Return);
    };
}

// What a screen reader hears of each cross-out dialog and box, as the answers find it.
struct Heard {
    QStringList descriptions; // each dialog's, as its field tells it
    QStringList said;         // what the window said while a dialog was open, '|' per dialog
    QStringList boxes;        // each box's text as read, with its note
    QStringList announced;    // the window's messages since the last dialog
};

// Waits until the dialog is active and what it says then is said, notes what a screen reader
// hears, then types the entry and presses Enter.
ModalScript::Answer EnterHeard(const QString& entry, Heard& heard) {
    return [entry, &heard](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmStreichen*>(modal);
        QVERIFY2(dialog, qPrintable(modal->windowTitle()));
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::qWait(20);
        heard.descriptions << QAccessible::queryAccessibleInterface(dialog->meSpalte)
                                  ->text(QAccessible::Description);
        heard.said << heard.announced.join(QLatin1Char('|'));
        heard.announced.clear();
        QTest::keyClicks(dialog->meSpalte, entry);
        QTest::keyClick(dialog->meSpalte, Qt::Key_Return);
    };
}

ModalScript::Answer AcknowledgeHeard(Heard& heard) {
    return [&heard](QWidget* box) {
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        heard.boxes << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        heard.announced.clear();
        QTest::keyClick(box, Qt::Key_Return);
    };
}

} // namespace

class ExtraQuintoloTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setApplicationName(QStringLiteral("Quintolo")); }
    void init();
    void cleanup() { window_.reset(); }
    void crossOut_data();
    void crossOut();
    void lastRoundAsksNothing();
    void aScreenReaderHearsWhyAndWhatIsRefused_data();
    void aScreenReaderHearsWhyAndWhatIsRefused();

private:
    // Player 1 holds 50 in row 12, 9 in row 3 and "---" in row 4; the dice show five fours.
    void PrepareExtraFiveOfAKind(int round);
    // Column 1 belongs to player 1; column 0 holds the row names.
    void Pick(int row) {
        QTest::mouseClick(window_->StringGrid1, Qt::LeftButton, Qt::NoModifier,
                          window_->StringGrid1->cellRect(1, row).center());
    }

    std::unique_ptr<ModalScript> script_;
    std::unique_ptr<TfrmQuintolo> window_;
};

// The answer to the names dialog is queued before the window exists, since that dialog comes up
// without any action of the test. The wait at the end lets the first roll finish, because a pick
// during a roll is ignored.
void ExtraQuintoloTest::init() {
    script_ = std::make_unique<ModalScript>();
    script_->then(TypeName);
    window_ = std::make_unique<TfrmQuintolo>(nullptr, FastClock());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY(QTest::qWaitFor([&] { return !window_->Wuerfelreihe->Rollt(); }, 5000));
}

// Writes the score sheet and the grid separately, as setting one does not update the other. Summe
// is 50 + 9 + 0 = 59, and only row 3 counts towards Summe16.
void ExtraQuintoloTest::PrepareExtraFiveOfAKind(int round) {
    Spielstand& s = window_->Spiel;
    s.Runde = static_cast<std::uint8_t>(round);
    TWertung& spalte = s.Wertung[1];
    spalte.Zeilen[12] = 50;
    spalte.Zeilen[3] = 9;
    // Zero means crossed out and filled; an open row holds -1.
    spalte.Zeilen[4] = 0;
    spalte.Summe16 = 9;
    spalte.Summe = 59;
    for (auto [row, text] :
         {std::pair{12, "50"}, {3, "9"}, {4, "---"}, {14, "9"}, {15, "0"}, {16, "59"}}) {
        window_->StringGrid1->setCells(1, row, QString::fromLatin1(text));
    }
    s.Wurf = {4, 4, 4, 4, 4};
}

void ExtraQuintoloTest::crossOut_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("crossedRow"); // 0: nothing changes

    // Rows 12 and 14 and the entry 00 are asked again without a message, so four dialogs appear
    // before 13 is accepted.
    QTest::newRow("no rows first, then 13")
        << QStringList{"12", "00", "14", "13"} << QStringList{} << 13;
    // "04" reads as row 4, which counts as filled although it scored nothing.
    QTest::newRow("filled rows ask again")
        << QStringList{"3", "04", "5"}
        << QStringList{"Die Spalte ist schon belegt!", "Die Spalte ist schon belegt!"} << 5;
    QTest::newRow("a single digit") << QStringList{"7"} << QStringList{} << 7;
    QTest::newRow("empty entry") << QStringList{""}
                                 << QStringList{"'  ' ist kein gültiger Integerwert."} << 0;
}

void ExtraQuintoloTest::crossOut() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, messages);
    QFETCH(int, crossedRow);
    PrepareExtraFiveOfAKind(5);
    // A copy, not a reference, because the pick changes the original.
    const TWertung before = window_->Spiel.Wertung[1];

    QStringList shown;
    for (const QString& entry : entries) {
        script_->then(Enter(entry));
        // Only these entries lead to a message box. A new table row with another such entry has to
        // be added here, or its box finds no answer queued.
        if (entry == QStringLiteral("3") || entry == QStringLiteral("04") || entry.isEmpty()) {
            script_->then(Acknowledge(shown));
        }
    }
    Pick(12);
    // Reaches zero only when each queued answer has been used, so a missing dialog or box fails
    // here.
    QTRY_COMPARE(script_->pending(), 0);
    QCOMPARE(shown, messages);
    QCOMPARE(script_->seenTitles().count(QStringLiteral("Spalte streichen")), entries.size());

    const TWertung& spalte = window_->Spiel.Wertung[1];
    // The unreadable entry leaves the turn open: nothing is scored, the roll button stays disabled
    // and the next-player button hidden.
    if (crossedRow == 0) {
        QCOMPARE(script_->seenTitles().last(), QStringLiteral("Quintolo"));
        QCOMPARE(spalte.Zeilen, before.Zeilen);
        QCOMPARE(spalte.Bonus, before.Bonus);
        QCOMPARE(spalte.Summe, before.Summe);
        QCOMPARE(window_->StringGrid1->Cells(1, 16), QStringLiteral("59"));
        QVERIFY(window_->btnWuerfeln->isVisible());
        QVERIFY(!window_->btnWuerfeln->isEnabled());
        QVERIFY(!window_->btnNaechster->isVisible());
        return;
    }
    QCOMPARE(spalte.Zeilen[crossedRow], 0);
    QCOMPARE(window_->StringGrid1->Cells(1, crossedRow), QStringLiteral("---"));
    QCOMPARE(window_->StringGrid1->Cells(1, 12), QStringLiteral("50"));
    // The bonus of 100 raises the total from 59 to 159, while row 12 keeps its 50.
    QCOMPARE(spalte.Bonus, before.Bonus + 100);
    QCOMPARE(spalte.Summe, before.Summe + 100);
    QCOMPARE(window_->StringGrid1->Cells(1, 15), QStringLiteral("100"));
    QCOMPARE(window_->StringGrid1->Cells(1, 16), QStringLiteral("159"));
    QTRY_VERIFY(window_->btnNaechster->isVisible());
}

// Row 13 is still open in round 13, yet no cross-out dialog may appear: the bonus is given at
// once. The names dialog from init() must remain the only title seen.
void ExtraQuintoloTest::lastRoundAsksNothing() {
    PrepareExtraFiveOfAKind(13);
    window_->StringGrid1->setCells(1, 0, QStringLiteral("Anna"));
    Pick(12);
    QTRY_VERIFY(window_->btnNaechster->isVisible());
    QCOMPARE(script_->seenTitles(), QStringList{QStringLiteral("Namen der Spieler eingeben")});
    const TWertung& spalte = window_->Spiel.Wertung[1];
    QCOMPARE(spalte.Bonus, 100);
    QCOMPARE(spalte.Summe, 159);
    // Still -1, so the row was left open rather than crossed out.
    QCOMPARE(spalte.Zeilen[13], -1);
    QVERIFY(window_->StringGrid1->Cells(1, 13).isEmpty());
    QCOMPARE(window_->StringGrid1->Cells(1, 0), QStringLiteral("Anna"));
    QCOMPARE(window_->StringGrid1->Cells(1, 16), QStringLiteral("159"));
}

void ExtraQuintoloTest::aScreenReaderHearsWhyAndWhatIsRefused_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("said"); // while each dialog was open
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("no rows: each refusal said in the next dialog")
        << QStringList{"12", "00", "14", "1"}
        << QStringList{"", "12: Quintolo schon belegt", "00: keine Zeile zum Streichen",
                       "14: keine Zeile zum Streichen"}
        << QStringList{};
    // The box says why, with the row; the next dialog says nothing more.
    QTest::newRow("filled rows: the box says it")
        << QStringList{"3", "04", "13"} << QStringList{"", "", ""}
        << QStringList{"Die Spalte ist schon belegt! Dreier, Anna: schon belegt mit 9",
                       "Die Spalte ist schon belegt! Vierer, Anna: schon gestrichen"};
    QTest::newRow("a row, a number, a row")
        << QStringList{"03", "99", "5"} << QStringList{"", "", "99: keine Zeile zum Streichen"}
        << QStringList{"Die Spalte ist schon belegt! Dreier, Anna: schon belegt mit 9"};
    QTest::newRow("taken at once") << QStringList{"7"} << QStringList{""} << QStringList{};
}

void ExtraQuintoloTest::aScreenReaderHearsWhyAndWhatIsRefused() {
    QFETCH(QStringList, entries);
    QFETCH(QStringList, said);
    QFETCH(QStringList, boxes);
    PrepareExtraFiveOfAKind(5);
    Heard heard;
    connect(window_->Statuszeile, &TStatusBar::announced, this,
            [&heard](const QString& text) { heard.announced << text; });
    for (const QString& entry : entries) {
        script_->then(EnterHeard(entry, heard));
        if (entry == QStringLiteral("3") || entry == QStringLiteral("03") ||
            entry == QStringLiteral("04")) {
            script_->then(AcknowledgeHeard(heard));
        }
    }
    Pick(12);
    QTRY_COMPARE(script_->pending(), 0);
    QTRY_VERIFY(window_->btnNaechster->isVisible());

    const QString open = QStringLiteral("1 Einer, 2 Zweier, 5 Fünfer, 6 Sechser, 7 3er-Pasch, "
                                        "8 4er-Pasch, 9 Full House, 10 kl. Straße, 11 gr. "
                                        "Straße, 13 Chance");
    QStringList descriptions{"Zweiter Quintolo: 100 Punkte. Welche Zeile streichen? Offen: " +
                             open};
    while (descriptions.size() < entries.size()) {
        descriptions << "Zweiter Quintolo: 100 Punkte. Noch einmal: Welche Zeile streichen? "
                        "Offen: " +
                            open;
    }
    QCOMPARE(heard.descriptions, descriptions);
    QCOMPARE(heard.said, said);
    QCOMPARE(heard.boxes, boxes);
    // The row taken is said as a pick, and no refusal after it.
    QVERIFY(!heard.announced.join(QLatin1Char('|')).contains(QStringLiteral("Streichen")));

    // The next further five of a kind is the third, asked afresh.
    script_->then(EnterHeard(QStringLiteral("2"), heard));
    QTest::mouseClick(window_->btnNaechster, Qt::LeftButton);
    QTRY_VERIFY(window_->btnWuerfeln->isVisible());
    QVERIFY(QTest::qWaitFor([&] { return !window_->Wuerfelreihe->Rollt(); }, 5000));
    window_->Spiel.Wurf = {6, 6, 6, 6, 6};
    heard.announced.clear();
    Pick(12);
    QTRY_COMPARE(script_->pending(), 0);
    QVERIFY(heard.descriptions.last().startsWith(
        QStringLiteral("Dritter Quintolo: 100 Punkte. Welche Zeile streichen? Offen: ")));
    QCOMPARE(heard.said.last(), QString());
}

QTEST_MAIN(ExtraQuintoloTest)
#include "tst_extra_quintolo.moc"

// Names are untrusted text. Whatever the players type or paste into the names dialog of the
// real window is kept exactly, shown in the grid's name row and in the status bar, painted
// only inside its own cell and panel, and costs the game no noticeable time.

#include "controls/bit_button.h"
#include "dialogs/names_dialog.h"
#include "support/modal.h"
#include "support/monkey_answers.h"
#include "support/monkey_input.h"
#include "ui/main_window.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using namespace quintolo;
using namespace quintolo::test;

namespace {

// Chosen per data row and carried out in EnterName: Typed goes through TypeOn, Pasted through the
// clipboard and Ctrl+V, Set through setText with no input event. The dialog is confirmed by the
// same click on OK in all three cases.
enum class Entry { Typed, Pasted, Set };

// Counts UTF-16 units and cuts the last copy short: for 200 units the 9-unit "Quintolo " is added
// 23 times (207) and cut back, so the text ends in "Qu". The piece must not be empty when length
// is above zero, or the loop never ends.
QString Repeat(const QString& piece, int length) {
    QString text;
    while (text.size() < length) {
        text += piece;
    }
    return text.left(length);
}

// Whole characters to the count, so that no surrogate pair is cut in half.
QString RepeatCharacters(const QString& piece, int count) {
    // The piece must hold at least one character, as its count is the divisor below.
    const QList<uint> codePoints = piece.toUcs4();
    QList<uint> all;
    for (int i = 0; i < count; ++i) {
        all << codePoints[i % codePoints.size()];
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(all.constData()), all.size());
}

QString TenThousandLetters() {
    return Repeat(QStringLiteral("Quintolo "), 10000);
}

// The piece has 9 code points, two of them outside the basic plane, so 10,000 code points are
// 1,111 full rounds and one more "A". As a QString that is 12,222 units, because each of those two
// takes a surrogate pair.
QString TenThousandMixed() {
    return RepeatCharacters(QStringLiteral("A\u05e9\u0645\U0001F3B2e\u0301\u200B\u202E\U0001F1E9"),
                            10000);
}

// The window the test drives: its dice roll on a clock the test turns, at every pass of the
// event loop, and draw from a fixed seed, so that two windows look alike.
struct Game {
    // The window's clock reads this through a reference, and EnterName's handlers write fieldText
    // the same way. A Game must therefore stay where it is while its window lives. The window is
    // declared after now and so is destroyed before it.
    std::uint32_t now = 0;
    std::unique_ptr<TfrmQuintolo> window;
    QString fieldText; // Edit1 as the dialog closed
};

// Answers the names dialog of a new game: the name goes into Edit1 and OK is clicked; an
// empty name makes the error box come, and the dialog is then left by its close box.
void EnterName(ModalScript& script, Game& game, const QString& name, Entry entry) {
    script.then([&game, name, entry](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmNamen*>(modal);
        QVERIFY(dialog);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* w = qobject_cast<TfrmQuintolo*>(top)) {
                w->Saeen(42);
                StepDiceAtEveryPass(*w);
            }
        }
        QObject::connect(dialog, &QDialog::finished, dialog,
                         [&game, dialog] { game.fieldText = dialog->Edit1->text(); });
        switch (entry) {
        case Entry::Typed:
            TypeOn(dialog->Edit1, name);
            break;
        case Entry::Pasted:
            QGuiApplication::clipboard()->setText(name);
            KeyOn(dialog->Edit1, Qt::Key_V, Qt::ControlModifier);
            break;
        case Entry::Set:
            dialog->Edit1->setText(name);
            break;
        }
        ClickOn(dialog->btnOK);
    });
    if (name.isEmpty()) {
        script.then([](QWidget* box) { clickButton(box, QStringLiteral("OK")); })
            .then([](QWidget* dialog) { dialog->close(); });
    }
}

bool Settle(Game& game) {
    // The game's clock moves nowhere else. It jumps by 1000 first, then up to 100 passes of the
    // event loop let the dice catch up. False means they were still rolling after that; dice
    // already at rest need no pass at all.
    game.now += 1000;
    for (int i = 0; i < 100 && game.window->Wuerfelreihe->Rollt(); ++i) {
        QCoreApplication::processEvents();
    }
    return !game.window->Wuerfelreihe->Rollt();
}

// The answer must be queued before the window exists, since the names dialog belongs to its start.
// On true the window is active and the dice lie still, so clicks and pictures can follow. Settle
// is skipped if the window never became active.
bool Start(Game& game, ModalScript& script, const QString& name, Entry entry) {
    EnterName(script, game, name, entry);
    game.window = std::make_unique<TfrmQuintolo>(nullptr, [&game] { return game.now; });
    game.window->show();
    game.window->activateWindow();
    return QTest::qWaitForWindowActive(game.window.get()) && Settle(game);
}

// Moves a rectangle from the widget's own coordinates to those of its window, which are also the
// ones used in a picture grabbed from that window.
QRect InWindow(QWidget* widget, QRect r) {
    return r.translated(widget->mapTo(widget->window(), QPoint(0, 0)));
}

// The first pixel that differs between the two pictures outside the given rectangles.
std::optional<QPoint> DifferenceOutside(const QImage& a, const QImage& b,
                                        const QList<QRect>& allowed) {
    // Pictures of different size cannot be compared point by point; -1,-1 is no real pixel and so
    // marks this case. An empty optional means that nothing outside the rectangles differs.
    if (a.size() != b.size()) {
        return QPoint(-1, -1);
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool inside = std::any_of(allowed.begin(), allowed.end(),
                                            [x, y](const QRect& r) { return r.contains(x, y); });
            if (!inside && a.pixel(x, y) != b.pixel(x, y)) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

// Plays the one player's whole game, thirteen turns of real clicks, and gives the time taken.
qint64 PlayWholeGame(Game& game) {
    TfrmQuintolo& w = *game.window;
    QElapsedTimer clock;
    clock.start();
    for (int round = 1; round <= 13; ++round) {
        if (!Settle(game)) {
            return -1;
        }
        ClickOn(w.StringGrid1, w.StringGrid1->cellRect(1, round).center());
        if (w.btnNaechster->isHidden()) {
            return -1;
        }
        // The last round ends with its score, so the time covers 13 scoring clicks and 12 changes
        // of turn.
        if (round < 13) {
            ClickOn(w.btnNaechster);
        }
    }
    return clock.elapsed();
}

} // namespace

// QtTest runs initTestCase first and skips the tests if it fails, so reference_ is filled before
// any row compares with it. Each test then runs once for every row of the function with the same
// name and _data.
class UntrustedNamesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void keptAndShownAsTyped_data();
    void keptAndShownAsTyped();
    void lineBreaksAndControlsShowAsBlanks_data();
    void lineBreaksAndControlsShowAsBlanks();
    void aLongNameCostsNoTime_data();
    void aLongNameCostsNoTime();

private:
    QImage reference_; // the window of a player without a name
};

void UntrustedNamesTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Quintolo"));
    QApplication::setQuitOnLastWindowClosed(false);
    ModalScript script;
    Game game;
    // No name at all: the dialog is closed by its close box.
    script.then([](QWidget* modal) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* w = qobject_cast<TfrmQuintolo*>(top)) {
                w->Saeen(42);
                StepDiceAtEveryPass(*w);
            }
        }
        modal->close();
    });
    game.window = std::make_unique<TfrmQuintolo>(nullptr, [&game] { return game.now; });
    game.window->show();
    game.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(game.window.get()));
    QVERIFY(Settle(game));
    QCOMPARE(game.window->Statuszeile->panelText(1), QStringLiteral("Spieler: "));
    reference_ = game.window->grab().toImage();
}

void UntrustedNamesTest::keptAndShownAsTyped_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Entry>("entry");
    QTest::newRow("empty, OK refused, close box") << QString() << Entry::Typed;
    QTest::newRow("blanks only") << QStringLiteral("   ") << Entry::Typed;
    QTest::newRow("blanks around") << QStringLiteral("  Anna  ") << Entry::Typed;
    QTest::newRow("10,000 characters, set") << TenThousandLetters() << Entry::Set;
    QTest::newRow("10,000 characters, pasted") << TenThousandLetters() << Entry::Pasted;
    QTest::newRow("10,000 mixed characters") << TenThousandMixed() << Entry::Pasted;
    // 10,000 units but a single visible letter, as all the marks stack on the "a".
    QTest::newRow("one letter and 9,999 combining marks")
        << QStringLiteral("a") + QString(9999, QChar(0x0301)) << Entry::Set;
    QTest::newRow("tab") << QStringLiteral("An\tna") << Entry::Pasted;
    QTest::newRow("line feed") << QStringLiteral("An\nna") << Entry::Pasted;
    QTest::newRow("carriage return") << QStringLiteral("An\rna") << Entry::Pasted;
    // A \x escape takes in every hex digit that follows. Here a blank, an "n" or the end of the
    // text stops it; an "a" straight after \x7f would become part of the number.
    QTest::newRow("control characters") << QStringLiteral("\x01 An\x7fna \x01") << Entry::Set;
    QTest::newRow("zero-width space") << QStringLiteral("An\u200Bna") << Entry::Pasted;
    // Nothing ends the override, so it reaches over the whole rest of the text.
    QTest::newRow("right-to-left override")
        << QStringLiteral("\u202EAnna and a long tail behind it") << Entry::Pasted;
    QTest::newRow("Arabic") << QStringLiteral("\u0645\u0631\u062D\u0628\u0627") << Entry::Typed;
    QTest::newRow("Hebrew") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD") << Entry::Typed;
    QTest::newRow("Hebrew and Latin")
        << QStringLiteral("Anna \u05E9\u05DC\u05D5\u05DD 12") << Entry::Typed;
    QTest::newRow("emoji") << QStringLiteral("\U0001F3B2\U0001F600") << Entry::Typed;
    QTest::newRow("emoji with joiners")
        << QStringLiteral("\U0001F469\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466")
        << Entry::Pasted;
    QTest::newRow("flags") << QStringLiteral("\U0001F1E9\U0001F1EA\U0001F1E6\U0001F1F9")
                           << Entry::Typed;
    QTest::newRow("combining marks")
        << QStringLiteral("Z\u0337\u0322\u031Ba\u0336l\u0335g\u0338o\u0334") << Entry::Typed;
}

void UntrustedNamesTest::keptAndShownAsTyped() {
    QFETCH(QString, name);
    QFETCH(Entry, entry);
    ModalScript script;
    Game game;
    QVERIFY(Start(game, script, name, entry));
    // No answer may be left over: for the empty name this proves that the error box really came
    // and the dialog had to be closed a second time.
    QCOMPARE(script.pending(), 0);
    TfrmQuintolo& w = *game.window;
    QCOMPARE(game.fieldText, name);
    QCOMPARE(w.StringGrid1->Cells(1, 0), name);
    QCOMPARE(w.Statuszeile->panelText(1), QStringLiteral("Spieler: ") + name);
    // The player counts even when the dialog was left without a name.
    QCOMPARE(w.Spiel.Spielerzahl, 1);

    // Painted into its own cell and panel, nowhere else.
    const QImage shot = w.grab().toImage();
    const QRect cell = InWindow(w.StringGrid1, w.StringGrid1->cellRect(1, 0));
    // geometry() is relative to the status bar that holds the panel, so it is the bar that
    // InWindow maps from.
    const QRect panel = InWindow(w.Statuszeile, w.Statuszeile->panel(1)->geometry());
    const std::optional<QPoint> stray = DifferenceOutside(reference_, shot, {cell, panel});
    if (stray) {
        // Each run of characters other than letters, digits and underscores in the row's name
        // becomes one underscore: "10,000 characters, set" gives
        // untrusted_name_10_000_characters_set.png.
        const QString file =
            QDir::temp()
                .filePath(QStringLiteral("untrusted_name_%1.png"))
                .arg(QString::fromLatin1(QTest::currentDataTag())
                         .replace(QRegularExpression(QStringLiteral("\\W+")), QStringLiteral("_")));
        shot.save(file);
        // The two rectangles and the path go in with one call of arg, which does not search the
        // inserted texts for further place markers, so a percent sign in the path stays as it is.
        QFAIL(qPrintable(QStringLiteral("a pixel at %1,%2 outside the name's cell %3 and panel "
                                        "%4 changed (picture: %5)")
                             .arg(stray->x())
                             .arg(stray->y())
                             .arg(QStringLiteral("%1,%2 %3x%4")
                                      .arg(cell.x())
                                      .arg(cell.y())
                                      .arg(cell.width())
                                      .arg(cell.height()),
                                  QStringLiteral("%1,%2 %3x%4")
                                      .arg(panel.x())
                                      .arg(panel.y())
                                      .arg(panel.width())
                                      .arg(panel.height()),
                                  file)));
    }

    // The next turn writes the status bar again, from the grid's name row.
    ClickOn(w.StringGrid1, w.StringGrid1->cellRect(1, 13).center());
    QVERIFY(!w.btnNaechster->isHidden());
    ClickOn(w.btnNaechster);
    // With one player the next turn is already round 2. This shows that the bar was rewritten, so
    // the name below is not just left over from the first turn.
    QCOMPARE(w.Statuszeile->panelText(0), QStringLiteral("Runde: 2"));
    QCOMPARE(w.Statuszeile->panelText(1), QStringLiteral("Spieler: ") + name);
    QCOMPARE(w.StringGrid1->Cells(1, 0), name);
}

void UntrustedNamesTest::lineBreaksAndControlsShowAsBlanks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("shown"); // what the one-line cell and panel look like
    QTest::newRow("line feed") << QStringLiteral("Anna\nMaria") << Entry::Pasted
                               << QStringLiteral("Anna Maria");
    // Each control character gives its own blank, so the pair becomes two and is not merged into
    // one.
    QTest::newRow("carriage return and line feed")
        << QStringLiteral("Anna\r\nMaria") << Entry::Pasted << QStringLiteral("Anna  Maria");
    QTest::newRow("tab") << QStringLiteral("Anna\tMaria") << Entry::Pasted
                         << QStringLiteral("Anna Maria");
    QTest::newRow("vertical tab and form feed")
        << QStringLiteral("Anna\v\fMaria") << Entry::Set << QStringLiteral("Anna  Maria");
    // The bell escape also ends \x1b here; with "Anna" straight after it, the "A" would be read as
    // a hex digit.
    QTest::newRow("escape, bell and delete")
        << QStringLiteral("\x1b\aAnna\x7f") << Entry::Set << QStringLiteral("  Anna ");
    QTest::newRow("next line") << QStringLiteral("Anna\u0085Maria") << Entry::Set
                               << QStringLiteral("Anna Maria");
    QTest::newRow("line and paragraph separators")
        << QStringLiteral("Anna\u2028Maria\u2029Berg") << Entry::Set
        << QStringLiteral("Anna Maria Berg");
    // Both texts are 203 characters long, and the line breaks lie at the very end of a long name.
    QTest::newRow("200 characters ending in line breaks")
        << Repeat(QStringLiteral("Quintolo "), 200) + QStringLiteral("\n\n\n") << Entry::Set
        << Repeat(QStringLiteral("Quintolo "), 200) + QStringLiteral("   ");
}

// The cell and the panel show the name on one line, each control character as a blank,
// exactly as the name with blanks typed in its place; the name itself is kept as typed.
void UntrustedNamesTest::lineBreaksAndControlsShowAsBlanks() {
    QFETCH(QString, name);
    QFETCH(Entry, entry);
    QFETCH(QString, shown);
    const auto picture = [](Game& game, QImage& cell, QImage& panel) {
        TfrmQuintolo& w = *game.window;
        const QImage shot = w.grab().toImage();
        cell = shot.copy(InWindow(w.StringGrid1, w.StringGrid1->cellRect(1, 0)));
        panel = shot.copy(InWindow(w.Statuszeile, w.Statuszeile->panel(1)->geometry()));
    };

    // One script serves both games in turn, so pending() is checked once, after the second.
    ModalScript script;
    Game typed;
    QVERIFY(Start(typed, script, name, entry));
    QImage cell;
    QImage panel;
    picture(typed, cell, panel);
    TfrmQuintolo& w = *typed.window;
    const QString status = QStringLiteral("Spieler: ") + name;
    QCOMPARE(w.StringGrid1->Cells(1, 0), name);
    QCOMPARE(w.Statuszeile->panelText(1), status);
    // Only the painting uses blanks; the accessible texts must carry the name with its control
    // characters.
    QCOMPARE(w.Statuszeile->panel(1)->accessibleName(), status);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(w.StringGrid1);
    QVERIFY(grid && grid->tableInterface());
    // Accessible column 0 is expected to describe the grid's column 1, where Cells has the name.
    QCOMPARE(grid->tableInterface()->columnDescription(0), name);
    // The first window must be gone before the second starts, because EnterName seeds and steps
    // every TfrmQuintolo it finds. Neither w nor grid may be used after this.
    typed.window.reset();

    Game blanks;
    // Always entered with setText, whatever the row's entry, since only the look of the result is
    // compared.
    QVERIFY(Start(blanks, script, shown, Entry::Set));
    QImage blankCell;
    QImage blankPanel;
    picture(blanks, blankCell, blankPanel);
    QCOMPARE(script.pending(), 0);
    QVERIFY2(panel == blankPanel, "the status panel shows the name otherwise");
    QVERIFY2(cell == blankCell, "the grid cell shows the name otherwise");
}

void UntrustedNamesTest::aLongNameCostsNoTime_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("10,000 letters") << TenThousandLetters();
    QTest::newRow("10,000 mixed characters") << TenThousandMixed();
    QTest::newRow("one letter and 9,999 combining marks")
        << QStringLiteral("a") + QString(9999, QChar(0x0301));
}

// The same whole game with a short name and with the long one, best of three each.
void UntrustedNamesTest::aLongNameCostsNoTime() {
    QFETCH(QString, name);
    const auto best = [](const QString& n) {
        qint64 fastest = -1;
        for (int i = 0; i < 3; ++i) {
            // Declared before the game, so it is still there to answer while the window is being
            // destroyed.
            ModalScript script;
            // Answers whatever box has no queued answer, with "&Ja" where there is such a button
            // and with OK otherwise. The names dialog still gets the answer that Start queues.
            script.otherwise([](QWidget* box) {
                clickButton(box, findButton(box, QStringLiteral("&Ja")) ? QStringLiteral("&Ja")
                                                                        : QStringLiteral("OK"));
            });
            Game game;
            if (!Start(game, script, n, Entry::Set)) {
                return qint64(-1);
            }
            const qint64 ms = PlayWholeGame(game);
            if (ms < 0) {
                return ms;
            }
            // -1 stands for no run yet, so the first time is taken as it is: runs of 120, 100 and
            // 110 ms give 100.
            fastest = fastest < 0 ? ms : std::min(fastest, ms);
        }
        return fastest;
    };
    const qint64 shortName = best(QStringLiteral("Anna"));
    const qint64 longName = best(name);
    qInfo("a whole game: %lld ms with a short name, %lld ms with the long one", shortName,
          longName);
    // Both checks must come before the comparison: with two failed games, -1 would be below 2 * -1
    // + 50 = 48 and pass.
    QVERIFY(shortName >= 0);
    QVERIFY(longName >= 0);
    // The fixed 50 ms keeps small delays from deciding when games are quick: 10 ms with the short
    // name allows less than 70, 100 ms less than 250.
    QVERIFY2(longName < 2 * shortName + 50,
             qPrintable(QStringLiteral("%1 ms against %2 ms").arg(longName).arg(shortName)));
}

// Supplies main() with the application object the widgets need. The moc file has to be included
// after it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(UntrustedNamesTest)
#include "tst_untrusted_names.moc"

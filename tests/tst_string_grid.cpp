#include "controls/status_bar.h"
#include "controls/string_grid.h"
#include "support/modal.h"
#include "support/timer_ticks.h"
#include "ui/main_window_layout.h"

#include <QAccessible>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using namespace quintolo;
using namespace quintolo::test;

namespace {

// A window around the grid: a button before it and one after it in the tab order, and a
// record of the keys that reach the window itself.
class Host : public QWidget {
public:
    Host() {
        resize(MainWindowLayout::ClientSize);
        before = new QPushButton(QStringLiteral("vorher"), this);
        before->setGeometry(MainWindowLayout::TurnButton);
        grid = new TStringGrid(this);
        grid->move(MainWindowLayout::GridPosition);
        after = new QPushButton(QStringLiteral("nachher"), this);
        after->setGeometry(300, 88, 49, 49);
        QObject::connect(grid, &TStringGrid::OnClick, grid,
                         [this] { picks.push_back(grid->Row()); });
    }

    QPushButton* before;
    TStringGrid* grid;
    QPushButton* after;
    std::vector<int> picks; // Row() at each pick
    QList<int> keys;        // keys that reached the window

protected:
    // A key press gets here when the focused child leaves it unaccepted, because Qt then offers it
    // to the parent. Modifiers are dropped, so Alt+W is recorded as W.
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

// Gives a cell's centre in grid coordinates for the present scroll position. A cell that is
// scrolled out has an empty rectangle, and its centre would be a meaningless point, so the program
// stops there instead of clicking somewhere unintended. Row 16 counts as shown even while it is
// cut off at the bottom.
QPoint centreOf(const TStringGrid& grid, int col, int row) {
    const QRect r = grid.cellRect(col, row);
    if (r.isEmpty()) {
        qFatal("cell (%d, %d) is not shown", col, row);
    }
    return r.center();
}

// Reads "X,Y", negative numbers included, so "700,-40" gives (700, -40). A missing or unreadable
// part becomes 0, because value() returns an empty string past the end of the list and toInt()
// returns 0 for it.
QPoint parsePoint(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    return QPoint(parts.value(0).toInt(), parts.value(1).toInt());
}

// Runs steps separated by ';' on the grid:
//   click|press|release|move|shiftclick|rclick|mclick C,R   mouse on cell (C, R)
//   dclick C,R            a whole double click; dblclick C,R only its double-click event
//   clickat|pressat|releaseat|moveat X,Y                           mouse at a widget point
//   key SEQ[*N]                                                    key presses, e.g. Shift+Down*3
//   repeat SEQ*N                                                   one press and N auto-repeats
//   browse C                                        the column that the Alt keys browse in
//   stops R,R,...                     the rows that Alt+Shift+Up/Down stop at (none: "stops")
//   played N                                               the seats that play: columns 1..N
void run(TStringGrid& grid, const QString& script) {
    for (const QString& rawStep : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString step = rawStep.trimmed();
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString arg = step.section(QLatin1Char(' '), 1);
        const bool atPoint = verb.endsWith(QLatin1String("at"));
        auto pos = [&] {
            const QPoint p = parsePoint(arg);
            return atPoint ? p : centreOf(grid, p.x(), p.y());
        };
        if (verb == QLatin1String("key") || verb == QLatin1String("repeat")) {
            const QString seq = arg.section(QLatin1Char('*'), 0, 0);
            const int count = arg.contains(QLatin1Char('*')) ? arg.section('*', 1).toInt() : 1;
            const QKeyCombination combo = QKeySequence::fromString(seq)[0];
            for (int i = 0; i < count; ++i) {
                if (verb == QLatin1String("key")) {
                    QTest::keyClick(&grid, combo.key(), combo.keyboardModifiers());
                } else {
                    QKeyEvent press(QEvent::KeyPress, combo.key(), combo.keyboardModifiers(),
                                    QString(), i > 0);
                    QApplication::sendEvent(&grid, &press);
                }
            }
        } else if (verb == QLatin1String("browse")) {
            grid.setBrowseColumn(arg.toInt());
        } else if (verb == QLatin1String("stops")) {
            QList<int> rows;
            for (const QString& row : arg.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                rows << row.toInt();
            }
            grid.setBrowseStops([rows](int row) { return rows.contains(row); });
        } else if (verb == QLatin1String("played")) {
            grid.setPlayedColumns(arg.toInt());
        } else if (verb == QLatin1String("click") || verb == QLatin1String("clickat")) {
            QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, pos());
        } else if (verb == QLatin1String("press") || verb == QLatin1String("pressat")) {
            QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, pos());
        } else if (verb == QLatin1String("release") || verb == QLatin1String("releaseat")) {
            QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, pos());
        } else if (verb == QLatin1String("move") || verb == QLatin1String("moveat")) {
            QTest::mouseMove(&grid, pos());
        } else if (verb == QLatin1String("shiftclick")) {
            QTest::mouseClick(&grid, Qt::LeftButton, Qt::ShiftModifier, pos());
        } else if (verb == QLatin1String("rclick")) {
            QTest::mouseClick(&grid, Qt::RightButton, Qt::NoModifier, pos());
        } else if (verb == QLatin1String("mclick")) {
            QTest::mouseClick(&grid, Qt::MiddleButton, Qt::NoModifier, pos());
        } else if (verb == QLatin1String("dblclick")) {
            QTest::mouseDClick(&grid, Qt::LeftButton, Qt::NoModifier, pos());
        } else if (verb == QLatin1String("dclick")) {
            // As the platform delivers it: press, release, press, double click, release.
            const QPoint p = pos();
            QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, p);
            QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, p);
            QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, p);
            QTest::mouseDClick(&grid, Qt::LeftButton, Qt::NoModifier, p);
            QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, p);
        } else {
            qFatal("unknown step: %s", qPrintable(step));
        }
    }
}

// Turns the recorded rows into the form used in the test tables: 15, 14, 13 becomes "15 14 13". No
// picks at all gives an empty string, which is how a table row says that nothing was picked.
QString joined(const std::vector<int>& rows) {
    QStringList parts;
    for (int row : rows) {
        parts << QString::number(row);
    }
    return parts.join(QLatin1Char(' '));
}

// Returns a host that is on the screen with the focus in its grid, which is the starting point for
// the tests that use it. The caller owns it, and the children go with it.
std::unique_ptr<Host> shownHost() {
    auto host = std::make_unique<Host>();
    host->show();
    // Failing to become active is only a warning here, because a test that does not need the focus
    // can still pass; one that does will fail at its own check.
    if (!QTest::qWaitForWindowActive(host.get())) {
        qWarning("host window not active");
    }
    host->grid->setFocus();
    return host;
}

} // namespace

class StringGridTest : public QObject {
    Q_OBJECT
private slots:
    void geometryAndSettings();
    void cellRects_data();
    void cellRects();
    void cellTexts();

    void picks_data();
    void picks();
    void pressesThatOnlyTakeFocus_data();
    void pressesThatOnlyTakeFocus();
    void tabPassesThroughWithoutPick();
    void windowKeysPassThrough_data();
    void windowKeysPassThrough();

    void dragBeyondCellsGrowsStepwise_data();
    void dragBeyondCellsGrowsStepwise();
    void dragBackOntoCellsStopsGrowth();
    void aPickEndsWhenInputIsTaken_data();
    void aPickEndsWhenInputIsTaken();

    void painting();
    void textIsClippedToItsCell();

    void browseStops_data();
    void browseStops();
    void sideReads_data();
    void sideReads();
    void accessibleTable();
    void playedSeats_data();
    void playedSeats();
    void accessibleCellsFollowTheGrid();
    void accessibleCellsGoWithTheGrid();
    void tooltipIsNotTheDescription();
    void cellsReadWithTheirHeaders_data();
    void cellsReadWithTheirHeaders();
    void writtenCellsSayNothing();
    void focusComingInIsHeard_data();
    void focusComingInIsHeard();
};

void StringGridTest::geometryAndSettings() {
    auto host = shownHost();
    const TStringGrid& grid = *host->grid;
    // The size follows from the cells. Nine columns of 55 pixels with 8 lines between them need
    // 503, and the 2-pixel frame on both sides makes 507. Seventeen rows of 18 with 16 lines would
    // need 322, but the contents are 321 high, which is why the last row is one pixel short until
    // the grid scrolls.
    QCOMPARE(grid.geometry(), QRect(8, 144, 507, 325));
    QCOMPARE(grid.frameWidth(), 2);
    QCOMPARE(grid.contentsRect(), QRect(2, 2, 503, 321));
    QCOMPARE(grid.frameShadow(), QFrame::Sunken);
    QCOMPARE(grid.focusPolicy(), Qt::StrongFocus);
    QCOMPARE(
        grid.toolTip(),
        QStringLiteral("Klicken Sie in die Zeile, in der Sie den Wurf anrechnen lassen möchten."));
    QCOMPARE(grid.font().pixelSize(), 11);
    // Cells are painted by the grid itself: it has neither scroll bars nor any other child widget
    // that could take the mouse or the focus away from it.
    QVERIFY(grid.findChildren<QScrollBar*>().isEmpty());
    QVERIFY(grid.findChildren<QWidget*>().isEmpty());
    QCOMPARE(grid.Col(), 1);
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(grid.TopRow(), 1);
    // The current cell starts at (1, 1), the first cell that is neither a name nor a label, and
    // the selection covers just that cell.
    QCOMPARE(grid.Selection(), QRect(1, 1, 1, 1));
}

void StringGridTest::cellRects_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QRect>("rect");

    // Cells are 55 x 18 with a 1-pixel line after each, inside a 2-pixel border.
    QTest::newRow("corner") << "" << 0 << 0 << QRect(2, 2, 55, 18);
    // Unscrolled, a cell's left edge is 2 + 56 * column and its top edge 2 + 19 * row, since the
    // line after a cell adds one pixel to 55 and 18. For column 1 and row 0 that gives (58, 2).
    QTest::newRow("first name") << "" << 1 << 0 << QRect(58, 2, 55, 18);
    QTest::newRow("first label") << "" << 0 << 1 << QRect(2, 21, 55, 18);
    QTest::newRow("first play cell") << "" << 1 << 1 << QRect(58, 21, 55, 18);
    // Column 8 starts at 2 + 56 * 8 = 450 and ends at 504, the last pixel inside the frame, so no
    // line is seen after it.
    QTest::newRow("last column") << "" << 8 << 3 << QRect(450, 59, 55, 18);
    QTest::newRow("row 15 whole") << "" << 1 << 15 << QRect(58, 287, 55, 18);
    // Row 16 starts at 2 + 19 * 16 = 306 and the contents end at 322, which leaves 17 pixels. The
    // rectangle is cut to what is visible instead of running on under the frame.
    QTest::newRow("row 16 shows 17 of 18 pixels") << "" << 1 << 16 << QRect(58, 306, 55, 17);
    QTest::newRow("scrolled: row 1 hidden") << "key Ctrl+Down" << 1 << 1 << QRect();
    QTest::newRow("scrolled: label 1 hidden") << "key Ctrl+Down" << 0 << 1 << QRect();
    // Scrolled by one, rows move up by 19 pixels: row 2 takes the place row 1 had, and row 16
    // starts at 287 and fits whole. The names in row 0 do not move.
    QTest::newRow("scrolled: row 2 first") << "key Ctrl+Down" << 1 << 2 << QRect(58, 21, 55, 18);
    QTest::newRow("scrolled: row 16 whole")
        << "key Ctrl+Down" << 8 << 16 << QRect(450, 287, 55, 18);
    QTest::newRow("scrolled: names stay") << "key Ctrl+Down" << 3 << 0 << QRect(170, 2, 55, 18);
    // From here on the addresses lie outside columns 0 to 8 and rows 0 to 16; they have to give an
    // empty rectangle, just as a hidden cell does.
    QTest::newRow("beyond last column") << "" << 9 << 0 << QRect();
    QTest::newRow("beyond last row") << "" << 1 << 17 << QRect();
    QTest::newRow("negative") << "" << -1 << 1 << QRect();
}

void StringGridTest::cellRects() {
    QFETCH(QString, setup);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QRect, rect);
    auto host = shownHost();
    run(*host->grid, setup);
    const QRect shown = host->grid->cellRect(col, row);
    // A null rectangle in the table means "not shown". The check then asks for emptiness, not for
    // equality with QRect(), because an empty rectangle may still carry a position.
    if (rect.isNull()) {
        QVERIFY2(shown.isEmpty(), qPrintable(QStringLiteral("shown at %1,%2 %3x%4")
                                                 .arg(shown.x())
                                                 .arg(shown.y())
                                                 .arg(shown.width())
                                                 .arg(shown.height())));
    } else {
        QCOMPARE(shown, rect);
    }
    // The hit test agrees with the rectangle, its grid lines included.
    if (!rect.isNull()) {
        // QRect's bottomRight() is the last pixel inside the rectangle, so both corners belong to
        // the cell. For (58, 2, 55, 18) they are (58, 2) and (112, 19).
        QCOMPARE(host->grid->cellAt(rect.topLeft()), QPoint(col, row));
        QCOMPARE(host->grid->cellAt(rect.bottomRight()), QPoint(col, row));
    }
}

// Works on a grid that has no parent and is never shown: the texts do not depend on a window.
void StringGridTest::cellTexts() {
    TStringGrid grid;
    QCOMPARE(grid.Cells(3, 7), QString());
    grid.setCells(3, 7, QStringLiteral("25"));
    grid.setCells(8, 0, QStringLiteral("Hans"));
    grid.setCells(0, 16, QStringLiteral("Summe"));
    QCOMPARE(grid.Cells(3, 7), QStringLiteral("25"));
    QCOMPARE(grid.Cells(8, 0), QStringLiteral("Hans"));
    QCOMPARE(grid.Cells(0, 16), QStringLiteral("Summe"));
    // The mirrored address of (3, 7) stays empty, which would not be so if column and row were
    // mixed up when storing or reading.
    QCOMPARE(grid.Cells(7, 3), QString());

    // Addresses outside the grid read empty, and writing them changes nothing.
    for (const QPoint& p : {QPoint(9, 0), QPoint(9, 16), QPoint(-1, 0), QPoint(0, -1),
                            QPoint(0, 17), QPoint(1000, 1000)}) {
        grid.setCells(p.x(), p.y(), QStringLiteral("x"));
        QCOMPARE(grid.Cells(p.x(), p.y()), QString());
    }
    // Had an address outside been pulled back to the nearest cell, the text would have ended up in
    // one of these corners: (-1, 0) in (0, 0), (9, 16) in (8, 16).
    QCOMPARE(grid.Cells(0, 0), QString());
    QCOMPARE(grid.Cells(8, 16), QString());

    // Writing texts neither picks nor moves the current cell.
    QSignalSpy picks(&grid, &TStringGrid::OnClick);
    grid.setCells(1, 1, QStringLiteral("---"));
    QCOMPARE(picks.count(), 0);
    QCOMPARE(grid.Col(), 1);
    QCOMPARE(grid.Row(), 1);
}

void StringGridTest::picks_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("picks"); // Row() at each pick
    QTest::addColumn<QPoint>("current");
    QTest::addColumn<int>("topRow");
    QTest::addColumn<QRect>("selection"); // null: the current cell alone

    const QRect one;
    // Mouse
    QTest::newRow("click play cell") << ""
                                     << "click 3,5"
                                     << "5" << QPoint(3, 5) << 1 << one;
    QTest::newRow("click current cell again") << ""
                                              << "click 1,1; click 1,1"
                                              << "1 1" << QPoint(1, 1) << 1 << one;
    QTest::newRow("click other player's column") << "click 1,4"
                                                 << "click 6,9"
                                                 << "9" << QPoint(6, 9) << 1 << one;
    QTest::newRow("click name") << "click 2,4"
                                << "click 3,0"
                                << "" << QPoint(2, 4) << 1 << one;
    QTest::newRow("click label") << "click 2,4"
                                 << "click 0,7"
                                 << "" << QPoint(2, 4) << 1 << one;
    QTest::newRow("click corner") << ""
                                  << "click 0,0"
                                  << "" << QPoint(1, 1) << 1 << one;
    QTest::newRow("click border") << ""
                                  << "clickat 1,100"
                                  << "" << QPoint(1, 1) << 1 << one;
    QTest::newRow("click blank below scrolled rows") << "key Ctrl+End"
                                                     << "clickat 100,315"
                                                     << "" << QPoint(8, 16) << 2 << one;
    QTest::newRow("click half-shown row 16 scrolls it in") << ""
                                                           << "click 4,16"
                                                           << "16" << QPoint(4, 16) << 2 << one;
    QTest::newRow("release far away still picks") << ""
                                                  << "press 2,6; releaseat 700,-40"
                                                  << "6" << QPoint(2, 6) << 1 << one;
    QTest::newRow("drag row 3 to 13 picks 3")
        << ""
        << "press 2,3; move 2,8; move 4,13; release 4,13"
        << "3" << QPoint(2, 3) << 1 << QRect(QPoint(2, 3), QPoint(4, 13));
    QTest::newRow("drag into row 16 scrolls")
        << ""
        << "press 1,10; move 1,16; release 1,16"
        << "10" << QPoint(1, 10) << 2 << QRect(QPoint(1, 10), QPoint(1, 16));
    QTest::newRow("shift-click picks the current row")
        << "click 1,2"
        << "shiftclick 1,7"
        << "2" << QPoint(1, 2) << 1 << QRect(QPoint(1, 2), QPoint(1, 7));
    QTest::newRow("shift-click on a name") << "click 1,2"
                                           << "shiftclick 1,0"
                                           << "" << QPoint(1, 2) << 1 << one;
    QTest::newRow("plain click after shift-click collapses") << "click 1,2; shiftclick 3,7"
                                                             << "click 5,5"
                                                             << "5" << QPoint(5, 5) << 1 << one;
    QTest::newRow("right button") << ""
                                  << "rclick 4,6"
                                  << "" << QPoint(1, 1) << 1 << one;
    QTest::newRow("middle button") << ""
                                   << "mclick 4,6"
                                   << "" << QPoint(1, 1) << 1 << one;
    QTest::newRow("press whose release never came, then a click")
        << ""
        << "press 2,13; click 3,6"
        << "6" << QPoint(3, 6) << 1 << one;
    QTest::newRow("right click while the left button is held")
        << ""
        << "press 2,13; rclick 5,5; release 2,13"
        << "13" << QPoint(2, 13) << 1 << one;
    QTest::newRow("double click picks once") << ""
                                             << "dclick 3,4"
                                             << "4" << QPoint(3, 4) << 1 << one;
    QTest::newRow("double click whose second press lands next door")
        << ""
        << "press 3,4; release 3,4; press 3,5; dblclick 3,5; release 3,5"
        << "4" << QPoint(3, 4) << 1 << one;

    // Keyboard
    QTest::newRow("Right: same row picked again") << ""
                                                  << "key Right"
                                                  << "1" << QPoint(2, 1) << 1 << one;
    QTest::newRow("Left in column 1") << ""
                                      << "key Left"
                                      << "" << QPoint(1, 1) << 1 << one;
    QTest::newRow("Up in row 1") << ""
                                 << "key Up"
                                 << "" << QPoint(1, 1) << 1 << one;
    QTest::newRow("Down in row 16") << "key Ctrl+End"
                                    << "key Down"
                                    << "" << QPoint(8, 16) << 2 << one;
    QTest::newRow("Down 15 to 16 scrolls") << "click 1,15"
                                           << "key Down"
                                           << "16" << QPoint(1, 16) << 2 << one;
    QTest::newRow("Up from 16 to 2 keeps row 1 hidden")
        << "click 1,16"
        << "key Up*14"
        << "15 14 13 12 11 10 9 8 7 6 5 4 3 2" << QPoint(1, 2) << 2 << one;
    QTest::newRow("Up into row 1 brings it back") << "click 1,16; key Up*14"
                                                  << "key Up"
                                                  << "1" << QPoint(1, 1) << 1 << one;
    QTest::newRow("Home, End") << "click 4,6"
                               << "key End; key End; key Home; key Home"
                               << "6 6" << QPoint(1, 6) << 1 << one;
    QTest::newRow("PgDn from 1") << ""
                                 << "key PgDown"
                                 << "15" << QPoint(1, 15) << 2 << one;
    QTest::newRow("PgDn from 5") << "click 1,5"
                                 << "key PgDown"
                                 << "16" << QPoint(1, 16) << 2 << one;
    QTest::newRow("PgUp from 16") << "click 1,16"
                                  << "key PgUp"
                                  << "2" << QPoint(1, 2) << 1 << one;
    QTest::newRow("PgUp in row 1") << ""
                                   << "key PgUp"
                                   << "" << QPoint(1, 1) << 1 << one;
    // A page key that cannot move the current cell scrolls nothing either.
    QTest::newRow("PgDn in row 16 with row 1 shown") << "key Ctrl+End; key Ctrl+Up"
                                                     << "key PgDown"
                                                     << "" << QPoint(8, 16) << 1 << one;
    QTest::newRow("PgUp in row 1 with row 2 first") << "key Ctrl+Home; key Ctrl+Down"
                                                    << "key PgUp"
                                                    << "" << QPoint(1, 1) << 2 << one;
    QTest::newRow("Ctrl+End") << ""
                              << "key Ctrl+End"
                              << "16" << QPoint(8, 16) << 2 << one;
    QTest::newRow("Ctrl+Home") << "key Ctrl+End"
                               << "key Ctrl+Home"
                               << "1" << QPoint(1, 1) << 1 << one;
    QTest::newRow("Ctrl+Right, Ctrl+Left: 7 columns")
        << ""
        << "key Ctrl+Right; key Ctrl+Right; key Ctrl+Left"
        << "1 1" << QPoint(1, 1) << 1 << one;
    QTest::newRow("Ctrl+Right from 3 stops at 8") << "click 3,2"
                                                  << "key Ctrl+Right"
                                                  << "2" << QPoint(8, 2) << 1 << one;
    QTest::newRow("Ctrl+PgDn: last whole row") << "click 2,3"
                                               << "key Ctrl+PgDown"
                                               << "15" << QPoint(2, 15) << 1 << one;
    QTest::newRow("Ctrl+PgDn scrolled") << "click 2,3; key Ctrl+Down"
                                        << "key Ctrl+PgDown"
                                        << "16" << QPoint(2, 16) << 2 << one;
    QTest::newRow("Ctrl+PgUp: first shown row") << "click 2,10"
                                                << "key Ctrl+PgUp"
                                                << "1" << QPoint(2, 1) << 1 << one;
    QTest::newRow("Ctrl+Down scrolls only") << "click 2,5"
                                            << "key Ctrl+Down; key Ctrl+Down"
                                            << "" << QPoint(2, 5) << 2 << one;
    QTest::newRow("Ctrl+Up scrolls back") << "click 2,16"
                                          << "key Ctrl+Up"
                                          << "" << QPoint(2, 16) << 1 << one;
    QTest::newRow("Shift+Down stretches and picks")
        << "click 2,3"
        << "key Shift+Down; key Shift+Down"
        << "4 5" << QPoint(2, 5) << 1 << QRect(QPoint(2, 3), QPoint(2, 5));
    QTest::newRow("Shift+Ctrl+End")
        << ""
        << "key Shift+Ctrl+End"
        << "16" << QPoint(8, 16) << 2 << QRect(QPoint(1, 1), QPoint(8, 16));
    QTest::newRow("plain key collapses the range") << "click 2,3; key Shift+Down"
                                                   << "key Right"
                                                   << "4" << QPoint(3, 4) << 1 << one;
    QTest::newRow("auto-repeat picks each time") << ""
                                                 << "repeat Down*4"
                                                 << "2 3 4 5" << QPoint(1, 5) << 1 << one;
    QTest::newRow("F2, letters, digits, Enter and Space with a modifier")
        << "click 2,3"
        << "key F2; key A; key 5; key Shift+Return; key Ctrl+Space; key Alt+Return"
        << "" << QPoint(2, 3) << 1 << one;
    // Enter (keypad Enter too) and Space pick the current cell as a click on it does.
    QTest::newRow("Enter, keypad Enter, Space") << "click 2,3"
                                                << "key Return; key Enter; key Space"
                                                << "3 3 3" << QPoint(2, 3) << 1 << one;
    // Alt with a moving key browses in the browse column: the current cell moves there, and
    // nothing is picked until Enter or Space.
    QTest::newRow("Alt+Down, Alt+Up browse") << "click 2,3; browse 4"
                                             << "key Alt+Down*3; key Alt+Up"
                                             << "" << QPoint(4, 5) << 1 << one;
    QTest::newRow("a browse, then Enter picks") << "browse 2"
                                                << "key Alt+Down*9; key Return"
                                                << "10" << QPoint(2, 10) << 1 << one;
    QTest::newRow("Alt+End, Alt+Home") << "browse 3"
                                       << "key Alt+End"
                                       << "" << QPoint(3, 16) << 2 << one;
    QTest::newRow("Alt+Home from the last row") << "browse 3; key Alt+End"
                                                << "key Alt+Home"
                                                << "" << QPoint(3, 1) << 1 << one;
    QTest::newRow("Alt+PgDn, Alt+PgUp a page") << "click 5,2; browse 5"
                                               << "key Alt+PgDown"
                                               << "" << QPoint(5, 16) << 2 << one;
    QTest::newRow("Alt+PgUp a page") << "browse 1; key Alt+End"
                                     << "key Alt+PgUp"
                                     << "" << QPoint(1, 2) << 1 << one;
    // In row 1 of another column Alt+Up still brings the cell into the browse column.
    QTest::newRow("Alt+Up into the browse column") << "click 6,1; browse 2"
                                                   << "key Alt+Up"
                                                   << "" << QPoint(2, 1) << 1 << one;
    QTest::newRow("Alt+Up in row 1 of the browse column") << "browse 1"
                                                          << "key Alt+Up"
                                                          << "" << QPoint(1, 1) << 1 << one;
    // A browse collapses a range; the plain keys pick as before after it.
    QTest::newRow("a browse collapses the range, Down picks after it")
        << "click 2,3; key Shift+Down; browse 2"
        << "key Alt+Down; key Down"
        << "6" << QPoint(2, 6) << 1 << one;
    QTest::newRow("Alt with other keys does nothing") << "browse 2"
                                                      << "key Alt+Left; key Alt+Right; key Alt+W"
                                                      << "" << QPoint(1, 1) << 1 << one;
}

void StringGridTest::picks() {
    QFETCH(QString, setup);
    QFETCH(QString, script);
    QFETCH(QString, picks);
    QFETCH(QPoint, current);
    QFETCH(int, topRow);
    QFETCH(QRect, selection);

    auto host = shownHost();
    TStringGrid& grid = *host->grid;
    run(grid, setup);
    // The setup's own clicks and keys have recorded picks too; they have to go before the script
    // runs.
    host->picks.clear();
    run(grid, script);

    QCOMPARE(joined(host->picks), picks);
    QCOMPARE(QPoint(grid.Col(), grid.Row()), current);
    QCOMPARE(grid.TopRow(), topRow);
    // A null rectangle in the table stands for the usual case of a one-cell selection.
    // QRect(current, current) takes both points as inside, so it is one cell wide and high.
    QCOMPARE(grid.Selection(), selection.isNull() ? QRect(current, current) : selection);
    // The current cell is always shown after a move by the player, except after a pure
    // scroll by Ctrl+Up/Down.
    const QString all = setup + QLatin1Char(';') + script;
    if (!all.contains(QLatin1String("Ctrl+Down")) && !all.contains(QLatin1String("Ctrl+Up"))) {
        QVERIFY(!grid.cellRect(current.x(), current.y()).isEmpty());
    }
}

void StringGridTest::pressesThatOnlyTakeFocus_data() {
    QTest::addColumn<QString>("script");
    QTest::newRow("name") << "click 4,0";
    QTest::newRow("label") << "click 0,12";
    QTest::newRow("corner") << "click 0,0";
    QTest::newRow("border") << "clickat 1,1";
    QTest::newRow("right button on play cell") << "rclick 5,5";
    QTest::newRow("middle button on play cell") << "mclick 5,5";
}

void StringGridTest::pressesThatOnlyTakeFocus() {
    QFETCH(QString, script);
    auto host = shownHost();
    // Moves the current cell away from its starting place, so that the final check for (2, 3) can
    // tell an untouched cell from one that was set back to (1, 1).
    run(*host->grid, QStringLiteral("click 2,3"));
    host->before->setFocus();
    QVERIFY(host->before->hasFocus());
    host->picks.clear();

    run(*host->grid, script);
    QVERIFY(host->grid->hasFocus());
    QCOMPARE(joined(host->picks), QString());
    QCOMPARE(QPoint(host->grid->Col(), host->grid->Row()), QPoint(2, 3));
}

void StringGridTest::tabPassesThroughWithoutPick() {
    auto host = shownHost();
    host->before->setFocus();
    QTest::keyClick(host->before, Qt::Key_Tab);
    QVERIFY(host->grid->hasFocus());
    QTest::keyClick(host->grid, Qt::Key_Tab);
    QVERIFY(host->after->hasFocus());
    // Going backwards is tried in both forms in which the key can arrive: as Tab with Shift here,
    // and as Backtab further down.
    QTest::keyClick(host->after, Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(host->grid->hasFocus());
    QTest::keyClick(host->grid, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(host->before->hasFocus());
    QCOMPARE(joined(host->picks), QString());
    QCOMPARE(QPoint(host->grid->Col(), host->grid->Row()), QPoint(1, 1));
}

void StringGridTest::windowKeysPassThrough_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("reachesWindow");
    // The access keys of the window's buttons must get past the grid.
    QTest::newRow("W") << "W" << true;
    QTest::newRow("n") << "N" << true;
    QTest::newRow("Alt+W") << "Alt+W" << true;
    QTest::newRow("digit") << "7" << true;
    QTest::newRow("Escape") << "Esc" << true;
    QTest::newRow("Down") << "Down" << false;
    QTest::newRow("Ctrl+End") << "Ctrl+End" << false;
    QTest::newRow("Enter") << "Return" << false;
}

void StringGridTest::windowKeysPassThrough() {
    QFETCH(QString, key);
    QFETCH(bool, reachesWindow);
    auto host = shownHost();
    const QKeyCombination combo = QKeySequence::fromString(key)[0];
    QTest::keyClick(host->grid, combo.key(), combo.keyboardModifiers());
    // The window sees a key just when the grid has not accepted it. Enter is expected to stay in
    // the grid although it picks nothing there.
    QCOMPARE(host->keys.contains(combo.key()), reachesWindow);
    QVERIFY(host->grid->hasFocus());
}

// The pointer is placed so that growth goes towards it and ends at the last play cell in that
// direction. One step moves the edge by one cell, and on a diagonal by one column and one row
// together, so (4, 4) reaches (1, 1) in 3 steps. The direction counts, not the pointer's own
// column: (150, 10) is over column 2, yet a drag begun in column 3 stays there.
void StringGridTest::dragBeyondCellsGrowsStepwise_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QPoint>("pressed");
    QTest::addColumn<QPoint>("pointer"); // widget coordinates, beyond the play cells
    QTest::addColumn<QRect>("grown");    // the range once it has grown as far as it can
    QTest::addColumn<int>("steps");      // cells it grows by, one every 60 ms
    QTest::addColumn<int>("topRow");

    QTest::newRow("over the names")
        << "" << QPoint(3, 10) << QPoint(150, 10) << QRect(QPoint(3, 1), QPoint(3, 10)) << 9 << 1;
    QTest::newRow("over the labels")
        << "" << QPoint(6, 4) << QPoint(20, 80) << QRect(QPoint(1, 4), QPoint(6, 4)) << 5 << 1;
    // Rows 11 to 16 take 5 steps, and the last one also scrolls, since row 16 must be shown whole;
    // hence top row 2.
    QTest::newRow("below the grid scrolls down")
        << "" << QPoint(2, 11) << QPoint(150, 400) << QRect(QPoint(2, 11), QPoint(2, 16)) << 5 << 2;
    QTest::newRow("right of the grid")
        << "" << QPoint(5, 6) << QPoint(600, 100) << QRect(QPoint(5, 6), QPoint(8, 6)) << 3 << 1;
    QTest::newRow("above and left: diagonal")
        << "" << QPoint(4, 4) << QPoint(-30, -30) << QRect(QPoint(1, 1), QPoint(4, 4)) << 3 << 1;
    QTest::newRow("up from scrolled rows brings row 1 back")
        << "key Ctrl+End" << QPoint(2, 4) << QPoint(150, 10) << QRect(QPoint(2, 1), QPoint(2, 4))
        << 3 << 1;
}

void StringGridTest::dragBeyondCellsGrowsStepwise() {
    QFETCH(QString, setup);
    QFETCH(QPoint, pressed);
    QFETCH(QPoint, pointer);
    QFETCH(QRect, grown);
    QFETCH(int, steps);
    QFETCH(int, topRow);

    auto host = shownHost();
    TStringGrid& grid = *host->grid;
    run(grid, setup);
    host->picks.clear();

    QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier,
                      centreOf(grid, pressed.x(), pressed.y()));
    QElapsedTimer clock;
    clock.start();
    QTest::mouseMove(&grid, pointer);
    // No cell is under the pointer, so the move alone stretches nothing.
    QCOMPARE(grid.Selection(), QRect(pressed, pressed));

    // The wait keeps the event loop running, which the grid's timed steps need. The 5 seconds are
    // only an upper limit for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(grid.Selection(), grown, 5000);
    const qint64 elapsed = clock.elapsed();
    // Guards against growth in one jump. Only a minimum is checked, because a busy machine may
    // always be slower; 10 ms are allowed for timer rounding. With 60 ms a step, 9 steps must take
    // at least 9 * 60 - 10 = 530 ms.
    QVERIFY2(elapsed >= steps * TStringGrid::DragStepMs - 10,
             qPrintable(QStringLiteral("grew %1 cells in %2 ms").arg(steps).arg(elapsed)));
    // Time for three more steps, in which the range must not grow past the edge of the play cells.
    QTest::qWait(3 * TStringGrid::DragStepMs);
    QCOMPARE(grid.Selection(), grown);
    QCOMPARE(grid.TopRow(), topRow);
    QCOMPARE(QPoint(grid.Col(), grid.Row()), pressed);

    QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, pointer);
    // However far the range has grown, the release beyond the cells picks the row where the button
    // went down.
    QCOMPARE(joined(host->picks), QString::number(pressed.y()));
}

void StringGridTest::dragBackOntoCellsStopsGrowth() {
    auto host = shownHost();
    TStringGrid& grid = *host->grid;
    QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, centreOf(grid, 3, 12));
    QTest::mouseMove(&grid, QPoint(150, 10));
    // Row 12 was pressed, so reaching row 10 means that at least two steps have run and the growth
    // is really under way.
    QTRY_VERIFY_WITH_TIMEOUT(grid.Selection().top() <= 10, 5000);
    // There must still be room above; had the range reached row 1 already, standing still later
    // would prove nothing.
    QVERIFY(grid.Selection().top() >= 2);
    QTest::mouseMove(&grid, centreOf(grid, 4, 11));
    // Back on a cell, the range is set anew from the pressed cell to the one under the pointer.
    // Rows gained by the earlier steps are given up, which leaves columns 3 to 4 and rows 11 to
    // 12.
    QCOMPARE(grid.Selection(), QRect(QPoint(3, 11), QPoint(4, 12)));
    QTest::qWait(4 * TStringGrid::DragStepMs);
    QCOMPARE(grid.Selection(), QRect(QPoint(3, 11), QPoint(4, 12)));
    QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, centreOf(grid, 4, 11));
    QCOMPARE(joined(host->picks), QStringLiteral("12"));
}

namespace {

// What takes the input away from the grid while the left button is held on a play cell; it
// delivers the button's release, if at all, where the window system would. The point is
// the held cell in the host window's coordinates.
using InputTaken = std::function<void(Host& host, QPoint held)>;

// A modal dialog over the host, open for a few drag steps; whileOpen runs just before it
// closes.
void UnderModal(Host& host, const std::function<void(QDialog&)>& whileOpen, bool activated = true) {
    QDialog dialog(&host);
    dialog.resize(200, 100);
    if (!activated) {
        // A window type that no platform activates: the modal window that a window manager
        // keeps from taking the focus.
        dialog.setWindowFlags(Qt::ToolTip);
    }
    // The step is queued before exec(), because exec() does not return until the dialog is closed,
    // and it is this step that closes it.
    ModalScript script;
    script.then([&dialog, &host, whileOpen, activated](QWidget*) {
        // Makes sure the case is what it claims to be: the host has lost activation to the dialog,
        // or has kept it when activated is false.
        QCOMPARE(host.isActiveWindow(), !activated);
        // Long enough for several drag steps to show up, should the grid still be taking them
        // while the dialog is open.
        QTest::qWait(4 * TStringGrid::DragStepMs);
        whileOpen(dialog);
        dialog.close();
    });
    dialog.exec();
}

// Sent to the window and not to the grid, so that Qt picks the receiver and holds the event back
// where a modal window blocks the host.
void ReleaseOnHost(Host& host, QPoint held) {
    QTest::mouseRelease(host.windowHandle(), Qt::LeftButton, Qt::NoModifier, held);
}

} // namespace

// Columns of a test table pass through Qt's meta-type system, so the callable type is declared to
// it. The macro belongs at global scope, which is why it stands between the unnamed namespace and
// the tests.
Q_DECLARE_METATYPE(InputTaken)

void StringGridTest::aPickEndsWhenInputIsTaken_data() {
    QTest::addColumn<InputTaken>("taken");

    QTest::newRow("modal dialog, the release lost")
        << InputTaken([](Host& host, QPoint) { UnderModal(host, [](QDialog&) {}); });
    QTest::newRow("modal dialog, the release on it") << InputTaken([](Host& host, QPoint) {
        UnderModal(host, [](QDialog& dialog) {
            QTest::mouseRelease(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                QPoint(100, 50));
        });
    });
    // Qt drops input for a window that a modal window blocks, as it is on a real desktop.
    QTest::newRow("modal dialog, the release on the blocked window")
        << InputTaken([](Host& host, QPoint held) {
               UnderModal(host, [&host, held](QDialog&) { ReleaseOnHost(host, held); });
           });
    QTest::newRow("modal dialog that leaves the window active")
        << InputTaken([](Host& host, QPoint held) {
               const auto release = [&host, held](QDialog&) { ReleaseOnHost(host, held); };
               UnderModal(host, release, false);
           });
    QTest::newRow("Tab, then the release") << InputTaken([](Host& host, QPoint held) {
        QTest::keyClick(host.windowHandle(), Qt::Key_Tab);
        QVERIFY(host.after->hasFocus());
        ReleaseOnHost(host, held);
    });
    QTest::newRow("popup menu, then the release") << InputTaken([](Host& host, QPoint held) {
        QMenu menu(&host);
        menu.addAction(QStringLiteral("Eintrag"));
        menu.popup(host.mapToGlobal(QPoint(300, 300)));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QTest::qWait(4 * TStringGrid::DragStepMs);
        menu.close();
        ReleaseOnHost(host, held);
    });
    QTest::newRow("another window active, then the release")
        << InputTaken([](Host& host, QPoint held) {
               QWidget other;
               other.setGeometry(600, 100, 100, 100);
               other.show();
               other.activateWindow();
               QVERIFY(QTest::qWaitForWindowActive(&other));
               QTest::qWait(4 * TStringGrid::DragStepMs);
               ReleaseOnHost(host, held);
               other.close();
               host.activateWindow();
               QVERIFY(QTest::qWaitForWindowActive(&host));
           });
    QTest::newRow("grid disabled, the release, enabled") << InputTaken([](Host& host, QPoint held) {
        host.grid->setEnabled(false);
        QTest::qWait(4 * TStringGrid::DragStepMs);
        ReleaseOnHost(host, held);
        host.grid->setEnabled(true);
    });
    QTest::newRow("grid hidden, the release, shown") << InputTaken([](Host& host, QPoint held) {
        host.grid->hide();
        QTest::qWait(4 * TStringGrid::DragStepMs);
        ReleaseOnHost(host, held);
        host.grid->show();
    });
}

// The pick under way ends without a pick, its drag steps stop, and the next click picks the
// row it is on.
void StringGridTest::aPickEndsWhenInputIsTaken() {
    QFETCH(InputTaken, taken);
    ModalGuard guard;
    auto host = shownHost();
    TStringGrid& grid = *host->grid;
    // The held point in host coordinates: the centre of (2, 13) is (141, 257) in the grid, which
    // lies at (8, 144), so the press goes to (149, 401).
    const QPoint held = grid.mapTo(host.get(), centreOf(grid, 2, 13));
    QTest::mousePress(host->windowHandle(), Qt::LeftButton, Qt::NoModifier, held);
    // The press moves the current cell at once; the pick itself would come with the release.
    QCOMPARE(QPoint(grid.Col(), grid.Row()), QPoint(2, 13));

    TimerTicks ticks(&grid);
    taken(*host, held);
    // QVERIFY and QCOMPARE return from the function they stand in. A failure inside the callable
    // leaves only that callable, so the test has to ask for it here and stop.
    QVERIFY(!QTest::currentTestFailed());
    QTest::qWait(3 * TStringGrid::DragStepMs);
    // Kept before the next click, so that ticks from the time the input was taken can be told
    // apart from ticks that the click might cause.
    const int ticksWhileTaken = ticks.count;

    // The release, wherever it went, picked nothing; the next click picks its own row.
    const QPoint next = grid.mapTo(host.get(), centreOf(grid, 3, 6));
    QTest::mouseClick(host->windowHandle(), Qt::LeftButton, Qt::NoModifier, next);
    // The picks were never cleared since the host was made, so a lone 6 also shows that row 13 was
    // not picked at any time in between.
    QCOMPARE(joined(host->picks), QStringLiteral("6"));
    QCOMPARE(QPoint(grid.Col(), grid.Row()), QPoint(3, 6));
    QCOMPARE(grid.Selection(), QRect(3, 6, 1, 1));
    // No drag step ran once the input was taken, nor after the click.
    QCOMPARE(ticksWhileTaken, 0);
    QTest::qWait(3 * TStringGrid::DragStepMs);
    QCOMPARE(ticks.count, 0);
    QVERIFY(!guard.fired());
}

namespace {

// Colours compared by their RGB value alone.
QColor pixelAt(const QImage& image, QPoint p) {
    return QColor::fromRgb(image.pixel(p));
}

// QColor's comparison also looks at how a colour is specified and at more than 8 bits a channel.
// Palette colours are therefore rebuilt from their RGB value, as pixelAt() does for the image.
QColor plain(const QColor& colour) {
    return QColor::fromRgb(colour.rgb());
}

// Renders the grid into an image of one fixed pixel format. The tests use widget coordinates as
// image coordinates, which holds as long as the device pixel ratio is 1.
QImage grabOf(TStringGrid& grid) {
    return grid.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

void StringGridTest::painting() {
    auto host = shownHost();
    TStringGrid& grid = *host->grid;
    const QPalette pal = grid.palette();
    grid.setCells(1, 0, QStringLiteral("Anna"));
    grid.setCells(0, 1, QStringLiteral("Einer"));
    // shownHost() leaves the focus in the grid, so it has to be moved away to see the unfocused
    // look. The two texts written above are in cells that are not probed; the cells checked at
    // their centre are empty, so no letter can colour the pixel.
    host->before->setFocus();

    // Not focused: the current cell (1, 1) shows highlighted.
    QImage image = grabOf(grid);
    const QRect current = grid.cellRect(1, 1);
    const QRect other = grid.cellRect(3, 5);
    const QRect label = grid.cellRect(0, 5);
    QCOMPARE(pixelAt(image, current.center()), plain(pal.color(QPalette::Highlight)));
    QCOMPARE(pixelAt(image, current.topLeft()), plain(pal.color(QPalette::Highlight)));
    QCOMPARE(pixelAt(image, other.center()), plain(pal.color(QPalette::Base)));
    // Fixed cells: button face with a raised edge.
    QCOMPARE(pixelAt(image, label.center()), plain(pal.color(QPalette::Button)));
    QCOMPARE(pixelAt(image, label.topLeft()), plain(pal.color(QPalette::Light)));
    QCOMPARE(pixelAt(image, label.bottomRight()), plain(pal.color(QPalette::Dark)));
    // Grid lines: after fixed cells dark, between play cells light grey.
    QCOMPARE(pixelAt(image, QPoint(label.right() + 1, label.center().y())), QColor(Qt::black));
    // The line under the names lies one pixel below row 0, at 19 + 1 = 20, and is checked at the
    // column of the play cell.
    QCOMPARE(pixelAt(image, QPoint(other.center().x(), grid.cellRect(3, 0).bottom() + 1)),
             QColor(Qt::black));
    QCOMPARE(pixelAt(image, QPoint(other.right() + 1, other.center().y())),
             QColor(0xc0, 0xc0, 0xc0));
    QCOMPARE(pixelAt(image, QPoint(other.center().x(), other.bottom() + 1)),
             QColor(0xc0, 0xc0, 0xc0));
    // Row 16 reaches the border's last line: its 17th pixel row is cell, the next is border.
    const QRect row16 = grid.cellRect(3, 16);
    QCOMPARE(pixelAt(image, QPoint(row16.center().x(), row16.bottom())),
             plain(pal.color(QPalette::Base)));
    QCOMPARE(row16.bottom(), grid.contentsRect().bottom());

    // Focused: the current cell unhighlighted with a dotted frame; the rest of the range
    // highlighted.
    grid.setFocus();
    // The range is now (1, 1) to (1, 2) with (1, 2) as the current cell, which gives one cell of
    // each kind: current, in the range, and (2, 2) outside it.
    run(grid, QStringLiteral("key Shift+Down"));
    image = grabOf(grid);
    const QRect focused = grid.cellRect(1, 2);
    QCOMPARE(pixelAt(image, focused.center()), plain(pal.color(QPalette::Base)));
    // The frame has a dot on the corner pixel and on each second pixel after it: offsets 0 and 2
    // show the text colour, offset 1 the background.
    QCOMPARE(pixelAt(image, focused.topLeft()), plain(pal.color(QPalette::Text)));
    QCOMPARE(pixelAt(image, focused.topLeft() + QPoint(1, 0)), plain(pal.color(QPalette::Base)));
    QCOMPARE(pixelAt(image, focused.topLeft() + QPoint(2, 0)), plain(pal.color(QPalette::Text)));
    QCOMPARE(pixelAt(image, grid.cellRect(1, 1).center()), plain(pal.color(QPalette::Highlight)));
    QCOMPARE(pixelAt(image, grid.cellRect(2, 2).center()), plain(pal.color(QPalette::Base)));

    // Scrolled: row 16 drawn whole, the space below it blank.
    run(grid, QStringLiteral("key Ctrl+End"));
    image = grabOf(grid);
    const QRect last = grid.cellRect(8, 16);
    QCOMPARE(last.height(), 18);
    // Row 16 now ends at 304. The line follows at 305, and 314, ten pixels below the cell, is
    // blank space within the frame.
    QCOMPARE(pixelAt(image, QPoint(last.center().x(), last.bottom() + 1)),
             QColor(0xc0, 0xc0, 0xc0));
    QCOMPARE(pixelAt(image, QPoint(last.center().x(), last.bottom() + 10)),
             plain(pal.color(QPalette::Base)));
}

void StringGridTest::textIsClippedToItsCell() {
    auto host = shownHost();
    TStringGrid& grid = *host->grid;
    // The focus stays away from the grid for both images, so that they can differ in the written
    // text alone and not in a focus frame.
    host->before->setFocus();
    const QImage blank = grabOf(grid);
    grid.setCells(2, 5, QStringLiteral("WWWWWWWWWWWWWWWWWW"));
    // Column 8 ends right at the frame, so text running out of it would show up on the border.
    grid.setCells(8, 7, QStringLiteral("88888888888888888888"));
    const QImage written = grabOf(grid);

    const QRect cell = grid.cellRect(2, 5);
    // Finds the smallest rectangle around the pixels that differ between the two images within the
    // area. If nothing differs the rectangle stays empty, which the check below takes as "no text
    // drawn".
    auto inkIn = [&](const QRect& area) {
        QRect ink;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (blank.pixel(x, y) != written.pixel(x, y)) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        return ink;
    };
    // The text starts 2 pixels in from the cell's left and top edges.
    const QRect ink = inkIn(cell);
    QVERIFY(!ink.isEmpty());
    // The first letter may leave a pixel or two free at its own left side, so anything from 2 to 4
    // pixels after the cell's edge is accepted.
    QVERIFY2(ink.left() >= cell.left() + 2 && ink.left() <= cell.left() + 4,
             qPrintable(QString::number(ink.left() - cell.left())));
    QVERIFY(ink.top() >= cell.top() + 2);
    // Nothing outside the two cells changed: not the neighbours, not the border.
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            if (cell.contains(x, y) || grid.cellRect(8, 7).contains(x, y)) {
                continue;
            }
            if (blank.pixel(x, y) != written.pixel(x, y)) {
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 changed").arg(x).arg(y)));
            }
        }
    }
}

// Alt+Shift+Up/Down step over the rows that are no stop to the next one that way, in the browse
// column and without a pick; where none is left, the cell stays and the grid says so.
void StringGridTest::browseStops_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QPoint>("current");
    QTest::addColumn<QString>("missing"); // noBrowseStop, "up" or "down" each

    QTest::newRow("down over the rows between") << "stops 3,7,13; browse 2"
                                                << "key Alt+Shift+Down*2" << QPoint(2, 7) << "";
    QTest::newRow("up from the last row") << "stops 3,7,13; browse 2; key Alt+End"
                                          << "key Alt+Shift+Up" << QPoint(2, 13) << "";
    QTest::newRow("down from a stop goes on") << "stops 3,4; browse 1; key Alt+Down*2"
                                              << "key Alt+Shift+Down" << QPoint(1, 4) << "";
    QTest::newRow("none below: the cell stays") << "stops 3; browse 1; key Alt+Down*5"
                                                << "key Alt+Shift+Down" << QPoint(1, 6) << "down";
    QTest::newRow("none above: the cell stays") << "stops 9; browse 3; key Alt+Down*8"
                                                << "key Alt+Shift+Up" << QPoint(3, 9) << "up";
    QTest::newRow("the first row, upwards") << "stops 1,2; browse 1"
                                            << "key Alt+Shift+Up" << QPoint(1, 1) << "up";
    QTest::newRow("the last row, downwards") << "stops 16; browse 2; key Alt+End"
                                             << "key Alt+Shift+Down" << QPoint(2, 16) << "down";
    QTest::newRow("no stops at all")
        << "stops; browse 2"
        << "key Alt+Shift+Down; key Alt+Shift+Up" << QPoint(1, 1) << "down up";
    QTest::newRow("from another column into the browse column")
        << "stops 5,12; click 6,8; browse 2"
        << "key Alt+Shift+Down" << QPoint(2, 12) << "";
    QTest::newRow("PgDn as Down") << "stops 3,7,13; browse 2"
                                  << "key Alt+Shift+PgDown*2" << QPoint(2, 7) << "";
    QTest::newRow("PgUp as Up, none above")
        << "stops 3,7,13; browse 2; key Alt+End"
        << "key Alt+Shift+PgUp*3; key Alt+Shift+PgUp" << QPoint(2, 3) << "up";
    QTest::newRow("to the last row, scrolled into view")
        << "stops 1,16; browse 4"
        << "key Alt+Shift+Down" << QPoint(4, 16) << "";
}

void StringGridTest::browseStops() {
    QFETCH(QString, setup);
    QFETCH(QString, script);
    QFETCH(QPoint, current);
    QFETCH(QString, missing);

    auto host = shownHost();
    TStringGrid& grid = *host->grid;
    QStringList said;
    QObject::connect(&grid, &TStringGrid::noBrowseStop, &grid, [&said](bool up) {
        said << (up ? QStringLiteral("up") : QStringLiteral("down"));
    });
    run(grid, setup);
    host->picks.clear();
    run(grid, script);

    QCOMPARE(QPoint(grid.Col(), grid.Row()), current);
    QCOMPARE(said.join(QLatin1Char(' ')), missing);
    QCOMPARE(joined(host->picks), QString());
    QVERIFY(!grid.cellRect(current.x(), current.y()).isEmpty());
    QVERIFY(!host->keys.contains(Qt::Key_Up) && !host->keys.contains(Qt::Key_Down));
}

// Alt+Right and Alt+Left read the current row in the next played column that way, wrapping,
// from the browse column on; a move of the current cell or a new browse column starts again.
void StringGridTest::sideReads_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("reads"); // "col,row" each

    QTest::newRow("one player: no other column") << "played 1; browse 1"
                                                 << "key Alt+Right; key Alt+Left"
                                                 << "0,1 0,1";
    QTest::newRow("two players, right wraps") << "played 2; browse 1; key Alt+Down*8"
                                              << "key Alt+Right*3"
                                              << "2,9 1,9 2,9";
    QTest::newRow("two players, from the second") << "played 2; browse 2"
                                                  << "key Alt+Left*2"
                                                  << "1,1 2,1";
    QTest::newRow("four players, right from the third") << "played 4; browse 3"
                                                        << "key Alt+Right*3"
                                                        << "4,1 1,1 2,1";
    QTest::newRow("four players, left wraps") << "played 4; browse 1"
                                              << "key Alt+Left*2"
                                              << "4,1 3,1";
    QTest::newRow("four players, back and forth") << "played 4; browse 2"
                                                  << "key Alt+Right; key Alt+Right; key Alt+Left"
                                                  << "3,1 4,1 3,1";
    QTest::newRow("a browse step starts again") << "played 4; browse 2"
                                                << "key Alt+Right*2; key Alt+Down; key Alt+Right"
                                                << "3,1 4,1 3,2";
    QTest::newRow("a new browse column starts again") << "played 4; browse 1"
                                                      << "key Alt+Right*2; browse 3; key Alt+Right"
                                                      << "2,1 3,1 4,1";
    QTest::newRow("seats that do not play are left out") << "played 3; click 7,5; browse 3"
                                                         << "key Alt+Right*2"
                                                         << "1,5 2,5";
}

void StringGridTest::sideReads() {
    QFETCH(QString, setup);
    QFETCH(QString, script);
    QFETCH(QString, reads);

    auto host = shownHost();
    TStringGrid& grid = *host->grid;
    run(grid, setup);
    const QPoint before(grid.Col(), grid.Row());
    QStringList read;
    QObject::connect(&grid, &TStringGrid::sideCellRead, &grid, [&read, &grid](int col, int row) {
        read << QStringLiteral("%1,%2").arg(col).arg(row);
        // The current cell stays where it was.
        QCOMPARE(row, grid.Row());
    });
    host->picks.clear();
    run(grid, script);

    QCOMPARE(read.join(QLatin1Char(' ')), reads);
    QCOMPARE(joined(host->picks), QString());
    if (!script.contains(QLatin1String("Alt+Down"))) {
        QCOMPARE(QPoint(grid.Col(), grid.Row()), before);
    }
}

void StringGridTest::accessibleTable() {
    auto host = shownHost();
    TStringGrid& grid = *host->grid;
    grid.setCells(1, 0, QStringLiteral("Anna"));
    grid.setCells(2, 0, QStringLiteral("Bernd"));
    grid.setCells(0, 1, QStringLiteral("Einer"));
    grid.setCells(0, 12, QStringLiteral("Quintolo"));
    grid.setCells(2, 12, QStringLiteral("50"));

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&grid);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Table);
    QAccessibleTableInterface* table = iface->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 16);
    QCOMPARE(table->columnCount(), 8);
    QCOMPARE(table->columnDescription(1), QStringLiteral("Bernd"));
    QCOMPARE(table->rowDescription(11), QStringLiteral("Quintolo"));
    QVERIFY(!table->cellAt(16, 0));
    QVERIFY(!table->cellAt(0, 8));
    QVERIFY(!table->cellAt(-1, 0));

    // Through the table only the current cell's column answers with its cells.
    run(grid, QStringLiteral("click 2,3"));
    QAccessibleInterface* cell = table->cellAt(11, 1);
    QVERIFY(cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("Quintolo, Bernd: 50"));
    QCOMPARE(cell->parent(), iface);
    QCOMPARE(cell->rect(), QRect(grid.mapToGlobal(grid.cellRect(2, 12).topLeft()), QSize(55, 18)));
    QAccessibleTableCellInterface* tableCell = cell->tableCellInterface();
    QVERIFY(tableCell);
    QCOMPARE(tableCell->rowIndex(), 11);
    QCOMPARE(tableCell->columnIndex(), 1);
    QCOMPARE(tableCell->table(), iface);
    QCOMPARE(tableCell->columnHeaderCells().size(), 1);
    QCOMPARE(tableCell->columnHeaderCells().first()->text(QAccessible::Name),
             QStringLiteral("Bernd"));
    QCOMPARE(tableCell->columnHeaderCells().first()->role(), QAccessible::ColumnHeader);
    QCOMPARE(tableCell->rowHeaderCells().first()->text(QAccessible::Name),
             QStringLiteral("Quintolo"));
    QCOMPARE(tableCell->rowHeaderCells().first()->role(), QAccessible::RowHeader);
    QCOMPARE(table->cellAt(11, 1), cell); // the same object each time
    QVERIFY(table->cellAt(11, 0)->state().invisible);
    QCOMPARE(table->cellAt(11, 0), table->cellAt(11, 0));

    // Children: every cell of the grid row by row, headers included.
    QCOMPARE(iface->childCount(), 9 * 17);
    QCOMPARE(iface->child(1)->text(QAccessible::Name), QStringLiteral("Anna"));
    QCOMPARE(iface->child(1)->role(), QAccessible::ColumnHeader);
    QCOMPARE(iface->child(9)->text(QAccessible::Name), QStringLiteral("Einer"));
    QCOMPARE(iface->child(9)->role(), QAccessible::RowHeader);
    QCOMPARE(iface->child(12 * 9 + 2), cell);
    QCOMPARE(iface->indexOfChild(cell), 12 * 9 + 2);
    QVERIFY(!iface->child(9 * 17));
    const QPoint inCell = grid.mapToGlobal(grid.cellRect(2, 12).center());
    QCOMPARE(iface->childAt(inCell.x(), inCell.y()), cell);
}

// Assistive technology sees as many player columns as play: the headers and cells of the other
// seats are not shown, the current cell standing there neither, which reads "kein Spieler".
void StringGridTest::playedSeats_data() {
    QTest::addColumn<int>("played");
    QTest::addColumn<QPoint>("current");

    QTest::newRow("one seat") << 1 << QPoint(1, 1);
    QTest::newRow("two seats") << 2 << QPoint(2, 9);
    QTest::newRow("four seats, current in a seat that does not play") << 4 << QPoint(6, 3);
    QTest::newRow("all eight") << 8 << QPoint(8, 16);
}

void StringGridTest::playedSeats() {
    QFETCH(int, played);
    QFETCH(QPoint, current);

    auto host = shownHost();
    TStringGrid& grid = *host->grid;
    grid.setCells(0, current.y(), QStringLiteral("Zeile"));
    for (int col = 1; col <= played; ++col) {
        grid.setCells(col, 0, QStringLiteral("Spieler %1").arg(col));
    }
    grid.setPlayedColumns(played);
    grid.setCurrentCell(current.x(), current.y());

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&grid);
    QAccessibleTableInterface* table = iface->tableInterface();
    QCOMPARE(table->columnCount(), played);
    QCOMPARE(table->rowCount(), 16);
    const auto child = [iface](int col, int row) {
        return iface->child(row * TStringGrid::ColCount + col);
    };
    for (int col = 1; col <= TStringGrid::LastCol; ++col) {
        const bool seat = col <= played;
        QCOMPARE(child(col, 0)->state().invisible, !seat);
        QCOMPARE(child(col, current.y())->state().invisible, !seat);
    }
    const QString name = child(current.x(), current.y())->text(QAccessible::Name);
    QCOMPARE(name, current.x() <= played
                       ? QStringLiteral("Zeile, Spieler %1: leer").arg(current.x())
                       : QStringLiteral("Zeile, kein Spieler"));
    // Through the table only the current cell's column answers with a cell that is shown; the
    // others, up to the last seat, with stand-ins never shown, no children of the table, whose
    // spans and headers the platform bridge reads all the same.
    for (int column = 0; column < TStringGrid::LastCol; ++column) {
        QAccessibleInterface* at = table->cellAt(current.y() - 1, column);
        QVERIFY(at);
        QCOMPARE(at->text(QAccessible::Name), grid.accessibleCellText(column + 1, current.y()));
        QVERIFY(at->tableCellInterface());
        QCOMPARE(at->tableCellInterface()->rowExtent(), 1);
        QCOMPARE(at->tableCellInterface()->columnIndex(), column);
        if (column == current.x() - 1) {
            QCOMPARE(at, child(current.x(), current.y()));
        } else {
            QVERIFY(at->state().invisible);
            QCOMPARE(iface->indexOfChild(at), -1);
        }
    }
}

void StringGridTest::accessibleCellsFollowTheGrid() {
    auto host = shownHost();
    TStringGrid& grid = *host->grid;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&grid);
    QAccessibleTableInterface* table = iface->tableInterface();
    const auto cellAt = [iface](int row, int column) {
        return iface->child((row + 1) * TStringGrid::ColCount + column + 1);
    };
    QAccessibleInterface* first = cellAt(0, 0);

    // Texts are read live.
    QCOMPARE(first->text(QAccessible::Name), QString());
    grid.setCells(1, 1, QStringLiteral("---"));
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral(": ---"));
    grid.setCells(0, 1, QStringLiteral("Einer"));
    grid.setCells(1, 0, QStringLiteral("Anna"));
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Einer, Anna: ---"));

    // Focus and selection follow the current cell.
    QCOMPARE(iface->focusChild(), first);
    QVERIFY(first->state().focused);
    QVERIFY(first->state().selected);
    run(grid, QStringLiteral("key Shift+Down; key Shift+Right"));
    QAccessibleInterface* moved = cellAt(1, 1);
    QCOMPARE(iface->focusChild(), moved);
    QVERIFY(moved->state().focused);
    QVERIFY(!first->state().focused);
    QVERIFY(first->state().selected);
    QCOMPARE(table->selectedCellCount(), 4);
    QVERIFY(table->selectedCells().contains(cellAt(0, 1)));
    QVERIFY(!cellAt(2, 0)->state().selected);
    // The range is the player's: no cell offers itself to be selected from outside, which a
    // screen reader would take for a cell left out ("not selected").
    QVERIFY(!first->state().selectable);
    QVERIFY(!cellAt(2, 0)->state().selectable);

    // A row scrolled out of view is reported as not shown.
    run(grid, QStringLiteral("key Ctrl+End"));
    QVERIFY(first->state().invisible);
    QVERIFY(!cellAt(15, 7)->state().invisible);
    QCOMPARE(table->selectedRowCount(), 0);
    host->before->setFocus();
    QVERIFY(!iface->focusChild());
    QVERIFY(!cellAt(15, 7)->state().focused);
}

void StringGridTest::accessibleCellsGoWithTheGrid() {
    auto grid = std::make_unique<TStringGrid>();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid.get());
    const QAccessible::Id cellId =
        QAccessible::uniqueId(iface->child(4 * TStringGrid::ColCount + 4));
    const QAccessible::Id headerId = QAccessible::uniqueId(iface->child(4));
    QVERIFY(QAccessible::accessibleInterface(cellId));
    grid.reset();
    QVERIFY(!QAccessible::accessibleInterface(cellId));
    QVERIFY(!QAccessible::accessibleInterface(headerId));
}

void StringGridTest::tooltipIsNotTheDescription() {
    TStringGrid grid;
    QVERIFY(!grid.toolTip().isEmpty()); // the mouse's hint
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&grid);
    // Qt's standard accessible widget falls back to the tooltip when no description is set. Here
    // the description has to stay empty until one is given.
    QCOMPARE(iface->text(QAccessible::Description), QString());
    grid.setAccessibleName(QStringLiteral("Punktetabelle"));
    grid.setAccessibleDescription(QStringLiteral("Spielstand"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Punktetabelle"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Spielstand"));
}

namespace {

// A grid with names and row labels, in a window whose status bar records what is heard.
struct HeardGrid {
    // The window has to come first among the members: the grid and the bar are created with it as
    // parent, and it deletes them.
    QWidget window;
    TStringGrid* grid = new TStringGrid(&window);
    TStatusBar* bar = new TStatusBar({60, 100}, &window);
    QStringList heard;

    HeardGrid() {
        QObject::connect(bar, &TStatusBar::announced, bar,
                         [this](const QString& text) { heard << text; });
        const QStringList labels{"Einer",      "Zweier",     "Dreier",     "Vierer",
                                 "Fünfer",     "Sechser",    "3er-Pasch",  "4er-Pasch",
                                 "Full House", "kl. Straße", "gr. Straße", "Quintolo",
                                 "Chance",     "S. 1-6",     "Bonus",      "Summe"};
        // The labels count from 0 and the grid's rows from 1, so the list must have as many
        // entries as LastRow. The tests rely on the order: row 4 is "Vierer", row 13 "Chance", and
        // rows 14 to 16 are the sums.
        for (int row = 1; row <= TStringGrid::LastRow; ++row) {
            grid->setCells(0, row, labels[row - 1]);
        }
        grid->setCells(1, 0, QStringLiteral("Anna"));
        grid->setCells(2, 0, QStringLiteral("Bert"));
        // Lets anything that these first writes set off run now, so that it cannot be mixed up
        // with what a test writes later.
        QCoreApplication::processEvents();
    }

    // Writes "C,R=text" cells separated by ';'; "|" returns to the event loop in between.
    void write(const QString& script) {
        for (const QString& batch : script.split(QLatin1Char('|'))) {
            for (const QString& step : batch.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const QPoint at = parsePoint(step.section(QLatin1Char('='), 0, 0));
                // Everything after the equals sign is the text, so "1,4=" empties the cell.
                grid->setCells(at.x(), at.y(), step.section(QLatin1Char('='), 1));
            }
            // The end of a batch. Cells written without returning to the event loop count as one
            // move and give at most one message in these tests; the bar "|" is what separates two
            // moves.
            QCoreApplication::processEvents();
        }
    }
};

} // namespace

void StringGridTest::cellsReadWithTheirHeaders_data() {
    QTest::addColumn<QString>("writes");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<bool>("offered"); // the owner calls empty cells of column 1 "frei, 7"
    QTest::addColumn<QString>("name");
    QTest::newRow("a written cell") << "1,13=18" << QPoint(1, 13) << false << "Chance, Anna: 18";
    QTest::newRow("crossed out") << "2,2=---" << QPoint(2, 2) << false << "Zweier, Bert: ---";
    QTest::newRow("an empty cell") << "" << QPoint(2, 13) << false << "Chance, Bert: leer";
    QTest::newRow("a sum") << "1,16=45" << QPoint(1, 16) << false << "Summe, Anna: 45";
    QTest::newRow("what the owner calls an empty cell")
        << "" << QPoint(1, 10) << true << "kl. Straße, Anna: frei, 7";
    QTest::newRow("the owner's word, another column")
        << "" << QPoint(2, 10) << true << "kl. Straße, Bert: leer";
    QTest::newRow("the owner's word, a written cell")
        << "1,10=30" << QPoint(1, 10) << true << "kl. Straße, Anna: 30";
    // A column without a name is no player's: its empty cells say nothing.
    QTest::newRow("an empty cell without a player") << "" << QPoint(5, 13) << false << "";
    QTest::newRow("a written cell without a player")
        << "5,13=17" << QPoint(5, 13) << false << "Chance: 17";
    QTest::newRow("a new name") << "1,0=Cleo;1,4=12" << QPoint(1, 4) << false << "Vierer, Cleo: 12";
}

// Every play cell reads its row label and its column's player with what it holds, wherever a
// screen reader meets it: on the focus, in flat review, in Where Am I.
void StringGridTest::cellsReadWithTheirHeaders() {
    QFETCH(QString, writes);
    QFETCH(QPoint, cell);
    QFETCH(bool, offered);
    QFETCH(QString, name);
    HeardGrid g;
    if (offered) {
        g.grid->setEmptyCellText(
            [](int col, int) { return col == 1 ? QStringLiteral("frei, 7") : QString(); });
    }
    g.write(writes);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(g.grid);
    QVERIFY(table);
    QCOMPARE(table->child(cell.y() * TStringGrid::ColCount + cell.x())->text(QAccessible::Name),
             name);
    QCOMPARE(g.grid->accessibleCellText(cell.x(), cell.y()), name);
}

// What a cell reads is its own; the owner says what a pick means.
void StringGridTest::writtenCellsSayNothing() {
    HeardGrid g;
    g.write(QStringLiteral("1,4=12;1,14=12;1,15=0;1,16=12|2,2=---"));
    QCOMPARE(g.heard, QStringList());
}

void StringGridTest::focusComingInIsHeard_data() {
    QTest::addColumn<QString>("setup");  // keys or clicks on the grid before the focus leaves
    QTest::addColumn<QString>("cells");  // cells written meanwhile
    QTest::addColumn<QString>("comeIn"); // "tab", "backtab" or "click C,R"
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("Tab, first time") << ""
                                     << ""
                                     << "tab" << QStringList{"Einer, Anna"};
    QTest::newRow("Tab back, to a cell with points")
        << "key Down*4;key Right"
        << "2,5=15"
        << "backtab" << QStringList{"Fünfer, Bert: 15"};
    // A click is a pick, and what the pick writes is heard.
    QTest::newRow("a click") << ""
                             << ""
                             << "click 2,13" << QStringList{};
    QTest::newRow("an unnamed column") << "key End"
                                       << ""
                                       << "tab" << QStringList{"Einer"};
    // The grid's own name (set here by "name"): Qt 6.8's screen readers do not read it.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    const QStringList named{"Punktetabelle: Einer, Anna"};
#else
    const QStringList named{"Einer, Anna"};
#endif
    QTest::newRow("a named grid") << "name Punktetabelle"
                                  << ""
                                  << "tab" << named;
    // Back with its window, after a box: the screen reader reads the cell itself.
    QTest::newRow("back with the window") << "key Down"
                                          << ""
                                          << "window" << QStringList{};
}

// Only the coming in is heard this way; moves inside the grid say nothing of their own.
void StringGridTest::focusComingInIsHeard() {
    QFETCH(QString, setup);
    QFETCH(QString, cells);
    QFETCH(QString, comeIn);
    QFETCH(QStringList, heard);
    HeardGrid g;
    auto* before = new QPushButton(QStringLiteral("vorher"), &g.window);
    auto* after = new QPushButton(QStringLiteral("nachher"), &g.window);
    QWidget::setTabOrder(before, g.grid);
    QWidget::setTabOrder(g.grid, after);
    g.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&g.window));
    g.grid->setFocus();
    if (setup.startsWith(QLatin1String("name "))) {
        g.grid->setAccessibleName(setup.mid(5));
    } else {
        run(*g.grid, setup);
    }
    g.write(cells);
    (comeIn == QLatin1String("backtab") ? after : before)->setFocus();
    if (comeIn == QLatin1String("window")) {
        g.grid->setFocus();
    }
    QCoreApplication::processEvents();
    g.heard.clear();
    if (comeIn == QLatin1String("window")) {
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!g.grid->hasFocus());
        other.close();
        g.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&g.window));
    } else if (comeIn == QLatin1String("tab")) {
        QTest::keyClick(before, Qt::Key_Tab);
    } else if (comeIn == QLatin1String("backtab")) {
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
        run(*g.grid, comeIn);
    }
    QVERIFY(g.grid->hasFocus());
    QTRY_COMPARE(g.heard, heard);
    QTest::qWait(20);
    QCOMPARE(g.heard, heard);
    run(*g.grid, QStringLiteral("key Down;key Left"));
    QCoreApplication::processEvents();
    QCOMPARE(g.heard, heard);
}

QTEST_MAIN(StringGridTest)
#include "tst_string_grid.moc"

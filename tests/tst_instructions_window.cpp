#include "dialogs/instructions_window.h"

#include "controls/bit_button.h"
#include "dialogs/instructions_text.h"
#include "support/shown_window.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWindow>
#include <QtTest>

using namespace quintolo;
using quintolo::test::showAndAnswer;

namespace {

// The instructions as they must read, line by line; several lines end in a blank.
const QStringList kExpectedLines = {
    QStringLiteral("Zu Beginn des Spieles müssen Sie die Anzahl der Spieler (max. 4) und "),
    QStringLiteral("deren Namen eingeben."),
    QStringLiteral(""),
    QStringLiteral("Jeder Spieler hat zwei mal die Möglichkeit, seinen Wurf zu verbessern. "),
    QStringLiteral("Dazu klickt er die Würfel, die noch einmal gewürfelt werden sollen, an. "),
    QStringLiteral("Durch \"Neu würfeln\" werden die ausgewählten Würfel noch einmal "),
    QStringLiteral("gewürfelt."),
    QStringLiteral("Um einen Wurf zu werten, klickt der Spieler in die entsprechende Zeile "),
    QStringLiteral("der "),
    QStringLiteral("Tabelle."),
    QStringLiteral("Gelingt es einem Spieler, ein zweites (drittes...) mal einen Quintolo zu "),
    QStringLiteral("erwürfeln, dann muß er den Wurf als Quintolo werten lassen und dafür eine "),
    QStringLiteral("andere Zeile streichen. Für jeden weiteren Quintolo gibt es 100 "),
    QStringLiteral("Sonderpunkte."),
    QStringLiteral("Wenn die Summe der Zeilen 1-6 mehr als 63 Punkte ergibt, gibt es 35 "),
    QStringLiteral("Sonderpunkte."),
};

// The first screen line of the memo that breaks the wrap rule, or an empty text: every line
// fits the visible width, and a line that is broken off where it has no blank at its end
// holds no blank it could have been broken at.
QString wrapFault(QPlainTextEdit* memo) {
    // The viewport is the area inside the frame and beside the scroll bar, so this is the width
    // the text really has, less than that of the memo itself.
    const int width = memo->viewport()->width();
    // A block is one line of the text as stored; its layout holds the screen lines it was wrapped
    // into. Both loops stop at the first fault, so the message names the topmost one.
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QString text = block.text().mid(line.textStart(), line.textLength());
            const QString where = QStringLiteral("block %1, line %2 \"%3\"")
                                      .arg(block.blockNumber())
                                      .arg(i)
                                      .arg(text.left(40));
            // x() is added because a line may start right of the viewport's edge, and its text
            // width alone would then miss an overrun.
            if (line.x() + line.naturalTextWidth() > width) {
                return where + QStringLiteral(" is %1 px wide, the field shows %2")
                                   .arg(line.naturalTextWidth())
                                   .arg(width);
            }
            // The last screen line of a block ends because the text ends, not because it was
            // wrapped, so it may end in any character. With three screen lines, i = 0 and i = 1
            // count as broken, i = 2 does not.
            const bool broken = i + 1 < layout->lineCount();
            if (broken && !text.endsWith(QLatin1Char(' ')) && text.contains(QLatin1Char(' '))) {
                return where + QStringLiteral(" is broken inside a word after a blank");
            }
        }
    }
    return {};
}

} // namespace

// Qt Test runs the private slots as tests in the order declared here. A slot whose name ends in
// _data fills the table for the slot of the same name without the suffix, which then runs once for
// each row, so the two names must change together.
class InstructionsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void memoSettings();
    void text_data();
    void text();
    void wrapsAtBlanksOnly();
    void aLongWordBreaksInsideTheField_data();
    void aLongWordBreaksInsideTheField();
    void openingState();
    void editsAreNotKept();
    void enterInMemoBreaksLineTabEnterCloses();
    void okButtonCloses_data();
    void okButtonCloses();
    void escapeDoesNothing();
    void resizingMovesNothing_data();
    void resizingMovesNothing();
};

// Looks at a window that is never shown, so the values have to be in place once the constructor is
// done. Later tests build on some of them: tabChangesFocus lets Tab reach the button, and the
// default button makes it worth checking that Enter in the memo still breaks a line.
void InstructionsWindowTest::memoSettings() {
    TfrmAnleitung window;
    QPlainTextEdit* memo = window.Memo1;
    QCOMPARE(memo->font().pixelSize(), 16);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A vertical bar that is always there keeps the viewport's width the same however long the
    // text grows, so typing cannot change the wrap width.
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!memo->isReadOnly());
    QVERIFY(memo->tabChangesFocus());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(memo);
    QVERIFY(face);
    QVERIFY(!face->text(QAccessible::Name).isEmpty());
    // A screen reader gets the memo's content as its accessible value, which has to be the
    // complete text, line breaks included.
    QCOMPARE(face->text(QAccessible::Value), InstructionsText());
    QCOMPARE(QAccessible::queryAccessibleInterface(window.BitBtn1)->text(QAccessible::Name),
             QStringLiteral("OK"));

    QCOMPARE(window.BitBtn1->text(), QStringLiteral("OK"));
    QVERIFY(window.BitBtn1->isDefault());
    QCOMPARE(window.BitBtn1->layout(), TBitBtn::Layout::GlyphLeft);
}

void InstructionsWindowTest::text_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");
    for (int i = 0; i < kExpectedLines.size(); ++i) {
        QTest::addRow("line %d", i + 1) << i << kExpectedLines[i];
    }
}

void InstructionsWindowTest::text() {
    QFETCH(int, line);
    QFETCH(QString, expected);
    // The size is compared before at() is called, since a failed QCOMPARE leaves the function and
    // at() needs a valid index. It also catches surplus lines at the end, which no row would look
    // at.
    QCOMPARE(InstructionsText().split(QLatin1Char('\n')).size(), 16);
    QCOMPARE(InstructionsText().split(QLatin1Char('\n')).at(line), expected);

    // The same comparison again on the memo's content, to show that the text comes through the
    // widget unchanged, with its blanks at line ends and its empty line.
    TfrmAnleitung window;
    const QStringList shown = window.Memo1->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(shown.size(), 16);
    QCOMPARE(shown.at(line), expected);
}

// Every screen line that the wrap ends early ends in a blank: no word is split.
void InstructionsWindowTest::wrapsAtBlanksOnly() {
    TfrmAnleitung window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int wrapped = 0;
    for (QTextBlock block = window.Memo1->document()->begin(); block.isValid();
         block = block.next()) {
        QTextLayout* layout = block.layout();
        QVERIFY(layout);
        // The bound leaves out each block's last screen line. An empty block has no line before
        // its last, so the index of the last character below cannot become -1.
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QChar last = block.text().at(line.textStart() + line.textLength() - 1);
            QVERIFY2(last == QLatin1Char(' '), qPrintable(block.text()));
            ++wrapped;
        }
    }
    // Without this count the test would pass even if nothing had been wrapped, because the check
    // in the loop would never have run.
    QVERIFY(wrapped > 0); // some lines are longer than the field
    // The horizontal bar is switched off and would stay hidden even if text ran too far right, so
    // its range is read instead: 0 means there is nothing to scroll to.
    QCOMPARE(window.Memo1->horizontalScrollBar()->maximum(), 0);
}

// The rows differ in what stands before the run: a word, nothing, or a blank. The line index also
// selects the entry of kExpectedLines that the result is compared with, so it must stay below 16.
void InstructionsWindowTest::aLongWordBreaksInsideTheField_data() {
    QTest::addColumn<bool>("paste");
    QTest::addColumn<int>("line"); // where the cursor goes first: the end of this line (0-based)
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("screenLines"); // at least, for the line that takes the text

    // Typed keys are ASCII; the pasted text is any text.
    const QString typed = QStringLiteral("Wuerfelbecherschuettelmaschine").repeated(6);
    const QString word = QStringLiteral("Würfelbecherschüttelmaschine").repeated(6);
    QTest::newRow("typed at the end of a line") << false << 1 << typed << 3;
    QTest::newRow("pasted into the empty line") << true << 2 << word.repeated(3) << 8;
    QTest::newRow("pasted after a line's blank, words after it")
        << true << 0 << word + QStringLiteral(" und so weiter") << 4;
    QTest::newRow("pasted onto the end of a word")
        << true << 9 << QStringLiteral("x").repeated(300) << 4;
}

// A run of characters without a blank that is longer than the field continues on the next
// screen line like any other text: nothing runs past the right edge, nothing needs a
// horizontal scroll, and the cursor behind the run stays in sight.
void InstructionsWindowTest::aLongWordBreaksInsideTheField() {
    QFETCH(bool, paste);
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(int, screenLines);

    TfrmAnleitung window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QPlainTextEdit* memo = window.Memo1;
    // This cursor is a separate object; moving it leaves the memo's own cursor alone until
    // setTextCursor hands it over.
    QTextCursor cursor(memo->document()->findBlockByNumber(line));
    cursor.movePosition(QTextCursor::EndOfBlock);
    memo->setTextCursor(cursor);
    if (paste) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(memo, text);
    }
    // Lets pending layout and scroll events run before anything is measured.
    QApplication::processEvents();

    // The text is kept as typed; only the screen lines break.
    const QTextBlock block = memo->document()->findBlockByNumber(line);
    QCOMPARE(block.text(), kExpectedLines[line] + text);
    // wrapFault is used here rather than the stricter rule of wrapsAtBlanksOnly, since a word
    // longer than the field has to be split somewhere.
    const QString fault = wrapFault(memo);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(memo->horizontalScrollBar()->value(), 0);
    const QRect shown = memo->viewport()->rect();
    QVERIFY2(
        shown.contains(memo->cursorRect()),
        qPrintable(
            QStringLiteral("cursor at x %1 of %2").arg(memo->cursorRect().x()).arg(shown.width())));
    // The count is a lower limit, because the exact number of screen lines depends on the width of
    // the font's letters.
    QVERIFY2(block.layout()->lineCount() >= screenLines,
             qPrintable(QString::number(block.layout()->lineCount())));
}

// The window opens ready for reading from the top: focus in the memo, cursor before the first
// character, nothing selected and the text not scrolled.
void InstructionsWindowTest::openingState() {
    showAndAnswer<TfrmAnleitung>(ZeigeAnleitung, [](TfrmAnleitung* window) {
        QCOMPARE(QApplication::focusWidget(), window->Memo1);
        const QTextCursor cursor = window->Memo1->textCursor();
        QCOMPARE(cursor.position(), 0);
        QVERIFY(!cursor.hasSelection());
        QCOMPARE(window->Memo1->verticalScrollBar()->value(), 0);
        window->BitBtn1->click();
    });
}

// Opens the window twice: the first time the text is changed and confirmed with OK, the second
// time the original lines must be back. Even OK does not carry an edit over.
void InstructionsWindowTest::editsAreNotKept() {
    showAndAnswer<TfrmAnleitung>(ZeigeAnleitung, [](TfrmAnleitung* window) {
        QTest::keyClicks(window->Memo1, "Hallo");
        // Typing at position 0 gives "HalloZu Beginn"; Delete then removes the "Z" behind the
        // cursor, which leaves "Hallou Beginn". That proves the memo accepted both kinds of edit.
        QTest::keyClick(window->Memo1, Qt::Key_Delete);
        QVERIFY(window->Memo1->toPlainText().startsWith("Hallou Beginn"));
        QTest::mouseClick(window->BitBtn1, Qt::LeftButton);
    });
    showAndAnswer<TfrmAnleitung>(ZeigeAnleitung, [](TfrmAnleitung* window) {
        QCOMPARE(window->Memo1->toPlainText().split(QLatin1Char('\n')), kExpectedLines);
        window->close();
    });
}

void InstructionsWindowTest::enterInMemoBreaksLineTabEnterCloses() {
    showAndAnswer<TfrmAnleitung>(ZeigeAnleitung, [](TfrmAnleitung* window) {
        // Return is the main key and Enter the one on the number pad; Qt reports them as different
        // keys, so both are tried. The memo has to use them up itself, or they would reach the
        // default button and close the window.
        QTest::keyClick(window->Memo1, Qt::Key_Return);
        QTest::keyClick(window->Memo1, Qt::Key_Enter);
        QVERIFY(window->isVisible());
        const QStringList lines = window->Memo1->toPlainText().split(QLatin1Char('\n'));
        // Two breaks typed at the very start put two empty lines in front: 16 + 2 = 18, and from
        // index 2 on the text is unchanged.
        QCOMPARE(lines.size(), 18);
        QCOMPARE(lines.mid(2), kExpectedLines);

        QTest::keyClick(window->Memo1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->BitBtn1);
        // Tab has to move the focus without leaving a tab character in the text.
        QVERIFY(!window->Memo1->toPlainText().contains(QLatin1Char('\t')));
        QTest::keyClick(window->BitBtn1, Qt::Key_Return);
        QVERIFY(!window->isVisible());
        QCOMPARE(window->result(), int(QDialog::Accepted));
    });
}

void InstructionsWindowTest::okButtonCloses_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("mouse") << "mouse";
    QTest::newRow("space") << "space";
    QTest::newRow("close box") << "close box";
}

void InstructionsWindowTest::okButtonCloses() {
    QFETCH(QString, how);
    showAndAnswer<TfrmAnleitung>(ZeigeAnleitung, [&](TfrmAnleitung* window) {
        if (how == "mouse") {
            QTest::mouseClick(window->BitBtn1, Qt::LeftButton);
        } else if (how == "space") {
            window->BitBtn1->setFocus();
            QTest::keyClick(window->BitBtn1, Qt::Key_Space);
        } else {
            // Closes through the native window rather than the widget, the way a request from the
            // window's frame arrives. The handle exists because the window is already shown. Any
            // row name other than "mouse" and "space" ends up here.
            window->windowHandle()->close();
        }
        QVERIFY(!window->isVisible());
    });
}

// A QDialog closes on Escape by default, so the key is sent to the memo, the button and the window
// itself in turn. The window must stay open and the text unchanged.
void InstructionsWindowTest::escapeDoesNothing() {
    showAndAnswer<TfrmAnleitung>(ZeigeAnleitung, [](TfrmAnleitung* window) {
        QTest::keyClick(window->Memo1, Qt::Key_Escape);
        window->BitBtn1->setFocus();
        QTest::keyClick(window->BitBtn1, Qt::Key_Escape);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QCOMPARE(window->Memo1->toPlainText().split(QLatin1Char('\n')), kExpectedLines);
        window->BitBtn1->click();
    });
}

// The controls need a page of 536 x 348. The second size is wide enough but too low, the first is
// too small both ways, and the last has room to spare, so no bar may show.
void InstructionsWindowTest::resizingMovesNothing_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("narrow") << QSize(300, 200) << true;
    QTest::newRow("only lower") << QSize(536, 250) << true;
    QTest::newRow("enlarged") << QSize(900, 700) << false;
}

// The controls keep their places and sizes; a window smaller than them scrolls instead.
void InstructionsWindowTest::resizingMovesNothing() {
    QFETCH(QSize, size);
    QFETCH(bool, scrolls);
    TfrmAnleitung window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(size);
    // The window system may apply a resize later, so the size is polled until it matches;
    // processEvents then lets the scroll area adjust before the controls are measured.
    QTRY_COMPARE(window.size(), size);
    QApplication::processEvents();

    QCOMPARE(window.Memo1->size(), QSize(536, 305));
    QCOMPARE(window.BitBtn1->size(), QSize(75, 25));
    QCOMPARE(window.Memo1->mapTo(&window, QPoint(0, 0)), QPoint(0, 0));
    // Measured from the memo's parent, the page both controls lie on. The button starts 9 px below
    // the memo (305 + 9 = 314), and 9 px below its lower edge the page ends: 314 + 25 + 9 = 348.
    QCOMPARE(window.BitBtn1->mapTo(window.Memo1->parentWidget(), QPoint(0, 0)), QPoint(231, 314));
    QScrollArea* area = window.scrollArea();
    const bool anyBar =
        area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible();
    QCOMPARE(anyBar, scrolls);
    if (scrolls) {
        // The scroll range reaches every part of the controls' page.
        const QSize view = area->viewport()->size();
        // The range is worked out from the viewport, not the window, because a visible bar takes
        // room from it. A viewport 286 px wide needs 536 - 286 = 250; one that is wide enough
        // would give a negative number, which qMax turns into 0.
        QCOMPARE(area->horizontalScrollBar()->maximum(), qMax(0, 536 - view.width()));
        QCOMPARE(area->verticalScrollBar()->maximum(), qMax(0, 348 - view.height()));
    }
}

QTEST_MAIN(InstructionsWindowTest)
#include "tst_instructions_window.moc"

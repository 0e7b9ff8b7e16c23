// A held W, n, Alt+W or Alt+n is one press: its auto-repeat rolls no further and hands no
// further turn on, whichever control has the focus; a held arrow key in the grid still moves
// at every repeat.

#include "support/modal.h"
#include "support/window_fixtures.h"

#include <QtTest>

#include <functional>

// The toolkit's own step of a key press through the shortcut map, as Qt Test takes it, here
// with the auto-repeat flag that Qt Test cannot set.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString& text,
                                               bool autorep, ushort count);

using namespace quintolo;
using namespace quintolo::test;

namespace {

// A press that the keyboard repeats, as a window system delivers it.
void RepeatedPress(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers mods, const QString& text) {
    if (qt_sendShortcutOverrideEvent(widget, 0, key, mods, text, true, 1)) {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, mods, text, true);
    QApplication::sendEvent(widget, &press);
}

// A key held for a while: its first press, then repeats; midway, what the player does meanwhile.
void Hold(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers mods, int repeats,
          const std::function<void()>& meanwhile = {}) {
    const QString text = mods & Qt::AltModifier ? QString()
                         : QTest::keyToAscii(key) == 0
                             ? QString()
                             : QString(QChar::fromLatin1(QTest::keyToAscii(key)));
    QTest::keyPress(widget, key, mods);
    for (int i = 0; i < repeats; ++i) {
        if (i == repeats / 2 && meanwhile) {
            meanwhile();
        }
        RepeatedPress(widget, key, mods, text);
        QCoreApplication::processEvents();
    }
    QTest::keyRelease(widget, key, mods);
}

} // namespace

class HeldKeysTest : public QObject {
    Q_OBJECT
private slots:
    void heldAccessKeyIsOnePress_data();
    void heldAccessKeyIsOnePress();
    void heldGridKeyRepeats();
};

void HeldKeysTest::heldAccessKeyIsOnePress_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<bool>("inGrid"); // the focus in the grid, else on no control that takes it
    for (bool inGrid : {false, true}) {
        const char* where = inGrid ? "grid" : "window";
        QTest::addRow("W, %s", where) << int(Qt::Key_W) << false << inGrid;
        QTest::addRow("Alt+W, %s", where) << int(Qt::Key_W) << true << inGrid;
        QTest::addRow("n, %s", where) << int(Qt::Key_N) << false << inGrid;
        QTest::addRow("Alt+n, %s", where) << int(Qt::Key_N) << true << inGrid;
    }
}

void HeldKeysTest::heldAccessKeyIsOnePress() {
    QFETCH(int, key);
    QFETCH(bool, alt);
    QFETCH(bool, inGrid);
    ModalScript script;
    script.otherwise(clickJaOrOk);
    std::unique_ptr<TfrmQuintolo> w =
        StartWindow(script, {QStringLiteral("Anna"), QStringLiteral("Bert")});
    QVERIFY(w && WaitForRest(*w));
    if (key == Qt::Key_N) {
        ClickCell(*w, 1, 13); // a pick shows the next-player button
        QVERIFY(w->btnNaechster->isVisible());
    }
    QWidget* target = w.get();
    if (inGrid) {
        w->StringGrid1->setFocus();
        target = w->StringGrid1;
    } else {
        w->setFocus();
    }
    QTRY_VERIFY(QApplication::focusWidget() == target || !inGrid);
    const int spieler = w->Spiel.Spieler;
    // While n is held, the next player's dice stop and a row is picked: the next-player button
    // is back, and the held key must not press it.
    const auto meanwhile = [&w, key] {
        if (key == Qt::Key_N) {
            QVERIFY(WaitForRest(*w));
            ClickCell(*w, 2, 13);
        }
    };
    Hold(QApplication::focusWidget() ? QApplication::focusWidget() : target,
         static_cast<Qt::Key>(key), alt ? Qt::AltModifier : Qt::NoModifier, 20, meanwhile);
    QVERIFY(WaitForRest(*w));
    if (key == Qt::Key_W) {
        QCOMPARE(int(w->Spiel.Versuch), 2);
        QVERIFY(w->btnWuerfeln->isEnabled());
    } else {
        QCOMPARE(int(w->Spiel.Spieler), spieler + 1);
        QVERIFY(w->Spiel.Gewertet);
    }
}

void HeldKeysTest::heldGridKeyRepeats() {
    ModalScript script;
    script.otherwise(clickJaOrOk);
    std::unique_ptr<TfrmQuintolo> w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w && WaitForRest(*w));
    ClickCell(*w, 1, 13);
    w->StringGrid1->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->StringGrid1));
    QTest::keyClick(w->StringGrid1, Qt::Key_Home, Qt::ControlModifier);
    const int row = w->StringGrid1->Row();
    Hold(w->StringGrid1, Qt::Key_Down, Qt::NoModifier, 5);
    QCOMPARE(w->StringGrid1->Row(), row + 6);
}

QTEST_MAIN(HeldKeysTest)
#include "tst_held_keys.moc"

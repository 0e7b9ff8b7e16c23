// The status bar as assistive technology finds it: a status bar of panels, and the slots
// through which a window's messages go out to a screen reader.

#include "controls/announcement.h"
#include "controls/status_bar.h"

#include <QAccessible>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace quintolo;

namespace {

// A window with a status bar and, deeper down, a control that announces.
struct Window {
    QWidget window;
    QWidget* box = new QWidget(&window);
    QWidget* control = new QWidget(box);
    TStatusBar* bar = new TStatusBar({60, 100}, &window);
};

QAccessibleInterface* face(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class StatusBarTest : public QObject {
    Q_OBJECT
private slots:
    void aStatusBarOfPanels();
    void panelTextSetEveryTime();
    void messagesKeepTheirSlots_data();
    void messagesKeepTheirSlots();
    void announceReachesTheWindowsBar_data();
    void announceReachesTheWindowsBar();
    void panelTextReadPieceByPiece_data();
    void panelTextReadPieceByPiece();
};

void StatusBarTest::aStatusBarOfPanels() {
    Window w;
    w.bar->setPanelText(0, QStringLiteral("Runde 1"));
    w.bar->setPanelText(1, QStringLiteral("Spieler: Anna"));
    w.bar->setPanelText(2, QStringLiteral("Versuch 1"));
    QAccessibleInterface* bar = face(w.bar);
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    // The three panels first, then the message slots, which are never on the screen.
    QCOMPARE(bar->childCount(), 3 + TStatusBar::AnnouncementSlots);
    const QStringList panels{"Runde 1", "Spieler: Anna", "Versuch 1"};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* panel = bar->child(i);
        QCOMPARE(panel->object(), w.bar->panel(i));
        QCOMPARE(panel->text(QAccessible::Name), panels[i]);
        QCOMPARE(bar->indexOfChild(panel), i);
    }
    for (int i = 3; i < bar->childCount(); ++i) {
        QAccessibleInterface* slot = bar->child(i);
        QVERIFY(slot);
        QCOMPARE(slot->role(), QAccessible::Notification);
        QCOMPARE(slot->parent(), bar);
        QCOMPARE(bar->indexOfChild(slot), i);
        QVERIFY(slot->state().invisible);
        QVERIFY(slot->rect().isEmpty());
        QCOMPARE(slot->text(QAccessible::Name), QString());
    }
    QCOMPARE(bar->child(3 + TStatusBar::AnnouncementSlots), nullptr);
    QCOMPARE(w.bar->announcements(), QStringList());
    QCOMPARE(w.bar->latestAnnouncementSlot(), -1);
}

void StatusBarTest::panelTextSetEveryTime() {
    TStatusBar bar({60, 100});
    QSignalSpy set(&bar, &TStatusBar::panelTextSet);
    bar.setPanelText(1, QStringLiteral("Spieler: Anna"));
    bar.setPanelText(1, QStringLiteral("Spieler: Anna")); // the same text once more
    bar.setPanelText(0, QStringLiteral("Runde 1"));
    bar.setPanelText(3, QStringLiteral("no such panel"));
    QCOMPARE(set.count(), 3);
    QCOMPARE(set.at(0).at(0).toInt(), 1);
    QCOMPARE(set.at(1).at(0).toInt(), 1);
    QCOMPARE(set.at(2).at(0).toInt(), 0);
}

void StatusBarTest::messagesKeepTheirSlots_data() {
    QTest::addColumn<int>("messages");
    QTest::newRow("one") << 1;
    QTest::newRow("as many as slots") << int(TStatusBar::AnnouncementSlots);
    QTest::newRow("one more than slots") << TStatusBar::AnnouncementSlots + 1;
    QTest::newRow("three rounds") << 3 * TStatusBar::AnnouncementSlots + 2;
}

// A screen reader reads a message some time after it went out: each one keeps its own slot
// until the ring comes round to it again.
void StatusBarTest::messagesKeepTheirSlots() {
    QFETCH(int, messages);
    Window w;
    QAccessibleInterface* bar = face(w.bar);
    QSignalSpy announced(w.bar, &TStatusBar::announced);
    for (int i = 1; i <= messages; ++i) {
        w.bar->announce(QStringLiteral("Wurf %1").arg(i));
    }
    w.bar->announce(QString()); // nothing to say: no message
    QCOMPARE(announced.count(), messages);
    QCOMPARE(announced.last().at(0).toString(), QStringLiteral("Wurf %1").arg(messages));
    const int ring = TStatusBar::AnnouncementSlots;
    QCOMPARE(w.bar->latestAnnouncementSlot(), (messages - 1) % ring);
    QStringList held;
    for (int i = std::max(1, messages - ring + 1); i <= messages; ++i) {
        held << QStringLiteral("Wurf %1").arg(i);
    }
    QCOMPARE(w.bar->announcements(), held);
    // The latest messages, as many as there are slots, each in the slot it went out in.
    for (int i = std::max(1, messages - ring + 1); i <= messages; ++i) {
        const int slot = (i - 1) % ring;
        QCOMPARE(w.bar->announcement(slot), QStringLiteral("Wurf %1").arg(i));
        QCOMPARE(bar->child(3 + slot)->text(QAccessible::Name), QStringLiteral("Wurf %1").arg(i));
    }
}

void StatusBarTest::announceReachesTheWindowsBar_data() {
    QTest::addColumn<bool>("withBar");
    QTest::newRow("window with a status bar") << true;
    QTest::newRow("window without one") << false;
}

void StatusBarTest::announceReachesTheWindowsBar() {
    QFETCH(bool, withBar);
    Window w;
    std::unique_ptr<QWidget> other = std::make_unique<QWidget>(); // a window of its own
    auto* lone = new QLabel(other.get());
    QSignalSpy announced(w.bar, &TStatusBar::announced);
    if (withBar) {
        Announce(w.control, QStringLiteral("Zweier, Anna: 4"));
        Announce(&w.window, QStringLiteral("Runde 1, Spieler: Anna"));
        QCOMPARE(announced.count(), 2);
        QCOMPARE(announced.at(0).at(0).toString(), QStringLiteral("Zweier, Anna: 4"));
    } else {
        Announce(lone, QStringLiteral("Zweier, Anna: 4"));
        Announce(nullptr, QStringLiteral("nobody"));
        QCOMPARE(announced.count(), 0);
    }
}

void StatusBarTest::panelTextReadPieceByPiece_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("lastWord");
    QTest::newRow("round") << QStringLiteral("Runde 13") << QStringLiteral("13");
    QTest::newRow("player") << QStringLiteral("Spieler: Anna") << QStringLiteral("Anna");
    QTest::newRow("name of two words")
        << QStringLiteral("Spieler: Anna Lena") << QStringLiteral("Lena");
    QTest::newRow("a blank at the end") << QStringLiteral("Spieler: Anna ") << QStringLiteral(" ");
    QTest::newRow("a lone blank") << QStringLiteral(" ") << QStringLiteral(" ");
}

// A screen reader's flat review asks for every piece of a panel at every offset, the end of the
// text included, where Qt's own search never returned and the whole program stood still.
void StatusBarTest::panelTextReadPieceByPiece() {
    QFETCH(QString, message);
    QFETCH(QString, lastWord);
    Window w;
    w.bar->setPanelText(1, message);
    QAccessibleTextInterface* text = face(w.bar)->child(1)->textInterface();
    QVERIFY(text);
    const int count = text->characterCount();
    QCOMPARE(count, message.size());
    for (const auto boundary : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                QAccessible::SentenceBoundary, QAccessible::LineBoundary}) {
        for (int offset = 0; offset <= count; ++offset) {
            int start = -3;
            int end = -3;
            const QString at = text->textAtOffset(offset, boundary, &start, &end);
            QCOMPARE(at, message.mid(start, end - start));
            text->textBeforeOffset(offset, boundary, &start, &end);
            text->textAfterOffset(offset, boundary, &start, &end);
        }
    }
    int start = -3;
    int end = -3;
    QCOMPARE(text->textAtOffset(count, QAccessible::WordBoundary, &start, &end), lastWord);
    QCOMPARE(end, count);
    QCOMPARE(text->textAtOffset(count, QAccessible::LineBoundary, &start, &end), message);
    // One run of attributes over the whole message: the runs joined are the message.
    text->attributes(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, count);
}

QTEST_MAIN(StatusBarTest)
#include "tst_status_bar.moc"

// The best list's window: its caption, its columns and its rows as the list holds them, the
// entries of the game just ended marked for the eye and for the ear, ten places shown without
// scrolling, nothing to edit, and OK, Enter and Escape closing it.

#include "dialogs/best_list_window.h"

#include "controls/shown_text.h"
#include "support/best_list_games.h"
#include "support/shown_window.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QWindow>
#include <QtTest>

using namespace quintolo;
using namespace quintolo::test;

namespace {

// What the next opening shows: showAndAnswer opens with the parent alone.
Bestenliste gezeigt;
std::vector<Bestenlisteneintrag> neu;

void Oeffne(QWidget* parent) {
    ZeigeBestenliste(gezeigt, neu, parent);
}

// The cells of a row as "1|Eva|300|07.03.2026|3".
QString Zeile(const QTableWidget* table, int row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) {
        cells << table->item(row, column)->text();
    }
    return cells.join(QLatin1Char('|'));
}

QStringList Kopf(const QTableWidget* table) {
    QStringList headers;
    for (int column = 0; column < table->columnCount(); ++column) {
        headers << table->horizontalHeaderItem(column)->text();
    }
    return headers;
}

// What a screen reader is told of a cell.
QString Gehoert(QTableWidget* table, int row, int column) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(table);
    return iface->tableInterface()->cellAt(row, column)->text(QAccessible::Name);
}

std::vector<Bestenlisteneintrag> DesSpiels(const Bestenliste& Liste, std::int64_t Spiel) {
    std::vector<Bestenlisteneintrag> eintraege;
    for (const Bestenlisteneintrag& e : Liste.Eintraege) {
        if (e.Spiel == Spiel) {
            eintraege.push_back(e);
        }
    }
    return eintraege;
}

Bestenliste ZehnPlaetze() {
    Bestenliste liste;
    Eintragen(liste, Spiel({{"Anna", 300}, {"Bernd", 290}, {"Cora", 280}, {"Dora", 270}}));
    Eintragen(liste, Spiel({{"Emil", 260},
                            {"Fritz", 250},
                            {"Gabi", 240},
                            {"Hans", 230},
                            {"Ida", 220},
                            {"Jan", 210},
                            {"Karl", 200}}));
    return liste;
}

} // namespace

class BestListWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void captionColumnsAndButton();
    void rowsBestFirst();
    void emptyListShowsOnlyTheColumns();
    void nameCells_data();
    void nameCells();
    void marksTheGameJustEnded();
    void tenPlacesWithoutScrolling();
    void nothingToEdit();
    void closes_data();
    void closes();
    void centredOnTheScreen();
};

void BestListWindowTest::init() {
    gezeigt = DreiSpiele();
    neu.clear();
}

void BestListWindowTest::captionColumnsAndButton() {
    TfrmBestenliste window(gezeigt, neu);
    QCOMPARE(window.windowTitle(), QStringLiteral("Bestenliste"));
    QCOMPARE(Kopf(window.grdBestenliste),
             QStringList({"Platz", "Name", "Punkte", "Datum", "Spieler"}));
    QCOMPARE(window.btnOK->text(), QStringLiteral("OK"));
    QVERIFY(window.btnOK->isDefault());
    QCOMPARE(QAccessible::queryAccessibleInterface(window.grdBestenliste)->text(QAccessible::Name),
             QStringLiteral("Bestenliste"));
}

void BestListWindowTest::rowsBestFirst() {
    TfrmBestenliste window(gezeigt, neu);
    QTableWidget* table = window.grdBestenliste;
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        rows << Zeile(table, row);
    }
    QCOMPARE(rows,
             QStringList({"1|Eva|300|07.03.2026|3", "2|Computer 2 (Computer)|210|05.03.2026|2",
                          "3|Anna|180|05.03.2026|2", "4|Bernd|180|06.03.2026|1",
                          "5|Cora|95|07.03.2026|3", "6|Dieter %|95|07.03.2026|3"}));
    // Without marks a screen reader hears what is shown.
    QCOMPARE(Gehoert(table, 1, TfrmBestenliste::SpaltePlatz), QStringLiteral("2"));
    QCOMPARE(Gehoert(table, 1, TfrmBestenliste::SpalteName),
             QStringLiteral("Computer 2 (Computer)"));
}

void BestListWindowTest::emptyListShowsOnlyTheColumns() {
    gezeigt = Bestenliste{};
    showAndAnswer<TfrmBestenliste>(Oeffne, [](TfrmBestenliste* window) {
        QCOMPARE(window->grdBestenliste->rowCount(), 0);
        QCOMPARE(Kopf(window->grdBestenliste),
                 QStringList({"Platz", "Name", "Punkte", "Datum", "Spieler"}));
        QVERIFY(window->grdBestenliste->horizontalHeader()->isVisible());
        QTest::keyClick(window->grdBestenliste, Qt::Key_Return);
        QVERIFY(!window->isVisible());
    });
}

// The name column shows a name on one line and within bounds, a computer seat's followed by
// " (Computer)".
void BestListWindowTest::nameCells_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("computer");
    QTest::addColumn<QString>("shown");
    const QString lang(1000, QLatin1Char('x'));
    QTest::newRow("a player") << "Anna" << false << "Anna";
    QTest::newRow("a computer") << "Computer" << true << "Computer (Computer)";
    QTest::newRow("any name of a computer seat") << "Hugo" << true << "Hugo (Computer)";
    QTest::newRow("umlaut and a die") << "Jörg 🎲" << false << "Jörg 🎲";
    QTest::newRow("line break and tab as blanks") << "An\nna\tB" << false << "An na B";
    QTest::newRow("a long name cut") << lang << false << lang.left(ShownTextLimit);
    QTest::newRow("a long computer name cut, the mark kept")
        << lang << true << lang.left(ShownTextLimit) + " (Computer)";
    QTest::newRow("empty") << "" << false << "";
}

void BestListWindowTest::nameCells() {
    QFETCH(QString, name);
    QFETCH(bool, computer);
    QFETCH(QString, shown);
    gezeigt = {};
    std::vector<Bestenlisteneintrag> spiel = Spiel({{name.toStdString(), 100}});
    spiel[0].Computer = computer;
    Eintragen(gezeigt, spiel);
    TfrmBestenliste window(gezeigt, neu);
    QCOMPARE(window.grdBestenliste->item(0, TfrmBestenliste::SpalteName)->text(), shown);
}

// The last game's three entries stand at places 1, 5 and 6: bold in every column, and called
// new where a screen reader starts a row. An entry like one of them but of another game is
// not marked.
void BestListWindowTest::marksTheGameJustEnded() {
    neu = DesSpiels(gezeigt, 3);
    QCOMPARE(neu.size(), std::size_t(3));
    Bestenlisteneintrag andererBernd = gezeigt.Eintraege[3];
    andererBernd.Spiel = 1;
    neu.push_back(andererBernd);
    showAndAnswer<TfrmBestenliste>(Oeffne, [](TfrmBestenliste* window) {
        QTableWidget* table = window->grdBestenliste;
        for (int row = 0; row < table->rowCount(); ++row) {
            const bool marked = row == 0 || row == 4 || row == 5;
            for (int column = 0; column < table->columnCount(); ++column) {
                QVERIFY2(table->item(row, column)->font().bold() == marked,
                         qPrintable(QStringLiteral("row %1, column %2").arg(row).arg(column)));
            }
            const QString place = QString::number(row + 1);
            QCOMPARE(Gehoert(table, row, TfrmBestenliste::SpaltePlatz),
                     marked ? place + ", neu" : place);
            QCOMPARE(table->item(row, TfrmBestenliste::SpaltePlatz)->text(), place);
        }
        window->btnOK->click();
    });
}

// The window is made for the longest list: its ten places show whole, none scrolled out of
// sight, and every column's caption fits its column, the name taking what is left.
void BestListWindowTest::tenPlacesWithoutScrolling() {
    gezeigt = ZehnPlaetze();
    QCOMPARE(gezeigt.Eintraege.size(), Bestenlistenplaetze);
    showAndAnswer<TfrmBestenliste>(Oeffne, [](TfrmBestenliste* window) {
        QTableWidget* table = window->grdBestenliste;
        QCOMPARE(table->rowCount(), 10);
        QCOMPARE(table->verticalScrollBar()->maximum(), 0);
        const QRect viewport = table->viewport()->rect();
        for (int row = 0; row < 10; ++row) {
            const QRect cell = table->visualItemRect(table->item(row, 0));
            QVERIFY2(viewport.contains(cell), qPrintable(QString::number(row)));
        }
        QHeaderView* header = table->horizontalHeader();
        int widths = 0;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString caption = table->horizontalHeaderItem(column)->text();
            QVERIFY2(header->sectionSize(column) > header->fontMetrics().horizontalAdvance(caption),
                     qPrintable(caption));
            widths += header->sectionSize(column);
        }
        QCOMPARE(widths, viewport.width());
        QVERIFY(header->sectionSize(TfrmBestenliste::SpalteName) >
                header->sectionSize(TfrmBestenliste::SpalteDatum));
        QVERIFY(window->btnOK->geometry().top() > table->geometry().bottom());
        window->btnOK->click();
    });
}

void BestListWindowTest::nothingToEdit() {
    showAndAnswer<TfrmBestenliste>(Oeffne, [](TfrmBestenliste* window) {
        QTableWidget* table = window->grdBestenliste;
        const QRect cell = table->visualItemRect(table->item(2, TfrmBestenliste::SpalteName));
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::keyClick(table, Qt::Key_F2);
        QTest::keyClicks(table, "xyz");
        QCOMPARE(QApplication::focusWidget(), table);
        QVERIFY(table->findChildren<QLineEdit*>().isEmpty());
        QCOMPARE(table->item(2, TfrmBestenliste::SpalteName)->text(), QStringLiteral("Anna"));
        QVERIFY(window->isVisible());
        window->btnOK->click();
    });
}

void BestListWindowTest::closes_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("OK clicked") << "click";
    QTest::newRow("Enter in the list") << "enter";
    QTest::newRow("Escape in the list") << "escape";
    QTest::newRow("Tab to OK, Space") << "tab space";
    QTest::newRow("Tab to OK, Escape") << "tab escape";
    QTest::newRow("close box") << "close box";
}

// The list has the focus at the start, so that a screen reader reads the first place.
void BestListWindowTest::closes() {
    QFETCH(QString, how);
    showAndAnswer<TfrmBestenliste>(Oeffne, [&](TfrmBestenliste* window) {
        QTableWidget* table = window->grdBestenliste;
        QCOMPARE(QApplication::focusWidget(), table);
        QCOMPARE(table->currentIndex(), table->model()->index(0, 0));
        if (how.startsWith("tab")) {
            QTest::keyClick(table, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), window->btnOK);
        }
        if (how == "click") {
            QTest::mouseClick(window->btnOK, Qt::LeftButton);
        } else if (how == "enter") {
            QTest::keyClick(table, Qt::Key_Return);
        } else if (how == "escape") {
            QTest::keyClick(table, Qt::Key_Escape);
        } else if (how == "tab space") {
            QTest::keyClick(window->btnOK, Qt::Key_Space);
        } else if (how == "tab escape") {
            QTest::keyClick(window->btnOK, Qt::Key_Escape);
        } else {
            window->windowHandle()->close();
        }
        QVERIFY(!window->isVisible());
    });
}

void BestListWindowTest::centredOnTheScreen() {
    showAndAnswer<TfrmBestenliste>(Oeffne, [](TfrmBestenliste* window) {
        const QRect area = window->screen()->availableGeometry();
        const QPoint offset = window->frameGeometry().center() - area.center();
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                 qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
        window->btnOK->click();
    });
}

QTEST_MAIN(BestListWindowTest)
#include "tst_best_list_window.moc"

// The real game with its kept file, played by itself for the kill test: "play SEED" plays a
// seeded game of one to three players on the dice's fast clock and tells on standard output
// what it is doing ("PHASE rolling", "PHASE question", "PHASE between", "PHASE last") and the
// checksum line of the kept file after every change ("KEPT ..."), pausing at each, so that the
// test can kill it there. "resume" answers "&Ja" to the question at the start and prints what
// the window shows ("SHOWN ...") beside what the kept game says it must show ("WANTED ...")
// and the game's text ("STATE ..."), then ends.

#include "accessibility/accessible_factories.h"
#include "game/show_state.h"
#include "storage/game_store.h"
#include "ui/main_window.h"

#include "support/fake_screen.h"
#include "support/fast_clock.h"
#include "support/modal.h"
#include "support/said_lines.h"
#include "support/window_fixtures.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <cstdio>
#include <functional>
#include <random>

using namespace quintolo;
using namespace quintolo::test;

namespace {

QString Pruefsummenzeile(const Spielablage& A) {
    QFile f(QString::fromStdString(A.Datei().Pfad()));
    if (!f.open(QIODevice::ReadOnly)) {
        return QStringLiteral("none");
    }
    const QList<QByteArray> lines = f.readAll().split('\n');
    return lines.size() >= 2 ? QString::fromUtf8(lines[lines.size() - 2]) : QStringLiteral("?");
}

// Every cell of the grid, row by row, as "cell col,row text".
QStringList Zellen(const std::function<QString(int, int)>& Text) {
    QStringList cells;
    for (int row = 0; row <= 16; ++row) {
        for (int col = 0; col <= 8; ++col) {
            cells << QStringLiteral("cell %1,%2 %3").arg(col).arg(row).arg(Text(col, row));
        }
    }
    return cells;
}

// The grid, the status bar, the buttons and the dice as the window shows them.
QStringList Gezeigt(TfrmQuintolo& w) {
    QStringList seen = Zellen([&w](int col, int row) { return w.StringGrid1->Cells(col, row); });
    for (int p = 0; p < 3; ++p) {
        seen << QStringLiteral("status %1 %2").arg(p).arg(w.Statuszeile->panelText(p));
    }
    seen << QStringLiteral("roll %1 %2")
                .arg(w.btnWuerfeln->isVisibleTo(&w))
                .arg(w.btnWuerfeln->isEnabled());
    seen << QStringLiteral("next %1 %2")
                .arg(w.btnNaechster->isVisibleTo(&w))
                .arg(w.btnNaechster->isEnabled());
    for (int i = 1; i <= 5; ++i) {
        TRxDice* d = w.Wuerfelreihe->Wuerfel(i);
        seen << QStringLiteral("die %1 %2 %3 %4")
                    .arg(i)
                    .arg(d->Value())
                    .arg(d->Tag())
                    .arg(d->Color() == QColor(255, 0, 0));
    }
    return seen;
}

// The same, as the game itself says it must look, on the fake screen.
QStringList Gewollt(const Spielstand& S) {
    FakeScreen O;
    ZeigeSpielstand(S, O);
    QStringList seen =
        Zellen([&O](int col, int row) { return QString::fromStdString(O.zelle(col, row)); });
    for (int p = 0; p < 3; ++p) {
        seen << QStringLiteral("status %1 %2")
                    .arg(p)
                    .arg(QString::fromStdString(O.status[static_cast<std::size_t>(p)]));
    }
    seen << QStringLiteral("roll %1 %2").arg(O.wuerfelnSichtbar).arg(O.wuerfelnAktiv);
    seen << QStringLiteral("next %1 %2").arg(O.naechsterSichtbar).arg(O.naechsterAktiv);
    for (std::size_t i = 0; i < 5; ++i) {
        seen << QStringLiteral("die %1 %2 %3 %4")
                    .arg(i + 1)
                    .arg(std::max(1, int(O.augen[i])))
                    .arg(O.markiert[i] ? 1 : 0)
                    .arg(O.rot[i]);
    }
    return seen;
}

int Fortsetzen() {
    ModalScript script;
    script.then([](QWidget* box) { clickButton(box, QStringLiteral("&Ja")); });
    Spielablage ablage;
    TfrmQuintolo w(nullptr, FastClock(), &ablage);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w) || script.pending() != 0) {
        Sage(QStringLiteral("ERROR the question was not asked"));
        return 1;
    }
    for (const QString& line : Gezeigt(w)) {
        Sage(QStringLiteral("SHOWN ") + line);
    }
    for (const QString& line : Gewollt(w.Spiel)) {
        Sage(QStringLiteral("WANTED ") + line);
    }
    Sage(QStringLiteral("CELL %1 %2").arg(w.StringGrid1->Col()).arg(w.StringGrid1->Row()));
    const std::string text = SpielstandText({w.Spiel, w.StringGrid1->Col(), w.StringGrid1->Row()});
    for (const QString& line : QString::fromStdString(text).split(QLatin1Char('\n'))) {
        if (!line.isEmpty()) {
            Sage(QStringLiteral("STATE ") + line);
        }
    }
    return 0;
}

int Spielen(std::uint32_t Saat) {
    std::mt19937 zufall(Saat);
    const auto pause = [&zufall](int bis) { QTest::qWait(static_cast<int>(zufall() % bis) + 5); };
    ModalScript script;
    const int spieler = 1 + static_cast<int>(Saat % 3);
    QStringList namen;
    for (int n = 1; n <= spieler; ++n) {
        namen << QStringLiteral("P%1").arg(n);
    }
    script.then(TypeNames(namen));
    // Every question stays open a while before it is answered.
    script.otherwise([&zufall](QWidget* box) {
        Sage(QStringLiteral("PHASE question"));
        QTest::qWait(60);
        if (findButton(box, QStringLiteral("&Ja"))) {
            clickButton(box, zufall() % 4 == 0 ? QStringLiteral("&Nein") : QStringLiteral("&Ja"));
        } else if (findButton(box, QStringLiteral("OK"))) {
            clickButton(box, QStringLiteral("OK"));
        } else {
            // The cross-out dialog: a row number, then its OK.
            QTest::keyClicks(box->focusWidget(), QString::number(1 + zufall() % 13));
            QTest::keyClick(box->focusWidget(), Qt::Key_Return);
        }
    });
    Spielablage ablage;
    TfrmQuintolo w(nullptr, FastClock(), &ablage);
    w.Saeen(Saat);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) {
        return 1;
    }
    QString kept;
    const auto melde = [&] {
        const QString now = Pruefsummenzeile(ablage);
        if (now != kept) {
            kept = now;
            Sage(QStringLiteral("KEPT ") + now);
        }
    };
    for (int schritt = 0; schritt < 2000 && !SpielBeendet(w.Spiel); ++schritt) {
        if (w.Wuerfelreihe->Rollt()) {
            Sage(QStringLiteral("PHASE rolling"));
            QTest::qWait(5);
            continue;
        }
        melde();
        if (w.Spiel.Runde == 13) {
            Sage(QStringLiteral("PHASE last"));
        }
        const unsigned wahl = zufall() % 10;
        if (w.btnNaechster->isVisible() && w.btnNaechster->isEnabled() && wahl < 7) {
            Sage(QStringLiteral("PHASE between"));
            pause(40);
            QTest::mouseClick(w.btnNaechster, Qt::LeftButton);
        } else if (wahl < 3) {
            w.Wuerfelreihe->Wuerfel(1 + static_cast<int>(zufall() % 5))->click();
        } else if (wahl < 5 && w.btnWuerfeln->isVisible() && w.btnWuerfeln->isEnabled()) {
            QTest::mouseClick(w.btnWuerfeln, Qt::LeftButton);
        } else {
            ClickCell(w, 1 + static_cast<int>(zufall() % 3), 1 + static_cast<int>(zufall() % 13));
        }
        melde();
        pause(30);
    }
    melde();
    Sage(QStringLiteral("DONE"));
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintolo"));
    provideAccessibleObjects();
    const QStringList args = QApplication::arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("play")) {
        return Spielen(args[2].toUInt());
    }
    if (args.size() == 2 && args[1] == QStringLiteral("resume")) {
        return Fortsetzen();
    }
    std::fprintf(stderr, "usage: saved_game_player play SEED | resume\n");
    return 2;
}

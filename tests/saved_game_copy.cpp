// One copy of the real game on its kept file, for the tests of the state folder: driven line by
// line from standard input, it tells on standard output every window it opens and what it did.
//
//     saved_game_copy ANSWER NAME
//
// ANSWER ("ja" or "nein") answers the offer of the last game; NAME is typed into the names
// dialog; every other box is answered "OK", the close question too. Prints "WINDOW title|text"
// for each modal window as it opens, "READY" once the main window stands with its dice at rest,
// and "DONE" after each command: "mark N" (die N clicked, a change that is kept) and "quit" (the
// window closed, which ends the program). The program ends, too, when standard input does.

#include "storage/game_store.h"
#include "ui/main_window.h"

#include "support/fast_clock.h"
#include "support/modal.h"
#include "support/said_lines.h"
#include "support/window_fixtures.h"

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTest>

#include <cstdio>

#include <unistd.h>

using namespace quintolo;
using namespace quintolo::test;

namespace {

// Runs the command; false for one it does not know.
bool Tue(TfrmQuintolo& w, const QString& Befehl) {
    const QStringList teile = Befehl.split(QLatin1Char(' '));
    if (teile.size() == 2 && teile[0] == QStringLiteral("mark")) {
        const int nr = teile[1].toInt();
        if (nr < 1 || nr > 5) {
            return false;
        }
        w.Wuerfelreihe->Wuerfel(nr)->click();
        return WaitForRest(w);
    }
    if (Befehl == QStringLiteral("quit")) {
        w.close();
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintolo"));
    const QStringList args = QApplication::arguments();
    if (args.size() != 3 ||
        (args[1] != QStringLiteral("ja") && args[1] != QStringLiteral("nein"))) {
        std::fprintf(stderr, "usage: saved_game_copy ja|nein NAME\n");
        return 2;
    }
    const QString antwort =
        args[1] == QStringLiteral("ja") ? QStringLiteral("&Ja") : QStringLiteral("&Nein");
    const QString name = args[2];

    ModalScript script;
    script.otherwise([antwort, name](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        Sage(QStringLiteral("WINDOW %1|%2")
                 .arg(modal->windowTitle(), box ? box->text() : QString()));
        if (!box) {
            TypeNames({name})(modal);
        } else if (findButton(modal, QStringLiteral("&Ja"))) {
            clickButton(modal, antwort);
        } else {
            clickButton(modal, QStringLiteral("OK"));
        }
    });

    Spielablage ablage;
    TfrmQuintolo w(nullptr, FastClock(), &ablage);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w) || !WaitForRest(w)) {
        Sage(QStringLiteral("ERROR the window did not come to rest"));
        return 1;
    }
    Sage(QStringLiteral("READY"));

    QByteArray gelesen;
    QSocketNotifier eingabe(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&eingabe, &QSocketNotifier::activated, &app, [&] {
        char puffer[256];
        const ssize_t n = ::read(STDIN_FILENO, puffer, sizeof puffer);
        if (n <= 0) {
            QApplication::exit(n == 0 ? 0 : 1);
            return;
        }
        gelesen.append(puffer, n);
        // A command waits for the dice: the next one is read only once it is done.
        eingabe.setEnabled(false);
        for (qsizetype ende = gelesen.indexOf('\n'); ende >= 0; ende = gelesen.indexOf('\n')) {
            const QString befehl = QString::fromUtf8(gelesen.left(ende)).trimmed();
            gelesen.remove(0, ende + 1);
            Sage(Tue(w, befehl) ? QStringLiteral("DONE") : QStringLiteral("ERROR ") + befehl);
        }
        eingabe.setEnabled(true);
    });
    return QApplication::exec();
}

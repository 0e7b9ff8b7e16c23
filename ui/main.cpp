// Quintolo: five dice, three rolls a turn, thirteen rounds.

#include "ui/display_check.h"
#include "ui/main_window.h"
#include "ui/saved_game.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Without a display the toolkit would abort with a page about its plugins.
    if (const std::string missing = quintolo::ChooseXDisplay(argc, argv); !missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return 1;
    }

    QApplication app(argc, argv);
    // The application title; a display name would be appended to every window's title.
    QApplication::setApplicationName(QStringLiteral("Quintolo"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.quintolo.Quintolo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));

    // The game in progress is kept on disk; a second copy running keeps nothing.
    quintolo::Spielablage ablage;
    quintolo::TfrmQuintolo frmQuintolo(nullptr, {}, &ablage);
    frmQuintolo.show();
    // The names dialog had the focus; the window that follows it takes it over.
    frmQuintolo.activateWindow();
    return QApplication::exec();
}

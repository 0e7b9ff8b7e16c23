// Quintolo: five dice, three rolls a turn, thirteen rounds.

#include "accessibility/accessible_factories.h"
#include "controls/picture_file.h"
#include "startup/display_check.h"
#include "startup/scale_setting.h"
#include "startup/startup_messages.h"
#include "storage/best_list_file.h"
#include "storage/game_store.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[]) {
    for (const std::string& dropped :
         {quintolo::DropUnusableScale(), quintolo::DropUnusableScreenScales(),
          quintolo::DropUnusableFontDpi()}) {
        if (!dropped.empty()) {
            std::fprintf(stderr, "%s\n", dropped.c_str());
        }
    }
    // Without a display the toolkit would abort with a page about its plugins.
    const quintolo::XDisplayCheck display(argc, argv);
    if (!display.problem().empty()) {
        std::fprintf(stderr, "%s\n", display.problem().c_str());
        return 1;
    }

    // A display that does not answer is named by the check once the toolkit could not start.
    auto messages = std::make_unique<quintolo::StartupMessages>(
        display.platform(), [&display] { return display.connectionProblem(); });
    QApplication app(argc, argv);
    // A platform may start without a screen (linuxfb without a frame buffer); the first window
    // would then end the program with an abort.
    if (QGuiApplication::screens().isEmpty()) {
        messages->refuse();
    }
    messages.reset();
    // The application title; a display name would be appended to every window's title.
    QApplication::setApplicationName(QStringLiteral("Quintolo"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.quintolo.Quintolo"));
    QIcon icon;
    quintolo::addPicture(icon, QStringLiteral(":/images/icon.png"));
    QApplication::setWindowIcon(icon);
    // What assistive technology reads of the game's controls.
    quintolo::provideAccessibleObjects();

    // The game in progress is kept on disk; a second copy running keeps nothing.
    quintolo::Spielablage ablage;
    quintolo::Bestenlistendatei bestenliste;
    quintolo::TfrmQuintolo frmQuintolo(nullptr, {}, &ablage, &bestenliste);
    frmQuintolo.show();
    // The names dialog had the focus; the window that follows it takes it over.
    frmQuintolo.activateWindow();
    return QApplication::exec();
}

// Quintolo: five dice, three rolls a turn, thirteen rounds.

#include "ui/main_window.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The application title; a display name would be appended to every window's title.
    QApplication::setApplicationName(QStringLiteral("Quintolo"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.quintolo.Quintolo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));

    quintolo::TfrmQuintolo frmQuintolo;
    frmQuintolo.show();
    return QApplication::exec();
}

// The cross-out dialog on its own, as the game opens it, for the screen-reader check: a real
// game reaches it only after two five-of-a-kinds of one player. Prints the entry handed back.

#include "accessibility/accessible_factories.h"
#include "dialogs/cross_out_dialog.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintolo"));
    quintolo::provideAccessibleObjects();
    const std::string entry = quintolo::FrageSpalte();
    std::printf("'%s'\n", entry.c_str());
    return 0;
}

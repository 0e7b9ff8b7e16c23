// The least a Qt Widgets program can do to show the players' names dialog: one dialog with eight
// single-line fields and the same title, no fonts, pictures or styles of its own. The benchmark
// compares the game's start-up time and memory against this.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Namen der Spieler eingeben"));
    auto* layout = new QVBoxLayout(&dialog);
    for (int i = 0; i < 8; ++i) {
        layout->addWidget(new QLineEdit(&dialog));
    }
    dialog.exec();
    return 0;
}

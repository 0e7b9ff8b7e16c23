#include "toolkit/modal_return.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace quintolo {

namespace {

// The shown top-level window that is no dialog: the game's main window.
QWidget* shownMainWindow(const QWidget* besides) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != besides && w->isVisible() && w->windowType() == Qt::Window && w->windowHandle()) {
            return w;
        }
    }
    return nullptr;
}

void bringBackMinimisedModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isMinimized()) {
        modal->showNormal();
        modal->raise();
        modal->activateWindow();
    }
}

} // namespace

void keepWithMainWindow(QWidget* dialog) {
    if (dialog->windowType() != Qt::Dialog || dialog->parentWidget() || !dialog->windowHandle()) {
        return;
    }
    if (QWidget* main = shownMainWindow(dialog)) {
        dialog->windowHandle()->setTransientParent(main->windowHandle());
    }
    static bool watching = false;
    if (!watching && qApp) {
        watching = true;
        // A click on the blocked main window or its task-bar entry gives it the focus first.
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp,
                         [] { bringBackMinimisedModal(); });
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp,
                         [] { bringBackMinimisedModal(); });
    }
}

} // namespace quintolo

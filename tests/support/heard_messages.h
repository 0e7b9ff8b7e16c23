#pragma once
// What the main window says to a screen reader, caught as it goes out through its status bar.

#include "controls/status_bar.h"
#include "ui/main_window.h"

#include <QObject>
#include <QStringList>

#include <utility>

namespace quintolo::test {

// Everything the window says from now on.
struct Heard {
    QStringList messages;
    explicit Heard(TfrmQuintolo& w) {
        QObject::connect(w.Statuszeile, &TStatusBar::announced, w.Statuszeile,
                         [this](const QString& text) { messages << text; });
    }
    QStringList take() { return std::exchange(messages, {}); }
};

} // namespace quintolo::test

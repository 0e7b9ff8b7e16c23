#pragma once
// Keeps a window's menu bar from taking Alt that was held for a key. The menu bar takes the
// keyboard when Alt is pressed and released alone: it arms itself when the Alt press is
// announced (the shortcut-override event, which comes at once) and fires on the next Alt
// release it sees. A screen reader's accessibility bridge holds key presses and releases back
// until the reader has seen them, so the release of one Alt combination (Alt+Down) can come
// after the press of the next: the menu bar then takes the release as a lone Alt and the next
// Down as a key of its own. While an Alt combination's release is still to come, a new Alt
// press does not arm the menu bar.

#include <QBasicTimer>
#include <QObject>

class QWidget;

namespace quintolo {

class MenuAltGuard : public QObject {
public:
    // Watches the window's key events before its menu bar does: create it after the menu bar.
    explicit MenuAltGuard(QWidget* window);

    // How long a combination's release is waited for at most.
    static constexpr int ReleaseWaitMs = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer pending_; // runs while a combination's Alt release is still to come
};

} // namespace quintolo

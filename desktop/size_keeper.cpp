#include "desktop/size_keeper.h"

#include "desktop/x11_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace quintolo {

namespace {

// A step of growth that no drag can reach: X coordinates end at 32767.
constexpr int UnreachableStep = 32767;

// How long a window manager may take to fill the area after it reported the window maximised.
constexpr int RemaximiseAfterMs = 150;

// How long a new size may stand before it is taken back, so that a maximise in progress is not.
constexpr int SizeBackAfterMs = 200;
constexpr int MaxSizeBackWaits = 10;

// Hands the base size and the step of growth to the window manager when the window is first
// shown: set before the window exists, the toolkit keeps them to itself. A window manager that
// holds to the step cannot maximise either (kwin, icewm): while the window is maximised, the step
// is lifted, so that it fills the area, and it comes back with the window's own size. A size
// that a window manager gives the window unasked for outside maximising (xfwm4 and fluxbox
// grant a pager's request) is taken back.
class GrowthStep : public QObject {
public:
    GrowthStep(QWidget* window, QSize base) : QObject(window), base_(base) {
        window->installEventFilter(this);
        sizeBack_.setSingleShot(true);
        sizeBack_.setInterval(SizeBackAfterMs);
        connect(&sizeBack_, &QTimer::timeout, window, [this, window] {
            // The toolkit overlooks a window manager that ends the maximised state by deleting
            // the window's list of states (fluxbox).
            if (window->isMaximized() && X11WithoutStates(window)) {
                window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
            }
            if (large(window) || window->size() == base_) {
                return;
            }
            // A size is handed to the window manager with the place the toolkit knows; while
            // that lags behind the window manager's (a restore in progress), the window would be
            // put back at the old place, so the size waits.
            const std::optional<QPoint> origin = X11ClientOrigin(window);
            const bool lagging =
                origin && (QPointF(*origin) / window->devicePixelRatioF()).toPoint() !=
                              window->geometry().topLeft();
            if (lagging && ++sizeBackWaits_ < MaxSizeBackWaits) {
                sizeBack_.start();
                return;
            }
            sizeBackWaits_ = 0;
            window->resize(base_);
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            window->setBaseSize(base_);
            keepStep(window);
        } else if (event->type() == QEvent::WindowStateChange && shown_) {
            keepStep(window);
            if (window->isMaximized() && !askedAgain_) {
                // Some take the lifted step at once (icewm); the others are asked once more, once
                // they have had the time to show that they kept the size.
                QTimer::singleShot(RemaximiseAfterMs, window, [this, window] {
                    if (window->isMaximized() && window->size() == base_) {
                        askedAgain_ = true;
                        X11Remaximise(window);
                    }
                });
            } else if (!window->isMaximized()) {
                askedAgain_ = false;
            }
        } else if (event->type() == QEvent::Resize && shown_) {
            // Not at once: the new state of a window being maximised may come after its size.
            sizeBack_.start();
        }
        return false;
    }

private:
    static bool large(const QWidget* window) {
        return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    }

    static void keepStep(QWidget* window) {
        window->setSizeIncrement(large(window) ? QSize(0, 0)
                                               : QSize(UnreachableStep, UnreachableStep));
    }

    QSize base_;
    bool shown_ = false;
    bool askedAgain_ = false;
    QTimer sizeBack_;
    int sizeBackWaits_ = 0;
};

} // namespace

void keepSizeButAllowMaximise(QWidget* window, QSize size) {
    window->setMinimumSize(size);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    new GrowthStep(window, size);
}

} // namespace quintolo

#include "desktop/frame_keeper.h"

#include "desktop/window_frame.h"
#include "desktop/x11_frame.h"
#include "desktop/x11_screen_size.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace quintolo {

namespace {

// How long after a window first stands on the screen the window manager may still frame or move
// it, how long a shown window may take to get there (a busy machine), and how often the keeper
// looks.
constexpr int SettleMs = 1500;
constexpr int MapWaitMs = 10000;
constexpr int LookEveryMs = 10;
// A window manager that keeps moving the window back is given its way after a few tries.
constexpr int MaxCorrections = 4;

QScreen* screenOf(const QWidget* window) {
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

bool large(const QWidget* window) {
    return window->windowState() &
           (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized);
}

// Puts the frame's top-left corner at the point. Before the window exists, the toolkit hands a
// position on as that of the frame, and the window manager puts the frame there; afterwards it
// takes it for the window's own area, which then goes inside the frame.
void moveFrameTo(QWidget* window, QPoint topLeft, QMargins frame) {
    if (window->testAttribute(Qt::WA_WState_Created)) {
        window->setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window->size()));
    } else {
        window->move(topLeft);
    }
}

class FrameKeeper : public QObject {
public:
    explicit FrameKeeper(QWidget* window) : QObject(window), window_(window) {
        setObjectName(QStringLiteral("quintolo_frame_keeper"));
        window->installEventFilter(this);
        look_.setInterval(LookEveryMs);
        connect(&look_, &QTimer::timeout, this, [this] { correct(); });
        X11FollowScreenSize(this, [this](QSize) { screenChanged(); });
    }

    void setRule(PlacementRule rule) { rule_ = std::move(rule); }

    // Watches the first moments of a window being shown (and so called before the window
    // manager is told of it).
    void watch() {
        followScreen();
        anchor_.reset();
        startLooking();
    }

    // Where the rule puts the frame, by the frame known now.
    void place() {
        QScreen* screen = screenOf(window_);
        if (!screen || !rule_) {
            return;
        }
        const QMargins frame = frameMargins(window_);
        moveFrameTo(window_, rule_(window_->size().grownBy(frame), areaOf(screen)), frame);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Show:
            watch();
            break;
        case QEvent::Hide:
            look_.stop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The frame's top-left corner as it stands: as the X server has it, where the toolkit's
    // idea of it may lag behind a window manager that moved the window. Nothing while an X
    // window is not yet on the screen.
    std::optional<QPoint> frameTopLeft(QMargins frame) const {
        const QPoint toFrame(frame.left(), frame.top());
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            return window_->geometry().topLeft() - toFrame;
        }
        const std::optional<QPoint> device = X11ClientOrigin(window_);
        if (!device) {
            return std::nullopt;
        }
        return (QPointF(*device) / window_->devicePixelRatioF()).toPoint() - toFrame;
    }

    // Moves the frame from where it stands to the point, by the difference, so that however the
    // toolkit and the window manager count a position, the frame goes there.
    void moveFrameBy(QPoint from, QPoint to) {
        window_->setGeometry(QRect(window_->geometry().topLeft() + (to - from), window_->size()));
    }

    void startLooking() {
        corrections_ = 0;
        last_.reset();
        correctedFrom_.reset();
        shown_.start();
        onScreen_.invalidate();
        look_.start();
    }

    // Where the frame belongs now: by the rule, or after a change of the screen, where it stood
    // before, moved just so far that it lies on the screen.
    QPoint wantedFor(QSize outer, QRect area) const {
        return anchor_ ? keptInside(QRect(*anchor_, outer), area) : rule_(outer, area);
    }

    void correct() {
        const bool over = !shown_.isValid() || (onScreen_.isValid() ? onScreen_.elapsed() > SettleMs
                                                                    : shown_.elapsed() > MapWaitMs);
        if (over || corrections_ >= MaxCorrections) {
            look_.stop();
            return;
        }
        if (large(window_)) {
            // The player has taken the window over.
            shown_.invalidate();
            look_.stop();
            return;
        }
        if (!window_->isVisible() || !rule_) {
            return;
        }
        QScreen* screen = screenOf(window_);
        if (!screen) {
            return;
        }
        const QMargins frame = frameMargins(window_);
        const QPoint wanted = wantedFor(window_->size().grownBy(frame), areaOf(screen));
        // Only a place that has stood still since the last look: while the window manager is
        // still framing the window, it passes through others.
        const std::optional<QPoint> now = frameTopLeft(frame);
        if (now && !onScreen_.isValid()) {
            onScreen_.start();
        }
        const bool still = now && now == last_;
        last_ = now;
        const QPoint toFrame(frame.left(), frame.top());
        // Where it stands, but the toolkit places it elsewhere: under icewm always, and anywhere
        // for the moments until the toolkit hears that the window manager moved the window.
        const bool toolkitElsewhere = still && *now + toFrame != window_->geometry().topLeft();
        // After a change of the screen the window manager has just moved the window (icewm): a
        // move by the difference from the toolkit's idea would overshoot.
        if (still && *now != wanted && !(anchor_ && toolkitElsewhere)) {
            if (now == correctedFrom_) {
                // Put straight back where it stood (icewm keeps a window larger than the screen
                // with its own area at the top-left corner): asking again would only make the
                // window jump to and fro.
                look_.stop();
                return;
            }
            ++corrections_;
            last_.reset();
            correctedFrom_ = now;
            moveFrameBy(*now, wanted);
        } else if (toolkitElsewhere) {
            // What the toolkit tells of the window, to a screen reader too, would be off.
            // Telling it the place the window has already is no move for the window manager.
            ++corrections_;
            window_->setGeometry(QRect(*now + toFrame, window_->size()));
        }
    }

    // A change of the screen's size moves the window just so far that it lies on it again.
    void followScreen() {
        QScreen* screen = screenOf(window_);
        if (screen == followed_) {
            return;
        }
        if (followed_) {
            disconnect(followed_, nullptr, this, nullptr);
        }
        followed_ = screen;
        if (screen) {
            connect(screen, &QScreen::availableGeometryChanged, this, [this] { screenChanged(); });
        }
    }

    // The part of the screen that windows may take: the toolkit's idea of it, within the X
    // server's screen where that has changed since (the toolkit may not follow it).
    static QRect areaOf(const QScreen* screen) {
        return within(screen->availableGeometry(), screen);
    }
    static QRect within(QRect area, const QScreen* screen) {
        const std::optional<QSize> x11 = X11ChangedScreenSize();
        if (!x11) {
            return area;
        }
        // Rounded down, so that a window within it lies within the screen.
        const qreal ratio = screen->devicePixelRatio();
        const QSize size(static_cast<int>(x11->width() / ratio),
                         static_cast<int>(x11->height() / ratio));
        return area & QRect(QPoint(0, 0), size);
    }

    // A change of the screen's size: the window is moved just so far from where it stood that it
    // lies on the screen again, and kept there while the window manager answers the change in
    // its own way (icewm moves every window to the top-left corner).
    void screenChanged() {
        if (!window_->isVisible() || large(window_)) {
            return;
        }
        if (!anchor_ || !look_.isActive()) {
            // Where the toolkit last heard the window stood: the events that tell of the window
            // manager's own answer come after the change.
            const QMargins frame = frameMargins(window_);
            anchor_ = window_->geometry().topLeft() - QPoint(frame.left(), frame.top());
        }
        startLooking();
        correct();
    }

    QWidget* window_;
    PlacementRule rule_;
    QElapsedTimer shown_;
    // Since the window first stood on the screen.
    QElapsedTimer onScreen_;
    QTimer look_;
    int corrections_ = 0;
    std::optional<QPoint> last_;
    // Where the keeper last moved the window from.
    std::optional<QPoint> correctedFrom_;
    // Where the frame stood before the screen changed, while the window is brought back onto it.
    std::optional<QPoint> anchor_;
    QPointer<QScreen> followed_;
};

} // namespace

void keepPlaced(QWidget* window, PlacementRule rule) {
    auto* keeper = dynamic_cast<FrameKeeper*>(window->findChild<QObject*>(
        QStringLiteral("quintolo_frame_keeper"), Qt::FindDirectChildrenOnly));
    if (!keeper) {
        keeper = new FrameKeeper(window);
    }
    keeper->setRule(std::move(rule));
    keeper->place();
    // Called for a window that exists already, as from its own handler of being shown, the
    // keeper may have missed the showing.
    if (window->testAttribute(Qt::WA_WState_Created) && !window->isHidden()) {
        keeper->watch();
    }
}

void placeAt(QWidget* window, QPoint topLeftOfFrame) {
    keepPlaced(window, [topLeftOfFrame](QSize outer, QRect area) {
        return placedAt(topLeftOfFrame, outer, area);
    });
}

void centerOnScreen(QWidget* window) {
    keepPlaced(window, centredIn);
}

} // namespace quintolo

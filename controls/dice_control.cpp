#include "controls/dice_control.h"

#include "controls/accessible_objects.h"
#include "controls/announcement.h"
#include "controls/dice_face_pictures.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QTimerEvent>

#include <algorithm>
#include <array>
#include <climits>

namespace quintolo {
namespace {

// The system's millisecond tick count: time since boot, wrapping after about 49.7 days.
quint32 monotonicMs() {
    QElapsedTimer timer;
    timer.start();
    return static_cast<quint32>(timer.msecsSinceReference());
}

bool isRed(const QColor& color) {
    return color.rgba() == qRgb(255, 0, 0);
}

} // namespace

QColor clBtnFace() {
    return QGuiApplication::palette().color(QPalette::Button);
}

TRxDice::TRxDice(QWidget* parent, Engine& engine)
    : QWidget(parent), engine_(&engine), clock_(&monotonicMs),
      color_(parent ? parent->palette().color(QPalette::Button) : clBtnFace()) {
    installAccessibleObjects();
    setFixedSize(kDiceSquareSize, kDiceSquareSize);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    updateDescription();
}

// A die destroyed while rolling stops without a word.
TRxDice::~TRxDice() {
    timer_.stop();
}

void TRxDice::setValue(int v) {
    v = std::clamp(v, 1, 6);
    if (v == value_) {
        return;
    }
    value_ = v;
    updateDescription();
    update();
    emit OnChange(this);
}

void TRxDice::setRotate(bool on) {
    if (!on) {
        // The roll, if any, ends at its next step.
        rotate_ = false;
        return;
    }
    if (rotate_) {
        return; // the roll under way keeps its start time
    }
    // Either a die at rest, or a roll whose time is up but whose last step has not come: the
    // roll (re)starts from now.
    start_ = clock_();
    rotate_ = true;
    if (!timer_.isActive()) {
        startTimer();
    }
    emit OnStart(this);
}

void TRxDice::setInterval(quint32 ms) {
    interval_ = ms;
    if (timer_.isActive()) {
        startTimer();
    }
}

void TRxDice::setColor(const QColor& c) {
    if (c == color_) {
        return;
    }
    color_ = c;
    updateDescription();
    update();
}

void TRxDice::setClock(Clock clock) {
    clock_ = clock ? std::move(clock) : Clock(&monotonicMs);
}

void TRxDice::setTarget(int face) {
    target_ = face >= 1 && face <= 6 ? face : 0;
}

void TRxDice::step() {
    if (!timer_.isActive()) {
        return;
    }
    const bool lastStep = !rotate_;
    // Whether the roll's time is up at this step: then the next step is the last, and this one
    // keeps clear of the face that the last will show, so that the face changes at every step.
    bool timeUp = false;
    if (!lastStep && autoStopInterval_ > 0) {
        const quint32 now = clock_();
        timeUp = now < start_ || now - start_ >= autoStopInterval_;
    }
    QPointer<TRxDice> alive(this);
    if (lastStep && target_ != 0) {
        setValue(target_);
    } else {
        setValue(nextFace(timeUp ? target_ : 0));
    }
    if (!alive || !timer_.isActive()) {
        return;
    }
    if (!rotate_) {
        // The roll's time was up before this step (unless a handler of the new face has just
        // ended it; then it is the next step that stops).
        if (lastStep) {
            timer_.stop();
            emit OnStop(this);
            // The owner may have changed the colour on the stop: one change is told for both.
            if (alive) {
                updateDescription();
            }
        }
        return;
    }
    if (timeUp) {
        rotate_ = false; // no event yet: the next step ends the roll
    }
}

void TRxDice::click() {
    raiseClick();
}

void TRxDice::raiseClick() {
    const QString before = Description();
    QPointer<TRxDice> alive(this);
    emit OnClick(this);
    // What the click did is heard, though the die never has the focus.
    if (alive && Description() != before) {
        Announce(this, accessibleName() + QStringLiteral(": ") + Description());
    }
}

QSize TRxDice::sizeHint() const {
    return QSize(kDiceSquareSize, kDiceSquareSize);
}

// Every face but the one shown (and the one to avoid) is equally likely.
int TRxDice::nextFace(int avoid) {
    std::array<int, 5> faces{};
    int count = 0;
    for (int face = 1; face <= 6; ++face) {
        if (face != value_ && face != avoid) {
            faces[static_cast<std::size_t>(count++)] = face;
        }
    }
    std::uniform_int_distribution<int> draw(0, count - 1);
    return faces[static_cast<std::size_t>(draw(*engine_))];
}

void TRxDice::startTimer() {
    const int ms = static_cast<int>(std::min<quint32>(interval_, INT_MAX));
    timer_.start(ms, Qt::PreciseTimer, this);
}

QString TRxDice::Description() const {
    // Always more than the bare face: a screen reader leaves out a description that the name
    // ("Würfel 4") already contains.
    return QString::number(value_) +
           (isRed(color_) ? QStringLiteral(", rot") : QStringLiteral(", nicht rot"));
}

void TRxDice::updateDescription() {
    // A rolling die changes its face every step; five of them would flood a screen reader,
    // which then drops what it was to say. The change is told once the die is at rest.
    if (rolling() || !QAccessible::isActive()) {
        return;
    }
    const QString description = Description();
    if (description == toldDescription_) {
        return;
    }
    toldDescription_ = description;
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void TRxDice::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, diceFaceSquare(value_, color_, devicePixelRatioF()));
}

void TRxDice::timerEvent(QTimerEvent* event) {
    if (event->timerId() == timer_.timerId()) {
        step();
    } else {
        QWidget::timerEvent(event);
    }
}

void TRxDice::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
    } else {
        QWidget::mousePressEvent(event);
    }
}

void TRxDice::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    const bool clicked = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (clicked) {
        raiseClick();
    }
}

// The second press of a double click is no click; the release that follows it is ignored.
void TRxDice::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    pressed_ = false;
    emit OnDblClick(this);
}

} // namespace quintolo

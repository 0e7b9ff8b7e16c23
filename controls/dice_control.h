#pragma once
// TRxDice: one die of the dice row. It shows a face picture on a square of its colour, rolls
// for a while when asked to, and tells its owner about clicks and the course of a roll by
// signals. The steps of a roll come from a timer on the user-interface thread.

#include <QBasicTimer>
#include <QColor>
#include <QWidget>

#include <functional>
#include <random>

namespace quintolo {

class TRxDice : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<quint32()>; // millisecond tick count, may wrap
    using Engine = std::mt19937;            // the one clock-seeded generator, owned by the window

    TRxDice(QWidget* parent, Engine& engine);
    ~TRxDice() override;

    // The face shown, 1 to 6 (values outside are brought into that range).
    int Value() const { return value_; }
    void setValue(int v);
    // True while a roll has time left. Setting it starts a roll, or gives a roll whose time is
    // up a new start; clearing it ends the roll at its next step.
    bool Rotate() const { return rotate_; }
    void setRotate(bool on);
    // The face the roll under way ends on, 1 to 6, as its owner decided it; the steps before
    // only show the way there. 0 (the default): the die picks its last face itself.
    int Target() const { return target_; }
    void setTarget(int face);
    // Milliseconds between two steps of a roll.
    quint32 Interval() const { return interval_; }
    void setInterval(quint32 ms);
    // Milliseconds after its start at which a roll ends; 0: a roll never ends by itself.
    quint32 AutoStopInterval() const { return autoStopInterval_; }
    void setAutoStopInterval(quint32 ms) { autoStopInterval_ = ms; }
    // The colour of the square behind the die.
    QColor Color() const { return color_; }
    void setColor(const QColor& c);
    // Free for the owner.
    int Tag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    // What assistive technology reads as the die's description: the face, then ", rot" or
    // ", nicht rot" by its colour. Its change is told to assistive technology only while the
    // die is at rest, and once more when a roll ends.
    QString Description() const;

    void setClock(Clock clock);
    void setEngine(Engine& engine) { engine_ = &engine; }

    // One step of a roll, as the step timer runs it: a new face, and the end of the roll when
    // its time is up. Does nothing on a die at rest.
    void step();
    // A roll is under way: its step timer runs, until the step that raises OnStop.
    bool rolling() const { return timer_.isActive(); }
    // Raises OnClick as a click with the mouse would (used by the keyboard and by assistive
    // technology). A click that changes the die's description is announced with it.
    void click();

    QSize sizeHint() const override;

signals:
    void OnClick(TRxDice* sender);    // every left click but the second press of a double click
    void OnDblClick(TRxDice* sender); // the second press of a double click
    void OnStop(TRxDice* sender);     // once at the end of every roll
    void OnStart(TRxDice* sender);    // a roll starts, or a roll whose time was up starts anew
    void OnChange(TRxDice* sender);   // the face has changed

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int nextFace(int avoid);
    void startTimer();
    void updateDescription();
    void raiseClick();

    Engine* engine_;
    Clock clock_;
    QBasicTimer timer_;
    QColor color_;
    quint32 interval_ = 60;
    quint32 autoStopInterval_ = 0;
    quint32 start_ = 0;
    int value_ = 1;
    int target_ = 0;
    int tag_ = 0;
    bool rotate_ = false;
    bool pressed_ = false;
    QString toldDescription_; // the description last told to assistive technology
};

// The system's button-face colour: the Button colour of the application's palette.
QColor clBtnFace();

} // namespace quintolo

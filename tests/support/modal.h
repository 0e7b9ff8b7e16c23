#pragma once
// Answers modal dialogs and message boxes from a test, so that no test waits for a person.

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

class QAbstractButton;

namespace quintolo::test {

// Each answer runs on the next modal widget that becomes active, in order. The script
// polls from a zero-delay timer; it lives as long as the test keeps it.
class ModalScript : public QObject {
public:
    using Answer = std::function<void(QWidget* modal)>;

    ModalScript();
    ~ModalScript() override;

    ModalScript& then(Answer answer);
    // The answer for every modal widget that comes once the scripted ones are used up.
    ModalScript& otherwise(Answer answer);
    // Answers still waiting for their modal widget.
    int pending() const { return static_cast<int>(answers_.size()); }
    // Modal widgets answered so far, with their window titles.
    QStringList seenTitles() const { return titles_; }

private:
    void poll();

    std::deque<Answer> answers_;
    Answer otherwise_;
    QPointer<QWidget> last_;
    QStringList titles_;
    QTimer timer_;
};

// Closes whatever modal widget is still open once the test has waited long enough, so that a
// fault shows as a failure instead of a hang.
class ModalGuard {
public:
    ModalGuard();
    bool fired() const { return fired_; }

private:
    QTimer timer_;
    bool fired_ = false;
};

// The button of a modal widget whose text (without '&') is the given one.
QAbstractButton* findButton(QWidget* modal, const QString& text);
// The label text of a message box, or of the first QLabel with text.
QString messageText(QWidget* modal);
// Clicks the named button of a modal widget with the mouse.
void clickButton(QWidget* modal, const QString& text);
// Clicks "&Ja" where the box has it, else "OK": a zero score confirmed, a refusal taken.
void clickJaOrOk(QWidget* modal);

} // namespace quintolo::test

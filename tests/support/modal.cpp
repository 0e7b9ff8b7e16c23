#include "support/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

namespace quintolo::test {

ModalScript::ModalScript() {
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &ModalScript::poll);
    timer_.start();
}

ModalScript::~ModalScript() {
    timer_.stop();
}

ModalScript& ModalScript::then(Answer answer) {
    answers_.push_back(std::move(answer));
    return *this;
}

ModalScript& ModalScript::otherwise(Answer answer) {
    otherwise_ = std::move(answer);
    return *this;
}

void ModalScript::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    // Without an answer to give, the widget is not remembered, so an answer added later still
    // reaches it. last_ turns null when its widget is destroyed, so a new dialog at the same
    // address counts as new.
    if (!modal || !modal->isVisible() || modal == last_ || (answers_.empty() && !otherwise_)) {
        return;
    }
    last_ = modal;
    titles_ << modal->windowTitle();
    Answer answer = otherwise_;
    if (!answers_.empty()) {
        answer = std::move(answers_.front());
        answers_.pop_front();
    }
    // Answer from a timer of its own, so that a modal widget the answer opens is seen too.
    QPointer<QWidget> target = modal;
    // With the modal as context, the call is dropped if the widget is destroyed first.
    QTimer::singleShot(0, modal, [answer, target] {
        if (target) {
            answer(target);
        }
    });
}

ModalGuard::ModalGuard() {
    timer_.callOnTimeout([this] {
        fired_ = true;
        // After the first 3 s it fires every 100 ms, so nested modal widgets are closed one after
        // another.
        timer_.setInterval(100);
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    timer_.start(3000);
}

QAbstractButton* findButton(QWidget* modal, const QString& text) {
    for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) {
        // The '&' is removed on both sides, so callers may write the text with or without it.
        if (b->text().remove('&') == QString(text).remove('&')) {
            return b;
        }
    }
    return nullptr;
}

QString messageText(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        return box->text();
    }
    for (QLabel* l : modal->findChildren<QLabel*>()) {
        if (!l->text().isEmpty()) {
            return l->text();
        }
    }
    return {};
}

void clickButton(QWidget* modal, const QString& text) {
    QAbstractButton* b = findButton(modal, text);
    if (!b) {
        qWarning("no button '%s' in '%s'", qPrintable(text), qPrintable(modal->windowTitle()));
        return;
    }
    QTest::mouseClick(b, Qt::LeftButton);
}

void clickJaOrOk(QWidget* modal) {
    clickButton(modal, findButton(modal, QStringLiteral("&Ja")) ? QStringLiteral("&Ja")
                                                                : QStringLiteral("OK"));
}

} // namespace quintolo::test

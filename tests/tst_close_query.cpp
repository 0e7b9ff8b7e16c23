// The question before the main window closes: one question for each request, whatever else
// asks to close the window meanwhile, and a logout's answer for that logout only.

#include "support/modal.h"
#include "support/window_fixtures.h"
#include "ui/main_window.h"

#include <QCloseEvent>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest>

using namespace quintolo;
using namespace quintolo::test;

namespace {

const QString Question = QStringLiteral("Wollen Sie das Spiel wirklich beenden?");

// Answers the close query with the named button, after the given step, and counts the
// questions asked.
struct Answers {
    int asked = 0;
    ModalScript::Answer with(const QString& button, std::function<void()> first = {}) {
        return [this, button, first](QWidget* box) {
            if (messageText(box) == Question) {
                ++asked;
            }
            if (first) {
                first();
            }
            clickButton(box, button);
        };
    }
};

// What the window manager's close command does: a close request straight to the window.
void CloseFromOutside(QWidget* w) {
    QCloseEvent close;
    QCoreApplication::sendEvent(w->windowHandle(), &close);
}

} // namespace

class CloseQueryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void closeRequestWhileTheQueryIsOpen_data();
    void closeRequestWhileTheQueryIsOpen();
    void logoutAnswerHoldsForThatLogoutOnly_data();
    void logoutAnswerHoldsForThatLogoutOnly();
    // Ends the application's event loops, so it runs last.
    void sessionEndClosesWithoutAskingAgain();
};

void CloseQueryTest::initTestCase() {
    QApplication::setApplicationName(QStringLiteral("Quintolo"));
}

void CloseQueryTest::closeRequestWhileTheQueryIsOpen_data() {
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<QString>("answer");
    QTest::newRow("Beenden, close box, Abbrechen") << true << "Abbrechen";
    QTest::newRow("Beenden, close box, OK") << true << "OK";
    QTest::newRow("close box twice, Abbrechen") << false << "Abbrechen";
    QTest::newRow("close box twice, OK") << false << "OK";
}

void CloseQueryTest::closeRequestWhileTheQueryIsOpen() {
    QFETCH(bool, byMenu);
    QFETCH(QString, answer);
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));
    const QString status = w->Statuszeile->panelText(2);
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);

    Answers answers;
    bool shownDuringQuery = false;
    script.then(answers.with(answer, [&] {
        CloseFromOutside(w.get());
        QCoreApplication::processEvents();
        shownDuringQuery = w->isVisible();
    }));
    script.otherwise(answers.with(QStringLiteral("Abbrechen")));
    if (byMenu) {
        w->mnuBeenden->trigger();
    } else {
        w->close();
    }
    QTRY_COMPARE(script.pending(), 0);
    QTest::qWait(50);

    QCOMPARE(answers.asked, 1);
    QVERIFY(shownDuringQuery);
    const bool closed = answer == QStringLiteral("OK");
    QCOMPARE(w->isVisible(), !closed);
    if (!closed) {
        QCOMPARE(lastClosed.size(), 0);
        QVERIFY(w->windowHandle() && w->windowHandle()->handle());
        QCOMPARE(w->Statuszeile->panelText(2), status);
        // The window still asks, and still only once, at the next request.
        script.then(answers.with(QStringLiteral("Abbrechen")));
        w->close();
        QTRY_COMPARE(answers.asked, 2);
        QVERIFY(w->isVisible());
    }
}

void CloseQueryTest::logoutAnswerHoldsForThatLogoutOnly_data() {
    QTest::addColumn<QString>("logoutAnswer");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("OK, then the close box") << "OK" << false;
    QTest::newRow("OK, then Beenden") << "OK" << true;
    QTest::newRow("Abbrechen, then the close box") << "Abbrechen" << false;
}

void CloseQueryTest::logoutAnswerHoldsForThatLogoutOnly() {
    QFETCH(QString, logoutAnswer);
    QFETCH(bool, byMenu);
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));

    Answers answers;
    script.then(answers.with(logoutAnswer));
    QCOMPARE(w->FrageVorAbmeldung(), logoutAnswer == QStringLiteral("OK"));
    QCOMPARE(answers.asked, 1);
    QVERIFY(w->isVisible());

    // The logout was cancelled elsewhere; the player goes on and later closes the window.
    script.then(answers.with(QStringLiteral("Abbrechen")));
    if (byMenu) {
        w->mnuBeenden->trigger();
    } else {
        w->close();
    }
    QTRY_COMPARE(script.pending(), 0);
    QCOMPARE(answers.asked, 2);
    QVERIFY(w->isVisible());

    // A quit request after that (another program's, a second logout's) asks as well: the
    // first logout's "OK" is spent.
    script.then(answers.with(QStringLiteral("Abbrechen")));
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    QTRY_COMPARE(script.pending(), 0);
    QCOMPARE(answers.asked, 3);
    QVERIFY(w->isVisible());
}

void CloseQueryTest::sessionEndClosesWithoutAskingAgain() {
    ModalScript script;
    auto w = StartWindow(script, {QStringLiteral("Anna")});
    QVERIFY(w);
    QVERIFY(WaitForRest(*w));

    Answers answers;
    script.then(answers.with(QStringLiteral("OK")));
    QVERIFY(w->FrageVorAbmeldung());
    script.otherwise(answers.with(QStringLiteral("Abbrechen")));

    // The session ends: the application is asked to quit, which closes every window.
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    QTest::qWait(50);
    QCOMPARE(answers.asked, 1);
    QVERIFY(!w->isVisible());
}

QTEST_MAIN(CloseQueryTest)
#include "tst_close_query.moc"

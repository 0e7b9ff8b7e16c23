#include "boxes/error_box.h"
#include "boxes/message_boxes.h"
#include "input/guarded.h"

#include "support/modal.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <stdexcept>

using namespace quintolo;
using quintolo::test::ModalScript;

// QFETCH and addColumn keep their values as Qt metatypes, so the two enums have to be declared as
// such. The macro must stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(TMsgDlgType)
Q_DECLARE_METATYPE(TModalResult)

namespace {

// How an answer closes the box.
enum class Answer { Enter, Escape, CloseBox };

// What a shown box looked like.
struct Seen {
    // The fields are values, not pointers into the box, because they are compared after the box
    // has closed.
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList captions; // left to right
    QStringList names;
    QString defaultName;
    Qt::WindowModality modality = Qt::NonModal;
    QPoint centreOffset; // the box's centre less the screen's
};

// Reads the box while it is still open. Anything that is not a QMessageBox gives an empty Seen, so
// the comparisons fail without a null pointer being followed.
Seen look(QWidget* modal) {
    Seen seen;
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
        return seen;
    }
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
    // Hidden buttons are dropped, as only what the player sees counts.
    buttons.removeIf([](QPushButton* b) { return !b->isVisible(); });
    // findChildren does not promise screen order, so the buttons are sorted by x. They may sit
    // inside a nested button box, so each position is mapped to the message box first to make them
    // comparable.
    std::sort(buttons.begin(), buttons.end(), [box](QPushButton* a, QPushButton* b) {
        return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x();
    });
    for (QPushButton* b : buttons) {
        seen.captions << b->text();
        seen.names << b->objectName();
    }
    if (box->defaultButton()) {
        seen.defaultName = box->defaultButton()->objectName();
    }
    seen.modality = box->windowModality();
    const QRect screen = box->screen()->availableGeometry();
    // The frame includes the title bar, and the available area leaves out space such as a task
    // bar. Zero in both directions means centred.
    seen.centreOffset = box->frameGeometry().center() - screen.center();
    return seen;
}

void answer(QWidget* modal, Answer how) {
    switch (how) {
    case Answer::Enter: {
        // A real key press goes to the widget with the focus. The box itself takes it when nothing
        // inside has the focus.
        QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
        QTest::keyClick(target, Qt::Key_Return);
        break;
    }
    case Answer::Escape: {
        QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
        QTest::keyClick(target, Qt::Key_Escape);
        break;
    }
    case Answer::CloseBox: {
        // What the window manager sends when the title bar's close box is clicked.
        QCloseEvent close;
        // The event goes to the native window, not to the widget's close(), so it takes the same
        // way in as a real click. windowHandle() needs a box that has already been shown.
        QCoreApplication::sendEvent(modal->windowHandle(), &close);
        break;
    }
    }
}

} // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void kinds_data();
    void kinds();

    void periodRule_data();
    void periodRule();

    void errorBoxLooksLikeTheApplications();
    void errorBoxCaption_data();
    void errorBoxCaption();
    void errorBoxGivesTheActivationBack();
    void guardedShowsAnEscapingError();
    void guardedStaysQuietWithoutError();
};

void MessageBoxesTest::initTestCase() {
    QApplication::setApplicationName("Quintolo");
}

void MessageBoxesTest::kinds_data() {
    QTest::addColumn<TMsgDlgType>("type");
    QTest::addColumn<unsigned>("buttons");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("defaultName");
    // The rows fix two orders of preference. Enter takes OK if it is there, otherwise Ja. Esc
    // takes Abbrechen, then Nein, and with OK alone it answers OK.
    QTest::addColumn<TModalResult>("onEnter");
    QTest::addColumn<TModalResult>("onEscape");

    using R = TModalResult;
    const unsigned ok = mbOK;
    const unsigned okCancel = mbOK | mbCancel;
    const unsigned yesNo = mbYes | mbNo;
    // The flags are joined in another order than the one expected on the screen, which shows that
    // the order of the buttons does not come from the caller.
    const unsigned all = mbCancel | mbOK | mbNo | mbYes;

    QTest::newRow("warning, OK") << TMsgDlgType::mtWarning << ok << "Warnung"
                                 << int(QMessageBox::Warning) << QStringList{"ok"}
                                 << QStringList{"OK"} << "ok" << R::mrOK << R::mrOK;
    QTest::newRow("error, OK") << TMsgDlgType::mtError << ok << "Fehler"
                               << int(QMessageBox::Critical) << QStringList{"ok"}
                               << QStringList{"OK"} << "ok" << R::mrOK << R::mrOK;
    QTest::newRow("information, OK (the filled row)")
        << TMsgDlgType::mtInformation << ok << "Information" << int(QMessageBox::Information)
        << QStringList{"ok"} << QStringList{"OK"} << "ok" << R::mrOK << R::mrOK;
    QTest::newRow("confirmation, OK and Abbrechen (the close query)")
        << TMsgDlgType::mtConfirmation << okCancel << "Bestätigen" << int(QMessageBox::Question)
        << QStringList{"ok", "cancel"} << QStringList{"OK", "Abbrechen"} << "ok" << R::mrOK
        << R::mrCancel;
    QTest::newRow("confirmation, Ja and Nein (the zero score)")
        << TMsgDlgType::mtConfirmation << yesNo << "Bestätigen" << int(QMessageBox::Question)
        << QStringList{"yes", "no"} << QStringList{"&Ja", "&Nein"} << "yes" << R::mrYes << R::mrNo;
    QTest::newRow("all four, in the order Ja, Nein, OK, Abbrechen")
        << TMsgDlgType::mtWarning << all << "Warnung" << int(QMessageBox::Warning)
        << QStringList{"yes", "no", "ok", "cancel"}
        << QStringList{"&Ja", "&Nein", "OK", "Abbrechen"} << "ok" << R::mrOK << R::mrCancel;
    QTest::newRow("Ja, Nein, OK: Esc answers Nein")
        << TMsgDlgType::mtInformation << (yesNo | ok) << "Information"
        << int(QMessageBox::Information) << QStringList{"yes", "no", "ok"}
        << QStringList{"&Ja", "&Nein", "OK"} << "ok" << R::mrOK << R::mrNo;
    QTest::newRow("Ja and Abbrechen")
        << TMsgDlgType::mtError << unsigned(mbYes | mbCancel) << "Fehler"
        << int(QMessageBox::Critical) << QStringList{"yes", "cancel"}
        << QStringList{"&Ja", "Abbrechen"} << "yes" << R::mrYes << R::mrCancel;
    // With no flag set the box still gets an OK button; without one there would be nothing to
    // click.
    QTest::newRow("no buttons asked for shows OK")
        << TMsgDlgType::mtInformation << 0u << "Information" << int(QMessageBox::Information)
        << QStringList{"ok"} << QStringList{"OK"} << "ok" << R::mrOK << R::mrOK;
}

void MessageBoxesTest::kinds() {
    QFETCH(TMsgDlgType, type);
    QFETCH(unsigned, buttons);
    QFETCH(QString, caption);
    QFETCH(int, icon);
    QFETCH(QStringList, names);
    QFETCH(QStringList, captions);
    QFETCH(QString, defaultName);
    QFETCH(TModalResult, onEnter);
    QFETCH(TModalResult, onEscape);

    const QString text = QStringLiteral("Wollen Sie das Spiel wirklich beenden?");
    // The close box has to give the same answer as Esc, so the table needs no column for it.
    const std::pair<Answer, TModalResult> ways[] = {
        {Answer::Enter, onEnter}, {Answer::Escape, onEscape}, {Answer::CloseBox, onEscape}};
    for (const auto& [how, expected] : ways) {
        Seen seen;
        ModalScript script;
        // how is a structured binding, which lambdas could not capture by plain reference before
        // C++20, so it is copied under its own name.
        script.then([&, how = how](QWidget* modal) {
            seen = look(modal);
            answer(modal, how);
        });
        const TModalResult result = MessageDlg(text, type, buttons);
        // Checked first: a reply still pending would mean that no box came up and that seen holds
        // only defaults.
        QCOMPARE(script.pending(), 0);
        QCOMPARE(result, expected);

        QCOMPARE(seen.caption, caption);
        QCOMPARE(seen.text, text);
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(seen.names, names);
        QCOMPARE(seen.captions, captions);
        QCOMPARE(seen.defaultName, defaultName);
        QCOMPARE(seen.modality, Qt::ApplicationModal);
        // A rectangle with an even side has no middle pixel and QRect::center() rounds, so one
        // pixel either way is allowed.
        QVERIFY2(qAbs(seen.centreOffset.x()) <= 1 && qAbs(seen.centreOffset.y()) <= 1,
                 "the box is centred on the screen");
    }
}

// The rows agree with a cut at the period itself, 0x2E: a last character above it gets a period,
// one at or below it does not. So "a-" (0x2D) stays as it is, while "a/" (0x2F) becomes "a/.".
// Letters, digits and umlauts lie above the cut, the blank and the exclamation mark below.
void MessageBoxesTest::periodRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a letter") << "abc"
                              << "abc.";
    QTest::newRow("a digit") << "1"
                             << "1.";
    QTest::newRow("already a period") << "Ende."
                                      << "Ende.";
    QTest::newRow("an exclamation mark") << "Fehler!"
                                         << "Fehler!";
    // There is no last character to look at, and no lone period may appear.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("the conversion failure") << "'  ' ist kein gültiger Integerwert"
                                            << "'  ' ist kein gültiger Integerwert.";
    QTest::newRow("a parenthesis, 0x29") << "(siehe oben)"
                                         << "(siehe oben)";
    QTest::newRow("a hyphen, 0x2D") << "a-"
                                    << "a-";
    QTest::newRow("a slash, 0x2F") << "a/"
                                   << "a/.";
    QTest::newRow("a trailing blank") << "Ende "
                                      << "Ende ";
    QTest::newRow("an umlaut") << "schön"
                               << "schön.";
    // QString stores this character as two units. The period has to follow the pair, not split it.
    QTest::newRow("beyond the basic plane") << "x\U0001F3B2"
                                            << "x\U0001F3B2.";
}

void MessageBoxesTest::periodRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(WithPeriod(message), shown);
}

void MessageBoxesTest::errorBoxLooksLikeTheApplications() {
    Seen seen;
    ModalScript script;
    script.then([&](QWidget* modal) {
        seen = look(modal);
        quintolo::test::clickButton(modal, "OK");
    });
    ShowErrorBox("Zugriffsverletzung");
    QCOMPARE(script.pending(), 0);
    QCOMPARE(seen.caption, QStringLiteral("Quintolo"));
    // Without a display name Qt falls back on the application name, so both ways of asking agree.
    QCOMPARE(seen.caption, QGuiApplication::applicationDisplayName());
    QCOMPARE(seen.text, QStringLiteral("Zugriffsverletzung."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.captions, QStringList{"OK"});
    QCOMPARE(seen.modality, Qt::ApplicationModal);
}

void MessageBoxesTest::errorBoxCaption_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("caption");

    QTest::newRow("named as the entry point names it") << "Quintolo"
                                                       << ""
                                                       << "Quintolo";
    // The caption must not turn into the name of the test program, which is what Qt would supply
    // here.
    QTest::newRow("no name of its own") << ""
                                        << ""
                                        << "Quintolo";
    // A display name wins over the application name.
    QTest::newRow("a display name") << "Quintolo"
                                    << "Quintolo Test"
                                    << "Quintolo Test";
}

void MessageBoxesTest::errorBoxCaption() {
    QFETCH(QString, name);
    QFETCH(QString, displayName);
    QFETCH(QString, caption);
    // An empty name gives back the default, the program file's name.
    QApplication::setApplicationName(name);
    QGuiApplication::setApplicationDisplayName(displayName);

    QString seen;
    ModalScript script;
    script.then([&](QWidget* modal) {
        seen = modal->windowTitle();
        quintolo::test::clickButton(modal, "OK");
    });
    ShowErrorBox("x");
    // Put back before the comparison, because a failing QCOMPARE leaves the function at once and
    // later tests would run under the wrong name.
    QApplication::setApplicationName("Quintolo");
    QGuiApplication::setApplicationDisplayName(QString());
    QCOMPARE(seen, caption);
    QCOMPARE(ApplicationTitle(), QStringLiteral("Quintolo"));
}

void MessageBoxesTest::errorBoxGivesTheActivationBack() {
    QWidget first;
    first.setWindowTitle("first");
    first.resize(100, 100);
    first.show();
    first.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&first));

    QWidget* activeDuringBox = nullptr;
    ModalScript script;
    script.then([&](QWidget* modal) {
        activeDuringBox = QApplication::activeWindow();
        quintolo::test::clickButton(modal, "OK");
    });
    ShowErrorBox("Fehler!", &first);
    QCOMPARE(script.pending(), 0);
    // first must have lost the activation while the box was up, or its being active afterwards
    // would show nothing.
    QVERIFY(activeDuringBox != &first);
    // Activation is handed over by the window system and may arrive late, so it is waited for.
    QTRY_COMPARE(QApplication::activeWindow(), &first);
}

// The exception must end the handler at the throw, appear in a box and go no further than guarded.
// The umlaut in the text has to survive the way through what(), and the final period is added on
// that way.
void MessageBoxesTest::guardedShowsAnEscapingError() {
    QStringList shown;
    ModalScript script;
    script.then([&](QWidget* modal) {
        shown << modal->windowTitle() << quintolo::test::messageText(modal);
        quintolo::test::clickButton(modal, "OK");
    });
    bool restRan = false;
    guarded([&] {
        throw std::runtime_error("'  ' ist kein gültiger Integerwert");
        restRan = true;
    });
    QCOMPARE(script.pending(), 0);
    QVERIFY(!restRan);
    QCOMPARE(shown, (QStringList{"Quintolo", "'  ' ist kein gültiger Integerwert."}));

    // The application goes on: the next handler runs as usual.
    bool ran = false;
    guarded([&] { ran = true; });
    QVERIFY(ran);
}

void MessageBoxesTest::guardedStaysQuietWithoutError() {
    ModalScript script;
    // This reply is meant to stay unused: one still pending at the end proves that no box took it.
    // Should a box appear by mistake, it gets closed and the test fails rather than hangs.
    script.then([](QWidget* modal) { quintolo::test::clickButton(modal, "OK"); });
    int calls = 0;
    guarded([&] { ++calls; });
    // Gives a box that was only posted for later the chance to show up before the checks.
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
    QCOMPARE(script.pending(), 1);
    QVERIFY(script.seenTitles().isEmpty());
}

QTEST_MAIN(MessageBoxesTest)
#include "tst_message_boxes.moc"

/*
 * Starts and drives the main window for the window tests. StartWindow queues the answer to the
 * names dialog before it builds the window, so the script is ready whenever the dialog opens; the
 * other helpers act on the window it returns.
 */
#include "support/window_fixtures.h"

#include "support/fast_clock.h"

#include <QLineEdit>
#include <QTest>

#include <algorithm>

namespace quintolo::test {

ModalScript::Answer TypeNames(QStringList names) {
    return [names](QWidget* dialog) {
        QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
        // The object tree need not follow the screen, so y decides which name goes where.
        std::sort(fields.begin(), fields.end(),
                  [](QLineEdit* a, QLineEdit* b) { return a->y() < b->y(); });
        // Surplus names are dropped, and surplus fields keep their text.
        for (int i = 0; i < names.size() && i < fields.size(); ++i) {
            QTest::keyClicks(fields[i], names[i]);
        }
        clickButton(dialog, QStringLiteral("OK"));
    };
}

std::unique_ptr<TfrmQuintolo> StartWindow(ModalScript& script, QStringList names) {
    script.then(TypeNames(std::move(names)));
    auto w = std::make_unique<TfrmQuintolo>(nullptr, FastClock());
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get())) {
        return nullptr;
    }
    return w;
}

bool WaitForRest(TfrmQuintolo& w) {
    // False if a die still rolls after 5 seconds.
    return QTest::qWaitFor([&] { return !w.Wuerfelreihe->Rollt(); }, 5000);
}

void ClickCell(TfrmQuintolo& w, int col, int row) {
    QTest::mouseClick(w.StringGrid1, Qt::LeftButton, Qt::NoModifier,
                      w.StringGrid1->cellRect(col, row).center());
}

} // namespace quintolo::test

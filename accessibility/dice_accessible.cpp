#include "accessibility/dice_accessible.h"

#include "controls/dice_control.h"
#include "input/modal_guard.h"

#include <QAccessibleWidget>

namespace quintolo {
namespace {

class DiceAccessible : public QAccessibleWidget {
public:
    explicit DiceAccessible(TRxDice* die) : QAccessibleWidget(die, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            return static_cast<TRxDice*>(widget())->Description();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            if (!BlockedByModal(widget())) {
                static_cast<TRxDice*>(widget())->click();
            }
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

} // namespace

QAccessibleInterface* diceAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(TRxDice::staticMetaObject.className())) {
        if (auto* die = qobject_cast<TRxDice*>(object)) {
            return new DiceAccessible(die);
        }
    }
    return nullptr;
}

} // namespace quintolo

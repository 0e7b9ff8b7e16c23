#include "toolkit/digit_field_accessible.h"

#include "toolkit/digit_field.h"

#include <QAccessibleWidget>

namespace quintolo {
namespace {

class DigitFieldAccessible : public QAccessibleWidget {
public:
    explicit DigitFieldAccessible(TDigitField* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return static_cast<TDigitField*>(widget())->EditText();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.focusable = true;
        return s;
    }
};

// Qt asks with the class names from the object's own up through its bases, and null passes the
// question on. The name comes from the meta object because it includes the namespace. Qt owns the
// interface returned.
QAccessibleInterface* digitFieldFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(TDigitField::staticMetaObject.className())) {
        if (auto* field = qobject_cast<TDigitField*>(object)) {
            return new DigitFieldAccessible(field);
        }
    }
    return nullptr;
}

} // namespace

void installDigitFieldAccessibility() {
    // A static local is initialised once, so the factory is registered once although every field's
    // constructor calls this.
    static const bool installed = [] {
        QAccessible::installFactory(&digitFieldFactory);
        return true;
    }();
    (void)installed;
}

} // namespace quintolo

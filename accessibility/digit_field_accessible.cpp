#include "accessibility/digit_field_accessible.h"

#include "controls/digit_field.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace quintolo {
namespace {

// The text offered is what the field shows, "_" for an unfilled position, so that a screen
// reader reads back what a sighted player sees.
class DigitFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DigitFieldAccessible(TDigitField* field)
        : QAccessibleWidget(field, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return field()->EditText();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = true;
        s.focusable = true;
        return s;
    }

    // QAccessibleTextInterface. The cursor covers the position it is on; only two positions
    // covered together are a selection.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && selectionCount() == 1) {
            *startOffset = field()->SelStart();
            *endOffset = field()->SelStart() + field()->SelLength();
        }
    }
    int selectionCount() const override { return field()->SelLength() > 1 ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { field()->SetSel(field()->SelStart(), 0); }
    void setSelection(int, int startOffset, int endOffset) override {
        field()->SetSel(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->SelStart(); }
    void setCursorPosition(int position) override { field()->SetSel(position, 0); }

    QString text(int startOffset, int endOffset) const override {
        const QString shown = field()->EditText();
        if (endOffset < 0 || endOffset > shown.size()) {
            endOffset = static_cast<int>(shown.size());
        }
        startOffset = std::clamp(startOffset, 0, endOffset);
        return shown.mid(startOffset, endOffset - startOffset);
    }
    // Two positions on one line: a character boundary gives one position, any other boundary
    // the whole text. Offset -2 is the cursor's.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return piece(at(offset), boundary, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        if (boundary == QAccessible::CharBoundary) {
            return piece(at(offset) - 1, boundary, startOffset, endOffset);
        }
        *startOffset = *endOffset = 0;
        return QString();
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        if (boundary == QAccessible::CharBoundary) {
            return piece(at(offset) + 1, boundary, startOffset, endOffset);
        }
        *startOffset = *endOffset = TDigitField::Positions;
        return QString();
    }
    int characterCount() const override { return TDigitField::Positions; }
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= TDigitField::Positions) {
            return QRect();
        }
        const QRect r = field()->PositionRect(offset);
        return QRect(field()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = field()->mapFromGlobal(point);
        for (int i = 0; i < TDigitField::Positions; ++i) {
            if (field()->PositionRect(i).contains(local)) {
                return i;
            }
        }
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    // No attributes, in one run over both positions: a reader that reads the line in its runs
    // reads it whole. The run holds every offset of the text, the end (where the cursor stands
    // behind the last position) included; -2 is the cursor's offset and -1 the end.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        const int count = characterCount();
        offset = at(offset);
        if (offset < -1 || offset > count) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        *startOffset = 0;
        *endOffset = count;
        return QString();
    }

private:
    TDigitField* field() const { return static_cast<TDigitField*>(widget()); }
    int at(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    QString piece(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                  int* endOffset) const {
        const QString shown = field()->EditText();
        const int count = static_cast<int>(shown.size());
        const bool character = boundary == QAccessible::CharBoundary;
        // No character stands at the end of the text, but the last word and line do; an offset
        // outside the text is in no piece.
        if (offset < 0 || offset > count || (character && offset == count)) {
            *startOffset = *endOffset = std::clamp(offset, 0, count);
            return QString();
        }
        *startOffset = character ? offset : 0;
        *endOffset = character ? offset + 1 : count;
        return shown.mid(*startOffset, *endOffset - *startOffset);
    }
};

} // namespace

QAccessibleInterface* digitFieldAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(TDigitField::staticMetaObject.className())) {
        if (auto* field = qobject_cast<TDigitField*>(object)) {
            return new DigitFieldAccessible(field);
        }
    }
    return nullptr;
}

} // namespace quintolo

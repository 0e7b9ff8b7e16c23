#include "toolkit/edit_accessible.h"

#include "toolkit/edit.h"

#include <QAccessibleWidget>
#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace quintolo {
namespace {

class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(TEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return edit()->displayText();
        }
        return QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        edit()->setText(text);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (edit()->isReadOnly()) {
            s.readOnly = true;
        } else {
            s.editable = true;
        }
        s.selectableText = true;
        return s;
    }

    // QAccessibleTextInterface, over the text as the field shows it.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = *startOffset + static_cast<int>(edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) {
            edit()->deselect();
        }
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0) {
            edit()->setSelection(startOffset, endOffset - startOffset);
        }
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }

    QString text(int startOffset, int endOffset) const override {
        const QString shown = edit()->displayText();
        if (endOffset < 0 || endOffset > shown.size()) {
            endOffset = static_cast<int>(shown.size());
        }
        startOffset = std::clamp(startOffset, 0, endOffset);
        return shown.mid(startOffset, endOffset - startOffset);
    }
    // Our own pieces of one line: Qt's search for them never returns for a word or a sentence
    // at the end of the text, nor for a word of blanks alone, and the whole program stands
    // still (Orca asks for the word at the caret's old offset on Ctrl+Left).
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return piece(offset, boundary, -1, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return piece(offset, boundary, 0, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return piece(offset, boundary, 1, startOffset, endOffset);
    }
    int characterCount() const override { return static_cast<int>(edit()->displayText().size()); }
    QRect characterRect(int offset) const override {
        const QRect r = edit()->CharacterRect(offset);
        return r.isNull() ? r : QRect(edit()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint local = edit()->mapFromGlobal(point);
        return edit()->rect().contains(local) ? edit()->cursorPositionAt(local) : -1;
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The cursor scrolls the text to where it stands: first the end, then the start.
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }
    // No attributes, over the whole text at once.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    // QAccessibleEditableTextInterface.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (edit()->isReadOnly()) {
            return;
        }
        const int count = characterCount();
        endOffset = std::clamp(endOffset, 0, count);
        startOffset = std::clamp(startOffset, 0, endOffset);
        edit()->setSelection(startOffset, endOffset - startOffset);
        edit()->insert(text);
    }

private:
    TEdit* edit() const { return static_cast<TEdit*>(widget()); }

    // The piece of the given kind that holds offset (step 0), or the one before it (-1) or
    // after it (1). A line, a paragraph or no boundary is the whole text. At the end of the
    // text no character stands, and any other piece there is the last one. Offset -2 is the
    // cursor's; an offset outside the text has no piece: -1 to -1.
    QString piece(int offset, QAccessible::TextBoundaryType boundary, int step, int* startOffset,
                  int* endOffset) const {
        const QString shown = edit()->displayText();
        const int count = static_cast<int>(shown.size());
        if (offset == -2) {
            offset = edit()->cursorPosition();
        }
        *startOffset = *endOffset = -1;
        if (offset < 0 || offset > count) {
            return QString();
        }
        QList<int> bounds{0};
        const auto cut = [&](QTextBoundaryFinder::BoundaryType type) {
            QTextBoundaryFinder finder(type, shown);
            for (int at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
                bounds.append(at);
            }
        };
        switch (boundary) {
        case QAccessible::CharBoundary:
            cut(QTextBoundaryFinder::Grapheme);
            break;
        case QAccessible::WordBoundary:
            cut(QTextBoundaryFinder::Word);
            break;
        case QAccessible::SentenceBoundary:
            cut(QTextBoundaryFinder::Sentence);
            break;
        default:
            bounds.append(count);
            break;
        }
        if (bounds.last() != count) {
            bounds.append(count);
        }
        // Pieces are bounds[i] to bounds[i + 1]; the one holding offset:
        int i = 0;
        while (i + 1 < bounds.size() && bounds[i + 1] <= offset) {
            ++i;
        }
        if (offset == count && boundary != QAccessible::CharBoundary && i > 0) {
            --i;
        }
        i += step;
        if (i < 0 || i + 1 >= bounds.size() || bounds[i] == bounds[i + 1]) {
            return QString();
        }
        *startOffset = bounds[i];
        *endOffset = bounds[i + 1];
        return shown.mid(*startOffset, *endOffset - *startOffset);
    }
};

QAccessibleInterface* editFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(TEdit::staticMetaObject.className())) {
        if (auto* edit = qobject_cast<TEdit*>(object)) {
            return new EditAccessible(edit);
        }
    }
    return nullptr;
}

} // namespace

void installEditAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&editFactory);
        return true;
    }();
    (void)installed;
}

} // namespace quintolo

#include "accessibility/status_panel_accessible.h"

#include "accessibility/text_pieces.h"
#include "controls/status_bar.h"

#include <QAccessibleWidget>
#include <QLabel>

#include <algorithm>

namespace quintolo {
namespace {

// A read-only text without caret or selection: the panel's message as its name gives it.
class StatusPanelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit StatusPanelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        const QString all = message();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = endOffset < 0
                        ? static_cast<int>(all.size())
                        : std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(message().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Our own pieces of the message (accessibility/text_pieces.h): Qt's would never return for the
    // word at its end.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return TextPiece(message(), offset, boundary, -1, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return TextPiece(message(), offset, boundary, 0, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return TextPiece(message(), offset, boundary, 1, startOffset, endOffset);
    }
    // No attributes, over the whole message at once: a screen reader joins the runs it is
    // given, and an empty run at every offset left the last character out.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
    using QAccessibleWidget::text;

private:
    QString message() const { return text(QAccessible::Name); }
};

} // namespace

QAccessibleInterface* statusPanelAccessibleFactory(const QString& key, QObject* object) {
    if (key != QLatin1String("QLabel")) {
        return nullptr;
    }
    auto* label = qobject_cast<QLabel*>(object);
    if (!label || !qobject_cast<TStatusBar*>(label->parent())) {
        return nullptr;
    }
    return new StatusPanelAccessible(label);
}

} // namespace quintolo

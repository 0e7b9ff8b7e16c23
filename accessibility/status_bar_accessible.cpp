#include "accessibility/status_bar_accessible.h"

#include "controls/status_bar.h"

#include <QPointer>

namespace quintolo {
namespace {

class AnnouncementSlot : public QAccessibleInterface {
public:
    AnnouncementSlot(TStatusBar* bar, int index) : bar_(bar), index_(index) {}

    bool isValid() const override { return !bar_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QAccessibleInterface* p = parent();
        return p ? p->window() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return bar_ ? QAccessible::queryAccessibleInterface(bar_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!bar_ || t != QAccessible::Name) {
            return QString();
        }
        return bar_->announcement(index_);
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Nothing on the screen: flat review and the reading of the bar pass it by.
    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invalid = bar_.isNull();
        s.invisible = true;
        s.offscreen = true;
        s.readOnly = true;
        return s;
    }

private:
    QPointer<TStatusBar> bar_;
    int index_;
};

} // namespace

QAccessibleInterface* statusBarAccessibleFactory(const QString& key, QObject* object) {
    if (key != QLatin1String("quintolo::TStatusBar")) {
        return nullptr;
    }
    if (auto* bar = qobject_cast<TStatusBar*>(object)) {
        return new StatusBarAccessible(bar);
    }
    return nullptr;
}

StatusBarAccessible::StatusBarAccessible(TStatusBar* bar)
    : QAccessibleWidget(bar, QAccessible::StatusBar) {}

StatusBarAccessible::~StatusBarAccessible() {
    for (QAccessible::Id id : slotIds_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

TStatusBar* StatusBarAccessible::bar() const {
    return static_cast<TStatusBar*>(widget());
}

int StatusBarAccessible::panelChildren() const {
    return QAccessibleWidget::childCount();
}

int StatusBarAccessible::childCount() const {
    return panelChildren() + TStatusBar::AnnouncementSlots;
}

QAccessibleInterface* StatusBarAccessible::child(int index) const {
    const int panels = panelChildren();
    if (index < panels) {
        return QAccessibleWidget::child(index);
    }
    return slot(index - panels);
}

int StatusBarAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (std::size_t i = 0; i < slotIds_.size(); ++i) {
        if (QAccessible::accessibleInterface(slotIds_[i]) == child) {
            return panelChildren() + static_cast<int>(i);
        }
    }
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* StatusBarAccessible::slot(int index) const {
    if (index < 0 || index >= TStatusBar::AnnouncementSlots) {
        return nullptr;
    }
    while (slotIds_.size() <= static_cast<std::size_t>(index)) {
        auto* s = new AnnouncementSlot(bar(), static_cast<int>(slotIds_.size()));
        slotIds_.push_back(QAccessible::registerAccessibleInterface(s));
    }
    return QAccessible::accessibleInterface(slotIds_[static_cast<std::size_t>(index)]);
}

void StatusBarAccessible::announcementMade(int index) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's own announcement, which screen readers speak as it is; the slot keeps the message
    // for the reading of the bar. Polite: after what the reader is saying. It comes from the
    // slot, a notification: Orca 48 passes over an announcement that follows another of the
    // same program within a tenth of a second (W, then n at once; a pick that ends the game)
    // unless a notification or an alert makes it.
    const QString text = bar()->announcement(index);
    QAccessibleInterface* s = slot(index);
    if (!text.isEmpty() && s) {
        QAccessibleAnnouncementEvent event(s, text);
        event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
        QAccessible::updateAccessibility(&event);
    }
#else
    // Before Qt 6.8: the slot, a notification, shows itself, and screen readers speak it.
    if (QAccessibleInterface* s = slot(index)) {
        QAccessibleEvent shown(s, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
#endif
}

} // namespace quintolo

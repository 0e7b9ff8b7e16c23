#pragma once
// What assistive technology sees of TStatusBar: a status bar whose children are its panels
// and, after them, the slots of its announcements. A slot is a notification that is never
// shown on the screen; each message makes its slot report itself shown, which a screen reader
// speaks at once (Orca, for one, speaks a notification inside a status bar as its bare text).

#include "controls/status_bar.h"

#include <QAccessibleWidget>

#include <vector>

namespace quintolo {

class StatusBarAccessible : public QAccessibleWidget, public StatusBarAccessibleUpdates {
public:
    explicit StatusBarAccessible(TStatusBar* bar);
    ~StatusBarAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    // The slot's accessible object, 0 to TStatusBar::AnnouncementSlots - 1.
    QAccessibleInterface* slot(int index) const;
    // StatusBarAccessibleUpdates: sent by the bar once a message is in its slot.
    void announcementMade(int index) override;

private:
    TStatusBar* bar() const;
    int panelChildren() const;

    mutable std::vector<QAccessible::Id> slotIds_;
};

// The accessible object of a TStatusBar, for QAccessible::installFactory.
QAccessibleInterface* statusBarAccessibleFactory(const QString& className, QObject* object);

} // namespace quintolo

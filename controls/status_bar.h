#pragma once
// A status bar of sunken text panels: fixed widths, the last one reaching the right edge.
// It is also where the window's messages to screen readers go out (see announce()).

#include <QLabel>
#include <QStringList>
#include <QVector>
#include <QWidget>

namespace quintolo {

// What the bar tells the object through which assistive technology reads it, which implements
// this (accessibility/status_bar_accessible.h): the bar knows only this side of it.
class StatusBarAccessibleUpdates {
public:
    // A message is in its slot (0 to TStatusBar::AnnouncementSlots - 1).
    virtual void announcementMade(int slot) = 0;

protected:
    ~StatusBarAccessibleUpdates() = default;
};

class TStatusBar : public QWidget {
    Q_OBJECT
public:
    // Widths of all panels but the last, which takes the rest of the bar.
    TStatusBar(const QVector<int>& widths, QWidget* parent = nullptr);

    int panelCount() const { return static_cast<int>(panels_.size()); }
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    // The panel's label, for placing and for tests.
    QLabel* panel(int panel) const;

    // Speaks a message through a screen reader without moving the focus: a notification
    // inside the bar shows for assistive technology only; nothing changes on the screen.
    // Messages in quick succession each keep their own text until the reader has read it.
    void announce(const QString& text);
    // Messages take turns in a ring of slots, each one an object of its own for assistive
    // technology, so that a message is not overwritten before it has been read.
    static constexpr int AnnouncementSlots = 8;
    QString announcement(int slot) const { return announcements_.value(slot); }
    // The slot of the latest message, or -1 before the first.
    int latestAnnouncementSlot() const { return latest_; }

    // The messages the bar still holds, oldest first.
    QStringList announcements() const;

signals:
    // A panel's text has been set, changed or not.
    void panelTextSet(int panel);
    // A message has gone out through announce().
    void announced(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutPanels();

    QVector<int> widths_;
    QVector<QLabel*> panels_;
    QVector<QString> texts_; // whole, while the labels show only what fits
    QVector<QString> announcements_ = QVector<QString>(AnnouncementSlots);
    int latest_ = -1;
};

} // namespace quintolo

#include "controls/status_bar.h"

#include "controls/accessible_objects.h"
#include "controls/shown_text.h"

#include <QAccessible>
#include <QResizeEvent>

namespace quintolo {
namespace {
constexpr int PanelGap = 2; // between two panels, as the classic status bar leaves it
}

TStatusBar::TStatusBar(const QVector<int>& widths, QWidget* parent)
    : QWidget(parent), widths_(widths) {
    installAccessibleObjects();
    for (int i = 0; i <= widths_.size(); ++i) {
        auto* label = new QLabel(this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        label->setIndent(1);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setAccessibleDescription(QStringLiteral("Statusfeld %1").arg(i + 1));
        panels_.push_back(label);
        texts_.push_back(QString());
    }
    layoutPanels();
}

QString TStatusBar::panelText(int panel) const {
    return texts_.value(panel);
}

void TStatusBar::setPanelText(int panel, const QString& text) {
    if (QLabel* label = panels_.value(panel)) {
        texts_[panel] = text;
        label->setText(ShownText(text));
        label->setAccessibleName(text);
        emit panelTextSet(panel);
    }
}

QLabel* TStatusBar::panel(int panel) const {
    return panels_.value(panel);
}

void TStatusBar::announce(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    latest_ = (latest_ + 1) % AnnouncementSlots;
    announcements_[latest_] = text;
    emit announced(text);
    if (!QAccessible::isActive()) {
        return;
    }
    if (auto* bar = dynamic_cast<StatusBarAccessibleUpdates*>(
            QAccessible::queryAccessibleInterface(this))) {
        bar->announcementMade(latest_);
    }
}

QStringList TStatusBar::announcements() const {
    QStringList held;
    for (int i = 1; i <= AnnouncementSlots; ++i) {
        const QString& text = announcements_[(latest_ + i) % AnnouncementSlots];
        if (latest_ >= 0 && !text.isNull()) {
            held << text;
        }
    }
    return held;
}

void TStatusBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutPanels();
}

void TStatusBar::layoutPanels() {
    // Panels start 2 pixels below the bar's top edge, as on the classic bar.
    const int top = 2;
    const int h = height() - top;
    int x = 0;
    for (int i = 0; i < panels_.size(); ++i) {
        const bool last = i == panels_.size() - 1;
        const int w = last ? std::max(0, width() - x) : widths_[i] - PanelGap;
        panels_[i]->setGeometry(x, top, w, h);
        x += last ? w : widths_[i];
    }
}

} // namespace quintolo

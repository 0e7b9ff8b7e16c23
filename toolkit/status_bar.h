#pragma once
// A status bar of sunken text panels: fixed widths, the last one reaching the right edge.

#include <QLabel>
#include <QVector>
#include <QWidget>

namespace quintolo {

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

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutPanels();

    QVector<int> widths_;
    QVector<QLabel*> panels_;
    QVector<QString> texts_; // whole, while the labels show only what fits
};

} // namespace quintolo

#pragma once
// The window of the best games: a read-only table of the best list's places, best first, the
// entries of the game just ended in bold and, for a screen reader, called new; and an OK
// button. OK, Enter and Escape close it.

#include "game/best_list.h"

#include <QDialog>

#include <vector>

class QPushButton;
class QTableWidget;

namespace quintolo {

class TfrmBestenliste : public QDialog {
    Q_OBJECT
public:
    // The entries of the list that equal one of Neu are marked.
    TfrmBestenliste(const Bestenliste& Liste, const std::vector<Bestenlisteneintrag>& Neu,
                    QWidget* parent = nullptr);

    // The columns, left to right.
    enum Spalte { SpaltePlatz, SpalteName, SpaltePunkte, SpalteDatum, SpalteSpieler, Spaltenzahl };

    QTableWidget* grdBestenliste;
    QPushButton* btnOK;

protected:
    // Centred again once the window has its frame.
    void showEvent(QShowEvent* event) override;
};

// Shows a new best list window modally, centred on the screen; it is gone when this returns.
void ZeigeBestenliste(const Bestenliste& Liste, const std::vector<Bestenlisteneintrag>& Neu,
                      QWidget* parent = nullptr);

} // namespace quintolo

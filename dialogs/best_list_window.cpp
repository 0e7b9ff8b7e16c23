#include "dialogs/best_list_window.h"

#include "controls/shown_text.h"
#include "desktop/frame_keeper.h"
#include "desktop/secondary_window.h"
#include "fonts/app_font.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace quintolo {

namespace {

constexpr int ClientWidth = 420;
constexpr int Margin = 8;
// Room beside a column's widest text, and above and below a row's.
constexpr int CellPadding = 12;
constexpr int RowPadding = 6;

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment, const QFont* bold) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    if (bold) {
        item->setFont(*bold);
    }
    return item;
}

// As wide as the widest of the texts in the given font, with room beside it.
int columnWidth(const QFont& font, std::initializer_list<QString> texts) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& text : texts) {
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    return widest + CellPadding;
}

} // namespace

TfrmBestenliste::TfrmBestenliste(const Bestenliste& Liste,
                                 const std::vector<Bestenlisteneintrag>& Neu, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmBestenliste"));
    setWindowTitle(QStringLiteral("Bestenliste"));
    setFont(appFont());

    grdBestenliste = new QTableWidget(static_cast<int>(Liste.Eintraege.size()), Spaltenzahl, this);
    grdBestenliste->setObjectName(QStringLiteral("grdBestenliste"));
    grdBestenliste->setAccessibleName(QStringLiteral("Bestenliste"));
    grdBestenliste->setHorizontalHeaderLabels({QStringLiteral("Platz"), QStringLiteral("Name"),
                                               QStringLiteral("Punkte"), QStringLiteral("Datum"),
                                               QStringLiteral("Spieler")});
    grdBestenliste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdBestenliste->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdBestenliste->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the button.
    grdBestenliste->setTabKeyNavigation(false);
    grdBestenliste->setWordWrap(false);
    grdBestenliste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    const int rowHeight = fontMetrics().height() + RowPadding;
    QHeaderView* rows = grdBestenliste->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(rowHeight);
    QHeaderView* columns = grdBestenliste->horizontalHeader();
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setSectionResizeMode(SpalteName, QHeaderView::Stretch);
    columns->resizeSection(SpaltePlatz, columnWidth(font(), {QStringLiteral("Platz"), "10"}));
    columns->resizeSection(SpaltePunkte, columnWidth(font(), {QStringLiteral("Punkte"),
                                                              QString::number(MaxEndsumme)}));
    columns->resizeSection(
        SpalteDatum, columnWidth(font(), {QStringLiteral("Datum"), QStringLiteral("00.00.0000")}));
    columns->resizeSection(SpalteSpieler, columnWidth(font(), {QStringLiteral("Spieler"), "8"}));

    QFont bold = font();
    bold.setBold(true);
    for (int row = 0; row < grdBestenliste->rowCount(); ++row) {
        const Bestenlisteneintrag& e = Liste.Eintraege[static_cast<std::size_t>(row)];
        const bool neu = std::find(Neu.begin(), Neu.end(), e) != Neu.end();
        const QFont* marked = neu ? &bold : nullptr;
        const QString platz = QString::number(row + 1);
        QString name = ShownText(QString::fromStdString(e.Name));
        if (e.Computer) {
            name += QStringLiteral(" (Computer)");
        }
        QTableWidgetItem* first = cell(platz, Qt::AlignRight, marked);
        if (neu) {
            first->setData(Qt::AccessibleTextRole, platz + QStringLiteral(", neu"));
        }
        grdBestenliste->setItem(row, SpaltePlatz, first);
        grdBestenliste->setItem(row, SpalteName, cell(name, Qt::AlignLeft, marked));
        grdBestenliste->setItem(row, SpaltePunkte,
                                cell(QString::number(e.Punkte), Qt::AlignRight, marked));
        grdBestenliste->setItem(
            row, SpalteDatum,
            cell(QString::fromStdString(Datumstext(e.Datum)), Qt::AlignLeft, marked));
        grdBestenliste->setItem(row, SpalteSpieler,
                                cell(QString::number(e.Spielerzahl), Qt::AlignRight, marked));
    }

    // Room for every place without scrolling.
    const int frame = 2 * grdBestenliste->frameWidth();
    const int tableHeight =
        frame + columns->sizeHint().height() + static_cast<int>(Bestenlistenplaetze) * rowHeight;
    grdBestenliste->setGeometry(Margin, Margin, ClientWidth - 2 * Margin, tableHeight);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry((ClientWidth - 75) / 2, Margin + tableHeight + Margin, 75, 25);
    btnOK->setDefault(true);
    connect(btnOK, &QAbstractButton::clicked, this, &QDialog::accept);

    setFixedSize(ClientWidth, btnOK->geometry().bottom() + 1 + Margin);
    // The list is what the window is opened for: a screen reader starts on its first place.
    grdBestenliste->setFocus();
    if (grdBestenliste->rowCount() > 0) {
        grdBestenliste->selectionModel()->setCurrentIndex(grdBestenliste->model()->index(0, 0),
                                                          QItemSelectionModel::NoUpdate);
    }
    centerOnScreen(this);
}

void TfrmBestenliste::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centerOnScreen(this);
}

void ZeigeBestenliste(const Bestenliste& Liste, const std::vector<Bestenlisteneintrag>& Neu,
                      QWidget* parent) {
    // Owned by this scope, so the window is released however showing it ends.
    TfrmBestenliste window(Liste, Neu, parent);
    ShowSecondaryWindow(window);
}

} // namespace quintolo

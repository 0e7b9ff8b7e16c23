#pragma once
// What assistive technology sees of TStringGrid: a table whose children are all its cells in
// rows (row 0 the column headers, column 0 the row headers), and whose table cells are the
// play cells of the seats that play, each readable on its own with its row label and column
// header; through the table interface only the current cell's column answers with the cells
// themselves, the other columns with stand-ins that are never shown. The table's
// description is only what the owner sets: the grid's tooltip is for the mouse and is not read
// again at every focus.

#include "controls/string_grid.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <map>

namespace quintolo {

class StringGridAccessible : public QAccessibleWidget,
                             public QAccessibleTableInterface,
                             public StringGridAccessibleUpdates {
public:
    explicit StringGridAccessible(TStringGrid* grid);
    ~StringGridAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleInterface
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface: rows and columns count the play cells of the played seats.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    // The selection belongs to the player; assistive technology only reads it.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // The accessible object of grid cell (col, row), or nullptr outside the grid.
    QAccessibleInterface* gridCell(int col, int row) const;

    // StringGridAccessibleUpdates: what the grid tells.
    void cellTextChanged(int col, int row) override;
    void cellNamesChanged(const QRect& cells) override;
    void currentCellChanged() override;
    void columnsChanged() override;

private:
    TStringGrid* grid() const;

    mutable std::map<int, QAccessible::Id> cellIds_;
    // What the table interface answers outside the current cell's column, by child index.
    mutable std::map<int, QAccessible::Id> standInIds_;
};

// The accessible object of a TStringGrid, for QAccessible::installFactory.
QAccessibleInterface* stringGridAccessibleFactory(const QString& className, QObject* object);

} // namespace quintolo

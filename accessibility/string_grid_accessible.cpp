#include "accessibility/string_grid_accessible.h"

#include "controls/string_grid.h"

namespace quintolo {

namespace {

constexpr int Cols = TStringGrid::ColCount;
constexpr int Rows = TStringGrid::RowCount;

// One cell of the grid. Row 0 holds column headers, column 0 row headers; the others are the
// play cells, which also answer as table cells.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // A stand-in is what the table interface answers for a cell outside the current cell's
    // column: the same cell, but never shown and no child of the table.
    GridCellAccessible(TStringGrid* grid, int col, int row, bool standIn = false)
        : grid_(grid), col_(col), row_(row), standIn_(standIn) {}

    bool isValid() const override { return !grid_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QAccessibleInterface* p = parent();
        return p ? p->window() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return grid_ ? QAccessible::queryAccessibleInterface(grid_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!grid_ || t != QAccessible::Name) {
            return QString();
        }
        return grid_->accessibleCellText(col_, row_);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!grid_) {
            return QRect();
        }
        const QRect r = grid_->cellRect(col_, row_);
        if (r.isEmpty()) {
            return QRect();
        }
        return QRect(grid_->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override {
        if (row_ == 0) {
            return QAccessible::ColumnHeader;
        }
        if (col_ == 0) {
            return QAccessible::RowHeader;
        }
        return QAccessible::Cell;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!grid_) {
            s.invalid = true;
            return s;
        }
        s.readOnly = true;
        // A seat that does not play is not shown to assistive technology, the current cell
        // standing there neither: it is read on its focus all the same.
        const bool seat = col_ == 0 || col_ <= grid_->playedColumns();
        if (standIn_ || grid_->cellRect(col_, row_).isEmpty() || !grid_->isVisible() || !seat) {
            s.invisible = true;
            s.offscreen = true;
        }
        if (isPlayCell()) {
            // Not selectable: the player's range is no selection that assistive technology can
            // change (the table offers no selection to it), and a reader that takes every
            // selectable cell outside the range for one the player left out says so of each.
            s.focusable = true;
            s.focused = grid_->hasFocus() && grid_->Col() == col_ && grid_->Row() == row_;
            s.selected = isSelected();
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface && isPlayCell()) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override {
        return grid_ && isPlayCell() && grid_->Selection().contains(col_, row_);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return headerCell(col_, 0); }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return headerCell(0, row_); }
    int columnIndex() const override { return col_ - 1; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    bool isPlayCell() const { return col_ > 0 && row_ > 0; }

    QList<QAccessibleInterface*> headerCell(int col, int row) const {
        auto* grid = dynamic_cast<StringGridAccessible*>(parent());
        QAccessibleInterface* cell = grid ? grid->gridCell(col, row) : nullptr;
        return cell ? QList<QAccessibleInterface*>{cell} : QList<QAccessibleInterface*>{};
    }

    QPointer<TStringGrid> grid_;
    int col_;
    int row_;
    bool standIn_;
};

} // namespace

QAccessibleInterface* stringGridAccessibleFactory(const QString& key, QObject* object) {
    if (key != QLatin1String("quintolo::TStringGrid")) {
        return nullptr;
    }
    if (auto* grid = qobject_cast<TStringGrid*>(object)) {
        return new StringGridAccessible(grid);
    }
    return nullptr;
}

StringGridAccessible::StringGridAccessible(TStringGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table) {}

StringGridAccessible::~StringGridAccessible() {
    for (const auto& [index, id] : cellIds_) {
        QAccessible::deleteAccessibleInterface(id);
    }
    for (const auto& [index, id] : standInIds_) {
        QAccessible::deleteAccessibleInterface(id);
    }
}

TStringGrid* StringGridAccessible::grid() const {
    return static_cast<TStringGrid*>(widget());
}

QString StringGridAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Description) {
        return grid()->accessibleDescription();
    }
    return QAccessibleWidget::text(t);
}

void* StringGridAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

int StringGridAccessible::childCount() const {
    return Cols * Rows;
}

QAccessibleInterface* StringGridAccessible::child(int index) const {
    if (index < 0 || index >= Cols * Rows) {
        return nullptr;
    }
    auto it = cellIds_.find(index);
    if (it == cellIds_.end()) {
        auto* cell = new GridCellAccessible(grid(), index % Cols, index / Cols);
        it = cellIds_.emplace(index, QAccessible::registerAccessibleInterface(cell)).first;
    }
    return QAccessible::accessibleInterface(it->second);
}

QAccessibleInterface* StringGridAccessible::gridCell(int col, int row) const {
    if (col < 0 || col >= Cols || row < 0 || row >= Rows) {
        return nullptr;
    }
    return child(row * Cols + col);
}

int StringGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) {
        return -1;
    }
    for (const auto& [index, id] : cellIds_) {
        if (QAccessible::accessibleInterface(id) == child) {
            return index;
        }
    }
    return -1;
}

QAccessibleInterface* StringGridAccessible::childAt(int x, int y) const {
    const QPoint cell = grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y)));
    return gridCell(cell.x(), cell.y());
}

QAccessibleInterface* StringGridAccessible::focusChild() const {
    if (!grid()->hasFocus()) {
        return nullptr;
    }
    return gridCell(grid()->Col(), grid()->Row());
}

QAccessibleInterface* StringGridAccessible::cellAt(int row, int column) const {
    // A reader that gathers a row through the table (Orca reads the whole row when the focus
    // moves to another one, keeping the cells shown) finds the current cell's column alone
    // shown: the cell is heard without the other players' cells of its row. The other
    // positions answer stand-ins, never null, as the platform bridge reads spans and headers
    // through this for any cell (a seat that does not play too, where the current cell may
    // stand); every cell itself stays a child of the table.
    if (row < 0 || row >= rowCount() || column < 0 || column >= Cols - 1) {
        return nullptr;
    }
    if (column + 1 == grid()->Col()) {
        return gridCell(column + 1, row + 1);
    }
    const int index = (row + 1) * Cols + column + 1;
    auto it = standInIds_.find(index);
    if (it == standInIds_.end()) {
        auto* cell = new GridCellAccessible(grid(), column + 1, row + 1, true);
        it = standInIds_.emplace(index, QAccessible::registerAccessibleInterface(cell)).first;
    }
    return QAccessible::accessibleInterface(it->second);
}

int StringGridAccessible::columnCount() const {
    return grid()->playedColumns();
}

int StringGridAccessible::rowCount() const {
    return Rows - 1;
}

QString StringGridAccessible::columnDescription(int column) const {
    return grid()->Cells(column + 1, 0);
}

QString StringGridAccessible::rowDescription(int row) const {
    return grid()->Cells(0, row + 1);
}

int StringGridAccessible::selectedCellCount() const {
    const QRect s = grid()->Selection();
    return s.width() * s.height();
}

QList<QAccessibleInterface*> StringGridAccessible::selectedCells() const {
    const QRect s = grid()->Selection();
    QList<QAccessibleInterface*> cells;
    for (int row = s.top(); row <= s.bottom(); ++row) {
        for (int col = s.left(); col <= s.right(); ++col) {
            cells << gridCell(col, row);
        }
    }
    return cells;
}

bool StringGridAccessible::isColumnSelected(int column) const {
    const QRect s = grid()->Selection();
    return s.top() == 1 && s.bottom() == rowCount() && s.left() <= column + 1 &&
           column + 1 <= s.right();
}

bool StringGridAccessible::isRowSelected(int row) const {
    const QRect s = grid()->Selection();
    return s.left() == 1 && s.right() == columnCount() && s.top() <= row + 1 &&
           row + 1 <= s.bottom();
}

QList<int> StringGridAccessible::selectedColumns() const {
    QList<int> columns;
    for (int c = 0; c < columnCount(); ++c) {
        if (isColumnSelected(c)) {
            columns << c;
        }
    }
    return columns;
}

QList<int> StringGridAccessible::selectedRows() const {
    QList<int> rows;
    for (int r = 0; r < rowCount(); ++r) {
        if (isRowSelected(r)) {
            rows << r;
        }
    }
    return rows;
}

int StringGridAccessible::selectedColumnCount() const {
    return static_cast<int>(selectedColumns().size());
}

int StringGridAccessible::selectedRowCount() const {
    return static_cast<int>(selectedRows().size());
}

void StringGridAccessible::cellTextChanged(int col, int row) {
    if (QAccessibleInterface* cell = gridCell(col, row)) {
        QAccessibleEvent nameChanged(cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
    if (col > 0 && row > 0) {
        QAccessibleTableModelChangeEvent dataChanged(grid(),
                                                     QAccessibleTableModelChangeEvent::DataChanged);
        dataChanged.setFirstRow(row - 1);
        dataChanged.setLastRow(row - 1);
        dataChanged.setFirstColumn(col - 1);
        dataChanged.setLastColumn(col - 1);
        QAccessible::updateAccessibility(&dataChanged);
    }
}

void StringGridAccessible::cellNamesChanged(const QRect& cells) {
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int col = cells.left(); col <= cells.right(); ++col) {
            if (QAccessibleInterface* cell = gridCell(col, row)) {
                QAccessibleEvent nameChanged(cell, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&nameChanged);
            }
        }
    }
}

void StringGridAccessible::columnsChanged() {
    QAccessibleTableModelChangeEvent reset(grid(), QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    cellNamesChanged(QRect(QPoint(1, 1), QPoint(Cols - 1, Rows - 1)));
}

void StringGridAccessible::currentCellChanged() {
    if (QAccessibleInterface* cell = gridCell(grid()->Col(), grid()->Row())) {
        QAccessibleEvent focus(cell, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

} // namespace quintolo

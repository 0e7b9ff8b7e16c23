#pragma once
// The score grid: a table of texts with one fixed header row and column, painted by itself,
// through which the player picks a row by mouse or keyboard.

#include <QBasicTimer>
#include <QFrame>
#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <array>
#include <functional>

namespace quintolo {

// What the grid tells the object through which assistive technology reads it, which implements
// this (accessibility/string_grid_accessible.h): the grid knows only this side of it.
class StringGridAccessibleUpdates {
public:
    // The text of a cell has changed.
    virtual void cellTextChanged(int col, int row) = 0;
    // The names of a range of cells (left = column, top = row) have changed.
    virtual void cellNamesChanged(const QRect& cells) = 0;
    // The current cell has changed, or the focus has come to it.
    virtual void currentCellChanged() = 0;
    // The played columns have changed: the table's width, and which cells are shown.
    virtual void columnsChanged() = 0;

protected:
    ~StringGridAccessibleUpdates() = default;
};

class TStringGrid : public QFrame {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* parent = nullptr);

    static constexpr int ColCount = 9;
    static constexpr int RowCount = 17;
    static constexpr int ColWidth = 55;
    static constexpr int RowHeight = 18;
    static constexpr int GridLine = 1;
    static constexpr int FrameWidth = 2; // the sunken panel around the cells
    // Play cells are columns 1..LastCol and rows 1..LastRow; column 0 and row 0 are fixed.
    static constexpr int LastCol = ColCount - 1;
    static constexpr int LastRow = RowCount - 1;
    // The interval in which a drag beyond the play cells grows the range by one cell.
    static constexpr int DragStepMs = 60;

    // The text of a cell; empty for a cell never written and for any address outside the grid.
    QString Cells(int col, int row) const;
    // Sets the text of a cell; addresses outside the grid are ignored.
    void setCells(int col, int row, const QString& text);

    // The current cell, always a play cell; (1, 1) from creation.
    int Col() const { return col_; }
    int Row() const { return row_; }
    // Moves the current cell (a play cell) without a pick, as a game brought back sets it.
    void setCurrentCell(int col, int row) { moveCurrent(col, row, false); }
    // The current cell as it stood before the press or key that raised the latest pick.
    QPoint pickStartCell() const { return pickStart_; }
    // The first play row shown: 1, or 2 when row 16 is scrolled fully into view.
    int TopRow() const { return topRow_; }
    // The selected range in cells (left = column, top = row), spanning current cell and anchor.
    QRect Selection() const;
    // The part of the cell shown, in widget coordinates; an empty rectangle if not shown.
    QRect cellRect(int col, int row) const;
    // The cell at a point in widget coordinates, or (-1, -1) when the point hits no cell.
    QPoint cellAt(QPoint pos) const;
    // The last play row shown completely.
    int lastFullRow() const;

    // The column that Alt with Up, Down, Home, End, PgUp or PgDn browses in: those keys move the
    // current cell there, row by row or a page, and raise no pick. Column 1 until set.
    int browseColumn() const { return browseCol_; }
    void setBrowseColumn(int col);
    // Alt+Shift+Up and Alt+Shift+Down (or PgUp, PgDn) move the current cell, as the browse keys do,
    // to the previous or next row above or below it that isBrowseStop(row) accepts, in the browse
    // column; where there is none, the cell stays and noBrowseStop(up) is raised.
    void setBrowseStops(std::function<bool(int row)> isBrowseStop);

    // The seats that play: columns 1..playedColumns(); LastCol until set. Assistive technology
    // sees the table only that wide and is shown no header or cell of another column.
    int playedColumns() const { return playedCols_; }
    void setPlayedColumns(int count);

    // What assistive technology reads for a play cell: "row label, column header: text", an
    // empty cell read as emptyCellText(col, row) ("leer" unless the owner says otherwise), a
    // filled one as filledCellText(row, shown text) where the owner gives one, else as shown;
    // without the column header where it is empty, and nothing for an empty cell there; a cell
    // of a seat that does not play as "row label, kein Spieler".
    QString accessibleCellText(int col, int row) const;
    void setEmptyCellText(std::function<QString(int col, int row)> text);
    void setFilledCellText(std::function<QString(int row, const QString& shown)> text);
    // Tells assistive technology that what it reads for the play cells of a column, or of
    // every column (0), may have changed.
    void accessibleCellTextsChanged(int col = 0);

signals:
    // A pick: raised by the mouse and keyboard actions that choose a row, and by Enter and
    // Space on the current cell; read Row() for it.
    void OnClick();
    // Alt+Right or Alt+Left: the same row of the next played column right or left of the one
    // read last, wrapping, from the browse column on whenever the current cell has moved or the
    // browse column has been set; col is 0 when no other column plays. The current cell stays.
    void sideCellRead(int col, int row);
    // Alt+Shift+Up (up) or Alt+Shift+Down found no browse stop on its way.
    void noBrowseStop(bool up);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    struct Cursor {
        int col;
        int row;
        int anchorCol;
        int anchorRow;
        int topRow;
    };

    static bool isPlayCell(int col, int row);
    static int index(int col, int row) { return row * ColCount + col; }
    // The client-area rectangle of a cell, unclipped; empty when the cell's row is scrolled out.
    QRect clientCellRect(int col, int row) const;
    // The widget rectangle covering a range of play cells as shown, grid lines around included.
    QRect rangeRect(const QRect& cells) const;

    void paintCell(QPainter& p, int col, int row, const QRect& r) const;
    void paintFixedCell(QPainter& p, const QRect& r) const;
    void drawCellText(QPainter& p, const QRect& r, const QString& text, const QColor& color) const;
    // The label or name cell's picture, drawn once for its text, size and pixel ratio.
    QPixmap fixedCellPicture(const QSize& size, const QString& text, qreal dpr) const;

    Cursor cursor() const { return {col_, row_, anchorCol_, anchorRow_, topRow_}; }
    // Moves current cell and anchor; collapse makes the anchor follow the current cell.
    void setCursor(const Cursor& c);
    // Moves the current cell (and the anchor unless stretching) and scrolls it into view.
    void moveCurrent(int col, int row, bool stretch);
    // Moves the anchor of the range and scrolls it into view.
    void moveAnchor(int col, int row);
    // Play rows and columns that fit completely into the client area.
    int fullRows() const;
    int fullCols() const;
    int maxTopRow() const;
    // The first shown row that brings the given row fully into view.
    int topRowShowing(int row) const;
    void setTopRow(int top);
    // A pick runs from a left press on a play cell to its release, or ends without a pick
    // when the grid loses the input: focus gone, window inactive or blocked, grid hidden or
    // disabled. Its drag timer runs only meanwhile.
    void startPick(QPoint pos);
    void endPick();
    void dragStep();

    // Alt with a moving key: the current cell moves in the browse column without a pick; false
    // for a key that does not browse.
    bool browse(int key);
    // Alt+Shift with Up or PgUp, Down or PgDn: to the next browse stop that way; false for
    // another key.
    bool browseToStop(int key);
    // Alt with Left or Right: reads the next played column that way; false for another key.
    bool readSide(int key);

    // Tells assistive technology of a written cell, and of the focus on the current cell;
    // entered: the focus has just come into the grid; byTab: with Tab or Shift+Tab.
    void announceCell(int col, int row);
    void announceFocus(bool entered = false, bool byTab = false);

    std::array<QString, ColCount * RowCount> cells_;
    // Pictures of the label and name cells as drawn, by size, pixel ratio and text.
    mutable QHash<QString, QPixmap> fixedPictures_;
    int col_ = 1;
    int row_ = 1;
    int anchorCol_ = 1;
    int anchorRow_ = 1;
    int topRow_ = 1;

    // A left press on a play cell is pending; its release raises the pick.
    bool picking_ = false;
    QPoint dragPos_;
    QBasicTimer dragTimer_;
    QPointer<QWidget> pickWindow_; // watched for a modal window while picking
    // The state before the latest press, for undoing the second press of a double click,
    // which arrives as a press immediately followed by the double-click event.
    Cursor beforePress_{1, 1, 1, 1, 1};
    bool justPressed_ = false;
    QPoint pickStart_{1, 1};
    int browseCol_ = 1;
    int playedCols_ = LastCol;
    // The column Alt+Left/Right read last; 0 to start again from the browse column.
    int sideCol_ = 0;
    std::function<bool(int row)> isBrowseStop_;
    std::function<QString(int col, int row)> emptyCellText_;
    std::function<QString(int row, const QString& shown)> filledCellText_;
};

} // namespace quintolo

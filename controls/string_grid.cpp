#include "controls/string_grid.h"

#include "controls/accessible_objects.h"
#include "controls/announcement.h"
#include "controls/shown_text.h"
#include "fonts/app_font.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <algorithm>

namespace quintolo {

namespace {

constexpr int CellStepX = TStringGrid::ColWidth + TStringGrid::GridLine;
constexpr int CellStepY = TStringGrid::RowHeight + TStringGrid::GridLine;
constexpr int TextInset = 2;
// A label or name longer than this is drawn from a picture kept of it (see fixedCellPicture).
constexpr qsizetype LaidOutEachTime = 16;

const QColor FixedLineColor(0, 0, 0);
const QColor PlayLineColor(0xc0, 0xc0, 0xc0);
const QColor PlayLineOnSilverColor(0x80, 0x80, 0x80);

} // namespace

TStringGrid::TStringGrid(QWidget* parent) : QFrame(parent) {
    installAccessibleObjects();
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFixedSize(507, 325);
    setFocusPolicy(Qt::StrongFocus);
    setFont(appFont(11));
    setToolTip(
        QStringLiteral("Klicken Sie in die Zeile, in der Sie den Wurf anrechnen lassen möchten."));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool TStringGrid::isPlayCell(int col, int row) {
    return col >= 1 && col <= LastCol && row >= 1 && row <= LastRow;
}

QString TStringGrid::Cells(int col, int row) const {
    if (col < 0 || col >= ColCount || row < 0 || row >= RowCount) {
        return QString();
    }
    return cells_[index(col, row)];
}

void TStringGrid::setCells(int col, int row, const QString& text) {
    if (col < 0 || col >= ColCount || row < 0 || row >= RowCount) {
        return;
    }
    QString& cell = cells_[index(col, row)];
    if (cell == text) {
        return;
    }
    cell = text;
    update(cellRect(col, row));
    announceCell(col, row);
}

QRect TStringGrid::Selection() const {
    return QRect(QPoint(std::min(col_, anchorCol_), std::min(row_, anchorRow_)),
                 QPoint(std::max(col_, anchorCol_), std::max(row_, anchorRow_)));
}

QRect TStringGrid::clientCellRect(int col, int row) const {
    if (col < 0 || col >= ColCount || row < 0 || row >= RowCount) {
        return QRect();
    }
    int line;
    if (row == 0) {
        line = 0;
    } else if (row >= topRow_) {
        line = 1 + row - topRow_;
    } else {
        return QRect();
    }
    return QRect(col * CellStepX, line * CellStepY, ColWidth, RowHeight);
}

QRect TStringGrid::rangeRect(const QRect& cells) const {
    const int top = std::max(cells.top(), topRow_);
    if (top > cells.bottom()) {
        return QRect();
    }
    return (cellRect(cells.left(), top) | cellRect(cells.right(), cells.bottom()))
        .adjusted(-GridLine, -GridLine, GridLine, GridLine);
}

QRect TStringGrid::cellRect(int col, int row) const {
    const QRect client = contentsRect();
    const QRect r = clientCellRect(col, row).translated(client.topLeft());
    return r & client;
}

QPoint TStringGrid::cellAt(QPoint pos) const {
    const QRect client = contentsRect();
    if (!client.contains(pos)) {
        return QPoint(-1, -1);
    }
    // A grid line belongs to the cell left of or above it.
    const QPoint p = pos - client.topLeft();
    const int col = p.x() / CellStepX;
    const int line = p.y() / CellStepY;
    const int row = line == 0 ? 0 : topRow_ + line - 1;
    if (col >= ColCount || row >= RowCount) {
        return QPoint(-1, -1);
    }
    return QPoint(col, row);
}

int TStringGrid::fullRows() const {
    const int space = contentsRect().height() - CellStepY + GridLine;
    return std::max(1, space / CellStepY);
}

int TStringGrid::fullCols() const {
    const int space = contentsRect().width() - CellStepX + GridLine;
    return std::max(1, space / CellStepX);
}

int TStringGrid::maxTopRow() const {
    return std::max(1, LastRow - fullRows() + 1);
}

int TStringGrid::lastFullRow() const {
    return std::min(LastRow, topRow_ + fullRows() - 1);
}

int TStringGrid::topRowShowing(int row) const {
    if (row < topRow_) {
        return row;
    }
    if (row > topRow_ + fullRows() - 1) {
        return std::clamp(row - fullRows() + 1, 1, maxTopRow());
    }
    return topRow_;
}

void TStringGrid::setTopRow(int top) {
    top = std::clamp(top, 1, maxTopRow());
    if (top == topRow_) {
        return;
    }
    topRow_ = top;
    update();
}

void TStringGrid::setCursor(const Cursor& c) {
    const bool currentMoved = c.col != col_ || c.row != row_;
    const bool changed = currentMoved || c.anchorCol != anchorCol_ || c.anchorRow != anchorRow_;
    setTopRow(c.topRow);
    if (!changed) {
        return;
    }
    const QRect before = rangeRect(Selection());
    col_ = c.col;
    row_ = c.row;
    anchorCol_ = c.anchorCol;
    anchorRow_ = c.anchorRow;
    // Only the cells whose highlight or focus frame changes are painted again.
    update(before | rangeRect(Selection()));
    if (currentMoved) {
        sideCol_ = 0;
        announceFocus();
    }
}

void TStringGrid::moveCurrent(int col, int row, bool stretch) {
    Cursor c = cursor();
    c.col = std::clamp(col, 1, LastCol);
    c.row = std::clamp(row, 1, LastRow);
    if (!stretch) {
        c.anchorCol = c.col;
        c.anchorRow = c.row;
    }
    c.topRow = topRowShowing(c.row);
    setCursor(c);
}

void TStringGrid::moveAnchor(int col, int row) {
    Cursor c = cursor();
    c.anchorCol = std::clamp(col, 1, LastCol);
    c.anchorRow = std::clamp(row, 1, LastRow);
    c.topRow = topRowShowing(c.anchorRow);
    setCursor(c);
}

// Painting

void TStringGrid::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    drawFrame(&p);

    const QRect client = contentsRect();
    p.setClipRect(client & event->rect());
    p.translate(client.topLeft());
    const QRect dirty = event->rect().translated(-client.topLeft());
    p.fillRect(QRect(QPoint(0, 0), client.size()), palette().color(QPalette::Base));

    const QColor playLine =
        palette().color(QPalette::Base) == PlayLineColor ? PlayLineOnSilverColor : PlayLineColor;
    for (int row = 0; row < RowCount; ++row) {
        for (int col = 0; col < ColCount; ++col) {
            const QRect r = clientCellRect(col, row);
            if (r.isEmpty() || !r.adjusted(0, 0, GridLine, GridLine).intersects(dirty)) {
                continue;
            }
            paintCell(p, col, row, r);
            // The line right of and below each cell.
            const bool fixed = col == 0 || row == 0;
            p.fillRect(QRect(r.right() + 1, r.top(), GridLine, RowHeight + GridLine),
                       fixed ? FixedLineColor : playLine);
            p.fillRect(QRect(r.left(), r.bottom() + 1, ColWidth + GridLine, GridLine),
                       fixed ? FixedLineColor : playLine);
        }
    }
}

void TStringGrid::drawCellText(QPainter& p, const QRect& r, const QString& text,
                               const QColor& color) const {
    if (text.isEmpty()) {
        return;
    }
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(color);
    p.setFont(font());
    p.drawText(r.adjusted(TextInset, TextInset, 0, 0),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ShownText(text));
    p.restore();
}

// A label or name cell: the button face with a raised edge, light above and left, dark below
// and right.
void TStringGrid::paintFixedCell(QPainter& p, const QRect& r) const {
    const QPalette& pal = palette();
    p.fillRect(r, pal.color(QPalette::Button));
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), pal.color(QPalette::Light));
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), pal.color(QPalette::Light));
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), pal.color(QPalette::Dark));
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), pal.color(QPalette::Dark));
}

// A long name cell is drawn once into a picture that later repaints copy: laying out a
// name of colour emoji costs milliseconds at every draw (each glyph is decoded from its
// picture), and the sheet is repainted whole whenever a box over it closes.
QPixmap TStringGrid::fixedCellPicture(const QSize& size, const QString& text, qreal dpr) const {
    const QPalette& pal = palette();
    const QString key =
        QStringLiteral("%1x%2@%3:").arg(size.width()).arg(size.height()).arg(dpr) + text;
    if (const auto kept = fixedPictures_.constFind(key); kept != fixedPictures_.cend()) {
        return *kept;
    }
    // Names change from game to game; the pictures of the texts shown now are few.
    if (fixedPictures_.size() >= 4 * (ColCount + RowCount)) {
        fixedPictures_.clear();
    }
    QPixmap picture(size * dpr);
    picture.setDevicePixelRatio(dpr);
    QPainter q(&picture);
    const QRect r(QPoint(0, 0), size);
    paintFixedCell(q, r);
    drawCellText(q, r, text, pal.color(QPalette::ButtonText));
    q.end();
    fixedPictures_.insert(key, picture);
    return picture;
}

void TStringGrid::paintCell(QPainter& p, int col, int row, const QRect& r) const {
    const QPalette& pal = palette();
    const QString& text = cells_[index(col, row)];
    if ((col == 0 || row == 0) && text.size() > LaidOutEachTime) {
        const QPaintDevice* target = p.paintEngine() ? p.paintEngine()->paintDevice() : p.device();
        p.drawPixmap(r.topLeft(), fixedCellPicture(r.size(), text, target->devicePixelRatio()));
        return;
    }
    QColor textColor;
    bool focusFrame = false;
    const bool current = col == col_ && row == row_;
    const bool focused = hasFocus();
    if (col == 0 || row == 0) {
        paintFixedCell(p, r);
        textColor = pal.color(QPalette::ButtonText);
    } else if (current && focused) {
        p.fillRect(r, pal.color(QPalette::Base));
        textColor = pal.color(QPalette::Text);
        focusFrame = true;
    } else if (Selection().contains(col, row)) {
        p.fillRect(r, pal.color(QPalette::Highlight));
        textColor = pal.color(QPalette::HighlightedText);
    } else {
        p.fillRect(r, pal.color(QPalette::Base));
        textColor = pal.color(QPalette::Text);
    }
    drawCellText(p, r, text, textColor);

    if (focusFrame) {
        // A dotted frame on the cell's border: every other pixel, walking round the edge.
        QPolygon edge;
        for (int x = r.left(); x <= r.right(); ++x) {
            edge << QPoint(x, r.top());
        }
        for (int y = r.top() + 1; y <= r.bottom(); ++y) {
            edge << QPoint(r.right(), y);
        }
        for (int x = r.right() - 1; x >= r.left(); --x) {
            edge << QPoint(x, r.bottom());
        }
        for (int y = r.bottom() - 1; y > r.top(); --y) {
            edge << QPoint(r.left(), y);
        }
        QPolygon dots;
        for (int i = 0; i < edge.size(); i += 2) {
            dots << edge[i];
        }
        p.setPen(QPen(pal.color(QPalette::Text), 0));
        p.drawPoints(dots);
    }
}

// Mouse

void TStringGrid::mousePressEvent(QMouseEvent* event) {
    beforePress_ = cursor();
    justPressed_ = true;
    if (event->button() == Qt::LeftButton) {
        pickStart_ = {col_, row_};
    }
    // Every left press starts a pick of its own; any press with the left button up ends a
    // pick whose release went elsewhere.
    if (event->button() == Qt::LeftButton || !(event->buttons() & Qt::LeftButton)) {
        endPick();
    }
    setFocus(Qt::MouseFocusReason);
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint cell = cellAt(event->position().toPoint());
    if (!isPlayCell(cell.x(), cell.y())) {
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        moveAnchor(cell.x(), cell.y());
    } else {
        moveCurrent(cell.x(), cell.y(), false);
    }
    startPick(event->position().toPoint());
}

void TStringGrid::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!picking_) {
        return;
    }
    if (!(event->buttons() & Qt::LeftButton)) {
        endPick();
        return;
    }
    dragPos_ = event->position().toPoint();
    const QPoint cell = cellAt(dragPos_);
    if (isPlayCell(cell.x(), cell.y())) {
        moveAnchor(cell.x(), cell.y());
    }
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* event) {
    justPressed_ = false;
    event->accept();
    if (event->button() != Qt::LeftButton || !picking_) {
        return;
    }
    endPick();
    emit OnClick();
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click has just been handled as a press; undo it, so that
    // it neither moves the current cell nor picks on its release.
    event->accept();
    if (!justPressed_) {
        return;
    }
    justPressed_ = false;
    endPick();
    setCursor(beforePress_);
}

void TStringGrid::startPick(QPoint pos) {
    picking_ = true;
    dragPos_ = pos;
    dragTimer_.start(DragStepMs, Qt::PreciseTimer, this);
    // A modal window that opens over ours swallows the release; only our window is told.
    pickWindow_ = window();
    pickWindow_->installEventFilter(this);
}

void TStringGrid::endPick() {
    picking_ = false;
    dragTimer_.stop();
    if (pickWindow_) {
        pickWindow_->removeEventFilter(this);
        pickWindow_ = nullptr;
    }
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pickWindow_ && event->type() == QEvent::WindowBlocked) {
        endPick();
    }
    return QFrame::eventFilter(watched, event);
}

void TStringGrid::timerEvent(QTimerEvent* event) {
    if (event->timerId() != dragTimer_.timerId()) {
        QFrame::timerEvent(event);
        return;
    }
    dragStep();
}

void TStringGrid::dragStep() {
    if (!picking_) {
        dragTimer_.stop();
        return;
    }
    const QRect client = contentsRect();
    const QPoint p = dragPos_ - client.topLeft();
    // Beyond the play cells: over the fixed row or column, or past the last fully shown cell.
    const int right = std::min(client.width(), (1 + fullCols()) * CellStepX);
    const int bottom = std::min(client.height(), (2 + lastFullRow() - topRow_) * CellStepY);
    int dc = 0;
    int dr = 0;
    if (p.x() < CellStepX) {
        dc = -1;
    } else if (p.x() >= right) {
        dc = 1;
    }
    if (p.y() < CellStepY) {
        dr = -1;
    } else if (p.y() >= bottom) {
        dr = 1;
    }
    if (dc != 0 || dr != 0) {
        moveAnchor(anchorCol_ + dc, anchorRow_ + dr);
    }
}

// Keyboard

void TStringGrid::keyPressEvent(QKeyEvent* event) {
    justPressed_ = false;
    pickStart_ = {col_, row_};
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier) {
        browse(event->key()) || readSide(event->key()) ? event->accept() : event->ignore();
        return;
    }
    if (mods == (Qt::AltModifier | Qt::ShiftModifier)) {
        browseToStop(event->key()) ? event->accept() : event->ignore();
        return;
    }
    if (mods & (Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
        return;
    }
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const int page = fullRows() - 1;
    const int colPage = fullCols() - 1;
    int col = col_;
    int row = row_;
    int top = topRow_;

    switch (event->key()) {
    case Qt::Key_Up:
        if (ctrl) {
            // Only the play rows scroll; the current cell stays.
            event->accept();
            setTopRow(topRow_ - 1);
            return;
        }
        --row;
        break;
    case Qt::Key_Down:
        if (ctrl) {
            // Only the play rows scroll; the current cell stays.
            event->accept();
            setTopRow(topRow_ + 1);
            return;
        }
        ++row;
        break;
    case Qt::Key_Left:
        col -= ctrl ? colPage : 1;
        break;
    case Qt::Key_Right:
        col += ctrl ? colPage : 1;
        break;
    case Qt::Key_Home:
        col = 1;
        if (ctrl) {
            row = 1;
        }
        break;
    case Qt::Key_End:
        col = LastCol;
        if (ctrl) {
            row = LastRow;
        }
        break;
    case Qt::Key_PageUp:
        if (ctrl) {
            row = topRow_;
        } else {
            row -= page;
            top -= page;
        }
        break;
    case Qt::Key_PageDown:
        if (ctrl) {
            row = lastFullRow();
        } else {
            row += page;
            top += page;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The current cell is picked as a click on it picks it.
        event->accept();
        if (mods == Qt::NoModifier) {
            emit OnClick();
        }
        return;
    case Qt::Key_F2:
        event->accept();
        return;
    default:
        // Character keys and everything else belong to the window (access keys, shortcuts).
        event->ignore();
        return;
    }
    event->accept();

    col = std::clamp(col, 1, LastCol);
    row = std::clamp(row, 1, LastRow);
    // A key that cannot move the current cell does nothing: no pick, and no page scrolled.
    if (col == col_ && row == row_) {
        return;
    }
    setTopRow(top);
    moveCurrent(col, row, shift);
    emit OnClick();
}

void TStringGrid::setBrowseColumn(int col) {
    browseCol_ = std::clamp(col, 1, LastCol);
    sideCol_ = 0;
}

void TStringGrid::setBrowseStops(std::function<bool(int row)> isBrowseStop) {
    isBrowseStop_ = std::move(isBrowseStop);
}

void TStringGrid::setPlayedColumns(int count) {
    count = std::clamp(count, 1, LastCol);
    if (count == playedCols_) {
        return;
    }
    playedCols_ = count;
    sideCol_ = 0;
    if (QAccessible::isActive()) {
        if (auto* table = dynamic_cast<StringGridAccessibleUpdates*>(
                QAccessible::queryAccessibleInterface(this))) {
            table->columnsChanged();
        }
    }
}

bool TStringGrid::browseToStop(int key) {
    // PgUp and PgDn do as Up and Down: a screen reader may keep Alt+Shift with the arrows for
    // its own moves through a table (Orca 48 does), and a window manager for its desktops.
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp &&
        key != Qt::Key_PageDown) {
        return false;
    }
    const bool up = key == Qt::Key_Up || key == Qt::Key_PageUp;
    const int step = up ? -1 : 1;
    for (int row = row_ + step; row >= 1 && row <= LastRow; row += step) {
        if (isBrowseStop_ && isBrowseStop_(row)) {
            moveCurrent(browseCol_, row, false);
            return true;
        }
    }
    emit noBrowseStop(up);
    return true;
}

bool TStringGrid::readSide(int key) {
    if (key != Qt::Key_Left && key != Qt::Key_Right) {
        return false;
    }
    if (playedCols_ < 2) {
        emit sideCellRead(0, row_);
        return true;
    }
    const int from = sideCol_ >= 1 && sideCol_ <= playedCols_
                         ? sideCol_
                         : std::clamp(browseCol_, 1, playedCols_);
    const int step = key == Qt::Key_Right ? 1 : -1;
    sideCol_ = (from - 1 + step + playedCols_) % playedCols_ + 1;
    emit sideCellRead(sideCol_, row_);
    return true;
}

bool TStringGrid::browse(int key) {
    const int page = fullRows() - 1;
    int row = row_;
    int top = topRow_;
    switch (key) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Home:
        row = 1;
        break;
    case Qt::Key_End:
        row = LastRow;
        break;
    case Qt::Key_PageUp:
        row -= page;
        top -= page;
        break;
    case Qt::Key_PageDown:
        row += page;
        top += page;
        break;
    default:
        return false;
    }
    row = std::clamp(row, 1, LastRow);
    if (browseCol_ == col_ && row == row_) {
        return true;
    }
    if (row != row_) {
        setTopRow(top);
    }
    moveCurrent(browseCol_, row, false);
    return true;
}

// Focus

void TStringGrid::focusInEvent(QFocusEvent* event) {
    QFrame::focusInEvent(event);
    update();
    // A click is a pick, and the pick is heard; a focus from the keyboard is heard itself. The
    // focus that comes back with the window (a box closed) is the screen reader's to read: it
    // reads the window and the current cell itself.
    const Qt::FocusReason reason = event->reason();
    announceFocus(reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason,
                  reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason);
}

void TStringGrid::focusOutEvent(QFocusEvent* event) {
    endPick();
    QFrame::focusOutEvent(event);
    update();
}

void TStringGrid::hideEvent(QHideEvent* event) {
    endPick();
    QFrame::hideEvent(event);
}

void TStringGrid::changeEvent(QEvent* event) {
    const bool disabled = event->type() == QEvent::EnabledChange && !isEnabled();
    const bool deactivated = event->type() == QEvent::ActivationChange && !isActiveWindow();
    if (disabled || deactivated) {
        endPick();
    }
    // The pictures of the label and name cells are drawn in the font and colours they had.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange) {
        fixedPictures_.clear();
    }
    QFrame::changeEvent(event);
}

// Accessibility

namespace {

// Where a play cell is, and what it holds: "row label, column header: text"; without the
// colon part for an empty cell and without the column header when it is empty; a filled cell's
// text as assistive technology reads it. Heard when the focus comes into the grid.
QString cellMessage(const TStringGrid& grid, int col, int row) {
    const QString label = grid.Cells(0, row);
    const QString head = grid.Cells(col, 0);
    const QString where = head.isEmpty() ? label : label + QStringLiteral(", ") + head;
    const QString text = grid.Cells(col, row);
    return text.isEmpty() ? where : grid.accessibleCellText(col, row);
}

// Heard when the focus comes into the grid. Before Qt 6.8, the screen reader names the table
// itself. On the systems of Qt 6.8 on, Orca (48) reads a table cell that takes the focus by Tab
// without the table around it, so the message names a named grid first; coming back with its
// window (a box closed), the grid is named by Orca itself.
QString comingInMessage(const TStringGrid& grid, int col, int row, bool byTab) {
    const QString where = cellMessage(grid, col, row);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (byTab && !grid.accessibleName().isEmpty()) {
        return grid.accessibleName() + QStringLiteral(": ") + where;
    }
#else
    Q_UNUSED(byTab);
#endif
    return where;
}

} // namespace

QString TStringGrid::accessibleCellText(int col, int row) const {
    if (!isPlayCell(col, row)) {
        return Cells(col, row);
    }
    if (col > playedCols_) {
        return Cells(0, row) + QStringLiteral(", kein Spieler");
    }
    QString text = Cells(col, row);
    const bool played = !Cells(col, 0).isEmpty();
    if (text.isEmpty()) {
        if (!played) {
            return QString();
        }
        text = emptyCellText_ ? emptyCellText_(col, row) : QString();
        if (text.isEmpty()) {
            text = QStringLiteral("leer");
        }
    } else if (filledCellText_) {
        const QString read = filledCellText_(row, text);
        if (!read.isEmpty()) {
            text = read;
        }
    }
    QString where = Cells(0, row);
    if (played) {
        where += QStringLiteral(", ") + Cells(col, 0);
    }
    return where + QStringLiteral(": ") + text;
}

void TStringGrid::setEmptyCellText(std::function<QString(int col, int row)> text) {
    // Set once, before anything is read; the owner tells of the changes that follow.
    emptyCellText_ = std::move(text);
}

void TStringGrid::setFilledCellText(std::function<QString(int row, const QString& shown)> text) {
    // Set once, before anything is read, as the empty cells' text.
    filledCellText_ = std::move(text);
}

void TStringGrid::accessibleCellTextsChanged(int col) {
    if (!QAccessible::isActive()) {
        return;
    }
    if (auto* table = dynamic_cast<StringGridAccessibleUpdates*>(
            QAccessible::queryAccessibleInterface(this))) {
        const QRect all(QPoint(1, 1), QPoint(LastCol, LastRow));
        table->cellNamesChanged(col == 0 ? all : QRect(col, 1, 1, LastRow));
    }
}

void TStringGrid::announceCell(int col, int row) {
    if (!QAccessible::isActive()) {
        return;
    }
    if (auto* table = dynamic_cast<StringGridAccessibleUpdates*>(
            QAccessible::queryAccessibleInterface(this))) {
        // A name or label is read with every play cell of its column or row.
        if (row == 0 && col > 0) {
            table->cellNamesChanged(QRect(col, 1, 1, LastRow));
        } else if (col == 0 && row > 0) {
            table->cellNamesChanged(QRect(1, row, LastCol, 1));
        }
        table->cellTextChanged(col, row);
    }
}

void TStringGrid::announceFocus(bool entered, bool byTab) {
    if (!hasFocus()) {
        return;
    }
    // Sent once the event that brought the focus has been handled: the focus event of the grid
    // itself comes after focusInEvent, and the current cell is to have the last word.
    QMetaObject::invokeMethod(
        this,
        [this, entered, byTab] {
            // A pick that opens a box has moved the cell: the box is heard, not the cell, which
            // is told when the focus comes back.
            if (!hasFocus() || QApplication::activeModalWidget()) {
                return;
            }
            if (QAccessible::isActive()) {
                if (auto* table = dynamic_cast<StringGridAccessibleUpdates*>(
                        QAccessible::queryAccessibleInterface(this))) {
                    table->currentCellChanged();
                }
            }
            // A screen reader reads a table row by row without its headers: coming into the
            // grid, the player hears where the focus is.
            if (entered) {
                Announce(this, comingInMessage(*this, col_, row_, byTab));
            }
        },
        Qt::QueuedConnection);
}

} // namespace quintolo

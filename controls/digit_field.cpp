#include "controls/digit_field.h"

#include "boxes/error_box.h"
#include "controls/accessible_objects.h"
#include "fonts/app_font.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace quintolo {

namespace {

constexpr QChar Blank = QLatin1Char('_');
constexpr int TextMargin = 3;

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

TDigitField::TDigitField(QWidget* parent) : QWidget(parent) {
    installAccessibleObjects();
    setFont(appFont());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    resize(sizeHint());
    tellAccessibility();
}

QString TDigitField::Text() const {
    QString text;
    for (QChar c : content_) {
        text += c.isNull() ? QLatin1Char(' ') : c;
    }
    return text;
}

QString TDigitField::EditText() const {
    QString text;
    for (QChar c : content_) {
        text += c.isNull() ? Blank : c;
    }
    return text;
}

void TDigitField::SetText(const QString& text) {
    for (int i = 0; i < Positions; ++i) {
        const QChar c = i < text.size() ? text.at(i) : QChar();
        content_[i] = IsDigit(c) ? c : QChar();
    }
    onFocus_ = content_;
    modified_ = false;
    SelectAll();
}

void TDigitField::SetSel(int start, int length) {
    selStart_ = std::clamp(start, 0, Positions);
    selLength_ = std::clamp(length, 0, Positions - selStart_);
    // In overwrite mode a cursor on a position covers it.
    if (selLength_ == 0 && selStart_ < Positions) {
        selLength_ = 1;
    }
    update();
    // Every change of the content ends in a new selection: a screen reader hears of both.
    tellAccessibility();
}

bool TDigitField::ValidateEdit() {
    if (!modified_ || IsDigit(content_[0])) {
        return true;
    }
    Refuse();
    refocusing_ = true;
    ShowErrorBox(QStringLiteral("Ungültiger Eingabewert. Benutzen Sie die ESC-Taste, um die "
                                "Änderungen rückgängig zu machen."),
                 window());
    setFocus(Qt::OtherFocusReason);
    refocusing_ = false;
    SetSel(0, 1);
    return false;
}

void TDigitField::tellAccessibility() {
    // What was shown is kept also while no assistive technology listens, so that the first
    // change after it comes is told right.
    const QString shown = EditText();
    if (toldText_.isNull() || !QAccessible::isActive()) {
        toldText_ = shown;
        toldSelStart_ = selStart_;
        toldSelLength_ = selLength_;
        return;
    }
    if (shown != toldText_) {
        // Only the positions that changed.
        int from = 0;
        while (shown.at(from) == toldText_.at(from)) {
            ++from;
        }
        int to = Positions;
        while (shown.at(to - 1) == toldText_.at(to - 1)) {
            --to;
        }
        QAccessibleTextUpdateEvent updated(this, from, toldText_.mid(from, to - from),
                                           shown.mid(from, to - from));
        QAccessible::updateAccessibility(&updated);
    }
    if (selStart_ != toldSelStart_) {
        QAccessibleTextCursorEvent moved(this, selStart_);
        QAccessible::updateAccessibility(&moved);
    }
    // A selection is two positions covered together, as assistive technology reads the field
    // (accessibility/digit_field_accessible.h).
    const bool selection = selLength_ > 1;
    if (selection != (toldSelLength_ > 1)) {
        QAccessibleTextSelectionEvent selected(this, selStart_,
                                               selection ? selStart_ + selLength_ : selStart_);
        QAccessible::updateAccessibility(&selected);
    }
    toldText_ = shown;
    toldSelStart_ = selStart_;
    toldSelLength_ = selLength_;
}

int TDigitField::CellWidth() const {
    const QFontMetrics fm = fontMetrics();
    int width = fm.horizontalAdvance(Blank);
    for (char d = '0'; d <= '9'; ++d) {
        width = std::max(width, fm.horizontalAdvance(QLatin1Char(d)));
    }
    return width;
}

int TDigitField::TextLeft() const {
    return TextMargin;
}

QRect TDigitField::PositionRect(int position) const {
    const QFontMetrics fm = fontMetrics();
    const int cell = CellWidth();
    return QRect(TextLeft() + position * cell, (height() - fm.height()) / 2, cell, fm.height());
}

int TDigitField::PositionAt(int x) const {
    const int cell = CellWidth();
    if (x < TextLeft() + cell) {
        return 0;
    }
    if (x < TextLeft() + 2 * cell) {
        return 1;
    }
    return Positions;
}

void TDigitField::Refuse() {
    QApplication::beep();
    emit Refused();
}

void TDigitField::MarkEdited() {
    modified_ = true;
    update();
}

void TDigitField::ClearSelection() {
    for (int i = selStart_; i < selStart_ + selLength_; ++i) {
        content_[i] = QChar();
    }
}

void TDigitField::TypeCharacter(QChar c) {
    if (selLength_ == 0) {
        return; // behind the last position nothing can be typed
    }
    if (!IsDigit(c)) {
        Refuse();
        return;
    }
    const int position = selStart_;
    if (selLength_ > 1) {
        ClearSelection();
    }
    content_[position] = c;
    MarkEdited();
    SetSel(position + 1, 0);
}

void TDigitField::Backspace() {
    if (selLength_ > 1) {
        ClearSelection();
        SetSel(selStart_, 1);
    } else if (selStart_ > 0) {
        content_[selStart_ - 1] = QChar();
        SetSel(selStart_ - 1, 1);
    } else {
        return;
    }
    MarkEdited();
}

void TDigitField::Delete() {
    if (selLength_ == 0) {
        return;
    }
    ClearSelection();
    SetSel(selStart_, 1);
    MarkEdited();
}

void TDigitField::Paste() {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.isEmpty() || selLength_ == 0) {
        return;
    }
    int position = selStart_;
    ClearSelection();
    for (QChar c : text) {
        if (position >= Positions) {
            break;
        }
        content_[position++] = IsDigit(c) ? c : QChar();
    }
    MarkEdited();
    SetSel(position, 0);
}

void TDigitField::Undo() {
    if (!modified_) {
        return;
    }
    content_ = onFocus_;
    modified_ = false;
    SelectAll();
}

void TDigitField::Move(int key, bool extend) {
    const int end = selStart_ + selLength_;
    if (extend) {
        switch (key) {
        case Qt::Key_Left:
            SetSel(std::max(0, selStart_ - 1), end - std::max(0, selStart_ - 1));
            break;
        case Qt::Key_Right:
            SetSel(selStart_, std::min(Positions, end + 1) - selStart_);
            break;
        case Qt::Key_Home:
            SetSel(0, end);
            break;
        case Qt::Key_End:
            SetSel(selStart_, Positions - selStart_);
            break;
        }
        return;
    }
    switch (key) {
    case Qt::Key_Left:
        SetSel(selLength_ > 1 ? selStart_ : std::max(0, selStart_ - 1), 0);
        break;
    case Qt::Key_Right:
        SetSel(std::min(Positions, selStart_ + std::max(1, selLength_)), 0);
        break;
    case Qt::Key_Home:
        SetSel(0, 0);
        break;
    case Qt::Key_End:
        SetSel(Positions, 0);
        break;
    }
}

void TDigitField::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        Paste();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        // Consumed also in an unchanged field: Escape never reaches the window.
        Undo();
        return;
    case Qt::Key_Backspace:
        Backspace();
        return;
    case Qt::Key_Delete:
        Delete();
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        Move(event->key(), event->modifiers() & Qt::ShiftModifier);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->ignore(); // the window's default button answers Enter
        return;
    default:
        break;
    }
    const QString text = event->text();
    const bool shortcut =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!shortcut && !text.isEmpty() && text.at(0).isPrint()) {
        for (QChar c : text) {
            TypeCharacter(c);
        }
        return;
    }
    event->ignore();
}

void TDigitField::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    dragAnchor_ = PositionAt(event->position().toPoint().x());
    SetSel(dragAnchor_, 0);
}

void TDigitField::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const int here = PositionAt(event->position().toPoint().x());
    const int from = std::min(dragAnchor_, here);
    const int to = std::min(Positions, std::max(dragAnchor_, here) + 1);
    SetSel(from, to - from);
}

void TDigitField::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        SelectAll();
    }
}

void TDigitField::focusInEvent(QFocusEvent* event) {
    // A focus that merely comes back with the window, or after a failed check, keeps the
    // content Escape returns to.
    const Qt::FocusReason reason = event->reason();
    if (!refocusing_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        onFocus_ = content_;
        if (reason != Qt::MouseFocusReason) {
            // The focus, told right after this, brings assistive technology the selection with
            // it. Told before it as a change, a screen reader takes the selection for the
            // user's own and leaves out the field's name.
            toldSelStart_ = 0;
            toldSelLength_ = Positions;
            SelectAll();
        }
    }
    update();
    QWidget::focusInEvent(event);
}

void TDigitField::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

bool TDigitField::focusNextPrevChild(bool next) {
    if (!ValidateEdit()) {
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void TDigitField::paintEvent(QPaintEvent*) {
    QPainter painter(this);

    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.rect = rect();
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const bool focused = hasFocus();
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QString shown = EditText();
    for (int i = 0; i < Positions; ++i) {
        const QRect cell = PositionRect(i);
        const bool selected = focused && i >= selStart_ && i < selStart_ + selLength_;
        if (selected) {
            painter.fillRect(cell, palette().brush(group, QPalette::Highlight));
            painter.setPen(palette().color(group, QPalette::HighlightedText));
        } else {
            painter.setPen(palette().color(group, QPalette::Text));
        }
        painter.drawText(cell, Qt::AlignCenter, QString(shown.at(i)));
    }
    if (focused && selLength_ == 0) {
        const QRect behind = PositionRect(Positions);
        painter.setPen(palette().color(group, QPalette::Text));
        painter.drawLine(behind.left(), behind.top(), behind.left(), behind.bottom());
    }
}

} // namespace quintolo

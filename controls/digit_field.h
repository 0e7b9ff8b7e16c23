#pragma once
// A two-position digit entry field: position 1 takes a required digit, position 2 an
// optional one. An unfilled position shows "_". The field types over (the cursor covers one
// position), refuses other characters with a beep, undoes the user's changes on Escape and
// checks its entry when the focus leaves it for another control of its window.

#include <QWidget>

#include <array>

namespace quintolo {

class TDigitField : public QWidget {
    Q_OBJECT
public:
    static constexpr int Positions = 2;

    explicit TDigitField(QWidget* parent = nullptr);

    // The two characters: a digit for a filled position, a blank for an unfilled one, so
    // only "  ", "d ", " d" or "dd".
    QString Text() const;
    // What the field shows: "_" for an unfilled position.
    QString EditText() const;
    // Sets the content from a text like Text() hands back (anything but a digit leaves its
    // position unfilled); the field counts as unchanged afterwards.
    void SetText(const QString& text);

    // Whether the user has edited the field since it was built or last undone.
    bool Modified() const { return modified_; }

    // The selection in positions 0 and 1; a cursor behind the last position is start 2,
    // length 0. A cursor on a position covers it: length 1.
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void SetSel(int start, int length);
    void SelectAll() { SetSel(0, Positions); }

    // The field check, run when the focus is about to leave the field for another control:
    // a changed field must hold a digit in position 1. When it does not, the field beeps,
    // shows the error box, keeps the focus with position 1 selected, and returns false.
    bool ValidateEdit();

    // Where a position (0 or 1) is drawn, in the field's coordinates.
    QRect PositionRect(int position) const;

    QSize sizeHint() const override { return QSize(33, 21); }
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // Emitted with every beep: a refused character or a failed field check.
    void Refused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    using Content = std::array<QChar, Positions>; // a digit, or QChar() for unfilled

    void TypeCharacter(QChar c);
    void ClearSelection();
    void Backspace();
    void Delete();
    void Paste();
    void Undo();
    void Move(int key, bool extend);
    void Refuse();
    void MarkEdited();
    int PositionAt(int x) const;
    int CellWidth() const;
    int TextLeft() const;
    void tellAccessibility();

    Content content_{};
    Content onFocus_{}; // what Escape brings back
    bool modified_ = false;
    bool refocusing_ = false; // the focus comes back after a failed check
    int selStart_ = 0;
    int selLength_ = Positions;
    int dragAnchor_ = 0;
    // What assistive technology was last told: the text shown and the selection.
    QString toldText_;
    int toldSelStart_ = -1;
    int toldSelLength_ = -1;
};

} // namespace quintolo

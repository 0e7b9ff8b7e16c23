#pragma once
// A push button with a small picture beside or above its caption, and a greyed twin of the
// picture that is drawn while the button is disabled.

#include <QPushButton>

namespace quintolo {

class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    enum class Layout {
        GlyphTop,  // picture above the caption (the main window's square buttons)
        GlyphLeft, // picture left of the caption (the OK buttons)
    };

    // The caption's '&' marks the access key (Alt+letter). The glyphs are image paths,
    // usually resources; a missing image simply draws no picture.
    TBitBtn(const QString& caption, const QString& glyph, const QString& disabledGlyph,
            Layout layout, QWidget* parent = nullptr);

    Layout layout() const { return layout_; }
    void setGlyphs(const QString& glyph, const QString& disabledGlyph);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Gap between picture and caption, in pixels.
    static constexpr int kSpacing = 4;
    static constexpr int kGlyphSize = 16;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The access key clicks at once, when the key arrives, and only a button that is shown and
    // enabled at that moment: a click that came a moment later could land on a button that
    // the click before has hidden or disabled.
    bool event(QEvent* event) override;

private:
    Layout layout_;
};

} // namespace quintolo

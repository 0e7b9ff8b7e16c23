#include "controls/bit_button.h"

#include "controls/picture_file.h"
#include "fonts/app_font.h"

#include <QEvent>
#include <QIcon>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace quintolo {

TBitBtn::TBitBtn(const QString& caption, const QString& glyph, const QString& disabledGlyph,
                 Layout layout, QWidget* parent)
    : QPushButton(caption, parent), layout_(layout) {
    setFont(appFont());
    setIconSize(QSize(kGlyphSize, kGlyphSize));
    setGlyphs(glyph, disabledGlyph);
    // Only a dialog's default button answers Enter; the owner calls setDefault(true) on it.
    setAutoDefault(false);
}

void TBitBtn::setGlyphs(const QString& glyph, const QString& disabledGlyph) {
    QIcon icon;
    addPicture(icon, glyph, QIcon::Normal);
    addPicture(icon, disabledGlyph, QIcon::Disabled);
    setIcon(icon);
}

QSize TBitBtn::sizeHint() const {
    const QFontMetrics fm = fontMetrics();
    const QSize textSize = fm.size(Qt::TextShowMnemonic, text());
    const int pad = 2 * 6;
    if (layout_ == Layout::GlyphTop) {
        return QSize(qMax(kGlyphSize, textSize.width()) + pad,
                     kGlyphSize + kSpacing + textSize.height() + pad);
    }
    return QSize(kGlyphSize + kSpacing + textSize.width() + pad,
                 qMax(kGlyphSize, textSize.height()) + pad);
}

bool TBitBtn::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        if (isVisible() && isEnabled()) {
            click();
        }
        return true;
    }
    return QPushButton::event(event);
}

void TBitBtn::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // The frame and face come from the style; picture and caption are placed here so that
    // both layouts look alike in every style.
    QStyleOptionButton bevel = option;
    bevel.text.clear();
    bevel.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, bevel);

    const QFontMetrics fm = fontMetrics();
    const QSize textSize = fm.size(Qt::TextShowMnemonic, text());
    const QPixmap glyph = icon().pixmap(iconSize(), devicePixelRatio(),
                                        isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const bool hasGlyph = !glyph.isNull();
    const QSize glyphSize = hasGlyph ? iconSize() : QSize(0, 0);
    const int gap = hasGlyph && !text().isEmpty() ? kSpacing : 0;

    QRect area = rect();
    if (isDown() || isChecked()) {
        area.translate(1, 1); // the face is pressed in
    }

    QRect glyphRect;
    QRect textRect;
    if (layout_ == Layout::GlyphTop) {
        const int blockHeight = glyphSize.height() + gap + textSize.height();
        const int top = area.top() + (area.height() - blockHeight) / 2;
        glyphRect = QRect(area.left() + (area.width() - glyphSize.width()) / 2, top,
                          glyphSize.width(), glyphSize.height());
        textRect =
            QRect(area.left(), glyphRect.bottom() + 1 + gap, area.width(), textSize.height());
    } else {
        const int blockWidth = glyphSize.width() + gap + textSize.width();
        const int left = area.left() + (area.width() - blockWidth) / 2;
        glyphRect = QRect(left, area.top() + (area.height() - glyphSize.height()) / 2,
                          glyphSize.width(), glyphSize.height());
        textRect = QRect(glyphRect.right() + 1 + gap, area.top(), textSize.width(), area.height());
    }

    if (hasGlyph) {
        p.drawPixmap(glyphRect, glyph);
    }
    p.drawItemText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                   QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textRect.united(hasGlyph ? glyphRect : textRect).adjusted(-2, -1, 2, 1);
        focus.rect &= rect().adjusted(3, 3, -3, -3);
        focus.backgroundColor = palette().color(QPalette::Button);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace quintolo

#include "dialogs/about_box.h"

#include "desktop/frame_keeper.h"
#include "desktop/secondary_window.h"
#include "fonts/app_font.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace quintolo {

namespace {

// A panel framed by two one-pixel bevels: the outer one lowered, the inner one raised.
class DoubleBevelPanel : public QFrame {
public:
    // The margins match the two bevels but would only guide a layout; children placed by
    // setGeometry or move are not shifted by them.
    explicit DoubleBevelPanel(QWidget* parent) : QFrame(parent) {
        setFrameShape(QFrame::NoFrame);
        setContentsMargins(2, 2, 2, 2);
        setBackgroundRole(QPalette::Window);
        setAutoFillBackground(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor light = palette().color(QPalette::Light);
        const QColor dark = palette().color(QPalette::Dark);
        bevel(p, rect(), dark, light);                        // lowered
        // One pixel in on each side: for the 281 by 161 panel the inner bevel runs from (1, 1) to
        // (279, 159).
        bevel(p, rect().adjusted(1, 1, -1, -1), light, dark); // raised
    }

private:
    // The bottom and right lines are drawn last, so the two corners shared with the left and top
    // lines take the bottomRight colour.
    static void bevel(QPainter& p, const QRect& r, const QColor& topLeft,
                      const QColor& bottomRight) {
        p.setPen(topLeft);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
};

// The label is sized once, to the text and font it has now; a later change of either needs another
// adjustSize.
QLabel* textLabel(const QString& text, QPoint at, QWidget* parent, const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : NoCancelDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Info"));
    // Set before the texts are made, because their sizes are measured with the font they inherit
    // from here.
    setFont(appFont());
    setFixedSize(298, 213);

    Panel1 = new DoubleBevelPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 281, 161);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(QRect(QPoint(8, 8), kIconSize));
    // The stored picture is larger than its frame: shown whole, reduced to fit; on a screen
    // with more device pixels than pixels, from the one drawn at double size.
    const qreal ratio = devicePixelRatio();
    const QPixmap picture(ratio > 1 ? QStringLiteral(":/images/about_die@2x.png")
                                    : QStringLiteral(":/images/about_die.png"));
    if (!picture.isNull()) {
        QPixmap reduced =
            picture.scaled(kIconSize * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // At a ratio of 2 the picture is 130 pixels wide; this mark makes it count as 65, so it
        // fills the label instead of being cut off.
        reduced.setDevicePixelRatio(ratio);
        ProgramIcon->setPixmap(reduced);
    }
    ProgramIcon->setAccessibleName(QStringLiteral("Würfel"));

    ProductName =
        textLabel(QStringLiteral("Quintolo für Windows 9x"), {88, 16}, Panel1, "ProductName");
    Version = textLabel(QStringLiteral("V1.0"), {88, 40}, Panel1, "Version");
    Copyright = textLabel(QStringLiteral("Copyright © 2026 Quintolo-Entwickler"), {8, 80}, Panel1,
                          "Copyright");

    Comments = new QLabel(QStringLiteral("Ein Würfelspiel für einen bis acht Spieler an einem "
                                         "Rechner. Viel Spaß beim Würfeln!"),
                          Panel1);
    Comments->setObjectName(QStringLiteral("Comments"));
    Comments->setTextFormat(Qt::PlainText);
    Comments->setWordWrap(true);
    Comments->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The height is asked for after word wrap is on, so that it covers all the wrapped lines at
    // this width.
    Comments->setGeometry(8, 104, 238, Comments->heightForWidth(238));

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    // Centred across the box: (298 - 75) / 2 gives 111, rounded down.
    OKButton->setGeometry(111, 180, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QAbstractButton::clicked, this, &QDialog::accept);
    OKButton->setFocus();

    centerOnScreen(this);
}

void TAboutBox::showEvent(QShowEvent* event) {
    NoCancelDialog::showEvent(event);
    centerOnScreen(this);
}

void ZeigeInfo(QWidget* parent) {
    // Owned by this scope, so the box is released however showing it ends.
    TAboutBox box(parent);
    ShowSecondaryWindow(box);
}

} // namespace quintolo

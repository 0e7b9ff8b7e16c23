#include "controls/shown_text.h"

namespace quintolo {
namespace {

// Tabs, line breaks and the other C0 and C1 controls, and the Unicode line and paragraph
// separators: each would break a single line or show as a box.
bool BreaksOneLine(QChar c) {
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

QString ShownText(const QString& text) {
    qsizetype end = text.size();
    if (end > ShownTextLimit) {
        end = ShownTextLimit;
        if (text.at(end - 1).isHighSurrogate()) {
            --end;
        }
    }
    QString shown = text.left(end);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (BreaksOneLine(shown.at(i))) {
            shown[i] = QLatin1Char(' ');
        }
    }
    return shown;
}

} // namespace quintolo

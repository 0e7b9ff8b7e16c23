#include "accessibility/text_pieces.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace quintolo {

QString TextPiece(const QString& shown, int offset, QAccessible::TextBoundaryType boundary,
                  int step, int* startOffset, int* endOffset) {
    const int count = static_cast<int>(shown.size());
    *startOffset = *endOffset = -1;
    if (offset < 0 || offset > count) {
        return QString();
    }
    QList<int> bounds{0};
    const auto cut = [&](QTextBoundaryFinder::BoundaryType type) {
        QTextBoundaryFinder finder(type, shown);
        for (int at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
            bounds.append(at);
        }
    };
    switch (boundary) {
    case QAccessible::CharBoundary:
        cut(QTextBoundaryFinder::Grapheme);
        break;
    case QAccessible::WordBoundary:
        cut(QTextBoundaryFinder::Word);
        break;
    case QAccessible::SentenceBoundary:
        cut(QTextBoundaryFinder::Sentence);
        break;
    default:
        bounds.append(count);
        break;
    }
    if (bounds.last() != count) {
        bounds.append(count);
    }
    // Pieces are bounds[i] to bounds[i + 1]; the one holding offset:
    int i = 0;
    while (i + 1 < bounds.size() && bounds[i + 1] <= offset) {
        ++i;
    }
    if (offset == count && boundary != QAccessible::CharBoundary && i > 0) {
        --i;
    }
    i += step;
    if (i < 0 || i + 1 >= bounds.size() || bounds[i] == bounds[i + 1]) {
        return QString();
    }
    *startOffset = bounds[i];
    *endOffset = bounds[i + 1];
    return shown.mid(*startOffset, *endOffset - *startOffset);
}

} // namespace quintolo

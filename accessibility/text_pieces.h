#pragma once
// The pieces of a one-line text that a screen reader asks for: characters, words, sentences,
// the line. Qt's own search for them never returns for a word or a sentence at the end of the
// text, nor for a word of blanks alone, and the whole program then stands still (Orca asks for
// the word at the caret's old offset on Ctrl+Left, and in flat review).

#include <QAccessible>
#include <QString>

namespace quintolo {

// The piece of the given kind that holds offset (step 0), or the one before it (-1) or after
// it (1). A line, a paragraph or no boundary is the whole text. At the end of the text no
// character stands, and any other piece there is the last one. An offset outside the text has
// no piece: -1 to -1 and an empty string.
QString TextPiece(const QString& text, int offset, QAccessible::TextBoundaryType boundary, int step,
                  int* startOffset, int* endOffset);

} // namespace quintolo

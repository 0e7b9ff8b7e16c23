/*
 * Turns a fixed table of text lines into one string, so that wording and line breaks are changed
 * in the table alone.
 */
#include "dialogs/instructions_text.h"

#include <QStringList>

namespace quintolo {

namespace {

// One entry per line, exactly as shown; several lines keep a blank at their end.
constexpr const char* kLines[] = {
    "Zu Beginn des Spieles müssen Sie die Anzahl der Spieler (max. 4) und ",
    "deren Namen eingeben.",
    "",
    "Jeder Spieler hat zwei mal die Möglichkeit, seinen Wurf zu verbessern. ",
    "Dazu klickt er die Würfel, die noch einmal gewürfelt werden sollen, an. ",
    "Durch \"Neu würfeln\" werden die ausgewählten Würfel noch einmal ",
    "gewürfelt.",
    "Um einen Wurf zu werten, klickt der Spieler in die entsprechende Zeile ",
    "der ",
    "Tabelle.",
    "Gelingt es einem Spieler, ein zweites (drittes...) mal einen Quintolo zu ",
    "erwürfeln, dann muß er den Wurf als Quintolo werten lassen und dafür eine ",
    "andere Zeile streichen. Für jeden weiteren Quintolo gibt es 100 ",
    "Sonderpunkte.",
    "Wenn die Summe der Zeilen 1-6 mehr als 63 Punkte ergibt, gibt es 35 ",
    "Sonderpunkte.",
};

} // namespace

QString InstructionsText() {
    QStringList lines;
    for (const char* line : kLines) {
        // The umlauts and ß take two bytes each in UTF-8; read as Latin-1, each would become two
        // wrong characters.
        lines << QString::fromUtf8(line);
    }
    // Breaks go only between entries, so sixteen lines give fifteen; the empty third entry yields
    // two in a row, which shows as a blank line.
    return lines.join(QLatin1Char('\n'));
}

} // namespace quintolo

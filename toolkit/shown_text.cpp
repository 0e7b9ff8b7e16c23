#include "toolkit/shown_text.h"

namespace quintolo {

QString ShownText(const QString& text) {
    if (text.size() <= ShownTextLimit) {
        return text;
    }
    qsizetype end = ShownTextLimit;
    if (text.at(end - 1).isHighSurrogate()) {
        --end;
    }
    return text.left(end);
}

} // namespace quintolo

#include "input/guarded.h"

#include "boxes/error_box.h"

#include <QString>

#include <exception>

namespace quintolo {

void guarded(const std::function<void()>& handler, QWidget* parent) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromUtf8(error.what()), parent);
    }
}

} // namespace quintolo

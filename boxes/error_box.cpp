#include "boxes/error_box.h"

#include "boxes/message_boxes.h"

#include <QApplication>
#include <QFileInfo>
#include <QWidget>

namespace quintolo {

QString WithPeriod(const QString& message) {
    if (message.isEmpty()) {
        return message;
    }
    // Compare the last code point, so that a trailing surrogate pair counts as one character.
    const QList<uint> codePoints = message.toUcs4();
    if (!codePoints.isEmpty() && codePoints.last() > U'.') {
        return message + QLatin1Char('.');
    }
    return message;
}

QString ApplicationTitle() {
    // Without a name of its own the application is named after its program file.
    const QString title = QGuiApplication::applicationDisplayName();
    const QString programFile = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
    if (title.isEmpty() || title == programFile) {
        return QStringLiteral("Quintolo");
    }
    return title;
}

void ShowErrorBox(const QString& message, QWidget* parent) {
    // Like every box, it gives the activation back to the window that had it.
    MessageDlgWithCaption(ApplicationTitle(), WithPeriod(message), TMsgDlgType::mtError, mbOK,
                          parent);
}

} // namespace quintolo

#pragma once
// A held access key is one press: the key's auto-repeat, plain or with Alt, never reaches the
// buttons of a window, whichever control has the focus. Other keys keep repeating.

#include <QList>

class QAbstractButton;
class QWidget;

namespace quintolo {

void IgnoreHeldAccessKeys(QWidget* window, const QList<QAbstractButton*>& buttons);

} // namespace quintolo

#pragma once
// The questions that a pick may raise, answered by whoever plays the seat: the screen's boxes
// for a person, the seat itself for the computer.

#include <string>

namespace quintolo {

class Fragen {
public:
    virtual ~Fragen() = default;

    // The cross-out dialog, shown modally; hands back its entry's two characters.
    virtual std::string FrageSpalte() = 0;
    // A message box of the information kind with the single button "OK".
    virtual void ZeigeInformation(const std::string& Text) = 0;
    // A message box of the confirmation kind with "&Ja" and "&Nein"; true for "&Ja" only.
    virtual bool FrageBestaetigung(const std::string& Text) = 0;
};

} // namespace quintolo

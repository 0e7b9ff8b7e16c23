#include "game/computer_name.h"

#include <string_view>

namespace quintolo {

bool IstComputername(const std::string& Name) {
    constexpr std::string_view Wort = "computer";
    if (Name.size() < Wort.size()) {
        return false;
    }
    for (std::size_t i = 0; i < Wort.size(); ++i) {
        const char c = Name[i];
        const char klein = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (klein != Wort[i]) {
            return false;
        }
    }
    // "Computer " with nothing after the blank, "Computerspieler" and "Computer2" are names.
    return Name.size() == Wort.size() ||
           (Name[Wort.size()] == ' ' && Name.size() > Wort.size() + 1);
}

} // namespace quintolo

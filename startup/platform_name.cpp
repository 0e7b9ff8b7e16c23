#include "startup/platform_name.h"

#include <algorithm>
#include <cctype>

namespace quintolo {

bool TriesXFirst(std::string_view setting) {
    // Empty names in the list are skipped; blanks are part of a name, as the toolkit reads it.
    while (setting.starts_with(';')) {
        setting.remove_prefix(1);
    }
    std::string_view first = setting.substr(0, setting.find(';'));
    first = first.substr(0, first.find(':'));
    constexpr std::string_view x = "xcb";
    return std::equal(first.begin(), first.end(), x.begin(), x.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

} // namespace quintolo

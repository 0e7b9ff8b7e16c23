#pragma once
// Which names stand for a computer seat: "Computer" alone, or "Computer" followed by a blank
// and more ("Computer 2", "computer Hugo"), in any mix of upper and lower case.

#include <string>

namespace quintolo {

bool IstComputername(const std::string& Name);

} // namespace quintolo

#pragma once
// A name as one line of a kept text holds it: its blanks kept, control characters, DEL and
// '%' written as %XX (upper-case hex); and whether bytes read back are UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace quintolo {

std::string Maskiert(const std::string& Name);

// The name of a masked text, or nothing when the text holds a raw control character or DEL,
// or a '%' not followed by two upper-case hex digits.
std::optional<std::string> Entmaskiert(std::string_view Text);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IstUtf8(std::string_view Text);

} // namespace quintolo

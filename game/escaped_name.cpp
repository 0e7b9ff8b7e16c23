#include "game/escaped_name.h"

#include <cstdint>

namespace quintolo {
namespace {

int HexZiffer(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::string Maskiert(const std::string& Name) {
    static constexpr char Ziffern[] = "0123456789ABCDEF";
    std::string text;
    for (const char c : Name) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20u || b == 0x7Fu || c == '%') {
            text += '%';
            text += Ziffern[b >> 4u];
            text += Ziffern[b & 0xFu];
        } else {
            text += c;
        }
    }
    return text;
}

std::optional<std::string> Entmaskiert(std::string_view Text) {
    std::string name;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const auto b = static_cast<unsigned char>(Text[i]);
        if (b < 0x20u || b == 0x7Fu) {
            return std::nullopt;
        }
        if (Text[i] != '%') {
            name += Text[i];
            continue;
        }
        const int hoch = i + 1 < Text.size() ? HexZiffer(Text[i + 1]) : -1;
        const int tief = i + 2 < Text.size() ? HexZiffer(Text[i + 2]) : -1;
        if (hoch < 0 || tief < 0) {
            return std::nullopt;
        }
        name += static_cast<char>(hoch * 16 + tief);
        i += 2;
    }
    return name;
}

bool IstUtf8(std::string_view Text) {
    std::size_t i = 0;
    while (i < Text.size()) {
        const auto b = static_cast<unsigned char>(Text[i]);
        int folgen = 0;
        std::uint32_t zeichen = 0;
        if (b < 0x80u) {
            ++i;
            continue;
        }
        if (b >= 0xC2u && b <= 0xDFu) {
            folgen = 1;
            zeichen = b & 0x1Fu;
        } else if (b >= 0xE0u && b <= 0xEFu) {
            folgen = 2;
            zeichen = b & 0x0Fu;
        } else if (b >= 0xF0u && b <= 0xF4u) {
            folgen = 3;
            zeichen = b & 0x07u;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(folgen) >= Text.size()) {
            return false;
        }
        for (int k = 1; k <= folgen; ++k) {
            const auto f = static_cast<unsigned char>(Text[i + static_cast<std::size_t>(k)]);
            if ((f & 0xC0u) != 0x80u) {
                return false;
            }
            zeichen = (zeichen << 6u) | (f & 0x3Fu);
        }
        if ((folgen == 2 && (zeichen < 0x800u || (zeichen >= 0xD800u && zeichen <= 0xDFFFu))) ||
            (folgen == 3 && (zeichen < 0x10000u || zeichen > 0x10FFFFu))) {
            return false;
        }
        i += static_cast<std::size_t>(folgen) + 1;
    }
    return true;
}

} // namespace quintolo

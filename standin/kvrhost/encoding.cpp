#include "standin/kvrhost/encoding.h"

namespace standin {
namespace {

/// The bytes 0x80 to 0x9F. All others have the same number in Unicode.
constexpr std::u16string_view upperBlock = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";
static_assert(upperBlock.size() == 0x20);

std::string encode(unsigned byte) {
    const unsigned code = byte >= 0x80 && byte < 0xA0 ? upperBlock[byte - 0x80] : byte;
    const auto tail = [code](unsigned shift) { return static_cast<char>(0x80 | ((code >> shift) & 0x3F)); };
    if (code < 0x80) {
        return {static_cast<char>(code)};
    }
    if (code < 0x800) {
        return {static_cast<char>(0xC0 | (code >> 6)), tail(0)};
    }
    return {static_cast<char>(0xE0 | (code >> 12)), tail(6), tail(0)};
}

}  // namespace

std::string toUtf8(const CStrPP& text) {
    std::string converted;
    for (const char byte : std::string_view(text.ptr())) {
        converted += encode(static_cast<unsigned char>(byte));
    }
    return converted;
}

std::optional<CStrPP> fromUtf8(std::string_view text) {
    std::string converted;
    while (!text.empty()) {
        unsigned byte = 1;
        while (!text.starts_with(encode(byte))) {
            if (++byte > 0xFF) {
                return std::nullopt;
            }
        }
        converted += static_cast<char>(byte);
        text.remove_prefix(encode(byte).size());
    }
    return converted.c_str();
}

}  // namespace standin

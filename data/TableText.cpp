/*
 * Turns a file's raw bytes into UTF-8, judging the encoding by the first bytes and then by the XML
 * declaration. The UTF-16 and Latin-1 paths produce code points that AppendUtf8 encodes; other
 * text is copied as it stands.
 */
#include "data/TableText.h"

#include <cctype>

namespace tw {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr char32_t kReplacement = 0xFFFD;

// char may be signed; without the cast 0xFF could read as -1 and never match a mark.
unsigned Byte(std::string_view text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

}  // namespace

std::string TableText::ToUtf8(std::string_view raw) {
    // The mark is cut off here, but the unmarked cases below pass raw whole, since their first two
    // bytes are the "<" itself.
    if (raw.size() >= 2 && Byte(raw, 0) == 0xFF && Byte(raw, 1) == 0xFE) return FromUtf16(raw.substr(2), false);
    if (raw.size() >= 2 && Byte(raw, 0) == 0xFE && Byte(raw, 1) == 0xFF) return FromUtf16(raw.substr(2), true);
    // Without a mark, UTF-16 shows as "<" next to a zero byte.
    if (raw.size() >= 2 && raw[0] == '<' && raw[1] == '\0') return FromUtf16(raw, false);
    if (raw.size() >= 2 && raw[0] == '\0' && raw[1] == '<') return FromUtf16(raw, true);
    if (raw.starts_with(kUtf8Mark)) raw.remove_prefix(kUtf8Mark.size());
    // Asked after the UTF-8 mark is gone, because DeclaresLatin1 expects "<?xml" at the very
    // start.
    if (DeclaresLatin1(raw)) return FromLatin1(raw);
    return std::string(raw);
}

std::string TableText::FromUtf16(std::string_view raw, bool bigEndian) {
    std::string out;
    out.reserve(raw.size() / 2);
    auto unit = [&](std::size_t i) {
        return static_cast<char32_t>(bigEndian ? Byte(raw, i) << 8 | Byte(raw, i + 1) : Byte(raw, i + 1) << 8 | Byte(raw, i));
    };
    // An odd last byte makes no unit and is dropped.
    for (std::size_t i = 0; i + 1 < raw.size(); i += 2) {
        const char32_t first = unit(i);
        if (first >= 0xD800 && first < 0xDC00 && i + 3 < raw.size()) {
            const char32_t second = unit(i + 2);
            if (second >= 0xDC00 && second < 0xE000) {
                // Units D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step
                // skips the second unit.
                AppendUtf8(out, 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00));
                i += 2;
                continue;
            }
        }
        // A surrogate without its partner has no UTF-8 form, so the replacement character stands
        // in for it.
        AppendUtf8(out, first >= 0xD800 && first < 0xE000 ? kReplacement : first);
    }
    return out;
}

std::string TableText::FromLatin1(std::string_view raw) {
    std::string out;
    out.reserve(raw.size() + raw.size() / 8);
    // A Latin-1 byte is its own code point: 0xE9 becomes the bytes C3 A9.
    for (const char ch : raw) AppendUtf8(out, static_cast<unsigned char>(ch));
    return out;
}

bool TableText::DeclaresLatin1(std::string_view raw) {
    if (!raw.starts_with("<?xml")) return false;
    std::string declaration;
    // Dropping spaces and case lets encoding = "ISO-8859-1" match too.
    for (const char ch : raw.substr(0, raw.find("?>")))
        if (!std::isspace(static_cast<unsigned char>(ch)))
            declaration += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // The closing quote is part of the search, so "iso-8859-15" is not taken for "iso-8859-1".
    for (const char* name : {"iso-8859-1", "latin1", "latin-1"})
        for (const char quote : {'"', '\''})
            if (declaration.find(std::string("encoding=") + quote + name + quote) != std::string::npos) return true;
    return false;
}

void TableText::AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        // Each following byte carries six bits: 0x20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace tw

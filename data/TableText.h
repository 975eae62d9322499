#pragma once
// A table's text as UTF-8, whatever encoding the designer's editor saved it
// in: UTF-16 (with or without a byte-order mark), Latin-1 when the
// declaration names it, else UTF-8 with its mark dropped. Lines and offsets
// are then counted in the text the parser sees.

#include <string>
#include <string_view>

namespace tw {

class TableText {
public:
    static std::string ToUtf8(std::string_view raw);

private:
    static std::string FromUtf16(std::string_view raw, bool bigEndian);
    static std::string FromLatin1(std::string_view raw);
    static bool DeclaresLatin1(std::string_view raw);
    static void AppendUtf8(std::string& out, char32_t code);
};

}  // namespace tw

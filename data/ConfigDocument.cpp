/*
 * Loads one XML table, refuses what does not fit its strict form and gives typed access to
 * attributes. Both constructors end in Parse, which converts the text to UTF-8, notes where each
 * line starts, lets pugixml build the tree and then checks declaration, root, nesting and
 * attributes. The line starts must be ready before pugixml runs, because its errors are reported
 * by line. Accessors return no default: a missing or malformed value throws a ConfigError with
 * file and line.
 */
#include "data/ConfigDocument.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "data/ConfigError.h"
#include "data/NumberText.h"
#include "data/TableText.h"
#include "data/Utils.h"

namespace tw {

namespace {

// Comments and processing instructions are parsed so that they can be refused
// instead of silently dropped.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi;

// Elements fall to the default, as callers that can meet one name it by its tag instead.
const char* NodeKind(pugi::xml_node_type type) {
    switch (type) {
        case pugi::node_pcdata: return "text";
        case pugi::node_cdata: return "CDATA section";
        case pugi::node_comment: return "comment";
        case pugi::node_pi: return "processing instruction";
        case pugi::node_declaration: return "declaration";
        case pugi::node_doctype: return "document type";
        default: return "node";
    }
}

std::string ElementName(pugi::xml_node node) { return std::string("<") + node.name() + ">"; }

struct Tag {
    std::string name;
    // Where the tag's "<" stands in the text; turned into a line number when the error is written.
    std::size_t offset = 0;
};

// Walks the start and end tags before `end` and returns the innermost element
// still open there; `stray` is set to an end tag that closes another element.
std::optional<Tag> InnermostOpen(std::string_view text, std::size_t end, std::optional<Tag>& stray) {
    // A stack of elements not yet closed. In <a><b></a> the end tag meets b on top, so `stray`
    // becomes a and b is returned as the element left open.
    std::vector<Tag> open;
    // Without the closing mark it returns the text's end, which finishes the walk.
    auto skipPast = [&](std::size_t from, std::string_view mark) {
        const std::size_t at = text.find(mark, from);
        return at == std::string_view::npos ? text.size() : at + mark.size();
    };
    // Cuts the name at a blank, a slash or ">", so both <row id="1"> and <row/> give "row".
    auto nameAt = [&](std::size_t from) {
        const std::size_t stop = text.find_first_of(" \t\r\n/>", from);
        return std::string(text.substr(from, (stop == std::string_view::npos ? text.size() : stop) - from));
    };
    std::size_t i = 0;
    // A tag starting exactly at `end` is still read, so an end tag at the reported place can be
    // named.
    while ((i = text.find('<', i)) != std::string_view::npos && i <= end) {
        const std::string_view rest = text.substr(i);
        // The two longer marks must be tested before the plain "<!", which they also begin with.
        // Otherwise a ">" inside a comment or CDATA section would end the skip too early.
        if (rest.starts_with("<!--")) { i = skipPast(i, "-->"); continue; }
        if (rest.starts_with("<![CDATA[")) { i = skipPast(i, "]]>"); continue; }
        if (rest.starts_with("<?")) { i = skipPast(i, "?>"); continue; }
        if (rest.starts_with("<!")) { i = skipPast(i, ">"); continue; }
        if (rest.starts_with("</")) {
            const std::string name = nameAt(i + 2);
            // The stack is left as it is on a mismatch, so its top is the culprit. If it is empty,
            // the caller learns that the end tag has no start tag.
            if (open.empty() || open.back().name != name) {
                stray = Tag{name, i};
                break;
            }
            open.pop_back();
            i = skipPast(i, ">");
            continue;
        }
        // A start tag: attribute values may hold ">" inside quotes.
        const Tag tag{nameAt(i + 1), i};
        // Looks for the ">" that really ends the tag: in <a b="x>y"> the first one is inside
        // quotes and is passed over. A quote of the other kind does not end the value.
        std::size_t j = i + 1;
        char quote = 0;
        for (; j < text.size(); ++j) {
            if (quote) { if (text[j] == quote) quote = 0; }
            else if (text[j] == '"' || text[j] == '\'') quote = text[j];
            else if (text[j] == '>') break;
        }
        // A slash just before ">" means the element closes itself and is not pushed. A tag cut off
        // by the end of the text counts as open.
        if (j >= text.size() || text[j - 1] != '/') open.push_back(tag);
        i = j + 1;
    }
    if (open.empty()) return std::nullopt;
    return open.back();
}

// What stands in the table's place, said without its path (the fault names the file already).
std::string WhyUnread(const SafeFile::ReadResult& file) {
    switch (file.status) {
        case SafeFile::ReadStatus::Folder: return "is a folder, not a table file";
        case SafeFile::ReadStatus::NotAFile: return "is no regular file (a pipe, a socket or a device)";
        case SafeFile::ReadStatus::TooLarge:
            // The shift turns bytes into whole MiB: 1048576 >> 20 is 1.
            return "is larger than " + std::to_string(SafeFile::kLargestFile >> 20) + " MiB, more than any table";
        default: break;
    }
    // Keeps what follows the last colon and space: "x.xml: Permission denied" becomes "Permission
    // denied". Without such a mark the whole text is used.
    const std::size_t reason = file.error.rfind(": ");
    return "cannot be read: " + (reason == std::string::npos ? file.error : file.error.substr(reason + 2));
}

}  // namespace

ConfigDocument::ConfigDocument(const std::string& assetFile) : file_(assetFile) {
    const SafeFile::ReadResult file = Utils::ReadConfig(assetFile);
    if (file.status == SafeFile::ReadStatus::Missing) throw ConfigError(file_, 0, "missing asset");
    if (file.status != SafeFile::ReadStatus::Read) throw ConfigError(file_, 0, WhyUnread(file));
    Parse(file.text);
}

ConfigDocument::ConfigDocument(std::string file, const std::string& text) : file_(std::move(file)) { Parse(text); }

void ConfigDocument::Parse(const std::string& raw) {
    const std::string text = TableText::ToUtf8(raw);
    // Entry n holds the offset at which line n + 1 begins: "a\nbc" gives 0 and 2. It is taken from
    // the converted text, the same one pugixml parses, so the offsets agree.
    lineStarts_.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') lineStarts_.push_back(i + 1);

    // load_buffer works on its own copy, so the nodes stay valid after the local text is gone.
    const pugi::xml_parse_result result =
        document_.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    // Tested ahead of the general error because pugixml reports where it noticed the mismatch, not
    // which element was left open.
    if (result.status == pugi::status_end_element_mismatch) FailUnclosed(text, static_cast<std::size_t>(result.offset));
    if (!result) throw ConfigError(file_, LineAtOffset(result.offset), std::string("XML error: ") + result.description());

    const pugi::xml_node first = document_.first_child();
    // The declaration is kept as a node by the parse options, so it must be the first child and
    // the root the very next one. A comment between them is caught by RequireElement.
    if (first.type() != pugi::node_declaration)
        throw ConfigError(file_, first ? LineOf(first) : 1, "missing declaration <?xml version=\"1.0\"?> in front of the root");
    root_ = first.next_sibling();
    if (!root_) throw ConfigError(file_, LineOf(first), "no root element after the declaration");
    RequireElement(root_);
    for (pugi::xml_node after = root_.next_sibling(); after; after = after.next_sibling()) {
        if (after.type() == pugi::node_element)
            Fail(after, "a second root element " + ElementName(after) + " after " + ElementName(root_) +
                            "; a table has one root");
        if (after.type() == pugi::node_pcdata) Fail(after, "text after the root element " + ElementName(root_));
    }
    RequireUniqueAttributesAndDepth(root_);
}

void ConfigDocument::FailUnclosed(std::string_view text, std::size_t noticedAt) const {
    std::optional<Tag> stray;
    const std::optional<Tag> open = InnermostOpen(text, noticedAt, stray);
    if (!open) throw ConfigError(file_, LineAtOffset(static_cast<std::ptrdiff_t>(noticedAt)), "XML error: an end tag without its start tag");
    std::string message = "XML error: <" + open->name + "> is not closed";
    if (stray)
        message += " (the end tag </" + stray->name + "> on line " +
                   std::to_string(LineAtOffset(static_cast<std::ptrdiff_t>(stray->offset))) + " comes first)";
    else
        message += " before the file ends";
    throw ConfigError(file_, LineAtOffset(static_cast<std::ptrdiff_t>(open->offset)), message);
}

// Walks the tree without recursion, so no nesting of the input can exhaust the stack.
void ConfigDocument::RequireUniqueAttributesAndDepth(pugi::xml_node root) const {
    // The root counts as depth 1, and an element exactly at kDeepestNesting still passes.
    int depth = 1;
    pugi::xml_node element = root;
    while (element) {
        if (depth > kDeepestNesting)
            Fail(element, ElementName(element) + " is nested " + std::to_string(depth) + " deep; a table nests at most " +
                              std::to_string(kDeepestNesting));
        // pugixml accepts repeated attributes, so each pair is compared here once. The names are
        // compared exactly, including case.
        for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
            for (pugi::xml_attribute b = a.next_attribute(); b; b = b.next_attribute())
                if (std::strcmp(a.name(), b.name()) == 0)
                    Fail(element, ElementName(element) + ": attribute \"" + a.name() + "\" is given twice");
        element = NextElement(element, root, depth);
    }
}

// The element after `element` in document order below `root`, keeping `depth`; null at the end.
pugi::xml_node ConfigDocument::NextElement(pugi::xml_node element, pugi::xml_node root, int& depth) {
    // Goes down to the first child element if there is one, one level deeper.
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element) {
            ++depth;
            return child;
        }
    // Otherwise it looks for a later sibling, climbing and lowering `depth` until one is found. In
    // a(b(c), d), c at depth 3 leads up to b at 2 and then to d, also at 2. It stops at `root`, so
    // the root's own siblings are never visited.
    for (pugi::xml_node at = element; at && at != root; at = at.parent(), --depth)
        for (pugi::xml_node next = at.next_sibling(); next; next = next.next_sibling())
            if (next.type() == pugi::node_element) return next;
    return {};
}

// Attributes are all a row may carry. Blank space between its tags passes, because pugixml drops
// text made of blanks alone under these options.
void ConfigDocument::RequireRow(pugi::xml_node row) const {
    const pugi::xml_node inside = row.first_child();
    if (!inside) return;
    const std::string what = inside.type() == pugi::node_element ? "an element " + ElementName(inside)
                                                                  : std::string("a ") + NodeKind(inside.type());
    Fail(inside, what + " inside the row " + ElementName(row) + "; a row holds nothing");
}

// Counts child nodes of whatever kind, not just elements; an empty parent gives 0.
int ConfigDocument::CountEntries(pugi::xml_node parent) {
    return static_cast<int>(std::distance(parent.begin(), parent.end()));
}

int ConfigDocument::LineAtOffset(std::ptrdiff_t offset) const {
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return static_cast<int>(after - lineStarts_.begin());
}

int ConfigDocument::LineOf(pugi::xml_node node) const {
    int line = LineAtOffset(node.offset_debug());
    // Text starts with the line break after the element before it; point at the words.
    if (node.type() == pugi::node_pcdata) {
        const std::string_view text = node.value();
        // Text beginning with two line breaks adds 2 to the line. If it is all blank, the whole
        // text is counted.
        const std::string_view blank = text.substr(0, text.find_first_not_of(" \t\r\n"));
        line += static_cast<int>(std::count(blank.begin(), blank.end(), '\n'));
    }
    return line;
}

// Always throws, and its callers rely on that: Int and Float read their parsed value straight
// after it without another test.
void ConfigDocument::Fail(pugi::xml_node node, const std::string& message) const {
    throw ConfigError(file_, LineOf(node), message);
}

void ConfigDocument::RequireName(pugi::xml_node element, const char* name) const {
    if (std::strcmp(element.name(), name) != 0)
        Fail(element, ElementName(element) + " where a <" + name + "> must stand");
}

void ConfigDocument::RequireElement(pugi::xml_node node) const {
    if (node.type() != pugi::node_element)
        Fail(node, std::string(NodeKind(node.type())) + " where an element must stand; these files hold only elements");
}

// Asks only that the attribute is there; an empty value passes and is left to the caller.
pugi::xml_attribute ConfigDocument::Attribute(pugi::xml_node element, const char* attribute) const {
    const pugi::xml_attribute found = element.attribute(attribute);
    if (!found) Fail(element, ElementName(element) + ": missing attribute \"" + attribute + "\"");
    return found;
}

std::int32_t ConfigDocument::Int(pugi::xml_node element, const char* attribute) const {
    const pugi::xml_attribute found = Attribute(element, attribute);
    const auto value = NumberText::ParseInt(found.value());
    // The message quotes the value as found, so the faulty cell can be recognised in the table.
    if (!value)
        Fail(element, ElementName(element) + " attribute \"" + attribute + "\": \"" + found.value() +
                          "\" is not a whole number");
    return *value;
}

float ConfigDocument::Float(pugi::xml_node element, const char* attribute) const {
    const pugi::xml_attribute found = Attribute(element, attribute);
    const auto value = NumberText::ParseFloat(found.value());
    if (!value)
        Fail(element, ElementName(element) + " attribute \"" + attribute + "\": \"" + found.value() +
                          "\" is not a number");
    return *value;
}

// The text is returned as it stands, so an empty attribute gives an empty string and just a
// missing one throws.
std::string ConfigDocument::String(pugi::xml_node element, const char* attribute) const {
    return Attribute(element, attribute).value();
}

}  // namespace tw

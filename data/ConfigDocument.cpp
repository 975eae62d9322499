#include "data/ConfigDocument.h"

#include <algorithm>
#include <string_view>

#include "data/ConfigError.h"
#include "data/NumberText.h"
#include "data/Utils.h"

namespace tw {

namespace {

// Comments and processing instructions are parsed so that they can be refused
// instead of silently dropped.
constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi;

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

}  // namespace

ConfigDocument::ConfigDocument(const std::string& assetFile) : file_(assetFile) {
    const auto text = Utils::LoadConfig(assetFile);
    if (!text) throw ConfigError(file_, 0, "missing asset");
    Parse(*text);
}

ConfigDocument::ConfigDocument(std::string file, const std::string& text) : file_(std::move(file)) { Parse(text); }

void ConfigDocument::Parse(const std::string& text) {
    lineStarts_.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') lineStarts_.push_back(i + 1);

    const pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size(), kParseOptions);
    if (!result) throw ConfigError(file_, LineAtOffset(result.offset), std::string("XML error: ") + result.description());

    const pugi::xml_node first = document_.first_child();
    if (first.type() != pugi::node_declaration)
        throw ConfigError(file_, first ? LineOf(first) : 1, "missing declaration <?xml version=\"1.0\"?> in front of the root");
    root_ = first.next_sibling();
    if (!root_) throw ConfigError(file_, LineOf(first), "no root element after the declaration");
    RequireElement(root_);
}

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
        const std::string_view blank = text.substr(0, text.find_first_not_of(" \t\r\n"));
        line += static_cast<int>(std::count(blank.begin(), blank.end(), '\n'));
    }
    return line;
}

void ConfigDocument::Fail(pugi::xml_node node, const std::string& message) const {
    throw ConfigError(file_, LineOf(node), message);
}

void ConfigDocument::RequireElement(pugi::xml_node node) const {
    if (node.type() != pugi::node_element)
        Fail(node, std::string(NodeKind(node.type())) + " where an element must stand; these files hold only elements");
}

pugi::xml_attribute ConfigDocument::Attribute(pugi::xml_node element, const char* attribute) const {
    const pugi::xml_attribute found = element.attribute(attribute);
    if (!found) Fail(element, ElementName(element) + ": missing attribute \"" + attribute + "\"");
    return found;
}

std::int32_t ConfigDocument::Int(pugi::xml_node element, const char* attribute) const {
    const pugi::xml_attribute found = Attribute(element, attribute);
    const auto value = NumberText::ParseInt(found.value());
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

std::string ConfigDocument::String(pugi::xml_node element, const char* attribute) const {
    return Attribute(element, attribute).value();
}

}  // namespace tw

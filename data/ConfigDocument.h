#pragma once
// One balance table as read from its text asset: the XML declaration, then the
// root element, and nothing but elements below the root. Every fault throws a
// ConfigError that names the file, the line and the element.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

namespace tw {

class ConfigDocument {
public:
    // Loads `assetFile` through Utils::ReadConfig.
    explicit ConfigDocument(const std::string& assetFile);
    ConfigDocument(std::string file, const std::string& text);
    ConfigDocument(const ConfigDocument&) = delete;
    ConfigDocument& operator=(const ConfigDocument&) = delete;

    const std::string& File() const { return file_; }
    // The second top-level node; the first must be the declaration.
    pugi::xml_node Root() const { return root_; }

    // Child nodes of `parent`, counted whatever their kind.
    static int CountEntries(pugi::xml_node parent);
    // Calls `visit` for each child of `parent` in document order; a child that
    // is not an element is a fault at the point it is reached.
    template <class Visit>
    void ForEachEntry(pugi::xml_node parent, Visit&& visit) const {
        for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
            RequireElement(child);
            visit(child);
        }
    }

    // The same for a parent whose children all carry one name: a child named
    // otherwise is a fault there.
    template <class Visit>
    void ForEachEntry(pugi::xml_node parent, const char* name, Visit&& visit) const {
        ForEachEntry(parent, [&](pugi::xml_node child) {
            RequireName(child, name);
            visit(child);
        });
    }
    // An element of another name than `name` (the root of another table, a misspelt row) is a fault there.
    void RequireName(pugi::xml_node element, const char* name) const;

    // Required attributes.
    std::int32_t Int(pugi::xml_node element, const char* attribute) const;
    float Float(pugi::xml_node element, const char* attribute) const;
    std::string String(pugi::xml_node element, const char* attribute) const;

    // Adds `record` to `table` under `key`; a key the table already holds is a
    // fault at `node`: "duplicate KEYNAME KEY", followed by `where` if given and
    // the line of the first one (either of the two may be the one mistyped).
    template <class Table>
    void AddUnique(Table& table, std::int32_t key, typename Table::mapped_type record, pugi::xml_node node,
                   const char* keyName, const char* where = nullptr) const {
        const auto added = table.emplace(key, std::move(record));
        if (added.second) return;
        std::string message = std::string("duplicate ") + keyName + " " + std::to_string(key);
        if (where) message += std::string(" ") + where;
        const auto& first = added.first->second;
        if constexpr (requires { first.line; })
            if (first.line > 0) message += " (the first stands on line " + std::to_string(first.line) + ")";
        Fail(node, message);
    }

    // A row is an element with attributes only: an element or text inside it is a fault there.
    void RequireRow(pugi::xml_node row) const;
    // The level table nests deepest: root, level, sub-level, enemy row. Deeper is refused
    // before any reader walks it.
    static constexpr int kDeepestNesting = 4;

    int LineOf(pugi::xml_node node) const;
    [[noreturn]] void Fail(pugi::xml_node node, const std::string& message) const;

private:
    void Parse(const std::string& raw);
    // The parser notices an unclosed element where it stops; the designer needs where it opened.
    [[noreturn]] void FailUnclosed(std::string_view text, std::size_t noticedAt) const;
    void RequireUniqueAttributesAndDepth(pugi::xml_node root) const;
    static pugi::xml_node NextElement(pugi::xml_node element, pugi::xml_node root, int& depth);
    int LineAtOffset(std::ptrdiff_t offset) const;
    void RequireElement(pugi::xml_node node) const;
    pugi::xml_attribute Attribute(pugi::xml_node element, const char* attribute) const;

    std::string file_;
    pugi::xml_document document_;
    pugi::xml_node root_;
    std::vector<std::size_t> lineStarts_;
};

}  // namespace tw

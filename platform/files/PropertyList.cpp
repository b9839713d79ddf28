/*
 * Turns property list XML into a tree of values by recursive descent. parse loads the document and
 * finds the top element, readValue chooses by element name, and the two container readers call
 * back into it one level deeper. A failure at any level puts its message in the shared error
 * string and returns nothing, which each caller passes straight up, so a partial tree never comes
 * out.
 */
#include "platform/files/PropertyList.h"

#include <cstring>
#include <pugixml.hpp>

#include "platform/files/FileUtils.h"

namespace stage {
namespace {

// Deeper nesting than any real sheet or table is a damaged or hostile file;
// refusing it keeps the recursion bounded.
constexpr int kMaxDepth = 64;

// Declared ahead because the container readers and readValue call each other.
std::optional<PlistValue> readValue(const pugi::xml_node& node, int depth, std::string& error);

std::optional<PlistValue> readDictionary(const pugi::xml_node& node, int depth,
                                         std::string& error) {
    PlistValue::Dictionary dictionary;
    for (auto child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        if (std::strcmp(child.name(), "key") != 0) {
            error = std::string("expected <key> in <dict>, found <") + child.name() + ">";
            return std::nullopt;
        }
        auto valueNode = child.next_sibling();
        // Steps over nodes that are not elements, such as stray text, between a key and its value.
        while (valueNode && valueNode.type() != pugi::node_element)
            valueNode = valueNode.next_sibling();
        if (!valueNode) {
            error = std::string("key \"") + child.text().get() + "\" has no value";
            return std::nullopt;
        }
        auto value = readValue(valueNode, depth + 1, error);
        if (!value)
            return std::nullopt;
        // When a key occurs twice, the later value replaces the earlier one.
        dictionary[child.text().get()] = std::move(*value);
        // Moves the loop onto the value, so that its own step goes on to the next key; without
        // this the value would be taken for a key and refused.
        child = valueNode;
    }
    return PlistValue(std::move(dictionary));
}

std::optional<PlistValue> readArray(const pugi::xml_node& node, int depth, std::string& error) {
    PlistValue::Array array;
    for (auto child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        auto value = readValue(child, depth + 1, error);
        if (!value)
            return std::nullopt;
        array.push_back(std::move(*value));
    }
    return PlistValue(std::move(array));
}

std::optional<PlistValue> readValue(const pugi::xml_node& node, int depth, std::string& error) {
    // The top value has depth 0, so depths 0 to 64 are read and a value at depth 65 fails the
    // whole parse.
    if (depth > kMaxDepth) {
        error = "nested too deeply";
        return std::nullopt;
    }
    const std::string name = node.name();
    if (name == "dict")
        return readDictionary(node, depth, error);
    if (name == "array")
        return readArray(node, depth, error);
    // Dates and data stay as their raw text, neither interpreted nor decoded.
    if (name == "string" || name == "date" || name == "data")
        return PlistValue(std::string(node.text().get()));
    // Text that is not a number gives 0 here rather than an error.
    if (name == "integer")
        return PlistValue(node.text().as_llong());
    if (name == "real")
        return PlistValue(node.text().as_double());
    if (name == "true")
        return PlistValue(true);
    if (name == "false")
        return PlistValue(false);
    error = "unknown element <" + name + ">";
    return std::nullopt;
}

}  // namespace

std::optional<PlistValue> PropertyList::parse(const std::string& xml, std::string& error) {
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        error = std::string("not XML: ") + result.description() + " at byte " +
                std::to_string(result.offset);
        return std::nullopt;
    }
    const auto plist = document.child("plist");
    if (!plist) {
        error = "no <plist> element";
        return std::nullopt;
    }
    auto top = plist.first_child();
    // Only the first element inside <plist> is read; further ones are ignored.
    while (top && top.type() != pugi::node_element)
        top = top.next_sibling();
    // An empty <plist> counts as an empty dictionary, not as an error.
    if (!top)
        return PlistValue(PlistValue::Dictionary{});
    return readValue(top, 0, error);
}

std::optional<PlistValue> PropertyList::readFile(const std::string& path, std::string& error) {
    auto text = FileUtils::readFile(path);
    if (!text) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    auto value = parse(*text, error);
    if (!value)
        error = path + ": " + error;
    return value;
}

}  // namespace stage

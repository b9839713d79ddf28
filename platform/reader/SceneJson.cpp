/*
 * Checks and takes apart the JSON of a scene before nodes are made from it. parse vets the
 * document as a whole, and property reads one entry through the type names and then
 * PropertyParser. Failures come back as a false or discarded result with a reason, so callers can
 * report them and go on.
 */
#include "platform/reader/SceneJson.h"

#include <nlohmann/json.hpp>

#include "platform/files/JsonDepth.h"

namespace stage {

using nlohmann::json;

bool SceneJson::text(const json& object, const char* key, std::string& out) {
    // Something that is not an object counts as having no such member, so this also returns true.
    if (!object.is_object() || !object.contains(key))
        return true;
    const json& member = object[key];
    if (!member.is_string())
        return false;
    out = member.get<std::string>();
    return true;
}

std::string SceneJson::label(const json& child) {
    std::string name;
    if (text(child, "name", name) && !name.empty())
        return name;
    std::string className;
    if (text(child, "class", className) && !className.empty())
        return className;
    return "?";
}

bool SceneJson::property(const json& entry, Property& out, std::string& why) {
    out = Property{};
    if (!entry.is_object()) {
        why = "a property must be a JSON object";
        return false;
    }
    if (!text(entry, "name", out.name) || out.name.empty()) {
        out.name.clear();
        why = "a property needs a name (a text)";
        return false;
    }
    std::string typeName;
    if (!text(entry, "type", typeName)) {
        why = "the property type must be a text";
        return false;
    }
    // An entry without a type arrives with an empty name, which matches no row and is refused
    // here.
    if (!parsePropertyType(typeName, out.type)) {
        why = "unknown property type \"" + typeName + "\"";
        return false;
    }
    // A missing value is parsed as null, which only the Block type accepts.
    return PropertyParser::parse(entry.contains("value") ? entry["value"] : json(), out.type,
                                 out.data, why);
}

json SceneJson::parse(const std::string& text, std::string& why) {
    // The depth is measured on the raw text before a document is built, which also bounds the
    // recursion of SceneReader::readNode. The limit is 2 * 64 + 8 = 136 JSON levels, while the
    // message speaks of nodes.
    if (!isJsonDepthWithin(text, MaxDepth)) {
        why = "nested too deeply (more than " + std::to_string(MaxNodeDepth) + " levels of nodes)";
        return json(json::value_t::discarded);
    }
    // The false turns exceptions off, so malformed text yields a discarded value; that is tested
    // before the members are looked at.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("root") ||
        !document["root"].is_object()) {
        why = "not a scene file (a JSON object with a \"root\" node)";
        return json(json::value_t::discarded);
    }
    return document;
}

}  // namespace stage

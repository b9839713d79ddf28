#include "platform/reader/SceneSchema.h"

#include <nlohmann/json.hpp>

#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/reader/PropertyParser.h"

namespace stage {
namespace {

using nlohmann::json;

void checkNode(const json& node, const NodeLoaderLibrary& library, const std::string& file,
               const std::string& path, std::vector<std::string>& problems) {
    auto problem = [&](const std::string& where, const std::string& what) {
        problems.push_back(file + ": " + path + where + ": " + what);
    };
    if (!node.is_object()) {
        problem("", "a node must be a JSON object");
        return;
    }
    const std::string className = node.value("class", std::string());
    if (library.getNodeLoader(className) == nullptr) {
        problem("", "unknown class \"" + className + "\"");
    }
    for (const char* list : {"properties", "customProperties"}) {
        if (!node.contains(list)) {
            continue;
        }
        if (!node[list].is_array()) {
            problem("", std::string("\"") + list + "\" must be an array");
        } else {
            for (const json& p : node[list]) {
                const std::string name =
                    p.is_object() ? p.value("name", std::string()) : std::string();
                const std::string typeName =
                    p.is_object() ? p.value("type", std::string()) : std::string();
                const std::string where = ": property \"" + name + "\"";
                PropertyType type;
                PropertyData data;
                std::string why;
                if (name.empty()) {
                    problem(where, "a property needs a name");
                } else if (!parsePropertyType(typeName, type)) {
                    problem(where, "unknown property type \"" + typeName + "\"");
                } else if (!PropertyParser::parse(p.contains("value") ? p["value"] : json(), type,
                                                  data, why)) {
                    problem(where, why);
                }
            }
        }
    }
    if (node.contains("children")) {
        if (!node["children"].is_array()) {
            problem("", "\"children\" must be an array");
            return;
        }
        int index = 0;
        for (const json& child : node["children"]) {
            const std::string label =
                child.is_object() ? child.value("name", child.value("class", "?")) : "?";
            checkNode(child, library, file, path + "/" + std::to_string(index++) + ":" + label,
                      problems);
        }
    }
}

}  // namespace

std::vector<std::string> SceneSchema::check(const std::string& text,
                                            const NodeLoaderLibrary& library,
                                            const std::string& file) {
    std::vector<std::string> problems;
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object() || !document.contains("root")) {
        problems.push_back(file + ": not a scene file (a JSON object with a \"root\" node)");
        return problems;
    }
    checkNode(document["root"], library, file, "root", problems);
    return problems;
}

}  // namespace stage

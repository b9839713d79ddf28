/*
 * Walks a parsed scene document from its root node down and gathers a text for each problem it
 * meets, so that one run can report several. SceneSchema::check parses the text and hands the root
 * to checkNode, which tests the node's class and texts, passes it to checkProperties and then
 * calls itself for the children. They all append to one problems vector, a parent's entries before
 * those of its children; an empty result means that nothing was found.
 */
#include "platform/reader/SceneSchema.h"

#include <nlohmann/json.hpp>

#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/reader/SceneJson.h"

namespace stage {
namespace {

using nlohmann::json;

void checkProperties(const json& node, const std::string& at, std::vector<std::string>& problems) {
    for (const char* list : {"properties", "customProperties"}) {
        if (!node.contains(list)) {
            continue;
        }
        if (!node[list].is_array()) {
            problems.push_back(at + ": \"" + list + "\" must be an array");
            continue;
        }
        for (const json& entry : node[list]) {
            // Filled only to test the entry and then dropped; a bad entry adds its problem and the
            // loop goes on to the next.
            SceneJson::Property property;
            std::string why;
            if (!SceneJson::property(entry, property, why)) {
                problems.push_back(at + ": property \"" + property.name + "\": " + why);
            }
        }
    }
}

void checkNode(const json& node, const NodeLoaderLibrary& library, const std::string& file,
               const std::string& path, std::vector<std::string>& problems) {
    const std::string at = file + ": " + path;
    if (!node.is_object()) {
        problems.push_back(at + ": a node must be a JSON object");
        return;
    }
    std::string className;
    if (!SceneJson::text(node, "class", className)) {
        // The library is asked only when the class could be read as text, so a node gets at most
        // one of these two problems.
        problems.push_back(at + ": \"class\" must be a text");
    } else if (library.getNodeLoader(className) == nullptr) {
        problems.push_back(at + ": unknown class \"" + className + "\"");
    }
    for (const char* member : {"name", "member", "memberTarget"}) {
        std::string text;
        if (!SceneJson::text(node, member, text)) {
            problems.push_back(at + ": \"" + member + "\" must be a text");
        }
    }
    checkProperties(node, at, problems);
    if (node.contains("children")) {
        if (!node["children"].is_array()) {
            problems.push_back(at + ": \"children\" must be an array");
            return;
        }
        int index = 0;
        for (const json& child : node["children"]) {
            // Children count from 0: the second child of the root gets the path "root/1:" followed
            // by its label. The file stays a separate argument because each call puts it in front
            // itself.
            checkNode(child, library, file,
                      path + "/" + std::to_string(index++) + ":" + SceneJson::label(child),
                      problems);
        }
    }
}

}  // namespace

std::vector<std::string> SceneSchema::check(const std::string& text,
                                            const NodeLoaderLibrary& library,
                                            const std::string& file) {
    std::vector<std::string> problems;
    std::string why;
    const json document = SceneJson::parse(text, why);
    if (document.is_discarded()) {
        problems.push_back(file + ": " + why);
        return problems;
    }
    checkNode(document["root"], library, file, "root", problems);
    return problems;
}

}  // namespace stage

/*
 * Describes a running scene as JSON: the screen's class, the open dialogs and one entry for each
 * node below the scene. A depth-first walk builds a node's entry, hands it to a visitor and then
 * goes down to the children, so parents come before their children. The dump is one such visitor,
 * which collects the entries; another can end the walk early by returning false. Entries are made
 * fresh from the nodes on each walk, so they show the moment of the call.
 */
#include "app/main/NodeDump.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <typeinfo>

#include "app/widgets/DumpDescribable.h"
#include "gx/dialog/Dialog.h"
#include "gx/dialog/DialogManager.h"
#include "gx/dialog/DialogTree.h"
#include "platform/core/scene/Scene.h"
#include "platform/text/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace lanterra {
namespace {

// A node's own flag can be true under a hidden parent, so the whole chain up to the root must be
// visible. Opacity, clipping and being off the screen are not considered.
bool effectivelyVisible(const stage::Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

// The world box of the node's content rectangle.
void addBox(stage::Node* node, nlohmann::json& entry) {
    const stage::Size size = node->getContentSize();
    const stage::AffineTransform toWorld = node->getNodeToWorldTransform();
    // All four corners are needed because a turned node's extremes need not lie on two opposite
    // ones. A 10 by 20 node turned a quarter left about its origin has corners (0,0), (0,10),
    // (-20,0) and (-20,10), which gives x -20, y 0, w 20, h 10.
    const stage::Vec2 corners[] = {toWorld.apply({0, 0}), toWorld.apply({size.width, 0}),
                                   toWorld.apply({0, size.height}),
                                   toWorld.apply({size.width, size.height})};
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const stage::Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    entry["x"] = left;
    entry["y"] = bottom;
    entry["w"] = right - left;
    entry["h"] = top - bottom;
}

void addText(stage::Node* node, nlohmann::json& entry) {
    // The first matching type wins. Other nodes get no "text" key at all, and "enabled" comes from
    // this branch for buttons.
    if (auto* button = dynamic_cast<stage::Button*>(node)) {
        entry["text"] = button->getTitleText();
        entry["enabled"] = button->isEnabled();
    } else if (auto* text = dynamic_cast<stage::Text*>(node)) {
        entry["text"] = text->getString();
    } else if (auto* label = dynamic_cast<stage::Label*>(node)) {
        entry["text"] = label->getString();
    }
}

nlohmann::json entryOf(stage::Node* node, const std::string& path) {
    nlohmann::json entry;
    entry["path"] = path;
    entry["class"] = NodeDump::className(*node);
    entry["name"] = node->getName();
    // Left out when empty, unlike "name", which is written even as an empty string.
    if (!node->getMemberName().empty()) {
        entry["member"] = node->getMemberName();
    }
    entry["visible"] = effectivelyVisible(node);
    addBox(node, entry);
    addText(node, entry);
    // Comes last, so a node that describes itself is handed an entry with the common keys already
    // filled in.
    if (auto* described = dynamic_cast<const DumpDescribable*>(node)) {
        described->describeForDump(entry);
    }
    return entry;
}

// Returns false as soon as a visit does, and each level above passes that on, so the whole walk
// stops.
bool walkBelow(stage::Node* node, const std::string& path,
               const std::function<bool(stage::Node*, const nlohmann::json&)>& visit) {
    const auto& children = node->getChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        stage::Node* child = children[i];
        const std::string& name = child->getName();
        // The index counts all siblings, named ones included: an unnamed Sprite that is the third
        // child of "/menu" gets "/menu/Sprite#2". Siblings with the same name share one path.
        const std::string childPath =
            path + "/" +
            (name.empty() ? NodeDump::className(*child) + "#" + std::to_string(i) : name);
        if (!visit(child, entryOf(child, childPath)) || !walkBelow(child, childPath, visit)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string NodeDump::className(const stage::Node& node) {
    // typeid on a reference to a polymorphic object gives its real class, not Node.
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free. If it fails,
    // the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Templates keep only their own name; namespaces go.
    if (const auto angle = name.find('<'); angle != std::string::npos) {
        // Must come before the namespace cut: "a::Box<b::Item>" becomes "a::Box" and then "Box",
        // whereas cutting at the last "::" first would leave "Item>".
        name.erase(angle);
    }
    if (const auto colons = name.rfind("::"); colons != std::string::npos) {
        name.erase(0, colons + 2);
    }
    return name;
}

void NodeDump::walk(stage::Node* root,
                    const std::function<bool(stage::Node*, const nlohmann::json&)>& visit) {
    if (root != nullptr) {
        // The root itself is not visited, and with an empty starting path its children's paths
        // begin with "/".
        walkBelow(root, "", visit);
    }
}

nlohmann::json NodeDump::dump(stage::Scene* scene) {
    nlohmann::json document;
    // The three keys are set before the null check, so a reader finds the same layout when there
    // is no scene.
    document["scene"] = nullptr;
    document["dialogs"] = nlohmann::json::array();
    document["nodes"] = nlohmann::json::array();
    if (scene == nullptr) {
        return document;
    }
    // The scene's class is that of the screen it holds.
    const auto& top = scene->getChildren();
    document["scene"] =
        className(top.empty() ? static_cast<const stage::Node&>(*scene) : *top.front());
    if (gx::dialog::DialogTree* tree = gx::dialog::DialogManager::getInstance().getTree(scene)) {
        // Levels start at 1. A level without a dialog is skipped, so a position in the array need
        // not match the level.
        for (unsigned level = 1; level <= tree->getLevel(); ++level) {
            if (gx::dialog::Dialog* dialog = tree->getDialog(level)) {
                document["dialogs"].push_back(className(*dialog));
            }
        }
    }
    walk(scene, [&](stage::Node*, const nlohmann::json& entry) {
        document["nodes"].push_back(entry);
        return true;
    });
    return document;
}

bool NodeDump::write(stage::Scene* scene, const std::string& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << dump(scene).dump(1) << "\n";
    // Closing flushes the buffer, so a full disk may show up only here; testing the stream earlier
    // could miss it. A file that could not be opened fails the same test.
    out.close();
    if (out) {
        return true;
    }
    std::fprintf(stderr, "thirteen: cannot write %s\n", file.c_str());
    return false;
}

}  // namespace lanterra

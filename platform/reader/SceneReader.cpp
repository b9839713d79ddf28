/*
 * Walks a scene description depth first and builds the nodes through the loaders registered for
 * their classes. Each node is created, given its properties, then its children, then bound to a
 * member, and only afterwards told that it is loaded; its parent adds it after that. The file,
 * path and property fields follow the walk so that report can place a problem, including one
 * raised by a loader. They are overwritten by each read, so one reader handles one graph at a
 * time, while the problems and sheet names pile up over its lifetime.
 */
#include "platform/reader/SceneReader.h"

#include <nlohmann/json.hpp>

#include "platform/core/base/Log.h"
#include "platform/core/scene/Node.h"
#include "platform/files/FileUtils.h"
#include "platform/reader/NodeLoader.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/reader/PropertyParser.h"
#include "platform/reader/ReaderCallbacks.h"
#include "platform/render/SpriteFrameCache.h"

namespace stage {

using nlohmann::json;

// Builds a line such as `menu.json: root/2:title: property "scale": expects a number`. The
// property part is left out when property_ is empty, so that field must be cleared once a property
// is done.
void SceneReader::report(const std::string& problem) {
    std::string line = file_ + ": " + path_;
    if (!property_.empty()) {
        line += ": property \"" + property_ + "\"";
    }
    line += ": " + problem;
    problems_.push_back(line);
    Log::write(LogLevel::Warning, "scene", line);
}

Node* SceneReader::readNodeGraphFromFile(const std::string& file, Ref* owner) {
    FileUtils& files = FileUtils::getInstance();
    // The scenes root is tried first, then the bare name. Problems are reported under the name the
    // caller gave, not the resolved path.
    std::string path = files.fullPathForFilename(scenesRoot_ + file);
    if (path.empty()) {
        path = files.fullPathForFilename(file);
    }
    auto text = path.empty() ? std::nullopt : FileUtils::readFile(path);
    if (!text) {
        file_ = file;
        // A dash stands for the path while no node is being read.
        path_ = "-";
        property_.clear();
        report("no such scene file");
        return nullptr;
    }
    return readNodeGraphFromString(*text, owner, file);
}

Node* SceneReader::readNodeGraphFromString(const std::string& text, Ref* owner,
                                           const std::string& file) {
    file_ = file;
    path_ = "-";
    property_.clear();
    owner_ = owner;
    // Must be reset for each read, because readNode takes the first node it makes as the root only
    // while this is null.
    root_ = nullptr;
    std::string why;
    const json document = SceneJson::parse(text, why);
    if (document.is_discarded()) {
        report(why);
        return nullptr;
    }
    // SceneJson::parse has already made sure that "root" exists and is an object.
    return readNode(document["root"], nullptr, "root");
}

Ref* SceneReader::targetOf(bool root) const {
    // Without an owner the file's root node answers for it.
    return root || owner_ == nullptr ? static_cast<Ref*>(root_) : owner_;
}

// For "parent", finds the nearest enclosing node that can take members, and falls back to the
// owner, or to the root without one. It must run while the node is still on the stack, as
// readMember does.
Ref* SceneReader::memberTargetOf(const std::string& target) const {
    if (target != "parent")
        return targetOf(target == "root");
    // The node being read is the last one on the stack; its enclosing nodes
    // are not linked as parents yet, so the stack is what knows them.
    for (std::size_t i = reading_.size() - 1; i-- > 0;) {
        if (dynamic_cast<MemberVariableAssigner*>(reading_[i]) != nullptr)
            return reading_[i];
    }
    return targetOf(false);
}

void SceneReader::loadSpriteSheet(const std::string& sheet) {
    if (isSpriteSheetLoaded(sheet)) {
        return;
    }
    auto& cache = SpriteFrameCache::getInstance();
    const std::string local = scenesRoot_ + sheet;
    // The steps stop at the first success: already cached under either name, then loaded from the
    // scenes root, then loaded by the bare name. The existence test keeps a sheet that lives only
    // on the search paths from being loaded by its scenes-root name.
    if (!cache.isSpriteFramesWithFileLoaded(local) && !cache.isSpriteFramesWithFileLoaded(sheet) &&
        !(FileUtils::getInstance().isFileExist(local) && cache.addSpriteFramesWithFile(local)) &&
        !cache.addSpriteFramesWithFile(sheet)) {
        report("sprite sheet \"" + sheet + "\" cannot be loaded");
    }
    // Recorded after a failure as well, so a sheet that cannot be loaded is tried and reported
    // once per reader.
    sheets_.insert(sheet);
}

// Returns null, with the problem reported, when the class is no text, is unknown or makes no node;
// the children are then never visited. Later problems, such as a bad name or property, are
// reported but keep the node.
Node* SceneReader::readNode(const json& description, Node* parent, const std::string& path) {
    path_ = path;
    // Keeps a property name from an earlier node out of this node's own problems.
    property_.clear();
    std::string className;
    if (!SceneJson::text(description, "class", className)) {
        report("\"class\" must be a text");
        return nullptr;
    }
    NodeLoader* loader = library_.getNodeLoader(className);
    if (loader == nullptr) {
        report("unknown class \"" + className + "\"");
        return nullptr;
    }
    Node* node = loader->createNode(parent, *this);
    if (node == nullptr) {
        report("class \"" + className + "\" made no node");
        return nullptr;
    }
    // Set before properties and children are read, since their callbacks may already need the root
    // as target.
    if (root_ == nullptr) {
        root_ = node;
    }
    // Paired with the pop_back below; a return added between the two would leave a stale node on
    // the stack and mislead memberTargetOf.
    reading_.push_back(node);
    std::string name;
    if (!SceneJson::text(description, "name", name)) {
        report("\"name\" must be a text");
    } else if (description.contains("name")) {
        // Reached only if the file gives a name, so a node without one keeps what its loader set.
        node->setName(name);
    }
    readProperties(description, loader, node, parent);
    // The recursion happens here, so members of the children are bound before this node's own.
    readChildren(description, node, path);
    readMember(description, node);
    reading_.pop_back();
    // This node's children are attached by now, but the node itself is not: readChildren calls
    // addChild only after this function returns.
    if (auto* listener = dynamic_cast<NodeLoaderListener*>(node)) {
        listener->onNodeLoaded(node, loader);
    }
    return node;
}

// Handles the whole "properties" list before "customProperties", whatever their order in the file.
// A faulty entry is reported and skipped, and the rest still apply.
void SceneReader::readProperties(const json& description, NodeLoader* loader, Node* node,
                                 Node* parent) {
    for (const char* list : {"properties", "customProperties"}) {
        if (!description.contains(list) || !description[list].is_array()) {
            continue;
        }
        // The first letter is enough to tell the two list names apart.
        const bool custom = list[0] == 'c';
        std::size_t index = 0;
        for (const json& entry : description[list]) {
            SceneJson::Property property;
            std::string why;
            const bool read = SceneJson::property(entry, property, why);
            // Set before the entry is used, so problems raised inside a loader carry it too. An
            // entry without a name goes by its position, counted from 0 in each list: the second
            // one is "#1".
            property_ = property.name.empty() ? "#" + std::to_string(index) : property.name;
            ++index;
            if (!read) {
                report(why);
            } else if (custom) {
                readCustomProperty(property, node);
            } else {
                readProperty(property, loader, node, parent);
            }
        }
    }
    property_.clear();
}

void SceneReader::readChildren(const json& description, Node* node, const std::string& path) {
    if (!description.contains("children") || !description["children"].is_array()) {
        return;
    }
    int index = 0;
    for (const json& child : description["children"]) {
        Node* made =
            child.is_object()
                ? readNode(child, node,
                           path + "/" + std::to_string(index) + ":" + SceneJson::label(child))
                : nullptr;
        // A child that is no object or could not be made is left out, and its siblings are still
        // read.
        if (made != nullptr) {
            node->addChild(made);
        }
        // Counts skipped entries too, so a path gives the position in the file: for children [3,
        // {"class": "Sprite"}] under the root, the sprite is "root/1:Sprite".
        ++index;
        // The recursive call moved the path to the child; it is put back so that this node's
        // member problems name the right node.
        path_ = path;
    }
    property_.clear();
}

void SceneReader::readMember(const json& description, Node* node) {
    std::string member;
    std::string targetName = "owner";
    if (!SceneJson::text(description, "member", member)) {
        report("\"member\" must be a text");
        return;
    }
    // Checked even when there is no member, so a wrong target is reported either way; an absent
    // one keeps "owner".
    if (!SceneJson::text(description, "memberTarget", targetName) ||
        (targetName != "owner" && targetName != "root" && targetName != "parent")) {
        report("\"memberTarget\" must be \"owner\", \"root\" or \"parent\"");
        return;
    }
    if (member.empty()) {
        return;
    }
    // The node keeps the member name even if no target takes it.
    node->setMemberName(member);
    Ref* target = memberTargetOf(targetName);
    auto* assigner = dynamic_cast<MemberVariableAssigner*>(target);
    if (assigner == nullptr || !assigner->onAssignCCBMemberVariable(target, member, node)) {
        report("member \"" + member + "\" is not taken");
    }
}

void SceneReader::readCustomProperty(const SceneJson::Property& property, Node* node) {
    // A node that is an assigner answers for itself; otherwise the owner does, or the root without
    // one. The answer is ignored, so an untaken custom property, unlike an untaken member, is not
    // reported.
    Ref* target =
        dynamic_cast<MemberVariableAssigner*>(node) ? static_cast<Ref*>(node) : targetOf(false);
    if (auto* assigner = dynamic_cast<MemberVariableAssigner*>(target)) {
        assigner->onAssignCCBCustomProperty(target, property.name, property.data);
    }
}

// Hands a parsed value to the loader's handler for its type. Each std::get must name the
// alternative that PropertyParser::parse stores for that type, as a mismatch throws.
void SceneReader::readProperty(const SceneJson::Property& property, NodeLoader* loader, Node* node,
                               Node* parent) {
    const std::string& name = property.name;
    const PropertyData& data = property.data;
    switch (property.type) {
        case PropertyType::Check:
            loader->onHandlePropTypeCheck(node, parent, name, std::get<bool>(data), *this);
            break;
        case PropertyType::Colour:
            loader->onHandlePropTypeColor3(node, parent, name, std::get<Color3B>(data), *this);
            break;
        case PropertyType::Byte:
            loader->onHandlePropTypeByte(node, parent, name, std::get<std::uint8_t>(data), *this);
            break;
        case PropertyType::Integer:
            loader->onHandlePropTypeInteger(node, parent, name, std::get<int>(data), *this);
            break;
        case PropertyType::LabelledInteger:
            loader->onHandlePropTypeIntegerLabeled(node, parent, name, std::get<int>(data), *this);
            break;
        case PropertyType::Float:
            loader->onHandlePropTypeFloat(node, parent, name, std::get<float>(data), *this);
            break;
        case PropertyType::ScaledFloat:
            loader->onHandlePropTypeFloatScale(node, parent, name, std::get<float>(data), *this);
            break;
        case PropertyType::Point:
            loader->onHandlePropTypePoint(node, parent, name, std::get<Vec2>(data), *this);
            break;
        case PropertyType::Size:
            loader->onHandlePropTypeSize(node, parent, name, std::get<Size>(data), *this);
            break;
        case PropertyType::Text:
            loader->onHandlePropTypeText(node, parent, name, std::get<std::string>(data), *this);
            break;
        case PropertyType::Font:
            loader->onHandlePropTypeFontTTF(node, parent, name, std::get<std::string>(data), *this);
            break;
        case PropertyType::SpriteFrame: {
            // Two steps on the same loader: the reference becomes a frame, and the frame is then
            // applied.
            SpriteFrame* frame = loader->parsePropTypeSpriteFrame(
                node, parent, name, std::get<SpriteFrameRef>(data), *this);
            loader->onHandlePropTypeSpriteFrame(node, parent, name, frame, *this);
            break;
        }
        case PropertyType::Block: {
            const BlockRef& block = std::get<BlockRef>(data);
            // An empty selector comes from a null value and needs no lookup. The target is asked
            // before the loader's handler runs, because resolving may make the handler the active
            // one.
            if (!block.selector.empty()) {
                Ref* target = targetOf(block.target == BlockRef::Target::Root);
                auto* resolver = dynamic_cast<SelectorResolver*>(target);
                if (resolver == nullptr ||
                    !resolver->onResolveSelector(target, block.selector, node)) {
                    report("handler \"" + block.selector + "\" is not known");
                }
            }
            // Called even for an empty or unknown selector, so the loader gets the block either
            // way.
            loader->onHandlePropTypeBlock(node, parent, name, block, *this);
            break;
        }
    }
}

}  // namespace stage

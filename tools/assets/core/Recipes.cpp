/*
 * Loads the JSON files of one folder into a single object keyed by file stem, then builds the
 * palette from one of them. The free helpers read entries out of those documents: text and number
 * go through field, so a missing key and a wrong type both end in an exception that names the key.
 */
#include "core/Recipes.h"

#include <fstream>
#include <stdexcept>

namespace assets {

namespace fs = std::filesystem;

Recipes Recipes::load(const fs::path& resourceSource) {
    Recipes recipes;
    recipes.source_ = resourceSource;
    const fs::path folder = resourceSource / "assets";
    if (!fs::is_directory(folder)) {
        throw std::runtime_error("recipe folder " + folder.string() + " is missing");
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, bad JSON comes back as a discarded value, which lets the
        // error below name the file.
        auto doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded()) {
            throw std::runtime_error("recipe " + entry.path().string() + " is not valid JSON");
        }
        recipes.docs_[entry.path().stem().string()] = std::move(doc);
    }
    // Has to follow the loop, since it reads a document the loop stored; without palette.json, doc
    // throws.
    recipes.palette_ = Palette::fromJson(recipes.doc("palette"));
    return recipes;
}

const nlohmann::json& Recipes::doc(const std::string& name) const {
    if (!docs_.contains(name))
        throw std::runtime_error("recipe assets/" + name + ".json is missing");
    return docs_.at(name);
}

// Returns a reference into `object`, so the result is valid no longer than the document it came
// from.
const nlohmann::json& field(const nlohmann::json& object, const std::string& key) {
    if (!object.is_object() || !object.contains(key)) {
        throw std::runtime_error("recipe entry '" + key + "' is missing");
    }
    return object.at(key);
}

std::string text(const nlohmann::json& object, const std::string& key) {
    const auto& value = field(object, key);
    if (!value.is_string())
        throw std::runtime_error("recipe entry '" + key + "' is not text");
    return value.get<std::string>();
}

double number(const nlohmann::json& object, const std::string& key) {
    const auto& value = field(object, key);
    if (!value.is_number())
        throw std::runtime_error("recipe entry '" + key + "' is not a number");
    return value.get<double>();
}

}  // namespace assets

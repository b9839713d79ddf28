#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "core/Palette.h"

namespace assets {

// The hand-written data the generator draws from: "assets/*.json" below the
// resource source folder, plus the particle definitions.
class Recipes {
public:
    // Reads every recipe; throws std::runtime_error naming the file on a parse error.
    static Recipes load(const std::filesystem::path& resourceSource);

    const Palette& palette() const { return palette_; }
    // One recipe document by its file stem ("texts" for "assets/texts.json").
    const nlohmann::json& doc(const std::string& name) const;
    const std::filesystem::path& source() const { return source_; }

private:
    std::filesystem::path source_;
    Palette palette_;
    nlohmann::json docs_ = nlohmann::json::object();
};

// Helpers that turn a missing or mistyped recipe entry into a message naming it.
const nlohmann::json& field(const nlohmann::json& object, const std::string& key);
std::string text(const nlohmann::json& object, const std::string& key);
double number(const nlohmann::json& object, const std::string& key);

}  // namespace assets

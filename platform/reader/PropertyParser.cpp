/*
 * Turns one JSON value into the variant alternative that belongs to its property type, or gives a
 * reason why it does not fit. Each case checks the JSON type before calling get, because
 * nlohmann's get throws on a mismatch and the reader must not throw. The output is assigned only
 * once the whole value has passed, so a failed parse leaves it as it was.
 * SceneReader::readProperty later takes the value out with std::get by the same property type, so
 * the alternative stored here and the one fetched there must change together.
 */
#include "platform/reader/PropertyParser.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace stage {
namespace {

using nlohmann::json;

// Fills `out` with exactly `count` floats; the caller's array must be that long. A bad element
// stops the loop with the earlier ones already written, so callers must drop the array on false.
bool numbers(const json& v, std::size_t count, float* out, std::string& why) {
    if (!v.is_array() || v.size() != count) {
        why = "expects an array of " + std::to_string(count) + " numbers";
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!v[i].is_number() || !std::isfinite(v[i].get<double>())) {
            why = "expects finite numbers";
            return false;
        }
        out[i] = v[i].get<float>();
    }
    return true;
}

// Accepts JSON integers only: 255 passes, while 256, -1 and 1.0 are refused. The range is checked
// before narrowing, as a cast to eight bits would otherwise turn 256 into 0.
bool byteValue(const json& v, std::uint8_t& out, std::string& why) {
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 255) {
        why = "expects an integer from 0 to 255";
        return false;
    }
    out = static_cast<std::uint8_t>(v.get<int>());
    return true;
}

}  // namespace

bool PropertyParser::parse(const json& v, PropertyType type, PropertyData& out, std::string& why) {
    switch (type) {
        case PropertyType::Check:
            if (!v.is_boolean()) {
                why = "expects true or false";
                return false;
            }
            out = v.get<bool>();
            return true;
        case PropertyType::Colour: {
            if (!v.is_array() || v.size() != 3) {
                why = "expects [red, green, blue] from 0 to 255";
                return false;
            }
            // The parts are collected here first, so a bad third part leaves `out` untouched;
            // byteValue has then already set the reason.
            std::uint8_t c[3];
            for (int i = 0; i < 3; ++i) {
                if (!byteValue(v[i], c[i], why)) {
                    return false;
                }
            }
            out = Color3B{c[0], c[1], c[2]};
            return true;
        }
        case PropertyType::Byte: {
            // The variable must stay a std::uint8_t: assigning an int would select the variant's
            // int alternative, and the std::get for Byte would throw.
            std::uint8_t b = 0;
            if (!byteValue(v, b, why)) {
                return false;
            }
            out = b;
            return true;
        }
        case PropertyType::Integer:
        // Both integer types store an int; they differ only in the loader handler that SceneReader
        // picks.
        case PropertyType::LabelledInteger:
            if (!v.is_number_integer() || v.get<long long>() < INT32_MIN ||
                v.get<long long>() > INT32_MAX) {
                why = "expects an integer";
                return false;
            }
            out = v.get<int>();
            return true;
        case PropertyType::Float:
        case PropertyType::ScaledFloat:
            // Whole numbers are accepted too, so 3 is read as 3.0.
            if (!v.is_number() || !std::isfinite(v.get<double>())) {
                why = "expects a number";
                return false;
            }
            out = v.get<float>();
            return true;
        case PropertyType::Point: {
            float p[2];
            if (!numbers(v, 2, p, why)) {
                return false;
            }
            out = Vec2{p[0], p[1]};
            return true;
        }
        case PropertyType::Size: {
            float s[2];
            if (!numbers(v, 2, s, why)) {
                return false;
            }
            // Zero is allowed for either side; only negative sides are refused.
            if (s[0] < 0 || s[1] < 0) {
                why = "expects a size that is not negative";
                return false;
            }
            out = Size{s[0], s[1]};
            return true;
        }
        case PropertyType::Text:
        case PropertyType::Font:
            if (!v.is_string()) {
                why = "expects a text";
                return false;
            }
            out = v.get<std::string>();
            return true;
        case PropertyType::SpriteFrame: {
            SpriteFrameRef ref;
            // A frame name wins over "file" when both are present. The sheet is optional, but if
            // given it must be a text, or this branch is passed over and "file" is tried.
            if (v.is_object() && v.contains("frame") && v["frame"].is_string() &&
                (!v.contains("sheet") || v["sheet"].is_string())) {
                ref.name = v["frame"].get<std::string>();
                ref.sheet = v.value("sheet", std::string());
            } else if (v.is_object() && v.contains("file") && v["file"].is_string()) {
                ref.name = v["file"].get<std::string>();
            } else {
                why = "expects {\"sheet\": ..., \"frame\": ...} or {\"file\": ...}";
                return false;
            }
            out = ref;
            return true;
        }
        case PropertyType::Block: {
            BlockRef block;
            // Null means no handler: the block keeps its default selector, and SceneReader then
            // skips looking one up. An entry without a "value" arrives here as null as well.
            if (v.is_null()) {
                out = block;
                return true;
            }
            if (!v.is_object() || !v.contains("selector") || !v["selector"].is_string()) {
                why = "expects {\"selector\": name, \"target\": \"owner\" or \"root\"}";
                return false;
            }
            block.selector = v["selector"].get<std::string>();
            // Kept as JSON rather than read as a string, so a target such as 3 simply compares
            // unequal and gets the message below instead of throwing.
            const json target = v.value("target", json("owner"));
            if (target != "owner" && target != "root") {
                why = "target must be \"owner\" or \"root\"";
                return false;
            }
            block.target = target == "root" ? BlockRef::Target::Root : BlockRef::Target::Owner;
            out = block;
            return true;
        }
    }
    // Each enumerator returns above, so only a value outside the enum gets here.
    why = "unknown type";
    return false;
}

}  // namespace stage

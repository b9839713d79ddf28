#pragma once
// One value of a property list: a boolean, an integer, a real, a text, an
// array or a dictionary. Sprite sheets and string tables are read into these.
// Accessors of the wrong kind answer an empty or zero value instead of
// throwing, because a damaged data file must not stop the game.
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace stage {

class PlistValue {
public:
    using Array = std::vector<PlistValue>;
    using Dictionary = std::map<std::string, PlistValue>;

    PlistValue() = default;
    explicit PlistValue(bool value) : value_(value) {}
    explicit PlistValue(long long value) : value_(value) {}
    explicit PlistValue(double value) : value_(value) {}
    explicit PlistValue(std::string value) : value_(std::move(value)) {}
    explicit PlistValue(Array value) : value_(std::move(value)) {}
    explicit PlistValue(Dictionary value) : value_(std::move(value)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isArray() const { return std::holds_alternative<Array>(value_); }
    bool isDictionary() const { return std::holds_alternative<Dictionary>(value_); }

    // Texts as they are; numbers in decimal; booleans "true"/"false"; empty otherwise.
    std::string asString() const;
    // Numbers, and texts that start with a number; 0 otherwise.
    double asReal() const;
    long long asInteger() const;
    bool asBool() const;
    const Array& asArray() const;
    const Dictionary& asDictionary() const;
    // The member of a dictionary, or null when absent or not a dictionary.
    const PlistValue* find(const std::string& key) const;

private:
    std::variant<std::monostate, bool, long long, double, std::string, Array, Dictionary> value_;
};

}  // namespace stage

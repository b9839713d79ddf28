/*
 * Stores each default as text in one map; the typed getters parse that text again through
 * getString. Setting a key twice keeps the last value.
 */
#include "app/services/NullConfig.h"

namespace lanterra {

void NullConfig::setDefaultBool(const std::string& key, bool value) {
    defaults_[key] = value ? "true" : "false";
}

void NullConfig::setDefaultLong(const std::string& key, long long value) {
    defaults_[key] = std::to_string(value);
}

void NullConfig::setDefaultDouble(const std::string& key, double value) {
    defaults_[key] = std::to_string(value);
}

void NullConfig::setDefaultString(const std::string& key, const std::string& value) {
    defaults_[key] = value;
}

bool NullConfig::getBool(const std::string& key) {
    // Only the exact text "true" counts, so a default set as the long 1 reads as false.
    return getString(key) == "true";
}

long long NullConfig::getLong(const std::string& key) {
    return std::stoll(getString(key));
}

double NullConfig::getDouble(const std::string& key) {
    return std::stod(getString(key));
}

std::string NullConfig::getString(const std::string& key) {
    return defaults_.at(key);
}

}  // namespace lanterra

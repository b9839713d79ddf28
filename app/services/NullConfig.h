#pragma once
// Settings that are only their defaults, kept as texts: booleans as "true"
// or "false", numbers in decimal. A key without a default raises
// std::out_of_range; a text that is no number raises std::invalid_argument.
#include <string>
#include <unordered_map>

#include "app/services/ConfigInterface.h"

namespace lanterra {

class NullConfig : public ConfigInterface {
public:
    void setDefaultBool(const std::string& key, bool value) override;
    void setDefaultLong(const std::string& key, long long value) override;
    void setDefaultDouble(const std::string& key, double value) override;
    void setDefaultString(const std::string& key, const std::string& value) override;
    bool getBool(const std::string& key) override;
    long long getLong(const std::string& key) override;
    double getDouble(const std::string& key) override;
    std::string getString(const std::string& key) override;

private:
    std::unordered_map<std::string, std::string> defaults_;
};

}  // namespace lanterra

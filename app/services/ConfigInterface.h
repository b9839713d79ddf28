/*
 * Pairs a default setter with a getter for each of four value types, so the caller chooses the
 * type by method name.
 */
#pragma once
// Typed settings with defaults, by key.
#include <string>

namespace lanterra {

class ConfigInterface {
public:
    // Virtual because ConfigFactory hands out a unique_ptr to this base, which deletes through it.
    virtual ~ConfigInterface() = default;
    virtual void setDefaultBool(const std::string& key, bool value) = 0;
    virtual void setDefaultLong(const std::string& key, long long value) = 0;
    virtual void setDefaultDouble(const std::string& key, double value) = 0;
    virtual void setDefaultString(const std::string& key, const std::string& value) = 0;
    virtual bool getBool(const std::string& key) = 0;
    virtual long long getLong(const std::string& key) = 0;
    virtual double getDouble(const std::string& key) = 0;
    virtual std::string getString(const std::string& key) = 0;
};

}  // namespace lanterra

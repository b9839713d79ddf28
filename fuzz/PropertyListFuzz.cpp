// XML property lists (sprite sheets, string tables, particle files): any
// text is a value or an error with a message, and a dictionary read as a
// particle file gives settings inside their bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/files/PropertyList.h"
#include "platform/particles/ParticleConfig.h"

namespace {

void walk(const stage::PlistValue& value) {
    value.asString();
    value.asReal();
    value.asInteger();
    value.asBool();
    if (value.isDictionary()) {
        for (const auto& [key, member] : value.asDictionary())
            walk(member);
    }
    if (value.isArray()) {
        for (const auto& member : value.asArray())
            walk(member);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto value =
        stage::PropertyList::parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!value && error.empty())
        std::abort();
    if (!value)
        return 0;
    walk(*value);
    stage::ParticleConfig config;
    if (value->isDictionary() &&
        stage::ParticleConfig::fromDictionary(value->asDictionary(), config, error) &&
        (config.maxParticles < 1 || config.maxParticles > 10000)) {
        std::abort();
    }
    return 0;
}

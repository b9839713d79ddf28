/*
 * Keeps one lookup for the whole program in a function's static variable, so it exists by the
 * first call, however early that comes.
 */
#include "platform/plugin/ads/AdTexts.h"

#include <utility>

namespace veltro::plugin::ads {
namespace {

AdTexts::Source& source() {
    static AdTexts::Source installed;
    return installed;
}

}  // namespace

void AdTexts::setSource(Source source) {
    ::veltro::plugin::ads::source() = std::move(source);
}

std::string AdTexts::get(const std::string& key) {
    const Source& lookup = source();
    return lookup ? lookup(key) : key;
}

}  // namespace veltro::plugin::ads

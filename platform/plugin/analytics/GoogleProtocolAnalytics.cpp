/*
 * Turns each analytics call into one line of text and passes it to the shared write helper, which
 * sets the log level and tag in one place. No state is kept between calls, so they may come in any
 * order.
 */
#include "platform/plugin/analytics/GoogleProtocolAnalytics.h"

#include <cstdio>

#include "platform/core/base/Log.h"

namespace veltro::plugin::analytics {

namespace {

void write(const std::string& text) {
    stage::Log::write(stage::LogLevel::Debug, GoogleProtocolAnalytics::LogTag, text);
}

}  // namespace

void GoogleProtocolAnalytics::configureTracker(const std::string& propertyId) {
    write("configure tracker " + propertyId);
}

void GoogleProtocolAnalytics::setLogLevel(int level) {
    write("log level " + std::to_string(level));
}

void GoogleProtocolAnalytics::enableTracker(const std::string& propertyId) {
    write("enable tracker " + propertyId);
}

void GoogleProtocolAnalytics::trackScreen(const std::string& name) {
    write("screen \"" + name + "\"");
}

void GoogleProtocolAnalytics::trackEvent(const std::string& category, const std::string& action,
                                         const std::string& label, float value) {
    char number[32];
    // The %g format drops trailing zeros, so 1.0 is logged as "1" and 0.5 as "0.5". Even the
    // longest float in this form fits well within 32 characters.
    std::snprintf(number, sizeof number, "%g", value);
    write("event \"" + category + "\" \"" + action + "\" \"" + label + "\" " + number);
}

}  // namespace veltro::plugin::analytics

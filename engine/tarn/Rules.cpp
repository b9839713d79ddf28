/*
 * Converts a match's rules to and from a stored number and their text names. fromCode reverses
 * code, while kSwitches ties each switch name to its field for setSwitch and describe. A new
 * switch needs an entry in that table and a bit that both code and fromCode handle.
 */
#include "engine/tarn/Rules.h"

#include <array>

namespace engine::tarn {

namespace {

// Bits of the stored code; a switch's bit is set when it differs from
// today's rules.
constexpr std::uint32_t kSetMask = 0x3;
constexpr std::uint32_t kInstantWinsBit = 0x4;
constexpr std::uint32_t kNoFirstLeadBit = 0x8;
constexpr std::uint32_t kNoOutOnTwosBit = 0x10;
constexpr std::uint32_t kKnownBits = kSetMask | kInstantWinsBit | kNoFirstLeadBit | kNoOutOnTwosBit;

struct Switch {
    std::string_view name;
    bool Rules::*flag;
};

constexpr std::array<Switch, 3> kSwitches{{
    {"instant-wins", &Rules::instantWins},
    {"first-lead-3s", &Rules::firstLead3s},
    {"out-on-twos", &Rules::outOnTwos},
}};

}  // namespace

// Instant wins are off by default and the other two switches on, so those two bits are inverted to
// make the defaults 0. The standard set with instant wins on and out-on-twos off gives 1 + 4 + 16
// = 21.
std::uint32_t Rules::code() const {
    return static_cast<std::uint32_t>(set) | (instantWins ? kInstantWinsBit : 0) |
           (firstLead3s ? 0 : kNoFirstLeadBit) | (outOnTwos ? 0 : kNoOutOnTwosBit);
}

std::optional<Rules> Rules::fromCode(std::uint32_t code) {
    // Two bits hold the set but only 0 and 1 name one, so 2 and 3 are refused, as is an unknown
    // bit such as 0x20.
    if ((code & ~kKnownBits) != 0 || (code & kSetMask) > 1)
        return std::nullopt;
    Rules rules;
    rules.set = static_cast<RuleSet>(code & kSetMask);
    rules.instantWins = (code & kInstantWinsBit) != 0;
    rules.firstLead3s = (code & kNoFirstLeadBit) == 0;
    rules.outOnTwos = (code & kNoOutOnTwosBit) == 0;
    return rules;
}

std::optional<RuleSet> Rules::parseSet(std::string_view name) {
    if (name == "strict")
        return RuleSet::Strict;
    if (name == "standard")
        return RuleSet::Standard;
    return std::nullopt;
}

std::string_view Rules::name(RuleSet set) {
    return set == RuleSet::Standard ? "standard" : "strict";
}

bool Rules::setSwitch(std::string_view switchName, bool on) {
    for (const Switch& s : kSwitches) {
        if (s.name == switchName) {
            this->*s.flag = on;
            return true;
        }
    }
    return false;
}

std::string Rules::describe() const {
    std::string text{name(set)};
    // Switches appear in table order, so the default rules read "strict instant-wins=off
    // first-lead-3s=on out-on-twos=on".
    for (const Switch& s : kSwitches) {
        text += ' ';
        text += s.name;
        text += this->*s.flag ? "=on" : "=off";
    }
    return text;
}

}  // namespace engine::tarn

#pragma once
// The rules a match is played under: a rule set and the switches players
// argue about. Chosen when the match starts, kept with every deal of it, and
// read by whatever decides what may be played or what a deal pays.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::tarn {

// Strict: suits and colours bind (a single only within its suit, a pair by a
// pair of its colour, sequences within a suit). Standard: any two cards of a
// rank pair, sequences and consecutive pairs run in any suits, and
// consecutive pairs and four-of-a-kinds chop.
enum class RuleSet : std::uint8_t { Strict = 0, Standard = 1 };

struct Rules {
    RuleSet set = RuleSet::Strict;
    // Four twos, a dragon, six pairs or five consecutive pairs win the deal
    // as dealt.
    bool instantWins = false;
    // The first deal of a match opens with a play holding 3♠.
    bool firstLead3s = true;
    // A seat may play its last cards as twos.
    bool outOnTwos = true;

    bool operator==(const Rules&) const = default;
    bool isStandard() const { return set == RuleSet::Standard; }

    // One number for storing: the set in the low bits, a bit per switch
    // above it. The rules of today are 0, so a deal stored before rules
    // existed reads as them.
    std::uint32_t code() const;
    static std::optional<Rules> fromCode(std::uint32_t code);

    // The names the terminal and the stored text use.
    static std::optional<RuleSet> parseSet(std::string_view name);
    static std::string_view name(RuleSet set);
    // Sets the switch of that name; false when there is no such switch.
    bool setSwitch(std::string_view name, bool on);
    // "standard instant-wins=on first-lead-3s=on out-on-twos=on"
    std::string describe() const;
};

}  // namespace engine::tarn

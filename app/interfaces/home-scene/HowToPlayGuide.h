#pragma once
// What the "How to play" page says, read from a data file: a list of
// sections, each a title and a text (string-table keys) and any number of
// example plays, each a few cards shown as pictures with a caption key.
// A section may hold only under some rules ("when": a rule set's name, a
// switch's name for "on", or "no-" and the switch's name for "off"), so the
// page explains the rules the player has chosen and nothing else; a rule set
// of its own adds its sections to the file and the page needs no change.
//
//   {"sections": [{"title": "how_to_play_pairs_title",
//                  "text": "how_to_play_pairs_text", "when": "strict",
//                  "examples": [{"cards": "9s 9c", "caption": "how_to_play_pair"}]}]}
#include <optional>
#include <string>
#include <vector>

#include "engine/tarn/Rules.h"
#include "engine/tarn/Types.h"

namespace lanterra {

class HowToPlayGuide {
public:
    static constexpr const char* File = "configs/how-to-play.json";

    struct Example {
        engine::tarn::CardCollection cards;
        std::string caption;  // a string-table key
    };
    struct Section {
        std::string title;  // string-table keys
        std::string text;
        std::vector<Example> examples;
        std::string when;  // empty: under every rule set and switch
    };

    // The sections of a guide's text, or nothing with the reason in error.
    static std::optional<std::vector<Section>> parse(const std::string& text, std::string& error);
    // Whether a section holds under these rules.
    static bool holds(const Section& section, const engine::tarn::Rules& rules);
    // The shipped guide's sections that hold under these rules; a missing or
    // unusable file is logged and shows no sections.
    static std::vector<Section> load(const engine::tarn::Rules& rules);
};

}  // namespace lanterra

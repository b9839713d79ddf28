/*
 * Turns the guide's JSON text into sections and keeps those that fit the rules in play. Parsing is
 * all or nothing: the first bad entry stops it with a message, which load logs before returning an
 * empty list. Conditions go through parseCondition both when the text is read and when holds tests
 * them, so a misspelt one is reported at parsing instead of quietly hiding its section.
 */
#include "app/interfaces/home-scene/HowToPlayGuide.h"

#include <nlohmann/json.hpp>

#include "engine/tarn/CardText.h"
#include "platform/core/base/Log.h"
#include "platform/files/FileUtils.h"

namespace lanterra {
namespace {

using Section = HowToPlayGuide::Section;

// A member that must be a text of its own; empty when it is not.
std::string textMember(const nlohmann::json& object, const char* name) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_string())
        return {};
    return found->get<std::string>();
}

// A member that is missing, empty or not a text fails the same way. The cards are parsed here, so
// a bad card text rejects the whole guide with the parser's own message.
bool readExample(const nlohmann::json& entry, HowToPlayGuide::Example& example,
                 std::string& error) {
    if (!entry.is_object()) {
        error = "an example is not an object";
        return false;
    }
    example.caption = textMember(entry, "caption");
    const std::string cards = textMember(entry, "cards");
    if (example.caption.empty() || cards.empty()) {
        error = "an example needs the texts \"cards\" and \"caption\"";
        return false;
    }
    const auto parsed = engine::tarn::parseCards(cards);
    if (!parsed.error.empty()) {
        error = "example \"" + cards + "\": " + parsed.error;
        return false;
    }
    example.cards = parsed.cards;
    return true;
}

// A condition's rule set, or its switch and the state the switch must be in.
struct Condition {
    std::optional<engine::tarn::RuleSet> set;
    // A view into the text given to parseCondition, so a Condition must not outlive that string.
    // Left empty when set is filled.
    std::string_view switchName;
    bool on = true;
};

// Rule set names are tried first, so one would win over a switch of the same name. Otherwise a
// leading "no-" asks for the switch to be off: "no-x" gives switchName "x" and on false. An
// unknown name gives nullopt.
std::optional<Condition> parseCondition(std::string_view when) {
    Condition condition;
    if ((condition.set = engine::tarn::Rules::parseSet(when)))
        return condition;
    constexpr std::string_view Off = "no-";
    condition.on = when.substr(0, Off.size()) != Off;
    condition.switchName = condition.on ? when : when.substr(Off.size());
    // A throwaway rule set, used just to learn whether the switch name is known.
    engine::tarn::Rules probe;
    if (!probe.setSwitch(condition.switchName, true))
        return std::nullopt;
    return condition;
}

bool readSection(const nlohmann::json& entry, Section& section, std::string& error) {
    if (!entry.is_object()) {
        error = "a section is not an object";
        return false;
    }
    section.title = textMember(entry, "title");
    section.text = textMember(entry, "text");
    if (section.title.empty() || section.text.empty()) {
        error = "a section needs the texts \"title\" and \"text\"";
        return false;
    }
    // Optional: left out, or not a text, it reads as empty and the section holds under any rules.
    section.when = textMember(entry, "when");
    if (!section.when.empty() && !parseCondition(section.when)) {
        error = "\"when\" of " + section.title + " names no rule set or switch";
        return false;
    }
    // May be missing, but if present it must be a list; even null is an error.
    const auto examples = entry.find("examples");
    if (examples == entry.end())
        return true;
    if (!examples->is_array()) {
        error = "\"examples\" of " + section.title + " is not a list";
        return false;
    }
    for (const auto& item : *examples) {
        HowToPlayGuide::Example example;
        if (!readExample(item, example, error))
            return false;
        section.examples.push_back(std::move(example));
    }
    return true;
}

}  // namespace

std::optional<std::vector<Section>> HowToPlayGuide::parse(const std::string& text,
                                                          std::string& error) {
    // The false turns exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    const auto sections = document.is_object() ? document.find("sections") : document.end();
    if (!document.is_object() || sections == document.end() || !sections->is_array()) {
        error = "no list of \"sections\"";
        return std::nullopt;
    }
    std::vector<Section> result;
    for (const auto& entry : *sections) {
        Section section;
        if (!readSection(entry, section, error))
            return std::nullopt;
        result.push_back(std::move(section));
    }
    return result;
}

// A condition that cannot be parsed hides the section; this matters for a Section that did not
// come from parse.
bool HowToPlayGuide::holds(const Section& section, const engine::tarn::Rules& rules) {
    if (section.when.empty())
        return true;
    const auto condition = parseCondition(section.when);
    if (!condition)
        return false;
    if (condition->set)
        return rules.set == *condition->set;
    // Setting the switch to the state asked leaves the rules unchanged only
    // when it is already in that state.
    engine::tarn::Rules asked = rules;
    // For "no-x" with x on, the copy ends with x off, differs from rules, and the section is
    // dropped.
    asked.setSwitch(condition->switchName, condition->on);
    return asked == rules;
}

std::vector<Section> HowToPlayGuide::load(const engine::tarn::Rules& rules) {
    const std::string text = stage::FileUtils::getInstance().getStringFromFile(File);
    std::string error;
    auto sections = parse(text, error);
    if (!sections) {
        stage::Log::write(stage::LogLevel::Error, "how-to-play", std::string(File) + ": " + error);
        return {};
    }
    // The sections that remain keep the order of the file, which is the order the page shows them
    // in.
    std::erase_if(*sections, [&](const Section& section) { return !holds(section, rules); });
    return *sections;
}

}  // namespace lanterra

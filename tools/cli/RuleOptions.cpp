/*
 * Turns the rules options into a Rules value. The first two functions give the option names a
 * command hands to Arguments, and readRules takes the parsed values back out. A bad value does not
 * stop the reading, so callers test args.error() before they use the result.
 */
#include "tools/cli/RuleOptions.h"

namespace thirteen::cli {

using engine::tarn::Rules;

std::set<std::string> withRulesOption(std::set<std::string> valueOptions) {
    valueOptions.insert("rules");
    return valueOptions;
}

const std::set<std::string>& ruleListOption() {
    static const std::set<std::string> option{"rule"};
    return option;
}

Rules readRules(Arguments& args) {
    Rules rules;
    if (auto name = args.value("rules")) {
        if (auto set = Rules::parseSet(*name)) {
            rules.set = *set;
        } else {
            args.fail("unknown rules '" + *name + "' for --rules (strict or standard)");
        }
    }
    for (const std::string& word : args.values("rule")) {
        // Without '=' the whole word is the name and the value is empty, which is refused.
        const auto eq = word.find('=');
        const std::string name = word.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : word.substr(eq + 1);
        if (value != "on" && value != "off") {
            args.fail("bad value '" + value + "' for --rule " + name + " (on or off)");
        } else if (!rules.setSwitch(name, value == "on")) {
            args.fail("unknown rule '" + name +
                      "' for --rule (instant-wins, first-lead-3s or out-on-twos)");
        }
    }
    return rules;
}

}  // namespace thirteen::cli

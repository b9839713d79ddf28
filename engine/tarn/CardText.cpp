/*
 * Reads typed cards into a collection and names the kind of a combination. parseCards cuts the
 * text into words, and parseCard splits each word into a rank and a suit, which rankOrder and
 * suitValue look up. The first bad or repeated word sets the error.
 */
#include "engine/tarn/CardText.h"

#include <cctype>
#include <optional>

#include "engine/core/Description.h"
#include "engine/tarn/Checker.h"

namespace engine::tarn {

namespace {

// The position in the names table is the rank's order, from 0 for a three to 12 for a two.
std::optional<unsigned> rankOrder(std::string text) {
    // The cast matters because toupper is undefined for negative char values, which UTF-8 bytes
    // can be.
    for (auto& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (text == "T")
        text = "10";
    static const char* names[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
    for (unsigned order = 0; order < 13; ++order) {
        if (text == names[order])
            return order;
    }
    return std::nullopt;
}

std::optional<unsigned> suitValue(const std::string& text) {
    static const char* letters = "scdh";
    if (text.size() == 1) {
        for (unsigned suit = 0; suit < 4; ++suit) {
            if (std::tolower(static_cast<unsigned char>(text[0])) == letters[suit])
                return suit;
        }
    }
    for (unsigned suit = 0; suit < 4; ++suit) {
        if (text == engine::getDescription(engine::core::CardSuit<>{suit}))
            return suit;
    }
    return std::nullopt;
}

std::optional<Card> parseCard(const std::string& word) {
    // The suit is the last letter, or the last three bytes of a UTF-8 symbol.
    for (std::size_t suitLength : {std::size_t{1}, std::size_t{3}}) {
        // At least one character must remain for the rank; this also keeps the subtraction below
        // from wrapping.
        if (word.size() <= suitLength)
            continue;
        // "10h" splits at length 1 into order 7 and suit 3. "10♥" fails there, since its last byte
        // is no suit, and splits at length 3.
        auto rank = rankOrder(word.substr(0, word.size() - suitLength));
        auto suit = suitValue(word.substr(word.size() - suitLength));
        if (rank && suit)
            return card(*rank, *suit);
    }
    return std::nullopt;
}

}  // namespace

ParsedCards parseCards(const std::string& text) {
    ParsedCards result;
    std::string word;
    auto finishWord = [&]() {
        // After an error the remaining words are dropped, but cards already read stay in the
        // result.
        if (word.empty() || !result.error.empty()) {
            word.clear();
            return;
        }
        auto card = parseCard(word);
        if (!card) {
            result.error = "unknown card '" + word + "'";
        } else if (result.cards.contains(*card)) {
            result.error = "duplicate card '" + word + "'";
        } else {
            result.cards.insert(*card);
        }
        word.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == ',' || c == '\t' || c == '\n') {
            finishWord();
        } else {
            word += c;
        }
    }
    // The last word may have no separator after it.
    finishWord();
    return result;
}

// Strict pairs must share a colour unless they are twos, so a black and a red three give "none".
const char* kindName(CardCollection c) {
    if (Checker::isSingle(c))
        return "single";
    if (Checker::isPair(c))
        return "pair";
    if (Checker::isTriple(c))
        return "triple";
    if (Checker::isFourOfAKind(c))
        return "four";
    if (Checker::isSequence(c))
        return "sequence";
    if (Checker::is3DoiThong(c))
        return "three-pairs";
    return "none";
}

const char* kindName(CardCollection c, RuleSet set) {
    if (set == RuleSet::Strict)
        return kindName(c);
    using Kind = StandardChecker::Kind;
    static constexpr const char* kPairRuns[] = {"three-pairs", "four-pairs", "five-pairs",
                                                "six-pairs"};
    switch (StandardChecker::kindOf(c)) {
        case Kind::Single:
            return "single";
        case Kind::Pair:
            return "pair";
        case Kind::Triple:
            return "triple";
        case Kind::FourOfAKind:
            return "four";
        case Kind::Sequence:
            return "sequence";
        case Kind::ConsecutivePairs:
            // Half the size is the number of pairs: 6 cards give index 0, 12 give index 3.
            return kPairRuns[c.size() / 2 - 3];
        case Kind::None:
            break;
    }
    return "none";
}

ParsedCards parseCards(const std::vector<std::string>& words) {
    std::string joined;
    // The added space keeps neighbouring words apart.
    for (const auto& word : words)
        joined += word + ' ';
    return parseCards(joined);
}

}  // namespace engine::tarn

// Card text as the CLI and the tests write it: every text either parses into
// distinct cards whose own text reads back the same, or is an error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Description.h"
#include "engine/tarn/CardText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto parsed = engine::tarn::parseCards(text);
    if (!parsed.error.empty() || parsed.cards.empty())
        return 0;
    const auto again = engine::tarn::parseCards(engine::getDescription(parsed.cards));
    if (!again.error.empty() || !(again.cards == parsed.cards))
        std::abort();
    return 0;
}

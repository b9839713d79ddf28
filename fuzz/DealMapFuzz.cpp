// The deal's key/value map as a saved match stores it ("key=value" a line
// here): a map the deal accepts saves again to a map it accepts, and a deal
// the check accepts saves to a map it accepts again and plays to its end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "engine/tarn/DealValidator.h"
#include "engine/tarn/State.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    engine::KeyValueMap map;
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos)
            map[line.substr(0, equals)] = line.substr(equals + 1);
    }
    engine::tarn::DealVerdict verdict = engine::tarn::DealValidator::check(map);
    if (verdict.accepted()) {
        engine::tarn::State checked = *verdict.state;
        for (int move = 0; move < 400 && !checked.isOver(); ++move) {
            if (!engine::tarn::DealValidator::check(checked.save()).accepted())
                std::abort();
            checked.playRandomMove();
        }
        if (!checked.isOver())
            std::abort();
    }
    engine::tarn::State state;
    if (!state.load(map))
        return 0;
    engine::tarn::State reloaded;
    if (!reloaded.load(state.save()))
        std::abort();
    return 0;
}

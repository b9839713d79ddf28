// Scripted input of the game: any text is steps or "line N: reason".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/main/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<lanterra::ScriptStep> steps;
    std::string error;
    const bool parsed = lanterra::InputScript::parse(
        std::string(reinterpret_cast<const char*>(data), size), steps, error);
    if (!parsed && error.rfind("line ", 0) != 0)
        std::abort();
    return 0;
}

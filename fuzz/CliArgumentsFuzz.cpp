// The CLI's argument reader: words (split at NUL bytes) with value options,
// flags, typed values, and the save command's "ID [KEY] VALUE".
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/cli/Arguments.h"
#include "tools/cli/save/SaveItem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            words.emplace_back();
        else
            words.back() += static_cast<char>(data[i]);
    }
    thirteen::cli::Arguments args(words, {"seed", "deals", "speed", "file"}, {"json", "rotate"});
    args.number("seed", 0, UINT64_MAX);
    args.number("deals", 1, 1000000);
    args.real("speed", 0.1, 10.0);
    std::vector<std::string> positional = args.positional();
    std::string error;
    thirteen::cli::SaveItem::take(positional, 1, error);
    return 0;
}

// The save file as the store reads it: unscrambling, the JSON document and
// every typed value of the table. Whatever the file holds, each value reads
// as a text of its type, and the document can be written back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/components/DataKey.h"
#include "app/components/Preferences.h"
#include "gx/data/DataRegistry.h"
#include "platform/core/base/Log.h"

namespace {

std::string savePath() {
    static const std::string path = [] {
        char folder[] = "/tmp/thirteen-fuzz-XXXXXX";
        return std::string(::mkdtemp(folder)) + "/thirteen-save.dx";
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    stage::Log::setSink([](stage::LogLevel, const std::string&, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Plain stdio: the store's own crash-safe write syncs the disk, far too slow here.
    std::FILE* file = std::fopen(savePath().c_str(), "wb");
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    lanterra::Preferences store(savePath());
    store.initialize();
    for (const auto& entry : lanterra::DataKeyTable) {
        std::string text;
        gx::detail::get0(lanterra::toId(entry.key), entry.seatKeyed ? "___0" : "", text);
        if (!lanterra::isValidText(entry.kind, text))
            std::abort();
    }
    store.getGameData().dump();
    return 0;
}

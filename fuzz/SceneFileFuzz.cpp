// A scene file through the reader, with the toolkit's loaders, and through
// the authoring check: problems are reported, nothing throws or crashes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "gx/loader/Loaders.h"
#include "platform/core/base/AutoreleasePool.h"
#include "platform/core/base/Log.h"
#include "platform/core/base/RefPtr.h"
#include "platform/core/scene/Node.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/reader/SceneReader.h"
#include "platform/reader/SceneSchema.h"

namespace {

// Built on first use and never deleted, so every input is read with the same loaders and
// gx::registerLoaders runs once per process.
stage::NodeLoaderLibrary& library() {
    static stage::NodeLoaderLibrary* loaders = [] {
        auto* made = new stage::NodeLoaderLibrary();
        gx::registerLoaders(*made);
        return made;
    }();
    return *loaders;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The empty sink drops log lines, which malformed scenes could otherwise produce for input
    // after input.
    stage::Log::setSink([](stage::LogLevel, const std::string&, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        stage::RefPtr<stage::SceneReader> reader = new stage::SceneReader(library());
        // The RefPtr holds its own reference; this gives up the one that came with new, so the
        // reader dies with the block.
        reader->release();
        stage::RefPtr<stage::Node> root = reader->readNodeGraphFromString(text, nullptr, "fuzz");
    }
    stage::SceneSchema::check(text, library(), "fuzz");
    // The block above has already dropped its references; emptying the pool here keeps
    // autoreleased objects from piling up across inputs.
    stage::AutoreleasePool::getInstance().clear();
    return 0;
}

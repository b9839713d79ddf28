/*
 * Start-up is one ordered chain: the save store opens first, then come background writes,
 * services, the window and its resource package, and last the string tables, scene files and
 * sprite sheets. The first step that fails ends it with false and leaves its message in the
 * caller's error string. Apart from that chain, two window events, subscribed in the constructor,
 * stop and restart the animation and the audio.
 */
#include "app/main/AppDelegate.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/common/LanguageSwitcher.h"
#include "app/common/dialogs/AppRateManager.h"
#include "app/components/DealArchive.h"
#include "app/components/Preferences.h"
#include "app/main/ResourcePackages.h"
#include "app/main/WindowKeeper.h"
#include "app/services/DefaultServices.h"
#include "app/services/ServiceLocator.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/scene/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/window/Window.h"

namespace lanterra {
namespace {

constexpr float FrameInterval = 1.0f / 60.0f;

struct Table {
    Language language;
    const char* code;
};
constexpr Table StringTables[] = {{Language::English, "en"}, {Language::Vietnamese, "vi"}};

}  // namespace

// Both callbacks capture this, so the listeners are kept as members and must not outlive the
// object.
AppDelegate::AppDelegate() {
    auto* events = stage::Director::getInstance().getEventDispatcher();
    background_ = gx::make_unique_listener(events->addCustomEventListener(
        stage::Window::EventDidEnterBackground,
        [this](stage::EventCustom*) { applicationDidEnterBackground(); }));
    foreground_ = gx::make_unique_listener(events->addCustomEventListener(
        stage::Window::EventWillEnterForeground,
        [this](stage::EventCustom*) { applicationWillEnterForeground(); }));
}

// Defined here, where WindowKeeper is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete one.
AppDelegate::~AppDelegate() = default;

bool AppDelegate::applicationDidFinishLaunching(stage::Window& window, bool restoreWindow,
                                                std::string& error) {
    // The file key is built into the save store; resources are stored plain.
    auto& director = stage::Director::getInstance();
    director.setAnimationInterval(FrameInterval);
    auto& store = Preferences::getInstance();
    store.initialize();
    // Tested before background writes are started, so a launch refused here leaves none running.
    if (store.isLockBusy()) {
        error = "another program has held the data folder's lock (" + store.getSavePath() +
                ") for too long; close it and start again";
        return false;
    }
    // A frame never waits for the disk.
    store.startBackgroundWrites();
    DealArchive::getInstance().startBackgroundWrites();
    AppRateManager::getInstance().initialize();
    registerDefaultServices();
    windowKeeper_ = std::make_unique<WindowKeeper>(window);
    if (restoreWindow)
        windowKeeper_->restore();
    // Follows the restore because that can change the pixel size the choice depends on.
    ResourcePackages::configure(
        ResourcePackages::choose(ResourcePackages::ScreenSize, window.getPixelSize()));
    // The || stops at the first failure, so the scene check cannot overwrite a string table's
    // message.
    if (!loadStringTables(error) || !checkSceneFiles(error)) {
        return false;
    }
    int sheets = 0;
    return ResourcePackages::loadSpriteSheets(sheets, error);
}

bool AppDelegate::loadStringTables(std::string& error) const {
    auto& languages = LanguageSwitcher::getInstance();
    for (const Table& table : StringTables) {
        // Serves the message alone, for example configs/en.lproj/strings.plist; the loader gets
        // just the code. If the full path cannot be found, this relative name is reported.
        const std::string file = std::string("configs/") + table.code + ".lproj/strings.plist";
        if (!languages.loadDictionary(table.language, table.code)) {
            const std::string path = stage::FileUtils::getInstance().fullPathForFilename(file);
            error = "the string table " + (path.empty() ? file : path) + " is missing or damaged";
            return false;
        }
    }
    return true;
}

// Every screen is read from its scene file when it opens; a damaged one is
// found here, before a player reaches it.
bool AppDelegate::checkSceneFiles(std::string& error) const {
    const std::filesystem::path folder =
        std::filesystem::path(ResourcePackages::sourceRoot()) / "scenes";
    // Takes the errors of the filesystem calls below, which would otherwise throw.
    std::error_code failure;
    if (!std::filesystem::is_directory(folder, failure)) {
        error = "the scene folder " + folder.string() + " is missing";
        return false;
    }
    // Advances with increment(failure), as ++ would throw. An error also ends the loop, so the
    // test after it tells a broken walk from a finished one.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, failure);
         !failure && it != std::filesystem::recursive_directory_iterator(); it.increment(failure)) {
        if (it->path().extension() != ".json") {
            continue;
        }
        const auto text = stage::FileUtils::readFile(it->path().string());
        // An unreadable file is parsed as "", which gives a discarded value instead of an
        // exception. That value is no object, so the test below stops before the const operator[],
        // which is undefined for an absent key.
        const auto document =
            nlohmann::json::parse(text.value_or(""), nullptr, /*allow_exceptions=*/false);
        if (!text || !document.is_object() || !document.contains("root") ||
            !document["root"].is_object()) {
            error = "the scene file " + it->path().string() + " is missing or damaged";
            return false;
        }
    }
    if (failure) {
        error = "the scene folder " + folder.string() + " cannot be read: " + failure.message();
        return false;
    }
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    // A repeated event changes nothing, so each pause is matched by one resume.
    if (inBackground_) {
        return;
    }
    inBackground_ = true;
    stage::Director::getInstance().stopAnimation();
    ServiceLocator::getAudio()->pause();
}

void AppDelegate::applicationWillEnterForeground() {
    if (!inBackground_) {
        return;
    }
    inBackground_ = false;
    stage::Director::getInstance().startAnimation();
    ServiceLocator::getAudio()->resume();
}

}  // namespace lanterra

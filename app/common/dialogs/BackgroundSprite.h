#pragma once
// The table felt behind a screen ("background-<n>.jpg"). It follows the
// stored background choice: a change in the settings redraws every
// background on screen at once. It covers the window (no-border policy) or
// is stretched to it.
#include <memory>
#include <string>

#include "app/widgets/DumpDescribable.h"
#include "platform/reader/ReaderCallbacks.h"
#include "platform/render/Sprite.h"

namespace gx {
class DataHandler;
}

namespace lanterra {

enum class ResolutionPolicy : int { ExactFit = 0, NoBorder = 1, ShowAll = 2 };

class BackgroundSprite : public stage::Sprite,
                         public stage::NodeLoaderListener,
                         public DumpDescribable {
public:
    static BackgroundSprite* create(ResolutionPolicy policy);
    static std::string getPictureName(unsigned index);

    explicit BackgroundSprite(ResolutionPolicy policy);
    ~BackgroundSprite() override;

    bool init() override;
    void onEnter() override;
    void onNodeLoaded(stage::Node* node, stage::NodeLoader* loader) override;
    // Shows the stored choice.
    void updateSprite();
    void updateSprite(unsigned index);
    unsigned getShownIndex() const { return shown_; }
    // "picture": the background shown.
    void describeForDump(nlohmann::json& entry) const override { entry["picture"] = shown_; }

private:
    void fitToWindow();

    ResolutionPolicy policy_;
    unsigned shown_ = 0;
    std::unique_ptr<gx::DataHandler> observer_;
};

}  // namespace lanterra

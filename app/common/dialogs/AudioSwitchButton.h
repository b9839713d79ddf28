#pragma once
// A round button that switches one kind of sound on or off, shows the
// stored state and reports each switch to the analytics under its own
// category. SoundButton and MusicButton say which kind.
#include <string>

#include "app/widgets/DumpDescribable.h"
#include "platform/core/base/Create.h"
#include "platform/ui/Button.h"

namespace lanterra {

class AudioInterface;

class AudioSwitchButton : public stage::Button, public DumpDescribable {
public:
    bool init() override;
    void onEnter() override;
    void onPressed();
    // "on": the state the button shows.
    void describeForDump(nlohmann::json& entry) const override;

    // Makes a ready button of a kind.
    template <class T>
    static T* make();

protected:
    virtual bool isOn(const AudioInterface& audio) const = 0;
    virtual void setOn(AudioInterface& audio, bool on) const = 0;
    virtual const char* category() const = 0;
    // The pictures of the two states.
    virtual const char* onFrame() const = 0;
    virtual const char* offFrame() const = 0;

private:
    void updateIcon();
};

template <class T>
T* AudioSwitchButton::make() {
    auto* button = stage::makeAutoreleased<T>();
    button->init();
    return button;
}

}  // namespace lanterra

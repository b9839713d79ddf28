#pragma once
// The developer console: a strip across the window with a one-line entry
// box at its top. Tapping the box takes the keyboard; Enter ("done") hands
// the line to every registered command pool; dragging moves the strip.
// Dialogs do not pause it (it and its box carry a DialogComponent).
#include <memory>
#include <string>
#include <vector>

#include "gx/console/CommandPoolBase.h"
#include "gx/node/NodeFunctions.h"
#include "platform/text/Label.h"
#include "platform/ui/Layout.h"

namespace gx {

class Console : public stage::Widget {
public:
    static constexpr float Height = 50.0f;

    static Console* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void addCommandPool(std::shared_ptr<detail::CommandPoolBase> pool) {
        pools_.push_back(std::move(pool));
    }
    // Runs a line; false when no pool knew its command.
    bool submit(const std::string& line);
    void setInput(const std::string& text);
    const std::string& getInput() const { return input_; }
    bool isFocused() const { return focused_; }
    void setFocused(bool focused) { focused_ = focused; }
    void type(const std::string& text);
    void eraseLastCharacter();

    bool onTouchBegan(stage::Touch* touch, stage::Event* event) override;
    void onTouchMoved(stage::Touch* touch, stage::Event* event) override;

private:
    std::vector<std::shared_ptr<detail::CommandPoolBase>> pools_;
    stage::RefPtr<stage::Layout> background_;
    stage::RefPtr<stage::Widget> box_;
    stage::RefPtr<stage::Label> text_;
    std::string input_;
    bool focused_ = false;
    UniqueListener textListener_;
    UniqueListener keyListener_;
};

}  // namespace gx

#pragma once
// How the small dialogs appear: over a black layer of opacity 100 that
// covers the window, behind the dialog in its container, with the dialog
// at the window's centre.
namespace gx::dialog {
class Dialog;
}

namespace lanterra {

class DialogBackdrop {
public:
    static constexpr unsigned char Opacity = 100;
    static constexpr const char* Name = "dialogBackdrop";

    // Registers the presentation as the dialog's first will-show step.
    static void install(gx::dialog::Dialog* dialog);
};

}  // namespace lanterra

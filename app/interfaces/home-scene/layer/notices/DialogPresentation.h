#pragma once
// How the home screen's notices appear: over a black layer of opacity 100
// that covers the window, the dialog at the window's centre.
namespace gx::dialog {
class Dialog;
}

namespace lanterra {

struct DialogPresentation {
    static constexpr unsigned char DimmerOpacity = 100;

    // Registers the presentation as the dialog's first will-show step.
    static void install(gx::dialog::Dialog* dialog);
};

}  // namespace lanterra

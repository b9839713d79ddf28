#pragma once
// The usual way a dialog comes and goes: it grows in from 70 % with a small
// overshoot while it fades in, and shrinks back while it fades out.
namespace gx::dialog {

class Dialog;

void addPopTransitions(Dialog* dialog);

}  // namespace gx::dialog

#pragma once
// The keys the game reacts to; Escape and the platform back key are both Back.
namespace stage {

enum class KeyCode : int {
    None = 0,
    Back,
    Escape,
    Enter,
    Space,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    F11,
    Other
};

}  // namespace stage

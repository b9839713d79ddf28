#pragma once
// The keys the game reacts to; Escape and the platform back key are both Back.
// Letters and digits are two runs of codes, so a key's character is one
// subtraction away.
#include <optional>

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
    Tab,
    F11,
    Other,
    Digit0 = 0x100,  // ... Digit9
    LetterA = 0x200  // ... LetterZ
};

// '0'..'9' and 'a'..'z' (either case); Other for any other character.
constexpr KeyCode keyForCharacter(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + (c - '0'));
    if (c >= 'A' && c <= 'Z')
        c = static_cast<char>(c - 'A' + 'a');
    if (c >= 'a' && c <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::LetterA) + (c - 'a'));
    return KeyCode::Other;
}

// The lower-case letter or digit of a key, if it has one.
constexpr std::optional<char> characterOfKey(KeyCode code) {
    const int value = static_cast<int>(code);
    const int digit = value - static_cast<int>(KeyCode::Digit0);
    if (digit >= 0 && digit <= 9)
        return static_cast<char>('0' + digit);
    const int letter = value - static_cast<int>(KeyCode::LetterA);
    if (letter >= 0 && letter < 26)
        return static_cast<char>('a' + letter);
    return std::nullopt;
}

}  // namespace stage

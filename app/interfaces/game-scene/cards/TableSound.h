#pragma once
// The table's sound effects by number, as the audio service numbers them.
//
// STUB until the audio service lands (ServiceLocator / AudioInterface of
// app/services): playTableSound does nothing yet. Remove this note and route
// through the service then.
namespace lanterra {

enum class TableSound : int {
    ButtonClick = 0,
    Deal = 1,
    Win = 2,
    Lose = 3,
    Pass = 4,
    YourTurn = 5,
    TooSlow = 14,
    Applause = 23,
};

void playTableSound(TableSound sound);

}  // namespace lanterra

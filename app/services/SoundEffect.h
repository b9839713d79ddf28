#pragma once
// The game's sound effects and music by number, and the files they play.
#include <cstdint>

namespace lanterra {

enum class SoundEffect : std::int32_t {
    ButtonClick = 0,
    DealCard = 1,
    Win = 2,
    Lose = 3,
    Pass = 4,
    YourTurn = 5,
    TauntBeaten = 7,
    TauntGiveUp = 8,
    PairOfTwos = 9,
    SingleTwo = 10,
    FourOfAKind = 11,
    TauntCaught = 12,
    TauntFool = 13,
    TooSlow = 14,
    HurryUp = 15,
    TauntTasty = 16,
    DownCards = 17,
    DownCardsHard = 18,
    DownCardsSoft = 19,
    Stop = 20,
    DrawCard0 = 21,
    DrawCard1 = 22,
    Applause = 23,
};

enum class BackgroundMusic : std::int32_t {
    Main = 0,
};

// The sound file of an effect; null for a number that is no effect.
const char* getSoundEffectFile(SoundEffect effect);
// The music file; null for a number that is no music.
const char* getBackgroundMusicFile(BackgroundMusic music);

}  // namespace lanterra

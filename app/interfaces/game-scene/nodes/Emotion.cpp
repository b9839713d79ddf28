/*
 * Builds the table of emotions while the program's statics are initialised and draws from it by
 * point. Each constant at the end calls make_emotion, which appends to the one list behind
 * getEmotions and getRandomEmotion. Nothing is ever removed, so the returned pointers stay good
 * while the list lives.
 */
#include "app/interfaces/game-scene/nodes/Emotion.h"

#include <algorithm>
#include <random>

namespace lanterra::emotions {

namespace {

// A function-local static is built on its first use, so the list exists before the first constant
// below is added to it.
std::vector<std::unique_ptr<Emotion>>& list() {
    static std::vector<std::unique_ptr<Emotion>> emotions;
    return emotions;
}

}  // namespace

const std::vector<std::unique_ptr<Emotion>>& getEmotions() {
    return list();
}

// The id is taken before the append, so the first emotion gets 0. Growth of the vector moves the
// owning pointers, not the emotions.
Emotion* make_emotion(const std::string& textureName, signed char point) {
    auto& emotions = list();
    const auto id = static_cast<unsigned>(emotions.size());
    emotions.push_back(std::make_unique<Emotion>(id, textureName, point));
    return emotions.back().get();
}

// A point of 5 is clamped to 2 and draws among the three Hehe emotions.
Emotion* getRandomEmotion(signed char point) {
    const signed char clamped = std::clamp<signed char>(point, -2, 2);
    std::vector<Emotion*> matching;
    for (const auto& emotion : list()) {
        if (emotion->getEmotionPoint() == clamped)
            matching.push_back(emotion.get());
    }
    // Also keeps the remainder below from dividing by zero.
    if (matching.empty())
        return nullptr;
    std::random_device source;
    return matching[static_cast<std::uint32_t>(source()) % matching.size()];
}

// In this order: the ids are the places in the list.
Emotion* const Ahhh = make_emotion("ahhh.png", -1);
Emotion* const Angry = make_emotion("angry.png", -2);
Emotion* const ChongMat = make_emotion("chongmat.png", -1);
Emotion* const Cry = make_emotion("cry.png", -1);
Emotion* const Cry_2 = make_emotion("cry-2.png", 1);
Emotion* const Cry_3 = make_emotion("cry-3.png", 0);
Emotion* const GG = make_emotion("gg.png", -1);
Emotion* const Hehe = make_emotion("hehe.png", 2);
Emotion* const Hehe_2 = make_emotion("hehe-2.png", 2);
Emotion* const Hehe_3 = make_emotion("hehe-3.png", 2);
Emotion* const Killyou = make_emotion("killyou.png", -2);
Emotion* const Killyou_2 = make_emotion("killyou-2.png", -1);
Emotion* const Oops = make_emotion("oops.png", 0);
Emotion* const Pokerface = make_emotion("pokerface.png", 0);
Emotion* const Pudency = make_emotion("pudency.png", 1);
Emotion* const Sad = make_emotion("sad.png", -1);
Emotion* const Sleepy = make_emotion("sleepy.png", 0);
Emotion* const Stick = make_emotion("stick.png", -1);
Emotion* const Sweat = make_emotion("sweat.png", -1);

}  // namespace lanterra::emotions

#pragma once
// A face a seat pulls: a picture and how good the moment is for the seat,
// from -2 (worst) to +2 (best). The list of emotions is built once for the
// process; each is also reachable by name in lanterra::emotions.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lanterra {

class Emotion {
public:
    Emotion(unsigned id, std::string textureName, signed char point)
        : id_(id), textureName_(std::move(textureName)), point_(point) {}
    unsigned getId() const { return id_; }
    const std::string& getTextureName() const { return textureName_; }
    signed char getEmotionPoint() const { return point_; }

private:
    unsigned id_;
    std::string textureName_;
    signed char point_;
};

namespace emotions {

const std::vector<std::unique_ptr<Emotion>>& getEmotions();
// Appends a new emotion whose id is the list's size.
Emotion* make_emotion(const std::string& textureName, signed char point);
// One of the emotions of that point (clamped to -2 .. +2), at random.
Emotion* getRandomEmotion(signed char point);

extern Emotion* const Ahhh;
extern Emotion* const Angry;
extern Emotion* const ChongMat;
extern Emotion* const Cry;
extern Emotion* const Cry_2;
extern Emotion* const Cry_3;
extern Emotion* const GG;
extern Emotion* const Hehe;
extern Emotion* const Hehe_2;
extern Emotion* const Hehe_3;
extern Emotion* const Killyou;
extern Emotion* const Killyou_2;
extern Emotion* const Oops;
extern Emotion* const Pokerface;
extern Emotion* const Pudency;
extern Emotion* const Sad;
extern Emotion* const Sleepy;
extern Emotion* const Stick;
extern Emotion* const Sweat;

}  // namespace emotions

}  // namespace lanterra

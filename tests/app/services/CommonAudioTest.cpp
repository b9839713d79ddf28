// The sound service's decisions, heard through a player that notes every
// call, with the switches in a real store; and one run on the engine's
// player to hear that switching effects off silences them.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <set>

#include "app/components/DataKey.h"
#include "app/services/CommonAudio.h"
#include "gx/data/Data.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/core/base/Random.h"
#include "platform/files/FileUtils.h"
#include "tests/app/components/StoreFixture.h"
#include "tests/platform/services/ToneFile.h"

namespace lanterra {
namespace {

class RecordingPlayer : public AudioPlayer {
public:
    // The log belongs to the test, not to the player, so it has to outlive whatever service owns
    // this player.
    explicit RecordingPlayer(std::vector<std::string>& calls) : calls_(calls) {}
    void setBackgroundMusicVolume(float volume) override {
        // std::to_string writes six decimals, so 0.4 becomes "0.400000" and the first three
        // characters leave "0.4". This cuts rather than rounds: 0.49 would also be noted as "0.4".
        calls_.push_back("volume " + std::to_string(volume).substr(0, 3));
    }
    void playBackgroundMusic(const std::string& file, bool loop) override {
        calls_.push_back("play " + file + (loop ? " looped" : ""));
        playing_ = true;
    }
    // Answers from a flag that play and resume set and that pause and stop clear, so the service
    // can ask about the state and get a reply that fits the calls it made.
    bool isBackgroundMusicPlaying() const override { return playing_; }
    void pauseBackgroundMusic() override {
        calls_.push_back("pause");
        playing_ = false;
    }
    void resumeBackgroundMusic() override {
        calls_.push_back("resume");
        playing_ = true;
    }
    void stopBackgroundMusic() override {
        calls_.push_back("stop");
        playing_ = false;
    }
    // Only the file name is noted. The flag and the three floats are dropped, so a wrong pitch,
    // pan or gain goes unnoticed here; the playbackOf tests further down cover those values.
    void playEffect(const std::string& file, bool, float, float, float) override {
        calls_.push_back("effect " + file);
    }
    void stopAllEffects() override { calls_.push_back("stop effects"); }
    void preloadEffect(const std::string& file) override { calls_.push_back("preload " + file); }
    void preloadBackgroundMusic(const std::string& file) override {
        calls_.push_back("preload music " + file);
    }

private:
    std::vector<std::string>& calls_;
    bool playing_ = false;
};

class CommonAudioTest : public testing::StoreFixture {
protected:
    CommonAudioTest() {
        restart();
        // Building the service already reaches the player, so the log holds a volume entry before
        // a test body begins. Tests that don't care about it call take() first.
        audio_ = std::make_unique<CommonAudio>(std::make_unique<RecordingPlayer>(calls_));
    }
    // Hands over the entries and leaves the log empty, so each call returns just what happened
    // since the previous one.
    std::vector<std::string> take() { return std::exchange(calls_, {}); }

    // Declared before audio_ and therefore destroyed after it: the player inside the service keeps
    // a reference to this vector.
    std::vector<std::string> calls_;
    std::unique_ptr<CommonAudio> audio_;
};

using Calls = std::vector<std::string>;

// The steps share one service and each builds on the state left by the one before, so they can't
// be reordered or run singly. The request made while music is off logs nothing, yet it is what the
// later switch-on starts. Once the music has started, switching on again gives "resume" instead of
// a second "play".
TEST_F(CommonAudioTest, MusicStartsOnceThenPausesAndResumes) {
    EXPECT_EQ(take(), Calls{"volume 0.4"});
    struct Step {
        const char* name;
        std::function<void(CommonAudio&)> action;
        Calls calls;
    };
    const Step steps[] = {
        {"music off before it ever played",
         [](CommonAudio& a) { a.setBackgroundMusicEnabled(false); },
         {"pause"}},
        {"asked to play while off: remembered only",
         [](CommonAudio& a) { a.playBackgroundMusic(BackgroundMusic::Main); },
         {}},
        {"switched on for the first time: starts",
         [](CommonAudio& a) { a.setBackgroundMusicEnabled(true); },
         {"volume 0.5", "play background.mp3 looped"}},
        {"asked again while playing: nothing new",
         [](CommonAudio& a) { a.playBackgroundMusic(BackgroundMusic::Main); },
         {}},
        {"off", [](CommonAudio& a) { a.setBackgroundMusicEnabled(false); }, {"pause"}},
        {"on again: resumes, not restarts",
         [](CommonAudio& a) { a.setBackgroundMusicEnabled(true); },
         {"resume"}},
        {"to the background", [](CommonAudio& a) { a.pause(); }, {"pause", "stop effects"}},
        {"back to the foreground", [](CommonAudio& a) { a.resume(); }, {"resume"}},
        {"off, to the background",
         [](CommonAudio& a) {
             // Expect two pauses here, one from the switch and one from going to the background:
             // pause() tells the player even when the music is already paused.
             a.setBackgroundMusicEnabled(false);
             a.pause();
         },
         {"pause", "pause", "stop effects"}},
        {"back while off: stays quiet", [](CommonAudio& a) { a.resume(); }, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.action(*audio_);
        // Emptying the log after each step pins an unexpected call to the step that caused it.
        EXPECT_EQ(take(), s.calls);
    }
    // The last switch left music off, and the store has to say so. isMusicStarted() is still true
    // because it tells that the music has begun once, not that it can be heard now.
    EXPECT_FALSE(gx::get<Data<DataKey::MusicEnabled>>());
    EXPECT_TRUE(audio_->isMusicStarted());
}

TEST_F(CommonAudioTest, SoundOffStopsEffectsAndPlaysNoneUntilOnAgain) {
    take();
    audio_->playSoundEffect(SoundEffect::DealCard);
    audio_->setSoundEffectEnabled(false);
    audio_->playSoundEffect(SoundEffect::DealCard);
    audio_->playRandomSoundEffectInList({SoundEffect::Win, SoundEffect::Applause});
    // Four requests leave two entries: the first effect and the stop sent by the switch. The two
    // effects asked for while off leave none. The extra parentheses keep the comma inside the
    // braces from splitting the macro's arguments.
    EXPECT_EQ(take(), (Calls{"effect chia_bai.mp3", "stop effects"}));
    EXPECT_FALSE(gx::get<Data<DataKey::SoundEnabled>>());
    audio_->setSoundEffectEnabled(true);
    // Switching effects back on sends nothing to the player; what was refused while off is not
    // played late.
    EXPECT_EQ(take(), Calls{});
    audio_->playSoundEffect(SoundEffect::ButtonClick);
    EXPECT_EQ(take(), Calls{"effect button_click.mp3"});
}

TEST_F(CommonAudioTest, RandomChoiceComesFromTheList) {
    take();
    // An empty list has nothing to choose from and must pass without a call to the player.
    audio_->playRandomSoundEffectInList({});
    EXPECT_EQ(take(), Calls{});
    std::set<std::string> heard;
    // With two equally likely files, the chance that 200 draws miss one of them is about 2 to the
    // power of -199, so a failure points at the choice and not at bad luck.
    for (int i = 0; i < 200; ++i) {
        audio_->playRandomSoundEffectInList({SoundEffect::DrawCard0, SoundEffect::DrawCard1});
    }
    for (const std::string& call : take()) {
        heard.insert(call);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"effect rut_bai_0.mp3", "effect rut_bai_1.mp3"}));
}

TEST_F(CommonAudioTest, NumbersThatAreNoEffectPlayNothing) {
    take();
    for (int number : {6, 24, -1, 1000}) {
        SCOPED_TRACE(number);
        // The difference is compared, not the total, so each number must raise exactly one
        // assertion of its own whatever the count was before.
        const int before = assertions_;
        audio_->playSoundEffect(static_cast<SoundEffect>(number));
        EXPECT_EQ(assertions_, before + 1);
    }
    EXPECT_EQ(take(), Calls{});
}

TEST(CommonAudioPlaybackTest, EveryEffectHasItsFileAndItsVariation) {
    struct Range {
        float low, high;
    };
    struct Case {
        SoundEffect effect;
        const char* file;
        Range pitch, pan, gain;
    };
    // A range whose ends are equal stands for a fixed value: 1 for pitch and gain, 0 for pan.
    const Range one{1, 1}, centre{0, 0};
    const Case cases[] = {
        {SoundEffect::ButtonClick, "button_click.mp3", one, centre, one},
        {SoundEffect::DealCard, "chia_bai.mp3", {0.7f, 1.5f}, {-0.2f, 0.2f}, {1.2f, 1.5f}},
        {SoundEffect::Win, "win.mp3", one, centre, one},
        {SoundEffect::YourTurn, "toi_luot.mp3", one, centre, {1.2f, 1.5f}},
        {SoundEffect::TauntBeaten, "chet_may_ne_con.mp3", one, centre, one},
        {SoundEffect::TooSlow, "lau_ba_co_luon.mp3", one, centre, one},
        {SoundEffect::Applause, "vo_tay.mp3", one, centre, one},
    };
    // The fixed seed makes every run see the same draws. The generator is shared by all cases, so
    // adding or moving a case changes the numbers the later ones get.
    std::mt19937 random(2024);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Both start outside every gain in the table, so the first draw replaces them.
        float lowest = 10, highest = -10;
        for (int draw = 0; draw < 2000; ++draw) {
            const auto playback = CommonAudio::playbackOf(c.effect, random);
            // Asserted, not expected, because the lines below dereference the result.
            ASSERT_TRUE(playback);
            EXPECT_EQ(playback->file, c.file);
            // A fixed value must match exactly, while a real range includes its low end and
            // excludes its high end: for 1.2 to 1.5, 1.2 passes and 1.5 fails.
            const auto inside = [](float value, Range range) {
                return range.low == range.high ? value == range.low
                                               : value >= range.low && value < range.high;
            };
            ASSERT_TRUE(inside(playback->pitch, c.pitch)) << playback->pitch;
            ASSERT_TRUE(inside(playback->pan, c.pan)) << playback->pan;
            ASSERT_TRUE(inside(playback->gain, c.gain)) << playback->gain;
            lowest = std::min(lowest, playback->gain);
            highest = std::max(highest, playback->gain);
        }
        // The draws spread over the range rather than sitting at one end.
        EXPECT_LT(lowest, c.gain.low + 0.05f);
        // For gains from 1.2 to 1.5, some draw must fall below 1.25 and some reach 1.45. A fixed
        // gain of 1 passes both checks by itself, as 1 lies below 1.05 and above 0.95.
        EXPECT_GE(highest, c.gain.high - 0.05f);
    }
    EXPECT_FALSE(CommonAudio::playbackOf(static_cast<SoundEffect>(6), random));
}

TEST(CommonAudioPlaybackTest, DealDrawsPitchThenPanThenGain) {
    // Two generators with one seed yield the same sequence: the service uses up the first, and the
    // second replays the numbers to work out what it should have got.
    std::mt19937 random(7), same(7);
    const auto playback = CommonAudio::playbackOf(SoundEffect::DealCard, random);
    // The divisor is 2 to the power of 32, one more than the generator's largest output, so the
    // result stays below 1.
    const auto unit = [&same]() { return static_cast<double>(same()) / 4294967296.0; };
    // The three values are initialised from left to right, which ties pitch to the first number,
    // pan to the second and gain to the third. A number halfway through its range would give pitch
    // 1.1, pan 0 and gain 1.35.
    const double pitch = 0.7 + 0.8 * unit(), pan = -0.2 + 0.4 * unit(), gain = 1.2 + 0.3 * unit();
    EXPECT_NEAR(playback->pitch, pitch, 1e-6);
    EXPECT_NEAR(playback->pan, pan, 1e-6);
    EXPECT_NEAR(playback->gain, gain, 1e-6);
}

class EngineAudioTest : public testing::StoreFixture {};

TEST_F(EngineAudioTest, EffectsFallSilentWhenSoundIsSwitchedOff) {
    restart();
    auto& engine = stage::SimpleAudioEngine::getInstance();
    ASSERT_TRUE(engine.open());
    // Two seconds: long enough to be still playing when switched off.
    writeTone(folder_.file("button_click.mp3"), 2 * 22050);
    auto& files = stage::FileUtils::getInstance();
    // The search paths belong to a shared object, so they are kept here and put back at the end
    // for the tests that follow.
    const auto paths = files.getSearchPaths();
    // With the test folder as the only search path, the click resolves to the tone just written.
    files.setSearchPaths({folder_.path()});
    CommonAudio audio;
    audio.playSoundEffect(SoundEffect::ButtonClick);
    // Channel -1 makes SDL_mixer count all channels that are playing.
    EXPECT_GT(Mix_Playing(-1), 0);
    audio.setSoundEffectEnabled(false);
    // No time passes between the switch and this check, so the effect has to be halted at once,
    // not faded or left to run out.
    EXPECT_EQ(Mix_Playing(-1), 0);
    audio.playSoundEffect(SoundEffect::ButtonClick);
    EXPECT_EQ(Mix_Playing(-1), 0);
    files.setSearchPaths(paths);
    engine.close();
}

}  // namespace
}  // namespace lanterra

/*
 * Forwards each call, arguments unchanged, to the SimpleAudioEngine instance and checks nothing
 * itself. The player's switches and the random pitch, pan and gain are dealt with by CommonAudio
 * before a call gets here.
 */
#include "app/services/EngineAudioPlayer.h"

#include "platform/audio/SimpleAudioEngine.h"

namespace lanterra {

namespace {

// Looked up on every call, so constructing an EngineAudioPlayer does not touch the engine. The
// first forwarded call does, which for CommonAudio is the volume set in its constructor.
stage::SimpleAudioEngine& engine() {
    return stage::SimpleAudioEngine::getInstance();
}

}  // namespace

void EngineAudioPlayer::setBackgroundMusicVolume(float volume) {
    engine().setBackgroundMusicVolume(volume);
}

void EngineAudioPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    engine().playBackgroundMusic(file, loop);
}

bool EngineAudioPlayer::isBackgroundMusicPlaying() const {
    return engine().isBackgroundMusicPlaying();
}

void EngineAudioPlayer::pauseBackgroundMusic() {
    engine().pauseBackgroundMusic();
}

void EngineAudioPlayer::resumeBackgroundMusic() {
    engine().resumeBackgroundMusic();
}

void EngineAudioPlayer::stopBackgroundMusic() {
    engine().stopBackgroundMusic();
}

void EngineAudioPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                   float gain) {
    engine().playEffect(file, loop, pitch, pan, gain);
}

void EngineAudioPlayer::stopAllEffects() {
    engine().stopAllEffects();
}

void EngineAudioPlayer::preloadEffect(const std::string& file) {
    engine().preloadEffect(file);
}

void EngineAudioPlayer::preloadBackgroundMusic(const std::string& file) {
    engine().preloadBackgroundMusic(file);
}

}  // namespace lanterra

/*
 * Passes music and sound calls on to the platform's audio device, after checking the file name or
 * handle where there is one and logging the call when tracing is on. The two switches are read
 * only where playback starts, in playMusic and playSound; stopping, volume and preloading work
 * whatever they say. No playback state is kept here: what plays, and how loud, is asked of the
 * device each time.
 */
#include "core/Audio.h"

#include "platform/Log.h"

namespace dl {

namespace {

const char* text(bool b) {
    return b ? "true" : "false";
}

} // namespace

// The device is held by reference and must outlive this object.
Audio::Audio(AudioDevice& device, int debug) : device_(device), debug_(debug) {
}

// True tells the caller to return without touching the device. The error is logged at any debug
// level, unlike the traces.
bool Audio::missing(const std::string& file, const char* operation) const {
    if (!file.empty())
        return false;
    logError("audio.{}() - invalid filename", operation);
    return true;
}

// Handle 0 is what playSound returns when it starts nothing, so passing that result on to
// stopSound, pauseSound or resumeSound logs an error and goes no further.
bool Audio::missing(SoundHandle handle, const char* operation) const {
    if (handle != 0)
        return false;
    logError("audio.{}() - invalid handle", operation);
    return true;
}

void Audio::playMusic(const std::string& file, std::optional<bool> loop) {
    // The switch is tested first, so with music off an empty name is not even reported. Both tests
    // come before stopMusic(), so a refused call leaves the current track playing.
    if (!bMusic || missing(file, "playMusic"))
        return;
    bool looping = loop.value_or(true);
    // Ends the old track without asking for its data to be released; when tracing, its log line
    // comes before that of playMusic.
    stopMusic();
    if (tracing())
        logInfo("audio.playMusic() - filename: {}, isLoop: {}", file, text(looping));
    device_.playMusic(file, looping);
}

void Audio::stopMusic(bool releaseData) {
    if (tracing())
        logInfo("audio.stopMusic() - isReleaseData: {}", text(releaseData));
    device_.stopMusic(releaseData);
}

void Audio::pauseMusic() {
    if (tracing())
        logInfo("audio.pauseMusic()");
    device_.pauseMusic();
}

void Audio::resumeMusic() {
    if (tracing())
        logInfo("audio.resumeMusic()");
    device_.resumeMusic();
}

void Audio::rewindMusic() {
    if (tracing())
        logInfo("audio.rewindMusic()");
    device_.rewindMusic();
}

bool Audio::willPlayMusic() const {
    // Asks the device alone: bMusic set to false does not change the answer.
    bool ret = !device_.silent();
    if (tracing())
        logInfo("audio.willPlayMusic() - ret: {}", text(ret));
    return ret;
}

bool Audio::isMusicPlaying() const {
    bool ret = device_.isMusicPlaying();
    if (tracing())
        logInfo("audio.isMusicPlaying() - ret: {}", text(ret));
    return ret;
}

void Audio::preloadMusic(const std::string& file) {
    if (missing(file, "preloadMusic"))
        return;
    if (tracing())
        logInfo("audio.preloadMusic() - filename: {}", file);
    device_.preloadMusic(file);
}

double Audio::getMusicVolume() const {
    double volume = device_.musicVolume();
    // Only the logged figure is rounded: a volume of 0.74 is logged as 0.7 and returned as 0.74.
    if (tracing())
        logInfo("audio.getMusicVolume() - volume: {:.1f}", volume);
    return volume;
}

void Audio::setMusicVolume(double volume) {
    if (tracing())
        logInfo("audio.setMusicVolume() - volume: {:.1f}", volume);
    // The volume is narrowed to float but not clamped here; a value out of range reaches the
    // device as it is.
    device_.setMusicVolume(static_cast<float>(volume));
}

SoundHandle Audio::playSound(const std::string& file, std::optional<bool> loop) {
    if (!bSound || missing(file, "playSound"))
        return 0;
    bool looping = loop.value_or(false);
    if (tracing())
        logInfo("audio.playSound() - filename: {}, isLoop: {}", file, text(looping));
    return device_.playSound(file, looping);
}

void Audio::stopSound(SoundHandle handle) {
    if (missing(handle, "stopSound"))
        return;
    if (tracing())
        logInfo("audio.stopSound() - handle: {}", handle);
    device_.stopSound(handle);
}

void Audio::pauseSound(SoundHandle handle) {
    if (missing(handle, "pauseSound"))
        return;
    if (tracing())
        logInfo("audio.pauseSound() - handle: {}", handle);
    device_.pauseSound(handle);
}

void Audio::resumeSound(SoundHandle handle) {
    if (missing(handle, "resumeSound"))
        return;
    if (tracing())
        logInfo("audio.resumeSound() - handle: {}", handle);
    device_.resumeSound(handle);
}

void Audio::pauseAllSounds() {
    if (tracing())
        logInfo("audio.pauseAllSounds()");
    device_.pauseAllSounds();
}

void Audio::resumeAllSounds() {
    if (tracing())
        logInfo("audio.resumeAllSounds()");
    device_.resumeAllSounds();
}

void Audio::stopAllSounds() {
    if (tracing())
        logInfo("audio.stopAllSounds()");
    device_.stopAllSounds();
}

void Audio::preloadSound(const std::string& file) {
    // bSound is not consulted, so effects can be loaded while sound is off and are ready once it
    // is switched on.
    if (missing(file, "preloadSound"))
        return;
    if (tracing())
        logInfo("audio.preloadSound() - filename: {}", file);
    device_.preloadSound(file);
}

void Audio::unloadSound(const std::string& file) {
    if (missing(file, "unloadSound"))
        return;
    if (tracing())
        logInfo("audio.unloadSound() - filename: {}", file);
    device_.unloadSound(file);
}

double Audio::getSoundsVolume() const {
    double volume = device_.soundsVolume();
    if (tracing())
        logInfo("audio.getSoundsVolume() - volume: {:.1f}", volume);
    return volume;
}

void Audio::setSoundsVolume(double volume) {
    if (tracing())
        logInfo("audio.setSoundsVolume() - volume: {:.1f}", volume);
    device_.setSoundsVolume(static_cast<float>(volume));
}

} // namespace dl

#pragma once
// The game's audio service: one music track and handled sound effects by file name, over the platform's
// audio device. Two switches decide whether new music and new sounds start at all; they never stop what
// already plays. Note the profile keys are crossed: "Music" stores the sound switch, "Sound" the music
// switch.
#include "platform/AudioDevice.h"

#include <optional>
#include <string>

namespace dl {

class Audio {
public:
    /// Profile keys of the two switches, as stored.
    static constexpr const char* kSoundSwitchKey = "Music";
    static constexpr const char* kMusicSwitchKey = "Sound";

    /// `debug` above 1 logs every call.
    Audio(AudioDevice& device, int debug);

    bool bMusic = true; ///< when false, playMusic starts nothing
    bool bSound = true; ///< when false, playSound starts nothing and hands out no handle

    /// Loops unless `loop` is given as false.
    void playMusic(const std::string& file, std::optional<bool> loop = {});
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    void rewindMusic();
    bool willPlayMusic() const;
    bool isMusicPlaying() const;
    void preloadMusic(const std::string& file);
    double getMusicVolume() const;
    void setMusicVolume(double volume);

    /// Does not loop unless `loop` is given as true. 0 when nothing started.
    SoundHandle playSound(const std::string& file, std::optional<bool> loop = {});
    void stopSound(SoundHandle handle);
    void pauseSound(SoundHandle handle);
    void resumeSound(SoundHandle handle);
    void pauseAllSounds();
    void resumeAllSounds();
    void stopAllSounds();
    void preloadSound(const std::string& file);
    void unloadSound(const std::string& file);
    double getSoundsVolume() const;
    void setSoundsVolume(double volume);

    AudioDevice& device() { return device_; }

private:
    bool tracing() const { return debug_ > 1; }
    bool missing(const std::string& file, const char* operation) const;
    bool missing(SoundHandle handle, const char* operation) const;

    AudioDevice& device_;
    int debug_;
};

} // namespace dl

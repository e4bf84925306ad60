#pragma once
// Sound over SDL_mixer: one music track (looping unless asked, a new one stops the old) and sound effects
// reached by handle. Files are named relative to the content folder. A stale handle, an empty or missing file
// and resuming with no track are harmless. With no audio device the game runs silent: every call still
// answers, nothing plays.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace dl {

/// A started sound effect; 0 is none. A handle whose sound has ended or been replaced refers to nothing.
using SoundHandle = std::uint32_t;

class AudioDevice {
public:
    explicit AudioDevice(std::filesystem::path root);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool silent() const { return silent_; }

    void playMusic(const std::string& file, bool loop = true);
    /// Stops the track; `release` also drops its loaded data.
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    void rewindMusic();
    bool isMusicPlaying() const;
    const std::string& currentMusic() const { return currentMusic_; }
    void preloadMusic(const std::string& file);
    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume); ///< 0..1

    SoundHandle playSound(const std::string& file, bool loop = false);
    void stopSound(SoundHandle handle);
    void pauseSound(SoundHandle handle);
    void resumeSound(SoundHandle handle);
    /// Pauses the effects playing now; effects started afterwards play.
    void pauseAllSounds();
    void resumeAllSounds();
    void stopAllSounds();
    bool isSoundPlaying(SoundHandle handle) const; ///< started, not ended, not paused
    bool isSoundPaused(SoundHandle handle) const;
    void preloadSound(const std::string& file);
    void unloadSound(const std::string& file);
    float soundsVolume() const { return soundsVolume_; }
    void setSoundsVolume(float volume); ///< 0..1

private:
    static constexpr int kChannels = 32;
    Mix_Chunk* chunk(const std::string& file);
    Mix_Music* music(const std::string& file);
    /// The mixer channel a live handle refers to, or -1.
    int channelOf(SoundHandle handle) const;

    std::filesystem::path root_;
    bool silent_ = true;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> tracks_;
    std::string currentMusic_;
    std::vector<std::uint32_t> generations_ = std::vector<std::uint32_t>(kChannels, 0);
    std::uint32_t silentHandles_ = 0;
    float musicVolume_ = 1, soundsVolume_ = 1;
};

} // namespace dl

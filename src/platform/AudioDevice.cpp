/*
 * Plays music and effects through SDL_mixer, loading a file on first use and keeping it in a map
 * by name until it is released or the device is destroyed. playSound() answers with a handle made
 * of a channel and that channel's play count; the calls that take a handle go through channelOf(),
 * which turns down one whose count has moved on. silent_ starts true and becomes false once the
 * mixer is open. While it is true nothing is loaded, so both maps stay empty.
 */
#include "platform/AudioDevice.h"

#include "platform/LeadingSilence.h"
#include "platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <span>

namespace dl {
namespace {

// A handle keeps its channel in the low byte (1-based) and the channel's play count above it.
constexpr SoundHandle makeHandle(int channel, std::uint32_t generation) {
    // The fifth play on channel 2 gives (5 << 8) | 3 = 1283. Counting channels from 1 keeps the
    // low byte above zero, so no real handle equals 0, the value for none.
    return (generation << 8) | static_cast<SoundHandle>(channel + 1);
}

// The map owns what is loaded; callers borrow the pointer until the entry is released. A failed
// load is logged but not remembered, so the next call tries the file again.
template <typename T, typename Load>
T* cached(std::map<std::string, T*>& cache, const std::filesystem::path& root, const std::string& file,
          Load load, const char* what) {
    if (file.empty())
        return nullptr;
    if (auto it = cache.find(file); it != cache.end())
        return it->second;
    T* loaded = load((root / file).c_str());
    if (!loaded) {
        logError("cannot play {} {}: {}", what, (root / file).string(), Mix_GetError());
        return nullptr;
    }
    return cache[file] = loaded;
}

// Drops the encoder's silence before an effect's first sound, so a click is heard on the frame it is asked
// for. Only the quiet start goes (at most 120 ms), and only for the 16-bit output this device opens.
void trimLeadingSilence(Mix_Chunk& chunk) {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    // Mix_LoadWAV converts to the output format, so the device's spec also describes the chunk's
    // samples. In another format the 16-bit view below would misread them.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || format != AUDIO_S16SYS || channels <= 0)
        return;
    constexpr int kQuiet = 64; // about -54 dBFS
    // At 44100 Hz this is 5292 frames, a frame being one sample for each channel.
    const std::size_t maxFrames = static_cast<std::size_t>(frequency) * 120 / 1000;
    std::span<const std::int16_t> samples(reinterpret_cast<const std::int16_t*>(chunk.abuf),
                                          chunk.alen / sizeof(std::int16_t));
    const std::size_t frames = leadingSilentFrames(samples, channels, kQuiet, maxFrames);
    // Cutting whole frames keeps left and right from swapping: 100 stereo frames are 400 bytes.
    const std::size_t bytes = frames * static_cast<std::size_t>(channels) * sizeof(std::int16_t);
    // A chunk that would be cut to nothing is left as it is.
    if (bytes == 0 || bytes >= chunk.alen)
        return;
    // The ranges overlap, hence memmove. The samples slide down and abuf keeps its address,
    // because that is the pointer the mixer later frees.
    std::memmove(chunk.abuf, chunk.abuf + bytes, chunk.alen - bytes);
    chunk.alen -= static_cast<Uint32>(bytes);
}

int toMixerVolume(float v) {
    // Adding a half rounds to the nearest of the mixer's steps, 0 to 128: 0.7 gives 89.6 and
    // becomes 90.
    return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

} // namespace

AudioDevice::AudioDevice(std::filesystem::path root) : root_(std::move(root)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logInfo("no audio device ({}); the game runs silent", SDL_GetError());
        return;
    }
    // A missing MP3 decoder is no reason to go silent, since effects can still play.
    if (!(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3))
        logWarning("this SDL_mixer cannot decode MP3 ({}); music will not play", Mix_GetError());
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logInfo("no audio device ({}); the game runs silent", Mix_GetError());
        // Undone here because the destructor returns early while silent_ is true.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // As many channels as generations_ has entries, so a channel number can index it directly.
    Mix_AllocateChannels(kChannels);
    silent_ = false;
}

AudioDevice::~AudioDevice() {
    if (silent_)
        return;
    // Playback halts before the data is freed, and the data is freed before the mixer closes.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [_, track] : tracks_)
        Mix_FreeMusic(track);
    for (auto& [_, c] : chunks_)
        Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioDevice::chunk(const std::string& file) {
    return silent_ ? nullptr
                   : cached(
                         chunks_, root_, file,
                         [](const char* p) {
                             // Trimmed once, at load; later plays reuse the shortened chunk from
                             // the map.
                             Mix_Chunk* loaded = Mix_LoadWAV(p);
                             if (loaded)
                                 trimLeadingSilence(*loaded);
                             return loaded;
                         },
                         "sound");
}

Mix_Music* AudioDevice::music(const std::string& file) {
    return silent_ ? nullptr : cached(tracks_, root_, file, Mix_LoadMUS, "music");
}

void AudioDevice::playMusic(const std::string& file, bool loop) {
    if (file.empty())
        return;
    // The old track stops before the new one loads. If loading or starting then fails, nothing
    // plays and currentMusic_ stays empty.
    stopMusic();
    if (silent_) {
        // The name is recorded even without a device, so currentMusic() answers as it would with
        // one.
        currentMusic_ = file;
        return;
    }
    // For music the number counts plays: 1 is once through, -1 endless.
    if (Mix_Music* track = music(file); track && Mix_PlayMusic(track, loop ? -1 : 1) == 0)
        currentMusic_ = file;
}

void AudioDevice::stopMusic(bool release) {
    if (!silent_)
        Mix_HaltMusic();
    // The entry leaves the map together with its data, or the next music() would return a freed
    // track. currentMusic_ is the key here, so it is cleared afterwards.
    if (release)
        if (auto it = tracks_.find(currentMusic_); it != tracks_.end()) {
            Mix_FreeMusic(it->second);
            tracks_.erase(it);
        }
    currentMusic_.clear();
}

void AudioDevice::pauseMusic() {
    if (!silent_)
        Mix_PauseMusic();
}

void AudioDevice::resumeMusic() {
    if (!silent_ && !currentMusic_.empty())
        Mix_ResumeMusic();
}

void AudioDevice::rewindMusic() {
    if (!silent_ && !currentMusic_.empty())
        Mix_RewindMusic();
}

bool AudioDevice::isMusicPlaying() const {
    // The mixer counts a paused track as playing, which is why the pause is asked for separately.
    return !silent_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void AudioDevice::preloadMusic(const std::string& file) {
    music(file);
}

void AudioDevice::setMusicVolume(float volume) {
    // Kept even when silent, so musicVolume() returns what was set.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!silent_)
        Mix_VolumeMusic(toMixerVolume(musicVolume_));
}

SoundHandle AudioDevice::playSound(const std::string& file, bool loop) {
    if (file.empty())
        return 0;
    if (silent_)
        return ++silentHandles_ << 8; // answers like a real handle, refers to no channel
    Mix_Chunk* c = chunk(file);
    if (!c)
        return 0;
    // -1 takes a free channel; with all of them busy the effect is dropped and the caller gets 0.
    // The loop number counts repeats after the first play, so 0 here means once.
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        logDebug("no free channel for sound {}", file);
        return 0;
    }
    Mix_Volume(channel, toMixerVolume(soundsVolume_));
    // Raising the count cuts off older handles: once it goes from 4 to 5, a handle carrying 4 no
    // longer matches and cannot stop the new sound.
    return makeHandle(channel, ++generations_[static_cast<std::size_t>(channel)]);
}

int AudioDevice::channelOf(SoundHandle handle) const {
    // Handle 0 gives channel -1 and is turned down by the range check below.
    int channel = static_cast<int>(handle & 0xff) - 1;
    if (silent_ || channel < 0 || channel >= kChannels)
        return -1;
    // Mix_Playing is also true for a paused channel, so a paused sound keeps its handle and can be
    // resumed.
    if (generations_[static_cast<std::size_t>(channel)] != handle >> 8 || !Mix_Playing(channel))
        return -1;
    return channel;
}

void AudioDevice::stopSound(SoundHandle handle) {
    if (int channel = channelOf(handle); channel >= 0)
        Mix_HaltChannel(channel);
}

void AudioDevice::pauseSound(SoundHandle handle) {
    if (int channel = channelOf(handle); channel >= 0)
        Mix_Pause(channel);
}

void AudioDevice::resumeSound(SoundHandle handle) {
    if (int channel = channelOf(handle); channel >= 0)
        Mix_Resume(channel);
}

void AudioDevice::pauseAllSounds() {
    if (!silent_)
        Mix_Pause(-1);
}

void AudioDevice::resumeAllSounds() {
    if (!silent_)
        Mix_Resume(-1);
}

void AudioDevice::stopAllSounds() {
    if (!silent_)
        Mix_HaltChannel(-1);
}

bool AudioDevice::isSoundPlaying(SoundHandle handle) const {
    int channel = channelOf(handle);
    return channel >= 0 && !Mix_Paused(channel);
}

bool AudioDevice::isSoundPaused(SoundHandle handle) const {
    int channel = channelOf(handle);
    return channel >= 0 && Mix_Paused(channel);
}

void AudioDevice::preloadSound(const std::string& file) {
    chunk(file);
}

void AudioDevice::unloadSound(const std::string& file) {
    auto it = chunks_.find(file);
    if (it == chunks_.end())
        return;
    // Freeing a chunk halts the channels playing it.
    Mix_FreeChunk(it->second);
    // With the entry gone, the next play of this file loads it afresh.
    chunks_.erase(it);
}

void AudioDevice::setSoundsVolume(float volume) {
    soundsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    // Reaches every channel, so sounds already playing change as well.
    if (!silent_)
        Mix_Volume(-1, toMixerVolume(soundsVolume_));
}

} // namespace dl

// Sound through SDL_mixer on SDL's dummy audio driver, which plays in real time into nothing.
#include "platform/AudioDevice.h"
#include "ScopedEnv.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

namespace dl {
namespace {

namespace fs = std::filesystem;

/// Writes a mono 16-bit tone of `seconds` as a WAV file.
void writeTone(const fs::path& path, double seconds) {
    const int rate = 22050;
    // The fraction is cut off: 0.15 seconds at 22050 a second gives 3307 samples.
    auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus two
    // bytes for each sample.
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    // The format block is 16 bytes long: PCM, one channel, the sample rate, bytes per second
    // (44100), bytes per sample frame and bits per sample. A player reads these by position, so
    // order and widths must stay.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(samples * 2);
    // The sine swings between about -8000 and 8000, well inside 16 bits. Each value becomes signed
    // before unsigned, because converting a negative floating-point number straight to an unsigned
    // type is undefined.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.06))));
}

// Gives each test its own pair of tones on disk and the dummy driver, chosen before the test body
// opens a device.
class AudioDeviceTest : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's directory.
    fs::path root = fs::temp_directory_path() / ("dl-audio-" + std::to_string(::getpid()));
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    void SetUp() override {
        fs::create_directories(root / "sounds");
        // The long tone outlasts the checks made on it, so it cannot end by itself in between; the
        // short one is there to run out.
        writeTone(root / "sounds/long.wav", 10);
        writeTone(root / "sounds/short.wav", 0.15);
    }
    void TearDown() override { fs::remove_all(root); }
};

void wait(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// Waits until `done` holds, for at most five seconds (the mixer runs late on a busy machine); says whether
/// it did.
bool eventually(const std::function<bool()>& done) {
    // 500 rounds of 10 ms make the five seconds. Sleeping overshoots, so a loaded machine may take
    // somewhat longer.
    for (int i = 0; i < 500 && !done(); ++i)
        wait(0.01);
    // Asks once more, so a condition that came true during the last sleep still counts. The
    // predicate must therefore bear being called again after it has held.
    return done();
}

TEST_F(AudioDeviceTest, EffectsAreReachedByHandleAndStaleHandlesAreHarmless) {
    AudioDevice audio(root);
    ASSERT_FALSE(audio.silent());
    SoundHandle first = audio.playSound("sounds/long.wav");
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(audio.isSoundPlaying(first));
    audio.stopSound(first);
    EXPECT_FALSE(audio.isSoundPlaying(first));

    SoundHandle second = audio.playSound("sounds/long.wav", true); // likely on the channel the first had
    audio.stopSound(first);                                        // stale: must not stop the new one
    audio.pauseSound(first);
    EXPECT_TRUE(audio.isSoundPlaying(second));
    audio.pauseSound(second);
    EXPECT_TRUE(audio.isSoundPaused(second));
    audio.resumeSound(second);
    EXPECT_TRUE(audio.isSoundPlaying(second));

    SoundHandle brief = audio.playSound("sounds/short.wav");
    EXPECT_TRUE(eventually([&] { return !audio.isSoundPlaying(brief); })); // ended by itself
    EXPECT_TRUE(audio.isSoundPlaying(second));                             // loops
    audio.stopAllSounds();
    EXPECT_FALSE(audio.isSoundPlaying(second));
}

TEST_F(AudioDeviceTest, PauseAllPausesWhatPlaysNowButNotWhatStartsAfter) {
    AudioDevice audio(root);
    SoundHandle before = audio.playSound("sounds/long.wav");
    // Acts on the sounds playing at this moment and leaves no lasting paused state, which is why
    // the next sound starts normally.
    audio.pauseAllSounds();
    SoundHandle after = audio.playSound("sounds/long.wav");
    EXPECT_TRUE(audio.isSoundPaused(before));
    EXPECT_TRUE(audio.isSoundPlaying(after));
    audio.resumeAllSounds();
    EXPECT_TRUE(audio.isSoundPlaying(before));
}

TEST_F(AudioDeviceTest, OneMusicTrackLoopingByDefault) {
    AudioDevice audio(root);
    audio.resumeMusic(); // no track yet: nothing happens
    audio.rewindMusic();
    EXPECT_FALSE(audio.isMusicPlaying());

    audio.playMusic("sounds/short.wav");
    audio.playMusic("sounds/long.wav", false); // replaces the first
    EXPECT_EQ(audio.currentMusic(), "sounds/long.wav");
    audio.pauseMusic();
    // Paused music counts as not playing, although the track is kept and can be resumed.
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());

    audio.playMusic("sounds/short.wav"); // loops by default: still on after several lengths
    // Four times the 0.15 second length, so a track played once would have ended by now.
    wait(0.6);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.playMusic("sounds/short.wav", false);
    EXPECT_TRUE(eventually([&] { return !audio.isMusicPlaying(); }));
    // The track has already run out here; stopping is what is checked to leave no current name.
    audio.stopMusic(true);
    EXPECT_EQ(audio.currentMusic(), "");
}

TEST_F(AudioDeviceTest, EmptyAndMissingFilesAreHarmlessAndNamed) {
    AudioDevice audio(root);
    LogCapture log;
    // An empty path yields handle 0 without a log line, while a missing file yields 0 and an error
    // with its full path.
    EXPECT_EQ(audio.playSound(""), 0u);
    audio.playMusic("");
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(audio.playSound("sounds/none.wav"), 0u);
    audio.playMusic("sounds/none.mp3");
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_TRUE(log.contains((root / "sounds/none.wav").string(), LogLevel::Error));
    EXPECT_TRUE(log.contains((root / "sounds/none.mp3").string(), LogLevel::Error));
    // Neither 0 nor a number that was not handed out may disturb anything; the test passes by
    // getting through these calls.
    audio.stopSound(0);
    audio.stopSound(0xdeadbeef);
    audio.unloadSound("sounds/never-loaded.wav");
}

TEST_F(AudioDeviceTest, WithNoDeviceTheGameRunsSilent) {
    // Replaces the fixture's dummy driver, and must come before the device is constructed, since
    // that is when the driver is opened.
    driver.set("no-such-device");
    // Has to exist before the device, whose constructor reports that it is silent.
    LogCapture log;
    AudioDevice audio(root);
    EXPECT_TRUE(audio.silent());
    EXPECT_FALSE(log.contains("", LogLevel::Warning)); // said, but not as a fault
    EXPECT_TRUE(log.contains("silent"));
    SoundHandle h = audio.playSound("sounds/long.wav");
    EXPECT_NE(h, 0u); // the game gets a handle as usual
    EXPECT_FALSE(audio.isSoundPlaying(h));
    audio.stopSound(h);
    audio.pauseAllSounds();
    audio.playMusic("sounds/long.wav");
    audio.resumeMusic();
    // The volume is remembered without a device, so reading it back gives what was set.
    audio.setMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.5f);
    EXPECT_FALSE(audio.isMusicPlaying());
}

} // namespace
} // namespace dl

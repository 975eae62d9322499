// Our mixer and its limiter, rendered sample by sample: what the speakers and
// an --audio-out file hear.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Limiter.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/WavWriter.h"
#include "tests/platform/TempFolder.h"

namespace tw {
namespace {

// A clip of one constant value, so that a rendered peak reads directly as the sum of the volumes
// sounding. Each call makes a new clip object, which matters where voices of one clip are joined.
SoundClipPtr Level(int value, int samples, int rate = Mixer::kSampleRate) {
    return std::make_shared<SoundClip>("level", rate, std::vector<std::int16_t>(static_cast<std::size_t>(samples), value));
}

// A square wave at full scale: the loudest clip there is.
SoundClipPtr Square(int samples) {
    std::vector<std::int16_t> s(static_cast<std::size_t>(samples));
    // The sign flips every 50 samples, so a full wave takes 100.
    for (int i = 0; i < samples; ++i) s[static_cast<std::size_t>(i)] = (i / 50) % 2 ? 32000 : -32000;
    return std::make_shared<SoundClip>("square", Mixer::kSampleRate, std::move(s));
}

std::vector<std::int16_t> Render(Mixer& mixer, int frames) {
    // The output is stereo with left and right interleaved, hence two values per frame.
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2);
    mixer.Render(out.data(), frames);
    return out;
}

int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    // The value is widened to int first, because -32768 has no positive counterpart in 16 bits.
    for (const std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(Mixer, VoicesPlayOutLoopPauseAndStop) {
    Mixer mixer(Mixer::Clips::MakeAtPlay);
    const VoiceId once = mixer.Play(Level(1000, 441), 1, false, SoundTime::Game);  // 10 ms
    const VoiceId looped = mixer.Play(Level(1000, 441), 1, true, SoundTime::Game);
    const VoiceId paused = mixer.Play(Level(1000, 441), 1, false, SoundTime::Game);
    const VoiceId stopped = mixer.Play(Level(1000, 441), 1, true, SoundTime::Game);
    mixer.Pause(paused);
    mixer.Stop(stopped);
    // Two full passes of the 441-sample clips: the one-shot ends after the first, and the loop has
    // gone round.
    Render(mixer, 882);
    EXPECT_FALSE(mixer.IsSounding(once)) << "a one-shot voice ends with its clip";
    EXPECT_TRUE(mixer.IsSounding(looped));
    EXPECT_FALSE(mixer.IsSounding(stopped));
    EXPECT_FALSE(mixer.IsSounding(paused));
    mixer.Resume(paused);
    EXPECT_TRUE(mixer.IsSounding(paused)) << "a paused voice keeps its place";
    // Both remaining voices now have exactly 441 frames to go: the loop its last pass, and the
    // resumed one its whole clip, since it was paused before anything was rendered.
    mixer.SetLoop(looped, false);
    Render(mixer, 441);
    EXPECT_FALSE(mixer.IsSounding(looped)) << "a voice that stops looping ends with its pass";
    EXPECT_FALSE(mixer.IsSounding(paused));
    Render(mixer, Limiter::kLookahead);  // what the limiter still held back
    EXPECT_EQ(Peak(Render(mixer, 441)), 0) << "nothing is left sounding";
}

TEST(Mixer, GameTimeVoicesHoldWhileTheGameStandsStillAndTheMusicPlaysOn) {
    Mixer mixer(Mixer::Clips::MakeAtPlay);
    const VoiceId music = mixer.Play(Level(1000, 44100), 1, true, SoundTime::Real);
    const VoiceId blast = mixer.Play(Level(1000, 4410), 1, false, SoundTime::Game);  // 100 ms
    // Half of the blast's 4410 samples are played before game time is held.
    Render(mixer, 2205);
    mixer.HoldGameTime(true);
    // A full second, far more than the 50 ms the blast has left. If it moved on silently while
    // held, it would be over by now and could not resume.
    Render(mixer, 44100);
    EXPECT_TRUE(mixer.IsSounding(music));
    EXPECT_FALSE(mixer.IsSounding(blast));
    // Both clips are at level 1000, so a blast that still sounded would raise this to 2000.
    EXPECT_EQ(Peak(Render(mixer, 441)), 1000) << "the music alone";
    mixer.HoldGameTime(false);
    EXPECT_TRUE(mixer.IsSounding(blast)) << "the blast goes on where it stood";
    // The second half of the blast, plus the frames the limiter delays.
    Render(mixer, 2205 + Limiter::kLookahead);
    EXPECT_FALSE(mixer.IsSounding(blast));
}

TEST(Mixer, AClipOfAnotherRatePlaysForItsOwnLength) {
    Mixer mixer(Mixer::Clips::MakeAtPlay);
    const VoiceId voice = mixer.Play(Level(1000, 8000, 8000), 1, false, SoundTime::Game);  // one second
    // 8000 samples at 8000 Hz last one second, or 44100 output frames. The voice still sounds at
    // 44000 and is over at 44200; read without converting the rate, it would have ended after
    // 8000.
    Render(mixer, 44000);
    EXPECT_TRUE(mixer.IsSounding(voice));
    Render(mixer, 200);
    EXPECT_FALSE(mixer.IsSounding(voice));
}

TEST(Mixer, AVoiceWaitsForItsClipAndKeepsItsPause) {
    Mixer mixer(Mixer::Clips::MakeMeanwhile);
    const auto clip = std::make_shared<SoundClip>("slow", 8000, 8000, [] { return std::vector<std::int16_t>(8000, 500); });
    // The voice loops, so reaching the clip's end cannot be what silences it in the checks below.
    const VoiceId voice = mixer.Play(clip, 1, true, SoundTime::Game);
    // The pause is set on a voice that may still be waiting for its samples. It has to hold when
    // they arrive, or the sound would start by itself.
    mixer.Pause(voice);
    clip->samples();  // waits for the worker
    EXPECT_FALSE(mixer.IsSounding(voice)) << "still paused";
    mixer.Resume(voice);
    EXPECT_TRUE(mixer.IsSounding(voice));
    EXPECT_GT(Peak(Render(mixer, 400)), 0);
}

TEST(Mixer, ANewVoiceTakesTheOldestOneShotWhenAllAreBusy) {
    Mixer mixer(Mixer::Clips::MakeAtPlay);
    const VoiceId music = mixer.Play(Level(100, 44100), 1, true, SoundTime::Game);
    const VoiceId first = mixer.Play(Level(100, 44100), 1, false, SoundTime::Game);
    // Moves the first one-shot ahead of those started later. Without this all of them would stand
    // at the same sample, and none would be furthest along.
    Render(mixer, 100);
    // Counting starts at 2 because the music and the first one-shot hold two voices already. After
    // the loop every voice is taken, so the next Play has to displace one.
    for (int i = 2; i < Mixer::kVoices; ++i) mixer.Play(Level(100, 44100), 1, false, SoundTime::Game);
    const VoiceId newest = mixer.Play(Level(100, 44100), 1, false, SoundTime::Game);
    EXPECT_NE(newest, 0u);
    EXPECT_FALSE(mixer.IsSounding(first)) << "the one furthest along gave way";
    EXPECT_TRUE(mixer.IsSounding(music)) << "a loop never gives way";
}

TEST(Mixer, OneClipStartedAgainAtOnceJoinsItsVoiceAndSoundsAtMostThreeTimes) {
    Mixer mixer(Mixer::Clips::MakeAtPlay);
    // One shared clip object for all starts, since joining applies to starts of the same clip.
    const auto coin = Level(2000, 44100);
    for (int i = 0; i < 6; ++i) mixer.Play(coin, 0.5f, false, SoundTime::Game);  // six coins picked up in one frame
    const VoiceId louder = mixer.Play(coin, 1, false, SoundTime::Game);
    // All seven starts fall before the first render and share a voice at the highest volume, 1.
    // Added up they would give 6 * 1000 + 2000 = 8000.
    EXPECT_EQ(Peak(Render(mixer, 1000)), 2000) << "as loud as the loudest one, not six";
    EXPECT_TRUE(mixer.IsSounding(louder));
    Render(mixer, 2000);  // later starts do add up, up to three at once
    // The joined voice still sounds, so the peaks go 4000, 6000, then stay at 6000 once three
    // voices of the clip play. Rendering 2205 frames between starts keeps them from joining, and
    // the total stays well short of the 44100 samples, so no voice ends by itself.
    for (int i = 0; i < 4; ++i) {
        mixer.Play(coin, 1, false, SoundTime::Game);
        EXPECT_EQ(Peak(Render(mixer, 2205)), 2000 * std::min(i + 2, Mixer::kVoicesOfOneClip)) << "start " << i;
    }
}

TEST(Limiter, TheSumOfTheLoudestClipsNeverClipsAndQuietSoundPassesUntouched) {
    Mixer loud(Mixer::Clips::MakeAtPlay);
    // Eight separate clips in step add up to 256000, almost eight times what 16 bits can hold.
    for (int i = 0; i < 8; ++i) loud.Play(Square(44100), 1, false, SoundTime::Game);
    const auto limited = Render(loud, 44100);
    // The extra 1 leaves room for rounding when the float output becomes a 16-bit value.
    EXPECT_LE(Peak(limited), static_cast<int>(Limiter::kCeiling * 32767) + 1);
    EXPECT_GT(Peak(limited), 20000) << "limited, not silenced";

    Mixer quiet(Mixer::Clips::MakeAtPlay);
    quiet.Play(Square(44100), 0.5f, false, SoundTime::Game);
    const auto clean = Render(quiet, 1000);
    // Checks the left channel. The first kLookahead frames are skipped because the delayed wave
    // has not come out yet.
    for (int i = Limiter::kLookahead; i < 1000; ++i)
        ASSERT_EQ(clean[static_cast<std::size_t>(i) * 2], (i - Limiter::kLookahead) / 50 % 2 ? 16000 : -16000)
            << "frame " << i << ": below the ceiling the limiter only delays";
}

TEST(Limiter, GainComesDownBeforeAPeakAndBackSlowlyAfter) {
    Limiter limiter;
    std::vector<float> gains;
    for (int i = 0; i < 60000; ++i) {
        // A burst of 100 frames at twice full scale, set in quiet sound at 0.1.
        float l = i >= 1000 && i < 1100 ? 2.f : 0.1f, r = l;
        // Process overwrites both values in place. What comes out is delayed, so the ceiling is
        // checked on each output frame and the gains are matched to the input by index.
        limiter.Process(l, r);
        gains.push_back(limiter.gain());
        EXPECT_LE(std::abs(l), Limiter::kCeiling + 1e-6f) << "frame " << i;
    }
    // The gain must still be exactly 1 one frame before the burst comes into the look-ahead
    // window; from then on it may only fall or hold until the burst begins.
    EXPECT_FLOAT_EQ(gains[1000 - Limiter::kLookahead - 1], 1.f) << "untouched before the look-ahead";
    for (int i = 1000 - Limiter::kLookahead; i < 1000; ++i) EXPECT_LE(gains[i], gains[i - 1]) << "a smooth ramp down";
    EXPECT_LT(gains[1100 + 2000], 0.95f) << "still recovering 45 ms after";
    EXPECT_GT(gains[59999], 0.99f) << "recovered within a second and a half";
}

TEST(WavWriter, WritesAHeaderThatDescribesTheSamplesAndReportsAFullDisk) {
    test::TempFolder folder;
    const std::string path = folder.path() + "/mix.wav";
    std::string error;
    WavWriter writer;
    ASSERT_TRUE(writer.Open(path, 2, 44100, error)) << error;
    const std::vector<std::int16_t> frames = {1, -1, 2, -2, 3, -3};
    // The count is in frames, not values: three stereo frames are six values, or 12 bytes.
    writer.Write(frames.data(), 3);
    // The file has to be closed before it is read, because the finished file appears at its path
    // on Close.
    ASSERT_TRUE(writer.Close(error)) << error;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    // Larger than the 56 bytes expected, so surplus bytes in the file would show in the size
    // check.
    std::vector<unsigned char> bytes(100);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    ASSERT_EQ(bytes.size(), 44u + 12u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE");
    EXPECT_EQ(bytes[22], 2) << "channels";
    EXPECT_EQ(bytes[40], 12) << "data bytes";
    // Samples start at byte 44, so bytes 46 and 47 hold the second value, low byte first. Both are
    // 0xFF; the cast turns 65535 into -1.
    EXPECT_EQ(static_cast<std::int16_t>(bytes[46] | bytes[47] << 8), -1);

    WavWriter full;
    // On Linux this device can be opened, but writes to it fail for lack of space. Systems without
    // it skip the rest of the test.
    if (!full.Open("/dev/full", 2, 44100, error)) GTEST_SKIP() << "no /dev/full here";
    std::vector<std::int16_t> second(44100 * 2);
    full.Write(second.data(), 44100);
    // Write hands back no result here, so Close is where a failed write has to surface, with the
    // path in its message.
    EXPECT_FALSE(full.Close(error));
    EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
}

// The earlier file stays whole until the new one is: a run cut short or a full disk costs nothing of it.
TEST(WavWriter, AnEarlierFileStaysUntilTheNewOneIsWhole) {
    test::TempFolder folder;
    const std::string path = folder.path() + "/mix.wav";
    const std::string earlier = "RIFF earlier";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fputs(earlier.c_str(), file);
    std::fclose(file);
    // Reads the file afresh at each call. The 64 bytes are enough for the 60 of the finished file.
    const auto text = [&path] {
        std::string bytes(64, '\0');
        std::FILE* in = std::fopen(path.c_str(), "rb");
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
        std::fclose(in);
        return bytes;
    };
    std::string error;
    {
        WavWriter writer;
        ASSERT_TRUE(writer.Open(path, 2, 44100, error)) << error;
        const std::vector<std::int16_t> frames(8);
        writer.Write(frames.data(), 4);
        EXPECT_EQ(text(), earlier) << "written while the game runs";
        ASSERT_TRUE(writer.Close(error)) << error;
    }
    EXPECT_EQ(text().substr(0, 4), "RIFF");
    // Four stereo frames of two bytes per value make 16 bytes after the 44-byte header.
    EXPECT_EQ(text().size(), 44u + 16u);
    // Counted after the writer is gone, so a helper file it left beside the result would make this
    // 2.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
    EXPECT_EQ(files, 1u) << "no temporary is left";
}

}  // namespace
}  // namespace tw

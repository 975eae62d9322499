// Our mixer and its limiter, rendered sample by sample: what the speakers and
// an --audio-out file hear.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/BusCompressor.h"
#include "platform/audio/Limiter.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/WavWriter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WholeFile.h"

namespace tw {
namespace {

// Holds one value throughout, so a peak in the mix shows directly how many voices sound and how
// loud. Each call makes a new clip object, which matters where the mixer treats starts of the same
// clip together.
SoundClipPtr Level(int value, int samples, int rate = Mixer::kSampleRate) {
    return std::make_shared<SoundClip>("level", rate, std::vector<std::int16_t>(static_cast<std::size_t>(samples), value));
}

// A square wave at full scale: the loudest clip there is.
SoundClipPtr Square(int samples) {
    // The sign flips every 50 samples, starting at -32000, so one full wave takes 100.
    std::vector<std::int16_t> s(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) s[static_cast<std::size_t>(i)] = (i / 50) % 2 ? 32000 : -32000;
    return std::make_shared<SoundClip>("square", Mixer::kSampleRate, std::move(s));
}

// Rises from silence over 2000 samples, then holds at 20000: a clip that starts as the game's do.
SoundClipPtr Swell(int samples) {
    std::vector<std::int16_t> s(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i) s[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::min(i, 2000) * 10);
    return std::make_shared<SoundClip>("swell", Mixer::kSampleRate, std::move(s));
}

// The output is stereo with left and right in turn, hence two samples for each frame.
std::vector<std::int16_t> Render(Mixer& mixer, int frames) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2);
    mixer.Render(out.data(), frames);
    return out;
}

// Widened to int, where the magnitude of -32768 still fits.
int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// The largest change from one frame to the next, on either speaker.
int LargestStep(const std::vector<std::int16_t>& frames) {
    // Samples two apart belong to the same speaker. The first frame has nothing before it and is
    // not compared with silence.
    int step = 0;
    for (std::size_t i = 2; i < frames.size(); ++i) step = std::max(step, std::abs(frames[i] - frames[i - 2]));
    return step;
}

// Sums squares over one speaker, 0 for left and 1 for right, in double because the squares of
// 16-bit samples soon outgrow an int.
double Energy(const std::vector<std::int16_t>& frames, int channel) {
    double energy = 0;
    for (std::size_t i = static_cast<std::size_t>(channel); i < frames.size(); i += 2)
        energy += static_cast<double>(frames[i]) * frames[i];
    return energy;
}

TEST(Mixer, VoicesPlayOutLoopPauseAndStop) {
    Mixer mixer(Mixer::Clips::MakeAtPlay);
    const VoiceId once = mixer.Play(Level(1000, 441), {});  // 10 ms
    const VoiceId looped = mixer.Play(Level(1000, 441), {.loop = true});
    const VoiceId paused = mixer.Play(Level(1000, 1000), {});  // long enough to outlast its fade
    const VoiceId stopped = mixer.Play(Level(1000, 441), {.loop = true});
    mixer.Pause(paused);
    mixer.Stop(stopped);
    // Two passes of the 441-frame clips: the one-shot has ended and the loop stands at the start
    // of a pass, so with looping off it needs exactly 441 frames more.
    Render(mixer, 882);
    EXPECT_FALSE(mixer.IsSounding(once)) << "a one-shot voice ends with its clip";
    EXPECT_TRUE(mixer.IsSounding(looped));
    EXPECT_FALSE(mixer.IsSounding(stopped));
    EXPECT_FALSE(mixer.IsSounding(paused));
    mixer.Resume(paused);
    EXPECT_TRUE(mixer.IsSounding(paused)) << "a paused voice keeps its place";
    mixer.SetLoop(looped, false);
    Render(mixer, 441);  // what the fade-out left of the paused one, and a pass of the loop
    EXPECT_FALSE(mixer.IsSounding(looped)) << "a voice that stops looping ends with its pass";
    EXPECT_FALSE(mixer.IsSounding(paused));
    // The limiter delays its output, so the last of the voices is still to come after they have
    // ended. Without this the silence check would hear it.
    Render(mixer, Limiter::kLookahead);  // what the limiter still held back
    EXPECT_EQ(Peak(Render(mixer, 441)), 0) << "nothing is left sounding";
}

TEST(Mixer, GameTimeVoicesHoldWhileTheGameStandsStillAndTheMusicPlaysOn) {
    Mixer mixer(Mixer::Clips::MakeAtPlay);
    const VoiceId music = mixer.Play(Level(1000, 44100), {.loop = true, .time = SoundTime::Real});
    const VoiceId blast = mixer.Play(Level(1000, 4410), {});  // 100 ms
    // Plays half of the blast's 4410 frames. The hold that follows lasts ten times its length, so
    // a blast that had gone on would be long over.
    Render(mixer, 2205);
    mixer.HoldGameTime(true);
    Render(mixer, 44100);
    EXPECT_TRUE(mixer.IsSounding(music));
    EXPECT_FALSE(mixer.IsSounding(blast));
    EXPECT_EQ(Peak(Render(mixer, 441)), 1000) << "the music alone";
    mixer.HoldGameTime(false);
    EXPECT_TRUE(mixer.IsSounding(blast)) << "the blast goes on where it stood";
    // The remaining half at most, since the fade into the hold used up some of it, and the
    // limiter's delay on top.
    Render(mixer, 2205 + Limiter::kLookahead);
    EXPECT_FALSE(mixer.IsSounding(blast));
}

TEST(Mixer, OutOfSightTheWholeMixFallsSilentAndGoesOnWhereItWas) {
    Mixer mixer(Mixer::Clips::MakeAtPlay);
    const VoiceId music = mixer.Play(Level(1000, 44100), {.loop = true, .time = SoundTime::Real, .bus = SoundBus::Music});
    const VoiceId blast = mixer.Play(Level(1000, 4410), {});  // 100 ms
    Render(mixer, 2205);
    mixer.SetHeard(false);
    // Lets the fade-out finish and the limiter empty, so that what is rendered next is fully
    // silent.
    Render(mixer, Mixer::kFadeFrames + Limiter::kLookahead);
    EXPECT_EQ(Peak(Render(mixer, 44100)), 0);
    EXPECT_FALSE(mixer.IsSounding(music));
    mixer.SetHeard(true);
    EXPECT_TRUE(mixer.IsSounding(music));
    EXPECT_TRUE(mixer.IsSounding(blast)) << "it held, a second out of sight";
    // Both voices at 1000 each. The blast can only add its half if it did not run on during the
    // silent second.
    EXPECT_EQ(Peak(Render(mixer, 2000)), 2000);
}

TEST(Mixer, AClipOfAnotherRatePlaysForItsOwnLength) {
    Mixer mixer(Mixer::Clips::MakeAtPlay);
    // 8000 samples at 8000 a second fill 44100 output frames, so the voice still sounds after
    // 44000 and is over by 44200.
    const VoiceId voice = mixer.Play(Level(1000, 8000, 8000), {});  // one second
    Render(mixer, 44000);
    EXPECT_TRUE(mixer.IsSounding(voice));
    Render(mixer, 200);
    EXPECT_FALSE(mixer.IsSounding(voice));
}

TEST(Mixer, AVoiceWaitsForItsClipAndKeepsItsPause) {
    Mixer mixer(Mixer::Clips::MakeMeanwhile);
    const auto clip = std::make_shared<SoundClip>("slow", 8000, 8000, [] { return std::vector<std::int16_t>(8000, 500); });
    const VoiceId voice = mixer.Play(clip, {.loop = true});
    // Paused while the samples may still be in the making. The pause must survive their arrival,
    // or the voice would start by itself.
    mixer.Pause(voice);
    clip->samples();  // waits for the worker
    EXPECT_FALSE(mixer.IsSounding(voice)) << "still paused";
    mixer.Resume(voice);
    EXPECT_TRUE(mixer.IsSounding(voice));
    EXPECT_GT(Peak(Render(mixer, 400)), 0);
}

TEST(Mixer, ANewVoiceTakesTheOldestOneShotWhenAllAreBusy) {
    Mixer mixer(Mixer::Clips::MakeAtPlay);
    const VoiceId music = mixer.Play(Level(100, 44100), {.loop = true});
    const VoiceId first = mixer.Play(Level(100, 44100), {});
    Render(mixer, 100);
    // With the music and the first shot already playing, starting at 2 fills exactly kVoices. Each
    // call makes a clip of its own, so the limit on one clip's voices does not come into play, and
    // the 100 frames rendered before put the first shot ahead of these.
    for (int i = 2; i < Mixer::kVoices; ++i) mixer.Play(Level(100, 44100), {});
    const VoiceId newest = mixer.Play(Level(100, 44100), {});
    EXPECT_NE(newest, 0u);
    EXPECT_FALSE(mixer.IsSounding(first)) << "the one furthest along gave way";
    EXPECT_TRUE(mixer.IsSounding(music)) << "a loop never gives way";
}

TEST(Mixer, OneClipStartedAgainAtOnceJoinsItsVoiceAndSoundsAtMostThreeTimes) {
    Mixer mixer(Mixer::Clips::MakeAtPlay);
    // One shared clip object, because starts are joined and counted by clip.
    const auto coin = Level(2000, 44100);
    const VoiceSetting music{.bus = SoundBus::Music};  // a bus that nothing holds down
    for (int i = 0; i < 6; ++i) mixer.Play(coin, {.volume = 0.5f, .bus = SoundBus::Music});  // six coins at once
    // Nothing has been rendered since the six starts, so this one joins them and lifts the voice
    // to full volume. Added up, they would peak at 6 × 1000 + 2000 = 8000.
    const VoiceId louder = mixer.Play(coin, music);
    EXPECT_EQ(Peak(Render(mixer, 1000)), 2000) << "as loud as the loudest one, not six";
    EXPECT_TRUE(mixer.IsSounding(louder));
    Render(mixer, 2000);  // later starts do add up, up to three at once
    // One voice already sounds, so the peaks go 4000, 6000, 6000, 6000: from the third start on,
    // an older voice gives way to the new one.
    for (int i = 0; i < 4; ++i) {
        mixer.Play(coin, music);
        Render(mixer, Mixer::kFadeFrames + Limiter::kLookahead);  // the one that gave way fades out
        EXPECT_EQ(Peak(Render(mixer, 1000)), 2000 * std::min(i + 2, Mixer::kVoicesOfOneClip)) << "start " << i;
    }
}

TEST(Mixer, NothingStartsOrStopsWithAStep) {
    // What a change does to the voice; `listen` renders on, into what is heard.
    using Change = std::function<void(Mixer&, VoiceId, const std::function<void(int)>& listen)>;
    struct Case {
        const char* what;
        bool loop;
        Change change;
    };
    // Each entry is one way to start, stop or alter a voice. Those that undo a change listen for
    // 2000 frames in between, so both the way out and the way back are heard.
    const std::vector<Case> cases = {
        {"a loop that starts at full level", true, [](Mixer&, VoiceId, auto&) {}},
        {"stopped", false, [](Mixer& m, VoiceId v, auto&) { m.Stop(v); }},
        {"a loop stopped", true, [](Mixer& m, VoiceId v, auto&) { m.Stop(v); }},
        {"paused", false, [](Mixer& m, VoiceId v, auto&) { m.Pause(v); }},
        {"paused and resumed", false, [](Mixer& m, VoiceId v, auto& listen) { m.Pause(v); listen(2000); m.Resume(v); }},
        {"game time held", false, [](Mixer& m, VoiceId, auto&) { m.HoldGameTime(true); }},
        {"game time held and let go", false,
         [](Mixer& m, VoiceId, auto& listen) { m.HoldGameTime(true); listen(2000); m.HoldGameTime(false); }},
        {"out of sight", true, [](Mixer& m, VoiceId, auto&) { m.SetHeard(false); }},
        {"out of sight and back", true,
         [](Mixer& m, VoiceId, auto& listen) { m.SetHeard(false); listen(2000); m.SetHeard(true); }},
        {"turned down", false, [](Mixer& m, VoiceId v, auto&) { m.SetVolume(v, 0.1f); }},
        {"moved across", false, [](Mixer& m, VoiceId v, auto&) { m.SetPan(v, 1); }},
        {"given way to a fourth start of another clip", false,
         [](Mixer& m, VoiceId, auto& listen) {
             // The same clip for all four starts, 2000 frames apart so that they are not joined.
             // The fourth exceeds the three voices one clip may have, so the first of them has to
             // go.
             const auto clip = Swell(44100);
             for (int i = 0; i < 4; ++i) {
                 m.Play(clip, {.volume = 0.2f, .bus = SoundBus::Music});
                 listen(2000);
             }
         }},
        {"given way when every voice sounds", false,
         [](Mixer& m, VoiceId, auto&) {
             // A new clip each time, so only the total counts: with the voice under test there is
             // one more than kVoices. The low volume keeps the sum small.
             for (int i = 0; i < Mixer::kVoices; ++i) m.Play(Swell(44100), {.volume = 0.02f, .bus = SoundBus::Music});
         }},
    };
    for (const Case& c : cases) {
        Mixer mixer(Mixer::Clips::MakeAtPlay);
        // Collects every render of the case in one piece, so a jump at the seam between two
        // renders is found as well.
        std::vector<std::int16_t> heard;
        const auto listen = [&mixer, &heard](int frames) {
            const auto more = Render(mixer, frames);
            heard.insert(heard.end(), more.begin(), more.end());
        };
        // The loop starts at its full level: that start is what the mixer must smooth.
        const VoiceId voice =
            mixer.Play(c.loop ? Level(20000, 44100) : Swell(44100), {.loop = c.loop, .bus = SoundBus::Music});
        listen(3000);
        c.change(mixer, voice, listen);
        listen(3000);
        // A cut from full level would be a step of 20000, while the swell itself rises by only 10
        // a frame.
        EXPECT_LE(LargestStep(heard), 64) << c.what;
    }
}

TEST(Mixer, AOneShotStartsWithItsOwnAttack) {
    Mixer mixer(Mixer::Clips::MakeAtPlay);
    mixer.Play(Level(1000, 4410), {.bus = SoundBus::Music});
    // The limiter delays by kLookahead frames, so the last frame rendered here is the first of the
    // clip.
    const auto heard = Render(mixer, Limiter::kLookahead + 1);
    EXPECT_EQ(heard.back(), 1000) << "its first frame whole: a shot's crack is not faded in";
}

TEST(Mixer, APannedVoiceIsHeardFromItsSideAtTheSamePower) {
    struct Case {
        float pan;
        double leftShare;  // of the power
    };
    // The left share of the power is (1 - pan) / 2, so a pan of -0.5 gives 0.75. Hard to one side,
    // that speaker has to play about 1.41 times as loud to keep the sum.
    for (const Case c : {Case{-1, 1}, Case{-0.5f, 0.75}, Case{0, 0.5}, Case{0.5f, 0.25}, Case{1, 0}}) {
        Mixer mixer(Mixer::Clips::MakeAtPlay);
        mixer.Play(Level(4000, 44100), {.bus = SoundBus::Music, .pan = c.pan});
        const auto heard = Render(mixer, 4000);
        const double left = Energy(heard, 0), right = Energy(heard, 1);
        EXPECT_NEAR(left / (left + right), c.leftShare, 0.01) << "pan " << c.pan;
        // The first kLookahead frames are silent because of the limiter's delay, so they are left
        // out of the reference.
        const double centred = 2 * 4000.0 * 4000.0 * (4000 - Limiter::kLookahead);  // both speakers at 4000
        EXPECT_NEAR((left + right) / centred, 1, 0.001) << "pan " << c.pan << ": the same power wherever it is";
    }
    // A stereo clip keeps its sides.
    std::vector<std::int16_t> sides;
    // Left and right samples in turn; the 2 passed to the clip below is its channel count.
    for (int i = 0; i < 4000; ++i) sides.insert(sides.end(), {3000, -500});
    Mixer mixer(Mixer::Clips::MakeAtPlay);
    mixer.Play(std::make_shared<SoundClip>("sides", Mixer::kSampleRate, std::move(sides), 2), {.bus = SoundBus::Music});
    const auto heard = Render(mixer, 1000);
    EXPECT_EQ(heard[990 * 2], 3000);
    EXPECT_EQ(heard[990 * 2 + 1], -500);
}

TEST(Mixer, DenseEffectsAreHeldDownAndTheMusicIsNot) {
    const auto loud = Square(44100 * 2);
    Mixer effects(Mixer::Clips::MakeAtPlay), music(Mixer::Clips::MakeAtPlay);
    effects.Play(loud, {.volume = 0.4f});
    music.Play(loud, {.volume = 0.4f, .bus = SoundBus::Music});
    // The first second lets the gain settle, and only what follows is measured. The music bus
    // passes 32000 × 0.4 = 12800 unchanged.
    Render(effects, 44100);
    Render(music, 44100);
    const int held = Peak(Render(effects, 4410)), whole = Peak(Render(music, 4410));
    EXPECT_EQ(whole, 12800);
    EXPECT_LT(held, whole / 2) << "a second of a loud effect is brought down by more than 6 dB";
}

TEST(BusCompressor, QuietAndShortSoundPassesAndASteadyLoudOneComesDownByTwoThirdsOfItsExcess) {
    struct Case {
        const char* what;
        float level;       // of a steady square wave
        int frames;        // how long it lasts
        float gainAfter;   // expected gain at its end
    };
    const float loud = 0.4f;
    // In decibels the excess over the threshold is divided by the ratio: with a ratio of 3, a
    // sound 9 dB over would end 3 dB over. Dividing by the input level turns this into the
    // expected gain.
    const float squeezed = BusCompressor::kThreshold * std::pow(loud / BusCompressor::kThreshold, 1 / BusCompressor::kRatio);
    // The crack is above the threshold but too short for the gain to move; the roar lasts three
    // seconds, so the gain has settled when it is read.
    for (const Case& c : {Case{"below the threshold", 0.05f, 44100, 1.f}, Case{"a 10 ms crack at -12 dBFS", 0.25f, 441, 1.f},
                          Case{"a steady roar", loud, 44100 * 3, squeezed / loud}}) {
        BusCompressor compressor(Mixer::kSampleRate);
        std::vector<float> frames(static_cast<std::size_t>(c.frames) * 2);
        for (int i = 0; i < c.frames; ++i)
            frames[static_cast<std::size_t>(i) * 2] = frames[static_cast<std::size_t>(i) * 2 + 1] = (i / 50) % 2 ? c.level : -c.level;
        compressor.Process(frames.data(), c.frames);
        EXPECT_NEAR(20 * std::log10(compressor.gain()), 20 * std::log10(c.gainAfter), 0.5) << c.what;
    }
}

TEST(Limiter, TheSumOfTheLoudestClipsNeverClipsAndQuietSoundPassesUntouched) {
    Mixer loud(Mixer::Clips::MakeAtPlay);
    // Eight separate clips, so they are not joined into one voice. Together they reach 256000, far
    // beyond the 32767 a sample can hold.
    for (int i = 0; i < 8; ++i) loud.Play(Square(44100), {});
    const auto limited = Render(loud, 44100);
    // One more than the ceiling, to allow for rounding to whole samples.
    EXPECT_LE(Peak(limited), static_cast<int>(Limiter::kCeiling * 32767) + 1);
    EXPECT_GT(Peak(limited), 20000) << "limited, not silenced";

    Mixer quiet(Mixer::Clips::MakeAtPlay);
    quiet.Play(Square(44100), {.volume = 0.5f, .bus = SoundBus::Music});
    const auto clean = Render(quiet, 1000);
    for (int i = Limiter::kLookahead; i < 1000; ++i)
        ASSERT_EQ(clean[static_cast<std::size_t>(i) * 2], (i - Limiter::kLookahead) / 50 % 2 ? 16000 : -16000)
            << "frame " << i << ": below the ceiling the limiter only delays";
}

TEST(Limiter, GainComesDownBeforeAPeakAndBackSlowlyAfter) {
    Limiter limiter;
    std::vector<float> gains;
    for (int i = 0; i < 60000; ++i) {
        float l = i >= 1000 && i < 1100 ? 2.f : 0.1f, r = l;
        // Replaces l and r with the delayed and limited output, so the check below looks at what
        // leaves the limiter, not at what went in.
        limiter.Process(l, r);
        gains.push_back(limiter.gain());
        EXPECT_LE(std::abs(l), Limiter::kCeiling + 1e-6f) << "frame " << i;
    }
    // The peak comes in at frame 1000 and leaves kLookahead frames later, so the gain has just
    // that long to come down. This is the last frame before it may start.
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
    writer.Write(frames.data(), 3);
    ASSERT_TRUE(writer.Close(error)) << error;
    const std::string text = test::ReadWhole(path);
    const std::vector<unsigned char> bytes(text.begin(), text.end());
    // A 44-byte header, then 3 frames of 2 channels at 2 bytes each.
    ASSERT_EQ(bytes.size(), 44u + 12u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE");
    EXPECT_EQ(bytes[22], 2) << "channels";
    EXPECT_EQ(bytes[40], 12) << "data bytes";
    // The second sample, after the header and one sample of 2 bytes, stored low byte first.
    EXPECT_EQ(static_cast<std::int16_t>(bytes[46] | bytes[47] << 8), -1);

    WavWriter full;
    // On Linux this device can be opened but refuses every write as if the disk were full. Where
    // it cannot be opened there is nothing to check.
    if (!full.Open("/dev/full", 2, 44100, error)) GTEST_SKIP() << "no /dev/full here";
    std::vector<std::int16_t> second(44100 * 2);
    full.Write(second.data(), 44100);
    // The failure is reported at the close, at the latest, so a caller has to look at this result
    // before counting on the file.
    EXPECT_FALSE(full.Close(error));
    EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
}

// The earlier file stays whole until the new one is: a run cut short or a full disk costs nothing of it.
TEST(WavWriter, AnEarlierFileStaysUntilTheNewOneIsWhole) {
    test::TempFolder folder;
    const std::string path = folder.path() + "/mix.wav";
    const std::string earlier = "RIFF earlier";
    test::WriteWhole(path, earlier);
    const auto text = [&path] { return test::ReadWhole(path); };
    std::string error;
    {
        WavWriter writer;
        ASSERT_TRUE(writer.Open(path, 2, 44100, error)) << error;
        const std::vector<std::int16_t> frames(8);
        writer.Write(frames.data(), 4);
        // The new samples go elsewhere until the close, which puts the finished file in place of
        // the old one.
        EXPECT_EQ(text(), earlier) << "written while the game runs";
        ASSERT_TRUE(writer.Close(error)) << error;
    }
    EXPECT_EQ(text().substr(0, 4), "RIFF");
    // Four frames of 2 channels at 2 bytes make the 16 after the header, so nothing of the earlier
    // text remains.
    EXPECT_EQ(text().size(), 44u + 16u);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
    EXPECT_EQ(files, 1u) << "no temporary is left";
}

}  // namespace
}  // namespace tw

// Sound sources and clips.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace tw {
namespace {

// A mixer stand-in that writes down what it is told.
class RecordingBackend : public AudioBackend {
public:
    std::vector<std::string> calls;
    // Leaves out what is at its default, so a plain start reads "play victory 1.00". Numbers are
    // cut to four characters: 0.500000 becomes 0.50, but a pan of -0.500000 becomes -0.5. Ids
    // start at 1, so 0 is not handed out.
    VoiceId Play(const SoundClipPtr& clip, const VoiceSetting& setting) override {
        calls.push_back("play " + clip->name() + " " + std::to_string(setting.volume).substr(0, 4) +
                        (setting.loop ? " loop" : "") + (setting.time == SoundTime::Real ? " real" : "") +
                        (setting.pan != 0 ? " pan " + std::to_string(setting.pan).substr(0, 4) : ""));
        return ++last;
    }
    void SetVolume(VoiceId, float volume) override { calls.push_back("volume " + std::to_string(volume).substr(0, 4)); }
    void SetPan(VoiceId, float pan) override { calls.push_back("pan " + std::to_string(pan).substr(0, 4)); }
    void SetLoop(VoiceId, bool loop) override { calls.push_back(loop ? "loop" : "once"); }
    void Pause(VoiceId) override { calls.push_back("pause"); }
    void Resume(VoiceId) override { calls.push_back("resume"); }
    void Stop(VoiceId) override { calls.push_back("stop"); }
    // Left out of the log, so the expected lists do not mention it.
    void HoldGameTime(bool) override {}
    VoiceId last = 0;
};

// A silent clip at 1000 samples a second, one for each millisecond.
SoundClipPtr Clip(const char* name, float seconds) {
    return std::make_shared<SoundClip>(name, 1000, std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 1000)));
}

class AudioTest : public ::testing::Test {
protected:
    // The small allowance keeps rounding in the running sum from adding a step: 0.4 s is 8 steps
    // of 0.05 s.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) world.Step(0.05f);
    }
    // Has to stay first: the two members below are built from it, and members are initialised in
    // the order they are declared.
    World world;
    SceneObject& object = world.CreateObject("UIManager");
    SoundSource& source = object.Attach<SoundSource>();
};

TEST_F(AudioTest, OneShotEndsAfterItsLengthAndLoopsGoOn) {
    source.SetClip(Clip("hit", 0.3f));
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    Run(0.4f);
    EXPECT_FALSE(source.isPlaying());
    source.SetLoop(true);
    source.Play();
    Run(1.f);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, SilentRunKeepsTheSameStateAsTheMixer) {
    RecordingBackend mixer;
    AudioBackend::Install(&mixer);
    source.SetClip(Clip("menu", 2));
    source.SetLoop(true);
    source.SetVolume(0.5f);
    source.Play();
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(source.isPaused());
    source.Resume();
    source.SetLoop(false);  // the voice that sounds hears it
    source.SetLoop(false);
    source.SetClip(Clip("battle1", 2));  // a different clip stops the source
    EXPECT_FALSE(source.isPlaying());
    // Nothing sounds any more, so the mixer is not told; the source keeps the value, held to at
    // most 1.
    source.SetVolume(3);
    // The mixer is a local object, so it is taken out before the test ends and it is destroyed.
    AudioBackend::Install(nullptr);
    // The volume set before Play travels with the play call, and the second SetLoop(false) adds no
    // line because nothing changed.
    EXPECT_EQ(mixer.calls, (std::vector<std::string>{"play menu 0.50 loop", "pause", "resume", "once", "stop"}));
    EXPECT_EQ(source.volume(), 1.f);
}

TEST_F(AudioTest, SameClipAgainChangesNothingAndDeactivationStops) {
    const SoundClipPtr music = Clip("menu", 2);
    source.SetClip(music);
    source.SetLoop(true);
    source.Play();
    // The same clip object as before, so the source carries on; another clip would have stopped
    // it.
    source.SetClip(music);
    EXPECT_TRUE(source.isPlaying());
    object.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play();  // an inactive object plays nothing
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, AClipToFollowPlaysWhenTheOneBeforeEndsAndIsForgottenOnAnyChange) {
    RecordingBackend mixer;
    AudioBackend::Install(&mixer);
    source.SetClip(Clip("victory", 0.5f));
    source.Play();
    source.PlayNext(Clip("menu", 2), true);
    // 0.45 s is just short of the 0.5 s clip, and the next 0.1 s crosses its end.
    Run(0.45f);
    EXPECT_EQ(source.clip()->name(), "victory") << "heard whole";
    Run(0.1f);
    EXPECT_EQ(source.clip()->name(), "menu");
    EXPECT_TRUE(source.isPlaying());
    EXPECT_TRUE(source.loop());
    source.PlayNext(Clip("battle1", 2), false);
    Run(3);
    EXPECT_EQ(source.clip()->name(), "menu") << "a loop never ends by itself";
    source.SetClip(Clip("defeat", 0.5f));
    source.SetLoop(false);
    source.PlayNext(Clip("menu", 2), true);
    // The source is already silent after SetClip, so this adds no "stop" to the log. It only drops
    // the clip queued the line before.
    source.Stop();
    source.Play();
    Run(1);
    AudioBackend::Install(nullptr);
    EXPECT_FALSE(source.isPlaying()) << "stopped, it forgot what was to follow";
    EXPECT_EQ(mixer.calls,
              (std::vector<std::string>{"play victory 1.00", "stop", "play menu 1.00 loop", "stop", "play defeat 1.00",
                                        "stop"}));
}

TEST_F(AudioTest, MusicPlaysOnWhileTheGameIsPausedAndBattleSoundsHold) {
    // Game time stands still while real time runs. The source on real time gets through its 0.5 s
    // clip in 0.6 s; the fuse, left on the default, does not move from 0.
    world.clock().timeScale = 0;
    source.time = SoundTime::Real;
    source.SetClip(Clip("defeat", 0.5f));
    source.Play();
    SoundSource& fuse = object.Attach<SoundSource>(Clip("fuse", 0.5f));
    fuse.Play();
    Run(0.6f);
    EXPECT_FALSE(source.isPlaying());  // real time ran out the clip
    EXPECT_TRUE(fuse.isPlaying()) << "held where it was";
    EXPECT_FLOAT_EQ(fuse.playPosition(), 0);
}

TEST(SoundClipMadeOnDemand, KnowsItsLengthAtOnceAndMakesItsSamplesOnce) {
    // Atomic because the samples may be made on a worker thread while the test reads the count.
    std::atomic<int> made{0};
    const SoundClip clip("late", 1000, 500, [&made] {
        ++made;
        return std::vector<std::int16_t>(500, 7);
    });
    // 500 samples at 1000 a second: the length follows from the numbers given, without making the
    // sound.
    EXPECT_FLOAT_EQ(clip.length(), 0.5f);
    EXPECT_FALSE(clip.ready());
    EXPECT_EQ(made, 0) << "a silent run never pays for the samples";
    clip.Prepare();
    EXPECT_EQ(clip.samples().size(), 500u);  // waits for the worker, or makes them itself
    clip.Prepare();
    EXPECT_TRUE(clip.ready());
    EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace tw

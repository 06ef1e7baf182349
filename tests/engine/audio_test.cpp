/*
 * Checks sound in three ways: by listening to the mixed output through a loopback, by asking a
 * source whether it still plays when no device is open, and by reading the samples of the clips
 * themselves.
 */
#include "engine/audio/audio.h"

#include <sndfile.h>

#include "engine/audio/audio_source.h"
#include "support/engine_test.h"
#include "support/listener.h"

namespace {

using namespace engine;

using AudioTest = EngineTest;

TEST_F(AudioTest, MusicLoopsPausesAndFollowsTheSnapshot) {
    Audio::OpenLoopback();
    const auto listen = [this](float seconds) { return Listen(seconds, [this] { RunFrames(); }); };
    AudioSource& music = *Build(R"({"AudioSource": {"clip": "music/battle2", "group": "Music", "loop": true,
                                                    "playOnEnable": true}})")
                              .GetComponent<AudioSource>();
    // Listening past the clip's end first means that the sound heard next comes from a second
    // pass.
    listen(music.clip->seconds + 1);
    EXPECT_GT(listen(1), 0.05f);

    music.Pause();
    // This stretch is thrown away, so that what still sounds just after the pause is not measured.
    listen(0.2f);
    EXPECT_LT(listen(0.5f), 1e-4f);
    music.Play();
    EXPECT_GT(listen(0.5f), 0.05f);

    Mixer::TransitionTo("EffectsWithNoMusic", 0.5f);
    listen(0.7f);
    EXPECT_LT(listen(0.5f), 1e-4f);
    // The silence comes from the mixer; the source itself runs on.
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioTest, WithoutADeviceASourcePlaysForItsClipsLength) {
    AudioSource& source = *Build(R"({"AudioSource": {"clip": "sounds/Thunder_1"}})").GetComponent<AudioSource>();
    // At scale 0 the clip must still end, so its length is not counted in game time.
    Time::SetScale(0);
    source.Play();
    RunSeconds(source.clip->seconds - 0.1f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

std::vector<float> ReadSamples(const AudioClip& clip) {
    SF_INFO info{};
    SNDFILE* file = sf_open(clip.file.c_str(), SFM_READ, &info);
    // Channels are interleaved, while sf_readf_float counts frames, so the buffer holds frames
    // times channels.
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    return samples;
}

TEST_F(AudioTest, NoClipIsSilentOrClipsAndEveryLoopCloses) {
    for (const char* folder : {"sounds", "music"}) {
        ASSERT_FALSE(AudioClip::InFolder(folder).empty());
        for (const AudioClip* clip : AudioClip::InFolder(folder)) {
            SCOPED_TRACE(clip->file);
            const std::vector<float> samples = ReadSamples(*clip);
            EXPECT_GT(Peak(samples), 0.02f);
            EXPECT_LT(Peak(samples), 0.95f);
            if (std::string(folder) != "music" || clip->name == "victory" || clip->name == "defeat") continue;
            EXPECT_GE(clip->seconds, 45);
            // Carries on the line through the last two left samples of a stereo clip: 0.10 then
            // 0.12 gives 0.14, which the first sample must meet within 0.03.
            const float nextOnTheLeft = 2 * samples.end()[-2] - samples.end()[-4];
            EXPECT_NEAR(samples.front(), nextOnTheLeft, 0.03f) << "the seam clicks";
            EXPECT_GT(Peak(std::span(samples).last(20000)), 0.01f) << "the loop ends in silence";
        }
    }
}

}  // namespace

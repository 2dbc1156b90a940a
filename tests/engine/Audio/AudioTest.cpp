/*
 * Plays clips through the engine's audio and measures what comes out of a loopback mix, so no
 * sound card is needed. Listen is the base of it: it advances the game and mixes sound for the
 * same time, keeping the peak of each side. Hear restarts a source around it, and SecondsUntilDone
 * counts frames with it. Tests that measure loudness open the loopback first, then compare peaks
 * as ratios to a full-volume one, so the clips' own loudness drops out.
 */
#include <algorithm>
#include <cmath>

#include "engine/Assets/Assets.h"
#include "engine/Audio/Audio.h"
#include "engine/Audio/AudioListener.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Scene/Scenes.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

/// The loudest sample on each side.
struct Peaks {
    float left = 0;
    float right = 0;
};

class AudioTest : public Testing::EngineTest {
protected:
    static AudioSource& MakeSource(const std::string& name) {
        auto& source = Object::Create(name).AddComponent<AudioSource>();
        source.SetClip(Asset<AudioClip>::Load("sounds/" + name + ".wav"));
        return source;
    }

    Peaks Listen(float seconds) {
        Peaks peaks;
        for (int frame = 0; frame < RoundToInt(seconds / FrameTime); ++frame) {
            // One game step goes with one frame of mixed sound, so the two clocks stay together. A
            // mix longer or shorter than the step would upset the timing tests.
            Step();
            const std::vector<float> samples = Audio::MixLoopback(FrameTime);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                // Samples are interleaved, left first.
                float& peak = i % 2 == 0 ? peaks.left : peaks.right;
                peak = std::max(peak, std::abs(samples[i]));
            }
        }
        return peaks;
    }

    /// Plays the source from its start, once whatever came before has died away.
    Peaks Hear(AudioSource& source) {
        source.Stop();
        Listen(0.1f);
        source.Play();
        return Listen(0.6f);
    }

    float SecondsUntilDone(const AudioSource& source) {
        int frames = 0;
        // The cap of 600 frames ends the wait for a source that never stops.
        for (; source.IsPlaying() && frames < 600; ++frames) Listen(FrameTime);
        return static_cast<float>(frames) * FrameTime;
    }
};

TEST_F(AudioTest, KeepsTheSameTimeWithAndWithoutADevice) {
    AudioSource& source = MakeSource("Moo");
    const float length = source.Clip()->Length();
    const auto measure = [&] {
        std::vector<float> times;
        // An earlier run leaves the pitch at 2, so it has to be set back before measuring again.
        source.SetPitch(1);
        source.Play();
        Listen(0.25f);
        source.Pause();
        EXPECT_FALSE(source.IsPlaying());
        // These two seconds of pause must not show up in the measured time.
        Listen(2);
        source.Resume();
        times.push_back(SecondsUntilDone(source));
        source.SetPitch(2);
        source.PlayDelayed(0.5f);
        times.push_back(SecondsUntilDone(source));
        return times;
    };

    const std::vector<float> silent = measure();
    // A quarter of a second was played before the pause, so that much is missing from the rest.
    EXPECT_NEAR(silent[0], length - 0.25f, 3 * FrameTime);
    // The delay is not shortened by the pitch, while the clip at double pitch takes half its
    // length.
    EXPECT_NEAR(silent[1], 0.5f + length / 2, 3 * FrameTime);
    ASSERT_TRUE(Audio::OpenLoopback());
    // The first run had no loopback open and this one has. The times are compared exactly, as both
    // are whole numbers of frames.
    EXPECT_EQ(measure(), silent);
}

TEST_F(AudioTest, VolumeGroupAndMuteScaleWhatIsHeard) {
    ASSERT_TRUE(Audio::OpenLoopback());
    AudioSource& source = MakeSource("Moo");
    const float full = Hear(source).left;
    ASSERT_GT(full, 0.05f);

    AudioMixer::SetVolume("volume_bgm", -80);
    source.SetVolume(0.5f);
    // Turning the music group down leaves this source alone, so just its own volume of 0.5 shows.
    EXPECT_NEAR(Hear(source).left / full, 0.5f, 0.01f);
    AudioMixer::SetVolume("volume_effect", -20);
    // -20 dB is a factor of 0.1, and 0.5 * 0.1 = 0.05.
    EXPECT_NEAR(Hear(source).left / full, 0.05f, 0.001f);
    source.SetMute(true);
    EXPECT_EQ(Hear(source).left, 0);

    source.SetMute(false);
    source.SetGroup(AudioGroup::Music);
    EXPECT_EQ(Hear(source).left, 0);
    AudioMixer::SetVolume("volume_bgm", 0);
    EXPECT_GT(Listen(0.1f).left, 0.01f) << "it joins in where it has got to";
    AudioMixer::SetVolume("volume_bgm", -80);
    // Gives the change of volume two frames to take hold before complete silence is demanded.
    Listen(2 * FrameTime);
    EXPECT_EQ(Listen(0.05f).left, 0);
    EXPECT_THROW(AudioMixer::SetVolume("volume", 0), std::invalid_argument);
}

TEST_F(AudioTest, OneShotsAddUpToALimit) {
    ASSERT_TRUE(Audio::OpenLoopback());
    AudioSource& source = MakeSource("Pop");
    const float single = Hear(source).left;
    for (const int count : {3, 50}) {
        for (int i = 0; i < count; ++i) source.PlayOneShot(source.Clip(), 0.5f);
        // Shots beyond the limit add nothing. Three at half volume give 3 / 2 = 1.5 times the
        // single peak.
        const float heard = std::min<float>(count, AudioSource::MaxOneShots);
        EXPECT_NEAR(Listen(0.3f).left / single, heard / 2, 0.05f);
        // One-shots do not count as the source playing.
        EXPECT_FALSE(source.IsPlaying());
    }
}

TEST_F(AudioTest, ALoopOutlastsItsClipAndItsSamplesButNotItsObject) {
    ASSERT_TRUE(Audio::OpenLoopback());
    AudioSource& source = MakeSource("Pop");
    source.SetLoop(true);
    source.SetPlayOnEnable(true);
    source.Object().SetActive(false);
    // Playing on an inactive object has to stay silent. The sound heard later comes from play on
    // enable.
    source.Play();
    EXPECT_EQ(Listen(0.1f).left, 0);

    source.Object().SetActive(true);
    // Lets the first pass go by, so that what is heard next comes from the loop.
    Listen(1);
    EXPECT_GT(Listen(0.2f).left, 0.03f);
    source.Clip()->UnloadAudioData();
    Listen(0.1f);
    // Unloading the samples under a playing source must not cut it off.
    EXPECT_GT(Listen(0.2f).left, 0.03f);

    source.Object().Destroy();
    Listen(0.1f);
    EXPECT_EQ(Listen(0.2f).left, 0);
}

TEST_F(AudioTest, APlacedSourceFadesAndPans) {
    ASSERT_TRUE(Audio::OpenLoopback());
    Object::Create("Ears").AddComponent<AudioListener>();
    AudioSource& source = MakeSource("Pop");
    source.SetSpatialBlend(1);
    source.SetMinDistance(2);
    source.SetMaxDistance(10);
    const auto hearAt = [&](Vec3 place) {
        source.Object().SetPosition(place);
        return Hear(source);
    };

    const float full = hearAt({0, 0, 1}).left;
    // Beyond the minimum distance the default rolloff is the ratio of distances: 2 / 8 = 0.25.
    EXPECT_NEAR(hearAt({0, 0, 8}).left / full, 0.25f, 0.01f);
    source.SetRolloffMode(AudioRolloffMode::Linear);
    // Linear rolloff falls from 1 at distance 2 to 0 at 10, so at 6 it gives (10 - 6) / (10 - 2) =
    // 0.5.
    EXPECT_NEAR(hearAt({0, 0, 6}).left / full, 0.5f, 0.01f);
    EXPECT_EQ(hearAt({0, 0, 11}).left, 0);
    const Peaks onTheRight = hearAt({2, 0, 0});
    EXPECT_GT(onTheRight.right, 2 * onTheRight.left);
}

TEST_F(AudioTest, AFaultyFileIsRefusedByName) {
    const std::string good = Assets::ReadText("sounds/Pop.wav").value();
    // The first cut at 30 bytes ends inside the header, the one at 100 within the samples. Byte 22
    // holds the low byte of the channel count in a plain WAV header, so that file claims no
    // channels. An empty entry is never written and stands for a missing file.
    const std::pair<std::string, std::string> files[] = {
        {"Text.wav", "This is not a sound at all."},
        {"NoData.wav", good.substr(0, 30)},
        {"Short.wav", good.substr(0, 100)},
        {"NoChannels.wav", std::string(good).replace(22, 1, 1, '\0')},
        {"Missing.wav", ""},
    };
    for (const auto& [name, bytes] : files) {
        if (!bytes.empty()) WriteAsset(name, bytes);
        try {
            AudioClip::Load(name);
            ADD_FAILURE() << name << " was loaded";
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
        }
    }
}

TEST_F(AudioTest, AClipSoundsOnlyTheCuesThatItsActorListsAndAsRarelyAsAsked) {
    Scenes::Add(R"([{"name": "Hen", "AudioSource": {},
        "SoundCues": {"source": ".", "cues": [{"name": "Cluck", "clip": "sounds/Cluck.wav", "every": 2}]},
        "Animator": {"controller": {"layers": [[{"name": "Peck", "clip": {"length": 2, "events": [
            {"time": 0.1, "call": "Sound", "with": "Step"}, {"time": 0.2, "call": "Sound", "with": "Cluck"},
            {"time": 1, "call": "Sound", "with": "Cluck"}]}}]]}}}])");
    const AudioSource& source = Find<AudioSource>("Hen");
    const auto sounds = [&] { return source.IsPlaying(); };
    // Step is not among the cues and is ignored. With "every" at 2 the Cluck at 0.2 s is passed
    // over and the second one, at 1 s, sounds, which falls within the next 0.3 s.
    EXPECT_FALSE(RunUntil(sounds, 0.9));
    EXPECT_TRUE(RunUntil(sounds, 0.3));
}

TEST_F(AudioTest, EveryShippedSoundIsAudibleAndLeavesHeadroom) {
    int count = 0;
    for (const std::string& path : Assets::List("sounds")) {
        if (!path.ends_with(".wav")) continue;
        SCOPED_TRACE(path);
        ++count;
        const auto clip = AudioClip::Load(path);
        const std::vector<std::int16_t> samples = clip->Wave().ReadSamples();
        const auto [low, high] = std::ranges::minmax(samples);
        // The negation is done as an int, so a lowest sample of -32768 does not overflow.
        const float peak = static_cast<float>(std::max<int>(-low, high)) / 32768;
        EXPECT_GT(peak, 0.03f);
        // Three sounds peaking together still stay below full scale: 3 * 0.26 = 0.78.
        EXPECT_LT(peak, 0.26f);
        EXPECT_GT(clip->Length(), path.starts_with("sounds/Music") ? 45 : 0.03f);
        const int channels = clip->Wave().Channels();
        // Compares the first channel in the first and last frames, since a jump between them would
        // be heard when the clip loops.
        EXPECT_NEAR(samples.front(), *(samples.end() - channels), 300) << "it clicks at its ends";
    }
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace Engine

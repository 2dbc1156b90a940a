/*
 * Drives the audio manager through scene objects and simulated time, checking what sources and
 * handles report rather than any sound. The first two tests cover pooled effects and looping
 * background lists. The third works on a cache object of its own, with copies of one shipped
 * sound. The last restarts the engine to see which settings survive.
 */
#include <gmock/gmock.h>

#include "engine/Assets/Assets.h"
#include "engine/Core/Text.h"
#include "framework/Core/Audio/AudioManager.h"
#include "tests/support/EngineTest.h"

namespace Quillbarn::Core::Audio {
namespace {

using namespace Engine;
using AudioManagerTest = Testing::EngineTest;

const std::string Pop = "sounds/Pop.wav";
const std::string Coin = "sounds/Coin.wav";

TEST_F(AudioManagerTest, EffectsShareThePoolAndStopByKey) {
    AudioManager::Init(2, 0, 0);
    // The looping sound and the delayed one hold both pooled sources, so the third request gets a
    // handle that isn't playing. The spread of 999 comes back as 360.
    const AudioPlayInfo kitchen =
        AudioManager::PlaySFX("kitchen", Pop, {.loop = true}, {.WorldPosition = {1, 2, 3}, .Spread = 999});
    const AudioPlayInfo once = AudioManager::PlaySFX(Coin, {.delay = 1});
    EXPECT_FALSE(AudioManager::PlaySFX(Pop).IsPlaying());
    EXPECT_EQ(CountLogged("Need more SFX's Source !"), 1);
    EXPECT_EQ(kitchen.Source()->Spread(), 360);
    EXPECT_EQ(once.Source()->MaxDistance(), 500);

    RunFor(1);
    EXPECT_TRUE(once.IsPlaying());
    RunFor(2);
    const AudioPlayInfo again = AudioManager::PlaySFX(Coin);
    ASSERT_EQ(again.Source(), once.Source());
    // Both handles refer to one reused source, so stopping the finished playback must not cut off
    // the newer one.
    AudioManager::StopAudio_PlayInfo(once);
    EXPECT_TRUE(kitchen.IsPlaying());
    AudioManager::StopAudio_TargetKey("kitchen");
    EXPECT_FALSE(kitchen.IsPlaying());
    EXPECT_TRUE(again.IsPlaying());
}

TEST_F(AudioManagerTest, APlayListSkipsWhatIsMissingAndGoesRound) {
    AudioManager::PlayBGMList({Pop, "sounds/Missing.wav", "", Coin}, 1, 1, true);
    const AudioSource& music = Find<AudioSource>("BGM");
    // With two of the four entries unusable, the order heard is Pop, Coin, then Pop again.
    for (const std::string& next : {Pop, Coin, Pop}) {
        EXPECT_TRUE(RunUntil([&] { return music.Clip() == Asset<AudioClip>::Load(next); }, 3)) << next;
    }
    AudioManager::PlayBGM(Coin, {});
    RunFor(3);
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
}

TEST_F(AudioManagerTest, AFullCacheKeepsWhatIsPlayingAndWhatIsUsedMost) {
    const auto path = [](int number) { return Text::Format("sounds/Copy{0}.wav", number); };
    for (int number = 0; number < 16; ++number) WriteAsset(path(number), *Assets::ReadText(Pop));
    CacheAudio cache(10, 5);
    for (int number = 0; number < 15; ++number) cache.Cache(path(number), false);

    AudioSource& source = Object::Create("Source").AddComponent<AudioSource>();
    // Copy 1 is chained twice and survives the trim to eight entries. Copy 0 is chained once but
    // is playing, which keeps it even when the priority clear below removes Copy 1.
    for (int use = 0; use < 2; ++use) cache.GetClipInfo(path(1), false)->Chain(source);
    source.SetClip(cache.GetClipInfo(path(0), false)->Clip());
    source.Play();
    cache.GetClipInfo(path(0), false)->Chain(source);

    cache.Cache(path(15), false);
    EXPECT_EQ(cache.Count(), 8);
    EXPECT_TRUE(cache.Contains(path(1)));
    cache.ClearAudio_BasedOnPriority(0);
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_TRUE(cache.Contains(path(0)));
}

TEST_F(AudioManagerTest, MutingOutlastsARestartAndTheListenerFollowsItsTarget) {
    AudioManager::SetIsMuteSFX(true);
    Restart();
    EXPECT_TRUE(AudioManager::PlaySFX(Pop).Source()->Mute());
    EXPECT_FALSE(AudioManager::PlayBGM(Pop).Source()->Mute());

    Object& chef = Object::Create("Chef");
    AudioManager::SetListener_AutoPositioning(chef);
    chef.SetPosition({4, 0, 2});
    chef.Destroy();
    Step(3);
    EXPECT_EQ(Find("Listener").Position(), Vec3(4, 0, 2));
}

}  // namespace
}  // namespace Quillbarn::Core::Audio

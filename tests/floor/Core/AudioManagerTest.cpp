/*
 * Plays music and an effect through the one AudioManager and watches the Music source's volume and
 * playing state as time runs on. The steps build on each other: the track started first is still
 * the current one when it is asked for again and when the effect interrupts it.
 */
#include "../FloorTest.h"
#include "engine/Animation/Tween.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "floor/Scripts/Core/AudioManager.h"

namespace Pebblewick::Tinderfall {
namespace {

using namespace Engine;

TEST_F(FloorTest, MusicFadesBetweenTracksAndWaitsForAnEffect) {
    Scenes::Add(R"([{"template": "Floor/Audio"}, {"template": "Floor/Audio"}])");
    Step();
    // Two copies of the template are loaded, and only one manager may remain.
    EXPECT_EQ(Scenes::FindAll<AudioManager>().size(), 1u);
    const AudioSource& music = Find<AudioSource>("Music");
    const auto tune = Asset<AudioClip>::Load("sounds/MusicFloor.wav");
    AudioManager::Instance()->PlayBGM(tune);
    RunFor(0.6);
    EXPECT_LT(music.Volume(), 0.3f);
    EXPECT_FALSE(music.IsPlaying());
    // Comes while the music is silent between two fades. Killing the tweens must not leave it
    // there.
    Tweens::KillAll();  // as a floor does when it closes
    RunFor(1);
    EXPECT_EQ(music.Volume(), 1);

    AudioManager::Instance()->PlayBGM(tune, false, false);
    EXPECT_TRUE(music.Loop()) << "the same track goes on as it was";

    AudioManager::Instance()->PlaySFX(AudioID::Magical, true);
    EXPECT_FALSE(music.IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return music.IsPlaying(); }));
    // The music comes back quietly and fades in, instead of returning at full volume.
    EXPECT_LT(music.Volume(), 0.1f);
    RunFor(0.8);
    EXPECT_EQ(music.Volume(), 1);
}

}  // namespace
}  // namespace Pebblewick::Tinderfall

/*
 * Runs fittings of a floor over time: a door, a fryer's moving props, an object pool and the
 * music. Each test loads just the templates it needs, and the fryer also needs an open floor.
 * Movement and fades are checked after RunFor or within the limit of RunUntil, so the waits must
 * outlast the animations they cover.
 */
#include "FloorTest.h"
#include "engine/Animation/Tween.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "floor/Scripts/Core/AudioManager.h"
#include "floor/Scripts/Core/PoolManagerEx.h"
#include "floor/Scripts/Unlockables/Unlockable.h"

namespace Pebblewick::Tinderfall {
namespace {

using namespace Engine;

TEST_F(FloorTest, ADoorSwingsAwayFromTheFirstComerAndShutsBehindTheLast) {
    Scenes::Add(R"([{"template": "Floor/Parts/Door"},
                    {"name": "Comer", "at": [0, 0, 9], "row": {"count": 2, "step": [0, 0, 1]}, "DoorTrigger": {},
                     "SphereCollider": {"radius": 0.2, "isTrigger": true, "isMoving": true}}])");
    const struct {
        const char* who;
        float z;
        float angle;
    } moves[] = {
        {"Comer1", 0.8f, 90}, {"Comer2", -0.8f, 90}, {"Comer1", 9, 90}, {"Comer2", 9, 0}, {"Comer1", -0.8f, -90}};
    for (const auto& [who, z, angle] : moves) {
        Find(who).SetPosition({0.5f, 0.5f, z});
        RunFor(0.7);
        // The angles are compared around the circle, since -90 may be read back as 270.
        EXPECT_NEAR(DeltaAngle(angle, Find("Leaf").LocalEulerAngles().y), 0, 0.1f) << who << " at " << z;
    }
}

TEST_F(FloorTest, AFryerMovesOneKindOfPropAtEachLevel) {
    Open({});
    Scenes::Add(R"([{"template": "Floor/Stations/Fryer"}])");
    const char* props[] = {"Fryer/Ring1", "Fryer/Floating/Ring1", "Fryer/Belt/Doughnut1"};
    for (const char* moving : props) {
        // Each call raises the level by one, which shows the next prop in the list and hides the
        // others.
        Find<Unlockable>("Fryer").Unlock(true);
        for (const char* prop : props) EXPECT_EQ(Find(prop).IsActive(), prop == moving) << prop;
        const Vec3 start = Find(moving).Position();
        // Going away and coming back twice proves a repeating movement; a single trip could also
        // be one that stops.
        for (int round = 0; round < 2; ++round) {
            EXPECT_TRUE(RunUntil([&] { return distance(Find(moving).Position(), start) > 0.5f; }, 6)) << moving;
            EXPECT_TRUE(RunUntil([&] { return distance(Find(moving).Position(), start) < 0.1f; }, 6)) << moving;
        }
    }
}

TEST_F(FloorTest, APoolLendsItsOldestCopyGrowsAndWarns) {
    Scenes::Add(R"([{"PoolManagerEx": {"pools": [{"Prefab": "Floor/Goods/Trash", "Size": 2}]}}, {"name": "Stray"}])");
    Step();
    PoolManagerEx& pools = *PoolManagerEx::Instance();
    // The pool goes by the name Trash, without the path of its prefab.
    const auto first = pools.SpawnObject("Trash", {1, 2, 3});
    pools.ReturnObject(*first);
    EXPECT_NE(pools.SpawnObject("Trash"), first);
    // With one copy waiting, the returned one was queued behind it and comes out on the second
    // call.
    EXPECT_EQ(pools.SpawnObject("Trash"), first);
    EXPECT_EQ(first->Position(), Vec3(1, 2, 3));
    // The pool of two is empty here, so it grows by a copy that must be active like the others.
    EXPECT_TRUE(pools.SpawnObject("Trash")->IsActive());
    // An unknown name gives nothing back and leaves a warning; so does returning an object that
    // belongs to no pool.
    EXPECT_FALSE(pools.SpawnObject("Soup"));
    pools.ReturnObject(Find("Stray"));
    EXPECT_EQ(CountLogged("Instantiating Trash because pool is empty!"), 1);
    EXPECT_EQ(CountLogged("Pool with name Soup doesn't exist!"), 1);
    EXPECT_EQ(CountLogged("No pool found for object: Stray"), 1);
}

TEST_F(FloorTest, MusicFadesBetweenTracksAndWaitsForAnEffect) {
    Scenes::Add(R"([{"template": "Floor/Audio"}, {"template": "Floor/Audio"}])");
    Step();
    EXPECT_EQ(Scenes::FindAll<AudioManager>().size(), 1u);
    const AudioSource& music = Find<AudioSource>("Music");
    const auto tune = Asset<AudioClip>::Load("sounds/MusicFloor.wav");
    AudioManager::Instance()->PlayBGM(tune);
    RunFor(0.6);
    EXPECT_LT(music.Volume(), 0.3f);
    // After 0.6 seconds the change of track is at its silent point, with the new tune not yet
    // started.
    EXPECT_FALSE(music.IsPlaying());
    Tweens::KillAll();  // as a floor does when it closes
    RunFor(1);
    EXPECT_EQ(music.Volume(), 1);

    AudioManager::Instance()->PlayBGM(tune, false, false);
    // Asking for the current track again changes nothing, so the false flags must not reach the
    // source.
    EXPECT_TRUE(music.Loop()) << "the same track goes on as it was";

    AudioManager::Instance()->PlaySFX(AudioID::Magical, true);
    EXPECT_FALSE(music.IsPlaying());
    // The music waits for the effect to end. The checks after this need it playing, so a timeout
    // stops the test.
    ASSERT_TRUE(RunUntil([&] { return music.IsPlaying(); }));
    EXPECT_LT(music.Volume(), 0.1f);
    RunFor(0.8);
    EXPECT_EQ(music.Volume(), 1);
}

}  // namespace
}  // namespace Pebblewick::Tinderfall

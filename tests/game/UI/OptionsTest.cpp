/*
 * Changes options through the popup's controls and checks the effect where it lands: in the mixer,
 * the frame rate, the volume stack and the language of a label. The options are kept as one JSON
 * record among the preferences, and the same expectations run again after a restart and after
 * travel to another map. A damaged record and the lookup of interface sounds are covered as well.
 */
#include "ScreenTest.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Platform/Device.h"
#include "engine/Platform/Screen.h"
#include "engine/Render/AmbientOcclusion.h"
#include "engine/Render/VolumeStack.h"
#include "engine/UI/Controls/Toggle.h"
#include "game/Managers/OptionManager.h"
#include "game/Managers/SoundManager.h"
#include "game/UI/CustomButton/SlideToggleButton.h"

namespace {

using namespace Engine;

class OptionsTest : public Testing::ScreenTest {
protected:
    static bool OcclusionIsDrawn() {
        // The stack is updated first, at the origin, so that the answer reflects the current
        // options and not an earlier frame's blend.
        VolumeStack::Current().Update(Vec3(0));
        const auto* occlusion = VolumeStack::Current().Get<AmbientOcclusion>();
        return occlusion && occlusion->IsActive();
    }

    // The state after each control has been used once from its default. Both volumes at -80 mean
    // silence.
    static void ExpectEverythingChanged() {
        EXPECT_EQ(AudioMixer::Volume("volume_bgm"), -80);
        EXPECT_EQ(AudioMixer::Volume("volume_effect"), -80);
        EXPECT_FALSE(OptionManager::Instance()->IsOnVibrate());
        EXPECT_TRUE(OcclusionIsDrawn());
        EXPECT_EQ(Screen::TargetFrameRate(), 45);
        EXPECT_EQ(TextOf("OptionsButton/Text"), "설정");
    }
};

TEST_F(OptionsTest, EveryOptionTakesEffectAtOnceAndSurvivesTravelAndARestart) {
    EXPECT_FALSE(OcclusionIsDrawn());
    Tap("OptionsButton");
    // Opening the popup sets its controls to the current values, and that must not count as a
    // change and write a record.
    EXPECT_FALSE(Prefs::HasKey("OptionData"));
    for (const char* control :
         {"Music/Switch", "Sound/Switch", "Vibration/Switch", "SoftShadows/Switch", "Rate45", "Following"}) {
        Tap(control);
    }
    ExpectEverythingChanged();
    EXPECT_FALSE(Find<Toggle>("Rate60").IsOn());
    // Compared as exact text, so renaming or reordering the saved fields fails here. The language
    // is stored as a number, 0 for the Korean shown above.
    EXPECT_EQ(Prefs::GetString("OptionData"),
              R"({"IsOnMusic":false,"IsOnSound":false,"IsOnVibrate":false,"IsOnHBAO":true,)"
              R"("TargetFrameRate":45,"SelectLanguage":0})");
    Relaunch();
    ExpectEverythingChanged();
    LoadScene("Map_02");
    ExpectEverythingChanged();

    Tap("OptionsButton");
    EXPECT_TRUE(Find<Toggle>("Rate45").IsOn());
    EXPECT_FALSE(Find<SlideToggleButton>("Music/Switch").IsOn());
    Tap("Previous");
    EXPECT_EQ(TextOf("OptionsButton/Text"), "Options");
}

TEST_F(OptionsTest, WithoutAReadableRecordTheDeviceChoosesTheLanguage) {
    // Korean has its own texts; Japanese has none here and falls back to English.
    for (const auto& [device, text] :
         {std::pair(SystemLanguage::Korean, "설정"), {SystemLanguage::Japanese, "Options"}}) {
        Prefs::SetString("OptionData", "{broken");
        Device::SetLanguage(device);
        // The managers outlive a scene load, so they must be destroyed for the next load to build
        // new ones that read the broken record. The step lets the destruction finish first.
        Find("DontDestroyManagers").Destroy();
        Step();
        LoadScene("Map_01");
        EXPECT_EQ(TextOf("OptionsButton/Text"), text);
        EXPECT_EQ(TakeError("OptionData"), 1);
        // The unreadable text is kept under a second key, so writing fresh options does not lose
        // it.
        EXPECT_EQ(Prefs::GetString("OptionData.damaged"), "{broken");
    }
}

TEST_F(OptionsTest, SoundsArePlayedByName) {
    const auto& source = Find<AudioSource>("DontDestroyManagers/Interface");
    // Names match whatever their case: "merge" finds Merge.wav. The delayed sound must not reach
    // the source before its half second is over, which is why the clip is checked both before and
    // after.
    SoundManager::Instance()->PlaySoundUI("merge");
    SoundManager::Instance()->PlaySoundUI("Open");
    SoundManager::Instance()->PlaySoundUIWithDelay("summon", 0.5f);
    EXPECT_EQ(source.Clip(), Asset<AudioClip>::Load("sounds/Merge.wav"));
    RunFor(0.6);
    EXPECT_EQ(source.Clip(), Asset<AudioClip>::Load("sounds/Summon.wav"));
    EXPECT_TRUE(Find<AudioSource>("DontDestroyManagers/Music").IsPlaying());
}

}  // namespace

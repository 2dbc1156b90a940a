/*
 * Plays each street map with sound looped back into the program and checks how loud it gets. A
 * component in the scene mixes each frame's sound and stores its peak, and a helper plays for a
 * while and reduces the peaks to a maximum and a share of sounding frames. The switches are
 * flipped in turn, so each recording depends on the flips before it.
 */
#include <algorithm>
#include <cmath>

#include "MapTest.h"
#include "engine/Audio/Audio.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Component.h"

namespace {

using namespace Engine;

/// Listens to the loopback device, and keeps the loudest sample of each frame.
class PeakMeter : public Component {
public:
    std::vector<float> peaks;

private:
    void OnLateFrame() override {
        float& peak = peaks.emplace_back(0.f);
        for (const float sample : Audio::MixLoopback(Time::UnscaledDelta())) peak = std::max(peak, std::abs(sample));
    }
};
ENGINE_COMPONENT(PeakMeter)

class MapSoundTest : public EachMapTest {
protected:
    static constexpr float Silence = 1e-3f;
    static constexpr float Audible = 0.02f;

    struct Recording {
        float peak;
        double soundingShare;  ///< Of its frames.
    };

    // Needs the Meter object in the scene and at least one frame of play, since an empty list has
    // no maximum and no share.
    Recording RecordPlay(int seconds) {
        std::vector<float>& peaks = Find<PeakMeter>("Meter").peaks;
        peaks.clear();
        driver.Run("play " + std::to_string(seconds));
        const auto sounding = std::ranges::count_if(peaks, [](float peak) { return peak > Silence; });
        return {std::ranges::max(peaks), static_cast<double>(sounding) / static_cast<double>(peaks.size())};
    }

    void Flip(const std::string& option) {
        driver.Run("tap OptionsButton\nwait 0.5\ntap " + option + "/Switch\nwait 0.5\ntap Panel/Close\nwait 0.5");
    }
};

TEST_P(MapSoundTest, PlayHasMusicAndEffectsThatDoNotClipAndObeyTheirSwitches) {
    ASSERT_TRUE(Audio::OpenLoopback());
    Drive::StartFullMap(driver, GetParam());
    Object::Create("Meter").AddComponent<PeakMeter>();
    EXPECT_LT(RecordPlay(60).peak, 1.f);

    Flip("Music");
    EXPECT_GT(RecordPlay(20).peak, Audible) << "the effects alone";
    // Music is already off, so this silences the rest, and the next flip brings back music alone.
    Flip("Sound");
    EXPECT_LT(RecordPlay(20).peak, Silence);
    Flip("Music");
    const Recording music = RecordPlay(10);
    EXPECT_GT(music.peak, Audible);
    EXPECT_GT(music.soundingShare, 0.95);
}

INSTANTIATE_TEST_SUITE_P(, MapSoundTest, testing::ValuesIn(Drive::StreetMaps), EachMapTest::Name);

}  // namespace

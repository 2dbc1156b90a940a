/*
 * Checks the safe area in each late frame, but sets anchors only after a change. The fitters share
 * one SafeRatios, which the first of them to run in a frame brings up to date. It stamps the frame
 * of a change, and a fitter whose own stamp is older sets its anchors anew through Span.
 */
#include "framework/UI/Util/SafeAreaFitter.h"

#include "engine/Core/Global.h"
#include "engine/Core/Time.h"
#include "engine/Platform/Screen.h"
#include "engine/UI/UIRect.h"

using AreaType = Quillbarn::UI::Util::SafeAreaFitter::AreaType;

void Engine::Codec<AreaType>::Read(const FieldReader& in, AreaType& sides) {
    const EnumTable& names = EnumTableOf(sides);
    std::int64_t flags = in.IsList() ? 0 : ReadEnum(in, names);
    // Names combine as bits: a list of Top and Left gives 1 | 4 = 5.
    for (size_t i = 0; in.IsList() && i < in.ElementCount(); ++i) flags |= ReadEnum(in.Element(i), names);
    sides = static_cast<AreaType>(flags);
}

namespace Quillbarn::UI::Util {

using namespace Engine;

ENGINE_COMPONENT(SafeAreaFitter)

namespace {

/// The safe area in fractions of the screen, read once a frame for all fitters.
struct SafeRatios {
    void Update(std::int64_t frame) {
        if (std::exchange(stampUpdate, frame) == frame) return;
        const Vec2 size(Screen::Width(), Screen::Height());
        const Rect area = Screen::SafeArea();
        // A screen without a size is skipped, since the ratios divide by it, and the last ones
        // stay.
        if ((area == safeArea && size == screen) || size.x <= 0 || size.y <= 0) return;
        stampCalc = frame;
        safeArea = area;
        screen = size;
        ratioMin = area.Min() / size;
        ratioMax = area.Max() / size;
    }

    std::int64_t stampUpdate = -1;
    std::int64_t stampCalc = -1;  ///< The frame of the last change.
    Rect safeArea;
    Vec2 screen{0};
    Vec2 ratioMin{0};
    Vec2 ratioMax{0};
};

}  // namespace

void SafeAreaFitter::OnLateFrame() {
    auto& safe = Global<SafeRatios>();
    safe.Update(Time::FrameCount());
    // A new fitter holds -1, so it sets its anchors as soon as there are ratios.
    if (stampSet >= safe.stampCalc) return;
    stampSet = Time::FrameCount();
    const Vec2 x = Span(AreaType::Left, AreaType::Right, safe.ratioMin.x, safe.ratioMax.x);
    const Vec2 y = Span(AreaType::Bottom, AreaType::Top, safe.ratioMin.y, safe.ratioMax.y);
    if (auto* rectangle = GetComponent<UIRect>()) rectangle->SetAnchors({x[0], y[0]}, {x[1], y[1]});
}

Vec2 SafeAreaFitter::Span(AreaType lowSide, AreaType highSide, float low, float high) const {
    // With 0.05 and 0.95, Top alone gives 0 to 0.95, or 0.95 to 1 if outer. Both sides give 0.05
    // to 0.95 either way, and neither gives 0 to 1.
    if (isOuter && Has(lowSide) != Has(highSide)) return Has(lowSide) ? Vec2(0, low) : Vec2(high, 1);
    return {Has(lowSide) ? low : 0, Has(highSide) ? high : 1};
}

}  // namespace Quillbarn::UI::Util

/*
 * Plays a currency effect: icons from a pool scatter around a spread point, wait, and then fly to
 * an absorb point. Play starts RunPlay, which has Calc_PlayInfos take icons and fix each one's
 * path, starts a Scatter routine for each, and after the longest one calls Absorb to start the
 * flights. Both legs run through Move. Init has to run first, as it makes the helper rectangle
 * that turns world positions into anchored ones. The pool and its search position are shared by
 * all plays, so plays can overlap without sharing an icon.
 */
#include "framework/UI/CurrencyEffector.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Text.h"
#include "engine/Core/Waits.h"
#include "engine/Scene/Templates.h"
#include "framework/Util/MathUtil.h"
#include "framework/Util/Waits/CoroutineUtil.h"

namespace Quillbarn::UI {

using namespace Engine;
using Quillbarn::Util::CoroutineUtil::WaitForSeconds;
using Quillbarn::Util::MathUtil::Lerp_Percent_Between_A_and_B;

ENGINE_COMPONENT(CurrencyEffector)

namespace {

void MoveMarker(const Ref<UIRect>& marker, Vec3 worldPosition) {
    if (!marker) return;
    marker->Object().SetPosition(worldPosition);
    // Drops the depth, so that the marker lies in its parent's plane.
    marker->Object().SetLocalPosition(marker->Object().LocalPosition() * Vec3(1, 1, 0));
}

}  // namespace

void CurrencyEffector::Init() {
    // Made once, as a child of this object, so a second Init only tops up the icons.
    if (!_calcSupportRTF) {
        Engine::Object& support = Engine::Object::Create("CalcSupport", &Object());
        _calcSupportRTF = support.AddComponent<UIRect>();
        support.SetActive(false);
    }
    if (!_particleOrigin) return;
    // Destroyed icons go before the count is taken: with 20 wanted and 18 still alive, two are
    // made.
    std::erase_if(_particleList, [](const Ref<CurrencyParticle>& icon) { return !icon; });
    if (PoolSize() < _particleCount) MakeIcons(_particleCount - PoolSize());
}

RoutineHandle CurrencyEffector::Play(Asset<Sprite> iconSprite, Vec2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                                     const std::function<void()>& /*onFinishAbsorb*/,
                                     const Engine::Object* spreadPoint) {
    if (count <= 0 || !Object().IsActiveInScene()) return {};
    // Without a spread point the marker stays where it was last put.
    if (spreadPoint) SetSpreadPoint_FromUI(spreadPoint->Position());
    return StartRoutine(RunPlay(std::move(iconSprite), iconSize, count, std::move(onPlayAbsorb)));
}

void CurrencyEffector::SetSpreadPoint_FromUI(Vec3 worldPosition) {
    MoveMarker(_spread_CenterPoint, worldPosition);
}

void CurrencyEffector::SetAbsorbPoint_FromUI(Vec3 worldPosition) {
    MoveMarker(_absorb_CenterPoint, worldPosition);
}

void CurrencyEffector::HideAllParticle() {
    // The routines stop before the icons are reset, or they would go on moving them. A play that
    // is still scattering then never reports back.
    StopAllRoutines();
    for (size_t index = 0; index < _particleList.size(); ++index) {
        if (_particleList[index]) {
            _particleList[index]->Init();
        } else {
            Log::Warning(Text::Format("[CurrencyEffector - HideAllParticle] {0}'s ParticleList[{1}] is null !",
                                      Object().Name(), index));
        }
    }
}

void CurrencyEffector::OnFirstFrame() {
    if (_autoInitOnStart) Init();
}

void CurrencyEffector::MakeIcons(int count) {
    for (int made = 0; made < count; ++made) {
        _particleList.emplace_back(Instantiate(*_particleOrigin, &Object()))->Init();
    }
}

int CurrencyEffector::GrowthFor(int missing) const {
    const bool mayGrow =
        _autoGenerate && _particleOrigin && _autoGenerateCount > 0 && PoolSize() < _autoGenerateMaxCount;
    if (missing <= 0 || !mayGrow) return 0;
    // Rounds up to whole blocks: 7 missing with blocks of 5 gives 6 / 5 + 1 = 2 blocks, so 10
    // icons. The 64-bit product cannot overflow before it is clamped.
    const std::int64_t blocks = (missing - 1) / _autoGenerateCount + 1;
    // The maximum wins over whole blocks: with 25 icons and a maximum of 30, those 10 become 5.
    return std::min(SaturateToInt(blocks * _autoGenerateCount), _autoGenerateMaxCount - PoolSize());
}

// May return fewer icons than asked for, or none, when the pool is busy and cannot grow far
// enough.
std::vector<Ref<CurrencyParticle>> CurrencyEffector::TakeIcons(int count) {
    std::vector<Ref<CurrencyParticle>> icons;
    const auto search = [&](int checks) {
        for (; checks > 0 && std::ssize(icons) < count; --checks) {
            // Goes on from where the last search stopped, so icons take turns. An empty pool gets
            // no checks, so there is no division by zero.
            _lastUsedPartialIndex = (_lastUsedPartialIndex + 1) % PoolSize();
            const Ref<CurrencyParticle>& icon = _particleList[_lastUsedPartialIndex];
            // Marked as used at once, so that neither this search nor an overlapping play takes it
            // again.
            if (icon && !icon->IsUsed()) icons.emplace_back(icon)->Use();
        }
    };
    search(PoolSize());
    if (const int growth = GrowthFor(count - static_cast<int>(icons.size())); growth > 0) {
        // Puts the search just before the first new icon. In an empty pool that is -1, and the
        // next step gives 0.
        _lastUsedPartialIndex = PoolSize() - 1;
        MakeIcons(growth);
        search(growth);
    }
    return icons;
}

Vec2 CurrencyEffector::Calc_WorldToAnchoredPos(const Ref<UIRect>& target) const {
    if (!_calcSupportRTF || !target) {
        Log::Warning(_calcSupportRTF ? "[CurrencyEffector - Calc_WorldToAnchoredPos] target is null!"
                                     : "[CurrencyEffector - Calc_WorldToAnchoredPos] _calcSupportRTF is null!");
        return Vec2(0);
    }
    // The position is that of the pivot, so this offset moves the result to the middle of the
    // target.
    const Vec2 pivotToCenter = target->Area().Center();
    // The helper is put at the target's world position, and its anchored position is then the same
    // point in this object's space.
    _calcSupportRTF->Object().SetPosition(target->Object().Position());
    return _calcSupportRTF->AnchoredPosition() + pivotToCenter;
}

std::vector<CurrencyEffector::SpreadInfo> CurrencyEffector::Calc_PlayInfos(const Asset<Sprite>& sprite, Vec2 size,
                                                                           int count) {
    const Vec2 center = Calc_WorldToAnchoredPos(_spread_CenterPoint);
    const Vec2 absorbPoint = Calc_WorldToAnchoredPos(_absorb_CenterPoint);
    float angle = Random().Range(0, 360);  // radians
    std::vector<SpreadInfo> plan;
    for (const Ref<CurrencyParticle>& icon : TakeIcons(count)) {
        // Each icon turns 18 to 40.5 degrees further than the last, so neighbours do not leave in
        // the same direction.
        angle += Random().Range(0.1f * Pi, 0.225f * Pi);
        const float distance = Random().Range(_spread_MinDistance, _spread_MaxDistance);
        const Vec2 end = center + distance * Vec2(std::cos(angle), std::sin(angle));
        const float duration = Lerp_Percent_Between_A_and_B(_spread_MinDistance, _spread_MaxDistance, distance,
                                                            _spread_MinTimeLength, _spread_MaxTimeLength);
        // Without a sprite the icon keeps the image and size it has.
        if (sprite) {
            icon->SetIconSprite(sprite);
            icon->SetSizeDelta(size);
        }
        icon->SetAnchoredPosition(center);
        // The absorb distance is measured from the end of the scatter, because the flight starts
        // there.
        plan.push_back({icon, end, duration, glm::distance(end, absorbPoint), absorbPoint});
    }
    return plan;
}

Routine CurrencyEffector::RunPlay(Asset<Sprite> sprite, Vec2 size, int count, OnPlayAbsorb onPlayAbsorb) {
    // Comes before the points are computed, since anchored positions are measured within this
    // rectangle.
    if (auto* rectangle = GetComponent<UIRect>()) rectangle->SetSizeDelta(Vec2(0));
    const std::vector<SpreadInfo> plan = Calc_PlayInfos(sprite, size, count);
    std::pair<float, float> flights;
    if (!plan.empty()) {
        for (const SpreadInfo& info : plan) StartRoutine(Scatter(info));
        // The scatters run side by side, so waiting for the longest covers them all.
        co_await WaitForSeconds(std::ranges::max(plan, {}, &SpreadInfo::SpraedTimeLength).SpraedTimeLength);
        co_await WaitForSeconds(_spread_FinishWaitTime);
        flights = Absorb(plan);
    }
    // Called as the flights begin, not when they end, with the shortest and longest flight time.
    // When no icon was free it is still called, at once and with 0 and 0.
    if (onPlayAbsorb) onPlayAbsorb(flights.first, flights.second);
}

std::pair<float, float> CurrencyEffector::Absorb(const std::vector<SpreadInfo>& plan) {
    const auto range = std::ranges::minmax(plan, {}, &SpreadInfo::AbsorbDist);
    const auto durationOf = [&](const SpreadInfo& info) {
        return Lerp_Percent_Between_A_and_B(range.min.AbsorbDist, range.max.AbsorbDist, info.AbsorbDist,
                                            _absorb_MinTimeLength, _absorb_MaxTimeLength);
    };
    for (const SpreadInfo& info : plan) StartRoutine(Fly(info, durationOf(info)));
    // Sorted again, because the nearest icon has the longer flight when the minimum time is set
    // above the maximum. The braces make minmax return values rather than references to
    // temporaries.
    return std::minmax({durationOf(range.min), durationOf(range.max)});
}

Routine CurrencyEffector::Scatter(SpreadInfo info) {
    info.Partial->SetLocalScale(Vec3(_spread_StartScale));
    info.Partial->SetAlpha(1);
    co_await Move(info.Partial, {info.SpreadEndPoint, info.SpraedTimeLength, _spread_StartScale, _spread_EndScale,
                                 &_spread_MoveCurve, &_spread_ScaleCurve});
}

Routine CurrencyEffector::Fly(SpreadInfo info, float duration) {
    // The icon may have been destroyed during the waits since its scatter.
    if (!info.Partial) co_return;
    co_await Move(info.Partial, {info.AbosrbEndPoint, duration, _spread_EndScale, _absorb_EndScale, &_absorb_MoveCurve,
                                 &_absorb_ScaleCurve});
    // Move also returns early for an icon that was lost or is no longer in use, and such an icon
    // raises no event.
    if (!info.Partial || !info.Partial->IsUsed()) co_return;
    // Reset before the event, so this routine is done with the icon when the listeners run.
    info.Partial->Init();
    _onAbsorbPartial.Raise();
}

Routine CurrencyEffector::Move(Ref<CurrencyParticle> icon, Leg leg) {
    // Starts from where the icon is now, so the flight joins on to the scatter without a jump.
    const Vec2 start = icon->AnchoredPosition();
    // A duration of 0 or less skips the loop, which also keeps the division below from meeting a
    // zero.
    for (float elapsed = 0; elapsed < leg.duration;) {
        co_await NextFrame();
        // Asked after every wait, because the icon can be destroyed or released between frames.
        if (!icon || !icon->IsUsed()) co_return;
        elapsed += Time::Delta();
        // Can pass 1 in the last step: a duration of 0.5 with frames of 0.2 gives 0.4, 0.8 and
        // 1.2.
        const float ratio = elapsed / leg.duration;
        icon->SetAnchoredPosition(Lerp(start, leg.end, leg.moveCurve->Evaluate(ratio)));
        icon->SetLocalScale(Vec3(Lerp(leg.startScale, leg.endScale, leg.scaleCurve->Evaluate(ratio))));
    }
}

}  // namespace Quillbarn::UI

/*
 * Makes a horizontal scroll view come to rest on its items. ResetItemNormals turns the items into
 * stops, which are normalised scroll positions, using the width and spacing that Init measured.
 * Snap glides to the nearest stop once a drag or coasting is slow enough, while GoItemPos moves to
 * a chosen one; both share one routine handle, so a new move stops the old. The last settled
 * position is remembered, so that the view does not snap again where it already rests.
 */
#include "framework/UI/SnapScrollView.h"

#include <algorithm>

#include "engine/UI/Layout/Layout.h"
#include "framework/Util/Animation/Progress.h"

namespace Quillbarn::UI {

using namespace Engine;

ENGINE_COMPONENT(SnapScrollView)

namespace {

constexpr float MoveDuration = 0.25f;  // seconds
constexpr float Slack = 0.5f;          // units of rounding in a layout

}  // namespace

void SnapScrollView::Init() {
    if (std::exchange(isInited, true)) return;
    _itemWidth = RTF_Item ? RTF_Item->Size().x : 0;
    _spacing = HLG_Contents ? HLG_Contents->Spacing() : 0;
    OnValueChanged.Subscribe(this, &SnapScrollView::SnapIfSlow);
}

void SnapScrollView::ResetItemNormals() {
    Engine::Object& row = Content().Object();
    Layout::RebuildNow(row);
    const float travel = Content().Size().x - Viewport().Size().x;
    const float pitch = _itemWidth + _spacing;
    const auto items = std::ranges::count_if(row.Children(), &Engine::Object::IsActive);

    // Any active item gives a first stop at 0, even when the content fits the view and cannot
    // travel.
    _itemNormlas.assign(items > 0 ? 1 : 0, 0.f);
    while (TotalItemCount() < items && travel > 0 && pitch > 0) {
        const float distance = pitch * static_cast<float>(TotalItemCount());
        // Items that cannot reach the view's start get no stop. With a travel of 220, a pitch of
        // 110 and five items, the stops are 0, 0.5 and 1, and the fourth item, at 330, ends the
        // loop.
        if (distance > travel + Slack) break;
        _itemNormlas.push_back(distance / travel);
    }
    // The present position counts as settled, so the new layout does not set off a snap by itself.
    restingAt = NormalizedPosition().x;
}

void SnapScrollView::GoItemPos(int itemIndex, bool immediate) {
    if (itemIndex < 0 || itemIndex >= TotalItemCount()) return;
    _coSnap.Stop();
    if (immediate || !Object().IsActiveInScene()) {
        Rest(_itemNormlas[itemIndex]);
        SetItemIndex(itemIndex);
    } else {
        _coSnap = StartRoutine(RunMove(itemIndex));
    }
}

// A tap stops the coasting, and nothing else would move it on from there.
void SnapScrollView::OnPointerUp(const PointerEvent& /*event*/) {
    SnapIfSlow();
}

void SnapScrollView::OnBeginDrag(const PointerEvent& event) {
    // One finger drags at a time, and others are ignored until it lets go.
    if (dragLock || dragFinger) return;
    OnBeginScrollEvent.Raise();
    dragFinger = event.finger;
    // With no settled position, a drag that ends exactly where it began can still snap.
    restingAt.reset();
    _coSnap.Stop();
    ScrollView::OnBeginDrag(event);
}

void SnapScrollView::OnEndDrag(const PointerEvent& event) {
    if (dragFinger != event.finger) return;
    dragFinger.reset();
    ScrollView::OnEndDrag(event);
    const float speed = Velocity().x;
    // A faster release is left to coast, and SnapIfSlow takes over once the speed has dropped.
    if (speed >= -_snapThreshold && speed < _snapThreshold) Snap();
}

void SnapScrollView::OnDisable() {
    // A finger kept here past disabling would block later drags.
    dragFinger.reset();
    ScrollView::OnDisable();
}

void SnapScrollView::SnapIfSlow() {
    if (_coSnap.IsRunning() || dragFinger || restingAt == NormalizedPosition().x) return;
    if (std::abs(Velocity().x) <= _snapLimitVelocity) Snap();
}

void SnapScrollView::Snap() {
    if (_itemNormlas.empty()) return;
    const float position = NormalizedPosition().x;
    // Of two equally near stops the first wins: at 0.25 between 0 and 0.5 it goes to 0.
    const auto nearest =
        std::ranges::min_element(_itemNormlas, {}, [&](float stop) { return std::abs(stop - position); });
    const auto index = static_cast<int>(nearest - _itemNormlas.begin());
    _coSnap.Stop();
    _coSnap = StartRoutine(RunSnap(*nearest));
    SetItemIndex(index);
}

void SnapScrollView::Rest(float stop) {
    SetHorizontalNormalizedPosition(stop);
    // Reads the position back in place of storing `stop`, because SnapIfSlow compares for exact
    // equality and the view may hold a slightly different number.
    restingAt = NormalizedPosition().x;
}

Routine SnapScrollView::Glide(float stop, float duration) {
    const float start = NormalizedPosition().x;
    co_await Quillbarn::Util::Progress(duration, [this, start, stop](float ratio) {
        // Unclamped, so that a curve may overshoot the stop. Rest then puts the view on it
        // exactly.
        SetHorizontalNormalizedPosition(LerpUnclamped(start, stop, _curve.Evaluate(ratio)));
    });
    Rest(stop);
}

Routine SnapScrollView::RunSnap(float stop) {
    // At least a frame, so that the end is announced after the new index.
    co_await Glide(stop, std::max(_snapLimitDuration, 1e-6f));
    OnEndedScrollEvent.Raise();
}

Routine SnapScrollView::RunMove(int itemIndex) {
    co_await Glide(_itemNormlas[itemIndex], MoveDuration);
    // The index changes on arrival here, whereas Snap changes it as the glide starts.
    SetItemIndex(itemIndex);
}

void SnapScrollView::SetItemIndex(int index) {
    // The index is stored before the event, so listeners already see the new one, and setting the
    // same index raises nothing.
    if (std::exchange(currentIndex, index) != index) OnChangeItemIndexEvent.Raise(index);
}

}  // namespace Quillbarn::UI

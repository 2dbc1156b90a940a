#pragma once

#include <optional>
#include <vector>

#include "engine/Core/Curve.h"
#include "engine/UI/Controls/ScrollView.h"
#include "engine/UI/Layout/LineLayout.h"

namespace Quillbarn::UI {

/// A horizontal scroll view over a row of equally wide items, which comes to rest with one of them in the middle. The
/// row is padded so that its first and last item can get there. Its owner calls Init, and then ResetItemNormals.
class SnapScrollView : public Engine::ScrollView {
public:
    Engine::Event<> OnBeginScrollEvent;
    /// After a snap, but not after GoItemPos.
    Engine::Event<> OnEndedScrollEvent;
    Engine::Event<int> OnChangeItemIndexEvent;

    void Init();
    bool IsInited() const { return isInited; }
    /// Works out the stops anew; for when the items have changed.
    void ResetItemNormals();
    int TotalItemCount() const { return static_cast<int>(_itemNormlas.size()); }

    int ItemIndex() const { return currentIndex; }
    /// Replaces a snap or a move that is under way. Ignores an index without a stop.
    void GoItemPos(int itemIndex, bool immediate);

    /// Keeps drags from starting. One that has begun goes on to its end.
    bool DragLock() const { return dragLock; }
    void SetDragLock(bool value) { dragLock = value; }

    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

private:
    void OnDisable() override;

    void SnapIfSlow();
    void Snap();
    void Rest(float stop);
    Engine::Routine Glide(float stop, float duration);
    Engine::Routine RunSnap(float stop);
    Engine::Routine RunMove(int itemIndex);
    void SetItemIndex(int index);

    Engine::Ref<Engine::RowLayout> HLG_Contents;
    Engine::Ref<Engine::UIRect> RTF_Item;
    Engine::Curve _curve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    float _snapLimitVelocity = 300;   ///< Coasting gives way to a snap at this speed, in units a second.
    float _snapLimitDuration = 0.2f;  // seconds
    float _snapThreshold = 10;        ///< A drag that ends slower than this snaps at once.
    ENGINE_FIELDS(SnapScrollView, ScrollView, HLG_Contents, RTF_Item, _curve, _snapLimitVelocity, _snapLimitDuration,
                  _snapThreshold)

    float _itemWidth = 0;
    float _spacing = 0;
    std::vector<float> _itemNormlas;  ///< The stops, as normalized positions.
    Engine::RoutineHandle _coSnap;    ///< A snap or an animated move.
    std::optional<int> dragFinger;
    std::optional<float> restingAt;  ///< Where it put itself last, so that the news of that starts no snap.
    int currentIndex = 0;
    bool isInited = false;
    bool dragLock = false;
};

}  // namespace Quillbarn::UI

/*
 * Gives the object one uniform scale, in place of the scale it had, so that the chosen side
 * matches the parent's. If a rectangle is missing, it logs which one and leaves the scale alone.
 */
#include "framework/UI/UISimpleRectMatchScaler.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/UI/UIRect.h"

namespace Quillbarn::UI {

using namespace Engine;

ENGINE_COMPONENT(UISimpleRectMatchScaler)

void UISimpleRectMatchScaler::OnFirstFrame() {
    if (!Object().Parent()) return Complain("부모를 찾을 수 없습니다.");
    const auto* outer = Object().Parent()->GetComponent<UIRect>();
    if (!outer) return Complain("부모의 UIRect를 찾을 수 없습니다.");
    const auto* own = GetComponent<UIRect>();
    if (!own) return Complain("자신의 UIRect를 찾을 수 없습니다.");

    // With 1000 by 500 units in a parent of 800 by 400 the overflow is 200 and 100, so Expand
    // takes the width and the scale is 0.8.
    const Vec2 overflow = own->Size() - outer->Size();
    const bool byHeight = _matchMode == EMatchMode::Expand ? overflow.x < overflow.y : _matchMode == EMatchMode::Height;
    const int axis = byHeight ? 1 : 0;
    if (own->Size()[axis] > 0) Object().SetLocalScale(Vec3(outer->Size()[axis] / own->Size()[axis]));
}

void UISimpleRectMatchScaler::Complain(std::string_view problem) const {
    Log::Error(Text::Format("[UISimpleRectMatchScaler.Start] {0} name: {1}", problem, Object().Name()));
}

}  // namespace Quillbarn::UI

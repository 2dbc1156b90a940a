/*
 * Creates placed copies of templates, destroys them and sets layers over whole trees. The typed
 * overloads in the header build on Instantiate and call ReportMissingComponent when they end up
 * without a component.
 */
#include "framework/Util/ObjectUtil.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Quillbarn::Util::ObjectUtil {

using namespace Engine;

Object* Instantiate(const Object* original, Object* parent, const Placement& placement) {
    if (!original) {
        Log::Error("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.");
        return nullptr;
    }
    Object& copy = Engine::Instantiate(*original, parent);
    // The placement replaces whatever the template had, so a default one resets position and
    // scale.
    copy.SetLocalPosition(placement.position);
    copy.SetLocalScale(placement.scale);
    copy.SetLocalRotation(placement.rotation);
    return &copy;
}

void ReportMissingComponent(const Object* copy, const std::type_info& type) {
    // A null copy means that creation failed. With a null original this line follows the one
    // Instantiate has already logged.
    Log::Error(Text::Format(copy ? "[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: {0}"
                                 : "[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다. type: {0}",
                            TypeName(type)));
}

void SafeDestroy(const Ref<Component>& component) {
    if (component) component->Object().Destroy();
}

void ChangeLayerWithAllChilds(Object* go, int layer) {
    if (!go) return;
    go->SetLayer(layer);
    // Goes down to every descendant, inactive or not, as far as Children lists them.
    for (Object* child : go->Children()) ChangeLayerWithAllChilds(child, layer);
}

}  // namespace Quillbarn::Util::ObjectUtil

/*
 * Lends out floating elements from pools that are kept per concrete type. Get takes the element
 * that has waited longest, or clones the matching template under uiParent when the pool has none.
 * Release deactivates an element and puts it at the back of its queue.
 */
#include "game/Managers/UIManager.h"

#include <algorithm>

#include "engine/Scene/Templates.h"
#include "game/UI/HUD/HUDCircleProgressBar.h"
#include "game/UI/HUD/HUDEmojiBubble.h"
#include "game/UI/HUD/HUDFollowHpBar.h"
#include "game/UI/HUD/HUDMax.h"
#include "game/UI/HUD/HUDOrderInfo.h"
#include "game/UI/HUD/HUDRecipeInfo.h"
#include "game/UI/View/UIViewMain.h"

using namespace Engine;

ENGINE_COMPONENT(UIManager)

Component* UIManager::Get(std::type_index kind) {
    auto& pool = poolList[kind];
    while (!pool.empty()) {
        const Ref<Component> oldest = pool.front();
        pool.pop_front();
        // An entry whose Ref has become empty is dropped, and the next one is tried.
        if (oldest) return oldest.Get();
    }
    const Component* original = TemplateOf(kind);
    return original ? &Instantiate(*original, uiParent.Get()) : nullptr;
}

void UIManager::Release(Component& element) {
    element.Object().SetActive(false);
    // For a reference, typeid gives the dynamic type, so a HUDMax passed as a Component lands in
    // the pool that Get<HUDMax> reads.
    auto& pool = poolList[typeid(element)];
    // Twice in the queue, it would be lent to two users at once.
    if (std::ranges::count(pool, Ref<Component>(element)) == 0) pool.push_back(element);
}

const Component* UIManager::TemplateOf(std::type_index kind) const {
    const std::initializer_list<const Component*> templates{hpBarTemplate.Get(), orderTemplate.Get(),
                                                            gaugeTemplate.Get(), recipeTemplate.Get(),
                                                            emojiTemplate.Get(), maxTemplate.Get()};
    for (const Component* original : templates) {
        // Types must match exactly: asking for a base class does not find a template of a derived
        // one.
        if (original && kind == typeid(*original)) return original;
    }
    return nullptr;
}

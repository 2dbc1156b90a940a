#pragma once

#include <deque>
#include <typeindex>

#include "engine/Core/OrderedMap.h"
#include "game/Common/IngredientType.h"
#include "game/Common/SingletonBase.h"

class HUDCircleProgressBar;
class HUDEmojiBubble;
class HUDFollowHpBar;
class HUDIngredient;
class HUDMax;
class HUDOrderInfo;
class HUDRecipeInfo;
class UIViewMain;

/// The game's way to its screen: it lends out the elements that float over the world, and knows the main view and the
/// ingredient counters.
class UIManager : public SingletonBase<UIManager> {
public:
    /// Filled by the counters themselves.
    Engine::OrderedMap<IngredientType, Engine::Ref<HUDIngredient>> UIIngredientList;

    ::UIViewMain& UIViewMain() const { return *uiMainView; }

    /// The element of that kind that has been free longest, still inactive; or else a new one, as active as its
    /// template. Null for a kind without a template.
    template <std::derived_from<Engine::Component> Element>
    Element* Get() {
        return static_cast<Element*>(Get(typeid(Element)));
    }

    /// Deactivates the element and keeps it for reuse.
    void Release(Engine::Component& element);

private:
    Engine::Component* Get(std::type_index kind);
    const Engine::Component* TemplateOf(std::type_index kind) const;

    Engine::Ref<Engine::Object> uiParent;
    Engine::Ref<HUDFollowHpBar> hpBarTemplate;
    Engine::Ref<HUDOrderInfo> orderTemplate;
    Engine::Ref<HUDCircleProgressBar> gaugeTemplate;
    Engine::Ref<HUDRecipeInfo> recipeTemplate;
    Engine::Ref<HUDEmojiBubble> emojiTemplate;
    Engine::Ref<HUDMax> maxTemplate;
    Engine::Ref<::UIViewMain> uiMainView;
    ENGINE_FIELDS(UIManager, Component, uiParent, hpBarTemplate, orderTemplate, gaugeTemplate, recipeTemplate,
                  emojiTemplate, maxTemplate, uiMainView)

    Engine::OrderedMap<std::type_index, std::deque<Engine::Ref<Engine::Component>>> poolList;
};

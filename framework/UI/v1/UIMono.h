/*
 * Gives a derived view lists of its parts by type, event types named for their arguments, and
 * empty handlers to override. The class itself neither connects the controls to the handlers nor
 * checks the lengths of the lists. So the order of the entries in the scene and the numbers used
 * in the derived view have to agree, and a change to one needs a change to the other.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/UI/Controls/Button.h"
#include "engine/UI/Controls/InputField.h"
#include "engine/UI/Controls/Toggle.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Quillbarn::UI {

/// The older base of views: the scene fills its lists, and the derived view knows its parts by their numbers.
class UIMono : public Engine::Component {
public:
    using Event_UIVisible = Engine::Event<>;
    using Event_UISetWithInt = Engine::Event<int>;
    using Event_UISetWithInt2 = Engine::Event<int, int>;
    using Event_UISetWithBool = Engine::Event<bool>;
    using Event_ButtonClick = Engine::Event<>;
    using Event_ButtonClickWithBool = Engine::Event<bool>;
    using Event_ButtonClickWithInt = Engine::Event<int>;
    using Event_ButtonClickWithInt2 = Engine::Event<int, int>;
    using Event_ButtonClickWithIB = Engine::Event<int, bool>;
    using Event_ButtonClickWithString = Engine::Event<std::string>;
    using Event_ButtonClickWithString2 = Engine::Event<std::string, std::string>;

    // The handlers are empty rather than pure, so a derived view overrides just those it needs.
    virtual void OnButtonEvent(int /*buttonId*/) {}
    virtual void OnInputFieldEnd(Engine::Ref<Engine::InputField> /*inputField*/) {}
    virtual void OnToggleEvent(Engine::Ref<Engine::Toggle> /*toggle*/) {}
    // Of the three handlers, only the one that takes a number is named as an operation.
    ENGINE_OPERATIONS(UIMono, Component, OnButtonEvent)

    /// Listeners that do nothing.
    void NULL_Event_UIVisible() {}
    // Has the argument of Event_UISetWithInt, so it fits where a listener to that is wanted.
    void NULL_Event_UISetWithInt(int) {}
    void NULL_Event_UISetWithInt2(int, int) {}
    void NULL_Event_UISetWithBool(bool) {}
    void NULL_Event_ButtonClickWithIB(int, bool) {}
    void NULL_Event_ButtonClickWithString(const std::string&) {}

protected:
    // An entry's number is its index, from 0 in each list, so inserting one shifts those after it.
    // The labels in m_TMP are numbered apart from these.
    std::vector<Engine::Ref<Engine::Label>> m_Txt;
    std::vector<Engine::Ref<Engine::Label>> m_TMP;
    std::vector<Engine::Ref<Engine::Image>> m_Img;
    std::vector<Engine::Ref<Engine::Button>> m_Btn;
    std::vector<Engine::Ref<Engine::UIRect>> m_Rt;
    std::vector<Engine::Ref<Engine::InputField>> m_If;
    std::vector<Engine::Ref<Engine::Object>> m_Go;
    Engine::Ref<Engine::UIRect> m_Transform;
    ENGINE_FIELDS(UIMono, Component, m_Txt, m_TMP, m_Img, m_Btn, m_Rt, m_If, m_Go, m_Transform)
};

}  // namespace Quillbarn::UI

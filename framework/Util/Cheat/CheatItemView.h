#pragma once

#include "engine/UI/Controls/Button.h"
#include "engine/UI/Label.h"
#include "framework/Util/BehaviourBase.h"
#include "framework/Util/Cheat/CheatItem.h"

namespace Quillbarn::Util::Cheat {

/// A row of the cheat panel: a name, a description that folds out, and the controls of one kind of cheat.
class CheatItemView : public BehaviourBase {
public:
    /// The object takes the cheat's name. `status` is the one that the cheat last ran with.
    void Init(const std::string& itemName, const std::string& description, Execute callback, const std::string& status);

protected:
    virtual void ShowStatus(const std::string& /*status*/) {}
    /// The execute button was pressed.
    virtual void OnExecute() {}
    std::string Run(const std::string& status) const { return _onClick ? _onClick(status) : ""; }

private:
    void ToggleDescription() { _objDescription->SetActive(!_objDescription->IsActive()); }

    Engine::Ref<Engine::Label> _textName;
    Engine::Ref<Engine::Object> _objDescription;
    Engine::Ref<Engine::Label> _textDescription;
    Engine::Ref<Engine::Button> _btnDescription;
    Engine::Ref<Engine::Button> _buttonInfo;
    Engine::Ref<Engine::Button> _buttonExecute;  ///< A label has none.
    ENGINE_FIELDS(CheatItemView, BehaviourBase, _textName, _objDescription, _textDescription, _btnDescription,
                  _buttonInfo, _buttonExecute)

    Execute _onClick;
};

}  // namespace Quillbarn::Util::Cheat

#pragma once

#include <algorithm>

#include "engine/Core/Global.h"
#include "engine/Core/Text.h"
#include "framework/Util/Cheat/CheatRegistry.h"

namespace Quillbarn::Util::Cheat {

/// Marks a function that takes the status text as it is, in place of a kind's own action.
struct Delegate {
    Execute execute;
};

/// The cheat menu of a development build, with a tab for each member of `T_Group`. In a release build it is inert.
/// A cheat stays until it is unregistered, and what its action refers to must live as long. Each registration gives the
/// cheat's id, or -1 after an error line.
template <Engine::NamedEnum T_Group>
class CheatManager : public CheatRegistry {
public:
    static CheatManager& Instance() { return Engine::Global<CheatManager>(); }

    int RegisterButton(T_Group groupType, const std::string& name, const std::string& description,
                       std::function<void()> onCheatExecute) {
        return RegisterButton(groupType, name, description, Delegate{WrapButton(std::move(onCheatExecute))});
    }
    int RegisterCheckBox(T_Group groupType, const std::string& name, const std::string& description,
                         std::function<void(bool)> onCheatExecute) {
        return RegisterCheckBox(groupType, name, description, Delegate{WrapCheckBox(std::move(onCheatExecute))});
    }
    int RegisterInputField(T_Group groupType, const std::string& name, const std::string& description,
                           std::function<void(const std::string&)> onCheatExecute) {
        return RegisterInputField(groupType, name, description, Delegate{WrapInputField(std::move(onCheatExecute))});
    }
    int RegisterSlider(T_Group groupType, const std::string& name, const std::string& description,
                       std::function<void(float)> onCheatExecute) {
        return RegisterSlider(groupType, name, description, Delegate{WrapSlider(std::move(onCheatExecute))});
    }
    int RegisterLabel(T_Group groupType, const std::string& name, const std::string& description,
                      std::function<std::string()> onCheatExecute) {
        return Add(groupType, name, description, E_CheatType::Label, {WrapLabel(std::move(onCheatExecute))});
    }

    int RegisterButton(T_Group groupType, const std::string& name, const std::string& description, Delegate plain) {
        return Add(groupType, name, description, E_CheatType::Button, std::move(plain));
    }
    int RegisterCheckBox(T_Group groupType, const std::string& name, const std::string& description, Delegate plain) {
        return Add(groupType, name, description, E_CheatType::CheckBox, std::move(plain));
    }
    int RegisterInputField(T_Group groupType, const std::string& name, const std::string& description, Delegate plain) {
        return Add(groupType, name, description, E_CheatType::InputField, std::move(plain));
    }
    int RegisterSlider(T_Group groupType, const std::string& name, const std::string& description, Delegate plain) {
        return Add(groupType, name, description, E_CheatType::Slider, std::move(plain));
    }

private:
    friend CheatManager& Engine::Global<CheatManager>();

    CheatManager() : CheatRegistry(GroupNames()) {}

    static std::vector<std::string> GroupNames() {
        std::vector<T_Group> groups = Engine::EnumValues<T_Group>();
        std::ranges::sort(groups);
        std::vector<std::string> names;
        names.reserve(groups.size());
        for (const T_Group group : groups) names.push_back(Engine::Text::Of(group));
        return names;
    }

    int Add(T_Group group, const std::string& name, const std::string& description, E_CheatType type, Delegate plain) {
        return Register(Engine::Text::Of(group), name, description, type, std::move(plain.execute));
    }
};

}  // namespace Quillbarn::Util::Cheat

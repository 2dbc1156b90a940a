#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Core/OrderedMap.h"
#include "engine/Core/Ref.h"
#include "framework/Util/Cheat/CheatItem.h"
#include "framework/Util/Cheat/CheatMetaData.h"

namespace Quillbarn::Util::Cheat {

class CheatView;

/// The part of a CheatManager that knows its groups by name only: the cheats, their stored statuses and the panel.
class CheatRegistry {
public:
    static constexpr const char* APP_INFO_NAME = "AppInfo";

    CheatRegistry(const CheatRegistry&) = delete;
    CheatRegistry& operator=(const CheatRegistry&) = delete;

    void UnRegister(int cheatItemId);
    /// Removes the groups too, so that nothing can be registered or shown any more.
    void UnRegisterAll() { _cheatGroups.Clear(); }

    void Show();
    void Hide();

protected:
    /// In a release build it has no groups, no panel and no file.
    explicit CheatRegistry(const std::vector<std::string>& groupNames);

    /// The cheat's id, or -1 after an error line.
    int Register(const std::string& groupName, const std::string& name, const std::string& description,
                 E_CheatType cheatType, Execute execute);

    // Each kind's own action in the common form. A missing action does nothing.
    static Execute WrapButton(std::function<void()> action);
    static Execute WrapCheckBox(std::function<void(bool)> action);
    static Execute WrapInputField(std::function<void(const std::string&)> action);
    static Execute WrapSlider(std::function<void(float)> action);
    static Execute WrapLabel(std::function<std::string()> text);

private:
    void CreatePanel();
    int SelectedIndex() const;
    int OnClickGroupButton(int groupIndex);
    void ShowSelectedGroup();
    std::string GetStatus(const std::string& groupName, const std::string& cheatName);
    void SaveStatus(const std::string& groupName, const std::string& name, const std::string& status);
    void Save();

    MetaData::CheatMetaData _metaData;
    std::string savedText;  ///< A label runs five times a second, and changes nothing that is worth a write.
    Engine::Ref<CheatView> _cheatView;
    std::map<int, CheatItem> _cheatItems;
    Engine::OrderedMap<std::string, std::vector<int>> _cheatGroups;
    int _cheatAutoIndex = 1;
};

}  // namespace Quillbarn::Util::Cheat

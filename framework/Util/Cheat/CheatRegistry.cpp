/*
 * Keeps the cheats of each group, runs them from the panel and remembers the last status of each.
 * Registering wraps a cheat's action so that running it also stores its status and saves the file
 * if the JSON has changed. Rows do not follow the registry by themselves: they are rebuilt from
 * the selected group when the panel is shown or a tab is pressed. A group is known to the panel by
 * its position, which the tabs, the stored selection and the row list share.
 */
#include "framework/Util/Cheat/CheatRegistry.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Platform/Application.h"
#include "framework/BuildTools/BuildSetting.h"
#include "framework/Core/FileSaveUtil.h"
#include "framework/Util/Cheat/CheatView.h"
#include "framework/Util/ObjectUtil.h"

namespace Quillbarn::Util::Cheat {

using namespace Engine;
using MetaData::CheatMetaData;

namespace {

int Refuse(std::string_view reason, const std::string& groupName, const std::string& name) {
    Log::Error(Text::Format("{0}groupType({1})Name({2})", reason, groupName, name));
    return -1;
}

template <class Value>
Execute WrapParsed(std::function<void(Value)> action, std::optional<Value> (*parse)(std::string_view),
                   const char* complaint) {
    // The complaint is kept as a bare pointer, so it must outlive the wrapper, as the string
    // literals passed here do.
    return [action = std::move(action), parse, complaint](const std::string& status) {
        const std::optional<Value> value = parse(status);
        if (!value) Log::Error(complaint);
        if (value && action) action(*value);
        return std::string();
    };
}

}  // namespace

CheatRegistry::CheatRegistry(const std::vector<std::string>& groupNames) {
    if (!BuildTools::BuildSetting::IS_DEV()) return;
    _metaData = CheatMetaData::Load();
    // The groups must exist before CreatePanel, which makes a tab for each, and before Register,
    // which refuses an unknown group.
    _cheatGroups[APP_INFO_NAME] = {};
    for (const std::string& name : groupNames) _cheatGroups[name] = {};
    CreatePanel();
    Register(APP_INFO_NAME, "Product Id", "게임 이름입니다.", E_CheatType::Label,
             WrapLabel([] { return std::string(Application::ProductName()); }));
    Register(APP_INFO_NAME, "BuildVersion", "게임 빌드 버전 정보입니다.", E_CheatType::Label,
             WrapLabel(Application::Version));
}

void CheatRegistry::UnRegister(int cheatItemId) {
    // Both places must lose the id, because Register looks up each listed id with at(), which
    // throws for a missing one.
    _cheatItems.erase(cheatItemId);
    for (auto& [name, ids] : _cheatGroups) std::erase(ids, cheatItemId);
}

void CheatRegistry::Show() {
    if (!_cheatView || _cheatGroups.IsEmpty()) return;
    _cheatView->Show();
    ShowSelectedGroup();
}

void CheatRegistry::Hide() {
    if (_cheatView) _cheatView->Hide();
}

int CheatRegistry::Register(const std::string& groupName, const std::string& name, const std::string& description,
                            E_CheatType cheatType, Execute execute) {
    std::vector<int>* ids = _cheatGroups.Find(groupName);
    if (!ids) return Refuse("해당 그룹이 초기화되지 않았습니다.", groupName, name);
    if (std::ranges::any_of(*ids, [&](int id) { return _cheatItems.at(id).Name == name; })) {
        return Refuse("해당 그룹에 동일한 이름의 치트가 존재합니다.", groupName, name);
    }
    // The lambda holds this, so the registry must stay at one address; its deleted copy
    // constructor rules out moving too.
    const auto executeAndSave = [this, groupName, name, execute = std::move(execute)](const std::string& status) {
        std::string result = execute ? execute(status) : "";
        SaveStatus(groupName, name, status);
        return result;
    };
    // Ids count up from 1 and are not reused, so an old id cannot remove a newer cheat, and none
    // equals the -1 of a refusal.
    const int id = _cheatAutoIndex++;
    _cheatItems[id] = {id, name, description, executeAndSave, cheatType};
    ids->push_back(id);
    return id;
}

Execute CheatRegistry::WrapButton(std::function<void()> action) {
    return WrapInputField([action = std::move(action)](const std::string& /*status*/) {
        if (action) action();
    });
}

Execute CheatRegistry::WrapCheckBox(std::function<void(bool)> action) {
    return WrapParsed(std::move(action), Text::ParseBool, "bool으로 형변환에 실패했습니다.");
}

Execute CheatRegistry::WrapInputField(std::function<void(const std::string&)> action) {
    return [action = std::move(action)](const std::string& status) {
        if (action) action(status);
        return std::string();
    };
}

Execute CheatRegistry::WrapSlider(std::function<void(float)> action) {
    return WrapParsed(std::move(action), Text::ParseFloat, "float으로 형변환에 실패했습니다.");
}

Execute CheatRegistry::WrapLabel(std::function<std::string()> text) {
    return [text = std::move(text)](const std::string& /*status*/) { return text ? text() : ""; };
}

void CheatRegistry::CreatePanel() {
    Object& root = Object::Create("[CheatManager]");
    root.SetKept(true);
    _cheatView = ObjectUtil::LoadAndInstantiate<CheatView>("CheatView", &root);
    if (!_cheatView) return Log::Error("There is no cheat panel, because the template CheatView did not load.");
    std::vector<std::string> names;
    for (const auto& [name, ids] : _cheatGroups) names.push_back(name);
    _cheatView->Init(names, [this](int groupIndex) { return OnClickGroupButton(groupIndex); }, SelectedIndex());
}

int CheatRegistry::SelectedIndex() const {
    // A stored index may not fit the present groups: with three groups, 7 becomes 2 and -4 becomes
    // 0. With none it gives 0, which is no valid position, so a caller that indexes must check for
    // that first.
    return std::max(0, std::min(_metaData.LastSelectGroupIndex, static_cast<int>(_cheatGroups.Size()) - 1));
}

int CheatRegistry::OnClickGroupButton(int groupIndex) {
    // The index is stored first, because ShowSelectedGroup reads it from there; the returned value
    // tells the view which tab to light.
    _metaData.LastSelectGroupIndex = groupIndex;
    Save();
    ShowSelectedGroup();
    return _metaData.LastSelectGroupIndex;
}

void CheatRegistry::ShowSelectedGroup() {
    _cheatView->RemoveCheatItemViews();
    if (_cheatGroups.IsEmpty()) return;
    // A copy, because a label runs as its row is made and may change the registry.
    const auto [groupName, ids] = _cheatGroups.begin()[SelectedIndex()];
    for (const int id : ids) {
        // A label run for an earlier row may have unregistered this cheat, and at() would then
        // throw.
        if (!_cheatItems.contains(id)) continue;
        const CheatItem item = _cheatItems.at(id);
        _cheatView->CreateCheatItemView(item, GetStatus(groupName, item.Name), item.CheatType);
    }
}

std::string CheatRegistry::GetStatus(const std::string& groupName, const std::string& cheatName) {
    return _metaData.StatusOf(groupName, cheatName);
}

void CheatRegistry::SaveStatus(const std::string& groupName, const std::string& name, const std::string& status) {
    _metaData.StatusOf(groupName, name) = status;
    Save();
}

void CheatRegistry::Save() {
    std::string text = ToJson(_metaData);
    // savedText changes only after a successful save, so a failed one is tried again at the next
    // call even if nothing has changed.
    if (text != savedText && Core::FileSaveUtil::Save(CheatMetaData::FILE_NAME, text, true, true))
        savedText = std::move(text);
}

}  // namespace Quillbarn::Util::Cheat

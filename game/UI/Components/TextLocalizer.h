#pragma once

#include <string>

#include "game/Datas/LanguageDataModel.h"
#include "game/UI/Widgets.h"

/// Keeps the label on its object showing one text of the table, in whichever language is selected.
class TextLocalizer : public Engine::Component {
public:
    LanguageDataType Type = LanguageDataType::Common;
    std::string Key;
    bool ForceAllCaps = true;

    void RefreshText();

private:
    void OnCreate() override;

    ENGINE_FIELDS(TextLocalizer, Component, Type, Key, ForceAllCaps)

    Engine::Ref<Engine::Label> targetText;
};

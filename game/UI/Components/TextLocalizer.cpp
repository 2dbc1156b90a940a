/*
 * Looks up the text by Type and Key at creation and again when the locale changes, then writes it
 * to the label on the same object. Without a label a refresh does nothing.
 */
#include "game/UI/Components/TextLocalizer.h"

#include "engine/Core/Text.h"
#include "engine/UI/Label.h"
#include "game/Managers/LanguageManager.h"
#include "game/Managers/OptionManager.h"

using namespace Engine;

ENGINE_COMPONENT(TextLocalizer)

void TextLocalizer::OnCreate() {
    targetText = GetComponent<Label>();
    RefreshText();
    OptionManager::Instance()->OnChangeLocale.Subscribe(this, &TextLocalizer::RefreshText);
}

void TextLocalizer::RefreshText() {
    if (!targetText) return;
    const std::string text = LanguageManager::Instance()->GetTextData(Type, Key);
    targetText->SetText(ForceAllCaps ? Text::Upper(text) : text);
}

/*
 * Fills the update popup with texts in the app's language, shows it and hands back a single
 * answer. Show stores the callback, sets the labels and activates the object. A button press, Hide
 * or a missing label then leads to Close, which locks the buttons, hides the object and calls the
 * callback.
 */
#include "framework/Core/AppUpdateNotify/AppUpdateNotifyPopupView.h"

#include <algorithm>
#include <utility>

#include "engine/Scene/Object.h"
#include "framework/Core/App.h"

namespace Quillbarn::Core::AppUpdateNotify {

using namespace Engine;
using AppUpdateNotifyManager::EResult;

ENGINE_COMPONENT(AppUpdateNotifyPopupView)

namespace {

// The table below fills these fields by position, so both must keep the same order. Two swapped
// texts would still compile.
struct LocalizeText {
    SystemLanguage language;
    const char* Title;
    const char* Message;
    const char* Update;
    const char* NotNow;
};

/// The first is for every language that has none.
constexpr LocalizeText _textSet[] = {
    {SystemLanguage::English, "Notice", "This feature requires an update.", "UPDATE", "Not now"},
    {SystemLanguage::Japanese, "知らせ", "この機能にはアップデートが必要です。", "アップデート", "今じゃない"},
    {SystemLanguage::Korean, "Notice", "이 기능을 사용하려면 업데이트가 필요합니다.", "업데이트", "나중에 하기"},
    {SystemLanguage::ChineseSimplified, "注意", "此功能需要更新。", "更新", "现在不要"},
    {SystemLanguage::ChineseTraditional, "注意", "此功能需要更新。", "更新", "現在不要"},
    {SystemLanguage::German, "Beachten", "Für diese Funktion ist ein Update erforderlich.", "AKTUALISIEREN",
     "Nicht jetzt"},
    {SystemLanguage::French, "Avis", "Cette fonctionnalité nécessite une mise à jour.", "MISE À JOUR",
     "Pas maintenant"},
    {SystemLanguage::Spanish, "Aviso", "Esta característica requiere una actualización.", "ACTUALIZAR", "Ahora no"},
    {SystemLanguage::Thai, "สังเกต", "คุณลักษณะนี้ต้องมีการอัปเดต", "อัปเดต", "ไม่ใช่ตอนนี้"},
    {SystemLanguage::Indonesian, "Melihat", "Fitur ini memerlukan pembaruan.", "MEMPERBARUI", "Tidak sekarang"},
    {SystemLanguage::Portuguese, "Perceber", "Este recurso requer uma atualização.", "ATUALIZAR", "Agora não"},
    {SystemLanguage::Arabic, "يلاحظ", "هذه الميزة تتطلب التحديث.", "تحديث", "ليس الآن"},
    {SystemLanguage::Turkish, "Fark etme", "Bu özellik bir güncelleme gerektirir.", "GÜNCELLEME", "Şimdi değil"},
    {SystemLanguage::Italian, "Avviso", "Questa funzionalità richiede un aggiornamento.", "AGGIORNAMENTO",
     "Non adesso"},
    {SystemLanguage::Russian, "Уведомление", "Эта функция требует обновления.", "ОБНОВЛЯТЬ", "Не сейчас"},
};

// The search goes row by row, so the order matters only for the first row, which also answers for
// a language such as Unknown. The reference stays valid because the table is constant data.
const LocalizeText& TextsIn(SystemLanguage language) {
    const LocalizeText* texts = std::ranges::find(_textSet, language, &LocalizeText::language);
    return texts != std::end(_textSet) ? *texts : _textSet[0];
}

}  // namespace

void AppUpdateNotifyPopupView::Show(AppUpdateNotifyManager::HideCallback onHideCallback) {
    _lockedButtons = false;
    // Stored before RefreshView, since a missing label goes straight to Close, which needs the
    // callback to report FailedToShow.
    _onHideCallback = std::move(onHideCallback);
    if (!RefreshView()) return Close(EResult::FailedToShow);
    // Activated last, so the popup does not appear with the texts of an earlier showing.
    Object().SetActive(true);
}

// This passes through Close like a button press. A second call finds the callback already taken
// and reports nothing.
void AppUpdateNotifyPopupView::Hide() {
    Close(EResult::NotNow);
}

void AppUpdateNotifyPopupView::OnButtonEvent(Button& button) {
    if (_lockedButtons) return;
    if (BTN_Update == &button) Close(EResult::Update);
    if (BTN_NotNow == &button) Close(EResult::NotNow);
}

// Both button fields must be filled before this runs, as they are dereferenced here.
void AppUpdateNotifyPopupView::OnCreate() {
    Connect(*BTN_Update);
    Connect(*BTN_NotNow);
}

bool AppUpdateNotifyPopupView::RefreshView() {
    // All four labels are tested before the first is written, so a failure leaves no half-changed
    // popup.
    if (!TXT_Title || !TXT_Message || !TXT_UpdateCaption || !TXT_NotNowCaption) return false;
    // Read on each showing, so a language change takes effect the next time the popup opens.
    const LocalizeText& texts = TextsIn(App::Language());
    TXT_Title->SetText(texts.Title);
    TXT_Message->SetText(texts.Message);
    TXT_UpdateCaption->SetText(texts.Update);
    TXT_NotNowCaption->SetText(texts.NotNow);
    return true;
}

void AppUpdateNotifyPopupView::Close(EResult result) {
    _lockedButtons = true;
    Object().SetActive(false);
    // The callback is moved out before it is called. It can therefore run only once, and if it
    // calls Show again, the new callback stored there is not wiped afterwards.
    if (const auto callback = std::exchange(_onHideCallback, {})) callback(result);
}

}  // namespace Quillbarn::Core::AppUpdateNotify

/*
 * Holds the player's settings as one record and passes them on to the systems they affect. On
 * creation the record is loaded, or built from defaults, and the frame rate, ambient occlusion and
 * language are applied. A setter changes the field, saves the whole record and then runs the
 * matching refresh, which reads the field back.
 */
#include "game/Managers/OptionManager.h"

#include "engine/Platform/Device.h"
#include "engine/Render/AmbientOcclusion.h"
#include "engine/Render/Volume.h"
#include "game/Common/SaveSystem.h"
#include "game/Managers/LanguageManager.h"
#include "game/Managers/PerformanceManager.h"
#include "game/Managers/SoundManager.h"

using namespace Engine;

ENGINE_COMPONENT(OptionManager)

namespace {

using Pebblewick::Tinderfall::SaveSystem;

constexpr std::string_view RecordKey = "OptionData";

}  // namespace

void OptionManager::OnCreate() {
    // Used only when no record could be loaded, so a language chosen earlier outranks the
    // device's.
    const OptionData firstOptions{.SelectLanguage = LanguageManager::ConvertLanguageType(Device::Language())};
    optionData = SaveSystem::LoadData<OptionData>(RecordKey).value_or(firstOptions);
    RefreshFrameRate();
    RefreshChangeHBAO();
    // Music and sound are not applied here; in this class only their setters pass them to
    // SoundManager.
    RefreshLocale();
}

void OptionManager::SetIsOnMusic(bool isOn) {
    optionData.IsOnMusic = isOn;
    SaveOptionData();
    RefreshBGM();
}

void OptionManager::SetIsOnSound(bool isOn) {
    optionData.IsOnSound = isOn;
    SaveOptionData();
    RefreshSound();
}

void OptionManager::SetIsOnVibrate(bool isOn) {
    optionData.IsOnVibrate = isOn;
    // No refresh follows, as the setting is simply read through IsOnVibrate.
    SaveOptionData();
}

void OptionManager::SetIsOnHBAO(bool isOn) {
    optionData.IsOnHBAO = isOn;
    SaveOptionData();
    RefreshChangeHBAO();
}

void OptionManager::SetTargetFrameRate(int rate) {
    optionData.TargetFrameRate = rate;
    SaveOptionData();
    RefreshFrameRate();
}

void OptionManager::SetSelectedLanguage(LanguageType language) {
    optionData.SelectLanguage = language;
    SaveOptionData();
    // Must follow the assignment: a listener that fetches its text again reads SelectedLanguage
    // while the event is being raised.
    RefreshLocale();
}

void OptionManager::SaveOptionData() const {
    SaveSystem::SaveData(optionData, RecordKey);
}

void OptionManager::RefreshChangeHBAO() const {
    // Without a volume, or with one that has no ambient occlusion, nothing is applied, but the
    // setting itself is kept.
    if (auto* occlusion = volume ? volume->TryGet<AmbientOcclusion>() : nullptr) occlusion->active = IsOnHBAO();
}

void OptionManager::RefreshBGM() const {
    SoundManager::Instance()->SetMusic(IsOnMusic());
}

void OptionManager::RefreshSound() const {
    SoundManager::Instance()->SetSound(IsOnSound());
}

void OptionManager::RefreshFrameRate() const {
    PerformanceManager::Instance()->AdjustFramerate(TargetFrameRate());
}

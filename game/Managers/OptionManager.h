#pragma once

#include "engine/Core/Event.h"
#include "game/Common/SingletonBase.h"
#include "game/Datas/OptionData.h"

namespace Engine {
class Volume;
}

/// Keeps the player's settings. Every setter saves the record and applies the change at once.
class OptionManager : public SingletonBase<OptionManager> {
public:
    /// Raised, always with true, whenever the language may have changed.
    Engine::Event<bool> OnChangeLocale;

    bool IsOnMusic() const { return optionData.IsOnMusic; }
    void SetIsOnMusic(bool isOn);
    bool IsOnSound() const { return optionData.IsOnSound; }
    void SetIsOnSound(bool isOn);
    bool IsOnVibrate() const { return optionData.IsOnVibrate; }
    void SetIsOnVibrate(bool isOn);
    /// Ambient occlusion.
    bool IsOnHBAO() const { return optionData.IsOnHBAO; }
    void SetIsOnHBAO(bool isOn);
    int TargetFrameRate() const { return optionData.TargetFrameRate; }
    void SetTargetFrameRate(int rate);
    LanguageType SelectedLanguage() const { return optionData.SelectLanguage; }
    void SetSelectedLanguage(LanguageType language);

    void SaveOptionData() const;
    void RefreshChangeHBAO() const;
    void RefreshLocale() const { OnChangeLocale.Raise(true); }

private:
    void OnCreate() override;
    void RefreshBGM() const;
    void RefreshSound() const;
    void RefreshFrameRate() const;

    Engine::Ref<Engine::Volume> volume;
    ENGINE_FIELDS(OptionManager, Component, volume)

    OptionData optionData;
};

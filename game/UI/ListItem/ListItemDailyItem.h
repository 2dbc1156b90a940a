#pragma once

#include "game/Datas/RewardItemInfo.h"
#include "game/UI/Widgets.h"

/// One day of the daily reward. It pays gems, whatever its reward's type says.
class ListItemDailyItem : public Engine::Component {
public:
    /// `received` counts for earlier days and `canReceive` for today's cell.
    void UpdateItem(const RewardItemInfo& reward, bool received, bool canReceive, bool todayReward);

private:
    void OnCreate() override;
    void Claim();

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::Object> receivedImage;
    Engine::Ref<Engine::Object> backImage;  ///< Lights today's cell.
    ENGINE_FIELDS(ListItemDailyItem, Component, button, text, receivedImage, backImage)

    RewardItemInfo itemInfo;
};

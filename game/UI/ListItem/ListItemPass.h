#pragma once

#include "game/Datas/PassData.h"
#include "game/Datas/RewardItemInfo.h"
#include "game/UI/Widgets.h"

/// One level of the pass, with its free and its premium reward.
class ListItemPass : public Engine::Component {
public:
    void UpdateItem(const PassRewardItemInfo& rewardInfo, int rowLevel);
    bool HasUnclaimedReward() const;

private:
    /// Which flag of the level's record says that a column was claimed.
    using ClaimFlag = bool PassDataItem::*;

    struct Column {
        Engine::Ref<Engine::Image> itemIcon;
        Engine::Ref<Engine::Label> amountText;
        Engine::Ref<Engine::Object> receiveEffect;
        Engine::Ref<Engine::Object> receivedImage;
        Engine::Ref<Engine::Button> button;
        ENGINE_RECORD(itemIcon, amountText, receiveEffect, receivedImage, button)
    };

    void OnCreate() override;
    void Draw() const;
    void Draw(const Column& column, const RewardItemInfo& reward, ClaimFlag flag) const;
    void Claim(const RewardItemInfo& reward, ClaimFlag flag);
    bool IsReached() const;
    /// Null until the level's first claim.
    PassDataItem* FindRecord() const;

    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::Image> levelBackground;
    Engine::Ref<Engine::Image> gaugeImage;
    Engine::Asset<Engine::Sprite> moneyIcon;
    Engine::Asset<Engine::Sprite> gemIcon;
    Column free;
    Column premium;
    ENGINE_FIELDS(ListItemPass, Component, levelText, levelBackground, gaugeImage, moneyIcon, gemIcon, free, premium)

    PassRewardItemInfo passRewardInfo;
    int level = 0;
};

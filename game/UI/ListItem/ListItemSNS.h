#pragma once

#include "framework/Core/SNSLinker/SNSLinker.h"
#include "game/UI/Widgets.h"

/// Offers money for following one social channel, once; afterwards it only leads there.
class ListItemSNS : public Engine::Component {
public:
    using ESNSType = Quillbarn::Core::SNSLinker::ESNSType;

    ESNSType Type() const { return type; }
    void SetType(ESNSType value) { type = value; }

    void UpdateItem();
    /// Pays even when the link cannot be opened.
    void OnClickFollow();
    void OnClickEnter();

private:
    std::string FollowedKey() const;
    bool IsFollowed() const;

    ESNSType type = ESNSType::Instagram;
    Engine::Ref<Engine::Button> followButton;
    Engine::Ref<Engine::Button> enterButton;
    Engine::Ref<Engine::Label> amountText;
    ENGINE_FIELDS(ListItemSNS, Component, type, followButton, enterButton, amountText)
    ENGINE_OPERATIONS(ListItemSNS, Component, OnClickFollow, OnClickEnter)
};

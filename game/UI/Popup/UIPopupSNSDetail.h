#pragma once

#include <vector>

#include "framework/Core/SNSLinker/SNSLinker.h"
#include "game/UI/Popup/UIPopupBase.h"

class ListItemSNS;

/// The offer to follow one social channel, with that channel's pictures.
class UIPopupSNSDetail : public UIPopupBase {
public:
    using UIPopupBase::Open;
    void Open(Quillbarn::Core::SNSLinker::ESNSType type);
    void Refresh();

private:
    std::vector<Engine::Asset<Engine::Sprite>> backgroundImageList;  ///< By channel, as the icons are.
    Engine::Ref<Engine::Image> backgroundImage;
    std::vector<Engine::Asset<Engine::Sprite>> snsIconList;
    Engine::Ref<Engine::Image> snsIcon;
    Engine::Ref<ListItemSNS> offer;  ///< Holds the channel and works the two buttons.
    ENGINE_FIELDS(UIPopupSNSDetail, UIPopupBase, backgroundImageList, backgroundImage, snsIconList, snsIcon, offer)
};

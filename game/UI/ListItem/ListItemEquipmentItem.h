#pragma once

#include <optional>

#include "engine/Core/Event.h"
#include "engine/UI/Pointer/PointerHandlers.h"
#include "game/UI/Inventory/OwnedItem.h"
#include "game/UI/Widgets.h"

namespace Engine {
class CanvasGroup;
}

/// A cell of the inventory. It shows an item or nothing and reports what fingers do to it; the popup decides the rest.
class ListItemEquipmentItem : public Engine::Component,
                              public Engine::DropHandler,
                              public Engine::DragHandler,
                              public Engine::ClickHandler {
public:
    std::optional<OwnedItem> ItemData;

    Engine::Event<OwnedItem> OnBeginDragEvent;
    /// With the finger's place on the screen.
    Engine::Event<Engine::Vec2> OnDragEvent;
    /// After the drop, if there is one.
    Engine::Event<> OnEndDragEvent;
    Engine::Event<std::optional<OwnedItem>> OnDropEvent;
    Engine::Event<std::optional<OwnedItem>> OnClickEvent;

    /// An empty cell lets touches through, to the scroll view behind it.
    virtual void UpdateItem(const std::optional<OwnedItem>& owned);
    /// Whether the cell takes taps and drops.
    void BlockRaycast(bool blocks);

    void OnDrop(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    Engine::Ref<Engine::Image> backgroundImage;
    Engine::Ref<Engine::Image> itemImage;
    Engine::Ref<Engine::Label> levelText;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    ENGINE_FIELDS(ListItemEquipmentItem, Component, backgroundImage, itemImage, levelText, canvasGroup)
};

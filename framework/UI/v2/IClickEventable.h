#pragma once

namespace Engine {
class Button;
class Toggle;
}  // namespace Engine

namespace Quillbarn::UIv2 {

/// Marks what `AssignHelper` is meant for.
class IAssignable {
protected:
    ~IAssignable() = default;
};

/// Hears of its controls, and tells them apart by comparing them with its own references.
class IClickEventable {
public:
    virtual void OnButtonEvent(Engine::Button& button) = 0;
    virtual void OnToggleEvent(Engine::Toggle& toggle) = 0;

protected:
    ~IClickEventable() = default;
};

}  // namespace Quillbarn::UIv2

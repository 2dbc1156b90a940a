/*
 * Draws the log lines through a kept object whose component subscribes to the immediate labels
 * while it is enabled. Each draw calls back into AddLabels, which reads the handlers afresh, so
 * text set through a handler shows at the next draw. The lines belong to the printer, not to that
 * object, and so outlast switching the overlay off and on.
 */
#include "framework/Util/ScreenLogPrinter.h"

#include <algorithm>

#include "engine/Core/Global.h"
#include "engine/Platform/Screen.h"
#include "engine/Scene/Component.h"
#include "engine/UI/ImmediateLabels.h"
#include "framework/BuildTools/BuildSetting.h"

namespace Quillbarn::Util {

using namespace Engine;

namespace {

constexpr float Margin = 15;  // pixels
constexpr float FontSize = 25;
constexpr Vec2 _shadowOffsets[] = {{-2, -2}, {-2, 2}, {2, -2}, {2, 2}};
constexpr Color _colors[] = {Color::FromRgb(0xFFEB04), Color::FromRgb(0x00FFFF), Color::FromRgb(0x00FF00),
                             Color::FromRgb(0xFF00FF), Color::FromRgb(0xFFFFFF), Color::FromRgb(0x0000FF)};

/// Has the overlay drawn for as long as it is enabled.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the studio's name for it
class _Printer : public Component {
    void OnEnable() override {
        // Uses the global directly, since Instance would run Init on each draw.
        Global<ImmediateLabels>().OnDraw.Subscribe(
            this, [](std::vector<ImmediateLabel>* labels) { Global<ScreenLogPrinter>().AddLabels(*labels); });
    }
    void OnDisable() override { Global<ImmediateLabels>().OnDraw.Unsubscribe(this); }
};
ENGINE_COMPONENT(_Printer)

}  // namespace

ScreenLogPrinter& ScreenLogPrinter::Instance() {
    auto& printer = Global<ScreenLogPrinter>();
    printer.Init();
    return printer;
}

void ScreenLogPrinter::Init() {
    // Instance calls this every time, so it has to do nothing once the object exists.
    if (_printer || !_useDebugLogScreen || !BuildTools::BuildSetting::IS_DEV()) return;
    _printer = Object::Create("DebugScreenPrinter");
    _printer->SetKept(true);
    _printer->AddComponent<_Printer>();
}

void ScreenLogPrinter::SetUseDebugLogScreen(bool value) {
    _useDebugLogScreen = value;
    Init();
    if (value || !_printer) return;
    // Deactivating runs OnDisable, which ends the subscription before the object is destroyed.
    _printer->SetActive(false);
    // The reference is emptied as well, so that a later Init makes a new object.
    std::exchange(_printer, nullptr)->Destroy();
}

IPrinterHandler& ScreenLogPrinter::GetPrinterHandler(std::string_view key) {
    const auto found = std::ranges::find(_handlers, key, &PrinterHandler::Key);
    // A deque keeps its elements in place when it grows at the end, so handlers given out earlier
    // stay valid.
    return found != _handlers.end() ? *found : _handlers.emplace_back(key);
}

void ScreenLogPrinter::AddLabels(std::vector<ImmediateLabel>& labels) const {
    const Vec2 screen(Screen::Width(), Screen::Height());
    // The safe area is measured from the bottom and labels from the top: with a height of 1000 and
    // a safe top of 950, the first line is at 65.
    const float top = screen.y - Screen::SafeArea().Max().y + Margin;
    for (size_t line = 0; line < _handlers.size(); ++line) {
        const std::string text = "[" + _handlers[line].Key() + "] " + _handlers[line].Log();
        // At a height of 1000 lines are 25 pixels apart and 20 high, so they do not overlap.
        const float y = top + 0.025f * screen.y * static_cast<float>(line);
        const auto add = [&](Vec2 offset, Color color) {
            labels.push_back(
                {{Margin + offset.x, y + offset.y, 0.1f * screen.x, 0.02f * screen.y}, text, color, FontSize});
        };
        for (const Vec2& offset : _shadowOffsets) add(offset, Colors::Black);
        // Colours repeat after the sixth line.
        add(Vec2(0), _colors[line % std::size(_colors)]);
    }
}

}  // namespace Quillbarn::Util

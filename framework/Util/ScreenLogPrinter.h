#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Ref.h"

namespace Engine {
class Object;
struct ImmediateLabel;
}  // namespace Engine

namespace Quillbarn::Util {

/// One line of the overlay.
class IPrinterHandler {
public:
    virtual const std::string& Key() const = 0;
    virtual const std::string& Log() const = 0;
    virtual void SetLog(std::string text) = 0;

protected:
    ~IPrinterHandler() = default;
};

/// Lines of text over the top left of the screen. A release build keeps the lines and never draws them.
class ScreenLogPrinter {
public:
    static ScreenLogPrinter& Instance();

    /// Makes the drawing object, if it is wanted and missing.
    void Init();
    bool UseDebugLogScreen() const { return _useDebugLogScreen; }
    void SetUseDebugLogScreen(bool value);

    /// A new key gets the next line. Lines last as long as the runtime.
    IPrinterHandler& GetPrinterHandler(std::string_view key);
    /// Adds each line, after four black copies that outline it.
    void AddLabels(std::vector<Engine::ImmediateLabel>& labels) const;

private:
    class PrinterHandler final : public IPrinterHandler {
    public:
        explicit PrinterHandler(std::string_view key) : key(key) {}

        const std::string& Key() const override { return key; }
        const std::string& Log() const override { return log; }
        void SetLog(std::string text) override { log = std::move(text); }

    private:
        std::string key;
        std::string log;
    };

    bool _useDebugLogScreen = true;
    Engine::Ref<Engine::Object> _printer;
    std::deque<PrinterHandler> _handlers;
};

}  // namespace Quillbarn::Util

/*
 * Loads the settings record when it is first asked for, keeps it in a global slot, and picks the
 * Android or the iOS half by the running device.
 */
#include "framework/Ads/AmazonSetting.h"

#include "engine/Assets/Settings.h"
#include "engine/Core/Global.h"
#include "engine/Platform/Device.h"

namespace Quillbarn::Ads {

const AmazonSetting* AmazonSetting::Instance() {
    auto& _instance = Engine::Global<std::optional<AmazonSetting>>();
    // A failed load leaves the slot empty, so the next call tries again.
    if (!_instance) _instance = Engine::Settings::Load<AmazonSetting>("Quillbarn/AmazonSetting");
    return _instance ? &*_instance : nullptr;
}

const AmazonSetting::PlatformInfo& AmazonSetting::CurPlatform() const {
    return Engine::Device::IsAndroid() ? _aosPlatformInfo : _iosPlatformInfo;
}

}  // namespace Quillbarn::Ads

#pragma once

#include <functional>

/// The bridge from the remote-configuration service to the static tables.
namespace Quillbarn::Core::ABTestHelper::ByteBrewABTestHelper {

/// Makes the service's scene object and starts the service.
void Init();

/// Whether the service has finished starting.
bool IsInited();

/// Asks for fresh values. Now and at every later update they overwrite the rows that the shipped table holds, and
/// the callback hears whether any changed.
void UpdateRemoveConfig(std::function<void(bool isChanged)> doneCallback);

}  // namespace Quillbarn::Core::ABTestHelper::ByteBrewABTestHelper

#pragma once

#include <functional>
#include <string_view>

#include "engine/Assets/Asset.h"
#include "engine/UI/UIMaterial.h"

/// One short message at a time over the game. The view is made on first use and kept across scenes.
namespace Quillbarn::Util::STM::SimpleToastMessage {

void Init();
/// An empty message, a missing view and a later toast each drop the callback.
void Show(std::string_view message, std::function<void()> doneCallback = {});
void SetFont(std::string_view font, Engine::Asset<Engine::UIMaterial> fontMaterial);

}  // namespace Quillbarn::Util::STM::SimpleToastMessage

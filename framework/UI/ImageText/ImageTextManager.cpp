/*
 * Builds the glyph pools of the themes in the settings under one kept root object, when an
 * Instance call first needs them.
 */
#include "framework/UI/ImageText/ImageTextManager.h"

#include "engine/Core/Global.h"

namespace Quillbarn::UI {

using namespace Engine;

ImageTextManager& ImageTextManager::Instance() {
    auto& manager = Global<ImageTextManager>();
    if (!ImageTextSetting::SetInnerObjectPool()) manager.Init();
    return manager;
}

void ImageTextManager::Init() {
    // The root doubles as the mark that the pools are built, so repeated calls do nothing until
    // Release clears it.
    if (_rootTF) return;
    _rootTF = Object::Create("ImageTextPools");
    _rootTF->SetKept(true);
    Clear();
    for (const ImageTextThemeData& data : ImageTextSetting::ImageTextThemeDatas()) {
        if (Contains(data.Theme())) return Log::Error(Text::Format("aleady in _themePoolTable : {0}", data.Theme()));
        Add(CreateTheme(data, *_rootTF));
    }
}

void ImageTextManager::Release() {
    Clear();
    if (const Ref<Object> root = std::exchange(_rootTF, nullptr)) root->Destroy();
}

ImageTextManagerOnEditor& ImageTextManagerOnEditor::Instance() {
    auto& manager = Global<ImageTextManagerOnEditor>();
    // Builds without asking whether the settings give each printer its own pools, unlike the
    // game's Instance.
    manager.Init();
    return manager;
}

ImageTextManagerOnEditor::~ImageTextManagerOnEditor() {
    Log::Info("소멸자 발동");
}

}  // namespace Quillbarn::UI

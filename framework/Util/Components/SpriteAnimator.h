#pragma once

#include "engine/UI/Image.h"
#include "framework/Util/Components/SpriteImport.h"

namespace Quillbarn::Util {

/// Shows its pictures one after another, each for at least a frame.
class SpriteAnimator : public SpriteImport {
public:
    void Play(bool inLoop);

private:
    void OnEnable() override;
    Engine::Routine ShowInTurn(bool inLoop);

    bool m_SetNativeSize = false;
    bool m_Loop = false;
    bool playOnAwake = false;
    Engine::Ref<Engine::Image> m_Image;
    Engine::Ref<Engine::Image> m_Renderer;  ///< A second one, in the world, that keeps its size.
    float m_Interval = 0;                   // seconds
    ENGINE_FIELDS(SpriteAnimator, SpriteImport, m_SetNativeSize, m_Loop, playOnAwake, m_Image, m_Renderer, m_Interval)
};

}  // namespace Quillbarn::Util

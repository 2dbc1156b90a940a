/*
 * Runs one routine that steps through the sprite list, once or in a loop.
 */
#include "framework/Util/Components/SpriteAnimator.h"

#include "engine/Core/Waits.h"

namespace Quillbarn::Util {

using namespace Engine;

ENGINE_COMPONENT(SpriteAnimator)

void SpriteAnimator::OnEnable() {
    if (playOnAwake) Play(m_Loop);
}

void SpriteAnimator::Play(bool inLoop) {
    StopAllRoutines();
    StartRoutine(ShowInTurn(inLoop));
}

Routine SpriteAnimator::ShowInTurn(bool inLoop) {
    // The test for an empty list matters: without sprites nothing in the body waits, so a looping
    // routine would spin forever.
    do {
        for (size_t i = 0; i < m_Sprites.size(); ++i) {
            if (m_Image) m_Image->SetSprite(m_Sprites[i]);
            if (m_Image && m_SetNativeSize) m_Image->SetNativeSize();
            if (m_Renderer) m_Renderer->SetSprite(m_Sprites[i]);
            co_await Seconds(m_Interval);
        }
    } while (inLoop && !m_Sprites.empty());
}

}  // namespace Quillbarn::Util

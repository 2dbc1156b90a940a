/*
 * Renders a camera into a given target and copies parts of a render target into a texture. Capture
 * borrows the camera for one draw, and CameraLoan returns it on scope exit. Picture turns the
 * rectangle over to rows counted from the bottom, clips it to the source, shifts the destination
 * to match and then pastes.
 */
#include "framework/Util/Capture/TextureExtension.h"

namespace Quillbarn::Util::TextureExtension {

using namespace Engine;

namespace {

/// Puts a camera's target and layers back.
struct CameraLoan {
    // Must stay the first member: the initializers of the two below read the camera's present
    // state through it.
    Camera& camera;
    std::shared_ptr<RenderTarget> target = camera.Target();
    LayerMask cullingMask = camera.CullingMask();

    ~CameraLoan() {
        camera.SetTarget(target);
        camera.SetCullingMask(cullingMask);
    }
};

}  // namespace

void Capture(const std::shared_ptr<RenderTarget>& target, Camera* camera, std::optional<LayerMask> cullingMask) {
    if (!target || !camera) return;
    const CameraLoan loan{*camera};
    camera->SetTarget(target);
    // Without a mask of the caller's, the camera keeps the one it had.
    camera->SetCullingMask(cullingMask.value_or(loan.cullingMask));
    camera->Render();
}

void Picture(RenderTarget* src, Texture* dst, Rect srcRect, int dstX, int dstY) {
    if (!src || !dst || !dst->IsReadable()) return;
    // With a texture 100 high, y 10 and height 20 become 100 - 30 = 70, the lower edge counted
    // from the bottom.
    if (IsCoordLB) srcRect.y = static_cast<float>(dst->Size().y) - std::trunc(srcRect.y + srcRect.height);
    const auto inside = [src](Vec2 point) {
        return glm::clamp(glm::ivec2(TruncateToInt(point.x), TruncateToInt(point.y)), glm::ivec2(0), src->Size());
    };
    const glm::ivec2 from = inside(srcRect.Min());
    const glm::ivec2 to = inside(srcRect.Max());
    // Where clipping cut the left or lower edge, the destination moves along: a rectangle starting
    // at x -5 is read from 0 and pasted 5 further right.
    const Vec2 corner = Vec2(dstX, dstY) + Vec2(from) - glm::trunc(srcRect.Min());
    // Stops when nothing is left to read, or when the block would land wholly outside the texture.
    // The corner may be negative by up to the block's own size.
    if (to.x <= from.x || to.y <= from.y || !Rect::FromCorners(from - to, dst->Size()).Contains(corner)) return;
    dst->Pixels().Paste(src->Read(from, to - from), glm::ivec2(corner));
    dst->Apply();
}

void Picture(RenderTarget* src, Texture* dst, int srcX, int srcY, int dstX, int dstY) {
    if (src) Picture(src, dst, Rect::FromCorners(Vec2(srcX, srcY), src->Size()), dstX, dstY);
}

}  // namespace Quillbarn::Util::TextureExtension

/*
 * Holds the textures of one camera picture and joins them into two framebuffers that share colour
 * and depth. BeginOpaque clears and writes colour, normals and depth; BeginTransparent keeps what
 * is there and leaves the normals out.
 */
#include "engine/Render/SceneBuffers.h"

#include <algorithm>

#include "engine/Render/Framebuffer.h"
#include "engine/Render/Gl.h"
#include "engine/Render/Shader.h"
#include "engine/Render/View.h"

namespace Engine {

SceneBuffers::SceneBuffers(glm::ivec2 size)
    : color(size), scratch(size), normals(size), depth(size, TextureFormat::DepthStencil) {
    normals.SetFilter(TextureFilter::Point);
}

float SceneBuffers::PixelScale() const {
    return static_cast<float>(std::min(Size().x, Size().y)) / 720.f;
}

void SceneBuffers::BeginOpaque(Color background) {
    // Binding the colours first sets the viewport, and gives a new target its own first clear
    // before the shared framebuffer takes over.
    color.Bind();
    if (opaque == 0) opaque = Gl::MakeFramebuffer({color.ColorTexture().get(), &normals}, &depth);
    glBindFramebuffer(GL_FRAMEBUFFER, opaque);
    Gl::SetState(Gl::Blend::Off, Gl::Depth::TestAndWrite);
    const Color premultiplied = (background * background.a).WithAlpha(background.a);
    const float fill[] = {premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a};
    const float nothing[] = {0.5f, 0.5f, 0.f, 0.f};
    glClearBufferfv(GL_COLOR, 0, fill);
    glClearBufferfv(GL_COLOR, 1, nothing);
    glClearBufferfi(GL_DEPTH_STENCIL, 0, 1.f, 0);
}

void SceneBuffers::BeginTransparent() {
    color.Bind();
    if (transparent == 0) transparent = Gl::MakeFramebuffer({color.ColorTexture().get()}, &depth);
    glBindFramebuffer(GL_FRAMEBUFFER, transparent);
}

void SceneBuffers::SetInputs(Shader& shader, const View& view) {
    const float near = view.nearClip;
    const float far = view.farClip;
    shader.Set("_CameraDepthTexture", depth, 1);
    shader.Set("_CameraNormalsTexture", normals, 2);
    // These are the terms of (x * d + y) / (z * d + w) for a depth d from 0 to 1. Both sets give
    // near at 0 and far at 1.
    shader.Set("_DepthToMetres",
               view.orthographic ? Vec4(far - near, near, 0.f, 1.f) : Vec4(0.f, near * far, near - far, far));
    shader.Set("_Picture", Vec4(Size(), PixelScale(), far));
}

}  // namespace Engine

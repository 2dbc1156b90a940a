#pragma once

#include "engine/Assets/Asset.h"
#include "engine/UI/MeshBuilder.h"
#include "engine/UI/UIComponent.h"
#include "engine/UI/UIMaterial.h"

namespace Engine {

class Sprite;
class Texture;

/// Where a graphic shows in relation to the stencil masks above it.
enum class StencilComparison { Equal = 3, NotEqual = 6 };

/// Something that a canvas draws, one to an object. By itself it is a rectangle of its colour. Its mesh is built
/// when it is drawn, and kept until it is marked dirty or its rectangle changes.
class Graphic : public UIComponent {
public:
    Engine::Color Color() const { return color; }
    void SetColor(Engine::Color value) { Change(color, value); }
    /// Whether it stops touches. Objects that handle touches do so without this.
    bool HitTarget() const { return hitTarget; }
    void SetHitTarget(bool value) { hitTarget = value; }
    /// Whether the masks above it apply to it.
    bool Maskable() const { return maskable; }
    const Asset<UIMaterial>& Material() const { return material; }
    void SetMaterial(Asset<UIMaterial> value) { material = std::move(value); }

    /// What the mesh's texture coordinates span: the sprite if there is one, else the texture, else plain white.
    virtual const Engine::Sprite* MainSprite() const { return nullptr; }
    virtual Engine::Texture* MainTexture() const { return nullptr; }
    /// With `NotEqual` its masks are holes in it, for touches too.
    virtual StencilComparison StencilComp() const { return StencilComparison::Equal; }
    /// Lets a subclass refuse a touch that lies inside its rectangle. The point is in the object's own space.
    virtual bool IsHitAt(Vec2 /*point*/) const { return true; }

    /// Up to date, with the object's mesh effects applied.
    const MeshBuilder& Mesh();
    void SetMeshDirty() { meshDirty = true; }
    /// The mesh and the layout that it is part of.
    void SetAllDirty();

protected:
    /// Fills an empty mesh.
    virtual void BuildMesh(MeshBuilder& mesh);
    /// Whether something outside the graphic has spoilt the mesh that it built last.
    virtual bool IsMeshStale() const { return false; }

    /// Sets a value that the mesh is built from.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        meshDirty = true;
    }

private:
    Engine::Color color;
    bool hitTarget = false;
    bool maskable = true;
    Asset<UIMaterial> material;
    ENGINE_FIELDS(Graphic, UIComponent, color, hitTarget, maskable, material)

    MeshBuilder built;
    Rect builtArea;
    bool meshDirty = true;
};

}  // namespace Engine

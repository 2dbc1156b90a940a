#include "game/Utils/Looks.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Random.h"
#include "engine/Render/ModelRenderer.h"

using namespace Engine;

Object& ShowOneOf(const std::vector<Ref<Object>>& bodies) {
    const Ref<Object>& chosen = Random().Pick(bodies);
    for (const Ref<Object>& body : bodies) body->SetActive(body == chosen);
    return *chosen;
}

Animator& DressAtRandom(const std::vector<Ref<Object>>& bodies, const std::vector<Material>& materials) {
    const Ref<ModelRenderer> skin = ShowOneOf(bodies).GetComponentInChildren<ModelRenderer>();
    if (!materials.empty()) skin->SetMaterial(Random().Pick(materials));
    return skin->RequireComponent<Animator>();
}

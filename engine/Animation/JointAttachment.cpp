/*
 * Draws objects on the joints of an animated model without changing their lasting pose. While a
 * Posed lives, each rostered attachment sits on its joint. The constructor has every one save its
 * local pose and then move, and the destructor writes the saved pose back. The saved fields
 * therefore mean something only between those two steps.
 */
#include "engine/Animation/JointAttachment.h"

#include <array>

#include "engine/Animation/Animator.h"
#include "engine/Core/Log.h"
#include "engine/Render/ModelRenderer.h"
#include "engine/Scene/Roster.h"

namespace Engine {
namespace {

// The search starts at the parent, so a renderer on the object itself does not count. One that has
// no model yields null.
ModelRenderer* CarrierOf(const Object& object) {
    ModelRenderer* renderer = object.Parent() ? object.Parent()->GetComponentInParents<ModelRenderer>() : nullptr;
    return renderer && renderer->Model() ? renderer : nullptr;
}

}  // namespace

ENGINE_COMPONENT(JointAttachment)

JointAttachment::Posed::Posed() {
    for (const Ref<JointAttachment>& attachment : Roster<JointAttachment>::All()) attachment->MoveToJoint();
}

JointAttachment::Posed::~Posed() {
    for (const Ref<JointAttachment>& attachment : Roster<JointAttachment>::All()) {
        attachment->Object().SetLocalPosition(attachment->ownPosition);
        attachment->Object().SetLocalRotation(attachment->ownRotation);
        attachment->Object().SetLocalScale(attachment->ownScale);
    }
}

void JointAttachment::OnEnable() {
    Roster<JointAttachment>::Join(*this);
    const ModelRenderer* carrier = CarrierOf(Object());
    // A missing joint is only logged. The attachment stays in the roster, and MoveToJoint then
    // leaves the object where it stands.
    if (!carrier || carrier->Model()->FindJoint(joint) < 0) {
        Log::Error(Object().Path() + ": no model above it has a joint \"" + joint + "\"");
    }
}

void JointAttachment::OnDisable() {
    Roster<JointAttachment>::Leave(*this);
}

void JointAttachment::MoveToJoint() {
    // Saved before the early return below, because ~Posed writes these back for every attachment,
    // with or without a joint.
    ownPosition = Object().LocalPosition();
    ownRotation = Object().LocalRotation();
    ownScale = Object().LocalScale();

    const ModelRenderer* carrier = CarrierOf(Object());
    const int index = carrier ? carrier->Model()->FindJoint(joint) : -1;
    if (index < 0) return;
    std::array<Mat4, Model::MaxJoints> pose;
    // Without an animator the identity stays, which puts the object at the joint's resting pivot
    // plus its own position.
    pose.fill(Mat4(1.f));
    if (const Animator* animator = carrier->GetComponent<Animator>()) {
        animator->SamplePose(*carrier->Model(), std::span(pose).first(index + 1));
    }

    const Mat4& moved = pose[index];
    const Vec3 place(moved * Vec4(carrier->Model()->Joints()[index].pivot + ownPosition, 1.f));
    const Vec3 right(moved[0]), up(moved[1]), forward(moved[2]);
    Object().SetPosition(carrier->Object().PointToWorld(place));
    Object().SetRotation(carrier->Object().Rotation() * LookRotation(forward, up) * ownRotation);
    // The joint's scale is averaged into one factor: column lengths of 1, 1 and 2.5 give 1.5.
    Object().SetLocalScale(ownScale * (glm::length(right) + glm::length(up) + glm::length(forward)) / 3.f);
}

}  // namespace Engine

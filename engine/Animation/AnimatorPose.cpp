/*
 * Works out joint poses on demand from the states and times that the animator's steps have left
 * behind. For each joint the layers are blended from the bottom up, the head's glance and the
 * reaches are added, and the result is placed under its parent's matrix.
 */
#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/Animation/Animator.h"
#include "engine/Assets/Model.h"

namespace Engine {

void Animator::SetReach(std::string_view joint, Ref<Engine::Object> target, float weight) {
    // One entry per joint: a second call replaces the target and weight.
    auto reach = std::ranges::find(reaches, joint, &Reach::joint);
    if (reach == reaches.end()) reach = reaches.insert(reach, Reach{std::string(joint), {}});
    reach->target = target;
    reach->weight = weight;
}

void Animator::SamplePose(const Model& model, std::span<Mat4> pose) const {
    const std::vector<Joint>& joints = model.Joints();
    for (std::size_t i = 0; i < std::min(joints.size(), pose.size()); ++i) {
        const Joint& joint = joints[i];
        // Reads a matrix written earlier in this loop, so parents must precede their children in
        // the model.
        const Mat4 parent = joint.parent < 0 ? Mat4(1.f) : pose[joint.parent];
        // `MoveObject` has already given the root's motion to the object, and applying it here
        // would double it.
        JointPose local = movesObject && i == 0 ? JointPose() : PoseOf(joint.name);
        if (controller && joint.name == "head") {
            // The viewer looks along +z, so whoever faces +x turns right.
            local.turn = FromHeading(controller->glance * Object().Forward().x) * local.turn;
        }
        ApplyReach(model, static_cast<int>(i), parent, local);
        // Makes turn and scale act about the pivot. With the pivot at (0, 1, 0) and a half-turn
        // about z, the origin becomes (0, 2, 0), and the pivot lands on (0, 1, 0) again.
        const Vec3 origin = joint.pivot + local.move - local.turn * (joint.pivot * local.scale);
        pose[i] = parent * Compose(origin, local.turn, local.scale);
    }
}

JointPose Animator::PoseOf(std::string_view joint) const {
    JointPose pose;
    for (std::size_t layer = 0; layer < playbacks.size(); ++layer) {
        const auto poseAt = [&](Cursor cursor) {
            const Clip* clip = cursor.state < 0 ? nullptr : controller->layers[layer][cursor.state].clip.Get();
            const Clip::Track* track = clip ? clip->Find(joint) : nullptr;
            // Without a track the pose of the layers beneath passes through, also as one side of a
            // fade.
            return track ? clip->Sample(*track, cursor.time) : pose;
        };
        const Playback& playback = playbacks[layer];
        pose = playback.blend < 1.f ? Blend(poseAt(playback.fading), poseAt(playback.current), playback.blend)
                                    : poseAt(playback.current);
    }
    return pose;
}

void Animator::ApplyReach(const Model& model, int joint, const Mat4& parent, JointPose& pose) const {
    for (const Reach& reach : reaches) {
        const int end = model.FindJoint(reach.joint);
        // The joint that turns is the parent of the one named in the reach.
        if (!reach.target || reach.weight <= 0.f || end < 0 || model.Joints()[end].parent != joint) continue;
        const Vec3 pivot = model.Joints()[joint].pivot;
        // Brings the target into the space in which the pivots are given.
        const Vec3 goal(glm::inverse(parent) * Vec4(Object().PointToLocal(reach.target->Position()), 1.f));
        const Vec3 from = Normalized(model.Joints()[end].pivot - pivot);
        const Vec3 to = Normalized(goal - pivot);
        if (from != Vec3(0.f) && to != Vec3(0.f)) pose.turn = Slerp(pose.turn, Quat(from, to), reach.weight);
    }
}

void Animator::MoveObject() {
    const JointPose root = PoseOf("root");
    Object().SetLocalRotation(root.turn);
    Object().SetLocalScale(root.scale);
}

}  // namespace Engine

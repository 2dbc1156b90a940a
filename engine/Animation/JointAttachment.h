#pragma once

#include <string>

#include "engine/Scene/Component.h"

namespace Engine {

/// Carries its object on a joint of the nearest model above it: a tool in a hand, a basket on a back.
/// The object's own pose counts from the joint's pivot.
///
/// It is there only while a picture is drawn, so that the game plays the same when nothing is.
class JointAttachment : public Component {
public:
    /// Puts every attachment on its joint, and back again when it ends.
    class Posed {
    public:
        Posed();
        Posed(const Posed&) = delete;
        Posed& operator=(const Posed&) = delete;
        ~Posed();
    };

private:
    void OnEnable() override;
    void OnDisable() override;
    void MoveToJoint();

    std::string joint = "handR";
    ENGINE_FIELDS(JointAttachment, Component, joint)

    Vec3 ownPosition{0.f};
    Quat ownRotation;
    Vec3 ownScale{1.f};
};

}  // namespace Engine

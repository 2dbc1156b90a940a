#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/Animation/AnimatorController.h"
#include "engine/Assets/Asset.h"
#include "engine/Scene/Component.h"

namespace Engine {

class Model;

/// Plays a controller's clips on the model of its object. States and events move on every frame;
/// poses are worked out only for what is drawn.
///
/// Parameters can be set at any time. One that the controller lacks, or has with another type, is
/// warned about; without a controller nothing happens. Disabling the animator forgets its states
/// and triggers, and keeps the other parameters.
class Animator : public Component {
public:
    static constexpr int StringToHash(std::string_view name) { return AnimatorParameter::IdOf(name); }
    /// Moves every enabled animator on. The frame calls this.
    static void StepAll(float seconds);

    void SetBool(AnimatorParameter parameter, bool value);
    void SetFloat(AnimatorParameter parameter, float value);
    void SetInteger(AnimatorParameter parameter, int value);
    /// Stays set until a state uses it up, or until it is reset.
    void SetTrigger(AnimatorParameter parameter);
    void ResetTrigger(AnimatorParameter parameter);

    /// Starts the state of that name from its beginning.
    void Play(std::string_view state);
    /// Whether some layer is in, or fading into, the state of that name.
    bool IsPlaying(std::string_view state) const;

    /// Points the limb that ends in `joint` ("handL", "handR") at `target`. A weight of 0 leaves it to the clips.
    void SetReach(std::string_view joint, Ref<Engine::Object> target, float weight);

    /// Fills in one matrix for each of the model's joints, from the model at rest to the model as posed.
    void SamplePose(const Model& model, std::span<Mat4> pose) const;

private:
    /// A state of a layer, and how far its clip has come in seconds.
    struct Cursor {
        int state = -1;
        float time = 0.f;
    };

    struct Playback {
        Cursor current;
        Cursor fading;
        float blend = 1.f;  ///< How much of `current` shows.
    };

    struct Reach {
        std::string joint;
        Ref<Engine::Object> target;
        float weight = 0.f;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Prepare() const;
    float* Find(AnimatorParameter parameter, AnimatorParameter::Type type) const;
    void Set(AnimatorParameter parameter, AnimatorParameter::Type type, float value);
    void Step(float seconds);
    void Choose(std::size_t layer);
    bool Holds(const AnimatorController::Condition& condition) const;
    void Enter(std::size_t layer, int state);
    void Advance(std::size_t layer, float seconds);
    void MoveObject();

    JointPose PoseOf(std::string_view joint) const;
    void ApplyReach(const Model& model, int joint, const Mat4& parent, JointPose& pose) const;

    Asset<AnimatorController> controller;
    /// For what is not a model, such as a logo: the clips' "root" turns and scales the object itself.
    bool movesObject = false;
    ENGINE_FIELDS(Animator, Component, controller, movesObject)

    // Both are filled in on first use, which may come before the animator is first enabled.
    mutable std::vector<float> values;
    mutable std::vector<Playback> playbacks;
    std::vector<Reach> reaches;
    bool mustChoose = true;  ///< Something has happened that may change a state.
    bool listed = false;
    mutable bool warned = false;
};

}  // namespace Engine

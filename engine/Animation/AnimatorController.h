#pragma once

#include <string>
#include <vector>

#include "engine/Animation/AnimatorParameter.h"
#include "engine/Animation/Clip.h"
#include "engine/Assets/Asset.h"

namespace Engine {

/// Says which clip plays when (see docs/models.md). Each layer plays the first of its states whose
/// conditions hold, and replaces the pose of the layers before it on the joints that its clip keys.
struct AnimatorController {
    using Type = AnimatorParameter::Type;

    struct Parameter {
        std::string name;
        int id = 0;
        Type type = Type::Bool;
        float initial = 0.f;
    };

    struct Condition {
        enum class Test { Above, Below, Equal };

        int parameter = 0;  ///< Index into `parameters`.
        Test test = Test::Above;
        float value = 0.f;

        bool Holds(float actual) const {
            return test == Test::Above ? actual > value : test == Test::Below ? actual < value : actual == value;
        }
    };

    struct State {
        std::string name;
        Asset<Clip> clip;  ///< Without one the layer shows what is beneath it.
        std::vector<Condition> when;
        std::vector<Condition> until;  ///< Any one of these cuts a one-shot short.
        float fade = 0.15f;            ///< Seconds that it takes to blend in.
        float speed = 1.f;
        int speedBy = -1;   ///< A parameter that multiplies `speed`.
        int then = -1;      ///< The state that plays on the way out.
        int trigger = -1;   ///< The trigger among `when`, which entering uses up.
        bool once = false;  ///< Entered only by `then` or by `Animator::Play`.
        bool hold = false;  ///< Stays on its last pose.

        /// A one-shot plays to its end, unless a state before it takes over.
        bool IsOneShot() const { return once || trigger >= 0; }
    };

    /// The last state has no conditions.
    using Layer = std::vector<State>;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    /// Degrees by which the joint "head" of a model seen side-on turns towards the viewer.
    float glance = 0.f;

    /// Reads `controllers/<path>.json`. Throws a DataError.
    static AnimatorController Load(const std::string& path);
    static AnimatorController Parse(const FieldReader& in);
};

}  // namespace Engine

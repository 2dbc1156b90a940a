#pragma once

#include <string>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Scene/Operation.h"

namespace Engine {

/// How one joint is shifted, turned and scaled about its pivot, along the model's axes.
struct JointPose {
    Vec3 move{0.f};
    Quat turn{1.f, 0.f, 0.f, 0.f};
    Vec3 scale{1.f};
};

JointPose Blend(const JointPose& from, const JointPose& to, float t);

/// Keyed motion of named joints (see docs/models.md). It suits any model: tracks of joints that the
/// model lacks are passed over.
struct Clip {
    /// Passes smoothly through its keys without overshooting them.
    struct Channel {
        std::vector<float> times;  ///< Seconds, rising.
        std::vector<Vec3> values;
    };

    struct Track {
        std::string joint;
        Channel move;
        Channel turn;  ///< Euler angles, so that a key can ask for more than half a turn.
        Channel scale;
        Vec3 spin{0.f};     ///< Degrees added to `turn` evenly over the clip.
        float shift = 0.f;  ///< Seconds by which it runs ahead.
    };

    /// Calls an operation of the components beside the animator.
    struct Cue {
        float time = 0.f;
        std::string call;
        Argument with;
        ENGINE_RECORD(time, call, with)
    };

    float length = 1.f;  ///< Seconds.
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> events;

    /// Reads `clips/<path>.json`. Throws a DataError.
    static Clip Load(const std::string& path);
    static Clip Parse(const FieldReader& in);

    /// Null when the clip leaves that joint alone.
    const Track* Find(std::string_view joint) const;
    JointPose Sample(const Track& track, float time) const;
};

}  // namespace Engine

#pragma once

#include <optional>
#include <vector>

#include "engine/Animation/Tween.h"
#include "engine/Scene/Action.h"
#include "engine/Scene/Component.h"

/// Plays a short time line of moves and calls that content lays out, such as the opening of a chest. Once started it
/// reaches every call, even if its object is hidden meanwhile.
class FeedbackPlayer : public Engine::Component {
public:
    /// From the start, also when it is playing.
    void Play();
    void Stop() { playing.Kill(); }

private:
    /// Takes its target to a local pose, makes a call, or both.
    struct Feedback {
        float time = 0;      ///< Seconds from the start.
        float duration = 0;  ///< Without one, the pose is taken at once.
        Engine::Ease ease = Engine::Ease::OutQuad;
        Engine::Ref<Engine::Object> target;
        std::optional<Engine::Vec2> at;
        std::optional<float> tilt;  ///< Degrees about the screen's normal.
        std::optional<Engine::Vec2> scale;
        Engine::Action call;
        ENGINE_RECORD(time, duration, ease, target, at, tilt, scale, call)
    };

    void Schedule(const Feedback& feedback);

    std::vector<Feedback> feedbacks;
    ENGINE_FIELDS(FeedbackPlayer, Component, feedbacks)

    Engine::Sequence playing;
};

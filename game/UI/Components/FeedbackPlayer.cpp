/*
 * Builds a new tween sequence from the feedback list at each Play, after killing the one before.
 * The parts that are set in one feedback all start together at its time.
 */
#include "game/UI/Components/FeedbackPlayer.h"

using namespace Engine;

ENGINE_COMPONENT(FeedbackPlayer)

void FeedbackPlayer::Play() {
    Stop();
    playing = Sequence(this);
    for (const Feedback& feedback : feedbacks) Schedule(feedback);
}

void FeedbackPlayer::Schedule(const Feedback& feedback) {
    const auto add = [&](const Tween& tween) { playing.Insert(feedback.time, tween.SetEase(feedback.ease)); };
    if (feedback.at) add(Tweens::MoveLocal(*feedback.target, Vec3(*feedback.at, 0), feedback.duration));
    if (feedback.tilt) add(Tweens::RotateLocal(*feedback.target, {0, 0, *feedback.tilt}, feedback.duration));
    if (feedback.scale) add(Tweens::Scale(*feedback.target, Vec3(*feedback.scale, 1), feedback.duration));
    // Wrapping the call in a tween without delay gives it a place in the sequence; the lambda
    // keeps its own copy of the action.
    if (!feedback.call.IsEmpty()) add(Tweens::After(this, 0, [call = feedback.call] { call.Invoke(); }));
}

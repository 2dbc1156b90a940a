/*
 * Moves the target to a named pose, at once or along a curve. Each public method picks a Property,
 * which bundles the log name, the getter, the setter and the routine handle, and hands it to Jump
 * or Change. Both look the pose up through GetInfo before they stop the running routine, and
 * Change then starts Co_Change to do the timed part.
 */
#include "framework/Util/SimpleTF/SimpleTransformer.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "framework/Util/Waits/CoroutineUtil.h"

namespace Quillbarn::Util::SimpleTF {

using namespace Engine;

namespace {

// The key is appended to the problem, so messages that pass a key end in "key: ".
void Refuse(std::string_view operation, std::string_view problem, std::string_view key = {}) {
    Log::Error(Text::Format("[SimpleTF.SimpleTransformer.{0}] {1}{2}", operation, problem, key));
}

Vec3 Between(Vec3 begin, Vec3 end, float ratio) {
    return Lerp(begin, end, ratio);
}

// These two overloads let Co_Change blend either type. The clamp keeps a curve value of 1.2 from
// turning past the end.
Quat Between(Quat begin, Quat end, float ratio) {
    return NormalizedLerp(begin, end, Clamp01(ratio));
}

}  // namespace

ENGINE_COMPONENT(SimpleTransformer)

const SimpleTransformer::Property<Vec3> SimpleTransformer::WorldPosition{
    "ChangePosition", &Engine::Object::Position, &Engine::Object::SetPosition, &SimpleTransformer::_coChangePosition};
// Shares its handle with WorldPosition, since both write the same position and two routines at
// once would fight over it.
const SimpleTransformer::Property<Vec3> SimpleTransformer::LocalPosition{
    "ChangeLocalPosition", &Engine::Object::LocalPosition, &Engine::Object::SetLocalPosition,
    &SimpleTransformer::_coChangePosition};
const SimpleTransformer::Property<Quat> SimpleTransformer::WorldRotation{
    "ChangeRotation", &Engine::Object::Rotation, &Engine::Object::SetRotation, &SimpleTransformer::_coChangeRotataion};
// Shares the rotation handle with WorldRotation for the same reason.
const SimpleTransformer::Property<Quat> SimpleTransformer::LocalRotation{
    "ChangeLocalRotation", &Engine::Object::LocalRotation, &Engine::Object::SetLocalRotation,
    &SimpleTransformer::_coChangeRotataion};
const SimpleTransformer::Property<Vec3> SimpleTransformer::LocalScale{"ChangeLocalScale", &Engine::Object::LocalScale,
                                                                      &Engine::Object::SetLocalScale,
                                                                      &SimpleTransformer::_coChangeScale};

template <class Value>
void SimpleTransformer::Jump(const Property<Value>& property, Key key) {
    // The suffix makes the log name the public method, such as ChangePositionImmediate.
    const Engine::Object* pose = GetInfo(Text::Format("{0}Immediate", property.operation), key);
    if (!pose) return;
    (this->*property.channel).Stop();
    (*_target.*property.write)((pose->*property.read)());
}

template <class Value>
void SimpleTransformer::Change(const Property<Value>& property, Key infoKey, Key curveKey, float delay,
                               float duration) {
    const Engine::Object* pose = GetInfo(property.operation, infoKey);
    if (!pose) return;
    const Curve* curve = GetCurve(curveKey);
    // Has to return before the Stop below, or a mistyped curve key would end a change that is
    // still running.
    if (!curve) return Refuse(property.operation, "해당 키의 커브를 찾을 수 없습니다. key: ", curveKey);
    (this->*property.channel).Stop();
    // The pose is passed as a value and the curve as a copy, so the routine holds no pointer into
    // _infos or _curves.
    this->*property.channel = StartRoutine(Co_Change(property, (pose->*property.read)(), *curve, delay, duration));
}

template <class Value>
Routine SimpleTransformer::Co_Change(Property<Value> property, Value end, Curve curve, float delay, float duration) {
    // Read before the wait, so if something else moves the target during the delay, the first step
    // takes it back to this start.
    const Value begin = (*_target.*property.read)();
    const auto write = [&](Value value) {
        // The target may be destroyed during the delay or between steps; the routine then runs on
        // without writing.
        if (_target) (*_target.*property.write)(value);
    };
    co_await CoroutineUtil::WaitForSeconds(delay);
    // From 2 to 10, a curve value of 0.25 writes 4.
    co_await Progress(duration, [&](float ratio) { write(Between(begin, end, curve.Evaluate(ratio))); });
    // Lands on the pose even if the curve ends short of 1.
    write(end);
}

const Object* SimpleTransformer::GetInfo(std::string_view operation, Key key) const {
    // Empty entries are passed over, and of two infos with the same key the first is used.
    const auto info = std::ranges::find_if(_infos, [key](const auto& each) { return each && each->Key == key; });
    // Jump and Co_Change use _target without a check of their own at the start, so a missing one
    // must be refused here.
    if (_target && info != _infos.end()) return &(*info)->Object();
    _target ? Refuse(operation, "해당 키의 정보를 찾을 수 없습니다. key: ", key)
            : Refuse(operation, "타겟이 지정되지 않았습니다.");
    return nullptr;
}

const Curve* SimpleTransformer::GetCurve(Key key) const {
    // The first of two equal keys is used. The pointer leads into _curves, so it holds only while
    // that list is unchanged.
    const auto info = std::ranges::find(_curves, key, &CurveInfo::Key);
    return info == _curves.end() ? nullptr : &info->Curve;
}

void SimpleTransformer::ChangePositionImmediate(Key key) {
    Jump(WorldPosition, key);
}

// With a delay of 0.5 and a duration of 2, the target arrives about 2.5 seconds after the call.
void SimpleTransformer::ChangePosition(Key infoKey, Key curveKey, float delay, float duration) {
    Change(WorldPosition, infoKey, curveKey, delay, duration);
}

void SimpleTransformer::ChangeLocalPositionImmediate(Key key) {
    Jump(LocalPosition, key);
}

void SimpleTransformer::ChangeLocalPosition(Key infoKey, Key curveKey, float delay, float duration) {
    Change(LocalPosition, infoKey, curveKey, delay, duration);
}

void SimpleTransformer::ChangeRotationImmediate(Key key) {
    Jump(WorldRotation, key);
}

void SimpleTransformer::ChangeRotation(Key infoKey, Key curveKey, float delay, float duration) {
    Change(WorldRotation, infoKey, curveKey, delay, duration);
}

void SimpleTransformer::ChangeLocalRotationImmediate(Key key) {
    Jump(LocalRotation, key);
}

void SimpleTransformer::ChangeLocalRotation(Key infoKey, Key curveKey, float delay, float duration) {
    Change(LocalRotation, infoKey, curveKey, delay, duration);
}

// Scale has a handle of its own, so it can change while position and rotation are under way.
void SimpleTransformer::ChangeLocalScaleImmediate(Key key) {
    Jump(LocalScale, key);
}

void SimpleTransformer::ChangeLocalScale(Key infoKey, Key curveKey, float delay, float duration) {
    Change(LocalScale, infoKey, curveKey, delay, duration);
}

}  // namespace Quillbarn::Util::SimpleTF

#pragma once

#include <functional>
#include <memory>

#include "engine/Render/Material.h"
#include "engine/UI/Graphic.h"

namespace Quillbarn::Util::TweenUtil {

/// What a tween moves.
class ITweenJob {
public:
    virtual ~ITweenJob() = default;

    /// The target is gone, which ends the tween.
    virtual bool IsInvalid() const = 0;
    /// The ratio is eased and not held to 0..1.
    virtual void Set(float ratio) = 0;
    virtual void SetStart() = 0;
    virtual void SetEnd() = 0;
};

using JobPointer = std::shared_ptr<ITweenJob>;

inline constexpr const char* Except_JobNull = "TweenUtil : job is null";
inline constexpr const char* Except_ToNull = "TweenUtil : to is null";
inline constexpr const char* Except_FromNull = "TweenUtil : form is null";
inline constexpr const char* Except_InterpolateNull = "TweenUtil : interpolate is null";

// The jobs of each family of entry points. Without a start, a job begins at the target's present value. A target that
// is empty or gone throws.

using Target = const Engine::Ref<Engine::Component>&;

/// Blends one vector of the target's object.
template <auto Read, auto Write>
struct VectorJobs {
    static JobPointer Make(Target to, Engine::Vec3 end);
    static JobPointer Make(Target to, Engine::Vec3 start, Engine::Vec3 end);
};

using LocalPositionJob = VectorJobs<&Engine::Object::LocalPosition, &Engine::Object::SetLocalPosition>;
using ScaleJob = VectorJobs<&Engine::Object::LocalScale, &Engine::Object::SetLocalScale>;

struct WorldPositionJob : VectorJobs<&Engine::Object::Position, &Engine::Object::SetPosition> {
    using VectorJobs::Make;
    /// Ends where `from` stands now.
    static JobPointer Make(Target to, Target from);
};

/// Turns by the difference of the Euler angles, so from 350 to 10 degrees it takes the long way.
template <auto Read, auto Write>
struct RotationJobs {
    static JobPointer Make(Target to, Engine::Vec3 endAngles);
    static JobPointer Make(Target to, Engine::Vec3 startAngles, Engine::Vec3 endAngles);
    static JobPointer Make(Target to, Engine::Quat end);
    static JobPointer Make(Target to, Engine::Quat start, Engine::Quat end);
};

using WorldRotationJob = RotationJobs<&Engine::Object::Rotation, &Engine::Object::SetRotation>;
using LocalRotationJob = RotationJobs<&Engine::Object::LocalRotation, &Engine::Object::SetLocalRotation>;

struct WorldLookJob {
    static JobPointer Make(Target to, Target from);
    static JobPointer Make(Target to, Engine::Vec3 from);
};

struct LocalLookJob {
    static JobPointer Make(Target to, Engine::Vec3 from);
};

template <class Painted, auto Read, auto Write>
struct ColorJobs {
    static JobPointer Make(const Engine::Ref<Painted>& to, Engine::Color end);
    static JobPointer Make(const Engine::Ref<Painted>& to, Engine::Color start, Engine::Color end);
};

using MaterialColorJob = ColorJobs<Engine::Material, &Engine::Material::MainColor, &Engine::Material::SetMainColor>;
/// Also for sprites in the world, which are graphics too.
using GraphicColorJob = ColorJobs<Engine::Graphic, &Engine::Graphic::Color, &Engine::Graphic::SetColor>;

struct ColorJob : MaterialColorJob, GraphicColorJob {
    using GraphicColorJob::Make;
    using MaterialColorJob::Make;
};

/// Hands the ratio to a callback. With a pointer or a Ref for `to`, it ends when that is empty or gone.
template <class T>
class ManualJob final : public ITweenJob {
public:
    using Interpolate = std::function<void(T&, float)>;

    ManualJob(T to, Interpolate interpolate) : to(std::move(to)), interpolate(std::move(interpolate)) {
        if (IsInvalid()) throw std::invalid_argument(Except_ToNull);
        if (!this->interpolate) throw std::invalid_argument(Except_InterpolateNull);
    }

    bool IsInvalid() const override {
        if constexpr (requires { *to, !to; }) return !to;
        return false;
    }
    void Set(float ratio) override { interpolate(to, ratio); }
    void SetStart() override { Set(0); }
    void SetEnd() override { Set(1); }

private:
    T to;
    Interpolate interpolate;
};

}  // namespace Quillbarn::Util::TweenUtil

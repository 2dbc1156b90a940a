/*
 * Starts the engine's global services and its world, steps them in a fixed order each frame, and
 * shuts them down in turn. Frame takes input first, then runs physics, frame hooks, animation and
 * late hooks, so each stage works on what the earlier ones did.
 */
#include "engine/Runtime.h"

#include <random>

#include "engine/Animation/Animator.h"
#include "engine/Animation/Tweener.h"
#include "engine/Audio/Audio.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Scheduler.h"
#include "engine/Core/Time.h"
#include "engine/Navigation/Navigation.h"
#include "engine/Physics/PhysicsWorld.h"
#include "engine/Platform/ApplicationState.h"
#include "engine/Platform/Input.h"
#include "engine/Platform/Prefs.h"
#include "engine/Render/FollowCamera.h"
#include "engine/Render/ParticleSystem.h"
#include "engine/Scene/Scenes.h"
#include "engine/Scene/World.h"
#include "engine/UI/UI.h"

namespace Engine {

Runtime::Runtime(Options options) : dataFolder(std::move(options.dataFolder)), world(std::make_unique<World>()) {
    Time::Restart(options.clock ? std::move(options.clock) : std::make_shared<SystemClock>());
    Random() = Generator(options.seed ? *options.seed : std::random_device()());
    Global<ApplicationState>().version = std::move(options.version);
    Global<ApplicationState>().development = options.development;
    Prefs::Load();
}

Runtime::~Runtime() {
    world->SendQuit();
    world->DestroyRoots(World::Spare::Nothing);
    // Saved after the quit and destruction hooks, so that preferences set there are written too.
    Prefs::Save();
    // The world goes before the globals, which its objects may still use while they are destroyed.
    world.reset();
    DestroyGlobals();
}

void Runtime::Frame(float seconds, const std::function<void()>& draw) {
    // A scene that was asked for between frames is up before this one begins.
    Scenes::FinishLoading();
    Time::BeginFrame(seconds);
    Log::Deliver();
    Input::BeginFrame();
    UI::HandleInput();

    world->RunFirstFrames();
    while (Time::NextPhysicsStep()) StepPhysics();
    world->Run(Hook::Frame);
    Global<Scheduler>().Run(Scheduler::Moment::Frame);

    Global<TweenRunner>().Step();
    Navigation::Update(Time::Delta());

    Animator::StepAll(Time::Delta());

    ParticleSystem::StepAll();
    FollowCamera::StepAll();

    // Late hooks see this frame's animated poses and followed camera positions, and can still
    // change what the layout and the drawing use.
    world->Run(Hook::LateFrame);
    UI::UpdateLayout();

    Audio::Step(Time::UnscaledDelta());

    if (draw) draw();

    Global<Scheduler>().Run(Scheduler::Moment::EndOfFrame);
    // Destruction waits until here, so objects doomed during the frame last through drawing and
    // the end-of-frame routines.
    world->DestroyDoomed();
    Scenes::FinishLoading();
}

void Runtime::StepPhysics() {
    // Hooks come before the simulation, so what they set counts in this same step; waiting
    // routines resume after it.
    world->Run(Hook::PhysicsStep);
    Global<PhysicsWorld>().Step();
    Global<Scheduler>().Run(Scheduler::Moment::PhysicsStep);
}

void Runtime::SetPaused(bool paused) {
    // The exchange returns the old state, so a repeated call with the same value does nothing.
    if (std::exchange(Global<ApplicationState>().paused, paused) == paused) return;
    Audio::SetSuspended(paused);
    world->SendPause(paused);
    if (paused) Prefs::Save();
}

}  // namespace Engine

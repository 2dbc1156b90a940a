#pragma once

#include <functional>
#include <memory>

#include "engine/Scene/Component.h"

namespace Quillbarn::Util {

/// Work that is done a step at a time.
class IJob {
public:
    IJob();
    virtual ~IJob() = default;

    /// True while the job wants another step in the next frame.
    virtual bool Step() = 0;
    /// Fixed for the job's life. Unless overridden, no two live jobs share one.
    virtual int Key() const { return serial; }

private:
    int serial;
};

/// Steps jobs once a frame, from a kept object that it makes when first needed. Jobs outlive scenes and that object.
/// Steps and callbacks may add and remove jobs, also their own.
class UpdateService : public Engine::Component {
public:
    using DoneCallback = std::function<void(int key)>;

    /// Runs the first step at once, unguarded, and returns the job's key. A job with the same key is dropped.
    static int AddJob(std::shared_ptr<IJob> job, DoneCallback callback = {});
    static bool ContainsJob(int key);
    /// Without calling its callback.
    static bool RemoveJob(int key);

private:
    void OnCreate() override;
    void OnFrame() override { UpdateJob(); }

    static void UpdateJob();
    static void IterateJob(int key);
};

}  // namespace Quillbarn::Util

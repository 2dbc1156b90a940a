/*
 * Keeps the running jobs in a map by key and steps them once a frame. AddJob takes the first step
 * itself and stores only jobs that want more; the component's frame event drives the rest. The map
 * lives outside the component, so a new instance carries on with the same jobs.
 */
#include "framework/Util/Animation/UpdateService.h"

#include <map>

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "framework/Util/Capacity.h"

namespace Quillbarn::Util {

using namespace Engine;

namespace {

struct Entry {
    std::shared_ptr<IJob> job;
    UpdateService::DoneCallback callback;
};

struct Runner {
    Ref<UpdateService> instance;
    std::map<int, Entry> jobs;
    std::vector<int> keys;  // of the jobs that this frame's pass began with
    // Raised before use, so serials begin at 1 and a default token's 0 matches none of the first
    // ones.
    unsigned jobsMade = 0;
};

}  // namespace

ENGINE_COMPONENT(UpdateService)

IJob::IJob() : serial(static_cast<int>(++Global<Runner>().jobsMade)) {}

int UpdateService::AddJob(std::shared_ptr<IJob> job, DoneCallback callback) {
    if (!job) throw std::invalid_argument("UpdateService : job is null");
    Runner& runner = Global<Runner>();
    if (!runner.instance) Engine::Object::Create("UpdateService").AddComponent<UpdateService>();

    const int key = job->Key();
    // The job enters the map after this step, so one that finishes at once is never stored.
    if (job->Step()) {
        runner.jobs[key] = {std::move(job), std::move(callback)};
    } else if (callback) {
        callback(key);
    }
    return key;
}

bool UpdateService::ContainsJob(int key) {
    return Global<Runner>().jobs.contains(key);
}

bool UpdateService::RemoveJob(int key) {
    return Global<Runner>().jobs.erase(key) > 0;
}

void UpdateService::OnCreate() {
    Ref<UpdateService>& instance = Global<Runner>().instance;
    // Two enabled instances would step each job twice a frame, so the later one switches itself
    // off and goes.
    if (instance) {
        SetEnabled(false);
        return DestroyComponent();
    }
    instance = this;
    Object().SetKept(true);
}

void UpdateService::UpdateJob() {
    Runner& runner = Global<Runner>();
    runner.keys.clear();
    runner.keys.reserve(GetOptimalCapacity(static_cast<int>(runner.jobs.size())));
    // The keys are copied because a step may change the map during the pass. Jobs added meanwhile
    // have had their first step and wait for the next frame.
    for (const auto& entry : runner.jobs) runner.keys.push_back(entry.first);
    for (const int key : runner.keys) IterateJob(key);
}

void UpdateService::IterateJob(int key) {
    auto& jobs = Global<Runner>().jobs;
    // An earlier job of this pass may have removed it.
    if (!jobs.contains(key)) return;
    const std::shared_ptr<IJob> job = jobs.at(key).job;  // held, since it may remove itself
    try {
        if (job->Step()) return;
        const auto entry = jobs.find(key);
        // The step may have removed the job or put another under its key, and that one must stay,
        // with its callback.
        if (entry == jobs.end() || entry->second.job != job) return;
        const DoneCallback callback = std::move(entry->second.callback);
        // Erased before the callback runs, so the callback finds the key free and may start a new
        // job under it.
        jobs.erase(entry);
        if (callback) callback(key);
    } catch (...) {
        Log::Exception("a job");
        // A job whose step throws is dropped without its callback, and the pass goes on with the
        // next key.
        jobs.erase(key);
    }
}

}  // namespace Quillbarn::Util

/*
 * Keeps one global reference to the mounted view. Mounting another replaces it without telling the
 * former.
 */
#include "framework/UI/v2/AssignHelper.h"

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"

namespace Quillbarn::UIv2::AssignHelper {

using namespace Engine;

namespace {

struct State {
    Ref<IClickEventable> _mountedScript;
};

}  // namespace

bool MountUI(Ref<IClickEventable> view) {
    if (!view) {
        Log::Error("[Quillbarn.UIv2.AssignHelper.MountUI] The view or its object is missing.");
        return false;
    }
    Global<State>()._mountedScript = view;
    return true;
}

void UnmountUI(Ref<IClickEventable> view) {
    // If B was mounted after A, a late unmount of A leaves B in place.
    if (Mounted() == view) Global<State>()._mountedScript = nullptr;
}

Ref<IClickEventable> Mounted() {
    return Global<State>()._mountedScript;
}

}  // namespace Quillbarn::UIv2::AssignHelper

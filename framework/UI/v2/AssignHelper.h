#pragma once

#include "engine/Core/Ref.h"
#include "framework/UI/v2/IClickEventable.h"

/// Holds the one mounted view.
namespace Quillbarn::UIv2::AssignHelper {

/// Without a view it logs an error, keeps the mounted one and gives false.
bool MountUI(Engine::Ref<IClickEventable> view);

/// Does nothing unless this is the mounted view.
void UnmountUI(Engine::Ref<IClickEventable> view);

Engine::Ref<IClickEventable> Mounted();

}  // namespace Quillbarn::UIv2::AssignHelper

#include "game/Utils/DontDestroyObject.h"

ENGINE_COMPONENT(DontDestroyObject)

void DontDestroyObject::OnCreate() {
    Object().SetKept(true);
}

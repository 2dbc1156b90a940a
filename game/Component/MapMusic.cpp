/*
 * Starts the map's music as soon as the component is created.
 */
#include "game/Component/MapMusic.h"

#include "engine/Audio/AudioClip.h"
#include "game/Managers/SoundManager.h"

using namespace Engine;

ENGINE_COMPONENT(MapMusic)

void MapMusic::OnCreate() {
    SoundManager::Instance()->PlayMusic(clip);
}

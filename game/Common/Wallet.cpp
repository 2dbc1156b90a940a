/*
 * Finds the scene's wallet, and searches again once the kept one is gone.
 */
#include "game/Common/Wallet.h"

#include "engine/Scene/Scenes.h"

using namespace Engine;

Wallet& Wallet::OfScene() {
    static Ref<Wallet> wallet;
    if (!wallet) wallet = Scenes::FindFirst<Wallet>();
    return *wallet;
}

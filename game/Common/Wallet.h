#pragma once

#include <cstdint>

/// The money that a scene's piles fill and its pads drain. One component of the scene, its manager, is the wallet.
class Wallet {
public:
    /// Throws when the scene has none.
    static Wallet& OfScene();

    virtual std::int64_t GetMoney() const = 0;
    virtual void AdjustMoney(int amount) = 0;

protected:
    ~Wallet() = default;
};

/*
 * Starts the street game and has the driver finish three maps in order, travelling from one to the
 * next.
 */
#include "MapTest.h"
#include "app/Boot.h"

namespace {

using PlayThroughTest = MapTest;

TEST_F(PlayThroughTest, ANewPlayerBuysEverythingOnAllThreeMaps) {
    Boot::Start(Boot::Game::Street);
    driver.Run(R"(await Map_01
                  play done
                  travel Map_02
                  play done
                  travel Map_03
                  play done)");
}

}  // namespace

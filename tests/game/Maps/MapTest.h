#pragma once

#include <sstream>

#include "tests/support/EngineTest.h"
#include "tools/drive/Driver.h"
#include "tools/drive/FullMap.h"

/// The real maps, under the driver.
class MapTest : public Testing::EngineTest {
protected:
    std::ostringstream out;
    Drive::Driver driver{*runtime, *clock, out};
};

/// Runs once for each map, whose name is the parameter.
class EachMapTest : public MapTest, public testing::WithParamInterface<const char*> {
public:
    static std::string Name(const testing::TestParamInfo<const char*>& info) { return info.param; }
};

#pragma once

#include "support/fake_pc.h"

#include <gmock/gmock.h>

using platform::key;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace support {

class pc_test : public testing::Test, public fake_pc {
protected:
    /// Before a derived fixture's members go, which the program may be using.
    void TearDown() override { stop(); }
};

} // namespace support

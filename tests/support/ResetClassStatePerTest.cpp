// Every test starts from the class defaults, whatever the test before it left behind
// (the whole binary runs in one process when started by hand).
#include "game/ClassState.h"

#include <gtest/gtest.h>

namespace {

class ResetClassStatePerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { fs::ResetClassState(); }
};

// GoogleTest owns its listeners and frees them at exit.
[[maybe_unused]] const bool kRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetClassStatePerTest);
    return true;
}();

} // namespace

#include "scenes/BoolParameterWatch.h"

#include <gtest/gtest.h>

namespace fs {
namespace {

// The watch must never hold on to an answer that a SetBool changed, on its own animator or
// on a copy made with the values of the moment (a template's clone).
TEST(BoolParameterWatchTest, ReadsAgainAfterEverySetBoolAndStaysRightOnACopy) {
    Animator animator;
    BoolParameterWatch watch;
    EXPECT_FALSE(watch.Get(animator, "opened")) << "an unset parameter is off";
    animator.SetBool("opened", true);
    EXPECT_TRUE(watch.Get(animator, "opened"));
    animator.SetBool("other", false);
    EXPECT_TRUE(watch.Get(animator, "opened")) << "another parameter changes nothing";
    animator.SetBool("opened", false);
    EXPECT_FALSE(watch.Get(animator, "opened"));

    animator.SetBool("opened", true);
    EXPECT_TRUE(watch.Get(animator, "opened"));
    Animator copy(animator);
    BoolParameterWatch copiedWatch = watch;
    EXPECT_TRUE(copiedWatch.Get(copy, "opened"));
    copy.SetBool("opened", false);
    EXPECT_FALSE(copiedWatch.Get(copy, "opened"));
    EXPECT_TRUE(watch.Get(animator, "opened")) << "the original keeps its own value";
}

} // namespace
} // namespace fs

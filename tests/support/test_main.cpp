#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // SDL starts threads of its own; a death test must not fork a process that has them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

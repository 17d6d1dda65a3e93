#include <gtest/gtest.h>

// Stands in for a layer whose tests are not written yet.
TEST(Empty, Builds) {}

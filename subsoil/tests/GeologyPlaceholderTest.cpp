#include <gtest/gtest.h>
TEST(GeologyPlaceholder, Builds) { SUCCEED(); }

// Storage of the triangulation's large arrays: blocks mapped on huge-page boundaries, and vectors that
// keep their values as they grow past the size from which blocks are mapped.
#include "RvEngineLargeArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

namespace engine_large_array_tests {

using rv::engine::LargeVector;
namespace detail = rv::engine::large_array_detail;

TEST(LargeArray, MappedBlocksStartOnAHugePageAndHoldEveryByteAskedFor) {
  if (!detail::kCanMap) GTEST_SKIP() << "no mapping on this system";
  const std::size_t sizes[] = {1, detail::kHugePage - 1, detail::kHugePage, 5 * (std::size_t{1} << 20) + 3};
  for (const std::size_t n : sizes) {
    auto* block = static_cast<unsigned char*>(detail::mapLarge(n));
    ASSERT_NE(block, nullptr) << n;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % detail::kHugePage, 0u) << n;
    // A fresh mapping reads as zeros and takes writes up to its last byte.
    EXPECT_EQ(block[0], 0) << n;
    EXPECT_EQ(block[n - 1], 0) << n;
    std::memset(block, 0x5a, n);
    EXPECT_EQ(block[n - 1], 0x5a) << n;
    detail::unmapLarge(block, n);
  }
  // A tail of a quarter of a huge page at most beyond the whole huge pages is mapped to the end of the
  // system page holding the last byte; a longer one to the end of its huge page.
  const std::size_t page = detail::systemPage(), huge = detail::kHugePage;
  EXPECT_EQ(detail::mappedBytes(1), page);
  EXPECT_EQ(detail::mappedBytes(huge), huge);
  EXPECT_EQ(detail::mappedBytes(huge + 1), huge + page);
  EXPECT_EQ(detail::mappedBytes(huge + huge / 4), huge + huge / 4);
  EXPECT_EQ(detail::mappedBytes(huge + huge / 4 + 1), 2 * huge);
  EXPECT_EQ(detail::mappedBytes(3 * huge - 1), 3 * huge);
}

TEST(LargeArray, VectorsKeepTheirValuesAcrossTheMappingSize) {
  // From a few elements to well past the size from which blocks are mapped, and back.
  const std::size_t mapped = detail::kMapFrom / sizeof(int);
  LargeVector<int> v;
  std::vector<int> expected;
  for (const std::size_t n : {std::size_t{10}, mapped - 1, mapped + 1, 3 * mapped, std::size_t{7}}) {
    const std::size_t from = v.size();
    v.resize(n);
    expected.resize(n);
    for (std::size_t i = from; i < n; ++i) {
      v[i] = static_cast<int>(i * 7 + 1);
      expected[i] = static_cast<int>(i * 7 + 1);
    }
    v.shrink_to_fit();
    ASSERT_EQ(v.size(), n);
    EXPECT_TRUE(std::equal(v.begin(), v.end(), expected.begin())) << n;
  }
  LargeVector<double> copy(3 * mapped, 0.5);
  LargeVector<double> moved = std::move(copy);
  EXPECT_EQ(moved.size(), 3 * mapped);
  EXPECT_EQ(moved.back(), 0.5);
}

}  // namespace engine_large_array_tests

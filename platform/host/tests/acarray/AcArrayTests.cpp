// AcArray: logical and physical length, growth, editing, searching, and emptying without deleting.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "acarray.h"

namespace {

TEST(AcArray, LengthsAndGrowth) {
  AcArray<int> a(0, 4);
  EXPECT_EQ(a.logicalLength(), 0);
  EXPECT_EQ(a.physicalLength(), 0);
  EXPECT_EQ(a.growLength(), 4);
  EXPECT_EQ(a.append(10), 0);
  EXPECT_EQ(a.physicalLength(), 4);  // grows by the grow length from empty
  for (int i = 1; i < 4; ++i) EXPECT_EQ(a.append(10 + i), i);
  EXPECT_EQ(a.physicalLength(), 4);
  a.append(14);
  EXPECT_GE(a.physicalLength(), 8);
  EXPECT_EQ(a.length(), 5);
  AcArray<int> reserved(100);
  EXPECT_EQ(reserved.physicalLength(), 100);
  EXPECT_TRUE(reserved.isEmpty());
  for (int i = 0; i < 10000; ++i) reserved.append(i);
  EXPECT_EQ(reserved.length(), 10000);
  EXPECT_EQ(reserved[9999], 9999);
}

TEST(AcArray, InsertRemoveFind) {
  AcArray<int> a;
  for (int v : {1, 2, 3, 2}) a.append(v);
  a.insertAt(0, 0);
  a.insertAt(5, 9);  // at the end
  EXPECT_EQ(a, (AcArray<int>{0, 1, 2, 3, 2, 9}));
  a.removeAt(1);
  EXPECT_EQ(a, (AcArray<int>{0, 2, 3, 2, 9}));
  EXPECT_EQ(a.find(2), 1);
  EXPECT_EQ(a.findFrom(2, 2), 3);
  EXPECT_EQ(a.find(7), -1);
  int at = -5;
  EXPECT_TRUE(a.find(3, at));
  EXPECT_EQ(at, 2);
  EXPECT_FALSE(a.find(7, at));
  EXPECT_EQ(at, 2);
  EXPECT_TRUE(a.contains(9));
  EXPECT_TRUE(a.remove(2));
  EXPECT_EQ(a, (AcArray<int>{0, 3, 2, 9}));
  a.removeFirst().removeLast();
  EXPECT_EQ(a, (AcArray<int>{3, 2}));
  a.append(AcArray<int>{4, 5});
  a.removeSubArray(1, 2);
  EXPECT_EQ(a, (AcArray<int>{3, 5}));
  a.reverse().swap(0, 1);
  EXPECT_EQ(a, (AcArray<int>{3, 5}));
  EXPECT_EQ(a.first(), 3);
  EXPECT_EQ(a.last(), 5);
  a.setAt(0, 8);
  EXPECT_EQ(a.at(0), 8);
}

TEST(AcArray, AppendingAnElementOfItself) {
  AcArray<std::string> a;
  a.append("x");
  for (int i = 0; i < 20; ++i) a.append(a[0]);
  EXPECT_EQ(a.length(), 21);
  EXPECT_EQ(a.last(), "x");
  a.append(a);
  EXPECT_EQ(a.length(), 42);
}

TEST(AcArray, EmptyingDeletesNothingItPointsTo) {
  auto owned = std::make_unique<int[]>(3);
  AcArray<int*> a;
  for (int i = 0; i < 3; ++i) {
    owned[i] = i + 1;
    a.append(&owned[i]);
  }
  int physical = a.physicalLength();
  a.setLogicalLength(0);
  EXPECT_EQ(a.length(), 0);
  EXPECT_EQ(a.physicalLength(), physical);  // storage kept
  EXPECT_EQ(owned[0] + owned[1] + owned[2], 6);
  a.setLogicalLength(2);  // the slots still hold what they held
  EXPECT_EQ(a[1], &owned[1]);
  a.removeAll();
  EXPECT_TRUE(a.isEmpty());
  EXPECT_EQ(owned[2], 3);
}

TEST(AcArray, PhysicalLengthBelowLogicalCutsIt) {
  AcArray<int> a{1, 2, 3, 4};
  a.setPhysicalLength(2);
  EXPECT_EQ(a.length(), 2);
  EXPECT_EQ(a, (AcArray<int>{1, 2}));
  a.setPhysicalLength(0);
  EXPECT_TRUE(a.isEmpty());
  EXPECT_EQ(a.asArrayPtr(), nullptr);
}

TEST(AcArray, CopyAndMove) {
  AcArray<int> a{1, 2, 3};
  AcArray<int> b(a);
  b[0] = 9;
  EXPECT_EQ(a[0], 1);
  AcArray<int> c;
  c = b;
  EXPECT_EQ(c, b);
  AcArray<int> d(std::move(c));
  EXPECT_EQ(d, b);
  EXPECT_TRUE(c.isEmpty());
  int sum = 0;
  for (int v : d) sum += v;
  EXPECT_EQ(sum, 14);
}

TEST(AcArray, IndexOutsideTheLogicalLengthThrows) {
  AcArray<int> a(10);
  a.append(1);
  EXPECT_THROW(a[1], std::out_of_range);
  EXPECT_THROW(a.at(-1), std::out_of_range);
  EXPECT_THROW(a.removeAt(3), std::out_of_range);
  EXPECT_THROW(a.insertAt(2, 0), std::out_of_range);
  AcArray<int> empty;
  EXPECT_THROW(empty.first(), std::out_of_range);
  EXPECT_THROW(empty.removeLast(), std::out_of_range);
}

}  // namespace

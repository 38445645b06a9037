// The grip colours and the default line weight: session variables with the host's initial values,
// refusing values outside their sets.
#include <gtest/gtest.h>

#include "acedads.h"
#include "dbmain.h"

namespace grip_lineweight_variables_test {

int shortVar(const ACHAR* name) {
  resbuf rb{};
  EXPECT_EQ(acedGetVar(name, &rb), RTNORM) << "variable";
  EXPECT_EQ(rb.restype, RTSHORT);
  return rb.resval.rint;
}

int setShort(const ACHAR* name, int value) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = static_cast<short>(value);
  return acedSetVar(name, &rb);
}

struct VariableCase {
  const ACHAR* name;
  int initial;
  int accepted;
  int refused[3];
};

TEST(GripAndLineWeightVariables, InitialValuesAndTheirSets) {
  const VariableCase cases[] = {
      {u"GRIPCOLOR", 150, 255, {0, 256, -1}},
      {u"GRIPHOVER", 11, 1, {0, 300, -5}},
      {u"GRIPHOT", 12, 30, {0, 256, 1000}},
      {u"LWDEFAULT", 25, 211, {26, -1, 212}},  // real line weights only; ByLayer is no default
  };
  for (const VariableCase& c : cases) {
    EXPECT_EQ(shortVar(c.name), c.initial) << c.initial;
    ASSERT_EQ(setShort(c.name, c.accepted), RTNORM);
    EXPECT_EQ(shortVar(c.name), c.accepted);
    for (int bad : c.refused) EXPECT_EQ(setShort(c.name, bad), RTERROR) << bad;
    EXPECT_EQ(shortVar(c.name), c.accepted);
    // The host's initial value back for the other tests of this process.
    ASSERT_EQ(setShort(c.name, c.initial), RTNORM);
  }
  // Names are not case-sensitive.
  EXPECT_EQ(shortVar(u"gripColor"), 150);
}

TEST(LineWeights, NearestValidWeight) {
  const struct {
    int value;
    AcDb::LineWeight nearest;
  } cases[] = {
      {25, AcDb::kLnWt025},     {8, AcDb::kLnWt009},      {7, AcDb::kLnWt005},          {22, AcDb::kLnWt020},
      {23, AcDb::kLnWt025},     {55, AcDb::kLnWt053},     {150, AcDb::kLnWt158},        {1000, AcDb::kLnWt211},
      {-1, AcDb::kLnWtByLayer}, {-2, AcDb::kLnWtByBlock}, {-3, AcDb::kLnWtByLwDefault}, {-4, AcDb::kLnWt000},
      {-100, AcDb::kLnWt000},   {0, AcDb::kLnWt000},
  };
  for (const auto& c : cases) EXPECT_EQ(AcDbDatabase::getNearestLineWeight(c.value), c.nearest) << c.value;
  EXPECT_TRUE(AcDbDatabase::isValidLineWeight(53));
  EXPECT_TRUE(AcDbDatabase::isValidLineWeight(-3));
  EXPECT_FALSE(AcDbDatabase::isValidLineWeight(54));
  EXPECT_FALSE(AcDbDatabase::isValidLineWeight(-4));
}

}  // namespace grip_lineweight_variables_test

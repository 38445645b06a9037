// Traits: the commands each form takes or refuses and what they keep, the border and its bounds, deep
// copies, and the DWG and DXF forms.
#include <gtest/gtest.h>

#include <limits>

#include "../TopoplanTestSupport.h"
#include "CTpDataTraitCmd.h"
#include "rvtesttext.h"

namespace {

using namespace rvtctest;

class TraitDataTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerTopoplanClasses(); }
  WorkingDrawing drawing;
};

constexpr double kTraitNaN = std::numeric_limits<double>::quiet_NaN();

TEST_F(TraitDataTest, ANewTraitIsAUnitSquareWithoutCommands) {
  const CTpDataTrait trait;
  EXPECT_EQ(trait.GetBorderType(), CTpDataTrait::kBorderRectangle);
  EXPECT_EQ(trait.getBoundLeftBottom(), AcGePoint2d(-0.5, -0.5));
  EXPECT_EQ(trait.getBoundRightTop(), AcGePoint2d(0.5, 0.5));
  EXPECT_EQ(trait.GetCountCommand(), 0);
  EXPECT_EQ(trait.IsValidData(), 0);
  EXPECT_EQ(trait.GetCommand(0), nullptr);
}

// Codes, counts and values of the number form: whether the command is taken, and whether it adds a
// command (borders do not).
TEST_F(TraitDataTest, TheNumberFormTakesWhatEachCodeAccepts) {
  const struct {
    int code;
    AcGeDoubleArray numbers;
    int taken;
    int added;
  } cases[] = {
      {0, {}, 0, 0},
      {-1, {}, 0, 0},
      {24, {1.0}, 0, 0},
      {1, {3.0, 4.0}, 1, 1},
      {1, {3.0}, 0, 0},
      {2, {0, 0, 1, 1}, 1, 0},
      {3, {10, 20, 5}, 1, 0},
      {4, {}, 1, 0},
      {4, {1.0}, 0, 0},
      {5, {}, 1, 1},
      {5, {1, 2, 3}, 0, 0},
      {6, {1.9}, 1, 1},
      {6, {2.0}, 0, 0},
      {6, {kTraitNaN}, 0, 0},
      {6, {1.0, 1.0}, 0, 0},
      {7, {-0.5}, 0, 0},
      {7, {kTraitNaN}, 0, 0},
      {7, {std::numeric_limits<double>::infinity()}, 0, 0},
      {8, {256.0}, 1, 1},
      {8, {257.0}, 0, 0},
      {8, {-1.0}, 0, 0},
      {8, {kTraitNaN}, 0, 0},
      {9, {1, 1}, 1, 1},
      {10, {1, 2, 3}, 0, 0},
      {10, {1, 2, 3, 4, 5}, 0, 0},
      {10, {1, 2, 3, 4, 5, 6}, 1, 1},
      {11, {1, 2}, 1, 1},
      {11, {1}, 0, 0},
      {12, {1, 2}, 0, 0},
      {13, {1, 2}, 1, 1},
      {14, {0, 0, 1}, 1, 1},
      {16, {0, 0, 1, 0}, 0, 0},
      {18, {1, 2, 3, 4, 5, 6}, 1, 1},
      {20, {1, 2, 3}, 1, 1},
      {22, {}, 1, 1},
      {23, {1.0}, 1, 1},
  };
  for (const auto& c : cases) {
    CTpDataTrait trait;
    EXPECT_EQ(trait.AddCommand(c.code, c.numbers), c.taken) << c.code << " " << c.numbers.length();
    EXPECT_EQ(trait.GetCountCommand(), c.added) << c.code;
  }
}

// What the value commands keep: a fill flag truncated, a colour index (by layer without a number), a
// width (0 without one); the other codes keep their numbers.
TEST_F(TraitDataTest, ValueCommandsKeepTheirKindAndValue) {
  CTpDataTrait trait;
  ASSERT_EQ(trait.AddCommand(6, AcGeDoubleArray{1.9}), 1);
  ASSERT_EQ(trait.AddCommand(6, AcGeDoubleArray{}), 1);
  ASSERT_EQ(trait.AddCommand(8, AcGeDoubleArray{}), 1);
  ASSERT_EQ(trait.AddCommand(8, AcGeDoubleArray{12.7}), 1);
  ASSERT_EQ(trait.AddCommand(7, AcGeDoubleArray{}), 1);
  ASSERT_EQ(trait.AddCommand(7, AcGeDoubleArray{0.35}), 1);
  ASSERT_EQ(trait.AddCommand(1, AcGeDoubleArray{3.0, 4.0}), 1);
  const struct {
    int kind;
    long long integer;
    double real;
  } expected[] = {{CTpDataTraitCmd::kKindFlag, 1, 0.0},     {CTpDataTraitCmd::kKindFlag, 0, 0.0},
                  {CTpDataTraitCmd::kKindUInt16, 256, 0.0}, {CTpDataTraitCmd::kKindUInt16, 12, 0.0},
                  {CTpDataTraitCmd::kKindDouble, 0, 0.0},   {CTpDataTraitCmd::kKindDouble, 0, 0.35}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(trait.GetCommand(i)->kind(), expected[i].kind) << i;
    EXPECT_EQ(trait.GetCommand(i)->integer(), expected[i].integer) << i;
    EXPECT_EQ(trait.GetCommand(i)->real(), expected[i].real) << i;
  }
  EXPECT_EQ(trait.GetCommand(6)->kind(), CTpDataTraitCmd::kKindNumbers);
  EXPECT_EQ(trait.GetCommand(6)->numbers(), (AcGeDoubleArray{3.0, 4.0}));
  EXPECT_EQ(trait.GetOrigin(), AcGePoint2d(3.0, 4.0));
}

TEST_F(TraitDataTest, TheRecordFormCopiesItsRecords) {
  CTpDataTrait trait;
  CTpDataTraitText text{1.0, 2.0, u"Ф", 4};
  CTpDataTraitTextStyle style{u"romans.shx", 2.5, 0.8, 0.2};
  EXPECT_EQ(trait.AddCommand(20, &text), 1);
  EXPECT_EQ(trait.AddCommand(22, &style), 1);
  text.text = u"изменён";
  style.textSize = 9.0;
  EXPECT_EQ(trait.GetCommand(0)->text()->text, CString(u"Ф"));
  EXPECT_EQ(trait.GetCommand(0)->text()->alignment, 4);
  EXPECT_EQ(trait.GetCommand(1)->textStyle()->textSize, 2.5);
  EXPECT_EQ(trait.GetCommand(1)->textStyle()->fontFile, CString(u"romans.shx"));
  for (Adesk::Int32 flag : {0, 1, 2, -1}) {
    CTpDataTrait upright;
    EXPECT_EQ(upright.AddCommand(23, &flag), flag == 0 || flag == 1 ? 1 : 0) << flag;
  }
  EXPECT_EQ(trait.AddCommand(20, nullptr), 0);
  EXPECT_EQ(trait.AddCommand(10, &text), 0);
  EXPECT_EQ(trait.GetCountCommand(), 2);
}

// The footprint of a circular border is its square: left-bottom (cx - r, cy - r), right-top (cx + r,
// cy + r); no border has none.
TEST_F(TraitDataTest, BorderBoundsFollowTheBorderType) {
  CTpDataTrait trait;
  ASSERT_EQ(trait.AddCommand(3, AcGeDoubleArray{10, 20, 5}), 1);
  EXPECT_EQ(trait.GetBorderType(), CTpDataTrait::kBorderCircle);
  EXPECT_EQ(trait.getBoundLeftBottom(), AcGePoint2d(5, 15));
  EXPECT_EQ(trait.getBoundRightTop(), AcGePoint2d(15, 25));
  // The rectangle's corners stay stored whatever the border type.
  AcGePoint2d lb, rt;
  trait.GetBorder(lb, rt);
  EXPECT_EQ(lb, AcGePoint2d(-0.5, -0.5));
  ASSERT_EQ(trait.AddCommand(2, AcGeDoubleArray{-1, -2, 3, 4}), 1);
  EXPECT_EQ(trait.getBoundLeftBottom(), AcGePoint2d(-1, -2));
  EXPECT_EQ(trait.getBoundRightTop(), AcGePoint2d(3, 4));
  ASSERT_EQ(trait.AddCommand(4, AcGeDoubleArray{}), 1);
  EXPECT_EQ(trait.getBoundLeftBottom(), AcGePoint2d(0, 0));
  EXPECT_EQ(trait.getBoundRightTop(), AcGePoint2d(0, 0));
  EXPECT_EQ(trait.GetCountCommand(), 0);
}

TEST_F(TraitDataTest, CopiesAreDeep) {
  const CTpDataTrait original = sampleTrait();
  CTpDataTrait copy(original);
  expectSameTrait(copy, original);
  CTpDataTrait assigned;
  assigned.AddCommand(9, AcGeDoubleArray{1, 1});
  assigned = original;
  expectSameTrait(assigned, original);
  CTpDataTrait& self = assigned;
  assigned = self;
  expectSameTrait(assigned, original);
}

TEST_F(TraitDataTest, DwgAndDxfKeepEveryCommand) {
  const CTpDataTrait original = sampleTrait();
  CTpDataTrait dwg;
  dwg.AddCommand(9, AcGeDoubleArray{1, 1});
  ASSERT_EQ(readDwg(dwg, dwgBytes(original, drawing.db()), drawing.db()), Acad::eOk);
  expectSameTrait(dwg, original);
  CTpDataTrait dxf;
  dxf.AddCommand(9, AcGeDoubleArray{1, 1});
  ASSERT_EQ(readDxf(dxf, dxfText(original, drawing.db()), drawing.db()), Acad::eOk);
  expectSameTrait(dxf, original);
}

// The border in DXF: two corners, a centre and radius, or nothing.
TEST_F(TraitDataTest, EveryBorderTypeFilesInBothForms) {
  const struct {
    int code;
    AcGeDoubleArray numbers;
  } borders[] = {{2, {-2, -1, 2, 1}}, {3, {1, 1, 0.5}}, {4, {}}};
  for (const auto& b : borders) {
    CTpDataTrait trait;
    trait.SetName(u"Граница");
    ASSERT_EQ(trait.AddCommand(b.code, b.numbers), 1);
    CTpDataTrait dwg, dxf;
    ASSERT_EQ(readDwg(dwg, dwgBytes(trait, drawing.db()), drawing.db()), Acad::eOk);
    expectSameTrait(dwg, trait);
    const std::u16string text = dxfText(trait, drawing.db());
    ASSERT_EQ(readDxf(dxf, text, drawing.db()), Acad::eOk);
    EXPECT_EQ(dxf.GetBorderType(), trait.GetBorderType());
    EXPECT_EQ(dxf.getBoundLeftBottom(), trait.getBoundLeftBottom());
    EXPECT_EQ(dxf.getBoundRightTop(), trait.getBoundRightTop());
    if (b.code == 4) { EXPECT_EQ(text, std::u16string(u"  1\nГраница\n 70\n4\n 10\n0\n 20\n0\n 70\n0\n")); }
  }
}

// A command's reader that fails takes the command away; the ones read before stay.
TEST_F(TraitDataTest, AFailingCommandEndsTheReadingAndTheEarlierOnesStay) {
  const std::u16string text = u"1\nЗнак\n70\n4\n10\n0\n20\n0\n70\n3\n70\n9\n70\n8\n40\n0.5\n70\n6\n70\n2\n70\n1\n";
  CTpDataTrait trait;
  std::u16string message;
  EXPECT_EQ(readDxf(trait, text, drawing.db(), &message), Acad::eInvalidDxfCode);
  EXPECT_EQ(message, u"\nError: expected group code 280");
  ASSERT_EQ(trait.GetCountCommand(), 1);
  EXPECT_EQ(trait.GetCommand(0)->real(), 0.5);
  EXPECT_EQ(trait.GetName(), CString(u"Знак"));
}

}  // namespace

// The rule data: views, lines and signs with their setters and ownership, the view extents, deep copies,
// and the DWG and DXF forms with their differences (colour index, 8-bit view numbers) and refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../TopoplanTestSupport.h"
#include "RvDbRule.h"
#include "rvtesttext.h"

namespace {

using namespace rvtctest;

class RuleDataTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerTopoplanClasses(); }
  WorkingDrawing drawing;
};

TEST_F(RuleDataTest, NewViewHoldsOneZeroLineAndGrowsButNeverShrinks) {
  CTpDataRuleView view;
  ASSERT_EQ(view.GetCountLine(), 1);
  const CTpDataRuleLine* line = view.GetLine(0);
  EXPECT_EQ(line->GetOffset(), 0.0);
  EXPECT_EQ(line->GetWidth(), 0.0);
  EXPECT_EQ(line->GetIndent(), 0.0);
  EXPECT_EQ(line->GetColorIndex(), 0);
  EXPECT_EQ(line->GetCountSubObject(), 0);
  EXPECT_EQ(view.GetPlinegen(), 1);
  EXPECT_EQ(view.GetOffsetRequest(), 0);
  EXPECT_EQ(view.GetVertexBorder(), 0.1);
  view.SetLineCount(0);
  EXPECT_EQ(view.GetCountLine(), 1);
  view.SetLineCount(3);
  EXPECT_EQ(view.GetCountLine(), 3);
  EXPECT_EQ(view.GetLine(3), nullptr);
  EXPECT_EQ(view.GetLine(-1), nullptr);
}

TEST_F(RuleDataTest, SettersKeepTheirRules) {
  CTpDataRuleView view;
  view.SetPlinegen(2);
  EXPECT_EQ(view.GetPlinegen(), 0);
  view.SetOffsetRequest(1);
  EXPECT_EQ(view.GetOffsetRequest(), 1);
  view.SetOffsetRequest(-1);
  EXPECT_EQ(view.GetOffsetRequest(), 0);
  CTpDataRuleLine line;
  line.SetWidth(0.5);
  line.SetWidth(-1.0);
  EXPECT_EQ(line.GetWidth(), 0.5);
  line.SetWidth(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(line.GetWidth(), 0.5);
  CTpDataRule rule;
  for (const char16_t* refused : {u"", u"a|b", u"a*b"}) EXPECT_EQ(rule.SetName(refused), 0) << rv::toUtf8(refused);
  EXPECT_EQ(rule.GetName(), CString());
  EXPECT_EQ(rule.SetName(u"Бровка откоса"), 1);
  EXPECT_EQ(rule.GetName(), CString(u"Бровка откоса"));
}

// A line takes only valid signs: a symbol needs a name and a positive scale.
TEST_F(RuleDataTest, LinesTakeValidSignsOnly) {
  CTpDataRuleLine line;
  CTpDataRuleSign* none = nullptr;
  EXPECT_EQ(line.AddSubObject(none), 0);
  const struct {
    CTpDataRuleSign* sign;
    int taken;
  } cases[] = {
      {new CTpDataRuleSign(u"", 1.0, 0.0, 0.0, 0.0, 0), 0},
      {new CTpDataRuleSign(u"Знак", 0.0, 0.0, 0.0, 0.0, 0), 0},
      {new CTpDataRuleSign(u"Знак", -1.0, 0.0, 0.0, 0.0, 0), 0},
      {new CTpDataRuleSign(0.0, CTpDataRuleSign::kTypeFixed), 1},
      {new CTpDataRuleSign(-2.0, 7), 1},
      {new CTpDataRuleSign(u"Знак", 0.5, 0.0, 0.0, 0.0, 0), 1},
  };
  for (const auto& c : cases) {
    CTpDataRuleSign* sign = c.sign;
    EXPECT_EQ(line.AddSubObject(sign), c.taken);
    if (c.taken == 0) delete sign;  // a refused sign stays the caller's
  }
  ASSERT_EQ(line.GetCountSubObject(), 3);
  // An element of any type but 3 is a fixed one.
  EXPECT_EQ(line.GetSubObject(1)->GetType(), CTpDataRuleSign::kTypeFixed);
  EXPECT_EQ(line.GetSubObject(1)->GetLength(), -2.0);
  EXPECT_EQ(line.GetSubObject(2)->GetType(), CTpDataRuleSign::kTypeSymbol);
  EXPECT_EQ(line.GetSubObject(3), nullptr);
}

TEST_F(RuleDataTest, ViewsAreKeyedByNumberAndReplacedOnce) {
  CTpDataRule rule;
  CTpDataRuleView* none = nullptr;
  EXPECT_EQ(rule.SetView(2, none), 0);
  CTpDataRuleView* first = new CTpDataRuleView;
  CTpDataRuleView* second = new CTpDataRuleView;
  second->SetVertexBorder(0.7);
  ASSERT_EQ(rule.SetView(2, first), 1);
  ASSERT_EQ(rule.SetView(2, second), 1);  // the first is deleted (the sanitizer sees a leak otherwise)
  EXPECT_EQ(rule.GetCountView(), 1);
  EXPECT_EQ(rule.GetView(2), second);
  EXPECT_EQ(second->GetView(), 2);
  // Given again under its own number it stays; under another it moves there.
  ASSERT_EQ(rule.SetView(2, second), 1);
  ASSERT_EQ(rule.SetView(4, second), 1);
  EXPECT_EQ(rule.GetCountView(), 1);
  EXPECT_EQ(rule.GetView(2), nullptr);
  EXPECT_EQ(rule.GetView(4), second);
  EXPECT_EQ(rule.GetViewByIndex(0), second);
  EXPECT_EQ(rule.GetViewByIndex(1), nullptr);
  EXPECT_EQ(rule.GetViewByIndex(-1), nullptr);
}

// Extents come from the offsets alone: the largest offset >= 0 is the left width, the most negative one's
// size the right width; the left and right widths need two lines.
TEST_F(RuleDataTest, ViewExtentsFromTheOffsets) {
  const struct {
    std::vector<double> offsets;
    bool sides;
    double left;
    double right;
    double width;
  } cases[] = {
      {{2.0, -1.0, -3.0}, true, 2.0, 3.0, 5.0}, {{1.5}, false, 0.0, 0.0, 1.5},       {{-2.0}, false, 0.0, 0.0, 2.0},
      {{0.0, 0.0}, true, 0.0, 0.0, 0.0},        {{-1.0, -4.0}, true, 0.0, 4.0, 4.0}, {{3.0, 1.0}, true, 3.0, 0.0, 3.0},
  };
  for (const auto& c : cases) {
    CTpDataRuleView view;
    view.SetLineCount(static_cast<int>(c.offsets.size()));
    for (size_t i = 0; i < c.offsets.size(); ++i) view.GetLine(static_cast<int>(i))->SetOffset(c.offsets[i]);
    double left = -1.0, right = -1.0;
    EXPECT_EQ(view.getWidthLeft(left), c.sides) << c.width;
    EXPECT_EQ(view.getWidthRight(right), c.sides) << c.width;
    EXPECT_EQ(left, c.left) << c.width;
    EXPECT_EQ(right, c.right) << c.width;
    EXPECT_EQ(view.width(), c.width);
  }
}

TEST_F(RuleDataTest, CopiesAreDeepAndAssignmentToItselfKeepsTheRule) {
  const CTpDataRule original = sampleRule(AcDbObjectId::kNull);
  CTpDataRule copy(original);
  expectSameRule(copy, original);
  // The copy's children are its own.
  copy.GetView(1)->GetLine(0)->SetOffset(9.0);
  EXPECT_EQ(const_cast<CTpDataRule&>(original).GetView(1)->GetLine(0)->GetOffset(), 2.0);
  CTpDataRule assigned;
  assigned.SetName(u"Другое");
  CTpDataRuleView* extra = new CTpDataRuleView;
  assigned.SetView(7, extra);
  assigned = original;
  expectSameRule(assigned, original);
  EXPECT_EQ(assigned.GetView(7), nullptr);
  CTpDataRule& self = assigned;
  assigned = self;
  expectSameRule(assigned, original);
}

TEST_F(RuleDataTest, DwgKeepsEveryFieldAndReadingReplacesTheViewsHeld) {
  const CTpDataRule original = sampleRule(AcDbObjectId::kNull);
  const std::string bytes = dwgBytes(original, drawing.db());
  CTpDataRule back = sampleRule(AcDbObjectId::kNull);
  back.GetView(3)->SetLineCount(4);
  CTpDataRuleView* extra = new CTpDataRuleView;
  back.SetView(9, extra);
  ASSERT_EQ(readDwg(back, bytes, drawing.db()), Acad::eOk);
  expectSameRule(back, original);
  EXPECT_EQ(back.GetView(9), nullptr);
  // A view number beyond 8 bits survives.
  CTpDataRule wide;
  CTpDataRuleView* view = new CTpDataRuleView;
  wide.SetView(300, view);
  CTpDataRule wideBack;
  ASSERT_EQ(readDwg(wideBack, dwgBytes(wide, drawing.db()), drawing.db()), Acad::eOk);
  ASSERT_NE(wideBack.GetView(300), nullptr);
  EXPECT_EQ(wideBack.GetView(300)->GetView(), 300);
}

// Lines of rule records before version 5 carry no colour index.
TEST_F(RuleDataTest, LineColourIsReadFromVersionFiveRecordsOnly) {
  CTpDataRuleLine line;
  line.SetOffset(1.0);
  line.SetColorIndex(5);
  const Adesk::UInt32 held = RvDbRule::kFilerVersionNumber;
  RvDbRule::kFilerVersionNumber = 5;
  CTpDataRuleLine back;
  ASSERT_EQ(readDwg(back, dwgBytes(line, drawing.db()), drawing.db()), Acad::eOk);
  EXPECT_EQ(back.GetColorIndex(), 5);
  // A version 4 line: offset, width, indent, count.
  AcDbBinaryDwgFiler old(AcDb::kFileFiler, drawing.db());
  for (double v : {1.0, 0.5, 0.25}) old.writeDouble(v);
  old.writeInt16(0);
  RvDbRule::kFilerVersionNumber = 4;
  CTpDataRuleLine fromOld;
  fromOld.SetColorIndex(3);
  ASSERT_EQ(readDwg(fromOld, std::string(reinterpret_cast<const char*>(old.data()), old.size()), drawing.db()),
            Acad::eOk);
  RvDbRule::kFilerVersionNumber = held;
  EXPECT_EQ(fromOld.GetOffset(), 1.0);
  EXPECT_EQ(fromOld.GetWidth(), 0.5);
  EXPECT_EQ(fromOld.GetIndent(), 0.25);
  EXPECT_EQ(fromOld.GetColorIndex(), 3);
}

// DXF holds no colour index and 8-bit view numbers; the rest comes back.
TEST_F(RuleDataTest, DxfKeepsAllButColourAndWideViewNumbers) {
  const CTpDataRule original = sampleRule(AcDbObjectId::kNull);
  CTpDataRule back;
  ASSERT_EQ(readDxf(back, dxfText(original, drawing.db()), drawing.db()), Acad::eOk);
  expectSameRule(back, original, false);
  CTpDataRule wide;
  CTpDataRuleView* view = new CTpDataRuleView;
  wide.SetView(300, view);
  CTpDataRule wideBack;
  ASSERT_EQ(readDxf(wideBack, dxfText(wide, drawing.db()), drawing.db()), Acad::eOk);
  EXPECT_EQ(wideBack.GetView(300), nullptr);
  ASSERT_NE(wideBack.GetView(300 % 256), nullptr);
  // Reading a line keeps the colour index it held.
  CTpDataRuleLine line;
  line.SetColorIndex(6);
  CTpDataRuleLine lineBack;
  lineBack.SetColorIndex(2);
  ASSERT_EQ(readDxf(lineBack, dxfText(line, drawing.db()), drawing.db()), Acad::eOk);
  EXPECT_EQ(lineBack.GetColorIndex(), 2);
}

// The groups of hand-made DXF texts: a sign type outside 1-3 reports -9999, a group out of place the code
// expected; what was read before stays.
TEST_F(RuleDataTest, DxfReadersReportTheGroupTheyExpected) {
  const struct {
    const char16_t* text;
    const char16_t* message;
  } cases[] = {
      {u"70\n5\n40\n1.0\n", u"\nError: expected group code -9999"},
      {u"70\n0\n", u"\nError: expected group code -9999"},
      {u"70\n2\n1\nЗнак\n40\n1\n40\n0\n40\n0\n40\n0\n90\n1\n", u"\nError: expected group code 70"},
      {u"70\n1\n1\nЗнак\n", u"\nError: expected group code 40"},
      {u"40\n1\n", u"\nError: expected group code 70"},
  };
  for (const auto& c : cases) {
    CTpDataRuleLine line;
    const std::u16string text = std::u16string(u"40\n1.5\n40\n0\n40\n0.2\n70\n1\n") + c.text;
    std::u16string message;
    EXPECT_EQ(readDxf(line, text, drawing.db(), &message), Acad::eInvalidDxfCode) << rv::toUtf8(c.text);
    EXPECT_EQ(message, c.message) << rv::toUtf8(c.text);
    EXPECT_EQ(line.GetOffset(), 1.5);
    EXPECT_EQ(line.GetWidth(), 0.2);
    EXPECT_EQ(line.GetCountSubObject(), 0);
  }
  // A grip is bit 0 of its group.
  CTpDataRuleLine line;
  const std::u16string symbol =
      u"40\n0\n40\n0\n40\n0\n70\n1\n70\n2\n1\nЗнак\n40\n2\n40\n0\n40\n0\n40\n0\n70\n3\n340\n0\n";
  ASSERT_EQ(readDxf(line, symbol, drawing.db()), Acad::eOk);
  ASSERT_EQ(line.GetCountSubObject(), 1);
  EXPECT_EQ(line.GetSubObject(0)->IsGrip(), 1);
  EXPECT_EQ(line.GetSubObject(0)->GetScale(), 2.0);
  EXPECT_TRUE(line.GetSubObject(0)->GetID().isNull());
}

}  // namespace

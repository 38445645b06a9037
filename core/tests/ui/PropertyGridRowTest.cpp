// Property rows on their own and in a grid window: values and their texts, options, ranges, the tree of
// rows and cells, copies and ownership.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RvUiPropKinds.h"
#include "RvUiPropManager.h"
#include "UiTestSupport.h"

namespace propgrid_rows_test {

// A cell that tells when it is destroyed.
class WatchedCell : public CRvUiProp {
 public:
  WatchedCell(bool* gone) : CRvUiProp(u"w", _variant_t(1.0)), m_gone(gone) {}
  ~WatchedCell() override { *m_gone = true; }

 private:
  bool* m_gone;
};

class PropertyGridRows : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &holder, 7001, 1)); }
  rvui_test::Holder holder{320, 220};
  CRvUiPropManager grid;
};

TEST_F(PropertyGridRows, NumbersLoseTrailingZerosUnlessThePrecisionIsConstant) {
  auto* row = new CRvUiProp(u"n", _variant_t(0.0));
  grid.AddProperty(row);
  const struct {
    double number;
    int decimals;
    bool constant;
    const char16_t* text;
  } cases[] = {{2.5, 3, false, u"2.5"},   {2.0, 3, false, u"2"},  {-0.125, 3, false, u"-0.125"},
               {2.0, 3, true, u"2.000"},  {10.0, 2, false, u"10"}, {0.0, 2, false, u"0"},
               {100.0, 0, false, u"100"}, {1.0 / 3, 4, false, u"0.3333"}};
  for (const auto& c : cases) {
    grid.SetConstPrecision(c.constant, false);
    EXPECT_EQ(row->rvuiDblToStrPrecision(c.number, c.decimals), CString(c.text)) << c.number;
  }
  grid.SetConstPrecision(false, false);
}

TEST_F(PropertyGridRows, ValuesAreShownByTheirType) {
  CRvUiProp alone(u"a", _variant_t(1.5));
  EXPECT_EQ(alone.FormatProperty(), CString(u"*** error ***"));  // a double needs the grid's precision
  auto* flag = new CRvUiProp(u"b", _variant_t(true));
  auto* text = new CRvUiProp(u"t", _variant_t(u"слово"));
  auto* whole = new CRvUiProp(u"i", _variant_t(int32_t(-42)));
  auto* varies = new CRvUiProp(u"v", _variant_t(int32_t(3)));
  varies->SetVaries(TRUE);
  for (CRvUiProp* p : {flag, text, whole, varies}) grid.AddProperty(p);
  EXPECT_EQ(flag->FormatProperty(), CString(u"Да"));
  EXPECT_TRUE(flag->HasButton());
  EXPECT_FALSE(flag->IsAllowEdit());
  EXPECT_EQ(text->FormatProperty(), CString(u"слово"));
  EXPECT_EQ(whole->FormatProperty(), CString(u"-42"));
  EXPECT_EQ(varies->FormatProperty(), CString(u"*Различные*"));
  grid.SetBoolLabels(u"Вкл", u"Выкл");
  EXPECT_EQ(flag->FormatProperty(), CString(u"Вкл"));
}

TEST_F(PropertyGridRows, OptionsRefuseDuplicatesAndTheLastMatchIsCurrent) {
  CRvUiProp cell(u"c", _variant_t(u"B"));
  EXPECT_TRUE(cell.AddOption(u"B"));
  EXPECT_EQ(cell.GetCurOption(), -1);  // one option is no choice
  EXPECT_FALSE(cell.AddOption(u"B"));
  EXPECT_EQ(cell.GetOptionsCount(), 1);
  EXPECT_TRUE(cell.AddOption(u"A"));
  EXPECT_EQ(cell.GetCurOption(), 0);
  cell.m_listChoices.push_back(u"B");  // two equal options matching the value
  EXPECT_EQ(cell.GetCurOption(), 2);
  cell.SetCurOption(1);
  EXPECT_EQ(CString(cell.m_vValue.bstrVal), CString(u"A"));
  cell.SetCurOption(9);
  EXPECT_EQ(CString(cell.m_vValue.bstrVal), CString(u"A"));
}

TEST_F(PropertyGridRows, SetValueKeepsTheTypeOfANonEmptyValue) {
  CRvUiProp number(u"n", _variant_t(2.5));
  number.SetValue(_variant_t(int32_t(7)));
  EXPECT_EQ(number.m_vValue.vt, VT_R8);
  EXPECT_EQ(number.m_vValue.dblVal, 2.5);
  CRvUiProp empty(u"e", _variant_t());
  empty.SetVaries(TRUE);
  empty.SetValue(_variant_t(int32_t(7)));
  EXPECT_EQ(empty.m_vValue.vt, VT_I4);
  EXPECT_EQ(empty.m_vValue.lVal, 7);
  EXPECT_FALSE(empty.IsVaries());
}

TEST_F(PropertyGridRows, ResetRangeKeepsTheNumberAndItsType) {
  CRvUiProp cell(u"r", _variant_t(int32_t(4)));
  cell.SetRange(1, 5, TRUE);
  EXPECT_EQ(cell.GetButtonKind(), 1);
  cell.ResetRange();
  EXPECT_EQ(cell.GetRangeMin(), -1.0);
  EXPECT_EQ(cell.GetRangeMax(), -1.0);
  EXPECT_EQ(cell.m_vValue.vt, VT_I4);
  EXPECT_EQ(cell.m_vValue.lVal, 4);
}

TEST_F(PropertyGridRows, AddSubItemMakesACopyRowWithTheCallersObjectAsFirstCell) {
  auto* group = new CRvUiProp(u"Группа", &grid);
  grid.AddProperty(group);
  auto* p = new CRvUiProp(u"Длина", _variant_t(1.0), u"описание", 5);
  ASSERT_TRUE(group->AddSubItem(p));
  CRvUiProp* row = group->GetSubProp(0);
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row, p);
  EXPECT_EQ(p->GetParent(), row);
  EXPECT_EQ(row->GetSubValue(0), p);
  EXPECT_EQ(row->GetSubValuesCount(), 1);
  EXPECT_EQ(p->GetName(), CString(u"Длина"));
  EXPECT_EQ(p->GetDescription(), CString(u"описание"));
  EXPECT_EQ(grid.FindItemByData(DWORD(5)), p);
  EXPECT_EQ(group->GetFirstVal(0), p);
  // Refusals: the same row again, a row nested deeper, a non-group.
  EXPECT_FALSE(group->AddSubItem(p));
  EXPECT_FALSE(group->AddSubItem(row));
  CRvUiProp loose(u"x", _variant_t(1.0));
  EXPECT_FALSE(row->AddSubItem(&loose));
  EXPECT_EQ(group->GetSubPropsCount(), 1);
  // A cell's Remove takes its whole row out of the group (unlinked, not destroyed).
  p->Remove();
  EXPECT_EQ(group->GetSubPropsCount(), 0);
  delete row;
}

TEST_F(PropertyGridRows, ARowAndItsFirstCellMirrorTheirSettings) {
  auto* group = new CRvUiProp(u"g", &grid);
  grid.AddProperty(group);
  auto* cell = new CRvUiProp(u"a", _variant_t(1.0));
  group->AddSubItem(cell);
  CRvUiProp* row = group->GetSubProp(0);
  row->SetData(11);
  row->SetStrKey(u"ключ");
  EXPECT_EQ(cell->GetData(), DWORD(11));
  EXPECT_EQ(cell->GetStrKey(), CString(u"ключ"));
  EXPECT_EQ(grid.FindItemByData(CString(u"ключ")), cell);
  cell->Enable(FALSE);
  EXPECT_FALSE(row->IsEnabled());
  cell->SetVisible(false, true);
  EXPECT_FALSE(row->IsVisible());
  EXPECT_FALSE(cell->IsVisible());
}

TEST_F(PropertyGridRows, ASharedNameBitmapIsReleasedOnce) {
  constexpr UINT kBitmapId = 31501;
  ::rvRegisterBitmap(AfxGetResourceHandle(), kBitmapId, 8, 8, RGB(10, 20, 30));
  auto* group = new CRvUiProp(u"g", &grid);
  grid.AddProperty(group);
  auto* cell = new CRvUiProp(u"a", _variant_t(1.0));
  ASSERT_TRUE(cell->SetIconBmp(kBitmapId, nullptr));
  group->AddSubItem(cell);
  CRvUiProp* row = group->GetSubProp(0);
  ASSERT_TRUE(row->m_bitmapName);
  EXPECT_EQ(row->m_bitmapName.get(), cell->m_bitmapName.get());  // both show it
  EXPECT_EQ(row->m_bitmapName.use_count(), 2);
  grid.RemoveAll();  // the sanitizers see a second release
}

TEST_F(PropertyGridRows, ACellReplacedBySetSubValueIsFreed) {
  auto* row = new CRvUiProp(u"r", _variant_t(1.0));
  grid.AddProperty(row);
  bool gone = false;
  row->AddSubValue(new WatchedCell(&gone));
  ASSERT_EQ(row->GetSubValuesCount(), 2);
  row->SetSubValue(1, new CRvUiProp(u"new", _variant_t(2.0)));
  EXPECT_TRUE(gone);
  EXPECT_EQ(row->GetSubValue(1)->GetParent(), row);
  row->SetSubValue(5, nullptr);  // outside: nothing
  EXPECT_EQ(row->GetSubValuesCount(), 2);
}

TEST_F(PropertyGridRows, ClosedEditorsAreDestroyed) {
  auto* row = new CRvUiProp(u"r", _variant_t(u"текст"));
  grid.AddProperty(row);
  row->AddOption(u"");  // the options of the row's cell, whose text is empty
  row->AddOption(u"другой");
  CRvUiProp* cell = row->GetSubValue(0);
  ASSERT_TRUE(grid.EditItem(cell));
  ASSERT_NE(cell->GetEditWindow(), nullptr);
  HWND edit = cell->GetEditWindow()->GetSafeHwnd();
  ASSERT_NE(cell->GetComboWindow(), nullptr);
  HWND combo = cell->GetComboWindow()->GetSafeHwnd();
  EXPECT_TRUE(::IsWindow(edit));
  EXPECT_TRUE(grid.EndEditItem(FALSE));
  EXPECT_FALSE(::IsWindow(edit));
  EXPECT_FALSE(::IsWindow(combo));
  EXPECT_EQ(cell->GetEditWindow(), nullptr);
  EXPECT_FALSE(cell->IsInPlaceEditing());
}

TEST_F(PropertyGridRows, APointRowInAGroupGetsCellsOnItsCoordinateRows) {
  auto* group = new CRvUiProp(u"g", &grid);
  grid.AddProperty(group);
  auto* point = new CRvUiPropPoint(1.5, 2, 0, u"Точка", nullptr, u"X", u"Y", u"Z");
  ASSERT_TRUE(group->AddSubItem(point));
  auto* row = dynamic_cast<CRvUiPropPoint*>(group->GetSubProp(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetSubValue(0), point);
  CRvUiProp* x = row->GetSubPoint(0);
  ASSERT_NE(x, nullptr);
  ASSERT_EQ(x->GetSubValuesCount(), 1);
  EXPECT_EQ(x->GetSubValue(0)->GetName(), CString(u"X"));
  EXPECT_EQ(x->GetSubValue(0)->m_vValue.dblVal, 1.5);
  EXPECT_EQ(x->GetSubValue(0)->GetButtonKind(), 2);
  EXPECT_EQ(row->GetSubPoint(3), nullptr);
  EXPECT_EQ(point->GetSubPoint(1), row->GetSubPoint(1)->GetSubValue(0));
}

}  // namespace propgrid_rows_test

#include "PropertyTextBench.h"
#include "rvdamage.h"

namespace propgrid_rows_test {

TEST(PropertyTexts, TypedPointsAreReadOnlyWhenWhole) {
  const struct {
    const char16_t* text;
    int count;
    double x, y, z;
  } cases[] = {{u"3, 4.25, -1", 3, 3, 4.25, -1}, {u"1.5,2", 2, 1.5, 2, 9}, {u" 1 , 2 , 3", 3, 1, 2, 3},
               {u"1", 0, 9, 9, 9},               {u"1,2,", 0, 9, 9, 9},    {u"1,2,3,4", 0, 9, 9, 9},
               {u"a,b", 0, 9, 9, 9},             {u"", 0, 9, 9, 9},        {u"1e999,2", 0, 9, 9, 9}};
  for (const auto& c : cases) {
    double xyz[3] = {9, 9, 9};
    EXPECT_EQ(rvuiReadPointText(c.text, xyz), c.count) << CString(c.text).ToUtf8();
    EXPECT_EQ(xyz[0], c.x);
    EXPECT_EQ(xyz[1], c.y);
    EXPECT_EQ(xyz[2], c.z);
  }
}

TEST(PropertyTexts, CutAndChangedTypedTexts) {
  const std::string valid = "3, 4.25, -1";
  rvdamage::writeSeed("property_texts", "point.txt", valid);
  rvui_prop_texts::Bench bench;
  // Whatever is typed, every cell keeps the type of its value and the point stays finite.
  std::vector<VARTYPE> types;
  for (CRvUiProp* cell : bench.cells) types.push_back(cell->m_vValue.vt);
  auto type = [&](const std::string& bytes) {
    bench.commitEverywhere(CString(bytes.c_str()));
    for (size_t i = 0; i < bench.cells.size(); ++i) EXPECT_EQ(bench.cells[i]->m_vValue.vt, types[i]);
    double x = 0, y = 0, z = 0;
    bench.point->GetPoint(x, y, z);
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(z));
    const long alias = bench.alias->m_vValue.lVal;
    EXPECT_TRUE(alias == 0 || alias == 1);
  };
  rvdamage::forEachPrefix(valid, type);
  rvdamage::forEachByteChange(valid, type, 3);
  double x = 0, y = 0, z = 0;
  bench.commitEverywhere(u"7, 8, 9");
  bench.point->GetPoint(x, y, z);
  EXPECT_EQ(z, 9.0);
}

}  // namespace propgrid_rows_test

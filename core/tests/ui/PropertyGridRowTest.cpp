// Property rows on their own and in a grid window: values and their texts, options, ranges, the tree of
// rows and cells, copies and ownership.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RvUiPropKinds.h"
#include "RvUiPropManager.h"
#include "UiTestSupport.h"
#include "rvtext.h"

namespace propgrid_rows_test {

// A cell that tells when it is destroyed.
class WatchedCell : public CRvUiProp {
public:
  // The flag belongs to the caller and must outlive the cell, because the destructor writes
  // through the pointer.
  WatchedCell(bool* gone) : CRvUiProp(u"w", _variant_t(1.0)), m_gone(gone) {}
  ~WatchedCell() override { *m_gone = true; }

private:
  bool* m_gone;
};

// Gives each test a real grid window. The holder is declared before the grid, so the parent
// outlives it. Rows made with new and passed to AddProperty belong to the grid from then on, which
// is why most tests never delete them.
class PropertyGridRows : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &holder, 7001, 1)); }
  rvui_test::Holder holder{320, 220};
  CRvUiPropManager grid;
};

TEST_F(PropertyGridRows, NumbersLoseTrailingZerosUnlessThePrecisionIsConstant) {
  auto* row = new CRvUiProp(u"n", _variant_t(0.0));
  // The row has to be in a grid first, since the constant-precision setting it formats by is the
  // grid's.
  grid.AddProperty(row);
  const struct {
    double number;
    int decimals;
    bool constant;
    // Zeros are cut only behind a decimal point: 2.0 with three decimals goes from "2.000" to "2",
    // while 100 with none stays "100".
    const char16_t* text;
  } cases[] = {{2.5, 3, false, u"2.5"},   {2.0, 3, false, u"2"},         {-0.125, 3, false, u"-0.125"},
               {2.0, 3, true, u"2.000"},  {10.0, 2, false, u"10"},       {0.0, 2, false, u"0"},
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
  // Joining the grid gives the rows access to its labels and settings.
  for (CRvUiProp* p : {flag, text, whole, varies}) grid.AddProperty(p);
  EXPECT_EQ(flag->FormatProperty(), CString(u"Да"));
  // A yes/no value is picked through its button and cannot be typed.
  EXPECT_TRUE(flag->HasButton());
  EXPECT_FALSE(flag->IsAllowEdit());
  EXPECT_EQ(text->FormatProperty(), CString(u"слово"));
  EXPECT_EQ(whole->FormatProperty(), CString(u"-42"));
  // The text for differing values takes the place of the number 3, which stays stored.
  EXPECT_EQ(varies->FormatProperty(), CString(u"*Различные*"));
  // The labels are looked up when the text is made, so a row added earlier shows the new ones at
  // once.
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
  // Writing to the list directly goes round the duplicate check of AddOption. The options are now
  // B, A, B, so the value B matches at 0 and 2, and the later one wins.
  cell.m_listChoices.push_back(u"B");  // two equal options matching the value
  EXPECT_EQ(cell.GetCurOption(), 2);
  cell.SetCurOption(1);
  EXPECT_EQ(CString(cell.m_vValue.bstrVal), CString(u"A"));
  // An index beyond the last option leaves the value as it was.
  cell.SetCurOption(9);
  EXPECT_EQ(CString(cell.m_vValue.bstrVal), CString(u"A"));
}

TEST_F(PropertyGridRows, SetValueKeepsTheTypeOfANonEmptyValue) {
  CRvUiProp number(u"n", _variant_t(2.5));
  // A value of another type is ignored, not converted: the double stays 2.5 and does not become
  // 7.0.
  number.SetValue(_variant_t(int32_t(7)));
  EXPECT_EQ(number.m_vValue.vt, VT_R8);
  EXPECT_EQ(number.m_vValue.dblVal, 2.5);
  CRvUiProp empty(u"e", _variant_t());
  empty.SetVaries(TRUE);
  // An empty value has no type to keep, so it takes both type and number from the new one. Setting
  // it also ends the state of differing values.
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
  // A minimum and maximum of -1 together are the state without a range.
  EXPECT_EQ(cell.GetRangeMin(), -1.0);
  EXPECT_EQ(cell.GetRangeMax(), -1.0);
  EXPECT_EQ(cell.m_vValue.vt, VT_I4);
  EXPECT_EQ(cell.m_vValue.lVal, 4);
}

TEST_F(PropertyGridRows, AddSubItemMakesACopyRowWithTheCallersObjectAsFirstCell) {
  auto* group = new CRvUiProp(u"Группа", &grid);
  grid.AddProperty(group);
  auto* p = new CRvUiProp(u"Длина", _variant_t(1.0), u"описание", 5);
  // The group builds a new row around the object, so the caller's pointer stays usable as the
  // row's first cell.
  ASSERT_TRUE(group->AddSubItem(p));
  CRvUiProp* row = group->GetSubProp(0);
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row, p);
  EXPECT_EQ(p->GetParent(), row);
  EXPECT_EQ(row->GetSubValue(0), p);
  EXPECT_EQ(row->GetSubValuesCount(), 1);
  EXPECT_EQ(p->GetName(), CString(u"Длина"));
  EXPECT_EQ(p->GetDescription(), CString(u"описание"));
  // The cast picks the numeric overload; another one searches by string key. The search yields the
  // cell, although the row carries the same number.
  EXPECT_EQ(grid.FindItemByData(DWORD(5)), p);
  EXPECT_EQ(group->GetFirstVal(0), p);
  // Refusals: the same row again, a row nested deeper, a non-group.
  EXPECT_FALSE(group->AddSubItem(p));
  EXPECT_FALSE(group->AddSubItem(row));
  CRvUiProp loose(u"x", _variant_t(1.0));
  // The object lives on the stack, so a refusal must leave its ownership alone.
  EXPECT_FALSE(row->AddSubItem(&loose));
  EXPECT_EQ(group->GetSubPropsCount(), 1);
  // A cell's Remove takes its whole row out of the group (unlinked, not destroyed).
  p->Remove();
  EXPECT_EQ(group->GetSubPropsCount(), 0);
  // Once unlinked, the row is out of the grid's reach, so the test has to delete it.
  delete row;
}

TEST_F(PropertyGridRows, ARowAndItsFirstCellMirrorTheirSettings) {
  auto* group = new CRvUiProp(u"g", &grid);
  grid.AddProperty(group);
  auto* cell = new CRvUiProp(u"a", _variant_t(1.0));
  group->AddSubItem(cell);
  CRvUiProp* row = group->GetSubProp(0);
  // Settings travel both ways: the data and key set on the row are read from the cell, and the
  // cell's enabling and visibility are read from the row.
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
  // The bitmap is set before the cell joins the group, so the row made around the cell has to take
  // it over.
  ASSERT_TRUE(cell->SetIconBmp(kBitmapId, nullptr));
  group->AddSubItem(cell);
  CRvUiProp* row = group->GetSubProp(0);
  ASSERT_TRUE(row->m_bitmapName);
  EXPECT_EQ(row->m_bitmapName.get(), cell->m_bitmapName.get());  // both show it
  // Row and cell share one bitmap through a counted pointer, so it is released when the second of
  // them goes.
  EXPECT_EQ(row->m_bitmapName.use_count(), 2);
  grid.RemoveAll();  // the sanitizers see a second release
}

TEST_F(PropertyGridRows, ACellReplacedBySetSubValueIsFreed) {
  auto* row = new CRvUiProp(u"r", _variant_t(1.0));
  grid.AddProperty(row);
  bool gone = false;
  row->AddSubValue(new WatchedCell(&gone));
  // The row already had a cell of its own at index 0, so the added one sits at index 1.
  ASSERT_EQ(row->GetSubValuesCount(), 2);
  // The replaced cell is deleted within this call, and the new one gets the row as its parent. The
  // row owns its cells, so the old pointer must not be used afterwards.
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
  // Both handles are fetched while the editors are open, because the window pointers are null once
  // editing has ended.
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
  // The row made around the caller's point must itself be a point row, or it would have no
  // coordinate rows; the cast checks this.
  auto* row = dynamic_cast<CRvUiPropPoint*>(group->GetSubProp(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetSubValue(0), point);
  CRvUiProp* x = row->GetSubPoint(0);
  ASSERT_NE(x, nullptr);
  ASSERT_EQ(x->GetSubValuesCount(), 1);
  EXPECT_EQ(x->GetSubValue(0)->GetName(), CString(u"X"));
  // Each coordinate row has one cell of its own, and that of X holds the 1.5 given first to the
  // constructor.
  EXPECT_EQ(x->GetSubValue(0)->m_vValue.dblVal, 1.5);
  EXPECT_EQ(x->GetSubValue(0)->GetButtonKind(), 2);
  // Indexes 0 to 2 are X, Y and Z; anything above gives null.
  EXPECT_EQ(row->GetSubPoint(3), nullptr);
  // Asked through the cell, a coordinate is the cell on the coordinate row; asked through the row,
  // it is that row itself.
  EXPECT_EQ(point->GetSubPoint(1), row->GetSubPoint(1)->GetSubValue(0));
}

}  // namespace propgrid_rows_test

#include "PropertyTextBench.h"
#include "rvdamage.h"

namespace propgrid_rows_test {

TEST(PropertyTexts, TypedPointsAreReadOnlyWhenWhole) {
  // The start value 9 shows which numbers were written: "1.5,2" leaves z at 9, and a refused text
  // leaves all three. A trailing comma or a fourth number refuses the whole text, and so does
  // 1e999, which is too large for a double.
  const struct {
    const char16_t* text;
    int count;
    double x, y, z;
  } cases[] = {{u"3, 4.25, -1", 3, 3, 4.25, -1},
               {u"1.5,2", 2, 1.5, 2, 9},
               {u" 1 , 2 , 3", 3, 1, 2, 3},
               {u"1", 0, 9, 9, 9},
               {u"1,2,", 0, 9, 9, 9},
               {u"1,2,3,4", 0, 9, 9, 9},
               {u"a,b", 0, 9, 9, 9},
               {u"", 0, 9, 9, 9},
               {u"1e999,2", 0, 9, 9, 9}};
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
  // The types are noted before the first edit, as the state that each later commit has to
  // preserve.
  for (CRvUiProp* cell : bench.cells) types.push_back(cell->m_vValue.vt);
  auto type = [&](const std::string& bytes) {
    // c_str() ends at the first zero byte, so a text with such a byte inside is committed only up
    // to it.
    bench.commitEverywhere(CString(bytes.c_str()));
    for (size_t i = 0; i < bench.cells.size(); ++i) EXPECT_EQ(bench.cells[i]->m_vValue.vt, types[i]);
    double x = 0, y = 0, z = 0;
    bench.point->GetPoint(x, y, z);
    EXPECT_TRUE(std::isfinite(x) && std::isfinite(y) && std::isfinite(z));
    const long alias = bench.alias->m_vValue.lVal;
    // Whatever text was typed, this yes/no value has to come out as 0 or 1.
    EXPECT_TRUE(alias == 0 || alias == 1);
  };
  rvdamage::forEachPrefix(valid, type);
  rvdamage::forEachByteChange(valid, type, 3);
  double x = 0, y = 0, z = 0;
  // The same bench is used throughout, so this also shows that a whole text is still accepted
  // after all the damaged ones.
  bench.commitEverywhere(u"7, 8, 9");
  bench.point->GetPoint(x, y, z);
  EXPECT_EQ(z, 9.0);
}

// Every cell's in-place editors go with the edit: the list cells' combo boxes (the yes/no cell and the
// ranged number) kept an edit they never took over, and each edit left one such window behind.
TEST(PropertyTexts, EditingLeavesNoWindowBehind) {
  rvui_prop_texts::Bench bench;
  auto topLevel = [] {
    int count = 0;
    // EnumWindows goes on while the callback returns nonzero. The count is raised before the
    // comparison, so it is above 0 each time and no window is skipped.
    EnumWindows([](HWND, LPARAM p) -> BOOL { return ++*reinterpret_cast<int*>(p) > 0; },
                reinterpret_cast<LPARAM>(&count));
    return count;
  };
  // One edit runs before the first count, so windows that are made once and then kept do not look
  // like leftovers.
  bench.commitEverywhere(u"1.5");
  const int before = topLevel();
  // One window left behind by each edit would raise the count by at least 20.
  for (int i = 0; i < 20; ++i) bench.commitEverywhere(u"2");
  EXPECT_EQ(topLevel(), before);
}

// Image files for the rows, bytes laid out by hand.
void propgridPut16(std::string& b, uint16_t v) { b.push_back(char(v & 0xFF)), b.push_back(char(v >> 8)); }
// The lowest byte goes first, as BMP and icon files require: 54 is written as 36 00 00 00.
void propgridPut32(std::string& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(char((v >> (8 * i)) & 0xFF));
}
// The 40-byte header of a device-independent bitmap.
void propgridDibHeader(std::string& b, int32_t width, int32_t height, uint16_t bits) {
  propgridPut32(b, 40);
  propgridPut32(b, uint32_t(width));
  propgridPut32(b, uint32_t(height));
  propgridPut16(b, 1);
  propgridPut16(b, bits);
  // Six empty fields of 4 bytes complete the header: 4 + 4 + 4 + 2 + 2 bytes above and 24 here
  // make 40.
  for (int i = 0; i < 6; ++i) propgridPut32(b, 0);
}
// A 24-bit BMP one row high: red then blue (stored blue, green, red), padded to 8 bytes.
std::string propgridRedBlueBmp() {
  std::string b = "BM";
  // The size of the whole file: 14 bytes of file header, 40 of bitmap header and 8 of pixels, 62
  // in all.
  propgridPut32(b, 14 + 40 + 8);
  propgridPut32(b, 0);
  // The pixels start behind both headers, at byte 54.
  propgridPut32(b, 14 + 40);
  propgridDibHeader(b, 2, 1, 24);
  // The length is given because the literal begins with a zero byte and would otherwise be read as
  // empty. Two pixels of 3 bytes make 6, and a row must end on a multiple of 4, hence 8.
  b += std::string("\x00\x00\xFF\xFF\x00\x00\x00\x00", 8);
  return b;
}
// An icon file of one 2 x 2 picture, 32 bits a pixel: green everywhere, its transparency mask clear.
std::string propgridGreenIcon() {
  std::string dib;
  // An icon's header counts the rows of colour and mask together, so the 2-pixel-high picture is
  // given as 4.
  propgridDibHeader(dib, 2, 4, 32);  // colour rows and mask rows
  for (int i = 0; i < 4; ++i) dib += std::string("\x00\xFF\x00\xFF", 4);
  // The mask has one bit a pixel, and each row is padded to 4 bytes, so two rows take 8.
  dib += std::string(8, '\0');
  std::string b;
  // The file header: a reserved 0, type 1 for an icon, and one picture.
  propgridPut16(b, 0);
  propgridPut16(b, 1);
  propgridPut16(b, 1);
  // Width 2, height 2, no palette and a reserved byte, one byte each.
  b += std::string("\x02\x02\x00\x00", 4);
  propgridPut16(b, 1);
  propgridPut16(b, 32);
  // 40 bytes of header, 16 of colour and 8 of mask make 64.
  propgridPut32(b, uint32_t(dib.size()));
  // The picture follows the 6-byte file header and its one 16-byte directory entry, so it starts
  // at byte 22.
  propgridPut32(b, 6 + 16);
  return b + dib;
}

class PropertyGridImageFiles : public PropertyGridRows {
protected:
  void SetUp() override {
    PropertyGridRows::SetUp();
    // The process number keeps test programs running at the same time out of each other's folders.
    folder = std::filesystem::path(::testing::TempDir()) / ("rvui_propimages_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    bmp = write(u"значок.bmp", propgridRedBlueBmp());
    ico = write(u"значок.ico", propgridGreenIcon());
    std::string cut = propgridRedBlueBmp();
    // Leaves 59 of 62 bytes: both headers are whole, but only 5 of the 8 pixel bytes they announce
    // are there.
    cut.resize(cut.size() - 3);
    damaged = write(u"обрезан.bmp", cut);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  CString write(const std::u16string& name, const std::string& bytes) {
    const std::filesystem::path path = folder / std::filesystem::path(name);
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return CString(path.u16string().c_str());
  }
  // Reads the bitmap as one 32-bit number a pixel, in the form 0xRRGGBB. This needs a bitmap of 32
  // bits a pixel, since the buffer holds exactly 4 bytes for each.
  static std::vector<uint32_t> pixelsOf(CBitmap& bitmap) {
    BITMAP info{};
    bitmap.GetBitmap(&info);
    std::vector<uint32_t> pixels(size_t(info.bmWidth) * size_t(info.bmHeight));
    ::GetBitmapBits(HBITMAP(bitmap.GetSafeHandle()), LONG(pixels.size() * 4), pixels.data());
    return pixels;
  }
  std::filesystem::path folder;
  CString bmp, ico, damaged;
};

TEST_F(PropertyGridImageFiles, RowImagesComeFromFilesAndAFailedLoadFollowsTheResourceRules) {
  auto* group = new CRvUiProp(u"g", &grid);
  grid.AddProperty(group);
  auto* cell = new CRvUiProp(u"a", _variant_t(1.0));
  group->AddSubItem(cell);
  CRvUiProp* row = group->GetSubProp(0);
  ASSERT_NE(row, cell);
  ASSERT_TRUE(cell->SetIconBmp(bmp));  // a cell sets its row's image
  ASSERT_TRUE(row->m_bitmapName);
  EXPECT_EQ(pixelsOf(*row->m_bitmapName), (std::vector<uint32_t>{0xFF0000, 0x0000FF}));
  ASSERT_TRUE(cell->SetIcon(ico));
  EXPECT_FALSE(row->m_bitmapName);  // an icon drops the bitmap
  ASSERT_NE(row->m_hNameIcon, nullptr);
  LONG width = 0, height = 0;
  std::vector<uint32_t> pixels;
  ASSERT_TRUE(::rvIconPicture(row->m_hNameIcon, width, height, &pixels));
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 2);
  EXPECT_EQ(pixels, std::vector<uint32_t>(4, 0x00FF00));
  // The handle is kept so that the end of the test can check that the icon no longer exists.
  const HICON icon = row->m_hNameIcon;
  for (const CString& bad : {damaged, CString(u"/нет/такого/файла.ico")}) {
    EXPECT_FALSE(row->SetIcon(bad));
    EXPECT_EQ(row->m_hNameIcon, icon);  // a failed icon keeps the one shown
  }
  EXPECT_FALSE(row->SetIconBmp(damaged));
  EXPECT_EQ(row->m_hNameIcon, nullptr);  // a bitmap load drops the icon first, as from resources
  EXPECT_FALSE(row->m_bitmapName);
  EXPECT_FALSE(::rvIconPicture(icon, width, height));  // the replaced icon was destroyed
}

TEST_F(PropertyGridImageFiles, ButtonImagesAndABareNameFromTheProgramFolder) {
  auto* row = new CRvUiProp(u"r", _variant_t(1.0));
  grid.AddProperty(row);
  CRvUiProp* cell = row->GetSubValue(0);
  // The row passes its button image on to its first cell, which is why the checks look there.
  ASSERT_TRUE(row->SetButtonIcon(ico));
  EXPECT_NE(cell->m_hButtonGlyph, nullptr);
  ASSERT_TRUE(row->SetButtonIconBmp(bmp));
  // Glyph and bitmap exclude each other, so loading the bitmap drops the icon.
  EXPECT_EQ(cell->m_hButtonGlyph, nullptr);
  ASSERT_TRUE(cell->m_bitmapButton);
  EXPECT_EQ(pixelsOf(*cell->m_bitmapButton).size(), 2u);
  WCHAR program[MAX_PATH] = {};
  ASSERT_GT(::GetModuleFileNameW(nullptr, program, MAX_PATH), 0u);
  // A name without a folder is looked up beside the program file, so the image is written there
  // under a name holding the process number.
  const std::filesystem::path beside = std::filesystem::path(rv::osPath(program)).parent_path() /
                                       ("rvui_propimage_" + std::to_string(::getpid()) + ".bmp");
  std::ofstream(beside, std::ios::binary) << propgridRedBlueBmp();
  const CString bare(beside.filename().u16string().c_str());
  EXPECT_TRUE(row->SetIconBmp(bare));
  std::filesystem::remove(beside);
  // With the file gone the same name fails, so the earlier success really came from that file.
  EXPECT_FALSE(row->SetIconBmp(bare));
}

TEST_F(PropertyGridImageFiles, TheBitmapRowTakesItsImagesFromFiles) {
  auto* row = new CRvUiPropBitmap(u"Слой виден");
  grid.AddProperty(row);
  row->SetVaries(TRUE);
  // A failed load changes nothing, so the state of differing values remains; the successful one
  // below ends it.
  EXPECT_FALSE(row->SetImage(damaged, TRUE));
  EXPECT_TRUE(row->IsVaries());
  ASSERT_TRUE(row->SetImage(bmp, TRUE));
  EXPECT_FALSE(row->IsVaries());
  ASSERT_TRUE(row->SetImage(ico, FALSE));
  // TRUE set the image for the on state and FALSE the one for off. The two are stored apart, and
  // the icon file is turned into a bitmap as well.
  EXPECT_EQ(pixelsOf(row->m_bitmapOn), (std::vector<uint32_t>{0xFF0000, 0x0000FF}));
  EXPECT_EQ(pixelsOf(row->m_bitmapOff), std::vector<uint32_t>(4, 0x00FF00));
}


}  // namespace propgrid_rows_test

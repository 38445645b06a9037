// The property grid with every kind of row: built, scrolled, expanded, edited by a scripted user and painted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include <cstring>

#include "RvBsDlgTextStyles.h"
#include "RvUiPropKinds.h"
#include "RvUiPropManager.h"
#include "UiTestSupport.h"
#include "acdocman.h"
#include "dbapserv.h"
#include "dbsymtb.h"
#include "rvmessagebox.h"

namespace propgrid_test {

// The grid's owner: records the notifications it receives.
class GridOwner : public rvui_test::Holder {
public:
  // The 360 by 420 parent leaves room for the 340 by 400 grid that SetUp creates inside it.
  GridOwner() : Holder(360, 420) {}
  // One notification as it arrived: the grid's control id in the WPARAM and, in the LPARAM, a
  // pointer to the cell cast to an integer. Tests compare it with a reinterpret_cast of the cell
  // they hold.
  struct Note {
    UINT message;
    WPARAM id;
    LPARAM prop;
  };
  std::vector<Note> notes;
  int count(UINT message) const {
    int n = 0;
    for (const Note& note : notes) n += note.message == message ? 1 : 0;
    return n;
  }

protected:
  // Records only the messages from WM_USER + 105 to WM_USER + 111, then passes each message on to
  // the base, so recording does not change how the parent window behaves. A grid notification
  // outside that range would not be counted.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message >= WM_USER + 105 && message <= WM_USER + 111) notes.push_back({message, wParam, lParam});
    return Holder::WindowProc(message, wParam, lParam);
  }
};

// The grid sends this id back as the WPARAM of its notifications, which lets an owner with several
// grids tell them apart.
constexpr UINT kGridId = 7002;

// The texts of a paint, also those drawn into the bitmap it was copied from.
void collectGridTexts(const RvGdiRecording& picture, std::vector<std::u16string>& texts) {
  // A buffered paint shows up as one copy call whose source is another recording, so looking only
  // at the top level would miss its texts. The recursion appends texts in call order, descending
  // into a source where it is met, and keeps duplicates, so callers can count how often a text was
  // drawn.
  for (const RvGdiCall& call : picture.calls) {
    if (call.op == RvGdiOp::Text) texts.push_back(call.text);
    if (call.source) collectGridTexts(*call.source, texts);
  }
}

// Gives each test a fresh grid with one value column inside a recording owner. The owner is
// declared before the grid, so the grid is destroyed first, while its parent still exists.
class PropertyGrid : public ::testing::Test {
protected:
  void SetUp() override {
    // The scripted dialog steps and the message box answers live outside the fixture. They are
    // cleared before and after each test, so a step left over from one test cannot be played into
    // the next.
    rvUi::clear();
    rvMessageBoxes::reset();
    // The last argument is the number of value columns, not counting the name column. A fatal
    // failure here keeps the test body from running on a grid that has no window.
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 340, 400), &owner, kGridId, 1));
  }
  void TearDown() override {
    rvUi::clear();
    rvMessageBoxes::reset();
  }
  // Opens the cell's editor, replaces its text and commits it as the Enter key does.
  void typeInto(CRvUiProp* cell, const char16_t* text) {
    // A failed ASSERT in this helper returns only from the helper, so the calling test goes on and
    // reports its own failures too.
    ASSERT_TRUE(grid.EditItem(cell));
    ASSERT_NE(cell->GetEditWindow(), nullptr);
    cell->GetEditWindow()->SetWindowText(u"");
    // Characters are sent one UTF-16 unit at a time, so the editor handles them as typing rather
    // than as a replaced text.
    for (const char16_t* c = text; *c != 0; ++c) cell->GetEditWindow()->SendMessage(WM_CHAR, WPARAM(*c));
    // Enter goes through PreTranslateMessage because the grid takes the key there. SendMessage
    // would go straight to the editor's window procedure and pass that step by. The call must
    // answer TRUE even when the typed text is then refused.
    MSG enter{};
    enter.hwnd = cell->GetEditWindow()->GetSafeHwnd();
    enter.message = WM_KEYDOWN;
    enter.wParam = VK_RETURN;
    EXPECT_TRUE(grid.PreTranslateMessage(&enter));
  }
  // Returns the pointer it was given, which after AddSubItem is the first value cell of a new row
  // and not the row itself. The row is reached with GetParent() or with the group's GetSubProp().
  // The tests do not delete what they add: the grid's tree takes it over.
  CRvUiProp* addTo(CRvUiProp* group, CRvUiProp* p) {
    EXPECT_TRUE(group->AddSubItem(p));
    return p;
  }
  GridOwner owner;
  CRvUiPropManager grid;
};

// With a width of 340 the name column gets 170, and the value column gets what is left of the list
// after one more pixel is taken off.
TEST_F(PropertyGrid, OneValueColumnMeansScrollModeZeroAndTheValueColumnFillsTheRest) {
  EXPECT_EQ(grid.GetScrollMode(), 0);
  EXPECT_EQ(grid.GetPropertyColumnWidth(0), 170);  // half of 340
  EXPECT_EQ(grid.GetPropertyColumnWidth(0) + grid.GetPropertyColumnWidth(1) + 1, grid.GetListRect().Width());
  // Index 0 is the name column and index 1 the single value column, so 2 is out of range and gives
  // -1.
  EXPECT_EQ(grid.GetPropertyColumnWidth(2), -1);
  // The split is kept in proportion when the grid is resized: half of 200 is 100.
  grid.SetWindowPos(nullptr, 0, 0, 200, 400, SWP_NOZORDER | SWP_NOMOVE);
  EXPECT_EQ(grid.GetPropertyColumnWidth(0), 100);
}

// AddProperty takes the object as a row and makes a blank cell for each value column, unlike
// AddSubItem, which takes it as the cell. The 1.0 given to the row therefore does not appear in
// its cell, which formats as empty text.
TEST_F(PropertyGrid, AddPropertyGivesEachValueColumnACellAndRefusesARowTwice) {
  auto* row = new CRvUiProp(u"Строка", _variant_t(1.0));
  EXPECT_EQ(grid.AddProperty(row), 0);
  // AddProperty answers the index of the new row, or -1 when the row is already in the grid. The
  // count stays at 1, so the row is not held twice.
  EXPECT_EQ(grid.AddProperty(row), -1);
  EXPECT_EQ(grid.GetPropertyCount(), 1);
  ASSERT_EQ(row->GetSubValuesCount(), 1);
  EXPECT_EQ(row->GetSubValue(0)->GetName(), CString(u"Строка"));  // a cell answers its row's name
  EXPECT_EQ(row->GetSubValue(0)->m_strRowName, CString(u"1"));
  EXPECT_EQ(row->GetSubValue(0)->FormatProperty(), CString());
  EXPECT_EQ(row->GetSubValue(0)->GetType(), CRvUiProp::PropFile);
  // Selecting a row selects its value cell, so GetCurSel answers the cell and not the pointer that
  // was passed in.
  grid.SetCurSel(row, FALSE, FALSE);
  EXPECT_EQ(grid.GetCurSel(), row->GetSubValue(0));
  EXPECT_EQ(grid.GetProperty(1), nullptr);
}

TEST_F(PropertyGrid, ValueColumnsAreInsertedClampedAndDeletedInRange) {
  CRvUiPropManager wide;
  // A second grid on the same owner needs an id of its own. This one starts with two value
  // columns.
  ASSERT_TRUE(wide.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &owner, 7003, 2));
  auto* group = new CRvUiProp(u"g", &wide);
  wide.AddProperty(group);
  group->AddSubItem(new CRvUiProp(u"a", _variant_t(1.0)));
  // Despite its name, this call inserts a value column. Position 100 is far beyond the two that
  // exist and is clamped to the end, so the new column becomes number 3, with the width of 80
  // asked for.
  wide.InsertRowAt(100, 80, u"Третий");
  EXPECT_EQ(wide.GetValueColumnCount(), 3);
  EXPECT_EQ(wide.GetPropertyColumnWidth(3), 80);
  // The header has one more item than there are value columns, because the name column has an item
  // too.
  EXPECT_EQ(wide.GetHeaderCtrl().GetItemCount(), 4);
  // Rows that already exist get a cell for the new column, the group heading as well as the row
  // under it.
  EXPECT_EQ(group->GetSubValuesCount(), 3);
  ASSERT_EQ(group->GetSubProp(0)->GetSubValuesCount(), 3);
  EXPECT_EQ(group->GetSubProp(0)->GetSubValue(2)->FormatProperty(), CString(u"New Row"));
  wide.DeleteRow(3);  // equal to the count: nothing
  EXPECT_EQ(wide.GetValueColumnCount(), 3);
  // Positions count value columns from zero and leave out the name column, so 0 removes the first
  // value column and the names stay.
  wide.DeleteRow(0);
  EXPECT_EQ(wide.GetValueColumnCount(), 2);
  EXPECT_EQ(group->GetSubProp(0)->GetSubValuesCount(), 2);
  EXPECT_EQ(wide.GetHeaderCtrl().GetItemCount(), 3);
}

TEST_F(PropertyGrid, LayerNamesWithForbiddenCharactersAreRefused) {
  // Each refused name holds a forbidden character among otherwise plain letters: semicolon, comma,
  // backquote, vertical bar, equals sign or angle brackets. The two accepted names show that
  // Cyrillic letters, spaces and digits are allowed.
  const struct {
    const char16_t* name;
    BOOL valid;
  } cases[] = {{u"Оси здания", TRUE}, {u"a;b", FALSE}, {u"a,b", FALSE}, {u"a`b", FALSE},
               {u"a|b", FALSE},       {u"a=b", FALSE}, {u"<x>", FALSE}, {u"Слой 1", TRUE}};
  // The name is added to the failure message, because the loop would otherwise not tell which
  // entry failed.
  for (const auto& c : cases)
    EXPECT_EQ(CRvUiPropManager::IsLayerNameValid(c.name), c.valid) << CString(c.name).ToUtf8();
}

TEST_F(PropertyGrid, GridLinesAreADarkerBackgroundOrTheLightColourAtEightBits) {
  grid.SetAcadStyle(FALSE);
  grid.SetVSDotNetLook(FALSE);  // classic background RGB(237, 236, 234)
  // Each channel is 24 below the background: 237 - 24 = 213, 236 - 24 = 212 and 234 - 24 = 210.
  EXPECT_EQ(grid.GetGridLineColor(), RGB(213, 212, 210));
  rvuiPropSetColourDepth(8);
  // The grid works out its colours here, so a change of colour depth shows only after this call.
  grid.UpdateSysColors();
  EXPECT_EQ(grid.GetGridLineColor(), ::GetSysColor(COLOR_HIGHLIGHTTEXT));
  // The depth is set by a free function and not on the grid, so it would outlast this test if it
  // were not put back. EXPECT does not stop the test, so this line is reached even when a colour
  // above is wrong.
  rvuiPropSetColourDepth(0);
  grid.SetAcadStyle(TRUE);
}

// The area starts switched off with a height of 0 and the list takes the full 400 pixels. The 50
// asked for in that state is not remembered: switching the area on gives 100.
TEST_F(PropertyGrid, DescriptionHeightNeedsTheDescriptionArea) {
  grid.SetDescriptionHeight(50);  // the area is off: nothing to scale
  EXPECT_EQ(grid.GetDescriptionHeight(), 0);
  EXPECT_EQ(grid.GetListRect().bottom, 400);
  grid.EnableDescriptionArea(TRUE);
  EXPECT_EQ(grid.GetDescriptionHeight(), 100);
  grid.SetDescriptionHeight(60);
  EXPECT_EQ(grid.GetDescriptionHeight(), 60);
  grid.SetDescriptionHeight(1000);  // not smaller than the list: ignored
  EXPECT_EQ(grid.GetDescriptionHeight(), 60);
  // Halving the grid's height from 400 to 200 halves the area too: 60 * 200 / 400 = 30.
  grid.SetWindowPos(nullptr, 0, 0, 340, 200, SWP_NOZORDER | SWP_NOMOVE);
  EXPECT_EQ(grid.GetDescriptionHeight(), 30);  // the same share of the height
}

// Refused input is not an error for the user: Enter is still used up, the old value stays and the
// owner hears nothing. Of the six texts typed here only "4.75" and the last "5" change a value,
// which gives the two notifications counted at the end.
TEST_F(PropertyGrid, TypedNumbersAreCommittedOnlyWhenReadableInRangeAndChanged) {
  auto* group = new CRvUiProp(u"Размеры", &grid);
  grid.AddProperty(group);
  auto* length = addTo(group, new CRvUiProp(u"Длина", _variant_t(2.5)));
  auto* count = addTo(group, new CRvUiProp(u"Число", _variant_t(int32_t(3))));
  // The limits are inclusive, as the accepted 5 shows.
  count->SetRange(1, 5, TRUE);
  group->Expand(TRUE);
  typeInto(length, u"4.75");
  EXPECT_EQ(length->GetValue().dblVal, 4.75);
  EXPECT_EQ(owner.count(kRvUiPropChanged), 1);
  // The notification names the value cell the caller holds, not the row around it.
  EXPECT_EQ(owner.notes.back().prop, reinterpret_cast<LPARAM>(length));
  EXPECT_EQ(owner.notes.back().id, WPARAM(kGridId));
  // Values are compared as numbers and not as text, so 4.750 against a stored 4.75 is no change
  // and is not reported.
  typeInto(length, u"4.750");  // the same number
  typeInto(length, u"");       // nothing readable
  typeInto(length, u"abc");
  EXPECT_EQ(length->GetValue().dblVal, 4.75);
  typeInto(count, u"7");  // outside 1..5
  EXPECT_EQ(count->GetValue().lVal, 3);
  typeInto(count, u"5");
  EXPECT_EQ(count->GetValue().lVal, 5);
  EXPECT_EQ(owner.count(kRvUiPropChanged), 2);
}

TEST_F(PropertyGrid, ListsOfferTheRangeOrTheOptionsAndTakeTheChoice) {
  auto* group = new CRvUiProp(u"g", &grid);
  grid.AddProperty(group);
  auto* count = addTo(group, new CRvUiProp(u"Число", _variant_t(int32_t(3))));
  // A whole number with a range of 1 to 5 is offered as a list of five entries, so entry 4,
  // counted from zero, reads "5".
  count->SetRange(1, 5, TRUE);
  auto* kind = addTo(group, new CRvUiProp(u"Вид", _variant_t(u"Тонкая")));
  for (const char16_t* option : {u"Тонкая", u"Толстая", u"Пунктир"}) kind->AddOption(option);
  group->Expand(TRUE);
  ASSERT_TRUE(grid.EditItem(count));
  ASSERT_NE(count->GetComboWindow(), nullptr);
  CComboBox* list = count->GetComboWindow();
  ASSERT_EQ(list->GetCount(), 5);
  CString text;
  list->GetLBText(4, text);
  EXPECT_EQ(text, CString(u"5"));
  // Selecting an entry in code makes a combo box send no notification. The WM_COMMAND a user's
  // choice would cause has to be sent by hand, or the grid would not learn of it. The value is
  // taken at that moment, before the edit ends.
  list->SetCurSel(0);
  grid.SendMessage(WM_COMMAND, MAKEWPARAM(CRvUiPropManager::kEditorId, CBN_SELENDOK), LPARAM(list->GetSafeHwnd()));
  EXPECT_EQ(count->GetValue().lVal, 1);
  grid.EndEditItem(TRUE);
  ASSERT_TRUE(grid.EditItem(kind));
  // The button handler is called directly with a point that lies on nothing. The cell's text
  // matches option 0, so the list opens with that entry selected.
  kind->OnClickButton(CPoint(-1, -1));  // drops the list on the current entry
  ASSERT_NE(kind->GetComboWindow(), nullptr);
  EXPECT_EQ(kind->GetComboWindow()->GetCurSel(), 0);
  kind->GetComboWindow()->SetCurSel(2);
  grid.SendMessage(WM_COMMAND, MAKEWPARAM(CRvUiPropManager::kEditorId, CBN_SELENDOK),
                   LPARAM(kind->GetComboWindow()->GetSafeHwnd()));
  grid.EndEditItem(TRUE);
  // For a text cell with options both the text and the option index follow the choice: entry 2 is
  // the third option.
  EXPECT_EQ(kind->FormatProperty(), CString(u"Пунктир"));
  EXPECT_EQ(kind->GetCurOption(), 2);
  // A double click on the last option wraps to the first.
  EXPECT_TRUE(kind->OnDblClick(kind->GetRect().CenterPoint()));
  EXPECT_EQ(kind->FormatProperty(), CString(u"Тонкая"));
}

// The arguments after the name are the value, the minimum and the maximum, so the cell starts at
// its upper limit of 5. One step up wraps to 1, one step down from 1 wraps back to 5, and the
// double click steps up to 1 again.
TEST_F(PropertyGrid, SpinButtonsWrapAroundTheRange) {
  auto* group = new CRvUiProp(u"g", &grid);
  grid.AddProperty(group);
  auto* spin = new CRvUiPropAliasRange(u"Шаг", 5, 1, 5);
  addTo(group, spin);
  group->Expand(TRUE);
  // The direction comes from this flag, so it must be set before each call when no real mouse
  // position picks the half.
  spin->m_bSpinUpperHalf = TRUE;
  spin->OnClickButton(CPoint(-1, -1));
  EXPECT_EQ(spin->GetValue().lVal, 1);
  EXPECT_TRUE(spin->IsButtonPressed());
  spin->m_bSpinUpperHalf = FALSE;
  spin->OnClickButton(CPoint(-1, -1));
  EXPECT_EQ(spin->GetValue().lVal, 5);
  EXPECT_TRUE(spin->OnDblClick(CPoint(-100, -100)));  // away from the buttons: one up
  EXPECT_EQ(spin->GetValue().lVal, 1);
  // Three changes of the value, but a single change notification. An owner cannot count on hearing
  // about each step.
  EXPECT_EQ(owner.count(kRvUiPropChanged), 1);
}

TEST_F(PropertyGrid, AliasesAreShownAndTypedInsteadOfNumbers) {
  auto* group = new CRvUiProp(u"g", &grid);
  grid.AddProperty(group);
  // Starts at 1 in the range 0 to 1. Names are attached to numbers, and a second name for the same
  // number is ignored.
  auto* yesNo = new CRvUiPropAliasRange(u"Включено", 1, 0, 1);
  yesNo->AppendRangeString(0, u"Нет");
  yesNo->AppendRangeString(1, u"Да");
  yesNo->AppendRangeString(1, u"Включено");  // the first name stays
  addTo(group, yesNo);
  EXPECT_EQ(yesNo->FormatProperty(), CString(u"Да"));
  // OnUpdateValue reads its text from this member, so the parsing can be tried without opening an
  // editor.
  yesNo->m_strPendingText = u"Нет";
  EXPECT_TRUE(yesNo->OnUpdateValue());
  EXPECT_EQ(yesNo->GetValue().lVal, 0);
  // A plain number is refused when it lies outside 0 to 1, and an unknown word is refused as well.
  // Both leave the value at 0.
  yesNo->m_strPendingText = u"7";
  EXPECT_FALSE(yesNo->OnUpdateValue());
  EXPECT_EQ(yesNo->GetValue().lVal, 0);
  yesNo->m_strPendingText = u"слово";
  EXPECT_FALSE(yesNo->OnUpdateValue());
  // The stored value stays readable while the cell is marked as varying. This differs from layer
  // rows, which show a text of their own in that state.
  yesNo->SetVaries(TRUE);
  EXPECT_EQ(yesNo->FormatProperty(), CString(u"Нет"));  // the varies text is not shown
  // A normal step up from 0 would give 1. A varying cell has no single value to step from, so it
  // goes to the minimum instead.
  yesNo->m_bSpinUpperHalf = TRUE;
  yesNo->OnClickButton(CPoint(-1, -1));
  EXPECT_EQ(yesNo->GetValue().lVal, 0);  // the minimum
}

TEST_F(PropertyGrid, BooleanCellsToggleAndAVaryingOneBecomesTrue) {
  auto* group = new CRvUiProp(u"g", &grid);
  grid.AddProperty(group);
  auto* flag = addTo(group, new CRvUiProp(u"Флаг", _variant_t(true)));
  // The stored value is already true, so a plain toggle would give false. Because the cell varies,
  // the first double click settles it on true, and only the second one toggles it. Both are
  // reported, the first even though the stored value was true before.
  flag->SetVaries(TRUE);
  EXPECT_TRUE(flag->OnDblClick(CPoint(-1, -1)));
  EXPECT_EQ(flag->FormatProperty(), CString(u"Да"));
  EXPECT_TRUE(flag->OnDblClick(CPoint(-1, -1)));
  EXPECT_EQ(flag->FormatProperty(), CString(u"Нет"));
  EXPECT_EQ(owner.count(kRvUiPropChanged), 2);
}

TEST_F(PropertyGrid, ColourTextsAndTheirChangesAreReported) {
  auto* group = new CRvUiProp(u"g", &grid);
  grid.AddProperty(group);
  RvCmColor byLayer;
  byLayer.setColorMethod(AcCmEntityColor::kByLayer);
  auto* colour = new CRvUiPropColor(u"Цвет", byLayer, TRUE);
  addTo(group, colour);
  // ByLayer has no RGB value of its own, so the plain colour answers white.
  EXPECT_EQ(colour->GetColor(), DWORD(RGB(255, 255, 255)));
  // A DWORD colour has red in its lowest byte, so 0x0000FF is pure red. The other accessor shows
  // it as "255,0,0".
  colour->SetColor(DWORD(0x0000FF));
  EXPECT_EQ(colour->GetColor(), DWORD(0x0000FF));
  EXPECT_EQ(colour->GetAcadColor().red(), 255);
  EXPECT_EQ(CString(colour->GetAcadColor().colorName()), CString(u"255,0,0"));
  // ByLayer to ByBlock keeps the white swatch and is still a change.
  colour->SetColor(byLayer);
  // A typed "0" is read as colour index 0, which stands for ByBlock. Only typed colours are
  // reported: the SetColor calls before and after this line add nothing to the count.
  typeInto(colour, u"0");
  EXPECT_TRUE(colour->GetAcadColor().isByBlock());
  EXPECT_EQ(owner.count(kRvUiPropChanged), 1);
  // The displayed text is typed back unchanged, which checks that the cell can read its own format
  // and sees no change in it.
  const CString shown = colour->FormatProperty();
  typeInto(colour, shown.GetString());  // the same text: no report
  EXPECT_EQ(owner.count(kRvUiPropChanged), 1);
  RvCmColor book;
  book.setRGB(1, 2, 3);
  // The colour's name is given first and the book's name second, but the cell shows the book
  // first, with a bar between them.
  book.setNames(u"Зелёный", u"Каталог");
  colour->SetColor(book);
  EXPECT_EQ(colour->FormatProperty(), CString(u"Каталог|Зелёный"));
}

TEST_F(PropertyGrid, BitmapCellsToggleAndTellTheOwner) {
  auto* group = new CRvUiProp(u"g", &grid);
  grid.AddProperty(group);
  auto* bitmap = new CRvUiPropBitmap(u"Видимость");
  // The second argument picks the picture: TRUE for the "on" state, FALSE for the "off" state. A
  // null handle is refused.
  EXPECT_TRUE(bitmap->SetImage(rvui_test::cornerBitmap(8, 8, RGB(0, 128, 0), 0, 0, 0, 0), TRUE));
  EXPECT_TRUE(bitmap->SetImage(rvui_test::cornerBitmap(8, 8, RGB(128, 0, 0), 0, 0, 0, 0), FALSE));
  EXPECT_FALSE(bitmap->SetImage(HBITMAP(nullptr), TRUE));
  addTo(group, bitmap);
  // There is nothing to type, so OnEdit answers FALSE and opens no editor. The call itself flips
  // the state, from on to 0 here and back to 1 below, and tells the owner each time.
  EXPECT_FALSE(bitmap->OnEdit(nullptr));
  EXPECT_EQ(bitmap->GetState(), 0);
  bitmap->OnEdit(nullptr);
  EXPECT_EQ(bitmap->GetState(), 1);
  EXPECT_EQ(owner.count(kRvUiPropChanged), 2);
  // The copy belongs to the caller. It takes over the state but not the picture, so it needs its
  // own SetImage before it can show one.
  std::unique_ptr<CRvUiProp> copy(bitmap->GetCopy());
  auto* copied = dynamic_cast<CRvUiPropBitmap*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->GetState(), 1);
  EXPECT_EQ(copied->m_bitmapOn.GetSafeHandle(), nullptr);
}

TEST_F(PropertyGrid, PointRowsShowTheirCoordinatesAndTakeTypedOnes) {
  auto* group = new CRvUiProp(u"Геометрия", &grid);
  grid.AddProperty(group);
  // Two objects of this class take part: the cell held in point, which formats and parses the
  // text, and the row around it, which shows and hides the coordinate rows.
  auto* point = new CRvUiPropPoint(1.5, 2, 0, u"Точка", u"вставка", u"X", u"Y", u"Z");
  addTo(group, point);
  group->Expand(TRUE);
  auto* row = dynamic_cast<CRvUiPropPoint*>(group->GetSubProp(0));
  ASSERT_NE(row, nullptr);
  grid.SetPrecision(3);
  EXPECT_EQ(point->FormatProperty(), CString(u"1.5, 2, 0"));
  // Toggles the coordinate rows. X, Y and Z go in as siblings right after the point row, not under
  // it, so the group grows from 1 to 4 and the indexes of later rows would shift by three.
  row->OnClickPointEx();
  ASSERT_EQ(group->GetSubPropsCount(), 4);
  EXPECT_EQ(group->GetSubProp(1)->GetName(), CString(u"X"));
  EXPECT_EQ(group->GetSubProp(3)->GetName(), CString(u"Z"));
  // Without a third coordinate the Z row goes and the text ends after Y. Turning it on again
  // brings Z back, as the typed -1 shows.
  row->SetThird(0);
  EXPECT_EQ(group->GetSubPropsCount(), 3);
  EXPECT_EQ(point->FormatProperty(), CString(u"1.5, 2"));
  row->SetThird(1);
  // Typed coordinates are parsed and applied to the coordinate rows.
  ASSERT_TRUE(grid.EditItem(point));
  ASSERT_NE(point->GetEditWindow(), nullptr);
  point->GetEditWindow()->SetWindowText(u"3, 4.25, -1");
  // Applies the text at once, to the cell, to the point read through the row and to the coordinate
  // rows. That is why the edit can be ended below with FALSE without losing the new values.
  EXPECT_TRUE(point->OnUpdateValue());
  double x = 0, y = 0, z = 0;
  row->GetPoint(x, y, z);
  EXPECT_EQ(x, 3.0);
  EXPECT_EQ(y, 4.25);
  EXPECT_EQ(z, -1.0);
  EXPECT_EQ(row->GetSubPoint(1)->GetSubValue(0)->m_vValue.dblVal, 4.25);
  EXPECT_EQ(point->FormatProperty(), CString(u"3, 4.25, -1"));
  grid.EndEditItem(FALSE);
  row->OnClickPointEx();  // hidden again: kept by the point row
  EXPECT_EQ(group->GetSubPropsCount(), 1);
  // This button changes nothing itself: it sends the owner a separate button message carrying the
  // cell.
  point->OnClickButton(CPoint(-1, -1));
  EXPECT_EQ(owner.count(kRvUiPropButton), 1);
  EXPECT_EQ(owner.notes.back().prop, reinterpret_cast<LPARAM>(point));
  row->OnClickPointEx();  // shown when the grid goes: each coordinate row is freed once
  EXPECT_EQ(group->GetSubPropsCount(), 4);
  // Hidden coordinate rows are held by the point row, shown ones by the group as well. Removing
  // everything while they are shown checks that only one of the two frees them.
  grid.RemoveAll();
}

TEST_F(PropertyGrid, FileFolderAndFontRowsTakeTheDialogsAnswers) {
  auto* group = new CRvUiProp(u"Файлы", &grid);
  grid.AddProperty(group);
  auto* file = new CRvUiPropFile(u"Файл", TRUE, u"старый.txt", u"txt", 0, u"Текст|*.txt||");
  auto* folder = new CRvUiPropFile(u"Папка", u"/tmp/было");
  // The zeroed structure also supplies the end of the face name, since the copy below brings the
  // five letters of "Arial" without a terminator.
  LOGFONTW font{};
  std::u16string face = u"Arial";
  std::copy(face.begin(), face.end(), font.lfFaceName);
  font.lfHeight = -12;
  auto* fontRow = new CRvUiPropFont(u"Шрифт", font, 0);
  // A braced list needs one common type, hence the casts to the base class.
  for (CRvUiProp* p :
       {static_cast<CRvUiProp*>(file), static_cast<CRvUiProp*>(folder), static_cast<CRvUiProp*>(fontRow)})
    addTo(group, p);
  RvDialogAnswer chosen;
  chosen.result = IDOK;
  chosen.path = u"/tmp/новый.txt";
  // Answers are queued before the button is pressed, because the dialog takes its answer while the
  // call is running. One answer serves one dialog.
  rvMessageBoxes::pushDialogAnswer(chosen);
  file->OnClickButton(CPoint(-1, -1));
  EXPECT_EQ(file->FormatProperty(), CString(u"/tmp/новый.txt"));
  folder->OnClickButton(CPoint(-1, -1));  // nothing queued: cancelled
  EXPECT_EQ(folder->FormatProperty(), CString(u"/tmp/было"));
  RvDialogAnswer courier;
  courier.result = IDOK;
  courier.faceName = u"Courier";
  courier.pointSizeTenths = 100;
  rvMessageBoxes::pushDialogAnswer(courier);
  fontRow->OnClickButton(CPoint(-1, -1));
  EXPECT_EQ(fontRow->FormatProperty(), CString(u"Courier"));
  // The file row took a new path as well, so a total of 1 means that its own change sent no
  // notification.
  EXPECT_EQ(owner.count(kRvUiPropChanged), 1);  // the font row reports its own change
}

// Adds an open drawing with one extra text style, for rows whose values are objects in a drawing
// database.
class PropertyGridDrawing : public PropertyGrid {
protected:
  void SetUp() override {
    PropertyGrid::SetUp();
    ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
    // Read after the document is created, so that it is the new drawing's database and not an
    // earlier one.
    db = acdbHostApplicationServices()->workingDatabase();
    AcDbTextStyleTable* table = nullptr;
    ASSERT_EQ(db->getTextStyleTable(table, AcDb::kForWrite), Acad::eOk);
    auto* record = new AcDbTextStyleTableRecord();
    record->setName(u"Заголовки");
    record->setFileName(u"isocp.shx");
    // Adding the record hands it to the database and yields its id. From then on it is closed, not
    // deleted. Record and table must both be closed, or the pickers could not open them later.
    ASSERT_EQ(table->add(heading, record), Acad::eOk);
    record->close();
    table->close();
  }
  void TearDown() override {
    // The rows hold ids of objects in this drawing, so they are removed before the document is
    // closed. The base class comes last because it clears what both fixtures share.
    grid.RemoveAll();
    acDocManager->closeDocument(doc);
    PropertyGrid::TearDown();
  }
  AcApDocument* doc = nullptr;
  AcDbDatabase* db = nullptr;
  // The id of the style added in SetUp, which the tests expect back from the picker.
  AcDbObjectId heading;
};

TEST_F(PropertyGridDrawing, TheTextStylePickerSetsTheNameAndTheId) {
  auto* group = new CRvUiProp(u"Текст", &grid);
  grid.AddProperty(group);
  auto* style = new CRvUiPropTextStyle(u"Стиль", CString(u"Standard"));
  addTo(group, style);
  // The dialog is modal, so OnClickButton returns only after it closes. The steps have to be
  // queued first and are played while it is open: click the second row, then press OK.
  rvUi::push(rvUi::clickListRow(RvBsDlgTextStyles::kListId, 1));
  rvUi::push(rvUi::command(IDOK));
  style->OnClickButton(CPoint(-1, -1));
  EXPECT_EQ(style->GetTextStyleName(), CString(u"Заголовки"));
  EXPECT_EQ(style->GetTextStyle(), heading);
  // The button must be released once the dialog is gone. A spin button, in contrast, still counts
  // as pressed after its click.
  EXPECT_FALSE(style->IsButtonPressed());
}

TEST_F(PropertyGridDrawing, TheLineWeightPickerSetsTheWeight) {
  auto* group = new CRvUiProp(u"Линии", &grid);
  grid.AddProperty(group);
  // Line weights are whole hundredths of a millimetre, so 25 is shown as 0.25 and the 53 expected
  // below is 0.53 mm.
  auto* weight = new CRvUiPropLineWeight(u"Вес", AcDb::LineWeight(25), TRUE);
  addTo(group, weight);
  EXPECT_EQ(weight->FormatProperty(), CString(u"0.25 мм"));
  // Selecting a list entry in code sends no notification, so the step sends LBN_SELCHANGE itself.
  // Without it the dialog would not notice the new entry before OK.
  rvUi::push(rvUi::run("choose 0.53", [](CWnd* d) {
    auto* list = static_cast<CListBox*>(d->GetDlgItem(2042));
    list->SetCurSel(2 + 13);
    d->SendMessage(WM_COMMAND, MAKEWPARAM(2042, LBN_SELCHANGE), LPARAM(list->m_hWnd));
  }));
  rvUi::push(rvUi::command(IDOK));
  weight->OnClickButton(CPoint(-1, -1));
  EXPECT_EQ(int(weight->GetLineWeight()), 53);
  // The cell passed to AddSubItem is still the same object inside the row, so a pointer kept by
  // the caller stays usable.
  EXPECT_EQ(int(group->GetSubProp(0)->GetSubValue(0) == weight), 1);
  // Negative weights are not widths: -3 means the default weight and is shown as a word.
  weight->SetLineWeight(AcDb::LineWeight(-3));
  EXPECT_EQ(weight->FormatProperty(), CString(u"Обычный"));
}

TEST_F(PropertyGridDrawing, LayerRowsShowTheByBlockLabelOfTheirGrid) {
  auto* group = new CRvUiProp(u"Слои", &grid);
  grid.AddProperty(group);
  // An empty layer id is shown as the ByBlock label.
  auto* layer = new CRvUiPropLayer(u"Слой", AcDbObjectId(), TRUE, TRUE, TRUE);
  addTo(group, layer);
  EXPECT_EQ(layer->FormatProperty(), CString(u"ПоБлоку"));
  // The row already exists when the label changes, yet it shows the new text: the label is looked
  // up in the grid when the row is formatted, not kept in the row.
  grid.SetByBlockLabel(u"Блок", true);
  EXPECT_EQ(layer->FormatProperty(), CString(u"Блок"));
  layer->SetVaries(TRUE);
  EXPECT_EQ(layer->FormatProperty(), CString(u"*Различные*"));
  // Setting a real layer also ends the varying state, or the cell would go on showing the varies
  // text.
  layer->SetLayer(db->layerZero());
  EXPECT_EQ(layer->FormatProperty(), CString(u"0"));
}

}  // namespace propgrid_test

namespace propgrid_test {

// A grid holding every kind of row, small enough to scroll.
class PropertyGridAllKinds : public PropertyGridDrawing {
protected:
  void SetUp() override {
    PropertyGridDrawing::SetUp();
    // The low height makes sure the 17 expanded rows do not fit, which the scrolling tests depend
    // on.
    grid.SetWindowPos(nullptr, 0, 0, 300, 240, SWP_NOZORDER | SWP_NOMOVE);
    grid.EnableDescriptionArea(TRUE);
    // Six value rows are added in this order, which tests rely on when they fetch rows by index: 0
    // is the length, 1 the whole number and 2 the text. Both groups stay collapsed.
    values = new CRvUiProp(u"Значения", &grid);
    grid.AddProperty(values);
    length = addTo(values, new CRvUiProp(u"Длина", _variant_t(12.5), u"Длина участка, м"));
    count = addTo(values, new CRvUiProp(u"Число", _variant_t(int32_t(3))));
    count->SetRange(1, 5, TRUE);
    addTo(values, new CRvUiProp(u"Имя", _variant_t(u"Ось 1")));
    addTo(values, new CRvUiProp(u"Флаг", _variant_t(true)));
    kind = addTo(values, new CRvUiProp(u"Вид", _variant_t(u"Тонкая")));
    kind->AddOption(u"Тонкая");
    kind->AddOption(u"Толстая");
    addTo(values, new CRvUiPropAliasRange(u"Шаг", 2, 1, 4));
    // Nine rows, one for each kind that needs its own painting or picker. Those tied to a drawing
    // take their ids from the database opened by the base fixture.
    drawing = new CRvUiProp(u"Оформление", &grid);
    grid.AddProperty(drawing);
    addTo(drawing, new CRvUiPropColor(u"Цвет", DWORD(RGB(255, 0, 0)), TRUE));
    auto* bitmap = new CRvUiPropBitmap(u"Видимость");
    bitmap->SetImage(rvui_test::cornerBitmap(8, 8, RGB(0, 128, 0), 0, 0, 0, 0), TRUE);
    addTo(drawing, bitmap);
    addTo(drawing, new CRvUiPropLineType(u"Тип линий", db->byLayerLinetype(), TRUE));
    addTo(drawing, new CRvUiPropLineWeight(u"Вес линий", AcDb::LineWeight(25), TRUE));
    addTo(drawing, new CRvUiPropLayer(u"Слой", db->layerZero(), TRUE, TRUE, TRUE));
    addTo(drawing, new CRvUiPropTextStyle(u"Стиль", heading));
    addTo(drawing, new CRvUiPropFile(u"Папка", u"/tmp"));
    LOGFONTW font{};
    font.lfFaceName[0] = u'A';
    addTo(drawing, new CRvUiPropFont(u"Шрифт", font, 0));
    addTo(drawing, new CRvUiPropPoint(1, 2, 3, u"Точка", nullptr, u"X", u"Y", u"Z"));
  }
  // A left click in the grid's client area, as the mouse gives it.
  void click(CPoint at) { grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y)); }
  // The two groups are rows, while the three pointers after them are value cells. Take GetParent()
  // of a cell when a row is needed, for example for its rectangle.
  CRvUiProp* values = nullptr;
  CRvUiProp* drawing = nullptr;
  CRvUiProp* length = nullptr;
  CRvUiProp* count = nullptr;
  CRvUiProp* kind = nullptr;
};

TEST_F(PropertyGridAllKinds, GroupsExpandByTheirBoxAndTheListScrolls) {
  EXPECT_EQ(grid.GetScrollRange(), 0);  // two collapsed groups fit
  const CRect list = grid.GetListRect();
  const int h = grid.GetRowHeight();
  // The expand box of a group in the host style is at the right end of its heading.
  click(CPoint(list.right - 8, values->GetRect().CenterPoint().y));
  EXPECT_TRUE(values->IsExpanded());
  // Opening the first group has pushed this heading six rows down, so its rectangle is read again
  // at this point and not at the start.
  click(CPoint(list.right - 8, drawing->GetRect().CenterPoint().y));
  EXPECT_TRUE(drawing->IsExpanded());
  EXPECT_EQ(values->GetExpandedSubItems(), 6);
  ASSERT_GT(grid.GetScrollRange(), 0);
  // Counts the visible rows: two headings, six rows in the first group and nine in the second, 17
  // together.
  EXPECT_EQ(grid.GetScrollRange(), 2 + 6 + 9);
  const int top = length->GetParent()->GetRect().top;
  grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -240), 0);  // two rows down
  EXPECT_EQ(grid.GetScrollPos(), 2);
  // A wheel turn of -240 is two notches of 120, and each notch moves one row, so the rectangles
  // move up by two row heights. The later -100 is less than one notch and moves nothing.
  EXPECT_EQ(length->GetParent()->GetRect().top, top - 2 * h);
  grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -100), 0);  // less than a notch
  EXPECT_EQ(grid.GetScrollPos(), 2);
  grid.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
  // The last position leaves a full page in view, following the usual scroll bar rule. With a
  // range of 17 and a page of 8, for example, it would be 17 - 8 + 1 = 10.
  EXPECT_EQ(grid.GetScrollPos(), grid.GetScrollRange() - grid.GetPageSize() + 1);
  grid.SendMessage(WM_VSCROLL, SB_TOP, 0);
  EXPECT_EQ(grid.GetScrollPos(), 0);
  // Numeric-pad minus collapses the selected group; plus on a plain row does nothing.
  grid.SetCurSel(values, FALSE, FALSE);
  grid.SendMessage(WM_KEYDOWN, VK_SUBTRACT, 0);
  EXPECT_FALSE(values->IsExpanded());
  // The colour row has nothing to open, and the check below shows that plus leaves its group as it
  // was.
  grid.SetCurSel(drawing->GetSubProp(0), FALSE, FALSE);
  grid.SendMessage(WM_KEYDOWN, VK_ADD, 0);
  EXPECT_TRUE(drawing->IsExpanded());
}

TEST_F(PropertyGridAllKinds, KeysMoveTheSelectionAndTypingOpensTheEditor) {
  values->Expand(TRUE);
  grid.SendMessage(WM_KEYDOWN, VK_DOWN, 0);  // nothing selected: the first row
  EXPECT_EQ(grid.GetCurSel(), values->GetSubValue(0));
  grid.SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  CRvUiProp* lengthRow = length->GetParent();
  EXPECT_EQ(grid.GetCurSel(), length);
  // A click on the value opens the editor; typed characters go into it.
  click(CPoint(lengthRow->GetRect().right - 40, lengthRow->GetRect().CenterPoint().y));
  ASSERT_TRUE(length->IsInPlaceEditing());
  ASSERT_NE(length->GetEditWindow(), nullptr);
  // The first character reaches the grid and opens the editor again; the rest go to the editor.
  length->GetEditWindow()->SetWindowText(u"");
  // Drops the emptied text, so the value is still 12.5 when the next character opens the editor
  // again.
  grid.EndEditItem(FALSE);
  grid.SendMessage(WM_CHAR, WPARAM(u'7'), 0);
  ASSERT_NE(length->GetEditWindow(), nullptr);
  CString opened;
  length->GetEditWindow()->GetWindowText(opened);
  EXPECT_EQ(opened.Find(u'7'), 0);  // the character went into the editor opened on "12.5"
  length->GetEditWindow()->SetWindowText(u"");
  for (char16_t c : std::u16string(u"7.25")) length->GetEditWindow()->SendMessage(WM_CHAR, WPARAM(c), 0);
  MSG enter{};
  enter.message = WM_KEYDOWN;
  enter.wParam = VK_RETURN;
  // The message names no window, unlike the one in typeInto, and the grid still commits the cell
  // being edited.
  EXPECT_TRUE(grid.PreTranslateMessage(&enter));
  EXPECT_EQ(length->GetValue().dblVal, 7.25);
  EXPECT_EQ(owner.count(kRvUiPropChanged), 1);
  // Escape drops what was typed.
  ASSERT_TRUE(grid.EditItem(length));
  length->GetEditWindow()->SetWindowText(u"99");
  MSG escape{};
  escape.message = WM_KEYDOWN;
  escape.wParam = VK_ESCAPE;
  EXPECT_TRUE(grid.PreTranslateMessage(&escape));
  EXPECT_EQ(length->GetValue().dblVal, 7.25);
  grid.SendMessage(WM_KEYDOWN, VK_END, 0);
  // The second group is still collapsed here, so its heading is the last row that End can reach.
  EXPECT_EQ(grid.GetCurSel(), drawing->GetSubValue(0));  // the last row: the collapsed group
  // A row chosen by the keys takes typing into its value cell.
  grid.SetCurSel(count->GetParent(), FALSE, FALSE);
  grid.SendMessage(WM_CHAR, WPARAM(u'4'), 0);
  EXPECT_TRUE(count->IsInPlaceEditing());
  // Although this cell has a range and can offer a list, typing opens a plain editor. The 4 is
  // committed because it lies within 1 to 5.
  ASSERT_NE(count->GetEditWindow(), nullptr);
  count->GetEditWindow()->SetWindowText(u"4");
  EXPECT_TRUE(grid.EndEditItem(TRUE));
  EXPECT_EQ(count->GetValue().lVal, 4);
}

TEST_F(PropertyGridAllKinds, ANameCutByItsColumnIsTheNameTooltip) {
  values->Expand(TRUE);
  CRvUiProp* row = values->GetSubProp(0);
  row->SetName(u"Очень длинное имя свойства, которое не помещается в столбец имён");
  // The grid is painted between setting the name and asking for the tooltip.
  rvui_test::writeWindowPicture(grid, "property_grid_long_name.png");
  EXPECT_EQ(row->GetNameTooltip(), row->GetName());
  EXPECT_EQ(values->GetSubProp(1)->GetNameTooltip(), CString());  // "Число" fits
}

TEST_F(PropertyGridAllKinds, EveryKindIsPaintedInBothLooks) {
  values->Expand(TRUE);
  drawing->Expand(TRUE);
  // The description area shows the text of the selected row, so the length row is selected before
  // painting.
  grid.SetCurSel(length->GetParent(), TRUE, FALSE);
  owner.ShowWindow(SW_SHOW);
  auto size = rvui_test::writeWindowPicture(grid, "property_grid_host_style.png");
  EXPECT_EQ(size.first, 300u);
  EXPECT_EQ(size.second, 240u);
  const RvGdiRecording* picture = rvWindowPicture(grid.m_hWnd);
  ASSERT_NE(picture, nullptr);
  std::vector<std::u16string> texts;
  collectGridTexts(*picture, texts);
  // The lambda refers to texts and holds no copy of it, so it searches the new picture once the
  // vector has been cleared and filled again.
  auto shows = [&](const char16_t* text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
  EXPECT_TRUE(shows(u"Значения"));
  EXPECT_TRUE(shows(u"12.5"));
  EXPECT_TRUE(shows(u"Длина участка, м"));  // the description of the selection
  grid.SetAcadStyle(FALSE);                 // the VS .NET look without the host style
  size = rvui_test::writeWindowPicture(grid, "property_grid_vsnet.png");
  EXPECT_EQ(size.second, 240u);
  grid.SetVSDotNetLook(FALSE);
  // The 17 rows do not fit, so the list is scrolled to the end to bring the rows of the second
  // group into the picture.
  grid.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
  size = rvui_test::writeWindowPicture(grid, "property_grid_classic.png");
  EXPECT_EQ(size.first, 300u);
  picture = rvWindowPicture(grid.m_hWnd);
  ASSERT_NE(picture, nullptr);
  // Texts of the first picture must go, or they could satisfy the checks on the last one.
  texts.clear();
  collectGridTexts(*picture, texts);
  EXPECT_TRUE(shows(u"Точка"));
  EXPECT_TRUE(shows(u"ByLayer"));  // the record's name until the picker chooses
  // An exact count rather than a search: the colour's text must be drawn once and not repeated by
  // a second pass.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), u"255,0,0"), 1);
  EXPECT_TRUE(shows(u"0.25 мм"));
  EXPECT_TRUE(shows(u"Заголовки"));
  EXPECT_TRUE(shows(u"1, 2, 3"));
  grid.SetAcadStyle(TRUE);
}

}  // namespace propgrid_test

namespace propgrid_test {

// The grid holding every kind of row, with the mouse pointer, the clipboard and the queued menu
// choices given back after each test.
class PropertyGridPointer : public PropertyGridAllKinds {
protected:
  void SetUp() override {
    ::GetCursorPos(&savedCursor);
    // Queued menu choices are shared between tests. One left over would be picked by the next
    // context menu.
    rvMenus::clearChoices();
    PropertyGridAllKinds::SetUp();
    values->Expand(TRUE);
  }
  void TearDown() override {
    ::SetCursorPos(savedCursor.x, savedCursor.y);
    rvMenus::clearChoices();
    // The clipboard belongs to the whole system and may be held by another program, so it is
    // emptied only if it could be opened.
    if (::OpenClipboard(nullptr)) {
      ::EmptyClipboard();
      ::CloseClipboard();
    }
    PropertyGridAllKinds::TearDown();
  }
  // Puts the mouse pointer over a point of the grid's client area; answers it in screen coordinates.
  CPoint pointAt(CPoint at) {
    // The point is a copy, so the conversion does not touch the caller's value. SetCursorPos needs
    // screen coordinates, while the tests think in client ones.
    grid.ClientToScreen(&at);
    ::SetCursorPos(at.x, at.y);
    return at;
  }
  // A mouse move over a point, as the message loop shows it to the grid first.
  void hover(CPoint at) {
    // The real pointer and the message have to agree, so both are set. The move goes through
    // PreTranslateMessage, where the grid sees it before it is dispatched.
    pointAt(at);
    MSG move{};
    move.hwnd = grid.m_hWnd;
    move.message = WM_MOUSEMOVE;
    move.lParam = MAKELPARAM(at.x, at.y);
    grid.PreTranslateMessage(&move);
  }
  // The pointer put over the middle of an in-place editor; the grid's answer to a move there.
  BOOL moveOverEditor(CWnd* editor) {
    // The editor's rectangle comes in screen coordinates and is turned into client ones, because
    // pointAt converts them back. The message is addressed to the editor and carries no position,
    // so only the real pointer tells where the mouse is.
    CRect inside;
    editor->GetWindowRect(&inside);
    grid.ScreenToClient(&inside);
    pointAt(inside.CenterPoint());
    MSG move{};
    move.hwnd = editor->m_hWnd;
    move.message = WM_MOUSEMOVE;
    return grid.PreTranslateMessage(&move);
  }
  // Takes a row, not a cell. Four pixels from the left edge falls in the name column, and
  // valueOf's ten pixels from the right edge falls in the last value column.
  CPoint nameOf(CRvUiProp* row) const { return CPoint(row->GetRect().left + 4, row->GetRect().CenterPoint().y); }
  CPoint valueOf(CRvUiProp* row) const { return CPoint(row->GetRect().right - 10, row->GetRect().CenterPoint().y); }
  static CString clipboardText() {
    CString text;
    if (!::OpenClipboard(nullptr)) return text;
    if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
      // The text is copied while the block is locked. The handle stays with the clipboard and must
      // not be freed here.
      text = static_cast<LPCWSTR>(::GlobalLock(data));
      ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return text;
  }
  void putOnClipboard(const char16_t* text) {
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    // The size includes the terminating zero: 13 characters take (13 + 1) * 2 = 28 bytes.
    const size_t bytes = (std::char_traits<char16_t>::length(text) + 1) * sizeof(char16_t);
    // The clipboard needs a movable block. Once SetClipboardData has succeeded the block belongs
    // to the system, which is why it is not freed.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(::GlobalLock(block), text, bytes);
    ::GlobalUnlock(block);
    ::SetClipboardData(CF_UNICODETEXT, block);
    ::CloseClipboard();
  }
  // A right click over a point: the context menu answers with the queued choice, if any.
  void rightClick(CPoint at) {
    const CPoint screen = pointAt(at);
    // This message carries screen coordinates, unlike the button messages, so the converted point
    // is used.
    grid.SendMessage(WM_CONTEXTMENU, WPARAM(grid.m_hWnd), MAKELPARAM(screen.x, screen.y));
    // The chosen command arrives through the message queue.
    MSG posted{};
    while (::PeekMessageW(&posted, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&posted);
  }
  POINT savedCursor{};
};

TEST_F(PropertyGridPointer, EveryVisibleRowRegistersANameToolAndOneToolPerCell) {
  // Two groups and the six rows of the expanded one, each with one value column.
  EXPECT_EQ(grid.m_ToolTip.GetToolCount(), 2 * (2 + 6));
  // Each visible row registers one tool for its name and one for its single cell, so 8 rows give
  // 16. Collapsing the group takes its six rows away and leaves 2 * 2 = 4.
  EXPECT_EQ(grid.m_nTooltipsCount, 2 * (2 + 6));
  values->Expand(FALSE);
  EXPECT_EQ(grid.m_ToolTip.GetToolCount(), 2 * 2);
  grid.RemoveAll();
  EXPECT_EQ(grid.m_ToolTip.GetToolCount(), 0);
}

TEST_F(PropertyGridPointer, TheTipShowsACutNameOrValueAndNothingThatFits) {
  CRvUiProp* row = length->GetParent();
  const CString longName = u"Очень длинное имя свойства, которое не помещается в столбец имён";
  row->SetName(longName);
  const CString longText = u"Текст значения, который заметно длиннее столбца значений сетки";
  CRvUiProp* name = values->GetSubProp(2);
  // The cast picks the string constructor of the variant.
  name->GetSubValue(0)->SetValue(_variant_t(static_cast<LPCWSTR>(longText)));
  // Painted once after both long texts are set and before the mouse moves over them.
  rvui_test::writeWindowPicture(grid, "property_grid_tips.png");
  hover(nameOf(row));
  EXPECT_EQ(grid.m_ToolTip.rvShownText(), longName);
  hover(valueOf(name));
  EXPECT_EQ(grid.m_ToolTip.rvShownText(), longText);
  hover(nameOf(count->GetParent()));  // "Число" fits its column
  EXPECT_EQ(grid.m_ToolTip.rvShownText(), CString());
  hover(valueOf(row));  // "12.5" fits as well
  EXPECT_EQ(grid.m_ToolTip.rvShownText(), CString());
}

TEST_F(PropertyGridPointer, CopyPutsTheNameOrTheValueUnderTheMouseOnTheClipboard) {
  CRvUiProp* row = length->GetParent();
  // A baseline, because the counter may already hold menus from earlier tests.
  const size_t tracked = rvMenus::trackedCount();
  rvMenus::pushChoice(CRvUiPropManager::kCmdCopy);
  rightClick(nameOf(row));
  EXPECT_EQ(rvMenus::trackedCount(), tracked + 1);
  EXPECT_EQ(clipboardText(), CString(u"Длина"));
  rvMenus::pushChoice(CRvUiPropManager::kCmdCopy);
  rightClick(valueOf(row));
  EXPECT_EQ(grid.GetContextText(), CString(u"12.5"));
  EXPECT_EQ(clipboardText(), CString(u"12.5"));
  // A menu dismissed without a choice leaves the clipboard alone.
  rightClick(nameOf(count->GetParent()));
  EXPECT_EQ(clipboardText(), CString(u"12.5"));
}

TEST_F(PropertyGridPointer, NoMenuOverEmptySpaceOrAPictureCellUnlessOverItsName) {
  drawing->Expand(TRUE);
  grid.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
  // A known text on the clipboard shows whether a click has copied anything.
  putOnClipboard(u"прежний текст");
  CRvUiProp* picture = nullptr;
  // The picture row is found by the type of its cell, so the test does not depend on its place in
  // the group.
  for (int i = 0; picture == nullptr && i < drawing->GetSubPropsCount(); ++i)
    if (dynamic_cast<CRvUiPropBitmap*>(drawing->GetSubProp(i)->GetSubValue(0)) != nullptr)
      picture = drawing->GetSubProp(i);
  ASSERT_NE(picture, nullptr);
  const size_t tracked = rvMenus::trackedCount();
  rightClick(valueOf(picture));
  EXPECT_EQ(grid.GetContextText(), CString());
  const CRect list = grid.GetListRect();
  // Scrolling up and collapsing both groups leaves only two headings, so the bottom of the list is
  // empty.
  grid.SendMessage(WM_VSCROLL, SB_TOP, 0);
  values->Expand(FALSE);
  drawing->Expand(FALSE);
  rightClick(CPoint(list.CenterPoint().x, list.bottom - 2));  // below the last row
  // The menu count is the real proof. No choice was queued for these two clicks, so an unwanted
  // menu would have left the clipboard unchanged too.
  EXPECT_EQ(rvMenus::trackedCount(), tracked);
  EXPECT_EQ(clipboardText(), CString(u"прежний текст"));
  drawing->Expand(TRUE);
  grid.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
  rvMenus::pushChoice(CRvUiPropManager::kCmdCopy);
  rightClick(nameOf(picture));
  EXPECT_EQ(clipboardText(), CString(u"Видимость"));
}


// A cell whose editor stays open until it is told to close.
class PropgridStubbornCell : public CRvUiProp {
public:
  using CRvUiProp::CRvUiProp;
  // Answering FALSE tells the grid that the editing may not end. Only when closes is set does the
  // normal ending run.
  BOOL OnEndEdit() override { return closes ? CRvUiProp::OnEndEdit() : FALSE; }
  bool closes = false;
};

// WM_SETCURSOR over the client area with the pointer at a point: the cursor the grid sets.
HCURSOR propgridCursorAt(PropertyGridPointer& test, CRvUiPropManager& grid, CPoint at);

TEST_F(PropertyGridPointer, SplittersAndTheEditedValueSetTheirCursors) {
  const CRect list = grid.GetListRect();
  // The line between the name and the value column, in client coordinates. Two pixels on either
  // side still count as the splitter, three do not.
  const int boundary = list.left + grid.GetPropertyColumnWidth(0);
  const int y = length->GetParent()->GetRect().CenterPoint().y;
  const HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
  // The framework's splitter cursors: 30980 across the columns, 30981 up and down.
  struct Case {
    CPoint at;
    UINT cursorId;
  };
  // The description boundary lies 4 pixels below the list; 2 pixels either side still count.
  const Case cases[] = {{{boundary - 2, y}, 30980},
                        {{boundary + 2, y}, 30980},
                        {{list.CenterPoint().x, list.bottom + 4}, 30981},
                        {{list.CenterPoint().x, list.bottom + 6}, 30981}};
  // The cursor is set back to the arrow before each case, so a right answer cannot be left over
  // from the case before.
  for (const Case& c : cases) {
    ::SetCursor(arrow);
    HINSTANCE module = nullptr;
    UINT id = 0;
    EXPECT_TRUE(rvIconResource(propgridCursorAt(*this, grid, c.at), module, id)) << c.at.x << "," << c.at.y;
    EXPECT_EQ(id, c.cursorId) << c.at.x << "," << c.at.y;
  }
  ::SetCursor(arrow);
  EXPECT_EQ(propgridCursorAt(*this, grid, CPoint(boundary - 3, y)), arrow);
  // Over the value being typed into: the text cursor; over another row's value: no change.
  const HCURSOR ibeam = ::LoadCursorW(nullptr, IDC_IBEAM);
  ASSERT_TRUE(grid.EditItem(length));
  ::SetCursor(arrow);
  EXPECT_EQ(propgridCursorAt(*this, grid, valueOf(length->GetParent())), ibeam);
  ::SetCursor(arrow);
  EXPECT_EQ(propgridCursorAt(*this, grid, valueOf(count->GetParent())), arrow);
  grid.EndEditItem(FALSE);
}

HCURSOR propgridCursorAt(PropertyGridPointer& test, CRvUiPropManager& grid, CPoint at) {
  // WM_SETCURSOR carries no position, so the pointer itself has to be moved before the message is
  // sent. The hit code says client area, and the answer is read back as the current cursor.
  CPoint screen = at;
  grid.ClientToScreen(&screen);
  ::SetCursorPos(screen.x, screen.y);
  grid.SendMessage(WM_SETCURSOR, WPARAM(grid.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  (void)test;
  return ::GetCursor();
}

// A header drag notification for an item with a width, as the header control sends it.
LRESULT propgridHeaderDrag(CRvUiPropManager& grid, UINT code, int item, int& width) {
  // The width goes both ways: the grid can change it through pitem while it handles the message,
  // and the caller gets the limited value back.
  HDITEMW hd{};
  hd.mask = HDI_WIDTH;
  hd.cxy = width;
  NMHEADERW note{};
  note.hdr.hwndFrom = grid.GetHeaderCtrl().m_hWnd;
  note.hdr.idFrom = CRvUiPropManager::kHeaderId;
  note.hdr.code = code;
  note.iItem = item;
  note.pitem = &hd;
  const LRESULT result = grid.SendMessage(WM_NOTIFY, CRvUiPropManager::kHeaderId, reinterpret_cast<LPARAM>(&note));
  width = hd.cxy;
  return result;
}

TEST_F(PropertyGridPointer, HeaderDragsKeepTheNameColumnWithinTwoRowsOfEitherEdge) {
  ASSERT_EQ(grid.GetScrollMode(), 0);
  const int h = grid.GetRowHeight();
  const int listWidth = grid.GetListRect().Width();
  struct Case {
    int asked;
    int limited;
  };
  // Scroll mode 0: at least two rows, at most the list width less two rows.
  const Case cases[] = {{0, 2 * h}, {3, 2 * h}, {100, 100}, {listWidth, listWidth - 2 * h}};
  for (const Case& c : cases) {
    int width = c.asked;
    EXPECT_EQ(propgridHeaderDrag(grid, HDN_TRACKW, 0, width), 0);
    EXPECT_EQ(width, c.limited) << c.asked;
  }
  // An item width of 122 gives a column of 120, and the value column takes the rest.
  int width = 122;
  EXPECT_EQ(propgridHeaderDrag(grid, HDN_ENDTRACKW, 0, width), 0);
  // The header item is two pixels wider than the column; the value column leaves one pixel for the frame.
  EXPECT_EQ(grid.GetPropertyColumnWidth(0), 120);
  EXPECT_EQ(grid.GetPropertyColumnWidth(1), listWidth - 120 - 1);
  // The same lower limit holds when the drag ends: a width of 1 still gives a column of two row
  // heights.
  width = 1;
  propgridHeaderDrag(grid, HDN_ENDTRACKW, 0, width);
  EXPECT_EQ(grid.GetPropertyColumnWidth(0), 2 * h);
  EXPECT_EQ(grid.GetPropertyColumnWidth(1), listWidth - 2 * h - 1);
}

TEST_F(PropertyGridPointer, AReadOnlyEditorIsColouredLikeAnOrdinaryOne) {
  // A disabled cell can still be opened, which lets its text be read and selected.
  length->Enable(FALSE);
  ASSERT_TRUE(grid.EditItem(length));
  ASSERT_NE(length->GetEditWindow(), nullptr);
  CClientDC dc(&grid);
  const LRESULT brush = grid.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()),
                                         reinterpret_cast<LPARAM>(length->GetEditWindow()->m_hWnd));
  // Both answers matter: the brush fills the editor, and the background colour in the device
  // context is what lies behind its letters.
  EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), ::GetSysColorBrush(COLOR_WINDOW));
  EXPECT_EQ(dc.GetBkColor(), ::GetSysColor(COLOR_WINDOW));
  grid.EndEditItem(FALSE);
}

// Mouse messages while a cell is edited in place hide the editor's caret when nothing may be typed.
TEST_F(PropertyGridPointer, TheEditorsCaretIsHiddenWhileTypingIsNotAllowed) {
  ASSERT_TRUE(grid.EditItem(length));
  CWnd* editor = length->GetEditWindow();
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(::rvCaretOwner(), editor->m_hWnd);  // the focused editor shows its caret
  EXPECT_TRUE(::rvCaretVisible());
  EXPECT_TRUE(moveOverEditor(editor));
  EXPECT_TRUE(::rvCaretVisible());
  // Changed while the editor is open. The next mouse move makes the grid hide the caret.
  length->AllowEdit(FALSE);
  ::rvClearCaretEvents();
  EXPECT_TRUE(moveOverEditor(editor));
  EXPECT_FALSE(::rvCaretVisible());
  // A fatal check, because front() on an empty list is undefined.
  ASSERT_FALSE(::rvCaretEvents().empty());
  EXPECT_EQ(::rvCaretEvents().front().kind, RvCaretEvent::Hide);
  EXPECT_EQ(::rvCaretEvents().front().window, editor->m_hWnd);
  EXPECT_TRUE(::rvCaretEvents().front().done);
  grid.EndEditItem(FALSE);
  length->AllowEdit(TRUE);
}

TEST_F(PropertyGridPointer, ClicksOutsideTheEditorCommitItAndABadValueKeepsItOpen) {
  // A move over the editor is passed on to it and used up.
  ASSERT_TRUE(grid.EditItem(length));
  CWnd* editor = length->GetEditWindow();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(moveOverEditor(editor));
  // A click on another row takes the typed text and goes on to the grid.
  editor->SetWindowText(u"8");
  // The click message holds no position, so the pointer is placed on the group heading to make it
  // a click outside the editor.
  pointAt(nameOf(values));
  MSG click{};
  click.hwnd = grid.m_hWnd;
  click.message = WM_LBUTTONDOWN;
  // FALSE lets the message go on to the grid, so one click both commits the text and acts on the
  // row under it.
  EXPECT_FALSE(grid.PreTranslateMessage(&click));
  EXPECT_FALSE(length->IsInPlaceEditing());
  EXPECT_EQ(length->GetValue().dblVal, 8.0);
  EXPECT_EQ(owner.count(kRvUiPropChanged), 1);
  // A cell that refuses to close keeps its editor: the click is swallowed.
  auto* stubborn = new PropgridStubbornCell(u"Упрямое", _variant_t(1.5));
  addTo(values, stubborn);
  ASSERT_TRUE(grid.EditItem(stubborn));
  ASSERT_NE(stubborn->GetEditWindow(), nullptr);
  pointAt(nameOf(values));
  // The same message again, now with a cell that will not close. TRUE stops the click here, so the
  // selection cannot move away from a cell still being edited.
  EXPECT_TRUE(grid.PreTranslateMessage(&click));
  EXPECT_TRUE(stubborn->IsInPlaceEditing());
  // The cell has to be allowed to close before the test ends, so that the grid is not torn down
  // with an open editor.
  stubborn->closes = true;
  EXPECT_TRUE(grid.EndEditItem(FALSE));
}

}  // namespace propgrid_test

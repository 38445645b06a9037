// The tree combo box: popup size and place, opening and closing by the box, choosing with the mouse and
// the keyboard, folders that cannot be chosen with the mouse, the mouse wheel and a picture of the box.
#include <gtest/gtest.h>

#include <vector>

#include "RvUiTreeComboBox.h"
#include "UiTestSupport.h"

namespace {

constexpr UINT kTreeComboId = 1301;
const CRect kBoxRect(10, 10, 170, 32);

// The window holding the box hears of choices.
class ChoiceHolder : public rvui_test::Holder {
public:
  std::vector<HTREEITEM> m_chosen;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kRvUiTreeComboChosen) m_chosen.push_back(reinterpret_cast<HTREEITEM>(wParam));
    return rvui_test::Holder::WindowProc(message, wParam, lParam);
  }
};

class TreeComboBoxes : public ::testing::Test {
protected:
  void SetUp() override {
    holder.SetActiveWindow();
    ASSERT_TRUE(box.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, kBoxRect, &holder, kTreeComboId));
    box.Init(0, 0, WS_CHILD | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES);
    folder = box.insertItem(u"Слои", 11);
    first = box.insertItem(u"Оси", 21, folder);
    second = box.insertItem(u"Отметки", 22, folder);
    third = box.insertItem(u"Откосы", 23, folder);
    box.GetTreeCtrl().Expand(folder, TVE_EXPAND);
  }
  void TearDown() override { ::SetCursorPos(0, 0); }
  // A message to the box or the popup as the message loop hands it on.
  static MSG message(HWND to, UINT what, WPARAM wParam = 0) { return MSG{to, what, wParam, 0}; }
  CString shown() {
    CString text;
    if (box.GetCount() == 1) box.GetLBText(0, text);
    return text;
  }
  void open() {
    MSG click = message(box.m_hWnd, WM_LBUTTONDOWN);
    ASSERT_TRUE(box.PreTranslateMessage(&click));
  }
  // A click on an item's label in the popup.
  void clickItem(HTREEITEM item) {
    CRect r;
    ASSERT_TRUE(box.GetTreeCtrl().GetItemRect(item, &r, TRUE));
    box.GetTreeCtrl().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.left + 2, r.top + 2));
  }
  ChoiceHolder holder;
  CRvUiTreeComboBox box;
  HTREEITEM folder = nullptr, first = nullptr, second = nullptr, third = nullptr;
};

TEST_F(TreeComboBoxes, ThePopupIsAsWideAsTheBoxAnd300HighBelowIt) {
  CRect client;
  box.GetClientRect(&client);
  EXPECT_EQ(box.getDroppedWidth(), client.Width());
  EXPECT_EQ(box.getDroppedHeight(), 300);
  EXPECT_TRUE((box.GetTreeCtrl().GetStyle() & WS_POPUP) != 0);
  EXPECT_TRUE((box.GetTreeCtrl().GetStyle() & WS_CHILD) == 0);
  open();
  EXPECT_TRUE(box.isShowDrop());
  CRect boxRect, drop;
  box.GetWindowRect(&boxRect);
  box.GetTreeCtrl().GetWindowRect(&drop);
  EXPECT_EQ(drop, CRect(boxRect.left, boxRect.bottom + 1, boxRect.left + client.Width(), boxRect.bottom + 1 + 300));
  EXPECT_TRUE(box.GetTreeCtrl().IsWindowVisible());
  EXPECT_EQ(::GetFocus(), box.GetTreeCtrl().m_hWnd);
  // A second click on the box closes it.
  open();
  EXPECT_FALSE(box.isShowDrop());
  EXPECT_FALSE(box.GetTreeCtrl().IsWindowVisible());
  MSG altDown = message(box.m_hWnd, WM_SYSKEYDOWN, VK_DOWN);
  EXPECT_TRUE(box.PreTranslateMessage(&altDown));
  EXPECT_TRUE(box.isShowDrop());
}

TEST_F(TreeComboBoxes, AFolderIsNotChosenWithTheMouseButWithEnter) {
  open();
  clickItem(folder);
  EXPECT_TRUE(box.GetTreeCtrl().IsWindowVisible());  // still open
  EXPECT_EQ(box.GetCount(), 0);                      // the box is unchanged
  EXPECT_TRUE(holder.m_chosen.empty());
  MSG enter = message(box.GetTreeCtrl().m_hWnd, WM_KEYDOWN, VK_RETURN);
  EXPECT_TRUE(box.GetTreeCtrl().PreTranslateMessage(&enter));
  EXPECT_FALSE(box.GetTreeCtrl().IsWindowVisible());
  EXPECT_EQ(shown(), CString(u"Слои"));
  EXPECT_EQ(holder.m_chosen, std::vector<HTREEITEM>{folder});
  EXPECT_EQ(box.getSelectedItemData(), DWORD_PTR(11));
  EXPECT_FALSE(box.isShowDrop());
}

TEST_F(TreeComboBoxes, ALeafIsChosenWithTheMouseAndFoldersWhenAllowed) {
  open();
  clickItem(second);
  EXPECT_FALSE(box.GetTreeCtrl().IsWindowVisible());
  EXPECT_EQ(shown(), CString(u"Отметки"));
  EXPECT_EQ(box.getSelectedItem(), second);
  EXPECT_EQ(box.getSelectedItemData(), DWORD_PTR(22));
  EXPECT_EQ(holder.m_chosen, std::vector<HTREEITEM>{second});
  EXPECT_FALSE(box.isShowDrop());
  box.setEnableSelectFolder(TRUE);
  open();
  clickItem(folder);
  EXPECT_EQ(shown(), CString(u"Слои"));
}

TEST_F(TreeComboBoxes, EscapeClosesWithoutChangingTheBox) {
  box.setSelectedItem(first);
  open();
  MSG elsewhere = message(holder.m_hWnd, WM_KEYDOWN, VK_ESCAPE);
  EXPECT_TRUE(box.GetTreeCtrl().PreTranslateMessage(&elsewhere));  // eaten, no effect
  EXPECT_TRUE(box.GetTreeCtrl().IsWindowVisible());
  MSG escape = message(box.GetTreeCtrl().m_hWnd, WM_KEYDOWN, VK_ESCAPE);
  EXPECT_TRUE(box.GetTreeCtrl().PreTranslateMessage(&escape));
  EXPECT_FALSE(box.GetTreeCtrl().IsWindowVisible());
  EXPECT_EQ(shown(), CString(u"Оси"));
  EXPECT_TRUE(holder.m_chosen.empty());
}

TEST_F(TreeComboBoxes, TheWheelMovesAmongSiblingsAndStopsAtTheEnds) {
  box.setSelectedItem(first);
  box.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(SHORT(-240))), 0);
  EXPECT_EQ(box.GetTreeCtrl().rvSelectedItem(), third);  // two siblings down
  EXPECT_EQ(shown(), CString(u"Оси"));                   // the box shows the old item
  box.setSelectedItem(third);
  box.GetTreeCtrl().SelectItem(nullptr);
  box.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(SHORT(-120))), 0);
  EXPECT_EQ(box.GetTreeCtrl().rvSelectedItem(), nullptr);  // past the last sibling: nothing changes
  box.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(SHORT(120))), 0);
  EXPECT_EQ(box.GetTreeCtrl().rvSelectedItem(), second);
  // The popup shows it the next time it opens.
  open();
  EXPECT_EQ(box.GetTreeCtrl().GetSelectedItem(), second);
}

TEST_F(TreeComboBoxes, PictureOfTheBoxShowsTheChoice) {
  box.setSelectedItem(second);
  EXPECT_EQ(box.GetCurSel(), 0);
  COMBOBOXEXITEMW entry{};
  entry.mask = CBEIF_LPARAM;
  entry.iItem = 0;
  ASSERT_TRUE(box.GetItem(&entry));
  EXPECT_EQ(entry.lParam, -1);
  auto size = rvui_test::writeWindowPicture(box, "tree_combo_box.png");
  EXPECT_EQ(size.first, uint32_t(kBoxRect.Width()));
  const RvGdiRecording* picture = rvWindowPicture(box.m_hWnd);
  ASSERT_NE(picture, nullptr);
  std::vector<std::u16string> texts = rvGdiTexts(*picture);
  EXPECT_NE(std::find(texts.begin(), texts.end(), u"Отметки"), texts.end());
}

}  // namespace

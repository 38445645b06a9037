// The colour picker run by a scripted user: palette layout, logical colours and their permissions, the
// typed number with its sample, and the range check at OK.
#include <gtest/gtest.h>

#include <set>

#include "RvBsDlgSelectColor.h"
#include "rvmessagebox.h"

namespace {

class ColourDialog : public ::testing::Test {
protected:
  void SetUp() override {
    rvUi::clear();
    rvMessageBoxes::reset();
  }
  void TearDown() override {
    rvUi::clear();
    rvMessageBoxes::reset();
  }
  // Types `text` into the number edit, replacing what it holds.
  static rvUi::Step typeNumber(std::u16string text) {
    return rvUi::run("type number", [text](CWnd* d) {
      d->GetDlgItem(int(RvBsDlgSelectColor::kEditId))->SetWindowText(CString(text.c_str()));
    });
  }
  static RvBsDlgSelectColor& of(CWnd* d) { return *static_cast<RvBsDlgSelectColor*>(d); }
};

TEST_F(ColourDialog, PaletteCellsCoverEveryIndexOnce) {
  RvBsDlgSelectColor dialog;
  std::set<int> seen;
  std::set<UINT> ids;
  rvUi::push(rvUi::run("cells", [&](CWnd* d) {
    for (int i = 1; i <= 255; ++i) {
      RvBsCtlColorButton* cell = of(d).rvCell(i);
      ASSERT_NE(cell, nullptr) << i;
      seen.insert(cell->GetColorIndex());
      ids.insert(UINT(cell->GetDlgCtrlID()));
    }
    // Block one starts its rows with 18, 16, ... and grows by 10; block two starts with 11, 13, ...
    CRect first, next, below, secondBlock;
    of(d).rvCell(18)->GetWindowRect(&first);
    of(d).rvCell(28)->GetWindowRect(&next);
    of(d).rvCell(16)->GetWindowRect(&below);
    of(d).rvCell(11)->GetWindowRect(&secondBlock);
    EXPECT_EQ(first.Width(), 15);
    EXPECT_EQ(next.left - first.left, 15);
    EXPECT_EQ(below.top - first.top, 15);
    EXPECT_EQ(secondBlock.top - first.top, 81);
    CRect standard, grey;
    of(d).rvCell(1)->GetWindowRect(&standard);
    of(d).rvCell(250)->GetWindowRect(&grey);
    EXPECT_EQ(standard.Width(), 22);
    EXPECT_EQ(grey.Height(), 22);
  }));
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(seen.size(), 255u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 255);
  EXPECT_EQ(*ids.begin(), 10001u);
  EXPECT_EQ(*ids.rbegin(), 10255u);
}

TEST_F(ColourDialog, DoubleClickOnACellClosesWithItsColour) {
  RvBsDlgSelectColor dialog;
  dialog.m_nColor = 7;
  rvUi::push(rvUi::doubleClickAt(RvBsDlgSelectColor::kCellBase + 132, 3, 3));
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_nColor, 132);
}

TEST_F(ColourDialog, LogicalButtonsChooseTheirIndexes) {
  const struct {
    UINT button;
    int color;
  } cases[] = {{RvBsDlgSelectColor::kByLayerId, 256},
               {RvBsDlgSelectColor::kByBlockId, 0},
               {RvBsDlgSelectColor::kByEntityId, 257}};
  for (const auto& c : cases) {
    RvBsDlgSelectColor dialog;
    dialog.m_nColor = 5;
    rvUi::push(rvUi::command(c.button));
    rvUi::push(rvUi::command(IDOK));
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nColor, c.color);
  }
}

// The sample shows what a typed number means under the two permissions; OK refuses numbers outside the
// permitted range with the class library's message and stays open.
TEST_F(ColourDialog, TypedNumbersFollowThePermissions) {
  const struct {
    BOOL logical, byEntity;
    const char16_t* typed;
    int sample;
    bool accepted;
  } cases[] = {
      {TRUE, TRUE, u"257", 257, true},  {TRUE, FALSE, u"257", -1, false}, {FALSE, TRUE, u"0", -1, false},
      {FALSE, TRUE, u"256", -1, false}, {FALSE, TRUE, u"255", 255, true}, {TRUE, TRUE, u"", -1, false},
      {TRUE, TRUE, u"0", 0, true},
  };
  for (const auto& c : cases) {
    RvBsDlgSelectColor dialog;
    dialog.m_bLogicalAllowed = c.logical;
    dialog.m_bByEntityAllowed = c.byEntity;
    dialog.m_nColor = 3;
    rvMessageBoxes::reset();
    int sample = -2;
    bool stillOpen = false;
    rvUi::push(typeNumber(c.typed));
    rvUi::push(rvUi::run("sample", [&](CWnd* d) { sample = of(d).rvSample().GetColorIndex(); }));
    rvUi::push(rvUi::command(IDOK));
    rvUi::push(rvUi::run("open?", [&](CWnd*) { stillOpen = true; }));
    const INT_PTR result = dialog.DoModal();
    EXPECT_EQ(sample, c.sample) << std::u16string(c.typed).size();
    EXPECT_EQ(result == IDOK, c.accepted);
    EXPECT_EQ(stillOpen, !c.accepted);
    EXPECT_EQ(rvMessageBoxes::records().size(), c.accepted ? 0u : 1u);
    if (c.accepted) { EXPECT_EQ(dialog.m_nColor, _wtoi(c.typed)); }
  }
}

TEST_F(ColourDialog, LogicalButtonsFollowThePermissions) {
  const struct {
    BOOL logical, byEntity;
    bool byLayer, byBlock, byEntityOn;
  } cases[] = {{TRUE, TRUE, true, true, true}, {TRUE, FALSE, true, true, false}, {FALSE, TRUE, false, false, false}};
  for (const auto& c : cases) {
    RvBsDlgSelectColor dialog;
    dialog.m_bLogicalAllowed = c.logical;
    dialog.m_bByEntityAllowed = c.byEntity;
    bool on[3] = {};
    rvUi::push(rvUi::run("enabled", [&](CWnd* d) {
      on[0] = d->GetDlgItem(int(RvBsDlgSelectColor::kByLayerId))->IsWindowEnabled();
      on[1] = d->GetDlgItem(int(RvBsDlgSelectColor::kByBlockId))->IsWindowEnabled();
      on[2] = d->GetDlgItem(int(RvBsDlgSelectColor::kByEntityId))->IsWindowEnabled();
    }));
    dialog.DoModal();
    EXPECT_EQ(on[0], c.byLayer);
    EXPECT_EQ(on[1], c.byBlock);
    EXPECT_EQ(on[2], c.byEntityOn);
  }
}

TEST_F(ColourDialog, CellsDrawTheirColourMarkOrCross) {
  RvBsDlgSelectColor dialog;
  std::vector<std::u16string> markTexts;
  bool crossDrawn = false;
  rvUi::push(rvUi::run("draw", [&](CWnd* d) {
    RvBsCtlColorButton& sample = of(d).rvSample();
    sample.SetColorIndex(256);
    if (const RvGdiRecording* p = rvWindowPicture(sample.m_hWnd)) markTexts = rvGdiTexts(*p);
    sample.SetColorIndex(300);
    if (const RvGdiRecording* p = rvWindowPicture(sample.m_hWnd)) {
      int lines = 0;
      for (const auto& call : p->calls) lines += call.op == RvGdiOp::Polyline ? 1 : 0;
      crossDrawn = lines == 2;
    }
  }));
  dialog.DoModal();
  EXPECT_EQ(markTexts, (std::vector<std::u16string>{u"BL"}));
  EXPECT_TRUE(crossDrawn);
}

}  // namespace

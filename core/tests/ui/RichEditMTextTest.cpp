// The MText editor: contents strings read into the rich edit control and written back with their codes,
// colour markers, fields, the event lock and a contents string that cannot be parsed.
#include <gtest/gtest.h>

#include "RvUiColorButton.h"
#include "RvUiRichEditCtrl.h"
#include "UiTestSupport.h"
#include "rvdamage.h"

namespace {

class FieldParent : public rvui_test::Holder {
public:
  std::vector<CString> fields;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CRvUiRichEditCtrl::kFieldMessage) {
      fields.push_back(*reinterpret_cast<CString*>(lParam));
      return 0;
    }
    return rvui_test::Holder::WindowProc(message, wParam, lParam);
  }
};

class MTextEditor : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(0, 0, 280, 180), &parent, 601));
    RvCmColor byLayer;
    byLayer.setColorIndex(256);
    edit.Init(AcDbObjectId::kNull, byLayer, 300);
  }
  FieldParent parent;
  CRvUiRichEditCtrl edit;
};

// Each contents string read and written again: the codes come back (in the control's own spelling).
TEST_F(MTextEditor, CodesRoundTrip) {
  const struct {
    const char16_t* in;
    const char16_t* shown;
    const char16_t* out;
  } cases[] = {
      {u"", u"", u"\\pi0,l0;"},
      {u"abc", u"abc", u"\\pi0,l0;abc"},
      {u"a\\\\b\\{c\\}", u"a\\b{c}", u"\\pi0,l0;a\\\\b\\{c\\}"},  // escapes
      {u"{\\C1;red} rest", u"red rest", u"\\pi0,l0;{\\C1;red} rest"},
      {u"\\C1;abc", u"abc", u"\\pi0,l0;abc"},                 // a colour outside any group shows the entity colour
      {u"{\\C256;x}{\\C0;y}", u"xy", u"\\pi0,l0;x{\\C0;y}"},  // by layer is the entity colour here
      {u"{\\c1193046;t}", u"t", u"\\pi0,l0;{\\c1193046;t}"},
      {u"{\\H2x;big}", u"big", u"\\pi0,l0;{\\H2x;big}"},
      {u"{\\H2;big}", u"big", u"\\pi0,l0;{\\H2x;big}"},  // with or without the x
      {u"{\\H0;same}", u"same", u"\\pi0,l0;same"},       // a factor 0 changes nothing
      {u"{\\Lund}", u"und", u"\\pi0,l0;{\\Lund}"},
      {u"{\\L\\lplain}", u"plain", u"\\pi0,l0;plain"},
      {u"{\\fArial|b1|i0|c204|p34;bold}", u"bold", u"\\pi0,l0;{\\fArial|b1|i0|c204|p34;bold}"},
      {u"{\\FArial.shx|c204;f}", u"f", u"\\pi0,l0;{\\fArial|b0|i0|c204|p0;f}"},
      {u"one\\Ptwo", u"one\rtwo", u"\\pi0,l0;one\\P\\pi0,l0;two"},
      {u"\\Qx1;", u"Qx1;", u"\\pi0,l0;Qx1;"},  // not a code: shown with what follows
  };
  for (const auto& c : cases) {
    edit.SetContents(c.in);
    EXPECT_FALSE(edit.rvParseFailed());
    EXPECT_EQ(edit.GetText(), CString(c.shown)) << CString(c.in).ToUtf8();
    EXPECT_EQ(edit.GetContents(), CString(c.out)) << CString(c.in).ToUtf8();
  }
}

TEST_F(MTextEditor, ColourGroupsShowTheirColourAndTheRestTheEntityColour) {
  edit.SetContents(u"{\\C1;r}n");
  CHARFORMATW cf{};
  edit.SetSel(0, 1);
  edit.GetSelectionCharFormat(cf);
  EXPECT_EQ(cf.crTextColor & 0xFFFFFF, rvUiIndexColor(1));
  edit.SetSel(1, 2);
  edit.GetSelectionCharFormat(cf);
  EXPECT_EQ(cf.crTextColor & 0xFFFFFF, edit.rvByLayerMarker());
  EXPECT_TRUE(edit.ReadAcadClr(edit.rvByLayerMarker()).isByLayer());
  EXPECT_TRUE(edit.ReadAcadClr(edit.rvByBlockMarker()).isByBlock());
}

// A contents string that cannot be parsed is reported and kept: writing back gives it unchanged.
TEST_F(MTextEditor, AContentsStringThatCannotBeParsedIsKept) {
  const CString damaged = u"\\pl-0.00834;текст";
  edit.SetContents(damaged);
  EXPECT_TRUE(edit.rvParseFailed());
  EXPECT_EQ(edit.GetContents(), damaged);
  edit.SetContents(u"ok");
  EXPECT_FALSE(edit.rvParseFailed());
}

TEST_F(MTextEditor, FieldsAreSelectedWholeAndReportedToTheParent) {
  edit.SetText(u"до <[Поле]> после");
  edit.SetEventMask(ENM_SELCHANGE);
  const struct {
    LONG caret;
    bool inField;
  } cases[] = {{5, true}, {10, true}, {1, false}, {14, false}};
  for (const auto& c : cases) {
    parent.fields.clear();
    edit.SetSel(c.caret, c.caret);
    NMHDR header{edit.m_hWnd, 601, EN_SELCHANGE};
    LRESULT result = 0;
    edit.OnEnSelchange(&header, &result);
    ASSERT_EQ(parent.fields.size(), c.inField ? 1u : 0u) << c.caret;
    if (!c.inField) continue;
    EXPECT_EQ(parent.fields[0], CString(u"Поле"));
    LONG first = 0, last = 0;
    edit.GetSel(first, last);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 11);
  }
}

TEST_F(MTextEditor, EventLocksNestAndRestore) {
  edit.SetEventMask(ENM_SELCHANGE);
  {
    CRvUiLockRichEditEvents outer(&edit);
    EXPECT_EQ(edit.GetEventMask(), 0u);
    {
      CRvUiLockRichEditEvents inner(&edit);
      EXPECT_EQ(edit.GetEventMask(), 0u);
    }
    EXPECT_EQ(edit.GetEventMask(), 0u);
  }
  EXPECT_EQ(edit.GetEventMask(), DWORD(ENM_SELCHANGE));
  CRvUiLockRichEditEvents none(nullptr);  // does nothing
}

// Every cut and every changed byte of a contents string with every code is read and written back without
// a crash; what is written reads again to the same text.
TEST_F(MTextEditor, ContentsCutAndChanged) {
  const std::string valid =
      CString(u"{\\fArial|b1|i1|c204|p34;\\H1.5x;\\L\\C3;a\\{b\\}}\\P\\pi1,l2;{\\c255;c\\l}<[f]>").ToUtf8();
  rvdamage::writeSeed("mtext_contents", "codes.txt", valid);
  auto read = [this](const std::string& bytes) {
    edit.SetContents(CString::FromUtf8(bytes));
    if (edit.rvParseFailed()) {
      EXPECT_EQ(edit.GetContents(), CString::FromUtf8(bytes));
      return;
    }
    const CString shown = edit.GetText();
    edit.SetContents(edit.GetContents());
    EXPECT_EQ(edit.GetText(), shown);
  };
  rvdamage::forEachPrefix(valid, read);
  rvdamage::forEachByteChange(valid, read, 3);
}

TEST(MTextNumbers, DecimalsWithoutTrailingZeros) {
  const struct {
    double value;
    int decimals;
    const char16_t* text;
  } cases[] = {{1.5, 4, u"1.5"}, {2, 4, u"2"}, {0.12345, 4, u"0.1235"}, {-0.00001, 4, u"0"}, {10, 0, u"10"}};
  for (const auto& c : cases) EXPECT_EQ(rvuiDblToStrPrecision(c.value, c.decimals), CString(c.text));
}

}  // namespace

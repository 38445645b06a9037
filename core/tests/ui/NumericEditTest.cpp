// Numeric edits: display formats, tool tips, and the check of typed text with its messages.
#include <gtest/gtest.h>

#include "RvUiNumericEdit.h"
#include "UiTestSupport.h"
#include "rvmessagebox.h"

namespace {

// Puts numeric edits into a holder window, gives them a value, a precision and a range, and
// compares the text shown with the value stored. Typing is imitated by setting the window text and
// the modified flag; ValidateValue then reads the text and either takes the value over or refuses
// it with a message. The messages are read back from a shared record, which is reset before and
// after each test so that counts start at zero.
constexpr UINT kEditId = 1001;

class NumericEdits : public ::testing::Test {
protected:
  void SetUp() override { rvMessageBoxes::reset(); }
  void TearDown() override { rvMessageBoxes::reset(); }
  // A fatal assertion needs a function returning void and leaves just this helper, so the calling
  // test goes on after a failure.
  template <class Edit>
  void create(Edit& edit) {
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 110, 30), &holder, kEditId));
  }
  // What a user typing the text leaves: the text, marked as changed.
  static void type(CEdit& edit, const char16_t* text) {
    // Setting the text of an edit control clears its modified flag, so the flag has to be set
    // second.
    edit.SetWindowText(text);
    edit.SetModify(TRUE);
  }
  static CString text(CWnd& w) {
    CString t;
    w.GetWindowText(t);
    return t;
  }
  static std::u16string lastMessage() {
    auto records = rvMessageBoxes::records();
    // An empty text stands for no message, since back() on an empty list is undefined.
    return records.empty() ? std::u16string() : records.back().text;
  }
  rvui_test::Holder holder;
};

TEST_F(NumericEdits, DoubleShowsItsPrecisionAndTipsWithEightDecimals) {
  CRvUiNumericDblEdit edit;
  create(edit);
  edit.Set(3.14159, u"", 2, 0, 0, 0, 2);
  EXPECT_EQ(text(edit), CString(u"3.14"));
  EXPECT_EQ(edit.GetToolTip(), CString(u"3.14159000"));
  EXPECT_FALSE(edit.GetModify());
}

TEST_F(NumericEdits, ShowPlusMarksOnlyPositiveValues) {
  CRvUiNumericDblEdit edit;
  create(edit);
  edit.SetShowPlus(TRUE);
  struct Case {
    double value;
    const char16_t* shown;
  };
  // Zero gets no sign: the plus belongs to values above 0. Four decimals are shown without any
  // call to Set.
  for (const Case& c : {Case{0.0, u"0.0000"}, Case{5.0, u"+5.0000"}, Case{-2.5, u"-2.5000"}}) {
    edit.SetValue(c.value);
    EXPECT_EQ(text(edit), CString(c.shown)) << c.value;
  }
}

TEST_F(NumericEdits, RoundingReadsTheValueBackFromTheRoundedText) {
  CRvUiNumericDblEdit edit;
  create(edit);
  // Four decimals are shown, but the value is rounded to the two given last. With both bounds 0
  // there is no range check, so 1.005 is accepted.
  edit.Set(0, u"", 4, 0, 0, TRUE, 2);
  type(edit, u"1.005");  // 1.005 lies just below 1.005 as a double: "%.2f" gives 1.00
  EXPECT_TRUE(edit.ValidateValue());
  EXPECT_EQ(edit.GetValue(), 1.0);
  EXPECT_EQ(text(edit), CString(u"1.0000"));
  type(edit, u"2.346");
  EXPECT_TRUE(edit.ValidateValue());
  // The exact comparison holds because 2.346 becomes the text "2.35" and is read back as the same
  // double as the literal.
  EXPECT_EQ(edit.GetValue(), 2.35);
}

TEST_F(NumericEdits, OutOfRangeTextIsRefusedWithTheBoundsAndTheOldValueComesBack) {
  CRvUiNumericDblEdit edit;
  create(edit);
  edit.Set(20, u"Ширина", 4, 0, 100, 0, 2);
  type(edit, u"150");
  EXPECT_FALSE(edit.ValidateValue());
  EXPECT_EQ(lastMessage(), u"Значение для \"Ширина\" должно быть в диапазоне\nот 0 до 100.");
  EXPECT_EQ(rvMessageBoxes::records().back().type & MB_ICONMASK, UINT(MB_ICONWARNING));
  EXPECT_EQ(edit.GetValue(), 20.0);
  EXPECT_EQ(text(edit), CString(u"20.0000"));
  EXPECT_EQ(::GetFocus(), edit.m_hWnd);
  // The selection runs from 0 to 7, the full length of "20.0000", so the next key replaces the
  // restored text.
  EXPECT_EQ(edit.GetSel(), DWORD(MAKELONG(0, 7)));
}

TEST_F(NumericEdits, UnnamedMessagesAndFractionalBounds) {
  CRvUiNumericDblEdit edit;
  create(edit);
  // The bounds appear in the message without trailing zeros, 0.25 and 12.5, although the edit
  // shows four decimals.
  edit.Set(1, u"", 4, 0.25, 12.5, 0, 2);
  type(edit, u"13");
  EXPECT_FALSE(edit.ValidateValue());
  EXPECT_EQ(lastMessage(), u"Значение должно быть в диапазоне\nот 0.25 до 12.5.");
  type(edit, u"abc");
  EXPECT_FALSE(edit.ValidateValue());
  EXPECT_EQ(lastMessage(), u"Значение имеет неправильный формат.");
  // A number with a letter behind it is refused as a whole; the leading 7 is not taken.
  type(edit, u"7x");
  EXPECT_FALSE(edit.ValidateValue());
  EXPECT_EQ(rvMessageBoxes::records().size(), 3u);
}

TEST_F(NumericEdits, AValueSetOutsideTheRangeIsKeptUntilTheUserTouchesIt) {
  CRvUiNumericDblEdit real;
  create(real);
  real.Set(150, u"Ширина", 4, 0, 100, 0, 2);
  // The text was not typed, so 150 passes although the range ends at 100.
  EXPECT_TRUE(real.ValidateValue());
  EXPECT_TRUE(rvMessageBoxes::records().empty());
  EXPECT_EQ(real.GetValue(), 150.0);
  // SetValue outside the range is ignored.
  real.SetValue(200);
  EXPECT_EQ(real.GetValue(), 150.0);

  CRvUiNumericIntEdit whole;
  ASSERT_TRUE(whole.Create(WS_CHILD | WS_VISIBLE, CRect(10, 40, 110, 60), &holder, kEditId + 1));
  // The integer edit differs here: it tests its range even when nothing was typed.
  whole.Set(150, u"", 0, 100);
  EXPECT_FALSE(whole.ValidateValue());
  EXPECT_EQ(lastMessage(), u"Значение должно быть в диапазоне\nот 0 до 100.");
}

TEST_F(NumericEdits, TheNoValueWordIsShownAndAcceptedInAnyCase) {
  CRvUiNumericDblEdit edit;
  create(edit);
  edit.SetVarEnabled(TRUE);
  edit.SetValue(kRvUiUndefinedDouble);
  EXPECT_EQ(text(edit), CString(u"*VAR*"));
  EXPECT_EQ(edit.GetToolTip(), CString(u"*VAR*"));
  edit.SetValue(4);
  // The word is matched without regard to case, and the edit then shows it in its own spelling.
  type(edit, u"*var*");
  EXPECT_TRUE(edit.ValidateValue());
  EXPECT_EQ(edit.GetValue(), kRvUiUndefinedDouble);
  EXPECT_EQ(text(edit), CString(u"*VAR*"));
  // Not allowed: the word is text like any other and refused.
  CRvUiNumericIntEdit whole;
  ASSERT_TRUE(whole.Create(WS_CHILD | WS_VISIBLE, CRect(10, 40, 110, 60), &holder, kEditId + 1));
  type(whole, u"*VAR*");
  EXPECT_FALSE(whole.ValidateValue());
  EXPECT_EQ(lastMessage(), u"Значение имеет неправильный формат.");
}

TEST_F(NumericEdits, IntegerEditTruncatesAFractionAndAbsoluteValueDropsTheSign) {
  CRvUiNumericIntEdit whole;
  create(whole);
  type(whole, u"12.7");
  EXPECT_TRUE(whole.ValidateValue());
  // The fraction is cut off, not rounded, which would give 13.
  EXPECT_EQ(whole.GetValue(), 12);
  EXPECT_EQ(text(whole), CString(u"12"));

  CRvUiNumericDblEdit real;
  ASSERT_TRUE(real.Create(WS_CHILD | WS_VISIBLE, CRect(10, 40, 110, 60), &holder, kEditId + 1));
  real.SetShowAbs(TRUE);
  type(real, u"-3");
  EXPECT_TRUE(real.ValidateValue());
  // The sign is dropped from the stored value as well as from the text.
  EXPECT_EQ(real.GetValue(), 3.0);
  EXPECT_EQ(text(real), CString(u"3.0000"));
}

TEST_F(NumericEdits, NamesAreQuotedOnceAndIsValueValidShowsNoMessage) {
  CRvUiNumericIntEdit whole;
  create(whole);
  // The name already carries quotation marks, so the message must not add a second pair.
  whole.Set(5, u"\"Число\"", 1, 10);
  type(whole, u"x");
  EXPECT_FALSE(whole.ValidateValue());
  EXPECT_EQ(lastMessage(), u"Значение для \"Число\" имеет неправильный формат.");
  rvMessageBoxes::clearRecords();
  type(whole, u"bad");
  EXPECT_FALSE(whole.IsValueValid());
  type(whole, u"7");
  EXPECT_TRUE(whole.IsValueValid());
  // IsValueValid also takes a valid text over as the value; it is more than a query.
  EXPECT_EQ(whole.GetValue(), 7);
  EXPECT_TRUE(rvMessageBoxes::records().empty());
}

TEST_F(NumericEdits, AngleEditTestsItsRangeOnTheLeadingNumber) {
  CRvUiNumericAngEdit angle;
  create(angle);
  angle.Set(45, u"Угол", 2, 0, 90);
  EXPECT_EQ(text(angle), CString(u"45.00"));
  type(angle, u"120");
  EXPECT_FALSE(angle.ValidateValue());
  // The bounds are written with the edit's two decimals, unlike those of the double edit.
  EXPECT_EQ(lastMessage(), u"Значение для \"Угол\" должно быть в диапазоне\nот 0.00 до 90.00.");
  type(angle, u"30.5");
  EXPECT_TRUE(angle.ValidateValue());
  EXPECT_EQ(angle.GetValue(), 30.5);
  type(angle, u"угол");
  EXPECT_FALSE(angle.ValidateValue());
  EXPECT_EQ(lastMessage(), u"Значение для \"Угол\" имеет неправильный формат.");
}

}  // namespace

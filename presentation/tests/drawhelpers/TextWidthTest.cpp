// Text widths: the stand-in's text metric advances every character by 0.7 of the text height.
#include <gtest/gtest.h>

#include "gitextstyle.h"
#include "rvstDraw.h"

TEST(TextWidth, HorizontalVerticalAndEmpty) {
  const double advance = AcGiTextStyle::kCharAdvance;
  EXPECT_NEAR(rvstTextWidth(CString(u"ABCD"), 2.0, AcDbObjectId::kNull, false), 4 * advance * 2.0, 1e-12);
  // Two lines: the longer one (three characters) sets the width.
  EXPECT_NEAR(rvstTextWidth(CString(u"AB\\PCDE"), 2.0, AcDbObjectId::kNull, false), 3 * advance * 2.0, 1e-12);
  // Running up the Y axis, one line is as wide as it is high.
  EXPECT_NEAR(rvstTextWidth(CString(u"ABCD"), 2.5, AcDbObjectId::kNull, true), 2.5, 1e-12);
  EXPECT_EQ(rvstTextWidth(CString(), 2.0, AcDbObjectId::kNull, false), 0.0);
}

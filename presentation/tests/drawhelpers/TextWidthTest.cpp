// Text widths: texts are as wide as the font measures them (rvtestfont.h).
#include <gtest/gtest.h>

#include "gitextstyle.h"
#include "rvstDraw.h"
#include "rvtestfont.h"

TEST(TextWidth, HorizontalVerticalAndEmpty) {
  EXPECT_NEAR(rvstTextWidth(CString(u"ABCD"), 2.0, AcDbObjectId::kNull, false), rvTestFontWidth(u"ABCD", 2.0), 1e-12);
  // Two lines: the longer one sets the width.
  EXPECT_NEAR(rvstTextWidth(CString(u"AB\\PCDE"), 2.0, AcDbObjectId::kNull, false), rvTestFontWidth(u"CDE", 2.0),
              1e-12);
  // Running up the Y axis, one line is as wide as it is high.
  EXPECT_NEAR(rvstTextWidth(CString(u"ABCD"), 2.5, AcDbObjectId::kNull, true), 2.5, 1e-12);
  EXPECT_EQ(rvstTextWidth(CString(), 2.0, AcDbObjectId::kNull, false), 0.0);
}

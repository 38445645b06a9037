// DXF groups from outside: point groups cut short, values a group cannot hold, and doubles that must
// come back exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "acutads.h"
#include "dbfiler.h"

namespace {
struct ReadCase {
  const char16_t* text;
  Acad::ErrorStatus status;  // of the first read
};

Acad::ErrorStatus firstRead(const char16_t* text, resbuf& rb) {
  AcDbDxfFiler in(text);
  return in.readResBuf(&rb);
}
}  // namespace

TEST(DxfFilerDamage, PointGroupsMustBeWholeAndValuesMustFitTheirGroup) {
  const ReadCase cases[] = {
      {u" 10\n1.5\n", Acad::eInvalidDxfCode},                    // x alone
      {u" 10\n1.5\n 20\n2.5\n", Acad::eInvalidDxfCode},          // cut before z
      {u" 10\n1.5\n 70\n3\n", Acad::eInvalidDxfCode},            // y missing
      {u" 10\n1.5\n 20\n2.5\n 30\n-4\n", Acad::eOk},             // a whole 3D point
      {u" 10\n1.5\n 20\n2.5\n 70\n3\n", Acad::eOk},              // a 2D point, then another group
      {u" 10\nnan\n 20\n2.5\n 30\n1\n", Acad::eInvalidDxfCode},  // not a number
      {u" 40\ninf\n", Acad::eInvalidDxfCode},
      {u" 40\n-1e999\n", Acad::eInvalidDxfCode},
      {u" 40\n1e300\n", Acad::eOk},
      {u" 70\n32767\n", Acad::eOk},
      {u" 70\n32768\n", Acad::eInvalidDxfCode},  // beyond a 16-bit group
      {u" 90\n-2147483648\n", Acad::eOk},
      {u" 90\n2147483648\n", Acad::eInvalidDxfCode},  // beyond a 32-bit group
      {u" 90\n99999999999999999999\n", Acad::eInvalidDxfCode},
      {u"70000\nx\n", Acad::eInvalidDxfCode},  // no group code
  };
  for (const ReadCase& c : cases) {
    resbuf rb;
    EXPECT_EQ(firstRead(c.text, rb), c.status)
        << std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text));
  }
  resbuf rb;
  ASSERT_EQ(firstRead(u" 10\n1.5\n 20\n2.5\n 30\n-4\n", rb), Acad::eOk);
  EXPECT_EQ(rb.resval.rpoint[0], 1.5);
  EXPECT_EQ(rb.resval.rpoint[1], 2.5);
  EXPECT_EQ(rb.resval.rpoint[2], -4);
}

TEST(DxfFilerDamage, DoublesComeBackExactlyAndWriteTheSameText) {
  // Each needs 17 significant digits: 16 give back a neighbouring double.
  const double values[] = {
      0.1 + 0.2,         0.8 / std::hypot(0.6, 0.8) + 1e-16, 2.0 / 3.0 * 1e5, 5e-324, -1.7976931348623157e308,
      123456789.12345679};
  for (const double v : values) {
    AcDbDxfFiler out;
    out.writeDouble(AcDb::kDxfReal, v);
    AcDbDxfFiler in(out.text());
    resbuf rb;
    ASSERT_EQ(in.readResBuf(&rb), Acad::eOk);
    EXPECT_EQ(rb.resval.rreal, v);
    AcDbDxfFiler again;
    again.writeDouble(AcDb::kDxfReal, rb.resval.rreal);
    EXPECT_EQ(std::u16string(again.text()), std::u16string(out.text()));
  }
  // The shortest form is kept where it gives the double back.
  AcDbDxfFiler out;
  out.writeDouble(AcDb::kDxfReal, 2.5);
  EXPECT_EQ(std::u16string(out.text()), u" 40\n2.5\n");
}

// DXF filing of double arrays: the count and each value as groups in order, read back exactly; a group
// out of place is pushed back and reported with the code expected.
#include <gtest/gtest.h>

#include <string>

#include "dbfiler.h"
#include "gedxfio.h"
#include "rvtext.h"

namespace {

std::u16string dxfIOText(const AcGeDoubleArray& values) {
  AcDbDxfFiler out;
  EXPECT_EQ(AcGeDxfIO::outFields(&out, values), Acad::eOk);
  return out.text();
}

TEST(AcGeDxfIO, DoubleArraysRoundTripExactly) {
  AcGeDoubleArray values;
  for (double v : {0.1, -1e300, 0.0, 1.0 / 3.0}) values.append(v);
  const std::u16string text = dxfIOText(values);
  // The groups as written by hand: count 90, then each value as 40.
  EXPECT_EQ(text.substr(0, 20), u" 90\n4\n 40\n0.1\n 40\n-1");
  AcDbDxfFiler in(text.c_str());
  AcGeDoubleArray back;
  back.append(7.0);  // emptied first
  ASSERT_EQ(AcGeDxfIO::inFields(&in, back), Acad::eOk);
  EXPECT_EQ(back, values);
  EXPECT_TRUE(in.atEOF());

  AcDbDxfFiler emptyIn(dxfIOText(AcGeDoubleArray()).c_str());
  ASSERT_EQ(AcGeDxfIO::inFields(&emptyIn, back), Acad::eOk);
  EXPECT_EQ(back.length(), 0);
}

// Hand-made group texts the reader refuses: the array keeps the values read before the failure.
TEST(AcGeDxfIO, GroupsOutOfPlaceAreReportedWithTheCodeExpected) {
  const struct {
    const char16_t* text;
    Acad::ErrorStatus status;
    const char16_t* message;
    int valuesKept;
  } cases[] = {
      {u"40\n1.5\n", Acad::eInvalidDxfCode, u"\nError: expected group code 90", 0},
      {u"90\n3\n40\n1.5\n70\n2\n", Acad::eInvalidDxfCode, u"\nError: expected group code 40", 1},
      {u"90\n2\n40\n1.5\n", Acad::eInvalidDxfCode, u"\nError: expected group code 40", 1},
      {u"90\n-1\n", Acad::eDwgObjectImproperlyRead, u"", 0},
      {u"", Acad::eInvalidDxfCode, u"\nError: expected group code 90", 0},
  };
  for (const auto& c : cases) {
    AcDbDxfFiler in(c.text);
    AcGeDoubleArray values;
    EXPECT_EQ(AcGeDxfIO::inFields(&in, values), c.status) << rv::toUtf8(c.text);
    EXPECT_EQ(std::u16string(in.errorMessage()), c.message) << rv::toUtf8(c.text);
    EXPECT_EQ(values.length(), c.valuesKept) << rv::toUtf8(c.text);
  }
  // The group that did not fit is still there for the caller.
  AcDbDxfFiler in(u"90\n1\n70\n2\n");
  AcGeDoubleArray values;
  in.resetFilerStatus();
  AcGeDxfIO::inFields(&in, values);
  in.resetFilerStatus();
  resbuf rb;
  ASSERT_EQ(in.readResBuf(&rb), Acad::eOk);
  EXPECT_EQ(rb.restype, 70);
  EXPECT_EQ(AcGeDxfIO::inFields(nullptr, values), Acad::eInvalidInput);
  EXPECT_EQ(AcGeDxfIO::outFields(nullptr, values), Acad::eInvalidInput);
}

}  // namespace

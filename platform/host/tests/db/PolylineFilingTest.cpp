// The lightweight polyline's record read back, and a record whose plane normal is no direction (not
// finite, too long to measure, or of no length) refused from a drawing file with the polyline left as
// it was.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "dbfiler.h"
#include "dbpl.h"

namespace polyline_filing_test {

std::string polylineRecord(const AcDbPolyline& polyline) {
  AcDbBinaryDwgFiler out(AcDb::kFileFiler);
  polyline.dwgOutFields(&out);
  return std::string(reinterpret_cast<const char*>(out.data()), out.size());
}

Acad::ErrorStatus readPolyline(AcDbPolyline& polyline, const std::string& bytes) {
  AcDbBinaryDwgFiler in(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler);
  return polyline.dwgInFields(&in);
}

TEST(PolylineFiling, ANormalThatIsNoDirectionIsRefused) {
  AcDbPolyline written;
  written.addVertexAt(0, AcGePoint2d(1, 2));
  written.addVertexAt(1, AcGePoint2d(3, 4));
  written.setNormal(AcGeVector3d(0, 0, 1));
  const std::string valid = polylineRecord(written);
  // The normal (0, 0, 1) as the filer writes a vector: its tag, then x, y and z.
  double one = 1.0;
  std::string normal(1, '\x0b');
  normal += std::string(2 * sizeof one, '\0');
  normal.append(reinterpret_cast<const char*>(&one), sizeof one);
  const size_t found = valid.find(normal);
  ASSERT_NE(found, std::string::npos);
  ASSERT_EQ(valid.find(normal, found + 1), std::string::npos);
  const size_t at = found + 1 + 2 * sizeof one;
  for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 0.0, 1e200}) {
    std::string damaged = valid;
    std::memcpy(damaged.data() + at, &bad, sizeof bad);
    AcDbPolyline read;
    read.setNormal(AcGeVector3d(1, 0, 0));
    EXPECT_EQ(readPolyline(read, damaged), Acad::eInvalidInput) << bad;
    EXPECT_EQ(read.normal(), AcGeVector3d(1, 0, 0)) << bad;
    EXPECT_EQ(read.numVerts(), 0u);
  }
  AcDbPolyline read;
  ASSERT_EQ(readPolyline(read, valid), Acad::eOk);
  EXPECT_EQ(read.normal(), AcGeVector3d(0, 0, 1));
  EXPECT_EQ(read.numVerts(), 2u);
  EXPECT_EQ(polylineRecord(read), valid);
}

}  // namespace polyline_filing_test

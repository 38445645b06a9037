// The superelevation record's frame: it files its version, refuses newer versions, reads a version-0
// record as one without curves, and stays with the alignment that embeds it when it is assigned.
#include <gtest/gtest.h>

#include "../AlignmentTestSupport.h"

namespace {

rvagtest::Bytes superElevationBytes(Adesk::UInt32 version) {
  AcDbBinaryDwgFiler f;
  f.writeUInt32(version);
  // An empty record: next curve number and curve count.
  f.writeUInt32(0);
  f.writeUInt32(0);
  return rvagtest::Bytes(f.data(), f.data() + f.size());
}

Acad::ErrorStatus readSuperElevation(RvRsSuperElevation& record, const rvagtest::Bytes& bytes) {
  AcDbBinaryDwgFiler f(bytes.data(), bytes.size());
  return record.dwgInFields(&f);
}

TEST(SuperElevationRecord, FilesItsVersionAndRefusesOthers) {
  RvRsSuperElevation record;
  AcDbBinaryDwgFiler out;
  ASSERT_EQ(record.dwgOutFields(&out), Acad::eOk);
  EXPECT_EQ(rvagtest::Bytes(out.data(), out.data() + out.size()), superElevationBytes(1));
  const struct {
    rvagtest::Bytes bytes;
    Acad::ErrorStatus status;
  } cases[] = {{superElevationBytes(1), Acad::eOk},
               {superElevationBytes(2), Acad::eMakeMeProxy},
               {rvagtest::Bytes(), Acad::eDwgObjectImproperlyRead}};
  for (const auto& c : cases) {
    RvRsSuperElevation read;
    const Acad::ErrorStatus status = readSuperElevation(read, c.bytes);
    if (c.status == Acad::eDwgObjectImproperlyRead) {
      EXPECT_NE(status, Acad::eOk);
    } else {
      EXPECT_EQ(status, c.status);
    }
  }
}

TEST(SuperElevationRecord, AVersionZeroRecordIsReadAsOneWithoutCurves) {
  AcDbBinaryDwgFiler curveFiler;
  curveFiler.writeUInt32(1);
  curveFiler.writeUInt32(5);  // next curve number
  curveFiler.writeUInt32(1);  // one curve
  RvRsSuperElevationCurve curve;
  ASSERT_EQ(curve.dwgOutFields(&curveFiler), Acad::eOk);
  RvRsSuperElevation record;
  ASSERT_EQ(readSuperElevation(record, rvagtest::Bytes(curveFiler.data(), curveFiler.data() + curveFiler.size())),
            Acad::eOk);
  ASSERT_EQ(record.count(), 1);
  AcDbBinaryDwgFiler zero;
  zero.writeUInt32(0);
  EXPECT_EQ(readSuperElevation(record, rvagtest::Bytes(zero.data(), zero.data() + zero.size())), Acad::eOk);
  EXPECT_EQ(record.count(), 0);
}

TEST(SuperElevationRecord, StaysWithItsAlignmentThroughAssignment) {
  RvDbAlignment first;
  RvDbAlignment second;
  first.superElevation() = second.superElevation();
  EXPECT_EQ(first.superElevation().ownerDbObject(), &first);
  EXPECT_EQ(first.superElevation().alignment(), &first);
}

}  // namespace

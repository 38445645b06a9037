/*
 * Builds linked PVI records without a profile, turns a record into its filed bytes and back, and
 * compares two records. A round trip goes from pviBytes through readPVI to expectSamePVI, with an
 * in-memory filer at each end and no database. The comparison covers the stored fields but not the
 * links to the neighbours, which come from the chain and are not filed.
 */
#include "PVITestSupport.h"

#include <gtest/gtest.h>

#include "dbfiler.h"

namespace rvpfpvitest {

PVIChain::PVIChain(std::initializer_list<AcGePoint2d> points) {
  for (const AcGePoint2d& p : points) {
    auto record = std::make_unique<PVITestRecord>(p.x, p.y);
    record->setNumber(static_cast<uint32_t>(mRecords.size()));
    if (!mRecords.empty()) {
      record->setPrevPVI(mRecords.back().get());
      // The link is set before the record is moved into the vector, since record is empty after
      // the move. The vector holds pointers, so its growth does not move the records and the raw
      // links stay good.
      mRecords.back()->setNextPVI(record.get());
    }
    mRecords.push_back(std::move(record));
  }
}

bool PVIChain::recalculate() {
  // All curves are reset first so that no PVI is checked against an old curve of a later one. The
  // check stops at the first refusal.
  for (auto& record : mRecords) record->resetCurve();
  for (auto& record : mRecords)
    if (!record->isValid(0)) return false;
  return true;
}

std::string pviBytes(const RvRsProfilePVI& record) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, nullptr);
  EXPECT_EQ(static_cast<const PVITestRecord&>(record).dwgOutFields(&filer), Acad::eOk);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

Acad::ErrorStatus readPVI(PVITestRecord& record, const std::string& bytes) {
  AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler,
                           nullptr);
  return record.dwgInFields(&filer);
}

void expectSameParabola(const RvGeParabola& a, const RvGeParabola& b, double tolerance) {
  EXPECT_NEAR(a.basePoint().x, b.basePoint().x, tolerance);
  EXPECT_NEAR(a.basePoint().y, b.basePoint().y, tolerance);
  EXPECT_NEAR(a.gradeIn(), b.gradeIn(), tolerance);
  EXPECT_NEAR(a.gradeOut(), b.gradeOut(), tolerance);
  EXPECT_NEAR(a.lengthProj(), b.lengthProj(), tolerance);
}

void expectSamePVI(const RvRsProfilePVI& a, const RvRsProfilePVI& b) {
  EXPECT_EQ(a.number(), b.number());
  EXPECT_EQ(a.station(), b.station());
  EXPECT_EQ(a.elevation(), b.elevation());
  EXPECT_EQ(a.curveType(), b.curveType());
  EXPECT_EQ(a.curveCondition(), b.curveCondition());
  EXPECT_EQ(a.visibility(), b.visibility());
  EXPECT_EQ(a.coordinatePlan(), b.coordinatePlan());
  EXPECT_EQ(a.useInReport(), b.useInReport());
  EXPECT_EQ(a.curveConditionalLengthProjection(), b.curveConditionalLengthProjection());
  EXPECT_EQ(a.curveConditionalAsymmetricLengthProjection1(), b.curveConditionalAsymmetricLengthProjection1());
  EXPECT_EQ(a.curveConditionalAsymmetricLengthProjection2(), b.curveConditionalAsymmetricLengthProjection2());
  EXPECT_EQ(a.curveConditionalAsymmetricMidShift(), b.curveConditionalAsymmetricMidShift());
  EXPECT_EQ(a.curveConditionalRadius(), b.curveConditionalRadius());
  EXPECT_EQ(a.curveConditionalThroughPoint(), b.curveConditionalThroughPoint());
  const AcGeCircArc2d arcA = a.curveCircular();
  const AcGeCircArc2d arcB = b.curveCircular();
  EXPECT_EQ(arcA.center(), arcB.center());
  EXPECT_EQ(arcA.radius(), arcB.radius());
  EXPECT_EQ(arcA.startAng(), arcB.startAng());
  EXPECT_EQ(arcA.endAng(), arcB.endAng());
  EXPECT_EQ(arcA.refVec(), arcB.refVec());
  EXPECT_EQ(arcA.isClockWise(), arcB.isClockWise());
  // Parabolas are filed as three points and rebuilt from them, so rounding can shift the last
  // digits; the arc above must match exactly.
  expectSameParabola(a.curveParabolic(), b.curveParabolic(), 1e-9);
  expectSameParabola(a.curveAsymmetric1(), b.curveAsymmetric1(), 1e-9);
  expectSameParabola(a.curveAsymmetric2(), b.curveAsymmetric2(), 1e-9);
  EXPECT_EQ(a.descriptionFormatString(), b.descriptionFormatString());
}

}  // namespace rvpfpvitest

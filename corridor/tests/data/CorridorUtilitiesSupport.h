#pragma once
// What the tests of the corridor utilities and the surface descriptions share: an alignment along plan
// points with its sections root, sample lines across it by widths, and a profile of constant elevation
// on the alignment, all in the test's drawing.
#include <gtest/gtest.h>

#include <initializer_list>

#include "../CorridorTestSupport.h"
#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbSampleLine.h"
#include "RvDbSections.h"
#include "dbobjptr.h"

namespace rvcrutil {

// The alignment along the plan points (stations from 0 at the first) with a sections root naming it.
inline AcDbObjectId addAlignment(AcDbDatabase& db, std::initializer_list<AcGePoint2d> points) {
  auto* alignment = new RvDbAlignment;
  AcGePoint2dArray vertices;
  for (const AcGePoint2d& p : points) vertices.append(p);
  EXPECT_EQ(alignment->plan().append(AcGePolyline2d(vertices)), 1);
  const AcDbObjectId alignmentId = rvcrtest::appendEntity(db, alignment);
  auto* root = new RvDbSections;
  root->setAlignmentId(alignmentId);
  const AcDbObjectId rootId = rvcrtest::appendEntity(db, root);
  AcDbObjectPointer<RvDbAlignment> opened(alignmentId, AcDb::kForWrite);
  EXPECT_EQ(opened.openStatus(), Acad::eOk);
  if (opened.openStatus() == Acad::eOk) opened->setSectionsId(rootId);
  return alignmentId;
}

// A sample line square across the alignment at the station, reaching the widths to each side.
inline AcDbObjectId addSampleLine(AcDbDatabase& db, const AcDbObjectId& alignmentId, double station,
                                  double leftWidth = 10.0, double rightWidth = 10.0) {
  AcDbObjectId rootId;
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    EXPECT_EQ(alignment.openStatus(), Acad::eOk);
    if (alignment.openStatus() == Acad::eOk) rootId = alignment->sectionsId();
  }
  auto* line = new RvDbSampleLine;
  line->setStation(station);
  line->setGeometryWidth(1.5707963267948966, leftWidth, rightWidth);
  line->setSectionsId(rootId);
  const AcDbObjectId id = rvcrtest::appendEntity(db, line);
  AcDbObjectPointer<RvDbSampleLine> opened(id, AcDb::kForWrite);
  EXPECT_EQ(opened.openStatus(), Acad::eOk);
  if (opened.openStatus() == Acad::eOk) EXPECT_TRUE(opened->updateReferences());
  return id;
}

}  // namespace rvcrutil

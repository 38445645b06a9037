#pragma once
// Helpers of the terrain module's tests: the classes registered, a fixture with its own working drawing,
// entities appended to it, records filed to bytes and read back, and a grading object with every field
// away from its default together with the comparison of every field of two grading objects.
#include <gtest/gtest.h>

#include <string>

#include "RvDbGradeNew.h"
#include "dbfiler.h"
#include "dbmain.h"
#include "rvtesttext.h"

namespace rvsftest {

// Registers the presentation and terrain classes (repeated calls do nothing).
void registerClasses();

// Appends the entity to the drawing's model space and closes it; its id (null, the entity deleted, when
// refused).
AcDbObjectId appendEntity(AcDbDatabase& db, AcDbEntity* entity);

// The bytes a record files, and a record read from bytes (ids resolved in the drawing).
template <class Record>
std::string filedBytes(const Record& record, AcDbDatabase* db = nullptr) {
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, db);
  record.dwgOutFields(&filer);
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

template <class Record>
Acad::ErrorStatus readFiled(Record& record, const std::string& bytes, AcDbDatabase* db = nullptr) {
  AcDbBinaryDwgFiler filer(reinterpret_cast<const Adesk::UInt8*>(bytes.data()), bytes.size(), AcDb::kFileFiler, db);
  return record.dwgInFields(&filer);
}

inline std::string writtenBytes(const AcDbBinaryDwgFiler& filer) {
  return std::string(reinterpret_cast<const char*>(filer.data()), filer.size());
}

// The DXF record of an object as UTF-8 text, and an object read from such text.
std::string dxfText(const AcDbObject& object, AcDbDatabase* db);
Acad::ErrorStatus readDxf(AcDbObject& object, const std::string& text, AcDbDatabase* db);

// A closed footprint, every setting, region, tag, convex value and corner record away from its default,
// a contour, a changed style, computed geometry in every list and three surfaces. The ids name the
// footprint and contour objects (may be null).
void fillGrade(RvDbGradeNew& grade, const AcDbObjectId& footprintId, const AcDbObjectId& contourId);

// Every filed field of the two objects is the same.
void expectSameGrade(RvDbGradeNew& read, RvDbGradeNew& was);

// What a grading object's list prints of its own, from its name line on (the host entity's lines before).
std::string gradeListing(const AcDbEntity& grade);

// The points of each line, and the ends of each segment, of two result lists.
void expectSameLines(const RvSfGradeTypes::PolylineList& read, const RvSfGradeTypes::PolylineList& was);
void expectSameSegments(const RvSfGradeTypes::SegmentList& read, const RvSfGradeTypes::SegmentList& was);

// The vertices and bulges of a polyline.
void expectSamePolyline(const RvDb3dPolyline& read, const RvDb3dPolyline& was);

// The settings and the footprint both grading objects have are the same.
template <class Grade>
void expectSameSharedGradeFields(Grade& read, Grade& was) {
  EXPECT_EQ(read.name(), was.name());
  EXPECT_EQ(read.description(), was.description());
  EXPECT_EQ(read.gradeSide(), was.gradeSide());
  EXPECT_EQ(read.baseElevation(), was.baseElevation());
  EXPECT_EQ(read.stepElevation(), was.stepElevation());
  expectSamePolyline(*read.footprint(), *was.footprint());
  EXPECT_EQ(read.coordType(), was.coordType());
  EXPECT_EQ(read.gradeTarget(), was.gradeTarget());
  EXPECT_EQ(read.targetSurfaceName(), was.targetSurfaceName());
  EXPECT_EQ(read.targetElevation(), was.targetElevation());
  EXPECT_EQ(read.targetElevationType(), was.targetElevationType());
  EXPECT_EQ(read.targetDistance(), was.targetDistance());
  EXPECT_EQ(read.targetDistanceType(), was.targetDistanceType());
  EXPECT_EQ(read.targetRegions(), was.targetRegions());
  EXPECT_EQ(read.minimalRegionLength(), was.minimalRegionLength());
  EXPECT_EQ(read.cutSlopeType(), was.cutSlopeType());
  EXPECT_EQ(read.cutSlopeValue(), was.cutSlopeValue());
  EXPECT_EQ(read.fillSlopeType(), was.fillSlopeType());
  EXPECT_EQ(read.fillSlopeValue(), was.fillSlopeValue());
  EXPECT_EQ(read.slopeTags(), was.slopeTags());
  EXPECT_EQ(read.convexType(), was.convexType());
  EXPECT_EQ(read.convexTypes(), was.convexTypes());
  EXPECT_EQ(read.accuracyType(), was.accuracyType());
  EXPECT_EQ(read.stepLine(), was.stepLine());
  EXPECT_EQ(read.stepArc(), was.stepArc());
}

// The seven result lists both grading objects have are the same.
template <class Grade>
void expectSameGradeResults(Grade& read, Grade& was) {
  expectSameLines(read.cutDaylights(), was.cutDaylights());
  expectSameLines(read.fillDaylights(), was.fillDaylights());
  expectSameSegments(read.cutProjections(), was.cutProjections());
  expectSameSegments(read.fillProjections(), was.fillProjections());
  expectSameLines(read.cutPolygons(), was.cutPolygons());
  expectSameLines(read.fillPolygons(), was.fillPolygons());
  expectSameLines(read.boundaries(), was.boundaries());
}

// A fixture with the classes registered and its own drawing as the working drawing.
class TerrainDrawingTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { registerClasses(); }
  void SetUp() override;
  void TearDown() override;
  AcDbDatabase db;

private:
  AcDbDatabase* mPrevious = nullptr;
};

}  // namespace rvsftest

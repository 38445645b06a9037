// The sample line's names from its template, its extents seen from the current project, and the host and
// curve protocol answered by its plan polyline.
#include <memory>

#include "../SectionTestSupport.h"
#include "RvDbAlignment.h"
#include "RvStFeatureData.h"
#include "RvStFeatureDataProvider.h"
#include "dbobjptr.h"
#include "gemat3d.h"
#include "rvstContent.h"
#include "rvutModule.h"

namespace {

using rvsctest::SectionDrawingTest;

constexpr double kProtocolTol = 1e-9;
constexpr GUID kProtocolProject = {0x12345678, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};

class SampleLineProtocol : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    rvsctest::addAlignmentWithRoot(db, rvsctest::straightPlan(), &rootId);
    lineId = rvsctest::addLine(db, rootId, 50.0, 1.5707963267948966, 10.0, 20.0);
  }
  AcDbObjectId rootId, lineId;
};

// Makes a project current for the life of the object; the former project data come back after it.
class ProtocolProject {
public:
  ProtocolProject(int state, const GUID& guid) {
    rvutGetProjectData(mState, mGuid);
    rvutSetProjectData(state, guid);
  }
  ~ProtocolProject() { rvutSetProjectData(mState, mGuid); }

private:
  int mState = 0;
  GUID mGuid{};
};

// The template's values: the alignment's name, the station as the alignment writes it, the number. A
// name another line of the root has already gets the suffix " (1)".
TEST_F(SampleLineProtocol, DynamicNamesComeFromTheTemplateAndStayUniqueInTheRoot) {
  const AcDbObjectId other = rvsctest::addLine(db, rootId, 80.0);
  {
    AcDbObjectPointer<RvDbSampleLine> opened(other, AcDb::kForWrite);
    opened->setName(u"Трасса: 0+50.00, 3");
  }
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  line->setSampleLineNumber(3);
  line->setIsDynamicName(true);
  line->setNameContent(u"<[Название трассы]>: <[Пикет линии сечения]>, <[Следующий счетчик]>");
  line->updateLine();
  EXPECT_EQ(line->name(), u"Трасса: 0+50.00, 3 (1)");
  // The same values through the feature data, from the line itself.
  RvStFeatureData data;
  RvDbSampleLine::connectToSampleLineNameData(data);
  RvDbSampleLine::fillSampleLineNameData(line.object());
  const RvStFeatureDataProvider provider(data);
  EXPECT_EQ(rvstContentToDisplay(u"<[Следующий счетчик]>/<[Название трассы]>", &provider), u"3/Трасса");
  RvDbSampleLine::clearSampleLineNameData();
  EXPECT_EQ(rvstContentToDisplay(u"<[Следующий счетчик]>", &provider), u"");
  // Without a template the name stays.
  line->setNameContent(u"");
  line->setName(u"Своё");
  line->updateLine();
  EXPECT_EQ(line->name(), u"Своё");
}

// Registered with the root its caller holds open, a line still takes its template's name, unique in
// that root.
TEST_F(SampleLineProtocol, DynamicNamesWithTheRootHeldOpen) {
  {
    AcDbObjectPointer<RvDbSampleLine> first(lineId, AcDb::kForWrite);
    first->setName(u"ПК 0+50.00");
  }
  auto* line = new RvDbSampleLine;
  line->setStation(50.0);
  line->setSectionsId(rootId);
  line->setIsDynamicName(true);
  line->setNameContent(u"ПК <[Пикет линии сечения]>");
  const AcDbObjectId id = rvsctest::appendEntity(db, line);
  AcDbObjectPointer<RvDbSections> root(rootId, AcDb::kForWrite);
  AcDbObjectPointer<RvDbAlignment> alignment(root->alignmentId(), AcDb::kForRead);
  AcDbObjectPointer<RvDbSampleLine> opened(id, AcDb::kForWrite);
  ASSERT_TRUE(opened->updateReferences(root.object(), alignment.object()));
  EXPECT_EQ(opened->name(), u"ПК 0+50.00 (1)");
  EXPECT_EQ(root->lineCount(), 2);
}

// A line of a project gives extents only while its project is the current one and it is not erased
// from it.
TEST_F(SampleLineProtocol, ExtentsOnlyInTheCurrentProject) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  AcDbExtents extents;
  ASSERT_EQ(line->getGeomExtents(extents), Acad::eOk);
  EXPECT_NEAR(extents.minPoint().y, -20.0, kProtocolTol);
  EXPECT_NEAR(extents.maxPoint().y, 10.0, kProtocolTol);
  line->setProjectGUID(kProtocolProject);
  line->setHasProject(true);
  {
    const ProtocolProject none(0, GUID{});
    EXPECT_EQ(line->getGeomExtents(extents), Acad::eNotImplementedYet);
  }
  {
    const ProtocolProject other(1, GUID{7, 7, 7, {7}});
    EXPECT_EQ(line->getGeomExtents(extents), Acad::eNotImplementedYet);
  }
  const ProtocolProject current(1, kProtocolProject);
  EXPECT_EQ(line->getGeomExtents(extents), Acad::eOk);
  line->setErasedFromProject(true);
  EXPECT_EQ(line->getGeomExtents(extents), Acad::eNotImplementedYet);
}

TEST_F(SampleLineProtocol, TheInsertionSnapIsTheCrossingPoint) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForRead);
  AcGePoint3dArray snaps;
  AcDbIntArray geometry;
  ASSERT_EQ(line->getOsnapPoints(AcDb::kOsModeIns, 0, AcGePoint3d(50, 9, 0), AcGePoint3d::kOrigin,
                                 AcGeMatrix3d::kIdentity, snaps, geometry),
            Acad::eOk);
  ASSERT_EQ(snaps.length(), 1);
  EXPECT_EQ(snaps[0], AcGePoint3d(50, 0, 0));
  snaps.removeAll();
  ASSERT_EQ(line->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(50, 9, 0), AcGePoint3d::kOrigin,
                                 AcGeMatrix3d::kIdentity, snaps, geometry),
            Acad::eOk);
  EXPECT_EQ(snaps.length(), 2);
}

// The curve protocol is that of the polyline of the vertices, from the left end (50,10) to (50,-20).
TEST_F(SampleLineProtocol, TheCurveProtocolIsThePolylinesOfTheVertices) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  double start = -1.0, end = -1.0, dist = 0.0;
  ASSERT_EQ(line->getStartParam(start), Acad::eOk);
  ASSERT_EQ(line->getEndParam(end), Acad::eOk);
  EXPECT_EQ(start, 0.0);
  EXPECT_EQ(end, 1.0);
  ASSERT_EQ(line->getDistAtPoint(AcGePoint3d(50, 0, 0), dist), Acad::eOk);
  EXPECT_NEAR(dist, 10.0, kProtocolTol);
  AcGePoint3d at;
  ASSERT_EQ(line->getPointAtDist(25.0, at), Acad::eOk);
  EXPECT_NEAR(at.y, -15.0, kProtocolTol);
  EXPECT_FALSE(line->isClosed());
  EXPECT_TRUE(line->isPlanar());
  AcDbVoidPtrArray pieces;
  EXPECT_EQ(line->getSplitCurves(AcGeDoubleArray{0.5}, pieces), Acad::eOk);
  EXPECT_EQ(pieces.length(), 2);
  for (void* piece : pieces) delete static_cast<AcDbEntity*>(piece);
  pieces.removeAll();
  EXPECT_EQ(line->getSplitCurves(AcGeDoubleArray{5.0}, pieces), Acad::eNotImplementedYet);
  AcArray<void*> models;
  ASSERT_TRUE(line->model2d(models));
  ASSERT_EQ(models.length(), 1);
  std::unique_ptr<AcDbPolyline> model(static_cast<AcDbPolyline*>(models[0]));
  EXPECT_EQ(model->numVerts(), 2u);
  EXPECT_EQ(model->database(), nullptr);
}

// A move reaches the plan polyline only; the next recomputation puts the line back at its station.
TEST_F(SampleLineProtocol, TransformingMovesThePolylineUntilTheNextRecomputation) {
  AcDbObjectPointer<RvDbSampleLine> line(lineId, AcDb::kForWrite);
  ASSERT_EQ(line->transformBy(AcGeMatrix3d::translation(AcGeVector3d(5, 0, 0))), Acad::eOk);
  AcGePoint3d start;
  line->getStartPoint(start);
  EXPECT_NEAR(start.x, 55.0, kProtocolTol);
  EXPECT_EQ(line->station(), 50.0);
  EXPECT_EQ(line->startPoint(), AcGePoint2d(50, 10));
  line->updateLine();
  line->getStartPoint(start);
  EXPECT_NEAR(start.x, 50.0, kProtocolTol);
  AcDbEntity* moved = nullptr;
  ASSERT_EQ(line->getTransformedCopy(AcGeMatrix3d::translation(AcGeVector3d(0, 1, 0)), moved), Acad::eOk);
  std::unique_ptr<AcDbEntity> owned(moved);
  EXPECT_NE(AcDbPolyline::cast(moved), nullptr);
}

TEST_F(SampleLineProtocol, IdentityOfTheClass) {
  RvDbSampleLine line;
  EXPECT_EQ(line.objectTypeName(), u"Линия сечения");
  EXPECT_FALSE(line.isDrawingOnlyObject());
  CLSID id{};
  ASSERT_EQ(line.subGetClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 0x91AB5018u);
  EXPECT_EQ(id.Data2, 0x85E9);
  EXPECT_EQ(id.Data4[7], 0xE1);
  EXPECT_FALSE(line.isValid());
  EXPECT_EQ(line.station(), RvSc::kNoValue);
  EXPECT_EQ(line.crossAngle(), 1.5707963267948966);
  EXPECT_EQ(line.lastNumber(), 1);
  EXPECT_EQ(line.sampleLineNumber(), -1);
  EXPECT_EQ(line.copyFrom(&line), Acad::eOk);
  RvDbSections root;
  EXPECT_EQ(line.copyFrom(&root), Acad::eNotThatKindOfClass);
}

}  // namespace

// The 3D fence's fields, defaults and gate queries, its registration facts, the plain host entities that
// stand for it, copies, and its DWG and DXF records (save and reload keep every field).
#include <gtest/gtest.h>

#include <memory>

#include "../SitePlanTestSupport.h"
#include "FenceTestSupport.h"
#include "RvStFrameworkTypes.h"
#include "dbents.h"
#include "dbfiler.h"
#include "gedwgio.h"
#include "rvtext.h"

namespace fencedatatest {

using namespace rvcvfencetest;
using rvcvtest::readRecord;
using rvcvtest::recordBytes;

using FenceData = rvcvtest::SitePlanDrawingTest;

TEST_F(FenceData, NewFenceHasTheDefaultParametersAndNoGates) {
  RvDb3dFence fence;
  EXPECT_EQ(fence.heightFence(), 2.0);
  EXPECT_EQ(fence.getHeight3d(), 2.0);
  EXPECT_EQ(fence.widthLines(), 0.1);
  EXPECT_EQ(fence.lenthLittleLine(), 0.5);
  EXPECT_EQ(fence.distBetWeenLines(), 3.0);
  EXPECT_EQ(fence.lenthSquare(), 0.5);
  EXPECT_EQ(fence.widthGate2d(), 1.0);
  EXPECT_EQ(fence.countGates(), 0);
  EXPECT_EQ(fence.approximate(), 1.0);
  EXPECT_EQ(fence.approximateArc(), 0.0);
  EXPECT_EQ(fence.typeString(), CString(u"Ограждение"));
  EXPECT_EQ(fence.entityType(), RvSt::kEntityFence);
  EXPECT_EQ(static_cast<int>(fence.entityType()), 507);
  CLSID id{};
  ASSERT_EQ(fence.subGetClassID(&id), Acad::eOk);
  EXPECT_EQ(id.Data1, 0xA2CEC947u);
  EXPECT_EQ(id.Data4[7], 0x72);
  EXPECT_EQ(RvDb3dFence::desc()->myParent(), RvDb3dPolyline::desc());
  EXPECT_EQ(CString(RvDb3dFence::desc()->dxfName()), CString(u"RVDB3DFENCE"));
  // The two names of the height are one value.
  fence.setHeight3d(3.5);
  EXPECT_EQ(fence.heightFence(), 3.5);
}

// Any index outside the gates: 0.0, the origin, nothing stored.
TEST_F(FenceData, GateQueriesOutsideTheGatesAnswerFixedValues) {
  auto fence = fenceThrough({{0, 0, 0}, {10, 0, 0}});
  for (int index : {-1, 0, 1}) {
    EXPECT_EQ(fence->gateWidthByIndex(index), 0.0);
    EXPECT_TRUE(fence->coordinate(index).isEqualTo(AcGePoint3d::kOrigin));
    fence->setGateByIndex(index, 4.0);
  }
  EXPECT_EQ(fence->countGates(), 0);
  int flag = 0;
  ASSERT_EQ(fence->addGate(AcGePoint3d(4, 1, 0), 1.0, flag), 1);
  EXPECT_TRUE(fence->coordinate(0).isEqualTo(AcGePoint3d(4, 0, 0)));
  for (int index : {-1, 1, 7}) {
    EXPECT_EQ(fence->gateWidthByIndex(index), 0.0);
    EXPECT_TRUE(fence->coordinate(index).isEqualTo(AcGePoint3d::kOrigin));
    fence->setGateByIndex(index, 4.0);
  }
  EXPECT_EQ(fence->gateWidthByIndex(0), 1.0);
  // Within the list the width is stored without the clearance checks.
  fence->setGateByIndex(0, 30.0);
  EXPECT_EQ(fence->gateWidthByIndex(0), 30.0);
}

TEST_F(FenceData, PlanAndSpaceModelsAreHostPolylinesOnTheFencesLayer) {
  auto fence = fullFence();
  const AcDbObjectId layer = db()->layerZero();
  fence->setLayer(layer);
  AcArray<void*> plan, space;
  ASSERT_TRUE(fence->model2d(plan));
  ASSERT_TRUE(fence->model3d(space));
  ASSERT_EQ(plan.length(), 1);
  ASSERT_EQ(space.length(), 1);
  std::unique_ptr<AcDbPolyline> flat(static_cast<AcDbPolyline*>(plan[0]));
  std::unique_ptr<AcDb3dPolyline> poly(static_cast<AcDb3dPolyline*>(space[0]));
  EXPECT_EQ(flat->numVerts(), 4u);
  EXPECT_EQ(flat->layerId(), layer);
  EXPECT_EQ(poly->layerId(), layer);
  EXPECT_FALSE(poly->isClosed());
  // A closed fence's sample points end where they start.
  auto ring = fenceThrough({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, true);
  AcArray<void*> closed;
  ASSERT_TRUE(ring->model3d(closed));
  std::unique_ptr<AcDb3dPolyline> loop(static_cast<AcDb3dPolyline*>(closed[0]));
  EXPECT_TRUE(loop->isClosed());
}

TEST_F(FenceData, CloneKeepsTheGatesAndEveryParameter) {
  auto fence = fullFence();
  std::unique_ptr<AcRxObject> made(fence->clone());
  auto* copy = RvDb3dFence::cast(made.get());
  ASSERT_NE(copy, nullptr);
  expectSameFence(*copy, *fence);
  RvDb3dFence constructed(*fence);
  expectSameFence(constructed, *fence);
}

TEST_F(FenceData, DwgRecordKeepsEveryFieldAndRefusesANewerVersion) {
  auto fence = fullFence();
  const std::string bytes = recordBytes(*fence, db());
  RvDb3dFence read;
  ASSERT_EQ(readRecord(read, bytes, db()), Acad::eOk);
  expectSameFence(read, *fence);
  EXPECT_EQ(read.linetypeScale(), 2.0);
  EXPECT_EQ(recordBytes(read, db()), bytes);

  // The version follows the base's fields.
  AcDbBinaryDwgFiler base(AcDb::kFileFiler, db());
  fence->RvDb3dPolyline::dwgOutFields(&base);
  base.writeUInt16(3);
  fence->dwgOutFields(&base);
  const std::string newer(reinterpret_cast<const char*>(base.data()), base.size());
  RvDb3dFence refused;
  EXPECT_EQ(readRecord(refused, newer, db()), Acad::eMakeMeProxy);
  EXPECT_EQ(static_cast<int>(Acad::eMakeMeProxy), 301);
  EXPECT_EQ(refused.countGates(), 0);
  EXPECT_EQ(refused.heightFence(), 2.0);
}

// A record of version 1 holds the height and the gates; the other parameters keep the defaults.
TEST_F(FenceData, HandBuiltVersionOneRecordRestoresTheHeightAndTheGates) {
  auto geometry = fenceThrough({{0, 0, 0}, {10, 0, 0}});
  AcDbBinaryDwgFiler out(AcDb::kFileFiler, db());
  geometry->RvDb3dPolyline::dwgOutFields(&out);
  out.writeUInt16(1);
  out.writeDouble(4.5);
  AcGeDoubleArray params, widths;
  params.append(0.25);
  params.append(0.75);
  widths.append(1.5);
  widths.append(0.5);
  AcGeDwgIO::outFields(&out, params);
  AcGeDwgIO::outFields(&out, widths);
  const std::string bytes(reinterpret_cast<const char*>(out.data()), out.size());
  RvDb3dFence read;
  ASSERT_EQ(readRecord(read, bytes, db()), Acad::eOk);
  EXPECT_EQ(read.heightFence(), 4.5);
  ASSERT_EQ(read.countGates(), 2);
  EXPECT_TRUE(read.coordinate(0).isEqualTo(AcGePoint3d(2.5, 0, 0)));
  EXPECT_TRUE(read.coordinate(1).isEqualTo(AcGePoint3d(7.5, 0, 0)));
  EXPECT_EQ(read.gateWidthByIndex(0), 1.5);
  EXPECT_EQ(read.gateWidthByIndex(1), 0.5);
  const RvDb3dFence fresh;
  EXPECT_EQ(read.widthLines(), fresh.widthLines());
  EXPECT_EQ(read.lenthLittleLine(), fresh.lenthLittleLine());
  EXPECT_EQ(read.distBetWeenLines(), fresh.distBetWeenLines());
  EXPECT_EQ(read.lenthSquare(), fresh.lenthSquare());
  EXPECT_EQ(read.widthGate2d(), fresh.widthGate2d());
}

std::string fenceDxfText(const RvDb3dFence& fence, AcDbDatabase* db) {
  AcDbDxfFiler out(db);
  EXPECT_EQ(fence.dxfOutFields(&out), Acad::eOk);
  return rv::toUtf8(out.text());
}

Acad::ErrorStatus readFenceDxf(RvDb3dFence& fence, const std::string& text, AcDbDatabase* db) {
  const std::u16string wide = rv::fromUtf8(text);
  AcDbDxfFiler in(wide.c_str(), db);
  return fence.dxfInFields(&in);
}

// The DXF record carries every parameter and gate; one that ends after the height (as the first writers
// wrote it) still reads, with the other parameters as they were.
TEST_F(FenceData, DxfRecordKeepsEveryParameterAndGateAndAHeightOnlyRecordReads) {
  auto fence = fullFence();
  const std::string text = fenceDxfText(*fence, db());
  RvDb3dFence read;
  ASSERT_EQ(readFenceDxf(read, text, db()), Acad::eOk);
  expectSameFence(read, *fence);

  const size_t tail = text.find(" 41\n", text.find("RvDb3dFence"));
  ASSERT_NE(tail, std::string::npos);
  RvDb3dFence heightOnly;
  ASSERT_EQ(readFenceDxf(heightOnly, text.substr(0, tail), db()), Acad::eOk);
  EXPECT_EQ(heightOnly.heightFence(), 2.5);
  EXPECT_EQ(heightOnly.widthLines(), 0.1);
  EXPECT_EQ(heightOnly.countGates(), 0);

  // A newer version is refused.
  std::string newer = text;
  const size_t version = newer.find("RvDb3dFence\n 70\n");
  ASSERT_NE(version, std::string::npos);
  newer.replace(newer.find('\n', version + 16) - 1, 1, "3");
  RvDb3dFence refused;
  EXPECT_EQ(readFenceDxf(refused, newer, db()), Acad::eMakeMeProxy);
  EXPECT_EQ(refused.heightFence(), 2.0);
}

// A record whose fence part does not begin with the version group is refused with the filer's message,
// a line of its own on the command line, and the fence keeps its height.
TEST_F(FenceData, ADxfRecordWithoutItsVersionGroupIsRefusedWithTheMessage) {
  std::string text = fenceDxfText(*fullFence(), db());
  const size_t version = text.find("RvDb3dFence\n 70\n");
  ASSERT_NE(version, std::string::npos);
  text.replace(version + 12, 4, " 71\n");
  const std::u16string wide = rv::fromUtf8(text);
  AcDbDxfFiler in(wide.c_str(), db());
  RvDb3dFence refused;
  EXPECT_EQ(refused.dxfInFields(&in), Acad::eInvalidDxfCode);
  EXPECT_EQ(std::u16string(in.errorMessage()), u"\nError: expected object version group code 70");
  EXPECT_EQ(refused.heightFence(), 2.0);
}

}  // namespace fencedatatest

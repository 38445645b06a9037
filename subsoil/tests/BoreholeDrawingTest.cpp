// The borehole style's marker sizes and shapes, and the borehole in plan and 3D: extents, label anchors
// and values, cylinders, grip, snaps, LIST and filing of the style.
#include "GeologyTestSupport.h"

#include <cmath>
#include <functional>
#include <sstream>

#include "RvDbGeologyBoreholeStyle.h"
#include "RvDbLabelStyle.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "RvGoTypes.h"
#include "acdocman.h"
#include "aced.h"
#include "acedads.h"
#include "acutads.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbgrip.h"
#include "dbsymtb.h"
#include "geplane.h"
#include "dbobjptr.h"
#include "girecord.h"
#include "gisvg.h"
#include "rvedinput.h"
#include "rvobServices.h"

using rvgotest::GeologyDrawingTest;

namespace {

// A style whose protected drawing steps the tests call directly.
class ProbedBoreholeStyle : public RvDbGeologyBoreholeStyle {
public:
  bool base(const AcGePoint3d& p, double r, AcGiWorldDraw* d) const { return drawBaseMarker(p, r, d); }
  bool additional(const AcGePoint3d& p, double r, AcGiWorldDraw* d) const { return drawAdditionalMarker(p, r, d); }
};

// Every point of the primitive's outline lies at the distance from the centre.
void expectOnCircle(const RvGiPrimitive& prim, const AcGePoint3d& centre, double radius) {
  const std::vector<AcGePoint3d> points = prim.outline(1e-4);
  ASSERT_FALSE(points.empty());
  for (const AcGePoint3d& p : points) EXPECT_NEAR(p.distanceTo(centre), radius, 1e-9);
}

void expectPoint(const AcGePoint3d& p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, 1e-6);
  EXPECT_NEAR(p.y, y, 1e-6);
  EXPECT_NEAR(p.z, z, 1e-6);
}

struct VarRestore {
  explicit VarRestore(const ACHAR* name) : name(name) { acedGetVar(name, &old); }
  ~VarRestore() { acedSetVar(name, &old); }
  const ACHAR* name;
  resbuf old{};
};

void setViewSize(double size) {
  resbuf rb{};
  rb.restype = RTREAL;
  rb.resval.rreal = size;
  acedSetVar(u"VIEWSIZE", &rb);
}

class BoreholeStyleDraw : public GeologyDrawingTest {
protected:
  RvGiDisplayList list;
  RvGiRecordingContext context{list};
  AcGePoint3d origin{10, 20, 100};
};

TEST_F(BoreholeStyleDraw, NewStyleDrawsPlusAndCircleOfSizePointThree) {
  ProbedBoreholeStyle style;
  ASSERT_TRUE(style.base(origin, 0.0, context.worldDraw()));
  ASSERT_EQ(list.size(), 2u);
  expectPoint(list[0].points[0], 10.3, 20, 100);
  expectPoint(list[0].points[1], 9.7, 20, 100);
  expectPoint(list[1].points[0], 10, 20.3, 100);
  expectPoint(list[1].points[1], 10, 19.7, 100);
  EXPECT_EQ(list[0].traits.fillType, kAcGiFillAlways);
  list.clear();
  ASSERT_TRUE(style.additional(origin, 0.0, context.worldDraw()));
  ASSERT_FALSE(list.primitives().empty());
  for (const RvGiPrimitive& prim : list.primitives()) expectOnCircle(prim, origin, 0.15);
}

TEST_F(BoreholeStyleDraw, CrossIsThePlusTurnedByAQuarterPi) {
  ProbedBoreholeStyle style;
  style.setMarkerType(RvGo::kMarkerCross);
  ASSERT_TRUE(style.base(AcGePoint3d::kOrigin, 0.0, context.worldDraw()));
  ASSERT_EQ(list.size(), 2u);
  expectPoint(list[0].points[0], 0.212132, 0.212132, 0);
  expectPoint(list[0].points[1], -0.212132, -0.212132, 0);
}

// Unequal x and y scales: the borehole's cross is the plus turned by π/4, arms 2w and 2h long. Size 2
// scaled by (1, 3) gives w = 1 and h = 3: (2, 0) and (0, 6) turned by 45 degrees are (√2, √2) and (-3√2,
// 3√2) about the mouth. A size type outside 0 to 3 gives half sizes 0: the plus draws both arms at the
// mouth and succeeds, and the ellipse of no extent is left out.
TEST_F(BoreholeStyleDraw, CrossOfUnequalScalesIsTheTurnedPlusAndAnUnknownSizeDrawsAtTheMouth) {
  ProbedBoreholeStyle style;
  style.setMarkerType(RvGo::kMarkerCross);
  style.setMarkerSizeType(RvGo::kMarkerSizeScaled);
  ASSERT_TRUE(style.setMarkerSize(2.0));
  style.setMarkerScale(1, 3, 1);
  ASSERT_TRUE(style.base(origin, 0.0, context.worldDraw()));
  ASSERT_EQ(list.size(), 2u);
  const double r = std::sqrt(2.0);
  expectPoint(list[0].points[0], 10 + r, 20 + r, 100);
  expectPoint(list[0].points[1], 10 - r, 20 - r, 100);
  expectPoint(list[1].points[0], 10 - 3 * r, 20 + 3 * r, 100);
  expectPoint(list[1].points[1], 10 + 3 * r, 20 - 3 * r, 100);
  list.clear();

  style.setMarkerType(RvGo::kMarkerPlus);
  style.setMarkerSizeType(static_cast<RvGo::MarkerSizeType>(9));
  EXPECT_TRUE(style.base(origin, 0.0, context.worldDraw()));
  EXPECT_TRUE(style.additional(origin, 0.0, context.worldDraw()));
  ASSERT_EQ(list.size(), 2u);
  for (const RvGiPrimitive& arm : list.primitives()) {
    ASSERT_EQ(arm.points.size(), 2u);
    expectPoint(arm.points[0], 10, 20, 100);
    expectPoint(arm.points[1], 10, 20, 100);
  }
}

TEST_F(BoreholeStyleDraw, ScaledSizeGivesFrameAndUprightEllipse) {
  ProbedBoreholeStyle style;
  style.setMarkerSizeType(RvGo::kMarkerSizeScaled);
  ASSERT_TRUE(style.setMarkerSize(2.0));
  style.setMarkerScale(1, 3, 1);
  style.setAdditionalMarkerType(RvDbGeologyBoreholeStyle::kAdditionalFrame |
                                RvDbGeologyBoreholeStyle::kAdditionalEllipse);
  ASSERT_TRUE(style.additional(AcGePoint3d::kOrigin, 0.0, context.worldDraw()));
  ASSERT_GE(list.size(), 2u);
  const std::vector<AcGePoint3d>& frame = list[0].points;
  ASSERT_EQ(frame.size(), 5u);
  expectPoint(frame[0], -1, -3, 0);
  expectPoint(frame[2], 1, 3, 0);
  // The ellipse x^2/1 + y^2/9 = 1: major axis (0, 3), ratio 1/3.
  double top = 0.0;
  for (size_t i = 1; i < list.size(); ++i)
    for (const AcGePoint3d& p : list[i].outline(1e-4)) {
      EXPECT_NEAR(p.x * p.x + p.y * p.y / 9.0, 1.0, 1e-6);
      top = std::max(top, p.y);
    }
  EXPECT_NEAR(top, 3.0, 1e-6);
}

TEST_F(BoreholeStyleDraw, SizeRulesByType) {
  VarRestore restore(u"VIEWSIZE");
  ASSERT_TRUE(rvobSetOutputScale(50.0, &db));
  struct Case {
    RvGo::MarkerSizeType type;
    double viewSize;
    double arm;  // the plus arm: twice the half size
  };
  const Case cases[] = {{RvGo::kMarkerSizeOutputScaled, 100.0, 15.0},  // half size 7.5
                        {RvGo::kMarkerSizeViewPercent, 200.0, 0.3}};   // half size 0.15
  for (const Case& c : cases) {
    setViewSize(c.viewSize);
    ProbedBoreholeStyle style;
    style.setMarkerSizeType(c.type);
    list.clear();
    ASSERT_TRUE(style.base(AcGePoint3d::kOrigin, 0.0, context.worldDraw()));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_NEAR(list[0].points[0].x, c.arm, 1e-9) << c.type;
  }
}

TEST_F(BoreholeStyleDraw, WithoutViewSizeOnlyTheDotDraws) {
  ProbedBoreholeStyle style;
  style.setMarkerSizeType(RvGo::kMarkerSizeViewPercent);
  rvedWithdrawSysVar(u"VIEWSIZE", true);
  EXPECT_FALSE(style.base(origin, 0.0, context.worldDraw()));
  EXPECT_FALSE(style.additional(origin, 0.0, context.worldDraw()));
  style.setMarkerType(RvGo::kMarkerTick);
  EXPECT_FALSE(style.base(origin, 0.0, context.worldDraw()));
  EXPECT_EQ(list.size(), 0u);
  style.setMarkerType(RvGo::kMarkerDot);
  EXPECT_TRUE(style.base(origin, 0.0, context.worldDraw()));
  rvedWithdrawSysVar(u"VIEWSIZE", false);
  ASSERT_EQ(list.size(), 1u);
  expectPoint(list[0].points[0], 10, 20, 100);
  expectPoint(list[0].points[1], 10, 20, 100);
}

TEST_F(BoreholeStyleDraw, SizeZeroOrNoMarkersDrawNothing) {
  ProbedBoreholeStyle style;
  EXPECT_FALSE(style.setMarkerSize(-1.0));
  EXPECT_DOUBLE_EQ(style.markerSize(), 0.3);
  ASSERT_TRUE(style.setMarkerSize(0.0));
  EXPECT_TRUE(style.base(origin, 0.0, context.worldDraw()));
  EXPECT_TRUE(style.additional(origin, 0.0, context.worldDraw()));
  ProbedBoreholeStyle none;
  none.setMarkerType(RvGo::kMarkerNone);
  none.setAdditionalMarkerType(0);
  EXPECT_TRUE(none.base(origin, 0.0, context.worldDraw()));
  EXPECT_TRUE(none.additional(origin, 0.0, context.worldDraw()));
  EXPECT_EQ(list.size(), 0u);
}

TEST_F(BoreholeStyleDraw, BlockMustBeABlockOfTheDrawingAndCopiesAreChecked) {
  ProbedBoreholeStyle style;
  EXPECT_FALSE(style.setMarkerBlock(db.layerZero()));
  EXPECT_TRUE(style.markerBlock().isNull());
  EXPECT_TRUE(style.setMarkerBlock(db.currentSpaceId()));
  RvDbGeologyBoreholeStyle copy;
  EXPECT_EQ(copy.copyFrom(nullptr), Acad::eNullObjectPointer);
  EXPECT_EQ(copy.copyFrom(&copy), Acad::eOk);
  RvDbGeologyBorehole notAStyle;
  EXPECT_EQ(copy.copyFrom(&notAStyle), Acad::eNotThatKindOfClass);
  EXPECT_EQ(copy.copyFrom(&style), Acad::eOk);
  EXPECT_EQ(copy.markerBlock(), style.markerBlock());
}

TEST_F(GeologyDrawingTest, BoreholeStyleComponentsAndFiling) {
  RvDbGeologyBoreholeStyle style;
  ASSERT_EQ(style.displayStyle2dCount(), 2);
  ASSERT_EQ(style.displayStyle3dCount(), 2);
  EXPECT_EQ(style.display2dMarker()->name(), CString(u"Условный знак"));
  EXPECT_EQ(style.display2dView3d()->name(), CString(u"3D отображение"));
  EXPECT_TRUE(style.display2dMarker()->visible());
  EXPECT_FALSE(style.display2dView3d()->visible());
  EXPECT_TRUE(style.display3dView3d()->visible());

  style.setMarkerType(RvGo::kMarkerTick);
  style.setAdditionalMarkerType(3);
  style.setMarkerRotationType(RvGo::kMarkerRotationUcs);
  style.setMarkerRotation(0.5);
  style.setUseIndividualMarkerRotation(true);
  style.setMarkerSizeType(RvGo::kMarkerSizeScaled);
  style.setMarkerSize(1.25);
  style.setMarkerScale(2, 3, 4);
  style.setMarkerForm(RvGo::kMarkerFormBlock);
  style.setMarkerBlock(db.currentSpaceId());
  style.setUseClassColor(false);
  RvDbGeologyBoreholeStyle back;
  ASSERT_EQ(rvgotest::readRecord(back, rvgotest::recordBytes(style, &db), &db), Acad::eOk);
  EXPECT_EQ(back.markerType(), RvGo::kMarkerTick);
  EXPECT_EQ(back.additionalMarkerType(), 3);
  EXPECT_EQ(back.markerRotationType(), RvGo::kMarkerRotationUcs);
  EXPECT_DOUBLE_EQ(back.markerRotation(), 0.5);
  EXPECT_TRUE(back.useIndividualMarkerRotation());
  EXPECT_EQ(back.markerSizeType(), RvGo::kMarkerSizeScaled);
  EXPECT_DOUBLE_EQ(back.markerSize(), 1.25);
  EXPECT_EQ(back.markerScale(), AcGeScale3d(2, 3, 4));
  EXPECT_EQ(back.markerForm(), RvGo::kMarkerFormBlock);
  EXPECT_EQ(back.markerBlock(), style.markerBlock());
  EXPECT_FALSE(back.useClassColor());
  EXPECT_EQ(rvgotest::recordBytes(back, &db), rvgotest::recordBytes(style, &db));
}

// ---- the borehole ----

class BoreholeDraw : public GeologyDrawingTest {
protected:
  void SetUp() override {
    GeologyDrawingTest::SetUp();
    branch = rvgotest::addGeologyBranch(db, false);
    site = rvgotest::addSite(db);
    e1 = rvgotest::addElement(db, site, u"ИГЭ-1");
    e2 = rvgotest::addElement(db, site, u"ИГЭ-2");
    styleId = rvgotest::addOwnedEntry(db, branch.folders[RvGo::kStyleBoreholeObject], u"Маркер",
                                      new RvDbGeologyBoreholeStyle);
    boreholeId = rvgotest::addBorehole(db, site, u"С-1", AcGePoint3d(10, 20, 100), {{e1, 2.0}, {e2, 3.0}});
    AcDbObjectPointer<RvDbGeologyBorehole> b(boreholeId, AcDb::kForWrite);
    b->setStyleId(styleId);
  }
  // Draws the borehole as the host does, in plan or in a shaded view.
  void draw(bool plan) {
    list.clear();
    RvGiRecordingOptions options;
    options.regenType = plan ? kAcGiStandardDisplay : kAcGiHideOrShadeCommand;
    RvGiRecordingContext context(list, options);
    AcDbObjectPointer<RvDbGeologyBorehole> b(boreholeId, AcDb::kForRead);
    ASSERT_EQ(b.openStatus(), Acad::eOk);
    context.draw(b.object());
  }
  rvgotest::GeologyBranch branch;
  AcDbObjectId site, e1, e2, styleId, boreholeId;
  RvGiDisplayList list;
};

TEST_F(BoreholeDraw, ExtentsSpanTheMarkerAndTheDepth) {
  AcDbObjectPointer<RvDbGeologyBorehole> b(boreholeId, AcDb::kForRead);
  AcDbExtents extents;
  ASSERT_EQ(b->getGeomExtents(extents), Acad::eOk);
  expectPoint(extents.minPoint(), 9.85, 19.85, 95);
  expectPoint(extents.maxPoint(), 10.15, 20.15, 100);
}

TEST_F(BoreholeDraw, ErasedStyleDrawsNothingAndHasNoExtents) {
  {
    AcDbObjectPointer<RvDbGeologyBoreholeStyle> style(styleId, AcDb::kForWrite);
    ASSERT_EQ(style->erase(), Acad::eOk);
  }
  draw(true);
  EXPECT_EQ(list.size(), 0u);
  AcDbObjectPointer<RvDbGeologyBorehole> b(boreholeId, AcDb::kForRead);
  AcDbExtents extents;
  EXPECT_EQ(b->getGeomExtents(extents), Acad::eNotImplementedYet);
}

// Every answer of the borehole that has nothing to give is status 1 (eNotImplementedYet): extents without
// a style or without a marker size (a size by the view's height while the host gives none), the snap of
// the label's marker, and both intersections.
TEST_F(BoreholeDraw, WhatHasNothingToGiveAnswersStatusOne) {
  ASSERT_EQ(static_cast<int>(Acad::eNotImplementedYet), 1);
  {
    AcDbObjectPointer<RvDbGeologyBoreholeStyle> style(styleId, AcDb::kForWrite);
    style->setMarkerSizeType(RvGo::kMarkerSizeViewPercent);
  }
  AcDbObjectPointer<RvDbGeologyBorehole> b(boreholeId, AcDb::kForRead);
  AcDbExtents extents;
  AcGePoint3dArray points;
  AcDbIntArray ids;
  const AcGeMatrix3d view;
  const AcDbLine line(AcGePoint3d(0, 0, 100), AcGePoint3d(20, 40, 100));
  const struct {
    const char* what;
    std::function<Acad::ErrorStatus()> ask;
  } cases[] = {
      {"extents without a marker size",
       [&] {
         rvedWithdrawSysVar(u"VIEWSIZE", true);
         const Acad::ErrorStatus status = b->getGeomExtents(extents);
         rvedWithdrawSysVar(u"VIEWSIZE", false);
         return status;
       }},
      {"the label's snap",
       [&] {
         return b->getOsnapPoints(AcDb::kOsModeIns, RvDbGeologyBorehole::gsMarkerLabel, AcGePoint3d(), AcGePoint3d(),
                                  view, points, ids);
       }},
      {"an intersection", [&] { return b->intersectWith(&line, AcDb::kOnBothOperands, points); }},
      {"an intersection in a plane",
       [&] { return b->intersectWith(&line, AcDb::kExtendBoth, AcGePlane::kXYPlane, points); }},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.ask(), Acad::eNotImplementedYet) << c.what;
    EXPECT_EQ(points.length(), 0) << c.what;
  }
}

TEST_F(BoreholeDraw, OutsidePlanLayersAreCylinders) {
  draw(false);
  // The marker circle at the mouth, then one circle per layer at its bottom, thick as the layer.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].kind, RvGiPrimitive::kCircle);
  expectPoint(list[0].center, 10, 20, 100);
  EXPECT_NEAR(list[0].radius, 0.15, 1e-12);
  const double bottoms[2] = {98, 95}, powers[2] = {2, 3};
  for (int i = 0; i < 2; ++i) {
    const RvGiPrimitive& cylinder = list[1 + i];
    expectOnCircle(cylinder, AcGePoint3d(10, 20, bottoms[i]), 0.15);
    EXPECT_DOUBLE_EQ(cylinder.traits.thickness, powers[i]);
    EXPECT_NEAR(cylinder.extrusion.z, powers[i], 1e-12);
  }
}

TEST_F(BoreholeDraw, GripMovesTheMouthAndTheElevation) {
  AcDbObjectPointer<RvDbGeologyBorehole> b(boreholeId, AcDb::kForWrite);
  AcDbGripDataPtrArray grips;
  ASSERT_EQ(b->getGripPoints(grips, 1.0, 3, AcGeVector3d::kZAxis, 0), Acad::eOk);
  ASSERT_EQ(grips.length(), 1);
  expectPoint(grips[0]->gripPoint(), 10, 20, 100);
  AcDbVoidPtrArray data;
  data.append(grips[0]->appData());
  for (AcDbGripData* grip : grips) delete grip;
  ASSERT_EQ(b->moveGripPointsAt(data, AcGeVector3d(1, 2, 0.5), 0), Acad::eOk);
  expectPoint(b->position(), 11, 22, 100.5);
  int someData = 0;
  AcDbVoidPtrArray foreign;
  foreign.append(&someData);
  b->moveGripPointsAt(foreign, AcGeVector3d(1, 1, 1), 0);
  expectPoint(b->position(), 11, 22, 100.5);
}

TEST_F(BoreholeDraw, SnapsAndIntersections) {
  AcDbObjectPointer<RvDbGeologyBorehole> b(boreholeId, AcDb::kForRead);
  AcGePoint3dArray points;
  AcDbIntArray ids;
  const AcGeMatrix3d view;
  ASSERT_EQ(b->getOsnapPoints(AcDb::kOsModeIns, 0, AcGePoint3d(), AcGePoint3d(), view, points, ids), Acad::eOk);
  ASSERT_EQ(points.length(), 1);
  expectPoint(points[0], 10, 20, 100);
  points.setLogicalLength(0);
  b->getOsnapPoints(AcDb::kOsModeEnd, 0, AcGePoint3d(), AcGePoint3d(), view, points, ids);
  EXPECT_EQ(points.length(), 0);
  EXPECT_EQ(b->getOsnapPoints(AcDb::kOsModeIns, RvDbGeologyBorehole::gsMarkerLabel, AcGePoint3d(), AcGePoint3d(), view,
                              points, ids),
            Acad::eNotImplementedYet);
  EXPECT_EQ(points.length(), 0);
  EXPECT_EQ(b->intersectWith(b.object(), AcDb::kOnBothOperands, points), Acad::eNotImplementedYet);
}

TEST_F(BoreholeDraw, LabelValuesAndAnchors) {
  const AcDbObjectId aquifer = rvgotest::addAquifer(db, site, u"Горизонт 1");
  {
    AcDbObjectPointer<RvDbGeologyBorehole> b(boreholeId, AcDb::kForWrite);
    b->aquiferAppend(aquifer, 3.0);
    b->setBoreholeType(static_cast<RvGo::BoreholeType>(0));
  }
  draw(true);
  AcDbObjectPointer<RvDbGeologyBorehole> b(boreholeId, AcDb::kForRead);
  AcDbObjectPointer<RvDbGeologyBoreholeStyle> style(styleId, AcDb::kForRead);
  const RvDbGeologyBorehole::LayoutData drawn = b->labelLayoutData(style.object());
  const RvDbGeologyBorehole::LayoutData* context = &drawn;
  AcGePoint2d p;
  ASSERT_EQ(RvDbGeologyBorehole::layout_FeatureGetLocation(context, 12, p, nullptr), 1);
  EXPECT_NEAR(p.x, 10.15, 1e-12);
  EXPECT_NEAR(p.y, 20.15, 1e-12);
  ASSERT_EQ(RvDbGeologyBorehole::layout_FeatureGetLocation(context, 14, p, nullptr), 1);
  EXPECT_EQ(p, AcGePoint2d(10, 20));
  EXPECT_EQ(RvDbGeologyBorehole::layout_FeatureGetLocation(context, 19, p, nullptr), 0);
  COleVariant value;
  ASSERT_EQ(RvDbGeologyBorehole::layout_FeatureGetValue(context, u"Уровень грунтовых вод", value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, 97.0);
  ASSERT_EQ(RvDbGeologyBorehole::layout_FeatureGetValue(context, u"Глубина", value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.dblVal, 5.0);
  EXPECT_EQ(RvDbGeologyBorehole::layout_FeatureGetValue(context, u"глубина", value, nullptr), 0);
  AcGeVector2d direction;
  EXPECT_EQ(RvDbGeologyBorehole::layout_FeatureGetDirection(context, direction), 1);
  EXPECT_EQ(direction, AcGeVector2d::kXAxis);
  context = nullptr;
  EXPECT_EQ(RvDbGeologyBorehole::layout_FeatureGetValue(context, u"Глубина", value, nullptr), 0);
}

TEST_F(BoreholeDraw, ListPrintsLineByLine) {
  const AcDbObjectId aquifer = rvgotest::addAquifer(db, site, u"Горизонт 1");
  {
    AcDbObjectPointer<RvDbGeologyBorehole> b(boreholeId, AcDb::kForWrite);
    b->aquiferAppend(aquifer, 3.0);
  }
  std::ostringstream out;
  acutSetPrintStream(&out);
  {
    AcDbObjectPointer<RvDbGeologyBorehole> b(boreholeId, AcDb::kForRead);
    b->list();
  }
  acutSetPrintStream(nullptr);
  const std::string text = out.str();
  const size_t start = text.find("ВЫРАБОТКА №: С-1");
  ASSERT_NE(start, std::string::npos) << text;
  const std::string tail = text.substr(start);
  EXPECT_NE(tail.find("\n  Координаты: "), std::string::npos);
  EXPECT_NE(tail.find("\n  Отметка: "), std::string::npos);
  EXPECT_NE(tail.find("\n\n  ИГЭ:\n  \t1: ИГЭ-1 (мощность = "), std::string::npos) << tail;
  EXPECT_NE(tail.find("\n  \t2: ИГЭ-2 (мощность = "), std::string::npos);
  EXPECT_NE(tail.find("\n\n  ВОДОНОСНЫЕ ГОРИЗОНТЫ:\n  \t1: Горизонт 1 (отметка = 97"), std::string::npos) << tail;
}

TEST_F(BoreholeDraw, PlanPictureAsSvg) {
  draw(true);
  // The plus (two segments) and the circle of radius 0.15.
  ASSERT_GE(list.size(), 3u);
  expectPoint(list[0].points[0], 10.3, 20, 100);
  expectOnCircle(list[2], AcGePoint3d(10, 20, 100), 0.15);
  const std::string svg = rvgiToSvg(list);
  EXPECT_NE(svg.find("<svg"), std::string::npos);
}

TEST_F(BoreholeDraw, AMarkerThatRecordsNoBoxAnchorsAtItsOwnMouth) {
  draw(true);  // the first borehole records its box about (10, 20)
  auto* hidden = new RvDbGeologyBoreholeStyle;
  hidden->display2dMarker()->setVisible(false);
  const AcDbObjectId hiddenId =
      rvgotest::addOwnedEntry(db, branch.folders[RvGo::kStyleBoreholeObject], u"Без знака", hidden);
  const AcDbObjectId other = rvgotest::addBorehole(db, site, u"С-2", AcGePoint3d(50, 60, 90), {{e1, 1.0}});
  {
    AcDbObjectPointer<RvDbGeologyBorehole> b(other, AcDb::kForWrite);
    b->setStyleId(hiddenId);
  }
  RvGiRecordingContext context(list);
  AcDbObjectPointer<RvDbGeologyBorehole> b(other, AcDb::kForRead);
  context.draw(b.object());
  AcDbObjectPointer<RvDbGeologyBoreholeStyle> style(hiddenId, AcDb::kForRead);
  const RvDbGeologyBorehole::LayoutData drawn = b->labelLayoutData(style.object());
  AcGePoint2d p;
  ASSERT_EQ(RvDbGeologyBorehole::layout_FeatureGetLocation(&drawn, 12, p, nullptr), 1);
  EXPECT_EQ(p, AcGePoint2d(50, 60));
}

TEST_F(BoreholeDraw, UcsRotationTurnsTheMarkerWithTheUcs) {
  {
    AcDbObjectPointer<RvDbGeologyBoreholeStyle> style(styleId, AcDb::kForWrite);
    style->setMarkerRotationType(RvGo::kMarkerRotationUcs);
    style->setAdditionalMarkerType(0);
  }
  // The UCS's X axis is the world Y axis: an angle of 0 in the UCS is a quarter turn in the world.
  // The UCS is the current document's.
  AcApDocument* doc = nullptr;
  ASSERT_EQ(acDocManager->newDocument(doc), Acad::eOk);
  AcGeMatrix3d ucs;
  ucs.setCoordSystem(AcGePoint3d(5, 5, 0), AcGeVector3d::kYAxis, -AcGeVector3d::kXAxis, AcGeVector3d::kZAxis);
  EXPECT_EQ(acedSetCurrentUCS(ucs), Acad::eOk);
  draw(true);
  acedSetCurrentUCS(AcGeMatrix3d::kIdentity);
  acDocManager->closeDocument(doc);
  acdbHostApplicationServices()->setWorkingDatabase(&db);
  ASSERT_EQ(list.size(), 2u);
  expectPoint(list[0].points[0], 10, 20.3, 100);
  expectPoint(list[0].points[1], 10, 19.7, 100);
}

TEST_F(BoreholeDraw, BlockMarkerDrawsUnscaledButMeasuresAtItsScale) {
  AcDbBlockTable* table = nullptr;
  ASSERT_EQ(db.getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  auto* record = new AcDbBlockTableRecord;
  record->setName(u"Знак выработки");
  AcDbObjectId blockId;
  ASSERT_EQ(table->add(blockId, record), Acad::eOk);
  table->close();
  auto* line = new AcDbLine(AcGePoint3d(-1, -1, 0), AcGePoint3d(1, 1, 0));
  AcDbObjectId lineId;
  ASSERT_EQ(record->appendAcDbEntity(lineId, line), Acad::eOk);
  line->close();
  record->close();
  {
    AcDbObjectPointer<RvDbGeologyBoreholeStyle> style(styleId, AcDb::kForWrite);
    style->setMarkerForm(RvGo::kMarkerFormBlock);
    ASSERT_TRUE(style->setMarkerBlock(blockId));
    style->setMarkerScale(2, 2, 2);
  }
  draw(true);
  AcGePoint3d low, high;
  ASSERT_TRUE(list.extents(low, high));
  EXPECT_NEAR(low.x, 9.0, 1e-9);
  EXPECT_NEAR(high.y, 21.0, 1e-9);
  AcDbObjectPointer<RvDbGeologyBorehole> b(boreholeId, AcDb::kForRead);
  AcDbExtents extents;
  ASSERT_EQ(b->getGeomExtents(extents), Acad::eOk);
  EXPECT_NEAR(extents.minPoint().x, 8.0, 1e-9);
  EXPECT_NEAR(extents.maxPoint().y, 22.0, 1e-9);
}

TEST_F(BoreholeDraw, ExplodeGivesThePlanMarker) {
  AcDbObjectPointer<RvDbGeologyBorehole> b(boreholeId, AcDb::kForRead);
  AcDbVoidPtrArray pieces;
  ASSERT_EQ(b->explode(pieces), Acad::eOk);
  // The plus's two segments and the ellipse.
  EXPECT_GE(pieces.length(), 3);
  for (void* piece : pieces) delete static_cast<AcDbEntity*>(piece);
}

// A label style whose one text shows the borehole's number, middle centre on the anchor.
TEST_F(BoreholeDraw, LabelledBoreholeShowsItsNumberAtTheAnchor) {
  auto* labelStyle = new RvDbLabelStyle;
  auto* text = new RvRsLabelEntityText(nullptr);
  ASSERT_TRUE(labelStyle->layout().append(text));
  text->contents() = CString(u"<[Номер выработки]>");
  text->height() = 0.5;
  ASSERT_EQ(text->setAnchorEntity(kRvLabelObjectAnchor), 1);
  text->anchorPoint() = 14;
  labelStyle->layout().useScale() = false;
  labelStyle->layout().planReadableText() = false;
  const AcDbObjectId labelId =
      rvgotest::addOwnedEntry(db, branch.folders[RvGo::kStyleBoreholeLabelBorehole], u"Номер", labelStyle);
  {
    AcDbObjectPointer<RvDbGeologyBorehole> b(boreholeId, AcDb::kForWrite);
    b->setLabelStyleId(labelId);
  }
  draw(true);
  bool found = false;
  for (const RvGiPrimitive& prim : list.primitives()) {
    if (prim.kind != RvGiPrimitive::kText || prim.text != u"С-1") continue;
    found = true;
    EXPECT_EQ(prim.traits.selectionMarker, RvDbGeologyBorehole::gsMarkerLabel);
    // Middle centre on the mouth: the text's box is centred on (10, 20).
    const std::vector<AcGePoint3d> box = prim.outline(0.01);
    ASSERT_EQ(box.size(), 2u);
    EXPECT_NEAR((box[0].x + box[1].x) / 2, 10.0, 0.05);
  }
  EXPECT_TRUE(found);
  EXPECT_NE(rvgiToSvg(list).find("<svg"), std::string::npos);
}

}  // namespace

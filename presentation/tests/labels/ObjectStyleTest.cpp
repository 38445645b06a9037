// Object styles: the owned component lists (copy, assignment, index access), their filing at each
// version, and the shared drawing of direction arrows and crosses.
#include <cmath>

#include "LabelsTestSupport.h"
#include "RvDbObjectStyle.h"
#include "RvStClassRegistration.h"
#include "acedads.h"
#include "dbents.h"
#include "dbpl.h"
#include "geblok2d.h"
#include "girecord.h"
#include "rvdamage.h"

// A style with the components a module's style makes: two 2D, one 3D, one hatch in each list.
class RvLabelsTestObjectStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvLabelsTestObjectStyle);
  RvLabelsTestObjectStyle() {
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(u"Первый", this, true, false));
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(u"Второй", this, true, false));
    mDisplayStyles3d.push_back(std::make_unique<RvRsDisplayStyle>(u"Объём", this, true, false));
    mDisplayHatchStyles2d.push_back(std::make_unique<RvRsDisplayHatchStyle>(u"Заливка", this));
    mDisplayHatchStyles3d.push_back(std::make_unique<RvRsDisplayHatchStyle>(u"Заливка 3D", this));
  }
  RvLabelsTestObjectStyle& operator=(const RvLabelsTestObjectStyle& other) {
    RvDbObjectStyle::operator=(other);
    return *this;
  }
  // The base's filing of the styled part only, for records written by hand.
  Acad::ErrorStatus styledPartOut(AcDbDwgFiler* filer) const { return RvDbStyleObject::dwgOutFields(filer); }
  // Drops the components, as a style read from stored data with empty lists would have them.
  void dropAll() {
    deleteDisplayStyles();
    deleteDisplayHatchStyles();
  }
};

RVST_DEFINE_MEMBERS(RvLabelsTestObjectStyle,
                    rvstClass(u"RvDbObjectStyle", u"RVLABELSTESTOBJECTSTYLE", u"\"RvPresentationTests\"", 1))

using rvlabelstest::readRecord;
using rvlabelstest::recordBytes;

namespace {
constexpr double kObjTol = 1e-9;

class ObjectStyleTest : public rvlabelstest::WorkingDrawingTest {
protected:
  static void SetUpTestSuite() {
    PresentationTest::SetUpTestSuite();
    RvLabelsTestObjectStyle::rxInit();
    acrxBuildClassHierarchy();
  }
};

void expectNear(const AcGePoint3d& actual, double x, double y, double z = 0.0) {
  EXPECT_NEAR(actual.x, x, kObjTol);
  EXPECT_NEAR(actual.y, y, kObjTol);
  EXPECT_NEAR(actual.z, z, kObjTol);
}

// The arrows drawn into a fresh recording: three two-point polylines per arrow.
template <class Curve>
RvGiDisplayList arrowsOf(const Curve& curve, const AcGeBoundBlock2d* clip) {
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  RvDbObjectStyle::worldDrawArrow(ctx.worldDraw(), curve, clip, 3, 2.0, 1.0);
  return list;
}

// Expects the arrow drawn from primitive `first`: sides from base +- half width to the tip, then the base.
void expectArrow(const RvGiDisplayList& list, size_t first, const AcGePoint3d& tip, const AcGePoint3d& baseLeft,
                 const AcGePoint3d& baseRight) {
  ASSERT_GE(list.size(), first + 3);
  expectNear(list[first].points[0], baseLeft.x, baseLeft.y);
  expectNear(list[first].points[1], tip.x, tip.y);
  expectNear(list[first + 1].points[0], baseRight.x, baseRight.y);
  expectNear(list[first + 1].points[1], tip.x, tip.y);
  expectNear(list[first + 2].points[0], baseLeft.x, baseLeft.y);
  expectNear(list[first + 2].points[1], baseRight.x, baseRight.y);
}

// Sets a host real variable for a scope and gives the old value back.
class HostRealScope {
public:
  HostRealScope(const ACHAR* name, double value) : mName(name) {
    EXPECT_EQ(acedGetVar(name, &mOld), RTNORM);
    resbuf rb{};
    rb.restype = RTREAL;
    rb.resval.rreal = value;
    EXPECT_EQ(acedSetVar(name, &rb), RTNORM);
  }
  ~HostRealScope() { acedSetVar(mName, &mOld); }

private:
  const ACHAR* mName;
  resbuf mOld{};
};

std::vector<std::u16string> namesOf(const RvDbObjectStyle& style) {
  std::vector<std::u16string> names;
  for (int i = 0; i < style.displayStyle2dCount(); ++i)
    names.push_back(u"2:" + std::u16string(style.displayStyle2dAt(i)->name().GetString()));
  for (int i = 0; i < style.displayStyle3dCount(); ++i)
    names.push_back(u"3:" + std::u16string(style.displayStyle3dAt(i)->name().GetString()));
  for (int i = 0; i < style.displayHatchStyle2dCount(); ++i)
    names.push_back(u"h2:" + std::u16string(style.displayHatchStyle2dAt(i)->name().GetString()));
  for (int i = 0; i < style.displayHatchStyle3dCount(); ++i)
    names.push_back(u"h3:" + std::u16string(style.displayHatchStyle3dAt(i)->name().GetString()));
  return names;
}
}  // namespace

TEST_F(ObjectStyleTest, IndexAccessOutsideTheListsGivesNull) {
  RvLabelsTestObjectStyle style;
  EXPECT_EQ(style.displayStyle2dCount(), 2);
  EXPECT_NE(style.displayStyle2dAt(1), nullptr);
  for (int index : {-1, 2, 100}) EXPECT_EQ(style.displayStyle2dAt(index), nullptr) << index;
  EXPECT_EQ(style.displayStyle3dAt(1), nullptr);
  EXPECT_EQ(style.displayHatchStyle2dAt(1), nullptr);
  EXPECT_EQ(style.displayHatchStyle3dAt(-1), nullptr);
}

TEST_F(ObjectStyleTest, AssignmentCopiesComponentsOwnedByTheTarget) {
  RvLabelsTestObjectStyle source, target;
  source.displayStyle2dAt(0)->setName(u"Изменён");
  target.dropAll();
  target = source;
  EXPECT_EQ(namesOf(target), namesOf(source));
  EXPECT_NE(target.displayStyle2dAt(0), source.displayStyle2dAt(0));
  EXPECT_EQ(target.displayStyle2dAt(0)->ownerDbObject(), &target);
  EXPECT_EQ(target.displayHatchStyle3dAt(0)->ownerDbObject(), &target);
  const auto before = namesOf(target);
  RvRsDisplayStyle* first = target.displayStyle2dAt(0);
  target = static_cast<const RvLabelsTestObjectStyle&>(target);
  EXPECT_EQ(namesOf(target), before);
  EXPECT_EQ(target.displayStyle2dAt(0), first);
}

TEST_F(ObjectStyleTest, EveryListSurvivesSaveAndReload) {
  RvLabelsTestObjectStyle source;
  source.displayStyle2dAt(1)->setLineWeight(AcDb::kLnWt060);
  source.displayHatchStyle2dAt(0)->setHatchName(u"ANSI31");
  RvLabelsTestObjectStyle read;
  read.dropAll();
  ASSERT_EQ(readRecord(read, recordBytes(source, &db), &db), Acad::eOk);
  EXPECT_EQ(namesOf(read), namesOf(source));
  EXPECT_EQ(read.displayStyle2dAt(1)->lineWeight(), AcDb::kLnWt060);
  EXPECT_EQ(read.displayHatchStyle2dAt(0)->hatchName(), CString(u"ANSI31"));
  EXPECT_EQ(read.displayStyle3dAt(0)->ownerDbObject(), &read);
}

TEST_F(ObjectStyleTest, VersionOneReplacesDisplayStylesAndKeepsHatches) {
  RvLabelsTestObjectStyle source;
  AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
  ASSERT_EQ(source.styledPartOut(&filer), Acad::eOk);
  filer.writeUInt32(1);
  filer.writeInt32(0);  // the 2D list is empty
  filer.writeInt32(1);
  RvRsDisplayStyle(u"Сохранённый", nullptr, true, false).dwgOutFields(&filer);
  const std::string v1(reinterpret_cast<const char*>(filer.data()), filer.size());
  RvLabelsTestObjectStyle read;
  ASSERT_EQ(readRecord(read, v1, &db), Acad::eOk);
  EXPECT_EQ(namesOf(read), (std::vector<std::u16string>{u"3:Сохранённый", u"h2:Заливка", u"h3:Заливка 3D"}));
}

TEST_F(ObjectStyleTest, NewerVersionAndDamagedRecordsChangeNothing) {
  RvLabelsTestObjectStyle source;
  for (Adesk::UInt32 version : {3u, 2u}) {
    AcDbBinaryDwgFiler filer(AcDb::kFileFiler, &db);
    ASSERT_EQ(source.styledPartOut(&filer), Acad::eOk);
    filer.writeUInt32(version);
    filer.writeInt32(1);
    filer.writeUInt32(7);  // a display style of a newer version
    const std::string bytes(reinterpret_cast<const char*>(filer.data()), filer.size());
    RvLabelsTestObjectStyle read;
    const auto before = namesOf(read);
    EXPECT_EQ(readRecord(read, bytes, &db), Acad::eMakeMeProxy) << version;
    EXPECT_EQ(namesOf(read), before);
  }
}

TEST_F(ObjectStyleTest, DamagedBytesAreRefusedOrReadWhole) {
  RvLabelsTestObjectStyle source;
  const std::string valid = recordBytes(source, &db);
  rvdamage::forEachPrefix(valid, [&](const std::string& bytes) {
    RvLabelsTestObjectStyle read;
    read.dropAll();
    EXPECT_NE(readRecord(read, bytes, &db), Acad::eOk);
  });
  rvdamage::forEachByteChange(
      valid,
      [&](const std::string& bytes) {
        RvLabelsTestObjectStyle read;
        readRecord(read, bytes, &db);
      },
      3);
  rvdamage::writeSeed("label_records", "object_style", valid);
}

TEST_F(ObjectStyleTest, ArrowsAlongALine) {
  const AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
  const RvGiDisplayList list = arrowsOf(line, nullptr);
  ASSERT_EQ(list.size(), 9u);
  const double tips[3] = {26, 51, 76};
  for (int i = 0; i < 3; ++i)
    expectArrow(list, 3 * i, AcGePoint3d(tips[i], 0, 0), AcGePoint3d(tips[i] - 2, 1, 0),
                AcGePoint3d(tips[i] - 2, -1, 0));
}

TEST_F(ObjectStyleTest, ArrowsAlongAPolyline) {
  AcDbPolyline straight;
  straight.addVertexAt(0, AcGePoint2d(0, 0));
  straight.addVertexAt(1, AcGePoint2d(100, 0));
  const RvGiDisplayList list = arrowsOf(straight, nullptr);
  ASSERT_EQ(list.size(), 9u);
  const double tips[3] = {26, 51, 76};
  for (int i = 0; i < 3; ++i)
    expectArrow(list, 3 * i, AcGePoint3d(tips[i], 0, 0), AcGePoint3d(tips[i] - 2, 1, 0),
                AcGePoint3d(tips[i] - 2, -1, 0));
  // A bend at 50: the second and third arrows point up the second leg.
  AcDbPolyline bent;
  bent.addVertexAt(0, AcGePoint2d(0, 0));
  bent.addVertexAt(1, AcGePoint2d(50, 0));
  bent.addVertexAt(2, AcGePoint2d(50, 50));
  const RvGiDisplayList bentList = arrowsOf(bent, nullptr);
  ASSERT_EQ(bentList.size(), 9u);
  expectArrow(bentList, 0, AcGePoint3d(26, 0, 0), AcGePoint3d(24, 1, 0), AcGePoint3d(24, -1, 0));
  expectArrow(bentList, 3, AcGePoint3d(50, 1, 0), AcGePoint3d(49, -1, 0), AcGePoint3d(51, -1, 0));
  expectArrow(bentList, 6, AcGePoint3d(50, 26, 0), AcGePoint3d(49, 24, 0), AcGePoint3d(51, 24, 0));
}

TEST_F(ObjectStyleTest, ArrowsAreClippedByTheBound) {
  const AcDbLine line(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0));
  const AcGeBoundBlock2d box(AcGePoint2d(0, -5), AcGePoint2d(50, 5));
  const RvGiDisplayList list = arrowsOf(line, &box);
  ASSERT_EQ(list.size(), 6u);  // the third arrow lies outside
  expectArrow(list, 0, AcGePoint3d(26, 0, 0), AcGePoint3d(24, 1, 0), AcGePoint3d(24, -1, 0));
  // The second arrow's sides end where they leave the box: x 50, half way down from 1 to 0.
  expectNear(list[3].points[1], 50, 0.5);
  expectNear(list[4].points[1], 50, -0.5);
  expectNear(list[5].points[0], 49, 1);
  for (const RvGiPrimitive& p : list.primitives())
    for (const AcGePoint3d& q : p.points) EXPECT_LE(q.x, 50 + kObjTol);
  // A zero-length curve draws nothing.
  EXPECT_EQ(arrowsOf(AcDbLine(AcGePoint3d(1, 1, 0), AcGePoint3d(1, 1, 0)), nullptr).size(), 0u);
}

TEST_F(ObjectStyleTest, CrossArmsFromSizePdsizeAndViewsize) {
  const HostRealScope view(u"VIEWSIZE", 100.0);
  struct Case {
    double size, pdsize, arm;
  } cases[] = {{0, 0, 2.5}, {3, 0, 3}, {-0.1, 0, 5}, {0, 4, 4}, {0, -10, 5}};
  const double c = std::sqrt(0.5);
  for (const Case& k : cases) {
    const HostRealScope point(u"PDSIZE", k.pdsize);
    RvGiDisplayList list;
    RvGiRecordingContext ctx(list);
    RvDbObjectStyle::worldDrawCross(ctx.worldDraw(), AcGePoint3d(10, 20, 7), nullptr, k.size);
    ASSERT_EQ(list.size(), 2u);
    const double a = k.arm * c;
    expectNear(list[0].points[0], 10 + a, 20 + a, 7);
    expectNear(list[0].points[1], 10 - a, 20 - a, 7);
    expectNear(list[1].points[0], 10 - a, 20 + a, 7);
    expectNear(list[1].points[1], 10 + a, 20 - a, 7);
  }
}

TEST_F(ObjectStyleTest, ClippedCrossLiesAtElevationZero) {
  const AcGeBoundBlock2d box(AcGePoint2d(0, 0), AcGePoint2d(100, 100));
  RvGiDisplayList list;
  RvGiRecordingContext ctx(list);
  RvDbObjectStyle::worldDrawCross(ctx.worldDraw(), AcGePoint3d(10, 20, 7), &box, 2.0);
  ASSERT_EQ(list.size(), 2u);
  for (const RvGiPrimitive& p : list.primitives())
    for (const AcGePoint3d& q : p.points) EXPECT_EQ(q.z, 0.0);
  RvGiDisplayList outside;
  RvGiRecordingContext ctx2(outside);
  RvDbObjectStyle::worldDrawCross(ctx2.worldDraw(), AcGePoint3d(500, 500, 0), &box, 2.0);
  EXPECT_EQ(outside.size(), 0u);
}

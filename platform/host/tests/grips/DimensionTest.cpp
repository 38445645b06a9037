// Dimension entities: measurements against closed forms, the text shown, drawing, and filing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "../db/FilingDamage.h"
#include "dbapserv.h"
#include "dbdim.h"
#include "dbsymtb.h"
#include "girecord.h"

namespace {

constexpr double kDimTol = 1e-12;

AcDbObjectId appendDimension(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbBlockTableRecord* space = nullptr;
  EXPECT_EQ(acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite), Acad::eOk);
  AcDbObjectId id;
  EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
  entity->close();
  space->close();
  return id;
}

AcDbObjectId reopenedDimension(const AcDbDatabase& from, AcDbDatabase& to, const AcDbObjectId& id) {
  std::vector<Adesk::UInt8> bytes;
  EXPECT_EQ(from.writeToBuffer(bytes), Acad::eOk);
  EXPECT_EQ(to.readFromBuffer(bytes.data(), bytes.size()), Acad::eOk);
  AcDbObjectId out;
  EXPECT_EQ(to.getAcDbObjectId(out, false, id.handle()), Acad::eOk);
  return out;
}

std::u16string textOf(const AcDbDimension* dimension) {
  ACHAR* text = dimension->dimensionText();
  std::u16string out = text;
  std::free(text);
  return out;
}

double measured(const AcDbDimension& dimension) {
  double value = -1;
  EXPECT_EQ(dimension.measurement(value), Acad::eOk);
  return value;
}

TEST(Dimensions, MeasureTheirGeometry) {
  // 3-4-5 triangle: aligned 5; rotated at 0 gives the x difference 3, at 90 degrees the y difference 4,
  // at 45 degrees (3 + 4) / sqrt 2.
  const AcGePoint3d a(1, 1, 0), b(4, 5, 0), line(0, 9, 0);
  EXPECT_NEAR(measured(AcDbAlignedDimension(a, b, line)), 5.0, kDimTol);
  EXPECT_NEAR(measured(AcDbRotatedDimension(0, a, b, line)), 3.0, kDimTol);
  EXPECT_NEAR(measured(AcDbRotatedDimension(M_PI / 2, a, b, line)), 4.0, kDimTol);
  EXPECT_NEAR(measured(AcDbRotatedDimension(M_PI / 4, a, b, line)), 7.0 / std::sqrt(2.0), kDimTol);
  // Radius: centre to chord point, sqrt(2^2 + 3^2 + 6^2) = 7.
  EXPECT_NEAR(measured(AcDbRadialDimension(AcGePoint3d(1, 1, 1), AcGePoint3d(3, 4, 7), 2)), 7.0, kDimTol);
}

TEST(Dimensions, ShowTheMeasurementWhereTheTextAsksForIt) {
  AcDbDatabase db;
  db.setLuprec(2);
  AcDbHostApplicationServices* services = acdbHostApplicationServices();
  AcDbDatabase* before = services->workingDatabase();
  services->setWorkingDatabase(&db);
  struct Case {
    const char16_t* text;
    const char16_t* shown;
  };
  const Case cases[] = {{u"", u"5.00"}, {u"L=<> м", u"L=5.00 м"}, {u"R12", u"R12"}, {u" ", u""}};
  for (const Case& c : cases) {
    AcDbAlignedDimension dimension(AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0), AcGePoint3d(0, 5, 0), c.text);
    EXPECT_EQ(dimension.displayedText(), c.shown);
  }
  services->setWorkingDatabase(before);
}

TEST(Dimensions, AnAlignedDimensionDrawsExtensionLinesDimensionLineAndText) {
  AcDbDatabase db;
  db.setLuprec(1);
  db.setTextsize(2.5);
  // Horizontal 10 long, dimension line 3 above.
  const AcDbObjectId id = appendDimension(
      db, new AcDbAlignedDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(4, 3, 0)));
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].points, (std::vector<AcGePoint3d>{AcGePoint3d(0, 0, 0), AcGePoint3d(0, 3, 0)}));
  EXPECT_EQ(list[1].points, (std::vector<AcGePoint3d>{AcGePoint3d(10, 0, 0), AcGePoint3d(10, 3, 0)}));
  EXPECT_EQ(list[2].points, (std::vector<AcGePoint3d>{AcGePoint3d(0, 3, 0), AcGePoint3d(10, 3, 0)}));
  EXPECT_EQ(list[3].kind, RvGiPrimitive::kText);
  EXPECT_EQ(list[3].text, u"10.0");
  EXPECT_EQ(list[3].position, AcGePoint3d(5, 3, 0));
  EXPECT_DOUBLE_EQ(list[3].height, 2.5);
  (void)id;
}

TEST(Dimensions, ARadialDimensionDrawsItsLeaderBeyondTheChordPoint) {
  AcDbDatabase db;
  appendDimension(db, new AcDbRadialDimension(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 4, 0), 1.5, u"R<>"));
  RvGiDisplayList list;
  ASSERT_EQ(rvgiDrawModelSpace(&db, list), Acad::eOk);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].points.back(), AcGePoint3d(0, 5.5, 0));
  EXPECT_EQ(list[1].position, AcGePoint3d(0, 5.5, 0));
  EXPECT_EQ(list[1].text.substr(0, 2), u"R4");
}

TEST(Dimensions, SaveAndReopenKeepEveryField) {
  AcDbDatabase db;
  auto* aligned = new AcDbAlignedDimension(AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6), AcGePoint3d(7, 8, 9), u"A=<>");
  aligned->setOblique(0.25);
  aligned->setTextPosition(AcGePoint3d(-1, -2, -3));
  aligned->setNormal(AcGeVector3d(0, 1, 0));
  aligned->setElevation(1.5);
  aligned->setTextRotation(0.75);
  aligned->setDynamicDimension(true);
  const AcDbObjectId alignedId = appendDimension(db, aligned);
  auto* rotated = new AcDbRotatedDimension(1.25, AcGePoint3d(0, 0, 0), AcGePoint3d(2, 0, 0), AcGePoint3d(0, 1, 0));
  const AcDbObjectId rotatedId = appendDimension(db, rotated);
  const AcDbObjectId radialId =
      appendDimension(db, new AcDbRadialDimension(AcGePoint3d(1, 1, 0), AcGePoint3d(4, 5, 0), 2.5, u"R"));

  AcDbDatabase back(false, true);
  AcDbAlignedDimension* a = nullptr;
  ASSERT_EQ(acdbOpenObject(a, reopenedDimension(db, back, alignedId), AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(a->xLine1Point(), AcGePoint3d(1, 2, 3));
  EXPECT_EQ(a->xLine2Point(), AcGePoint3d(4, 5, 6));
  EXPECT_EQ(a->dimLinePoint(), AcGePoint3d(7, 8, 9));
  EXPECT_EQ(a->oblique(), 0.25);
  EXPECT_EQ(a->textPosition(), AcGePoint3d(-1, -2, -3));
  EXPECT_FALSE(a->isUsingDefaultTextPosition());
  EXPECT_EQ(a->normal(), AcGeVector3d(0, 1, 0));
  EXPECT_EQ(a->elevation(), 1.5);
  EXPECT_EQ(a->textRotation(), 0.75);
  EXPECT_TRUE(a->isDynamicDimension());
  EXPECT_EQ(textOf(a), u"A=<>");
  a->close();

  AcDbObjectId reopened;
  ASSERT_EQ(back.getAcDbObjectId(reopened, false, rotatedId.handle()), Acad::eOk);
  AcDbRotatedDimension* r = nullptr;
  ASSERT_EQ(acdbOpenObject(r, reopened, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(r->rotation(), 1.25);
  EXPECT_EQ(r->xLine2Point(), AcGePoint3d(2, 0, 0));
  EXPECT_TRUE(r->isUsingDefaultTextPosition());
  EXPECT_FALSE(r->isDynamicDimension());
  r->close();

  ASSERT_EQ(back.getAcDbObjectId(reopened, false, radialId.handle()), Acad::eOk);
  AcDbRadialDimension* c = nullptr;
  ASSERT_EQ(acdbOpenObject(c, reopened, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(c->center(), AcGePoint3d(1, 1, 0));
  EXPECT_EQ(c->chordPoint(), AcGePoint3d(4, 5, 0));
  EXPECT_EQ(c->leaderLength(), 2.5);
  EXPECT_EQ(textOf(c), u"R");
  c->close();
}

TEST(DimensionDamage, DamagedFieldsAreRefused) {
  AcDbDatabase db;
  const AcDbObjectId aligned = appendDimension(
      db, new AcDbRotatedDimension(0.5, AcGePoint3d(0, 0, 0), AcGePoint3d(3, 4, 0), AcGePoint3d(0, 5, 0), u"<>"));
  const AcDbObjectId radial = appendDimension(db, new AcDbRadialDimension(AcGePoint3d(), AcGePoint3d(1, 0, 0), 1));
  auto ask = [](AcDbDimension& d) {
    double v = 0;
    d.measurement(v);
    d.displayedText();
  };
  rvCheckDamagedFields<AcDbRotatedDimension>(aligned, ask);
  rvCheckDamagedFields<AcDbRadialDimension>(radial, ask);
}

}  // namespace

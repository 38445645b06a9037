// How the older grading object shows itself: what it draws of its results by their visibility and
// colours (recorded and in the picture), the footprint surface only for a closed footprint, the real
// regenerations only; its grips with the computation after a drag; explode; and its list.
#include <gtest/gtest.h>

#include <string>

#include "../features/FeatureTestSupport.h"
#include "OlderGradeSupport.h"
#include "gisvg.h"

namespace rvsfoldergradetest {

class OlderGradeShown : public rvsftest::TerrainDrawingTest {};

using rvsffeaturetest::drawnEntity;
using rvsffeaturetest::primitivesOf;

// A computed grading on the footprint through the points, in the drawing.
AcDbObjectId computedGrade(AcDbDatabase& db, std::initializer_list<AcGePoint3d> points, bool closed = false) {
  OneOfEachComponent component;
  InstalledComponent installed(&component);
  auto g = olderGradeOn(points, closed);
  g->calculate();
  return rvsftest::appendEntity(db, g.release());
}

// The defaults show the footprint, both daylight lines (cut blue, fill red) and both projection lines, no
// surface; the surfaces, once on, are one face each, the footprint's only for a closed footprint.
TEST_F(OlderGradeShown, DrawsTheVisibleResultsInTheirColours) {
  const AcDbObjectId id = computedGrade(db, {{0, 0, 5}, {10, 0, 5}});
  const RvGiDisplayList drawn = drawnEntity<RvDbGrade>(id);
  const auto lines = primitivesOf(drawn, RvGiPrimitive::kPolyline);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_TRUE(primitivesOf(drawn, RvGiPrimitive::kShell).empty());
  // The footprint, then the lists in their order at y = -1 to -4.
  EXPECT_EQ(lines[0]->points.front(), AcGePoint3d(0, 0, 5));
  const Adesk::UInt16 colours[] = {5, 1, 5, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i + 1]->points.front(), AcGePoint3d(0, -1.0 - i, 4)) << i;
    EXPECT_EQ(lines[i + 1]->points.size(), 2u);
    EXPECT_EQ(lines[i + 1]->traits.colorIndex, colours[i]) << i;
  }
  const std::string svg = rvgiToSvg(drawn);
  EXPECT_NE(svg.find("#0000ff"), std::string::npos);
  EXPECT_NE(svg.find("#ff0000"), std::string::npos);

  const auto shown = [&](bool closed) {
    const AcDbObjectId other = computedGrade(db, {{0, 0, 5}, {10, 0, 5}, {10, 10, 5}}, closed);
    {
      AcDbObjectPointer<RvDbGrade> g(other, AcDb::kForWrite);
      g->setVisibleFootprintSurface(true);
      g->setVisibleCutSurface(true);
      g->setVisibleFillSurface(true);
      g->setVisibleCutDaylight(false);
      g->setVisibleFillProjection(false);
    }
    return drawnEntity<RvDbGrade>(other);
  };
  const RvGiDisplayList open = shown(false), closed = shown(true);
  EXPECT_EQ(primitivesOf(open, RvGiPrimitive::kShell).size(), 2u);
  EXPECT_EQ(primitivesOf(open, RvGiPrimitive::kPolyline).size(), 3u);
  const auto faces = primitivesOf(closed, RvGiPrimitive::kShell);
  ASSERT_EQ(faces.size(), 3u);
  // The footprint's sample points: its vertices and the closing point.
  EXPECT_EQ(faces[0]->faceList, (std::vector<Adesk::Int32>{4, 0, 1, 2, 3}));
  EXPECT_EQ(faces[0]->points.back(), AcGePoint3d(0, 0, 5));
  EXPECT_EQ(faces[1]->traits.colorIndex, 5);
  EXPECT_EQ(faces[2]->traits.colorIndex, 1);
  EXPECT_EQ(faces[2]->points.size(), 3u);

  for (int kind : {0, 1, 7}) {
    RvGiRecordingOptions options;
    options.regenType = static_cast<AcGiRegenType>(kind);
    EXPECT_EQ(drawnEntity<RvDbGrade>(id, options).size(), 0u) << kind;
  }
}

// The footprint's grips while they are on, none otherwise; a drag moves the footprint and computes
// again, and computes again even with the grips off.
TEST_F(OlderGradeShown, AGripDragRecalculates) {
  OneOfEachComponent component;
  InstalledComponent installed(&component);
  auto g = olderGradeOn({{0, 0, 5}, {10, 0, 5}});
  AcGePoint3dArray grips, own;
  AcDbIntArray modes, ids;
  ASSERT_EQ(g->getGripPoints(grips, modes, ids), Acad::eOk);
  g->footprint()->getGripPoints(own, modes, ids);
  EXPECT_EQ(grips, own);
  EXPECT_TRUE(grips.contains(AcGePoint3d(10, 0, 5)));
  AcDbIntArray first;
  first.append(0);
  ASSERT_EQ(g->moveGripPointsAt(first, AcGeVector3d(0, 2, 0)), Acad::eOk);
  AcGePoint3d moved;
  g->footprint()->getPointAt(0, moved);
  EXPECT_EQ(moved, AcGePoint3d(0, 2, 5));
  EXPECT_EQ(component.calls, 1);
  EXPECT_EQ(g->cutDaylights()[0]->fitPointAt(0), AcGePoint3d(0, -1, 4));
  g->setGripFootprint(false);
  grips.setLogicalLength(0);
  ASSERT_EQ(g->getGripPoints(grips, modes, ids), Acad::eOk);
  EXPECT_TRUE(grips.isEmpty());
  ASSERT_EQ(g->moveGripPointsAt(first, AcGeVector3d(0, 2, 0)), Acad::eOk);
  g->footprint()->getPointAt(0, moved);
  EXPECT_EQ(moved, AcGePoint3d(0, 2, 5));
  EXPECT_EQ(component.calls, 2);
}

// Explode gives the entities of what it draws and leaves the object as it was.
TEST_F(OlderGradeShown, ExplodesIntoWhatItDraws) {
  const AcDbObjectId id = computedGrade(db, {{0, 0, 5}, {10, 0, 5}});
  AcDbObjectPointer<RvDbGrade> g(id, AcDb::kForRead);
  AcDbVoidPtrArray made;
  ASSERT_EQ(g->explode(made), Acad::eOk);
  rvsffeaturetest::Handed entities(made);
  EXPECT_EQ(entities.size(), 5u);
  for (size_t i = 0; i < entities.size(); ++i) EXPECT_NE(entities.at<AcDbEntity>(i), nullptr) << i;
  EXPECT_EQ(g->cutDaylights().size(), 1u);
}

// A new object on a two-vertex open footprint, listed 0.5 higher.
TEST_F(OlderGradeShown, TheListOfANewObject) {
  auto g = olderGradeOn({{2, 3, 1}, {12, 3, 1}});
  g->setBaseElevation(0.5);
  const std::string expected =
      "        Имя: "
      "\n   Описание: "
      "\nНаправление: Вправо"
      "\n   Точность: Фиксированная"
      "\n  Шаг точек: По прямым - 5.0000, по дугам - 5.0000"
      "\n"
      "\nПроектная бровка: Разомкнута"
      "\n          Вершин: 2"
      "\n      Координаты:"
      "\nС: 3.0000, В: 2.0000, Z: 1.5000, Пикет: 0.0000"
      "\nС: 3.0000, В: 12.0000, Z: 1.5000, Пикет: 10.0000"
      "\n"
      "\nРегионов: 1"
      "\nРегион: 1, Начальный пикет: 0.0000, Конечный пикет: 10.0000, Условие: Относительная отметка <10.0000>"
      "\n"
      "\nТочек изменения уклонов: 2"
      "\nТочка: 1, Пикет: 0.0000, Уклон выемки: 1:0.6667, Уклон насыпи: 1:0.6667"
      "\nТочка: 2, Пикет: 10.0000, Уклон выемки: 1:0.6667, Уклон насыпи: 1:0.6667"
      "\n";
  EXPECT_EQ(rvsftest::gradeListing(*g), expected);
}

// A region names its own surface and a tag its own slopes (shown by the object's slope types); a closed
// footprint lists the closing point at the full length, with X and Y.
TEST_F(OlderGradeShown, TheListShowsEachRegionsSurfaceAndEachTagsSlopes) {
  auto g = olderGradeOn({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, true);
  g->setName(u"П2");
  g->setGradeSide(RvDbGrade::kSideLeft);
  g->setCoordType(RvDbGrade::kCoordXY);
  g->setTargetSurfaceName(u"Рельеф");
  g->setFillSlopeType(RvDbGrade::kSlopePercent);
  g->targetRegions()[0].gradeTarget = RvDbGrade::kTargetSurface;
  g->targetRegions()[0].surfaceName = u"Котлован";
  g->slopeTags()[1] = AcGePoint3d(g->slopeTags()[1].x, 1.5, 4.0);
  const std::string text = rvsftest::gradeListing(*g);
  EXPECT_NE(text.find("\nНаправление: Наружу"), std::string::npos) << text;
  EXPECT_NE(text.find("\nX: 0.0000, Y: 0.0000, Z: 0.0000, Пикет: 34.1421"), std::string::npos) << text;
  EXPECT_NE(text.find("Конечный пикет: 34.1421, Условие: Поверхность <Котлован>"), std::string::npos) << text;
  EXPECT_NE(text.find("\nТочка: 2, Пикет: 34.1421, Уклон выемки: 1:1.5000, Уклон насыпи: 25.0000"), std::string::npos)
      << text;
}

}  // namespace rvsfoldergradetest

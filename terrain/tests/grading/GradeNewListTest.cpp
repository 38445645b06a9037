// The grading object's list output: the whole text for a closed square (a row per vertex and one more for
// the closing point at the full length, each region's own condition, the cut area as the sum of the cut
// outlines, each tag's slopes), and the side, accuracy and coordinate forms of the other settings.
#include <gtest/gtest.h>

#include <string>

#include "../TerrainTestSupport.h"
#include "rvtext.h"

namespace {

class GradeNewList : public rvsftest::TerrainDrawingTest {};

// The area of a closed outline by the shoelace formula.
double shoelace(const AcGePolyline3d& outline) {
  double sum = 0.0;
  for (int i = 0; i + 1 < outline.numFitPoints(); ++i) {
    const AcGePoint3d a = outline.fitPointAt(i), b = outline.fitPointAt(i + 1);
    sum += a.x * b.y - b.x * a.y;
  }
  return std::abs(sum) / 2.0;
}

AcGePolyline3d* outline(std::initializer_list<AcGePoint3d> points) {
  AcGePoint3dArray fit;
  for (const AcGePoint3d& p : points) fit.append(p);
  fit.append(fit.first());
  return new AcGePolyline3d(fit);
}

// A closed 10 x 10 square at elevation 100, listed 0.5 higher.
RvDbGradeNew* listedSquare() {
  auto* g = new RvDbGradeNew;
  RvDb3dPolyline square(1.0, 0.0);
  for (const AcGePoint3d& p :
       {AcGePoint3d(0, 0, 100), AcGePoint3d(10, 0, 100), AcGePoint3d(10, 10, 100), AcGePoint3d(0, 10, 100)})
    square.addVertexAt(square.numVerts(), p, 0.0);
  square.setClosed(true);
  g->init(&square, AcDbObjectId::kNull);
  g->setName(u"П1");
  g->setDescription(u"Площадка");
  g->setBaseElevation(0.5);
  return g;
}

TEST_F(GradeNewList, AClosedSquareListsItsVerticesRegionsAreasAndSlopes) {
  std::unique_ptr<RvDbGradeNew> g(listedSquare());
  g->setTargetSurfaceName(u"Рельеф");
  g->setCutSlopeType(RvDbGradeNew::kSlopePercent);
  g->setCutSlopeValue(2.0);
  g->resetInternalArrays();
  RvDbGradeNew::TargetRegion surface, contour, distance;
  surface.gradeTarget = RvDbGradeNew::kTargetSurface;
  surface.surfaceName = u"Котлован";
  surface.startParam = 0.5;
  surface.endParam = 1.0;
  contour.gradeTarget = RvDbGradeNew::kTargetContour;
  contour.startParam = 1.0;
  contour.endParam = 2.0;
  distance.gradeTarget = RvDbGradeNew::kTargetDistance;
  distance.distanceType = RvDbGradeNew::kDistanceFill;
  distance.distance = 3.25;
  distance.startParam = 1.0;
  distance.endParam = 2.5;
  g->targetRegions().append(surface);
  g->targetRegions().append(contour);
  g->targetRegions().append(distance);
  g->slopeTags().insertAt(1, AcGePoint3d(2.0, RvDbGradeNew::kVerticalSlope, RvDbGradeNew::kHorizontalSlope));
  g->cutPolygons().emplace_back(outline({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}));
  g->cutPolygons().emplace_back(outline({{10, 10, 0}, {13, 10, 0}, {14, 12, 0}, {11, 15, 0}, {9, 12, 0}}));
  const double cutArea = shoelace(*g->cutPolygons()[0]) + shoelace(*g->cutPolygons()[1]);
  ASSERT_EQ(cutArea, 6.0 + 15.5);
  const std::string expected =
      "        Имя: П1"
      "\n   Описание: Площадка"
      "\nНаправление: Внутрь"
      "\n   Точность: Фиксированная"
      "\n  Шаг точек: По прямым - 5.0000, по дугам - 1.0000"
      "\n"
      "\nПроектная бровка: Замкнута"
      "\n          Вершин: 4"
      "\n      Координаты:"
      "\nС: 0.0000, В: 0.0000, Z: 100.5000, Пикет: 0.0000"
      "\nС: 0.0000, В: 10.0000, Z: 100.5000, Пикет: 10.0000"
      "\nС: 10.0000, В: 10.0000, Z: 100.5000, Пикет: 20.0000"
      "\nС: 10.0000, В: 0.0000, Z: 100.5000, Пикет: 30.0000"
      "\nС: 0.0000, В: 0.0000, Z: 100.5000, Пикет: 40.0000"
      "\n"
      "\nРегионов: 4"
      "\nРегион: 1, Начальный пикет: 0.0000, Конечный пикет: 40.0000, Условие: Относительная отметка <10.0000>"
      "\nРегион: 2, Начальный пикет: 5.0000, Конечный пикет: 10.0000, Условие: Поверхность <Котлован>"
      "\nРегион: 3, Начальный пикет: 10.0000, Конечный пикет: 20.0000, Условие: "
      "\nРегион: 4, Начальный пикет: 10.0000, Конечный пикет: 25.0000, Условие: Насыпь на расстояние <3.2500>"
      "\nПлощадь выемки: 21.50"
      "\n"
      "\nТочек изменения уклонов: 3"
      "\nТочка: 1, Пикет: 0.0000, Уклон выемки: 50.0000, Уклон насыпи: 1:1.5000"
      "\nТочка: 2, Пикет: 20.0000, Уклон выемки: Вертикальный, Уклон насыпи: Горизонтальный"
      "\nТочка: 3, Пикет: 40.0000, Уклон выемки: 50.0000, Уклон насыпи: 1:1.5000"
      "\n";
  EXPECT_EQ(rvsftest::gradeListing(*g), expected);
}

// The side's words by the footprint's form, the accuracy's, the coordinates as X and Y, the conditions
// of the other targets and the fill area.
TEST_F(GradeNewList, SideAccuracyCoordinateFormsAndConditions) {
  std::unique_ptr<RvDbGradeNew> g(listedSquare());
  g->setGradeSide(RvDbGradeNew::kSideLeft);
  g->setAccuracyType(RvDbGradeNew::kAccuracyAutomatic);
  g->setCoordType(RvDbGradeNew::kCoordXY);
  g->targetRegions()[0].elevationType = RvDbGradeNew::kElevationAbsolute;
  g->targetRegions()[0].elevation = -3.5;
  RvDbGradeNew::TargetRegion cut;
  cut.gradeTarget = RvDbGradeNew::kTargetDistance;
  cut.distanceType = RvDbGradeNew::kDistanceCut;
  cut.distance = 2.0;
  g->targetRegions().append(cut);
  g->fillPolygons().emplace_back(outline({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}));
  std::string text = rvsftest::gradeListing(*g);
  for (const char* part :
       {"\nНаправление: Наружу", "\n   Точность: Автоматическая",
        "\nX: 10.0000, Y: 0.0000, Z: 100.5000, Пикет: 10.0000", "Условие: Абсолютная отметка <-3.5000>",
        "Условие: Выемка на расстояние <2.0000>", "\nПлощадь насыпи: 4.00"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  EXPECT_EQ(text.find("Площадь выемки"), std::string::npos);

  // An open footprint: left or right, no closing row.
  RvDb3dPolyline open(1.0, 0.0);
  open.addVertexAt(0, AcGePoint3d(0, 0, 0), 0.0);
  open.addVertexAt(1, AcGePoint3d(3, 4, 0), 0.0);
  g->init(&open, AcDbObjectId::kNull);
  text = rvsftest::gradeListing(*g);
  EXPECT_NE(text.find("\nНаправление: Влево"), std::string::npos);
  EXPECT_NE(text.find("\nПроектная бровка: Разомкнута\n          Вершин: 2"), std::string::npos);
  EXPECT_NE(text.find("Пикет: 5.0000\n\n"), std::string::npos) << text;
  g->setGradeSide(RvDbGradeNew::kSideRight);
  EXPECT_NE(rvsftest::gradeListing(*g).find("\nНаправление: Вправо"), std::string::npos);
}

}  // namespace

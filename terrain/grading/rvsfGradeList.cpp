// The list output the grading objects share.
#include "rvsfGradeList.h"

#include "acutads.h"
#include "rvutNumbers.h"

namespace rvsfgradelist {

namespace {

// The footprint's distance at a parameter (0 when there is none).
double footprintDistAt(const RvDb3dPolyline& footprint, double param) {
  double dist = 0.0;
  // A failed lookup prints as station 0 instead of stopping the listing.
  return footprint.getDistAtParam(param, dist) == Acad::eOk ? dist : 0.0;
}

// A tag holds the markers of a vertical and a horizontal slope; other values are shown as the slope
// type says.
CString slopeText(double value, Types::SlopeType type) {
  // The markers are compared exactly and before any arithmetic, so a tag set to kVerticalSlope
  // reads as vertical even when the type is a ratio. A vertical type likewise hides whatever
  // number the tag holds, and it wins over a horizontal marker because this test comes first.
  if (value == Types::kVerticalSlope || type == Types::kSlopeVertical) return u"Вертикальный";
  if (value == Types::kHorizontalSlope || type == Types::kSlopeHorizontal) return u"Горизонтальный";
  CString text;
  // A ratio prints the value as it is, every other remaining type prints 100 divided by it: 2
  // gives "1:2.0000" as a ratio and "50.0000" otherwise.
  if (type == Types::kSlopeRatio) text.Format(u"1:%s", rvutLinearToString(value).GetString());
  else text.Format(u"%s", rvutLinearToString(100.0 / value).GetString());
  return text;
}

// A contour region has no condition text of its own.
CString regionCondition(const Types::TargetRegion& region) {
  CString text;
  switch (region.gradeTarget) {
    case Types::kTargetSurface: text.Format(u"Поверхность <%s>", region.surfaceName.GetString()); break;
    case Types::kTargetElevation:
      // Any elevation type other than relative is worded as absolute; in the distance case below,
      // any type other than fill is worded as a cut.
      text.Format(region.elevationType != Types::kElevationRelative ? u"Абсолютная отметка <%s>"
                                                                    : u"Относительная отметка <%s>",
                  rvutElevationToString(region.elevation).GetString());
      break;
    case Types::kTargetDistance:
      text.Format(
          region.distanceType == Types::kDistanceFill ? u"Насыпь на расстояние <%s>" : u"Выемка на расстояние <%s>",
          rvutLinearToString(region.distance).GetString());
      break;
    // Other targets leave the text empty, so the region's line ends right after the condition
    // label.
    default: break;
  }
  return text;
}

// The height comes separately from the point because the caller has already added the base
// elevation to it. With northEast the plan pair is swapped as well as relabelled: a point at x 10,
// y 20 lists 20 first, then 10.
void listVertex(const AcGePoint3d& point, double z, double station, bool northEast) {
  const CString x = rvutCoordinateToString(point.x), y = rvutCoordinateToString(point.y);
  const CString height = rvutElevationToString(z), at = rvutLinearToString(station);
  if (northEast)
    acutPrintf(u"\nС: %s, В: %s, Z: %s, Пикет: %s", y.GetString(), x.GetString(), height.GetString(), at.GetString());
  else
    acutPrintf(u"\nX: %s, Y: %s, Z: %s, Пикет: %s", x.GetString(), y.GetString(), height.GetString(), at.GetString());
}

}  // namespace

void listHeader(const CString& name, const CString& description, bool closed, Types::GradeSide side,
                Types::GradeAccuracy accuracy, double stepLine, double stepArc) {
  acutPrintf(u"        Имя: %s", name.GetString());
  acutPrintf(u"\n   Описание: %s", description.GetString());
  // The same side value is worded by the footprint's shape: left means outward on a closed
  // footprint and left on an open one. Any side but kSideLeft takes the second wording.
  if (closed) acutPrintf(side == Types::kSideLeft ? u"\nНаправление: Наружу" : u"\nНаправление: Внутрь");
  else acutPrintf(side == Types::kSideLeft ? u"\nНаправление: Влево" : u"\nНаправление: Вправо");
  acutPrintf(accuracy != Types::kAccuracyFixed ? u"\n   Точность: Автоматическая" : u"\n   Точность: Фиксированная");
  acutPrintf(u"\n  Шаг точек: По прямым - %s, по дугам - %s", rvutLinearToString(stepLine).GetString(),
             rvutLinearToString(stepArc).GetString());
  acutPrintf(u"\n");
}

void listFootprint(const RvDb3dPolyline& footprint, double baseElevation, Types::CoordType coordType) {
  const bool closed = footprint.isClosed();
  acutPrintf(closed ? u"\nПроектная бровка: Замкнута" : u"\nПроектная бровка: Разомкнута");
  const int count = footprint.numVerts();
  acutPrintf(u"\n          Вершин: %d", count);
  acutPrintf(u"\n      Координаты:");
  const bool northEast = coordType == Types::kCoordNorthEast;
  for (int i = 0; i < count; ++i) {
    AcGePoint3d p;
    footprint.getPointAt(i, p);
    // The vertex index doubles as the curve parameter, so vertex 2 gets the distance along the
    // footprint at parameter 2.
    listVertex(p, p.z + baseElevation, footprintDistAt(footprint, i), northEast);
  }
  // The repeated first vertex takes its station from the end parameter, not from 0, so the last
  // line shows the length all the way round. The count check keeps an empty footprint from being
  // asked for vertex 0.
  if (closed && count > 0) {
    AcGePoint3d p;
    footprint.getPointAt(0, p);
    double end = 0.0;
    footprint.getEndParam(end);
    listVertex(p, p.z + baseElevation, footprintDistAt(footprint, end), northEast);
  }
  acutPrintf(u"\n");
}

void listRegions(const RvDb3dPolyline& footprint, const AcArray<Types::TargetRegion>& regions) {
  acutPrintf(u"\nРегионов: %d", regions.length());
  for (int i = 0; i < regions.length(); ++i) {
    const Types::TargetRegion& region = regions[i];
    // Regions store curve parameters, which are turned into distances here for display only;
    // numbering starts at 1.
    acutPrintf(u"\nРегион: %d, Начальный пикет: %s, Конечный пикет: %s, Условие: %s", i + 1,
               rvutLinearToString(footprintDistAt(footprint, region.startParam)).GetString(),
               rvutLinearToString(footprintDistAt(footprint, region.endParam)).GetString(),
               regionCondition(region).GetString());
  }
}

void listSlopeTags(const RvDb3dPolyline& footprint, const AcGePoint3dArray& tags, Types::SlopeType cutType,
                   Types::SlopeType fillType) {
  acutPrintf(u"\nТочек изменения уклонов: %d", tags.length());
  for (int i = 0; i < tags.length(); ++i) {
    const AcGePoint3d& tag = tags[i];
    // A tag packs three values into a point: x is the footprint parameter, y the cut slope and z
    // the fill slope. With both types set to ratio, (3, 2, kHorizontalSlope) lists the station at
    // parameter 3, a cut of "1:2.0000" and a horizontal fill.
    acutPrintf(u"\nТочка: %d, Пикет: %s, Уклон выемки: %s, Уклон насыпи: %s", i + 1,
               rvutLinearToString(footprintDistAt(footprint, tag.x)).GetString(), slopeText(tag.y, cutType).GetString(),
               slopeText(tag.z, fillType).GetString());
  }
  acutPrintf(u"\n");
}

}  // namespace rvsfgradelist

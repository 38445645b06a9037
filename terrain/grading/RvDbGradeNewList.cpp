// The grading object's list output: names, side, accuracy and sampling, the footprint's vertices with
// stations, the target regions, the cut and fill areas and the slope change points.
#include <cmath>

#include "RvDbGradeNew.h"
#include "acutads.h"
#include "rvutNumbers.h"

double RvDbGradeNew::footprintDistAt(double param) const {
  double dist = 0.0;
  return mFootprint.getDistAtParam(param, dist) == Acad::eOk ? dist : 0.0;
}

// A tag holds the markers of a vertical and a horizontal slope; other values are shown as the slope
// type says.
CString RvDbGradeNew::slopeText(double value, SlopeType type) {
  if (value == kVerticalSlope || type == kSlopeVertical) return u"Вертикальный";
  if (value == kHorizontalSlope || type == kSlopeHorizontal) return u"Горизонтальный";
  CString text;
  if (type == kSlopeRatio) text.Format(u"1:%s", rvutLinearToString(value));
  else text.Format(u"%s", rvutLinearToString(100.0 / value));
  return text;
}

// A contour region has no condition text of its own.
CString RvDbGradeNew::regionCondition(const TargetRegion& region) {
  CString text;
  switch (region.gradeTarget) {
    case kTargetSurface:
      text.Format(u"Поверхность <%s>", region.surfaceName);
      break;
    case kTargetElevation:
      text.Format(
          region.elevationType != kElevationRelative ? u"Абсолютная отметка <%s>" : u"Относительная отметка <%s>",
          rvutElevationToString(region.elevation));
      break;
    case kTargetDistance:
      text.Format(region.distanceType == kDistanceFill ? u"Насыпь на расстояние <%s>" : u"Выемка на расстояние <%s>",
                  rvutLinearToString(region.distance));
      break;
    default:
      break;
  }
  return text;
}

namespace {
// The outlines of an area run counter-clockwise round it and clockwise round its holes (the ring
// between a closed footprint and its daylight has both): each outline counts with the sign of its turn.
double gradeListArea(const RvDbGradeNew::PolylineList& polygons) {
  double sum = 0.0;
  for (const auto& polygon : polygons) {
    RvDb3dPolyline measured(1.0, 0.0);
    RvDbGradeNew::convertGeToDbPolyline(*polygon, &measured);
    double area = 0.0;
    if (measured.getArea(area) != Acad::eOk) continue;
    double turn = 0.0;
    const int count = polygon->numFitPoints();
    for (int i = 0; i < count; ++i) {
      const AcGePoint3d p = polygon->fitPointAt(i), q = polygon->fitPointAt((i + 1) % count);
      turn += p.x * q.y - q.x * p.y;
    }
    sum += turn < 0.0 ? -area : area;
  }
  return std::fabs(sum);
}

void gradeListVertex(const AcGePoint3d& point, double z, double station, bool northEast) {
  const CString x = rvutCoordinateToString(point.x), y = rvutCoordinateToString(point.y);
  const CString height = rvutElevationToString(z), at = rvutLinearToString(station);
  if (northEast)
    acutPrintf(u"\nС: %s, В: %s, Z: %s, Пикет: %s", y.GetString(), x.GetString(), height.GetString(), at.GetString());
  else
    acutPrintf(u"\nX: %s, Y: %s, Z: %s, Пикет: %s", x.GetString(), y.GetString(), height.GetString(), at.GetString());
}
}  // namespace

void RvDbGradeNew::subList() const {
  assertReadEnabled();
  RvDbEntity::subList();
  acutPrintf(u"        Имя: %s", mSet.name.GetString());
  acutPrintf(u"\n   Описание: %s", mSet.description.GetString());
  const bool closed = mFootprint.isClosed();
  if (closed) acutPrintf(mSet.gradeSide == kSideLeft ? u"\nНаправление: Наружу" : u"\nНаправление: Внутрь");
  else acutPrintf(mSet.gradeSide == kSideLeft ? u"\nНаправление: Влево" : u"\nНаправление: Вправо");
  acutPrintf(mSet.accuracyType != kAccuracyFixed ? u"\n   Точность: Автоматическая" : u"\n   Точность: Фиксированная");
  acutPrintf(u"\n  Шаг точек: По прямым - %s, по дугам - %s", rvutLinearToString(mSet.stepLine).GetString(),
             rvutLinearToString(mSet.stepArc).GetString());
  acutPrintf(u"\n");

  acutPrintf(closed ? u"\nПроектная бровка: Замкнута" : u"\nПроектная бровка: Разомкнута");
  const int count = mFootprint.numVerts();
  acutPrintf(u"\n          Вершин: %d", count);
  acutPrintf(u"\n      Координаты:");
  const bool northEast = mSet.coordType == kCoordNorthEast;
  for (int i = 0; i < count; ++i) {
    AcGePoint3d p;
    mFootprint.getPointAt(i, p);
    gradeListVertex(p, p.z + mSet.baseElevation, footprintDistAt(i), northEast);
  }
  if (closed && count > 0) {
    AcGePoint3d p;
    mFootprint.getPointAt(0, p);
    gradeListVertex(p, p.z + mSet.baseElevation, mFootprint.length(), northEast);
  }
  acutPrintf(u"\n");

  acutPrintf(u"\nРегионов: %d", mSet.targetRegions.length());
  for (int i = 0; i < mSet.targetRegions.length(); ++i) {
    const TargetRegion& region = mSet.targetRegions[i];
    acutPrintf(u"\nРегион: %d, Начальный пикет: %s, Конечный пикет: %s, Условие: %s", i + 1,
               rvutLinearToString(footprintDistAt(region.startParam)).GetString(),
               rvutLinearToString(footprintDistAt(region.endParam)).GetString(), regionCondition(region).GetString());
  }
  if (!mResults.cutPolygons.empty()) acutPrintf(u"\nПлощадь выемки: %.2f", gradeListArea(mResults.cutPolygons));
  if (!mResults.fillPolygons.empty()) acutPrintf(u"\nПлощадь насыпи: %.2f", gradeListArea(mResults.fillPolygons));
  acutPrintf(u"\n");

  acutPrintf(u"\nТочек изменения уклонов: %d", mSet.slopeTags.length());
  for (int i = 0; i < mSet.slopeTags.length(); ++i) {
    const AcGePoint3d& tag = mSet.slopeTags[i];
    acutPrintf(u"\nТочка: %d, Пикет: %s, Уклон выемки: %s, Уклон насыпи: %s", i + 1,
               rvutLinearToString(footprintDistAt(tag.x)).GetString(), slopeText(tag.y, mSet.cutSlopeType).GetString(),
               slopeText(tag.z, mSet.fillSlopeType).GetString());
  }
  acutPrintf(u"\n");
}

// The numerics module at work: a ground surface triangulated from scattered survey points, with its
// contours.
//
// RVDEMOGROUND (ДЕМОРЕЛЬЕФ) asks for two opposite corners of the surveyed area and takes the points of a
// survey of it: the corners and scattered points of a gently rolling ground (the same on every run). The
// numerics module triangulates them and traces the contours every metre, every fifth a major one. The
// triangles become 3D faces on the layer "Поверхность", the contours polylines at their elevation on the
// layers "Горизонтали" and "Горизонтали основные"; made first, the ground lies under what follows.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "RvDemoCommands.h"
#include "RvMtSurface.h"
#include "acedads.h"
#include "dbents.h"
#include "dbpl.h"

namespace {

constexpr int kDemoSurveyPoints = 80;
constexpr double kDemoContourStep = 1.0;
constexpr double kDemoMajorContourStep = 5.0;
constexpr Adesk::UInt16 kDemoFaceColour = 254;
constexpr Adesk::UInt16 kDemoContourColour = 30;
constexpr Adesk::UInt16 kDemoMajorContourColour = 32;

// The ground's elevation: a broad swell across the area, rising gently to the north.
double demoGroundElevation(double x, double y) {
  return 124.0 + 6.0 * std::sin(x / 180.0) * std::cos(y / 230.0) + 0.012 * y;
}

// The survey: the four corners, then points scattered over the area by a fixed sequence.
AcArray<AcGePoint3d> demoSurvey(const AcGePoint3d& a, const AcGePoint3d& b) {
  const double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  const double y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  AcArray<AcGePoint3d> points;
  for (const AcGePoint2d& corner : {AcGePoint2d(x0, y0), AcGePoint2d(x1, y0), AcGePoint2d(x1, y1), AcGePoint2d(x0, y1)})
    points.append(AcGePoint3d(corner.x, corner.y, demoGroundElevation(corner.x, corner.y)));
  uint32_t state = 20261218u;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;  // the classic linear congruential sequence
    return double(state >> 8) / double(1u << 24);
  };
  for (int i = 0; i < kDemoSurveyPoints; ++i) {
    const double x = x0 + (x1 - x0) * next();
    const double y = y0 + (y1 - y0) * next();
    points.append(AcGePoint3d(x, y, demoGroundElevation(x, y)));
  }
  return points;
}

// Appends the contours as polylines at their elevation on the layer; deletes the contours.
int demoAppendContours(AcDbDatabase* db, AcArray<void*>& contours, const AcDbObjectId& layer) {
  int made = 0;
  for (int i = 0; i < contours.length(); ++i) {
    auto* contour = static_cast<AcGePolyline3d*>(contours[i]);
    auto* polyline = new AcDbPolyline;
    for (int k = 0; k < contour->numFitPoints(); ++k) {
      const AcGePoint3d p = contour->fitPointAt(k);
      polyline->addVertexAt(k, AcGePoint2d(p.x, p.y));
    }
    polyline->setElevation(contour->startPoint().z);
    delete contour;
    if (!rvDemoAppend(db, polyline, layer).isNull()) ++made;
  }
  contours.setLogicalLength(0);
  return made;
}

void demoGroundCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  ads_point first, second;
  if (!rvDemoGetPoint(u"\nПервый угол участка съёмки: ", first)) return;
  if (!rvDemoGetCorner(first, u"\nПротивоположный угол: ", second)) return;
  const AcArray<AcGePoint3d> survey = demoSurvey(rvDemoWcs(first), rvDemoWcs(second));
  AcArray<AcGePolyline3d*> noLines;
  AcArray<AcGePoint3d> points;
  AcArray<int> a, b, c, linkA, linkB, linkC;
  if (RvMtSurface::rebuildSurfase(survey, noLines, noLines, points, a, b, c, linkA, linkB, linkC) != 1) {
    rvDemoFailed(u"\nПоверхность не построена.");
    return;
  }
  const AcDbObjectId faces = rvDemoLayer(db, u"Поверхность", kDemoFaceColour);
  for (int i = 0; i < a.length(); ++i) {
    rvDemoAppend(db, new AcDbFace(points[a[i]], points[b[i]], points[c[i]]), faces);
  }
  AcArray<void*> minor, major;
  if (RvMtSurface::buildNoSmoothContours(points, a, b, c, minor, major, kDemoContourStep, kDemoMajorContourStep) != 1) {
    rvDemoFailed(u"\nГоризонтали не построены.");
    return;
  }
  const int count = demoAppendContours(db, minor, rvDemoLayer(db, u"Горизонтали", kDemoContourColour)) +
                    demoAppendContours(db, major, rvDemoLayer(db, u"Горизонтали основные", kDemoMajorContourColour));
  acutPrintf(u"\nПоверхность: точек %d, треугольников %d, горизонталей %d.", points.length(), a.length(), count);
}

const RvDemoCommandSet kDemoNumericsCommands{
    {u"RVDEMOGROUND", u"ДЕМОРЕЛЬЕФ", demoGroundCommand},
};

}  // namespace

#pragma once
// Helpers of the grading computation tests: footprints, grading objects set up from them, a grading
// component that opens the named surface's files, and measures of the computed geometry.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "RvDbGradeNew.h"
#include "RvGeSurface.h"
#include "RvMtGrade.h"

namespace rvsfcompute {

// A footprint through the points (no bulges), open or closed.
inline RvDb3dPolyline footprintOf(std::initializer_list<AcGePoint3d> points, bool closed) {
  RvDb3dPolyline polyline(1.0, 0.0);
  for (const AcGePoint3d& p : points) polyline.addVertexAt(polyline.numVerts(), p, 0.0);
  polyline.setClosed(closed);
  return polyline;
}

// A grading object (in no drawing) on the footprint, slopes to the given side, its corner records made.
inline std::unique_ptr<RvDbGradeNew> gradeOn(const RvDb3dPolyline& footprint, RvDbGradeNew::GradeSide side) {
  auto grade = std::make_unique<RvDbGradeNew>();
  grade->init(&footprint, AcDbObjectId::kNull);
  grade->setUpdateFromObject(false);
  grade->setGradeSide(side);
  return grade;
}

// A relative elevation target.
inline void relativeTarget(RvDbGradeNew& grade, double elevation) {
  grade.setGradeTarget(RvDbGradeNew::kTargetElevation);
  grade.setTargetElevationType(RvDbGradeNew::kElevationRelative);
  grade.setTargetElevation(elevation);
}

inline std::vector<AcGePoint3d> pointsOf(const AcGePolyline3d& line) {
  std::vector<AcGePoint3d> points;
  for (int i = 0; i < line.numFitPoints(); ++i) points.push_back(line.fitPointAt(i));
  return points;
}

// Plan and 3D areas of a surface's triangles.
struct SurfaceArea {
  double plan = 0.0;
  double space = 0.0;
};

inline SurfaceArea areaOf(const RvDbGradeNew::GradeSurface& surface) {
  SurfaceArea area;
  for (int k = 0; k < surface.first.length(); ++k) {
    const AcGePoint3d& a = surface.points[surface.first[k]];
    const AcGePoint3d& b = surface.points[surface.second[k]];
    const AcGePoint3d& c = surface.points[surface.third[k]];
    const AcGeVector3d u = b - a, v = c - a;
    area.plan += std::fabs(u.x * v.y - u.y * v.x) / 2.0;
    area.space += u.crossProduct(v).length() / 2.0;
  }
  return area;
}

// The signed plan area of a closed outline (counter-clockwise positive).
inline double outlineArea(const std::vector<AcGePoint3d>& points) {
  double twice = 0.0;
  for (size_t i = 0; i < points.size(); ++i) {
    const AcGePoint3d& p = points[i];
    const AcGePoint3d& q = points[(i + 1) % points.size()];
    twice += p.x * q.y - q.x * p.y;
  }
  return twice / 2.0;
}

// The grading component of the tests: it opens the named surface from its files in a folder, and counts
// the surfaces asked for.
class FolderGradingComponent : public RvMtGrade {
public:
  explicit FolderGradingComponent(std::filesystem::path folder) : mFolder(std::move(folder)) {}
  Adesk::Int32 getSurfaceByName(const CString& name, RvGeSurface& surface) override {
    ++asked;
    RvGeSurface stored(name);
    if (!stored.Init(CString(mFolder.u16string().c_str())) || !stored.Open()) return 0;
    surface.GetSurfacePoints() = stored.GetSurfacePoints();
    surface.GetSurfaceFaces() = stored.GetSurfaceFaces();
    return 1;
  }
  int asked = 0;

private:
  std::filesystem::path mFolder;
};

// Saves a surface of the points and triangles (0-based corners) under the name in the folder.
inline void saveSurface(const std::filesystem::path& folder, const CString& name,
                        const std::vector<AcGePoint3d>& points, const std::vector<std::array<int, 3>>& triangles) {
  RvGeSurface surface(name);
  ASSERT_TRUE(surface.Init(CString(folder.u16string().c_str())));
  ASSERT_TRUE(surface.Save());
  ASSERT_TRUE(surface.Open());
  for (const AcGePoint3d& p : points) surface.GetSurfacePoints().Add(p.x, p.y, p.z);
  for (const auto& t : triangles) {
    RvGeFace face;
    face.SetIndexes(t[0], t[1], t[2]);
    face.SetLinks(-1, -1, -1);
    surface.GetSurfaceFaces().Add(face);
  }
  surface.SetModifiedFlag(1);
  ASSERT_TRUE(surface.Close());
}

}  // namespace rvsfcompute

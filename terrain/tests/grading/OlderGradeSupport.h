#pragma once
// Helpers of the older grading object's tests: a grading component that leaves one element in every
// result list, installed for the life of a scope, and a footprint along the X axis.
#include <gtest/gtest.h>

#include <memory>

#include "../TerrainTestSupport.h"
#include "RvDbGrade.h"
#include "RvMtGrade.h"
#include "RvSfObjectsApp.h"
#include "dbents.h"

namespace rvsfoldergradetest {

inline AcGePolyline3d* olderLine(std::initializer_list<AcGePoint3d> points) {
  AcGePoint3dArray fit;
  for (const AcGePoint3d& p : points) fit.append(p);
  return new AcGePolyline3d(fit);
}

// Computes nothing real: each list gets one element of its kind, placed by the list's order (the first
// list at y = -1, the next at -2 and so on) along the footprint's first segment; it counts its calls and
// remembers the object it computed.
class OneOfEachComponent : public RvMtGrade {
public:
  Adesk::Int32 calculate() override {
    ++calls;
    computed = gradeObject;
    AcGePoint3d a, b;
    gradeObject->footprint()->getPointAt(0, a);
    gradeObject->footprint()->getPointAt(1, b);
    const auto at = [&](const AcGePoint3d& p, double y) { return AcGePoint3d(p.x, y, p.z - 1.0); };
    double y = 0.0;
    for (PolylineList* list : {cutDaylights, fillDaylights}) {
      y -= 1.0;
      list->emplace_back(olderLine({at(a, y), at(b, y)}));
    }
    for (SegmentList* list : {cutProjections, fillProjections}) {
      y -= 1.0;
      list->emplace_back(new AcGeLineSeg3d(at(a, y), at(b, y)));
    }
    for (PolylineList* list : {cutPolygons, fillPolygons, additionalPolylines, boundaries}) {
      y -= 1.0;
      list->emplace_back(olderLine({at(a, y), at(b, y), at(b, y - 0.5)}));
    }
    return 7;
  }
  int calls = 0;
  RvDbGrade* computed = nullptr;
};

// Installs the component in the terrain module while the scope lasts.
class InstalledComponent {
public:
  explicit InstalledComponent(RvMtGrade* component) : mPrevious(rvsfGetMathematicsGrade()) {
    rvsfSetMathematicsGrade(component);
  }
  ~InstalledComponent() { rvsfSetMathematicsGrade(mPrevious); }
  InstalledComponent(const InstalledComponent&) = delete;
  InstalledComponent& operator=(const InstalledComponent&) = delete;

private:
  RvMtGrade* mPrevious;
};

// A grading object on the footprint through the points (open unless asked).
inline std::unique_ptr<RvDbGrade> olderGradeOn(std::initializer_list<AcGePoint3d> points, bool closed = false) {
  auto grade = std::make_unique<RvDbGrade>();
  RvDb3dPolyline footprint(1.0, 0.0);
  for (const AcGePoint3d& p : points) footprint.addVertexAt(footprint.numVerts(), p, 0.0);
  footprint.setClosed(closed);
  EXPECT_EQ(grade->init(&footprint), Acad::eOk);
  return grade;
}

}  // namespace rvsfoldergradetest

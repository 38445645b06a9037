#pragma once
// A geological section computed as a command computes one: a site with its elements, boreholes along a
// geology section line whose ground comes from the surface profile callback, the line's data object,
// the section in a default style and a profile view that shows the line.
#include <utility>
#include <vector>

#include "GeologyTestSupport.h"
#include "RvDbGeologySection.h"
#include "dbobjptr.h"

namespace rvgotest {

class ComputedSectionTest : public GeologyDrawingTest {
public:
  // The ground the surface callback gives every line: (station, elevation) points.
  static AcGePoint2dArray& ground();

protected:
  void SetUp() override;
  void TearDown() override;
  // A borehole at (x, 0) with its mouth at `mouth` and the layers (element, power), listed by the site.
  AcDbObjectId borehole(const CString& name, double x, double mouth,
                        const std::vector<std::pair<AcDbObjectId, double>>& layers);
  // The data object lists the boreholes, the line runs through them, the site correlates its boreholes
  // and the section is analysed and its polygons built; whether both steps succeeded.
  bool compute(const std::vector<AcDbObjectId>& boreholes);
  // The shoelace area of a border of set 0 (signed by its direction).
  double borderArea(const RvDbGeologySection& section, const RvRsGeologySectionBorder& border) const;

  AcDbObjectId site, e1, e2, e3, lineStyleId, sectionStyleId, lineId, dataId, sectionId, viewId;
};

}  // namespace rvgotest

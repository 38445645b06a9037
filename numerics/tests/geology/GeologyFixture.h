#pragma once
// Fixture of the geology bridge tests: a fresh recording engine and a recorded acrx_abort per test.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RecordingEngine.h"
#include "RvGeGeology.h"
#include "rxregsvc.h"

namespace geologytest {

class GeologyTest : public ::testing::Test {
protected:
  void SetUp() override {
    recording::reset();
    mPrevious = acrxSetAbortHandler([this](const ACHAR* m) { aborts.emplace_back(m); });
  }
  void TearDown() override {
    acrxSetAbortHandler(std::move(mPrevious));
    recording::reset();
  }

  std::vector<std::u16string> aborts;

private:
  AcRxAbortHandler mPrevious;
};

// Area of every element's polygons (shoelace over each table range of the list).
inline std::map<int, double> elementAreas(const AcArray<AcGePoint2d>& points, const AcArray<int>& list,
                                          const AcArray<ContentsList>& table) {
  std::map<int, double> areas;
  for (int k = 0; k < table.length(); ++k) {
    double twice = 0.0;
    for (int i = table[k].first; i <= table[k].last; ++i) {
      const AcGePoint2d& p = points[list[i - 1] - 1];
      const AcGePoint2d& q = points[list[(i == table[k].last ? table[k].first : i + 1) - 1] - 1];
      twice += p.x * q.y - q.x * p.y;
    }
    areas[table[k].key] += twice / 2.0;
  }
  return areas;
}

}  // namespace geologytest

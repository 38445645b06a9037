#pragma once
// What the tests of the column style kinds share: a drawing with the geology branch, elements and
// boreholes made as a command would, column views of given columns, and one column's content drawn.

#include <algorithm>
#include <cmath>
#include <vector>

#include "GeologyTestSupport.h"
#include "RvDbGeologyBoreholeView.h"
#include "RvDbGeologyBoreholeViewColumnSet.h"
#include "RvDbGeologyBoreholeViewColumnStyleAquifer.h"
#include "RvDbGeologyBoreholeViewColumnStyleConsistency.h"
#include "RvDbGeologyBoreholeViewColumnStyleElement.h"
#include "RvDbGeologyBoreholeViewColumnStyleGraph.h"
#include "RvDbGeologyBoreholeViewColumnStyleProbe.h"
#include "RvDbGeologyBoreholeViewStyle.h"
#include "RvGoTypes.h"
#include "dbobjptr.h"
#include "girecord.h"

namespace rvgocolumntest {

using ColumnRecord = RvRsGeologyBoreholeViewColumn;
using ColumnStyle = RvDbGeologyBoreholeViewColumnStyle;

// The segments and primitives one column's content drew.
struct ColumnDrawing {
  RvGiDisplayList list;
  AcArray<AcGePoint2d> starts, ends;
  int marker = 1;
  std::vector<const RvGiPrimitive*> of(RvGiPrimitive::Kind kind) const {
    std::vector<const RvGiPrimitive*> found;
    for (const RvGiPrimitive& prim : list.primitives())
      if (prim.kind == kind && prim.nesting == 0) found.push_back(&prim);
    return found;
  }
  // The primitives the hatches (drawables of their own) drew.
  std::vector<const RvGiPrimitive*> hatched() const {
    std::vector<const RvGiPrimitive*> found;
    for (const RvGiPrimitive& prim : list.primitives())
      if (prim.nesting > 0) found.push_back(&prim);
    return found;
  }
};

// The lines a hatch drew at an angle (degrees), each as its distance across the lines from the origin,
// sorted; points where a line only touches a corner are left out.
inline std::vector<double> hatchLinesAcross(const ColumnDrawing& d, double degrees) {
  const double angle = degrees * 3.14159265358979323846 / 180.0;
  const AcGeVector3d along(std::cos(angle), std::sin(angle), 0.0);
  std::vector<double> across;
  for (const RvGiPrimitive* prim : d.hatched()) {
    if (prim->kind != RvGiPrimitive::kPolyline || prim->points.size() != 2) continue;
    const AcGeVector3d segment = prim->points[1] - prim->points[0];
    if (segment.length() < 1e-9 || segment.crossProduct(along).length() > 1e-9 * segment.length()) continue;
    across.push_back(-prim->points[0].x * along.y + prim->points[0].y * along.x);
  }
  std::sort(across.begin(), across.end());
  return across;
}

// How many lines `spacing` apart from one through the origin cross the open range (low, high) across them.
inline int hatchLinesWithin(double low, double high, double spacing) {
  return static_cast<int>(std::ceil(high / spacing - 1e-9) - std::floor(low / spacing + 1e-9)) - 1;
}

inline void expectColumnPoint(const AcGePoint3d& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}

inline void expectSegment(const ColumnDrawing& d, int index, double x1, double y1, double x2, double y2) {
  ASSERT_LT(index, d.starts.length());
  EXPECT_NEAR(d.starts[index].x, x1, 1e-9);
  EXPECT_NEAR(d.starts[index].y, y1, 1e-9);
  EXPECT_NEAR(d.ends[index].x, x2, 1e-9);
  EXPECT_NEAR(d.ends[index].y, y2, 1e-9);
}

class ColumnStyleKindsTest : public rvgotest::GeologyDrawingTest {
protected:
  void SetUp() override {
    GeologyDrawingTest::SetUp();
    branch = rvgotest::addGeologyBranch(db, false);
    site = rvgotest::addSite(db);
    viewStyleId = rvgotest::addOwnedEntry(db, branch.folders[RvGo::kStyleBoreholeViewObject], u"Окно",
                                          new RvDbGeologyBoreholeViewStyle);
  }
  // The style in the folder of its type, its frame and title hidden so that only the content draws.
  AcDbObjectId addStyle(RvGo::StyleType type, ColumnStyle* style, bool quiet = true) {
    style->createDefault();
    if (quiet) {
      style->displayColumnBorder()->setVisible(false);
      style->displayTitleBorder()->setVisible(false);
      style->displayTitleText()->setVisible(false);
    }
    CString key;
    key.Format(u"Стиль %d", ++styles);
    style->setName(key);
    return rvgotest::addOwnedEntry(db, branch.folders[type], key, style);
  }
  AcDbObjectId element(const CString& name, RvGo::ConsistencyType consistency = RvGo::kConsistencyNone) {
    const AcDbObjectId id = rvgotest::addElement(db, site, name, branch.standards[RvGo::kStyleElementObject]);
    AcDbObjectPointer<RvDbGeologyElement> e(id, AcDb::kForWrite);
    e->setConsistency(consistency);
    return id;
  }
  AcDbObjectId borehole(const std::vector<std::pair<AcDbObjectId, double>>& layers) {
    return rvgotest::addBorehole(db, site, u"С-1", AcGePoint3d(0, 0, 100), layers);
  }
  // A view at the origin over the borehole at scale 5 with columns (type, style) without gaps.
  AcDbObjectId addView(const AcDbObjectId& boreholeId,
                       const std::vector<std::pair<ColumnRecord::ColumnType, AcDbObjectId>>& columns) {
    auto* view = new RvDbGeologyBoreholeView;
    view->setBoreholeId(boreholeId);
    view->setStyleId(viewStyleId);
    for (const auto& [type, style] : columns) {
      auto* column = new ColumnRecord(type);
      column->setStyle(style);
      view->columnSet().append(column);
    }
    AcDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(acdbOpenObject(space, db.currentSpaceId(), AcDb::kForWrite), Acad::eOk);
    AcDbObjectId id;
    space->appendAcDbEntity(id, view);
    space->close();
    view->close();
    return id;
  }
  // The first column of a view of one column of the type and style over the borehole, drawn.
  void drawColumn(const AcDbObjectId& boreholeId, ColumnRecord::ColumnType type, const AcDbObjectId& style,
                  ColumnDrawing& drawing) {
    drawViewColumn(addView(boreholeId, {{type, style}}), 0, drawing);
  }
  void drawViewColumn(const AcDbObjectId& viewId, int index, ColumnDrawing& drawing) {
    RvGiRecordingContext context(drawing.list);
    AcDbObjectPointer<RvDbGeologyBoreholeView> view(viewId, AcDb::kForRead);
    ASSERT_EQ(view.openStatus(), Acad::eOk);
    view->columnSet().at(index)->worldDraw(context.worldDraw(), drawing.marker, drawing.starts, drawing.ends);
  }
  rvgotest::GeologyBranch branch;
  AcDbObjectId site, viewStyleId;
  int styles = 0;
};

}  // namespace rvgocolumntest

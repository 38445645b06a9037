/*
 * Puts rules and the polylines that follow them into a test drawing and records what those
 * polylines draw. A rule comes first: its linetype and record are stored, the data cache is told
 * of it, and the pair of ids is handed to the functions that build polylines. These append the
 * entity to model space and return its id, which drawEntity opens to fill a display list that can
 * then be narrowed to its polylines.
 */
#include "LineTestRules.h"

#include <gtest/gtest.h>

#include "../TopoplanTestSupport.h"
#include "RvDbRule.h"
#include "RvTcObDataCache.h"
#include "RvTopoplanApp.h"
#include "dbobjptr.h"

namespace rvtclinetest {

// The linetype is made before the rule because the rule record stores its id; both go under the
// rule's name. The cache is filled from the stored record, not from the data passed in, so the
// application must already have its data cache.
TestRule addRuleData(AcDbDatabase* db, const CTpDataRule& data) {
  TestRule made;
  made.linetype = rvtctest::addLinetype(db, data.GetName());
  auto* rule = new RvDbRule(&data);
  rule->linetypeId = made.linetype;
  made.rule = rvtctest::addRule(db, data.GetName(), rule);
  AcDbObjectPointer<RvDbRule> stored(made.rule, AcDb::kForRead);
  EXPECT_EQ(stored.openStatus(), Acad::eOk);
  rvtcGetObjectApp()->dataCache()->AddData(stored.object());
  return made;
}

// Line i takes colour i + 1 and width 0.1 * (i + 1), so offsets {1.0, -1.0} give widths 0.1 and
// 0.2, figures that tests compare against. The lines go into view 1, the one entities select with
// setGraphView(1).
TestRule addLinesRule(AcDbDatabase* db, const CString& name, const std::vector<double>& offsets, int offsetRequest) {
  CTpDataRule data;
  EXPECT_EQ(data.SetName(name), 1);
  auto* view = new CTpDataRuleView;
  // The count comes first, so that GetLine has a line for each index of the loop.
  view->SetLineCount(static_cast<int>(offsets.size()));
  view->SetOffsetRequest(offsetRequest);
  for (size_t i = 0; i < offsets.size(); ++i) {
    CTpDataRuleLine* line = view->GetLine(static_cast<int>(i));
    line->SetOffset(offsets[i]);
    line->SetColorIndex(static_cast<int>(i) + 1);
    line->SetWidth(0.1 * static_cast<double>(i + 1));
  }
  data.SetView(1, view);
  return addRuleData(db, data);
}

AcDbObjectId addTopoline(AcDbDatabase* db, const TestRule& rule, const std::vector<AcGePoint3d>& points, bool closed,
                         const std::vector<double>& bulges) {
  auto* topoline = new RvDb3dPolylineParam(rule.rule);
  topoline->setDatabaseDefaults(db);
  // Bulges may be fewer than the points; the remaining vertices get 0, a straight segment.
  for (size_t i = 0; i < points.size(); ++i)
    topoline->addVertexAt(static_cast<int>(i), points[i], i < bulges.size() ? bulges[i] : 0.0);
  topoline->setClosed(closed);
  if (!rule.linetype.isNull()) {
    rvtctest::ObjectsEnabled enabled;
    topoline->setLinetype(rule.linetype);
  }
  return rvtctest::addToModelSpace(db, topoline);
}

AcDbObjectId addLegacyPolyline(AcDbDatabase* db, const TestRule& rule, const std::vector<AcGePoint3d>& points,
                               bool closed, const std::vector<double>& bulges) {
  auto* legacy = new RvDbPolylineParam;
  legacy->setDatabaseDefaults(db);
  for (size_t i = 0; i < points.size(); ++i)
    legacy->addVertexAt(static_cast<unsigned>(i), AcGePoint2d(points[i].x, points[i].y),
                        i < bulges.size() ? bulges[i] : 0.0);
  // A lightweight polyline has one elevation for all its vertices, so the first point's z counts
  // and the others are dropped.
  if (!points.empty()) legacy->setElevation(points[0].z);
  legacy->setClosed(closed);
  legacy->setRuleId(rule.rule);
  if (!rule.linetype.isNull()) legacy->setLinetype(rule.linetype);
  return rvtctest::addToModelSpace(db, legacy);
}

RvGiDisplayList drawEntity(const AcDbObjectId& id, const RvGiRecordingOptions& options) {
  RvGiDisplayList list;
  AcDbEntity* entity = nullptr;
  EXPECT_EQ(acdbOpenAcDbEntity(entity, id, AcDb::kForRead), Acad::eOk);
  // A failed open has already been reported as a test failure; the caller then gets an empty list.
  if (entity == nullptr) return list;
  RvGiRecordingContext context(list, options);
  context.draw(entity);
  // Every transform pushed while drawing must have been popped again.
  EXPECT_EQ(context.transformDepth(), 0u);
  entity->close();
  return list;
}

// The pointers refer to primitives inside the list, so the list must outlive the result; a
// temporary list is good only for counting.
std::vector<const RvGiPrimitive*> polylinesOf(const RvGiDisplayList& list) {
  std::vector<const RvGiPrimitive*> polylines;
  for (const RvGiPrimitive& primitive : list.primitives())
    if (primitive.kind == RvGiPrimitive::kPolyline) polylines.push_back(&primitive);
  return polylines;
}

}  // namespace rvtclinetest

#pragma once
// What the tests of rule-drawn lines share: rules kept in a drawing and linked to a linetype of their
// own, topolines and legacy rule polylines in model space, and the polylines a drawing records.
#include <vector>

#include "CTpDataRule.h"
#include "RvDb3dPolylineParam.h"
#include "RvDbPolylineParam.h"
#include "girecord.h"

namespace rvtclinetest {

struct TestRule {
  AcDbObjectId rule;
  AcDbObjectId linetype;
};

// Keeps the rule in the drawing under its name, linked to a new linetype of that name, and in the cache.
TestRule addRuleData(AcDbDatabase* db, const CTpDataRule& data);
// A rule of that name whose view 1 holds a line without signs per offset (line i in colour i + 1, width
// 0.1 (i + 1)), asking for a user width when offsetRequest is 1.
TestRule addLinesRule(AcDbDatabase* db, const CString& name, const std::vector<double>& offsets, int offsetRequest = 0);

// A topoline through the points with the bulges (0 when missing), of the rule and its linetype, in model
// space; its id.
AcDbObjectId addTopoline(AcDbDatabase* db, const TestRule& rule, const std::vector<AcGePoint3d>& points,
                         bool closed = false, const std::vector<double>& bulges = {});
// The same as a legacy rule polyline at the points' height.
AcDbObjectId addLegacyPolyline(AcDbDatabase* db, const TestRule& rule, const std::vector<AcGePoint3d>& points,
                               bool closed = false, const std::vector<double>& bulges = {});

// Draws the entity of the id as the host does (open for read), into a new list.
RvGiDisplayList drawEntity(const AcDbObjectId& id, const RvGiRecordingOptions& options = {});
// The polylines of a list.
std::vector<const RvGiPrimitive*> polylinesOf(const RvGiDisplayList& list);

}  // namespace rvtclinetest

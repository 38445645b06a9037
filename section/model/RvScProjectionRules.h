#pragma once
// The elevation rules the projections of other objects share, the per-line projections and the
// per-view ones alike: the levels of a pipe network at a crossing, and the elevations taken from a
// cross section of the line or from a surface at the crossing.
#include <optional>

#include "RvScTypes.h"
#include "RvStFeatureData.h"
#include "afxstr.h"
#include "gepnt2d.h"

class COleVariant;
class RvDbNet;
class RvDbSampleLine;
class RvDbSectionView;

namespace rvscprojection {

// The elevation rules of a projection.
enum Rule : int {
  kRuleNetworkMiddle = 0,  // the network's level and half its pipe, plus the delta
  kRuleOwn = 1,            // the object's own elevation, no delta
  kRuleSection = 2,        // the named cross section of the line at the offset, plus the delta
  kRuleSurface = 3,        // the named surface at the plan point of the offset, plus the delta
  kRuleNetworkTop = 4,     // the network's level and its whole pipe, plus the delta
  kRuleNetworkLevel = 5,   // the network's level, plus the delta
};

// Rules 0, 4 and 5 add the delta to the elevation found.
bool addsDelta(int rule);

// For rules 0, 4 and 5 the network's elevation at the plan point of the line's offset: its level there
// with half, all or none of the pipe diameter of the segment there. Nothing for other rules, and when
// the network gives no level or, for rules 0 and 4, no pipe (no segment, or a cable) there.
std::optional<double> networkElevation(const RvDbNet& net, const RvDbSampleLine& line, double offset, int rule);

// For rules 2 and 3 the named cross section's elevation at the offset or the named surface's at the
// offset's plan point (through the installed surface function), plus the delta. Nothing for other
// rules and when no elevation is found.
std::optional<double> namedElevation(const RvDbSampleLine& line, int rule, const CString& name, double offset,
                                     double delta);

// ---- labels ----

// What a projection's label shows of one of its points.
struct LabelValues {
  AcGePoint2d point;
  CString name, description, kind, material, note, layer;
  double diameter = 0.0;
  int count = 0;
};

// Empties the feature data, installs the callbacks and appends the values and locations of projection
// labels; with a style type, the expression storage of that type in the working drawing is attached.
void declareLabelData(RvStFeatureData& data, std::optional<RvSc::StyleType> storageType,
                      RvStFeatureData::LocationCallback location, RvStFeatureData::ValueCallback value,
                      RvStFeatureData::DirectionCallback direction);
// The value of the name; 0, the value untouched, for a name projection labels do not have.
int labelValue(const LabelValues& values, const CString& name, COleVariant& value);
// The drawing point of a location code for the (offset, elevation) point in the view; 0, the point
// untouched, without a view or for another code.
int labelLocation(const RvDbSectionView* view, const AcGePoint2d& at, unsigned code, AcGePoint2d& point);

}  // namespace rvscprojection

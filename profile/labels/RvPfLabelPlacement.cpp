// Where the components of a profile label stand, which way they turn, and the grips of single labels.
// An anchor is first a (station, elevation) pair of the profile's frame, then a drawing point of the
// view; size anchors are moved by the generator's dimension setting.
#include <optional>

#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvRsLabelEntity.h"
#include "RvRsProfileGenerator.h"
#include "RvRsProfilePVI.h"
#include "RvRsProfileStationData.h"
#include "gelnsg2d.h"

namespace rvpflabelplace {

using Gen = RvRsProfileGenerator;
// Stands for a station or elevation that could not be worked out. It is tested with ==, so the
// code that meets it passes it on unchanged until layout_FeatureGetLocation turns it into the
// answer 0.
constexpr double kNoValue = -1e20;
// The step of the drawn direction of a profile, in stations.
constexpr double kDirectionStep = 0.001;
// A profile shorter than this has no drawn direction: the X axis stands for it.
constexpr double kShortestDirectedProfile = 0.002;

// A (station, elevation) pair of an anchor and whether it is a size anchor.
struct AnchorPoint {
  // Both values start as missing, so a pair that is not filled in is refused like an empty
  // optional.
  double station = kNoValue;
  double elevation = kNoValue;
  // A size anchor is shifted by the generator's dimension value, or has its elevation replaced by
  // it, in layout_FeatureGetLocation; an ordinary anchor is drawn where it stands.
  bool size = false;
};

// Wraps the pair without looking at it: an elevation of kNoValue still gives a filled optional,
// which is why the caller tests the values as well as the optional.
std::optional<AnchorPoint> at(double station, double elevation, bool size = false) {
  return AnchorPoint{station, elevation, size};
}
std::optional<AnchorPoint> at(const AcGePoint2d& point, bool size = false) { return at(point.x, point.y, size); }

// Keeps a missing station missing instead of asking the profile for an elevation at -1e20.
double elevationOf(const RvDbProfile* profile, double station) {
  if (profile == nullptr || station == kNoValue) return kNoValue;
  return profile->elevationAt(station);
}

// Null means there is no usable current PVI. The index is compared with both ends of the list
// before the cast to int, so the cast works on a value already known to be below pviCount().
const RvRsProfilePVI* contextPVI(const ProfileLabelContext& ctx) {
  if (ctx.currentProfile == nullptr || ctx.currentPviIndex < 0) return nullptr;
  if (ctx.currentPviIndex >= ctx.currentProfile->pviCount()) return nullptr;
  return ctx.currentProfile->pviAt(int(ctx.currentPviIndex));
}

bool hasCurve(const RvRsProfilePVI& pvi) { return pvi.curveType() != RvRsProfilePVI::kCurveNone; }

// Half the vector from a to b is added to a, since AcGe points cannot be summed directly: (0, 10)
// and (40, 20) give (20, 15).
AcGePoint2d middleOf(const AcGePoint2d& a, const AcGePoint2d& b) { return a + (b - a) / 2.0; }

// Start, middle or end (0, 1, 2) of a segment.
AcGePoint2d segmentPoint(const AcGePoint2d& a, const AcGePoint2d& b, int which) {
  // Callers pass the anchor number less the first number of its run of three. A value other than 0
  // or 1 ends up at b.
  if (which == 0) return a;
  if (which == 1) return middleOf(a, b);
  return b;
}

// The curve end chosen by the extremum rule: on a crest the higher end (start on a tie), replaced by
// the extremum when that is strictly higher; on a sag the same downwards. An extremum off the curve
// (grades of one sign put the parabola's vertex beyond its ends) is not a candidate.
std::optional<AnchorPoint> extremumAnchor(const RvRsProfilePVI& pvi) {
  const AcGePoint2d start = pvi.curveStartPoint();
  const AcGePoint2d end = pvi.curveEndPoint();
  const AcGePoint2d extremum = pvi.curveExtremumPoint();
  // Both ends count as on the curve. The test relies on the start having the smaller station. With
  // a curve from 100 to 200, an extremum at 160 is a candidate and one at 230 is not.
  const bool onCurve = pvi.curveIsExtremumPointExist() && extremum.x >= start.x && extremum.x <= end.x;
  switch (pvi.curveSide()) {
    case RvRsProfilePVI::kSideCrest: {
      // Crest from (100, 50) to (200, 52): the end is higher and is chosen first. An extremum at
      // (160, 53) then replaces it, while one of elevation 52 would not, because the comparison is
      // strict.
      const AcGePoint2d chosen = end.y > start.y ? end : start;
      return at(onCurve && extremum.y > chosen.y ? extremum : chosen);
    }
    case RvRsProfilePVI::kSideSag: {
      // Mirror of the crest case: from (100, 50) to (200, 48) the end is chosen, and an extremum
      // at (170, 47) takes its place. Equal ends leave the start.
      const AcGePoint2d chosen = end.y < start.y ? end : start;
      return at(onCurve && extremum.y < chosen.y ? extremum : chosen);
    }
    // A curve that is neither crest nor sag has no highest or lowest end to choose, so the anchor
    // has no location.
    default: return std::nullopt;
  }
}

// Anchors of PVI labels (10-14) and curve labels (10, 12, 13, 40-49).
std::optional<AnchorPoint> pviAnchor(unsigned int number, const ProfileLabelContext& ctx, bool curveLabel) {
  const RvRsProfilePVI* pvi = contextPVI(ctx);
  if (pvi == nullptr) return std::nullopt;
  // The view is dereferenced without a test because layout_FeatureGetLocation has already refused
  // a context without one.
  const RvDbProfileView& view = *ctx.currentView;
  // These three numbers serve both label kinds and need no curve, so they are answered before the
  // code splits. A curve label at a PVI without a curve still gets them.
  switch (number) {
    case 10: return at(pvi->position());
    case 12: return at(pvi->station(), view.endElevation());
    case 13: return at(pvi->station(), view.startElevation());
  }
  if (!curveLabel) {
    // Same point as anchor 10, but marked as a size anchor, so the generator's dimension setting
    // moves it.
    if (number == 11) return at(pvi->position(), true);
    if (number != 14 || ctx.otherProfile == nullptr) return std::nullopt;
    // The station comes from the current profile's PVI and the elevation from the other profile,
    // so the anchor lies on the other profile straight above or below the PVI.
    return at(pvi->station(), elevationOf(ctx.otherProfile, pvi->station()));
  }
  // From here on every anchor is read from the curve, so a PVI without one has no answer.
  if (!hasCurve(*pvi)) return std::nullopt;
  switch (number) {
    case 40: return at(pvi->curveStartPoint());
    case 41: return at(pvi->curveEndPoint());
    // The three numbers share one point, chosen by the extremum rule whichever of them is asked
    // for.
    case 42:
    case 43:
    case 49: return extremumAnchor(*pvi);
    case 44:
    case 45:
    case 46: {
      // 44, 45 and 46 become 0, 1 and 2: the start, middle and end of the curve's dimension line.
      // Number 45, for example, gives 1 and so the middle.
      const AcGeLineSeg2d line = pvi->curveDimension();
      return at(segmentPoint(line.startPoint(), line.endPoint(), int(number - 44)), true);
    }
    // Anchors 47 and 48 keep the stations of the curve ends but drop to the view's start
    // elevation.
    case 47: return at(pvi->curveStartPoint().x, view.startElevation());
    case 48: return at(pvi->curveEndPoint().x, view.startElevation());
  }
  // Reached by numbers a curve label does not have, such as 11 and 14, which belong to PVI labels.
  return std::nullopt;
}

// Anchors of tangent labels: the tangent into the PVI, and its size line at the higher end.
std::optional<AnchorPoint> tangentAnchor(unsigned int number, const ProfileLabelContext& ctx) {
  const RvRsProfilePVI* pvi = contextPVI(ctx);
  // The tangent runs from the previous PVI to this one, so the first PVI of a profile has none.
  if (pvi == nullptr || pvi->prevPVI() == nullptr) return std::nullopt;
  if (number >= 30 && number <= 32) {
    // The straight part between two curves: from the end of the previous PVI's curve to the start
    // of this one's. Number 31 gives 1 and so the middle of that part.
    return at(segmentPoint(pvi->prevPVI()->curveEndPoint(), pvi->curveStartPoint(), int(number - 30)));
  }
  // The numbers left are 33 to 35, since anchorOf lets through 30 to 35 and the first three have
  // returned above. They become 0 to 2 along the dimension line.
  const AcGeLineSeg2d raised = pvi->tangentBeforeDimension(false);
  return at(segmentPoint(raised.startPoint(), raised.endPoint(), int(number - 33)), true);
}

// Anchors at the current station of station, HGP, VGP and work elevation labels.
std::optional<AnchorPoint> stationAnchor(unsigned int number, const ProfileLabelContext& ctx) {
  const double station = ctx.currentStation;
  const RvDbProfileView& view = *ctx.currentView;
  // Label kinds use different numbers for the same place, so the cases are grouped by place: on
  // the profile, its size anchor, the view's start elevation, its end elevation and the other
  // profile.
  switch (number) {
    case 20:
    case 50:
    case 160: return at(station, elevationOf(ctx.currentProfile, station));
    case 21:
    case 51:
    case 161: return at(station, elevationOf(ctx.currentProfile, station), true);
    case 22:
    case 54:
    case 163: return at(station, view.startElevation());
    case 53:
    case 162: return at(station, view.endElevation());
    case 52:
      // Without a second profile there is nothing to measure against, so the anchor has no
      // location instead of falling back to the current profile.
      if (ctx.otherProfile == nullptr) return std::nullopt;
      return at(station, elevationOf(ctx.otherProfile, station));
  }
  // An unknown number gives a pair of missing values, which layout_FeatureGetLocation refuses just
  // as it refuses an empty optional.
  return at(kNoValue, kNoValue);
}

// ---- station-data anchors ----

enum class SDGroup { kPoint, kStart, kMiddle, kEnd };
// How the elevation of a station-data anchor is found; the station comes from the group. kUseData
// takes a column value as the elevation, kUseDataDepth subtracts it from the profile's elevation,
// the three stored places read the row's own elevations, and kNowhere gives no location.
enum class SDPlace {
  kOnProfile,
  kSize,
  kTop,
  kBottom,
  kOther,
  kUseData,
  kUseDataDepth,
  kStored,
  kStoredStart,
  kStoredEnd,
  kNowhere
};
// One row of the table below: the anchor number, which station of the data row it uses, and where
// on that station it stands. A new anchor of an existing kind needs a row here and no new code.
struct SDAnchor {
  unsigned int number;
  SDGroup group;
  SDPlace place;
};
// The middle group's stored-elevation anchors are offered but give no location.
constexpr SDAnchor kSDAnchors[] = {
    {60, SDGroup::kPoint, SDPlace::kOnProfile},
    {61, SDGroup::kPoint, SDPlace::kSize},
    {62, SDGroup::kPoint, SDPlace::kTop},
    {63, SDGroup::kPoint, SDPlace::kBottom},
    {72, SDGroup::kPoint, SDPlace::kOther},
    {73, SDGroup::kPoint, SDPlace::kUseData},
    {1100, SDGroup::kPoint, SDPlace::kUseDataDepth},
    {140, SDGroup::kPoint, SDPlace::kStored},
    {144, SDGroup::kPoint, SDPlace::kStoredStart},
    {148, SDGroup::kPoint, SDPlace::kStoredEnd},
    {64, SDGroup::kStart, SDPlace::kOnProfile},
    {65, SDGroup::kStart, SDPlace::kSize},
    {66, SDGroup::kStart, SDPlace::kTop},
    {67, SDGroup::kStart, SDPlace::kBottom},
    {74, SDGroup::kStart, SDPlace::kOther},
    {75, SDGroup::kStart, SDPlace::kUseData},
    {1101, SDGroup::kStart, SDPlace::kUseDataDepth},
    {141, SDGroup::kStart, SDPlace::kStored},
    {145, SDGroup::kStart, SDPlace::kStoredStart},
    {149, SDGroup::kStart, SDPlace::kStoredEnd},
    {100, SDGroup::kMiddle, SDPlace::kOnProfile},
    {101, SDGroup::kMiddle, SDPlace::kSize},
    {103, SDGroup::kMiddle, SDPlace::kTop},
    {104, SDGroup::kMiddle, SDPlace::kBottom},
    {102, SDGroup::kMiddle, SDPlace::kOther},
    {142, SDGroup::kMiddle, SDPlace::kNowhere},
    {146, SDGroup::kMiddle, SDPlace::kNowhere},
    {150, SDGroup::kMiddle, SDPlace::kNowhere},
    {68, SDGroup::kEnd, SDPlace::kOnProfile},
    {69, SDGroup::kEnd, SDPlace::kSize},
    {70, SDGroup::kEnd, SDPlace::kTop},
    {71, SDGroup::kEnd, SDPlace::kBottom},
    {76, SDGroup::kEnd, SDPlace::kOther},
    {77, SDGroup::kEnd, SDPlace::kUseData},
    {1102, SDGroup::kEnd, SDPlace::kUseDataDepth},
    {143, SDGroup::kEnd, SDPlace::kStored},
    {147, SDGroup::kEnd, SDPlace::kStoredStart},
    {151, SDGroup::kEnd, SDPlace::kStoredEnd},
};

// Returns a pointer into the constant table, so it stays valid and must not be freed; null means
// the number is not a station-data anchor.
const SDAnchor* findSDAnchor(unsigned int number) {
  for (const SDAnchor& anchor : kSDAnchors) {
    if (anchor.number == number) return &anchor;
  }
  return nullptr;
}

// The profile is passed on to the row, which works out the real station for it. The return after
// the switch covers a group value outside the enumeration.
double sdStation(const RvRsProfileStationDataValue& row, SDGroup group, const RvDbProfile* profile) {
  switch (group) {
    case SDGroup::kPoint: return row.realStation(profile);
    case SDGroup::kStart: return row.realStartStation(profile);
    case SDGroup::kMiddle: return row.realMiddleStation(profile);
    case SDGroup::kEnd: return row.realEndStation(profile);
  }
  return kNoValue;
}

// The elevation U of the column the component names for the group, read as an Elevation value.
std::optional<double> sdColumnElevation(const ProfileLabelContext& ctx, SDGroup group,
                                        const RvRsLabelEntity* component) {
  // The component carries the column names, so without it there is no column to read.
  if (component == nullptr) return std::nullopt;
  // The point and middle groups share the general elevation name; the start and end groups have
  // their own.
  const CString name = group == SDGroup::kStart ? component->startElevationSDString()
                       : group == SDGroup::kEnd ? component->endElevationSDString()
                                                : component->elevationSDString();
  if (name.IsEmpty()) return std::nullopt;
  COleVariant value;
  // A result of 0 means the column gave no value for the current row, and the anchor is then
  // dropped.
  if (Gen::layout_FeatureGetStationData(&ctx, name, RvSt::kValueElevation, value) == 0) return std::nullopt;
  // Accepts a double alone. A value of another type is not converted, so text in the column leaves
  // the anchor without a location.
  if (value.vt != VT_R8) return std::nullopt;
  return value.dblVal;
}

std::optional<AnchorPoint> storedAnchor(const RvRsProfileStationDataValue& row, double station, SDPlace place) {
  // The use flags are on the parent record while the elevations are on the row, so a row without a
  // record cannot offer a stored anchor.
  const RvRsProfileStationData* record = row.parentData();
  if (record == nullptr) return std::nullopt;
  // The place and its flag must both match. When the flag is off the anchor is dropped, even if
  // the row holds a number for that elevation.
  if (place == SDPlace::kStored && record->useElevation()) return at(station, row.elevation());
  if (place == SDPlace::kStoredStart && record->useStartElevation()) return at(station, row.startElevation());
  if (place == SDPlace::kStoredEnd && record->useEndElevation()) return at(station, row.endElevation());
  return std::nullopt;
}

std::optional<AnchorPoint> stationDataAnchor(unsigned int number, const ProfileLabelContext& ctx,
                                             const RvRsLabelEntity* component) {
  const SDAnchor* anchor = findSDAnchor(number);
  const RvRsProfileStationDataValue* row = ctx.currentStationDataRow;
  // Both the table entry and the data row are needed: the entry says how to read, the row says
  // what.
  if (anchor == nullptr || row == nullptr) return std::nullopt;
  // A row without a record counts as a point row.
  if ((anchor->group == SDGroup::kPoint) == row->isValueRange()) return std::nullopt;
  // The group now fits the row: point anchors go with rows of a single station, while start,
  // middle and end anchors go with rows that span a range.
  const double station = sdStation(*row, anchor->group, ctx.currentProfile);
  // The profile's own elevation at that station, or kNoValue. It is computed once because the
  // profile, size and depth places share it.
  const double here = elevationOf(ctx.currentProfile, station);
  const RvDbProfileView& view = *ctx.currentView;
  switch (anchor->place) {
    case SDPlace::kOnProfile: return at(station, here);
    case SDPlace::kSize: return at(station, here, true);
    case SDPlace::kTop: return at(station, view.endElevation());
    case SDPlace::kBottom: return at(station, view.startElevation());
    case SDPlace::kOther:
      if (ctx.otherProfile == nullptr) return std::nullopt;
      return at(station, elevationOf(ctx.otherProfile, station));
    case SDPlace::kUseData:
    case SDPlace::kUseDataDepth: {
      const std::optional<double> column = sdColumnElevation(ctx, anchor->group, component);
      if (!column) return std::nullopt;
      if (anchor->place == SDPlace::kUseData) return at(station, *column);
      // The column is a depth below the profile: elevation 120 and depth 1.5 give 118.5. A missing
      // profile elevation is passed on as missing and not taken into the subtraction.
      return at(station, here == kNoValue ? kNoValue : here - *column);
    }
    case SDPlace::kStored:
    case SDPlace::kStoredStart:
    case SDPlace::kStoredEnd: return storedAnchor(*row, station, anchor->place);
    case SDPlace::kNowhere: return std::nullopt;
  }
  return std::nullopt;
}

// Step 1: the anchor's (station, elevation) for the current generator's kind.
std::optional<AnchorPoint> anchorOf(unsigned int number, const ProfileLabelContext& ctx,
                                    const RvRsLabelEntity* component) {
  // Anchor numbers are read according to the generator's kind, so number 10 has a place for PVI
  // and curve labels and none for station labels.
  switch (ctx.currentGenerator->generatorType()) {
    case Gen::kPVI: return pviAnchor(number, ctx, false);
    case Gen::kCurveCrest:
    case Gen::kCurveSag: return pviAnchor(number, ctx, true);
    case Gen::kTangent:
      // Lets tangentAnchor take any number above 32 to be one of 33 to 35.
      if (number < 30 || number > 35) return at(kNoValue, kNoValue);
      return tangentAnchor(number, ctx);
    case Gen::kStationData: return stationDataAnchor(number, ctx, component);
    // Covers the station, start and end, horizontal and vertical geometry and work elevation
    // kinds, which stand at the current station.
    default: return stationAnchor(number, ctx);
  }
}

// The one step from profile frame to drawing frame used for anchors, directions and grips. The
// drawing point's z is dropped.
AcGePoint2d drawn(const RvDbProfileView& view, double station, double elevation) {
  const AcGePoint3d point = view.transToAcad(AcGePoint2d(station, elevation), false);
  return AcGePoint2d(point.x, point.y);
}

// The profile's direction at a station as the view draws it (not normalised).
AcGeVector2d drawnDirection(const RvDbProfile& profile, double station, const RvDbProfileView& view) {
  // Too short a profile, or a station outside it, has no two points to compare, so the X axis is
  // returned.
  if (profile.length() < kShortestDirectedProfile || !profile.isStationValid(station)) return AcGeVector2d::kXAxis;
  const double first = profile.startStation();
  const double last = profile.endStation();
  double from = station - kDirectionStep;
  double to = station + kDirectionStep;
  // The direction is taken across one step on both sides of the station, or on one side near an
  // end so that elevations are not read outside the profile. On a profile from 0 to 500, station
  // 250 uses 249.999 to 250.001, station 0 uses 0 to 0.001 and station 500 uses 499.999 to 500.
  // The minimum length of two steps means a station cannot be too close to both ends.
  if (first > station - kDirectionStep) {
    from = station;
  } else if (last < station + kDirectionStep) {
    to = station;
  }
  // Subtracts drawing points, not profile points, so the view's own scaling and orientation are
  // part of the direction.
  return drawn(view, to, profile.elevationAt(to)) - drawn(view, from, profile.elevationAt(from));
}

// The base point of a grip: the PVI's drawing point, or the middle of its incoming tangent.
std::optional<AcGePoint2d> gripBase(Gen::GeneratorType kind, unsigned int key, const RvDbProfile* profile,
                                    const RvDbProfileView* view) {
  // Other kinds have no point of their own to hang a grip on. They get the origin, so their
  // override offsets are counted from there.
  if (kind != Gen::kPVI && kind != Gen::kTangent) return AcGePoint2d::kOrigin;
  if (profile == nullptr || view == nullptr) return std::nullopt;
  // The key is the PVI's number and not its index in the list, so it is looked up by search.
  const RvRsProfilePVI* pvi = profile->pviFindByNumber(Adesk::Int32(key));
  if (pvi == nullptr) return std::nullopt;
  if (kind == Gen::kPVI) return drawn(*view, pvi->station(), pvi->elevation());
  const AcGeLineSeg2d tangent = pvi->tangentBefore(false);
  // The middle is found in the profile's frame and then drawn.
  const AcGePoint2d middle = middleOf(tangent.startPoint(), tangent.endPoint());
  return drawn(*view, middle.x, middle.y);
}

}  // namespace rvpflabelplace


// Finds the anchor in the profile's frame, applies the generator's dimension setting to size
// anchors, and turns the result into a drawing point. Returns 1 when the point lies inside the
// view's bounds, otherwise 0.
int RvRsProfileGenerator::layout_FeatureGetLocation(const ProfileLabelContext* context, unsigned int number,
                                                    AcGePoint2d& point, const RvRsLabelEntity* component) {
  if (context == nullptr) return 0;
  const ProfileLabelContext& ctx = *context;
  // The helpers dereference the generator and view without further tests, so this check must stay
  // ahead of anchorOf.
  if (ctx.currentGenerator == nullptr || ctx.currentView == nullptr || ctx.currentProfile == nullptr) return 0;
  std::optional<rvpflabelplace::AnchorPoint> anchor = rvpflabelplace::anchorOf(number, ctx, component);
  // Covers both forms of "no location": an empty optional and a pair with a missing value. The
  // output point is left as it was.
  if (!anchor || anchor->elevation == rvpflabelplace::kNoValue || anchor->station == rvpflabelplace::kNoValue) return 0;
  const RvRsProfileGenerator& generator = *ctx.currentGenerator;
  // An ordinary anchor gets stand-by values here; the tests on the size flag below keep them from
  // being used.
  const DimensionType dimension = anchor->size ? generator.dimensionType() : kDimensionAbove;
  const double shift = anchor->size ? generator.dimensionValue() : 0.0;
  // In this mode the value is an elevation in the profile's frame, so it has to replace the
  // anchor's elevation before the point is drawn.
  if (anchor->size && dimension == kDimensionAtElevation) anchor->elevation = shift;
  point = rvpflabelplace::drawn(*ctx.currentView, anchor->station, anchor->elevation);
  // Above and below are distances in the drawing, so they are applied after the transformation.
  // With a value of 5 and a drawn y of 200, above gives 205 and below gives 195.
  if (anchor->size && dimension == kDimensionAbove) point.y += shift;
  if (anchor->size && dimension == kDimensionBelow) point.y -= shift;
  // The point has already been written when the bounds are tested, so a caller that gets 0 may
  // still find a changed point.
  return ctx.currentView->acadBound().contains(point) ? 1 : 0;
}

// Returns 1 on every path, including those that leave the direction untouched, so the caller has
// to set a default direction first.
int RvRsProfileGenerator::layout_FeatureGetDirection(const ProfileLabelContext* context, AcGeVector2d& direction) {
  if (context == nullptr || context->currentGenerator == nullptr) return 1;
  const ProfileLabelContext& ctx = *context;
  switch (ctx.currentGenerator->generatorType()) {
    case kStationMajor:
    case kStationMinor:
    case kStartEnd:
      if (ctx.currentProfile != nullptr && ctx.currentView != nullptr) {
        // This vector is not normalised, unlike the tangent's below; its length depends on the
        // step and the view.
        direction = rvpflabelplace::drawnDirection(*ctx.currentProfile, ctx.currentStation, *ctx.currentView);
      }
      return 1;
    case kPVI:
    case kCurveCrest:
    case kCurveSag:
    case kStationData: direction = AcGeVector2d::kXAxis; return 1;
    case kTangent: {
      const RvRsProfilePVI* pvi = rvpflabelplace::contextPVI(ctx);
      if (pvi == nullptr || ctx.currentView == nullptr) return 1;
      const AcGeLineSeg2d tangent = pvi->tangentBefore(false);
      // Both ends are drawn before subtracting, so the label follows the tangent as it appears in
      // the view and not its slope in stations and elevations.
      const AcGeVector2d drawnTangent =
          rvpflabelplace::drawn(*ctx.currentView, tangent.endPoint().x, tangent.endPoint().y) -
          rvpflabelplace::drawn(*ctx.currentView, tangent.startPoint().x, tangent.startPoint().y);
      // A zero-length tangent has no direction to normalise, so the caller's value stays.
      if (!drawnTangent.isZeroLength()) direction = drawnTangent.normal();
      return 1;
    }
    default: return 1;
  }
}

// Station-data labels alone get an answer; for other kinds the output flag is left as it was. When
// the flag is written, the return value repeats it as 1 or 0.
int RvRsProfileGenerator::layout_FeatureGetIsGraphReversed(const ProfileLabelContext* context, bool& reversed) {
  if (context == nullptr) return 0;
  const ProfileLabelContext& ctx = *context;
  if (ctx.currentGenerator == nullptr || ctx.currentGenerator->generatorType() != kStationData) return 0;
  // Starts as false so that a missing view gives "not reversed".
  bool negateOffset = false;
  const bool graphReversed = ctx.currentView != nullptr && ctx.currentView->isGraphReversed(&negateOffset);
  // Both must hold: a reversed graph whose offset is not negated is reported as not reversed.
  reversed = graphReversed && negateOffset;
  return reversed ? 1 : 0;
}

AcGePoint3d RvRsProfileGenerator::gripPoint(unsigned int key, double, const RvDbProfile* profile,
                                            const RvDbProfileView* view) const {
  const std::optional<AcGePoint2d> base = rvpflabelplace::gripBase(generatorType(), key, profile, view);
  // The origin also stands for a grip whose PVI or view cannot be found, so callers cannot tell
  // the two apart by the point.
  if (!base) return AcGePoint3d::kOrigin;
  const RvRsLabel* record = overrideLabel(key);
  if (record == nullptr) return AcGePoint3d(base->x, base->y, 0.0);
  // An override record works out the final place from the base, using the offset that
  // moveGripPoint stored.
  return record->position(*base);
}

bool RvRsProfileGenerator::moveGripPoint(unsigned int key, double, const AcGeVector2d& offset,
                                         const RvDbProfile* profile, const RvDbProfileView* view) {
  const std::optional<AcGePoint2d> base = rvpflabelplace::gripBase(generatorType(), key, profile, view);
  // Leaves before the override map is touched, so a failed move stores nothing.
  if (!base) return false;
  const RvRsLabel* stored = overrideLabel(key);
  // Starts from the stored record when there is one, so its other settings survive the move and
  // the offset alone changes.
  RvRsLabel record = stored != nullptr ? *stored : RvRsLabel();
  // A pinned record holds a position in the drawing, an unpinned one a distance from the base.
  // With base (100, 50) and offset (10, 5), the pinned record stores (110, 55) and the unpinned
  // one (10, 5).
  record.setOffset(record.isPinned() ? offset + base->asVector() : offset);
  setOverrideLabel(key, record);
  return true;
}

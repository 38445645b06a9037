// The labels a profile's generator draws in a view: which features of the profile, its alignment and
// a second profile get a label with which style, listed kind by kind and then drawn in list order.
#include "RvPfGenerateLabels.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "RvDbAlignment.h"
#include "RvDbLabelStyle.h"
#include "RvDbProfile.h"
#include "RvDbProfileStationDataSet.h"
#include "RvDbProfileView.h"
#include "RvDbTreeNode.h"
#include "RvMtProfile.h"
#include "RvPfFiling.h"
#include "RvPfOpenedProfile.h"
#include "RvPfStyleManager.h"
#include "RvRsProfileGenerator.h"
#include "RvRsProfilePVI.h"
#include "RvRsProfileStationData.h"
#include "RvStConnectedStyle.h"
#include "RvStLayoutBinding.h"
#include "acgi.h"
#include "gegbl.h"
#include "plan/RvRsAlignmentPlan.h"

namespace rvpfgenerate {

using Generator = RvRsProfileGenerator;
using Features = std::vector<ProfileLabelFeature>;

constexpr double kNoElevation = -1e20;
// The marks are counted by the regular station spacing (delimiter type 1).
constexpr RvSt::StationDelimiterDigitType kStationDelimiter = RvSt::kStationDigit2;
// The step the major marks are asked with; it has no effect without minor marks.
constexpr double kMajorMarkStep = 5.0;
// A kilometre holds this many stations.
constexpr int kStationsPerKilometre = 10;
// Every generated label draws under this selection marker.
constexpr Adesk::GsMarker kGeneratedLabelMarker = INT_MIN;

double geometryTolerance() { return AcGeContext::gTol.equalPoint(); }
bool sameStation(double a, double b) { return std::fabs(a - b) <= geometryTolerance(); }

// The label style behind the id opened for read; null when it does not open as a label style.
RvDbLabelStyle* openLabelStyle(const AcDbObjectId& id) {
  if (id.isNull()) return nullptr;
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  RvDbLabelStyle* style = RvDbLabelStyle::cast(object);
  if (style == nullptr) object->close();
  return style;
}

// The style opens as a label style and is visible.
bool styleVisible(const AcDbObjectId& id) {
  RvDbLabelStyle* style = openLabelStyle(id);
  if (style == nullptr) return false;
  const bool visible = style->visibility().value();
  style->close();
  return visible;
}

bool opensAsLabelStyle(const AcDbObjectId& id) {
  RvDbLabelStyle* style = openLabelStyle(id);
  if (style == nullptr) return false;
  style->close();
  return true;
}

using rvpflabel::OpenedProfile;

// The stations of the profile's first and last PVI (0 without PVIs).
struct ProfileEnds {
  double first = 0.0;
  double last = 0.0;
  explicit ProfileEnds(const RvDbProfile& profile) {
    if (profile.pviCount() == 0) return;
    first = profile.pviFirst()->station();
    last = profile.pviLast()->station();
  }
  bool isEnd(double station) const { return station == first || station == last; }
};

// What every kind lists against: the generator, the profile and the view.
struct Scope {
  Generator& generator;
  RvDbProfile& profile;
  RvDbProfileView& view;

  bool inView(double station) const { return view.isStationValid(station); }
  bool onProfile(double station) const { return profile.isStationValid(station); }
  bool inRange(double station) const { return generator.isValueValid(station); }
  bool placeable(double station) const { return inView(station) && onProfile(station) && inRange(station); }
  // The range test of a feature from start to end: the generator's start not after the feature's start,
  // the feature's end not after the generator's end.
  bool spanInRange(double start, double end) const {
    if (!generator.useStart() && generator.start() > start) return false;
    if (!generator.useEnd() && end > generator.end()) return false;
    return true;
  }
};

ProfileLabelFeature featureAt(const AcDbObjectId& styleId, double station, int pviIndex = -1) {
  ProfileLabelFeature feature;
  feature.styleId = styleId;
  feature.station = station;
  feature.pviIndex = pviIndex;
  return feature;
}

// ---- station marks ----

void listMajorMarks(const Scope& s, RvDbAlignment& alignment, const ProfileEnds& ends, Features& out) {
  const AcDbObjectId styleId = s.generator.styleId();
  if (!styleVisible(styleId)) return;
  AcArray<double> marks;
  alignment.getStationLength(marks, 0, 0, kMajorMarkStep, kStationDelimiter);
  for (int i = 0; i < marks.length(); ++i) {
    const double m = marks[i];
    if (ends.isEnd(m) || !s.inView(m) || !s.onProfile(m)) continue;
    out.push_back(featureAt(styleId, m));
  }
}

void listMinorMarks(const Scope& s, RvDbAlignment& alignment, const ProfileEnds& ends, Features& out) {
  for (int k = 0; k < s.generator.minorCount(); ++k) {
    const Generator* minor = s.generator.minorAt(k);
    AcArray<double> marks;
    if (!alignment.getStationLength(marks, 0, 1, minor->step(), kStationDelimiter)) continue;
    // A minor generator is drawn whatever its own visibility; only its style's counts.
    const AcDbObjectId styleId = minor->styleId();
    if (!styleVisible(styleId)) continue;
    for (int i = 0; i < marks.length(); ++i) {
      if (marks[i] >= 0.0) continue;
      const double station = -marks[i];
      if (ends.isEnd(station) || !s.inView(station) || !s.onProfile(station)) continue;
      out.push_back(featureAt(styleId, station));
    }
  }
}

// The station kinds read the alignment the module opened for the profile; without it nothing is listed.
void listStations(const Scope& s, Features& out) {
  RvDbAlignment* alignment = RvMtProfile::alignmentProfile();
  if (alignment == nullptr) return;
  const ProfileEnds ends(s.profile);
  listMajorMarks(s, *alignment, ends, out);
  listMinorMarks(s, *alignment, ends, out);
}

// ---- PVIs, tangents, curves ----

void listPVIs(const Scope& s, Features& out) {
  const AcDbObjectId styleId = s.generator.styleId();
  if (!styleVisible(styleId)) return;
  for (int i = 0; i < s.profile.pviCount(); ++i) {
    const RvRsProfilePVI* pvi = s.profile.pviAt(i);
    if (!pvi->visibility() || !s.placeable(pvi->station())) continue;
    if (pvi->curveType() != RvRsProfilePVI::kCurveNone && !s.generator.showPVILabelInCurve()) continue;
    out.push_back(featureAt(styleId, pvi->station(), i));
  }
}

void listTangents(const Scope& s, Features& out) {
  const AcDbObjectId styleId = s.generator.styleId();
  if (!styleVisible(styleId)) return;
  for (int i = 1; i < s.profile.pviCount(); ++i) {
    const RvRsProfilePVI* before = s.profile.pviAt(i - 1);
    const RvRsProfilePVI* pvi = s.profile.pviAt(i);
    if (!before->visibility() || !s.inView(before->station()) || !s.inView(pvi->station())) continue;
    const AcGeLineSeg2d tangent = pvi->tangentBefore(false);
    if (tangent.length() <= geometryTolerance()) continue;
    const double middle = (tangent.startPoint().x + tangent.endPoint().x) / 2.0;
    if (!s.inRange(middle)) continue;
    out.push_back(featureAt(styleId, middle, i));
  }
}

void listCurves(const Scope& s, RvRsProfilePVI::CurveSide side, Features& out) {
  const AcDbObjectId styleId = s.generator.styleId();
  if (!styleVisible(styleId)) return;
  for (int i = 0; i < s.profile.pviCount(); ++i) {
    const RvRsProfilePVI* pvi = s.profile.pviAt(i);
    if (pvi->curveType() == RvRsProfilePVI::kCurveNone || pvi->curveSide() != side) continue;
    const double start = pvi->curveStartPoint().x;
    const double end = pvi->curveEndPoint().x;
    if (!s.inView(start) || !s.inView(end) || !s.spanInRange(start, end)) continue;
    out.push_back(featureAt(styleId, pvi->station(), i));
  }
}

// ---- geometry points ----

void listHorizontalGeometry(const Scope& s, Features& out) {
  RvDbAlignment* alignment = RvMtProfile::alignmentProfile();
  const AcDbObjectId styleId = s.generator.styleId();
  if (alignment == nullptr || !styleVisible(styleId)) return;
  AcArray<double> stations;
  alignment->plan().getHorizontalGeometryPoints(stations, nullptr, nullptr, 0);
  for (int i = 0; i < stations.length(); ++i) {
    const double station = stations[i];
    if (!s.inView(station) || !s.inRange(station)) continue;
    if (s.profile.elevationAt(station) == kNoElevation) continue;
    out.push_back(featureAt(styleId, station));
  }
}

// The stations of this profile's VG points, then the other's not listed exactly already.
AcGeDoubleArray vgStations(const RvDbProfile& profile, const RvDbProfile& other) {
  AcGeDoubleArray stations;
  AcGePoint2dArray points;
  profile.getVGPoints(points);
  for (int i = 0; i < points.length(); ++i) stations.append(points[i].x);
  points.setLogicalLength(0);
  other.getVGPoints(points);
  for (int i = 0; i < points.length(); ++i) {
    if (!stations.contains(points[i].x)) stations.append(points[i].x);
  }
  return stations;
}

// Both profiles have an elevation at the station; their difference this minus other.
bool elevationDifference(const RvDbProfile& profile, const RvDbProfile& other, double station, double& difference) {
  const double e1 = profile.elevationAt(station);
  const double e2 = other.elevationAt(station);
  if (e1 == kNoElevation || e2 == kNoElevation) return false;
  difference = e1 - e2;
  return true;
}

void listVerticalGeometry(const Scope& s, const RvDbProfile& other, bool positive, Features& out) {
  const AcDbObjectId styleId = s.generator.styleId();
  if (!styleVisible(styleId)) return;
  const AcGeDoubleArray stations = vgStations(s.profile, other);
  for (int i = 0; i < stations.length(); ++i) {
    const double station = stations[i];
    double difference = 0.0;
    if (!s.inView(station) || !s.inRange(station)) continue;
    if (!elevationDifference(s.profile, other, station, difference)) continue;
    if (positive == (difference < 0.0)) continue;
    out.push_back(featureAt(styleId, station));
  }
}

// ---- station-data rows ----

// The per-row style folder when the style's name is "#" and a String column's caption; null otherwise.
// The column's index goes to the out-parameter.
RvDbTreeNode* openPerRowFolder(const Scope& s, const RvRsProfileStationData& data, int& column) {
  RvDbLabelStyle* style = openLabelStyle(s.generator.styleId());
  if (style == nullptr) return nullptr;
  const CString name = style->name();
  style->close();
  if (name.IsEmpty() || name[0] != u'#') return nullptr;
  column = data.columnIndex(name.Mid(1));
  if (column < 0 || data.valueType(column) != RvSt::kValueString) return nullptr;
  AcDbObject* owner = s.generator.ownerDbObject();
  AcDbDatabase* db = owner != nullptr ? owner->database() : nullptr;
  if (db == nullptr) db = s.profile.database();
  const AcDbObjectId rootId = RvPfStyleManager().styleRoot(RvPf::kStyleLabelStationData, db);
  RvDbTreeNode* folder = nullptr;
  if (rootId.isNull() || acdbOpenObject(folder, rootId, AcDb::kForRead) != Acad::eOk) return nullptr;
  return folder;
}

bool rowPlaceable(const Scope& s, const RvRsProfileStationData& data, const RvRsProfileStationDataValue& row) {
  if (!data.isValueRange()) return s.placeable(row.realStation(&s.profile));
  const double start = row.realStartStation(&s.profile);
  const double end = row.realEndStation(&s.profile);
  if (!s.inView(start) || !s.inView(end) || !s.onProfile(start) || !s.onProfile(end)) return false;
  return s.spanInRange(start, end);
}

void listStationData(const Scope& s, Features& out) {
  const RvRsProfileStationData* data = s.profile.stationDataSet().at(s.generator.stationDataName());
  if (data == nullptr) return;
  if (!styleVisible(s.generator.styleId())) return;
  int column = -1;
  RvDbTreeNode* folder = openPerRowFolder(s, *data, column);
  for (int i = 0; i < data->count(); ++i) {
    const RvRsProfileStationDataValue* row = data->at(i);
    if (!row->visibility() || !rowPlaceable(s, *data, *row)) continue;
    AcDbObjectId styleId = s.generator.styleId();
    if (folder != nullptr) {
      // A row naming no label style of the folder gets no label.
      styleId = folder->at(row->valueString(column));
      if (!opensAsLabelStyle(styleId)) continue;
    }
    ProfileLabelFeature feature =
        featureAt(styleId, data->isValueRange() ? row->realStartStation(&s.profile) : row->realStation(&s.profile));
    feature.row = row;
    out.push_back(feature);
  }
  if (folder != nullptr) folder->close();
}

// ---- work elevations ----

void appendStations(AcGeDoubleArray& stations, const AcGePoint2dArray& points) {
  for (int i = 0; i < points.length(); ++i) stations.append(points[i].x);
}

// Whether a mark starts a kilometre by the alignment's station numbering.
bool isKilometreMark(RvDbAlignment& alignment, double m) {
  double e = m;
  if (alignment.useStationAlignment()) e = alignment.convertLength(m, true);
  if (e == kNoElevation) return false;
  int number = 0;
  double plus = 0.0;
  const AcGeTol& tol = AcGeContext::gTol;
  bool converted = false;
  if (!alignment.useStationAlignment() && alignment.useStationIndex()) {
    converted = alignment.equations().externalStation(e, number, plus, alignment.stationIndex(), tol);
  } else if (alignment.useStationAlignment() && alignment.stationAlignmentUseStationIndex()) {
    converted = alignment.stationAlignmentEquations().externalStation(e, number, plus,
                                                                      alignment.stationAlignmentStationIndex(), tol);
  } else {
    converted = alignment.equations().at(kStationDelimiter).externalStation(m, number, plus, tol);
  }
  return converted && number % kStationsPerKilometre == 0;
}

void appendMarkStations(const Scope& s, AcGeDoubleArray& stations) {
  const Generator& g = s.generator;
  if (!g.workPointKilometre() && !g.workPointStationMajor() && !g.workPointStationMinor()) return;
  RvDbAlignment* alignment = rvpffile::openAlignmentForRead(s.profile.alignmentId());
  if (alignment == nullptr) return;
  AcArray<double> marks;
  alignment->getStationLength(marks, 0, 1, g.step(), kStationDelimiter);
  for (int i = 0; i < marks.length(); ++i) {
    const double m = marks[i];
    if (g.workPointKilometre() && m >= 0.0 && isKilometreMark(*alignment, m)) stations.append(m);
    if (g.workPointStationMajor() && m >= 0.0) stations.append(m);
    if (g.workPointStationMinor() && m < 0.0) stations.append(-m);
  }
  alignment->close();
}

void appendVisiblePVIs(const RvDbProfile& profile, AcGeDoubleArray& stations) {
  AcGeDoubleArray pvis;
  profile.getPVIStation(pvis, 0.0, false);
  stations.append(pvis);
}

// The crossings of the two profiles, found on their own geometry in station and elevation.
void appendCrossings(const Scope& s, const RvDbProfile& other, AcGeDoubleArray& stations) {
  AcGePoint2dArray points;
  s.profile.intersectWithOtherProfile(&other, points);
  for (int i = 0; i < points.length(); ++i) stations.append(points[i].x);
}

void appendStationDataStations(const Scope& s, AcGeDoubleArray& stations) {
  const RvRsProfileStationData* data = s.profile.stationDataSet().at(s.generator.stationDataName());
  if (data == nullptr) return;
  for (int i = 0; i < data->count(); ++i) {
    const RvRsProfileStationDataValue* row = data->at(i);
    if (!row->visibility()) continue;
    if (data->isValueRange()) {
      stations.append(row->realStartStation(&s.profile));
      stations.append(row->realEndStation(&s.profile));
    } else {
      stations.append(row->realStation(&s.profile));
    }
  }
}

// The work stations in listing order, each once: a station within the geometry tolerance of one
// listed before gets no second label.
AcGeDoubleArray workStations(const Scope& s, const RvDbProfile& other) {
  const Generator& g = s.generator;
  const ProfileEnds ends(s.profile);
  AcGeDoubleArray all;
  AcGePoint2dArray points;
  if (g.workPointStart()) all.append(ends.first);
  if (g.workPointEnd()) all.append(ends.last);
  appendMarkStations(s, all);
  if (g.workPointPVIProfile1()) appendVisiblePVIs(s.profile, all);
  if (g.workPointPVIProfile2()) appendVisiblePVIs(other, all);
  const auto appendPoints = [&](bool wanted, const RvDbProfile& profile, auto getter) {
    if (!wanted) return;
    points.setLogicalLength(0);
    (profile.*getter)(points);
    appendStations(all, points);
  };
  appendPoints(g.workPointVGProfile1(), s.profile, &RvDbProfile::getVGPoints);
  appendPoints(g.workPointVGProfile2(), other, &RvDbProfile::getVGPoints);
  if (g.workPointIntersect()) appendCrossings(s, other, all);
  appendPoints(g.workPointExtremumProfile1(), s.profile, &RvDbProfile::getExtremumPoints);
  appendPoints(g.workPointExtremumProfile2(), other, &RvDbProfile::getExtremumPoints);
  if (g.workPointStationData()) appendStationDataStations(s, all);
  AcGeDoubleArray unique;
  for (int i = 0; i < all.length(); ++i) {
    bool seen = false;
    for (int k = 0; k < unique.length() && !seen; ++k) seen = sameStation(unique[k], all[i]);
    if (!seen) unique.append(all[i]);
  }
  return unique;
}

// The style of a work station by the sign of the difference; null when the matching style is missing.
AcDbObjectId workStyle(const Generator& g, double e1, double e2) {
  if (!g.useWorkElevationStyles()) return g.styleId();
  if (std::fabs(e1 - e2) <= geometryTolerance() && opensAsLabelStyle(g.styleZero())) return g.styleZero();
  if (e1 > e2 && opensAsLabelStyle(g.stylePositive())) return g.stylePositive();
  if (e1 < e2 && opensAsLabelStyle(g.styleNegative())) return g.styleNegative();
  return AcDbObjectId::kNull;
}

void listWorkElevations(const Scope& s, const RvDbProfile& other, Features& out) {
  if (!s.generator.useWorkElevationStyles() && !styleVisible(s.generator.styleId())) return;
  const AcGeDoubleArray stations = workStations(s, other);
  for (int i = 0; i < stations.length(); ++i) {
    const double station = stations[i];
    if (!s.placeable(station)) continue;
    const double e1 = s.profile.elevationAt(station);
    const double e2 = other.elevationAt(station);
    if (e1 == kNoElevation || e2 == kNoElevation) continue;
    const AcDbObjectId styleId = workStyle(s.generator, e1, e2);
    if (!styleId.isNull()) out.push_back(featureAt(styleId, station));
  }
}

// ---- start and end ----

void listStartEnd(const Scope& s, Features& out) {
  const AcDbObjectId styleId = s.generator.styleId();
  if (!styleVisible(styleId)) return;
  const ProfileEnds ends(s.profile);
  const bool offset = s.profile.profileType() == RvPf::kProfileOffset;
  double start = ends.first;
  double end = ends.last;
  if (offset && s.profile.offsetStartStation() > ends.first) start = s.profile.offsetStartStation();
  if (offset && s.profile.offsetEndStation() < ends.last) end = s.profile.offsetEndStation();
  out.push_back(featureAt(styleId, start));
  out.push_back(featureAt(styleId, end));
}

bool needsOtherProfile(Generator::GeneratorType type) {
  return type == Generator::kVGPPositive || type == Generator::kVGPNegative || type == Generator::kWorkElevation;
}

bool usesOtherProfile(Generator::GeneratorType type) {
  return needsOtherProfile(type) || type == Generator::kPVI || type == Generator::kStationData;
}

void listKind(const Scope& s, const RvDbProfile* other, Features& out) {
  switch (s.generator.generatorType()) {
    case Generator::kStationMajor: listStations(s, out); break;
    case Generator::kPVI: listPVIs(s, out); break;
    case Generator::kTangent: listTangents(s, out); break;
    case Generator::kCurveCrest: listCurves(s, RvRsProfilePVI::kSideCrest, out); break;
    case Generator::kCurveSag: listCurves(s, RvRsProfilePVI::kSideSag, out); break;
    case Generator::kHGP: listHorizontalGeometry(s, out); break;
    case Generator::kVGPPositive: listVerticalGeometry(s, *other, true, out); break;
    case Generator::kVGPNegative: listVerticalGeometry(s, *other, false, out); break;
    case Generator::kStationData: listStationData(s, out); break;
    case Generator::kWorkElevation: listWorkElevations(s, *other, out); break;
    case Generator::kStartEnd: listStartEnd(s, out); break;
    // Minor marks are drawn by their major generator; other codes label nothing.
    default: break;
  }
}

// Publishes one feature in the drawing context.
void publish(ProfileLabelContext& context, const ProfileLabelFeature& feature) {
  context.currentPviIndex = feature.pviIndex;
  context.currentStation = feature.station;
  context.currentStationDataRow = feature.row;
}

// Draws the features in order, each published in the context; each run of one style connects it once,
// binds it to the context while the run draws, and disconnects it afterwards.
void drawFeatures(AcGiWorldDraw* worldDraw, Generator& generator, RvDbProfile& profile, const Features& features,
                  ProfileLabelContext& context) {
  size_t i = 0;
  while (i < features.size()) {
    const AcDbObjectId styleId = features[i].styleId;
    size_t end = i;
    while (end < features.size() && features[end].styleId == styleId) ++end;
    RvDbLabelStyle* style = openLabelStyle(styleId);
    if (style != nullptr) {
      {
        const RvStConnectedStyle connected(
            style, [&generator](RvDbLabelStyle* s) { generator.connectToLabelStyle(s); }, context);
        for (size_t k = i; k < end; ++k) {
          publish(context, features[k]);
          if (worldDraw != nullptr) {
            worldDraw->subEntityTraits().setSelectionMarker(kGeneratedLabelMarker);
            RvRsLabel().drawLabel(worldDraw, style, &profile);
          }
        }
      }
      style->close();
    }
    i = end;
  }
}

}  // namespace rvpfgenerate

std::vector<ProfileLabelFeature> RvRsProfileGenerator::labelFeatures(RvDbProfile* profile, RvDbProfileView* view) {
  using namespace rvpfgenerate;
  Features features;
  if (profile == nullptr || view == nullptr || !visibility()) return features;
  const GeneratorType type = generatorType();
  std::unique_ptr<OpenedProfile> other;
  if (usesOtherProfile(type)) other = std::make_unique<OpenedProfile>(this->profile());
  RvDbProfile* otherProfile = other ? other->get() : nullptr;
  if (otherProfile != nullptr || !needsOtherProfile(type)) {
    const Scope scope{*this, *profile, *view};
    listKind(scope, otherProfile, features);
  }
  return features;
}

void RvRsProfileGenerator::generateLabels(AcGiWorldDraw* worldDraw, RvDbProfile* profile, RvDbProfileView* view) {
  using namespace rvpfgenerate;
  if (profile == nullptr || view == nullptr || !visibility()) return;
  const Features features = labelFeatures(profile, view);
  if (features.empty()) return;
  // What the label style's callbacks read while it draws; theirs for this drawing only.
  ProfileLabelContext context;
  context.currentGenerator = this;
  context.currentProfile = profile;
  context.currentView = view;
  if (RvDbAlignment* alignment = rvpffile::openAlignmentForRead(profile->alignmentId())) {
    context.alignmentName = alignment->name();
    alignment->close();
  }
  const OpenedProfile other(usesOtherProfile(generatorType()) ? this->profile() : AcDbObjectId::kNull);
  context.otherProfile = other.get();
  drawFeatures(worldDraw, *this, *profile, features, context);
}

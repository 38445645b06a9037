// How a profile draws itself: once in every profile view of its list, with the style and label set that
// apply there (areas and work elevations against the second profile, the clipped profile line, the PVIs'
// own elements, labels), and for a project profile as a 3D polyline along its alignment in plan. Also
// the profile's model images: polylines per view and the labels as entities.
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "RvDbAlignment.h"
#include "RvDbObjectStyle.h"
#include "RvDbProfile.h"
#include "RvDbProfileLabelSet.h"
#include "RvDbProfileStationDataSet.h"
#include "RvDbProfileStyle.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyleProfileDrawSupport.h"
#include "RvGiWorldDraw.h"
#include "RvGsViewer.h"
#include "RvMtProfile.h"
#include "RvPfProfileDrawing.h"
#include "RvRsProfileOverride.h"
#include "RvRsProfilePVI.h"
#include "RvRsProfileStationData.h"
#include "RvStValue.h"
#include "acgi.h"
#include "dbents.h"
#include "dbhatch.h"
#include "dbmtext.h"
#include "dbobjptr.h"
#include "dbapserv.h"
#include "gepoly2d.h"
#include "rvstDraw.h"
#include "rvstDrawingSettings.h"

namespace rvpfprofiledraw {

// Selection markers: the areas and work elevations of a view, and the 3D polyline in plan.
constexpr Adesk::LongPtr kAreaMarker = INT_MIN;
constexpr Adesk::LongPtr kChainMarker = INT_MAX;
// The drawing's elevation value kind of the settings.
constexpr int kElevationValueKind = 5;
constexpr double kQuarterTurn = 1.5707963267948966;
constexpr double kNoValue = -1e20;

// The closed outlines (station, elevation) of the areas between two profiles.
struct AreaOutlines {
  std::vector<AcGePolyline2d> fill;
  std::vector<AcGePolyline2d> cut;
};

// The fill and cut outlines of the profile against the second one; false when there are none.
bool computeAreas(const RvDbProfile& profile, const RvDbProfileStyle* style, const RvDbProfile& other,
                  const RvDbProfileStyle* otherStyle, AreaOutlines& outlines) {
  double fillArea = 0, cutArea = 0;
  return profile.getVolumeArea(style, &other, otherStyle, fillArea, cutArea, &outlines.fill, &outlines.cut);
}

// Every generator of the label set draws its labels for the profile in the view.
void drawLabels(AcGiWorldDraw* worldDraw, const RvDbProfileLabelSet& labels, RvDbProfile* profile,
                RvDbProfileView* view) {
  for (int i = 0; i < labels.count(); ++i)
    if (RvRsProfileGenerator* generator = labels.at(i)) generator->generateLabels(worldDraw, profile, view);
}

// A profile object opened for read, closed when it goes.
template <class Object>
class ReadOpened {
public:
  explicit ReadOpened(const AcDbObjectId& id) : mPointer(id, AcDb::kForRead) {}
  Object* get() { return mPointer.openStatus() == Acad::eOk ? mPointer.object() : nullptr; }

private:
  AcDbObjectPointer<Object> mPointer;
};

// An object a profile opened for read on the caller's behalf, closed when it goes.
template <class Object>
class Closing {
public:
  explicit Closing(Object* object) : mObject(object) {}
  Closing(const Closing&) = delete;
  Closing& operator=(const Closing&) = delete;
  ~Closing() {
    if (mObject != nullptr) mObject->close();
  }
  Object* get() const { return mObject; }

private:
  Object* mObject;
};

void drawHatch(AcGiWorldDraw* worldDraw, RvDbProfile* profile, const RvDbProfileView* view,
               const AcGePolyline2d& outline, RvRsDisplayHatchStyle* pattern, RvRsDisplayStyle* display) {
  AcDbHatch hatch;
  hatch.setNormal(AcGeVector3d::kZAxis);
  hatch.setElevation(0);
  hatch.setAssociative(false);
  if (pattern != nullptr) {
    hatch.setPatternAngle(pattern->angle());
    hatch.setPatternScale(pattern->scale());
    hatch.setPattern(static_cast<AcDbHatch::HatchPatternType>(pattern->type()), pattern->hatchName());
  }
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  for (int i = 0; i < outline.numFitPoints(); ++i) {
    const AcGePoint3d point = view->transToAcad(outline.fitPointAt(i), false);
    vertices.append(AcGePoint2d(point.x, point.y));
    bulges.append(0.0);
  }
  hatch.appendLoop(AcDbHatch::kPolyline, vertices, bulges);
  hatch.evaluateHatch();
  display->setSubEntityTraits(worldDraw->subEntityTraits(), profile);
  display->setEntityProperties(&hatch, profile);
  if (rvbsIsDrawPreview()) hatch.worldDraw(worldDraw);
  else rvstDrawHatch(worldDraw, &hatch);
}

void drawOutlines(AcGiWorldDraw* worldDraw, RvDbProfile* profile, const RvDbProfileView* view,
                  const std::vector<AcGePolyline2d>& outlines, RvRsDisplayHatchStyle* pattern,
                  RvRsDisplayStyle* display) {
  if (display == nullptr) return;
  for (const AcGePolyline2d& outline : outlines) drawHatch(worldDraw, profile, view, outline, pattern, display);
}

RvRsDisplayHatchStyle* hatchComponent(AcGiWorldDraw* worldDraw, const RvDbProfileStyle* style, int index) {
  return RvDbObjectStyle::isView2D(worldDraw) ? style->displayHatchStyle2dAt(index)
                                              : style->displayHatchStyle3dAt(index);
}

// Fill and cut areas against the second profile, as hatches.
void drawAreas(AcGiWorldDraw* worldDraw, RvDbProfile* profile, const RvDbProfileView* view,
               const RvDbProfileStyle* style, const RvDbProfile& other, int viewIndex) {
  RvRsDisplayStyle* fill = rvpfdraw::visibleComponent(worldDraw, style, RvDbProfileStyle::kAreaFill, profile);
  RvRsDisplayStyle* cut = rvpfdraw::visibleComponent(worldDraw, style, RvDbProfileStyle::kAreaCut, profile);
  if (fill == nullptr && cut == nullptr) return;
  const Closing<RvDbObjectStyle> otherStyle(other.overrideStyle(viewIndex));
  AreaOutlines outlines;
  if (!computeAreas(*profile, style, other, RvDbProfileStyle::cast(otherStyle.get()), outlines)) return;
  drawOutlines(worldDraw, profile, view, outlines.fill,
               hatchComponent(worldDraw, style, RvDbProfileStyle::kHatchAreaFill), fill);
  drawOutlines(worldDraw, profile, view, outlines.cut,
               hatchComponent(worldDraw, style, RvDbProfileStyle::kHatchAreaCut), cut);
}

void appendStations(std::vector<double>& stations, const AcGePoint2dArray& points) {
  for (int i = 0; i < points.length(); ++i) stations.push_back(points[i].x);
}

void appendStations(std::vector<double>& stations, const AcGeDoubleArray& values) {
  for (int i = 0; i < values.length(); ++i) stations.push_back(values[i]);
}

// Full station marks whose station count is a multiple of this are kilometre marks (pickets of 100 m).
constexpr int kPicketsPerKilometre = 10;

// Whether a full station mark of the alignment is a kilometre mark. A mark the station alignment cannot
// carry over is none.
bool isKilometreMark(RvDbAlignment* alignment, double mark) {
  int number = 0;
  const rvpfdataband::SplitResult split = rvpfdataband::splitStation(alignment, alignment->equations(), mark, number);
  return split == rvpfdataband::SplitResult::kSplit && number % kPicketsPerKilometre == 0;
}

// The station marks of the profile's alignment for the minor step, mark by mark: kilometre marks, full
// marks (major) and intermediate marks (minor). Intermediate marks come negated and are never kilometres.
void appendStationMarks(std::vector<double>& stations, const RvDbProfile& profile, const RvDbProfileStyle* style) {
  const bool kilometres = style->workPointKilometre();
  const bool majors = style->workPointStationMajor();
  const bool minors = style->workPointStationMinor();
  if (!kilometres && !majors && !minors) return;
  ReadOpened<RvDbAlignment> opened(profile.alignmentId());
  RvDbAlignment* alignment = opened.get();
  if (alignment == nullptr) return;
  RvStStationEquations unused;
  const AcArray<double> marks = rvpfdataband::stationMarks(alignment, unused, style->workPointStationMinorStep());
  for (int i = 0; i < marks.length(); ++i) {
    const double v = marks[i];
    if (v >= 0 && kilometres && isKilometreMark(alignment, v)) stations.push_back(v);
    if (v >= 0 && majors) stations.push_back(v);
    if (v < 0 && minors) stations.push_back(-v);
  }
}

// The stations of the visible values of the work station-data record.
void appendStationData(std::vector<double>& stations, const RvDbProfile& profile) {
  const RvRsProfileStationData* record = profile.stationDataSet().at(profile.workStationDataName());
  if (record == nullptr) return;
  for (int i = 0; i < record->count(); ++i) {
    const RvRsProfileStationDataValue* value = record->at(i);
    if (value == nullptr || !value->visibility()) continue;
    if (value->isValueRange()) {
      stations.push_back(value->realStartStation(&profile));
      stations.push_back(value->realEndStation(&profile));
    } else {
      stations.push_back(value->realStation(&profile));
    }
  }
}

// Where the two profiles cross in the view, as stations.
void appendIntersections(std::vector<double>& stations, const RvDbProfile& profile, const RvDbProfile& other,
                         const RvDbProfileView* view, int viewIndex) {
  AcDbObjectIdArray otherViews;
  other.viewGetObjectIdArray(otherViews);
  const int otherIndex = otherViews.find(view->objectId());
  AcGePoint3dArray points;
  profile.intersectWith(&other, AcDb::kOnBothOperands, points, viewIndex + 1, otherIndex < 0 ? 0 : otherIndex + 1);
  for (int i = 0; i < points.length(); ++i) stations.push_back(view->transToStEl(points[i], false).x);
}

// The stations the style asks work elevations for, in the style's order; duplicates stay.
std::vector<double> workStations(const RvDbProfile& profile, const RvDbProfile& other, const RvDbProfileStyle* style,
                                 const RvDbProfileView* view, int viewIndex) {
  std::vector<double> stations;
  if (style->workPointStart()) stations.push_back(profile.pviCount() > 0 ? profile.startStation() : 0.0);
  if (style->workPointEnd()) stations.push_back(profile.pviCount() > 0 ? profile.endStation() : 0.0);
  appendStationMarks(stations, profile, style);
  AcGeDoubleArray pviStations;
  if (style->workPointPVIProfile1()) profile.getPVIStation(pviStations, 0, false);
  if (style->workPointPVIProfile2()) other.getPVIStation(pviStations, 0, false);
  appendStations(stations, pviStations);
  AcGePoint2dArray points;
  if (style->workPointVGProfile1()) profile.getVGPoints(points);
  if (style->workPointVGProfile2()) other.getVGPoints(points);
  if (style->workPointExtremumProfile1()) profile.getExtremumPoints(points);
  if (style->workPointExtremumProfile2()) other.getExtremumPoints(points);
  appendStations(stations, points);
  if (style->workPointIntersect()) appendIntersections(stations, profile, other, view, viewIndex);
  if (style->workPointStationData()) appendStationData(stations, profile);
  return stations;
}

// The elevation value of the drawing with the style's format; null without drawing settings.
std::unique_ptr<RvStValue> workValue(const RvDbProfileStyle* style) {
  const RvStValue* value =
      rvstSettingsValue(kElevationValueKind, acdbHostApplicationServices()->workingDatabase(), nullptr);
  if (value == nullptr) return nullptr;
  std::unique_ptr<RvStValue> copy(value->clone());
  if (copy != nullptr) copy->setFormatString(style->workTextFormat());
  return copy;
}

CString workText(const RvStValue* value, double difference) {
  if (value != nullptr) return value->valueString(difference);
  CString text;
  text.Format(u"%.2f", difference);
  return text;
}

// Elevation differences to the second profile written at the work stations: below the point with the
// cut component where this profile lies lower, above it with the fill component elsewhere.
void drawWorkElevations(AcGiWorldDraw* worldDraw, RvDbProfile* profile, const RvDbProfileView* view,
                        const RvDbProfileStyle* style, const RvDbProfile& other, int viewIndex) {
  if (rvpfdraw::visibleComponent(worldDraw, style, RvDbProfileStyle::kElevationFill, profile) == nullptr &&
      rvpfdraw::visibleComponent(worldDraw, style, RvDbProfileStyle::kElevationCut, profile) == nullptr)
    return;
  const std::unique_ptr<RvStValue> value = workValue(style);
  AcDbMText text;
  text.setDatabaseDefaults(view->database());
  if (!style->workTextStyle().isNull()) text.setTextStyle(style->workTextStyle());
  text.setTextHeight(style->workTextHeight());
  text.setRotation(kQuarterTurn);
  const double offset = std::fabs(style->workTextOffset());
  for (const double station : workStations(*profile, other, style, view, viewIndex)) {
    if (!rvpfdataband::inView(view, station)) continue;
    const double e1 = profile->elevationAt(station);
    const double e2 = other.elevationAt(station);
    if (e1 == kNoValue || e2 == kNoValue) continue;
    const double difference = e1 - e2;
    const bool cut = difference < 0;
    if (rvpfdraw::applyComponent(worldDraw, style,
                                 cut ? RvDbProfileStyle::kElevationCut : RvDbProfileStyle::kElevationFill,
                                 profile) == nullptr)
      continue;
    const AcGePoint3d point = view->transToAcad(station, e1, false);
    text.setContents(workText(value.get(), difference).GetString());
    text.setAttachment(cut ? AcDbMText::kMiddleRight : AcDbMText::kMiddleLeft);
    text.setLocation(AcGePoint3d(point.x, cut ? point.y - offset : point.y + offset, 0));
    rvstDrawMText(worldDraw, &text);
  }
}

// The stations of the 3D polyline: the multiples of the step within the PVIs, framed by the first and
// last PVI station. Only the multiples inside the frame are visited, at most a bounded number of them.
std::vector<double> chainStations(double step, double planEnd, double first, double last) {
  constexpr double kMaxChainStations = 1e6;
  std::vector<double> stations;
  if (!(step > 0) || !std::isfinite(step)) return stations;
  const double top = std::min(planEnd, last);
  const double from = std::max(0.0, std::ceil(first / step));
  const double to = std::min(std::floor(top / step), from + kMaxChainStations);
  for (double k = from; k <= to; ++k) {
    const double s = k * step;
    if (s >= first && s <= top) stations.push_back(s);
  }
  if (std::find(stations.begin(), stations.end(), first) == stations.end()) stations.insert(stations.begin(), first);
  if (std::find(stations.begin(), stations.end(), last) == stations.end()) stations.push_back(last);
  return stations;
}

// A project profile along its alignment in plan, with the profile's own elevations.
void drawChain3d(AcGiWorldDraw* worldDraw, RvDbProfile* profile) {
  const Closing<RvDbObjectStyle> opened(profile->style());
  const RvDbProfileStyle* style = RvDbProfileStyle::cast(opened.get());
  if (style == nullptr || profile->pviCount() == 0) return;
  if (rvpfdraw::visibleComponent(worldDraw, style, RvDbProfileStyle::kChain3d, profile) == nullptr) return;
  ReadOpened<RvDbAlignment> alignment(profile->alignmentId());
  if (alignment.get() == nullptr) return;
  const RvRsAlignmentPlan& plan = alignment.get()->plan();
  if (!plan.isValid()) return;
  AcGePoint3dArray points;
  for (const double s :
       chainStations(style->chain3dStep(), plan.endStation(), profile->startStation(), profile->endStation())) {
    const AcGePoint2d p = plan.pointLocation(s, 0);
    const double elevation = profile->elevationAt(s);
    if ((p.x == kNoValue && p.y == kNoValue) || elevation == kNoValue) continue;
    points.append(AcGePoint3d(p.x, p.y, elevation));
  }
  rvpfdraw::applyComponent(worldDraw, style, RvDbProfileStyle::kChain3d, profile);
  worldDraw->subEntityTraits().setSelectionMarker(kChainMarker);
  for (int i = 1; i < points.length(); ++i) {
    AcGePoint3d pair[2] = {points[i - 1], points[i]};
    worldDraw->geometry().polyline(2, pair, nullptr, -1);
  }
}

// The PVI indices to draw: all in chain order, or the listed ones inside the chain.
std::vector<int> listedPVIs(int pviCount, const Adesk::Int32* indices, int count) {
  std::vector<int> listed;
  if (indices == nullptr) {
    for (int i = 0; i < pviCount; ++i) listed.push_back(i);
    return listed;
  }
  for (int i = 0; i < count; ++i)
    if (indices[i] >= 0 && indices[i] < pviCount) listed.push_back(indices[i]);
  return listed;
}

// The rectangle the profile line is clipped to: the view's frame, narrowed to an offset profile's range.
AcGiClipBoundary lineClip(const RvDbProfile& profile, const RvDbProfileView* view) {
  const AcGeLineSeg2d diagonal = view->acadDiagonal();
  double x0 = diagonal.startPoint().x, y0 = diagonal.startPoint().y;
  double x1 = diagonal.endPoint().x, y1 = diagonal.endPoint().y;
  if (profile.profileType() == RvPf::kProfileOffset) {
    const double from = profile.offsetStartStation(), to = profile.offsetEndStation();
    if (from != kNoValue && from > view->startStation()) x0 = view->transToAcad(from, 0, false).x;
    if (to != kNoValue && view->endStation() > to) x1 = view->transToAcad(to, 0, false).x;
  }
  AcGiClipBoundary boundary;
  for (const AcGePoint2d& corner : {AcGePoint2d(x0, y0), AcGePoint2d(x0, y1), AcGePoint2d(x1, y1), AcGePoint2d(x1, y0)})
    boundary.m_aptPoints.append(corner);
  return boundary;
}

void drawPolyline(AcGiWorldDraw* worldDraw, AcGePoint3dArray& points) {
  if (points.length() > 1)
    worldDraw->geometry().polyline(static_cast<Adesk::UInt32>(points.length()), points.asArrayPtr(), nullptr, -1);
  points.removeAll();
}

}  // namespace rvpfprofiledraw

const AcArray<Adesk::Int32>& RvDbProfile::editedPVIIndices() const { return mEditedPVIIndices; }

void RvDbProfile::setEditedPVIIndices(const AcArray<Adesk::Int32>& indices) { mEditedPVIIndices = indices; }

bool RvDbProfile::worldDrawProfileLine(AcGiWorldDraw* worldDraw, const RvDbProfileView* view,
                                       const RvDbProfileStyle* style, const Adesk::Int32* indices, int count,
                                       Adesk::LongPtr marker) const {
  const std::vector<int> listed = rvpfprofiledraw::listedPVIs(pviCount(), indices, count);
  if (listed.empty() || worldDraw == nullptr || view == nullptr || style == nullptr) return true;
  if (marker != 0) worldDraw->subEntityTraits().setSelectionMarker(marker);
  RvDbProfile* self = const_cast<RvDbProfile*>(this);
  if (rvpfdraw::applyComponent(worldDraw, style, RvDbProfileStyle::kSolidLine, self) != nullptr) {
    AcGiClipBoundary boundary = rvpfprofiledraw::lineClip(*this, view);
    const bool clipped = !rvbsIsDrawPreview();
    if (clipped) worldDraw->geometry().pushClipBoundary(&boundary);
    AcGePoint3dArray line;
    AcGePoint2dArray piece;
    for (size_t k = 0; k < listed.size(); ++k) {
      pviAt(listed[k])->getPolyline(style, piece);
      // The next PVI of the chain starts where this piece ends: its first point takes the place of the last.
      const bool continues = k + 1 < listed.size() && listed[k + 1] == listed[k] + 1;
      if (continues && !piece.isEmpty()) piece.removeLast();
      for (int i = 0; i < piece.length(); ++i) line.append(view->transToAcad(piece[i], false));
      if (!continues) rvpfprofiledraw::drawPolyline(worldDraw, line);
    }
    if (clipped) worldDraw->geometry().popClipBoundary();
  }
  for (const int index : listed) pviAt(index)->worldDraw(worldDraw, view, style);
  return true;
}

Adesk::Boolean RvDbProfile::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  if (worldDraw == nullptr) return Adesk::kTrue;
  const bool project = hasProject();
  const RvMtProfile::Hold held = project ? RvMtProfile::holdAlignmentProfile(this) : RvMtProfile::Hold();
  if (project && !held) return Adesk::kFalse;
  const bool dragging = worldDraw->isDragging();
  for (int i = 0; i < viewCount(); ++i) {
    if (viewIdAt(i).isNull()) continue;
    const rvpfprofiledraw::Closing<RvDbProfileView> view(viewAt(i, AcDb::kForRead));
    if (view.get() == nullptr) continue;
    const bool otherAlignment = project && view.get()->number() != number();
    const RvMtProfile::Hold viewHeld =
        otherAlignment ? RvMtProfile::holdAlignmentView(view.get()) : RvMtProfile::Hold();
    if (otherAlignment && !viewHeld) continue;
    const RvRsProfileOverride* record = overrideAt(i);
    if (record == nullptr || record->drawProfile()) {
      const rvpfprofiledraw::Closing<RvDbObjectStyle> opened(overrideStyle(i));
      const RvDbProfileStyle* style = RvDbProfileStyle::cast(opened.get());
      if (style != nullptr) drawInView(worldDraw, view.get(), style, i, dragging);
    }
  }
  if (!project) return Adesk::kTrue;
  rvpfprofiledraw::drawChain3d(worldDraw, this);
  return Adesk::kTrue;
}

void RvDbProfile::drawInView(AcGiWorldDraw* worldDraw, RvDbProfileView* view, const RvDbProfileStyle* style,
                             int viewIndex, bool dragging) {
  const Adesk::LongPtr marker = viewIndex + 1;
  const RvDbProfileLabelSet& labels = overrideLabelSet(viewIndex);
  if (view->useFaults()) {
    // Each fault sub-view gets the whole line and then its labels; no areas or work elevations.
    worldDraw->subEntityTraits().setSelectionMarker(marker);
    AcArray<void*> parts;
    view->getFaultViews(parts);
    std::vector<std::unique_ptr<RvDbProfileView>> owned;
    for (int k = 0; k < parts.length(); ++k) owned.emplace_back(static_cast<RvDbProfileView*>(parts[k]));
    for (const auto& part : owned) worldDrawProfileLine(worldDraw, part.get(), style, nullptr, 0, marker);
    for (auto& part : owned) {
      if (!dragging) rvpfprofiledraw::drawLabels(worldDraw, labels, this, part.get());
      part.reset();
    }
    return;
  }
  worldDraw->subEntityTraits().setSelectionMarker(rvpfprofiledraw::kAreaMarker);
  if (!dragging) {
    rvpfprofiledraw::ReadOpened<RvDbProfile> other(profileOtherId());
    if (other.get() != nullptr) {
      rvpfprofiledraw::drawAreas(worldDraw, this, view, style, *other.get(), viewIndex);
      rvpfprofiledraw::drawWorkElevations(worldDraw, this, view, style, *other.get(), viewIndex);
    }
  }
  if (dragging && !mEditedPVIIndices.isEmpty())
    worldDrawProfileLine(worldDraw, view, style, mEditedPVIIndices.asArrayPtr(), mEditedPVIIndices.length(), marker);
  else worldDrawProfileLine(worldDraw, view, style, nullptr, 0, marker);
  if (!dragging) rvpfprofiledraw::drawLabels(worldDraw, labels, this, view);
}

bool RvDbProfile::model2d(AcArray<void*>& entities) const {
  assertReadEnabled();
  const rvpfprofiledraw::Closing<RvDbObjectStyle> opened(style());
  const RvDbProfileStyle* profileStyle = RvDbProfileStyle::cast(opened.get());
  if (profileStyle == nullptr) return false;
  const double tolerance = AcGeContext::gTol.equalPoint();
  for (int i = 0; i < viewCount(); ++i) {
    const rvpfprofiledraw::Closing<RvDbProfileView> view(viewAt(i, AcDb::kForRead));
    if (view.get() == nullptr) continue;
    const double start = view.get()->startStation(), end = view.get()->endStation();
    const double low = view.get()->startElevation(), high = view.get()->endElevation();
    auto polyline = std::make_unique<AcDbPolyline>();
    unsigned int vertex = 0;
    AcGePoint2d last;
    AcGePoint2dArray piece;
    for (int k = 0; k < pviCount(); ++k) {
      pviAt(k)->getPolyline(profileStyle, piece);
      for (int j = 0; j < piece.length(); ++j) {
        const AcGePoint2d& p = piece[j];
        const bool stationInside =
            (p.x >= start || std::fabs(p.x - start) <= tolerance) && (p.x <= end || std::fabs(p.x - end) <= tolerance);
        if (!stationInside || p.y < low || p.y > high) continue;
        // A piece ends where the next one starts: that point is taken once.
        const AcGePoint3d drawn = view.get()->transToAcad(p, false);
        const AcGePoint2d point(drawn.x, drawn.y);
        if (vertex > 0 && point.isEqualTo(last)) continue;
        polyline->addVertexAt(vertex++, point, 0, -1, -1);
        last = point;
      }
    }
    if (vertex > 0) entities.append(polyline.release());
  }
  return true;
}

bool RvDbProfile::model3d(AcArray<void*>& entities) const { return model2d(entities); }

bool RvDbProfile::modelLabels(AcArray<void*>& entities, int hide) {
  assertReadEnabled();
  const bool project = hasProject();
  const RvMtProfile::Hold held = project ? RvMtProfile::holdAlignmentProfile(this) : RvMtProfile::Hold();
  if (project && !held) return false;
  const RvDbProfileLabelSet& labels = labelSet();
  for (int i = 0; i < viewCount(); ++i) {
    const rvpfprofiledraw::Closing<RvDbProfileView> view(viewAt(i, AcDb::kForRead));
    if (view.get() == nullptr) continue;
    for (int k = 0; k < labels.count(); ++k) {
      RvRsProfileGenerator* generator = labels.at(k);
      if (generator == nullptr) continue;
      RvGiWorldDraw collector(this);
      generator->generateLabels(&collector, this, view.get());
      collector.entityArray(entities);
      if (hide != 0) generator->setVisibility(false);
    }
  }
  return true;
}

#pragma once
// RvDbStationElevationView<View, BandSet, LabelSet>: what the views of a station-elevation frame share (the
// profile view and the geology section view): the range of stations and elevations with its dynamic flags,
// the insertion point and the two scales as the view files them, the band set and label set it owns, the
// drag of the frame's far ends by its grips, and the grip records and label subentities of the view. It is
// not a class of the drawing: each view registers with RvDbBaseView as its parent and files its fields and
// sets itself. What the frame needs of View, BandSet and LabelSet is stated by the concepts below; the view
// keeps its filed fields in mF and befriends rvview::StationElevationAccess.
#include <algorithm>
#include <climits>
#include <cmath>
#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "RvDbBaseView.h"
#include "dbgrip.h"
#include "dbsubeid.h"
#include "gegbl.h"
#include "gept3dar.h"
#include "rvdbEntities.h"

namespace rvview {
// A grip at the point carrying the application data, whose glyph the draw callback draws; hovering, the
// hot grip and the context menu ask nothing of the host.
AcDbGripData* newGrip(const AcGePoint3d& at, void* appData, GripWorldDrawPtr draw);
// Draws the glyph of a grip (nothing for -1).
bool drawGripGlyph(int glyph, AcDbGripData* grip, AcGiWorldDraw* draw, const AcDbObjectId& entityId,
                   AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);
// Whether the view's project is the current one (a view of no project always is).
bool inCurrentProject(const RvDbBaseView& view);
// The label indexes the paths name, each once, from the largest down.
std::vector<int> labelIndexesDown(const AcDbFullSubentPathArray& paths);
// The crossings of the chain with a line, arc, circle or 2D or 3D polyline (handled); handled is false, and
// nothing is added, for an entity of any other class.
Acad::ErrorStatus intersectChainByClass(const AcGePoint3dArray& chain, const AcDbEntity* entity, AcDb::Intersect mode,
                                        const AcGePlane* plane, AcGePoint3dArray& points, bool& handled);

// What RvDbStationElevationView needs of its view and its sets, stated so that a view that lacks one fails
// where it derives from the frame, with the missing member named. The view keeps its filed fields and its
// hooks private and befriends StationElevationAccess, through which the frame and the needs reach them.
struct StationElevationAccess {
  template <class View>
  static auto fields(View& view) -> decltype((view.mF)) {
    return view.mF;
  }
  template <class View>
  static auto gripGlyph(Adesk::Int32 kind) -> decltype(View::gripGlyph(kind)) {
    return View::gripGlyph(kind);
  }
  template <class View>
  static auto leftStation(const View& view) -> decltype(view.leftStation()) {
    return view.leftStation();
  }
  template <class View>
  static auto rightStation(const View& view) -> decltype(view.rightStation()) {
    return view.rightStation();
  }
  template <class View>
  static auto axisMiddle(const AcGeLineSeg2d& axis) -> decltype(View::axisMiddle(axis)) {
    return View::axisMiddle(axis);
  }
  template <class View>
  static auto intersectSegment(const View& view, const AcDbEntity* entity, AcDb::Intersect type, const AcGePlane* plane,
                               AcGePoint3dArray& points, Adesk::GsMarker thisMarker, Adesk::GsMarker otherMarker)
      -> decltype(view.intersectSegment(entity, type, plane, points, thisMarker, otherMarker)) {
    return view.intersectSegment(entity, type, plane, points, thisMarker, otherMarker);
  }
};

// The filed fields the frame reads and writes: the range with its dynamic flags, the position, the two
// scales, the faults, the wipeout, tooltip, label clipping, update and style override flags and the
// section style; copied by assignment, as the frame's assignment takes them whole.
template <class Fields>
concept StationElevationFields = std::is_copy_assignable_v<Fields> && requires(Fields& f) {
  { f.startStation } -> std::same_as<double&>;
  { f.endStation } -> std::same_as<double&>;
  { f.startElevation } -> std::same_as<double&>;
  { f.endElevation } -> std::same_as<double&>;
  { f.stationDynamic } -> std::same_as<bool&>;
  { f.elevationDynamic } -> std::same_as<bool&>;
  { f.position } -> std::same_as<AcGePoint3d&>;
  { f.scaleHorizontal } -> std::same_as<double&>;
  { f.scaleVertical } -> std::same_as<double&>;
  { f.useFaults } -> std::same_as<bool&>;
  { f.faults } -> std::same_as<AcGePoint2dArray&>;
  { f.useWipeoutInView } -> std::same_as<bool&>;
  { f.useWipeoutInBand } -> std::same_as<bool&>;
  { f.showTooltip } -> std::same_as<bool&>;
  { f.clipLabels } -> std::same_as<bool&>;
  { f.autoUpdate } -> std::same_as<bool&>;
  { f.overloadStyle } -> std::same_as<bool&>;
  { f.sectionStyleId } -> std::same_as<AcDbObjectId&>;
};
// The view keeps those fields in mF.
template <class View>
concept StationElevationViewFields = requires(View& view) {
  StationElevationAccess::fields(view);
}
&&StationElevationFields<std::remove_reference_t<decltype(StationElevationAccess::fields(std::declval<View&>()))>>;
// The view names a grip's glyph (-1 draws none), the stations of the frame's left and right axes, the middle
// of a frame axis, the crossings of an entity with the drawn segment a marker names, and its class.
template <class View>
concept StationElevationViewHooks = requires(const View& view, Adesk::Int32 kind, const AcGeLineSeg2d& axis,
                                             const AcDbEntity* entity, AcDb::Intersect type, const AcGePlane* plane,
                                             AcGePoint3dArray& points, Adesk::GsMarker marker) {
  { StationElevationAccess::gripGlyph<View>(kind) } -> std::same_as<int>;
  { StationElevationAccess::leftStation(view) } -> std::same_as<double>;
  { StationElevationAccess::rightStation(view) } -> std::same_as<double>;
  { StationElevationAccess::axisMiddle<View>(axis) } -> std::same_as<AcGePoint2d>;
  {
    StationElevationAccess::intersectSegment(view, entity, type, plane, points, marker, marker)
    } -> std::same_as<Acad::ErrorStatus>;
  { View::desc() } -> std::convertible_to<AcRxClass*>;
};
template <class View>
concept StationElevationView = StationElevationViewFields<View> && StationElevationViewHooks<View>;
// The band set is made empty, answers to the view and is copied by assignment.
template <class BandSet>
concept StationElevationBandSet = std::default_initializable<BandSet> && std::is_copy_assignable_v<BandSet> &&
    requires(BandSet& set, AcDbObject* owner) {
  set.setOwnerDbObject(owner);
};
// The label set is made empty, answers to the view, gives the id of the label at an index and lets a label
// go.
template <class LabelSet>
concept StationElevationLabelSet = std::default_initializable<LabelSet> &&
    requires(LabelSet& set, AcDbObject* owner, int index, const AcDbObjectId& id) {
  set.setOwnerDbObject(owner);
  { set.at(index) } -> std::convertible_to<AcDbObjectId>;
  set.remove(id);
};
// Everything the frame needs, as its constructor requires it: the view's fields and member functions, the
// view deriving from the frame it hands itself to (the frame's casts of itself to View rely on it), and the
// two sets.
template <class View, class Frame, class BandSet, class LabelSet>
concept StationElevationFrame = StationElevationView<View> && std::derived_from<View, Frame> &&
    StationElevationBandSet<BandSet> && StationElevationLabelSet<LabelSet>;
}  // namespace rvview

template <class View, class BandSet, class LabelSet>
class RvDbStationElevationView : public RvDbBaseView {
public:
  // The application data of one grip: its kind, the label index (-1 on the frame) and the label's path.
  struct GripRecord {
    Adesk::Int32 kind = 0;
    Adesk::Int32 labelIndex = -1;
    AcDbFullSubentPath path;
  };

  // The range. The single setters refuse a range that would turn over; setStationElevation takes any.
  double startStation() const { return read().startStation; }
  double endStation() const { return read().endStation; }
  double startElevation() const { return read().startElevation; }
  double endElevation() const { return read().endElevation; }
  bool setStartStation(double station) { return setLow(write().startStation, fields().endStation, station); }
  bool setEndStation(double station) { return setHigh(fields().startStation, write().endStation, station); }
  bool setStartElevation(double elevation) { return setLow(write().startElevation, fields().endElevation, elevation); }
  bool setEndElevation(double elevation) { return setHigh(fields().startElevation, write().endElevation, elevation); }
  bool setStationElevation(double startStation, double startElevation, double endStation, double endElevation) {
    auto& f = write();
    f.startStation = startStation;
    f.startElevation = startElevation;
    f.endStation = endStation;
    f.endElevation = endElevation;
    return true;
  }
  // Inside the station range, or at one of its ends within the point tolerance.
  bool isStationValid(double station) const {
    const auto& f = read();
    if (station >= f.startStation && station <= f.endStation) return true;
    return sameWithinTolerance(station, f.startStation) || sameWithinTolerance(station, f.endStation);
  }
  bool isElevationValid(double elevation) const {
    const auto& f = read();
    return elevation >= f.startElevation && elevation <= f.endElevation;
  }
  bool isStationDynamic() const { return read().stationDynamic; }
  void setStationDynamic(bool dynamic) { write().stationDynamic = dynamic; }
  bool isElevationDynamic() const { return read().elevationDynamic; }
  void setElevationDynamic(bool dynamic) { write().elevationDynamic = dynamic; }

  // Whether the view is split at its faults; the fault at an index, the no-value pair outside the list.
  bool useFaults() const override { return read().useFaults; }
  void setUseFaults(bool use) { write().useFaults = use; }
  int faultCount() const { return read().faults.length(); }
  AcGePoint2d faultAt(int index) const {
    const auto& f = read();
    return index >= 0 && index < f.faults.length() ? f.faults[index] : AcGePoint2d(kNoFault, kNoFault);
  }

  // Whether wipeouts are drawn in the view's frame and in its bands.
  bool useWipeoutInView() const { return read().useWipeoutInView; }
  void setUseWipeoutInView(bool use) { write().useWipeoutInView = use; }
  bool useWipeoutInBand() const { return read().useWipeoutInBand; }
  void setUseWipeoutInBand(bool use) { write().useWipeoutInBand = use; }

  // The view's flags: its tooltip, whether labels stay inside the frame, whether it follows its source, and
  // whether its own section style draws the geology in it instead of the geology's style.
  bool showTooltip() const override { return read().showTooltip; }
  void setShowTooltip(bool show) { write().showTooltip = show; }
  bool clipLabels() const { return read().clipLabels; }
  void setClipLabels(bool clip) { write().clipLabels = clip; }
  bool autoUpdate() const { return read().autoUpdate; }
  void setAutoUpdate(bool update) { write().autoUpdate = update; }
  bool overloadStyle() const override { return read().overloadStyle; }
  void setOverloadStyle(bool overload) { write().overloadStyle = overload; }
  AcDbObjectId sectionStyleId() const override { return read().sectionStyleId; }
  void setSectionStyleId(const AcDbObjectId& id) { write().sectionStyleId = id; }

  double scaleHorizontal() const override { return read().scaleHorizontal; }
  double scaleVertical() const override { return read().scaleVertical; }
  AcGePoint3d position() const override { return read().position; }
  void setPosition(const AcGePoint3d& position) { write().position = position; }

  // The station-elevation box.
  AcGeBoundBlock2d bound() const override {
    const auto& f = read();
    return AcGeBoundBlock2d(AcGePoint2d(f.startStation, f.startElevation), AcGePoint2d(f.endStation, f.endElevation));
  }
  // The frame in the drawing, through transToAcad without the faults: the box of the range's corners, the
  // axes at the view's left and right stations and the diagonal from the range's start to its end.
  AcGeBoundBlock2d acadBound() const override {
    return AcGeBoundBlock2d(drawn(startStation(), startElevation()), drawn(endStation(), endElevation()));
  }
  AcGeLineSeg2d acadLeftAxe() const override {
    const double left = leftAxisStation();
    return frameLine(left, startElevation(), left, endElevation());
  }
  AcGeLineSeg2d acadRightAxe() const override {
    const double right = rightAxisStation();
    return frameLine(right, startElevation(), right, endElevation());
  }
  AcGeLineSeg2d acadTopAxe() const override {
    return frameLine(leftAxisStation(), endElevation(), rightAxisStation(), endElevation());
  }
  AcGeLineSeg2d acadBottomAxe() const override {
    return frameLine(leftAxisStation(), startElevation(), rightAxisStation(), startElevation());
  }
  AcGeLineSeg2d acadDiagonal() const override {
    return frameLine(startStation(), startElevation(), endStation(), endElevation());
  }
  // Corners, side middles and centre of the frame; (0, 0) for a code outside 0 to 11.
  AcGePoint2d acadLocationPoint(RvSt::AnchorLocationType anchor) const override {
    return anchorOnAxes(anchor, &rvview::StationElevationAccess::axisMiddle<View>);
  }

  BandSet& bandSet() { return *mBandSet; }
  const BandSet& bandSet() const { return *mBandSet; }
  LabelSet& labelSet() { return *mLabelSet; }
  const LabelSet& labelSet() const { return *mLabelSet; }

  // Whether the subentity index names a label (negative and not the smallest integer).
  static bool isLabelSubentIndex(Adesk::GsMarker index) { return index < 0 && index > INT_MIN; }

  // A label's marker gives the one path of the label; frame markers give none (eInvalidIndex). Outside model
  // and paper space the view answers only through its insert stack.
  Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark, const AcGePoint3d&,
                                                const AcGeMatrix3d&, int& numPaths, AcDbFullSubentPath*& subentPaths,
                                                int numInserts, AcDbObjectId* entAndInsertStack) const override {
    assertReadEnabled();
    numPaths = 0;
    subentPaths = nullptr;
    if ((numInserts == 0 || entAndInsertStack == nullptr) && !ownerId().isNull()) {
      AcDbDatabase* db = database();
      if (db == nullptr || (ownerId() != db->modelSpaceId() && ownerId() != db->paperSpaceId()))
        return Acad::eInvalidInput;
    }
    if (type != AcDb::kClassSubentType) return Acad::eWrongSubentityType;
    if (!isLabelSubentIndex(gsMark)) return Acad::eInvalidIndex;
    numPaths = 1;
    subentPaths = new AcDbFullSubentPath[1];
    subentPaths[0] = AcDbFullSubentPath(objectId(), AcDbSubentId(View::desc(), gsMark));
    return Acad::eOk;
  }
  // The crossings of the entity with the drawn segment this marker names, as View::intersectSegment finds
  // them (without a plane in the first form).
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override {
    assertReadEnabled();
    return rvview::StationElevationAccess::intersectSegment(view(), entity, intType, nullptr, points, thisGsMarker,
                                                            otherGsMarker);
  }
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override {
    assertReadEnabled();
    return rvview::StationElevationAccess::intersectSegment(view(), entity, intType, &projPlane, points, thisGsMarker,
                                                            otherGsMarker);
  }
  // The labels the paths name are erased and leave the label set, from the largest index down so that the
  // smaller ones still name the same labels.
  Acad::ErrorStatus subDeleteSubentPaths(const AcDbFullSubentPathArray& paths) override {
    assertWriteEnabled();
    for (const int index : rvview::labelIndexesDown(paths)) {
      const AcDbObjectId labelId = mLabelSet->at(index);
      if (labelId.isNull()) continue;
      rvdbEraseEntity(labelId);
      mLabelSet->remove(labelId);
    }
    return Acad::eOk;
  }
  void subGripStatus(AcDb::GripStat status) override {
    if (status == AcDb::kGripsToBeDeleted) mGripRecords.clear();
  }
  // The records of the path's grips go when they are to be deleted (all of them for an empty path).
  void subSubentGripStatus(AcDb::GripStat status, const AcDbFullSubentPath& path) override {
    if (status != AcDb::kGripsToBeDeleted) return;
    const bool all = path.objectIds().isEmpty() && path.subentId().index() == 0;
    std::erase_if(mSubentGripRecords,
                  [&](const std::unique_ptr<GripRecord>& record) { return all || record->path == path; });
  }

protected:
  // Empty sets of the view's own. The needs are checked in the constructor's body, which is compiled where
  // the view's constructor is defined and so the view complete (a constraint would be weighed where the
  // view is still being declared); the needs tests put the same concept to views that lack one.
  RvDbStationElevationView() : mBandSet(std::make_unique<BandSet>()), mLabelSet(std::make_unique<LabelSet>()) {
    static_assert(rvview::StationElevationFrame<View, RvDbStationElevationView, BandSet, LabelSet>,
                  "a station-elevation view lacks what its frame needs of it");
    takeOwnership();
  }
  RvDbStationElevationView(const RvDbStationElevationView&) = delete;

  // What the views' assignments share: the styled part, every filed field of the other view but the drawn
  // segments, which this view keeps (the lists starts and ends of its fields), and a copy of the other's
  // band set. The view copies its labels and takes ownership after.
  template <class Segments, class Fields>
  void assignFields(const View& other, Segments Fields::*starts, Segments Fields::*ends) {
    assertWriteEnabled();
    setPropertiesFrom(&other);
    RvDbBaseView::operator=(other);
    auto& f = fields();
    const Segments drawnStarts = f.*starts;
    const Segments drawnEnds = f.*ends;
    f = rvview::StationElevationAccess::fields(other);
    f.*starts = drawnStarts;
    f.*ends = drawnEnds;
    *mBandSet = *other.mBandSet;
  }

  // The sets answer to this view (again after they were assigned).
  void takeOwnership() {
    mBandSet->setOwnerDbObject(this);
    mLabelSet->setOwnerDbObject(this);
  }

  // The label index a label's subentity index names.
  static int labelIndexOf(Adesk::GsMarker index) { return static_cast<int>(-index) - 1; }

  // A frame grip of the kind at the point; a label's grip with its index and path.
  void addGrip(AcDbGripDataPtrArray& grips, Adesk::Int32 kind, const AcGePoint3d& at) const {
    mGripRecords.push_back(newRecord(grips, kind, at, -1, AcDbFullSubentPath()));
  }
  void addLabelGrip(AcDbGripDataPtrArray& grips, Adesk::Int32 kind, const AcGePoint3d& at, int labelIndex,
                    const AcDbFullSubentPath& path) const {
    mSubentGripRecords.push_back(newRecord(grips, kind, at, labelIndex, path));
  }

  // The frame's grips moved by the offset: the position grip moves the view; a corner grip, whose kind
  // frameGrip(kind, corner, station, elevation) accepts, takes the far end of the station range, the
  // elevation range or both to where toView puts its moved corner (an end before its start is kept) and
  // makes the range it drags fixed.
  template <class FrameGrip, class ToView>
  void moveFrameGrips(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset, Adesk::Int32 positionKind,
                      FrameGrip&& frameGrip, ToView&& toView) {
    auto& f = fields();
    for (int i = 0; i < gripAppData.length(); ++i) {
      const auto* record = static_cast<const GripRecord*>(gripAppData[i]);
      if (record == nullptr) continue;
      if (record->kind == positionKind) {
        f.position += offset;
        continue;
      }
      RvSt::AnchorLocationType corner{};
      bool station = false, elevation = false;
      if (!frameGrip(record->kind, corner, station, elevation)) continue;
      const AcGePoint2d at = acadLocationPoint(corner);
      const AcGePoint2d moved = toView(AcGePoint3d(at.x + offset.x, at.y + offset.y, 0.0));
      if (station) dragEnd(f.startStation, f.endStation, f.stationDynamic, moved.x);
      if (elevation) dragEnd(f.startElevation, f.endElevation, f.elevationDynamic, moved.y);
    }
  }

  // The label grips moved: the markers of the paths are recorded, and each (kind, label) grip offered more
  // than once moves once, through move(record).
  template <class Move>
  void moveLabelGrips(const AcDbFullSubentPathArray& paths, const AcDbVoidPtrArray& gripAppData, Move&& move) {
    for (int i = 0; i < paths.length(); ++i) gsMarkerAppend(static_cast<int>(paths[i].subentId().index()));
    std::vector<std::pair<Adesk::Int32, Adesk::Int32>> handled;
    for (int i = 0; i < gripAppData.length(); ++i) {
      const auto* record = static_cast<const GripRecord*>(gripAppData[i]);
      if (record == nullptr) continue;
      const std::pair<Adesk::Int32, Adesk::Int32> key(record->kind, record->labelIndex);
      if (std::find(handled.begin(), handled.end(), key) != handled.end()) continue;
      handled.push_back(key);
      move(*record);
    }
  }

  bool inCurrentProject() const { return rvview::inCurrentProject(*this); }

  std::unique_ptr<BandSet> mBandSet;
  std::unique_ptr<LabelSet> mLabelSet;

  // Grip records handed to the host; transient, neither filed nor copied.
  mutable std::vector<std::unique_ptr<GripRecord>> mGripRecords;
  mutable std::vector<std::unique_ptr<GripRecord>> mSubentGripRecords;

private:
  const View& view() const { return static_cast<const View&>(*this); }
  // The stations of the frame's left and right axes, as the view names them.
  double leftAxisStation() const { return rvview::StationElevationAccess::leftStation(view()); }
  double rightAxisStation() const { return rvview::StationElevationAccess::rightStation(view()); }
  AcGePoint2d drawn(double station, double elevation) const {
    const AcGePoint3d at = transToAcad(station, elevation, false);
    return AcGePoint2d(at.x, at.y);
  }
  AcGeLineSeg2d frameLine(double station1, double elevation1, double station2, double elevation2) const {
    return AcGeLineSeg2d(drawn(station1, elevation1), drawn(station2, elevation2));
  }
  auto& fields() { return rvview::StationElevationAccess::fields(static_cast<View&>(*this)); }
  const auto& fields() const { return rvview::StationElevationAccess::fields(view()); }
  const auto& read() const {
    assertReadEnabled();
    return fields();
  }
  auto& write() {
    assertWriteEnabled();
    return fields();
  }
  // Both coordinates of the no-value pair.
  static constexpr double kNoFault = -1e20;
  static bool sameWithinTolerance(double a, double b) { return std::fabs(a - b) <= AcGeContext::gTol.equalPoint(); }
  static bool setLow(double& low, double high, double value) {
    if (value > high) return false;
    low = value;
    return true;
  }
  static bool setHigh(double low, double& high, double value) {
    if (value < low) return false;
    high = value;
    return true;
  }
  static void dragEnd(double start, double& end, bool& dynamic, double value) {
    if (value >= start) end = value;
    dynamic = false;
  }

  std::unique_ptr<GripRecord> newRecord(AcDbGripDataPtrArray& grips, Adesk::Int32 kind, const AcGePoint3d& at,
                                        int labelIndex, const AcDbFullSubentPath& path) const {
    auto record = std::make_unique<GripRecord>();
    record->kind = kind;
    record->labelIndex = labelIndex;
    record->path = path;
    grips.append(rvview::newGrip(at, record.get(), &drawGrip));
    return record;
  }
  static bool drawGrip(AcDbGripData* grip, AcGiWorldDraw* draw, const AcDbObjectId& entityId,
                       AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
    const auto* record = grip != nullptr ? static_cast<const GripRecord*>(grip->appData()) : nullptr;
    if (record == nullptr) return true;
    const int glyph = rvview::StationElevationAccess::gripGlyph<View>(record->kind);
    return rvview::drawGripGlyph(glyph, grip, draw, entityId, type, imageGripPoint, gripSize);
  }
};

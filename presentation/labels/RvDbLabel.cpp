#include "RvDbLabel.h"

#include <cmath>
#include <memory>

#include "RvDbLabelStyle.h"
#include "RvDbMarkerStyle.h"
#include "RvStConnectedStyle.h"
#include "RvFilingChecks.h"
#include "RvRsLabelEntityText.h"
#include "dbapserv.h"
#include "dbsymtb.h"
#include "aced.h"
#include "acedads.h"
#include "acutads.h"
#include "dbfiler.h"
#include "rvdbaudit.h"
#include "rvutCoordinates.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbLabel,
                    rvstClass(u"RvDbLabeling", u"RVDBLABEL", u"\"RvPresentation|ProductDesc:Базовый класс подписи\""))

namespace rvlabel {
// Below this distance a label stands at its composed place.
constexpr double kDragTolerance = 1e-10;
// Grip offsets are this many view heights apart.
constexpr double kViewSizeParts = 80.0;
// The label and reset grips stand this many units off their base.
constexpr double kGripUnits = 1.5;

// Placement types whose place is on the object itself: their directions are world directions.
bool isObjectBound(int type) {
  return type == RvSt::kPlacementDistance || type == RvSt::kPlacementParam || type == RvSt::kPlacementElement ||
         type == RvSt::kPlacementNetworkCase || type == RvSt::kPlacementGradeSE || type == RvSt::kPlacementGradeOE ||
         type == RvSt::kPlacementTwoPoints;
}

bool isPair(int type) {
  return type == RvSt::kPlacementGradeSE || type == RvSt::kPlacementGradeOE || type == RvSt::kPlacementTwoPoints;
}

// One grip unit: the view height / 80.
double gripUnit() {
  resbuf value{};
  if (acedGetVar(u"VIEWSIZE", &value) != RTNORM || value.restype != RTREAL) return 0.0;
  return value.resval.rreal / kViewSizeParts;
}

AcGeVector2d ucsXAxis() { return RvUtCoordinateTransformation::transUCStoWCS(AcGeVector2d(1.0, 0.0)); }
AcGeVector2d ucsYAxis() { return RvUtCoordinateTransformation::transUCStoWCS(AcGeVector2d(0.0, 1.0)); }

int indexNoCase(const std::vector<CString>& names, const CString& name) {
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i].CompareNoCase(name.GetString()) == 0) return static_cast<int>(i);
  }
  return -1;
}

bool readStrings(AcDbDwgFiler* filer, std::vector<CString>& out, int perEntry, std::vector<CString>* second) {
  Adesk::Int32 count = 0;
  if (rvfile::readCount(filer, count) != Acad::eOk) return false;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    CString text;
    if (!rvfile::readString(filer, text)) return false;
    out.push_back(text);
    if (perEntry == 2) {
      if (!rvfile::readString(filer, text)) return false;
      second->push_back(text);
    }
  }
  return true;
}
}  // namespace rvlabel

RvDbLabel::RvDbLabel() : mPlacement(this) {}

RvDbLabel::RvDbLabel(const AcDbObjectId& styleId, const AcDbObjectId& labeledObject)
    : RvDbLabeling(styleId, labeledObject), mPlacement(this) {}

RvDbLabel::RvDbLabel(const AcDbObjectId& styleId, const AcDbObjectId& markerStyleId, const AcDbObjectId& labeledObject)
    : RvDbLabeling(styleId, markerStyleId, labeledObject), mPlacement(this) {}

RvDbLabel::RvDbLabel(const RvDbLabel& other) : RvDbLabeling(), mPlacement(this) { *this = other; }

RvDbLabel::~RvDbLabel() = default;

RvDbLabel& RvDbLabel::operator=(const RvDbLabel& other) {
  if (&other == this) return *this;
  RvDbLabeling::operator=(other);
  mFields = other.mFields;
  mPlacement = other.mPlacement;
  mPlacement.setOwnerDbObject(this);
  return *this;
}

CString RvDbLabel::name() const {
  assertReadEnabled();
  return mFields.name;
}

void RvDbLabel::setName(const CString& name) {
  if (mFields.name == name) return;
  assertWriteEnabled(true, true);
  mFields.name = name;
}

CString RvDbLabel::description() const {
  assertReadEnabled();
  return mFields.description;
}

void RvDbLabel::setDescription(const CString& description) {
  assertWriteEnabled(true, true);
  mFields.description = description;
}

RvStPlacement& RvDbLabel::placement() { return mPlacement; }

const RvStPlacement& RvDbLabel::placement() const { return mPlacement; }

AcGeVector2d RvDbLabel::offset() const {
  assertReadEnabled();
  return mFields.offset;
}

void RvDbLabel::setOffset(const AcGeVector2d& offset) {
  assertWriteEnabled(true, true);
  mFields.offset = offset;
}

double RvDbLabel::markerAngle() const {
  assertReadEnabled();
  return mFields.markerAngle;
}

void RvDbLabel::setMarkerAngle(double angle) {
  assertWriteEnabled(true, true);
  mFields.markerAngle = angle;
}

double RvDbLabel::textAngle() const {
  assertReadEnabled();
  return mFields.textAngle;
}

void RvDbLabel::setTextAngle(double angle) {
  assertWriteEnabled(true, true);
  mFields.textAngle = angle;
}

bool RvDbLabel::isFliped() const {
  assertReadEnabled();
  return mFields.flipped;
}

void RvDbLabel::setIsFliped(bool flipped) {
  assertWriteEnabled(true, true);
  mFields.flipped = flipped;
}

bool RvDbLabel::isFixed() const {
  assertReadEnabled();
  return mFields.fixed;
}

AcGePoint2d RvDbLabel::fixedPosition() const {
  assertReadEnabled();
  return mFields.fixedPosition;
}

void RvDbLabel::setFixedPosition(const AcGePoint2d& point) {
  assertWriteEnabled(true, true);
  mFields.fixedPosition = point;
  mFields.fixed = true;
}

RvSt::ElementVisibility RvDbLabel::isLeaderVisible() const {
  assertReadEnabled();
  return static_cast<RvSt::ElementVisibility>(mFields.leaderVisibility);
}

void RvDbLabel::setLeaderVisible(RvSt::ElementVisibility visibility) {
  assertWriteEnabled(true, true);
  mFields.leaderVisibility = visibility;
}

RvSt::ElementVisibility RvDbLabel::isLeaderIndentVisible() const {
  assertReadEnabled();
  return static_cast<RvSt::ElementVisibility>(mFields.leaderIndentVisibility);
}

void RvDbLabel::setLeaderIndentVisible(RvSt::ElementVisibility visibility) {
  assertWriteEnabled(true, true);
  mFields.leaderIndentVisibility = visibility;
}

RvSt::ElementVisibility RvDbLabel::isLeaderShelfVisible() const {
  assertReadEnabled();
  return static_cast<RvSt::ElementVisibility>(mFields.leaderShelfVisibility);
}

void RvDbLabel::setLeaderShelfVisible(RvSt::ElementVisibility visibility) {
  assertWriteEnabled(true, true);
  mFields.leaderShelfVisibility = visibility;
}

AcGePoint2d RvDbLabel::location() const { return mPlacement.locationFromPlacement(labeledObject()); }

bool RvDbLabel::isDragged() const {
  assertReadEnabled();
  if (!mFields.fixed) return mFields.offset.length() > rvlabel::kDragTolerance;
  return mFields.fixedPosition.distanceTo(location()) > rvlabel::kDragTolerance;
}

void RvDbLabel::setFixed(bool fixed) {
  assertWriteEnabled(true, true);
  const AcGePoint2d at = location();
  if (fixed) {
    mFields.fixedPosition = at + mFields.offset;
  } else {
    mFields.offset = mFields.fixedPosition - at;
  }
  mFields.fixed = fixed;
}

void RvDbLabel::setDraggedPosition(bool fixed, const AcGePoint2d& point) {
  setFixed(fixed);
  if (fixed) {
    mFields.fixedPosition = point;
  } else {
    mFields.offset = point - location();
  }
}

int RvDbLabel::overrideIndex(const CString& name) const { return rvlabel::indexNoCase(mFields.overrideNames, name); }

int RvDbLabel::erasedIndex(const CString& name) const { return rvlabel::indexNoCase(mFields.erasedNames, name); }

bool RvDbLabel::isAnyComponentOverriden() const {
  assertReadEnabled();
  return !mFields.overrideNames.empty();
}

bool RvDbLabel::isComponentOverriden(const CString& name) const {
  assertReadEnabled();
  return overrideIndex(name) >= 0;
}

CString RvDbLabel::componentOverridenText(const CString& name) const {
  assertReadEnabled();
  const int at = overrideIndex(name);
  return at < 0 ? CString() : mFields.overrideTexts[static_cast<size_t>(at)];
}

void RvDbLabel::setComponentOverridenText(const CString& name, const CString& text) {
  assertWriteEnabled(true, true);
  const int at = overrideIndex(name);
  if (at >= 0) {
    mFields.overrideTexts[static_cast<size_t>(at)] = text;
    return;
  }
  mFields.overrideNames.push_back(name);
  mFields.overrideTexts.push_back(text);
}

void RvDbLabel::removeComponentOverride(const CString& name) {
  assertWriteEnabled(true, true);
  const int at = overrideIndex(name);
  if (at < 0) return;
  mFields.overrideNames.erase(mFields.overrideNames.begin() + at);
  mFields.overrideTexts.erase(mFields.overrideTexts.begin() + at);
}

void RvDbLabel::removeAllComponentOverride() {
  assertWriteEnabled(true, true);
  mFields.overrideNames.clear();
  mFields.overrideTexts.clear();
}

int RvDbLabel::getComponentOverridens(std::vector<CString>& names, std::vector<CString>& texts) const {
  assertReadEnabled();
  if (mFields.overrideNames.empty()) return 0;
  names.insert(names.end(), mFields.overrideNames.begin(), mFields.overrideNames.end());
  texts.insert(texts.end(), mFields.overrideTexts.begin(), mFields.overrideTexts.end());
  return 1;
}

bool RvDbLabel::isAnyComponentErased() const {
  assertReadEnabled();
  return !mFields.erasedNames.empty();
}

bool RvDbLabel::isComponentErased(const CString& name) const {
  assertReadEnabled();
  return erasedIndex(name) >= 0;
}

void RvDbLabel::componentErase(const CString& name) {
  assertWriteEnabled(true, true);
  if (erasedIndex(name) < 0) mFields.erasedNames.push_back(name);
}

void RvDbLabel::removeComponentErase(const CString& name) {
  assertWriteEnabled(true, true);
  const int at = erasedIndex(name);
  if (at >= 0) mFields.erasedNames.erase(mFields.erasedNames.begin() + at);
}

void RvDbLabel::removeAllComponentErase() {
  assertWriteEnabled(true, true);
  mFields.erasedNames.clear();
}

int RvDbLabel::getComponentsErased(std::vector<CString>& names) const {
  assertReadEnabled();
  names.insert(names.end(), mFields.erasedNames.begin(), mFields.erasedNames.end());
  return 1;
}

bool RvDbLabel::isOverridenByAnyParam() const {
  return isDragged() || isFixed() || isAnyComponentOverriden() || isAnyComponentErased();
}

void RvDbLabel::removeOverriding() {
  assertWriteEnabled(true, true);
  mFields.markerAngle = 0.0;
  mFields.textAngle = 0.0;
  mFields.flipped = false;
  mFields.fixed = false;
  mFields.offset = AcGeVector2d(0.0, 0.0);
  mFields.leaderVisibility = RvSt::kElementByStyle;
  mFields.leaderIndentVisibility = RvSt::kElementByStyle;
  mFields.leaderShelfVisibility = RvSt::kElementByStyle;
}

CString RvDbLabel::labelTypeString() const { return CString(u"Общая подпись"); }

CString RvDbLabel::labeledObjectString() const { return CString(u"Неизвестен"); }

void RvDbLabel::setupCurrentLabelStyle() { assertWriteEnabled(true, true); }

AcDbEntity* RvDbLabel::virtualEntity() const { return nullptr; }

bool RvDbLabel::gripInsertionVisibility() const { return true; }

void RvDbLabel::initLabelDraw(RvDbLabelStyle*, AcDbEntity*) {}

void RvDbLabel::endLabelDraw(RvDbLabelStyle*, AcDbEntity*) {}

std::unique_ptr<RvStLayoutBinding> RvDbLabel::bindLabelDraw(RvDbLabelStyle*) { return nullptr; }

namespace rvlabel {
// The rotation the feature data holds when no label published one.
constexpr double kNoValueRotation = -1e20;
}  // namespace rvlabel

void RvDbLabel::disconnectFromLabelStyle(RvDbLabelStyle* style) {
  if (style == nullptr) return;
  RvStFeatureData& data = style->layout().featureData();
  data.clearData();
  data.resetDraggedParams();
  data.setIsFlipped(0);
  data.setRotation(rvlabel::kNoValueRotation);
}

RvDbLabelStyle* RvDbLabel::activeStyle(int& fromDatabase) const {
  assertReadEnabled();
  fromDatabase = 0;
  RvDbLabelStyle* opened = nullptr;
  if (acdbOpenObject(opened, styleId(), AcDb::kForRead) != Acad::eOk || opened == nullptr) return nullptr;
  if (!isAnyComponentOverriden() && !isAnyComponentErased()) {
    fromDatabase = 1;
    return opened;
  }
  auto copy = std::make_unique<RvDbLabelStyle>(*opened);
  copy->setOwnerId(opened->ownerId());
  opened->close();
  RvRsLabelLayout& layout = copy->layout();
  for (int i = 0; i < layout.count(); ++i) {
    // Only text components take override texts and erasures; a line or block of such a name stays.
    auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(i));
    if (text == nullptr) continue;
    const CString name = text->name();
    if (overrideIndex(name) >= 0) text->contents().value() = componentOverridenText(name);
    if (erasedIndex(name) >= 0) text->visibility() = false;
  }
  return copy.release();
}

namespace rvlabel {
// Releases the style generateLabel draws: a database style is closed, a private copy deleted.
struct ActiveStyleRelease {
  RvDbLabelStyle* style = nullptr;
  int fromDatabase = 0;
  ~ActiveStyleRelease() {
    if (style == nullptr) return;
    if (fromDatabase != 0) {
      style->close();
      return;
    }
    delete style;
  }
};

// One generation's own draw context of the label: filled when the draw starts and, however the draw ends,
// ended.
class LabelDrawContext {
public:
  LabelDrawContext(RvDbLabel& label, RvDbLabelStyle* style, AcDbEntity* labelled)
      : mLabel(label), mStyle(style), mLabelled(labelled) {
    mLabel.initLabelDraw(mStyle, mLabelled);
  }
  ~LabelDrawContext() { mLabel.endLabelDraw(mStyle, mLabelled); }
  LabelDrawContext(const LabelDrawContext&) = delete;
  LabelDrawContext& operator=(const LabelDrawContext&) = delete;

private:
  RvDbLabel& mLabel;
  RvDbLabelStyle* mStyle;
  AcDbEntity* mLabelled;
};
}  // namespace rvlabel

AcDbObjectId RvDbLabel::draggedLayerId(RvDbLabelStyle* style) const {
  const AcDbObjectId styleLayer = style->layout().layer().value();
  AcDbDatabase* db = database() != nullptr ? database() : acdbHostApplicationServices()->workingDatabase();
  if (styleLayer.isNull() || (db != nullptr && styleLayer == db->layerZero())) return layerId();
  return styleLayer;
}

void RvDbLabel::drawDragged(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style, AcDbEntity* labelled) {
  const AcDbObjectId layerInForce = draggedLayerId(style);
  AcDbLayerTableRecord* layer = nullptr;
  if (acdbOpenObject(layer, layerInForce, AcDb::kForRead) != Acad::eOk || layer == nullptr) return;
  if (layer->isOff() || layer->isFrozen()) {
    layer->close();
    return;
  }
  worldDraw->subEntityTraits().setLayer(layerInForce);
  const AcGePoint2d first = mPlacement.locationFromPlacement(labelled);
  const AcGePoint2d second = mFields.fixed ? mFields.fixedPosition : first + mFields.offset;
  style->layout().featureData().setDraggedParams(1, second - first);
  AcGePoint2dArray points;
  points.append(first);
  points.append(second);
  AcDbExtents markerCovered;
  drawLabelDragged(worldDraw, style, this, points, static_cast<RvSt::ElementVisibility>(mFields.leaderShelfVisibility),
                   mFields.textAngle, 1, layer, 0, nullptr, &markerCovered);
  points[0] = markerAttachment(first, second, markerCovered);
  RvRsLabelDraggedState& dragged = style->draggedState();
  const bool leader = mFields.leaderVisibility == RvSt::kElementShown ||
                      (mFields.leaderVisibility == RvSt::kElementByStyle && dragged.leaderVisibility().value());
  if (leader) {
    worldDraw->subEntityTraits().setSelectionMarker(style->layout().count() + 1);
    const double along =
        dragged.textDrawAsComposed().value() ? mPlacement.directionFromPlacement(labelled).angle() : 0.0;
    drawLabelLeaderLine(worldDraw, style, this, points, along + mFields.textAngle,
                        static_cast<RvSt::ElementVisibility>(mFields.leaderIndentVisibility), layer);
  }
  layer->close();
}

AcGePoint2d RvDbLabel::markerAttachment(const AcGePoint2d& first, const AcGePoint2d& last,
                                        const AcDbExtents& markerCovered) const {
  if (!useMarker() || markerLeaderAttachment() == RvSt::kMarkerLeaderAtLocation) return first;
  RvDbMarkerStyle* marker = nullptr;
  if (acdbOpenObject(marker, markerStyleId(), AcDb::kForRead) != Acad::eOk || marker == nullptr) return first;
  const bool byExtents =
      markerLeaderAttachment() == RvSt::kMarkerLeaderOnExtents || marker->isLeaderAttachmentByExtents();
  marker->close();
  return byExtents ? RvDbMarkerStyle::getAttachmentPointByExtents(markerCovered, first, last) : first;
}

void RvDbLabel::generateLabel(AcGiWorldDraw* worldDraw, AcDbEntity* labelled) {
  rvlabel::ActiveStyleRelease active;
  active.style = activeStyle(active.fromDatabase);
  RvDbLabelStyle* style = active.style;
  if (style == nullptr) return;
  RvRsLabelLayout& layout = style->layout();
  if (!layout.visibility().value()) return;
  RvStFeatureData::coordinateReferenceInit(layout.coordinateReference(), layout.coordinateUCSName());
  // Declared after the style's release: the binding is given back, the style disconnected and then the
  // label's draw context ended before the style is closed, on every way out of the draw.
  const rvlabel::LabelDrawContext context(*this, style, labelled);
  const RvStConnectedStyle connected(
      style, [this](RvDbLabelStyle* s) { connectToLabelStyle(s); },
      [this](RvDbLabelStyle* s) { return bindLabelDraw(s); }, &RvDbLabel::disconnectFromLabelStyle);
  layout.featureData().setIsFlipped(mFields.flipped ? 1 : 0);
  layout.featureData().setRotation(mFields.textAngle);
  if (isDragged()) {
    drawDragged(worldDraw, style, labelled);
  } else {
    drawLabelDefault(worldDraw, style, labelled, 1, 0, nullptr);
  }
}

Adesk::Boolean RvDbLabel::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  const AcDbObjectId labelled = labeledObject();
  AcDbEntity* entity = nullptr;
  if (!labelled.isNull() && acdbOpenObject(entity, labelled, AcDb::kForRead) != Acad::eOk) return Adesk::kTrue;
  {
    // Every component asks the placement; it is evaluated once per drawing.
    const AcGePoint2d at = mPlacement.locationFromPlacement(entity);
    const AcGeVector2d along = mPlacement.directionFromPlacement(entity);
    RvStPlacement::CacheScope cache(at, along);
    generateLabel(worldDraw, entity);
  }
  if (entity != nullptr) entity->close();
  if (worldDraw->isDragging() && mPlacement.isPlacementBetweenPoints()) {
    const AcGePoint2d start = mPlacement.startLocationFromPlacement(labelled);
    const AcGePoint2d end = mPlacement.endLocationFromPlacement(labelled);
    AcGePoint3d points[2] = {AcGePoint3d(start.x, start.y, 0.0), AcGePoint3d(end.x, end.y, 0.0)};
    worldDraw->geometry().polyline(2, points);
  }
  return Adesk::kTrue;
}

Acad::ErrorStatus RvDbLabel::deepClone(AcDbObject*, AcDbObject*& clone, AcDbIdMapping&, Adesk::Boolean) const {
  clone = nullptr;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbLabel::wblockClone(AcRxObject*, AcDbObject*& clone, AcDbIdMapping&, Adesk::Boolean) const {
  clone = nullptr;
  return Acad::eOk;
}

void RvDbLabel::appendGrip(AcDbGripDataPtrArray& grips, const AcGePoint3d& point, int kind,
                           const AcGeVector2d& direction, const AcGeVector2d& back, GripOperationPtr hotGrip) const {
  RvDbLabelingGrip* record = newGripRecord(kind, direction);
  record->back = back;
  grips.append(new AcDbGripData(point, record, hotGrip, nullptr, &RvDbLabeling::grip_worldDraw));
}

Acad::ErrorStatus RvDbLabel::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                              int) const {
  assertReadEnabled();
  const AcDbObjectId labelled = labeledObject();
  const int type = mPlacement.placementType();
  const bool objectBound = rvlabel::isObjectBound(type);
  const AcGePoint3d at3d = mPlacement.locationFromPlacement3d(labelled);
  const AcGeVector2d along = mPlacement.directionFromPlacement(labelled);
  if (gripInsertionVisibility()) {
    const int kind = objectBound ? kGripInsertionOnObject : kGripInsertionCoordinate;
    appendGrip(grips, at3d, kind, objectBound ? along : RvUtCoordinateTransformation::transUCStoWCS(along));
  }
  const double unit = rvlabel::gripUnit();
  const AcGePoint2d at = location();
  const bool dragged = isDragged();
  const AcGePoint2d draggedAt = at + mFields.offset;
  if (!mFields.fixed) {
    if (dragged) {
      appendGrip(grips, AcGePoint3d(draggedAt.x, draggedAt.y, at3d.z), kGripLabel, rvlabel::ucsXAxis());
    } else {
      AcGeVector2d normal = along;
      normal.normalize();
      normal = AcGeVector2d(-normal.y, normal.x) * unit;
      if (!objectBound) normal = RvUtCoordinateTransformation::transUCStoWCS(normal);
      const AcGePoint2d grip = at + normal * rvlabel::kGripUnits;
      const AcGeVector2d direction = rvlabel::isPair(type) ? rvlabel::ucsXAxis() : along;
      appendGrip(grips, AcGePoint3d(grip.x, grip.y, at3d.z), kGripLabel, direction, -normal * rvlabel::kGripUnits);
    }
  }
  if (dragged) {
    const AcGePoint2d base = mFields.fixed ? mFields.fixedPosition : draggedAt;
    const AcGePoint2d reset = base + rvlabel::ucsYAxis() * (rvlabel::kGripUnits * unit);
    appendGrip(grips, AcGePoint3d(reset.x, reset.y, 0.0), kGripReset, rvlabel::ucsXAxis(), AcGeVector2d(0.0, 0.0),
               &RvDbLabel::hotGripfunc);
  }
  if (rvlabel::isPair(type)) {
    const bool twoPoints = type == RvSt::kPlacementTwoPoints;
    const AcGePoint2d start = mPlacement.startLocationFromPlacement(labelled);
    const AcGePoint2d end = mPlacement.endLocationFromPlacement(labelled);
    appendGrip(grips, AcGePoint3d(start.x, start.y, twoPoints ? mPlacement.startElevation() : 0.0), kGripPairStart,
               rvlabel::ucsXAxis());
    appendGrip(grips, AcGePoint3d(end.x, end.y, twoPoints ? mPlacement.endElevation() : 0.0), kGripPairEnd,
               rvlabel::ucsXAxis());
  }
  return Acad::eOk;
}

void RvDbLabel::moveByGrip(const RvDbLabelingGrip& record, const AcGeVector3d& v, const AcGeVector2d& previousOffset,
                           bool wasDragged) {
  const AcDbObjectId labelled = labeledObject();
  const AcGeVector2d plan(v.x, v.y);
  switch (record.kind) {
    case kGripInsertionCoordinate:
    case kGripInsertionOnObject: {
      const AcGePoint2d to = location() + plan;
      mPlacement.updatePlacementFromLocation(AcGePoint3d(to.x, to.y, v.z), labelled, RvStPlacement::kLocation);
      setupCurrentLabelStyle();
      break;
    }
    case kGripLabel: setOffset(wasDragged ? previousOffset + plan : plan - record.back); break;
    case kGripPairStart: {
      const AcGePoint2d to = mPlacement.startLocationFromPlacement(labelled) + plan;
      mPlacement.updatePlacementFromLocation(AcGePoint3d(to.x, to.y, 0.0), labelled, RvStPlacement::kStartPoint);
      break;
    }
    case kGripPairEnd: {
      const AcGePoint2d to = mPlacement.endLocationFromPlacement(labelled) + plan;
      mPlacement.updatePlacementFromLocation(AcGePoint3d(to.x, to.y, 0.0), labelled, RvStPlacement::kEndPoint);
      break;
    }
    case kGripPairMiddle: {
      const AcGePoint2d to = location() + plan;
      mPlacement.updatePlacementFromLocation(AcGePoint3d(to.x, to.y, 0.0), labelled, RvStPlacement::kMiddlePoint);
      break;
    }
    default: break;
  }
}

Acad::ErrorStatus RvDbLabel::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset, int) {
  if (gripAppData.isEmpty() || offset.isZeroLength()) return Acad::eOk;
  assertWriteEnabled(true, true);
  const AcGeVector2d previousOffset = mFields.offset;
  const bool wasDragged = isDragged();
  for (int i = 0; i < gripAppData.length(); ++i) {
    const auto* record = static_cast<const RvDbLabelingGrip*>(gripAppData[i]);
    if (record != nullptr) moveByGrip(*record, offset, previousOffset, wasDragged);
  }
  return Acad::eOk;
}

AcDbGripOperations::ReturnValue RvDbLabel::hotGripfunc(AcDbGripData* grip, const AcDbObjectId& entityId, int) {
  const auto* record = grip != nullptr ? static_cast<const RvDbLabelingGrip*>(grip->appData()) : nullptr;
  if (record == nullptr || (record->kind != kGripReset && record->kind != kGripFixedToggle)) {
    return AcDbGripOperations::eOk;
  }
  RvDbLabel* label = nullptr;
  if (acdbOpenObject(label, entityId, AcDb::kForWrite) != Acad::eOk || label == nullptr) {
    return AcDbGripOperations::eOk;
  }
  if (record->kind == kGripReset) {
    label->removeOverriding();
  } else {
    label->setFixed(!label->isFixed());
  }
  label->close();
  return AcDbGripOperations::eGetNewGripPoints;
}

Acad::ErrorStatus RvDbLabel::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                               const AcGePoint3d& pickPoint, const AcGePoint3d&, const AcGeMatrix3d&,
                                               AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
  assertReadEnabled();
  if (gsSelectionMark <= 0) return Acad::eOk;
  const AcGePoint2d at = location();
  if (osnapMode == AcDb::kOsModeIns) snapPoints.append(AcGePoint3d(at.x, at.y, 0.0));
  if (osnapMode == AcDb::kOsModeEnd && isDragged()) {
    const AcGePoint2d dragged = at + mFields.offset;
    snapPoints.append(AcGePoint3d(dragged.x, dragged.y, 0.0));
  }
  const int type = mPlacement.placementType();
  if (type != RvSt::kPlacementGradeSE && type != RvSt::kPlacementGradeOE) return Acad::eOk;
  const AcDbObjectId labelled = labeledObject();
  const AcGePoint2d s = mPlacement.startLocationFromPlacement(labelled);
  const AcGePoint2d e = mPlacement.endLocationFromPlacement(labelled);
  if (osnapMode == AcDb::kOsModeEnd) {
    snapPoints.append(AcGePoint3d(s.x, s.y, 0.0));
    snapPoints.append(AcGePoint3d(e.x, e.y, 0.0));
  } else if (osnapMode == AcDb::kOsModeMid) {
    snapPoints.append(AcGePoint3d((s.x + e.x) / 2.0, (s.y + e.y) / 2.0, 0.0));
  } else if (osnapMode == AcDb::kOsModeNear) {
    const AcGeVector2d along = e - s;
    const double lengthSq = along.dotProduct(along);
    double t = lengthSq > 0.0 ? (AcGePoint2d(pickPoint.x, pickPoint.y) - s).dotProduct(along) / lengthSq : 0.0;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    const AcGePoint2d near = s + along * t;
    snapPoints.append(AcGePoint3d(near.x, near.y, 0.0));
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbLabel::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbLabeling::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  filer->writeString(mFields.name.GetString());
  filer->writeString(mFields.description.GetString());
  if ((es = mPlacement.dwgOutFields(filer)) != Acad::eOk) return es;
  filer->writeVector2d(mFields.offset);
  filer->writeDouble(mFields.markerAngle);
  filer->writeDouble(mFields.textAngle);
  filer->writeBool(mFields.flipped);
  filer->writeBool(mFields.fixed);
  filer->writePoint2d(mFields.fixedPosition);
  filer->writeUInt8(mFields.leaderVisibility);
  filer->writeUInt8(mFields.leaderIndentVisibility);
  filer->writeUInt8(mFields.leaderShelfVisibility);
  filer->writeInt32(static_cast<Adesk::Int32>(mFields.overrideNames.size()));
  for (size_t i = 0; i < mFields.overrideNames.size(); ++i) {
    filer->writeString(mFields.overrideNames[i].GetString());
    filer->writeString(mFields.overrideTexts[i].GetString());
  }
  filer->writeInt32(static_cast<Adesk::Int32>(mFields.erasedNames.size()));
  for (const CString& name : mFields.erasedNames) filer->writeString(name.GetString());
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbLabel::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Acad::ErrorStatus es = RvDbLabeling::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  // Read aside, so that a damaged record leaves the label as it was.
  Fields read;
  if (version >= 2 && (!rvfile::readString(filer, read.name) || !rvfile::readString(filer, read.description))) {
    return rvfile::readFailure(filer);
  }
  RvStPlacement placement;
  placement = mPlacement;
  placement.setOwnerDbObject(nullptr);
  if ((es = placement.dwgInFields(filer)) != Acad::eOk) return es;
  bool ok = filer->readVector2d(&read.offset) == Acad::eOk && filer->readDouble(&read.markerAngle) == Acad::eOk &&
            filer->readDouble(&read.textAngle) == Acad::eOk && filer->readBool(&read.flipped) == Acad::eOk &&
            filer->readBool(&read.fixed) == Acad::eOk && filer->readPoint2d(&read.fixedPosition) == Acad::eOk &&
            filer->readUInt8(&read.leaderVisibility) == Acad::eOk &&
            filer->readUInt8(&read.leaderIndentVisibility) == Acad::eOk &&
            filer->readUInt8(&read.leaderShelfVisibility) == Acad::eOk;
  ok = ok && rvlabel::readStrings(filer, read.overrideNames, 2, &read.overrideTexts) &&
       rvlabel::readStrings(filer, read.erasedNames, 1, nullptr);
  if (!ok) return rvfile::readFailure(filer);
  // Each visibility is hidden (0), as the style says (1) or shown (2): another is damage, set to the
  // style's choice and said by the audit (refused where no audit reads it).
  const struct {
    const char16_t* what;
    Adesk::UInt8& value;
  } visibilities[] = {{u"the leader's visibility", read.leaderVisibility},
                      {u"the leader indent's visibility", read.leaderIndentVisibility},
                      {u"the leader shelf's visibility", read.leaderShelfVisibility}};
  for (const auto& v : visibilities) {
    Adesk::Int32 value = v.value;
    if (!rvdbMendInteger(filer, v.what, value, RvSt::kElementHidden, RvSt::kElementShown, RvSt::kElementByStyle,
                         u"as the style says"))
      return Acad::eDwgObjectImproperlyRead;
    v.value = static_cast<Adesk::UInt8>(value);
  }
  mFields = read;
  mPlacement = placement;
  mPlacement.setOwnerDbObject(this);
  return filer->filerStatus();
}

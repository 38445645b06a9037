#include "RvDbLabeling.h"

#include <cmath>

#include "RvDbLabelStyle.h"
#include "RvDbMarkerStyle.h"
#include "RvRsLabelEntityText.h"
#include "RvDbStyleObject.h"
#include "RvFilingChecks.h"
#include "RvLabelPlacement.h"
#include "RvRsLabelDraggedState.h"
#include "RvRsLabelLayout.h"
#include "dbapserv.h"
#include "rvstDraw.h"
#include "rvutCoordinates.h"
#include "acutads.h"
#include "dbfiler.h"
#include "rvobServices.h"
#include "RvStClassRegistration.h"

RVST_DEFINE_MEMBERS(RvDbLabeling, rvstClass(u"RvDbEntity", u"RVDBLABELING",
                                            u"\"RvPresentation|ProductDesc:Подписывание. Базовый класс\"", 3071))

namespace rvlabeling {
// A refusal of a style that the design expects to open.
void reportInternalError(int line, Acad::ErrorStatus es) { rvTraceFault(u"RvDbLabeling", line, es); }

// Opens a style for write and lets f change its list; false when it does not open.
template <class F>
bool editStyleReferences(const AcDbObjectId& styleId, F&& f) {
  RvDbStyleObject* style = nullptr;
  if (acdbOpenObject(style, styleId, AcDb::kForWrite) != Acad::eOk || style == nullptr) return false;
  f(*style);
  style->close();
  return true;
}

// The shape code and direction of a grip image by grip kind; false for kinds without an image.
bool gripImage(const RvDbLabelingGrip& record, int& shape, AcGeVector2d& direction) {
  const AcGeVector2d xAxis(1.0, 0.0);
  switch (record.kind) {
    case 0:
      shape = 2;
      direction = record.direction;
      return true;
    case 1:
    case 4:
      shape = 5;
      direction = record.direction;
      return true;
    case 2:
      shape = 0;
      direction = record.direction;
      return true;
    case 3:
      shape = 1;
      direction = xAxis;
      return true;
    case 5:
    case 6:
      shape = 0;
      direction = xAxis;
      return true;
    case 7:
      shape = 3;
      direction = record.direction;
      return true;
    default: return false;
  }
}
}  // namespace rvlabeling

RvDbLabeling::RvDbLabeling() = default;

RvDbLabeling::RvDbLabeling(const AcDbObjectId& styleId, const AcDbObjectId& labeledObject)
    : mStyleId(styleId), mLabeledObject(labeledObject) {}

RvDbLabeling::RvDbLabeling(const AcDbObjectId& styleId, const AcDbObjectId& markerStyleId,
                           const AcDbObjectId& labeledObject)
    : mStyleId(styleId), mLabeledObject(labeledObject), mUseMarker(true), mMarkerStyleId(markerStyleId) {}

RvDbLabeling::~RvDbLabeling() = default;

RvDbLabeling& RvDbLabeling::operator=(const RvDbLabeling& other) {
  if (&other == this) return *this;
  setStyleId(other.styleId());
  setMarkerStyleId(other.markerStyleId());
  mLabeledObject = other.mLabeledObject;
  mUseMarker = other.mUseMarker;
  mMarkerLeaderAttachment = other.mMarkerLeaderAttachment;
  mParentErase = other.mParentErase;
  return *this;
}

AcDbObjectId RvDbLabeling::styleId() const {
  assertReadEnabled();
  return mStyleId;
}

// The new style must open first: when it does not, the label keeps its style and the lists stay as
// they are. An old style that does not open keeps its (stale) entry.
void RvDbLabeling::moveStyleReference(AcDbObjectId& stored, const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  const AcDbObjectId self = objectId();
  if (self.isNull()) {
    stored = id;
    return;
  }
  if (!id.isNull()) {
    RvDbStyleObject* style = nullptr;
    const Acad::ErrorStatus es = acdbOpenObject(style, id, AcDb::kForWrite);
    if (es != Acad::eOk || style == nullptr) {
      rvlabeling::reportInternalError(__LINE__, es);
      return;
    }
    style->close();
  }
  if (!stored.isNull() &&
      !rvlabeling::editStyleReferences(stored, [&](RvDbStyleObject& style) { style.referenceEntityRemove(self); })) {
    rvlabeling::reportInternalError(__LINE__, Acad::eNotApplicable);
  }
  stored = id;
  if (!id.isNull())
    rvlabeling::editStyleReferences(id, [&](RvDbStyleObject& style) { style.referenceEntityAppend(self); });
}

void RvDbLabeling::setStyleId(const AcDbObjectId& id) { moveStyleReference(mStyleId, id); }

bool RvDbLabeling::useMarker() const {
  assertReadEnabled();
  return mUseMarker;
}

void RvDbLabeling::setUseMarker(bool use) {
  assertWriteEnabled(true, true);
  mUseMarker = use;
}

AcDbObjectId RvDbLabeling::markerStyleId() const {
  assertReadEnabled();
  return mMarkerStyleId;
}

void RvDbLabeling::setMarkerStyleId(const AcDbObjectId& id) { moveStyleReference(mMarkerStyleId, id); }

RvSt::MarkerLeaderAttachmentType RvDbLabeling::markerLeaderAttachment() const {
  assertReadEnabled();
  return static_cast<RvSt::MarkerLeaderAttachmentType>(mMarkerLeaderAttachment);
}

void RvDbLabeling::setMarkerLeaderAttachment(RvSt::MarkerLeaderAttachmentType attachment) {
  assertWriteEnabled(true, true);
  mMarkerLeaderAttachment = attachment;
}

AcDbObjectId RvDbLabeling::labeledObject() const {
  assertReadEnabled();
  return mLabeledObject;
}

void RvDbLabeling::setLabeledObject(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mLabeledObject = id;
}

bool RvDbLabeling::isParentErase() const { return mParentErase != 0; }

void RvDbLabeling::setParentErase(bool parentErase) { mParentErase = parentErase ? 1 : 0; }

AcGePoint3d RvDbLabeling::markerPosition() const { return AcGePoint3d::kOrigin; }

double RvDbLabeling::markerAngle() const { return 0.0; }

CString RvDbLabeling::labelTypeName() const { return CString(u"Базовый стиль для всех подписей"); }

void RvDbLabeling::connectToLabelStyle(RvDbLabelStyle*) {}

bool RvDbLabeling::appendStyleReferences() const {
  const AcDbObjectId self = objectId();
  if (!rvlabeling::editStyleReferences(mStyleId, [&](RvDbStyleObject& style) { style.referenceEntityAppend(self); })) {
    return false;
  }
  if (!mUseMarker || mMarkerStyleId.isNull()) return true;
  return rvlabeling::editStyleReferences(mMarkerStyleId,
                                         [&](RvDbStyleObject& style) { style.referenceEntityAppend(self); });
}

bool RvDbLabeling::removeStyleReferences() const {
  const AcDbObjectId self = objectId();
  if (!rvlabeling::editStyleReferences(mStyleId, [&](RvDbStyleObject& style) { style.referenceEntityRemove(self); })) {
    return false;
  }
  if (!mUseMarker || mMarkerStyleId.isNull()) return true;
  return rvlabeling::editStyleReferences(mMarkerStyleId,
                                         [&](RvDbStyleObject& style) { style.referenceEntityRemove(self); });
}

void RvDbLabeling::drawMarker(AcGiWorldDraw* worldDraw, AcDbExtents* covered) const {
  if (!mUseMarker || mMarkerStyleId.isNull()) return;
  RvDbMarkerStyle* marker = nullptr;
  if (acdbOpenObject(marker, mMarkerStyleId, AcDb::kForRead) != Acad::eOk || marker == nullptr) return;
  marker->drawMarkerAtPosition(worldDraw, markerPosition(), markerAngle(), covered);
  marker->close();
}

Acad::ErrorStatus RvDbLabeling::drawLabelDefault(AcGiWorldDraw* worldDraw, const RvRsLabelLayout& layout,
                                                 AcDbEntity* labelled, int firstMarker, int oneMarker, int* nextMarker,
                                                 AcDbExtents* markerCovered) const {
  drawMarker(worldDraw, markerCovered);
  const int count = layout.count();
  if (oneMarker != 0) worldDraw->subEntityTraits().setSelectionMarker(firstMarker);
  for (int i = 0; i < count; ++i) {
    const RvRsLabelEntity* component = layout.at(i);
    if (component == nullptr) continue;
    if (oneMarker == 0) worldDraw->subEntityTraits().setSelectionMarker(firstMarker + i);
    component->drawEntity(worldDraw, const_cast<RvDbLabeling*>(this), labelled, false);
  }
  if (nextMarker != nullptr) *nextMarker = oneMarker != 0 ? firstMarker : firstMarker + count;
  return Acad::eOk;
}

namespace rvlabeling {
// Marks the first text component of the layout and unmarks every later one.
void markFirstText(RvRsLabelLayout& layout) {
  bool seen = false;
  for (int i = 0; i < layout.count(); ++i) {
    auto* text = dynamic_cast<RvRsLabelEntityText*>(layout.at(i));
    if (text == nullptr) continue;
    text->setFirstText(!seen);
    seen = true;
  }
}
}  // namespace rvlabeling

Acad::ErrorStatus RvDbLabeling::drawLabelDefault(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style, AcDbEntity* labelled,
                                                 int firstMarker, int oneMarker, int* nextMarker,
                                                 AcDbExtents* markerCovered) const {
  if (style == nullptr) {
    if (nextMarker != nullptr) *nextMarker = firstMarker;
    return Acad::eOk;
  }
  RvRsLabelLayout& layout = style->layout();
  rvlabeling::markFirstText(layout);
  return drawLabelDefault(worldDraw, layout, labelled, firstMarker, oneMarker, nextMarker, markerCovered);
}

Acad::ErrorStatus RvDbLabeling::drawLabelLeaderLine(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style,
                                                    const AcDbEntity* reference, const AcGePoint2dArray& points,
                                                    double angle, RvSt::ElementVisibility indentVisibility,
                                                    const AcDbLayerTableRecord* layer) const {
  if (style == nullptr) return Acad::eOk;
  const bool useScale = style->layout().useScale().value();
  return drawLabelLeaderLine(worldDraw, style->draggedState(), useScale, reference, points, angle, indentVisibility,
                             layer);
}

void RvDbLabeling::setLeaderTraits(AcGiWorldDraw* worldDraw, RvRsLabelDraggedState& dragged,
                                   const AcDbLayerTableRecord* layer, const AcDbEntity* reference) {
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  traits.setTrueColor(rvstConvertLogicalToRealColor(dragged.leaderColor().value(), layer, reference).entityColor());
  traits.setLineType(rvstConvertLogicalToRealLinetype(dragged.leaderLinetype().value(), layer, reference));
  traits.setLineWeight(rvstConvertLogicalToRealLineweight(
      rvlabelplace::lineWeightOf(dragged.leaderLineweight().value()), layer, reference));
}

Acad::ErrorStatus RvDbLabeling::drawLabelLeaderLine(AcGiWorldDraw* worldDraw, RvRsLabelDraggedState& dragged,
                                                    bool useScale, const AcDbEntity* reference,
                                                    const AcGePoint2dArray& points, double angle,
                                                    RvSt::ElementVisibility indentVisibility,
                                                    const AcDbLayerTableRecord* layer) const {
  const int count = points.length();
  if (count < 2) return Acad::eOk;
  const double worldAngle = RvUtCoordinateTransformation::transUCStoWCS(angle);
  const bool indent = indentVisibility == RvSt::kElementByStyle || indentVisibility == RvSt::kElementShown;
  setLeaderTraits(worldDraw, dragged, layer, reference);
  const double outputScale = rvobGetOutputScale(acdbHostApplicationServices()->workingDatabase());
  std::vector<AcGePoint3d> line;
  for (int i = 0; i < count; ++i) line.emplace_back(points[i].x, points[i].y, 0.0);
  if (indent) {
    const AcGeVector3d along(std::cos(worldAngle), std::sin(worldAngle), 0.0);
    const AcGePoint2d lastUcs = RvUtCoordinateTransformation::transWCStoUCS(points[count - 1]);
    const AcGePoint2d beforeUcs = RvUtCoordinateTransformation::transWCStoUCS(points[count - 2]);
    const double side = lastUcs.x > beforeUcs.x ? 1.0 : -1.0;
    const double length = dragged.leaderIndentSize().value() * (useScale ? outputScale : 1.0);
    line.insert(line.end() - 1, line.back() - along * (side * length));
  }
  const AcGeVector3d first = line[1] - line[0];
  AcGePoint3d lineStart = line[0];
  rvstDrawArrow(worldDraw, static_cast<int>(dragged.leaderArrowType().value()), line[0],
                dragged.leaderArrowSize().value(), std::atan2(first.y, first.x), lineStart, 1, outputScale);
  line[0] = lineStart;
  worldDraw->geometry().polyline(static_cast<Adesk::UInt32>(line.size()), line.data());
  return Acad::eOk;
}

Acad::ErrorStatus RvDbLabeling::subErase(Adesk::Boolean erasing) {
  if (isUndoing()) return Acad::eOk;
  const Acad::ErrorStatus es = RvDbEntity::subErase(erasing);
  if (es != Acad::eOk) return es;
  // Erasing leaves the styles' lists and unerasing joins them again, so that style changes reach the
  // label once it is back.
  const bool done = erasing ? removeStyleReferences() : appendStyleReferences();
  return done ? Acad::eOk : Acad::eNotApplicable;
}

RvDbLabelingGrip* RvDbLabeling::newGripRecord(int kind, const AcGeVector2d& direction) const {
  auto record = std::make_unique<RvDbLabelingGrip>();
  record->kind = kind;
  record->direction = direction;
  mGripRecords.push_back(std::move(record));
  return mGripRecords.back().get();
}

int RvDbLabeling::gripRecordCount() const { return static_cast<int>(mGripRecords.size()); }

void RvDbLabeling::subGripStatus(AcDb::GripStat status) {
  if (status == AcDb::kGripsToBeDeleted) mGripRecords.clear();
}

bool RvDbLabeling::grip_worldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                                  AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize) {
  if (grip == nullptr) return false;
  const auto* record = static_cast<const RvDbLabelingGrip*>(grip->appData());
  if (record == nullptr) return false;
  int shape = 0;
  AcGeVector2d direction;
  if (!rvlabeling::gripImage(*record, shape, direction)) return false;
  // Drawn at the image point while dragging, else at the grip point.
  return rvobGripWorldDraw(shape, &grip->gripPoint(), worldDraw, entityId, static_cast<int>(type), imageGripPoint,
                           gripSize, &direction);
}

Acad::ErrorStatus RvDbLabeling::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kCurrentVersionNumber)) != Acad::eOk) return es;
  filer->writeHardPointerId(AcDbHardPointerId(mStyleId));
  filer->writeSoftPointerId(AcDbSoftPointerId(mLabeledObject));
  filer->writeBool(mUseMarker);
  filer->writeHardPointerId(AcDbHardPointerId(mMarkerStyleId));
  filer->writeUInt8(mMarkerLeaderAttachment);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbLabeling::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  const bool withStyle = version == 1 || version == 2 || version == kCurrentVersionNumber;
  if (!withStyle) return filer->filerStatus();
  AcDbHardPointerId style, markerStyle(mMarkerStyleId);
  AcDbSoftPointerId labelled;
  bool useMarker = mUseMarker;
  Adesk::UInt8 attachment = mMarkerLeaderAttachment;
  if (filer->readHardPointerIdOfKind(&style, RvDbLabelStyle::desc()) != Acad::eOk ||
      filer->readSoftPointerIdOfKind(&labelled, AcDbEntity::desc()) != Acad::eOk) {
    return rvfile::readFailure(filer);
  }
  if (version != 1 && (filer->readBool(&useMarker) != Acad::eOk ||
                       filer->readHardPointerIdOfKind(&markerStyle, RvDbMarkerStyle::desc()) != Acad::eOk ||
                       filer->readUInt8(&attachment) != Acad::eOk)) {
    return rvfile::readFailure(filer);
  }
  // Undo puts back the styles of the time of the open: the label moves back between their lists.
  const bool stylesRestored =
      filer->filerType() == AcDb::kUndoFiler && !isErased() &&
      (AcDbObjectId(style) != mStyleId || AcDbObjectId(markerStyle) != mMarkerStyleId || useMarker != mUseMarker);
  if (stylesRestored) removeStyleReferences();
  mStyleId = style;
  mLabeledObject = labelled;
  mUseMarker = useMarker;
  mMarkerStyleId = markerStyle;
  mMarkerLeaderAttachment = attachment;
  if (stylesRestored) appendStyleReferences();
  return filer->filerStatus();
}

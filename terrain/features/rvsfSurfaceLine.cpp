// The filing, labels, plan offsets and pieces that the surface boundary and breakline share.
#include "rvsfSurfaceLine.h"

#include "RvCmColor.h"
#include "acdocman.h"
#include "aced.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbsymtb.h"
#include "rvdxfgroups.h"
#include "rvutColors.h"
#include "rvutCoordinates.h"
#include "rvutModule.h"
#include "rvutNumbers.h"

namespace rvsfline {

namespace {

constexpr int kLineDxfVersion = 70;
constexpr int kLineDxfNumber = 90;
constexpr int kLineDxfKind = 280;
constexpr int kLineDxfDescription = 1;
constexpr int kLineDxfSurface = 2;
// The number of decimals for a label whose line belongs to no database and so has no drawing
// precision to follow.
constexpr int kLabelDecimalsOutsideDrawing = 2;

// Frees the string the filer allocated, on success and on failure alike. The text changes when the
// read succeeds, and a null string empties it.
void readLineText(AcDbDwgFiler* filer, CString& text) {
  ACHAR* read = nullptr;
  if (filer->readString(&read) == Acad::eOk) text = read != nullptr ? read : u"";
  if (read != nullptr) acutDelString(read);
}

// The polyline curves of what the host made; anything else is deleted and refuses the whole.
bool takePlanCurves(Acad::ErrorStatus es, AcDbVoidPtrArray& made, PlanCurves& curves) {
  // The array is walked even when the host reported an error, so that objects made before the
  // failure are still taken over or deleted.
  bool all = es == Acad::eOk;
  for (void* item : made) {
    auto* object = static_cast<AcRxObject*>(item);
    if (AcDbPolyline* plan = AcDbPolyline::cast(object)) {
      curves.emplace_back(plan);
    } else {
      all = false;
      delete object;
    }
  }
  // Clearing also drops curves that were in the list before the call, so on false the list is
  // empty.
  if (!all) curves.clear();
  return all;
}

}  // namespace

// Writes the version first and then the fields in the order readDwg expects; a change to this
// layout needs a new kLineVersion.
void writeDwg(AcDbDwgFiler* filer, const LineFields& fields) {
  filer->writeUInt16(kLineVersion);
  filer->writeUInt32(static_cast<Adesk::UInt32>(fields.number));
  filer->writeUInt8(fields.kind);
  filer->writeString(fields.description);
  filer->writeString(fields.surfaceName);
}

Acad::ErrorStatus readDwg(AcDbDwgFiler* filer, LineFields& fields, Adesk::UInt16& version) {
  // The version is handed back so that the caller can see which record it met; it is 0 when
  // reading it failed.
  version = 0;
  if (filer->readUInt16(&version) != Acad::eOk) return filer->filerStatus();
  if (version > kLineVersion) return Acad::eMakeMeProxy;
  // For an older version the reading stops after the version number, with the fields unchanged and
  // the rest of the record left in the filer.
  if (version != kLineVersion) return filer->filerStatus();
  Adesk::UInt32 number = 0;
  Adesk::UInt8 kind = 0;
  // Number and kind are taken over when their own read succeeded, so a failure does not replace
  // them with the zeros above.
  if (filer->readUInt32(&number) == Acad::eOk) fields.number = static_cast<Adesk::Int32>(number);
  if (filer->readUInt8(&kind) == Acad::eOk) fields.kind = kind;
  readLineText(filer, fields.description);
  readLineText(filer, fields.surfaceName);
  return filer->filerStatus();
}

void writeDxf(AcDbDxfFiler* filer, const ACHAR* subclass, const LineFields& fields) {
  filer->writeString(AcDb::kDxfSubclass, subclass);
  filer->writeInt16(AcDb::DxfCode(kLineDxfVersion), static_cast<Adesk::Int16>(kLineVersion));
  filer->writeInt32(AcDb::DxfCode(kLineDxfNumber), fields.number);
  filer->writeInt16(AcDb::DxfCode(kLineDxfKind), static_cast<Adesk::Int16>(fields.kind));
  filer->writeString(AcDb::DxfCode(kLineDxfDescription), fields.description);
  filer->writeString(AcDb::DxfCode(kLineDxfSurface), fields.surfaceName);
}

// Reads the groups in the order writeDxf puts them out. Values go into the fields as they arrive,
// so after a failure the earlier ones are already changed.
Acad::ErrorStatus readDxf(AcDbDxfFiler* filer, const ACHAR* subclass, LineFields& fields) {
  if (!filer->atSubclassData(subclass)) return Acad::eBadDxfSequence;
  resbuf rb;
  const Acad::ErrorStatus read = filer->readResBuf(&rb);
  if (read != Acad::eOk || rb.restype != kLineDxfVersion) {
    // A group that is not the version is given back to the filer before the error is set.
    if (read == Acad::eOk) filer->pushBackItem();
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: expected object version group code %d", kLineDxfVersion);
  }
  // Read as unsigned, a negative version is a large one, so -1 counts as 65535 and leads to a
  // proxy.
  if (static_cast<Adesk::UInt16>(rb.resval.rint) > kLineVersion) return Acad::eMakeMeProxy;
  Adesk::Int32 number = 0, kind = 0;
  if (!rvdbReadDxfInt(filer, kLineDxfNumber, number)) return filer->filerStatus();
  fields.number = number;
  if (!rvdbReadDxfInt(filer, kLineDxfKind, kind)) return filer->filerStatus();
  // An 8-bit group holds 0 to 255; anything else is a damaged group.
  if (kind < 0 || kind > 255) {
    return filer->setError(Acad::eInvalidDxfCode, kRvDxfExpectedGroupMessage, kLineDxfKind);
  }
  fields.kind = static_cast<Adesk::UInt8>(kind);
  if (!rvdbReadDxfText(filer, kLineDxfDescription, fields.description)) return filer->filerStatus();
  rvdbReadDxfText(filer, kLineDxfSurface, fields.surfaceName);
  return filer->filerStatus();
}

Labels prepareLabels(AcGiWorldDraw* worldDraw, const AcDbEntity& line, const LabelSettings& settings,
                     const AcGeVector3d& normal) {
  Labels labels;
  // A text style that cannot be loaded under its set name is replaced by Standard, so labels still
  // get drawn.
  if (fromAcDbTextStyle(labels.style, settings.textStyle.GetString()) != Acad::eOk)
    fromAcDbTextStyle(labels.style, u"Standard");
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  // The size is set after the style is loaded, because the loaded style brings its own text size.
  labels.style.setTextSize(rvutCalculateTxtHeightToDrw(settings.height, working));
  // The colour goes into the draw traits and not into the labels, so it also applies to whatever
  // is drawn next without a colour of its own.
  worldDraw->subEntityTraits().setTrueColor(rvedStringToColor(settings.colour).entityColor());
  labels.offset.set(rvutCalculateTxtHeightToDrw(settings.offsetX, working),
                    rvutCalculateTxtHeightToDrw(settings.offsetY, working), 0.0);
  AcGeMatrix3d ucs;
  // The offset is given along the UCS axes and is turned to world directions. It is a vector, so
  // the origin of the UCS plays no part. Without a readable UCS it stays along the world axes.
  if (acedGetCurrentUCS(ucs) == Acad::eOk) labels.offset.transformBy(ucs);
  labels.direction = AcGeVector3d::kXAxis;
  // The text runs along the UCS X axis: angle 0 there, converted to a world angle, turns the world
  // X axis.
  labels.direction.rotateBy(rvutUcsAngle2Wcs(0.0), AcGeVector3d::kZAxis);
  labels.normal = normal;
  AcDbDatabase* db = line.database();
  labels.decimals = db != nullptr ? db->luprec() : kLabelDecimalsOutsideDrawing;
  return labels;
}

// Expects labels from prepareLabels and its colour still in the traits. The shift is added to the
// common offset, so a caller can move a single label without changing the others.
void drawLabel(AcGiWorldDraw* worldDraw, const Labels& labels, const AcGePoint3d& at, double value,
               const AcGeVector3d& shift) {
  const CString text = rvutDoubleToStr(value, labels.decimals, true);
  worldDraw->geometry().text(at + labels.offset + shift, labels.normal, labels.direction, text.GetString(), -1, true,
                             labels.style);
}

// Offsets the plan polyline, not the 3D line, so the results carry no elevations of the line;
// takeClosestElevations can supply them. The sign of the distance picks the side, and false leaves
// no curves.
bool planOffsets(const RvDb3dPolyline& line, double distance, PlanCurves& curves) {
  AcDbVoidPtrArray made;
  const Acad::ErrorStatus es = line.polyline()->getOffsetCurves(distance, made);
  return takePlanCurves(es, made, curves);
}

// The parameters are those of the plan polyline, so they must not be counted on another curve.
bool planPieces(const RvDb3dPolyline& line, const AcGeDoubleArray& params, PlanCurves& pieces) {
  AcDbVoidPtrArray made;
  const Acad::ErrorStatus es = line.polyline()->getSplitCurves(params, made);
  return takePlanCurves(es, made, pieces);
}

// The points are the line's points in plan: the plan polyline lies at elevation 0.
bool planPieces(const RvDb3dPolyline& line, const AcGePoint3dArray& points, PlanCurves& pieces) {
  AcGePoint3dArray plan;
  for (const AcGePoint3d& p : points) plan.append(AcGePoint3d(p.x, p.y, 0.0));
  AcDbVoidPtrArray made;
  const Acad::ErrorStatus es = line.polyline()->getSplitCurves(plan, made);
  return takePlanCurves(es, made, pieces);
}

// The search runs in plan, with the point dropped to elevation 0 and the line not extended past
// its ends. The result is a plan point too; use it when true is returned.
bool closestOnPlan(const RvDb3dPolyline& line, const AcGePoint3d& point, AcGePoint3d& closest) {
  return line.polyline()->getClosestPointTo(AcGePoint3d(point.x, point.y, 0.0), closest, false) == Acad::eOk;
}

// Gives each vertex of the target the line's elevation at the nearest place in plan. The plan
// position of the vertices does not change, and a vertex for which no closest point is found keeps
// its elevation.
void takeClosestElevations(const RvDb3dPolyline& line, RvDb3dPolyline& target) {
  for (int i = 0; i < target.numVerts(); ++i) {
    AcGePoint3d vertex, closest;
    target.getPointAt(i, vertex);
    if (closestOnPlan(line, vertex, closest)) target.setElevationAt(i, line.elevationAtPoint(closest));
  }
}

AcDbObjectId continuousLinetype() {
  AcApDocument* document = acDocManager != nullptr ? acDocManager->curDocument() : nullptr;
  // Without a document manager or a current document, the working database is used.
  AcDbDatabase* db = document != nullptr ? document->database() : acdbHostApplicationServices()->workingDatabase();
  AcDbObjectId id;
  AcDbLinetypeTable* table = nullptr;
  // The id is still null here, so a caller gets a null id when there is no database or the table
  // cannot be opened.
  if (db == nullptr || db->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk) return id;
  if (table->getAt(u"CONTINUOUS", id) != Acad::eOk) id = AcDbObjectId();
  // The table was opened for reading and has to be closed on both outcomes of the lookup, so the
  // function must not return before this line.
  table->close();
  return id;
}

}  // namespace rvsfline

// The surface boundary: registration, its fields, copying, filing, drawing with the vertex elevation
// labels, snaps, explode, and its offsets and pieces.
#include "RvDbBoundary.h"

#include <memory>

#include "RvSfObjectsApp.h"
#include "RvSfRegistration.h"
#include "RvStFrameworkTypes.h"
#include "rvobServices.h"
#include "rvsfSurfaceLine.h"
#include "rvutCoordinates.h"

namespace {
// {5ED3B7F0-C43B-4499-AA55-5A9CD336ECE6}
constexpr CLSID kBoundaryClassId = {0x5ED3B7F0, 0xC43B, 0x4499, {0xAA, 0x55, 0x5A, 0x9C, 0xD3, 0x36, 0xEC, 0xE6}};
constexpr const ACHAR* kBoundaryDxfSubclass = u"RvDbBoundary";
constexpr Adesk::UInt8 kBoundaryPlan = 0;
constexpr Adesk::UInt8 kBoundary3d = 1;
constexpr Adesk::UInt8 kBoundaryPlanOther = 3;

rvsfline::LineFields boundaryFields(Adesk::UInt8 kind, Adesk::Int32 number, const CString& description,
                                    const CString& surface) {
  return {number, kind, description, surface};
}
}  // namespace

RVST_DEFINE_MEMBERS(RvDbBoundary,
                    rvsfClass(u"RvDb3dPolyline", u"RVDBBOUNDARY",
                              rvsfQuotedRegistrationText(u"Object of RvDbBoundary", RvSf::kFieldEndTabsBlank),
                              RvSf::kClassProxyFlags)
                        .madeBy(+[]() -> AcRxObject* { return new RvDbBoundary(0); }))

RvDbBoundary::RvDbBoundary(Adesk::UInt8 kind) : RvDb3dPolyline(1.0, 0.0), mKind(kind) {}

RvDbBoundary::RvDbBoundary(const RvDbBoundary& other)
    : RvDb3dPolyline(other), mKind(other.mKind), mDescription(other.mDescription) {}

RvDbBoundary::~RvDbBoundary() = default;

Acad::ErrorStatus RvDbBoundary::loadData(const RvDbBoundary* other) {
  if (other == nullptr) return Acad::eNullObjectPointer;
  const Acad::ErrorStatus es = RvDb3dPolyline::loadData(other);
  if (es != Acad::eOk) return es;
  mKind = other->mKind;
  mNumber = other->mNumber;
  mDescription = other->mDescription;
  mSurfaceName = other->mSurfaceName;
  return Acad::eOk;
}

Adesk::Int32 RvDbBoundary::number() const {
  assertReadEnabled();
  return mNumber;
}

Acad::ErrorStatus RvDbBoundary::setNumber(Adesk::Int32 number) {
  assertWriteEnabled();
  mNumber = number;
  return Acad::eOk;
}

CString RvDbBoundary::description() const {
  assertReadEnabled();
  return mDescription;
}

Acad::ErrorStatus RvDbBoundary::setDescription(const CString& description) {
  assertWriteEnabled();
  mDescription = description;
  return Acad::eOk;
}

CString RvDbBoundary::surfaceName() const {
  assertReadEnabled();
  return mSurfaceName;
}

Acad::ErrorStatus RvDbBoundary::setSurfaceName(const CString& name) {
  assertWriteEnabled();
  mSurfaceName = name;
  return Acad::eOk;
}

Adesk::UInt8 RvDbBoundary::boundaryType() const {
  assertReadEnabled();
  return mKind;
}

Acad::ErrorStatus RvDbBoundary::setBoundaryType(Adesk::UInt8 kind) {
  assertWriteEnabled();
  if (kind == kBoundaryPlan || kind == kBoundaryPlanOther)
    for (int i = 0; i < numVerts(); ++i) setElevationAt(i, 0.0);
  mKind = kind;
  return Acad::eOk;
}

AcRxObject* RvDbBoundary::clone() const {
  assertReadEnabled();
  AcRxObject* made = RvDb3dPolyline::clone();
  if (RvDbBoundary* copy = RvDbBoundary::cast(made)) {
    copy->mKind = mKind;
    copy->mNumber = mNumber;
    copy->mDescription = mDescription;
    copy->mSurfaceName = mSurfaceName;
  }
  return made;
}

Acad::ErrorStatus RvDbBoundary::subGetClassID(CLSID* classId) const {
  assertReadEnabled();
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = kBoundaryClassId;
  return Acad::eOk;
}

CString RvDbBoundary::typeString() const { return CString(u"Граница поверхности"); }

RvSt::EntityType RvDbBoundary::entityType() const { return RvSt::kEntitySurfaceBoundary; }

// ---- filing ----

Acad::ErrorStatus RvDbBoundary::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDb3dPolyline::dwgOutFields(filer); es != Acad::eOk) return es;
  rvsfline::writeDwg(filer, boundaryFields(mKind, mNumber, mDescription, mSurfaceName));
  return filer->filerStatus();
}

// A refused record gives the boundary back as it was.
Acad::ErrorStatus RvDbBoundary::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const RvDb3dPolyline before(*this);
  rvsfline::LineFields fields = boundaryFields(mKind, mNumber, mDescription, mSurfaceName);
  Acad::ErrorStatus es = RvDb3dPolyline::dwgInFields(filer);
  Adesk::UInt16 version = 0;
  if (es == Acad::eOk) es = rvsfline::readDwg(filer, fields, version);
  if (es != Acad::eOk) {
    RvDb3dPolyline::loadData(&before);
    return es;
  }
  mKind = fields.kind;
  mNumber = fields.number;
  mDescription = fields.description;
  mSurfaceName = fields.surfaceName;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbBoundary::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDb3dPolyline::dxfOutFields(filer); es != Acad::eOk) return es;
  rvsfline::writeDxf(filer, kBoundaryDxfSubclass, boundaryFields(mKind, mNumber, mDescription, mSurfaceName));
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbBoundary::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDb3dPolyline::dxfInFields(filer); es != Acad::eOk) return es;
  rvsfline::LineFields fields = boundaryFields(mKind, mNumber, mDescription, mSurfaceName);
  const Acad::ErrorStatus es = rvsfline::readDxf(filer, kBoundaryDxfSubclass, fields);
  mKind = fields.kind;
  mNumber = fields.number;
  mDescription = fields.description;
  mSurfaceName = fields.surfaceName;
  return es;
}

// ---- copies ----

Acad::ErrorStatus RvDbBoundary::deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                          Adesk::Boolean isPrimary) const {
  const Acad::ErrorStatus es = RvDb3dPolyline::deepClone(owner, clone, idMap, isPrimary);
  return rvsfline::forgetSurface<RvDbBoundary>(es, clone);
}

Acad::ErrorStatus RvDbBoundary::wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                            Adesk::Boolean isPrimary) const {
  const Acad::ErrorStatus es = RvDb3dPolyline::wblockClone(owner, clone, idMap, isPrimary);
  return rvsfline::forgetSurface<RvDbBoundary>(es, clone);
}

// ---- drawing, snaps, explode ----

Adesk::Boolean RvDbBoundary::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  RvDb3dPolyline::subWorldDraw(worldDraw);
  const AcGiRegenType kind = worldDraw->regenType();
  if (kind < kAcGiStandardDisplay || kind > kAcGiSaveWorldDrawForProxy) return Adesk::kTrue;
  const RvObSettingsDrawing& settings = rvobSettingsDrawing(database());
  if (!settings.boundaryLabels) return Adesk::kTrue;
  const rvsfline::Labels labels = rvsfline::prepareLabels(
      worldDraw, *this,
      {settings.boundaryLabelTextStyle, settings.boundaryLabelHeight, settings.boundaryLabelColor,
       settings.boundaryLabelOffsetX, settings.boundaryLabelOffsetY},
      rvutGetUcsNormal());
  for (int i = 0; i < numVerts(); ++i) {
    AcGePoint3d vertex;
    getPointAt(i, vertex);
    rvsfline::drawLabel(worldDraw, labels, vertex, vertex.z);
  }
  return Adesk::kTrue;
}

namespace {
// A plain 3D polyline through the sample points of the line, bulge 0.
std::unique_ptr<RvDb3dPolyline> boundarySampled(const RvDb3dPolyline& line) {
  auto made = std::make_unique<RvDb3dPolyline>(1.0, 0.0);
  AcGePoint3dArray points;
  line.getSamplePoints(points);
  for (const AcGePoint3d& p : points) made->addVertexAt(made->numVerts(), p, 0.0);
  return made;
}
}  // namespace

Acad::ErrorStatus RvDbBoundary::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                  const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                                  const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                                  AcDbIntArray& geomIds) const {
  assertReadEnabled();
  if (rvobSettingsDrawing(database()).boundarySnap)
    return RvDb3dPolyline::subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                                             geomIds);
  return boundarySampled(*this)->getOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                                                geomIds);
}

Acad::ErrorStatus RvDbBoundary::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  std::unique_ptr<RvDb3dPolyline> made = boundarySampled(*this);
  made->setPropertiesFrom(this);
  entitySet.append(made.release());
  return Acad::eOk;
}

// ---- offsets and pieces ----

Acad::ErrorStatus RvDbBoundary::getOffsetCurves(double offsetDist, AcDbVoidPtrArray& offsetCurves) const {
  assertReadEnabled();
  rvsfline::PlanCurves curves;
  if (!rvsfline::planOffsets(*this, offsetDist, curves)) return rvsfline::kPlanRefused;
  const bool sameVertices = curves.size() == 1 && static_cast<int>(curves[0]->numVerts()) == numVerts();
  for (const std::unique_ptr<AcDbPolyline>& curve : curves) {
    auto made = std::make_unique<RvDbBoundary>(*this);
    made->setPolyline(curve.get());
    // One curve with as many vertices keeps the elevations copied; otherwise a 3D boundary's come from it.
    if (sameVertices) {
      for (int i = 0; i < numVerts(); ++i) made->setElevationAt(i, elevationAt(i));
    } else if (mKind == kBoundary3d) {
      rvsfline::takeClosestElevations(*this, *made);
    }
    made->setPropertiesFrom(this);
    offsetCurves.append(made.release());
  }
  return Acad::eOk;
}

namespace {
// The pieces of a boundary as closed boundaries of its surface, the first with its number.
void boundaryPieces(const RvDbBoundary& line, rvsfline::PlanCurves& pieces, AcDbVoidPtrArray& curveSegments) {
  const Adesk::Int32 number = line.number();
  if (number > 0 && !pieces.empty()) {
    RvSfObjectsApp* app = rvsfGetApplication();
    if (app != nullptr) {
      app->lastSplitBoundaryNumber = number;
      app->lastSplitClosed = line.isClosed() ? 1 : 0;
    }
  }
  for (size_t i = 0; i < pieces.size(); ++i) {
    auto made = std::make_unique<RvDbBoundary>(line);
    made->setNumber(i == 0 ? number : RvDbBoundary::kSplitPieceNumber);
    made->setSurfaceName(line.surfaceName());
    made->setPolyline(pieces[i].get());
    rvsfline::takeClosestElevations(line, *made);
    made->setLayer(line.layerId());
    made->setColor(line.color());
    made->setClosed(true);
    curveSegments.append(made.release());
  }
}
}  // namespace

Acad::ErrorStatus RvDbBoundary::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  rvsfline::PlanCurves pieces;
  if (!rvsfline::planPieces(*this, points, pieces)) return rvsfline::kPlanRefused;
  boundaryPieces(*this, pieces, curveSegments);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbBoundary::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curveSegments) const {
  assertReadEnabled();
  rvsfline::PlanCurves pieces;
  if (!rvsfline::planPieces(*this, params, pieces)) return rvsfline::kPlanRefused;
  boundaryPieces(*this, pieces, curveSegments);
  return Acad::eOk;
}

// The building: registration, construction, the working polygon, the linetype choice and the accessors
// of its fields, its outline and its openings.
#include "RvDbBuilding.h"

#include <cstring>
#include <memory>

#include "RvCvRegistration.h"
#include "RvStFrameworkTypes.h"
#include "dbsymtb.h"
#include "rvobServices.h"
#include "rvutColors.h"
#include "rvutSymbolTables.h"

RVST_DEFINE_MEMBERS(RvDbBuilding, rvcvClass(u"RvDbBuilding"))

namespace {

// {C7AC2A19-BF48-4A49-BA15-3848A0921D7A}
constexpr CLSID kBuildingClassId = {0xC7AC2A19, 0xBF48, 0x4A49, {0xBA, 0x15, 0x38, 0x48, 0xA0, 0x92, 0x1D, 0x7A}};
constexpr const ACHAR* kBuildingLinetype = u"G_BUILDING_LINE";
constexpr const ACHAR* kContinuousLinetype = u"CONTINUOUS";
constexpr RvDbBuilding::TypeBuilding kTypeWithBuildingLinetype = 1;

// The id of a linetype of the working drawing that is not erased; null when there is none.
AcDbObjectId buildingLinetypeOfWorkingDrawing(const ACHAR* name) {
  AcDbDatabase* db = rvdbGetDb();
  if (db == nullptr || name == nullptr) return AcDbObjectId::kNull;
  AcDbLinetypeTable* table = nullptr;
  if (db->getLinetypeTable(table, AcDb::kForRead) != Acad::eOk || table == nullptr) return AcDbObjectId::kNull;
  AcDbObjectId id;
  if (table->getAt(name, id, false) != Acad::eOk) id = AcDbObjectId::kNull;
  table->close();
  return id;
}

ACHAR* copyBuildingText(const ACHAR* text) {
  const size_t length = std::char_traits<ACHAR>::length(text);
  auto* copy = new ACHAR[length + 1];
  std::char_traits<ACHAR>::copy(copy, text, length + 1);
  return copy;
}

}  // namespace

RvDbBuilding::RvDbBuilding() {
  mOtmostkaColor.setColorIndex(256);
  mRoofColor.setColorIndex(256);
}

RvDbBuilding::~RvDbBuilding() {
  for (AcDbPolyline* porch : mPorchOutlines) delete porch;
  deleteDrawnPieces();
  for (GripRecord* record : mGripRecords) delete record;
}

void RvDbBuilding::deleteDrawnPieces() const {
  for (AcDbEntity* piece : mDrawnPieces) delete piece;
  mDrawnPieces.setLogicalLength(0);
}

Acad::ErrorStatus RvDbBuilding::subGetClassID(CLSID* classId) const {
  assertReadEnabled();
  if (classId == nullptr) return Acad::eNullObjectPointer;
  *classId = kBuildingClassId;
  return Acad::eOk;
}

CString RvDbBuilding::typeString() const { return u"Здание"; }

RvSt::EntityType RvDbBuilding::entityType() const { return RvSt::kEntityBuilding; }

AcDbPolyline* RvDbBuilding::GetWorkPoly() const {
  auto work = std::make_unique<AcDbPolyline>();
  work->copyFrom(&mOutline);
  if (mJustLine == 1 || mHouseWidth == 0.0) return work.release();
  const double half = rvobGetOutputScale(rvdbGetDb()) * mHouseWidth * 0.5;
  AcDbVoidPtrArray offsets;
  if (work->getOffsetCurves(mJustLine == 0 ? -half : half, offsets) == Acad::eOk && !offsets.isEmpty()) {
    if (auto* first = AcDbPolyline::cast(static_cast<AcRxObject*>(offsets[0]))) work->copyFrom(first);
  }
  for (void* curve : offsets) delete static_cast<AcRxObject*>(curve);
  return work.release();
}

// ---- Fields ----

RvDbBuilding::JustLine RvDbBuilding::justLine() const {
  assertReadEnabled();
  return mJustLine;
}
void RvDbBuilding::setJustLine(JustLine just) {
  assertWriteEnabled();
  mJustLine = just;
}
RvDbBuilding::TypeBuilding RvDbBuilding::typeBuilding() const {
  assertReadEnabled();
  return mHouseType;
}

void RvDbBuilding::setHouseType(TypeBuilding type) {
  assertWriteEnabled();
  mHouseType = type;
  if (type != kTypeWithBuildingLinetype) {
    mBuildingLinetypeId = buildingLinetypeOfWorkingDrawing(kContinuousLinetype);
    return;
  }
  if (const AcDbObjectId id = buildingLinetypeOfWorkingDrawing(kBuildingLinetype); !id.isNull())
    mBuildingLinetypeId = id;
}

double RvDbBuilding::houseWidth() const {
  assertReadEnabled();
  return mHouseWidth;
}
void RvDbBuilding::setHouseWidth(double width) {
  assertWriteEnabled();
  mHouseWidth = width;
}
double RvDbBuilding::houseElevation() const {
  assertReadEnabled();
  return mHouseElevation;
}
void RvDbBuilding::setHouseElevation(double elevation) {
  assertWriteEnabled();
  mHouseElevation = elevation;
}
RvCmColor RvDbBuilding::houseColor() const {
  assertReadEnabled();
  return mHouseColor;
}
void RvDbBuilding::setHouseColor(const RvCmColor& color) {
  assertWriteEnabled();
  mHouseColor = color;
  AcDbEntity::setColor(color, Adesk::kTrue);
}
Acad::ErrorStatus RvDbBuilding::setColor(const AcCmColor& color, bool doSubents, AcDbDatabase* /*db*/) {
  assertWriteEnabled();
  mHouseColor = color;
  return AcDbEntity::setColor(color, doSubents);
}
bool RvDbBuilding::isShowOtmostka() const {
  assertReadEnabled();
  return mShowOtmostka;
}
void RvDbBuilding::setShowOtmostka(int show) {
  assertWriteEnabled();
  mShowOtmostka = show != 0;
}
RvCmColor RvDbBuilding::otmostkaColor() const {
  assertReadEnabled();
  return mOtmostkaColor;
}
void RvDbBuilding::setOtmostkaColor(const RvCmColor& color) {
  assertWriteEnabled();
  mOtmostkaColor = color;
}
double RvDbBuilding::otmotstkaWidth() const {
  assertReadEnabled();
  return mOtmostkaWidth;
}
void RvDbBuilding::setOtmostkaWidth(double width) {
  assertWriteEnabled();
  mOtmostkaWidth = width;
}
RvDbBuilding::TypeOtmostka RvDbBuilding::getOtmostkaType() const {
  assertReadEnabled();
  return mOtmostkaType;
}
void RvDbBuilding::setOtmostkaType(TypeOtmostka type) {
  assertWriteEnabled();
  mOtmostkaType = type;
}
bool RvDbBuilding::is3dVis() const {
  assertReadEnabled();
  return mVis3d;
}
void RvDbBuilding::set3dVis(int visible) {
  assertWriteEnabled();
  mVis3d = visible != 0;
}
double RvDbBuilding::floorHeight() const {
  assertReadEnabled();
  return mFloorHeight;
}
void RvDbBuilding::setFloorHeight(double height) {
  assertWriteEnabled();
  mFloorHeight = height;
}
int RvDbBuilding::floorNum() const {
  assertReadEnabled();
  return mFloorNum;
}
void RvDbBuilding::setFloorNum(int count) {
  assertWriteEnabled();
  mFloorNum = count;
}
bool RvDbBuilding::isDrawRoof() const {
  assertReadEnabled();
  return mDrawRoof;
}
void RvDbBuilding::setDrawRoof(int draw) {
  assertWriteEnabled();
  mDrawRoof = draw != 0;
}
RvCmColor RvDbBuilding::roofColor() const {
  assertReadEnabled();
  return mRoofColor;
}
void RvDbBuilding::setRoofColor(const RvCmColor& color) {
  assertWriteEnabled();
  mRoofColor = color;
}

AcDbObjectId RvDbBuilding::getBuildingLineTypeId() const { return mBuildingLinetypeId; }
void RvDbBuilding::setBuildingLineTypeId(const AcDbObjectId& id) { mBuildingLinetypeId = id; }

ACHAR* RvDbBuilding::getLineTypeName() const {
  assertReadEnabled();
  const AcDbObjectId id = mHouseType == kTypeWithBuildingLinetype ? mBuildingLinetypeId : linetypeId();
  AcDbObject* record = nullptr;
  if (id.isNull() || acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk || record == nullptr)
    return copyBuildingText(kContinuousLinetype);
  ACHAR* name = nullptr;
  if (auto* linetype = AcDbLinetypeTableRecord::cast(record)) name = copyBuildingText(linetype->getName());
  record->close();
  return name != nullptr ? name : copyBuildingText(kContinuousLinetype);
}

void RvDbBuilding::setLineTypeFromName(const ACHAR* name) {
  assertWriteEnabled();
  if (mHouseType != kTypeWithBuildingLinetype) return;
  if (const AcDbObjectId id = buildingLinetypeOfWorkingDrawing(name); !id.isNull()) mBuildingLinetypeId = id;
}

// ---- Outline ----

const AcDbPolyline* RvDbBuilding::polyline() const {
  assertReadEnabled();
  return &mOutline;
}
void RvDbBuilding::setPolyline(const AcDbPolyline& outline) {
  assertWriteEnabled();
  mOutline.copyFrom(&outline);
}
unsigned int RvDbBuilding::numVerts() const {
  assertReadEnabled();
  return mOutline.numVerts();
}
Acad::ErrorStatus RvDbBuilding::getPointAt(unsigned int index, AcGePoint3d& point) const {
  assertReadEnabled();
  return mOutline.getPointAt(index, point);
}
Acad::ErrorStatus RvDbBuilding::getBulgeAt(unsigned int index, double& bulge) const {
  assertReadEnabled();
  return mOutline.getBulgeAt(index, bulge);
}
Acad::ErrorStatus RvDbBuilding::setPointAt(unsigned int index, const AcGePoint2d& point) {
  assertWriteEnabled();
  return mOutline.setPointAt(index, point);
}
Acad::ErrorStatus RvDbBuilding::setBulgeAt(unsigned int index, double bulge) {
  assertWriteEnabled();
  return mOutline.setBulgeAt(index, bulge);
}
Acad::ErrorStatus RvDbBuilding::removeVertexAt(unsigned int index) {
  assertWriteEnabled();
  return mOutline.removeVertexAt(index);
}
Acad::ErrorStatus RvDbBuilding::addVertexAt(unsigned int index, const AcGePoint2d& point, double bulge) {
  assertWriteEnabled();
  return mOutline.addVertexAt(index, point, bulge, -1.0, -1.0);
}
Acad::ErrorStatus RvDbBuilding::setClosed(Adesk::Boolean closed) {
  assertWriteEnabled();
  mOutline.setClosed(closed);
  return Acad::eOk;
}
Adesk::Boolean RvDbBuilding::isClosed() const {
  assertReadEnabled();
  return mOutline.isClosed();
}

// ---- Openings ----

int RvDbBuilding::apertureCount() const {
  assertReadEnabled();
  return mApertures.length();
}

#define RV_BUILDING_APERTURE_FIELD(Getter, Setter, Type, field, outside)      \
  Type RvDbBuilding::Getter(int i) const {                                    \
    assertReadEnabled();                                                      \
    return i >= 0 && i < mApertures.length() ? mApertures[i].field : outside; \
  }                                                                           \
  void RvDbBuilding::Setter(int i, Type value) {                              \
    assertWriteEnabled();                                                     \
    if (i >= 0 && i < mApertures.length()) mApertures[i].field = value;       \
  }

RV_BUILDING_APERTURE_FIELD(justAperture, setApertureJust, RvDbBuilding::JustAperture, just, 1)
RV_BUILDING_APERTURE_FIELD(apertureWidth, setApertureWidth, double, width, -1.0)
RV_BUILDING_APERTURE_FIELD(aperturePorchLen, setAperturePorchLen, double, porchLen, -1.0)
RV_BUILDING_APERTURE_FIELD(aperturePorchWidht, setAperturePorchWidth, double, porchWidth, -1.0)
RV_BUILDING_APERTURE_FIELD(aperturePorchHeight, setAperturePorchHeight, double, porchHeight, -1.0)
RV_BUILDING_APERTURE_FIELD(aperturePorchLineWidht, setAperturePorchLineWidht, double, porchLineWidth, -1.0)
RV_BUILDING_APERTURE_FIELD(isAperturePorch, setAperturePorchShow, int, porchShow, -1)
RV_BUILDING_APERTURE_FIELD(apertureRiskLen, setApertureRiskLen, double, riskLen, -1.0)
RV_BUILDING_APERTURE_FIELD(apertureRiskWidht, setApertureRiskWidth, double, riskWidth, -1.0)
RV_BUILDING_APERTURE_FIELD(apertureRiskHeight, setApertureRiskHeight, double, riskHeight, -1.0)
RV_BUILDING_APERTURE_FIELD(isApertureRisk, setApertureRiskShow, int, riskShow, -1)
RV_BUILDING_APERTURE_FIELD(isApertureLine, setApertureLine, int, line, -1)

#undef RV_BUILDING_APERTURE_FIELD

RvCmEntityColor RvDbBuilding::aperturePorchColor(int i) const {
  assertReadEnabled();
  return i >= 0 && i < mApertures.length() ? RvCmEntityColor(mApertures[i].porchColor.entityColor())
                                           : RvCmEntityColor(RvCmColor().entityColor());
}
void RvDbBuilding::setAperturePorchColor(int i, const RvCmColor& color) {
  assertWriteEnabled();
  if (i < 0 || i >= mApertures.length()) return;
  mApertures[i].porchColor = color;
  if (i < mPorchColorTexts.GetSize()) mPorchColorTexts[i] = rvedColorToString(color);
}
RvCmEntityColor RvDbBuilding::apertureRiskColor(int i) const {
  assertReadEnabled();
  return i >= 0 && i < mApertures.length() ? RvCmEntityColor(mApertures[i].riskColor.entityColor())
                                           : RvCmEntityColor(RvCmColor().entityColor());
}
void RvDbBuilding::setApertureRiskColor(int i, const RvCmColor& color) {
  assertWriteEnabled();
  if (i < 0 || i >= mApertures.length()) return;
  mApertures[i].riskColor = color;
  if (i < mRiskColorTexts.GetSize()) mRiskColorTexts[i] = rvedColorToString(color);
}

AcGePoint3d RvDbBuilding::apertureInsertPoint(int i) const {
  assertReadEnabled();
  AcGePoint3d point;
  if (i < 0 || i >= mApertures.length() || !workPointAtParam(mApertures[i].param, point)) return AcGePoint3d::kOrigin;
  return point;
}

int RvDbBuilding::aperturePorchSide(int i) const {
  assertReadEnabled();
  return i >= 0 && i < mApertures.length() ? mApertures[i].porchSide : -1;
}

double RvDbBuilding::apertureParam(int i) const {
  assertReadEnabled();
  return i >= 0 && i < mApertures.length() ? mApertures[i].param : -1.0;
}

bool RvDbBuilding::workPointAtParam(double param, AcGePoint3d& point) const {
  const std::unique_ptr<AcDbPolyline> work(GetWorkPoly());
  return work->getPointAtParam(param, point) == Acad::eOk;
}

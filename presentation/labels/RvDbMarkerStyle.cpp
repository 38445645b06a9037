#include "RvDbMarkerStyle.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "RvFilingChecks.h"
#include "RvGiWorldDraw.h"
#include "acedads.h"
#include "acgi.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "rvdbEntities.h"
#include "rvdbaudit.h"
#include "rvstDraw.h"
#include "rvstDrawingSettings.h"
#include "rvutCoordinates.h"
#include "RvStClassRegistration.h"
#include "RvStDrawState.h"
#include "RvStObjectCopies.h"

RVST_DEFINE_MEMBERS(RvDbMarkerStyle,
                    rvstClass(u"RvDbObjectStyle", u"RvDbMarkerStyle", u"\"RvCorridor|ProductDesc:Стиль маркера\""))

namespace {
constexpr const ACHAR* kMarkerComponent = u"Маркер";

AcDbDatabase* markerDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

// Remembers a trait of the world draw and puts it back on every way out.
class ColorIndexScope {
public:
  explicit ColorIndexScope(AcGiSubEntityTraits& traits) : mTraits(traits), mIndex(traits.color()) {}
  ~ColorIndexScope() { mTraits.setColor(mIndex); }
  ColorIndexScope(const ColorIndexScope&) = delete;
  ColorIndexScope& operator=(const ColorIndexScope&) = delete;

private:
  AcGiSubEntityTraits& mTraits;
  Adesk::UInt16 mIndex;
};

// The crossings of segment a-b with segment c-d in plan.
void segmentCrossings(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c, const AcGePoint2d& d,
                      std::vector<AcGePoint2d>& crossings) {
  const AcGeVector2d r = b - a, s = d - c;
  const double denominator = r.x * s.y - r.y * s.x;
  if (denominator == 0.0) return;
  const AcGeVector2d ac = c - a;
  const double t = (ac.x * s.y - ac.y * s.x) / denominator;
  const double u = (ac.x * r.y - ac.y * r.x) / denominator;
  if (t < 0.0 || t > 1.0 || u < 0.0 || u > 1.0) return;
  crossings.push_back(a + r * t);
}
}  // namespace

RvDbMarkerStyle::RvDbMarkerStyle() {
  mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(kMarkerComponent, this, true, false));
  mDisplayStyles3d.push_back(std::make_unique<RvRsDisplayStyle>(kMarkerComponent, this, true, false));
}

RvDbMarkerStyle::RvDbMarkerStyle(const RvDbMarkerStyle& other) : RvDbObjectStyle() { *this = other; }

RvDbMarkerStyle::~RvDbMarkerStyle() = default;

RvDbMarkerStyle& RvDbMarkerStyle::operator=(const RvDbMarkerStyle& other) {
  assertWriteEnabled(true, true);
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  copyData(other);
  return *this;
}

void RvDbMarkerStyle::copyData(const RvDbMarkerStyle& other) {
  assertWriteEnabled(true, true);
  mMarkerType = other.mMarkerType;
  mAdditionalMarkerType = other.mAdditionalMarkerType;
  mMarkerRotationType = other.mMarkerRotationType;
  mMarkerRotation = other.mMarkerRotation;
  mUseIndividualMarkerRotation = other.mUseIndividualMarkerRotation;
  mMarkerSizeType = other.mMarkerSizeType;
  mMarkerSize = other.mMarkerSize;
  mMarkerScale = other.mMarkerScale;
  mMarkerForm = other.mMarkerForm;
  mMarkerBlock = other.mMarkerBlock;
  mLeaderAttachmentByExtents = other.mLeaderAttachmentByExtents;
}

AcRxObject* RvDbMarkerStyle::clone() const {
  auto* copy = new RvDbMarkerStyle;
  *copy = *this;
  return copy;
}

Acad::ErrorStatus RvDbMarkerStyle::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

RvRsDisplayStyle* RvDbMarkerStyle::display2dMarker() const { return displayStyle2dAt(0); }
RvRsDisplayStyle* RvDbMarkerStyle::display2dView3d() const { return displayStyle2dAt(0); }
RvRsDisplayStyle* RvDbMarkerStyle::display3dMarker() const { return displayStyle3dAt(0); }
RvRsDisplayStyle* RvDbMarkerStyle::display3dView3d() const { return displayStyle3dAt(0); }
RvRsDisplayStyle* RvDbMarkerStyle::displayMarker(AcGiWorldDraw* worldDraw) const {
  return rvutIsPlanView(worldDraw) ? display2dMarker() : display3dMarker();
}
RvRsDisplayStyle* RvDbMarkerStyle::displayView3d(AcGiWorldDraw* worldDraw) const { return displayMarker(worldDraw); }

RvSt::MarkerType RvDbMarkerStyle::markerType() const {
  assertReadEnabled();
  return mMarkerType;
}
bool RvDbMarkerStyle::setMarkerType(RvSt::MarkerType type) {
  if (type < RvSt::kMarkerNone || type > RvSt::kMarkerTick) return false;
  assertWriteEnabled(true, true);
  mMarkerType = type;
  return true;
}
Adesk::UInt8 RvDbMarkerStyle::additionalMarkerType() const {
  assertReadEnabled();
  return mAdditionalMarkerType;
}
void RvDbMarkerStyle::setAdditionalMarkerType(Adesk::UInt8 type) {
  assertWriteEnabled(true, true);
  mAdditionalMarkerType = type;
}
RvSt::MarkerRotationType RvDbMarkerStyle::markerRotationType() const {
  assertReadEnabled();
  return mMarkerRotationType;
}
bool RvDbMarkerStyle::setMarkerRotationType(RvSt::MarkerRotationType type) {
  assertWriteEnabled(true, true);
  mMarkerRotationType = type;
  return true;
}
double RvDbMarkerStyle::markerRotation() const {
  assertReadEnabled();
  return mMarkerRotation;
}
void RvDbMarkerStyle::setMarkerRotation(double rotation) {
  assertWriteEnabled(true, true);
  mMarkerRotation = rotation;
}
bool RvDbMarkerStyle::useIndividualMarkerRotation() const {
  assertReadEnabled();
  return mUseIndividualMarkerRotation;
}
void RvDbMarkerStyle::setUseIndividualMarkerRotation(bool use) {
  assertWriteEnabled(true, true);
  mUseIndividualMarkerRotation = use;
}
double RvDbMarkerStyle::markerSize() const {
  assertReadEnabled();
  return mMarkerSize;
}
bool RvDbMarkerStyle::setMarkerSize(double size) {
  if (!(size >= 0.0)) return false;
  assertWriteEnabled(true, true);
  mMarkerSize = size;
  return true;
}
RvSt::MarkerSizeType RvDbMarkerStyle::markerSizeType() const {
  assertReadEnabled();
  return mMarkerSizeType;
}
bool RvDbMarkerStyle::setMarkerSizeType(RvSt::MarkerSizeType type) {
  if (type < RvSt::kMarkerSizeOutputScaled || type > RvSt::kMarkerSizeScaled) return false;
  assertWriteEnabled(true, true);
  mMarkerSizeType = type;
  return true;
}
void RvDbMarkerStyle::markerScale(double& x, double& y, double& z) const {
  assertReadEnabled();
  x = mMarkerScale.sx;
  y = mMarkerScale.sy;
  z = mMarkerScale.sz;
}
void RvDbMarkerStyle::setMarkerScale(double x, double y, double z) {
  assertWriteEnabled(true, true);
  mMarkerScale = AcGeScale3d(x, y, z);
}
RvSt::MarkerFormType RvDbMarkerStyle::markerForm() const {
  assertReadEnabled();
  return mMarkerForm;
}
bool RvDbMarkerStyle::setMarkerForm(RvSt::MarkerFormType form) {
  if (form < RvSt::kMarkerFormPoint || form > RvSt::kMarkerFormBlock) return false;
  assertWriteEnabled(true, true);
  mMarkerForm = form;
  return true;
}
AcDbObjectId RvDbMarkerStyle::markerBlock() const {
  assertReadEnabled();
  return mMarkerBlock;
}
bool RvDbMarkerStyle::setMarkerBlock(const AcDbObjectId& block) {
  AcDbDatabase* db = markerDrawing();
  if (!db) return false;
  AcDbBlockTable* table = nullptr;
  if (db->getBlockTable(table, AcDb::kForRead) != Acad::eOk || !table) return false;
  const bool held = table->has(block);
  table->close();
  if (!held) return false;
  assertWriteEnabled(true, true);
  mMarkerBlock = block;
  return true;
}
bool RvDbMarkerStyle::isLeaderAttachmentByExtents() const {
  assertReadEnabled();
  return mLeaderAttachmentByExtents;
}
void RvDbMarkerStyle::setLeaderAttachmentByExtents(bool byExtents) {
  assertWriteEnabled(true, true);
  mLeaderAttachmentByExtents = byExtents;
}

bool RvDbMarkerStyle::getMarkerSize(double& halfHeight, double& halfWidth) const {
  return marker().halfSizes(halfHeight, halfWidth);
}

bool RvDbMarkerStyle::drawMarkerAtPosition(AcGiWorldDraw* worldDraw, const AcGePoint3d& point, double angle,
                                           AcDbExtents* covered) const {
  return drawMarker(point, angle + markerRotation(), worldDraw, covered);
}

bool RvDbMarkerStyle::drawMarker(const AcGePoint3d& point, double rotation, AcGiWorldDraw* worldDraw,
                                 AcDbExtents* covered) const {
  assertReadEnabled();
  if (!worldDraw) return true;
  const RvStMarker shape = marker();
  rotation = shape.drawnRotation(rotation);
  ColorIndexScope colorScope(worldDraw->subEntityTraits());
  if (const RvRsDisplayStyle* component = displayMarker(worldDraw))
    worldDraw->subEntityTraits().setColor(component->color().colorIndex());
  AcDbExtents drawn;
  const RvStDrawState drawing(mDrawnExtents);
  *mDrawnExtents = &drawn;
  shape.draw(worldDraw, point, rotation, &drawn, [&] {
    drawBaseMarker(point, rotation, worldDraw);
    drawAdditionalMarker(point, rotation, worldDraw);
  });
  if (covered != nullptr) *covered = drawn;
  return true;
}

bool RvDbMarkerStyle::drawBaseMarker(const AcGePoint3d& point, double rotation, AcGiWorldDraw* worldDraw) const {
  return marker().drawBase(worldDraw, point, rotation, *std::as_const(mDrawnExtents));
}

bool RvDbMarkerStyle::drawAdditionalMarker(const AcGePoint3d& point, double rotation, AcGiWorldDraw* worldDraw) const {
  return marker().drawAdditional(worldDraw, point, rotation, *std::as_const(mDrawnExtents));
}

AcGePoint2d RvDbMarkerStyle::getAttachmentPointByExtents(const AcDbExtents& covered, const AcGePoint2d& from,
                                                         const AcGePoint2d& to) {
  if (covered.isEmpty()) return from;
  const AcGePoint3d low = covered.minPoint(), high = covered.maxPoint();
  const AcGePoint2d corners[4] = {{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}};
  std::vector<AcGePoint2d> crossings;
  for (int i = 0; i < 4; ++i) segmentCrossings(from, to, corners[i], corners[(i + 1) % 4], crossings);
  if (crossings.empty()) return from;
  AcGePoint2d nearest = crossings.front();
  for (const AcGePoint2d& p : crossings)
    if (p.distanceTo(to) < nearest.distanceTo(to)) nearest = p;
  return nearest;
}

Acad::ErrorStatus rvstWriteMarkerRecord(const RvDbObjectStyle& style, AcDbDwgFiler* filer, Adesk::UInt32 version,
                                        const RvStMarkerFields& fields,
                                        const std::function<void(AcDbDwgFiler*)>& writeOwn) {
  const Acad::ErrorStatus es = style.RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (filer->writeUInt32(version) != Acad::eOk) return filer->filerStatus();
  filer->writeUInt8(Adesk::UInt8(fields.type));
  filer->writeUInt8(Adesk::UInt8(fields.additional));
  filer->writeUInt8(Adesk::UInt8(fields.rotationType));
  filer->writeDouble(fields.rotation);
  filer->writeBool(fields.individualRotation);
  filer->writeUInt8(Adesk::UInt8(fields.sizeType));
  filer->writeDouble(fields.size);
  filer->writeScale3d(fields.scale);
  filer->writeUInt8(Adesk::UInt8(fields.form));
  filer->writeHardPointerId(AcDbHardPointerId(fields.block));
  writeOwn(filer);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbMarkerStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  return rvstWriteMarkerRecord(*this, filer, kCurrentVersionNumber, rvstMarkerFieldsOf(*this),
                               [this](AcDbDwgFiler* out) { out->writeUInt8(mLeaderAttachmentByExtents ? 1 : 0); });
}

// The marker fields are read aside and kept only when all of them read.
bool rvstMendMarkerCodes(AcDbDwgFiler* filer, Adesk::UInt8& type, Adesk::UInt8& additional, Adesk::UInt8& sizeType,
                         Adesk::UInt8& form) {
  if (!rvdbMendCode(filer, u"the marker type", type, RvSt::kMarkerNone, RvSt::kMarkerTick,
                    Adesk::UInt8(RvSt::kMarkerDot), u"the dot") ||
      !rvdbMendCode(filer, u"the marker size type", sizeType, RvSt::kMarkerSizeOutputScaled, RvSt::kMarkerSizeScaled,
                    Adesk::UInt8(RvSt::kMarkerSizeOutputScaled), u"times the output scale") ||
      !rvdbMendCode(filer, u"the marker form", form, RvSt::kMarkerFormPoint, RvSt::kMarkerFormBlock,
                    Adesk::UInt8(RvSt::kMarkerFormSymbol), u"the drawn symbol"))
    return false;
  // Bit 1 a box, bit 2 a circle.
  if ((additional & ~0x03u) == 0) return true;
  const std::string bits = std::to_string(additional);
  if (!rvdbMendValue(filer, u"the additional markers " + std::u16string(bits.begin(), bits.end()) +
                                u", beyond a box and a circle; kept to those"))
    return false;
  additional &= 0x03;
  return true;
}

Acad::ErrorStatus RvDbMarkerStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  Adesk::UInt8 type = 0, additional = 0, rotationType = 0, sizeType = 0, form = 0, byExtents = 0;
  double rotation = 0.0, size = 0.0;
  bool individual = false;
  AcGeScale3d scale;
  AcDbHardPointerId block;
  if (filer->readUInt8(&type) != Acad::eOk || filer->readUInt8(&additional) != Acad::eOk ||
      filer->readUInt8(&rotationType) != Acad::eOk || filer->readDouble(&rotation) != Acad::eOk ||
      filer->readBool(&individual) != Acad::eOk || filer->readUInt8(&sizeType) != Acad::eOk ||
      filer->readDouble(&size) != Acad::eOk || filer->readScale3d(&scale) != Acad::eOk ||
      filer->readUInt8(&form) != Acad::eOk ||
      filer->readHardPointerIdOfKind(&block, AcDbBlockTableRecord::desc()) != Acad::eOk ||
      filer->readUInt8(&byExtents) != Acad::eOk)
    return rvfile::readFailure(filer);
  if (!rvstMendMarkerCodes(filer, type, additional, sizeType, form)) return Acad::eInvalidInput;
  mMarkerType = static_cast<RvSt::MarkerType>(type);
  mAdditionalMarkerType = additional;
  mMarkerRotationType = static_cast<RvSt::MarkerRotationType>(rotationType);
  mMarkerRotation = rotation;
  mUseIndividualMarkerRotation = individual;
  mMarkerSizeType = static_cast<RvSt::MarkerSizeType>(sizeType);
  mMarkerSize = size;
  mMarkerScale = scale;
  mMarkerForm = static_cast<RvSt::MarkerFormType>(form);
  mMarkerBlock = block;
  mLeaderAttachmentByExtents = byExtents != 0;
  return filer->filerStatus();
}

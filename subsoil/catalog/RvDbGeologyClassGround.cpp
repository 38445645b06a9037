#include "RvDbGeologyClassGround.h"

#include "RvGoFiling.h"
#include "RvGoObjectManager.h"
#include "RvGoRegistration.h"

RVST_DEFINE_MEMBERS(RvDbGeologyClassGround,
                    rvgoClass(u"RvDbStyleObject", u"RVDBGEOLOGYCLASSGROUND", u"Класс грунта", true))

namespace {
RvDbGeologyClassGround::Hatch defaultGroundHatch() {
  RvDbGeologyClassGround::Hatch hatch;
  hatch.color.setColorIndex(7);
  return hatch;
}

void writeGroundHatch(AcDbDwgFiler* filer, const RvDbGeologyClassGround::Hatch& hatch) {
  filer->writeString(hatch.name.GetString());
  filer->writeDouble(hatch.angle);
  filer->writeDouble(hatch.scale);
  hatch.color.dwgOut(filer);
}

void readGroundHatch(rvgofile::Reader& in, RvDbGeologyClassGround::Hatch& hatch) {
  in.read(hatch.name).finite(hatch.angle).finite(hatch.scale);
  rvgofile::color(in, hatch.color);
}
}  // namespace

RvDbGeologyClassGround::RvDbGeologyClassGround() : mMain(defaultGroundHatch()), mInclude(defaultGroundHatch()) {}

RvDbGeologyClassGround::RvDbGeologyClassGround(const RvDbGeologyClassGround& other)
    : RvDbStyleObject(other), mMain(other.mMain), mInclude(other.mInclude) {}

RvDbGeologyClassGround::~RvDbGeologyClassGround() = default;

RvDbGeologyClassGround& RvDbGeologyClassGround::operator=(const RvDbGeologyClassGround& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbStyleObject::operator=(other);
  mMain = other.mMain;
  mInclude = other.mInclude;
  return *this;
}

CString RvDbGeologyClassGround::hatchMainName() const {
  assertReadEnabled();
  return mMain.name;
}
void RvDbGeologyClassGround::setHatchMainName(const CString& name) {
  assertWriteEnabled();
  mMain.name = name;
}
double RvDbGeologyClassGround::hatchMainAngle() const {
  assertReadEnabled();
  return mMain.angle;
}
void RvDbGeologyClassGround::setHatchMainAngle(const double& angle) {
  assertWriteEnabled();
  mMain.angle = angle;
}
double RvDbGeologyClassGround::hatchMainScale() const {
  assertReadEnabled();
  return mMain.scale;
}
void RvDbGeologyClassGround::setHatchMainScale(const double& scale) {
  assertWriteEnabled();
  mMain.scale = scale;
}
RvCmColor RvDbGeologyClassGround::colorMain() const {
  assertReadEnabled();
  return mMain.color;
}
void RvDbGeologyClassGround::setColorMain(const RvCmColor& color) {
  assertWriteEnabled();
  mMain.color = color;
}
CString RvDbGeologyClassGround::hatchIncludeName() const {
  assertReadEnabled();
  return mInclude.name;
}
void RvDbGeologyClassGround::setHatchIncludeName(const CString& name) {
  assertWriteEnabled();
  mInclude.name = name;
}
double RvDbGeologyClassGround::hatchIncludeAngle() const {
  assertReadEnabled();
  return mInclude.angle;
}
void RvDbGeologyClassGround::setHatchIncludeAngle(const double& angle) {
  assertWriteEnabled();
  mInclude.angle = angle;
}
double RvDbGeologyClassGround::hatchIncludeScale() const {
  assertReadEnabled();
  return mInclude.scale;
}
void RvDbGeologyClassGround::setHatchIncludeScale(const double& scale) {
  assertWriteEnabled();
  mInclude.scale = scale;
}
RvCmColor RvDbGeologyClassGround::colorInclude() const {
  assertReadEnabled();
  return mInclude.color;
}
void RvDbGeologyClassGround::setColorInclude(const RvCmColor& color) {
  assertWriteEnabled();
  mInclude.color = color;
}

void RvDbGeologyClassGround::referenceUpdate() const {
  assertReadEnabled();
  if (referenceCount() <= 0) return;
  rvgoObjectManager()->updateObjects(RvGo::kObjectBoreholeView, database());
  rvgoObjectManager()->updateObjects(RvGo::kObjectSection, database());
}

Acad::ErrorStatus RvDbGeologyClassGround::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  writeGroundHatch(filer, mMain);
  writeGroundHatch(filer, mInclude);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologyClassGround::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledFields kept = filedFields();
  Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  Hatch main = mMain, include = mInclude;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) == Acad::eOk && version >= 1) {
    readGroundHatch(in, main);
    readGroundHatch(in, include);
    es = in.status();
  }
  if (es != Acad::eOk) {
    restoreFiledFields(std::move(kept));
    return es;
  }
  mMain = main;
  mInclude = include;
  return filer->filerStatus();
}

#include "RvDbGeologyElementStyle.h"

#include "RvGoFiling.h"
#include "RvGoObjectManager.h"
#include "RvGoRegistration.h"
#include "RvStObjectCopies.h"

RVST_DEFINE_MEMBERS(RvDbGeologyElementStyle,
                    rvgoClass(u"RvDbObjectStyle", u"RVDBGEOLOGYELEMENTSTYLE", u"Стиль ИГЭ", true))

namespace {
using Source = RvDbGeologyElementStyle::ColorSourceType;

// A stored source as the style may hold it: values outside the valid set become the fallback.
Source validHatchSource(Adesk::Int32 value) {
  switch (value) {
    case RvDbGeologyElementStyle::kColorElement:
    case RvDbGeologyElementStyle::kColorGeoindex:
    case RvDbGeologyElementStyle::kColorGrounds:
    case RvDbGeologyElementStyle::kColorFixed: return static_cast<Source>(value);
    default: return RvDbGeologyElementStyle::kColorGrounds;
  }
}

Source validSource(Adesk::Int32 value, Source fallback) {
  const bool valid =
      value >= RvDbGeologyElementStyle::kColorElement && value <= RvDbGeologyElementStyle::kColorBackground;
  return valid ? static_cast<Source>(value) : fallback;
}
}  // namespace

RvDbGeologyElementStyle::RvDbGeologyElementStyle() = default;

RvDbGeologyElementStyle::RvDbGeologyElementStyle(const RvDbGeologyElementStyle& other)
    : RvDbObjectStyle(other),
      mColor2dHatch(other.mColor2dHatch),
      mColor2dBackground(other.mColor2dBackground),
      mColor3d(other.mColor3d) {}

RvDbGeologyElementStyle::~RvDbGeologyElementStyle() = default;

RvDbGeologyElementStyle& RvDbGeologyElementStyle::operator=(const RvDbGeologyElementStyle& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  mColor2dHatch = other.mColor2dHatch;
  mColor2dBackground = other.mColor2dBackground;
  mColor3d = other.mColor3d;
  return *this;
}

AcRxObject* RvDbGeologyElementStyle::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbGeologyElementStyle::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

RvDbGeologyElementStyle::ColorSourceType RvDbGeologyElementStyle::color2dHatch() const {
  assertReadEnabled();
  return mColor2dHatch;
}
void RvDbGeologyElementStyle::setColor2dHatch(const ColorSourceType& source) {
  assertWriteEnabled();
  mColor2dHatch = source;
}
RvDbGeologyElementStyle::ColorSourceType RvDbGeologyElementStyle::color2dBackground() const {
  assertReadEnabled();
  return mColor2dBackground;
}
void RvDbGeologyElementStyle::setColor2dBackground(const ColorSourceType& source) {
  assertWriteEnabled();
  mColor2dBackground = source;
}
RvDbGeologyElementStyle::ColorSourceType RvDbGeologyElementStyle::color3d() const {
  assertReadEnabled();
  return mColor3d;
}
void RvDbGeologyElementStyle::setColor3d(const ColorSourceType& source) {
  assertWriteEnabled();
  mColor3d = source;
}

void RvDbGeologyElementStyle::referenceUpdate() const {
  assertReadEnabled();
  if (referenceCount() <= 0) return;
  rvgoObjectManager()->updateObjects(RvGo::kObjectElement, database());
  rvgoObjectManager()->updateObjects(RvGo::kObjectSection, database());
  rvgoObjectManager()->updateObjects(RvGo::kObjectBoreholeView, database());
}

Acad::ErrorStatus RvDbGeologyElementStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeInt32(mColor2dHatch);
  filer->writeInt32(mColor2dBackground);
  filer->writeInt32(mColor3d);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologyElementStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledState kept = filedState();
  Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  Adesk::Int32 hatch = mColor2dHatch, background = mColor2dBackground, solid = mColor3d;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) == Acad::eOk && version >= 1) {
    in.read(hatch).read(background).read(solid);
    es = in.status();
  }
  if (es != Acad::eOk) {
    restoreFiledState(std::move(kept));
    return es;
  }
  if (version >= 1) {
    mColor2dHatch = validHatchSource(hatch);
    mColor2dBackground = validSource(background, kColorBackground);
    mColor3d = validSource(solid, kColorElement);
  }
  return filer->filerStatus();
}

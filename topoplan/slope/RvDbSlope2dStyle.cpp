// The slope style: settings with their checks, the four display components, filing and the update of
// the slopes that refer to it.
#include "RvDbSlope2dStyle.h"

#include <memory>

#include "RvStObjectCopies.h"
#include "RvTcRegistration.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "rvutSymbolTables.h"
#include "rxboiler.h"

Adesk::UInt32 RvDbSlope2dStyle::kCurrentVersionNumber = 1;

namespace {

constexpr const ACHAR* kSlopeStyleComponents[] = {u"Бровка", u"Подошва", u"Короткие штрихи", u"Длинные штрихи"};
constexpr int kSlopeStyleComponentCount = 4;
constexpr const ACHAR* kSlopeStyleContinuous = u"Continuous";

AcDbDatabase* slopeStyleWorkingDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

// The name of a linetype record, when it opens.
bool slopeStyleLinetypeName(const AcDbObjectId& id, CString& name) {
  AcDbLinetypeTableRecord* record = nullptr;
  if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk) return false;
  const ACHAR* text = nullptr;
  const bool named = record->getName(text) == Acad::eOk && text != nullptr;
  if (named) name = text;
  record->close();
  return named;
}

}  // namespace

RVST_DEFINE_MEMBERS(RvDbSlope2dStyle, rvtcClass(u"RvDbObjectStyle", u"RVDBSLOPE2DSTYLE", u"Стиль 2D откоса"))

RvDbSlope2dStyle::RvDbSlope2dStyle()
    : mSettings(RvTcSlopeSettings::styleDefaults(slopeStyleWorkingDrawing())),
      mLinetypeUpName(kSlopeStyleContinuous),
      mLinetypeDownName(kSlopeStyleContinuous) {
  for (const ACHAR* name : kSlopeStyleComponents)
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(name, this, true, false));
}

RvDbSlope2dStyle::RvDbSlope2dStyle(const RvDbSlope2dStyle& other) : RvDbSlope2dStyle() { *this = other; }

RvDbSlope2dStyle::~RvDbSlope2dStyle() = default;

RvDbSlope2dStyle& RvDbSlope2dStyle::operator=(const RvDbSlope2dStyle& other) {
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  mSettings = other.mSettings;
  refreshNames();
  return *this;
}

void RvDbSlope2dStyle::refreshNames() {
  slopeStyleLinetypeName(mSettings.linetypeUp, mLinetypeUpName);
  slopeStyleLinetypeName(mSettings.linetypeDown, mLinetypeDownName);
}

AcRxObject* RvDbSlope2dStyle::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbSlope2dStyle::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

void RvDbSlope2dStyle::referenceUpdate() const {
  assertReadEnabled();
  AcDbObjectIdArray ids;
  referenceEntityGetArray(ids);
  for (int i = 0; i < ids.length(); ++i) {
    RvDbSlope2d* slope = nullptr;
    if (acdbOpenObject(slope, ids[i], AcDb::kForWrite) == Acad::eOk) {
      // The style may be open for write while it is changed: the settings come from here, not by its id.
      slope->LoadFromStyle(*this);
      slope->calculateModelShade();
      slope->recordGraphicsModified(true);
      slope->close();
    }
    ads_name name;
    if (acdbGetAdsName(name, ids[i]) == Acad::eOk) acdbEntUpd(name);
  }
  acedUpdateDisplay();
}

// ---- settings ----

#define RVTC_SLOPE_OWNER RvDbSlope2dStyle
#include "RvTcSlopeSettingsMembers.inc"
#undef RVTC_SLOPE_OWNER

CString RvDbSlope2dStyle::linetypeUpName() const {
  assertReadEnabled();
  return mLinetypeUpName;
}
CString RvDbSlope2dStyle::linetypeDownName() const {
  assertReadEnabled();
  return mLinetypeDownName;
}

// ---- display components ----

RvRsDisplayStyle* RvDbSlope2dStyle::display2dUpperBorder() const { return displayStyle2dAt(kUpperBorder); }
RvRsDisplayStyle* RvDbSlope2dStyle::display2dBottomBorder() const { return displayStyle2dAt(kBottomBorder); }
RvRsDisplayStyle* RvDbSlope2dStyle::display2dShortTouches() const { return displayStyle2dAt(kShortTouches); }
RvRsDisplayStyle* RvDbSlope2dStyle::display2dLongTouches() const { return displayStyle2dAt(kLongTouches); }

RvRsDisplayStyle* RvDbSlope2dStyle::displayFor(AcGiWorldDraw* worldDraw, int index) const {
  return isView2D(worldDraw) ? displayStyle2dAt(index) : displayStyle3dAt(index);
}
RvRsDisplayStyle* RvDbSlope2dStyle::displayUpperBorder(AcGiWorldDraw* worldDraw) const {
  return displayFor(worldDraw, kUpperBorder);
}
RvRsDisplayStyle* RvDbSlope2dStyle::displayBottomBorder(AcGiWorldDraw* worldDraw) const {
  return displayFor(worldDraw, kBottomBorder);
}
RvRsDisplayStyle* RvDbSlope2dStyle::displayShortTouches(AcGiWorldDraw* worldDraw) const {
  return displayFor(worldDraw, kShortTouches);
}
RvRsDisplayStyle* RvDbSlope2dStyle::displayLongTouches(AcGiWorldDraw* worldDraw) const {
  return displayFor(worldDraw, kLongTouches);
}

// ---- filing ----

Acad::ErrorStatus RvDbSlope2dStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  return mSettings.write(filer);
}

Acad::ErrorStatus RvDbSlope2dStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledState kept = filedState();
  const auto refuse = [&](Acad::ErrorStatus es) {
    restoreFiledState(std::move(kept));
    return es;
  };
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer); es != Acad::eOk) return refuse(es);
  // The accessors address the four components by index: a record of other lists is none of this style.
  if (mDisplayStyles2d.size() != kSlopeStyleComponentCount) return refuse(Acad::eDwgObjectImproperlyRead);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return refuse(filer->filerStatus());
  if (version > kCurrentVersionNumber) return refuse(Acad::eMakeMeProxy);
  AcDbDatabase* db = filer->database() != nullptr ? filer->database() : database();
  if (version == 0) {
    mSettings = RvTcSlopeSettings::styleDefaults(db != nullptr ? db : slopeStyleWorkingDrawing());
    return filer->filerStatus();
  }
  RvTcSlopeSettings read = mSettings;
  if (read.read(filer) != Acad::eOk) return refuse(filer->filerStatus());
  // Codes and spacing out of range, as a slope's, would reach the computation of every slope of the style.
  read.correct(db);
  mSettings = read;
  return Acad::eOk;
}

// The network style: its two plan components, the settings of the elevation and grade inscriptions with
// their defaults, copies and its filed form.
#include "RvDbNetworkStyle.h"

#include "RvNtFiling.h"
#include "RvNtRegistration.h"
#include "RvStObjectCopies.h"
#include "RvStValue.h"
#include "RvStValueTypes.h"
#include "acdocman.h"
#include "dbapserv.h"
#include "dbfiler.h"
#include "dbsymtb.h"
#include "dbsymutl.h"
#include "rvntSettingsValue.h"
#include "rxboiler.h"

RVST_DEFINE_MEMBERS(RvDbNetworkStyle,
                    rvntClass(u"RvDbObjectStyle", u"RVDBNETWORKSTYLE", u"Стиль сети", RvNt::kSeparatorTabsBlank))

namespace {

constexpr const ACHAR* kNtStyleComponentNames[RvDbNetworkStyle::kComponentCount] = {
    u"Проектирование - Отметка вершины",
    u"Проектирование - Уклон участка",
};

}  // namespace

RvDbNetworkStyle::Inscription RvDbNetworkStyle::defaultInscription(unsigned int valueIndex) {
  Inscription inscription;
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  if (working != nullptr) inscription.textStyle = acdbSymUtil()->textStyleStandardId(working);
  const AcApDocManager* documents = acDocManager;
  if (documents != nullptr && documents->curDocument() != nullptr) {
    if (const RvStValue* value = rvntSettingsValue(valueIndex)) inscription.textFormat = value->formatString();
  }
  return inscription;
}

RvDbNetworkStyle::RvDbNetworkStyle()
    : mElevation(defaultInscription(RvSt::kValueElevation)), mGrade(defaultInscription(RvSt::kValueGrade)) {
  for (const ACHAR* name : kNtStyleComponentNames)
    mDisplayStyles2d.push_back(std::make_unique<RvRsDisplayStyle>(name, this, false, false));
}

RvDbNetworkStyle::RvDbNetworkStyle(const RvDbNetworkStyle& other) : RvDbObjectStyle() { *this = other; }

RvDbNetworkStyle::~RvDbNetworkStyle() = default;

RvDbNetworkStyle& RvDbNetworkStyle::operator=(const RvDbNetworkStyle& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbObjectStyle::operator=(other);
  mElevation = other.mElevation;
  mGrade = other.mGrade;
  return *this;
}

AcRxObject* RvDbNetworkStyle::clone() const { return rvstCloneOf(*this); }

Acad::ErrorStatus RvDbNetworkStyle::copyFrom(const AcRxObject* other) { return rvstCopyFromOf(*this, other); }

RvRsDisplayStyle* RvDbNetworkStyle::displayProjectElevationLabel(AcGiWorldDraw*) const {
  return displayStyle2dAt(kProjectElevationLabel);
}

RvRsDisplayStyle* RvDbNetworkStyle::displayProjectGradeLabel(AcGiWorldDraw*) const {
  return displayStyle2dAt(kProjectGradeLabel);
}

AcDbObjectId RvDbNetworkStyle::projectElevationTextStyle() const {
  assertReadEnabled();
  return mElevation.textStyle;
}
void RvDbNetworkStyle::setProjectElevationTextStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mElevation.textStyle = id;
}
double RvDbNetworkStyle::projectElevationTextHeight() const {
  assertReadEnabled();
  return mElevation.textHeight;
}
void RvDbNetworkStyle::setProjectElevationTextHeight(double height) {
  assertWriteEnabled();
  mElevation.textHeight = height;
}
double RvDbNetworkStyle::projectElevationTextOffset() const {
  assertReadEnabled();
  return mElevation.textOffset;
}
void RvDbNetworkStyle::setProjectElevationTextOffset(double offset) {
  assertWriteEnabled();
  mElevation.textOffset = offset;
}
CString RvDbNetworkStyle::projectElevationTextFormat() const {
  assertReadEnabled();
  return mElevation.textFormat;
}
void RvDbNetworkStyle::setProjectElevationTextFormat(const CString& format) {
  assertWriteEnabled();
  mElevation.textFormat = format;
}
AcDbObjectId RvDbNetworkStyle::projectGradeTextStyle() const {
  assertReadEnabled();
  return mGrade.textStyle;
}
void RvDbNetworkStyle::setProjectGradeTextStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mGrade.textStyle = id;
}
double RvDbNetworkStyle::projectGradeTextHeight() const {
  assertReadEnabled();
  return mGrade.textHeight;
}
void RvDbNetworkStyle::setProjectGradeTextHeight(double height) {
  assertWriteEnabled();
  mGrade.textHeight = height;
}
double RvDbNetworkStyle::projectGradeTextOffset() const {
  assertReadEnabled();
  return mGrade.textOffset;
}
void RvDbNetworkStyle::setProjectGradeTextOffset(double offset) {
  assertWriteEnabled();
  mGrade.textOffset = offset;
}
CString RvDbNetworkStyle::projectGradeTextFormat() const {
  assertReadEnabled();
  return mGrade.textFormat;
}
void RvDbNetworkStyle::setProjectGradeTextFormat(const CString& format) {
  assertWriteEnabled();
  mGrade.textFormat = format;
}

void RvDbNetworkStyle::writeInscription(AcDbDwgFiler* filer, const Inscription& inscription) {
  filer->writeHardPointerId(AcDbHardPointerId(inscription.textStyle));
  filer->writeDouble(inscription.textHeight);
  filer->writeDouble(inscription.textOffset);
  filer->writeString(inscription.textFormat);
}

Acad::ErrorStatus RvDbNetworkStyle::readInscription(AcDbDwgFiler* filer, Inscription& read) {
  AcDbHardPointerId textStyle;
  filer->readHardPointerIdOfKind(&textStyle, AcDbTextStyleTableRecord::desc());
  read.textStyle = textStyle;
  filer->readMeasure(&read.textHeight);
  filer->readMeasure(&read.textOffset);
  rvntfile::readText(filer, read.textFormat);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbNetworkStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  writeInscription(filer, mElevation);
  writeInscription(filer, mGrade);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbNetworkStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledState kept = filedState();
  const auto refuse = [&](Acad::ErrorStatus es) {
    restoreFiledState(std::move(kept));
    return es;
  };
  if (const Acad::ErrorStatus es = RvDbObjectStyle::dwgInFields(filer); es != Acad::eOk) return refuse(es);
  // The accessors address the plan components by index: a record of another list is no network style's.
  if (mDisplayStyles2d.size() != kComponentCount) return refuse(Acad::eDwgObjectImproperlyRead);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return refuse(rvntfile::failure(filer));
  if (version > kCurrentVersionNumber) return refuse(rvntfile::kNewerVersion);
  if (version < kCurrentVersionNumber) return filer->filerStatus();
  Inscription elevation = mElevation;
  Inscription grade = mGrade;
  readInscription(filer, elevation);
  if (const Acad::ErrorStatus es = readInscription(filer, grade); es != Acad::eOk) return refuse(es);
  mElevation = elevation;
  mGrade = grade;
  return Acad::eOk;
}

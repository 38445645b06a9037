// A column of a trench table style and its filed record.
#include "RvRsNetTrenchTableColumn.h"

#include "RvNtTrenchFiling.h"
#include "RvRsNetTrenchDitch.h"
#include "RvRsNetTrenchSegment.h"

RvRsNetTrenchTableColumn::RvRsNetTrenchTableColumn(Adesk::Int32 tableType, Adesk::Int32 property)
    : mTableType(tableType), mProperty(property) {}

RvRsNetTrenchTableColumn::RvRsNetTrenchTableColumn(Adesk::Int32 tableType) : RvRsNetTrenchTableColumn(tableType, -1) {}

RvRsNetTrenchTableColumn::~RvRsNetTrenchTableColumn() = default;

CString RvRsNetTrenchTableColumn::name(int tableType, int property) {
  switch (tableType) {
    case 0: return RvRsNetTrenchSegment::propertyName(static_cast<RvRsNetTrenchSegment::PropertyType>(property));
    case 1: return RvRsNetTrenchDitch::propertyName(static_cast<RvRsNetTrenchDitch::PropertyType>(property));
    default: return CString();
  }
}

CString RvRsNetTrenchTableColumn::name() const { return name(mTableType, mProperty); }

CString RvRsNetTrenchTableColumn::caption() const { return mCaptionSet ? mCaption : name(); }

void RvRsNetTrenchTableColumn::setCaption(const CString& caption) {
  mCaption = caption;
  mCaptionSet = true;
}

int RvRsNetTrenchTableColumn::typeAsTrenchSegment() const { return mTableType == 0 ? mProperty : -1; }
int RvRsNetTrenchTableColumn::typeAsTrenchDitch() const { return mTableType == 1 ? mProperty : -1; }
int RvRsNetTrenchTableColumn::typeAsInt() const { return mProperty; }

bool RvRsNetTrenchTableColumn::visibility() const { return mVisibility; }
void RvRsNetTrenchTableColumn::setVisibility(bool visible) { mVisibility = visible; }
bool RvRsNetTrenchTableColumn::editable() const { return mEditable; }
void RvRsNetTrenchTableColumn::setEditable(bool editable) { mEditable = editable; }
double RvRsNetTrenchTableColumn::width() const { return mWidth; }
void RvRsNetTrenchTableColumn::setWidth(double width) { mWidth = width; }
bool RvRsNetTrenchTableColumn::totalValueEnabled() const { return mTotalValueEnabled; }
void RvRsNetTrenchTableColumn::setTotalValueEnabled(bool enabled) { mTotalValueEnabled = enabled; }
CString RvRsNetTrenchTableColumn::prefix() const { return mPrefix; }
void RvRsNetTrenchTableColumn::setPrefix(const CString& prefix) { mPrefix = prefix; }
CString RvRsNetTrenchTableColumn::suffix() const { return mSuffix; }
void RvRsNetTrenchTableColumn::setSuffix(const CString& suffix) { mSuffix = suffix; }
CString RvRsNetTrenchTableColumn::formatString() const { return mFormatString; }
void RvRsNetTrenchTableColumn::setFormatString(const CString& format) { mFormatString = format; }
Adesk::Int32 RvRsNetTrenchTableColumn::valueType() const { return mValueType; }
void RvRsNetTrenchTableColumn::setValueType(Adesk::Int32 type) { mValueType = type; }

Acad::ErrorStatus RvRsNetTrenchTableColumn::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeInt32(mProperty);
  filer->writeString(mCaption);
  filer->writeBool(mCaptionSet);
  filer->writeBool(mVisibility);
  filer->writeBool(mEditable);
  filer->writeDouble(mWidth);
  filer->writeString(mPrefix);
  filer->writeString(mSuffix);
  filer->writeString(mFormatString);
  filer->writeInt32(mValueType);
  filer->writeBool(mTotalValueEnabled);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsNetTrenchTableColumn::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvnttrench::readVersion(filer, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  RvRsNetTrenchTableColumn read(mTableType, mProperty);
  filer->readInt32(&read.mProperty);
  rvntfile::readText(filer, read.mCaption);
  filer->readBool(&read.mCaptionSet);
  filer->readBool(&read.mVisibility);
  filer->readBool(&read.mEditable);
  filer->readFinite(&read.mWidth);
  rvntfile::readText(filer, read.mPrefix);
  rvntfile::readText(filer, read.mSuffix);
  rvntfile::readText(filer, read.mFormatString);
  filer->readInt32(&read.mValueType);
  if (filer->readBool(&read.mTotalValueEnabled) != Acad::eOk) return rvntfile::failure(filer);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  mProperty = read.mProperty;
  mCaption = read.mCaption;
  mCaptionSet = read.mCaptionSet;
  mVisibility = read.mVisibility;
  mEditable = read.mEditable;
  mWidth = read.mWidth;
  mPrefix = read.mPrefix;
  mSuffix = read.mSuffix;
  mFormatString = read.mFormatString;
  mValueType = read.mValueType;
  mTotalValueEnabled = read.mTotalValueEnabled;
  return Acad::eOk;
}

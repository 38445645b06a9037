// A column of a table style.
#include "RvRsTableStyleColumn.h"

#include <memory>

#include "RvDbTableStyle.h"
#include "RvFilingChecks.h"
#include "RvStValue.h"
#include "dbapserv.h"
#include "rvstContent.h"
#include "rvstFeatureFields.h"

RvRsTableStyleColumn::RvRsTableStyleColumn(AcDbObject* owner) : RvRsObject(owner) {}

RvRsTableStyleColumn::RvRsTableStyleColumn(const CString& headerText, const CString& contentValue, bool shifted,
                                           double width, AcDbObject* owner)
    : RvRsObject(owner), mHeaderText(headerText), mContentValue(contentValue), mWidth(width), mShifted(shifted) {}

RvRsTableStyleColumn::RvRsTableStyleColumn(const RvRsTableStyleColumn& other) : RvRsObject(nullptr) {
  copyFields(other);
}

RvRsTableStyleColumn& RvRsTableStyleColumn::operator=(const RvRsTableStyleColumn& other) {
  if (this == &other) return *this;
  RvRsObject::operator=(other);
  copyFields(other);
  return *this;
}

void RvRsTableStyleColumn::copyFields(const RvRsTableStyleColumn& other) {
  mUpperHeaderText = other.mUpperHeaderText;
  mHeaderText = other.mHeaderText;
  mContentValue = other.mContentValue;
  mMultiContentValues.Copy(other.mMultiContentValues);
  mVerticalHeaderText = other.mVerticalHeaderText;
  mJustification = other.mJustification;
  mWidth = other.mWidth;
  mShifted = other.mShifted;
  mEmptyValueMode = other.mEmptyValueMode;
}

RvRsTableStyleColumn::~RvRsTableStyleColumn() = default;

CString RvRsTableStyleColumn::upperHeaderText() {
  assertReadEnabled();
  return mUpperHeaderText;
}
void RvRsTableStyleColumn::setUpperHeaderText(const CString& text) {
  assertWriteEnabled();
  mUpperHeaderText = text;
}
CString RvRsTableStyleColumn::headerText() {
  assertReadEnabled();
  return mHeaderText;
}
void RvRsTableStyleColumn::setHeaderText(const CString& text) {
  assertWriteEnabled();
  mHeaderText = text;
}
CString RvRsTableStyleColumn::contentValue() {
  assertReadEnabled();
  return mContentValue;
}
void RvRsTableStyleColumn::setContentValue(const CString& text) {
  assertWriteEnabled();
  mContentValue = text;
}
CStringArray& RvRsTableStyleColumn::arrayMultiContentValue() { return mMultiContentValues; }
bool RvRsTableStyleColumn::isVerticalHeaderText() const {
  assertReadEnabled();
  return mVerticalHeaderText;
}
void RvRsTableStyleColumn::setVerticalHeaderText(const bool& vertical) {
  assertWriteEnabled();
  mVerticalHeaderText = vertical;
}
RvSt::TextJustificationType RvRsTableStyleColumn::textJustificationMode() {
  assertReadEnabled();
  return static_cast<RvSt::TextJustificationType>(mJustification);
}
void RvRsTableStyleColumn::setTextJustificationMode(const int& mode) {
  assertWriteEnabled();
  mJustification = static_cast<uint8_t>(mode & 0xFF);
}
double RvRsTableStyleColumn::width() const {
  assertReadEnabled();
  return mWidth;
}
void RvRsTableStyleColumn::setWidth(const double& width) {
  assertWriteEnabled();
  mWidth = width;
}
bool RvRsTableStyleColumn::isShifted() const {
  assertReadEnabled();
  const RvDbTableStyle* style = ownerStyle();
  return style != nullptr && style->canBeShifted() && mShifted;
}
bool RvRsTableStyleColumn::storedShifted() const {
  assertReadEnabled();
  return mShifted;
}
void RvRsTableStyleColumn::setIsShifted(const bool& shifted) {
  assertWriteEnabled();
  mShifted = shifted;
}
RvSt::TableUnknownValueMode RvRsTableStyleColumn::emptyValueMode() {
  assertReadEnabled();
  return static_cast<RvSt::TableUnknownValueMode>(mEmptyValueMode);
}
void RvRsTableStyleColumn::setEmptyValueMode(const int& mode) {
  assertWriteEnabled();
  mEmptyValueMode = static_cast<uint8_t>(mode & 0xFF);
}

RvDbTableStyle* RvRsTableStyleColumn::ownerStyle() const { return RvDbTableStyle::cast(ownerDbObject()); }

void RvRsTableStyleColumn::getValueList(const CString& content, CStringArray& names, CStringArray& fields) const {
  rvstContentFieldList(content, names, fields);
}

CString RvRsTableStyleColumn::acadTextContents() {
  RvDbTableStyle* style = ownerStyle();
  if (style == nullptr) return CString();
  const RvStFeatureData* provider = &style->featureData();
  CString content = mContentValue;
  if (style->isMultiContent()) {
    const int variant = provider->multiTypeCurrentTypeIndex();
    if (variant < 0) return CString();
    content = variant < mMultiContentValues.GetSize() ? mMultiContentValues[variant] : CString();
    provider = provider->multiTypeAt(variant);
    if (provider == nullptr) return CString();
  }
  const RvStUnknownValueTexts texts = rvstUnknownValueTexts();
  const CString emptyCellText = style->emptyCellText();
  const uint8_t mode = mEmptyValueMode;
  return rvstComposeContent(content, [&](const CString& name, const CString& field, CString& text) {
    switch (rvstFeatureFieldText(field, name, *provider, text)) {
      case RvStFeatureFieldLookup::kFound: return RvStFieldAction::kReplace;
      case RvStFeatureFieldLookup::kUnknown: text = rvstBrokenFieldText(name, texts); return RvStFieldAction::kReplace;
      case RvStFeatureFieldLookup::kMissing: break;
    }
    switch (mode) {
      case RvSt::kUnknownEmptyField: text.Empty(); return RvStFieldAction::kReplace;
      case RvSt::kUnknownEmptyCell: text.Empty(); return RvStFieldAction::kAnswer;
      case RvSt::kUnknownEmptyCellText: text = emptyCellText; return RvStFieldAction::kAnswer;
      case RvSt::kUnknownDrawingText: text = texts.emptyValue; return RvStFieldAction::kReplace;
      default: return RvStFieldAction::kKeep;
    }
  });
}

Acad::ErrorStatus RvRsTableStyleColumn::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  filer->writeString(mUpperHeaderText.GetString());
  filer->writeString(mHeaderText.GetString());
  filer->writeString(mContentValue.GetString());
  filer->writeInt32(static_cast<Adesk::Int32>(mMultiContentValues.GetSize()));
  for (int i = 0; i < mMultiContentValues.GetSize(); ++i) filer->writeString(mMultiContentValues[i].GetString());
  filer->writeBool(mVerticalHeaderText);
  filer->writeUInt8(mJustification);
  filer->writeDouble(mWidth);
  filer->writeBool(mShifted);
  filer->writeUInt8(mEmptyValueMode);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsTableStyleColumn::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version != kCurrentVersionNumber) return filer->filerStatus();
  // Read into a copy first: a damaged record leaves the column as it was.
  RvRsTableStyleColumn read(*this);
  Adesk::Int32 count = 0;
  if (!rvfile::readString(filer, read.mUpperHeaderText) || !rvfile::readString(filer, read.mHeaderText) ||
      !rvfile::readString(filer, read.mContentValue)) {
    return rvfile::readFailure(filer);
  }
  Acad::ErrorStatus es = rvfile::readCount(filer, count);
  if (es != Acad::eOk) return es;
  read.mMultiContentValues.RemoveAll();
  for (Adesk::Int32 i = 0; i < count; ++i) {
    CString text;
    if (!rvfile::readString(filer, text)) return rvfile::readFailure(filer);
    read.mMultiContentValues.Add(text);
  }
  if (filer->readBool(&read.mVerticalHeaderText) != Acad::eOk || filer->readUInt8(&read.mJustification) != Acad::eOk ||
      filer->readDouble(&read.mWidth) != Acad::eOk || filer->readBool(&read.mShifted) != Acad::eOk ||
      filer->readUInt8(&read.mEmptyValueMode) != Acad::eOk) {
    return rvfile::readFailure(filer);
  }
  copyFields(read);
  return filer->filerStatus();
}

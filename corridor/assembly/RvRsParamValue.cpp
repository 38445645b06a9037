/*
 * Stores one keyed parameter value as a double, a boolean, an integer and a string side by side,
 * with a flag that marks it as redefined. Nothing here records which of the four is in use, so
 * each setter leaves the others alone, and comparison, copying and filing handle them all. The
 * drawing form and the archive form hold the same fields in the same order, but only the drawing
 * form brings the redefined flag back. Both readers fill locals before they change the object.
 */
#include "RvRsParamValue.h"

#include "RvScFiling.h"
#include "afxarchive.h"
#include "dbfiler.h"

RvRsParamValue::RvRsParamValue() : RvRsObject() {}

// The base starts fresh, and operator= leaves the base part alone too, so a copy takes over just
// the value's own fields.
RvRsParamValue::RvRsParamValue(const RvRsParamValue& other) : RvRsObject() { *this = other; }

RvRsParamValue::~RvRsParamValue() = default;

RvRsParamValue& RvRsParamValue::operator=(const RvRsParamValue& other) {
  if (&other == this) return *this;
  mKey = other.mKey;
  mRedefined = other.mRedefined;
  mDouble = other.mDouble;
  mBoolean = other.mBoolean;
  mInteger = other.mInteger;
  mString = other.mString;
  return *this;
}

// Gives 1 only when all fields match, those not in use included. Doubles are compared exactly: a
// computed 0.1 + 0.2 differs from 0.3, and NaN does not equal itself.
int RvRsParamValue::operator==(const RvRsParamValue& other) const {
  return mKey == other.mKey && mRedefined == other.mRedefined && mDouble == other.mDouble &&
                 mBoolean == other.mBoolean && mInteger == other.mInteger && mString == other.mString
             ? 1
             : 0;
}

CString RvRsParamValue::key() const {
  assertReadEnabled();
  return mKey;
}
void RvRsParamValue::setKey(const CString& key) {
  assertWriteEnabled();
  mKey = key;
}
double RvRsParamValue::valueDouble() const {
  assertReadEnabled();
  return mDouble;
}
void RvRsParamValue::setValueDouble(double value) {
  assertWriteEnabled();
  mDouble = value;
}
bool RvRsParamValue::valueBoolean() const {
  assertReadEnabled();
  return mBoolean;
}
void RvRsParamValue::setValueBoolean(bool value) {
  assertWriteEnabled();
  mBoolean = value;
}
int RvRsParamValue::valueInteger() const {
  assertReadEnabled();
  return mInteger;
}
void RvRsParamValue::setValueInteger(int value) {
  assertWriteEnabled();
  mInteger = value;
}
CString RvRsParamValue::valueString() const {
  assertReadEnabled();
  return mString;
}
void RvRsParamValue::setValueString(const CString& value) {
  assertWriteEnabled();
  mString = value;
}
bool RvRsParamValue::isRedifined() const {
  assertReadEnabled();
  return mRedefined;
}
void RvRsParamValue::setRedifined(bool redefined) {
  assertWriteEnabled();
  mRedefined = redefined;
}

Acad::ErrorStatus RvRsParamValue::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  // The version goes first because dwgInFields checks it before it reads anything else; if it
  // cannot be written, no field follows.
  Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber);
  if (es != Acad::eOk) return es;
  filer->writeString(mKey);
  filer->writeBool(mRedefined);
  filer->writeDouble(mDouble);
  filer->writeBool(mBoolean);
  filer->writeInt32(mInteger);
  filer->writeString(mString);
  // The filer's status is passed on: a failed write is not reported as success.
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsParamValue::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version);
  if (es != Acad::eOk) return es;
  CString key, text;
  bool redefined = false, boolean = false;
  double number = 0.0;
  Adesk::Int32 integer = 0;
  in.read(key).read(redefined);
  // Any double the writer filed reads back, the no-value markers of the kinds included.
  if (in.ok() && filer->readDouble(&number) != Acad::eOk) in.refuse();
  in.read(boolean).read(integer).read(text);
  // This check covers the reads above: after a failure the locals are dropped and the object keeps
  // its old value.
  if (!in.ok()) return in.status();
  mKey = key;
  mRedefined = redefined;
  mDouble = number;
  mBoolean = boolean;
  mInteger = integer;
  mString = text;
  return Acad::eOk;
}

namespace {
// Relies on GetLength counting characters rather than stopping at the first U+0000: a text of 'a',
// U+0000, 'b' has length 3 and is caught at index 1. Empty text gives false.
bool crParamHoldsNul(const CString& text) {
  for (int i = 0; i < text.GetLength(); ++i) {
    if (text[i] == u'\0') return true;
  }
  return false;
}
}  // namespace

int RvRsParamValue::serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    assertReadEnabled();
    archive << static_cast<int>(kCurrentVersionNumber);
    archive << mKey;
    archive << static_cast<int>(mRedefined ? 1 : 0);
    archive << mDouble;
    archive << static_cast<int>(mBoolean ? 1 : 0);
    archive << mInteger;
    archive << mString;
    return 1;
  }
  assertWriteEnabled();
  int version = 0, redefined = 0, boolean = 0, integer = 0;
  double number = 0.0;
  CString key, text;
  // A damaged archive throws before any field is taken.
  archive >> version;
  archive >> key;
  // Read only to keep the stream in step: without it the next read would take these bytes as the
  // start of the double.
  archive >> redefined;
  archive >> number;
  archive >> boolean;
  archive >> integer;
  archive >> text;
  // No text of a value holds U+0000 (the drawing form would end it there): such an archive is damaged.
  if (crParamHoldsNul(key) || crParamHoldsNul(text))
    AfxThrowArchiveException(CArchiveException::genericException, archive.m_strFileName);
  // Reached only when both texts passed, since the throw above leaves the function with the object
  // unchanged.
  mKey = key;
  mDouble = number;
  mBoolean = boolean != 0;
  mInteger = integer;
  mString = text;
  mRedefined = false;  // a value read from an archive is never marked redefined
  return 1;
}

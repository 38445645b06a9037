/*
 * Implements the Boolean, integer, real, text and hyperlink kinds of data property definition.
 * Integer and real share RvRsDataPropertyNumber, text and hyperlink share RvRsDataPropertyText,
 * and all but Boolean keep a list of values in an RvDataPropertyDomain. Definition texts, copying
 * and filing run the RvRsDataProperty part first and then the kind's own fields, which must be
 * read in the order they were written. Reading from a drawing goes through odReadKindRecord, which
 * undoes a failed read; reading from text starts in rvstDataPropertyFromString, which picks the
 * class. Values pass in and out as variants whose type each kind checks.
 */
#include "RvRsDataPropertyKinds.h"

#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>

#include "RvDataPropertyText.h"
#include "RvFilingChecks.h"
#include "RvObjectDataHooks.h"
#include "RvStValueDouble.h"
#include "dbfiler.h"
#include "rvstValueFactory.h"

namespace {
// A default matches a list entry of the Double kind within this distance.
constexpr double kOdDomainMatchTolerance = 1e-10;
// Shown in place of a value whose variant type does not belong to the kind.
constexpr const char16_t* kOdWrongVariantText = u".";
constexpr const char16_t* kOdCaptionSeparator = u" - ";
// Parts a hyperlink value into the text to show and the rest.
constexpr char16_t kOdHyperlinkSeparator = u'|';
constexpr const char16_t* kOdYesCaption = u"Да";
constexpr const char16_t* kOdNoCaption = u"Нет";
// The highest value type a Double definition may hold.
constexpr Adesk::UInt8 kOdLastValueType = RvSt::kValueTime;

// An error variant with the code COM uses for an omitted argument. It lets callers tell text that
// gave no value from a genuine 0 or empty string.
COleVariant odNoValueVariant() { return COleVariant(static_cast<LONG>(DISP_E_PARAMNOTFOUND), VT_ERROR); }

// The overloads from here on give integer and real the same helper names, so that the shared
// template needs no case distinction when it converts, writes or reads a number.
COleVariant odNumberVariant(Adesk::Int32 value) { return COleVariant(static_cast<LONG>(value), VT_I4); }
COleVariant odNumberVariant(double value) { return COleVariant(value); }

// The one variant type in which a number of type T travels: VT_R8 for real, VT_I4 for integer.
template <class T>
constexpr VARTYPE odNumberVariantType() {
  return std::is_same_v<T, double> ? VARTYPE(VT_R8) : VARTYPE(VT_I4);
}

// Reads the union member directly, so the caller must first make sure that the variant's type is
// odNumberVariantType<T>().
template <class T>
T odNumberOfVariant(const VARIANT& value) {
  if constexpr (std::is_same_v<T, double>) return value.dblVal;
  else return value.lVal;
}

CString odNumberText(Adesk::Int32 value) { return rvodtext::integerText(value); }
CString odNumberText(double value) { return rvodtext::exactNumber(value); }
bool odReadNumberText(const CString& text, Adesk::Int32& value) { return rvodtext::readInteger(text, value); }
bool odReadNumberText(const CString& text, double& value) { return rvodtext::readReal(text, value); }

Acad::ErrorStatus odWriteNumber(AcDbDwgFiler* filer, Adesk::Int32 value) { return filer->writeInt32(value); }
Acad::ErrorStatus odWriteNumber(AcDbDwgFiler* filer, double value) { return filer->writeDouble(value); }
Acad::ErrorStatus odReadNumber(AcDbDwgFiler* filer, Adesk::Int32& value) { return filer->readInt32(&value); }
Acad::ErrorStatus odReadNumber(AcDbDwgFiler* filer, double& value) { return filer->readDouble(&value); }
// With these text overloads the counted-list helpers also serve captions and text entries.
Acad::ErrorStatus odWriteNumber(AcDbDwgFiler* filer, const CString& value) {
  return filer->writeString(value.GetString());
}
Acad::ErrorStatus odReadNumber(AcDbDwgFiler* filer, CString& value) {
  return rvfile::readString(filer, value) ? Acad::eOk : rvfile::readFailure(filer);
}

// Reads a counted list of items filed by odWriteNumber.
template <class T>
Acad::ErrorStatus odReadCountedList(AcDbDwgFiler* filer, std::vector<T>& items) {
  // Items are added to what the vector already holds, and a failure can leave it partly filled;
  // callers therefore pass a local vector and discard it on error.
  Adesk::Int32 count = 0;
  if (const Acad::ErrorStatus es = rvfile::readCount(filer, count); es != Acad::eOk) return es;
  for (Adesk::Int32 i = 0; i < count; ++i) {
    T item{};
    if (odReadNumber(filer, item) != Acad::eOk) return rvfile::readFailure(filer);
    items.push_back(item);
  }
  return Acad::eOk;
}

// Writes one of the domain's two parallel lists, chosen by captions, with its count in front. The
// loop stops at the first write that fails.
template <class T>
Acad::ErrorStatus odWriteCountedList(AcDbDwgFiler* filer, const RvDataPropertyDomain<T>& domain, bool captions) {
  Acad::ErrorStatus es = filer->writeInt32(domain.count());
  for (int i = 0; i < domain.count() && es == Acad::eOk; ++i)
    es = captions ? filer->writeString(domain.captionAt(i).GetString()) : odWriteNumber(filer, domain.valueAt(i));
  return es;
}

// Reads the values and captions filed as two counted lists into a new domain; two lists of different
// lengths are damage, since every value has its caption.
template <class T>
Acad::ErrorStatus odReadDomain(AcDbDwgFiler* filer, RvDataPropertyDomain<T>& domain) {
  // Both lists are read completely before the domain is touched. Three values with two captions
  // give eDwgObjectImproperlyRead, and the old domain is still there.
  std::vector<T> values;
  std::vector<CString> captions;
  Acad::ErrorStatus es = odReadCountedList(filer, values);
  if (es == Acad::eOk) es = odReadCountedList(filer, captions);
  if (es != Acad::eOk) return es;
  if (values.size() != captions.size()) return Acad::eDwgObjectImproperlyRead;
  domain.removeAll();
  // Entries are taken as filed, in their order and without the duplicate check of append.
  for (size_t i = 0; i < values.size(); ++i) domain.appendUnchecked(values[i], captions[i]);
  return Acad::eOk;
}

// The kind's version after the base part: only version 1 is known.
Acad::ErrorStatus odReadKindVersion(AcDbDwgFiler* filer) {
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  // Every other number, 0 included, asks for a proxy; the base part, by contrast, accepts a
  // version of 0.
  return version == 1 ? Acad::eOk : Acad::eMakeMeProxy;
}

// Reads a kind's record (the base part and its own fields); a failure anywhere restores the definition
// as it was, so a damaged record changes nothing.
template <class Kind, class ReadOwn>
Acad::ErrorStatus odReadKindRecord(Kind& self, AcDbDwgFiler* filer, ReadOwn&& readOwn) {
  self.assertWriteEnabled(true, true);
  // A full copy taken before the first read, since readOwn may write straight into the members. It
  // is freed on every way out.
  const std::unique_ptr<RvRsDataProperty> before(self.clone());
  // The qualified name is needed: a plain call would reach the kind's own dwgInFields, which calls
  // this function again.
  Acad::ErrorStatus es = self.RvRsDataProperty::dwgInFields(filer);
  if (es == Acad::eOk) es = odReadKindVersion(filer);
  if (es == Acad::eOk) es = readOwn();
  if (es != Acad::eOk) {
    // The kind's copyFrom restores the common fields as well as its own, so a kind that adds a
    // field must copy it there for the rollback to be complete.
    self.copyFrom(*before);
    return es;
  }
  return filer->filerStatus();
}

// The whole text and a number line for the domain texts.
CString odDomainLineStart(int number) { return rvodtext::integerText(number) + u" "; }

bool odIsText(const VARIANT& value) { return value.vt == VT_BSTR; }
// A null BSTR is COM's other form of the empty string, so it becomes empty text.
CString odTextOf(const VARIANT& value) { return CString(value.bstrVal ? value.bstrVal : u""); }
}  // namespace

// ---- domain

template <class T>
int RvDataPropertyDomain<T>::indexOf(const T& value) const {
  // Returns the first entry that is exactly equal, or -1. Real numbers get no tolerance here: a
  // computed 0.1 + 0.2 does not find an entry 0.3. Texts are compared with regard to case.
  for (int i = 0; i < count(); ++i)
    if (valueAt(i) == value) return i;
  return -1;
}

// Keeps values unique; captions may repeat.
template <class T>
bool RvDataPropertyDomain<T>::append(const T& value, const CString& caption) {
  if (indexOf(value) >= 0) return false;
  appendUnchecked(value, caption);
  return true;
}

// Every change of length touches both vectors, so that index i names a value and its caption in
// both. This form serves reading from files and texts and lets duplicates through.
template <class T>
void RvDataPropertyDomain<T>::appendUnchecked(const T& value, const CString& caption) {
  mValues.push_back(value);
  mCaptions.push_back(caption);
}

// A value found anywhere in the list, at index itself included, is refused. To change only the
// caption there is setCaptionAt.
template <class T>
bool RvDataPropertyDomain<T>::setAt(int index, const T& value, const CString& caption) {
  if (!isValid(index) || indexOf(value) >= 0) return false;
  mValues[static_cast<size_t>(index)] = value;
  mCaptions[static_cast<size_t>(index)] = caption;
  return true;
}

// The caption at the index stays, now standing for the new value.
template <class T>
bool RvDataPropertyDomain<T>::setValueAt(int index, const T& value) {
  if (!isValid(index) || indexOf(value) >= 0) return false;
  mValues[static_cast<size_t>(index)] = value;
  return true;
}

// An index outside the list is ignored, so callers need not check it.
template <class T>
void RvDataPropertyDomain<T>::removeAt(int index) {
  if (!isValid(index)) return;
  mValues.erase(mValues.begin() + index);
  mCaptions.erase(mCaptions.begin() + index);
}

template <class T>
void RvDataPropertyDomain<T>::removeAll() {
  mValues.clear();
  mCaptions.clear();
}

// Moves value and caption together; if either index is invalid nothing happens.
template <class T>
void RvDataPropertyDomain<T>::swap(int i, int j) {
  if (!isValid(i) || !isValid(j)) return;
  std::swap(mValues[static_cast<size_t>(i)], mValues[static_cast<size_t>(j)]);
  std::swap(mCaptions[static_cast<size_t>(i)], mCaptions[static_cast<size_t>(j)]);
}

// Sorts ascending by comparing each entry with all later ones. The keys must be mValues or
// mCaptions itself and not a copy, because swap has to move the keys along with the entries. For
// 3, 1, 2 the first pass swaps 3 and 1, giving 1, 3, 2, and the second swaps 3 and 2, giving 1, 2,
// 3. The work grows with the square of the length.
template <class T>
template <class Key>
void RvDataPropertyDomain<T>::exchangeSort(const std::vector<Key>& keys) {
  for (int i = 0; i < count(); ++i)
    for (int j = i + 1; j < count(); ++j) {
      const Key& a = keys[static_cast<size_t>(i)];
      const Key& b = keys[static_cast<size_t>(j)];
      bool greater = false;
      // Compare looks at letter case, so names differing only in case still have a definite order.
      if constexpr (std::is_same_v<Key, CString>) greater = a.Compare(b.GetString()) > 0;
      else greater = a > b;
      if (greater) swap(i, j);
    }
}

template <class T>
void RvDataPropertyDomain<T>::sortByValues() {
  exchangeSort(mValues);
}

template <class T>
void RvDataPropertyDomain<T>::sortByCaptions() {
  if (count() < 2) return;
  exchangeSort(mCaptions);
}

// The member bodies are in this source file, so each entry type in use needs a line here.
template class RvDataPropertyDomain<Adesk::Int32>;
template class RvDataPropertyDomain<double>;
template class RvDataPropertyDomain<CString>;

// ---- numeric kinds

template <class T>
int RvRsDataPropertyNumber<T>::domenCount() const {
  assertReadEnabled();
  return mDomain.count();
}

template <class T>
void RvRsDataPropertyNumber<T>::domenRemoveAt(int index) {
  assertWriteEnabled(true, true);
  mDomain.removeAt(index);
}

template <class T>
void RvRsDataPropertyNumber<T>::domenSort() {
  assertWriteEnabled(true, true);
  mDomain.sortByValues();
}

// With a list domain the answer is always one of its entries: for the list 10, 20 a default of 20
// gives 20, and a default of 15 gives the first entry, 10. With an empty list or another domain
// type the stored default is returned as it is.
template <class T>
COleVariant RvRsDataPropertyNumber<T>::defaultValueVariant() const {
  assertReadEnabled();
  if (mDomain.count() == 0 || domenType() != RvSt::kDataPropertyDomenList) return odNumberVariant(mDefault);
  for (int i = 0; i < mDomain.count(); ++i) {
    bool same = false;
    // Real defaults may differ slightly from the entry they stand for. The entry is returned and
    // not the default, so the result equals the list's value exactly.
    if constexpr (std::is_same_v<T, double>) same = std::fabs(mDomain.valueAt(i) - mDefault) <= kOdDomainMatchTolerance;
    else same = mDomain.valueAt(i) == mDefault;
    if (same) return odNumberVariant(mDomain.valueAt(i));
  }
  return odNumberVariant(mDomain.valueAt(0));
}

// No conversion is tried: a variant of another type leaves the default unchanged, without a
// report.
template <class T>
void RvRsDataPropertyNumber<T>::setDefaultValueVariant(const COleVariant& value) {
  assertWriteEnabled(true, true);
  if (value.vt == odNumberVariantType<T>()) mDefault = odNumberOfVariant<T>(value);
}

// Without a range every value passes, whatever its type. Otherwise both bounds belong to the
// range: with 0 to 10, 10 passes and 11 does not.
template <class T>
bool RvRsDataPropertyNumber<T>::checkValueByRange(const COleVariant& value) const {
  assertReadEnabled();
  if (!mUseRange) return true;
  COleVariant converted;
  // Converts first, so text holding a number can be checked too; what cannot be converted is out
  // of range. For the integer kind 10.4 becomes 10 before the comparison.
  if (VariantChangeType(&converted, &value, 0, odNumberVariantType<T>()) < 0) return false;
  const T number = odNumberOfVariant<T>(converted);
  return mMinimum <= number && number <= mMaximum;
}

// The value type is a field of the real kind alone. The bounds are written even when the range is
// off, though stringToProperty then stops at the flag.
template <class T>
CString RvRsDataPropertyNumber<T>::propertyToString() const {
  CString line = RvRsDataProperty::propertyToString();
  rvodtext::appendField(line, odNumberText(mDefault));
  if constexpr (std::is_same_v<T, double>) rvodtext::appendField(line, rvodtext::integerText(mValueType));
  rvodtext::appendField(line, rvodtext::integerText(mUseRange ? 1 : 0));
  rvodtext::appendField(line, odNumberText(mMinimum));
  rvodtext::appendField(line, odNumberText(mMaximum));
  return line;
}

template <class T>
int RvRsDataPropertyNumber<T>::stringToProperty(const CString& text, int& position) {
  // The base part moves position past its own fields, and its 0 for a missing number ends the
  // reading here too.
  if (RvRsDataProperty::stringToProperty(text, position) == 0) return 0;
  CString piece;
  if (rvodtext::nextPiece(text, position, piece)) odReadNumberText(piece, mDefault);
  if constexpr (std::is_same_v<T, double>) {
    Adesk::Int32 type = 0;
    // A type that is unreadable or outside the known values is skipped and the present one stays,
    // but its piece is used up, so the following fields still line up.
    if (rvodtext::nextPiece(text, position, piece) && rvodtext::readInteger(piece, type) && type >= 0 &&
        type <= kOdLastValueType)
      mValueType = static_cast<RvSt::ValueType>(type);
  }
  // Text that ends here is still a success, and the range settings stay as they were.
  if (!rvodtext::nextPiece(text, position, piece)) return 1;
  Adesk::Int32 flag = 0;
  // Only a flag of 1 turns the range on; anything else turns it off and leaves the stored bounds
  // unread.
  mUseRange = rvodtext::readInteger(piece, flag) && flag == 1;
  if (!mUseRange) return 1;
  if (rvodtext::nextPiece(text, position, piece)) odReadNumberText(piece, mMinimum);
  if (rvodtext::nextPiece(text, position, piece)) odReadNumberText(piece, mMaximum);
  return 1;
}

// Gives one line for each entry, all starting with this property's number so that a reader can
// tell which definition they belong to.
template <class T>
CString RvRsDataPropertyNumber<T>::domenToString() const {
  assertReadEnabled();
  CString text;
  for (int i = 0; i < mDomain.count(); ++i) {
    CString line = odDomainLineStart(number());
    rvodtext::appendField(line, odNumberText(mDomain.valueAt(i)));
    rvodtext::appendField(line, rvodtext::escape(mDomain.captionAt(i)));
    text += line + u"\n";
  }
  return text;
}

// Adds one entry. A line whose value cannot be read adds nothing, while a missing caption is
// accepted.
template <class T>
void RvRsDataPropertyNumber<T>::stringToDomen(const CString& line) {
  assertWriteEnabled(true, true);
  int position = 0;
  CString piece;
  T value{};
  if (!rvodtext::nextPiece(line, position, piece) || !odReadNumberText(piece, value)) return;
  CString caption;
  rvodtext::nextPiece(line, position, caption);
  mDomain.appendUnchecked(value, caption);
}

template <class T>
void RvRsDataPropertyNumber<T>::copyFrom(const RvRsDataProperty& other) {
  // The common fields are copied even from a definition of another kind; only the kind's own
  // fields need a matching type.
  RvRsDataProperty::copyFrom(other);
  // The type comparison is what makes the static_cast below valid.
  if (other.propertyType() != propertyType() || &other == this) return;
  const auto& same = static_cast<const RvRsDataPropertyNumber<T>&>(other);
  mValueType = same.mValueType;
  mDefault = same.mDefault;
  mUseRange = same.mUseRange;
  mMinimum = same.mMinimum;
  mMaximum = same.mMaximum;
  mDomain = same.mDomain;
}

// Shows the number, followed by its caption if the domain has one for exactly this value: 3 with
// the caption Oak becomes "3 - Oak".
template <class T>
CString RvRsDataPropertyNumber<T>::valueToDisplayString(const COleVariant& value) const {
  assertReadEnabled();
  if (value.vt != odNumberVariantType<T>()) return kOdWrongVariantText;
  const T number = odNumberOfVariant<T>(value);
  const CString text = numberToDisplay(number);
  const CString caption = domenCaption(number);
  return caption.IsEmpty() ? text : text + kOdCaptionSeparator + caption;
}

// Undoes valueToDisplayString. Text that reads as a number by itself is taken directly; otherwise
// each entry's caption is tried. For "3 - Oak" and the caption Oak, removing the caption leaves "3
// - ", removing the separator leaves "3", and the result is 3. The number comes from the text and
// not from the entry, so it is not checked against the list.
template <class T>
COleVariant RvRsDataPropertyNumber<T>::displayStringToValue(const CString& text) const {
  assertReadEnabled();
  T number{};
  if (displayToNumber(text, number)) return odNumberVariant(number);
  for (int i = 0; i < mDomain.count(); ++i) {
    const CString& caption = mDomain.captionAt(i);
    // Entries without a caption are not skipped: for them only the separator is removed.
    if (!caption.IsEmpty() && text.Find(caption.GetString()) < 0) continue;
    CString rest = text;
    if (!caption.IsEmpty()) rest.Replace(caption.GetString(), u"");
    // The separator goes before the trim, because its spaces are part of the string being searched
    // for.
    rest.Replace(kOdCaptionSeparator, u"");
    rest.Trim();
    if (displayToNumber(rest, number)) return odNumberVariant(number);
  }
  return odNoValueVariant();
}

template <class T>
Acad::ErrorStatus RvRsDataPropertyNumber<T>::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = RvRsDataProperty::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kKindVersionNumber)) != Acad::eOk) return es;
  // From here on single results are not looked at; the filer's status at the end reports a
  // failure. The value type byte exists only for the real kind, and dwgInFields makes the same
  // distinction.
  if constexpr (std::is_same_v<T, double>) filer->writeUInt8(static_cast<Adesk::UInt8>(mValueType));
  odWriteNumber(filer, mDefault);
  filer->writeBool(mUseRange);
  odWriteNumber(filer, mMinimum);
  odWriteNumber(filer, mMaximum);
  // All values come first and then all captions, each list with its own count, as odReadDomain
  // expects.
  odWriteCountedList(filer, mDomain, false);
  odWriteCountedList(filer, mDomain, true);
  return filer->filerStatus();
}

template <class T>
Acad::ErrorStatus RvRsDataPropertyNumber<T>::dwgInFields(AcDbDwgFiler* filer) {
  // The members are written directly while reading, which is allowed only because odReadKindRecord
  // restores them on any error.
  return odReadKindRecord(*this, filer, [&]() -> Acad::ErrorStatus {
    if constexpr (std::is_same_v<T, double>) {
      Adesk::UInt8 type = 0;
      if (filer->readUInt8(&type) != Acad::eOk) return rvfile::readFailure(filer);
      // Checked before the cast, so that mValueType never gets a number beyond the last known type
      // from a drawing.
      if (type > kOdLastValueType) return Acad::eDwgObjectImproperlyRead;
      mValueType = static_cast<RvSt::ValueType>(type);
    }
    if (odReadNumber(filer, mDefault) != Acad::eOk || filer->readBool(&mUseRange) != Acad::eOk ||
        odReadNumber(filer, mMinimum) != Acad::eOk || odReadNumber(filer, mMaximum) != Acad::eOk)
      return rvfile::readFailure(filer);
    return odReadDomain(filer, mDomain);
  });
}

template <class T>
T RvRsDataPropertyNumber<T>::defaultValue() const {
  assertReadEnabled();
  return mDefault;
}
template <class T>
void RvRsDataPropertyNumber<T>::setDefaultValue(T value) {
  assertWriteEnabled(true, true);
  mDefault = value;
}
template <class T>
bool RvRsDataPropertyNumber<T>::useRange() const {
  assertReadEnabled();
  return mUseRange;
}
template <class T>
void RvRsDataPropertyNumber<T>::setUseRange(bool useRange) {
  assertWriteEnabled(true, true);
  mUseRange = useRange;
}
template <class T>
T RvRsDataPropertyNumber<T>::rangeMinimum() const {
  assertReadEnabled();
  return mMinimum;
}
// The bounds are stored as given, without comparing them; checkValueByRange accepts a number only
// if the minimum is not above the maximum.
template <class T>
void RvRsDataPropertyNumber<T>::setRangeMinimum(T value) {
  assertWriteEnabled(true, true);
  mMinimum = value;
}
template <class T>
T RvRsDataPropertyNumber<T>::rangeMaximum() const {
  assertReadEnabled();
  return mMaximum;
}
template <class T>
void RvRsDataPropertyNumber<T>::setRangeMaximum(T value) {
  assertWriteEnabled(true, true);
  mMaximum = value;
}

// For an invalid index both outputs keep what the caller put in them.
template <class T>
void RvRsDataPropertyNumber<T>::domenAt(int index, T& value, CString& caption) const {
  assertReadEnabled();
  if (!mDomain.isValid(index)) return;
  value = mDomain.valueAt(index);
  caption = mDomain.captionAt(index);
}

// An invalid index gives 0, which can also be a real entry; compare the index with domenCount() to
// tell them apart.
template <class T>
T RvRsDataPropertyNumber<T>::domenValueAt(int index) const {
  assertReadEnabled();
  return mDomain.isValid(index) ? mDomain.valueAt(index) : T{};
}

template <class T>
CString RvRsDataPropertyNumber<T>::domenCaptionAt(int index) const {
  assertReadEnabled();
  return mDomain.isValid(index) ? mDomain.captionAt(index) : CString();
}

// Empty both when the value is not in the list and when its entry has no caption. The match is
// exact, for real numbers as well.
template <class T>
CString RvRsDataPropertyNumber<T>::domenCaption(T value) const {
  assertReadEnabled();
  const int index = mDomain.indexOf(value);
  return index >= 0 ? mDomain.captionAt(index) : CString();
}

// Answers 1 when the entry was added and 0 when the value is already in the list.
template <class T>
int RvRsDataPropertyNumber<T>::domenAppend(T value, const CString& caption) {
  assertWriteEnabled(true, true);
  return mDomain.append(value, caption) ? 1 : 0;
}

template <class T>
int RvRsDataPropertyNumber<T>::domenSetAt(int index, T value, const CString& caption) {
  assertWriteEnabled(true, true);
  return mDomain.setAt(index, value, caption) ? 1 : 0;
}

template <class T>
int RvRsDataPropertyNumber<T>::domenSetValueAt(int index, T value) {
  assertWriteEnabled(true, true);
  return mDomain.setValueAt(index, value) ? 1 : 0;
}

template <class T>
int RvRsDataPropertyNumber<T>::domenSetCaptionAt(int index, const CString& caption) {
  assertWriteEnabled(true, true);
  if (mDomain.isValid(index)) mDomain.setCaptionAt(index, caption);
  return 1;
}

template <class T>
void RvRsDataPropertyNumber<T>::domenRemoveAll() {
  assertWriteEnabled(true, true);
  mDomain.removeAll();
}

// Both number types must be instantiated here, as the bodies are not visible to other sources.
template class RvRsDataPropertyNumber<Adesk::Int32>;
template class RvRsDataPropertyNumber<double>;

RvRsDataPropertyInteger::RvRsDataPropertyInteger(const CString& name, AcDbObject* owner)
    : RvRsDataPropertyNumber(name, owner) {
  setValueFormat(rvstDefaultValueFormatString(RvSt::kValueInteger));
}
RvRsDataPropertyInteger::RvRsDataPropertyInteger(const RvRsDataPropertyInteger& other) = default;
RvRsDataPropertyInteger& RvRsDataPropertyInteger::operator=(const RvRsDataPropertyInteger& other) = default;
CString RvRsDataPropertyInteger::propertyTypeString() const { return u"Целый"; }
RvSt::ValueType RvRsDataPropertyInteger::valueType() const { return RvSt::kValueInteger; }
// The caller owns the copy.
RvRsDataProperty* RvRsDataPropertyInteger::clone() const { return new RvRsDataPropertyInteger(*this); }
CString RvRsDataPropertyInteger::numberToDisplay(Adesk::Int32 value) const { return rvodtext::integerText(value); }
bool RvRsDataPropertyInteger::displayToNumber(const CString& text, Adesk::Int32& value) const {
  return rvodtext::readInteger(text, value);
}

RvRsDataPropertyDouble::RvRsDataPropertyDouble(const CString& name, AcDbObject* owner)
    : RvRsDataPropertyNumber(name, owner) {
  setValueFormat(rvstDefaultValueFormatString(RvSt::kValueDouble));
}
RvRsDataPropertyDouble::RvRsDataPropertyDouble(const RvRsDataPropertyDouble& other) = default;
RvRsDataPropertyDouble& RvRsDataPropertyDouble::operator=(const RvRsDataPropertyDouble& other) = default;
CString RvRsDataPropertyDouble::propertyTypeString() const { return u"Вещественный"; }
RvSt::ValueType RvRsDataPropertyDouble::valueType() const {
  assertReadEnabled();
  return mValueType;
}
RvRsDataProperty* RvRsDataPropertyDouble::clone() const { return new RvRsDataPropertyDouble(*this); }

void RvRsDataPropertyDouble::setValueType(RvSt::ValueType type) {
  // Only read access is asserted: the value type follows the format the caller sets.
  assertReadEnabled();
  // Integer and text have kinds of their own, so these types are ignored and the present type and
  // format stay.
  if (type == RvSt::kValueInteger || type == RvSt::kValueString) return;
  mValueType = type;
  // The type's default format replaces the present one, so a custom format has to be set after the
  // type.
  assignValueFormat(rvstDefaultValueFormatString(type));
}

// Uses the drawing's own value object for the type, so the text follows the drawing's settings;
// without such an object the plain number is shown.
CString RvRsDataPropertyDouble::numberToDisplay(double value) const {
  const std::unique_ptr<RvStValueDouble> shown = rvodDrawingValue(mValueType);
  return shown ? shown->valueToPrompt(value) : rvodtext::exactNumber(value);
}

// Must pick the same value object as numberToDisplay, so that text shown in the drawing's format
// can be read back.
bool RvRsDataPropertyDouble::displayToNumber(const CString& text, double& value) const {
  const std::unique_ptr<RvStValueDouble> shown = rvodDrawingValue(mValueType);
  if (!shown) return rvodtext::readReal(text, value);
  // Read into a local, so a failed reading leaves the caller's value alone.
  double read = 0;
  if (shown->promptToValue(text, read) == 0) return false;
  value = read;
  return true;
}

// ---- Boolean

RvRsDataPropertyBoolean::RvRsDataPropertyBoolean(const CString& name, AcDbObject* owner)
    : RvRsDataProperty(name, owner), mCaptionYes(kOdYesCaption), mCaptionNo(kOdNoCaption) {
  setValueFormat(rvstDefaultValueFormatString(RvSt::kValueString));
}
RvRsDataPropertyBoolean::RvRsDataPropertyBoolean(const RvRsDataPropertyBoolean& other) = default;
RvRsDataPropertyBoolean& RvRsDataPropertyBoolean::operator=(const RvRsDataPropertyBoolean& other) = default;
CString RvRsDataPropertyBoolean::propertyTypeString() const { return u"Логический"; }

// The default goes out as a VT_I2 of 1 or 0, the same form displayStringToValue returns.
COleVariant RvRsDataPropertyBoolean::defaultValueVariant() const {
  assertReadEnabled();
  return COleVariant(static_cast<short>(mDefault ? 1 : 0), VT_I2);
}

void RvRsDataPropertyBoolean::setDefaultValueVariant(const COleVariant& value) {
  assertWriteEnabled(true, true);
  if (value.vt == VT_BOOL) mDefault = value.boolVal == VARIANT_TRUE;
}

CString RvRsDataPropertyBoolean::propertyToString() const {
  CString line = RvRsDataProperty::propertyToString();
  rvodtext::appendField(line, rvodtext::integerText(mDefault ? 1 : 0));
  return line;
}

int RvRsDataPropertyBoolean::stringToProperty(const CString& text, int& position) {
  if (RvRsDataProperty::stringToProperty(text, position) == 0) return 0;
  CString piece;
  Adesk::Int32 flag = 0;
  // An unreadable flag keeps the present default; a readable one other than 1 means false.
  if (rvodtext::nextPiece(text, position, piece) && rvodtext::readInteger(piece, flag)) mDefault = flag == 1;
  return 1;
}

// Boolean has no list: its domain is one line with the two captions, yes before no.
CString RvRsDataPropertyBoolean::domenToString() const {
  assertReadEnabled();
  CString line = odDomainLineStart(number());
  rvodtext::appendField(line, rvodtext::escape(mCaptionYes));
  rvodtext::appendField(line, rvodtext::escape(mCaptionNo));
  return line + u"\n";
}

// Both captions are replaced, whatever the line held before them.
void RvRsDataPropertyBoolean::stringToDomen(const CString& line) {
  assertWriteEnabled(true, true);
  int position = 0;
  CString yes, no;
  rvodtext::nextPiece(line, position, yes);
  rvodtext::nextPiece(line, position, no);
  mCaptionYes = yes;
  mCaptionNo = no;
}

RvRsDataProperty* RvRsDataPropertyBoolean::clone() const { return new RvRsDataPropertyBoolean(*this); }

void RvRsDataPropertyBoolean::copyFrom(const RvRsDataProperty& other) {
  RvRsDataProperty::copyFrom(other);
  // Null for a definition of another kind, in which case only the common fields have been copied.
  const RvRsDataPropertyBoolean* same = other.asBoolean();
  if (!same || same == this) return;
  mDefault = same->mDefault;
  mCaptionYes = same->mCaptionYes;
  mCaptionNo = same->mCaptionNo;
}

// Accepts two encodings of true: 1 in a VT_I2, and VARIANT_TRUE, which is -1, in a VT_BOOL. Any
// other number counts as false.
CString RvRsDataPropertyBoolean::valueToDisplayString(const COleVariant& value) const {
  assertReadEnabled();
  if (value.vt == VT_I2) return captionValue(value.iVal == 1);
  if (value.vt == VT_BOOL) return captionValue(value.boolVal == VARIANT_TRUE);
  return kOdWrongVariantText;
}

// The text must equal a caption exactly, including case. If both captions are the same, yes wins
// because it is tested first.
COleVariant RvRsDataPropertyBoolean::displayStringToValue(const CString& text) const {
  assertReadEnabled();
  if (text == mCaptionYes) return COleVariant(static_cast<short>(1), VT_I2);
  if (text == mCaptionNo) return COleVariant(static_cast<short>(0), VT_I2);
  return odNoValueVariant();
}

Acad::ErrorStatus RvRsDataPropertyBoolean::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = RvRsDataProperty::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kKindVersionNumber)) != Acad::eOk) return es;
  filer->writeBoolean(mDefault ? Adesk::kTrue : Adesk::kFalse);
  filer->writeString(mCaptionYes.GetString());
  filer->writeString(mCaptionNo.GetString());
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsDataPropertyBoolean::dwgInFields(AcDbDwgFiler* filer) {
  return odReadKindRecord(*this, filer, [&]() -> Acad::ErrorStatus {
    // Filed as an Adesk::Boolean and so read into a local of that type; the captions go straight
    // into the members under the protection of the rollback.
    Adesk::Boolean flag = Adesk::kFalse;
    if (filer->readBoolean(&flag) != Acad::eOk || !rvfile::readString(filer, mCaptionYes) ||
        !rvfile::readString(filer, mCaptionNo))
      return rvfile::readFailure(filer);
    mDefault = flag != Adesk::kFalse;
    return Acad::eOk;
  });
}

bool RvRsDataPropertyBoolean::defaultValue() const {
  assertReadEnabled();
  return mDefault;
}
void RvRsDataPropertyBoolean::setDefaultValue(bool value) {
  assertWriteEnabled(true, true);
  mDefault = value;
}
CString RvRsDataPropertyBoolean::captionYes() const {
  assertReadEnabled();
  return mCaptionYes;
}
void RvRsDataPropertyBoolean::setCaptionYes(const CString& caption) {
  assertWriteEnabled(true, true);
  mCaptionYes = caption;
}
CString RvRsDataPropertyBoolean::captionNo() const {
  assertReadEnabled();
  return mCaptionNo;
}
void RvRsDataPropertyBoolean::setCaptionNo(const CString& caption) {
  assertWriteEnabled(true, true);
  mCaptionNo = caption;
}
CString RvRsDataPropertyBoolean::captionValue(bool value) const {
  assertReadEnabled();
  return value ? mCaptionYes : mCaptionNo;
}

// ---- text kinds

RvRsDataPropertyText::RvRsDataPropertyText(const CString& name, AcDbObject* owner) : RvRsDataProperty(name, owner) {
  setValueFormat(rvstDefaultValueFormatString(RvSt::kValueString));
}

// Takes only string variants; a number is not converted and leaves the default as it was.
void RvRsDataPropertyText::setDefaultValueVariant(const COleVariant& value) {
  assertWriteEnabled(true, true);
  if (odIsText(value)) mDefault = odTextOf(value);
}

CString RvRsDataPropertyText::propertyToString() const {
  CString line = RvRsDataProperty::propertyToString();
  rvodtext::appendField(line, rvodtext::escape(mDefault));
  return line;
}

// The default is optional: text that ends after the common fields still gives 1.
int RvRsDataPropertyText::stringToProperty(const CString& text, int& position) {
  if (RvRsDataProperty::stringToProperty(text, position) == 0) return 0;
  CString piece;
  if (rvodtext::nextPiece(text, position, piece)) mDefault = piece;
  return 1;
}

CString RvRsDataPropertyText::defaultValue() const {
  assertReadEnabled();
  return mDefault;
}
void RvRsDataPropertyText::setDefaultValue(const CString& value) {
  assertWriteEnabled(true, true);
  mDefault = value;
}

RvRsDataPropertyString::RvRsDataPropertyString(const CString& name, AcDbObject* owner)
    : RvRsDataPropertyText(name, owner) {}
RvRsDataPropertyString::RvRsDataPropertyString(const RvRsDataPropertyString& other) = default;
RvRsDataPropertyString& RvRsDataPropertyString::operator=(const RvRsDataPropertyString& other) = default;
CString RvRsDataPropertyString::propertyTypeString() const { return u"Текстовый"; }
int RvRsDataPropertyString::domenCount() const {
  assertReadEnabled();
  return mDomain.count();
}
void RvRsDataPropertyString::domenRemoveAt(int index) {
  assertWriteEnabled(true, true);
  mDomain.removeAt(index);
}
void RvRsDataPropertyString::domenSort() {
  assertWriteEnabled(true, true);
  mDomain.sortByValues();
}

// Follows the rule of the numeric kinds: for a list A, B the default B gives B, and a default C
// that is not in the list gives A.
COleVariant RvRsDataPropertyString::defaultValueVariant() const {
  assertReadEnabled();
  if (mDomain.count() == 0 || domenType() != RvSt::kDataPropertyDomenList) return COleVariant(mDefault);
  const int index = mDomain.indexOf(mDefault);
  return COleVariant(mDomain.valueAt(index >= 0 ? index : 0));
}

CString RvRsDataPropertyString::domenToString() const {
  assertReadEnabled();
  CString text;
  for (int i = 0; i < mDomain.count(); ++i) {
    CString line = odDomainLineStart(number());
    rvodtext::appendField(line, rvodtext::escape(mDomain.valueAt(i)));
    text += line + u"\n";
  }
  return text;
}

// Text entries have no captions; an empty one is stored with each because the domain keeps both
// lists equally long.
void RvRsDataPropertyString::stringToDomen(const CString& line) {
  assertWriteEnabled(true, true);
  int position = 0;
  CString entry;
  if (rvodtext::nextPiece(line, position, entry)) mDomain.appendUnchecked(entry, CString());
}

RvRsDataProperty* RvRsDataPropertyString::clone() const { return new RvRsDataPropertyString(*this); }

void RvRsDataPropertyString::copyFrom(const RvRsDataProperty& other) {
  RvRsDataProperty::copyFrom(other);
  const RvRsDataPropertyString* same = other.asString();
  if (!same || same == this) return;
  mDefault = same->mDefault;
  mDomain = same->mDomain;
}

CString RvRsDataPropertyString::valueToDisplayString(const COleVariant& value) const {
  assertReadEnabled();
  return odIsText(value) ? odTextOf(value) : CString(kOdWrongVariantText);
}

COleVariant RvRsDataPropertyString::displayStringToValue(const CString& text) const {
  assertReadEnabled();
  return COleVariant(text);
}

Acad::ErrorStatus RvRsDataPropertyString::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = RvRsDataProperty::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kKindVersionNumber)) != Acad::eOk) return es;
  filer->writeString(mDefault.GetString());
  // Only the values are filed, since the captions are all empty; dwgInFields puts empty ones back.
  odWriteCountedList(filer, mDomain, false);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsDataPropertyString::dwgInFields(AcDbDwgFiler* filer) {
  return odReadKindRecord(*this, filer, [&]() -> Acad::ErrorStatus {
    // The entries are collected first, so the domain is cleared only once the whole list has been
    // read.
    std::vector<CString> entries;
    if (!rvfile::readString(filer, mDefault)) return rvfile::readFailure(filer);
    if (const Acad::ErrorStatus es = odReadCountedList(filer, entries); es != Acad::eOk) return es;
    mDomain.removeAll();
    for (const CString& entry : entries) mDomain.appendUnchecked(entry, CString());
    return Acad::eOk;
  });
}

CString RvRsDataPropertyString::domenAt(int index) const {
  assertReadEnabled();
  return mDomain.isValid(index) ? mDomain.valueAt(index) : CString();
}

// Refuses empty text as well as duplicates, answering 0 for both.
int RvRsDataPropertyString::domenAppend(const CString& text) {
  assertWriteEnabled(true, true);
  return !text.IsEmpty() && mDomain.append(text, CString()) ? 1 : 0;
}

// Empty text is refused here too, and so is text already in the list.
int RvRsDataPropertyString::domenSetAt(int index, const CString& text) {
  assertWriteEnabled(true, true);
  return !text.IsEmpty() && mDomain.setValueAt(index, text) ? 1 : 0;
}

void RvRsDataPropertyString::domenSwap(int i, int j) {
  assertWriteEnabled(true, true);
  mDomain.swap(i, j);
}
void RvRsDataPropertyString::domenRemoveAll() {
  assertWriteEnabled(true, true);
  mDomain.removeAll();
}

RvRsDataPropertyHyperlink::RvRsDataPropertyHyperlink(const CString& name, AcDbObject* owner)
    : RvRsDataPropertyText(name, owner) {}
RvRsDataPropertyHyperlink::RvRsDataPropertyHyperlink(const RvRsDataPropertyHyperlink& other) = default;
RvRsDataPropertyHyperlink& RvRsDataPropertyHyperlink::operator=(const RvRsDataPropertyHyperlink& other) = default;
CString RvRsDataPropertyHyperlink::propertyTypeString() const { return u"Гиперссылка"; }
int RvRsDataPropertyHyperlink::domenCount() const {
  assertReadEnabled();
  return mDomain.count();
}
void RvRsDataPropertyHyperlink::domenRemoveAt(int index) {
  assertWriteEnabled(true, true);
  mDomain.removeAt(index);
}
// Links are sorted by the caption and not by the value, unlike the other kinds.
void RvRsDataPropertyHyperlink::domenSort() {
  assertWriteEnabled(true, true);
  mDomain.sortByCaptions();
}
// The stored default is returned even with a list domain; there is no fallback to an entry of the
// list.
COleVariant RvRsDataPropertyHyperlink::defaultValueVariant() const {
  assertReadEnabled();
  return COleVariant(mDefault);
}

CString RvRsDataPropertyHyperlink::domenToString() const {
  assertReadEnabled();
  CString text;
  for (int i = 0; i < mDomain.count(); ++i) {
    CString line = odDomainLineStart(number());
    rvodtext::appendField(line, rvodtext::escape(mDomain.valueAt(i)));
    rvodtext::appendField(line, rvodtext::escape(mDomain.captionAt(i)));
    text += line + u"\n";
  }
  return text;
}

// The value is required and the caption optional; the entry is added without a check for
// duplicates.
void RvRsDataPropertyHyperlink::stringToDomen(const CString& line) {
  assertWriteEnabled(true, true);
  int position = 0;
  CString value, caption;
  if (!rvodtext::nextPiece(line, position, value)) return;
  rvodtext::nextPiece(line, position, caption);
  mDomain.appendUnchecked(value, caption);
}

RvRsDataProperty* RvRsDataPropertyHyperlink::clone() const { return new RvRsDataPropertyHyperlink(*this); }

void RvRsDataPropertyHyperlink::copyFrom(const RvRsDataProperty& other) {
  RvRsDataProperty::copyFrom(other);
  const RvRsDataPropertyHyperlink* same = other.asHyperlink();
  if (!same || same == this) return;
  mDefault = same->mDefault;
  mDomain = same->mDomain;
}

// Shows the part before the separator: "Plan|plan.pdf" gives "Plan". With nothing before it,
// "|plan.pdf" gives "plan.pdf", and text without a separator is shown whole.
CString RvRsDataPropertyHyperlink::valueToDisplayString(const COleVariant& value) const {
  assertReadEnabled();
  if (!odIsText(value)) return kOdWrongVariantText;
  const CString text = odTextOf(value);
  const int separator = text.Find(kOdHyperlinkSeparator);
  if (separator < 0) return text;
  if (separator == 0) return text.Mid(1);
  return text.Left(separator);
}

// The displayed text may lack the part after the separator, so no value is derived from it and the
// answer is always the no-value variant.
COleVariant RvRsDataPropertyHyperlink::displayStringToValue(const CString&) const {
  assertReadEnabled();
  return odNoValueVariant();
}

Acad::ErrorStatus RvRsDataPropertyHyperlink::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = RvRsDataProperty::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if ((es = filer->writeUInt32(kKindVersionNumber)) != Acad::eOk) return es;
  filer->writeString(mDefault.GetString());
  odWriteCountedList(filer, mDomain, false);
  odWriteCountedList(filer, mDomain, true);
  return filer->filerStatus();
}

// The default and then both lists, values before captions, as dwgOutFields writes them.
Acad::ErrorStatus RvRsDataPropertyHyperlink::dwgInFields(AcDbDwgFiler* filer) {
  return odReadKindRecord(*this, filer, [&]() -> Acad::ErrorStatus {
    if (!rvfile::readString(filer, mDefault)) return rvfile::readFailure(filer);
    return odReadDomain(filer, mDomain);
  });
}

// An invalid index leaves both outputs untouched.
void RvRsDataPropertyHyperlink::domenAt(int index, CString& value, CString& caption) const {
  assertReadEnabled();
  if (!mDomain.isValid(index)) return;
  value = mDomain.valueAt(index);
  caption = mDomain.captionAt(index);
}

CString RvRsDataPropertyHyperlink::domenValueAt(int index) const {
  assertReadEnabled();
  return mDomain.isValid(index) ? mDomain.valueAt(index) : CString();
}

CString RvRsDataPropertyHyperlink::domenCaptionAt(int index) const {
  assertReadEnabled();
  return mDomain.isValid(index) ? mDomain.captionAt(index) : CString();
}

// Looks for exactly this value, separator and all; empty when there is no such entry or it has no
// caption.
CString RvRsDataPropertyHyperlink::domenCaption(const CString& value) const {
  assertReadEnabled();
  const int index = mDomain.indexOf(value);
  return index >= 0 ? mDomain.captionAt(index) : CString();
}

int RvRsDataPropertyHyperlink::domenAppend(const CString& value, const CString& caption) {
  assertWriteEnabled(true, true);
  return mDomain.append(value, caption) ? 1 : 0;
}

// Answers 0 for an invalid index or a value already in the list.
int RvRsDataPropertyHyperlink::domenSetAt(int index, const CString& value, const CString& caption) {
  assertWriteEnabled(true, true);
  return mDomain.setAt(index, value, caption) ? 1 : 0;
}

int RvRsDataPropertyHyperlink::domenSetValueAt(int index, const CString& value) {
  assertWriteEnabled(true, true);
  return mDomain.setValueAt(index, value) ? 1 : 0;
}

int RvRsDataPropertyHyperlink::domenSetCaptionAt(int index, const CString& caption) {
  assertWriteEnabled(true, true);
  if (mDomain.isValid(index)) mDomain.setCaptionAt(index, caption);
  return 1;
}

void RvRsDataPropertyHyperlink::domenRemoveAll() {
  assertWriteEnabled(true, true);
  mDomain.removeAll();
}

// ---- factory and text reader

RvRsDataProperty* rvstCreateDataProperty(int kind) {
  // The new object belongs to the caller; a number that is no known kind gives null. A new kind
  // needs a case here, or rvstDataPropertyFromString cannot create it.
  switch (kind) {
    case RvSt::kDataPropertyBoolean: return new RvRsDataPropertyBoolean();
    case RvSt::kDataPropertyInteger: return new RvRsDataPropertyInteger();
    case RvSt::kDataPropertyString: return new RvRsDataPropertyString();
    case RvSt::kDataPropertyDouble: return new RvRsDataPropertyDouble();
    case RvSt::kDataPropertyHyperlink: return new RvRsDataPropertyHyperlink();
    default: return nullptr;
  }
}

// Reads the name and kind itself, creates the matching class and lets it read the rest from the
// same position. Null when one of these steps fails; otherwise the caller owns the result.
RvRsDataProperty* rvstDataPropertyFromString(const CString& text) {
  int position = 0;
  CString name, kindText;
  Adesk::Int32 kind = -1;
  if (!rvodtext::nextPiece(text, position, name) || !rvodtext::nextPiece(text, position, kindText) ||
      !rvodtext::readInteger(kindText, kind))
    return nullptr;
  // Held by a unique pointer so that the early returns below free it.
  std::unique_ptr<RvRsDataProperty> property(rvstCreateDataProperty(kind));
  if (!property) return nullptr;
  // The property has no owner yet, so the name is not compared with those of any set at this
  // point.
  property->setName(name);
  if (property->stringToProperty(text, position) == 0) return nullptr;
  return property.release();
}

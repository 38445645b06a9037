#pragma once
// The five kinds of property definition. The numeric kinds (Integer, Double) hold a default, an
// optional closed range and a domain of values with captions; Boolean holds a default and its two
// captions; String a default and a list of allowed texts; Hyperlink a default and a list of values
// with captions. A hyperlink value is "display|target": its display text is the first part, or the
// second when the first is empty.
#include <vector>

#include "RvRsDataProperty.h"
#include "adesk.h"

// The domain of a definition: values, each with a caption, in display order. Values added through
// append and the setters are unique (exact equality); reading a drawing or a domain text adds entries
// without that check.
template <class T>
class RvDataPropertyDomain {
public:
  int count() const { return static_cast<int>(mValues.size()); }
  bool isValid(int index) const { return index >= 0 && index < count(); }
  const T& valueAt(int index) const { return mValues[static_cast<size_t>(index)]; }
  const CString& captionAt(int index) const { return mCaptions[static_cast<size_t>(index)]; }
  // Index of the first entry holding the value exactly, -1 when none does.
  int indexOf(const T& value) const;
  bool append(const T& value, const CString& caption);
  void appendUnchecked(const T& value, const CString& caption);
  bool setAt(int index, const T& value, const CString& caption);
  bool setValueAt(int index, const T& value);
  void setCaptionAt(int index, const CString& caption) { mCaptions[static_cast<size_t>(index)] = caption; }
  void removeAt(int index);
  void removeAll();
  void swap(int i, int j);
  // Exchange sort over the pairs i < j: the entries are exchanged whenever the key at i is greater.
  void sortByValues();
  void sortByCaptions();

private:
  template <class Key>
  void exchangeSort(const std::vector<Key>& keys);
  std::vector<T> mValues;
  std::vector<CString> mCaptions;
};

// What the Integer and Double kinds share; T is the stored number (32-bit integer or double).
template <class T>
class RvRsDataPropertyNumber : public RvRsDataProperty {
public:
  int domenCount() const override;
  void domenRemoveAt(int index) override;
  void domenSort() override;
  // With a list domain: the first entry equal to the default (doubles within 1e-10), else the first
  // entry; otherwise the default.
  COleVariant defaultValueVariant() const override;
  // Only a variant of the kind's type (VT_I4, VT_R8) sets the default.
  void setDefaultValueVariant(const COleVariant& value) override;
  bool checkValueByRange(const COleVariant& value) const override;
  CString propertyToString() const override;
  int stringToProperty(const CString& text, int& position) override;
  CString domenToString() const override;
  void stringToDomen(const CString& line) override;
  void copyFrom(const RvRsDataProperty& other) override;
  // "." for a variant of another type; the number text, with " - " and the caption when the domain
  // has one for the value.
  CString valueToDisplayString(const COleVariant& value) const override;
  // The number the text stands for, else the number left when a caption and " - " are taken out of
  // it; VT_ERROR when none reads.
  COleVariant displayStringToValue(const CString& text) const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  static constexpr Adesk::UInt32 kKindVersionNumber = 1;

  T defaultValue() const;
  void setDefaultValue(T value);
  bool useRange() const;
  void setUseRange(bool useRange);
  T rangeMinimum() const;
  void setRangeMinimum(T value);
  T rangeMaximum() const;
  void setRangeMaximum(T value);
  void domenAt(int index, T& value, CString& caption) const;
  T domenValueAt(int index) const;
  CString domenCaptionAt(int index) const;
  // The caption of the first entry whose value equals the value exactly; empty when none.
  CString domenCaption(T value) const;
  // 0 when an entry already holds the value (entry `index` included for the setters), else 1.
  int domenAppend(T value, const CString& caption);
  int domenSetAt(int index, T value, const CString& caption);
  int domenSetValueAt(int index, T value);
  int domenSetCaptionAt(int index, const CString& caption);
  void domenRemoveAll();

protected:
  RvRsDataPropertyNumber(const CString& name, AcDbObject* owner) : RvRsDataProperty(name, owner) {}
  RvRsDataPropertyNumber(const RvRsDataPropertyNumber&) = default;
  RvRsDataPropertyNumber& operator=(const RvRsDataPropertyNumber&) = default;
  // The number's display text and its reading back; the Double kind shows it by its value type.
  virtual CString numberToDisplay(T value) const = 0;
  virtual bool displayToNumber(const CString& text, T& value) const = 0;
  // The Double kind's value type, filed and written in the definition text; unused by Integer.
  RvSt::ValueType mValueType = RvSt::kValueDouble;

private:
  T mDefault{};
  bool mUseRange = false;
  T mMinimum{};
  T mMaximum{};
  RvDataPropertyDomain<T> mDomain;
};

class RvRsDataPropertyInteger : public RvRsDataPropertyNumber<Adesk::Int32> {
public:
  explicit RvRsDataPropertyInteger(const CString& name = CString(), AcDbObject* owner = nullptr);
  RvRsDataPropertyInteger(const RvRsDataPropertyInteger& other);
  RvRsDataPropertyInteger& operator=(const RvRsDataPropertyInteger& other);
  RvSt::DataPropertyType propertyType() const override { return RvSt::kDataPropertyInteger; }
  CString propertyTypeString() const override;
  RvSt::ValueType valueType() const override;
  RvRsDataProperty* clone() const override;

protected:
  CString numberToDisplay(Adesk::Int32 value) const override;
  bool displayToNumber(const CString& text, Adesk::Int32& value) const override;
};

class RvRsDataPropertyDouble : public RvRsDataPropertyNumber<double> {
public:
  explicit RvRsDataPropertyDouble(const CString& name = CString(), AcDbObject* owner = nullptr);
  RvRsDataPropertyDouble(const RvRsDataPropertyDouble& other);
  RvRsDataPropertyDouble& operator=(const RvRsDataPropertyDouble& other);
  RvSt::DataPropertyType propertyType() const override { return RvSt::kDataPropertyDouble; }
  CString propertyTypeString() const override;
  RvSt::ValueType valueType() const override;
  RvRsDataProperty* clone() const override;
  // 0 and 1 are ignored; any other type is stored and the format becomes that type's default format.
  void setValueType(RvSt::ValueType type);

protected:
  // By the drawing's value object of the value type; value types without one show the shortest
  // exact decimal text and read plain numbers.
  CString numberToDisplay(double value) const override;
  bool displayToNumber(const CString& text, double& value) const override;
};

class RvRsDataPropertyBoolean : public RvRsDataProperty {
public:
  explicit RvRsDataPropertyBoolean(const CString& name = CString(), AcDbObject* owner = nullptr);
  RvRsDataPropertyBoolean(const RvRsDataPropertyBoolean& other);
  RvRsDataPropertyBoolean& operator=(const RvRsDataPropertyBoolean& other);

  static constexpr Adesk::UInt32 kKindVersionNumber = 1;

  RvSt::DataPropertyType propertyType() const override { return RvSt::kDataPropertyBoolean; }
  CString propertyTypeString() const override;
  RvSt::ValueType valueType() const override { return RvSt::kValueString; }
  int domenCount() const override { return 2; }
  void domenRemoveAt(int) override {}
  // VT_I2 holding 1 or 0.
  COleVariant defaultValueVariant() const override;
  // Only a VT_BOOL variant sets the default.
  void setDefaultValueVariant(const COleVariant& value) override;
  CString propertyToString() const override;
  int stringToProperty(const CString& text, int& position) override;
  CString domenToString() const override;
  void stringToDomen(const CString& line) override;
  RvRsDataProperty* clone() const override;
  void copyFrom(const RvRsDataProperty& other) override;
  CString valueToDisplayString(const COleVariant& value) const override;
  COleVariant displayStringToValue(const CString& text) const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  bool defaultValue() const;
  void setDefaultValue(bool value);
  CString captionYes() const;
  void setCaptionYes(const CString& caption);
  CString captionNo() const;
  void setCaptionNo(const CString& caption);
  CString captionValue(bool value) const;

private:
  bool mDefault = false;
  CString mCaptionYes;
  CString mCaptionNo;
};

// What the String and Hyperlink kinds share: a text default, written as the last definition field.
class RvRsDataPropertyText : public RvRsDataProperty {
public:
  RvSt::ValueType valueType() const override { return RvSt::kValueString; }
  void setDefaultValueVariant(const COleVariant& value) override;
  CString propertyToString() const override;
  int stringToProperty(const CString& text, int& position) override;

  static constexpr Adesk::UInt32 kKindVersionNumber = 1;

  CString defaultValue() const;
  void setDefaultValue(const CString& value);

protected:
  RvRsDataPropertyText(const CString& name, AcDbObject* owner);
  RvRsDataPropertyText(const RvRsDataPropertyText&) = default;
  RvRsDataPropertyText& operator=(const RvRsDataPropertyText&) = default;
  CString mDefault;
};

class RvRsDataPropertyString : public RvRsDataPropertyText {
public:
  explicit RvRsDataPropertyString(const CString& name = CString(), AcDbObject* owner = nullptr);
  RvRsDataPropertyString(const RvRsDataPropertyString& other);
  RvRsDataPropertyString& operator=(const RvRsDataPropertyString& other);

  RvSt::DataPropertyType propertyType() const override { return RvSt::kDataPropertyString; }
  CString propertyTypeString() const override;
  int domenCount() const override;
  void domenRemoveAt(int index) override;
  void domenSort() override;
  // With a list domain that has entries: the entry equal to the default, else the first entry.
  COleVariant defaultValueVariant() const override;
  CString domenToString() const override;
  void stringToDomen(const CString& line) override;
  RvRsDataProperty* clone() const override;
  void copyFrom(const RvRsDataProperty& other) override;
  CString valueToDisplayString(const COleVariant& value) const override;
  COleVariant displayStringToValue(const CString& text) const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  CString domenAt(int index) const;
  // 0 for an empty text or one already an entry (entry `index` included), else 1.
  int domenAppend(const CString& text);
  int domenSetAt(int index, const CString& text);
  void domenSwap(int i, int j);
  void domenRemoveAll();

private:
  RvDataPropertyDomain<CString> mDomain;
};

class RvRsDataPropertyHyperlink : public RvRsDataPropertyText {
public:
  explicit RvRsDataPropertyHyperlink(const CString& name = CString(), AcDbObject* owner = nullptr);
  RvRsDataPropertyHyperlink(const RvRsDataPropertyHyperlink& other);
  RvRsDataPropertyHyperlink& operator=(const RvRsDataPropertyHyperlink& other);

  RvSt::DataPropertyType propertyType() const override { return RvSt::kDataPropertyHyperlink; }
  CString propertyTypeString() const override;
  int domenCount() const override;
  void domenRemoveAt(int index) override;
  void domenSort() override;
  COleVariant defaultValueVariant() const override;
  CString domenToString() const override;
  void stringToDomen(const CString& line) override;
  RvRsDataProperty* clone() const override;
  void copyFrom(const RvRsDataProperty& other) override;
  // The display part of a text variant; "." for any other variant.
  CString valueToDisplayString(const COleVariant& value) const override;
  // Always VT_ERROR: a hyperlink is not entered as text.
  COleVariant displayStringToValue(const CString& text) const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  void domenAt(int index, CString& value, CString& caption) const;
  CString domenValueAt(int index) const;
  CString domenCaptionAt(int index) const;
  CString domenCaption(const CString& value) const;
  // 0 when the value is already an entry (entry `index` included for the setters), else 1.
  int domenAppend(const CString& value, const CString& caption);
  int domenSetAt(int index, const CString& value, const CString& caption);
  int domenSetValueAt(int index, const CString& value);
  int domenSetCaptionAt(int index, const CString& caption);
  void domenRemoveAll();

private:
  RvDataPropertyDomain<CString> mDomain;
};

// A new definition of the kind code (0..4) in its initial state; null for other codes. The caller owns it.
RvRsDataProperty* rvstCreateDataProperty(int kind);
// A definition read from a whole definition text (name and kind first); null when the kind is not
// 0..4 or the fields do not read. The caller owns it.
RvRsDataProperty* rvstDataPropertyFromString(const CString& text);

#pragma once
// Style properties: one typed setting of a label style or label component (a height, a colour, a text
// style ...) with three flags: locked, overridden and overrideable. Holders keep them by value and file
// them one after the other; the flags are only kept, copied and filed.
#include <type_traits>

#include "RvCmColor.h"
#include "RvRsObject.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "dbid.h"

class RvStProperty : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvStProperty& operator=(const RvStProperty& other);

  virtual bool locked() const;
  virtual void setLocked(bool value);
  virtual bool overridden() const;
  virtual void setOverridden(bool value);
  virtual bool overrideable() const;
  virtual void setOverrideable(bool value);
  // The base part: version, then the three flags. Version 0 holds no flags and keeps them.
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
  explicit RvStProperty(AcDbObject* owner = nullptr);
  RvStProperty(const RvStProperty& other);

private:
  bool mLocked = false;
  bool mOverridden = false;
  bool mOverrideable = true;
};

namespace rvprop {
// How each kind files its value; the filer's status (a failed read leaves `value` as it was).
Acad::ErrorStatus writeValue(AcDbDwgFiler* filer, double value);
Acad::ErrorStatus writeValue(AcDbDwgFiler* filer, const CString& value);
Acad::ErrorStatus writeValue(AcDbDwgFiler* filer, unsigned value);
Acad::ErrorStatus writeValue(AcDbDwgFiler* filer, bool value);
Acad::ErrorStatus writeValue(AcDbDwgFiler* filer, const RvCmColor& value);
Acad::ErrorStatus writeValue(AcDbDwgFiler* filer, int value);
Acad::ErrorStatus writeValue(AcDbDwgFiler* filer, const AcDbObjectId& value);
Acad::ErrorStatus readValue(AcDbDwgFiler* filer, double& value);
Acad::ErrorStatus readValue(AcDbDwgFiler* filer, CString& value);
Acad::ErrorStatus readValue(AcDbDwgFiler* filer, unsigned& value);
Acad::ErrorStatus readValue(AcDbDwgFiler* filer, bool& value);
Acad::ErrorStatus readValue(AcDbDwgFiler* filer, RvCmColor& value);
Acad::ErrorStatus readValue(AcDbDwgFiler* filer, int& value);
// An id of a field that keeps objects of `kind` only, when given (AcDbDwgFiler::readHardPointerIdOfKind).
Acad::ErrorStatus readValue(AcDbDwgFiler* filer, AcDbObjectId& value, AcRxClass* kind = nullptr);

// Which table an id property names, and the text shown when its record cannot be opened.
enum class RecordKind { kLayer, kLinetype, kTextStyle, kBlock };
CString recordName(const AcDbObjectId& id, RecordKind kind);
// The class of the records of the kind.
AcRxClass* recordClass(RecordKind kind);
RvCmColor byLayerColor();
}  // namespace rvprop

// The value part shared by the ten kinds: stored after the base part, compared exactly (no tolerance,
// flags not compared), set with a write check. Copies and assignments take flags and value; the
// assignment of a bare value checks write access and gives the stored value.
template <class T>
class RvStTypedProperty : public RvStProperty {
public:
  ~RvStTypedProperty() override = default;
  RvStTypedProperty& operator=(const RvStTypedProperty& other) {
    RvStProperty::operator=(other);
    mValue = other.mValue;
    return *this;
  }
  const T& operator=(const T& value) {
    setValue(value);
    return mValue;
  }
  T value() const {
    assertReadEnabled();
    return mValue;
  }
  void setValue(const T& value) {
    assertWriteEnabled(true, true);
    mValue = value;
  }
  bool operator==(const RvStTypedProperty& other) const {
    assertReadEnabled();
    return mValue == other.mValue;
  }
  bool operator!=(const RvStTypedProperty& other) const { return !(*this == other); }
  bool operator==(const T& value) const {
    assertReadEnabled();
    return mValue == value;
  }
  bool operator!=(const T& value) const { return !(*this == value); }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override {
    assertReadEnabled();
    const Acad::ErrorStatus es = RvStProperty::dwgOutFields(filer);
    if (es != Acad::eOk) return es;
    return rvprop::writeValue(filer, mValue);
  }
  // A value that cannot be read leaves the stored one.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override {
    assertWriteEnabled(true, true);
    const Acad::ErrorStatus es = RvStProperty::dwgInFields(filer);
    if (es != Acad::eOk) return es;
    T read = mValue;
    Acad::ErrorStatus valueStatus = Acad::eOk;
    if constexpr (std::is_same_v<T, AcDbObjectId>) valueStatus = rvprop::readValue(filer, read, valueKind());
    else valueStatus = rvprop::readValue(filer, read);
    if (valueStatus != Acad::eOk) return valueStatus;
    mValue = read;
    return filer->filerStatus();
  }

protected:
  RvStTypedProperty(const T& value, AcDbObject* owner) : RvStProperty(owner), mValue(value) {}
  // The kind of object an id value must name (none: any).
  virtual AcRxClass* valueKind() const { return nullptr; }
  RvStTypedProperty(const RvStTypedProperty& other) : RvStProperty(other), mValue(other.mValue) {}

  T mValue;
};

class RvStPropertyDouble : public RvStTypedProperty<double> {
public:
  RvStPropertyDouble(double value = 0.0, AcDbObject* owner = nullptr) : RvStTypedProperty(value, owner) {}
  using RvStTypedProperty::operator=;
};

class RvStPropertyString : public RvStTypedProperty<CString> {
public:
  RvStPropertyString(const CString& value = CString(), AcDbObject* owner = nullptr) : RvStTypedProperty(value, owner) {}
  using RvStTypedProperty::operator=;
  using RvStTypedProperty::value;
  CString& value() {
    assertReadEnabled();
    return mValue;
  }
};

class RvStPropertyEnum : public RvStTypedProperty<unsigned> {
public:
  RvStPropertyEnum(unsigned value = 0, AcDbObject* owner = nullptr) : RvStTypedProperty(value, owner) {}
  using RvStTypedProperty::operator=;
};

class RvStPropertyBoolean : public RvStTypedProperty<bool> {
public:
  RvStPropertyBoolean(bool value = true, AcDbObject* owner = nullptr) : RvStTypedProperty(value, owner) {}
  using RvStTypedProperty::operator=;
};

class RvStPropertyInteger : public RvStTypedProperty<int> {
public:
  RvStPropertyInteger(int value = 0, AcDbObject* owner = nullptr) : RvStTypedProperty(value, owner) {}
  using RvStTypedProperty::operator=;
};

class RvStPropertyColor : public RvStTypedProperty<RvCmColor> {
public:
  // ByLayer, no owner.
  RvStPropertyColor() : RvStTypedProperty(rvprop::byLayerColor(), nullptr) {}
  RvStPropertyColor(const RvCmColor& value, AcDbObject* owner) : RvStTypedProperty(value, owner) {}
  using RvStTypedProperty::operator=;
};

// An id of a table record; name() gives the record's name, or the kind's fixed text when the id does
// not open as such a record.
template <rvprop::RecordKind Kind>
class RvStIdProperty : public RvStTypedProperty<AcDbObjectId> {
public:
  RvStIdProperty() : RvStTypedProperty(AcDbObjectId::kNull, nullptr) {}
  RvStIdProperty(const AcDbObjectId& value, AcDbObject* owner) : RvStTypedProperty(value, owner) {}
  using RvStTypedProperty::operator=;
  CString name() const {
    assertReadEnabled();
    return rvprop::recordName(mValue, Kind);
  }

protected:
  AcRxClass* valueKind() const override { return rvprop::recordClass(Kind); }
};

class RvStPropertyLayer : public RvStIdProperty<rvprop::RecordKind::kLayer> {
public:
  using RvStIdProperty::RvStIdProperty;
  using RvStIdProperty::operator=;
};
class RvStPropertyLinetype : public RvStIdProperty<rvprop::RecordKind::kLinetype> {
public:
  using RvStIdProperty::RvStIdProperty;
  using RvStIdProperty::operator=;
};
class RvStPropertyTextStyle : public RvStIdProperty<rvprop::RecordKind::kTextStyle> {
public:
  using RvStIdProperty::RvStIdProperty;
  using RvStIdProperty::operator=;
};
class RvStPropertyBlock : public RvStIdProperty<rvprop::RecordKind::kBlock> {
public:
  using RvStIdProperty::RvStIdProperty;
  using RvStIdProperty::operator=;
};

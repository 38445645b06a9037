#pragma once
// RvRsDataProperty: the definition of one user-defined property that drawing objects can carry: name,
// number within its property set, kind of value, value domain, default, display format, the one-line
// definition text it is written to and read from, and the texts its values are shown in. A property
// set owns its definitions, files them inside its own record and numbers them; the value storages
// key stored values by the definition's GUID (object data) or number (semantic data). The five kinds
// are RvRsDataPropertyBoolean, Integer, String, Double and Hyperlink (RvRsDataPropertyKinds.h).
#include "RvRsObject.h"
#include "RvStValueTypes.h"
#include "acadstrc.h"
#include "adesk.h"
#include "afxdisp.h"
#include "afxstr.h"
#include "guiddef.h"

class AcDbDwgFiler;
class AcDbObject;
class RvDbDataPropertySet;
class RvStValue;
class RvRsDataPropertyBoolean;
class RvRsDataPropertyInteger;
class RvRsDataPropertyString;
class RvRsDataPropertyDouble;
class RvRsDataPropertyHyperlink;

namespace RvSt {
// The kind of a definition; the property set files this code in front of each definition.
enum DataPropertyType : int32_t {
  kDataPropertyBoolean = 0,
  kDataPropertyInteger = 1,
  kDataPropertyString = 2,
  kDataPropertyDouble = 3,
  kDataPropertyHyperlink = 4,
};

// How the value domain restricts values: 0 the entries only carry captions, 1 the value is one of them.
enum DataPropertyDomenType : int32_t {
  kDataPropertyDomenCaptions = 0,
  kDataPropertyDomenList = 1,
};
}  // namespace RvSt

class RvRsDataProperty : public RvRsObject {
public:
  ~RvRsDataProperty() override;

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  virtual RvSt::DataPropertyType propertyType() const = 0;
  // The kind's Russian name.
  virtual CString propertyTypeString() const = 0;
  virtual bool isReadOnly() const { return false; }
  virtual RvSt::ValueType valueType() const = 0;
  virtual int domenCount() const = 0;
  virtual void domenRemoveAt(int index) = 0;
  virtual void domenSort() {}
  virtual COleVariant defaultValueVariant() const = 0;
  virtual void setDefaultValueVariant(const COleVariant& value) {}
  virtual bool checkValueByRange(const COleVariant& value) const { return true; }
  // The definition text: one line of fields, each followed by " ;" (the last by " "). A ";", a line
  // break or a backslash inside a text is written escaped ("\;", "\n", "\\"), so every text reads back.
  virtual CString propertyToString() const;
  // Reads the base fields from `position` (standing behind the name and kind, which the caller has
  // read to choose the kind); 1 with `position` behind the last field read, 0 when the number does
  // not read (nothing changed then).
  virtual int stringToProperty(const CString& text, int& position);
  // The domain text: one line per entry, each beginning with the property's number.
  virtual CString domenToString() const = 0;
  // Reads one domain line without its leading number.
  virtual void stringToDomen(const CString& line) = 0;
  // A full copy owned by the caller; the GUID and the number are kept.
  virtual RvRsDataProperty* clone() const = 0;
  // The base fields of any kind; each kind copies its own fields from a definition of the same kind.
  virtual void copyFrom(const RvRsDataProperty& other);
  virtual CString valueToDisplayString(const COleVariant& value) const = 0;
  virtual COleVariant displayStringToValue(const CString& text) const = 0;
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // eMakeMeProxy (301) for a newer version; the read error for a damaged record, which then leaves
  // the definition as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

  int number() const;
  CString name() const;
  // False for an empty name and for a name another definition of the owning set holds (letter case
  // ignored); a change of letter case alone is always taken.
  bool setName(const CString& name);
  // "SD:" name in a semantic set, "OD:" set name ":" name in an object-data set, the name alone
  // without an owning set.
  CString nameForExpression() const;
  CString description() const;
  void setDescription(const CString& description);
  GUID propertyGUID() const;
  void createGUID();
  CString propertyGUIDString() const;
  bool visibility() const;
  void setVisibility(const bool& visibility);
  bool exportToIfc() const;
  void setExportToIfc(const bool& exportToIfc);
  RvSt::DataPropertyDomenType domenType() const;
  void setDomenType(RvSt::DataPropertyDomenType type);
  CString valueFormat() const;
  void setValueFormat(const CString& format);
  int semanticNumber() const;
  void setSemanticNumber(int number);
  // The owner when it is a property set, else null.
  RvDbDataPropertySet* propertySet() const;
  // How many drawing objects hold a value of the property: 0 outside a semantic set.
  int referenceCount() const;

  const RvRsDataPropertyBoolean* asBoolean() const;
  const RvRsDataPropertyInteger* asInteger() const;
  const RvRsDataPropertyString* asString() const;
  const RvRsDataPropertyDouble* asDouble() const;
  const RvRsDataPropertyHyperlink* asHyperlink() const;
  RvRsDataPropertyBoolean* asBoolean();
  RvRsDataPropertyInteger* asInteger();
  RvRsDataPropertyString* asString();
  RvRsDataPropertyDouble* asDouble();
  RvRsDataPropertyHyperlink* asHyperlink();

  // A new typed value of the property's value type, named with the expression name and formatted with
  // the property's format; null for value types without a value object. The caller owns it.
  void getRvStValue(RvStValue*& value) const;

protected:
  RvRsDataProperty(const CString& name, AcDbObject* owner);
  RvRsDataProperty(const RvRsDataProperty& other);
  RvRsDataProperty& operator=(const RvRsDataProperty& other);
  // The format without the write check, for the Double kind's change of value type.
  void assignValueFormat(const CString& format) { mValueFormat = format; }

private:
  friend class RvDbDataPropertySet;
  // The set numbers its definitions when it appends them.
  void setNumber(int number) { mNumber = number; }
  void assignBase(const RvRsDataProperty& other);

  Adesk::Int32 mNumber = -1;
  CString mName;
  CString mDescription;
  GUID mGuid{};
  bool mVisibility = true;
  RvSt::DataPropertyDomenType mDomenType = RvSt::kDataPropertyDomenCaptions;
  CString mValueFormat;
  bool mExportToIfc = false;
  Adesk::Int32 mSemanticNumber = -1;
};

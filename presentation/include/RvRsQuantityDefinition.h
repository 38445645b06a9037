#pragma once
// RvRsQuantityDefinition: one material or work item for take-off statements, a record owned by the
// drawing's quantity registry. It says what the quantity is called, in which unit it is counted and how
// much of it one drawing object consumes per piece, per metre of length or per square metre of area.
// Its number, given by the registry, is how values and groups refer to it.
#include <array>
#include <memory>

#include "RvRsObject.h"
#include "acadstrc.h"
#include "adesk.h"
#include "afxstr.h"
#include "guiddef.h"

class AcDbDwgFiler;
class AcDbObject;
class RvDbQuantityDataRegistry;
class RvRsQuantityValue;

namespace RvSt {
// How a quantity attaches to a drawing object (one byte in every record).
enum QuantityAttachType : int32_t { kAttachPerObject = 0, kAttachPerLength = 1, kAttachPerArea = 2 };
// Whether a quantity is counted in whole or in real numbers (one byte in every record).
enum QuantityUnitType : int32_t { kQuantityUnitInteger = 1, kQuantityUnitReal = 2 };
}  // namespace RvSt

class RvRsQuantityDefinition : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;
  static constexpr int kAttachTypeCount = 3;

  ~RvRsQuantityDefinition() override;

  virtual RvRsQuantityDefinition* clone() const;
  virtual void copyFrom(const RvRsQuantityDefinition& other);

  GUID quantityGUID() const;
  void createGUID();
  CString quantityGUIDString() const;
  int number() const;
  int categoryNumber() const;
  void setCategoryNumber(int number);
  CString name() const;
  // Refuses an empty name and, in a registry, the name of another definition (any letter case).
  bool setName(const CString& name);
  CString description() const;
  void setDescription(const CString& description);
  RvSt::QuantityUnitType quantityUnit() const;
  void setQuantityUnit(RvSt::QuantityUnitType unit);
  static CString quantityUnitStringValue(RvSt::QuantityUnitType unit);
  CString unitString() const;
  void setUnitString(const CString& unit);
  RvSt::QuantityAttachType defaultQuantityAttachType() const;
  void setDefaultQuantityAttachType(RvSt::QuantityAttachType type);
  // Per attach type 0 to 2 (the caller keeps to that range).
  double consumption(RvSt::QuantityAttachType type) const;
  void setConsumption(RvSt::QuantityAttachType type, double value);
  CString expression(RvSt::QuantityAttachType type) const;
  void setExpression(RvSt::QuantityAttachType type, const CString& text);
  CString valueFormat() const;
  void setValueFormat(const CString& format);
  int hintShow() const;
  void setHintShow(int show);
  RvDbQuantityDataRegistry* quantityRegistry() const;
  // A new value made from this definition's default attach type.
  std::unique_ptr<RvRsQuantityValue> defaultQuantityValue() const;
  // The number of drawing objects holding a value of this quantity; 0 without a registry or storage.
  int referenceCount() const;

  // The amount in the value format, a blank and the unit string.
  virtual CString valueToDisplayString(double amount) const;
  // The amount typed as text, the unit string allowed; the real-number value's parse result.
  virtual int displayStringToValue(const CString& text, double& amount) const;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
  friend class RvDbQuantityDataRegistry;
  RvRsQuantityDefinition(const CString& name, AcDbObject* owner);
  RvRsQuantityDefinition(const RvRsQuantityDefinition& other);
  RvRsQuantityDefinition& operator=(const RvRsQuantityDefinition& other);

private:
  GUID mGuid{};
  Adesk::Int32 mNumber = -1;
  Adesk::Int32 mCategory = -1;
  CString mName;
  CString mDescription;
  RvSt::QuantityUnitType mUnit = RvSt::kQuantityUnitInteger;
  CString mUnitString;
  RvSt::QuantityAttachType mDefaultAttach = RvSt::kAttachPerObject;
  std::array<double, kAttachTypeCount> mConsumption{1.0, 1.0, 1.0};
  std::array<CString, kAttachTypeCount> mExpressions;
  CString mValueFormat;
  bool mHint = false;
};

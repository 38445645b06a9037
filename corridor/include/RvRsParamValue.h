#pragma once
// RvRsParamValue: the value of one subassembly parameter under its key, as the subassembly keeps what the
// user set, the applied subassembly what changed at a station or what a kind reported, and the
// calculation state what it hands to the kind. Filed by its owner in drawings and in archives.
#include "RvRsObject.h"
#include "acadstrc.h"
#include "adesk.h"
#include "afxstr.h"

class AcDbDwgFiler;
class CArchive;

class RvRsParamValue : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 0;

  RvRsParamValue();
  // The copy has the six fields and no owner.
  RvRsParamValue(const RvRsParamValue& other);
  ~RvRsParamValue() override;
  // Copies the six fields and leaves the owner alone.
  RvRsParamValue& operator=(const RvRsParamValue& other);
  // 1 when every field is equal (keys and texts case-sensitive), else 0.
  int operator==(const RvRsParamValue& other) const;

  CString key() const;
  void setKey(const CString& key);
  double valueDouble() const;
  void setValueDouble(double value);
  bool valueBoolean() const;
  void setValueBoolean(bool value);
  int valueInteger() const;
  void setValueInteger(int value);
  CString valueString() const;
  void setValueString(const CString& value);
  // The value was redefined at a station.
  bool isRedifined() const;
  void setRedifined(bool redefined);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // Refuses a newer version (301) before any field and leaves the value as it was on any failure.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  // A value read from an archive is never marked redefined. Returns 1; a damaged archive (cut short, or a
  // key or text holding U+0000) throws before any field is taken.
  virtual int serialize(CArchive& archive);

private:
  CString mKey;
  bool mRedefined = false;
  double mDouble = 0.0;
  bool mBoolean = false;
  int mInteger = 0;
  CString mString;
};

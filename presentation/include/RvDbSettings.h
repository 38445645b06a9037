#pragma once
// RvDbSettings: the stored settings object every module's settings derive from. A derived class keeps
// its settings in ordinary members and registers each one once, by name, type and address, in its
// constructor; the base then files the registered values by name. A reader skips names it does not
// know (a drawing from a newer module opens in an older one) and leaves values the stream does not
// hold at their current values (a drawing from before a setting existed opens with its default).
//
// RvDbSettingsBase is the presentation module's own: the output scale and the default format string of
// every value kind.
#include <vector>

#include "RvStValueTypes.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbmain.h"

class RvDbSettings : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbSettings);

  enum ValueType : int { kInteger = 0, kReal = 1, kString = 2, kObjectId = 3 };

  // The version the named part files.
  static constexpr Adesk::UInt32 kCurrentVersion = 44;

  RvDbSettings() = default;
  ~RvDbSettings() override = default;
  // Registrations point into the object itself: a copy must register its own members.
  RvDbSettings(const RvDbSettings&) = delete;
  RvDbSettings& operator=(const RvDbSettings&) = delete;

  // Fills the defaults for a drawing; nothing here.
  virtual void createDefault(AcDbDatabase* database) {}

  int registeredCount() const { return mNames.length(); }
  CString registeredName(int index) const { return mNames[index]; }
  int registeredType(int index) const { return mTypes[index]; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  // A name already registered (letter case counts) is ignored: the first member stays.
  void registerValue(const CString& name, int* member);
  void registerValue(const CString& name, double* member);
  void registerValue(const CString& name, CString* member);
  void registerValue(const CString& name, AcDbObjectId* member);
  // An id of objects of one class (a style of one kind): the drawing's audit sets a stored id that names
  // an object of another class to null and reports it.
  void registerValue(const CString& name, AcDbObjectId* member, AcRxClass* kind);
  // Dispatches on the type code; other codes are ignored.
  void registerValue(const CString& name, ValueType type, void* member);

  // One stored item as read, before it is applied.
  struct StoredValue {
    CString name;
    Adesk::Int32 type = -1;
    Adesk::Int32 integer = 0;
    double real = 0.0;
    CString text;
    AcDbObjectId id;
  };
  // The host's object fields and the named part, read without touching the members.
  Acad::ErrorStatus readNamedValues(AcDbDwgFiler* filer, std::vector<StoredValue>& values);
  // Writes every item whose name is registered under the stored type; other items are dropped.
  void applyNamedValues(const std::vector<StoredValue>& values);
  // The host's object fields and the named part.
  Acad::ErrorStatus writeNamedValues(AcDbDwgFiler* filer) const;
  // The named part followed by the derived class's own version, for classes that file nothing else.
  // A stored class version above `classVersion` refuses the record before any value is applied.
  Acad::ErrorStatus readNamedValuesAndVersion(AcDbDwgFiler* filer, Adesk::UInt32 classVersion);
  Acad::ErrorStatus writeNamedValuesAndVersion(AcDbDwgFiler* filer, Adesk::UInt32 classVersion) const;

private:
  void appendRegistration(const CString& name, ValueType type, void* member, AcRxClass* kind = nullptr);
  int findName(const CString& name) const;

  AcArray<CString> mNames;
  AcArray<int> mTypes;
  AcArray<void*> mMembers;     // not owned: members of the derived object
  AcArray<AcRxClass*> mKinds;  // the class an id member keeps; null: any
};

class RvDbSettingsBase : public RvDbSettings {
public:
  ACRX_DECLARE_MEMBERS(RvDbSettingsBase);

  // The version of the class's own part (it holds no fields: every value travels in the named part).
  static constexpr Adesk::UInt32 kClassVersion = 1;
  // Formats are kept for the kinds Integer .. Paper.
  static constexpr int kFormatCount = RvSt::kValuePaper + 1;

  RvDbSettingsBase();
  RvDbSettingsBase(const RvDbSettingsBase& other);
  // Copies the values; the registrations stay those of this object.
  RvDbSettingsBase& operator=(const RvDbSettingsBase& other);
  ~RvDbSettingsBase() override = default;

  double outputScale() const;
  void setOutputScale(double scale);
  // Empty for kinds outside Integer .. Paper.
  CString valueFormat(RvSt::ValueType type) const;
  // Kinds outside Integer .. Paper are ignored.
  void setValueFormat(RvSt::ValueType type, const CString& format);

  // The default format string of a kind (the elevation uses the distance's, the paper the real
  // number's); empty outside Integer .. Paper.
  static CString defaultValueFormat(int type);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  double mOutputScale = 1.0;
  CString mFormats[kFormatCount];
};

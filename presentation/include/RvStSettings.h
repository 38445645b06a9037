#pragma once
// RvStSettings: binds named values to the member variables of a settings class, so that a settings
// dialog can show and edit them through its named dialog data. A derived class registers its members
// in each of its constructors; the registrations point into the object itself, so a copy or a move
// never takes over the source's registrations (it would write into the source): a copied object
// registers its own members, and assignment keeps the registrations of the object assigned to.
#include "acarray.h"
#include "afxstr.h"

class CRvUiDialog;

class RvStSettings {
public:
  enum ValueType : int { kInteger = 0, kReal = 1, kText = 2 };

  RvStSettings() = default;
  RvStSettings(const RvStSettings&) {}
  RvStSettings(RvStSettings&&) noexcept {}
  RvStSettings& operator=(const RvStSettings&) { return *this; }
  RvStSettings& operator=(RvStSettings&&) noexcept { return *this; }
  virtual ~RvStSettings() = default;

  virtual void createDefault() {}
  // Hands every registered value to the dialog's named data, in registration order.
  virtual void saveData(CRvUiDialog* dialog) const;
  // Takes back every value the dialog holds under its name; the others stay.
  virtual void loadData(CRvUiDialog* dialog);

  int registeredCount() const { return mNames.length(); }
  CString registeredName(int index) const { return mNames[index]; }
  int registeredType(int index) const { return mTypes[index]; }
  const void* registeredAddress(int index) const { return mAddresses[index]; }

protected:
  // A name already registered (letter case counts) is ignored: the first address stays.
  void registerValue(const CString& name, int* address);
  void registerValue(const CString& name, double* address);
  void registerValue(const CString& name, CString* address);
  // Dispatches on the type code; other codes are ignored.
  void registerValue(const CString& name, ValueType type, void* address);

private:
  void appendRegistration(const CString& name, ValueType type, void* address);

  AcArray<CString> mNames;
  AcArray<int> mTypes;
  AcArray<void*> mAddresses;  // not owned: members of the derived object
};

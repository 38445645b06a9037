// Named values bound to members, exchanged with a settings dialog.
#include "RvStSettings.h"

#include "RvUiDialog.h"

void RvStSettings::appendRegistration(const CString& name, ValueType type, void* address) {
  if (address == nullptr) return;
  for (int i = 0; i < mNames.length(); ++i) {
    if (mNames[i] == name) return;
  }
  mNames.append(name);
  mTypes.append(type);
  mAddresses.append(address);
}

void RvStSettings::registerValue(const CString& name, int* address) { appendRegistration(name, kInteger, address); }
void RvStSettings::registerValue(const CString& name, double* address) { appendRegistration(name, kReal, address); }
void RvStSettings::registerValue(const CString& name, CString* address) { appendRegistration(name, kText, address); }

void RvStSettings::registerValue(const CString& name, ValueType type, void* address) {
  switch (type) {
    case kInteger: return registerValue(name, static_cast<int*>(address));
    case kReal: return registerValue(name, static_cast<double*>(address));
    case kText: return registerValue(name, static_cast<CString*>(address));
  }
}

void RvStSettings::saveData(CRvUiDialog* dialog) const {
  if (dialog == nullptr) return;
  for (int i = 0; i < mNames.length(); ++i) {
    const LPCTSTR name = mNames[i].GetString();
    switch (mTypes[i]) {
      case kInteger: dialog->SetDialogData(name, DWORD(*static_cast<const int*>(mAddresses[i]))); break;
      case kReal: dialog->SetDialogData(name, *static_cast<const double*>(mAddresses[i])); break;
      case kText: dialog->SetDialogData(name, static_cast<const CString*>(mAddresses[i])->GetString()); break;
    }
  }
}

void RvStSettings::loadData(CRvUiDialog* dialog) {
  if (dialog == nullptr) return;
  for (int i = 0; i < mNames.length(); ++i) {
    const LPCTSTR name = mNames[i].GetString();
    switch (mTypes[i]) {
      case kInteger: {
        DWORD value = 0;
        if (dialog->GetDialogData(name, value)) *static_cast<int*>(mAddresses[i]) = int(value);
        break;
      }
      case kReal: {
        double value = 0.0;
        if (dialog->GetDialogData(name, value)) *static_cast<double*>(mAddresses[i]) = value;
        break;
      }
      case kText: {
        CString value;
        if (dialog->GetDialogData(name, value)) *static_cast<CString*>(mAddresses[i]) = value;
        break;
      }
    }
  }
}

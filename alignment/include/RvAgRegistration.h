#pragma once
// The registration text of the alignment module's run-time classes: the module name, the class's
// caption, the maker and its web address, separated so that the host's class listing lines them up.
#include "RvStClassRegistration.h"
#include "afxstr.h"

namespace RvAg {
// How the parts of a registration text are separated.
enum RegistrationSeparator : int {
  kSeparatorTabs = 0,       // six tabs and "|"
  kSeparatorTabsBlank = 1,  // six tabs, a blank and "|"
  kSeparatorBlanks = 2,     // twenty-four blanks and "|"
};
// The maker's web address written into the registration texts.
inline constexpr const char16_t* kMakerWebAddress = u"https://vestra.example";
// Drawing version and maintenance release every class of the module registers with.
inline constexpr int kClassDwgVersion = 33;
inline constexpr int kClassMaintenanceRelease = 174;
}  // namespace RvAg

// "\"RvAlignment" sep "Product Desc:     " caption sep "Company:          ВЕСТРА" sep
// "WEB Address:      " address "\"".
CString rvagRegistrationText(const CString& caption, RvAg::RegistrationSeparator separator);

// The facts of an alignment class: the module's versions and the registration text of the caption.
RvStClassFacts rvagClass(const ACHAR* parent, const ACHAR* dxfName, const CString& caption,
                         RvAg::RegistrationSeparator separator, int proxyFlags = 0);

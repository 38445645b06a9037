#pragma once
// What every run-time class of the terrain module registers with (the host drawing version and
// maintenance release, the proxy flags, the application text "<module>|Product Desc: <caption>|Company:
// ...|WEB Address: ..."), and the registration of the module's classes.
#include "AdAChar.h"
#include "RvStClassRegistration.h"
#include "afxstr.h"

namespace RvSf {
inline constexpr int kClassDwgVersion = 33;
inline constexpr int kClassMaintenanceRelease = 174;
// Every proxy operation allowed.
inline constexpr int kClassProxyFlags = 3071;
inline constexpr const char16_t* kModuleName = u"RvTerrain";
// The module the grading display style's registration text names.
inline constexpr const char16_t* kStyleModuleName = u"RvSubsoil";
inline constexpr const char16_t* kMakerName = u"ВЕСТРА";
inline constexpr const char16_t* kMakerWebAddress = u"https://vestra.example";
}  // namespace RvSf

CString rvsfRegistrationText(const CString& module, const CString& caption);
// The facts of a terrain class: the module's versions and the registration text given.
RvStClassFacts rvsfClass(const ACHAR* parent, const ACHAR* dxfName, const CString& text, int proxyFlags = 0);

// The registration text of the surface features and the older grading object: enclosed in double quotes,
// each of the first three fields ended by `fieldEnd` before its separator, the labels followed by blanks:
// "\"RvTerrain<end>|Product Desc:     <caption><end>|Company:          ВЕСТРА<end>|WEB Address:      ...\"".
CString rvsfQuotedRegistrationText(const CString& caption, const CString& fieldEnd);
namespace RvSf {
// The field ends of the two forms: six tabs and a blank (the surface features), one tab (the older
// grading object).
inline constexpr const char16_t* kFieldEndTabsBlank = u"\t\t\t\t\t\t ";
inline constexpr const char16_t* kFieldEndTab = u"\t";
}  // namespace RvSf

// One of the module's seven database classes, in registration order. A class joins the module's
// registration by its rxInit in `init`: a row without one stands for a class this build does not hold
// yet, whose registration (and removal) is passed over.
struct RvSfClassInfo {
  const ACHAR* name;
  const ACHAR* parent;
  const ACHAR* dxfName;
  void (*init)();
};

// The seven rows in registration order (which is also the removal order).
const RvSfClassInfo* rvsfClassTable(int& count);

// Registers the module's classes this build holds (repeated calls do nothing) and rebuilds the class
// hierarchy.
void rvTerrainInitClasses();
// Removes them again, in the same order.
void rvTerrainRemoveClasses();

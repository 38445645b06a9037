#pragma once
// What every run-time class of the terrain module registers with (the host drawing version and
// maintenance release, the proxy flags, the application text "<module>|Product Desc: <caption>|Company:
// ...|WEB Address: ..."), and the registration of the module's classes.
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

// Registers the module's classes (repeated calls do nothing) and rebuilds the class hierarchy.
void rvTerrainInitClasses();
// Removes them again, in the same order.
void rvTerrainRemoveClasses();

#pragma once
// The site-plan module's run-time classes: the facts each registers with (parent, DXF name, proxy flags,
// registration text), the order they are registered in and the order they are removed in.
//
// The module defines nine classes, kept in one table in registration order. A class registers with the
// facts of its row (rvcvClass), and the class joins the module's registration by its rxInit in the row's
// `init`: a row without one stands for a class this build does not hold yet, whose registration (and
// removal) is passed over.
#include "RvStClassRegistration.h"
#include "afxstr.h"

namespace RvCv {
inline constexpr int kClassDwgVersion = 33;
inline constexpr int kClassMaintenanceRelease = 174;
// Every proxy operation allowed (0xBFF); 0 allows none.
inline constexpr int kProxyFlagsAll = 3071;
inline constexpr const char16_t* kModuleName = u"RvSitePlan";
inline constexpr const char16_t* kMakerName = u"ВЕСТРА";
inline constexpr const char16_t* kMakerWebAddress = u"https://vestra.example";

// What ends each of the first three fields of a registration text: six tabs and a blank for the entity
// classes, one tab for the settings, twenty-four blanks for the lists.
enum RegistrationSeparator : int { kSeparatorEntity = 0, kSeparatorSettings = 1, kSeparatorList = 2 };
}  // namespace RvCv

struct RvCvClassInfo {
  const ACHAR* name;
  const ACHAR* parent;
  const ACHAR* dxfName;
  int proxyFlags;
  // The caption after "Product Desc:".
  const ACHAR* caption;
  RvCv::RegistrationSeparator separator;
  // The class's rxInit; null while this build does not hold the class.
  void (*init)(AppNameChangeFuncPtr appNameChange);
};

// The application text a class registers with: "RvSitePlan", "|Product Desc:", "|Company:" and "|WEB
// Address:" fields, enclosed in double quotes.
CString rvcvRegistrationText(const CString& caption, RvCv::RegistrationSeparator separator);

// The nine rows in registration order.
const RvCvClassInfo* rvcvClassTable(int& count);
// The row of a class of the module; null for any other name.
const RvCvClassInfo* rvcvClassInfo(const ACHAR* className);

// The facts a class registers with: those of its row, the drawing version 33 and the maintenance release
// 174. A name of no row has none (registering with them stops the host).
RvStClassFacts rvcvClass(const ACHAR* className);

// Registers the classes this build holds, in the table's order, and builds the class hierarchy.
void rvSitePlanInitClasses();
// Removes them in the module's removal order (the lists, the settings, the building, the 3D fence, the
// stairs, the plan street, the 3D street).
void rvSitePlanRemoveClasses();

#pragma once
// Registration of the section module's classes with the host's run-time class system: the texts the
// classes are registered with, and the registration and removal of the classes.
#include "RvStClassRegistration.h"
#include "afxstr.h"

namespace RvSc {
// How the fields of a registration text are separated.
enum RegistrationSeparator : int {
  kSeparatorLong = 0,              // six tabs, a blank and "|"
  kSeparatorLongWithoutBlank = 1,  // six tabs and "|"
  kSeparatorShort = 2,             // a tab and "|"
};
// The drawing version every class of the module registers with.
inline constexpr int kClassDwgVersion = 33;
// Proxy flags of the classes that allow every operation on a proxy (erase, transform, colour, layer,
// line type and its scale, visibility, cloning, line weight, plot style and material changes).
inline constexpr int kProxyAllOperations = 3071;
}  // namespace RvSc

// The maintenance release the classes register with: 174, and 55 in the build for host family 19.
int rvscClassMaintenanceRelease();
// The quoted registration text: the application, "Product Desc:" with the caption, the maker and the
// maker's web address.
CString rvscRegistrationText(const CString& application, const CString& caption, RvSc::RegistrationSeparator separator);
// The facts of a section class: the module's drawing version and maintenance release and the
// registration text of the application and caption.
RvStClassFacts rvscClass(const ACHAR* parent, const ACHAR* dxfName, const CString& application, const CString& caption,
                         RvSc::RegistrationSeparator separator, int proxyFlags = 0);

// Registers the module's 23 classes in their order and rebuilds the class hierarchy; removes them again
// in the removal order.
void rvSectionInitClasses();
void rvSectionRemoveClasses();
// The class names in registration order.
const ACHAR* const* rvSectionClassNames(int& count);
// The converter of offset-elevation (7) and grade (10) label placements in section views, installed
// and removed again.
void rvscInstallPlacementConverters();
void rvscRemovePlacementConverters();

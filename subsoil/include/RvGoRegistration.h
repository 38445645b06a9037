#pragma once
// Registration of the geology module's classes with the host's run-time class system: the version
// numbers and texts every class registers with, and the registration and removal of the classes.
#include "RvStClassRegistration.h"
#include "afxstr.h"

namespace RvGo {
// The drawing version and the maintenance release every class of the module registers with.
inline constexpr int kClassDwgVersion = 33;
inline constexpr int kClassMaintenanceRelease = 174;
}  // namespace RvGo

// The quoted registration text of a class of the module "RvSubsoil" with its caption: each field
// followed by six tabs and, when `blank`, one blank before the next "|".
CString rvgoRegistrationText(const CString& caption, bool blank);

// The facts of one class of the module: its parent, the module's versions, proxy flags 0, its DXF name
// and the registration text of its caption.
RvStClassFacts rvgoClass(const ACHAR* parent, const ACHAR* dxfName, const CString& caption, bool blank);

// Registers the module's classes in their order and rebuilds the class hierarchy; removes them again in
// the reverse order.
void rvSubsoilInitClasses();
void rvSubsoilRemoveClasses();
// The name of the class registered at the index, in registration order; null past the last.
const ACHAR* rvSubsoilClassName(int index);

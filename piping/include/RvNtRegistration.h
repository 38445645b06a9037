#pragma once
// The registration texts of the piping module's run-time classes, and the registration of the classes.
#include "RvNtTypes.h"
#include "RvStClassRegistration.h"
#include "afxstr.h"

// "\"RvPiping" sep "Product Desc:     " caption sep "Company:          ВЕСТРА" sep "WEB Address:      "
// address "\"".
CString rvntRegistrationText(const CString& caption, RvNt::RegistrationSeparator separator);
// The facts of a piping class: the module's versions and the registration text of the caption.
RvStClassFacts rvntClass(const ACHAR* parent, const ACHAR* dxfName, const CString& caption,
                         RvNt::RegistrationSeparator separator, int proxyFlags = 0);

// Registers the module's classes (repeated calls do nothing) and rebuilds the class hierarchy; the
// presentation module's classes must be registered first.
void rvPipingInitClasses();
// Removes them again, in the reverse order.
void rvPipingRemoveClasses();

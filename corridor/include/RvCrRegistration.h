#pragma once
// Registration of the corridor module's style classes with the host's run-time class system: the
// registration text with the module's name, and the class registration every style class shares.
#include "afxstr.h"
#include "rxboiler.h"

// The quoted registration text of a corridor class: "RvCorridor", the caption after "Product Desc:",
// the maker and the maker's web address, joined by the long separator.
CString rvcrRegistrationText(const CString& caption);

// Registers a style class derived from RvDbObjectStyle: the module's drawing version and maintenance
// release, no proxy flags. A second registration by the same class does nothing; another class under the
// name stops the host with "Class mismatch".
void rvcrInitStyleClass(AcRxClass** desc, const ACHAR* name, const ACHAR* dxfName, AcRxPseudoConstructor factory,
                        const CString& text, AppNameChangeFuncPtr appNameChange);

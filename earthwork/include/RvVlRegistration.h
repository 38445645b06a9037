#pragma once
// Registration of the earthwork module's classes with the host's run-time class system: the facts each
// class registers with, kept in one table in registration order.
#include "afxstr.h"
#include "rxboiler.h"

// The quoted registration text of an earthwork class: "RvEarthwork", the caption after "Product
// Desc:", the maker and the maker's web address.
CString rvvlRegistrationText(const CString& caption);

// Registers the class of the table's row of that name (parent, DXF name, proxy flags, caption) with the
// drawing version 33 and the module's maintenance release, keeping the descriptor in *slot. A class
// registered already under its own descriptor is left alone; another class under the name stops the
// host with "Class mismatch".
void rvvlInitClass(AcRxClass** slot, const ACHAR* className, AcRxPseudoConstructor factory,
                   AppNameChangeFuncPtr appNameChange);

// The computation object, the material section and the material list, in that order, then the class
// hierarchy rebuilt; removed again.
void rvEarthworkInitClasses();
void rvEarthworkRemoveClasses();

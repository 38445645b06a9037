#pragma once
// Registration of the earthwork module's classes with the host's run-time class system: the facts the
// classes register with and their registration order.
#include "RvStClassRegistration.h"
#include "RvVlTypes.h"
#include "afxstr.h"

// The quoted registration text of an earthwork class: "RvEarthwork", the caption after "Product
// Desc:", the maker and the maker's web address.
CString rvvlRegistrationText(const CString& caption);

// The facts of an earthwork class: the drawing version 33, the module's maintenance release and the
// registration text of the caption.
RvStClassFacts rvvlClass(const ACHAR* parent, const ACHAR* dxfName, const CString& caption, int proxyFlags = 0);

// The computation object, the material section and the material list, in that order, then the class
// hierarchy rebuilt; removed again.
void rvEarthworkInitClasses();
void rvEarthworkRemoveClasses();

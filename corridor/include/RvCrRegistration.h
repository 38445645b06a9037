#pragma once
// Registration of the corridor module's classes with the host's run-time class system: the registration
// text with the module's name, and the facts every class registers with.
#include "RvStClassRegistration.h"
#include "afxstr.h"

// The quoted registration text of a corridor class: "RvCorridor", the caption after "Product Desc:",
// the maker and the maker's web address, joined by the long separator.
CString rvcrRegistrationText(const CString& caption);

// The facts of a corridor class: the module's drawing version and maintenance release, the registration
// text given.
RvStClassFacts rvcrClass(const ACHAR* parent, const ACHAR* dxfName, const CString& text, int proxyFlags = 0);

#pragma once
// The registration text of the profile module's run-time classes whose parts are separated by six tabs:
// "\"RvProfile" sep "Product Desc:     " caption sep "Company:          ВЕСТРА" sep "WEB Address:      "
// address "\"", the maker's address being the one the alignment module registers with.
// The table documents' texts put twenty-four blanks before every "|" instead of the tabs.
#include "RvAgRegistration.h"
#include "RvStClassRegistration.h"
#include "afxstr.h"

CString rvpfRegistrationText(const CString& caption, RvAg::RegistrationSeparator separator = RvAg::kSeparatorTabs);

// The facts of a profile class: the host's current drawing version and maintenance release and the
// registration text of the caption.
RvStClassFacts rvpfClass(const ACHAR* parent, const ACHAR* dxfName, const CString& caption, int proxyFlags = 0,
                         RvAg::RegistrationSeparator separator = RvAg::kSeparatorTabs);

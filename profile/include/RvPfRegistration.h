#pragma once
// The registration text of the profile module's run-time classes whose parts are separated by six tabs:
// "\"RvProfile" sep "Product Desc:     " caption sep "Company:          ВЕСТРА" sep "WEB Address:      "
// address "\"", the maker's address being the one the alignment module registers with.
// The table documents' texts put twenty-four blanks before every "|" instead of the tabs.
#include "RvAgRegistration.h"
#include "afxstr.h"

CString rvpfRegistrationText(const CString& caption, RvAg::RegistrationSeparator separator = RvAg::kSeparatorTabs);

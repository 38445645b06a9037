#pragma once
// The registration text of the profile module's run-time classes whose parts are separated by six tabs:
// "\"RvProfile" sep "Product Desc:     " caption sep "Company:          ВЕСТРА" sep "WEB Address:      "
// address "\"", the maker's address being the one the alignment module registers with.
#include "afxstr.h"

CString rvpfRegistrationText(const CString& caption);

#pragma once
// Stamps of the styled framework: the user's login name and the display form of a date.
#include "afxstr.h"
#include "dbdate.h"

namespace rvstyled {
// The maker's name on defaults a module's style manager creates.
inline constexpr const char16_t* kMakerName = u"VESTRA";

// The host variable LOGINNAME (empty when it cannot be read).
CString loginName();
// "dd.mm.yyyy hh:mm:ss".
CString formatDate(const AcDbDate& date);
// The date of now, local time.
AcDbDate now();
}  // namespace rvstyled

// Readable failure messages for the platform's texts in GoogleTest: a CString shows as its UTF-8 text
// in quotes instead of its bytes. Test sources include this header instead of defining their own
// printer: a module's tests are one program, so one definition serves all of them.
#pragma once

#include <ostream>

#include "afxstr.h"
#include "rvtext.h"

inline void PrintTo(const CString& s, std::ostream* os) { *os << '"' << rv::toUtf8(s.GetString()) << '"'; }

#pragma once
// The host's text character: a UTF-16 code unit, as on the host.
typedef char16_t ACHAR;

#ifndef ACRX_T
#define ACRX_T(x) u##x
#endif

#pragma once
// What every run-time class of the topoplan module registers with: the host drawing version and
// maintenance release, the proxy flags, and the application text "RvTopoplan|Product Desc: <caption>|
// Company: ...|WEB Address: ...".
#include "RvStClassRegistration.h"
#include "afxstr.h"

namespace RvTc {
inline constexpr int kClassDwgVersion = 33;
inline constexpr int kClassMaintenanceRelease = 174;
// Every proxy operation allowed.
inline constexpr int kClassProxyFlags = 3071;
inline constexpr const char16_t* kModuleName = u"RvTopoplan";
inline constexpr const char16_t* kMakerName = u"ВЕСТРА";
inline constexpr const char16_t* kMakerWebAddress = u"https://vestra.example";
}  // namespace RvTc

CString rvtcRegistrationText(const CString& caption);
// The facts of a topoplan class: the module's versions and the registration text of the caption.
RvStClassFacts rvtcClass(const ACHAR* parent, const ACHAR* dxfName, const CString& caption, int proxyFlags = 0);

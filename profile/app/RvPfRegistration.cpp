#include "RvPfRegistration.h"

#include "RvAgRegistration.h"

CString rvpfRegistrationText(const CString& caption, RvAg::RegistrationSeparator separator) {
  const CString sep = separator == RvAg::kSeparatorBlanks ? CString(u' ', 24) + u"|" : CString(u"\t\t\t\t\t\t|");
  return CString(u"\"RvProfile") + sep + u"Product Desc:     " + caption + sep + u"Company:          ВЕСТРА" + sep +
         u"WEB Address:      " + RvAg::kMakerWebAddress + u"\"";
}

RvStClassFacts rvpfClass(const ACHAR* parent, const ACHAR* dxfName, const CString& caption, int proxyFlags,
                         RvAg::RegistrationSeparator separator) {
  return rvstClass(parent, dxfName, rvpfRegistrationText(caption, separator), proxyFlags);
}

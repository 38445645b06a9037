#include "RvPfRegistration.h"

#include "RvAgRegistration.h"

CString rvpfRegistrationText(const CString& caption) {
  const CString sep = u"\t\t\t\t\t\t|";
  return CString(u"\"RvProfile") + sep + u"Product Desc:     " + caption + sep + u"Company:          ВЕСТРА" + sep +
         u"WEB Address:      " + RvAg::kMakerWebAddress + u"\"";
}

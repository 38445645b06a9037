#include "RvStyledStamps.h"

#include "acedads.h"
#include "acutads.h"
#include "adscodes.h"
#include "adsdef.h"

namespace rvstyled {
CString loginName() {
  resbuf value{};
  if (acedGetVar(u"LOGINNAME", &value) != RTNORM || value.restype != RTSTR) return CString();
  CString name(value.resval.rstring ? value.resval.rstring : u"");
  acutDelString(value.resval.rstring);
  return name;
}

CString formatDate(const AcDbDate& date) {
  CString text;
  text.Format(u"%02d.%02d.%d %02d:%02d:%02d", int(date.day()), int(date.month()), int(date.year()), int(date.hour()),
              int(date.minute()), int(date.second()));
  return text;
}

AcDbDate now() {
  AcDbDate date;
  date.getLocalTime();
  return date;
}
}  // namespace rvstyled

#include "DbList.h"

#include "acutads.h"

void rvdbListPoint(const char16_t* label, const AcGePoint3d& p) {
  acutPrintf(u"%s X=%.4f  Y=%.4f  Z=%.4f\n", label, p.x, p.y, p.z);
}

void rvdbListVector(const char16_t* label, const AcGeVector3d& v) {
  acutPrintf(u"%s X=%.4f  Y=%.4f  Z=%.4f\n", label, v.x, v.y, v.z);
}

void rvdbListValue(const char16_t* label, double value) { acutPrintf(u"%s = %.4f\n", label, value); }

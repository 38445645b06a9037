// libFuzzer target: any bytes as an MFC archive loaded through every geometry overload. Loading must
// end with a value or an archive exception, never a crash.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "RvGeSerialize.h"
#include "afxfile.h"

namespace {
template <class T>
void loadGeometry(const uint8_t* data, size_t size) {
  std::vector<BYTE> copy(data, data + size);
  CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
  CArchive archive(&file, CArchive::load);
  T value;
  try {
    RvGeSerialize::serialize(archive, value);
  } catch (CException* e) { e->Delete(); }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  loadGeometry<AcGePoint2d>(data, size);
  loadGeometry<AcGePoint3d>(data, size);
  loadGeometry<AcArray<AcGePoint2d>>(data, size);
  loadGeometry<AcArray<AcGePoint3d>>(data, size);
  loadGeometry<AcGePolyline2d>(data, size);
  loadGeometry<AcGePolyline3d>(data, size);
  loadGeometry<AcArray<int>>(data, size);
  loadGeometry<AcArray<double>>(data, size);
  loadGeometry<AcArray<CString>>(data, size);
  loadGeometry<AcGeCircArc2d>(data, size);
  loadGeometry<AcGeCircArc3d>(data, size);
  return 0;
}

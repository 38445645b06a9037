// libFuzzer target: any bytes as the filed record of a network segment, a network vertex, a node scheme,
// a whole pipe network (current or older format) or a network's DXF record as UTF-8 text, by the first
// byte ('s', 'v', 'm', 'n', 'x'; any other byte tries them all on the rest). The readers must refuse or
// take them without crashing; what they take must answer its queries and file itself again.
#include <cstddef>
#include <cstdint>

#include <string>

#include "RvDb3dPolyline.h"
#include "RvDbNet.h"
#include "RvDbNodeScheme.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaft.h"
#include "RvNtRegistration.h"
#include "RvPresentationApp.h"
#include "dbfiler.h"
#include "rvtext.h"

namespace {
bool registerOnce() {
  rvPresentationInitClasses();
  rvPipingInitClasses();
  return true;
}

void fileAgain(const auto& record, AcDbDatabase* db) {
  AcDbBinaryDwgFiler again(AcDb::kFileFiler, db);
  record.dwgOutFields(&again);
}

// The queries of a network taken from the bytes: its vertices, its 3D form and parameters, its lengths.
void askNetwork(RvDbNet& net, AcDbDatabase* db) {
  for (int i = 0; i < net.numVerts(); ++i) {
    net.vertex(i)->rotationAngle();
    net.vertex(i)->zBottom(0);
    net.vertex(i)->station();
  }
  RvDb3dPolyline form(1.0, 0.0);
  net.get3dPolyline(form);
  double end = 0.0;
  if (net.getEndParam(end) == Acad::eOk) {
    AcGePoint3d p;
    net.getPointAtParam(end / 2.0, p);
    net.segmentIndex(p);
  }
  net.length3d();
  fileAgain(net, db);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = registerOnce();
  (void)registered;
  static AcDbDatabase* db = new AcDbDatabase();
  if (size == 0) return 0;
  const char kind = static_cast<char>(data[0]);
  const uint8_t* body = data + 1;
  const size_t length = size - 1;
  RvDbNet owner;
  const bool every = kind != 's' && kind != 'v' && kind != 'm' && kind != 'n' && kind != 'x';
  if (kind == 's' || every) {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDbSegmentInfo record(&owner);
    if (record.dwgInFields(&filer) == Acad::eOk) {
      record.pipeDiameterOuter();
      record.elevationByType(1.0, RvNt::kElevationAxis, 1);
      fileAgain(record, db);
    }
  }
  if (kind == 'v' || every) {
    // The plain vertex's record, and the same bytes as a well's.
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDbVertex vertex(&owner);
    if (vertex.dwgInFields(&filer) == Acad::eOk) fileAgain(vertex, db);
    AcDbBinaryDwgFiler again(body, length, AcDb::kFileFiler, db);
    RvDbShaft well(&owner);
    if (well.dwgInFields(&again) == Acad::eOk) {
      well.zTop();
      fileAgain(well, db);
    }
  }
  if (kind == 'm' || every) {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDbNodeScheme scheme(&owner);
    if (scheme.dwgInFields(&filer) == Acad::eOk) fileAgain(scheme, db);
  }
  if (kind == 'n' || every) {
    AcDbBinaryDwgFiler filer(body, length, AcDb::kFileFiler, db);
    RvDbNet net;
    if (net.dwgInFields(&filer) == Acad::eOk) askNetwork(net, db);
  }
  if (kind == 'x' || every) {
    const std::u16string text = rv::fromUtf8(std::string(reinterpret_cast<const char*>(body), length));
    AcDbDxfFiler filer(text.c_str(), db);
    RvDbNet net;
    if (net.dxfInFields(&filer) == Acad::eOk) askNetwork(net, db);
  }
  return 0;
}

// libFuzzer target: any bytes as the filed record of a network label ('l' first), of a casing on a
// network's segment ('c') or of a network label set ('s'). The readers must refuse or take the bytes
// without crashing; a label taken answers every kind's keys on a network, a casing draws in plan (each
// drawing type) and in 3D, offers and moves its grips and answers its hit tests, and each files itself
// again.
#include <cstddef>
#include <cstdint>

#include "NetworkLabelsExercise.h"
#include "PipingFuzzSupport.h"
#include "RvDbCase.h"
#include "RvDbNet.h"
#include "RvDbNetworkLabel.h"
#include "RvDbNetworkLabelSet.h"
#include "RvDbSegmentInfo.h"
#include "girecord.h"

namespace {

// (0, 0), (10, 0), (20, 5): two pipe segments, the first carrying a casing.
void labelsFuzzNetwork(RvDbNet& net) {
  int id = 1;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(20, 5)})
    net.addVertexAt(net.numVerts(), p, RvDbVertex::kVertex, id++);
  for (int i = 0; i < net.numSegments(); ++i) {
    net.segmentInfo(i)->setTypePipe(u"ПЭ");
    net.segmentInfo(i)->setPipeDiam(0.3);
  }
  auto* casing = new RvDbCase(net.segmentInfo(0));
  casing->setId(1);
  casing->setEndDist(4.0);
  net.segmentInfo(0)->addCase(casing);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AcDbDatabase* db = rvntfuzz::database();
  if (size == 0) return 0;
  AcDbBinaryDwgFiler filer(data + 1, size - 1, AcDb::kFileFiler, db);
  RvDbNet net;
  labelsFuzzNetwork(net);
  switch (data[0]) {
    case 'l': {
      RvDbNetworkLabel label;
      if (label.dwgInFields(&filer) == Acad::eOk) rvntlabelsexercise::askLabel(label, &net, db);
      break;
    }
    case 'c': {
      auto* casing = new RvDbCase(net.segmentInfo(0));
      net.segmentInfo(0)->addCase(casing);
      if (casing->dwgInFields(&filer) == Acad::eOk) rvntlabelsexercise::askCasing(*casing, net);
      break;
    }
    case 's': {
      RvDbNetworkLabelSet set;
      if (set.dwgInFields(&filer) == Acad::eOk) rvntlabelsexercise::askLabelSet(set, db);
      break;
    }
    default: break;
  }
  return 0;
}

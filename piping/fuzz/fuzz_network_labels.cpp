// libFuzzer target: any bytes as the filed record of a network label ('l' first), of a casing on a
// network's segment ('c') or of a network label set ('s'). The readers must refuse or take the bytes
// without crashing; a label taken answers every kind's keys on a network, a casing draws in plan (each
// drawing type) and in 3D, offers and moves its grips and answers its hit tests, and each files itself
// again.
#include <cstddef>
#include <cstdint>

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

void askFuzzedLabel(RvDbNetworkLabel& label, RvDbNet& net) {
  label.styleType();
  label.labelTypeString();
  for (const char16_t* key : {u"Сеть.Имя", u"Сеть.Парам", u"Вершина.Номер", u"Вершина.Отметка дна колодца",
                              u"Участок.Уклон", u"Канал.Ширина", u"Точка.Отметка", u"Футляр.Длина 2D",
                              u"Общее.Сообщение ОК", u"Нижняя.Отметка низа"}) {
    RvDbNetworkLabel::layout_data.reset();
    RvDbNetworkLabel::layout_data.label = &label;
    RvDbNetworkLabel::layout_data.network = &net;
    if (label.type() == RvDbNetworkLabel::kLabelIntersection) label.initIntersectionLayoutData(&net);
    COleVariant value;
    RvDbNetworkLabel::layout_FeatureGetValue(key, value, nullptr);
    AcGePoint2d point;
    for (unsigned int number : {1u, 20u, 21u, 22u}) RvDbNetworkLabel::layout_FeatureGetLocation(number, point, nullptr);
    AcGeVector2d direction;
    RvDbNetworkLabel::layout_FeatureGetDirection(direction);
    RvDbNetworkLabel::layout_data.reset();
  }
  rvntfuzz::fileAgain(label);
}

void askFuzzedCasing(RvDbCase& casing, RvDbNet& net) {
  for (Adesk::Int16 type = 0; type < 4; ++type) {
    net.setTypeCase(type);
    RvGiDisplayList list;
    RvGiRecordingContext context(list);
    casing.draw2d(context.worldDraw());
    casing.draw3d(context.worldDraw());
  }
  AcGePoint3dArray points;
  casing.getGripPoints(points, nullptr, nullptr, nullptr, nullptr);
  for (int grip = 0; grip < 3; ++grip) casing.moveGripPoint(grip, AcGeVector3d(0.5, 0.5, 0.0));
  casing.isInside(AcGePoint3d(5, 0.2, 0));
  AcGePoint3d closest;
  casing.getClosestPointTo(AcGePoint3d(5, 3, 0), closest);
  casing.pointAtParam(0.5, true);
  casing.directionAtParam(0.5, false);
  rvntfuzz::fileAgain(casing);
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
      if (label.dwgInFields(&filer) == Acad::eOk) askFuzzedLabel(label, net);
      break;
    }
    case 'c': {
      auto* casing = new RvDbCase(net.segmentInfo(0));
      net.segmentInfo(0)->addCase(casing);
      if (casing->dwgInFields(&filer) == Acad::eOk) askFuzzedCasing(*casing, net);
      break;
    }
    case 's': {
      RvDbNetworkLabelSet set;
      if (set.dwgInFields(&filer) == Acad::eOk) {
        for (int i = -1; i <= set.labelCount(); ++i) set.labelAt(i);
        rvntfuzz::fileAgain(set);
      }
      break;
    }
    default:
      break;
  }
  return 0;
}

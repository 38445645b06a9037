#pragma once
// What the fuzz target network_labels and the damage tests of the same records ask of a network label,
// a casing or a label set taken from damaged bytes: the label's keys of every kind on a network with its
// locations and direction, the casing's drawings of every type, grips, hit tests and side positions, the
// set's entries inside and outside; each is filed again.
#include "RvDbCase.h"
#include "RvDbNet.h"
#include "RvDbNetworkLabel.h"
#include "RvDbNetworkLabelSet.h"
#include "dbfiler.h"
#include "girecord.h"

namespace rvntlabelsexercise {

template <class Object>
void fileAgain(const Object& object, AcDbDatabase* db) {
  AcDbBinaryDwgFiler again(AcDb::kFileFiler, db);
  object.dwgOutFields(&again);
}

inline void askLabel(RvDbNetworkLabel& label, RvDbNet* net, AcDbDatabase* db) {
  label.styleType();
  label.labelTypeString();
  for (const char16_t* key :
       {u"Сеть.Имя", u"Сеть.Парам", u"Вершина.Номер", u"Вершина.Отметка дна колодца", u"Участок.Уклон", u"Канал.Ширина",
        u"Точка.Отметка", u"Футляр.Длина 2D", u"Общее.Сообщение ОК", u"Нижняя.Отметка низа"}) {
    RvDbNetworkLabel::LayoutData& context = label.layout_data;
    context.reset();
    context.label = &label;
    context.network = net;
    if (label.type() == RvDbNetworkLabel::kLabelIntersection) label.initIntersectionLayoutData(net);
    COleVariant value;
    RvDbNetworkLabel::layout_FeatureGetValue(&context, key, value, nullptr);
    AcGePoint2d point;
    for (unsigned int number : {1u, 20u, 21u, 22u}) {
      RvDbNetworkLabel::layout_FeatureGetLocation(&context, number, point, nullptr);
    }
    AcGeVector2d direction;
    RvDbNetworkLabel::layout_FeatureGetDirection(&context, direction);
    context.reset();
  }
  fileAgain(label, db);
}

inline void askCasing(RvDbCase& casing, RvDbNet& net) {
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
  casing.tooltip(u"<[Футляр.Длина 3D(Uhm|P3)]>", AcGePoint3d(5, 1, 0));
  fileAgain(casing, nullptr);
}

inline void askLabelSet(const RvDbNetworkLabelSet& set, AcDbDatabase* db) {
  for (int i = -1; i <= set.labelCount(); ++i) set.labelAt(i);
  for (int i = -1; i <= set.referenceCount(); ++i) set.referenceAt(i);
  fileAgain(set, db);
}

}  // namespace rvntlabelsexercise

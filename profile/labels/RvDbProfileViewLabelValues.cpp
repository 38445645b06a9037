// The values, anchors and direction a profile view label publishes to its label style.
#include <cmath>
#include <memory>

#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewLabel.h"
#include "RvPfObjectsApp.h"
#include "RvPfOpenedProfile.h"
#include "RvPfStyleManager.h"
#include "RvPfViewLabelFields.h"
#include "RvStFeatureData.h"
#include "RvStValue.h"
#include "RvStValueStation.h"
#include "dbapserv.h"
#include "rvstDrawingSettings.h"
#include "rvstValueFactory.h"

namespace rvpfviewlabel {

constexpr double kNoElevation = -1e20;

struct FieldDecl {
  int kind;
  const ACHAR* name;
};

// The values of a station-elevation label, in the order the style editor offers them.
constexpr FieldDecl kStationElevationFields[] = {
    {RvSt::kValueStation, u"Пикет точки вставки"},
    {RvSt::kValueElevation, u"Отметка точки вставки"},
    {RvSt::kValueString, u"Название Профиля 1"},
    {RvSt::kValueElevation, u"Отметка Профиля 1"},
    {RvSt::kValueString, u"Название Профиля 2"},
    {RvSt::kValueElevation, u"Отметка Профиля 2"},
    {RvSt::kValueElevation, u"Разность отметок Профиль 1 - Профиль 2"},
    {RvSt::kValueElevation, u"Разность отметок Профиль 2 - Профиль 1"},
    {RvSt::kValueString, u"Номер ИГЭ"},
};

// The values of a two-point label.
constexpr FieldDecl kDepthFields[] = {
    {RvSt::kValueStation, u"Пикет Точки 1"},
    {RvSt::kValueElevation, u"Отметка Точки 1"},
    {RvSt::kValueStation, u"Пикет Точки 2"},
    {RvSt::kValueElevation, u"Отметка Точки 2"},
    {RvSt::kValueGrade, u"Уклон между Точкой 1 и Точкой 2"},
    {RvSt::kValueDistance, u"Длина горизонтальной проекции"},
    {RvSt::kValueDistance, u"Длина уклона"},
    {RvSt::kValueElevation, u"Разность отметок Точка 1 - Точка 2"},
    {RvSt::kValueElevation, u"Разность отметок Точка 2 - Точка 1"},
};

template <size_t N>
void declareFields(RvStFeatureData& data, const FieldDecl (&fields)[N]) {
  for (const FieldDecl& field : fields) data.valueAppend(rvstDefaultValue(field.kind, field.name), 1, 0, 0);
}

void beginDeclaration(RvStFeatureData& data, const RvDbProfileViewLabel::LayoutData* context) {
  data.removeAll();
  data.setFeatureGetLocationFunc({&RvDbProfileViewLabel::layout_FeatureGetLocation, context});
  data.setFeatureGetValueFunc({&RvDbProfileViewLabel::layout_FeatureGetValue, context});
  data.setFeatureGetDirectionFunc({&RvDbProfileViewLabel::layout_FeatureGetDirection, context});
}

void attachExpressions(RvStFeatureData& data, RvPf::StyleType type) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return;
  const AcDbObjectId storage = RvPfStyleManager().styleExpressionStorage(type, db);
  if (!storage.isNull()) data.expressionStorageAttach(storage);
}

int putNumber(COleVariant& value, double number) {
  value = COleVariant(number);
  return 1;
}

int putText(COleVariant& value, const CString& text) {
  value = COleVariant(text);
  return 1;
}

// The station through the view's alignment; without one the plain station in the field's format.
int putStation(COleVariant& value, double station, const RvDbProfileView& view, const RvStValue* format) {
  RvDbAlignment* alignment = view.alignment();
  if (alignment != nullptr) {
    const CString text = rvdbStationToString(station, alignment, false, const_cast<RvStValue*>(format));
    alignment->close();
    return putText(value, text);
  }
  const auto* stationFormat = dynamic_cast<const RvStValueStation*>(format);
  if (stationFormat != nullptr) return putText(value, stationFormat->valueString(station));
  const std::unique_ptr<RvStValue> plain(rvstDefaultValue(RvSt::kValueStation));
  return putText(value, plain->valueString(station));
}

using rvpflabel::OpenedProfile;

double elevationOf(const RvDbProfile* profile, double station) {
  return profile != nullptr ? profile->elevationAt(station) : kNoElevation;
}

int putElevation(COleVariant& value, double elevation) {
  if (elevation == kNoElevation) return 0;
  return putNumber(value, elevation);
}

// Rounded first minus rounded second; no value when either has none.
int putDifference(COleVariant& value, double first, double second) {
  if (first == kNoElevation || second == kNoElevation) return 0;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  const double a = rvstRoundProfileElevation(first, db);
  const double b = rvstRoundProfileElevation(second, db);
  if (a == kNoElevation || b == kNoElevation) return 0;
  return putNumber(value, a - b);
}

int geologyName(COleVariant& value, const RvDbProfileView& view, const AcGePoint2d& point, AcDbObject* label) {
  AcDbObjectId geology;
  RvDbAlignment* alignment = view.alignment();
  if (alignment != nullptr) {
    geology = alignment->geologyExtendedDataId();
    alignment->close();
  }
  RvPfObjectsApp* app = rvpfObjectsApp();
  const CString name = app != nullptr ? app->geologyElementNameByPoint(geology, point, label) : CString();
  return putText(value, name);
}

int stationElevationValue(const ViewLabelSubject& label, const RvDbProfileView& view, const CString& name,
                          COleVariant& value, const RvStValue* format) {
  const RvStPlacement& place = *label.placement;
  const double station = place.station();
  if (name == u"Пикет точки вставки") return putStation(value, station, view, format);
  if (name == u"Отметка точки вставки") return putNumber(value, place.elevation());
  if (name == u"Номер ИГЭ") return geologyName(value, view, AcGePoint2d(station, place.elevation()), label.labelObject);
  const OpenedProfile first(label.profile1);
  const OpenedProfile second(label.profile2);
  if (name == u"Название Профиля 1") return first.get() != nullptr ? putText(value, first.get()->name()) : 0;
  if (name == u"Название Профиля 2") return second.get() != nullptr ? putText(value, second.get()->name()) : 0;
  const double e1 = elevationOf(first.get(), station);
  const double e2 = elevationOf(second.get(), station);
  if (name == u"Отметка Профиля 1") return putElevation(value, e1);
  if (name == u"Отметка Профиля 2") return putElevation(value, e2);
  if (name == u"Разность отметок Профиль 1 - Профиль 2") return putDifference(value, e1, e2);
  if (name == u"Разность отметок Профиль 2 - Профиль 1") return putDifference(value, e2, e1);
  return 0;
}

int depthValue(const ViewLabelSubject& label, const RvDbProfileView& view, const CString& name, COleVariant& value,
               const RvStValue* format) {
  const AcGePoint2d start = label.placement->startPoint();
  const AcGePoint2d end = label.placement->endPoint();
  const double dx = end.x - start.x;
  const double dy = end.y - start.y;
  if (name == u"Пикет Точки 1") return putStation(value, start.x, view, format);
  if (name == u"Отметка Точки 1") return putNumber(value, start.y);
  if (name == u"Пикет Точки 2") return putStation(value, end.x, view, format);
  if (name == u"Отметка Точки 2") return putNumber(value, end.y);
  // Two points on one station have no grade.
  if (name == u"Уклон между Точкой 1 и Точкой 2") return dx != 0.0 ? putNumber(value, dy / dx) : 0;
  if (name == u"Длина горизонтальной проекции") return putNumber(value, dx);
  if (name == u"Длина уклона") return putNumber(value, std::hypot(dx, dy));
  if (name == u"Разность отметок Точка 1 - Точка 2") return putNumber(value, start.y - end.y);
  if (name == u"Разность отметок Точка 2 - Точка 1") return putNumber(value, end.y - start.y);
  return 0;
}

void declareStationElevationValues(RvStFeatureData& data) { declareFields(data, kStationElevationFields); }

void declareDepthValues(RvStFeatureData& data) { declareFields(data, kDepthFields); }

int subjectValue(const ViewLabelSubject& label, const RvDbProfileView& view, const CString& name, COleVariant& value,
                 const RvStValue* format) {
  if (label.placement == nullptr) return 0;
  if (label.type == RvDbProfileViewLabel::kTypeStationElevation) {
    return stationElevationValue(label, view, name, value, format);
  }
  if (label.type == RvDbProfileViewLabel::kTypeDepth) return depthValue(label, view, name, value, format);
  return 0;
}

int subjectLocation(const ViewLabelSubject& label, RvDbProfileView& view, unsigned int number, AcGePoint2d& point) {
  if (label.placement == nullptr) return 0;
  auto* entity = static_cast<AcDbEntity*>(&view);
  const RvStPlacement& place = *label.placement;
  switch (number) {
    case RvPfViewLabelLocation::kInsertion:
    case RvPfViewLabelLocation::kAnchor: point = place.locationFromPlacement(entity); return 1;
    case RvPfViewLabelLocation::kStart: point = place.startLocationFromPlacement(entity); return 1;
    case RvPfViewLabelLocation::kEnd: point = place.endLocationFromPlacement(entity); return 1;
    case RvPfViewLabelLocation::kMiddle: {
      const AcGePoint2d a = place.startLocationFromPlacement(entity);
      const AcGePoint2d b = place.endLocationFromPlacement(entity);
      point = AcGePoint2d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
      return 1;
    }
    // An anchor these labels do not declare: nothing to place there.
    default: return 0;
  }
}

int subjectDirection(const ViewLabelSubject& label, RvDbProfileView& view, AcGeVector2d& direction) {
  if (label.placement == nullptr) return 0;
  if (label.type == RvDbProfileViewLabel::kTypeStationElevation) {
    direction = AcGeVector2d(1.0, 0.0);
    return 1;
  }
  if (label.type != RvDbProfileViewLabel::kTypeDepth) return 0;
  direction = label.placement->directionFromPlacement(static_cast<AcDbEntity*>(&view));
  return 1;
}

}  // namespace rvpfviewlabel

namespace {

// The label being drawn, as the shared callbacks read it.
rvpfviewlabel::ViewLabelSubject drawnViewLabel(const RvDbProfileViewLabel& label) {
  rvpfviewlabel::ViewLabelSubject subject;
  subject.type = label.type();
  subject.placement = &label.placement();
  subject.profile1 = label.profile1();
  subject.profile2 = label.profile2();
  subject.labelObject = const_cast<RvDbProfileViewLabel*>(&label);
  return subject;
}

}  // namespace

void RvDbProfileViewLabel::connectToLabelStyleDataStationElevation(RvStFeatureData& data, const LayoutData* context) {
  rvpfviewlabel::beginDeclaration(data, context);
  rvpfviewlabel::declareStationElevationValues(data);
  data.locationAppend(u"Точка вставки", RvPfViewLabelLocation::kInsertion, true);
  rvpfviewlabel::attachExpressions(data, RvPf::kStyleViewLabelStationElevation);
}

void RvDbProfileViewLabel::connectToLabelDataStyleDepth(RvStFeatureData& data, const LayoutData* context) {
  rvpfviewlabel::beginDeclaration(data, context);
  rvpfviewlabel::declareDepthValues(data);
  data.locationAppend(u"Начальная точка", RvPfViewLabelLocation::kStart, false);
  data.locationAppend(u"Середина отрезка", RvPfViewLabelLocation::kMiddle, false);
  data.locationAppend(u"Конечная точка", RvPfViewLabelLocation::kEnd, false);
  data.locationAppend(u"Точка привязки", RvPfViewLabelLocation::kAnchor, true);
  rvpfviewlabel::attachExpressions(data, RvPf::kStyleViewLabelDepth);
}

int RvDbProfileViewLabel::layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                                 const RvStValue* format) {
  if (!labelDrawn(context)) return 0;
  return rvpfviewlabel::subjectValue(drawnViewLabel(*context->label), *context->view, name, value, format);
}

int RvDbProfileViewLabel::layout_FeatureGetLocation(const LayoutData* context, unsigned int number, AcGePoint2d& point,
                                                    const RvRsLabelEntity*) {
  if (!labelDrawn(context)) return 0;
  return rvpfviewlabel::subjectLocation(drawnViewLabel(*context->label), *context->view, number, point);
}

int RvDbProfileViewLabel::layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction) {
  if (!labelDrawn(context)) return 0;
  return rvpfviewlabel::subjectDirection(drawnViewLabel(*context->label), *context->view, direction);
}

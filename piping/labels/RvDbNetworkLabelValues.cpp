// The network label while it is resolved: the label context, the declarations of each kind's values and
// locations, and the value, location and direction callbacks; the vertex inscriptions' and the casing
// tooltip's compositions through the same context.
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <memory>

#include "RvDbCase.h"
#include "RvDbChannel.h"
#include "RvDbLabelStyle.h"
#include "RvDbNet.h"
#include "RvDbNetworkLabel.h"
#include "RvDbSegmentInfo.h"
#include "RvDbVertex.h"
#include "RvNtStyleManager.h"
#include "RvNtVertexFields.h"
#include "RvStFeatureData.h"
#include "RvStFeatureDataProvider.h"
#include "RvStLayoutBinding.h"
#include "RvStValueTypes.h"
#include "dbapserv.h"
#include "rvstContent.h"
#include "rvstValueFactory.h"
#include "rvutNumbers.h"

namespace rvntlabelvalues {

using RvSt::ValueType;

struct NtFieldDecl {
  int kind;
  const ACHAR* name;
};

constexpr double kNoValue = RvDbNetworkLabel::kNoValue;

constexpr NtFieldDecl kGeneralFields[] = {
    {RvSt::kValueString, u"Сеть.Тип"},        {RvSt::kValueString, u"Сеть.Имя"},
    {RvSt::kValueString, u"Сеть.Описание"},   {RvSt::kValueDistance, u"Сеть.Длина 2D"},
    {RvSt::kValueDistance, u"Сеть.Длина 3D"}, {RvSt::kValueString, u"Сеть.Статус"},
    {RvSt::kValueString, u"Сеть.Вид"},
};

constexpr NtFieldDecl kVertexFields[] = {
    {RvSt::kValueInteger, u"Вершина.Номер"},
    {RvSt::kValueString, u"Вершина.Пользовательский номер"},
    {RvSt::kValueString, u"Вершина.Префикс"},
    {RvSt::kValueString, u"Вершина.Тип"},
    {RvSt::kValueAngle, u"Вершина.Угол поворота"},
    {RvSt::kValueString, u"Вершина.Сторона поворота"},
    {RvSt::kValueInteger, u"Вершина.Подключения"},
    {RvSt::kValueStation, u"Вершина.Пикет"},
    {RvSt::kValueElevation, u"Вершина.Входная отметка"},
    {RvSt::kValueElevation, u"Вершина.Выходная отметка"},
    {RvSt::kValueElevation, u"Вершина.Входная отметка соединения"},
    {RvSt::kValueElevation, u"Вершина.Выходная отметка соединения"},
    {RvSt::kValueElevation, u"Вершина.Отметка дна колодца"},
    {RvSt::kValueDistance, u"Вершина.Расстояние от начала"},
    {RvSt::kValueDistance, u"Вершина.Расстояние от предыдущей"},
    {RvSt::kValueElevation, u"Вершина.Черная отметка"},
    {RvSt::kValueElevation, u"Вершина.Красная отметка"},
};

constexpr NtFieldDecl kSegmentFields[] = {
    {RvSt::kValueDistance, u"Участок.Длина 2D"},
    {RvSt::kValueDistance, u"Участок.Длина 3D"},
    {RvSt::kValueElevation, u"Участок.Отметка начала"},
    {RvSt::kValueElevation, u"Участок.Отметка конца"},
    {RvSt::kValueGrade, u"Участок.Уклон"},
    {RvSt::kValueString, u"Труба.Тип трубы"},
    {RvSt::kValueDistance, u"Труба.Внутренний диаметр"},
    {RvSt::kValueDistance, u"Труба.Наружный диаметр"},
    {RvSt::kValueDistance, u"Труба.Условный диаметр"},
    {RvSt::kValueDistance, u"Труба.Толщина стенки"},
    {RvSt::kValueString, u"Труба.ГОСТ"},
    {RvSt::kValueString, u"Труба.Обозначение"},
    {RvSt::kValueString, u"Труба.Тэг 1"},
    {RvSt::kValueString, u"Труба.Тэг 2"},
    {RvSt::kValueString, u"Труба.Тэг 3"},
    {RvSt::kValueDistance, u"Канал.Ширина"},
    {RvSt::kValueDistance, u"Канал.Высота"},
    {RvSt::kValueDistance, u"Канал.Толщина"},
};

constexpr NtFieldDecl kPointFields[] = {
    {RvSt::kValueStation, u"Точка.Пикет"},
    {RvSt::kValueElevation, u"Точка.Отметка"},
    {RvSt::kValueElevation, u"Точка.Отметка верха"},
    {RvSt::kValueElevation, u"Точка.Отметка шелыги"},
    {RvSt::kValueElevation, u"Точка.Отметка оси"},
    {RvSt::kValueElevation, u"Точка.Отметка лотка"},
    {RvSt::kValueElevation, u"Точка.Отметка низа"},
    {RvSt::kValueElevation, u"Точка.Черная отметка"},
    {RvSt::kValueElevation, u"Точка.Красная отметка"},
};

constexpr NtFieldDecl kCaseFields[] = {
    {RvSt::kValueDistance, u"Футляр.Длина 2D"},
    {RvSt::kValueDistance, u"Футляр.Длина 3D"},
    {RvSt::kValueString, u"Футляр.Тип трубы"},
    {RvSt::kValueDistance, u"Футляр.Внутренний диаметр"},
    {RvSt::kValueDistance, u"Футляр.Наружный диаметр"},
    {RvSt::kValueDistance, u"Футляр.Условный диаметр"},
    {RvSt::kValueDistance, u"Футляр.Толщина стенки"},
    {RvSt::kValueString, u"Футляр.ГОСТ"},
    {RvSt::kValueString, u"Футляр.Обозначение"},
    {RvSt::kValueString, u"Футляр.Тэг 1"},
    {RvSt::kValueString, u"Футляр.Тэг 2"},
    {RvSt::kValueString, u"Футляр.Тэг 3"},
};

constexpr NtFieldDecl kIntersectionFields[] = {
    {RvSt::kValueElevation, u"Общее.Нормативное расстояние"},
    {RvSt::kValueElevation, u"Общее.Разность отметок"},
    {RvSt::kValueString, u"Общее.Сообщение ОК"},
    {RvSt::kValueString, u"Общее.Сообщение о нарушении"},
    {RvSt::kValueString, u"Верхняя.Тип"},
    {RvSt::kValueString, u"Верхняя.Имя"},
    {RvSt::kValueElevation, u"Верхняя.Отметка верха"},
    {RvSt::kValueElevation, u"Верхняя.Отметка низа"},
    {RvSt::kValueString, u"Нижняя.Тип"},
    {RvSt::kValueString, u"Нижняя.Имя"},
    {RvSt::kValueElevation, u"Нижняя.Отметка верха"},
    {RvSt::kValueElevation, u"Нижняя.Отметка низа"},
};

// The point elevations by key, in the order of their kinds.
constexpr const ACHAR* kPointElevationKeys[] = {
    u"Точка.Отметка",     u"Точка.Отметка верха", u"Точка.Отметка шелыги",
    u"Точка.Отметка оси", u"Точка.Отметка лотка", u"Точка.Отметка низа",
};

template <size_t N>
void declareFields(RvStFeatureData& data, const NtFieldDecl (&fields)[N]) {
  for (const NtFieldDecl& field : fields) data.valueAppend(rvstDefaultValue(field.kind, field.name), 1, 0, 0);
}

using NtLabelContext = RvDbNetworkLabel::LayoutData;

void beginDeclaration(RvStFeatureData& data, const NtLabelContext* context) {
  data.clearData();
  data.setFeatureGetValueFunc({&RvDbNetworkLabel::layout_FeatureGetValue, context});
  data.setFeatureGetDataObjectInfoFunc({&RvDbNetworkLabel::layout_FeatureGetDataObjectInfo, context});
  data.setFeatureGetLocationFunc({&RvDbNetworkLabel::layout_FeatureGetLocation, context});
  data.setFeatureGetDirectionFunc({&RvDbNetworkLabel::layout_FeatureGetDirection, context});
}

void endDeclaration(RvStFeatureData& data, RvNt::StyleType type) {
  data.locationAppend(u"Точка вставки", RvDbNetworkLabel::kLocationInsertion, true);
  if (type == RvNt::kStyleNetworkLabelSegment) {
    data.locationAppend(u"Участок - Начало", RvDbNetworkLabel::kLocationSegmentStart, false);
    data.locationAppend(u"Участок - Середина", RvDbNetworkLabel::kLocationSegmentMiddle, false);
    data.locationAppend(u"Участок - Конец", RvDbNetworkLabel::kLocationSegmentEnd, false);
  }
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return;
  const AcDbObjectId storage = RvNtStyleManager().styleExpressionStorage(type, db);
  if (!storage.isNull()) data.expressionStorageAttach(storage);
}

int putNumber(COleVariant& value, double number) {
  value = COleVariant(number);
  return 1;
}

int putInteger(COleVariant& value, int number) {
  value = COleVariant(static_cast<LONG>(number));
  return 1;
}

int putText(COleVariant& value, const CString& text) {
  value = COleVariant(text);
  return 1;
}

// No value for the no-value marker.
int putMeasure(COleVariant& value, double number) { return number == kNoValue ? 0 : putNumber(value, number); }

// ---- the feature of the context ----

// The vertex at the placement's index; null outside the vertex list.
RvDbVertex* placedVertex(const RvDbNet& net, const RvDbNetworkLabel& label) {
  const int index = label.placement().vertexIndex();
  return index >= 0 && index < net.numVerts() ? net.vertex(index) : nullptr;
}

// The segment under the placement's parameter (the last vertex's giving the last segment); -1 for none.
int placedSegmentIndex(const RvDbNet& net, const RvDbNetworkLabel& label) {
  const double param = label.placement().param();
  // Before the start there is no segment (truncation would give the first).
  if (!std::isfinite(param) || param < 0.0 || param > INT_MAX) return -1;
  int i = static_cast<int>(std::trunc(param));
  const int n = net.numVerts();
  if (i == n - 1) --i;
  if (i < 0 || i >= n - 1) return -1;
  return net.segmentInfo(i) != nullptr ? i : -1;
}

const RvDbCase* placedCase(const RvDbNet& net, const RvDbNetworkLabel& label) {
  const int index = label.placement().elementIndex();
  return index != INT_MIN ? net.findCase(std::abs(index)) : nullptr;
}

// ---- values by kind: 1 answered, 0 no value ----

int generalValue(const CString& name, COleVariant& value, const RvDbNet& net, const RvDbNetworkLabel* label,
                 bool& known) {
  known = true;
  if (name == u"Сеть.Тип") return putText(value, net.typeNet());
  if (name == u"Сеть.Имя") return putText(value, net.uniqueName());
  if (name == u"Сеть.Описание") return putText(value, net.description());
  if (name == u"Сеть.Длина 2D") {
    double length = 0.0;
    for (int i = 0; i < net.numSegments(); ++i) length += net.segmentInfo(i)->length2d();
    return putNumber(value, length);
  }
  if (name == u"Сеть.Длина 3D") return putNumber(value, net.length3d());
  if (name == u"Сеть.Статус") return putText(value, net.netStatus());
  if (name == u"Сеть.Вид") return putText(value, net.netTraceType());
  if (name == u"Сеть.Парам") return label != nullptr ? putNumber(value, label->placement().param()) : 0;
  known = false;
  return 0;
}

int vertexValue(const CString& name, COleVariant& value, const RvDbVertex& v) {
  if (name == u"Вершина.Номер") return putInteger(value, v.vertexNumber());
  if (name == u"Вершина.Пользовательский номер") {
    const CString& text = v.textVertexNumberString();
    return putText(value, text.IsEmpty() ? rvutIntToStr(v.vertexNumber(), 0) : text);
  }
  if (name == u"Вершина.Префикс") return putText(value, v.prefix());
  if (name == u"Вершина.Тип") return putText(value, RvDbVertex::textTypeVertexNumber(v.typeVertexNumber()));
  if (name == u"Вершина.Угол поворота") return putMeasure(value, v.rotationAngle());
  if (name == u"Вершина.Сторона поворота") return putText(value, v.turnSide());
  if (name == u"Вершина.Подключения") return putInteger(value, v.numJoinNet());
  if (name == u"Вершина.Пикет") return putMeasure(value, v.station());
  if (name == u"Вершина.Входная отметка") return putMeasure(value, v.elevationIn(0));
  if (name == u"Вершина.Выходная отметка") return putMeasure(value, v.elevationOut(0));
  if (name == u"Вершина.Входная отметка соединения") return putMeasure(value, v.elevationIn(1));
  if (name == u"Вершина.Выходная отметка соединения") return putMeasure(value, v.elevationOut(1));
  // A vertex kind without a bottom has none to show.
  if (name == u"Вершина.Отметка дна колодца") return putMeasure(value, v.zBottom(0));
  if (name == u"Вершина.Расстояние от начала") return putNumber(value, v.distanceFromStart());
  if (name == u"Вершина.Расстояние от предыдущей") return putNumber(value, v.distanceFromPrevious());
  if (name == u"Вершина.Черная отметка") return putNumber(value, v.zBlackTop());
  if (name == u"Вершина.Красная отметка") return putNumber(value, v.zRedTop());
  return 0;
}

int segmentValue(const CString& name, COleVariant& value, const RvDbSegmentInfo& s) {
  if (name == u"Участок.Длина 2D") return putNumber(value, s.length2d());
  if (name == u"Участок.Длина 3D") return putNumber(value, s.length3d());
  if (name == u"Участок.Отметка начала") return putNumber(value, s.zInStartOfSegment());
  if (name == u"Участок.Отметка конца") return putNumber(value, s.zInEndOfSegment());
  // The grade as the element table shows it: the bias is the pipe's angle.
  if (name == u"Участок.Уклон") return putNumber(value, -std::tan(s.bias()));
  if (name == u"Труба.Тип трубы") return putText(value, s.typePipe());
  if (name == u"Труба.ГОСТ") return putText(value, s.pipeGost());
  if (name == u"Труба.Обозначение") return putText(value, s.pipeName());
  if (name == u"Труба.Тэг 1") return putText(value, s.pipeTag1());
  if (name == u"Труба.Тэг 2") return putText(value, s.pipeTag2());
  if (name == u"Труба.Тэг 3") return putText(value, s.pipeTag3());
  if (name == u"Труба.Изоляция") return putText(value, s.pipeIsolation());
  const bool inner = name == u"Труба.Внутренний диаметр", outer = name == u"Труба.Наружный диаметр";
  const bool conditional = name == u"Труба.Условный диаметр", wall = name == u"Труба.Толщина стенки";
  if (inner || outer || conditional || wall) {
    // A cable has no pipe to measure.
    if (s.typePipe().IsEmpty() && s.pipeName().IsEmpty()) return 0;
    if (inner) return putMeasure(value, s.pipeDiam());
    if (outer) return s.pipeDiam() == kNoValue ? 0 : putMeasure(value, 2.0 * s.wallWidth() + s.pipeDiam());
    if (conditional) return putMeasure(value, s.pipeDiameterConditional());
    return putMeasure(value, s.wallWidth());
  }
  const bool width = name == u"Канал.Ширина", height = name == u"Канал.Высота", thick = name == u"Канал.Толщина";
  if (width || height || thick) {
    if (!s.isInChannel()) return 0;
    const RvDbChannel& channel = s.getChannel();
    return putNumber(value, width ? channel.width() : height ? channel.height() : channel.thickness());
  }
  return 0;
}

int pointValue(const CString& name, COleVariant& value, const RvDbNet& net, double param) {
  if (name == u"Точка.Пикет") return putMeasure(value, net.station(param));
  if (name == u"Точка.Черная отметка") return putMeasure(value, net.elevationBlack(param));
  if (name == u"Точка.Красная отметка") return putMeasure(value, net.elevationRed(param));
  for (int kind = 0; kind < static_cast<int>(std::size(kPointElevationKeys)); ++kind) {
    if (name != kPointElevationKeys[kind]) continue;
    AcGePoint3d at;
    if (net.getPointAtParam(param, at) != Acad::eOk) return 0;
    return putMeasure(value, net.elevation(at, static_cast<RvNt::ElevationType>(kind)));
  }
  return 0;
}

int caseValue(const CString& name, COleVariant& value, const RvDbCase& c) {
  if (name == u"Футляр.Длина 2D") return putNumber(value, c.length2d());
  if (name == u"Футляр.Длина 3D") return putNumber(value, c.length3d());
  if (name == u"Футляр.Тип трубы") return putText(value, c.typePipe());
  if (name == u"Футляр.Внутренний диаметр") return putNumber(value, c.diameterInner());
  if (name == u"Футляр.Наружный диаметр") return putNumber(value, c.diameterOuter());
  if (name == u"Футляр.Условный диаметр") return putNumber(value, c.diameterConditional());
  if (name == u"Футляр.Толщина стенки") return putNumber(value, c.wallWidth());
  if (name == u"Футляр.ГОСТ") return putText(value, c.pipeGost());
  if (name == u"Футляр.Обозначение") return putText(value, c.pipeName());
  if (name == u"Футляр.Тэг 1") return putText(value, c.tag1());
  if (name == u"Футляр.Тэг 2") return putText(value, c.tag2());
  if (name == u"Футляр.Тэг 3") return putText(value, c.tag3());
  return 0;
}

int intersectionValue(const NtLabelContext& context, const CString& name, COleVariant& value,
                      const RvDbNetworkLabel& label) {
  const RvDbNet* upper = context.upperNetwork;
  const RvDbNet* lower = context.lowerNetwork;
  if (upper == nullptr || lower == nullptr) return 0;
  const bool crossed = context.lowerParam != kNoValue;
  if (name == u"Общее.Нормативное расстояние") return putNumber(value, label.deltaStandard());
  const bool difference = name == u"Общее.Разность отметок", ok = name == u"Общее.Сообщение ОК",
             violation = name == u"Общее.Сообщение о нарушении";
  if (difference || ok || violation) {
    double delta = kNoValue;
    if (crossed) {
      const double bottom = upper->elevationBottom(context.upperParam, true);
      const double top = lower->elevationTop(context.lowerParam, true);
      if (bottom != kNoValue && top != kNoValue) delta = bottom - top;
    }
    // Exactly one message shows: a clear distance of the standard is no violation.
    const bool error = delta == kNoValue || delta < label.deltaStandard() || delta < 0.0;
    if (difference) return putMeasure(value, delta);
    if (ok) return error ? 0 : putText(value, u"ОК");
    return error ? putText(value, u"НАРУШЕНИЕ!") : 0;
  }
  if (name == u"Верхняя.Тип") return putText(value, upper->typeNet());
  if (name == u"Верхняя.Имя") return putText(value, upper->uniqueName());
  if (name == u"Верхняя.Отметка верха") return putMeasure(value, upper->elevationTop(context.upperParam, true));
  if (name == u"Верхняя.Отметка низа") return putMeasure(value, upper->elevationBottom(context.upperParam, true));
  if (name == u"Верхняя.Парам") return putNumber(value, context.upperParam);
  if (name == u"Нижняя.Тип") return putText(value, lower->typeNet());
  if (name == u"Нижняя.Имя") return putText(value, lower->uniqueName());
  if (name == u"Нижняя.Отметка верха")
    return crossed ? putMeasure(value, lower->elevationTop(context.lowerParam, true)) : 0;
  if (name == u"Нижняя.Отметка низа")
    return crossed ? putMeasure(value, lower->elevationBottom(context.lowerParam, true)) : 0;
  if (name == u"Нижняя.Парам") return putMeasure(value, context.lowerParam);
  return 0;
}

}  // namespace rvntlabelvalues

using namespace rvntlabelvalues;

void RvDbNetworkLabel::LayoutData::reset() {
  if (otherOpened != nullptr) otherOpened->close();
  *this = LayoutData();
}

// ---- declarations ----

void RvDbNetworkLabel::connectToLabelDataGeneral(RvStFeatureData& data, const LayoutData* context) {
  beginDeclaration(data, context);
  declareFields(data, kGeneralFields);
}

void RvDbNetworkLabel::connectToLabelStyleDataVertex(RvStFeatureData& data, const LayoutData* context) {
  connectToLabelDataGeneral(data, context);
  declareFields(data, kVertexFields);
  endDeclaration(data, RvNt::kStyleNetworkLabelVertex);
}

void RvDbNetworkLabel::connectToLabelStyleDataSegment(RvStFeatureData& data, const LayoutData* context) {
  connectToLabelDataGeneral(data, context);
  declareFields(data, kSegmentFields);
  endDeclaration(data, RvNt::kStyleNetworkLabelSegment);
}

void RvDbNetworkLabel::connectToLabelStyleDataPointOn(RvStFeatureData& data, const LayoutData* context) {
  connectToLabelDataGeneral(data, context);
  declareFields(data, kPointFields);
  endDeclaration(data, RvNt::kStyleNetworkLabelPointOn);
}

void RvDbNetworkLabel::connectToLabelStyleDataCase(RvStFeatureData& data, const LayoutData* context) {
  connectToLabelDataGeneral(data, context);
  declareFields(data, kCaseFields);
  endDeclaration(data, RvNt::kStyleNetworkLabelCase);
}

void RvDbNetworkLabel::connectToLabelStyleDataIntersection(RvStFeatureData& data, const LayoutData* context) {
  beginDeclaration(data, context);
  declareFields(data, kIntersectionFields);
  endDeclaration(data, RvNt::kStyleNetworkLabelIntersection);
}

void RvDbNetworkLabel::connectToLabelStyle(RvDbLabelStyle* style) {
  if (style == nullptr) return;
  RvStFeatureData& data = style->featureData();
  switch (RvNtStyleManager().styleType(style->objectId())) {
    case RvNt::kStyleNetworkLabelVertex: connectToLabelStyleDataVertex(data, nullptr); break;
    case RvNt::kStyleNetworkLabelSegment: connectToLabelStyleDataSegment(data, nullptr); break;
    case RvNt::kStyleNetworkLabelPointOn: connectToLabelStyleDataPointOn(data, nullptr); break;
    case RvNt::kStyleNetworkLabelCase: connectToLabelStyleDataCase(data, nullptr); break;
    case RvNt::kStyleNetworkLabelIntersection: connectToLabelStyleDataIntersection(data, nullptr); break;
    default: break;
  }
}

// ---- drawing context ----

void RvDbNetworkLabel::initLabelDraw(RvDbLabelStyle*, AcDbEntity* labelled) {
  layout_data.reset();
  layout_data.label = this;
  layout_data.network = RvDbNet::cast(labelled);
  if (mFields.kind == kLabelIntersection) initIntersectionLayoutData(layout_data.network);
}

void RvDbNetworkLabel::endLabelDraw(RvDbLabelStyle*, AcDbEntity*) { layout_data.reset(); }

std::unique_ptr<RvStLayoutBinding> RvDbNetworkLabel::bindLabelDraw(RvDbLabelStyle* style) {
  return std::make_unique<RvStLayoutBinding>(style->layout(), layout_data);
}

void RvDbNetworkLabel::initIntersectionLayoutData(RvDbNet* network) {
  initIntersectionLayoutData(layout_data, network);
}

void RvDbNetworkLabel::initIntersectionLayoutData(LayoutData& context, RvDbNet* network) const {
  context.upperNetwork = nullptr;
  context.lowerNetwork = nullptr;
  if (mFields.otherNet.isNull() || network == nullptr) return;
  AcDbObject* object = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(object, mFields.otherNet, AcDb::kForRead);
  if (es == Acad::eWasOpenForWrite) es = acdbOpenObject(object, mFields.otherNet, AcDb::kForNotify);
  if (es != Acad::eOk || object == nullptr) return;
  RvDbNet* other = RvDbNet::cast(object);
  if (other == nullptr) {
    object->close();
    return;
  }
  if (context.otherOpened != nullptr) context.otherOpened->close();
  context.otherOpened = other;
  const double param = placement().param();
  const double otherParam = mFields.otherNetParam;
  const bool otherAbove = otherParam != kNoValue && !network->isUpperAtCrossing(param, other, otherParam);
  if (otherAbove) {
    context.upperNetwork = other;
    context.upperParam = otherParam;
    context.lowerNetwork = network;
    context.lowerParam = param;
    return;
  }
  context.upperNetwork = network;
  context.upperParam = param;
  context.lowerNetwork = other;
  context.lowerParam = otherParam;
}

// ---- callbacks ----

int RvDbNetworkLabel::layout_FeatureGetValue(const LayoutData* resolved, const CString& name, COleVariant& value,
                                             const RvStValue*) {
  if (resolved == nullptr) return 0;
  const LayoutData& context = *resolved;
  const RvDbNet* net = context.network;
  int kind = kLabelNone;
  if (context.vertex != nullptr) {
    kind = kLabelVertex;
    net = context.vertex->ownerNet();
    if (net == nullptr) return 0;
  } else {
    if (context.label == nullptr || net == nullptr) return 0;
    kind = context.label->mFields.kind;
  }
  bool known = false;
  const int general = generalValue(name, value, *net, context.label, known);
  if (known) return general;
  switch (kind) {
    case kLabelVertex: {
      const RvDbVertex* v = context.vertex != nullptr ? context.vertex : placedVertex(*net, *context.label);
      return v != nullptr ? vertexValue(name, value, *v) : 0;
    }
    case kLabelSegment: {
      const int i = placedSegmentIndex(*net, *context.label);
      return i >= 0 ? segmentValue(name, value, *net->segmentInfo(i)) : 0;
    }
    case kLabelPointOn: return pointValue(name, value, *net, context.label->placement().param());
    case kLabelCase: {
      const RvDbCase* casing = placedCase(*net, *context.label);
      return casing != nullptr ? caseValue(name, value, *casing) : 0;
    }
    case kLabelIntersection: return intersectionValue(context, name, value, *context.label);
    default: return 1;
  }
}

int RvDbNetworkLabel::layout_FeatureGetLocation(const LayoutData* resolved, unsigned int number, AcGePoint2d& point,
                                                const RvRsLabelEntity*) {
  if (resolved == nullptr || resolved->label == nullptr || resolved->network == nullptr) return 0;
  const LayoutData& context = *resolved;
  const RvDbNet& net = *context.network;
  const RvDbNetworkLabel& label = *context.label;
  if (number == kLocationInsertion) {
    if (label.mFields.kind == kLabelVertex) {
      const RvDbVertex* v = placedVertex(net, label);
      int index = -1;
      if (v == nullptr || !net.getVertexIndex(v->id(), index) || index < 0 || index >= net.numVerts()) return 0;
      return net.getPointAt(index, point);
    }
    point = label.placement().locationFromPlacement(context.network);
    return 1;
  }
  if (label.mFields.kind != kLabelSegment ||
      (number != kLocationSegmentStart && number != kLocationSegmentMiddle && number != kLocationSegmentEnd))
    return 0;
  const int i = placedSegmentIndex(net, label);
  if (i < 0) return 0;
  if (number == kLocationSegmentStart) return net.getPointAt(i, point);
  if (number == kLocationSegmentEnd) return net.getPointAt(i + 1, point);
  // Half the segment's plan length along the plan polyline.
  double from = 0.0, to = 0.0;
  AcGePoint3d middle;
  if (net.polyline().getDistAtParam(i, from) != Acad::eOk || net.polyline().getDistAtParam(i + 1, to) != Acad::eOk ||
      net.polyline().getPointAtDist((from + to) / 2.0, middle) != Acad::eOk)
    return 0;
  point.set(middle.x, middle.y);
  return 1;
}

int RvDbNetworkLabel::layout_FeatureGetDirection(const LayoutData* resolved, AcGeVector2d& direction) {
  if (resolved == nullptr || (resolved->label == nullptr && resolved->network == nullptr)) return 0;
  const LayoutData& context = *resolved;
  direction = AcGeVector2d::kXAxis;
  if (context.label == nullptr || context.network == nullptr) return 1;
  const RvDbNetworkLabel& label = *context.label;
  switch (label.mFields.kind) {
    case kLabelVertex: return 1;
    case kLabelCase:
      if (const RvDbCase* casing = placedCase(*context.network, label))
        direction = casing->directionAtParam(label.placement().elementParam(), label.placement().elementIndex() < 0);
      return 1;
    default: direction = label.placement().directionFromPlacement(context.network); return 1;
  }
}

int RvDbNetworkLabel::layout_FeatureGetDataObjectInfo(const LayoutData* context, AcDbObjectId& id) {
  const bool hasNetwork = context != nullptr && context->network != nullptr;
  id = hasNetwork ? context->network->objectId() : AcDbObjectId::kNull;
  return 1;
}

// ---- compositions of the network's own texts ----

CString rvntComposeVertexTemplate(const CString& templateText, const RvDbVertex& vertex) {
  RvDbNetworkLabel::LayoutData context;
  context.vertex = &vertex;
  context.network = vertex.ownerNet();
  RvStFeatureData fields;
  RvDbNetworkLabel::connectToLabelStyleDataVertex(fields, nullptr);
  const RvStLayoutBinding bound(fields, context);
  const RvStFeatureDataProvider provider(fields);
  return rvstContentToDisplay(templateText, &provider);
}

namespace rvntlabelvalues {
// The template composed with the declarations for the temporary label on the network, in a context of
// its own.
CString composeWithLabel(const CString& templateText, RvDbNetworkLabel& label, RvDbNet* net,
                         void (*declare)(RvStFeatureData&, const NtLabelContext*), RvDbNet* other = nullptr,
                         double otherParam = 0.0) {
  NtLabelContext context;
  context.network = net;
  context.label = &label;
  if (other != nullptr) {
    const double param = label.placement().param();
    const bool otherAbove = !net->isUpperAtCrossing(param, other, otherParam);
    context.upperNetwork = otherAbove ? other : net;
    context.upperParam = otherAbove ? otherParam : param;
    context.lowerNetwork = otherAbove ? net : other;
    context.lowerParam = otherAbove ? param : otherParam;
  }
  RvStFeatureData fields;
  declare(fields, nullptr);
  const RvStLayoutBinding bound(fields, context);
  const RvStFeatureDataProvider provider(fields);
  return rvstContentToDisplay(templateText, &provider);
}
}  // namespace rvntlabelvalues

CString RvDbNet::tooltip(const CString& templateText, double param) const {
  RvDbNet* net = const_cast<RvDbNet*>(this);
  RvDbNetworkLabel label(RvDbNetworkLabel::kLabelPointOn, objectId(), param, AcDbObjectId::kNull);
  return composeWithLabel(templateText, label, net, &RvDbNetworkLabel::connectToLabelStyleDataPointOn);
}

CString RvDbNet::tooltip(const CString& templateText, double param, RvDbNet* other, double otherParam) const {
  RvDbNet* net = const_cast<RvDbNet*>(this);
  if (other == nullptr) return tooltip(templateText, param);
  RvDbNetworkLabel label(objectId(), other->objectId(), param, otherParam, AcDbObjectId::kNull);
  return composeWithLabel(templateText, label, net, &RvDbNetworkLabel::connectToLabelStyleDataIntersection, other,
                          otherParam);
}

CString RvDbSegmentInfo::tooltip(const CString& templateText, double param) const {
  RvDbNet* net = mOwnerNet;
  if (net == nullptr) return templateText;
  RvDbNetworkLabel label(RvDbNetworkLabel::kLabelSegment, net->objectId(), param, AcDbObjectId::kNull);
  return composeWithLabel(templateText, label, net, &RvDbNetworkLabel::connectToLabelStyleDataSegment);
}

CString RvDbCase::tooltip(const CString& templateText, const AcGePoint3d& point) const {
  RvDbNet* net = mOwnerSegment != nullptr ? mOwnerSegment->ownerNet() : nullptr;
  if (net == nullptr) return templateText;
  AcGePoint3d sidePoint;
  double param = 0.0;
  bool side = false;
  getPointOnSideData(point, sidePoint, param, side);
  const int index = static_cast<int>(mId);
  RvDbNetworkLabel label(net->objectId(), side ? -index : index, param, AcDbObjectId::kNull);
  return composeWithLabel(templateText, label, net, &RvDbNetworkLabel::connectToLabelStyleDataCase);
}

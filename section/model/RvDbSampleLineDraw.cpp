// The plan drawing of a sample line through its style's components, and its plan label with the values
// the label style reads from the line.
#include "RvDbAlignment.h"
#include "RvDbLabelStyle.h"
#include "RvDbSampleLine.h"
#include "RvDbSampleLineStyle.h"
#include "RvRsLabel.h"
#include "RvRsSamplePoint.h"
#include "RvScStyleManager.h"
#include "RvStFeatureData.h"
#include "RvStConnectedStyle.h"
#include "RvStLayoutBinding.h"
#include "acgi.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvdbEntities.h"
#include "rvstValueFactory.h"

namespace rvscsampledraw {

constexpr double kSourcePointRadius = 1.0;
constexpr Adesk::GsMarker kLabelMarker = -2147483647 - 1;
constexpr int kLineStringKind = 1;
constexpr int kLineDistanceKind = 3;
constexpr int kLineStationKind = 11;
constexpr unsigned int kLocationStart = 10;
constexpr unsigned int kLocationMiddle = 11;
constexpr unsigned int kLocationEnd = 12;

constexpr const ACHAR* kLineName = u"Название линии сечения";
constexpr const ACHAR* kLineDescription = u"Описание линии сечения";
constexpr const ACHAR* kLineStation = u"Пикет линии сечения";
constexpr const ACHAR* kLineLength = u"Длина линии сечения";
constexpr const ACHAR* kLineLeft = u"Левое смещение";
constexpr const ACHAR* kLineRight = u"Правое смещение";

// The component applied to the draw when it is shown for the line; null otherwise.
RvRsDisplayStyle* shownComponent(AcGiWorldDraw* draw, RvRsDisplayStyle* component, RvDbSampleLine* line) {
  if (component == nullptr || !component->visibleForDraw(line)) return nullptr;
  component->setSubEntityTraits(draw->subEntityTraits(), line);
  return component;
}

AcGePoint3d flat(const AcGePoint2d& p) { return AcGePoint3d(p.x, p.y, 0.0); }

int answerNumber(COleVariant& value, double number) {
  value = COleVariant(number);
  return 1;
}

int answerText(COleVariant& value, const CString& text) {
  value = COleVariant(text);
  return 1;
}

}  // namespace rvscsampledraw

namespace sd = rvscsampledraw;

Adesk::Boolean RvDbSampleLine::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  if (worldDraw == nullptr || !isValid()) return Adesk::kFalse;
  AcGePoint3dArray vertices;
  for (int i = 0; i < mVertices.length(); ++i) vertices.append(sd::flat(mVertices[i]));
  {
    AcDbObjectPointer<RvDbSampleLineStyle> style(styleId(), AcDb::kForRead);
    if (style.openStatus() != Acad::eOk) return Adesk::kFalse;
    if (sd::shownComponent(worldDraw, style->displayLine(worldDraw), this) != nullptr && vertices.length() > 1)
      worldDraw->geometry().polyline(static_cast<Adesk::UInt32>(vertices.length()), vertices.asArrayPtr(), nullptr, -1);
    if (sd::shownComponent(worldDraw, style->displayVertex(worldDraw), this) != nullptr) {
      for (int i = 0; i < vertices.length(); ++i) RvDbObjectStyle::worldDrawCross(worldDraw, vertices[i], nullptr, 0.0);
    }
    if (sd::shownComponent(worldDraw, style->displayPosition(worldDraw), this) != nullptr)
      RvDbObjectStyle::worldDrawCross(worldDraw, sd::flat(mCoordinate), nullptr, 0.0);
    if (sd::shownComponent(worldDraw, style->displayPoint(worldDraw), this) != nullptr) {
      worldDraw->subEntityTraits().setFillType(kAcGiFillNever);
      for (int i = 0; i < mSamplePoints.length(); ++i) {
        const RvRsSamplePoint* point = mSamplePoints[i];
        if (point == nullptr || !point->isValid()) continue;
        const AcGePoint2d at = point->coordinate();
        worldDraw->geometry().circle(AcGePoint3d(at.x, at.y, point->elevation()), sd::kSourcePointRadius,
                                     AcGeVector3d::kZAxis);
      }
    }
  }
  if (mLabelStyleId.isNull() || !rvutIsPlanView(worldDraw)) return Adesk::kTrue;
  AcDbObjectPointer<RvDbLabelStyle> labelStyle(mLabelStyleId, AcDb::kForRead);
  if (labelStyle.openStatus() != Acad::eOk || !labelStyle->visibility().value()) return Adesk::kTrue;
  LabelDrawContext context{this};
  const RvStConnectedStyle connected(
      labelStyle.object(), [this](RvDbLabelStyle* s) { connectToLabelStyleDataLine(s->featureData()); }, context);
  worldDraw->subEntityTraits().setSelectionMarker(sd::kLabelMarker);
  RvRsLabel label;
  label.drawLabel(worldDraw, labelStyle.object(), this);
  return Adesk::kTrue;
}

void RvDbSampleLine::connectToLabelStyleDataLine(RvStFeatureData& data) {
  data.removeAll();
  data.setFeatureGetLocationFunc(rvstUnbound(&layout_FeatureGetLocation));
  data.setFeatureGetValueFunc(rvstUnbound(&layout_FeatureGetValue));
  data.setFeatureGetDirectionFunc(rvstUnbound(&layout_FeatureGetDirection));
  const struct {
    int kind;
    const ACHAR* name;
  } values[] = {{sd::kLineStringKind, sd::kLineName},     {sd::kLineStringKind, sd::kLineDescription},
                {sd::kLineStationKind, sd::kLineStation}, {sd::kLineDistanceKind, sd::kLineLength},
                {sd::kLineDistanceKind, sd::kLineLeft},   {sd::kLineDistanceKind, sd::kLineRight}};
  for (const auto& value : values) data.valueAppend(rvstDefaultValue(value.kind, value.name), 1, 0, 0);
  data.locationAppend(u"Начало", sd::kLocationStart, false);
  data.locationAppend(u"Середина", sd::kLocationMiddle, false);
  data.locationAppend(u"Конец", sd::kLocationEnd, false);
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db == nullptr) return;
  const AcDbObjectId storage = RvScStyleManager().styleExpressionStorage(RvSc::kStyleLineLabelLine, db);
  if (!storage.isNull()) data.expressionStorageAttach(storage);
}

void RvDbSampleLine::disconnectFromLabelStyle(RvDbLabelStyle* style) {
  if (style != nullptr) style->disconnectFeatureData();
}

int RvDbSampleLine::layout_FeatureGetValue(const LabelDrawContext* context, const CString& name, COleVariant& value,
                                           const RvStValue* format) {
  const RvDbSampleLine* line = context != nullptr ? context->line : nullptr;
  if (line == nullptr) return 0;
  if (name == sd::kLineName) return sd::answerText(value, line->name());
  if (name == sd::kLineDescription) return sd::answerText(value, line->description());
  if (name == sd::kLineLength) return sd::answerNumber(value, line->rightOffset() - line->leftOffset());
  if (name == sd::kLineLeft) return sd::answerNumber(value, line->leftOffset());
  if (name == sd::kLineRight) return sd::answerNumber(value, line->rightOffset());
  if (name != sd::kLineStation || line->sectionsId().isNull()) return 0;
  AcDbObjectPointer<RvDbAlignment> alignment(line->alignmentId(), AcDb::kForRead);
  if (alignment.openStatus() != Acad::eOk) return 0;
  return sd::answerText(
      value, rvdbStationToString(line->station(), alignment.object(), false, const_cast<RvStValue*>(format)));
}

int RvDbSampleLine::layout_FeatureGetLocation(LabelDrawContext* context, unsigned int code, AcGePoint2d& point,
                                              const RvRsLabelEntity*) {
  const RvDbSampleLine* line = context != nullptr ? context->line : nullptr;
  if (line == nullptr) return 0;
  context->lastLocation = code;
  switch (code) {
    case sd::kLocationStart: point = line->startPoint(); return 1;
    case sd::kLocationMiddle: point = line->middlePoint(); return 1;
    case sd::kLocationEnd: point = line->endPoint(); return 1;
    default: return 0;
  }
}

int RvDbSampleLine::layout_FeatureGetDirection(const LabelDrawContext* context, AcGeVector2d& direction) {
  const RvDbSampleLine* line = context != nullptr ? context->line : nullptr;
  if (line == nullptr) return 0;
  switch (context->lastLocation) {
    case sd::kLocationStart: direction = line->startDirection(); break;
    case sd::kLocationMiddle: direction = line->middleDirection(); break;
    case sd::kLocationEnd: direction = line->endDirection(); break;
    default: direction = AcGeVector2d::kXAxis; break;
  }
  return 1;
}

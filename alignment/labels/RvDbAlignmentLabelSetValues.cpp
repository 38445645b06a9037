// The label set's side of the alignment label values: the draw context of a label record, the
// declarations of each kind into a label style, the callbacks the style's layout asks while a record is
// drawn, and the drawing of the set's generators and records. The values themselves come from the
// code the single label uses; only the inputs (a record instead of an entity and its placement), the
// element number texts, the locations and the direction differ.
#include "RvAgLabelValueShared.h"
#include "RvDbAlignment.h"
#include "RvDbAlignmentLabelSet.h"
#include "RvDbLabelStyle.h"
#include "RvStFeatureData.h"
#include "RvStConnectedStyle.h"
#include "dbmain.h"
#include "plan/RvRsAlignmentPlan.h"
#include "plan/RvRsPlanEntity.h"

namespace rvaglabelsetvalues {
using namespace rvaglabelvalues;

bool isPlacedKind(RvAg::StyleType kind) {
  return kind == RvAg::kStyleLabelPI || kind == RvAg::kStyleLabelSO || kind == RvAg::kStyleLabelPointOn;
}

bool isElementKind(RvAg::StyleType kind) { return kind >= RvAg::kStyleLabelTangent && kind <= RvAg::kStyleLabelBreak; }

using SetData = RvDbAlignmentLabelSet::LayoutData;

// Declares the kind into the style's feature data with the set's callbacks unbound; no location is the
// insertion location and no expression storage is attached.
void connectKind(RvDbLabelStyle* style, RvAg::StyleType kind) {
  if (style == nullptr) return;
  RvStFeatureData& data = style->layout().featureData();
  data.removeAll();
  data.setFeatureGetLocationFunc(rvstUnbound(&RvDbAlignmentLabelSet::layout_FeatureGetLocation));
  data.setFeatureGetValueFunc(rvstUnbound(&RvDbAlignmentLabelSet::layout_FeatureGetValue));
  data.setFeatureGetDirectionFunc(rvstUnbound(&RvDbAlignmentLabelSet::layout_FeatureGetDirection));
  declareFields(data, kind);
  declareLocations(data, kind, false);
}

void connectRecordKind(RvDbLabelStyle* style, RvAg::StyleType kind) {
  switch (kind) {
    case RvAg::kStyleLabelPI: RvDbAlignmentLabelSet::connectToLabelStylePI(style); return;
    case RvAg::kStyleLabelSO: RvDbAlignmentLabelSet::connectToLabelStyleSO(style); return;
    case RvAg::kStyleLabelPointOn: RvDbAlignmentLabelSet::connectToLabelStylePointOn(style); return;
    case RvAg::kStyleLabelTangent: RvDbAlignmentLabelSet::connectToLabelStyleTangent(style); return;
    case RvAg::kStyleLabelCurve: RvDbAlignmentLabelSet::connectToLabelStyleCurve(style); return;
    case RvAg::kStyleLabelSpiral: RvDbAlignmentLabelSet::connectToLabelStyleSpiral(style); return;
    case RvAg::kStyleLabelBreak: RvDbAlignmentLabelSet::connectToLabelStyleBreak(style); return;
    default: return;
  }
}

// The record's label style, open for read while it lives; null when it does not open or is hidden.
class OpenRecordStyle {
public:
  explicit OpenRecordStyle(const AcDbObjectId& id) {
    if (acdbOpenObject(mStyle, id, AcDb::kForRead) != Acad::eOk) mStyle = nullptr;
    if (mStyle == nullptr || mStyle->visibility().value()) return;
    mStyle->close();
    mStyle = nullptr;
  }
  ~OpenRecordStyle() {
    if (mStyle != nullptr) mStyle->close();
  }
  OpenRecordStyle(const OpenRecordStyle&) = delete;
  OpenRecordStyle& operator=(const OpenRecordStyle&) = delete;
  RvDbLabelStyle* get() const { return mStyle; }

private:
  RvDbLabelStyle* mStyle = nullptr;
};
}  // namespace rvaglabelsetvalues

using namespace rvaglabelsetvalues;

// ---- preparation ----

bool RvDbAlignmentLabelSet::prepareLabelDraw(LayoutData& data, const RvRsAlignmentLabel& record,
                                             RvDbAlignment* alignment) {
  data = LayoutData();
  data.drawnAlignment = alignment;
  data.currentRecord = &record;
  if (alignment == nullptr) return false;
  const RvAg::StyleType kind = record.type();
  if (isPlacedKind(kind)) openProfiles(data, record.profile1(), record.profile2());
  switch (kind) {
    case RvAg::kStyleLabelPI: openSource(data, record.alignment(), true); return preparePI(data, record.indexPI());
    case RvAg::kStyleLabelSO: prepareStationOffset(data, record.isFixedXY(), record.position()); return true;
    case RvAg::kStyleLabelPointOn:
      openSource(data, record.alignment(), false);
      preparePointOn(data, record.station());
      return true;
    default: break;
  }
  if (!isElementKind(kind)) return false;
  return prepareElement(data, kind, record.entityNumber());
}

void RvDbAlignmentLabelSet::finishLabelDraw(LayoutData& context) {
  closeOpened(context);
  context.currentRecord = nullptr;
}

// ---- declarations ----

void RvDbAlignmentLabelSet::connectToLabelStylePI(RvDbLabelStyle* style) { connectKind(style, RvAg::kStyleLabelPI); }
void RvDbAlignmentLabelSet::connectToLabelStyleSO(RvDbLabelStyle* style) { connectKind(style, RvAg::kStyleLabelSO); }
void RvDbAlignmentLabelSet::connectToLabelStylePointOn(RvDbLabelStyle* style) {
  connectKind(style, RvAg::kStyleLabelPointOn);
}
void RvDbAlignmentLabelSet::connectToLabelStyleTangent(RvDbLabelStyle* style) {
  connectKind(style, RvAg::kStyleLabelTangent);
}
void RvDbAlignmentLabelSet::connectToLabelStyleCurve(RvDbLabelStyle* style) {
  connectKind(style, RvAg::kStyleLabelCurve);
}
void RvDbAlignmentLabelSet::connectToLabelStyleSpiral(RvDbLabelStyle* style) {
  connectKind(style, RvAg::kStyleLabelSpiral);
}
void RvDbAlignmentLabelSet::connectToLabelStyleBreak(RvDbLabelStyle* style) {
  connectKind(style, RvAg::kStyleLabelBreak);
}
void RvDbAlignmentLabelSet::disconnectFromLabelStyle(RvDbLabelStyle* style) {
  if (style != nullptr) style->disconnectFeatureData();
}

// ---- callbacks ----

int RvDbAlignmentLabelSet::layout_FeatureGetLocation(const LayoutData* context, unsigned int code, AcGePoint2d& point,
                                                     const RvRsLabelEntity*) {
  if (context == nullptr || context->drawnAlignment == nullptr) return 0;
  const LayoutData& data = *context;
  AcGePoint2d result = point;
  switch (code) {
    case RvAgLabelLocation::kPointOnStation:
    case RvAgLabelLocation::kInsertion:
    case RvAgLabelLocation::kInsertionOther: result = data.placePoint; break;
    case RvAgLabelLocation::kPointOnOther: result = data.otherPoint; break;
    case RvAgLabelLocation::kPIPoint: result = data.piPoint; break;
    case RvAgLabelLocation::kPIOnAlignment:
      if (data.sourceAlignment == nullptr) return 0;
      result = data.sourceAlignment->pointLocation(data.piStation, 0.0);
      break;
    case RvAgLabelLocation::kOnElement:
      if (data.labelElement == nullptr || data.currentRecord == nullptr) return 0;
      result = data.labelElement->pointAtParam(data.currentRecord->entityParam());
      break;
    default: break;
  }
  point = result;
  return isNoPoint(result) ? 0 : 1;
}

int RvDbAlignmentLabelSet::layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                                  const RvStValue* format) {
  if (context == nullptr) return 0;
  const LayoutData& data = *context;
  const RvRsAlignmentLabel* record = data.currentRecord;
  if (data.drawnAlignment == nullptr || record == nullptr) return 0;
  const RvAg::StyleType kind = record->type();
  if (isPlacedKind(kind)) {
    const PointTexts texts{record->name(), record->description()};
    return placedOrPIValue(data, kind, texts, name, value, format);
  }
  if (data.labelElement == nullptr) return 0;
  // A record names its element by its own number.
  return elementValue(data, elementNumberText(data.drawnAlignment, record->number()), name, value, format);
}

int RvDbAlignmentLabelSet::layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction) {
  if (context == nullptr) return 0;
  const LayoutData& data = *context;
  const RvRsAlignmentLabel* record = data.currentRecord;
  if (data.drawnAlignment == nullptr || record == nullptr) return 0;
  switch (record->type()) {
    case RvAg::kStyleLabelPI: direction = record->direction(); return 1;
    case RvAg::kStyleLabelSO:
    case RvAg::kStyleLabelPointOn:
      if (data.placeStation == RvDbAlignmentLabel::kNoValue) return 0;
      direction = data.drawnAlignment->direction(data.placeStation);
      return 1;
    default:
      if (data.labelElement == nullptr) return 0;
      direction = data.labelElement->directionAtParam(record->entityParam());
      return 1;
  }
}

// ---- drawing ----

void RvDbAlignmentLabelSet::drawAll(AcGiWorldDraw* worldDraw, RvDbAlignment* alignment) const {
  if (worldDraw == nullptr || alignment == nullptr) return;
  for (const auto& generator : mGenerators) generator->generateLabels(worldDraw, alignment);
  // Records are converted to label entities when the drawing is loaded; one whose conversion failed
  // stays in the set and is still shown.
  for (const auto& record : mOldLabels) generateLabel(record.get(), worldDraw, alignment);
}

void RvDbAlignmentLabelSet::generateLabels(AcGiWorldDraw*, RvDbAlignment*, const AcArray<int>&) const {}

void RvDbAlignmentLabelSet::generateLabel(const RvRsAlignmentLabel* record, AcGiWorldDraw* worldDraw,
                                          RvDbAlignment* alignment) {
  if (record == nullptr || worldDraw == nullptr || alignment == nullptr || !record->visibility()) return;
  const OpenRecordStyle style(record->styleId());
  if (style.get() == nullptr) return;
  LayoutData context;
  if (prepareLabelDraw(context, *record, alignment)) {
    RvRsLabelLayout& layout = style.get()->layout();
    RvStFeatureData::coordinateReferenceInit(layout.coordinateReference(), layout.coordinateUCSName());
    const RvStConnectedStyle connected(
        style.get(), [record](RvDbLabelStyle* s) { connectRecordKind(s, record->type()); }, context);
    record->drawLabel(worldDraw, style.get(), alignment);
  }
  finishLabelDraw(context);
}

#include "RvLabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "RvDbLabelStyle.h"
#include "RvRsLabelLayout.h"
#include "RvStFeatureData.h"
#include "acgi.h"
#include "dbapserv.h"
#include "dbsymtb.h"
#include "dbsymutl.h"
#include "gepnt3d.h"
#include "rvdbaudit.h"
#include "rvstDraw.h"
#include "rvstDrawingSettings.h"
#include "rvutColors.h"

namespace rvlabelplace {
namespace {
const RvRsLabelDraggedState* draggedStateOf(const RvRsLabelLayout* layout) {
  if (!layout) return nullptr;
  const RvDbLabelStyle* style = RvDbLabelStyle::cast(layout->ownerStyle());
  return style ? &style->draggedState() : nullptr;
}

bool drawsDraggedAsComposed(const RvRsLabelLayout* layout) {
  const RvRsLabelDraggedState* state = draggedStateOf(layout);
  return state && const_cast<RvRsLabelDraggedState*>(state)->textDrawAsComposed().value();
}

AcGeVector2d normalised(const AcGeVector2d& direction) {
  return direction.length() > 0.0 ? direction / direction.length() : direction;
}
}  // namespace

namespace {
// The components whose anchors are being resolved. Loops are refused when anchors are set, but a damaged
// record may still hold one: meeting a component already on the way ends it. The host places labels on
// its one thread; a module's thread_local does not outlive the module's unloading well, so this is a
// plain static.
std::vector<const RvRsLabelEntity*> gResolving;

class ResolvingComponent {
public:
  explicit ResolvingComponent(const RvRsLabelEntity* component)
      : mLoop(std::find(gResolving.begin(), gResolving.end(), component) != gResolving.end()) {
    if (!mLoop) gResolving.push_back(component);
  }
  ~ResolvingComponent() {
    if (!mLoop) gResolving.pop_back();
  }
  ResolvingComponent(const ResolvingComponent&) = delete;
  ResolvingComponent& operator=(const ResolvingComponent&) = delete;
  bool loop() const { return mLoop; }

private:
  bool mLoop;
};
}  // namespace

AcGePoint2d noValuePoint() { return AcGePoint2d(kNoValue, kNoValue); }

bool isNoValue(const AcGePoint2d& point) { return point.isEqualTo(noValuePoint()); }

AcGePoint2d midpoint(const AcGePoint2d& a, const AcGePoint2d& b) {
  if (isNoValue(a) || isNoValue(b)) return noValuePoint();
  return AcGePoint2d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
}

const RvStFeatureData* featureOf(const RvRsLabelLayout* layout) {
  return layout ? &const_cast<RvRsLabelLayout*>(layout)->featureData() : nullptr;
}

double lengthScale(RvRsLabelLayout* layout) {
  if (!layout || !layout->useScale().value()) return 1.0;
  return rvstOutputScale(acdbHostApplicationServices()->workingDatabase());
}

bool isGraphReversed(const RvRsLabelLayout* layout) {
  const RvStFeatureData* feature = featureOf(layout);
  return feature && feature->isGraphReversed();
}

bool dragApplies(const RvRsLabelLayout* layout) {
  const RvStFeatureData* feature = featureOf(layout);
  return feature && feature->isDragged() && drawsDraggedAsComposed(layout);
}

double activeRotation(const RvRsLabelLayout* layout) {
  const RvStFeatureData* feature = featureOf(layout);
  if (!feature || feature->rotation() == RvStFeatureData::kNoRotation) return 0.0;
  if (feature->isDragged() && !drawsDraggedAsComposed(layout)) return 0.0;
  return feature->rotation();
}

unsigned firstLocation(const RvRsLabelLayout* layout) {
  const RvStFeatureData* feature = featureOf(layout);
  return feature && feature->locationCount() > 0 ? feature->locationNumber(0) : 0u;
}

AnchorFrame anchorDirectionFrame(RvRsLabelLayout* layout, const CString& anchor, unsigned code) {
  AnchorFrame frame;
  if (!layout) return frame;
  if (anchor != CString(kRvLabelObjectAnchor)) {
    const RvRsLabelEntity* component = layout->at(anchor);
    const ResolvingComponent resolving(component);
    if (component && !resolving.loop()) frame.direction = component->acadDirection();
    return frame;
  }
  frame.direction = layout->referenceDirection(code);
  frame.fromObject = true;
  return frame;
}

AnchorFrame anchorFrame(RvRsLabelLayout* layout, const CString& anchor, unsigned code, const RvRsLabelEntity* asker) {
  AnchorFrame frame;
  if (!layout) return frame;
  if (anchor != CString(kRvLabelObjectAnchor)) {
    const RvRsLabelEntity* component = layout->at(anchor);
    const ResolvingComponent resolving(component);
    if (resolving.loop()) {
      frame.point = noValuePoint();
    } else if (component) {
      frame.point = component->acadPointLocation(static_cast<Adesk::UInt8>(code));
      frame.direction = component->acadDirection();
    }
    return frame;
  }
  if (!layout->featureData().getLocation(code, frame.point, asker)) {
    frame.point = noValuePoint();
    return frame;
  }
  frame.direction = layout->referenceDirection(code);
  frame.fromObject = true;
  return frame;
}

AcGeVector2d frameDirection(const RvRsLabelLayout* layout, const AnchorFrame& frame) {
  AcGeVector2d direction = normalised(frame.direction);
  if (frame.fromObject) direction.rotateBy(activeRotation(layout));
  return direction;
}

AcGePoint2d tiedPoint(RvRsLabelLayout* layout, const CString& anchor, unsigned code, double offsetX, double offsetY,
                      const RvRsLabelEntity* asker) {
  const AnchorFrame frame = anchorFrame(layout, anchor, code, asker);
  if (isNoValue(frame.point)) return noValuePoint();
  AcGePoint2d point = frame.point;
  if (dragApplies(layout)) point += layout->featureData().getDraggedOffset();
  const AcGeVector2d direction = frameDirection(layout, frame);
  if (offsetX != 0.0) {
    const AcGeVector2d along = isGraphReversed(layout) ? -direction : direction;
    point += along * (offsetX * lengthScale(layout));
  }
  if (offsetY != 0.0) point += direction.perpVector() * (offsetY * lengthScale(layout));
  return point;
}

int tieAnchor(const RvRsLabelEntity& self, RvRsLabelLayout* layout, const CString& name, RvStPropertyString& anchor,
              RvStPropertyEnum& point) {
  if (name == CString(kRvLabelObjectAnchor)) {
    point = firstLocation(layout);
    anchor = name;
    return 1;
  }
  const RvRsLabelEntity* component = layout ? layout->at(name) : nullptr;
  // A name no component of the layout holds would tie the anchor to nothing.
  if (!component || component == &self) return 0;
  if (!component->checkAnchor(self.name())) return 0;
  switch (component->type()) {
    case RvSt::kLabelEntityLine: point = 0u; break;
    case RvSt::kLabelEntityText: point = kTextFirstCode; break;
    case RvSt::kLabelEntityBlock: point = kBlockInsertionCode; break;
    default: break;
  }
  anchor = name;
  return 1;
}

void dropAnchor(const RvRsLabelLayout* layout, const CString& name, RvStPropertyString& anchor,
                RvStPropertyEnum& point) {
  if (anchor.value() != name) return;
  anchor = CString(kRvLabelObjectAnchor);
  point = firstLocation(layout);
}

bool anchorChainAllows(const RvRsLabelLayout* layout, const CString& anchor, const CString& name) {
  if (anchor == CString(kRvLabelObjectAnchor) || !layout) return true;
  const RvRsLabelEntity* component = layout->at(anchor);
  const ResolvingComponent resolving(component);
  if (resolving.loop()) return false;
  return !component || component->checkAnchor(name) != 0;
}

RvCmColor byLayerColor() { return rvedStringToColor(u"BYLAYER"); }

AcDbObjectId byBlockLinetype() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db ? acdbSymUtil()->linetypeByBlockId(db) : AcDbObjectId::kNull;
}

bool drawsIn(RvRsLabelEntity& component, AcGiWorldDraw* worldDraw) {
  if (!worldDraw || !component.visibility().value()) return false;
  const AcGiContext* context = worldDraw->context();
  return !(context && context->isPlotGeneration()) || component.isPlotGeneration().value();
}

AcDbObjectId drawingLayer(RvRsLabelLayout* layout, const AcDbEntity* labelEntity, bool substituteZero) {
  const AcDbObjectId layer = layout->layer().value();
  if (!substituteZero || !labelEntity || !labelEntity->database()) return layer;
  if (layer == acdbSymUtil()->layerZeroId(labelEntity->database())) return labelEntity->layerId();
  return layer;
}

AcDb::LineWeight lineWeightOf(unsigned setting) {
  const auto value = static_cast<Adesk::Int32>(setting);
  return rvdbIsLineWeight(value) ? static_cast<AcDb::LineWeight>(value) : AcDb::kLnWtByLayer;
}

void applyTraits(AcGiWorldDraw* worldDraw, const AcDbLayerTableRecord* layer, const AcDbEntity* labelEntity,
                 const RvCmColor& color, const AcDbObjectId& linetype, unsigned lineweight) {
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  traits.setTrueColor(rvstConvertLogicalToRealColor(color, layer, labelEntity).entityColor());
  traits.setLineType(rvstConvertLogicalToRealLinetype(linetype, layer, labelEntity));
  traits.setLineWeight(rvstConvertLogicalToRealLineweight(lineWeightOf(lineweight), layer, labelEntity));
}

void drawSegment(AcGiWorldDraw* worldDraw, const AcGePoint2d& from, const AcGePoint2d& to) {
  const AcGePoint3d points[] = {AcGePoint3d(from.x, from.y, 0.0), AcGePoint3d(to.x, to.y, 0.0)};
  worldDraw->geometry().polyline(2, points);
}

LayerForReading::LayerForReading(const AcDbObjectId& id) {
  if (acdbOpenObject(mRecord, id, AcDb::kForRead) != Acad::eOk) mRecord = nullptr;
}

LayerForReading::~LayerForReading() {
  if (mRecord) mRecord->close();
}

bool LayerForReading::usable() const { return mRecord && !mRecord->isOff() && !mRecord->isFrozen(); }
}  // namespace rvlabelplace

Acad::ErrorStatus rvlabelplace::mendCodes(AcDbDwgFiler* filer, const std::u16string& where,
                                          std::initializer_list<CodeSetting> codes) {
  for (const CodeSetting& code : codes) {
    unsigned value = code.setting->value();
    if (!rvdbMendCode(filer, code.what, value, 0, code.last, code.fallback, code.fallbackName, where))
      return Acad::eInvalidInput;
    if (value != code.setting->value()) code.setting->setValue(value);
  }
  return Acad::eOk;
}

std::u16string rvlabelplace::componentPlace(const RvRsLabelEntity& component) {
  return u" of the component \"" + std::u16string(component.name().GetString()) + u"\"";
}

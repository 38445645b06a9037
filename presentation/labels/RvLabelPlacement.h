#pragma once
// What the line, block and leader components share: the no-value point, the scale of lengths, the
// drag and rotation rules of the label, the anchor frame (point and direction) a component is tied to,
// tying and dropping anchors by name, and the layer and traits the components draw with.
#include <initializer_list>
#include <string>

#include "RvRsLabelEntity.h"
#include "RvStProperty.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "gepnt2d.h"
#include "gevec2d.h"

class AcDbLayerTableRecord;
class RvRsLabelLayout;
class RvStFeatureData;

namespace rvlabelplace {
// Both coordinates of a point that cannot be worked out.
inline constexpr double kNoValue = -1e20;
// The anchor point code a component tied to a block or a text starts with.
inline constexpr unsigned kBlockInsertionCode = 12;
inline constexpr unsigned kTextFirstCode = 3;

AcGePoint2d noValuePoint();
bool isNoValue(const AcGePoint2d& point);
AcGePoint2d midpoint(const AcGePoint2d& a, const AcGePoint2d& b);

// The layout's feature data; null without a layout.
const RvStFeatureData* featureOf(const RvRsLabelLayout* layout);
// The drawing's output scale when the layout's useScale is on, else 1.
double lengthScale(RvRsLabelLayout* layout);
bool isGraphReversed(const RvRsLabelLayout* layout);
// The label is dragged and its style draws dragged labels as composed: the drag offset is added.
bool dragApplies(const RvRsLabelLayout* layout);
// The label's rotation when it applies (rotated, and not dragged or dragged as composed), else 0.
double activeRotation(const RvRsLabelLayout* layout);
// The feature data's first location number; 0 when it publishes none.
unsigned firstLocation(const RvRsLabelLayout* layout);

// Where a component is tied: the anchor's point and direction.
struct AnchorFrame {
  AcGePoint2d point;
  AcGeVector2d direction;
  // The direction came from the labelled object (it does not yet carry the label's rotation).
  bool fromObject = false;
};
// The frame without asking for a location (the direction only).
AnchorFrame anchorDirectionFrame(RvRsLabelLayout* layout, const CString& anchor, unsigned code);
// The frame with the anchor's point: the no-value point when the object has no such location or the
// anchors run in a loop (a damaged record).
AnchorFrame anchorFrame(RvRsLabelLayout* layout, const CString& anchor, unsigned code, const RvRsLabelEntity* asker);
// The frame's direction, normalised, turned by the label's rotation when it came from the object
// (a component's direction already carries it).
AcGeVector2d frameDirection(const RvRsLabelLayout* layout, const AnchorFrame& frame);
// The tied point: the anchor's point with the drag offset, moved along the direction (reversed with
// the graph) by the scaled X offset and across it by the scaled Y offset; the no-value point stays.
AcGePoint2d tiedPoint(RvRsLabelLayout* layout, const CString& anchor, unsigned code, double offsetX, double offsetY,
                      const RvRsLabelEntity* asker);

// Ties an anchor to the object or to a component: 1 done, 0 refused (a loop). The anchor point starts
// at the first location, 0 on a line, 3 on a text, 12 on a block and stays on a leader.
int tieAnchor(const RvRsLabelEntity& self, RvRsLabelLayout* layout, const CString& name, RvStPropertyString& anchor,
              RvStPropertyEnum& point);
// Back to the object when the anchor names the component.
void dropAnchor(const RvRsLabelLayout* layout, const CString& name, RvStPropertyString& anchor,
                RvStPropertyEnum& point);
// Whether tying the named component here keeps the chain through this anchor free of loops.
bool anchorChainAllows(const RvRsLabelLayout* layout, const CString& anchor, const CString& name);

// The colour "BYLAYER" and the working drawing's ByBlock linetype, the components' defaults.
RvCmColor byLayerColor();
AcDbObjectId byBlockLinetype();
// ByLayer lineweight as the unsigned setting holds it.
inline constexpr unsigned kByLayerWeight = static_cast<unsigned>(-1);
// A lineweight setting as the host's lineweight; a number that is no lineweight (from a damaged record)
// counts as ByLayer, the components' default.
AcDb::LineWeight lineWeightOf(unsigned setting);

// Whether the component is drawn in this context (visible; while plotting only when it plots).
bool drawsIn(RvRsLabelEntity& component, AcGiWorldDraw* worldDraw);
// The layer the layout draws on: the labelled entity's layer when the layout's layer is layer "0"
// of the entity's drawing (with substituteZero), else the layout's layer.
AcDbObjectId drawingLayer(RvRsLabelLayout* layout, const AcDbEntity* labelEntity, bool substituteZero);
// Sets the traits' colour, linetype and lineweight resolved against the layer and the entity.
void applyTraits(AcGiWorldDraw* worldDraw, const AcDbLayerTableRecord* layer, const AcDbEntity* labelEntity,
                 const RvCmColor& color, const AcDbObjectId& linetype, unsigned lineweight);
void drawSegment(AcGiWorldDraw* worldDraw, const AcGePoint2d& from, const AcGePoint2d& to);

// A layer opened for reading while it lives; usable() is false when it cannot be opened or is off or
// frozen.
class LayerForReading {
public:
  explicit LayerForReading(const AcDbObjectId& id);
  ~LayerForReading();
  LayerForReading(const LayerForReading&) = delete;
  LayerForReading& operator=(const LayerForReading&) = delete;
  bool usable() const;
  const AcDbLayerTableRecord* record() const { return mRecord; }

private:
  AcDbLayerTableRecord* mRecord = nullptr;
};
}  // namespace rvlabelplace

namespace rvlabelplace {
// Files settings one after another; the first failing status ends the writing.
template <class Owner, class Visitor>
Acad::ErrorStatus writeSettings(const Owner& owner, AcDbDwgFiler* filer, Visitor&& forEach) {
  Acad::ErrorStatus es = Acad::eOk;
  forEach(owner, [&](const RvStProperty& setting) {
    if (es == Acad::eOk) es = setting.dwgOutFields(filer);
  });
  return es != Acad::eOk ? es : filer->filerStatus();
}

// Reads the settings a list names; the first failing status ends the reading.
inline Acad::ErrorStatus readSettings(AcDbDwgFiler* filer, std::initializer_list<RvStProperty*> settings) {
  for (RvStProperty* setting : settings) {
    const Acad::ErrorStatus es = setting->dwgInFields(filer);
    if (es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}
}  // namespace rvlabelplace

namespace rvlabelplace {
// The largest anchor point of a component tied to `anchorEntity`: another component's codes are unsigned
// 8-bit; the labelled object's location numbers are its own to publish (any number, one it does not
// publish gives no point, and -1 stands for none).
inline unsigned lastAnchorPoint(const RvStPropertyString& anchorEntity) {
  return anchorEntity.value() == kRvLabelObjectAnchor ? 0xFFFFFFFFu : 0xFFu;
}
// A setting that holds a code, and its codes: 0 to `last`. Any other read from a file is damage: it
// would be taken for a code when drawn.
struct CodeSetting {
  RvStPropertyEnum* setting;
  const char16_t* what;  // "the attachment"
  unsigned last;
  unsigned fallback;
  const char16_t* fallbackName;  // "the middle centre"
};
// Sets each code setting read beyond its codes to its fallback, said by the audit with `where` (" of
// the component \"Текст\""); eInvalidInput where no audit reads it, and the record is refused.
Acad::ErrorStatus mendCodes(AcDbDwgFiler* filer, const std::u16string& where, std::initializer_list<CodeSetting> codes);
// The place of a component's settings in the audit's words: " of the component \"NAME\"".
std::u16string componentPlace(const RvRsLabelEntity& component);

// Reads a kind's own version after the common fields: eMakeMeProxy for one newer than `newest`.
inline Acad::ErrorStatus readKindVersion(AcDbDwgFiler* filer, Adesk::UInt32 newest, Adesk::UInt32& version) {
  if (filer->readUInt32(&version) != Acad::eOk) {
    const Acad::ErrorStatus es = filer->filerStatus();
    return es != Acad::eOk ? es : Acad::eDwgObjectImproperlyRead;
  }
  return version > newest ? Acad::eMakeMeProxy : Acad::eOk;
}
}  // namespace rvlabelplace

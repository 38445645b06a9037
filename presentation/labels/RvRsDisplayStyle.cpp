/*
 * Keeps the look of a drawn part (layer, colour, linetype, scale, lineweight) and of a hatch, and
 * files both in the drawing. A display style may hold inheriting values, such as layer "0",
 * ByBlock, ByLayer or kNoScale, which get a meaning only from the entity being drawn.
 * visibleForDraw, setEntityProperties and setSubEntityTraits put that entity in mDrawn for the
 * length of the call, and the getters they use read it from there. With mDrawn null the getters
 * give the stored values. g_transferInProgress also switches off the resolving of colour, linetype
 * and lineweight.
 */
#include "RvRsDisplayStyle.h"

#include <cmath>

#include "RvFilingChecks.h"
#include "RvGiWorldDraw.h"
#include "RvGsViewer.h"
#include "acgi.h"
#include "dbapserv.h"
#include "dbmain.h"
#include "dbsymtb.h"
#include "dbsymutl.h"
#include "rvstConversions.h"
#include "rvutColors.h"

namespace {
constexpr int kScaleDecimals = 4;
constexpr int kWeightDecimals = 2;
constexpr double kHundredthsPerMillimetre = 100.0;

// May be null when no drawing is current, so the callers below test it before asking for symbol
// ids.
AcDbDatabase* workingDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

// The id belongs to the drawing that is current at the time of the call. Comparisons with it
// therefore recognise only that drawing's layer "0".
AcDbObjectId workingLayerZero() {
  AcDbDatabase* db = workingDrawing();
  return db ? acdbSymUtil()->layerZeroId(db) : AcDbObjectId::kNull;
}

AcDbObjectId workingLinetypeByBlock() {
  AcDbDatabase* db = workingDrawing();
  return db ? acdbSymUtil()->linetypeByBlockId(db) : AcDbObjectId::kNull;
}

// The drawn entity for the duration of one drawing operation.
class DrawnEntityScope {
public:
  // mHad takes the slot's old value before the body overwrites it. A nested scope thus gives the
  // outer entity back when it ends, and early returns in the drawing methods need no clean-up of
  // their own.
  DrawnEntityScope(AcDbEntity*& slot, AcDbEntity* entity) : mSlot(slot), mHad(slot) { mSlot = entity; }
  ~DrawnEntityScope() { mSlot = mHad; }
  DrawnEntityScope(const DrawnEntityScope&) = delete;
  DrawnEntityScope& operator=(const DrawnEntityScope&) = delete;

private:
  AcDbEntity*& mSlot;
  AcDbEntity* const mHad;
};

// A linetype record's name, or false when it cannot be opened.
bool linetypeName(const AcDbObjectId& id, CString& name) {
  AcDbLinetypeTableRecord* record = nullptr;
  if (acdbOpenObject(record, id, AcDb::kForRead) != Acad::eOk || !record) return false;
  const ACHAR* text = nullptr;
  // The text belongs to the open record, so it is copied into the string before close(). A record
  // that opens but yields no name still counts as success, with an empty name.
  name = record->getName(text) == Acad::eOk && text ? CString(text) : CString();
  record->close();
  return true;
}
}  // namespace

RvRsDisplayStyle::RvRsDisplayStyle(AcDbObject* owner) : RvRsObject(owner) {}

// A style made this way starts on layer "0" with the ByBlock linetype, so both come from the drawn
// entity until they are set. The two ids are looked up once, here, in the current drawing; without
// one they are null.
RvRsDisplayStyle::RvRsDisplayStyle(const CString& name, AcDbObject* owner, bool visible, bool hidden)
    : RvRsObject(owner),
      mName(name),
      mVisible(visible),
      mLayer(workingLayerZero()),
      mColor(rvutConvertColorIndex(256)),
      mLinetype(workingLinetypeByBlock()),
      mHidden(hidden) {}

RvRsDisplayStyle::RvRsDisplayStyle(const RvRsDisplayStyle& other) : RvRsObject(nullptr) { *this = other; }

RvRsDisplayStyle::~RvRsDisplayStyle() = default;

RvRsDisplayStyle& RvRsDisplayStyle::operator=(const RvRsDisplayStyle& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mName = other.mName;
  mVisible = other.mVisible;
  mLayer = other.mLayer;
  mColor = other.mColor;
  mLinetype = other.mLinetype;
  mLinetypeScale = other.mLinetypeScale;
  mLineWeight = other.mLineWeight;
  mHidden = other.mHidden;
  return *this;
}

CString RvRsDisplayStyle::name() const {
  assertReadEnabled();
  return mName;
}
void RvRsDisplayStyle::setName(const CString& name) {
  assertWriteEnabled(true, true);
  mName = name;
}
bool RvRsDisplayStyle::visible() const {
  assertReadEnabled();
  return mVisible;
}
void RvRsDisplayStyle::setVisible(bool visible) {
  assertWriteEnabled(true, true);
  mVisible = visible;
}
AcDbObjectId RvRsDisplayStyle::layerId() const {
  assertReadEnabled();
  return mLayer;
}
void RvRsDisplayStyle::setLayerId(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mLayer = id;
}
void RvRsDisplayStyle::setColor(const RvCmColor& color) {
  assertWriteEnabled(true, true);
  mColor = color;
}
void RvRsDisplayStyle::setLinetypeId(const AcDbObjectId& id) {
  assertWriteEnabled(true, true);
  mLinetype = id;
}
void RvRsDisplayStyle::setLinetypeScale(double scale) {
  assertWriteEnabled(true, true);
  mLinetypeScale = scale;
}
void RvRsDisplayStyle::setLineWeight(AcDb::LineWeight weight) {
  assertWriteEnabled(true, true);
  mLineWeight = weight;
}
bool RvRsDisplayStyle::isHidden() const {
  assertReadEnabled();
  return mHidden;
}
void RvRsDisplayStyle::setHidden(bool hidden) {
  assertWriteEnabled(true, true);
  mHidden = hidden;
}

// Layer "0" and a null id both mean the drawn entity's layer. For example, a style on "0" drawn
// for an entity on "Walls" gives "Walls", while a style on "Axes" gives "Axes" for any entity. The
// result is null when the style names no layer of its own and nothing is being drawn.
AcDbObjectId RvRsDisplayStyle::effectiveLayerId() const {
  if (!mLayer.isNull() && mLayer != workingLayerZero()) return mLayer;
  return mDrawn ? mDrawn->layerId() : AcDbObjectId::kNull;
}

// Returns the layer open for read, and the caller must close it; null means there is no layer or
// it cannot be opened. Callers copy what they need first, because the record may not be used after
// close().
AcDbLayerTableRecord* RvRsDisplayStyle::realLayer() const {
  const AcDbObjectId id = effectiveLayerId();
  if (id.isNull()) return nullptr;
  AcDbLayerTableRecord* layer = nullptr;
  if (acdbOpenObject(layer, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  return layer;
}

// Only ByBlock is replaced by the entity's colour; a ByLayer colour is returned as it is. During a
// transfer the stored colour is given, so that an entity's colour does not take the place of
// ByBlock.
RvCmColor RvRsDisplayStyle::color() const {
  assertReadEnabled();
  if (!g_transferInProgress && mDrawn && mColor.isByBlock()) return RvCmColor(mDrawn->color());
  return mColor;
}

// Resolves one step only. ByBlock gives the entity's own linetype, even if that is ByLayer in
// turn. ByLayer gives the linetype of the effective layer: a style on "0" drawn for an entity on a
// "Walls" layer with a dashed linetype gives dashed. Other ids, null included, come back
// unchanged.
AcDbObjectId RvRsDisplayStyle::linetypeId() const {
  assertReadEnabled();
  if (g_transferInProgress || !mDrawn) return mLinetype;
  // An entity outside any drawing is resolved against the working drawing.
  AcDbDatabase* db = mDrawn->database() ? mDrawn->database() : workingDrawing();
  if (!db) return mLinetype;
  // ByBlock and ByLayer are records with separate ids in each drawing, so the comparison has to
  // use the ids of the drawing chosen above.
  if (mLinetype == acdbSymUtil()->linetypeByBlockId(db)) return mDrawn->linetypeId();
  if (mLinetype != acdbSymUtil()->linetypeByLayerId(db)) return mLinetype;
  AcDbLayerTableRecord* layer = realLayer();
  if (!layer) return mLinetype;
  const AcDbObjectId resolved = layer->linetypeObjectId();
  layer->close();
  return resolved;
}

// kNoScale marks a scale that was not set and is compared exactly, as it is stored and never
// computed. It can still be returned when nothing is being drawn, so callers such as
// linetypeScaleString test for it.
double RvRsDisplayStyle::linetypeScale() const {
  assertReadEnabled();
  if (mLinetypeScale == kNoScale && mDrawn) return mDrawn->linetypeScale();
  return mLinetypeScale;
}

// Follows the same single step as linetypeId. ByBlock takes the entity's weight: a weight of 50 on
// the entity gives 50, and ByLayer on the entity stays ByLayer. A style that is itself ByLayer
// takes the weight of the effective layer, or stays ByLayer if that layer cannot be opened.
AcDb::LineWeight RvRsDisplayStyle::lineWeight() const {
  assertReadEnabled();
  if (g_transferInProgress || !mDrawn) return mLineWeight;
  if (mLineWeight == AcDb::kLnWtByBlock) return mDrawn->lineWeight();
  if (mLineWeight != AcDb::kLnWtByLayer) return mLineWeight;
  AcDbLayerTableRecord* layer = realLayer();
  if (!layer) return mLineWeight;
  const AcDb::LineWeight resolved = layer->lineWeight();
  layer->close();
  return resolved;
}

// The style's own switch is tested first and spares opening the layer. After that the effective
// layer decides: off or frozen hides the part, and a layer that is missing or cannot be opened
// does not. The flag behind isHidden has no say here.
bool RvRsDisplayStyle::visibleForDraw(AcDbEntity* entity) {
  assertReadEnabled();
  if (!mVisible) return false;
  // realLayer finds the entity through mDrawn, so the scope must be in place before that call.
  // Without it a style on layer "0" would have no layer to test.
  DrawnEntityScope scope(mDrawn, entity);
  AcDbLayerTableRecord* layer = realLayer();
  if (!layer) return true;
  const bool shown = !layer->isOff() && !layer->isFrozen();
  layer->close();
  return shown;
}

// Layer "0" (or no layer) stands for the reference's layer.
AcDbObjectId RvRsDisplayStyle::layerToApply(AcDbEntity* reference) const {
  if (!mLayer.isNull() && mLayer != workingLayerZero()) return mLayer;
  return reference ? reference->layerId() : AcDbObjectId::kNull;
}

// Copies the resolved look onto target, with reference as the source of inherited values. A null
// reference is allowed: the getters then give the stored values, and the layer is set only if the
// style names one other than "0". The true arguments pass each change on to subentities.
void RvRsDisplayStyle::setEntityProperties(AcDbEntity* target, AcDbEntity* reference) {
  if (!target) return;
  DrawnEntityScope scope(mDrawn, reference);
  // A preview leaves the target on the layer it already has; colour, linetype, scale and weight
  // are applied all the same.
  if (!rvbsIsDrawPreview()) {
    const AcDbObjectId layer = layerToApply(reference);
    if (!layer.isNull()) target->setLayer(layer, true);
  }
  target->setColor(color(), true);
  const AcDbObjectId linetype = linetypeId();
  if (!linetype.isNull()) target->setLinetype(linetype, true);
  target->setLinetypeScale(linetypeScale(), true);
  target->setLineWeight(lineWeight(), true);
}

// The counterpart of setEntityProperties for graphics that are drawn directly: the same resolved
// values go to the traits and no entity is changed.
void RvRsDisplayStyle::setSubEntityTraits(AcGiSubEntityTraits& traits, AcDbEntity* entity) {
  DrawnEntityScope scope(mDrawn, entity);
  if (!rvbsIsDrawPreview()) {
    const AcDbObjectId layer = layerToApply(entity);
    if (!layer.isNull()) traits.setLayer(layer);
  }
  traits.setTrueColor(color().entityColor());
  traits.setLineType(linetypeId());
  traits.setLineTypeScale(linetypeScale());
  traits.setLineWeight(lineWeight());
}

CString RvRsDisplayStyle::visibleString() const { return visible() ? u"1" : u"0"; }

// Names the stored layer and not the effective one, so a style that inherits its layer shows "0".
// A null id, or one that cannot be opened, gives an empty string.
CString RvRsDisplayStyle::layerString() const {
  assertReadEnabled();
  AcDbLayerTableRecord* layer = nullptr;
  if (acdbOpenObject(layer, mLayer, AcDb::kForRead) != Acad::eOk || !layer) return CString();
  const ACHAR* text = nullptr;
  const CString name = layer->getName(text) == Acad::eOk && text ? CString(text) : CString();
  layer->close();
  return name;
}

CString RvRsDisplayStyle::colorString() const { return rvedColorToString(color()); }

// Describes the resolved linetype. A null id reads as by block in angle brackets, the two
// inheriting records get their Russian names, and other names are shown as stored. An id that
// cannot be opened gives an empty string, which keeps it apart from the null case.
CString RvRsDisplayStyle::linetypeString() const {
  const AcDbObjectId id = linetypeId();
  if (id.isNull()) return u"<ПоБлоку>";
  CString name;
  if (!linetypeName(id, name)) return CString();
  if (name == u"ByBlock") return u"ПоБлоку";
  if (name == u"ByLayer") return u"ПоСлою";
  return name;
}

CString RvRsDisplayStyle::linetypeScaleString() const {
  const double scale = linetypeScale();
  if (scale == kNoScale) return u"<ПоБлоку>";
  return rvstDoubleToString(scale, kScaleDecimals);
}

// The enumeration counts in hundredths of a millimetre, so 25 is shown as 0.25 mm. The three named
// weights are handled first because their numbers are not widths.
CString RvRsDisplayStyle::lineWeightString() const {
  const AcDb::LineWeight weight = lineWeight();
  switch (weight) {
    case AcDb::kLnWtByLwDefault: return u"ПоУмолчанию";
    case AcDb::kLnWtByBlock: return u"ПоБлоку";
    case AcDb::kLnWtByLayer: return u"ПоСлою";
    default: return rvstDoubleToString(static_cast<int>(weight) / kHundredthsPerMillimetre, kWeightDecimals) + u" мм";
  }
}

// The order and types here are the file format and must match dwgInFields step by step. The later
// writes are not tested one by one; the status returned at the end reports a filer that has
// failed.
Acad::ErrorStatus RvRsDisplayStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  filer->writeString(mName);
  filer->writeBool(mVisible);
  filer->writeHardPointerId(AcDbHardPointerId(mLayer));
  mColor.dwgOut(filer);
  filer->writeHardPointerId(AcDbHardPointerId(mLinetype));
  filer->writeDouble(mLinetypeScale);
  filer->writeInt32(mLineWeight);
  filer->writeBool(mHidden);
  return filer->filerStatus();
}

// Reads into a copy and takes the values over only when all of them are good, so a failed read
// leaves this style as it was. A record newer than this code asks to be kept as a proxy, and
// version 0 carries no fields and changes nothing.
Acad::ErrorStatus RvRsDisplayStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  RvRsDisplayStyle read(*this);
  AcDbHardPointerId layer, linetype;
  Adesk::Int32 weight = 0;
  if (!rvfile::readString(filer, read.mName) || filer->readBool(&read.mVisible) != Acad::eOk ||
      filer->readHardPointerIdOfKind(&layer, AcDbLayerTableRecord::desc()) != Acad::eOk)
    return rvfile::readFailure(filer);
  const Acad::ErrorStatus colorStatus = read.mColor.dwgIn(filer);
  if (colorStatus != Acad::eOk) return colorStatus;
  if (filer->readHardPointerIdOfKind(&linetype, AcDbLinetypeTableRecord::desc()) != Acad::eOk ||
      filer->readFinite(&read.mLinetypeScale) != Acad::eOk || filer->readInt32(&weight) != Acad::eOk)
    return rvfile::readFailure(filer);
  // The number is checked while still an integer, before the cast below turns it into a
  // lineweight.
  if (!rvdbIsLineWeight(static_cast<int>(weight))) return Acad::eDwgObjectImproperlyRead;
  // The copy began with this object's own flag. Clearing it makes a version 1 record, which has no
  // such field, read as not hidden instead of keeping the old state.
  read.mHidden = false;
  if (version >= 2 && filer->readBool(&read.mHidden) != Acad::eOk) return rvfile::readFailure(filer);
  // A null layer becomes the current drawing's layer "0", which already means the entity's layer.
  // A null linetype is kept as null.
  read.mLayer = layer.isNull() ? workingLayerZero() : AcDbObjectId(layer);
  read.mLinetype = linetype;
  read.mLineWeight = static_cast<AcDb::LineWeight>(weight);
  // The fields are taken over singly and not by operator=, which would also assign the RvRsObject
  // part.
  mName = read.mName;
  mVisible = read.mVisible;
  mLayer = read.mLayer;
  mColor = read.mColor;
  mLinetype = read.mLinetype;
  mLinetypeScale = read.mLinetypeScale;
  mLineWeight = read.mLineWeight;
  mHidden = read.mHidden;
  return filer->filerStatus();
}

RvRsDisplayHatchStyle::RvRsDisplayHatchStyle(AcDbObject* owner) : RvRsObject(owner) {}

RvRsDisplayHatchStyle::RvRsDisplayHatchStyle(const CString& name, AcDbObject* owner)
    : RvRsObject(owner), mName(name), mHatchName(u"SOLID") {}

RvRsDisplayHatchStyle::RvRsDisplayHatchStyle(const RvRsDisplayHatchStyle& other) : RvRsObject(nullptr) {
  *this = other;
}

RvRsDisplayHatchStyle::~RvRsDisplayHatchStyle() = default;

RvRsDisplayHatchStyle& RvRsDisplayHatchStyle::operator=(const RvRsDisplayHatchStyle& other) {
  if (&other == this) return *this;
  RvRsObject::operator=(other);
  mName = other.mName;
  mType = other.mType;
  mHatchName = other.mHatchName;
  mAngle = other.mAngle;
  mScale = other.mScale;
  return *this;
}

CString RvRsDisplayHatchStyle::name() const {
  assertReadEnabled();
  return mName;
}
void RvRsDisplayHatchStyle::setName(const CString& name) {
  assertWriteEnabled(true, true);
  mName = name;
}
Adesk::Int32 RvRsDisplayHatchStyle::type() const {
  assertReadEnabled();
  return mType;
}
// Stores the number that type() returns and that is filed after the name.
void RvRsDisplayHatchStyle::setVisible(Adesk::Int32 type) {
  assertWriteEnabled(true, true);
  mType = type;
}
CString RvRsDisplayHatchStyle::hatchName() const {
  assertReadEnabled();
  return mHatchName;
}
void RvRsDisplayHatchStyle::setHatchName(const CString& name) {
  assertWriteEnabled(true, true);
  mHatchName = name;
}
double RvRsDisplayHatchStyle::angle() const {
  assertReadEnabled();
  return mAngle;
}
void RvRsDisplayHatchStyle::setAngle(double angle) {
  assertWriteEnabled(true, true);
  mAngle = angle;
}
double RvRsDisplayHatchStyle::scale() const {
  assertReadEnabled();
  return mScale;
}
// The sign is dropped: -2.5 is kept as 2.5. Zero stays zero.
void RvRsDisplayHatchStyle::setScale(double scale) {
  assertWriteEnabled(true, true);
  mScale = std::fabs(scale);
}
CString RvRsDisplayHatchStyle::angleString() const { return rvstDoubleToString(angle(), kScaleDecimals); }
CString RvRsDisplayHatchStyle::scaleString() const { return rvstDoubleToString(scale(), kScaleDecimals); }

Acad::ErrorStatus RvRsDisplayHatchStyle::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  filer->writeString(mName);
  filer->writeInt32(mType);
  filer->writeString(mHatchName);
  filer->writeDouble(mAngle);
  filer->writeDouble(mScale);
  return filer->filerStatus();
}

// The values wait in locals until the last one has been read, so a broken record changes nothing.
// The || chain reads in the order of dwgOutFields and stops at the first failure.
Acad::ErrorStatus RvRsDisplayHatchStyle::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled(true, true);
  Adesk::UInt32 version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvfile::readFailure(filer);
  if (version > kCurrentVersionNumber) return Acad::eMakeMeProxy;
  if (version == 0) return filer->filerStatus();
  CString name, hatchName;
  Adesk::Int32 type = 0;
  double angle = 0.0, scale = 0.0;
  if (!rvfile::readString(filer, name) || filer->readInt32(&type) != Acad::eOk ||
      !rvfile::readString(filer, hatchName) || filer->readFinite(&angle) != Acad::eOk ||
      filer->readFinite(&scale) != Acad::eOk)
    return rvfile::readFailure(filer);
  mName = name;
  mType = type;
  mHatchName = hatchName;
  mAngle = angle;
  mScale = scale;
  return filer->filerStatus();
}

#include <cmath>
#include <cstdlib>
#include <unordered_set>

#include "DbIdFilers.h"
#include "DbImpl.h"
#include "DbList.h"
#include "acgi.h"
#include "acutads.h"
#include "dbents.h"
#include "dbsymtb.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbAttribute, AcDbText, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, ATTRIB, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbAttributeDefinition, AcDbText, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, ATTDEF,
                        "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbBlockReference, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, INSERT, "AcDb")

namespace {
constexpr Adesk::UInt32 kBlockReferenceVersion = 1;
constexpr Adesk::UInt32 kMaxAttributes = 1u << 20;

template <class T>
T* peek(const AcDbObjectId& id) {
  return id.stub() ? T::cast(id.stub()->object) : nullptr;
}

// The blocks whose references are being drawn or measured on this thread, outermost first. A reference
// met within the drawing of its own block (a block that inserts itself, directly or through others)
// draws nothing, so that the block is drawn once; one nested deeper than kRvDbMostNestedReferences
// draws nothing either, as the stack holds no deeper drawing. Process-wide by thread: the drawing
// goes through each entity's own worldDraw, which carries no context of its callers.
thread_local std::unordered_set<const AcDbStub*> tBlocksEntered;

// Enters the block of a reference for the time it is drawn; false, entering nothing, where that would
// go round a cycle or deeper than the host draws.
class BlockEntered {
public:
  explicit BlockEntered(const AcDbObjectId& block) : mStub(block.stub()) {
    mEntered = mStub && tBlocksEntered.size() < kRvDbMostNestedReferences && tBlocksEntered.insert(mStub).second;
  }
  ~BlockEntered() {
    if (mEntered) tBlocksEntered.erase(mStub);
  }
  BlockEntered(const BlockEntered&) = delete;
  BlockEntered& operator=(const BlockEntered&) = delete;
  bool entered() const { return mEntered; }

private:
  const AcDbStub* mStub;
  bool mEntered = false;
};
}  // namespace

// --- attribute --------------------------------------------------------------------------------

AcDbAttribute::AcDbAttribute() = default;
AcDbAttribute::AcDbAttribute(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag, AcDbObjectId style)
    : AcDbText(position, text, style), mTag(tag ? tag : u"") {}
ACHAR* AcDbAttribute::tag() const {
  assertReadEnabled();
  return acutNewString(mTag.c_str());
}
const ACHAR* AcDbAttribute::tagConst() const {
  assertReadEnabled();
  return mTag.c_str();
}
Acad::ErrorStatus AcDbAttribute::setTag(const ACHAR* newTag) {
  if (!newTag || !*newTag || std::u16string_view(newTag).find(u' ') != std::u16string_view::npos)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mTag = newTag;
  return Acad::eOk;
}
bool AcDbAttribute::lockPositionInBlock() const {
  assertReadEnabled();
  return mLockPosition;
}
Acad::ErrorStatus AcDbAttribute::setLockPositionInBlock(bool locked) {
  assertWriteEnabled();
  mLockPosition = locked;
  return Acad::eOk;
}
bool AcDbAttribute::isInvisible() const {
  assertReadEnabled();
  return mInvisible;
}
Acad::ErrorStatus AcDbAttribute::setInvisible(bool invisible) {
  assertWriteEnabled();
  mInvisible = invisible;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbAttribute::setAttributeFromBlock(const AcDbAttributeDefinition* definition,
                                                       const AcGeMatrix3d& blkXform) {
  if (!definition) return Acad::eNullObjectPointer;
  assertWriteEnabled();
  setPropertiesFrom(definition);
  setPosition(definition->position());
  setAlignmentPoint(definition->alignmentPoint());
  setNormal(definition->normal());
  setThickness(definition->thickness());
  setOblique(definition->oblique());
  setRotation(definition->rotation());
  setHeight(definition->height());
  setWidthFactor(definition->widthFactor());
  setTextStyle(definition->textStyle());
  setHorizontalMode(definition->horizontalMode());
  setVerticalMode(definition->verticalMode());
  mirrorInX(definition->isMirroredInX());
  mirrorInY(definition->isMirroredInY());
  setTextString(definition->textStringConst());
  mTag = definition->tagConst();
  mInvisible = definition->isInvisible();
  mLockPosition = definition->lockPositionInBlock();
  return transformBy(blkXform);
}

// A multi-line attribute is drawn as its embedded text.
Adesk::Boolean AcDbAttribute::subWorldDraw(AcGiWorldDraw* mode) {
  if (mInvisible || drawMultiline(mode)) return true;
  return AcDbText::subWorldDraw(mode);
}
Acad::ErrorStatus AcDbAttribute::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbText::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  const Adesk::UInt32 version = attributeVersion();
  f->writeUInt32(version);
  f->writeString(mTag.c_str());
  f->writeBool(mInvisible);
  dwgOutMultiline(f, version);
  return f->filerStatus();
}
Acad::ErrorStatus AcDbAttribute::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbText::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 v = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  if (v > attributeVersionKnown()) return Acad::eMakeMeProxy;
  ACHAR* tag = nullptr;
  f->readString(&tag);
  f->readBool(&mInvisible);
  mTag = tag ? tag : u"";
  std::free(tag);
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  return dwgInMultiline(f, v);
}

// --- attribute definition ---------------------------------------------------------------------

namespace {
enum AttributeDefinitionFlag : Adesk::UInt8 {
  kDefinitionInvisible = 1,
  kDefinitionConstant = 2,
  kDefinitionVerify = 4,
  kDefinitionPreset = 8
};
}  // namespace

AcDbAttributeDefinition::AcDbAttributeDefinition() = default;
AcDbAttributeDefinition::AcDbAttributeDefinition(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag,
                                                 const ACHAR* prompt, AcDbObjectId style)
    : AcDbText(position, text, style), mTag(tag ? tag : u""), mPrompt(prompt ? prompt : u"") {}
const ACHAR* AcDbAttributeDefinition::tagConst() const {
  assertReadEnabled();
  return mTag.c_str();
}
Acad::ErrorStatus AcDbAttributeDefinition::setTag(const ACHAR* newTag) {
  if (!newTag || !*newTag || std::u16string_view(newTag).find(u' ') != std::u16string_view::npos)
    return Acad::eInvalidInput;
  assertWriteEnabled();
  mTag = newTag;
  return Acad::eOk;
}
const ACHAR* AcDbAttributeDefinition::promptConst() const {
  assertReadEnabled();
  return mPrompt.c_str();
}
Acad::ErrorStatus AcDbAttributeDefinition::setPrompt(const ACHAR* prompt) {
  assertWriteEnabled();
  mPrompt = prompt ? prompt : u"";
  return Acad::eOk;
}
namespace {
Acad::ErrorStatus setDefinitionFlag(Adesk::UInt8& flags, Adesk::UInt8 flag, bool on) {
  flags = Adesk::UInt8(on ? flags | flag : flags & ~flag);
  return Acad::eOk;
}
}  // namespace
bool AcDbAttributeDefinition::isInvisible() const {
  assertReadEnabled();
  return mFlags & kDefinitionInvisible;
}
Acad::ErrorStatus AcDbAttributeDefinition::setInvisible(bool on) {
  assertWriteEnabled();
  return setDefinitionFlag(mFlags, kDefinitionInvisible, on);
}
bool AcDbAttributeDefinition::isConstant() const {
  assertReadEnabled();
  return mFlags & kDefinitionConstant;
}
Acad::ErrorStatus AcDbAttributeDefinition::setConstant(bool on) {
  assertWriteEnabled();
  return setDefinitionFlag(mFlags, kDefinitionConstant, on);
}
bool AcDbAttributeDefinition::isVerifiable() const {
  assertReadEnabled();
  return mFlags & kDefinitionVerify;
}
Acad::ErrorStatus AcDbAttributeDefinition::setVerifiable(bool on) {
  assertWriteEnabled();
  return setDefinitionFlag(mFlags, kDefinitionVerify, on);
}
bool AcDbAttributeDefinition::isPreset() const {
  assertReadEnabled();
  return mFlags & kDefinitionPreset;
}
Acad::ErrorStatus AcDbAttributeDefinition::setPreset(bool on) {
  assertWriteEnabled();
  return setDefinitionFlag(mFlags, kDefinitionPreset, on);
}
bool AcDbAttributeDefinition::lockPositionInBlock() const {
  assertReadEnabled();
  return mLockPosition;
}
Acad::ErrorStatus AcDbAttributeDefinition::setLockPositionInBlock(bool locked) {
  assertWriteEnabled();
  mLockPosition = locked;
  return Acad::eOk;
}
// A definition shows its tag (the inserted attributes show their values).
Adesk::Boolean AcDbAttributeDefinition::subWorldDraw(AcGiWorldDraw* mode) {
  if (!(mFlags & kDefinitionInvisible)) drawAs(mode, mTag);
  return true;
}
Acad::ErrorStatus AcDbAttributeDefinition::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbText::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  const Adesk::UInt32 version = attributeVersion();
  f->writeUInt32(version);
  f->writeString(mTag.c_str());
  f->writeString(mPrompt.c_str());
  f->writeUInt8(mFlags);
  dwgOutMultiline(f, version);
  return f->filerStatus();
}
Acad::ErrorStatus AcDbAttributeDefinition::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbText::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 v = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  if (v > attributeVersionKnown()) return Acad::eMakeMeProxy;
  ACHAR* tag = nullptr;
  ACHAR* prompt = nullptr;
  Adesk::UInt8 flags = 0;
  f->readString(&tag);
  f->readString(&prompt);
  f->readUInt8(&flags);
  const std::u16string tagText = tag ? tag : u"", promptText = prompt ? prompt : u"";
  std::free(tag);
  std::free(prompt);
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  if (flags > 15) return Acad::eInvalidInput;
  if ((es = dwgInMultiline(f, v)) != Acad::eOk) return es;
  mTag = tagText;
  mPrompt = promptText;
  mFlags = flags;
  return Acad::eOk;
}

// --- block reference --------------------------------------------------------------------------

AcDbBlockReference::AcDbBlockReference() = default;
AcDbBlockReference::AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockTableRec)
    : mBlock(blockTableRec), mPosition(position) {}
AcDbBlockReference::~AcDbBlockReference() {
  for (AcDbAttribute* a : mPending) delete a;
}

AcDbObjectId AcDbBlockReference::blockTableRecord() const {
  assertReadEnabled();
  return mBlock;
}
Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId id) {
  if (!id.isNull() && !peek<AcDbBlockTableRecord>(id)) return Acad::eWrongObjectType;
  assertWriteEnabled();
  mBlock = id;
  return Acad::eOk;
}
AcGePoint3d AcDbBlockReference::position() const {
  assertReadEnabled();
  return mPosition;
}
Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d& pt) {
  assertWriteEnabled();
  mPosition = pt;
  return Acad::eOk;
}
AcGeScale3d AcDbBlockReference::scaleFactors() const {
  assertReadEnabled();
  return mScale;
}
Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& scale) {
  if (scale.sx == 0 || scale.sy == 0 || scale.sz == 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  mScale = scale;
  return Acad::eOk;
}
double AcDbBlockReference::rotation() const {
  assertReadEnabled();
  return mRotation;
}
Acad::ErrorStatus AcDbBlockReference::setRotation(double angle) {
  assertWriteEnabled();
  mRotation = angle;
  return Acad::eOk;
}
AcGeVector3d AcDbBlockReference::normal() const {
  assertReadEnabled();
  return mNormal;
}
Acad::ErrorStatus AcDbBlockReference::setNormal(const AcGeVector3d& v) {
  if (v.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  mNormal = v.normal();
  return Acad::eOk;
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const {
  AcGePoint3d origin;
  if (auto* btr = peek<AcDbBlockTableRecord>(mBlock)) {
    AcDbObjectImpl* m = AcDbObjectImpl::of(btr);
    ++m->readers;
    origin = btr->origin();
    --m->readers;
  }
  AcGeMatrix3d scale;
  scale.setToIdentity();
  scale(0, 0) = mScale.sx;
  scale(1, 1) = mScale.sy;
  scale(2, 2) = mScale.sz;
  return AcGeMatrix3d::translation(mPosition - AcGePoint3d::kOrigin) * AcGeMatrix3d::planeToWorld(mNormal) *
         AcGeMatrix3d::rotation(mRotation, AcGeVector3d::kZAxis) * scale *
         AcGeMatrix3d::translation(AcGePoint3d::kOrigin - origin);
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbAttribute* pAttr) {
  AcDbObjectId id;
  return appendAttribute(id, pAttr);
}

Acad::ErrorStatus AcDbBlockReference::appendAttribute(AcDbObjectId& attrId, AcDbAttribute* pAttr) {
  return rvdbAppendOwned(this, mPending, mAttributes, attrId, pAttr);
}

AcDbObjectIterator* AcDbBlockReference::attributeIterator() const {
  assertReadEnabled();
  return rvdbOwnedIterator(mPending, mAttributes);
}

// Draws each entity of the block under the block transform, then the attributes (already placed in
// the world).
namespace {

// The properties a reference passes to what it draws ByBlock: its own, those it takes by layer taken
// from its layer (a ByBlock entity drawn on a layer of its own keeps the reference's colour).
struct BlockReferenceDrawTraits {
  Adesk::UInt16 colorIndex = 7;
  AcCmEntityColor trueColor;
  bool hasTrueColor = false;
  AcDbObjectId layerId, linetypeId;
  AcDb::LineWeight lineWeight = AcDb::kLnWtByLayer;
  double linetypeScale = 1.0;
};

BlockReferenceDrawTraits blockReferenceTraits(const AcGiSubEntityTraits& traits) {
  BlockReferenceDrawTraits t;
  const AcCmEntityColor colour = traits.trueColor();
  t.colorIndex = traits.color();
  t.hasTrueColor = colour.isByColor();
  t.trueColor = colour;
  t.layerId = traits.layerId();
  t.linetypeId = traits.lineTypeId();
  t.lineWeight = traits.lineWeight();
  t.linetypeScale = traits.lineTypeScale();
  AcDbLayerTableRecord* layer = nullptr;
  if (acdbOpenObject(layer, t.layerId, AcDb::kForRead) != Acad::eOk) return t;
  AcDbDatabase* db = layer->database();
  if (!t.hasTrueColor && t.colorIndex == 256) {
    const AcCmEntityColor own = layer->entityColor();
    t.hasTrueColor = own.isByColor();
    t.trueColor = own;
    t.colorIndex = own.isByColor() ? Adesk::UInt16(256) : own.colorIndex();
  }
  if (db && (t.linetypeId.isNull() || t.linetypeId == db->byLayerLinetype())) t.linetypeId = layer->linetypeObjectId();
  if (t.lineWeight == AcDb::kLnWtByLayer) t.lineWeight = layer->lineWeight();
  layer->close();
  return t;
}

void setBlockReferenceColour(AcGiSubEntityTraits& traits, const BlockReferenceDrawTraits& t) {
  if (t.hasTrueColor) traits.setTrueColor(t.trueColor);
  else traits.setColor(t.colorIndex);
}

// Draws an entity of the reference with its own properties; what it has ByBlock it takes from the
// reference, and an entity of the block on layer 0 is drawn on the reference's layer.
void drawInBlockReference(AcGiWorldDraw* mode, AcDbEntity* ent, const BlockReferenceDrawTraits& ref, bool inBlock) {
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  AcDbDatabase* db = ent->database();
  const AcCmColor colour = ent->color();
  if (colour.isByBlock()) setBlockReferenceColour(traits, ref);
  else if (colour.isByColor()) traits.setTrueColor(colour.entityColor());
  else traits.setColor(colour.colorIndex());
  const bool onLayerZero = inBlock && db && ent->layerId() == db->layerZero();
  traits.setLayer(onLayerZero ? ref.layerId : ent->layerId());
  const AcDbObjectId linetype = ent->linetypeId();
  traits.setLineType(db && linetype == db->byBlockLinetype() ? ref.linetypeId : linetype);
  traits.setLineWeight(ent->lineWeight() == AcDb::kLnWtByBlock ? ref.lineWeight : ent->lineWeight());
  traits.setLineTypeScale(ent->linetypeScale());
  ent->worldDraw(mode);
}

}  // namespace

Adesk::Boolean AcDbBlockReference::subWorldDraw(AcGiWorldDraw* mode) {
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  const BlockReferenceDrawTraits own = {traits.color(),        traits.trueColor(),  traits.trueColor().isByColor(),
                                        traits.layerId(),      traits.lineTypeId(), traits.lineWeight(),
                                        traits.lineTypeScale()};
  const BlockReferenceDrawTraits passed = blockReferenceTraits(traits);
  AcDbBlockTableRecord* btr = nullptr;
  const BlockEntered entered(mBlock);
  if (entered.entered() && acdbOpenObject(btr, mBlock, AcDb::kForRead) == Acad::eOk) {
    mode->geometry().pushModelTransform(blockTransform());
    for (const AcDbObjectId& id : btr->entityIds()) {
      AcDbEntity* ent = nullptr;
      if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) continue;
      // An attribute definition is drawn in its block, not in a reference: there the reference's
      // attribute stands for it (a constant one has none, and is drawn).
      const auto* definition = AcDbAttributeDefinition::cast(ent);
      if (ent->visibility() == AcDb::kVisible && (!definition || definition->isConstant()))
        drawInBlockReference(mode, ent, passed, true);
      ent->close();
    }
    mode->geometry().popModelTransform();
    btr->close();
  }
  for (const AcDbObjectId& id : mAttributes) {
    AcDbEntity* attr = nullptr;
    if (acdbOpenAcDbEntity(attr, id, AcDb::kForRead) != Acad::eOk) continue;
    if (attr->visibility() == AcDb::kVisible) drawInBlockReference(mode, attr, passed, false);
    attr->close();
  }
  // Outside a database (a multileader's block content, a reference not yet added) its attributes are
  // its own.
  for (AcDbAttribute* attr : mPending)
    if (attr->visibility() == AcDb::kVisible) drawInBlockReference(mode, attr, passed, false);
  setBlockReferenceColour(traits, own);
  traits.setLayer(own.layerId);
  traits.setLineType(own.linetypeId);
  traits.setLineWeight(own.lineWeight);
  traits.setLineTypeScale(own.linetypeScale);
  return true;
}

Acad::ErrorStatus AcDbBlockReference::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(mNormal);
  AcGeVector3d dir = AcGeVector3d(std::cos(mRotation), std::sin(mRotation), 0).transformBy(toWorld);
  AcGeVector3d n = mNormal;
  n.transformBy(xform);
  if (n.isZeroLength()) return Acad::eInvalidInput;
  mPosition.transformBy(xform);
  dir.transformBy(xform);
  double s = dir.length();
  mNormal = n.normal();
  AcGeVector3d inPlane = dir.transformBy(AcGeMatrix3d::worldToPlane(mNormal));
  mRotation = std::atan2(inPlane.y, inPlane.x);
  mScale.set(mScale.sx * s, mScale.sy * s, mScale.sz * s);
  for (const AcDbObjectId& id : mAttributes) {
    AcDbEntity* attr = nullptr;
    if (acdbOpenAcDbEntity(attr, id, AcDb::kForWrite) != Acad::eOk) continue;
    attr->transformBy(xform);
    attr->close();
  }
  for (AcDbAttribute* a : mPending) a->transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subGetGeomExtents(AcDbExtents& extents) const {
  AcDbBlockTableRecord* btr = nullptr;
  const BlockEntered entered(mBlock);
  if (!entered.entered()) return Acad::eInvalidExtents;
  Acad::ErrorStatus es = acdbOpenObject(btr, mBlock, AcDb::kForRead);
  if (es != Acad::eOk) return Acad::eInvalidExtents;
  extents = AcDbExtents();
  AcGeMatrix3d xf = blockTransform();
  for (const AcDbObjectId& id : btr->entityIds()) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) continue;
    AcDbExtents e;
    if (ent->getGeomExtents(e) == Acad::eOk) {
      e.transformBy(xf);
      extents.addExt(e);
    }
    ent->close();
  }
  btr->close();
  return extents.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subExplode(AcDbVoidPtrArray& entitySet) const {
  AcDbBlockTableRecord* btr = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(btr, mBlock, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  AcGeMatrix3d xf = blockTransform();
  for (const AcDbObjectId& id : btr->entityIds()) {
    AcDbEntity* ent = nullptr;
    if (acdbOpenAcDbEntity(ent, id, AcDb::kForRead) != Acad::eOk) continue;
    AcDbEntity* copy = nullptr;
    if (ent->getTransformedCopy(xf, copy) == Acad::eOk && copy) entitySet.append(copy);
    ent->close();
  }
  btr->close();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subErase(Adesk::Boolean erasing) {
  rvdbEraseOwned(mAttributes, erasing);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subClose() {
  rvdbAddPending(this, mPending, mAttributes);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kBlockReferenceVersion);
  f->writeHardPointerId(mBlock);
  f->writePoint3d(mPosition);
  f->writeScale3d(mScale);
  f->writeDouble(mRotation);
  f->writeVector3d(mNormal);
  rvdbWriteOwnedIds(f, mAttributes);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbBlockReference::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 v = 0, n = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  if (v > kBlockReferenceVersion) return Acad::eMakeMeProxy;
  AcDbHardPointerId block;
  f->readHardPointerIdOfKind(&block, AcDbBlockTableRecord::desc());
  f->readPoint3d(&mPosition);
  f->readScale3d(&mScale);
  f->readDouble(&mRotation);
  f->readVector3d(&mNormal);
  if (f->readUInt32(&n) != Acad::eOk) return f->filerStatus();
  if (n > kMaxAttributes) return Acad::eFilerError;
  std::vector<AcDbObjectId> attrs;
  for (Adesk::UInt32 i = 0; i < n && f->filerStatus() == Acad::eOk; ++i) rvdbReadOwnedId(f, attrs);
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  mBlock = block;
  // Copies made in the session share no attribute objects with their source; a clone names the source's
  // until its translation gives it their clones.
  if (f->filerType() == AcDb::kFileFiler || rvdb::isCloneFiler(f->filerType())) mAttributes = std::move(attrs);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::getBlockReferenceIds(AcDbObjectIdArray& ids, bool, bool) const {
  assertReadEnabled();
  if (!database()) return Acad::eNotInDatabase;
  AcDbObjectIdArray all = database()->objectIds();
  for (int i = 0; i < all.length(); ++i)
    if (auto* ref = peek<AcDbBlockReference>(all[i]); ref && ref->mBlock == objectId()) ids.append(all[i]);
  return Acad::eOk;
}

// One grip at the insertion point; moving it moves the reference and its attributes.
Acad::ErrorStatus AcDbBlockReference::subGetGripPoints(AcGePoint3dArray& grips, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  grips.append(mPosition);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (indices.length() == 0 || indices[0] != 0) return Acad::eOk;
  return transformBy(AcGeMatrix3d::translation(offset));
}

Acad::ErrorStatus AcDbBlockReference::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d&,
                                                        const AcGePoint3d&, const AcGeMatrix3d&,
                                                        AcGePoint3dArray& snaps, AcDbIntArray&) const {
  assertReadEnabled();
  if (mode == AcDb::kOsModeIns) snaps.append(mPosition);
  return Acad::eOk;
}

void AcDbBlockReference::subList() const {
  AcDbEntity::subList();
  AcDbBlockTableRecord* rec = nullptr;
  const ACHAR* name = nullptr;
  if (acdbOpenObject(rec, mBlock, AcDb::kForRead) == Acad::eOk) rec->getName(name);
  acutPrintf(u"Block: \"%s\"\n", name ? name : u"");
  if (rec) rec->close();
  rvdbListPoint(u"at point,", mPosition);
  rvdbListValue(u"X scale factor", mScale.sx);
  rvdbListValue(u"Y scale factor", mScale.sy);
  rvdbListValue(u"Z scale factor", mScale.sz);
  rvdbListValue(u"rotation angle", mRotation * 180 / 3.14159265358979323846);
}

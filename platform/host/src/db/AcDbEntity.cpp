#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "DbDxf.h"
#include "DbImpl.h"
#include "acgi.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbproxy.h"
#include "dbsymtb.h"

ACRX_NO_CONS_DEFINE_MEMBERS(AcDbEntity, AcDbObject)

namespace {
constexpr Adesk::UInt32 kEntityVersion = 1;

// The database an entity's names are looked up in.
AcDbDatabase* lookupDb(const AcDbObject* obj) {
  if (AcDbDatabase* db = obj->databaseToUse()) return db;
  return acdbHostApplicationServices()->workingDatabase();
}

ACHAR* recordName(const AcDbObjectId& id) {
  auto* rec = id.stub() ? AcDbSymbolTableRecord::cast(id.stub()->object) : nullptr;
  return acutNewString(rec ? rec->getName() : u"");
}
}  // namespace

// --- extents ----------------------------------------------------------------------------------

AcDbExtents::AcDbExtents()
    : mMin(std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), std::numeric_limits<double>::max()),
      mMax(-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
           -std::numeric_limits<double>::max()) {}
AcDbExtents::AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max) : AcDbExtents() { set(min, max); }

Acad::ErrorStatus AcDbExtents::set(const AcGePoint3d& min, const AcGePoint3d& max) {
  if (min.x > max.x || min.y > max.y || min.z > max.z) return Acad::eInvalidExtents;
  mMin = min;
  mMax = max;
  return Acad::eOk;
}

void AcDbExtents::addPoint(const AcGePoint3d& p) {
  mMin.set(std::min(mMin.x, p.x), std::min(mMin.y, p.y), std::min(mMin.z, p.z));
  mMax.set(std::max(mMax.x, p.x), std::max(mMax.y, p.y), std::max(mMax.z, p.z));
}

void AcDbExtents::addExt(const AcDbExtents& src) {
  if (src.isEmpty()) return;
  addPoint(src.mMin);
  addPoint(src.mMax);
}

void AcDbExtents::expandBy(const AcGeVector3d& vec) {
  if (isEmpty()) return;
  addPoint(mMin + vec);
  addPoint(mMax + vec);
}

void AcDbExtents::transformBy(const AcGeMatrix3d& mat) {
  if (isEmpty()) return;
  AcGePoint3d lo = mMin, hi = mMax;
  *this = AcDbExtents();
  for (int i = 0; i < 8; ++i) {
    AcGePoint3d p((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    addPoint(p.transformBy(mat));
  }
}

// --- entity -----------------------------------------------------------------------------------

AcDbEntity::AcDbEntity() { mColor.setColorIndex(256); }
AcDbEntity::~AcDbEntity() = default;

AcDbObjectId AcDbEntity::blockId() const { return ownerId(); }

AcCmColor AcDbEntity::color() const {
  assertReadEnabled();
  return mColor;
}
Acad::ErrorStatus AcDbEntity::setColor(const AcCmColor& color, Adesk::Boolean) {
  assertWriteEnabled();
  mColor = color;
  recordGraphicsModified();
  return Acad::eOk;
}
Adesk::UInt16 AcDbEntity::colorIndex() const {
  assertReadEnabled();
  return mColor.colorIndex();
}
Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 color, Adesk::Boolean doSubents) {
  if (color > 257) return Acad::eInvalidInput;
  AcCmColor c;
  c.setColorIndex(color);
  return setColor(c, doSubents);
}
AcCmEntityColor AcDbEntity::entityColor() const { return color().entityColor(); }

ACHAR* AcDbEntity::layer() const {
  assertReadEnabled();
  return recordName(mLayer);
}
AcDbObjectId AcDbEntity::layerId() const {
  assertReadEnabled();
  return mLayer;
}

Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* newVal, Adesk::Boolean doSubents, bool allowHidden) {
  AcDbDatabase* db = lookupDb(this);
  if (!db) return Acad::eNoDatabase;
  AcDbLayerTable* table = nullptr;
  Acad::ErrorStatus es = db->getLayerTable(table);
  if (es != Acad::eOk) return es;
  AcDbObjectId id;
  es = table->getAt(newVal, id);
  table->close();
  if (es != Acad::eOk) return es;
  return setLayer(id, doSubents, allowHidden);
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId newVal, Adesk::Boolean, bool) {
  if (newVal.isNull()) return Acad::eNullObjectId;
  if (!newVal.stub()->object || !AcDbLayerTableRecord::cast(newVal.stub()->object)) return Acad::eWrongObjectType;
  if (database() && newVal.database() != database()) return Acad::eWrongDatabase;
  assertWriteEnabled();
  mLayer = newVal;
  recordGraphicsModified();
  return Acad::eOk;
}

ACHAR* AcDbEntity::linetype() const {
  assertReadEnabled();
  return recordName(mLinetype);
}
AcDbObjectId AcDbEntity::linetypeId() const {
  assertReadEnabled();
  return mLinetype;
}

Acad::ErrorStatus AcDbEntity::setLinetype(const ACHAR* newVal, Adesk::Boolean doSubents) {
  AcDbDatabase* db = lookupDb(this);
  if (!db) return Acad::eNoDatabase;
  AcDbLinetypeTable* table = nullptr;
  Acad::ErrorStatus es = db->getLinetypeTable(table);
  if (es != Acad::eOk) return es;
  AcDbObjectId id;
  es = table->getAt(newVal, id);
  table->close();
  if (es != Acad::eOk) return es;
  return setLinetype(id, doSubents);
}

Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId newVal, Adesk::Boolean) {
  if (newVal.isNull()) return Acad::eNullObjectId;
  if (!newVal.stub()->object || !AcDbLinetypeTableRecord::cast(newVal.stub()->object)) return Acad::eWrongObjectType;
  if (database() && newVal.database() != database()) return Acad::eWrongDatabase;
  assertWriteEnabled();
  mLinetype = newVal;
  recordGraphicsModified();
  return Acad::eOk;
}

double AcDbEntity::linetypeScale() const {
  assertReadEnabled();
  return mLinetypeScale;
}
Acad::ErrorStatus AcDbEntity::setLinetypeScale(double newval, Adesk::Boolean) {
  if (!(newval > 0) || !std::isfinite(newval)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mLinetypeScale = newval;
  return Acad::eOk;
}

AcDb::Visibility AcDbEntity::visibility() const {
  assertReadEnabled();
  return AcDb::Visibility(mVisibility);
}
Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility newVal, Adesk::Boolean) {
  if (newVal != AcDb::kVisible && newVal != AcDb::kInvisible) return Acad::eInvalidInput;
  assertWriteEnabled();
  mVisibility = newVal;
  recordGraphicsModified();
  return Acad::eOk;
}

AcDb::LineWeight AcDbEntity::lineWeight() const {
  assertReadEnabled();
  return AcDb::LineWeight(mLineWeight);
}
Acad::ErrorStatus AcDbEntity::setLineWeight(AcDb::LineWeight newVal, Adesk::Boolean) {
  if (!rvdbIsLineWeight(newVal)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mLineWeight = newVal;
  recordGraphicsModified();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setPropertiesFrom(const AcDbEntity* pEntity, Adesk::Boolean) {
  if (!pEntity) return Acad::eNullEntityPointer;
  assertWriteEnabled();
  mColor = pEntity->mColor;
  mLayer = pEntity->mLayer;
  mLinetype = pEntity->mLinetype;
  mLinetypeScale = pEntity->mLinetypeScale;
  mLineWeight = pEntity->mLineWeight;
  mVisibility = pEntity->mVisibility;
  recordGraphicsModified();
  return Acad::eOk;
}

void AcDbEntity::getEcs(AcGeMatrix3d& retVal) const { retVal.setToIdentity(); }

void AcDbEntity::setDatabaseDefaults(AcDbDatabase* pDb) {
  AcDbDatabase* db = database() ? database() : pDb ? pDb : acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  assertWriteEnabled();
  mLayer = db->clayer();
  mLinetype = db->celtype();
  mColor = db->cecolor();
  mLinetypeScale = db->celtscale();
  mLineWeight = db->celweight();
}

Acad::ErrorStatus AcDbEntity::subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& pEnt) const {
  pEnt = AcDbEntity::cast(clone());
  if (!pEnt) return Acad::eNotApplicable;
  Acad::ErrorStatus es = pEnt->transformBy(xform);
  if (es != Acad::eOk) {
    delete pEnt;
    pEnt = nullptr;
  }
  return es;
}

Acad::ErrorStatus AcDbEntity::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&, Adesk::GsMarker,
                                               Adesk::GsMarker) const {
  return Acad::eNotApplicable;
}
Acad::ErrorStatus AcDbEntity::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&, AcGePoint3dArray&,
                                               Adesk::GsMarker, Adesk::GsMarker) const {
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbEntity::subGetStretchPoints(AcGePoint3dArray& stretchPoints) const {
  AcDbIntArray modes, ids;
  return getGripPoints(stretchPoints, modes, ids);
}
Acad::ErrorStatus AcDbEntity::subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return moveGripPointsAt(indices, offset);
}

Adesk::UInt32 AcDbEntity::subSetAttributes(AcGiDrawableTraits* traits) {
  if (!traits) return kDrawableIsAnEntity;
  if (mColor.isByColor()) traits->setTrueColor(mColor.entityColor());
  else traits->setColor(mColor.colorIndex());
  traits->setLayer(mLayer);
  traits->setLineType(mLinetype);
  traits->setLineWeight(AcDb::LineWeight(mLineWeight));
  traits->setLineTypeScale(mLinetypeScale);
  return kDrawableIsAnEntity | (mVisibility == AcDb::kInvisible ? kDrawableIsInvisible : 0);
}

void AcDbEntity::subList() const {
  ACHAR* layerName = layer();
  acutPrintf(u"\n%s  Layer: \"%s\"\n", isA() ? isA()->name() : u"", layerName ? layerName : u"");
  acutDelString(layerName);
}

Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kEntityVersion);
  filer->writeUInt32(mColor.color());
  filer->writeHardPointerId(mLayer);
  filer->writeHardPointerId(mLinetype);
  filer->writeDouble(mLinetypeScale);
  filer->writeInt32(mLineWeight);
  filer->writeInt32(mVisibility);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 version = 0, color = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return filer->filerStatus();
  if (version > kEntityVersion) return Acad::eMakeMeProxy;
  AcDbHardPointerId layerId, ltId;
  filer->readUInt32(&color);
  filer->readHardPointerId(&layerId);
  filer->readHardPointerId(&ltId);
  Adesk::Int32 weight = 0, visibility = 0;
  double scale = 0;
  filer->readDouble(&scale);
  filer->readInt32(&weight);
  filer->readInt32(&visibility);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Values outside their sets are damage: they would be used as enumeration values when drawn. A line
  // weight of a drawing file becomes "ByLayer", said by the audit, and the entity is kept.
  if (!rvdbIsLineWeight(weight)) {
    const std::string text = std::to_string(weight);
    if (!rvdbMendValue(filer, u"the line weight " + std::u16string(text.begin(), text.end()) +
                                  u", which is no line weight; set to \"ByLayer\""))
      return Acad::eInvalidInput;
    weight = AcDb::kLnWtByLayer;
  }
  if ((visibility != AcDb::kVisible && visibility != AcDb::kInvisible) || !(scale > 0) || !std::isfinite(scale))
    return Acad::eInvalidInput;
  mLinetypeScale = scale;
  mLineWeight = weight;
  mVisibility = visibility;
  mColor.setColor(color);
  mLayer = layerId;
  mLinetype = ltId;
  return Acad::eOk;
}

// The entity's groups: paper space (67, written only there), layer, line type (when set), colour,
// line weight, line type scale and visibility.
Acad::ErrorStatus AcDbEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbEntity");
  const AcDbDatabase* db = database();
  if (db && !ownerId().isNull() && ownerId() == db->paperSpaceId()) filer->writeInt16(AcDb::DxfCode(67), 1);
  ACHAR* layerName = recordName(mLayer);
  filer->writeString(AcDb::kDxfLayerName, *layerName ? layerName : u"0");
  acutDelString(layerName);
  if (!mLinetype.isNull()) {
    ACHAR* ltName = recordName(mLinetype);
    filer->writeString(AcDb::kDxfLinetypeName, ltName);
    acutDelString(ltName);
  }
  rvdb::dxfOutColor(filer, mColor.entityColor());
  filer->writeInt16(AcDb::kDxfLineWeight, Adesk::Int16(mLineWeight));
  filer->writeDouble(AcDb::DxfCode(48), mLinetypeScale);
  filer->writeInt16(AcDb::kDxfVisibility, Adesk::Int16(mVisibility));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // Files of the oldest form have no subclass markers: the entity's groups stand among its class's,
  // which read them again from the same place.
  const size_t start = filer->position();
  const bool marker = filer->atSubclassData(u"AcDbEntity");
  assertWriteEnabled();
  // Another marker where the entity's belongs is damage: its groups would be passed over unread. A
  // proxy keeps them with the rest, as they stand.
  resbuf next;
  if (!marker && filer->readResBuf(&next) == Acad::eOk) {
    filer->pushBackItem();
    if (next.restype == AcDb::kDxfSubclass) {
      if (isKindOf(AcDbProxyEntity::desc())) return Acad::eOk;
      return filer->setError(Acad::eBadDxfSequence, u"\nError: expected subclass marker %s", u"AcDbEntity");
    }
  }
  // The fields are set as the drawing-file reader sets them, not through the setters, which classes
  // override with what a change by a user means (a topoline takes the rule of a new line type along).
  AcCmEntityColor color = mColor.entityColor();
  AcDbObjectId layer = mLayer, linetype = mLinetype;
  Adesk::Int32 weight = mLineWeight, visibility = mVisibility;
  double scale = mLinetypeScale;
  AcDbDatabase* db = lookupDb(this);
  auto named = [&](AcDbDatabaseImpl::Root table, const resbuf& rb) {
    return db ? db->impl()->recordNamed(table, rb.resval.rstring) : AcDbObjectId::kNull;
  };
  // A proxy keeps the graphics its file gives (a loaded class draws itself and writes them anew).
  auto* proxy = AcDbProxyEntity::cast(this);
  std::vector<std::uint8_t> graphics;
  bool graphicsWhole = true;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (rvdb::dxfInColor(rb, color)) return;
    switch (rb.restype) {
      case rvdb::kDxfProxyGraphicsData:
        if (proxy) graphicsWhole = rvdb::dxfHexBytes(rvdb::dxfText(rb), graphics) && graphicsWhole;
        break;
      case AcDb::kDxfLayerName:
        // A layer the file does not have is layer "0".
        layer = named(AcDbDatabaseImpl::kLayerTable, rb);
        if (layer.isNull() && db) layer = db->layerZero();
        break;
      case AcDb::kDxfLinetypeName:
        // A line type the file does not have leaves the entity's own.
        if (const AcDbObjectId id = named(AcDbDatabaseImpl::kLinetypeTable, rb); !id.isNull()) linetype = id;
        break;
      case AcDb::kDxfLineWeight:
        // A weight outside the host's set leaves the entity's own.
        if (rvdbIsLineWeight(rb.resval.rint)) weight = rb.resval.rint;
        break;
      case 48:
        if (rb.resval.rreal > 0) scale = rb.resval.rreal;
        break;
      case AcDb::kDxfVisibility: visibility = rb.resval.rint ? AcDb::kInvisible : AcDb::kVisible; break;
      default: break;
    }
  });
  if (es != Acad::eOk) return es;
  // A host entity of a drawing read that names no layer or line type (as other writers leave them out)
  // is on layer "0", by layer. (The host's own files name both: appending gives them.)
  const bool filedEntity = !objectId().isNull() && db && !proxy && std::u16string(isA()->name()).rfind(u"AcDb", 0) == 0;
  if (filedEntity && layer.isNull()) layer = db->layerZero();
  if (filedEntity && linetype.isNull()) linetype = db->byLayerLinetype();
  mColor.setColor(color.color());
  mLayer = layer;
  mLinetype = linetype;
  mLineWeight = weight;
  mLinetypeScale = scale;
  mVisibility = visibility;
  // Graphics with a group that is no hexadecimal text are damaged: the proxy draws nothing.
  if (proxy) proxy->setGraphics(graphicsWhole ? std::move(graphics) : std::vector<std::uint8_t>());
  if (!marker) filer->setPosition(start);
  return Acad::eOk;
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& pEnt, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  return acdbOpenObject(pEnt, id, mode, openErased);
}

// --- working database -------------------------------------------------------------------------

namespace {
// The host's process-wide services object, as the host has exactly one.
AcDbHostApplicationServices gServices;
AcDbDatabase* gWorkingDb = nullptr;
// The version text a test or the runner chose; empty: the family's own.
std::u16string gHostVersionText;

// The leading decimal digits of the text from `at` on, and where they end; -1 without a digit.
int leadingHostNumber(const std::u16string& text, size_t& at) {
  int value = -1;
  for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at)
    value = (value < 0 ? 0 : value * 10) + (text[at] - u'0');
  return value;
}
}  // namespace

const ACHAR* AcDbHostApplicationServices::versionString() const {
  if (!gHostVersionText.empty()) return gHostVersionText.c_str();
  return rv::acdbGeneration() == 24 ? u"24.0" : u"23.0";
}

void rvSetHostVersionString(const ACHAR* version) { gHostVersionText = version != nullptr ? version : u""; }

bool rvHostVersionAtLeast(int major, int minor) {
  const std::u16string text = acdbHostApplicationServices()->versionString();
  size_t at = 0;
  const int hostMajor = leadingHostNumber(text, at);
  int hostMinor = 0;
  if (at < text.size() && text[at] == u'.') hostMinor = std::max(0, leadingHostNumber(text, ++at));
  return hostMajor > major || (hostMajor == major && hostMinor >= minor);
}

AcDbHostApplicationServices* acdbHostApplicationServices() { return &gServices; }
AcDbDatabase* AcDbHostApplicationServices::workingDatabase() const { return gWorkingDb; }
void AcDbHostApplicationServices::setWorkingDatabase(AcDbDatabase* pDatabase) { gWorkingDb = pDatabase; }
AcDbDatabase* acdbCurDwg() { return gWorkingDb; }

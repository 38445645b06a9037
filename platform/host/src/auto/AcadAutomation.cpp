// The host's automation objects over the working database and the editor's view variables.
#include "acadauto.h"

#include <algorithm>
#include <memory>
#include <string>

#include "accmnames.h"
#include "acedads.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbmain.h"
#include "dbmtext.h"
#include "dbsymtb.h"

namespace {

// Result codes of the automation interface for refused calls.
constexpr HRESULT kFailed = static_cast<HRESULT>(0x80004005L);
constexpr HRESULT kKeyNotFound = static_cast<HRESULT>(0x80020009L);

// Counted so that a test sees a regeneration asked through automation (process-wide, as the host's).
int gRegens = 0;

void check(Acad::ErrorStatus es) {
  if (es != Acad::eOk) _com_issue_error(kFailed);
}

AcDbDatabase* workingDb() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) _com_issue_error(kFailed);
  return db;
}

// A point variant: a VT_R8 array of exactly 3 doubles.
AcGePoint3d pointOf(const VARIANT& v) {
  if (v.vt != (VT_ARRAY | VT_R8) || !v.parray || SafeArrayGetDim(v.parray) != 1) _com_issue_error(E_INVALIDARG);
  LONG lo = 0, hi = -1;
  SafeArrayGetLBound(v.parray, 1, &lo);
  SafeArrayGetUBound(v.parray, 1, &hi);
  if (hi - lo != 2) _com_issue_error(E_INVALIDARG);
  double xyz[3];
  for (LONG i = 0; i < 3; ++i) {
    LONG index = lo + i;
    if (FAILED(SafeArrayGetElement(v.parray, &index, &xyz[i]))) _com_issue_error(E_INVALIDARG);
  }
  return AcGePoint3d(xyz[0], xyz[1], xyz[2]);
}

std::u16string textOf(const _bstr_t& b) {
  const OLECHAR* s = b;
  return std::u16string(s ? s : u"", b.length());
}

// Opens an entity for write and closes it whatever f does.
template <class T, class F>
void withEntity(AcDbObjectId id, F&& f) {
  T* entity = nullptr;
  check(acdbOpenObject(entity, id, AcDb::kForWrite));
  Acad::ErrorStatus es = f(entity);
  entity->close();
  check(es);
}

AcDbObjectId symbolId(AcDbDatabase* db, const std::u16string& name, bool textStyle) {
  AcDbObjectId id;
  Acad::ErrorStatus es = Acad::eOk;
  if (textStyle) {
    AcDbTextStyleTable* table = nullptr;
    check(db->getTextStyleTable(table, AcDb::kForRead));
    es = table->getAt(name.c_str(), id);
    table->close();
  } else {
    AcDbBlockTable* table = nullptr;
    check(db->getBlockTable(table, AcDb::kForRead));
    es = table->getAt(name.c_str(), id);
    table->close();
  }
  if (es != Acad::eOk) _com_issue_error(kKeyNotFound);
  return id;
}

void setView(const AcGePoint3d& center, double size) {
  if (!(size > 0)) _com_issue_error(E_INVALIDARG);
  resbuf rb{};
  rb.restype = RT3DPOINT;
  rb.resval.rpoint[0] = center.x;
  rb.resval.rpoint[1] = center.y;
  rb.resval.rpoint[2] = center.z;
  if (acedSetVar(u"VIEWCTR", &rb) != RTNORM) _com_issue_error(kFailed);
  rb.restype = RTREAL;
  rb.resval.rreal = size;
  if (acedSetVar(u"VIEWSIZE", &rb) != RTNORM) _com_issue_error(kFailed);
}

// The view that shows the window whole on a screen of the current proportions.
void fitWindow(const AcGePoint3d& a, const AcGePoint3d& b) {
  resbuf screen{};
  if (acedGetVar(u"SCREENSIZE", &screen) != RTNORM || screen.resval.rpoint[1] <= 0) _com_issue_error(kFailed);
  const double aspect = screen.resval.rpoint[0] / screen.resval.rpoint[1];
  const double width = std::abs(b.x - a.x), height = std::abs(b.y - a.y);
  const double size = std::max(height, aspect > 0 ? width / aspect : 0.0);
  setView(AcGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2), size > 0 ? size : 1.0);
}

}  // namespace

int rvAcadRegenCount() { return gRegens; }

long long rvAcadObjectValue(AcDbObjectId id) { return static_cast<long long>(id.handle().value()); }

AcDbObjectId rvAcadObjectId(AcDbDatabase* db, long long value) {
  AcDbObjectId id;
  if (!db || value <= 0) return id;
  if (db->getAcDbObjectId(id, false, AcDbHandle(static_cast<Adesk::UInt64>(value))) != Acad::eOk) return AcDbObjectId();
  return id;
}

IDispatch* acedGetAcadApplicationDispatch() { return new IAcadApplication(); }

// ---- colour

long IAcadAcCmColor::GetEntityColor() { return static_cast<long>(color.getRGBM()); }
void IAcadAcCmColor::PutEntityColor(long value) { check(color.setRGBM(static_cast<Adesk::UInt32>(value))); }
_bstr_t IAcadAcCmColor::GetColorName() { return _bstr_t(color.colorName()); }
_bstr_t IAcadAcCmColor::GetBookName() { return _bstr_t(color.bookName()); }

void IAcadAcCmColor::SetNames(const _bstr_t& colorName, const _bstr_t& bookName) {
  check(color.setNames(static_cast<const OLECHAR*>(colorName), static_cast<const OLECHAR*>(bookName)));
}

void IAcadAcCmColor::SetRGB(long red, long green, long blue) {
  const auto component = [](long v) {
    if (v < 0 || v > 255) _com_issue_error(E_INVALIDARG);
    return static_cast<Adesk::UInt8>(v);
  };
  color.setRGB(component(red), component(green), component(blue));
}

void IAcadAcCmColor::PutColorIndex(long index) {
  if (index < 0 || index > 256) _com_issue_error(E_INVALIDARG);
  color.setColorIndex(static_cast<Adesk::UInt16>(index));
}

void IAcadAcCmColor::SetColorBookColor(const _bstr_t& bookName, const _bstr_t& colorName) {
  AcCmColor found;
  if (!accmGetColorFromColorBookName(found, textOf(bookName).c_str(), textOf(colorName).c_str()))
    _com_issue_error(E_INVALIDARG);
  color = found;
}

// ---- entities

void IAcadEntity::Putcolor(long index) {
  if (index < 0 || index > 256) _com_issue_error(E_INVALIDARG);
  withEntity<AcDbEntity>(id_, [&](AcDbEntity* e) { return e->setColorIndex(static_cast<Adesk::UInt16>(index)); });
}

IAcadAcCmColorPtr IAcadEntity::GetTrueColor() {
  IAcadAcCmColorPtr result;
  result.Attach(new IAcadAcCmColor());
  AcDbEntity* e = nullptr;
  check(acdbOpenObject(e, id_, AcDb::kForRead));
  result->color = e->color();
  e->close();
  return result;
}

void IAcadEntity::PutTrueColor(IAcadAcCmColor* color) {
  if (!color) _com_issue_error(E_POINTER);
  withEntity<AcDbEntity>(id_, [&](AcDbEntity* e) { return e->setColor(color->color); });
}

void IAcadEntity::PutLayer(const _bstr_t& layer) {
  const std::u16string name = textOf(layer);
  withEntity<AcDbEntity>(id_, [&](AcDbEntity* e) { return e->setLayer(name.c_str()); });
}

void IAcadEntity::PutStyleName(const _bstr_t& style) {
  const AcDbObjectId styleId = symbolId(workingDb(), textOf(style), true);
  withEntity<AcDbEntity>(id_, [&](AcDbEntity* e) {
    if (auto* text = AcDbText::cast(e)) return text->setTextStyle(styleId);
    if (auto* mtext = AcDbMText::cast(e)) return mtext->setTextStyle(styleId);
    return Acad::eNotApplicable;
  });
}

void IAcadEntity::PutRotation(double angle) {
  withEntity<AcDbEntity>(id_, [&](AcDbEntity* e) {
    if (auto* text = AcDbText::cast(e)) return text->setRotation(angle);
    if (auto* mtext = AcDbMText::cast(e)) return mtext->setRotation(angle);
    if (auto* ref = AcDbBlockReference::cast(e)) return ref->setRotation(angle);
    return Acad::eNotApplicable;
  });
}

long long IAcadEntity::GetObjectID() { return rvAcadObjectValue(id_); }

// ---- spaces

IAcadEntityPtr IAcadBlock::append(AcDbEntity* entity) {
  std::unique_ptr<AcDbEntity> owned(entity);
  AcDbBlockTableRecord* space = nullptr;
  check(acdbOpenObject(space, id_, AcDb::kForWrite));
  AcDbObjectId id;
  const Acad::ErrorStatus es = space->appendAcDbEntity(id, owned.get());
  space->close();
  check(es);
  owned.release()->close();
  IAcadEntityPtr result;
  result.Attach(new IAcadEntity(id));
  return result;
}

IAcadEntityPtr IAcadBlock::InsertBlock(const VARIANT& point, const _bstr_t& name, double xScale, double yScale,
                                       double zScale, double rotation, const _variant_t&) {
  const AcDbObjectId block = symbolId(workingDb(), textOf(name), false);
  auto ref = std::make_unique<AcDbBlockReference>(pointOf(point), block);
  check(ref->setScaleFactors(AcGeScale3d(xScale, yScale, zScale)));
  check(ref->setRotation(rotation));
  ref->setDatabaseDefaults(workingDb());
  return append(ref.release());
}

IAcadEntityPtr IAcadBlock::AddText(const _bstr_t& text, const VARIANT& point, double height) {
  if (!(height > 0)) _com_issue_error(E_INVALIDARG);
  auto entity = std::make_unique<AcDbText>();
  entity->setDatabaseDefaults(workingDb());
  check(entity->setPosition(pointOf(point)));
  check(entity->setTextString(textOf(text).c_str()));
  check(entity->setHeight(height));
  return append(entity.release());
}

IAcadEntityPtr IAcadBlock::AddMText(const VARIANT& point, double width, const _bstr_t& text) {
  auto entity = std::make_unique<AcDbMText>();
  entity->setDatabaseDefaults(workingDb());
  check(entity->setLocation(pointOf(point)));
  // A negative width is taken as no wrapping width, as the host does with the width -1.
  check(entity->setWidth(width > 0 ? width : 0.0));
  check(entity->setContents(textOf(text).c_str()));
  return append(entity.release());
}

IAcadBlockPtr IAcadDatabase::GetModelSpace() {
  IAcadBlockPtr p;
  p.Attach(new IAcadBlock(symbolId(db_, ACDB_MODEL_SPACE, false)));
  return p;
}

IAcadBlockPtr IAcadDatabase::GetPaperSpace() {
  IAcadBlockPtr p;
  p.Attach(new IAcadBlock(symbolId(db_, ACDB_PAPER_SPACE, false)));
  return p;
}

// ---- document and application

IAcadDatabasePtr IAcadDocument::GetDatabase() {
  IAcadDatabasePtr p;
  p.Attach(new IAcadDatabase(db_));
  return p;
}

AcActiveSpace IAcadDocument::GetActiveSpace() { return db_->tileMode() ? acModelSpace : acPaperSpace; }

VARIANT_BOOL IAcadDocument::GetMSpace() {
  resbuf rb{};
  if (acedGetVar(u"CVPORT", &rb) != RTNORM) _com_issue_error(kFailed);
  return rb.resval.rint != 1 ? VARIANT_TRUE : VARIANT_FALSE;
}

void IAcadDocument::PutMSpace(VARIANT_BOOL modelSpace) {
  if (db_->tileMode()) _com_issue_error(kFailed);  // only in paper space
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = modelSpace != VARIANT_FALSE ? 2 : 1;
  if (acedSetVar(u"CVPORT", &rb) != RTNORM) _com_issue_error(kFailed);
}

void IAcadDocument::Regen(AcRegenType) { ++gRegens; }

IDispatchPtr IAcadDocument::ObjectIdToObject(long long id) {
  const AcDbObjectId objectId = rvAcadObjectId(db_, id);
  AcDbEntity* e = nullptr;
  if (acdbOpenObject(e, objectId, AcDb::kForRead) != Acad::eOk) _com_issue_error(kKeyNotFound);
  e->close();
  IDispatchPtr p;
  p.Attach(new IAcadEntity(objectId));
  return p;
}

IAcadDocumentPtr IAcadApplication::GetActiveDocument() {
  IAcadDocumentPtr p;
  p.Attach(new IAcadDocument(workingDb()));
  return p;
}

void IAcadApplication::ZoomWindow(const VARIANT& lowerLeft, const VARIANT& upperRight) {
  fitWindow(pointOf(lowerLeft), pointOf(upperRight));
}

void IAcadApplication::ZoomCenter(const VARIANT& center, double magnification) {
  setView(pointOf(center), magnification);
}

void IAcadApplication::ZoomExtents() {
  AcDbBlockTableRecord* space = nullptr;
  check(acdbOpenObject(space, symbolId(workingDb(), ACDB_MODEL_SPACE, false), AcDb::kForRead));
  AcDbBlockTableRecordIterator* it = nullptr;
  const Acad::ErrorStatus es = space->newIterator(it);
  space->close();
  check(es);
  std::unique_ptr<AcDbBlockTableRecordIterator> owned(it);
  AcDbExtents all;
  for (; !it->done(); it->step()) {
    AcDbEntity* e = nullptr;
    if (it->getEntity(e, AcDb::kForRead) != Acad::eOk) continue;
    AcDbExtents one;
    if (e->getGeomExtents(one) == Acad::eOk) all.addExt(one);
    e->close();
  }
  if (!all.isEmpty()) fitWindow(all.minPoint(), all.maxPoint());
}

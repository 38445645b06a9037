// Symbol tables, layers and styles of the working drawing.
#include "rvutSymbolTables.h"

#include "acedads.h"
#include "dbapserv.h"
#include "dbdict.h"
#include "dbobjptr.h"
#include "dbsymtb.h"

namespace {

constexpr double kSymbolPi = 3.141592653589793;
constexpr int kSymbolTablesDefaultPrecision = 2;
constexpr const ACHAR* kLayerZero = u"0";
constexpr const ACHAR* kTableStyleDictionary = u"ACAD_TABLESTYLE";

// The product's text styles: name, shape font, obliquing angle (radians), width factor; height 0.
struct ProductTextStyle {
  const ACHAR* name;
  const ACHAR* font;
  double obliquing;
  double widthFactor;
};
constexpr ProductTextStyle kEskd1{u"ESKD1", u"eskd1.shx", 0.2617, 1.2};
constexpr ProductTextStyle kGost2304{u"ГОСТ 2.304", u"TAVRIX_Gost2304.shx", 0.0, 1.0};

AcDbDatabase* workingDb() { return acdbHostApplicationServices()->workingDatabase(); }

template <class Table>
Acad::ErrorStatus openTable(AcDbObjectPointer<Table>& table, AcDb::OpenMode mode) {
  AcDbDatabase* db = workingDb();
  if (db == nullptr) return Acad::eNullObjectPointer;
  Table* raw = nullptr;
  const Acad::ErrorStatus es = db->getSymbolTable(raw, mode);
  if (es != Acad::eOk) return es;
  table.acquire(raw);
  return Acad::eOk;
}

template <class Table>
int lookUp(const ACHAR* name, AcDbObjectId& id) {
  AcDbObjectPointer<Table> table;
  const Acad::ErrorStatus es = openTable(table, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  return table->getAt(name, id);
}

// Appends the names of the table's records that are not dependent on an external reference; empty
// names are left out when asked.
template <class Table>
void appendNames(CStringArray& names, bool skipEmpty) {
  AcDbObjectPointer<Table> table;
  if (openTable(table, AcDb::kForRead) != Acad::eOk) return;
  for (const AcDbObjectId& recordId : table->recordIds()) {
    AcDbObjectPointer<AcDbSymbolTableRecord> record(recordId, AcDb::kForRead);
    if (record.openStatus() != Acad::eOk || record->isDependent()) continue;
    const ACHAR* name = record->getName();
    if (skipEmpty && (name == nullptr || *name == 0)) continue;
    names.Add(name);
  }
}

bool isBlank(const ACHAR* name) {
  for (const ACHAR* p = name; p != nullptr && *p; ++p)
    if (*p != u' ') return false;
  return true;
}

// Switches an existing layer on, thaws and unlocks it; its colour and line weight stay.
int reviveLayer(const AcDbLayerTable& table, const ACHAR* name, AcDbObjectId& id) {
  const Acad::ErrorStatus found = table.getAt(name, id);
  if (found != Acad::eOk) return found;
  AcDbObjectPointer<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
  if (layer.openStatus() != Acad::eOk) return layer.openStatus();
  layer->setIsOff(false);
  layer->setIsFrozen(false);
  layer->setIsLocked(false);
  return Acad::eOk;
}

int createProductTextStyle(const ProductTextStyle& style) {
  AcDbObjectId id;
  if (rvdbGetTextStyleIdFromString(style.name, id) == Acad::eOk) return Acad::eOk;
  AcDbObjectPointer<AcDbTextStyleTable> table;
  Acad::ErrorStatus es = openTable(table, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  AcDbObjectPointer<AcDbTextStyleTableRecord> record;
  record.create();
  if ((es = record->setName(style.name)) != Acad::eOk) return es;
  record->setObliquingAngle(style.obliquing);
  record->setXScale(style.widthFactor);
  record->setTextSize(0.0);
  record->setFileName(style.font);
  if ((es = table->add(id, record.object())) != Acad::eOk) return es;
  record.close();
  return table.close();
}

}  // namespace

int rvdbGetTextStyleIdFromString(const ACHAR* name, AcDbObjectId& id) {
  if (name == nullptr) return Acad::eInvalidKey;
  if (*name == 0) return Acad::eKeyNotFound;
  AcDbObjectId found;
  const int es = lookUp<AcDbTextStyleTable>(name, found);
  if (es != Acad::eOk) return es;
  AcDbObjectPointer<AcDbTextStyleTableRecord> record(found, AcDb::kForRead);
  if (record.openStatus() != Acad::eOk) return record.openStatus();
  if (record->isShapeFile()) return Acad::eKeyNotFound;
  id = found;
  return Acad::eOk;
}

int rvdbGetDimStyleIdFromString(const ACHAR* name, AcDbObjectId& id) { return lookUp<AcDbDimStyleTable>(name, id); }

int rvdbGetLinetypeIdFromString(const ACHAR* name, AcDbObjectId& id) { return lookUp<AcDbLinetypeTable>(name, id); }

int rvdbGetLayerIdFromString(const ACHAR* name, AcDbObjectId& id) { return lookUp<AcDbLayerTable>(name, id); }

bool rvdbGetTableStyleIdFromString(const ACHAR* name, AcDbObjectId& id) {
  AcDbDatabase* db = workingDb();
  AcDbDictionary* named = nullptr;
  if (db == nullptr || db->getNamedObjectsDictionary(named, AcDb::kForRead) != Acad::eOk) return false;
  AcDbObject* entry = nullptr;
  const Acad::ErrorStatus es = named->getAt(kTableStyleDictionary, entry, AcDb::kForRead);
  named->close();
  if (es != Acad::eOk) return false;
  AcDbDictionary* styles = AcDbDictionary::cast(entry);
  if (styles == nullptr) {
    entry->close();
    return false;
  }
  AcDbObjectId found;
  if (name != nullptr && styles->getAt(name, found) == Acad::eOk) id = found;
  styles->close();
  return true;
}

int rvdbAddLayer(const ACHAR* name, AcDbObjectId& id, int colorIndex, AcDb::LineWeight lineWeight) {
  const ACHAR* layerName = isBlank(name) ? kLayerZero : name;
  AcDbObjectPointer<AcDbLayerTable> table;
  Acad::ErrorStatus es = openTable(table, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  AcDbObjectPointer<AcDbLayerTableRecord> layer;
  layer.create();
  es = layer->setName(layerName);
  if (es == Acad::eOk) {
    AcCmColor color;
    color.setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
    layer->setColor(color);
    layer->setLineWeight(lineWeight);
    es = table->add(id, layer.object());
  }
  // A layer of that name exists: it is brought back into use as it is.
  if (es == Acad::eDuplicateRecordName) return reviveLayer(*table.object(), layerName, id);
  return es;
}

AcDbLayerTableRecord* rvdbGetLayerObject(const ACHAR* name, AcDb::OpenMode mode) {
  AcDbObjectPointer<AcDbLayerTable> table;
  if (name == nullptr || openTable(table, AcDb::kForRead) != Acad::eOk) return nullptr;
  AcDbLayerTableRecord* layer = nullptr;
  return table->getAt(name, layer, mode) == Acad::eOk ? layer : nullptr;
}

bool rvdbIsLayerLocked(const AcDbObjectId& layerId) {
  AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForRead);
  return layer.openStatus() == Acad::eOk && layer->isLocked();
}

bool rvdbIsEntityLayerLocked(const AcDbObjectId& entityId) {
  AcDbObjectPointer<AcDbEntity> entity(entityId, AcDb::kForRead);
  if (entity.openStatus() != Acad::eOk) return false;
  return rvdbIsLayerLocked(entity->layerId());
}

int rvdbAddTextStyle(AcDbObjectId& id, const ACHAR* name, const ACHAR* fontFile, double textHeight, double widthFactor,
                     double obliquingDegrees, int flagBits) {
  if (rvdbGetTextStyleIdFromString(name, id) == Acad::eOk) return Acad::eOk;
  AcDbObjectPointer<AcDbTextStyleTable> table;
  Acad::ErrorStatus es = openTable(table, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  AcDbObjectPointer<AcDbTextStyleTableRecord> record;
  record.create();
  // Each failing step ends the call; the pointers discard the new record and close the table.
  if ((es = record->setName(name)) != Acad::eOk) return es;
  if ((es = record->setFileName(fontFile)) != Acad::eOk) return es;
  if ((es = record->setTextSize(textHeight)) != Acad::eOk) return es;
  if ((es = record->setXScale(widthFactor)) != Acad::eOk) return es;
  if ((es = record->setObliquingAngle(obliquingDegrees * kSymbolPi / 180.0)) != Acad::eOk) return es;
  record->setFlagBits(static_cast<Adesk::UInt8>(flagBits & 0xFF));
  return table->add(id, record.object());
}

int rvutCreateTextStyleESKD1() { return createProductTextStyle(kEskd1); }

int rvutCreateTextStyleGost2304() { return createProductTextStyle(kGost2304); }

int rvedSetCurrentDimStyle(const CString& name) {
  AcDbObjectPointer<AcDbDimStyleTable> table;
  Acad::ErrorStatus es = openTable(table, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  AcDbObjectId id;
  if ((es = table->getAt(name, id)) != Acad::eOk) return es;
  AcDbObjectPointer<AcDbDimStyleTableRecord> style(id, AcDb::kForRead);
  if (style.openStatus() != Acad::eOk) return style.openStatus();
  // The drawing's dimension settings are those of its current style here.
  return workingDb()->setDimstyle(id);
}

AcDbDictionary* rvutGetDictionary(const ACHAR* name) {
  AcDbDatabase* db = workingDb();
  AcDbDictionary* named = nullptr;
  if (db == nullptr || name == nullptr || db->getNamedObjectsDictionary(named, AcDb::kForWrite) != Acad::eOk) {
    return nullptr;
  }
  AcDbObject* entry = nullptr;
  AcDbDictionary* result = nullptr;
  const Acad::ErrorStatus es = named->getAt(name, entry, AcDb::kForWrite);
  if (es == Acad::eOk) {
    result = AcDbDictionary::cast(entry);
    if (result == nullptr) entry->close();
  } else if (es == Acad::eKeyNotFound) {
    auto* created = new AcDbDictionary();
    AcDbObjectId id;
    if (named->setAt(name, created, id) == Acad::eOk) {
      result = created;
    } else {
      delete created;
    }
  }
  named->close();
  return result;
}

AcDbDatabase* rvdbGetDb() { return workingDb(); }

int rvutGetPrecision() {
  resbuf value{};
  if (acedGetVar(u"LUPREC", &value) != RTNORM || value.restype != RTSHORT) return kSymbolTablesDefaultPrecision;
  return value.resval.rint;
}

void rvedLayCopyAll(CStringArray& names) {
  names.RemoveAll();
  appendNames<AcDbLayerTable>(names, false);
}

void rvutGetLineTypeNames(CStringArray& names) { appendNames<AcDbLinetypeTable>(names, false); }

void rvutGetTextStyleNames(CStringArray& names) { appendNames<AcDbTextStyleTable>(names, true); }

void rvutGetDimStyleNames(CStringArray& names) { appendNames<AcDbDimStyleTable>(names, true); }

void rvutGetUcsNames(CStringArray& names) { appendNames<AcDbUCSTable>(names, false); }

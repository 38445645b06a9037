#pragma once
// What the topoplan module's tests share: the classes registered, a drawing made working for a test, rule
// and trait records as bytes and texts, sample rules and traits, and field-by-field comparisons.
#include <string>

#include "CTpDataRule.h"
#include "CTpDataTrait.h"
#include "adsdef.h"
#include "dbfiler.h"
#include "dbmain.h"

class RvDbRule;
class RvDbTrait;

namespace rvtctest {

// The presentation module's classes and the topoplan module's, registered once.
void registerTopoplanClasses();

// A fresh drawing, made the working one for the test's life (the earlier one comes back afterwards).
class WorkingDrawing {
public:
  WorkingDrawing();
  ~WorkingDrawing();
  WorkingDrawing(const WorkingDrawing&) = delete;
  WorkingDrawing& operator=(const WorkingDrawing&) = delete;
  AcDbDatabase* db() { return &mDb; }

private:
  AcDbDatabase mDb;
  AcDbDatabase* mPrevious;
};

// A fresh working drawing with its record in the module's rule cache for the test's life.
class CachedDrawing : public WorkingDrawing {
public:
  CachedDrawing();
  ~CachedDrawing();
  // Reads the drawing's rules, traits, links and options into the cache again.
  void reload();
};

// The module's objects enabled, as the product's command modules do around their work, for the scope's
// life.
class ObjectsEnabled {
public:
  ObjectsEnabled();
  ~ObjectsEnabled();
  ObjectsEnabled(const ObjectsEnabled&) = delete;
  ObjectsEnabled& operator=(const ObjectsEnabled&) = delete;
};

// Appends the entity to model space of the drawing and closes it; its id.
AcDbObjectId addToModelSpace(AcDbDatabase* db, AcDbEntity* entity);

// The bytes a filer holds.
std::string bytesOf(const AcDbBinaryDwgFiler& filer);
// DWG bytes of data or an object through a file filer of the drawing (or of the given filer type).
std::string dwgBytes(const CTpDataBase& data, AcDbDatabase* db, AcDb::FilerType type = AcDb::kFileFiler);
std::string dwgBytes(const AcDbObject& object, AcDbDatabase* db, AcDb::FilerType type = AcDb::kFileFiler);
Acad::ErrorStatus readDwg(CTpDataBase& data, const std::string& bytes, AcDbDatabase* db);
Acad::ErrorStatus readDwg(AcDbObject& object, const std::string& bytes, AcDbDatabase* db,
                          AcDb::FilerType type = AcDb::kFileFiler);
// The DXF text of data, and its reading with the filer's message.
std::u16string dxfText(const CTpDataBase& data, AcDbDatabase* db);
Acad::ErrorStatus readDxf(CTpDataBase& data, const std::u16string& text, AcDbDatabase* db,
                          std::u16string* message = nullptr);

// A rule "Обрыв" with views 1 and 3: view 1 holds three lines (offsets 2, -1, -3, a colour each) with
// dashes, gaps, a stretching element and a symbol of the trait id; view 3 one line.
CTpDataRule sampleRule(const AcDbObjectId& traitId);
// A trait "Столб" with a circular border and commands of every kind.
CTpDataTrait sampleTrait();

// Adds the object under the name to the dictionary "Rule" ("Sign") of the named dictionary "Topo", made
// when missing; the object is closed and its id returned.
AcDbObjectId addRule(AcDbDatabase* db, const CString& name, AcDbObject* rule);
AcDbObjectId addTrait(AcDbDatabase* db, const CString& name, AcDbObject* trait);
// A new linetype record of the name.
AcDbObjectId addLinetype(AcDbDatabase* db, const CString& name);
// Puts the xrecord "Setting" holding the chain (which stays the caller's) into the dictionary "Mapcord";
// false, nothing put, when the xrecord does not take the chain.
bool setOptionsRecord(AcDbDatabase* db, const resbuf* chain);

// Field by field; the colour index counts when `withColor`.
void expectSameRule(const CTpDataRule& actual, const CTpDataRule& expected, bool withColor = true);
void expectSameTrait(const CTpDataTrait& actual, const CTpDataTrait& expected);

}  // namespace rvtctest

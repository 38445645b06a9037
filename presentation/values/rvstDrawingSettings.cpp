// The drawing-version record and the access to a drawing's settings.
#include "rvstDrawingSettings.h"

#include "RvStSettingsDrawing.h"
#include "acdocman.h"
#include "acutads.h"
#include "dbdict.h"
#include "dbxrecrd.h"
#include "rvbsServices.h"
#include "rvobServices.h"
#include "rvstValueFactory.h"

// The application's settings of the document (rvstStylesApp.cpp); null while the module holds none.
RvStSettingsDrawing* rvstDocumentSettings(AcApDocument* document);

namespace {
// The integer of the record's first item, when it is one.
int rvstRecordVersion(const AcDbXrecord* record) {
  resbuf* chain = nullptr;
  // A record can be read successfully and still hold no items, so the chain is tested as well as
  // the status.
  if (record->rbChain(&chain) != Acad::eOk || chain == nullptr) return kRvstNoDrawingVersion;
  // Only a 32-bit integer item counts; another type is treated as no version. The value is copied
  // out before the chain is released.
  const int version = chain->restype == AcDb::kDxfInt32 ? int(chain->resval.rlong) : kRvstNoDrawingVersion;
  acutRelRb(chain);
  return version;
}

// Opens the version record inside the product dictionary. The object must be closed on every path
// after a successful getAt, including when it is not an Xrecord.
int rvstProductVersion(const AcDbDictionary* product) {
  AcDbObject* object = nullptr;
  if (product->getAt(kRvstDrawingVersionKey, object, AcDb::kForRead) != Acad::eOk) return kRvstNoDrawingVersion;
  const AcDbXrecord* record = AcDbXrecord::cast(object);
  const int version = record != nullptr ? rvstRecordVersion(record) : kRvstNoDrawingVersion;
  object->close();
  return version;
}
}  // namespace

// Goes from the named objects dictionary to the product dictionary and on to the version record. A
// failure at any step yields kRvstNoDrawingVersion, so callers cannot tell a missing record from
// an unreadable one.
int rvstDatabaseDrawingVersion(AcDbDatabase* database) {
  if (database == nullptr) return kRvstNoDrawingVersion;
  AcDbDictionary* nod = nullptr;
  if (database->getNamedObjectsDictionary(nod, AcDb::kForRead) != Acad::eOk) return kRvstNoDrawingVersion;
  AcDbObject* object = nullptr;
  const Acad::ErrorStatus es = nod->getAt(RVBS_PRODUCT_DICTIONARY, object, AcDb::kForRead);
  // Closed before the status is tested, so that a failed lookup does not leave the dictionary
  // open.
  nod->close();
  if (es != Acad::eOk) return kRvstNoDrawingVersion;
  const AcDbDictionary* product = AcDbDictionary::cast(object);
  const int version = product != nullptr ? rvstProductVersion(product) : kRvstNoDrawingVersion;
  object->close();
  return version;
}

// Accepts a drawing without a version, version 0, and 2 up to the current version. Version 1 and
// anything newer than kRvstDrawingVersion are refused.
bool rvstIsDrawingVersionValid(int version) {
  return version == kRvstNoDrawingVersion || version == 0 || (version >= 2 && version <= kRvstDrawingVersion);
}

// A database that belongs to no open document falls back to the current document, so its settings
// are then those of the drawing in use. The result can be null.
AcApDocument* rvstGetDocument(AcDbDatabase* database) {
  AcApDocManager* manager = acDocManager;
  if (AcApDocument* document = manager->document(database)) return document;
  return manager->curDocument();
}

int rvstDrawingVersion(AcApDocument* document) {
  return document == nullptr ? kRvstNoDrawingVersion : rvstDatabaseDrawingVersion(document->database());
}

// A null document counts as valid, because it yields kRvstNoDrawingVersion, which is an accepted
// version.
bool rvstIsDrawingValid(AcApDocument* document) { return rvstIsDrawingVersionValid(rvstDrawingVersion(document)); }

// Null when there is no document or when the module holds no settings for it; the functions below
// each turn that into their own default.
RvStSettingsDrawing* rvstSettingsDrawing(AcDbDatabase* database) {
  AcApDocument* document = rvstGetDocument(database);
  return document == nullptr ? nullptr : rvstDocumentSettings(document);
}

// The kind is cast to the enumeration unchecked, so it must be a valid RvSt::ValueType.
RvStValue* rvstSettingsValue(int kind, AcDbDatabase* database, const ACHAR* name) {
  RvStSettingsDrawing* settings = rvstSettingsDrawing(database);
  return settings == nullptr ? nullptr : settings->settingsValue(static_cast<RvSt::ValueType>(kind), name);
}

double rvstOutputScale(AcDbDatabase* database) {
  RvStSettingsDrawing* settings = rvstSettingsDrawing(database);
  return settings != nullptr ? settings->outputScale() : rvobGetOutputScale(database);
}

int rvstUpdateDrawingOnRegenAll(AcDbDatabase* database) {
  RvStSettingsDrawing* settings = rvstSettingsDrawing(database);
  return settings == nullptr ? 0 : settings->updateDrawingOnRegenAll();
}

// The elevation comes back unchanged when there are no settings or the rounding is switched off.
double rvstRoundProfileElevation(double elevation, AcDbDatabase* database) {
  RvStSettingsDrawing* settings = rvstSettingsDrawing(database);
  if (settings == nullptr || !settings->useRoundProfileElevation()) return elevation;
  return rvstRoundPrec(elevation, settings->roundProfilePrecision());
}

// A negative precision is the signal for no rounding.
double rvstRoundProfileGradeElevation(double elevation, AcDbDatabase* database) {
  const int decimals = rvstRoundProfileGradePrecision(database);
  return decimals < 0 ? elevation : rvstRoundPrec(elevation, decimals);
}

// Sections have no rounding settings of their own here: both section functions follow the profile
// ones.
double rvstRoundSectionElevation(double elevation, AcDbDatabase* database) {
  return rvstRoundProfileElevation(elevation, database);
}

double rvstRoundSectionGradeElevation(double elevation, AcDbDatabase* database) {
  return rvstRoundProfileGradeElevation(elevation, database);
}

// Grade elevations have their own switch but take the number of decimals from the same profile
// precision; -1 means do not round.
int rvstRoundProfileGradePrecision(AcDbDatabase* database) {
  RvStSettingsDrawing* settings = rvstSettingsDrawing(database);
  if (settings == nullptr || !settings->useRoundProfileGrade()) return -1;
  return settings->roundProfilePrecision();
}

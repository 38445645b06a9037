// The older network format (versions 1 to 4), read only: the vertex points, the wells with their
// diameters, the inscriptions and the network's properties in the record; the pipe data of each segment
// and the ring type of each well in text records of the network's extension dictionary.
#include <cmath>

#include "RvDbNet.h"
#include "RvDbSegmentInfo.h"
#include "RvDbShaft.h"
#include "RvNtFiling.h"
#include "dbdict.h"
#include "dbfiler.h"
#include "dbobjptr.h"
#include "dbxrecrd.h"
#include "gedwgio.h"
#include "rvobServices.h"

namespace {
// The versions that stored the name, description and defaults as arrays, and the one that added an
// array nobody reads.
constexpr int kOldNetLastArrayVersion = 2;
constexpr int kOldNetUnreadArrayVersion = 4;
// The most characters an older name and description hold.
constexpr int kOldNetNameLength = 11;
constexpr int kOldNetDescriptionLength = 132;
// The defaults of the properties older records may lack.
constexpr double kOldNetShaftDiamDefault = 1.0;
constexpr double kOldNetPipeLineWidth = 0.5;
constexpr double kOldNetPipeDiamDefault = 0.15;
constexpr double kOldNetNameTextHeight = 1.8;
constexpr double kOldNetShaftLineWidth = 0.3;
// The texts of the dictionary records: keys and the names of the pairs.
constexpr const ACHAR* kOldNetSegmentKey = u"s%d";
constexpr const ACHAR* kOldNetWellKey = u"%d";
constexpr const ACHAR* kOldNetPipeDiameter = u"диаметр трубы, мм";
constexpr const ACHAR* kOldNetPipeMaterial = u"материал трубы";
constexpr const ACHAR* kOldNetWellNumber = u"номер колодца";
// The pipe diameter of the records is in millimetres.
constexpr double kOldNetMillimetres = 1000.0;

// The text of the characters, one UTF-16 unit in the low 16 bits of each entry, up to the limit or the
// first zero.
CString oldNetText(const AcGeIntArray& characters, int limit) {
  CString text;
  for (int i = 0; i < characters.length() && i < limit; ++i) {
    const auto unit = static_cast<char16_t>(characters[i] & 0xFFFF);
    if (unit == 0) break;
    text += unit;
  }
  return text;
}

double oldNetFirstOr(const AcGeDoubleArray& values, double fallback) { return values.isEmpty() ? fallback : values[0]; }

// A text item of a record's chain; null for an item of another kind.
const ACHAR* oldNetChainText(const resbuf* item) {
  if (item == nullptr) return nullptr;
  const bool text = (item->restype >= 1 && item->restype <= 9) || (item->restype >= 300 && item->restype <= 309);
  return text ? item->resval.rstring : nullptr;
}

// The chain of the dictionary's record under the key (null when there is no such record or it cannot
// be opened); the caller releases it.
resbuf* oldNetRecordChain(AcDbDictionary* dictionary, const CString& key, bool& found) {
  found = false;
  AcDbObjectId id;
  if (dictionary->getAt(key, id) != Acad::eOk) return nullptr;
  AcDbObjectPointer<AcDbXrecord> record(id, AcDb::kForRead);
  if (record.openStatus() != Acad::eOk) return nullptr;
  found = true;
  resbuf* chain = nullptr;
  record->rbChain(&chain);
  return chain;
}

// Calls take (name, value) for each pair of the chain, up to a name without a value.
template <class Take>
void forEachOldNetPair(const resbuf* chain, Take&& take) {
  for (const resbuf* name = chain; name != nullptr && name->rbnext != nullptr; name = name->rbnext->rbnext) {
    const ACHAR* nameText = oldNetChainText(name);
    const ACHAR* valueText = oldNetChainText(name->rbnext);
    if (nameText != nullptr && valueText != nullptr) take(CString(nameText), CString(valueText));
  }
}
}  // namespace

Acad::ErrorStatus RvDbNet::readFromOldNet(AcDbDwgFiler* filer) {
  const int version = mVersion;
  AcGePoint3dArray points;
  AcGeIntArray wells, nameCharacters, descriptionCharacters;
  AcGeDoubleArray wellDiameters, inscriptions, shaftDiamDefault, pipeLineWidth, pipeDiamDefault, nameTextHeight;
  AcGePoint2d directionPoint(0.0, 0.0);
  if (version > 0) {
    AcGeDwgIO::inFields(filer, points);
    AcGeDwgIO::inFields(filer, wells);
    AcGeDwgIO::inFields(filer, wellDiameters);
    AcGeDwgIO::inFields(filer, inscriptions);
    if (version <= kOldNetLastArrayVersion) {
      AcGeDwgIO::inFields(filer, nameCharacters);
      AcGeDwgIO::inFields(filer, shaftDiamDefault);
      AcGeDwgIO::inFields(filer, directionPoint);
      AcGeDwgIO::inFields(filer, pipeLineWidth);
      if (version == kOldNetLastArrayVersion) {
        AcGeDwgIO::inFields(filer, pipeDiamDefault);
        AcGeDwgIO::inFields(filer, nameTextHeight);
        AcGeDwgIO::inFields(filer, descriptionCharacters);
      }
    } else {
      rvntfile::readText(filer, mTypeNet);
      filer->readDouble(&mShaftDiamDefault);
      rvntfile::readFlag(filer, mDirection);
      filer->readDouble(&mPipeLineWidth);
      filer->readDouble(&mShaftLineWidth);
      filer->readDouble(&mPipeDiamDefault);
      filer->readDouble(&mNameTextHeight);
      rvntfile::readText(filer, mDescription);
      if (version == kOldNetUnreadArrayVersion) {
        AcGeIntArray unread;
        AcGeDwgIO::inFields(filer, unread);
      }
    }
  }
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // One diameter per well; a point that is not a number is damage.
  if (wells.length() != wellDiameters.length() || !rvntfile::allMeasures(points)) return Acad::eDwgObjectImproperlyRead;

  if (version <= kOldNetLastArrayVersion) {
    mTypeNet = oldNetText(nameCharacters, kOldNetNameLength);
    mDescription = oldNetText(descriptionCharacters, kOldNetDescriptionLength);
    mShaftDiamDefault = oldNetFirstOr(shaftDiamDefault, kOldNetShaftDiamDefault);
    mPipeLineWidth = oldNetFirstOr(pipeLineWidth, kOldNetPipeLineWidth);
    mPipeDiamDefault = oldNetFirstOr(pipeDiamDefault, kOldNetPipeDiamDefault);
    mNameTextHeight = oldNetFirstOr(nameTextHeight, kOldNetNameTextHeight);
    if (version > 0) mDirection = std::trunc(directionPoint.x) != 0.0;
    mShaftLineWidth = kOldNetShaftLineWidth;
  }
  for (int i = 0; i < points.length(); ++i) {
    if (addVertexAt(i, points[i], RvDbVertex::kVertex, newVertexId()) == nullptr) return Acad::eDwgObjectImproperlyRead;
  }
  for (int k = 0; k < wells.length(); ++k) {
    RvDbShaft* well = addShaft(wells[k], RvDbVertex::kShaft);
    if (well != nullptr && wellDiameters[k] >= 0.0) well->setShaftDiameter(wellDiameters[k]);
  }
  mInscriptions = inscriptions;
  readOldNetDictionary(wells);
  return filer->filerStatus();
}

void RvDbNet::readOldNetDictionary(const AcGeIntArray& wells) {
  for (const auto& record : mSegments) record->setPipeDiam(mPipeDiamDefault);
  const AcDbObjectId dictionaryId = extensionDictionary();
  if (dictionaryId.isNull()) return;
  AcDbObjectPointer<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
  if (dictionary.openStatus() != Acad::eOk) return;
  // Segment records: the pass ends at the first segment without one; the later segments keep the
  // diameter they were made with.
  for (int i = 0; i < numSegments(); ++i) {
    CString key;
    key.Format(kOldNetSegmentKey, i);
    bool found = false;
    resbuf* chain = oldNetRecordChain(dictionary.object(), key, found);
    if (!found) break;
    RvDbSegmentInfo* record = segmentInfo(i);
    record->setPipeDiam(mPipeDiamDefault);
    forEachOldNetPair(chain, [&](const CString& name, const CString& value) {
      double millimetres = 0.0;
      if (name.CompareNoCase(kOldNetPipeDiameter) == 0 && rvobStrToDouble(value, millimetres))
        record->setPipeDiam(millimetres / kOldNetMillimetres);
      if (name.CompareNoCase(kOldNetPipeMaterial) == 0) record->setMaterialPipe(value);
    });
    acutRelRb(chain);
  }
  // Well records, by the well's vertex index: every pair but the number gives the ring type.
  for (int index : wells) {
    CString key;
    key.Format(kOldNetWellKey, index);
    bool found = false;
    resbuf* chain = oldNetRecordChain(dictionary.object(), key, found);
    if (!found) break;
    RvDbVertex* v = vertex(index);
    auto* well = v != nullptr && v->isKindOf(RvDbVertex::kShaft) ? dynamic_cast<RvDbShaft*>(v) : nullptr;
    forEachOldNetPair(chain, [&](const CString& name, const CString& value) {
      if (name.CompareNoCase(kOldNetWellNumber) != 0 && well != nullptr) well->setTypeRing(value);
    });
    acutRelRb(chain);
  }
  dictionary->erase();
}

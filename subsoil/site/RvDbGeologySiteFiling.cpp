// The site's record: the descriptive data, the five lists and the correlation tables.
#include "RvDbGeologySite.h"

#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyElement.h"
#include "RvDbGeologyExtendedData.h"
#include "RvDbGeologySampleLine.h"
#include "RvGoFiling.h"
#include "gedwgio.h"

namespace {

void writeIds(AcDbDwgFiler* filer, const AcDbObjectIdArray& ids, bool owned) {
  filer->writeInt32(ids.length());
  for (const AcDbObjectId& id : ids) {
    if (owned) {
      filer->writeHardOwnershipId(AcDbHardOwnershipId(id));
    } else {
      filer->writeHardPointerId(AcDbHardPointerId(id));
    }
  }
}

// The five integers of an adjective in their filed order: first, third, second, fifth, fourth.
Adesk::Int32 DescriptiveAdjectives::*const kAdjectiveFiledOrder[] = {
    &DescriptiveAdjectives::boreholeNumber, &DescriptiveAdjectives::contactElements, &DescriptiveAdjectives::tagA,
    &DescriptiveAdjectives::tagC, &DescriptiveAdjectives::tagB};

Adesk::Int32 ContentsList::*const kContentsFiledOrder[] = {&ContentsList::key, &ContentsList::first,
                                                           &ContentsList::last};

// A count, then that many records of Int32 fields in the filed order; the list changes only when whole.
template <class Record, size_t N>
rvgofile::Reader& readIntRecords(rvgofile::Reader& in, Adesk::Int32 Record::*const (&order)[N],
                                 AcArray<Record>& records) {
  Adesk::Int32 n = 0;
  in.count(n, rvgofile::NegativeCount::kRefused);
  AcArray<Record> read;
  for (Adesk::Int32 i = 0; in.ok() && i < n; ++i) {
    Record record{};
    for (Adesk::Int32 Record::*field : order) in.read(record.*field);
    if (in.ok()) read.append(record);
  }
  if (in.ok()) records = read;
  return in;
}

template <class Record, size_t N>
void writeIntRecords(AcDbDwgFiler* filer, Adesk::Int32 Record::*const (&order)[N], const AcArray<Record>& records) {
  filer->writeInt32(records.length());
  for (const Record& record : records) {
    for (Adesk::Int32 Record::*field : order) filer->writeInt32(record.*field);
  }
}

// The host's point list filing; every coordinate a measure.
rvgofile::Reader& readPoints(rvgofile::Reader& in, AcGePoint3dArray& points) {
  if (!in.ok()) return in;
  AcGePoint3dArray read;
  in.nested(AcGeDwgIO::inFields(in.filer(), read));
  for (int i = 0; in.ok() && i < read.length(); ++i) {
    for (double coordinate : {read[i].x, read[i].y, read[i].z}) {
      if (in.ok()) in.nested(in.filer()->checkMeasure(coordinate));
    }
  }
  if (in.ok()) points = read;
  return in;
}

}  // namespace

Acad::ErrorStatus RvDbGeologySite::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  Acad::ErrorStatus es = RvDbStyleObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt32(kCurrentVersionNumber);
  filer->writeUInt32(m.number);
  for (const CString* text :
       {&m.organizationName, &m.objectFullName, &m.objectDrawingName, &m.documentSign, &m.reportNumber, &m.authors})
    filer->writeString(text->GetString());
  m.startWorkDate.dwgOut(filer);
  m.endWorkDate.dwgOut(filer);
  for (const CString* text : {&m.listNomenclature, &m.reportHold, &m.geoMorphology, &m.objective})
    filer->writeString(text->GetString());
  writeIds(filer, m.elements, false);
  writeIds(filer, m.aquifers, true);
  writeIds(filer, m.boreholes, false);
  writeIds(filer, m.sampleLines, false);
  filer->writeBoolean(m.model3dValid);
  filer->writeBoolean(m.analysed);
  writeIntRecords(filer, kAdjectiveFiledOrder, m.adjectives);
  AcGeDwgIO::outFields(filer, m.adjectivePoints);
  writeIntRecords(filer, kContentsFiledOrder, m.contents);
  writeIds(filer, m.extendedData, false);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbGeologySite::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  FiledFields kept = filedFields();
  Acad::ErrorStatus es = RvDbStyleObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  rvgofile::Reader in(filer);
  Adesk::UInt32 version = 0;
  Members read = m;
  if ((es = rvgofile::readVersion(in, kCurrentVersionNumber, version)) == Acad::eOk && version >= 1) {
    in.read(read.number);
    for (CString* text : {&read.organizationName, &read.objectFullName, &read.objectDrawingName, &read.documentSign,
                          &read.reportNumber, &read.authors})
      in.read(*text);
    rvgofile::date(in, read.startWorkDate);
    rvgofile::date(in, read.endWorkDate);
    for (CString* text : {&read.listNomenclature, &read.reportHold, &read.geoMorphology, &read.objective})
      in.read(*text);
    rvgofile::pointerIds(in, read.elements, RvDbGeologyElement::desc());
    rvgofile::ownedIds(in, read.aquifers);
    rvgofile::pointerIds(in, read.boreholes, RvDbGeologyBorehole::desc());
    rvgofile::pointerIds(in, read.sampleLines, RvDbGeologySampleLine::desc());
    in.flag(read.model3dValid).flag(read.analysed);
    readIntRecords(in, kAdjectiveFiledOrder, read.adjectives);
    readPoints(in, read.adjectivePoints);
    readIntRecords(in, kContentsFiledOrder, read.contents);
    read.extendedData.removeAll();
    if (version >= 2) rvgofile::pointerIds(in, read.extendedData, RvDbGeologyExtendedData::desc());
    es = in.status();
  }
  if (es != Acad::eOk) {
    restoreFiledFields(std::move(kept));
    return es;
  }
  m = read;
  return filer->filerStatus();
}

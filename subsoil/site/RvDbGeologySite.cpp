// The site's descriptive data and its five lists.
#include "RvDbGeologySite.h"

#include "RvGoModelLinks.h"
#include "RvGoObjects.h"
#include "RvGoRegistration.h"

RVST_DEFINE_MEMBERS(RvDbGeologySite, rvgoClass(u"RvDbStyleObject", u"RVDBGEOLOGYSITE", u"Площадка", false))

RvGoExtendedDataLinks* rvgoExtendedDataLinks(AcDbObject* object) {
  return dynamic_cast<RvGoExtendedDataLinks*>(object);
}

const RvGoExtendedDataLinks* rvgoExtendedDataLinks(const AcDbObject* object) {
  return dynamic_cast<const RvGoExtendedDataLinks*>(object);
}

RvDbGeologySite::RvDbGeologySite() {
  m.startWorkDate.getLocalTime();
  m.endWorkDate = m.startWorkDate;
}

RvDbGeologySite::RvDbGeologySite(const RvDbGeologySite& other) : RvDbStyleObject(other), m(other.m) {}

RvDbGeologySite::~RvDbGeologySite() = default;

RvDbGeologySite& RvDbGeologySite::operator=(const RvDbGeologySite& other) {
  assertWriteEnabled();
  if (&other == this) return *this;
  RvDbStyleObject::operator=(other);
  m = other.m;
  return *this;
}

CString RvDbGeologySite::text(const CString Members::*member) const {
  assertReadEnabled();
  return m.*member;
}

void RvDbGeologySite::setText(CString Members::*member, const CString& text) {
  assertWriteEnabled();
  m.*member = text;
}

Adesk::UInt32 RvDbGeologySite::number() const {
  assertReadEnabled();
  return m.number;
}
void RvDbGeologySite::setNumber(Adesk::UInt32 number) {
  assertWriteEnabled();
  m.number = number;
}
CString RvDbGeologySite::infoOrganizationName() const { return text(&Members::organizationName); }
void RvDbGeologySite::setInfoOrganizationName(const CString& t) { setText(&Members::organizationName, t); }
CString RvDbGeologySite::infoObjectFullName() const { return text(&Members::objectFullName); }
void RvDbGeologySite::setInfoObjectFullName(const CString& t) { setText(&Members::objectFullName, t); }
CString RvDbGeologySite::infoObjectDrawingName() const { return text(&Members::objectDrawingName); }
void RvDbGeologySite::setInfoObjectDrawingName(const CString& t) { setText(&Members::objectDrawingName, t); }
CString RvDbGeologySite::infoDocumentSign() const { return text(&Members::documentSign); }
void RvDbGeologySite::setInfoDocumentSign(const CString& t) { setText(&Members::documentSign, t); }
CString RvDbGeologySite::infoReportNumber() const { return text(&Members::reportNumber); }
void RvDbGeologySite::setInfoReportNumber(const CString& t) { setText(&Members::reportNumber, t); }
CString RvDbGeologySite::infoAuthors() const { return text(&Members::authors); }
void RvDbGeologySite::setInfoAuthors(const CString& t) { setText(&Members::authors, t); }
AcDbDate RvDbGeologySite::infoStartWorkDate() const {
  assertReadEnabled();
  return m.startWorkDate;
}
void RvDbGeologySite::setInfoStartWorkDate(const AcDbDate& date) {
  assertWriteEnabled();
  m.startWorkDate = date;
}
AcDbDate RvDbGeologySite::infoEndWorkDate() const {
  assertReadEnabled();
  return m.endWorkDate;
}
void RvDbGeologySite::setInfoEndWorkDate(const AcDbDate& date) {
  assertWriteEnabled();
  m.endWorkDate = date;
}
CString RvDbGeologySite::infoStartWorkDateString() const { return rvgoDateString(infoStartWorkDate()); }
CString RvDbGeologySite::infoEndWorkDateString() const { return rvgoDateString(infoEndWorkDate()); }
CString RvDbGeologySite::infoListNomenclature() const { return text(&Members::listNomenclature); }
void RvDbGeologySite::setInfoListNomenclature(const CString& t) { setText(&Members::listNomenclature, t); }
CString RvDbGeologySite::infoReportHold() const { return text(&Members::reportHold); }
void RvDbGeologySite::setInfoReportHold(const CString& t) { setText(&Members::reportHold, t); }
CString RvDbGeologySite::infoGeoMorphology() const { return text(&Members::geoMorphology); }
void RvDbGeologySite::setInfoGeoMorphology(const CString& t) { setText(&Members::geoMorphology, t); }
CString RvDbGeologySite::infoObjective() const { return text(&Members::objective); }
void RvDbGeologySite::setInfoObjective(const CString& t) { setText(&Members::objective, t); }
bool RvDbGeologySite::is3dModelValid() const {
  assertReadEnabled();
  return m.model3dValid;
}
void RvDbGeologySite::setIs3dModelValid(bool valid) {
  assertWriteEnabled();
  m.model3dValid = valid;
}
bool RvDbGeologySite::isAnalysis() const {
  assertReadEnabled();
  return m.analysed;
}
void RvDbGeologySite::setIsAnalysis(bool analysed) {
  assertWriteEnabled();
  m.analysed = analysed;
}

// ---- the lists ----

int RvDbGeologySite::countOf(const AcDbObjectIdArray Members::*list) const {
  assertReadEnabled();
  return (m.*list).length();
}

AcDbObjectId RvDbGeologySite::at(const AcDbObjectIdArray Members::*list, int index) const {
  assertReadEnabled();
  const AcDbObjectIdArray& ids = m.*list;
  return index >= 0 && index < ids.length() ? ids[index] : AcDbObjectId::kNull;
}

void RvDbGeologySite::append(AcDbObjectIdArray Members::*list, const AcDbObjectId& id) {
  assertWriteEnabled();
  if (!(m.*list).contains(id)) (m.*list).append(id);
}

void RvDbGeologySite::removeAt(AcDbObjectIdArray Members::*list, int index) {
  if (index < 0 || index >= (m.*list).length()) return;
  assertWriteEnabled();
  (m.*list).removeAt(index);
}

void RvDbGeologySite::remove(AcDbObjectIdArray Members::*list, const AcDbObjectId& id) {
  assertWriteEnabled();
  const int index = (m.*list).find(id);
  if (index >= 0) (m.*list).removeAt(index);
}

void RvDbGeologySite::removeAll(AcDbObjectIdArray Members::*list) {
  assertWriteEnabled();
  (m.*list).removeAll();
}

AcDbObjectIdArray RvDbGeologySite::copyOf(const AcDbObjectIdArray Members::*list) const {
  assertReadEnabled();
  return m.*list;
}

namespace {
// The last of the objects whose name is the text, letter case counting.
AcDbObjectId lastNamed(const AcDbObjectIdArray& ids, const CString& name) {
  AcDbObjectId found;
  for (const AcDbObjectId& id : ids) {
    CString listed;
    if (rvgoObjectName(id, listed) && listed == name) found = id;
  }
  return found;
}
}  // namespace

int RvDbGeologySite::elementCount() const { return countOf(&Members::elements); }
AcDbObjectId RvDbGeologySite::elementAt(int index) const { return at(&Members::elements, index); }
AcDbObjectId RvDbGeologySite::elementAt(const CString& name) const {
  return lastNamed(copyOf(&Members::elements), name);
}
void RvDbGeologySite::elementAppend(const AcDbObjectId& id) { append(&Members::elements, id); }
void RvDbGeologySite::elementRemoveAt(int index) { removeAt(&Members::elements, index); }
void RvDbGeologySite::elementRemove(const AcDbObjectId& id) { remove(&Members::elements, id); }
void RvDbGeologySite::elementRemoveAll() { removeAll(&Members::elements); }
AcDbObjectIdArray RvDbGeologySite::elementObjectIdArray() const { return copyOf(&Members::elements); }
bool RvDbGeologySite::elementIsNameExist(const CString& name) const {
  return rvgoNameListed(rvgoObjectNames(copyOf(&Members::elements)), name, true);
}

int RvDbGeologySite::boreholeCount() const { return countOf(&Members::boreholes); }
AcDbObjectId RvDbGeologySite::boreholeAt(int index) const { return at(&Members::boreholes, index); }
AcDbObjectId RvDbGeologySite::boreholeAt(const CString& name) const {
  return lastNamed(copyOf(&Members::boreholes), name);
}
void RvDbGeologySite::boreholeAppend(const AcDbObjectId& id) { append(&Members::boreholes, id); }
void RvDbGeologySite::boreholeRemoveAt(int index) { removeAt(&Members::boreholes, index); }
void RvDbGeologySite::boreholeRemove(const AcDbObjectId& id) { remove(&Members::boreholes, id); }
void RvDbGeologySite::boreholeRemoveAll() { removeAll(&Members::boreholes); }
AcDbObjectIdArray RvDbGeologySite::boreholeObjectIdArray() const { return copyOf(&Members::boreholes); }
bool RvDbGeologySite::boreholeIsNameExist(const CString& name) const {
  return rvgoNameListed(rvgoObjectNames(copyOf(&Members::boreholes)), name, true);
}

int RvDbGeologySite::sampleLineCount() const { return countOf(&Members::sampleLines); }
AcDbObjectId RvDbGeologySite::sampleLineAt(int index) const { return at(&Members::sampleLines, index); }
void RvDbGeologySite::sampleLineAppend(const AcDbObjectId& id) { append(&Members::sampleLines, id); }
void RvDbGeologySite::sampleLineRemoveAt(int index) { removeAt(&Members::sampleLines, index); }
void RvDbGeologySite::sampleLineRemove(const AcDbObjectId& id) { remove(&Members::sampleLines, id); }
void RvDbGeologySite::sampleLineRemoveAll() { removeAll(&Members::sampleLines); }
AcDbObjectIdArray RvDbGeologySite::sampleLineObjectIdArray() const { return copyOf(&Members::sampleLines); }
bool RvDbGeologySite::sampleLineIsNameExist(const CString& name) const {
  return rvgoNameListed(rvgoObjectNames(copyOf(&Members::sampleLines)), name, true);
}

int RvDbGeologySite::aquiferCount() const { return countOf(&Members::aquifers); }
AcDbObjectId RvDbGeologySite::aquiferAt(int index) const { return at(&Members::aquifers, index); }
void RvDbGeologySite::aquiferAppend(const AcDbObjectId& id) { append(&Members::aquifers, id); }
void RvDbGeologySite::aquiferRemoveAt(int index) { removeAt(&Members::aquifers, index); }
void RvDbGeologySite::aquiferRemove(const AcDbObjectId& id) { remove(&Members::aquifers, id); }
void RvDbGeologySite::aquiferRemoveAll() { removeAll(&Members::aquifers); }
AcDbObjectIdArray RvDbGeologySite::aquiferObjectIdArray() const { return copyOf(&Members::aquifers); }
bool RvDbGeologySite::aquiferIsNameExist(const CString& name) const {
  return rvgoNameListed(rvgoObjectNames(copyOf(&Members::aquifers)), name, true);
}

int RvDbGeologySite::extendedDataCount() const { return countOf(&Members::extendedData); }
AcDbObjectId RvDbGeologySite::extendedDataAt(int index) const { return at(&Members::extendedData, index); }
void RvDbGeologySite::extendedDataAppend(const AcDbObjectId& id) { append(&Members::extendedData, id); }
void RvDbGeologySite::extendedDataRemoveAt(int index) { removeAt(&Members::extendedData, index); }
void RvDbGeologySite::extendedDataRemove(const AcDbObjectId& id) { remove(&Members::extendedData, id); }
void RvDbGeologySite::extendedDataRemoveAll() { removeAll(&Members::extendedData); }
AcDbObjectIdArray RvDbGeologySite::extendedDataObjectIdArray() const { return copyOf(&Members::extendedData); }

// ---- erasing ----

Acad::ErrorStatus RvDbGeologySite::subErase(Adesk::Boolean erasing) {
  const Acad::ErrorStatus es = RvDbStyleObject::subErase(erasing);
  if (es != Acad::eOk || isUndoing()) return es;
  for (const AcDbObjectIdArray Members::*list :
       {&Members::elements, &Members::boreholes, &Members::aquifers, &Members::sampleLines, &Members::extendedData}) {
    const AcDbObjectIdArray ids = m.*list;
    for (const AcDbObjectId& id : ids) rvgoEraseWithParent(id, this, erasing);
  }
  return Acad::eOk;
}

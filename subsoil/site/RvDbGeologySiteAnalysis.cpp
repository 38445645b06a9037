// The site's next free names, its correlation of elements over its boreholes, and the marking of the
// geology data objects whose section a borehole change affects.
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologySite.h"
#include "RvGoModelLinks.h"
#include "RvGoObjects.h"
#include "dbobjptr.h"
#include "rvutNumbers.h"

CString RvDbGeologySite::elementNextName(const CString&) const {
  int greatest = 0;
  for (const CString& name : rvgoObjectNames(elementObjectIdArray())) {
    int number = 0;
    if (rvutStrToInt(name, number) && number > greatest) greatest = number;
  }
  CString next;
  next.Format(u"%i", greatest + 1);
  return next;
}

CString RvDbGeologySite::boreholeNextName(const CString& pattern, int* counter) const {
  const std::vector<CString> names = rvgoObjectNames(boreholeObjectIdArray());
  auto used = [&](const CString& name) { return rvgoNameListed(names, name, false); };
  int number = counter != nullptr ? *counter : 1;
  if (pattern.Find(u'*') >= 0) {
    CString candidate;
    for (;; ++number) {
      candidate = pattern;
      candidate.Replace(u"*", rvutIntToStr(number, 0).GetString());
      if (!used(candidate)) break;
    }
    if (counter != nullptr) *counter = number;
    return candidate;
  }
  if (!used(pattern)) return pattern;
  CString candidate;
  for (;; ++number) {
    candidate.Format(u"%s (%d)", pattern.GetString(), number);
    if (!used(candidate)) return candidate;
  }
}

CString RvDbGeologySite::sampleLineNextName(const CString& base) const {
  const std::vector<CString> names = rvgoObjectNames(sampleLineObjectIdArray());
  return rvgoNextFreeName(base, [&](const CString& name) { return rvgoNameListed(names, name, false); });
}

CString RvDbGeologySite::aquiferNextName(const CString& base) const {
  const std::vector<CString> names = rvgoObjectNames(aquiferObjectIdArray());
  return rvgoNextFreeName(base, [&](const CString& name) { return rvgoNameListed(names, name, false); });
}

bool RvDbGeologySite::analysis() {
  assertWriteEnabled();
  AcArray<BoreholeElementInfo> infos;
  AcArray<int> numbers;
  AcArray<AcGePoint3d> positions;
  for (int i = 0; i < m.boreholes.length(); ++i) {
    AcDbObjectPointer<RvDbGeologyBorehole> borehole(m.boreholes[i], AcDb::kForRead);
    if (borehole.openStatus() != Acad::eOk) return false;
    const int boreholeNumber = i + 1;
    for (int j = 0; j < borehole->elementCount(); ++j) {
      const RvRsGeologyBoreholeElement* layer = borehole->elementAt(j);
      const int element = m.elements.find(layer->elementId()) + 1;
      infos.append(BoreholeElementInfo{boreholeNumber, 0, element, layer->power()});
    }
    numbers.append(boreholeNumber);
    positions.append(borehole->position());
  }
  AcArray<int> pairFirsts, pairSeconds;
  const int result = RvGeGeology::math_CreateBoreholeDescriptiveAdjectives(
      infos, numbers, positions, m.adjectives, m.adjectivePoints, m.contents, pairFirsts, pairSeconds);
  if (result == 0) m.analysed = true;
  return m.analysed;
}

bool RvDbGeologySite::getDescriptiveAdjectives(AcArray<DescriptiveAdjectives>& adjectives, AcGePoint3dArray& points,
                                               AcArray<ContentsList>& contents) const {
  assertReadEnabled();
  adjectives.append(m.adjectives);
  points.append(m.adjectivePoints);
  contents.append(m.contents);
  return true;
}

int RvDbGeologySite::updateSampleLineByBorehole(const AcDbObjectId& boreholeId, bool flag) {
  assertReadEnabled();
  {
    AcDbObjectPointer<RvDbGeologyBorehole> borehole(boreholeId, AcDb::kForRead);
    if (borehole.openStatus() != Acad::eOk) return 0;
  }
  // The site's own list, in its order: the data objects that list the borehole are the ones the
  // borehole finds through its site, which may be this site held open for write by the caller.
  for (const AcDbObjectId& id : m.extendedData) {
    AcDbObject* object = nullptr;
    if (acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk) continue;
    RvGoExtendedDataLinks* links = rvgoExtendedDataLinks(object);
    if (links != nullptr && links->boreholeContains(boreholeId)) links->setIsNeedRecalculateSection(flag);
    object->close();
  }
  return 1;
}

// RvRsCorridorSurfaceDescription: the lines of the corridor surface: longitudinal lines that join the
// corresponding points and link ends of consecutive design sections, and one cross line per section
// along its coded link chain.
#include <cmath>
#include <map>
#include <memory>

#include "RvCrDescriptionWalk.h"
#include "RvCrSubassembly.h"
#include "RvCrUtilities.h"
#include "RvDbCorridorData.h"
#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSubassembly.h"
#include "RvRsAppliedSubassembly.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorSurfaceDescription.h"
#include "RvRsParamValue.h"
#include "dbobjptr.h"
#include "gegbl.h"
#include "gelnsg2d.h"

namespace {

using CharLine = AcArray<AcGePoint3d>;
using CharLineMap = RvRsCorridorSurfaceDescription::LineMap;

// The key of the parameter that tells on which side of the alignment a subassembly lies.
constexpr const char16_t* kCharSideKey = u"side";

// The elements of one section in use: coded points and the link chain, copies owned here.
struct CharElements {
  AcArray<RvRsCorridorPoint*> points;
  AcArray<RvRsCorridorLink*> links;
  AcArray<RvRsCorridorPoint*> newPoints;

  CharElements() = default;
  CharElements(const CharElements&) = delete;
  CharElements& operator=(const CharElements&) = delete;
  ~CharElements() { clear(); }
  void clear() {
    for (RvRsCorridorLink* link : links) delete link;
    for (RvRsCorridorPoint* point : newPoints) delete point;
    points.setLogicalLength(0);
    links.setLogicalLength(0);
    newPoints.setLogicalLength(0);
  }
  void takeFrom(CharElements& other) {
    clear();
    points = other.points;
    links = other.links;
    newPoints = other.newPoints;
    other.points.setLogicalLength(0);
    other.links.setLogicalLength(0);
    other.newPoints.setLogicalLength(0);
  }
};

// The query hands out copies without the applied subassembly they came from, which is what tells one
// subassembly's element from another's: find each copy's original in the section and take its owner.
void charResolveOwners(const RvDbRedSection& section, CharElements& elements) {
  AcArray<RvRsCorridorPoint*> points;
  AcArray<RvRsCorridorLink*> links;
  section.appliedAssembly().getPoints(points);
  section.appliedAssembly().getLinks(links);
  for (RvRsCorridorPoint* copy : elements.points) {
    if (copy->ownerAppliedSubassembly() != nullptr) continue;
    for (const RvRsCorridorPoint* original : points) {
      if (original->number() == copy->number() && original->offset() == copy->offset() &&
          original->elevation() == copy->elevation()) {
        copy->setOwnerAppliedSubassembly(original->ownerAppliedSubassembly());
        break;
      }
    }
  }
  for (RvRsCorridorLink* copy : elements.links) {
    if (copy->ownerAppliedSubassembly() != nullptr || copy->startPoint() == nullptr || copy->endPoint() == nullptr)
      continue;
    // A trimmed copy keeps part of its original: both its ends lie on the original's segment.
    for (const RvRsCorridorLink* original : links) {
      if (original->number() != copy->number() || original->startPoint() == nullptr || original->endPoint() == nullptr)
        continue;
      const AcGeLineSeg2d segment(original->startPoint()->asPoint2d(), original->endPoint()->asPoint2d());
      if (!segment.isOn(copy->startPoint()->asPoint2d()) || !segment.isOn(copy->endPoint()->asPoint2d())) continue;
      copy->setOwnerAppliedSubassembly(original->ownerAppliedSubassembly());
      break;
    }
  }
}

// The elements of the section as the lines use them.
void charTakeElements(const RvDbRedSection& section, const AcArray<CString>& pointCodes,
                      const AcArray<CString>& linkCodes, int upper, int side, CharElements& elements) {
  elements.clear();
  section.getSortedPointsByPointAndLinkCodes(pointCodes, linkCodes, elements.points, elements.links,
                                             elements.newPoints, upper,
                                             static_cast<RvCrSelectedCode::SideType>(side));
  charResolveOwners(section, elements);
}

// The name and kind name of a subassembly as the drawing gave them; `opened` false when it did not open.
struct CharIdentity {
  bool opened = false;
  CString name;
  CString kindName;
};

// While the lines of a description are built the drawing does not change, yet every element of a section
// is compared with every element of the one before by its subassembly: each subassembly is read once
// per building and kept here by its id. Null outside a building.
std::map<AcDbObjectId, CharIdentity>* gCharKeptIdentities = nullptr;

// Keeps the identities read for its lifetime (the building of one description's lines).
class CharIdentitiesKept {
public:
  CharIdentitiesKept() : mOuter(gCharKeptIdentities) { gCharKeptIdentities = &mKept; }
  ~CharIdentitiesKept() { gCharKeptIdentities = mOuter; }
  CharIdentitiesKept(const CharIdentitiesKept&) = delete;
  CharIdentitiesKept& operator=(const CharIdentitiesKept&) = delete;

private:
  std::map<AcDbObjectId, CharIdentity> mKept;
  std::map<AcDbObjectId, CharIdentity>* mOuter;
};

CharIdentity charReadIdentity(const AcDbObjectId& id) {
  CharIdentity identity;
  AcDbObjectPointer<RvDbSubassembly> subassembly(id, AcDb::kForRead);
  if (subassembly.openStatus() != Acad::eOk) return identity;
  identity.opened = true;
  identity.name = subassembly->name();
  RvCrSubassembly* kind = subassembly->subassemblyBaseClass();
  identity.kindName = kind != nullptr ? kind->baseClassName() : CString();
  return identity;
}

// The subassembly an element belongs to: its name and the name of its registered kind (empty when the
// kind is not registered); false when it does not open.
bool charIdentity(const RvRsAppliedSubassembly* applied, CString& name, CString& kindName) {
  if (applied == nullptr) return false;
  const AcDbObjectId id = applied->idBaseSubassembly();
  CharIdentity read;
  const CharIdentity* identity = &read;
  if (gCharKeptIdentities != nullptr) {
    auto found = gCharKeptIdentities->find(id);
    if (found == gCharKeptIdentities->end()) found = gCharKeptIdentities->emplace(id, charReadIdentity(id)).first;
    identity = &found->second;
  } else {
    read = charReadIdentity(id);
  }
  if (!identity->opened) return false;
  name = identity->name;
  kindName = identity->kindName;
  return true;
}

// The side value of the applied subassembly; false when it has no "side" (the subassembly's own value
// counts).
bool charSide(const RvRsAppliedSubassembly* applied, bool& side) {
  if (applied == nullptr) return false;
  RvRsParamValue value;
  if (applied->getChangedParamByKey(kCharSideKey, value, 1) == 0) return false;
  side = value.valueBoolean();
  return true;
}

// Whether the candidate lies on the other side than the one given.
bool charOtherSide(bool hasSide, bool side, const RvRsAppliedSubassembly* candidate) {
  bool candidateSide = false;
  return hasSide && charSide(candidate, candidateSide) && candidateSide != side;
}

template <class Element>
int charSameElement(const Element* element, const AcArray<Element*>& list, bool isLink) {
  CString name, kindName;
  if (element == nullptr || !charIdentity(element->ownerAppliedSubassembly(), name, kindName)) return -1;
  bool side = false;
  const bool hasSide = isLink && charSide(element->ownerAppliedSubassembly(), side);
  for (int i = 0; i < list.length(); ++i) {
    CString candidateName, candidateKind;
    if (!charIdentity(list[i]->ownerAppliedSubassembly(), candidateName, candidateKind)) continue;
    if (candidateName.CompareNoCase(name) != 0 || candidateKind.CompareNoCase(kindName) != 0) continue;
    if (list[i]->number() != element->number()) continue;
    if (charOtherSide(hasSide, side, list[i]->ownerAppliedSubassembly())) continue;
    return i;
  }
  return -1;
}

template <class Element>
void charSharedCodes(const AcArray<CString>& codes, const Element* element, const AcArray<Element*>& list,
                     bool isLink, AcArray<int>& indexes) {
  indexes.setLogicalLength(0);
  if (element == nullptr) return;
  AcArray<CString> working;
  for (int c = 0; c < element->codesCount(); ++c) {
    for (int g = 0; g < codes.length(); ++g) {
      if (codes[g].CompareNoCase(element->codeAt(c)) == 0) working.append(codes[g]);
    }
  }
  bool side = false;
  const bool hasSide = isLink && charSide(element->ownerAppliedSubassembly(), side);
  for (int i = 0; i < list.length(); ++i) {
    for (int w = 0; w < working.length(); ++w) {
      if (charOtherSide(hasSide, side, list[i]->ownerAppliedSubassembly())) continue;
      if (list[i]->hasCode(working[w]) == 0) continue;
      indexes.append(i);
      break;
    }
  }
}

bool charEndsWith(const CharLine* line, const AcGePoint3d& p, const AcGePoint3d& q) {
  const int n = line->length();
  return n >= 2 && (*line)[n - 2].isEqualTo(p) && (*line)[n - 1].isEqualTo(q);
}

// The first line of the map with more than `minimum` points that ends with p and q.
CharLine* charFindEnding(CharLineMap& map, int minimum, const AcGePoint3d& p, const AcGePoint3d& q) {
  POSITION position = map.GetStartPosition();
  while (position != nullptr) {
    long key = 0;
    CharLine* line = nullptr;
    map.GetNextAssoc(position, key, line);
    if (line != nullptr && line->length() > minimum && charEndsWith(line, p, q)) return line;
  }
  return nullptr;
}

bool charHas(const CharLineMap& map, int index) {
  CharLine* line = nullptr;
  return map.Lookup(index, line) != 0;
}

CharLine* charAt(const CharLineMap& map, int index) {
  CharLine* line = nullptr;
  map.Lookup(index, line);
  return line;
}

CharLine* charNewLine(AcArray<CharLine*>& output, const AcGePoint3d* first = nullptr) {
  auto* line = new CharLine;
  if (first != nullptr) line->append(*first);
  output.append(line);
  return line;
}

void charCopyMap(const CharLineMap& from, CharLineMap& to) {
  to.RemoveAll();
  POSITION position = from.GetStartPosition();
  while (position != nullptr) {
    long key = 0;
    CharLine* line = nullptr;
    from.GetNextAssoc(position, key, line);
    to.SetAt(key, line);
  }
}

}  // namespace

// ---- identity and shared codes ----

int RvRsCorridorSurfaceDescription::getPointIndexForCharacteristicLines(RvRsCorridorPoint* point,
                                                                        AcArray<RvRsCorridorPoint*>& points) const {
  return charSameElement(point, points, false);
}

int RvRsCorridorSurfaceDescription::getLinkIndexForCharacteristicLines(RvRsCorridorLink* link,
                                                                       AcArray<RvRsCorridorLink*>& links) const {
  return charSameElement(link, links, true);
}

void RvRsCorridorSurfaceDescription::getLinkIndexForCharacteristicLines(const AcArray<CString>& codes,
                                                                        RvRsCorridorLink* link,
                                                                        const AcArray<RvRsCorridorLink*>& links,
                                                                        AcArray<int>& indexes) const {
  charSharedCodes(codes, link, links, true, indexes);
}

void RvRsCorridorSurfaceDescription::getPointIndexForCharacteristicLines(const AcArray<CString>& codes,
                                                                         RvRsCorridorPoint* point,
                                                                         const AcArray<RvRsCorridorPoint*>& points,
                                                                         AcArray<int>& indexes) const {
  charSharedCodes(codes, point, points, false, indexes);
}

// ---- line bookkeeping ----

int RvRsCorridorSurfaceDescription::isSampleLineUnique(LineMap& linkStarts, LineMap& linkEnds, LineMap& points,
                                                       AcArray<AcGePoint3d>* line, const AcGePoint3d& point,
                                                       AcArray<AcGePoint3d>*& found) const {
  if (line == nullptr || line->isEmpty()) return 1;
  const AcGePoint3d last = line->last();
  for (LineMap* map : {&linkStarts, &linkEnds, &points}) {
    if (CharLine* same = charFindEnding(*map, 1, last, point)) {
      found = same;
      return 0;
    }
  }
  return 1;
}

int RvRsCorridorSurfaceDescription::startNewSampleLine(LineMap& linkStarts, LineMap& linkEnds, LineMap&,
                                                       AcArray<AcGePoint3d>* line, const AcGePoint3d&,
                                                       AcArray<AcGePoint3d>*& found) const {
  if (line == nullptr || line->length() < 2) return 0;
  const AcGePoint3d p = (*line)[line->length() - 2], q = line->last();
  found = charFindEnding(linkStarts, 2, p, q);
  if (found == nullptr) found = charFindEnding(linkEnds, 1, p, q);
  return found != nullptr ? 1 : 0;
}

// The working state of the longitudinal lines over two sections in use.
class RvCrCharacteristicLines {
public:
  RvCrCharacteristicLines(const RvRsCorridorSurfaceDescription& description, AcArray<CharLine*>& output,
                   const AcArray<CString>& pointCodes, const AcArray<CString>& linkCodes, bool useCodes)
      : mDescription(description), mOutput(output), mPointCodes(pointCodes), mLinkCodes(linkCodes),
        mUseCodes(useCodes) {}

  // The first section in use: every element starts its lines.
  void start(const AcGeMatrix3d& transform) {
    mTransform = transform;
    for (int k = 0; k < mPrevious.links.length(); ++k) {
      const AcGePoint3d a = at(mPrevious.links[k]->startPoint()), b = at(mPrevious.links[k]->endPoint());
      mPrevStarts.SetAt(k, charNewLine(mOutput, &a));
      mPrevEnds.SetAt(k, charNewLine(mOutput, &b));
    }
    for (int k = 0; k < mPrevious.points.length(); ++k) {
      const AcGePoint3d p = at(mPrevious.points[k]);
      mPrevPoints.SetAt(k, charNewLine(mOutput, &p));
    }
  }

  // The passes over the current section in use, then the current one becomes the previous one.
  void next(const AcGeMatrix3d& transform) {
    mTransform = transform;
    linksByIdentity();
    pointsByIdentity();
    if (mUseCodes) {
      linksByCodes();
      pointsByCodes();
    }
    startRemaining();
    charCopyMap(mCurStarts, mPrevStarts);
    charCopyMap(mCurEnds, mPrevEnds);
    charCopyMap(mCurPoints, mPrevPoints);
    mCurStarts.RemoveAll();
    mCurEnds.RemoveAll();
    mCurPoints.RemoveAll();
    mPrevious.takeFrom(mCurrent);
  }

  CharElements& previous() { return mPrevious; }
  CharElements& current() { return mCurrent; }

private:
  AcGePoint3d at(const RvRsCorridorPoint* point) const { return point->asPoint3d().transformBy(mTransform); }

  // Continues the previous line of index i in `from` with q as element k of `to`.
  void continueEnd(CharLineMap& from, int i, CharLineMap& to, int k, const AcGePoint3d& q, bool linkEnd) {
    CharLine* line = charAt(from, i);
    if (line != nullptr && !line->isEmpty() && line->last().isEqualTo(q)) {
      // Another element of this section has carried the line on to the same point already (a link end
      // shared with the next link's start): the element refers to that line.
      from.RemoveKey(i);
      to.SetAt(k, line);
      return;
    }
    CharLine* found = nullptr;
    if (mDescription.isSampleLineUnique(mCurStarts, mCurEnds, mCurPoints, line, q, found) == 0) {
      from.RemoveKey(i);
      if (linkEnd) {
        to.SetAt(k, found);
      } else {
        to.SetAt(k, charNewLine(mOutput, &q));
      }
      return;
    }
    CharLine* other = nullptr;
    if (linkEnd && mDescription.startNewSampleLine(mCurStarts, mCurEnds, mCurPoints, line, q, other) != 0)
      line = charNewLine(mOutput);
    line->append(q);
    from.RemoveKey(i);
    to.SetAt(k, line);
  }

  void continueLink(int i, int k) {
    const RvRsCorridorLink* link = mCurrent.links[k];
    if (charHas(mPrevStarts, i)) continueEnd(mPrevStarts, i, mCurStarts, k, at(link->startPoint()), true);
    if (charHas(mPrevEnds, i)) continueEnd(mPrevEnds, i, mCurEnds, k, at(link->endPoint()), true);
  }
  void continuePoint(int i, int k) { continueEnd(mPrevPoints, i, mCurPoints, k, at(mCurrent.points[k]), false); }

  bool linkContinued(int k) const { return charHas(mCurStarts, k); }
  bool pointContinued(int k) const { return charHas(mCurPoints, k); }

  void linksByIdentity() {
    for (int k = 0; k < mCurrent.links.length(); ++k) {
      const int i = mDescription.getLinkIndexForCharacteristicLines(mCurrent.links[k], mPrevious.links);
      if (i != -1) continueLink(i, k);
    }
  }
  void pointsByIdentity() {
    for (int k = 0; k < mCurrent.points.length(); ++k) {
      const int i = mDescription.getPointIndexForCharacteristicLines(mCurrent.points[k], mPrevious.points);
      if (i != -1 && charHas(mPrevPoints, i)) continuePoint(i, k);
    }
  }

  AcArray<int> linkCandidates(int k) const {
    AcArray<int> indexes;
    mDescription.getLinkIndexForCharacteristicLines(mLinkCodes, mCurrent.links[k], mPrevious.links, indexes);
    return indexes;
  }
  AcArray<int> pointCandidates(int k) const {
    AcArray<int> indexes;
    mDescription.getPointIndexForCharacteristicLines(mPointCodes, mCurrent.points[k], mPrevious.points, indexes);
    return indexes;
  }
  static double startOffset(const RvRsCorridorLink* link) { return link->startPoint()->offset(); }
  static double endOffset(const RvRsCorridorLink* link) { return link->endPoint()->offset(); }
  static bool spansAxis(const RvRsCorridorLink* link) { return startOffset(link) <= 0.0 && endOffset(link) >= 0.0; }

  // The first candidate still holding a previous link-start line, in the order asked; -1 when none.
  int firstWithStart(const AcArray<int>& candidates, bool descending) const {
    for (int n = 0; n < candidates.length(); ++n) {
      const int i = candidates[descending ? candidates.length() - 1 - n : n];
      if (charHas(mPrevStarts, i)) return i;
    }
    return -1;
  }
  int firstWithPoint(const AcArray<int>& candidates, bool descending) const {
    for (int n = 0; n < candidates.length(); ++n) {
      const int i = candidates[descending ? candidates.length() - 1 - n : n];
      if (charHas(mPrevPoints, i)) return i;
    }
    return -1;
  }

  void linksByCodes() {
    const AcArray<RvRsCorridorLink*>& links = mCurrent.links;
    const AcArray<RvRsCorridorLink*>& before = mPrevious.links;
    // Left of the axis: links ending left join links ending left.
    for (int k = 0; k < links.length(); ++k) {
      if (linkContinued(k) || !(endOffset(links[k]) < 0.0)) continue;
      const int i = firstWithStart(linkCandidates(k), false);
      if (i != -1 && endOffset(before[i]) < 0.0) continueLink(i, k);
    }
    // Right of the axis, from the outside in.
    for (int k = links.length() - 1; k >= 0; --k) {
      if (linkContinued(k) || !(startOffset(links[k]) > 0.0)) continue;
      const int i = firstWithStart(linkCandidates(k), true);
      if (i != -1 && startOffset(before[i]) > 0.0) continueLink(i, k);
    }
    // Across the axis: only links across it.
    for (int k = 0; k < links.length(); ++k) {
      if (linkContinued(k) || !spansAxis(links[k])) continue;
      const AcArray<int> candidates = linkCandidates(k);
      for (int n = 0; n < candidates.length(); ++n) {
        const int i = candidates[n];
        if (!charHas(mPrevStarts, i) || !spansAxis(before[i])) continue;
        continueLink(i, k);
        break;
      }
    }
    // Whatever is left.
    for (int k = 0; k < links.length(); ++k) {
      if (linkContinued(k)) continue;
      const int i = firstWithStart(linkCandidates(k), false);
      if (i != -1) continueLink(i, k);
    }
  }

  void pointsByCodes() {
    const AcArray<RvRsCorridorPoint*>& points = mCurrent.points;
    const AcArray<RvRsCorridorPoint*>& before = mPrevious.points;
    for (int k = 0; k < points.length(); ++k) {
      if (pointContinued(k) || points[k]->offset() > 0.0) continue;
      const int i = firstWithPoint(pointCandidates(k), false);
      if (i != -1 && before[i]->offset() <= 0.0) continuePoint(i, k);
    }
    for (int k = points.length() - 1; k >= 0; --k) {
      if (pointContinued(k) || !(points[k]->offset() > 0.0)) continue;
      const int i = firstWithPoint(pointCandidates(k), true);
      if (i != -1 && before[i]->offset() > 0.0) continuePoint(i, k);
    }
    for (int k = 0; k < points.length(); ++k) {
      if (pointContinued(k)) continue;
      const int i = firstWithPoint(pointCandidates(k), false);
      if (i != -1) continuePoint(i, k);
    }
  }

  void startRemaining() {
    for (int k = 0; k < mCurrent.links.length(); ++k) {
      if (linkContinued(k)) continue;
      const AcGePoint3d a = at(mCurrent.links[k]->startPoint()), b = at(mCurrent.links[k]->endPoint());
      mCurStarts.SetAt(k, charNewLine(mOutput, &a));
      mCurEnds.SetAt(k, charNewLine(mOutput, &b));
    }
    for (int k = 0; k < mCurrent.points.length(); ++k) {
      if (pointContinued(k)) continue;
      const AcGePoint3d p = at(mCurrent.points[k]);
      mCurPoints.SetAt(k, charNewLine(mOutput, &p));
    }
  }

  const RvRsCorridorSurfaceDescription& mDescription;
  AcArray<CharLine*>& mOutput;
  const AcArray<CString>& mPointCodes;
  const AcArray<CString>& mLinkCodes;
  bool mUseCodes = false;
  AcGeMatrix3d mTransform;
  CharElements mPrevious, mCurrent;
  CharLineMap mPrevStarts, mPrevEnds, mPrevPoints;
  CharLineMap mCurStarts, mCurEnds, mCurPoints;
};

namespace {

// A section in use: a real one kept open for read, or an imaginary one owned here.
struct CharSection {
  RvDbRedSection* section = nullptr;
  bool imaginary = false;
  void release() {
    if (section == nullptr) return;
    if (imaginary) {
      delete section;
    } else {
      section->close();
    }
    section = nullptr;
    imaginary = false;
  }
};

void charSplitCodes(const RvRsCorridorSurfaceDescription& description, AcArray<CString>& pointCodes,
                    AcArray<CString>& linkCodes) {
  for (int i = 0; i < description.numCodes(); ++i) {
    const RvCrSelectedCode* code = description.getCodeAt(i);
    if (code->codeType() == RvCrSelectedCode::kPointCode) pointCodes.append(code->code());
    if (code->codeType() == RvCrSelectedCode::kLinkCode) linkCodes.append(code->code());
  }
}

// The station and alignment of the section's sample line; false when it does not open.
bool charLineOf(const RvDbRedSection* section, double& station, AcDbObjectId& alignmentId) {
  AcDbObjectPointer<RvDbSampleLine> line(section->sampleLineId(), AcDb::kForRead);
  if (line.openStatus() != Acad::eOk) return false;
  station = line->station();
  alignmentId = line->alignmentId();
  return true;
}

}  // namespace

void RvRsCorridorSurfaceDescription::createCharacteristicLines(AcArray<AcArray<AcGePoint3d>*>& lines) const {
  assertReadEnabled();
  if (mCorridorData == nullptr) return;
  const CharIdentitiesKept identities;
  AcArray<CString> pointCodes, linkCodes;
  charSplitCodes(*this, pointCodes, linkCodes);
  RvCrWalkSetup setup = rvcrDescriptionWalkSetup(*this);
  const AcDbObjectIdArray& ids = setup.sections;
  std::deque<double>& ends = setup.ends;
  std::deque<double>& implicit = setup.implicit;
  if (ids.length() < 2) return;
  lines.setLogicalLength(0);
  const double tol = AcGeContext::gTol.equalPoint();
  const int upper = mPriorityLink != kLinkPriorityLower ? 1 : 0;
  RvCrCharacteristicLines builder(*this, lines, pointCodes, linkCodes, mUseDifferentTypeLinks);

  // The first section that opens starts the lines, as itself or as an imaginary copy at the first
  // implicit station before it.
  int position = 0;
  // A section whose sample line does not open has no station to stand at: it is passed over.
  RvDbRedSection* first = nullptr;
  double s = kRvCrWalkNoStation;
  AcDbObjectId alignmentId;
  for (; position < ids.length(); ++position) {
    if (acdbOpenObject(first, ids[position], AcDb::kForRead) != Acad::eOk) {
      first = nullptr;
      continue;
    }
    if (charLineOf(first, s, alignmentId)) break;
    first->close();
    first = nullptr;
  }
  if (first == nullptr) return;
  // An implicit station at the first section itself is that section: no copy of it at the same place.
  if (!implicit.empty() && std::fabs(implicit.front() - s) <= tol) implicit.pop_front();
  CharSection previous;
  double u = s;
  AcGeMatrix3d transform;
  if (!implicit.empty() && s > implicit.front()) {
    const double x = implicit.front();
    auto* imaginary = new RvDbRedSection(*first);
    const AcDbObjectId profileId = first->profileId(), lineId = first->sampleLineId();
    first->close();
    RvCrUtilities::calculateImaginaryRedSection(imaginary, profileId, lineId, lineId, x);
    RvCrUtilities::getTransformMatrix(transform, alignmentId, x, imaginary->originPoint());
    implicit.pop_front();
    previous = CharSection{imaginary, true};
    u = x;
  } else {
    first->getTransformMatrix(transform);
    previous = CharSection{first, false};
    ++position;
  }
  while (!ends.empty() && ends.front() < s) ends.pop_front();
  charTakeElements(*previous.section, pointCodes, linkCodes, upper, mDirectionType, builder.previous());
  builder.start(transform);

  bool switched = false, afterLast = false;
  // A position is considered again only after a queued station was consumed, so the loop ends.
  while (position < ids.length()) {
    if (ends.empty()) break;
    RvDbRedSection* section = nullptr;
    if (acdbOpenObject(section, ids[position], AcDb::kForRead) != Acad::eOk) {
      ++position;
      continue;
    }
    if (!charLineOf(section, s, alignmentId)) {
      section->close();
      ++position;
      continue;
    }
    if (!section->isModeCalculated()) {
      rvcrDropStationsUpTo(implicit, s);
    } else if (!implicit.empty() && std::fabs(implicit.front() - s) <= tol) {
      implicit.pop_front();
    }
    if (afterLast) {
      if (implicit.empty()) {
        section->close();
        break;
      }
      s = implicit.back() + kRvCrWalkBeyondLast;
    }
    if (!implicit.empty() && implicit.front() > ends.front()) {
      // Into the next interval: the section has not been used yet and is considered again at once.
      ends.pop_front();
      switched = true;
      section->close();
      continue;
    }
    // An imaginary section copies a section that the imaginary calculation leaves alone when it is not in
    // calculated mode; such a copy would keep the elements and origin of another station, so none is made.
    const RvDbRedSection* source = switched ? section : previous.section;
    if (!source->isModeCalculated()) rvcrDropStationsUpTo(implicit, s);
    CharSection current;
    if (!implicit.empty() && s > implicit.front()) {
      const double x = implicit.front();
      const double k = s - u > 0.0 ? (x - u) / (s - u) : 0.0;
      auto* imaginary = new RvDbRedSection(switched ? *section : *previous.section);
      if (isInterpolated(x) != 0)
        RvCrUtilities::interpolateRedSectionParasms(imaginary, previous.section, section, k);
      const AcDbObjectId profileId = section->profileId(), lineId = section->sampleLineId();
      const AcDbObjectId previousLine = previous.section->sampleLineId();
      section->close();
      RvCrUtilities::calculateImaginaryRedSection(imaginary, profileId, previousLine, lineId, x);
      implicit.pop_front();
      RvCrUtilities::getTransformMatrix(transform, alignmentId, x, imaginary->originPoint());
      current = CharSection{imaginary, true};
      s = x;
    } else {
      section->getTransformMatrix(transform);
      switched = false;
      current = CharSection{section, false};
    }
    charTakeElements(*current.section, pointCodes, linkCodes, upper, mDirectionType, builder.current());
    builder.next(transform);
    previous.release();
    previous = current;
    u = s;
    if (current.imaginary) continue;
    if (position == ids.length() - 1 && !implicit.empty()) {
      afterLast = true;
      continue;
    }
    ++position;
  }
  previous.release();
}

void RvRsCorridorSurfaceDescription::createLinesByLinkCodes(AcArray<AcArray<AcGePoint3d>*>& lines) const {
  assertReadEnabled();
  if (mCorridorData == nullptr) return;
  AcArray<CString> pointCodes, linkCodes;
  charSplitCodes(*this, pointCodes, linkCodes);
  const AcArray<CString> noPointCodes;
  const int upper = mPriorityLink == kLinkPriorityUpper ? 1 : 0;
  RvCrWalkOptions options;
  options.skipWithoutSampleLine = true;
  rvcrWalkRedSections(*this, options, [&](RvDbRedSection& section, const AcGeMatrix3d& transform) {
    CharElements elements;
    charTakeElements(section, noPointCodes, linkCodes, upper, mDirectionType, elements);
    auto* line = new CharLine;
    for (const RvRsCorridorLink* link : elements.links) {
      line->append(link->startPoint()->asPoint3d().transformBy(transform));
      line->append(link->endPoint()->asPoint3d().transformBy(transform));
    }
    lines.append(line);
  });
}

// RvRsCorridorSurfaceDescription: the lines of the corridor surface: longitudinal lines that join the
// corresponding points and link ends of consecutive design sections, and one cross line per section
// along its coded link chain.
#include <cmath>
#include <map>
#include <memory>

#include "RvCrDescriptionWalk.h"
#include "RvCrOwnedList.h"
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

// The elements of one section in use: the coded points in order (the section's own, or copies among
// newPoints) and the link chain, whose copies are owned here with the points made for them.
struct CharElements {
  AcArray<RvRsCorridorPoint*> points;
  RvCrOwnedList<RvRsCorridorLink> links;
  RvCrOwnedList<RvRsCorridorPoint> newPoints;

  void clear() {
    points.setLogicalLength(0);
    links.clear();
    newPoints.clear();
  }
  void takeFrom(CharElements& other) {
    clear();
    points = other.points;
    other.points.setLogicalLength(0);
    links.appendAll(other.links);
    newPoints.appendAll(other.newPoints);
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
  section.getSortedPointsByPointAndLinkCodes(pointCodes, linkCodes, elements.points, elements.links.items(),
                                             elements.newPoints.items(), upper,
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
void charSharedCodes(const AcArray<CString>& codes, const Element* element, const AcArray<Element*>& list, bool isLink,
                     AcArray<int>& indexes) {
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
      : mDescription(description),
        mOutput(output),
        mPointCodes(pointCodes),
        mLinkCodes(linkCodes),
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
      const int i = mDescription.getLinkIndexForCharacteristicLines(mCurrent.links[k], mPrevious.links.items());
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
    mDescription.getLinkIndexForCharacteristicLines(mLinkCodes, mCurrent.links[k], mPrevious.links.items(), indexes);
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
    const AcArray<RvRsCorridorLink*>& links = mCurrent.links.items();
    const AcArray<RvRsCorridorLink*>& before = mPrevious.links.items();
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

// A section in use: a real one kept open for read, or an imaginary one owned here; let go (closed or
// deleted) when another takes its place or it goes.
class CharSection {
public:
  CharSection() = default;
  explicit CharSection(RvDbRedSection* opened) : mOpened(opened) {}
  explicit CharSection(std::unique_ptr<RvDbRedSection> made) : mMade(std::move(made)) {}
  CharSection(const CharSection&) = delete;
  CharSection& operator=(const CharSection&) = delete;
  CharSection& operator=(CharSection&& other) noexcept {
    if (this == &other) return *this;
    release();
    mOpened = other.mOpened;
    other.mOpened = nullptr;
    mMade = std::move(other.mMade);
    return *this;
  }
  ~CharSection() { release(); }
  RvDbRedSection* get() const { return mMade != nullptr ? mMade.get() : mOpened; }
  bool imaginary() const { return mMade != nullptr; }

private:
  void release() {
    mMade.reset();
    if (mOpened != nullptr) mOpened->close();
    mOpened = nullptr;
  }

  RvDbRedSection* mOpened = nullptr;
  std::unique_ptr<RvDbRedSection> mMade;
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

// The station-ordered pass of the longitudinal lines over the design sections of a description, with
// imaginary sections at the implicit stations. Unlike the design-section walk, the section in use before
// stays in use until the next one is taken, and an imaginary section is made between the two. A
// section whose sample line does not open has no station to stand at: it is passed over.
class CharWalk {
public:
  CharWalk(const RvRsCorridorSurfaceDescription& description, RvCrWalkSetup& setup)
      : mDescription(description), mIds(setup.sections), mEnds(setup.ends), mImplicit(setup.implicit) {}

  // The first section that opens, as itself or as an imaginary copy at the first implicit station before
  // it; false when none opens.
  bool start(CharSection& first, AcGeMatrix3d& transform) {
    RvDbRedSection* opened = openFirst();
    if (opened == nullptr) return false;
    // An implicit station at the first section itself is that section: no copy of it at the same place.
    if (!mImplicit.empty() && std::fabs(mImplicit.front() - mStation) <= mTol) mImplicit.pop_front();
    mPrevious = mStation;
    if (!mImplicit.empty() && mStation > mImplicit.front()) {
      const double x = mImplicit.front();
      auto imaginary = std::make_unique<RvDbRedSection>(*opened);
      const AcDbObjectId profileId = opened->profileId(), lineId = opened->sampleLineId();
      opened->close();
      RvCrUtilities::calculateImaginaryRedSection(imaginary.get(), profileId, lineId, lineId, x);
      RvCrUtilities::getTransformMatrix(transform, mAlignmentId, x, imaginary->originPoint());
      mImplicit.pop_front();
      first = CharSection(std::move(imaginary));
      mPrevious = x;
    } else {
      opened->getTransformMatrix(transform);
      first = CharSection(opened);
      ++mPosition;
    }
    while (!mEnds.empty() && mEnds.front() < mStation) mEnds.pop_front();
    return true;
  }

  // The next section in use after `previous`, real or imaginary; false when the walk ends.
  bool next(const CharSection& previous, CharSection& current, AcGeMatrix3d& transform) {
    // A position is considered again only after a queued station was consumed, so the walk ends.
    while (mPosition < mIds.length()) {
      if (mEnds.empty()) return false;
      RvDbRedSection* section = nullptr;
      if (acdbOpenObject(section, mIds[mPosition], AcDb::kForRead) != Acad::eOk) {
        ++mPosition;
        continue;
      }
      if (!charLineOf(section, mStation, mAlignmentId)) {
        section->close();
        ++mPosition;
        continue;
      }
      if (!section->isModeCalculated()) {
        rvcrDropStationsUpTo(mImplicit, mStation);
      } else if (!mImplicit.empty() && std::fabs(mImplicit.front() - mStation) <= mTol) {
        mImplicit.pop_front();
      }
      if (mAfterLast) {
        if (mImplicit.empty()) {
          section->close();
          return false;
        }
        mStation = mImplicit.back() + kRvCrWalkBeyondLast;
      }
      if (!mImplicit.empty() && mImplicit.front() > mEnds.front()) {
        // Into the next interval: the section has not been used yet and is considered again at once.
        mEnds.pop_front();
        mSwitched = true;
        section->close();
        continue;
      }
      // An imaginary section copies a section that the imaginary calculation leaves alone when it is not
      // in calculated mode; such a copy would keep the elements and origin of another station, so none is
      // made.
      const RvDbRedSection* source = mSwitched ? section : previous.get();
      if (!source->isModeCalculated()) rvcrDropStationsUpTo(mImplicit, mStation);
      if (!mImplicit.empty() && mStation > mImplicit.front()) {
        current = imaginaryBefore(*previous.get(), section, transform);
        mPrevious = mStation;
        return true;
      }
      section->getTransformMatrix(transform);
      mSwitched = false;
      current = CharSection(section);
      mPrevious = mStation;
      if (mPosition == mIds.length() - 1 && !mImplicit.empty()) {
        mAfterLast = true;
      } else {
        ++mPosition;
      }
      return true;
    }
    return false;
  }

private:
  // The first section whose sample line opens, open for read; null when there is none.
  RvDbRedSection* openFirst() {
    for (; mPosition < mIds.length(); ++mPosition) {
      RvDbRedSection* first = nullptr;
      if (acdbOpenObject(first, mIds[mPosition], AcDb::kForRead) != Acad::eOk) continue;
      if (charLineOf(first, mStation, mAlignmentId)) return first;
      first->close();
    }
    return nullptr;
  }

  // The imaginary section at the first implicit station between the section in use and `section`,
  // which is closed; the station becomes the imaginary section's.
  CharSection imaginaryBefore(RvDbRedSection& previous, RvDbRedSection* section, AcGeMatrix3d& transform) {
    const double x = mImplicit.front();
    const double k = mStation - mPrevious > 0.0 ? (x - mPrevious) / (mStation - mPrevious) : 0.0;
    auto imaginary = std::make_unique<RvDbRedSection>(mSwitched ? *section : previous);
    if (mDescription.isInterpolated(x) != 0)
      RvCrUtilities::interpolateRedSectionParasms(imaginary.get(), &previous, section, k);
    const AcDbObjectId profileId = section->profileId(), lineId = section->sampleLineId();
    const AcDbObjectId previousLine = previous.sampleLineId();
    section->close();
    RvCrUtilities::calculateImaginaryRedSection(imaginary.get(), profileId, previousLine, lineId, x);
    mImplicit.pop_front();
    RvCrUtilities::getTransformMatrix(transform, mAlignmentId, x, imaginary->originPoint());
    mStation = x;
    return CharSection(std::move(imaginary));
  }

  const RvRsCorridorSurfaceDescription& mDescription;
  const AcDbObjectIdArray& mIds;
  std::deque<double>& mEnds;
  std::deque<double>& mImplicit;
  const double mTol = AcGeContext::gTol.equalPoint();
  int mPosition = 0;
  // The station of the section considered and that of the section in use before it.
  double mStation = kRvCrWalkNoStation;
  double mPrevious = 0.0;
  AcDbObjectId mAlignmentId;
  bool mSwitched = false;
  bool mAfterLast = false;
};

}  // namespace

void RvRsCorridorSurfaceDescription::createCharacteristicLines(AcArray<AcArray<AcGePoint3d>*>& lines) const {
  assertReadEnabled();
  if (mCorridorData == nullptr) return;
  const CharIdentitiesKept identities;
  AcArray<CString> pointCodes, linkCodes;
  charSplitCodes(*this, pointCodes, linkCodes);
  RvCrWalkSetup setup = rvcrDescriptionWalkSetup(*this);
  if (setup.sections.length() < 2) return;
  lines.setLogicalLength(0);
  const int upper = mPriorityLink != kLinkPriorityLower ? 1 : 0;
  RvCrCharacteristicLines builder(*this, lines, pointCodes, linkCodes, mUseDifferentTypeLinks);
  CharWalk walk(*this, setup);
  CharSection previous;
  AcGeMatrix3d transform;
  if (!walk.start(previous, transform)) return;
  charTakeElements(*previous.get(), pointCodes, linkCodes, upper, mDirectionType, builder.previous());
  builder.start(transform);
  CharSection current;
  while (walk.next(previous, current, transform)) {
    charTakeElements(*current.get(), pointCodes, linkCodes, upper, mDirectionType, builder.current());
    builder.next(transform);
    previous = std::move(current);
  }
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

// Selection: entities under a point, selection sets, window and crossing selection, filters of DXF
// groups with wildcard patterns, the pick-first set and object snaps.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "acdocman.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbcurve.h"
#include "dbents.h"
#include "dbsymtb.h"
#include "edInternal.h"
#include "rvtext.h"

namespace {

// A set's name holds its number and this tag in its second word; an entity's name holds 0 there.
constexpr Adesk::LongPtr kSetTag = 0x5353;
constexpr int kMinCurveSamples = 64;
constexpr int kMaxCurveSamples = 8192;
constexpr int kSamplesPerParameter = 8;

using IdList = std::vector<AcDbObjectId>;

// Open selection sets by number, and the pick-first set. Process-wide as on the host, where set names
// are valid in every document until freed.
struct Selections {
  // Pointers from setOf lead into this map. std::map keeps them valid when other sets are added or
  // freed, but not once their own set is erased.
  std::map<Adesk::LongPtr, IdList> sets;
  // Numbers count upwards and are not handed out again after a free, so the name of a freed set
  // does not come to mean a later one.
  Adesk::LongPtr next = 1;
  IdList pickFirst;
};
Selections& selections() {
  static Selections s;
  return s;
}

// Gives null for a null name, an entity name or a set already freed, so callers need one test for
// all three.
IdList* setOf(const ads_name name) {
  if (name == nullptr || name[1] != kSetTag) return nullptr;
  auto it = selections().sets.find(name[0]);
  return it == selections().sets.end() ? nullptr : &it->second;
}

void newSet(IdList ids, ads_name name) {
  const Adesk::LongPtr number = selections().next++;
  selections().sets[number] = std::move(ids);
  name[0] = number;
  name[1] = kSetTag;
}

// The zero in the second word is checked before the name is resolved, which keeps a set's name
// from being looked up as an entity.
bool entityIdOf(const ads_name name, AcDbObjectId& id) {
  return name != nullptr && name[1] == 0 && acdbGetObjectId(id, name) == Acad::eOk;
}

AcDbDatabase* drawing() { return acdbHostApplicationServices()->workingDatabase(); }

// The ids are collected and the block closed before the caller opens an entity. Their order is
// that of the block; picking the topmost entity depends on it. A block that cannot be opened gives
// an empty list.
IdList blockEntities(const AcDbObjectId& blockId) {
  IdList ids;
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, blockId, AcDb::kForRead) != Acad::eOk) return ids;
  for (const AcDbObjectId& id : block->entityIds()) {
    if (!id.isErased()) ids.push_back(id);
  }
  block->close();
  return ids;
}

IdList currentSpaceEntities() {
  AcDbDatabase* db = drawing();
  return db == nullptr ? IdList() : blockEntities(db->currentSpaceId());
}

// Every entity of the drawing's layouts (model space and paper spaces).
IdList drawingEntities() {
  IdList ids;
  AcDbDatabase* db = drawing();
  AcDbBlockTable* table = nullptr;
  if (db == nullptr || db->getBlockTable(table) != Acad::eOk) return ids;
  AcDbBlockTableIterator* it = nullptr;
  if (table->newIterator(it) == Acad::eOk) {
    for (; !it->done(); it->step()) {
      AcDbBlockTableRecord* record = nullptr;
      if (it->getRecord(record) != Acad::eOk) continue;
      // The flag and the id are read while the record is open, because the pointer must not be
      // used after close. blockEntities then opens the record again by id.
      const bool layout = record->isLayout();
      const AcDbObjectId recordId = record->objectId();
      record->close();
      if (!layout) continue;
      IdList part = blockEntities(recordId);
      ids.insert(ids.end(), part.begin(), part.end());
    }
    // The iterator returned by newIterator belongs to the caller and has to be deleted here.
    delete it;
  }
  table->close();
  return ids;
}

// A plan rectangle.
struct Box {
  double x0, y0, x1, y1;
  // The edges belong to the box, so a point exactly on the border is inside.
  bool contains(const AcGePoint3d& p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

// Sorts the coordinates so that the corners may come in any order; the other box functions rely on
// x0 <= x1 and y0 <= y1.
Box boxOfCorners(const AcGePoint3d& a, const AcGePoint3d& b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Whether the plan segment a-b meets the box (Liang-Barsky clipping).
bool segmentMeetsBox(const AcGePoint3d& a, const AcGePoint3d& b, const Box& box) {
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  // One entry per edge: left, right, bottom, top. p tells how fast the segment heads out over that
  // edge, and q how far inside it a lies, negative when a is outside.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - box.x0, box.x1 - a.x, a.y - box.y0, box.y1 - a.y};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge, so it is either wholly outside or not limited by it.
    // With a equal to b all four entries come here, and the test becomes point-in-box.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    // Entering an edge raises t0, leaving one lowers t1. From (0,5) to (20,5) against the box
    // (0..10 in y, 5..10 in x), entry is at 0.25 and exit at 0.5, so they meet.
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

// Points along a curve, dense enough that every vertex of a polyline is among them.
std::vector<AcGePoint3d> curveSamples(const AcDbCurve* curve) {
  std::vector<AcGePoint3d> points;
  double start = 0, end = 0;
  // Written as !(end >= start) so that a NaN parameter is refused too.
  if (curve->getStartParam(start) != Acad::eOk || curve->getEndParam(end) != Acad::eOk || !(end >= start))
    return points;
  // The range is capped at 1e6 before the cast to int, which keeps the product within int. A range
  // of 10 gives 80 steps of an eighth each; 3 is raised to 64 steps and 5000 held at 8192.
  const double range = end - start;
  const int steps =
      std::clamp(int(std::ceil(std::min(range, 1e6))) * kSamplesPerParameter, kMinCurveSamples, kMaxCurveSamples);
  for (int i = 0; i <= steps; ++i) {
    AcGePoint3d p;
    // A parameter that yields no point is skipped, so the segment tests then join its neighbours
    // directly.
    if (curve->getPointAtParam(start + range * i / steps, p) == Acad::eOk) points.push_back(p);
  }
  return points;
}

std::optional<Box> planExtents(const AcDbEntity* entity) {
  AcDbExtents ext;
  if (entity->getGeomExtents(ext) != Acad::eOk) return std::nullopt;
  return Box{ext.minPoint().x, ext.minPoint().y, ext.maxPoint().x, ext.maxPoint().y};
}

// Boxes that merely touch along an edge or at a corner count as meeting.
bool boxesMeet(const Box& a, const Box& b) { return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1; }

// Crossing: some part of the entity lies in the box.
bool crosses(const AcDbEntity* entity, const Box& box) {
  if (const AcDbCurve* curve = AcDbCurve::cast(entity)) {
    std::vector<AcGePoint3d> points = curveSamples(curve);
    // A single sample forms no segment, so it is tested as a point.
    if (points.size() == 1) return box.contains(points[0]);
    for (size_t i = 1; i < points.size(); ++i) {
      if (segmentMeetsBox(points[i - 1], points[i], box)) return true;
    }
    // A sampled curve is decided by its segments and not by its extents: a box lying wholly within
    // a circle does not cross it. The extents serve non-curves and curves that gave no samples.
    if (!points.empty()) return false;
  }
  std::optional<Box> ext = planExtents(entity);
  return ext && boxesMeet(*ext, box);
}

// Window: all of the entity lies in the box.
bool inside(const AcDbEntity* entity, const Box& box) {
  // Two opposite corners suffice because both rectangles are parallel to the axes. An entity
  // without extents is not inside.
  std::optional<Box> ext = planExtents(entity);
  return ext && box.contains(AcGePoint3d(ext->x0, ext->y0, 0)) && box.contains(AcGePoint3d(ext->x1, ext->y1, 0));
}

template <class Test>
IdList entitiesWhere(const IdList& candidates, Test test) {
  IdList ids;
  // Keeps the order of the candidates and skips ids that cannot be opened. The entity is open for
  // read only during the test, so the test must not hold on to the pointer.
  for (const AcDbObjectId& id : candidates) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    if (test(entity)) ids.push_back(id);
    entity->close();
  }
  return ids;
}

// ---- wildcard patterns ----------------------------------------------------------------------------

struct Wildcard {
  bool ignoreCase;
  char16_t fold(char16_t c) const { return ignoreCase ? rv::toLower(c) : c; }
  static bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
  // Letters are recognised by having two cases, which covers Cyrillic as well as Latin. A letter
  // from a script without case counts as neither alphabetic nor a digit.
  static bool isAlpha(char16_t c) {
    return rv::toLower(c) != rv::toUpper(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  }

  // A "[...]" class at p (after the bracket); the position after it, or npos for an unclosed class.
  size_t matchClass(const std::u16string& pat, size_t p, char16_t c, bool& matched) const {
    bool negate = p < pat.size() && pat[p] == u'~';
    if (negate) ++p;
    bool hit = false;
    bool first = true;
    // A "]" directly after the opening (or after "~") is a member, not the end: "[]a]" matches "]"
    // or "a".
    while (p < pat.size() && (pat[p] != u']' || first)) {
      first = false;
      char16_t lo = pat[p];
      if (lo == u'`' && p + 1 < pat.size()) lo = pat[++p];
      char16_t hi = lo;
      // A "-" makes a range when something other than "]" follows it. "[a-c]" covers a to c, while
      // "[a-]" means a or a hyphen.
      if (p + 2 < pat.size() && pat[p + 1] == u'-' && pat[p + 2] != u']') {
        hi = pat[p + 2];
        p += 2;
      }
      if (fold(c) >= fold(lo) && fold(c) <= fold(hi)) hit = true;
      ++p;
    }
    if (p >= pat.size()) return std::u16string::npos;
    matched = hit != negate;
    return p + 1;
  }

  bool match(const std::u16string& pat, size_t p, const std::u16string& s, size_t i, int depth = 0) const {
    if (depth > 64) return false;  // bounds the search on patterns of many stars
    while (p < pat.size()) {
      const char16_t c = pat[p];
      if (c == u'*') {
        while (p < pat.size() && pat[p] == u'*') ++p;
        if (p == pat.size()) return true;
        // Tries the rest of the pattern at each remaining position, the end of the text included,
        // so that a star can stand for nothing. Recursion happens at stars alone; the other
        // symbols are handled in the loop.
        for (size_t k = i; k <= s.size(); ++k) {
          if (match(pat, p, s, k, depth + 1)) return true;
        }
        return false;
      }
      // The text is used up but the pattern still wants a character. Stars are dealt with above
      // this, so "A*" still matches "A".
      if (i >= s.size()) return false;
      const char16_t x = s[i];
      if (c == u'?') {
        ++p;
      } else if (c == u'#') {
        if (!isDigit(x)) return false;
        ++p;
      } else if (c == u'@') {
        if (!isAlpha(x)) return false;
        ++p;
      } else if (c == u'.') {
        if (isAlpha(x) || isDigit(x)) return false;
        ++p;
      } else if (c == u'[') {
        bool hit = false;
        size_t after = matchClass(pat, p + 1, x, hit);
        if (after == std::u16string::npos) {
          if (x != u'[') return false;  // an unclosed bracket stands for itself
          ++p;
        } else {
          if (!hit) return false;
          p = after;
        }
      } else {
        char16_t literal = c;
        // A backquote makes the next character literal; as the last character of the pattern it
        // stands for itself.
        if (c == u'`' && p + 1 < pat.size()) literal = pat[++p];
        if (fold(literal) != fold(x)) return false;
        ++p;
      }
      ++i;
    }
    // The pattern has to cover the whole text: "AB" does not match "ABC".
    return i == s.size();
  }

  // Alternatives separated by unescaped commas, each negated by a leading "~".
  bool matchAny(const std::u16string& text, const std::u16string& pattern) const {
    size_t start = 0;
    while (true) {
      size_t end = start;
      while (end < pattern.size() && pattern[end] != u',') end += pattern[end] == u'`' ? 2 : 1;
      // Skipping an escaped pair may step past the end when the pattern closes with a backquote,
      // so the position is pulled back. The escape keeps "A`,B,C" as two alternatives, "A`,B" and
      // "C".
      end = std::min(end, pattern.size());
      std::u16string alt = pattern.substr(start, end - start);
      // A lone "~" is compared as a plain character, since there is nothing to negate.
      bool negate = !alt.empty() && alt[0] == u'~' && alt.size() > 1;
      if (negate) alt.erase(0, 1);
      // One alternative that holds is enough, negated ones included: "~A*,AB" accepts "AB" by its
      // second part and "X" by its first.
      if (match(alt, 0, text, 0) != negate) return true;
      if (end >= pattern.size()) return false;
      start = end + 1;
    }
  }
};

// ---- filters --------------------------------------------------------------------------------------

struct FilterNode {
  enum Kind { kTest, kAnd, kOr, kXor, kNot };
  Kind kind = kAnd;
  // Points into the caller's filter chain and owns nothing, so the tree must not outlive that
  // chain.
  const resbuf* value = nullptr;  // kTest: the group, code in restype
  std::u16string relation = u"=";
  std::vector<FilterNode> children;
};

std::optional<FilterNode::Kind> groupStart(const std::u16string& op) {
  if (op == u"<AND") return FilterNode::kAnd;
  if (op == u"<OR") return FilterNode::kOr;
  if (op == u"<XOR") return FilterNode::kXor;
  if (op == u"<NOT") return FilterNode::kNot;
  return std::nullopt;
}

std::optional<FilterNode::Kind> groupEnd(const std::u16string& op) {
  if (op == u"AND>") return FilterNode::kAnd;
  if (op == u"OR>") return FilterNode::kOr;
  if (op == u"XOR>") return FilterNode::kXor;
  if (op == u"NOT>") return FilterNode::kNot;
  return std::nullopt;
}

bool isRelation(const std::u16string& op) {
  static const char16_t* const kRelations[] = {u"*", u"=", u"!=", u"/=", u"<>", u"<", u"<=", u">", u">=", u"&", u"&="};
  return std::any_of(std::begin(kRelations), std::end(kRelations), [&](const char16_t* r) { return op == r; });
}

// evaluate reads children[0] and children[1] without checking, so the counts for NOT and XOR have
// to be enforced here.
bool groupComplete(const FilterNode& node) {
  if (node.kind == FilterNode::kNot) return node.children.size() == 1;
  if (node.kind == FilterNode::kXor) return node.children.size() == 2;
  return !node.children.empty();
}

// The chain as a tree under one AND; nullopt for unbalanced or unknown operators.
std::optional<FilterNode> parseFilter(const resbuf* rb) {
  // The bottom of the stack is the implicit AND; an opening operator pushes a group and its
  // closing one moves it into the parent. A null filter leaves that AND without children, and it
  // then accepts every entity.
  std::vector<FilterNode> stack(1);
  std::u16string relation = u"=";
  for (; rb != nullptr; rb = rb->rbnext) {
    if (rb->restype != -4) {
      FilterNode test;
      test.kind = FilterNode::kTest;
      test.value = rb;
      test.relation = relation;
      // A relation applies to the next group alone, after which equality is back in force.
      relation = u"=";
      stack.back().children.push_back(test);
      continue;
    }
    if (rb->resval.rstring == nullptr) return std::nullopt;
    const std::u16string op = rb->resval.rstring;
    if (std::optional<FilterNode::Kind> k = groupStart(op)) {
      FilterNode group;
      group.kind = *k;
      stack.push_back(group);
    } else if (std::optional<FilterNode::Kind> k = groupEnd(op)) {
      // The closing operator must fit the innermost open group. The size test protects the
      // implicit AND, so a stray "AND>" cannot close it.
      if (stack.size() < 2 || stack.back().kind != *k || !groupComplete(stack.back())) return std::nullopt;
      // The group is moved out before pop_back destroys its slot, and only then is back() the
      // parent.
      FilterNode done = std::move(stack.back());
      stack.pop_back();
      stack.back().children.push_back(std::move(done));
    } else if (isRelation(op)) {
      relation = op;
    } else {
      return std::nullopt;
    }
  }
  // A group still open at the end of the chain makes the filter invalid.
  if (stack.size() != 1) return std::nullopt;
  return stack.front();
}

bool compareNumber(double have, double want, const std::u16string& rel) {
  if (rel == u"*") return true;
  if (rel == u"!=" || rel == u"/=" || rel == u"<>") return have != want;
  if (rel == u"<") return have < want;
  if (rel == u"<=") return have <= want;
  if (rel == u">") return have > want;
  if (rel == u">=") return have >= want;
  // "&" asks for one common bit, "&=" for all the wanted bits. With 6 held and 3 wanted the common
  // part is 2, so "&" holds and "&=" does not.
  if (rel == u"&") return (std::int64_t(have) & std::int64_t(want)) != 0;
  if (rel == u"&=") return (std::int64_t(have) & std::int64_t(want)) == std::int64_t(want);
  return have == want;
}

bool matchesText(const std::u16string& have, const resbuf* group, const std::u16string& rel) {
  if (rel == u"*") return true;
  // Without a pattern nothing matches, not even under "!=", because this returns before the
  // negation.
  if (group->resval.rstring == nullptr) return false;
  bool hit = Wildcard{true}.matchAny(have, group->resval.rstring);
  // The inequality negates the result of the whole comma list, so "!=" with "A*,B*" keeps texts
  // that match neither. Ordering relations such as "<" act as equality on text.
  return (rel == u"!=" || rel == u"/=" || rel == u"<>") ? !hit : hit;
}

// Takes over a string that the caller owns: the text is copied first and the buffer then freed, so
// the argument must not be used afterwards.
std::u16string takeText(ACHAR* text) {
  std::u16string s = text == nullptr ? std::u16string() : std::u16string(text);
  acutDelString(text);
  return s;
}

bool hasApplication(const AcDbEntity* entity, const resbuf* group) {
  resbuf* xdata = entity->xData();
  bool hit = false;
  for (const resbuf* rb = xdata; rb != nullptr && !hit; rb = rb->rbnext) {
    if (rb->restype == 1001 && rb->resval.rstring != nullptr && group->resval.rstring != nullptr)
      hit = Wildcard{true}.matchAny(rb->resval.rstring, group->resval.rstring);
  }
  // The chain from xData belongs to this function and is released whether or not a match was
  // found.
  acutRelRb(xdata);
  return hit;
}

bool testGroup(const AcDbEntity* entity, const FilterNode& node) {
  const resbuf* g = node.value;
  const AcCmColor color = entity->color();
  switch (g->restype) {
    case 0: {
      const ACHAR* type = entity->isA()->dxfName();
      return matchesText(type == nullptr ? std::u16string() : std::u16string(type), g, node.relation);
    }
    case 8: return matchesText(takeText(entity->layer()), g, node.relation);
    case 6: return matchesText(takeText(entity->linetype()), g, node.relation);
    case 62: return compareNumber(entity->colorIndex(), g->resval.rint, node.relation);
    // Requires a true colour, so an entity coloured by index fails even under "*" or "!=". The
    // mask keeps the 24 bits of red, green and blue and drops the byte above them.
    case 420:
      return color.colorMethod() == AcCmEntityColor::kByColor &&
             compareNumber(double(color.color() & 0xFFFFFF), double(g->resval.rlong), node.relation);
    case 430: {
      std::u16string name = color.colorName();
      if (name.empty()) return false;
      std::u16string book = color.bookName();
      // A colour from a book is compared as book, "$", name; without a book the name stands alone.
      return matchesText(book.empty() ? name : book + u"$" + name, g, node.relation);
    }
    // -3 only announces the extended-data groups that follow it; the 1001 groups test the applications.
    case AcDb::kDxfXDataStart: return true;
    case 1001: return hasApplication(entity, g);
    default: return false;  // groups the filter does not know select nothing
  }
}

bool evaluate(const AcDbEntity* entity, const FilterNode& node) {
  switch (node.kind) {
    case FilterNode::kTest: return testGroup(entity, node);
    case FilterNode::kAnd:
      return std::all_of(node.children.begin(), node.children.end(),
                         [&](const FilterNode& c) { return evaluate(entity, c); });
    case FilterNode::kOr:
      return std::any_of(node.children.begin(), node.children.end(),
                         [&](const FilterNode& c) { return evaluate(entity, c); });
    case FilterNode::kXor: return evaluate(entity, node.children[0]) != evaluate(entity, node.children[1]);
    case FilterNode::kNot: return !evaluate(entity, node.children[0]);
  }
  return false;
}

// The caller's pointer must lead to three doubles, since z is read too.
AcGePoint3d pointOf(const void* p) {
  const double* d = static_cast<const double*>(p);
  return AcGePoint3d(d[0], d[1], d[2]);
}

// A leading underscore and the case are dropped, so "_c" and "C" are the same mode. Null becomes
// the empty mode, which in acedSSGet means picking interactively.
std::u16string modeOf(const ACHAR* str) {
  std::u16string mode = str == nullptr ? std::u16string() : std::u16string(str);
  if (!mode.empty() && mode[0] == u'_') mode.erase(0, 1);
  for (char16_t& c : mode) c = rv::toUpper(c);
  return mode;
}

void addUnique(IdList& ids, const AcDbObjectId& id) {
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// Objects picked one by one at the points answered, until Enter; nullopt for Esc.
std::optional<IdList> pickObjects() {
  IdList ids;
  rved::showPrompt(u"\nВыберите объекты: ");
  RvEdInputItem item;
  while (rved::nextItem(item)) {
    switch (item.kind) {
      case RvEdInputItem::kCancel: rved::cancelPrompt(); return std::nullopt;
      case RvEdInputItem::kCursor: rved::cursorMoved(item.point); continue;
      case RvEdInputItem::kSelection: {
        AcDbObjectId id;
        // The name may denote an entity or a set. The tag in its second word makes the two tests
        // exclusive, so one item does not go through both.
        if (entityIdOf(item.name, id)) addUnique(ids, id);
        if (const IdList* set = setOf(item.name)) {
          for (const AcDbObjectId& m : *set) addUnique(ids, m);
        }
        continue;
      }
      case RvEdInputItem::kText: break;
    }
    rved::echo(item.text);
    // Enter ends the picking with whatever was gathered, possibly nothing; acedSSGet reports an
    // empty result as RTERROR, unlike the RTCAN of Esc.
    if (item.text.empty()) return ids;
    AcGePoint3d p;
    if (!rved::parsePoint(item.text, p)) {
      rved::refusal(item.text, u"\nНеверная точка.");
      rved::askAgain(u"\nВыберите объекты: ");
      continue;
    }
    IdList hit = rved::entitiesAt(rved::ucsToWcs(p), rved::pixelsToUnits(u"PICKBOX"));
    // The last hit is the one drawn last. A miss is passed over in silence and the prompt shown
    // again, without counting as a refused answer.
    if (!hit.empty()) addUnique(ids, hit.back());
    rved::showPrompt(u"\nВыберите объекты: ");
  }
  // Running out of input is treated like Esc, and the objects gathered so far are discarded.
  rved::cancelPrompt();
  return std::nullopt;
}

// The candidates of a mode; nullopt for an unknown mode or missing corners, an empty optional list
// inside for Esc.
std::optional<std::optional<IdList>> candidates(const std::u16string& mode, const void* pt1, const void* pt2) {
  if (mode.empty()) return pickObjects();
  if (mode == u"X") return std::optional<IdList>(drawingEntities());
  if (mode == u"I") return std::optional<IdList>(selections().pickFirst);
  if (mode == u"L") {
    // The last entity of the current space in block order, erased ones already left out.
    IdList all = currentSpaceEntities();
    return std::optional<IdList>(all.empty() ? IdList() : IdList{all.back()});
  }
  if (mode == u"C" || mode == u"W") {
    if (pt1 == nullptr || pt2 == nullptr) return std::nullopt;
    // The corners are UCS points; the box is the plan rectangle of their WCS images.
    const Box box = boxOfCorners(rved::ucsToWcs(pointOf(pt1)), rved::ucsToWcs(pointOf(pt2)));
    IdList all = currentSpaceEntities();
    if (mode == u"C")
      return std::optional<IdList>(entitiesWhere(all, [&](const AcDbEntity* e) { return crosses(e, box); }));
    return std::optional<IdList>(entitiesWhere(all, [&](const AcDbEntity* e) { return inside(e, box); }));
  }
  return std::nullopt;
}

// The distance in plan from a point to an entity: its nearest point for a curve, its extents else.
std::optional<double> planDistance(const AcDbEntity* entity, const AcGePoint3d& p) {
  // Both the point and the curve's nearest point are flattened to z 0, so a difference in height
  // does not keep an entity from being picked.
  if (const AcDbCurve* curve = AcDbCurve::cast(entity)) {
    AcGePoint3d q;
    if (curve->getClosestPointTo(AcGePoint3d(p.x, p.y, 0), q) == Acad::eOk) {
      AcGePoint3d onPlane(q.x, q.y, 0);
      return onPlane.distanceTo(AcGePoint3d(p.x, p.y, 0));
    }
  }
  std::optional<Box> ext = planExtents(entity);
  if (!ext) return std::nullopt;
  // Zero while the point is within the extents, otherwise the overshoot: for x from 0 to 10 and a
  // point at 13 it is 3. hypot joins both axes for a point off a corner.
  const double dx = std::max({ext->x0 - p.x, 0.0, p.x - ext->x1});
  const double dy = std::max({ext->y0 - p.y, 0.0, p.y - ext->y1});
  return std::hypot(dx, dy);
}

// Snap points of a mode on an entity.
std::vector<AcGePoint3d> snapPoints(const AcDbEntity* entity, const std::u16string& mode, const AcGePoint3d& p) {
  std::vector<AcGePoint3d> points;
  const AcDbCurve* curve = AcDbCurve::cast(entity);
  AcGePoint3d q;
  // rfind at position 0 tests the beginning, so longer spellings such as "NEAREST" work as well. A
  // mode with none of the four prefixes yields no points.
  if (mode.rfind(u"NEA", 0) == 0 && curve && curve->getClosestPointTo(p, q) == Acad::eOk) points.push_back(q);
  if (mode.rfind(u"END", 0) == 0 && curve) {
    if (curve->getStartPoint(q) == Acad::eOk) points.push_back(q);
    if (curve->getEndPoint(q) == Acad::eOk) points.push_back(q);
  }
  double end = 0, length = 0;
  // The middle is taken by length along the curve, not by parameter, since equal parameter steps
  // need not be equally long.
  if (mode.rfind(u"MID", 0) == 0 && curve && curve->getEndParam(end) == Acad::eOk &&
      curve->getDistAtParam(end, length) == Acad::eOk && curve->getPointAtDist(length / 2, q) == Acad::eOk)
    points.push_back(q);
  if (mode.rfind(u"CEN", 0) == 0) {
    if (const AcDbCircle* c = AcDbCircle::cast(entity)) points.push_back(c->center());
    if (const AcDbArc* a = AcDbArc::cast(entity)) points.push_back(a->center());
  }
  return points;
}

}  // namespace

namespace rved {

std::vector<AcDbObjectId> entitiesAt(const AcGePoint3d& wcsPoint, double half) {
  // The order of drawing is kept in the result, and callers that want the topmost entity take
  // back().
  return entitiesWhere(currentSpaceEntities(), [&](const AcDbEntity* e) {
    std::optional<double> d = planDistance(e, wcsPoint);
    return d && *d <= half;
  });
}

}  // namespace rved

int acutWcMatch(const ACHAR* string, const ACHAR* pattern) {
  if (string == nullptr || pattern == nullptr) return RTERROR;
  // Case matters here, unlike in the filters. A mismatch and a null argument give the same
  // RTERROR.
  return Wildcard{false}.matchAny(string, pattern) ? RTNORM : RTERROR;
}

int acedSSGet(const ACHAR* str, const void* pt1, const void* pt2, const struct resbuf* filter, ads_name ss) {
  if (ss == nullptr) return RTERROR;
  // The filter is parsed before the candidates are gathered, so a malformed one fails before the
  // user is asked to pick anything.
  std::optional<FilterNode> tree = parseFilter(filter);
  if (!tree) return RTERROR;
  std::optional<std::optional<IdList>> found = candidates(modeOf(str), pt1, pt2);
  if (!found) return RTERROR;
  if (!*found) return RTCAN;
  IdList ids = entitiesWhere(**found, [&](const AcDbEntity* e) { return evaluate(e, *tree); });
  // No set is created for an empty result, so on RTERROR there is nothing to free and ss is left
  // as it was.
  if (ids.empty()) return RTERROR;
  newSet(std::move(ids), ss);
  return RTNORM;
}

int acedSSLength(const ads_name sname, Adesk::Int32* len) {
  const IdList* set = setOf(sname);
  if (set == nullptr || len == nullptr) return RTERROR;
  *len = Adesk::Int32(set->size());
  return RTNORM;
}

int acedSSName(const ads_name ss, Adesk::Int32 i, ads_name entres) {
  const IdList* set = setOf(ss);
  if (set == nullptr || entres == nullptr || i < 0 || size_t(i) >= set->size()) return RTERROR;
  ads_name name;
  acdbGetAdsName(name, (*set)[size_t(i)]);
  entres[0] = name[0];
  entres[1] = name[1];
  return RTNORM;
}

int acedSSAdd(const ads_name ename, const ads_name sname, ads_name result) {
  if (result == nullptr) return RTERROR;
  const bool noEntity = ename == nullptr || (ename[0] == 0 && ename[1] == 0);
  AcDbObjectId id;
  // The entity is checked before a set is created or changed, so a failed call leaves no new set
  // behind.
  if (!noEntity && !entityIdOf(ename, id)) return RTERROR;
  if (sname == nullptr || (sname[0] == 0 && sname[1] == 0)) {
    // A null or zero set name asks for a new set, which is empty when no entity was given either.
    newSet(noEntity ? IdList() : IdList{id}, result);
    return RTNORM;
  }
  IdList* set = setOf(sname);
  if (set == nullptr) return RTERROR;
  // An existing set is changed in place and its own name returned. Adding a member it already
  // holds changes nothing and still gives RTNORM.
  if (!noEntity) addUnique(*set, id);
  result[0] = sname[0];
  result[1] = sname[1];
  return RTNORM;
}

int acedSSDel(const ads_name ename, const ads_name ss) {
  IdList* set = setOf(ss);
  AcDbObjectId id;
  if (set == nullptr || !entityIdOf(ename, id)) return RTERROR;
  auto it = std::find(set->begin(), set->end(), id);
  if (it == set->end()) return RTERROR;
  // The members after the removed one move down by one index, which matters to a caller walking
  // the set with acedSSName while deleting.
  set->erase(it);
  return RTNORM;
}

int acedSSMemb(const ads_name ename, const ads_name ss) {
  const IdList* set = setOf(ss);
  AcDbObjectId id;
  if (set == nullptr || !entityIdOf(ename, id)) return RTERROR;
  return std::find(set->begin(), set->end(), id) != set->end() ? RTNORM : RTERROR;
}

int acedSSFree(const ads_name sname) {
  if (setOf(sname) == nullptr) return RTERROR;
  selections().sets.erase(sname[0]);
  return RTNORM;
}

int acedSSSetFirst(const struct resbuf* pset, const struct resbuf*) {
  if (pset == nullptr) {
    selections().pickFirst.clear();
    return RTNORM;
  }
  if (pset->restype != RTPICKS) return RTERROR;
  const IdList* set = setOf(pset->resval.rlname);
  if (set == nullptr) return RTERROR;
  // The ids are copied, so changing or freeing the caller's set later does not affect the
  // pick-first set.
  selections().pickFirst = *set;
  return RTNORM;
}

int acedSSGetFirst(struct resbuf** gset, struct resbuf** pset) {
  if (gset != nullptr) *gset = nullptr;
  if (pset == nullptr) return RTERROR;
  *pset = nullptr;
  // An empty pick-first set is a success with a null pset, so callers must test the pointer as
  // well as the return code.
  if (selections().pickFirst.empty()) return RTNORM;
  resbuf* rb = acutNewRb(RTPICKS);
  // A call with a non-empty pick-first set makes a new selection set from a copy of it. The caller
  // has both the resbuf and that set to release.
  newSet(selections().pickFirst, rb->resval.rlname);
  *pset = rb;
  return RTNORM;
}

int acedOsnap(const ads_point pt, const ACHAR* mode, ads_point result) {
  if (pt == nullptr || mode == nullptr || result == nullptr) return RTERROR;
  const std::u16string m = modeOf(mode);
  const AcGePoint3d p = rved::ucsToWcs(AcGePoint3d(pt[0], pt[1], pt[2]));
  std::optional<AcGePoint3d> best;
  // The aperture limits the distance to the entity, not to the snap point: a line touched near its
  // middle can still offer an end point far away.
  for (const AcDbObjectId& id : rved::entitiesAt(p, rved::pixelsToUnits(u"APERTURE"))) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    for (const AcGePoint3d& q : snapPoints(entity, m, p)) {
      // The nearest point over the entities found wins, measured in WCS with z included; on a tie
      // the earlier one stays.
      if (!best || q.distanceTo(p) < best->distanceTo(p)) best = q;
    }
    entity->close();
  }
  if (!best) return RTERROR;
  const AcGePoint3d u = rved::wcsToUcs(*best);
  result[0] = u.x;
  result[1] = u.y;
  result[2] = u.z;
  return RTNORM;
}

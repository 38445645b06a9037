// Leaders, multileaders, multilines and their styles, and feature control frames of DXF files, drawn by
// their groups as read.
#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "DbDxf.h"
#include "DbImpl.h"
#include "DbKeptGroups.h"
#include "acgi.h"
#include "dbfcf.h"
#include "dblead.h"
#include "dbmleader.h"
#include "dbmtext.h"
#include "dbents.h"
#include "dbmline.h"
#include "dbspline.h"
#include "dbsymtb.h"
#include "rvgifont.h"
#include "rvtext.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbLeader, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, LEADER, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbMline, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, MLINE, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbFcf, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, TOLERANCE, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbMLeader, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, MULTILEADER, "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbMLeaderStyle, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, MLEADERSTYLE,
                        "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbMlineStyle, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, MLINESTYLE, "AcDb")

namespace {
constexpr double kMlineQuarterTurn = 1.57079632679489661923;

// The arrowhead DXF readers draw by default (closed and filled): its tip at `tip`, pointing away from
// `towards`, `size` long and a third of that wide.
void drawLeaderArrow(AcGiWorldDraw* mode, const AcGePoint3d& tip, const AcGePoint3d& towards, double size) {
  AcGeVector3d back = towards - tip;
  if (back.isZeroLength() || !(size > 0)) return;
  back = back.normal() * size;
  const AcGeVector3d across = AcGeVector3d(-back.y, back.x, 0) / 6;
  const AcGePoint3d corners[3] = {tip, tip + back + across, tip + back - across};
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  const AcGiFillType fill = traits.fillType();
  traits.setFillType(kAcGiFillAlways);
  mode->geometry().polygon(3, corners);
  traits.setFillType(fill);
}

// The roles of the groups of a class whose codes mean one thing throughout: each group's role by its
// code, from the lists of codes of each role.
std::vector<RvDbGroupRole> keptRolesByCode(const std::function<void(const std::function<void(const resbuf&)>&)>& each,
                                           std::initializer_list<std::pair<RvDbGroupRole, std::vector<int>>> codes) {
  std::vector<RvDbGroupRole> roles;
  each([&](const resbuf& rb) {
    RvDbGroupRole role = RvDbGroupRole::kKept;
    for (const auto& [kind, list] : codes)
      if (std::find(list.begin(), list.end(), rb.restype) != list.end()) role = kind;
    roles.push_back(role);
  });
  return roles;
}

// An arrowhead of a block (a file's standard one by its name, or a user's): the block's origin at the tip,
// its X axis pointing away from `towards`, scaled by the size. The closed filled one where there is no
// such block.
void drawLeaderArrowBlock(AcGiWorldDraw* mode, const AcGePoint3d& tip, const AcGePoint3d& towards, double size,
                          const AcDbObjectId& block) {
  AcDbBlockTableRecord* record = nullptr;
  if (block.isNull() || acdbOpenObject(record, block, AcDb::kForRead) != Acad::eOk) {
    drawLeaderArrow(mode, tip, towards, size);
    return;
  }
  record->close();
  const AcGeVector3d out = tip - towards;
  if (out.isZeroLength() || !(size > 0)) return;
  AcDbBlockReference arrow(tip, block);
  arrow.setScaleFactors(AcGeScale3d(size));
  arrow.setRotation(std::atan2(out.y, out.x));
  arrow.worldDraw(mode);
}

// A leader's path through its points: straight lines, or the spline through them with the tangents at
// its ends (a spline path).
void drawLeaderPath(AcGiWorldDraw* mode, const std::vector<AcGePoint3d>& points, bool spline,
                    const AcGeVector3d& startTangent, const AcGeVector3d& endTangent) {
  if (points.size() < 2) return;
  if (spline) {
    AcGePoint3dArray fit;
    for (const AcGePoint3d& p : points) fit.append(p);
    AcDbSpline curve(fit, startTangent, endTangent);
    if (curve.numFitPoints() >= 2) {
      curve.worldDraw(mode);
      return;
    }
  }
  mode->geometry().polyline(Adesk::UInt32(points.size()), points.data());
}

AcDbDimStyleTableRecord* openLeaderStyle(AcDbDatabase* db, const std::u16string& name) {
  if (!db) return nullptr;
  AcDbObjectId id = db->impl()->recordNamed(AcDbDatabaseImpl::kDimStyleTable, name.c_str());
  if (id.isNull()) id = db->dimstyle();
  AcDbDimStyleTableRecord* style = nullptr;
  if (id.isNull() || acdbOpenObject(style, id, AcDb::kForRead) != Acad::eOk) return nullptr;
  return style;
}
}  // namespace

// --- leader ------------------------------------------------------------------------------------------

AcDbLeader::AcDbLeader() : RvDbKeptGroupsEntity(u"AcDbLeader") {}

std::vector<AcGePoint3d> AcDbLeader::vertices() const {
  std::vector<AcGePoint3d> points;
  forEachGroup([&](const resbuf& rb) {
    if (rb.restype == 10) points.push_back(rvdb::dxfPoint(rb));
  });
  return points;
}
int AcDbLeader::numVertices() const {
  assertReadEnabled();
  return int(vertices().size());
}
AcGePoint3d AcDbLeader::vertexAt(int index) const {
  assertReadEnabled();
  const std::vector<AcGePoint3d> points = vertices();
  return index >= 0 && size_t(index) < points.size() ? points[size_t(index)] : AcGePoint3d::kOrigin;
}
bool AcDbLeader::hasArrowHead() const {
  assertReadEnabled();
  bool arrow = true;
  forEachGroup([&](const resbuf& rb) {
    if (rb.restype == 71) arrow = rb.resval.rint != 0;
  });
  return arrow;
}

Adesk::Boolean AcDbLeader::subWorldDraw(AcGiWorldDraw* mode) {
  std::vector<AcGePoint3d> points;
  std::u16string styleName;
  bool arrow = true, hook = false, text = true, against = false, spline = false;
  double textWidth = 0;
  AcGeVector3d horizontal = AcGeVector3d::kXAxis;
  forEachGroup([&](const resbuf& rb) {
    switch (rb.restype) {
      case 10: points.push_back(rvdb::dxfPoint(rb)); break;
      case 3: styleName = rvdb::dxfText(rb); break;
      case 71: arrow = rb.resval.rint != 0; break;
      case 72: spline = rb.resval.rint == 1; break;
      case 73: text = rb.resval.rint == 0; break;
      case 74: against = rb.resval.rint == 1; break;
      case 75: hook = rb.resval.rint != 0; break;
      case 41: textWidth = rb.resval.rreal; break;
      case 211: horizontal = rvdb::dxfVector(rb); break;
      default: break;
    }
  });
  if (points.size() < 2) return Adesk::kTrue;
  double arrowSize = 2.5, gap = 0.625, scale = 1.0;
  AcDbObjectId arrowBlock;
  if (AcDbDimStyleTableRecord* style = openLeaderStyle(database(), styleName)) {
    arrowSize = style->dimasz();
    arrowBlock = style->dimldrblk();
    scale = style->dimscale() != 0 ? style->dimscale() : 1.0;
    style->close();
  }
  // The hook line runs on to the text along the horizontal direction.
  if (text && hook && textWidth > 0 && !horizontal.isZeroLength())
    points.push_back(points.back() + horizontal.normal() * ((against ? -1 : 1) * (gap * scale + textWidth)));
  drawLeaderPath(mode, points, spline, points[1] - points[0], points.back() - points[points.size() - 2]);
  if (arrow) drawLeaderArrowBlock(mode, points[0], points[1], arrowSize * scale, arrowBlock);
  return Adesk::kTrue;
}

std::vector<RvDbGroupRole> AcDbLeader::groupRoles() const {
  return keptRolesByCode([&](const auto& take) { forEachGroup(take); }, {{RvDbGroupRole::kPoint, {10}},
                                                                         {RvDbGroupRole::kDirection, {210, 211}},
                                                                         {RvDbGroupRole::kVector, {212, 213}},
                                                                         {RvDbGroupRole::kLength, {40, 41}}});
}

Acad::ErrorStatus AcDbLeader::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // A file that left the horizontal direction (211) to its default, the X axis, is given it transformed,
  // which the transformation is refused for flattening; added only once the rest is transformed, so
  // that a refused transformation changes nothing.
  bool horizontalGiven = false;
  forEachGroup([&](const resbuf& rb) { horizontalGiven = horizontalGiven || rb.restype == 211; });
  if (horizontalGiven || vertices().empty()) return RvDbKeptGroupsEntity::subTransformBy(xform);
  AcGeVector3d horizontal = AcGeVector3d::kXAxis;
  if (horizontal.transformBy(xform).isZeroLength()) return Acad::eInvalidInput;
  const Acad::ErrorStatus es = RvDbKeptGroupsEntity::subTransformBy(xform);
  if (es == Acad::eOk) groups().addIn(marker(), 211, AcGePoint3d::kOrigin + horizontal.normal());
  return es;
}

Acad::ErrorStatus AcDbLeader::subGetGeomExtents(AcDbExtents& extents) const {
  const std::vector<AcGePoint3d> points = vertices();
  if (points.empty()) return Acad::eInvalidExtents;
  extents = AcDbExtents();
  for (const AcGePoint3d& p : points) extents.addPoint(p);
  return Acad::eOk;
}


// --- multiline style ---------------------------------------------------------------------------------

AcDbMlineStyle::AcDbMlineStyle() : RvDbKeptGroups<AcDbObject>(u"AcDbMlineStyle") {}

std::vector<AcDbMlineStyle::Element> AcDbMlineStyle::elements() const {
  assertReadEnabled();
  std::vector<Element> found;
  bool counted = false;  // 62 before 71 is the fill's colour
  forEachGroup([&](const resbuf& rb) {
    if (rb.restype == 71) counted = true;
    if (!counted) return;
    if (rb.restype == 49) found.push_back({rb.resval.rreal, 256, u"BYLAYER"});
    if (rb.restype == 62 && !found.empty()) found.back().color = rb.resval.rint;
    if (rb.restype == 6 && !found.empty()) found.back().linetype = rvdb::dxfText(rb);
  });
  return found;
}
Adesk::Int16 AcDbMlineStyle::fillColor() const {
  assertReadEnabled();
  Adesk::Int16 value = 256;
  bool counted = false;  // the colours after 71 are the elements'
  forEachGroup([&](const resbuf& rb) {
    if (rb.restype == 71) counted = true;
    if (rb.restype == 62 && !counted) value = rb.resval.rint;
  });
  return value;
}
Adesk::Int16 AcDbMlineStyle::flags() const {
  assertReadEnabled();
  Adesk::Int16 value = 0;
  forEachGroup([&](const resbuf& rb) {
    if (rb.restype == 70) value = rb.resval.rint;
  });
  return value;
}

// --- multiline ---------------------------------------------------------------------------------------

AcDbMline::AcDbMline() : RvDbKeptGroupsEntity(u"AcDbMline") {}

std::vector<AcDbMline::Vertex> AcDbMline::vertices() const {
  std::vector<Vertex> found;
  bool first = true;  // the element's first parameter is its offset
  forEachGroup([&](const resbuf& rb) {
    if (rb.restype == 11) found.push_back({rvdb::dxfPoint(rb), AcGeVector3d(), {}});
    if (found.empty()) return;
    if (rb.restype == 13) found.back().miter = rvdb::dxfVector(rb);
    if (rb.restype == 74) {
      found.back().offsets.push_back(0);
      first = rb.resval.rint > 0;
    }
    if (rb.restype == 41 && first && !found.back().offsets.empty()) {
      found.back().offsets.back() = rb.resval.rreal;
      first = false;
    }
  });
  return found;
}
AcDbObjectId AcDbMline::style() const {
  assertReadEnabled();
  AcDbObjectId id;
  forEachGroup([&](const resbuf& rb) {
    if (rb.restype == 340) id = rvdb::dxfId(rb);
  });
  return id;
}
int AcDbMline::numVertices() const {
  assertReadEnabled();
  return int(vertices().size());
}
AcGePoint3d AcDbMline::vertexAt(int index) const {
  assertReadEnabled();
  const std::vector<Vertex> all = vertices();
  return index >= 0 && size_t(index) < all.size() ? all[size_t(index)].point : AcGePoint3d::kOrigin;
}
bool AcDbMline::closedMline() const {
  assertReadEnabled();
  bool closed = false;
  forEachGroup([&](const resbuf& rb) {
    if (rb.restype == 71) closed = (rb.resval.rint & 2) != 0;
  });
  return closed;
}

Adesk::Boolean AcDbMline::subWorldDraw(AcGiWorldDraw* mode) {
  std::vector<Vertex> all = vertices();
  std::vector<AcDbMlineStyle::Element> elements;
  Adesk::Int16 styleFlags = 0, fillColor = 256;
  AcDbMlineStyle* style = nullptr;
  if (acdbOpenObject(style, this->style(), AcDb::kForRead) == Acad::eOk) {
    elements = style->elements();
    styleFlags = style->flags();
    fillColor = style->fillColor();
    style->close();
  }
  if (all.size() < 2 || elements.empty()) return Adesk::kTrue;
  const bool closed = closedMline();
  if (closed) all.push_back(all.front());
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  const Adesk::UInt16 color = traits.color();
  const AcDbObjectId linetype = traits.lineTypeId();
  auto at = [&](const Vertex& v, size_t element) {
    return v.point + v.miter * (element < v.offsets.size() ? v.offsets[element] : 0.0);
  };
  auto setElement = [&](size_t element) {
    const AcDbMlineStyle::Element& e = elements[element];
    if (e.color != 256) traits.setColor(Adesk::UInt16(e.color));
    const AcDbObjectId type =
        database() ? database()->impl()->recordNamed(AcDbDatabaseImpl::kLinetypeTable, e.linetype.c_str())
                   : AcDbObjectId::kNull;
    if (!type.isNull()) traits.setLineType(type);
  };
  size_t top = 0, bottom = 0;
  for (size_t k = 0; k < elements.size(); ++k) {
    if (elements[k].offset > elements[top].offset) top = k;
    if (elements[k].offset < elements[bottom].offset) bottom = k;
  }
  // The half circle of a round cap from one outermost element's end to the other's, counter-clockwise.
  auto halfCircle = [&](const AcGePoint3d& a, const AcGePoint3d& b, std::vector<AcGePoint3d>& points) {
    const AcGePoint3d middle = a + (b - a) / 2;
    constexpr int kSteps = 32;
    for (int i = 1; i < kSteps; ++i)
      points.push_back(middle + (a - middle).rotateBy(2 * kMlineQuarterTurn * i / kSteps, AcGeVector3d::kZAxis));
  };
  // The fill between the outermost elements (and within the round caps), under them.
  if (styleFlags & 1) {
    std::vector<AcGePoint3d> area;
    for (const Vertex& v : all) area.push_back(at(v, bottom));
    if (!closed && (styleFlags & 1024)) halfCircle(at(all.back(), bottom), at(all.back(), top), area);
    for (auto v = all.rbegin(); v != all.rend(); ++v) area.push_back(at(*v, top));
    if (!closed && (styleFlags & 64)) halfCircle(at(all.front(), top), at(all.front(), bottom), area);
    if (fillColor != 256) traits.setColor(Adesk::UInt16(fillColor));
    traits.setFillType(kAcGiFillAlways);
    mode->geometry().polygon(Adesk::UInt32(area.size()), area.data());
    traits.setFillType(kAcGiFillNever);
    traits.setColor(color);
  }
  for (size_t k = 0; k < elements.size(); ++k) {
    setElement(k);
    std::vector<AcGePoint3d> line;
    for (const Vertex& v : all) line.push_back(at(v, k));
    mode->geometry().polyline(Adesk::UInt32(line.size()), line.data());
    traits.setColor(color);
    traits.setLineType(linetype);
  }
  // Across the ends (square caps) and at the inner vertices (miters): from the outermost elements to
  // the middle between them, each half in its element's colour.
  auto across = [&](const Vertex& v) {
    const AcGePoint3d t = at(v, top), b = at(v, bottom), middle = t + (b - t) / 2;
    for (size_t k : {top, bottom}) {
      setElement(k);
      const AcGePoint3d half[2] = {k == top ? t : b, middle};
      mode->geometry().polyline(2, half);
      traits.setColor(color);
      traits.setLineType(linetype);
    }
  };
  // A round cap: the half circle from one outermost element to the other about the middle between
  // them, counter-clockwise, each quarter in its element's colour.
  auto round = [&](const Vertex& v, size_t from, size_t to) {
    const AcGePoint3d a = at(v, from), b = at(v, to), middle = a + (b - a) / 2;
    const double radius = a.distanceTo(b) / 2;
    if (!(radius > 0)) return;
    AcGeVector3d start = (a - middle).normal();
    for (size_t k : {from, to}) {
      setElement(k);
      mode->geometry().circularArc(middle, radius, AcGeVector3d::kZAxis, start, kMlineQuarterTurn);
      start = start.rotateBy(kMlineQuarterTurn, AcGeVector3d::kZAxis);
      traits.setColor(color);
      traits.setLineType(linetype);
    }
  };
  if (!closed && (styleFlags & 64)) round(all.front(), top, bottom);
  if (!closed && (styleFlags & 1024)) round(all.back(), bottom, top);
  // Inner arcs: each pair of inner elements, the second from the top with the second from the bottom
  // and so on inwards (a middle one left alone), joined as a round cap joins the outermost.
  std::vector<size_t> order(elements.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return elements[a].offset > elements[b].offset; });
  for (size_t k = 1; k + 1 < order.size() - k; ++k) {
    if (!closed && (styleFlags & 32)) round(all.front(), order[k], order[order.size() - 1 - k]);
    if (!closed && (styleFlags & 512)) round(all.back(), order[order.size() - 1 - k], order[k]);
  }
  if (!closed && (styleFlags & 16)) across(all.front());
  if (!closed && (styleFlags & 256)) across(all.back());
  if (styleFlags & 2)
    for (size_t i = closed ? 0 : 1; i + 1 < all.size(); ++i) across(all[i]);
  return Adesk::kTrue;
}

std::vector<RvDbGroupRole> AcDbMline::groupRoles() const {
  return keptRolesByCode([&](const auto& take) { forEachGroup(take); }, {{RvDbGroupRole::kPoint, {10, 11}},
                                                                         {RvDbGroupRole::kDirection, {12, 13, 210}},
                                                                         {RvDbGroupRole::kLength, {40, 41, 42}}});
}

Acad::ErrorStatus AcDbMline::subGetGeomExtents(AcDbExtents& extents) const {
  const std::vector<Vertex> all = vertices();
  if (all.empty()) return Acad::eInvalidExtents;
  extents = AcDbExtents();
  for (const Vertex& v : all) {
    extents.addPoint(v.point);
    for (double o : v.offsets) extents.addPoint(v.point + v.miter * o);
  }
  return Acad::eOk;
}


// --- multileader and its style -------------------------------------------------------------------------

namespace {
// Where a multileader's group stands: the entity's own groups, its content, a leader of the content or
// a line of a leader.
enum class MLeaderPart { kEntity, kContext, kLeader, kLine };

// Moves `at` over the brackets of the content, its leaders and their lines; true for a bracket.
bool mleaderBracket(const resbuf& rb, MLeaderPart& at) {
  const int code = rb.restype;
  const bool line = code == 304 && AcDbResbuf::kindOfCode(code) == AcDbResbuf::ValueKind::kString &&
                    rvdb::dxfText(rb) == u"LEADER_LINE{";
  MLeaderPart next = at;
  if (code == 300) next = MLeaderPart::kContext;
  else if (code == 301) next = MLeaderPart::kEntity;
  else if (code == 302 && at == MLeaderPart::kContext) next = MLeaderPart::kLeader;
  else if (code == 303 && at == MLeaderPart::kLeader) next = MLeaderPart::kContext;
  else if (line && at == MLeaderPart::kLeader) next = MLeaderPart::kLine;
  else if (code == 305 && at == MLeaderPart::kLine) next = MLeaderPart::kLeader;
  else return false;
  at = next;
  return true;
}

// The role of a multileader's group of code `code` in its part.
RvDbGroupRole mleaderRole(int code, MLeaderPart at) {
  using R = RvDbGroupRole;
  switch (at) {
    case MLeaderPart::kContext:
      if (code == 10 || code == 12 || code == 15 || code == 110) return R::kPoint;
      if (code == 11 || code == 13 || code == 14 || code == 111 || code == 112) return R::kDirection;
      if (code == 40 || code == 41 || code == 140 || code == 145 || code == 43 || code == 44 || code == 142 ||
          code == 143 || code == 144)
        return R::kLength;
      if (code == 42 || code == 46) return R::kAngle;
      if (code == 16) return R::kScale;
      return code == 47 ? R::kMatrix : R::kKept;
    case MLeaderPart::kLeader:
      if (code == 10 || code == 12 || code == 13) return R::kPoint;
      if (code == 11) return R::kDirection;
      return code == 40 ? R::kLength : R::kKept;
    case MLeaderPart::kLine: return code == 10 || code == 11 || code == 12 ? R::kPoint : R::kKept;
    case MLeaderPart::kEntity:
      if (code == 41 || code == 42 || code == 45) return R::kLength;
      if (code == 43) return R::kAngle;
      return code == 10 ? R::kScale : R::kKept;
  }
  return R::kKept;
}
}  // namespace


AcDbMLeaderStyle::AcDbMLeaderStyle() : RvDbKeptGroups<AcDbObject>(u"AcDbMLeaderStyle") {}

AcDbMLeader::AcDbMLeader() : RvDbKeptGroupsEntity(u"AcDbMLeader") {}

Acad::ErrorStatus AcDbMLeader::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = RvDbKeptGroupsEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  // The bracket a group of `code` is where it stands; null for none.
  auto bracketOf = [](int code, MLeaderPart at) -> const ACHAR* {
    if (code == 300 && at == MLeaderPart::kEntity) return u"CONTEXT_DATA{";
    if (code == 302 && at == MLeaderPart::kContext) return u"LEADER{";
    if (code == 304 && at == MLeaderPart::kLeader) return u"LEADER_LINE{";
    if ((code == 301 && at == MLeaderPart::kContext) || (code == 303 && at == MLeaderPart::kLeader) ||
        (code == 305 && at == MLeaderPart::kLine))
      return u"}";
    return nullptr;
  };
  std::vector<std::u16string> mended;
  MLeaderPart at = MLeaderPart::kEntity;
  groups().changeEachIn(marker(), [&](resbuf& rb) {
    const ACHAR* bracket = bracketOf(rb.restype, at);
    if (bracket && rvdb::dxfText(rb) != bracket) {
      mended.push_back(u"the bracket of group " + rv::fromUtf8(std::to_string(rb.restype)) + u" \"" +
                       rvdb::dxfText(rb) + u"\" is taken as \"" + bracket + u"\"");
      acutDelString(rb.resval.rstring);
      rb.resval.rstring = acutNewString(bracket);
    }
    mleaderBracket(rb, at);
  });
  AcDbDatabase* db = database();
  if (!db || mended.empty()) return Acad::eOk;
  ACHAR handle[20];
  objectId().handle().getIntoAsciiBuffer(handle, 20);
  for (const std::u16string& m : mended)
    db->impl()->openReport.findings.push_back(u"MULTILEADER " + std::u16string(handle) + u": " + m);
  return Acad::eOk;
}

Adesk::Boolean AcDbMLeader::subWorldDraw(AcGiWorldDraw* mode) {
  struct Leader {
    AcGePoint3d last;
    AcGeVector3d dogleg = AcGeVector3d::kXAxis;
    double doglegLength = 0;
    bool vertical = false;  // attached to the content's top or bottom
    std::vector<std::vector<AcGePoint3d>> lines;
    std::vector<Adesk::Int32> lineIndices;  // each line's index (91), by which its arrowhead is chosen
  };
  std::vector<Leader> leaders;
  double scale = 1, textHeight = 0, arrowSize = 0, width = 0;
  bool hasText = false, textSeen = false, doglegs = true;
  std::u16string text;
  AcGePoint3d textPlace;
  AcGeVector3d textDirection = AcGeVector3d::kXAxis;
  Adesk::Int16 attachment = AcDbMText::kTopLeft, lineKind = 1;
  AcDbObjectId textStyle;
  // A block as the content: the block, its place, scales, rotation and normal.
  bool hasBlock = false;
  AcDbObjectId block;
  AcGePoint3d blockPlace;
  AcGeScale3d blockScale(1.0);
  double blockRotation = 0;
  AcGeVector3d blockNormal = AcGeVector3d::kZAxis;
  // The arrowheads' block, and those of single lines by their indices (none: the closed filled one).
  AcDbObjectId arrowBlock;
  std::map<Adesk::Int32, AcDbObjectId> lineArrows;
  Adesk::Int32 arrowIndex = 0;
  // The values of the block's attributes: each definition (330) with its text (302).
  std::vector<std::pair<AcDbObjectId, std::u16string>> values;
  MLeaderPart at = MLeaderPart::kEntity;
  forEachGroup([&](const resbuf& rb) {
    const int code = rb.restype;
    const bool isText = AcDbResbuf::kindOfCode(code) == AcDbResbuf::ValueKind::kString;
    const std::u16string value = isText ? rvdb::dxfText(rb) : u"";
    const MLeaderPart was = at;
    if (mleaderBracket(rb, at)) {
      if (at == MLeaderPart::kLeader && was == MLeaderPart::kContext) leaders.emplace_back();
      if (at == MLeaderPart::kLine) leaders.back().lines.emplace_back(), leaders.back().lineIndices.push_back(0);
    } else if (at == MLeaderPart::kContext) {
      if (code == 40) scale = rb.resval.rreal;
      if (code == 41) textHeight = rb.resval.rreal;
      if (code == 140) arrowSize = rb.resval.rreal;
      if (code == 290 && !textSeen) hasText = rb.resval.rint != 0, textSeen = true;
      if (code == 304) text = value;
      if (code == 12) textPlace = rvdb::dxfPoint(rb);
      if (code == 13) textDirection = rvdb::dxfVector(rb);
      if (code == 43) width = rb.resval.rreal;
      if (code == 171) attachment = rb.resval.rint;
      if (code == 340) textStyle = rvdb::dxfId(rb);
      if (code == 296) hasBlock = rb.resval.rint != 0;
      if (code == 341) block = rvdb::dxfId(rb);
      if (code == 15) blockPlace = rvdb::dxfPoint(rb);
      if (code == 16) blockScale = AcGeScale3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
      if (code == 46) blockRotation = rb.resval.rreal;
      if (code == 14) blockNormal = rvdb::dxfVector(rb);
    } else if (at == MLeaderPart::kLeader) {
      if (code == 10) leaders.back().last = rvdb::dxfPoint(rb);
      if (code == 11) leaders.back().dogleg = rvdb::dxfVector(rb);
      if (code == 40) leaders.back().doglegLength = rb.resval.rreal;
      if (code == 271) leaders.back().vertical = rb.resval.rint == 1;
    } else if (at == MLeaderPart::kLine) {
      if (code == 10) leaders.back().lines.back().push_back(rvdb::dxfPoint(rb));
      if (code == 91) leaders.back().lineIndices.back() = rb.resval.rlong;
    } else {
      if (code == 170) lineKind = rb.resval.rint;
      if (code == 342) arrowBlock = rvdb::dxfId(rb);
      if (code == 94) arrowIndex = rb.resval.rlong;
      if (code == 345) lineArrows[arrowIndex] = rvdb::dxfId(rb);
      if (code == 291) doglegs = rb.resval.rint != 0;
      if (code == 330) values.emplace_back(rvdb::dxfId(rb), u"");
      if (code == 302 && !values.empty()) values.back().second = value;
    }
  });
  for (const Leader& leader : leaders) {
    for (size_t l = 0; l < leader.lines.size(); ++l) {
      if (lineKind == 0) break;
      std::vector<AcGePoint3d> line = leader.lines[l];
      const auto own = lineArrows.find(leader.lineIndices[l]);
      line.push_back(leader.last);
      // A spline leader (kind 2) has no dogleg; it comes into a side of the content along the dogleg.
      const bool spline = lineKind == 2;
      if (doglegs && !spline && !leader.dogleg.isZeroLength())
        line.push_back(leader.last + leader.dogleg.normal() * leader.doglegLength);
      if (line.size() < 2) continue;
      const bool alongDogleg = spline && !leader.vertical && !leader.dogleg.isZeroLength();
      const AcGeVector3d end = alongDogleg ? leader.dogleg : line.back() - line[line.size() - 2];
      drawLeaderPath(mode, line, spline, line[1] - line[0], end);
      drawLeaderArrowBlock(mode, line[0], line[1], arrowSize, own != lineArrows.end() ? own->second : arrowBlock);
    }
  }
  if (hasText && !text.empty() && textHeight > 0) {
    AcDbMText content;
    content.setLocation(textPlace);
    content.setContents(text.c_str());
    content.setTextHeight(textHeight);
    content.setWidth(width * scale);
    if (!textDirection.isZeroLength()) content.setDirection(textDirection);
    if (attachment >= AcDbMText::kTopLeft && attachment <= AcDbMText::kBottomRight)
      content.setAttachment(AcDbMText::AttachmentPoint(attachment));
    if (!textStyle.isNull()) content.setTextStyle(textStyle);
    content.worldDraw(mode);
  }
  if (hasBlock && !block.isNull()) {
    AcDbBlockReference content(blockPlace, block);
    // A zero scale or normal of a damaged file leaves the reference's own.
    content.setScaleFactors(blockScale);
    content.setRotation(blockRotation);
    if (!blockNormal.isZeroLength()) content.setNormal(blockNormal.normal());
    // Each value drawn as the attribute a reference of the block has of its definition.
    for (const auto& [id, text] : values) {
      AcDbAttributeDefinition* definition = nullptr;
      if (acdbOpenObject(definition, id, AcDb::kForRead) != Acad::eOk) continue;
      auto attribute = std::make_unique<AcDbAttribute>();
      const bool made = attribute->setAttributeFromBlock(definition, content.blockTransform()) == Acad::eOk;
      definition->close();
      if (made && attribute->setTextString(text.c_str()) == Acad::eOk &&
          content.appendAttribute(attribute.get()) == Acad::eOk)
        attribute.release();
    }
    content.worldDraw(mode);
  }
  return Adesk::kTrue;
}


std::vector<RvDbGroupRole> AcDbMLeader::groupRoles() const {
  std::vector<RvDbGroupRole> roles;
  MLeaderPart at = MLeaderPart::kEntity;
  forEachGroup([&](const resbuf& rb) {
    roles.push_back(mleaderBracket(rb, at) ? RvDbGroupRole::kKept : mleaderRole(rb.restype, at));
  });
  return roles;
}

// --- feature control frame -------------------------------------------------------------------------

AcDbFcf::AcDbFcf() : RvDbKeptGroupsEntity(u"AcDbFcf") {}

std::u16string AcDbFcf::text() const {
  assertReadEnabled();
  std::u16string shown;
  forEachGroup([&](const resbuf& rb) {
    if (rb.restype == 1) shown = rvdb::dxfText(rb);
  });
  return shown;
}
AcGePoint3d AcDbFcf::location() const {
  assertReadEnabled();
  AcGePoint3d at;
  forEachGroup([&](const resbuf& rb) {
    if (rb.restype == 10) at = rvdb::dxfPoint(rb);
  });
  return at;
}

namespace {
// A run of a box's text: its characters, and whether they are of the symbols' font ("gdt"), whose
// letters stand for the symbols of tolerances.
struct FcfRun {
  std::u16string text;
  bool symbols = false;
};

// The runs of a box's text: a font switch ("\\Fgdt;" or another font's) holds to the end of its braces.
std::vector<FcfRun> fcfRuns(const std::u16string& part) {
  std::vector<FcfRun> runs;
  std::vector<bool> saved;
  bool symbols = false;
  auto put = [&](char16_t c) {
    if (runs.empty() || runs.back().symbols != symbols) runs.push_back({u"", symbols});
    runs.back().text += c;
  };
  for (size_t i = 0; i < part.size(); ++i) {
    if (part[i] == u'{') {
      saved.push_back(symbols);
      continue;
    }
    if (part[i] == u'}') {
      if (!saved.empty()) {
        symbols = saved.back();
        saved.pop_back();
      }
      continue;
    }
    if (part[i] == u'\\' && i + 1 < part.size() && (part[i + 1] == u'F' || part[i + 1] == u'f')) {
      const size_t end = part.find(u';', i);
      if (end != std::u16string::npos) {
        std::u16string font = part.substr(i + 2, end - i - 2);
        font = font.substr(0, font.find(u'|'));
        for (char16_t& c : font)
          if (c >= u'A' && c <= u'Z') c = char16_t(c - u'A' + u'a');
        symbols = font == u"gdt" || font == u"gdt.shx";
        i = end;
        continue;
      }
    }
    put(part[i]);
  }
  return runs;
}

// Draws the symbol of the letter `c` of the symbols' font in the square of side `h` whose lower left
// corner is `at` (x along the text, y up it); false for a letter that stands for no symbol.
bool drawFcfSymbol(AcGiWorldDraw* mode, char16_t c, const AcGePoint3d& at, const AcGeVector3d& x, const AcGeVector3d& y,
                   const AcGeVector3d& z, double h) {
  auto p = [&](double u, double v) { return at + x * (u * h) + y * (v * h); };
  auto line = [&](std::initializer_list<std::pair<double, double>> uv) {
    std::vector<AcGePoint3d> points;
    for (const auto& [u, v] : uv) points.push_back(p(u, v));
    mode->geometry().polyline(Adesk::UInt32(points.size()), points.data());
  };
  auto circle = [&](double u, double v, double r) { mode->geometry().circle(p(u, v), r * h, z); };
  // The upper half of the circle about (0.5, 0.2) of radius 0.45: the profiles' arc.
  auto arch = [&](bool closed) {
    std::vector<AcGePoint3d> points;
    constexpr int kSteps = 16;
    for (int k = 0; k <= kSteps; ++k) {
      const double a = 3.14159265358979323846 * k / kSteps;
      points.push_back(p(0.5 + 0.45 * std::cos(a), 0.2 + 0.45 * std::sin(a)));
    }
    if (closed) points.push_back(points.front());
    mode->geometry().polyline(Adesk::UInt32(points.size()), points.data());
  };
  auto ringed = [&](const char16_t* letter) {
    circle(0.5, 0.5, 0.5);
    mode->geometry().text(p(0.25, 0.2), z, x, 0.6 * h, 1.0, 0.0, letter);
  };
  switch (c) {
    case u'a': line({{1, 0}, {0, 0}, {0.85, 0.75}}); break;                          // angularity
    case u'b': line({{0.5, 0}, {0.5, 1}}), line({{0, 0}, {1, 0}}); break;            // perpendicularity
    case u'c': line({{0, 0.2}, {0.7, 0.2}, {1, 0.8}, {0.3, 0.8}, {0, 0.2}}); break;  // flatness
    case u'd': arch(true); break;                                                    // profile of a surface
    case u'e': circle(0.5, 0.5, 0.45); break;                                        // circularity
    case u'f': line({{0.15, 0}, {0.55, 1}}), line({{0.45, 0}, {0.85, 1}}); break;    // parallelism
    case u'g':
      circle(0.5, 0.5, 0.3), line({{0.05, 0}, {0.35, 1}}), line({{0.65, 0}, {0.95, 1}});
      break;                                                                                         // cylindricity
    case u'h': line({{0.1, 0.1}, {0.9, 0.9}}), line({{0.55, 0.8}, {0.9, 0.9}, {0.8, 0.55}}); break;  // circular runout
    case u'i':
      line({{0.1, 0.25}, {0.9, 0.25}}), line({{0, 0.5}, {1, 0.5}}), line({{0.1, 0.75}, {0.9, 0.75}});
      break;                                                                                          // symmetry
    case u'j': circle(0.5, 0.5, 0.3), line({{0, 0.5}, {1, 0.5}}), line({{0.5, 0}, {0.5, 1}}); break;  // position
    case u'k': arch(false); break;                                            // profile of a line
    case u'l': ringed(u"L"); break;                                           // least material
    case u'm': ringed(u"M"); break;                                           // maximum material
    case u'n': circle(0.5, 0.5, 0.4), line({{0.1, 0.1}, {0.9, 0.9}}); break;  // diameter
    case u'p': ringed(u"P"); break;                                           // projected zone
    case u'r': circle(0.5, 0.5, 0.45), circle(0.5, 0.5, 0.25); break;         // concentricity
    case u's': ringed(u"S"); break;                                           // regardless of size
    case u't':                                                                // total runout
      line({{0.05, 0.1}, {0.45, 0.1}});
      line({{0.05, 0.1}, {0.5, 0.9}}), line({{0.3, 0.75}, {0.5, 0.9}, {0.5, 0.65}});
      line({{0.45, 0.1}, {0.9, 0.9}}), line({{0.7, 0.75}, {0.9, 0.9}, {0.9, 0.65}});
      break;
    case u'u': line({{0, 0.5}, {1, 0.5}}); break;  // straightness
    default: return false;
  }
  return true;
}

// The width of a run at the text's height: a symbol's square, a text's own width.
double fcfRunWidth(const FcfRun& run, double height) {
  if (!run.symbols) return rvgiTextWidth(run.text, height);
  double width = 0;
  for (char16_t c : run.text)
    width += std::string_view("abcdefghijklmnprstu").find(char(c)) != std::string_view::npos
                 ? height
                 : rvgiTextWidth(std::u16string(1, c), height);
  return width;
}

// The parts of `text` between the separator `by`.
std::vector<std::u16string> fcfSplit(const std::u16string& text, const std::u16string& by) {
  std::vector<std::u16string> parts;
  for (size_t from = 0;;) {
    const size_t at = text.find(by, from);
    parts.push_back(text.substr(from, at == std::u16string::npos ? std::u16string::npos : at - from));
    if (at == std::u16string::npos) return parts;
    from = at + by.size();
  }
}
}  // namespace

Adesk::Boolean AcDbFcf::subWorldDraw(AcGiWorldDraw* mode) {
  std::u16string styleName, content;
  AcGePoint3d at;
  AcGeVector3d along = AcGeVector3d::kXAxis, normal = AcGeVector3d::kZAxis;
  forEachGroup([&](const resbuf& rb) {
    if (rb.restype == 3) styleName = rvdb::dxfText(rb);
    if (rb.restype == 1) content = rvdb::dxfText(rb);
    if (rb.restype == 10) at = rvdb::dxfPoint(rb);
    if (rb.restype == 11) along = rvdb::dxfVector(rb);
    if (rb.restype == 210) normal = rvdb::dxfVector(rb);
  });
  if (content.empty() || along.isZeroLength() || normal.isZeroLength()) return Adesk::kTrue;
  double height = 2.5;
  if (AcDbDimStyleTableRecord* style = openLeaderStyle(database(), styleName)) {
    height = style->dimtxt() * (style->dimscale() != 0 ? style->dimscale() : 1.0);
    style->close();
  }
  if (!(height > 0)) return Adesk::kTrue;
  // A direction along the normal (a damaged file's) gives no axis across it: the plane's own x axis
  // (the arbitrary axis rule) is taken.
  const AcGeVector3d z = normal.normal();
  AcGeVector3d x = along.normal(), y = z.crossProduct(x);
  if (y.isZeroLength()) {
    x = (rvdb::dxfFromOcs(AcGePoint3d(1, 0, 0), z) - AcGePoint3d::kOrigin).normal();
    y = z.crossProduct(x);
  }
  y.normalize();
  const double box = 2 * height;
  // Rows end at line breaks (a file's "^J", read as a line feed).
  std::vector<std::u16string> rows = fcfSplit(content, u"\n");
  for (size_t r = 0; r < rows.size(); ++r) {
    const AcGePoint3d top = at + y * (box / 2 - double(r) * box);
    double left = 0;
    for (const std::u16string& part : fcfSplit(rows[r], u"%%v")) {
      const std::vector<FcfRun> runs = fcfRuns(part);
      double shownWidth = 0;
      for (const FcfRun& run : runs) shownWidth += fcfRunWidth(run, height);
      const double width = std::max(shownWidth + height, box);
      const AcGePoint3d corners[5] = {top + x * left, top + x * (left + width), top + x * (left + width) - y * box,
                                      top + x * left - y * box, top + x * left};
      mode->geometry().polyline(5, corners);
      // The runs one after the other from half the height in, standing on the box's middle less half
      // the height.
      AcGePoint3d at = top + x * (left + height / 2) - y * (box + height) / 2;
      for (const FcfRun& run : runs) {
        if (run.symbols) {
          for (char16_t c : run.text) {
            const std::u16string letter(1, c);
            if (!drawFcfSymbol(mode, c, at, x, y, z, height))
              mode->geometry().text(at, z, x, height, 1.0, 0.0, letter.c_str());
            at += x * fcfRunWidth({letter, true}, height);
          }
          continue;
        }
        mode->geometry().text(at, z, x, height, 1.0, 0.0, run.text.c_str());
        at += x * fcfRunWidth(run, height);
      }
      left += width;
    }
  }
  return Adesk::kTrue;
}

std::vector<RvDbGroupRole> AcDbFcf::groupRoles() const {
  return keptRolesByCode([&](const auto& take) { forEachGroup(take); },
                         {{RvDbGroupRole::kPoint, {10}}, {RvDbGroupRole::kDirection, {11, 210}}});
}

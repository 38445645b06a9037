// Temporary host entities drawn into a world draw: whole into the recording context of the base object
// module (which keeps entities), as primitives or self-drawing pieces into every other context. Also the
// resolution of by-layer and by-block colour, linetype and lineweight.
#include <cmath>
#include <vector>

#include "RvGiWorldDraw.h"
#include "acedads.h"
#include "acutads.h"
#include "afxstr.h"
#include "acgi.h"
#include "dbents.h"
#include "dbhatch.h"
#include "dbmtext.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "gearc2d.h"
#include "rvstDraw.h"

namespace rvdraw {
bool isRecording(AcGiWorldDraw* draw) { return dynamic_cast<RvGiWorldDraw*>(draw) != nullptr; }

// Lets every exploded piece draw itself, then frees it.
template <class Each>
void drawPieces(AcDbVoidPtrArray& pieces, Each&& each) {
  for (void* p : pieces) {
    auto* entity = static_cast<AcDbEntity*>(p);
    each(entity);
    delete entity;
  }
}

// The points of an arc from its start to its end within the deviation, the start left out.
void appendArcSamples(const AcGePoint2d& from, const AcGePoint2d& to, double bulge, double deviation, double z,
                      std::vector<AcGePoint3d>& points) {
  const AcGeCircArc2d arc(from, to, bulge, false);
  const double sweep = 4.0 * std::atan(std::fabs(bulge));
  const double r = arc.radius();
  double step = sweep;
  if (deviation > 0.0 && deviation < r) step = 2.0 * std::acos(1.0 - deviation / r);
  const int n = std::max(1, std::min(4096, static_cast<int>(std::ceil(sweep / step))));
  const AcGePoint2d c = arc.center();
  const double a0 = std::atan2(from.y - c.y, from.x - c.x);
  const double sense = bulge > 0.0 ? 1.0 : -1.0;
  for (int i = 1; i < n; ++i) {
    const double a = a0 + sense * sweep * i / n;
    points.emplace_back(c.x + r * std::cos(a), c.y + r * std::sin(a), z);
  }
  points.emplace_back(to.x, to.y, z);
}

// A solid hatch as one filled polygon over all its loops. The loops are joined through their first
// points and the joins are walked back again, so that under the even-odd rule the joins cancel and an
// island inside another loop stays open.
void drawSolidHatch(AcGiWorldDraw* draw, const AcDbHatch* hatch) {
  const double deviation = draw->deviation(kAcGiMaxDevForCircle, AcGePoint3d::kOrigin);
  const double z = hatch->elevation();
  std::vector<AcGePoint3d> points;
  std::vector<AcGePoint3d> starts;
  for (int i = 0; i < hatch->numLoops(); ++i) {
    Adesk::Int32 type = 0;
    AcGePoint2dArray vertices;
    AcGeDoubleArray bulges;
    if (hatch->getLoopAt(i, type, vertices, bulges) != Acad::eOk || vertices.isEmpty()) continue;
    const AcGePoint3d first(vertices[0].x, vertices[0].y, z);
    points.push_back(first);
    const int n = vertices.length();
    for (int k = 0; k < n; ++k) {
      const AcGePoint2d& a = vertices[k];
      const AcGePoint2d& b = vertices[(k + 1) % n];
      const double bulge = k < bulges.length() ? bulges[k] : 0.0;
      if (bulge != 0.0 && a != b) appendArcSamples(a, b, bulge, deviation, z, points);
      else points.emplace_back(b.x, b.y, z);
    }
    starts.push_back(first);
  }
  if (starts.empty()) return;
  for (size_t k = starts.size() - 1; k-- > 1;) points.push_back(starts[k]);
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  traits.setFillType(kAcGiFillAlways);
  draw->geometry().polygon(static_cast<Adesk::UInt32>(points.size()), points.data());
  traits.setFillType(kAcGiFillNever);
}

AcGiTextStyle textStyleOf(const AcDbObjectId& styleId, double height) {
  AcGiTextStyle style;
  AcDbObjectPointer<AcDbTextStyleTableRecord> record(styleId, AcDb::kForRead);
  if (record.openStatus() == Acad::eOk) {
    const ACHAR* file = nullptr;
    if (record->fileName(file) == Acad::eOk) style.setFileName(file);
    style.setXScale(record->xScale());
    style.setObliquingAngle(record->obliquingAngle());
  }
  style.setTextSize(height);
  return style;
}
}  // namespace rvdraw

void rvstDrawMText(AcGiWorldDraw* worldDraw, AcDbMText* mtext) {
  if (!worldDraw || !mtext) return;
  if (rvdraw::isRecording(worldDraw)) {
    worldDraw->geometry().draw(mtext);
    return;
  }
  AcDbVoidPtrArray pieces;
  if (mtext->explode(pieces) != Acad::eOk) return;
  const AcGeVector3d direction = mtext->direction();
  rvdraw::drawPieces(pieces, [&](AcDbEntity* piece) {
    auto* text = AcDbText::cast(piece);
    if (!text) return;
    const AcGiTextStyle style = rvdraw::textStyleOf(text->textStyle(), text->height());
    // The text's string is a copy the caller frees.
    ACHAR* string = text->textString();
    worldDraw->geometry().text(text->position(), text->normal(), direction, string, -1, false, style);
    acutDelBuffer(string);
  });
}

void rvstDrawPolyline(AcGiWorldDraw* worldDraw, AcDbPolyline* polyline) {
  if (!worldDraw || !polyline) return;
  if (rvdraw::isRecording(worldDraw)) {
    worldDraw->geometry().pline(*polyline);
    return;
  }
  AcDbVoidPtrArray pieces;
  if (polyline->explode(pieces) != Acad::eOk) return;
  rvdraw::drawPieces(pieces, [&](AcDbEntity* piece) { piece->worldDraw(worldDraw); });
}

void rvstDrawHatch(AcGiWorldDraw* worldDraw, AcDbHatch* hatch) {
  if (!worldDraw || !hatch) return;
  // The pattern name is matched without regard to letter case.
  CString pattern(hatch->patternName() ? hatch->patternName() : u"");
  pattern.MakeUpper();
  if (acutWcMatch(pattern.GetString(), u"SOLID") == RTNORM) {
    rvdraw::drawSolidHatch(worldDraw, hatch);
    return;
  }
  AcDbVoidPtrArray pieces;
  // A pattern too fine for its area gives no pieces: the hatch draws its boundary instead, as the host
  // draws it.
  if (hatch->explode(pieces) != Acad::eOk) {
    hatch->worldDraw(worldDraw);
    return;
  }
  rvdraw::drawPieces(pieces, [&](AcDbEntity* piece) { piece->worldDraw(worldDraw); });
}

void rvstDrawBlock(AcGiWorldDraw* worldDraw, AcDbBlockReference* block, bool drawAttributes) {
  if (!worldDraw || !block) return;
  if (rvdraw::isRecording(worldDraw)) {
    AcDbEntity* clone = AcDbEntity::cast(block->clone());
    if (clone) worldDraw->geometry().draw(clone);
    delete clone;
  } else {
    AcDbVoidPtrArray pieces;
    if (block->explode(pieces) == Acad::eOk) {
      rvdraw::drawPieces(pieces, [&](AcDbEntity* piece) {
        // Attribute definitions are skipped too; the stand-in host has no such entity to explode into.
        if (piece->visibility() == AcDb::kInvisible) return;
        if (auto* pline = AcDbPolyline::cast(piece)) rvstDrawPolyline(worldDraw, pline);
        else piece->worldDraw(worldDraw);
      });
    }
  }
  if (!drawAttributes) return;
  AcDbObjectIterator* it = block->attributeIterator();
  for (; it && !it->done(); it->step()) {
    AcDbObjectPointer<AcDbAttribute> attribute(it->objectId(), AcDb::kForRead);
    if (attribute.openStatus() == Acad::eOk) attribute->worldDraw(worldDraw);
  }
  delete it;
}

namespace rvdraw {
template <class Read>
auto fromLayer(const AcDbObjectId& layerId, Read&& read, decltype(read(nullptr)) fallback) {
  AcDbObjectPointer<AcDbLayerTableRecord> layer(layerId, AcDb::kForRead);
  return layer.openStatus() == Acad::eOk ? read(layer.object()) : fallback;
}
}  // namespace rvdraw

AcCmColor rvstConvertLogicalToRealColor(const AcCmColor& color, const AcDbLayerTableRecord* layer,
                                        const AcDbEntity* entity) {
  if (color.isByBlock() && entity) {
    const AcCmColor own = entity->color();
    if (!own.isByLayer()) return own;
    return rvdraw::fromLayer(
        entity->layerId(), [](const AcDbLayerTableRecord* l) { return l ? l->color() : AcCmColor(); }, own);
  }
  if (color.isByLayer() && layer) return layer->color();
  return color;
}

AcDbObjectId rvstConvertLogicalToRealLinetype(const AcDbObjectId& linetype, const AcDbLayerTableRecord* layer,
                                              const AcDbEntity* entity) {
  AcDbDatabase* db = entity ? entity->database() : (layer ? layer->database() : nullptr);
  if (!db) return linetype;
  if (linetype == db->byLayerLinetype()) return layer ? layer->linetypeObjectId() : linetype;
  if (linetype != db->byBlockLinetype() || !entity) return linetype;
  const AcDbObjectId own = entity->linetypeId();
  if (own != db->byLayerLinetype()) return own;
  return rvdraw::fromLayer(
      entity->layerId(), [](const AcDbLayerTableRecord* l) { return l ? l->linetypeObjectId() : AcDbObjectId(); }, own);
}

AcDb::LineWeight rvstConvertLogicalToRealLineweight(AcDb::LineWeight lineweight, const AcDbLayerTableRecord* layer,
                                                    const AcDbEntity* entity) {
  if (lineweight == AcDb::kLnWtByLayer) return layer ? layer->lineWeight() : lineweight;
  if (lineweight != AcDb::kLnWtByBlock || !entity) return lineweight;
  const AcDb::LineWeight own = entity->lineWeight();
  if (own != AcDb::kLnWtByLayer) return own;
  return rvdraw::fromLayer(
      entity->layerId(), [](const AcDbLayerTableRecord* l) { return l ? l->lineWeight() : AcDb::kLnWtByLayer; }, own);
}

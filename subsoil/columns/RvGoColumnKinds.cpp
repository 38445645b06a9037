#include "RvGoColumnKinds.h"

#include "RvDbGeologyBoreholeViewColumnStyle.h"
#include "RvDbObjectStyle.h"
#include "RvGoColumnStyleKind.h"
#include "RvGoFiling.h"
#include "RvGsViewer.h"
#include "RvRsDisplayStyle.h"
#include "RvRsLabelEntityText.h"
#include "RvRsLabelLayout.h"
#include "RvStFeatureData.h"
#include "RvStValue.h"
#include "acgi.h"
#include "dbhatch.h"
#include "gedblar.h"
#include "gept2dar.h"
#include "rvstValueFactory.h"
#include "rvutColors.h"

namespace rvgocolumn {

RvRsDisplayStyle* drawnComponent(const RvDbObjectStyle& style, int index, AcGiWorldDraw* worldDraw, AcDbEntity* view) {
  RvRsDisplayStyle* component = style.displayStyle2dAt(index);
  if (component == nullptr || !component->visibleForDraw(view)) return nullptr;
  component->setSubEntityTraits(worldDraw->subEntityTraits(), view);
  return component;
}

void filledShell(AcGiWorldDraw* worldDraw, const AcGePoint2d* corners, int count) {
  std::vector<AcGePoint3d> vertices;
  std::vector<Adesk::Int32> faces{count};
  for (int i = 0; i < count; ++i) {
    vertices.emplace_back(corners[i].x, corners[i].y, 0.0);
    faces.push_back(i);
  }
  worldDraw->subEntityTraits().setFillType(kAcGiFillAlways);
  worldDraw->geometry().shell(static_cast<Adesk::UInt32>(count), vertices.data(),
                              static_cast<Adesk::UInt32>(faces.size()), faces.data(), nullptr, nullptr, nullptr);
  worldDraw->subEntityTraits().setFillType(kAcGiFillNever);
}

void boxHatch(AcGiWorldDraw* worldDraw, AcDbEntity* view, RvRsDisplayStyle& component, double x0, double y0, double x1,
              double y1, const HatchPattern& pattern, const RvCmColor* color) {
  AcDbHatch hatch;
  hatch.setHatchObjectType(AcDbHatch::kHatchObject);
  AcGePoint2dArray loop;
  for (const AcGePoint2d& p :
       {AcGePoint2d(x0, y0), AcGePoint2d(x0, y1), AcGePoint2d(x1, y1), AcGePoint2d(x1, y0), AcGePoint2d(x0, y0)})
    loop.append(p);
  AcGeDoubleArray bulges;
  for (int i = 0; i < loop.length(); ++i) bulges.append(0.0);
  if (hatch.appendLoop(AcDbHatch::kPolyline, loop, bulges) != Acad::eOk) return;
  hatch.setPatternAngle(pattern.angle);
  hatch.setPatternScale(pattern.scale);
  // A pattern that the hatch refuses (an empty predefined name) leaves its SOLID.
  hatch.setPattern(static_cast<AcDbHatch::HatchPatternType>(pattern.type), pattern.name);
  hatch.setAssociative(false);
  hatch.setElevation(0.0);
  hatch.evaluateHatch(false);
  component.setSubEntityTraits(worldDraw->subEntityTraits(), view);
  component.setEntityProperties(&hatch, view);
  if (color != nullptr) {
    worldDraw->subEntityTraits().setTrueColor(color->entityColor());
    hatch.setColor(*color, true);
  }
  if (rvbsIsDrawPreview()) {
    hatch.worldDraw(worldDraw);
  } else {
    worldDraw->geometry().draw(&hatch);
  }
}

void drawMarkedBox(const ColumnDraw& draw, double x0, double y0, double x1, double y1) {
  const AcGePoint2d lowLeft(x0, y0), lowRight(x1, y0), upLeft(x0, y1), upRight(x1, y1);
  draw.segment(lowLeft, lowRight);
  draw.segment(lowLeft, upLeft);
  draw.segment(lowRight, upRight);
  draw.segment(upLeft, upRight);
}

int levelLocation(unsigned number, double left, double center, double right, double y, AcGePoint2d& point) {
  switch (number) {
    case kLevelLeft: point.set(left, y); return 1;
    case kLevelCenter: point.set(center, y); return 1;
    case kLevelRight: point.set(right, y); return 1;
    default: return 0;
  }
}

const PublishedLocation kLevelLocations[3] = {
    {u"Слева", kLevelLeft}, {u"По центру", kLevelCenter}, {u"Справа", kLevelRight}};

void publish(RvStFeatureData& data, std::span<const PublishedValue> values,
             std::span<const PublishedLocation> locations) {
  for (const PublishedValue& value : values) publishValue(data, value.kind, value.name);
  for (const PublishedLocation& location : locations) data.locationAppend(location.caption, location.number, false);
}

void publishValue(RvStFeatureData& data, int kind, const ACHAR* name) {
  data.valueAppend(rvstDefaultValue(kind, name), 1, 0, 0);
}

void writeSign(AcDbDwgFiler* filer, const LevelSign& sign) {
  filer->writeDouble(sign.size);
  filer->writeDouble(sign.offsetX);
  filer->writeDouble(sign.offsetY);
}

void readSign(rvscfile::Reader& in, LevelSign& sign) {
  LevelSign read;
  in.measure(read.size).measure(read.offsetX).measure(read.offsetY);
  if (in.ok()) sign = read;
}

CString valueField(int kind, const ACHAR* name) {
  std::unique_ptr<RvStValue> value(rvstDefaultValue(kind, name));
  return value != nullptr ? value->formatString() : CString();
}

void appendLabelText(RvRsLabelLayout& layout, const LabelTextSpec& spec, bool framed) {
  auto text = std::make_unique<RvRsLabelEntityText>();
  text->setName(CString(spec.name));
  text->contents() = spec.contents;
  text->anchorEntity() = CString(kRvLabelObjectAnchor);
  text->anchorPoint() = spec.anchorPoint;
  text->angle() = 0.0;
  text->height() = spec.height;
  text->offsetX() = spec.offsetX;
  text->offsetY() = spec.offsetY;
  text->attachment() = spec.attachment;
  text->color() = rvedStringToColor(CString(u"7"));
  if (framed) {
    text->maskVisibility() = true;
    text->borderVisibility() = true;
    text->borderGap() = 1.0;
  }
  if (layout.append(text.get())) text.release();
}

}  // namespace rvgocolumn

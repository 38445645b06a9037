// How a borehole shows in the host: its marker and label in plan, its layers as cylinders elsewhere, its
// grip, snaps, extents and LIST, and the values and anchors its label reads.
#include <cmath>
#include <memory>

#include "RvDbGeologyAquifer.h"
#include "RvDbGeologyBorehole.h"
#include "RvDbGeologyBoreholeStyle.h"
#include "RvDbGeologyClassGeoindex.h"
#include "RvDbGeologyClassGround.h"
#include "RvDbGeologyElement.h"
#include "RvDbGeologyElementStyle.h"
#include "RvDbLabelStyle.h"
#include "RvGiWorldDraw.h"
#include "RvGoExports.h"
#include "RvGoOpened.h"
#include "RvRsLabel.h"
#include "RvStFeatureData.h"
#include "RvStConnectedStyle.h"
#include "acgi.h"
#include "acutads.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbgrip.h"
#include "dbxutil.h"
#include "afxdisp.h"
#include "rvdbEntities.h"
#include "rvstDraw.h"
#include "rvstValueFactory.h"

namespace {
constexpr int kValueUseInEditor = 1;

struct PublishedValue {
  const ACHAR* name;
  int kind;
};
const PublishedValue kBoreholeValues[] = {
    {u"Абсолютная отметка", 5}, {u"Глубина", 3},  {u"Дата начала бурения", 1}, {u"Дата окончания бурения", 1},
    {u"Номер выработки", 1},    {u"Описание", 1}, {u"Тип выработки", 1},       {u"Уровень грунтовых вод", 5},
};
const ACHAR* const kBoreholeAnchors[] = {u"Вверх влево",    u"Вверх по центру",    u"Вверх вправо",
                                         u"Середина влево", u"Середина по центру", u"Середина вправо",
                                         u"Вниз влево",     u"Вниз по центру",     u"Вниз вправо"};
constexpr unsigned kFirstAnchor = 10;

AcDbDatabase* boreholeDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

// The colour of a layer's cylinder: index 7 unless the element's style names a source that opens.
AcCmColor layerColor(const AcDbObjectId& elementId) {
  AcCmColor color;
  color.setColorIndex(7);
  rvgo::Opened<RvDbGeologyElement> element(elementId);
  if (element.get() == nullptr) return color;
  rvgo::Opened<RvDbGeologyElementStyle> style(element->styleId());
  if (style.get() == nullptr) return color;
  switch (style->color3d()) {
    case RvDbGeologyElementStyle::kColorElement: color = element->color(); break;
    case RvDbGeologyElementStyle::kColorGeoindex: {
      rvgo::Opened<RvDbGeologyClassGeoindex> index(element->geoindex());
      if (index.get() != nullptr) color = index->color();
      break;
    }
    case RvDbGeologyElementStyle::kColorGroundMain: {
      rvgo::Opened<RvDbGeologyClassGround> ground(element->groundMain());
      if (ground.get() != nullptr) color = ground->colorMain();
      break;
    }
    default: break;
  }
  return color;
}

// A two-point "from, to" line's pieces in the drawing's prompt formats.
CString boreholePrintf(const ACHAR* format, const CString& a, const CString& b = CString()) {
  CString text;
  text.Format(format, static_cast<const ACHAR*>(a), static_cast<const ACHAR*>(b));
  return text;
}
}  // namespace

// ---- label wiring ----

void RvDbGeologyBorehole::connectToLabelStyleBorehole(RvDbLabelStyle* style) {
  if (style == nullptr) return;
  RvStFeatureData& data = style->featureData();
  data.removeAll();
  data.setFeatureGetLocationFunc(rvstUnbound(&layout_FeatureGetLocation));
  data.setFeatureGetValueFunc(rvstUnbound(&layout_FeatureGetValue));
  data.setFeatureGetDirectionFunc(rvstUnbound(&layout_FeatureGetDirection));
  for (const PublishedValue& value : kBoreholeValues)
    data.valueAppend(rvstDefaultValue(value.kind, value.name), kValueUseInEditor, false, false);
  for (unsigned i = 0; i < std::size(kBoreholeAnchors); ++i)
    data.locationAppend(kBoreholeAnchors[i], kFirstAnchor + i, false);
}

void RvDbGeologyBorehole::disconnectFromLabelStyle(RvDbLabelStyle* style) {
  if (style != nullptr) style->disconnectFeatureData();
}

int RvDbGeologyBorehole::layout_FeatureGetLocation(const LayoutData* context, unsigned code, AcGePoint2d& point,
                                                   const RvRsLabelEntity*) {
  const RvDbGeologyBorehole* borehole = context != nullptr ? context->borehole : nullptr;
  if (borehole == nullptr || code < kFirstAnchor || code > kFirstAnchor + 8) return 0;
  const AcGePoint3d low = context->markerExtents.minPoint(), high = context->markerExtents.maxPoint();
  const AcGePoint3d mouth = borehole->f.position;
  const unsigned column = (code - kFirstAnchor) % 3, row = (code - kFirstAnchor) / 3;
  const double xs[3] = {low.x, mouth.x, high.x}, ys[3] = {high.y, mouth.y, low.y};
  point.set(xs[column], ys[row]);
  return 1;
}

int RvDbGeologyBorehole::layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                                const RvStValue*) {
  const RvDbGeologyBorehole* borehole = context != nullptr ? context->borehole : nullptr;
  if (borehole == nullptr) return 0;
  if (name == u"Абсолютная отметка") {
    value = COleVariant(borehole->f.position.z);
  } else if (name == u"Глубина") {
    value = COleVariant(borehole->depth());
  } else if (name == u"Дата начала бурения") {
    value = COleVariant(borehole->startDateString());
  } else if (name == u"Дата окончания бурения") {
    value = COleVariant(borehole->endDateString());
  } else if (name == u"Номер выработки") {
    value = COleVariant(borehole->name());
  } else if (name == u"Описание") {
    value = COleVariant(borehole->description());
  } else if (name == u"Тип выработки") {
    value = COleVariant(rvgoBoreholeTypeString(borehole->f.boreholeType));
  } else if (name == u"Уровень грунтовых вод") {
    value = COleVariant(borehole->groundwaterElevation());
  } else {
    return 0;
  }
  return 1;
}

int RvDbGeologyBorehole::layout_FeatureGetDirection(const LayoutData*, AcGeVector2d& direction) {
  direction = AcGeVector2d::kXAxis;
  return 1;
}

double RvDbGeologyBorehole::groundwaterElevation() const {
  assertReadEnabled();
  if (mAquifers.empty()) return kRvGoNoValue;
  return f.position.z - mAquifers.front()->depth();
}

// ---- drawing ----

bool RvDbGeologyBorehole::markerBoxHalfSizes(const RvDbGeologyBoreholeStyle* style, double& a, double& b) {
  double h = 0.0, w = 0.0;
  if (!style->getMarkerSize(h, w)) return false;
  if (style->additionalMarkerType() != 0) {
    a = w;
    b = h;
  } else if (style->markerType() != RvGo::kMarkerNone) {
    a = w / 2;
    b = h / 2;
  } else {
    a = b = 0.0;
  }
  return true;
}

double RvDbGeologyBorehole::markerRotationWCSAngle(const RvDbGeologyBoreholeStyle* style) const {
  const bool individual = style->useIndividualMarkerRotation();
  const double angle = individual ? f.markerRotation : style->markerRotation();
  const int type = individual ? static_cast<int>(f.markerRotationType) : static_cast<int>(style->markerRotationType());
  if (type == RvGo::kMarkerRotationWorld) return angle;
  if (type != RvGo::kMarkerRotationUcs) return 0.0;
  const ads_point along = {std::cos(angle), std::sin(angle), 0.0};
  ads_point world = {0.0, 0.0, 0.0};
  if (!acdbUcs2Wcs(along, world, true)) return angle;
  return AcGeVector3d::kXAxis.angleTo(AcGeVector3d(world[0], world[1], world[2]), AcGeVector3d::kZAxis);
}

void RvDbGeologyBorehole::placeMarkerBlock(const RvDbGeologyBoreholeStyle* style, AcDbBlockReference& reference,
                                           bool scaled) const {
  reference.setPosition(f.position);
  reference.setBlockTableRecord(style->markerBlock());
  reference.setDatabaseDefaults(boreholeDrawing());
  reference.setRotation(markerRotationWCSAngle(style));
  reference.setScaleFactors(scaled ? style->markerScale() : AcGeScale3d(1.0, 1.0, 1.0));
}

Adesk::Boolean RvDbGeologyBorehole::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  if (worldDraw == nullptr) return false;
  rvgo::Opened<RvDbGeologyBoreholeStyle> style(styleId());
  if (style.get() == nullptr) return false;
  if (RvDbObjectStyle::isView2D(worldDraw)) {
    drawMarker(style.get(), worldDraw);
    drawLabel(worldDraw, labelLayoutData(style.get()));
  } else {
    draw3d(style.get(), worldDraw);
  }
  return true;
}

RvDbGeologyBorehole::LayoutData RvDbGeologyBorehole::labelLayoutData(const RvDbGeologyBoreholeStyle* style) {
  assertReadEnabled();
  // A marker that takes no box (hidden, a block form without a block, a failing size rule) leaves the
  // label anchored about the mouth.
  const AcGePoint3d mouth = f.position;
  LayoutData context{AcDbExtents(mouth, mouth), this};
  RvRsDisplayStyle* component = style->display2dMarker();
  if (component == nullptr || !component->visibleForDraw(this)) return context;
  if (style->markerForm() != RvGo::kMarkerFormBlock) {
    double a = 0.0, b = 0.0;
    if (markerBoxHalfSizes(style, a, b)) {
      context.markerExtents.set(AcGePoint3d(mouth.x - a, mouth.y - b, mouth.z - depth()),
                                AcGePoint3d(mouth.x + a, mouth.y + b, mouth.z));
    }
    return context;
  }
  if (style->markerBlock().isNull()) return context;
  AcDbBlockReference reference;
  placeMarkerBlock(style, reference, style->markerSizeType() == RvGo::kMarkerSizeScaled);
  AcDbExtents extents;
  if (reference.getGeomExtents(extents) == Acad::eOk) context.markerExtents = extents;
  return context;
}

void RvDbGeologyBorehole::drawMarker(const RvDbGeologyBoreholeStyle* style, AcGiWorldDraw* worldDraw) {
  RvRsDisplayStyle* component = style->display2dMarker();
  if (component == nullptr || !component->visibleForDraw(this)) return;
  component->setSubEntityTraits(worldDraw->subEntityTraits(), this);
  if (style->markerForm() != RvGo::kMarkerFormBlock) {
    style->drawMarker(f.position, markerRotationWCSAngle(style), worldDraw);
    return;
  }
  style->marker().drawBlock(worldDraw, f.position, markerRotationWCSAngle(style), nullptr);
}

void RvDbGeologyBorehole::drawLabel(AcGiWorldDraw* worldDraw, const LayoutData& context) {
  if (f.labelStyleId.isNull()) return;
  rvgo::Opened<RvDbLabelStyle> style(f.labelStyleId);
  if (style.get() == nullptr || !style->visibility().value()) return;
  const RvStConnectedStyle connected(style.get(), &RvDbGeologyBorehole::connectToLabelStyleBorehole, context);
  worldDraw->subEntityTraits().setSelectionMarker(gsMarkerLabel);
  RvRsLabel label;  // a fresh record of no owner: the borehole is open for read while it draws
  label.setStyleId(f.labelStyleId);
  label.drawLabel(worldDraw, style.get(), this);
}

void RvDbGeologyBorehole::draw3d(const RvDbGeologyBoreholeStyle* style, AcGiWorldDraw* worldDraw) {
  double h = 0.0, w = 0.0;
  if (!style->getMarkerSize(h, w)) w = 0.0;
  const AcGePoint3d mouth = f.position;
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  if (RvRsDisplayStyle* marker = style->display3dMarker(); marker != nullptr && marker->visibleForDraw(this)) {
    marker->setSubEntityTraits(traits, this);
    worldDraw->geometry().circle(mouth, w, AcGeVector3d::kZAxis);
  }
  RvRsDisplayStyle* layers = style->display3dView3d();
  if (layers == nullptr || !layers->visibleForDraw(this)) return;
  double top = mouth.z;
  for (const auto& layer : mElements) {
    const double bottom = top - layer->power();
    layers->setSubEntityTraits(traits, this);
    traits.setThickness(layer->power());
    const AcCmColor color = layerColor(layer->elementId());
    traits.setTrueColor(color.entityColor());
    AcDbCircle circle(AcGePoint3d(mouth.x, mouth.y, bottom), AcGeVector3d::kZAxis, w);
    circle.setColor(color);
    circle.worldDraw(worldDraw);
    top = bottom;
  }
  traits.setThickness(0.0);
}

// ---- host protocol ----

Acad::ErrorStatus RvDbGeologyBorehole::subGetGripPoints(AcDbGripDataPtrArray& grips, double, int, const AcGeVector3d&,
                                                        int) const {
  assertReadEnabled();
  grips.append(new AcDbGripData(f.position, nullptr));
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyBorehole::subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData,
                                                           const AcGeVector3d& offset, int) {
  for (int i = 0; i < gripAppData.length(); ++i)
    if (gripAppData[i] != nullptr) return Acad::eOk;
  assertWriteEnabled();
  f.position += offset;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyBorehole::subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray&,
                                                        AcDbIntArray&) const {
  assertReadEnabled();
  gripPoints.append(f.position);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyBorehole::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  if (indices.isEmpty()) return Acad::eOk;
  assertWriteEnabled();
  f.position += offset;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyBorehole::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  f.position.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyBorehole::subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const {
  assertReadEnabled();
  auto* clone = new RvDbGeologyBorehole(*this);
  const Acad::ErrorStatus es = clone->transformBy(xform);
  if (es != Acad::eOk) {
    delete clone;
    return es;
  }
  copy = clone;
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyBorehole::subExplode(AcDbVoidPtrArray& entitySet) const {
  assertReadEnabled();
  auto clone = std::make_unique<RvDbGeologyBorehole>(*this);
  RvGiWorldDraw collector(clone.get());
  clone->subWorldDraw(&collector);
  collector.entityArray(entitySet);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyBorehole::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  rvgo::Opened<RvDbGeologyBoreholeStyle> style(styleId());
  if (style.get() == nullptr) return Acad::eNotImplementedYet;
  const AcGePoint3d mouth = f.position;
  switch (style->markerForm()) {
    case RvGo::kMarkerFormPoint:
    case RvGo::kMarkerFormDrawn: {
      double a = 0.0, b = 0.0;
      if (!markerBoxHalfSizes(style.get(), a, b)) return Acad::eNotImplementedYet;
      extents.addPoint(AcGePoint3d(mouth.x - a, mouth.y - b, mouth.z - depth()));
      extents.addPoint(AcGePoint3d(mouth.x + a, mouth.y + b, mouth.z));
      break;
    }
    case RvGo::kMarkerFormBlock: {
      if (style->markerBlock().isNull()) break;
      AcDbBlockReference reference;
      placeMarkerBlock(style.get(), reference, true);
      AcDbExtents block;
      if (reference.getGeomExtents(block) == Acad::eOk) extents.addExt(block);
      break;
    }
    default: break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyBorehole::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                                         const AcGePoint3d&, const AcGePoint3d&, const AcGeMatrix3d&,
                                                         AcGePoint3dArray& snapPoints, AcDbIntArray&) const {
  assertReadEnabled();
  if (gsSelectionMark == gsMarkerLabel) return Acad::eNotImplementedYet;
  if (osnapMode == AcDb::kOsModeIns) snapPoints.append(f.position);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbGeologyBorehole::subIntersectWith(const AcDbEntity*, AcDb::Intersect, AcGePoint3dArray&,
                                                        Adesk::GsMarker, Adesk::GsMarker) const {
  return Acad::eNotImplementedYet;
}

Acad::ErrorStatus RvDbGeologyBorehole::subIntersectWith(const AcDbEntity*, AcDb::Intersect, const AcGePlane&,
                                                        AcGePoint3dArray&, Adesk::GsMarker, Adesk::GsMarker) const {
  return Acad::eNotImplementedYet;
}

void RvDbGeologyBorehole::subList() const {
  RvDbStyleEntity::subList();
  assertReadEnabled();
  acutPrintf(u"\n\n  ВЫРАБОТКА №: %s", static_cast<const ACHAR*>(name()));
  acutPrintf(u"%s", static_cast<const ACHAR*>(boreholePrintf(u"\n  Координаты: %s, %s",
                                                             rvgoCoordinateToString(f.position.x, 1),
                                                             rvgoCoordinateToString(f.position.y, 1))));
  acutPrintf(u"%s", static_cast<const ACHAR*>(boreholePrintf(u"\n  Отметка: %s;\tГлубина: %s",
                                                             rvgoElevationToString(f.position.z, 1),
                                                             rvgoDistanceToString(depth(), 1))));
  acutPrintf(u"\n  Тип выработки: %s", static_cast<const ACHAR*>(rvgoBoreholeTypeString(f.boreholeType)));
  acutPrintf(u"%s", static_cast<const ACHAR*>(
                        boreholePrintf(u"\n  Дата начала: %s;\tДата конца: %s", startDateString(), endDateString())));
  acutPrintf(u"\n\n  ИГЭ:");
  for (size_t i = 0; i < mElements.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    rvgo::Opened<RvDbGeologyElement> element(mElements[i]->elementId());
    if (element.get() == nullptr) {
      acutPrintf(u"\n  \t%d: ОШИБКА!!!", number);
      continue;
    }
    acutPrintf(u"\n  \t%d: %s (мощность = %s)", number, static_cast<const ACHAR*>(element->name()),
               static_cast<const ACHAR*>(rvgoDistanceToString(mElements[i]->power(), 1)));
  }
  if (mElements.empty()) acutPrintf(u"\n  --- отсутствуют ---");
  acutPrintf(u"\n\n  ВОДОНОСНЫЕ ГОРИЗОНТЫ:");
  for (size_t i = 0; i < mAquifers.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    rvgo::Opened<RvDbGeologyAquifer> aquifer(mAquifers[i]->aquiferId());
    if (aquifer.get() == nullptr) {
      acutPrintf(u"\n  \t%d: ОШИБКА!!!", number);
      continue;
    }
    // The record holds a depth: the line shows the elevation it lies at.
    acutPrintf(u"\n  \t%d: %s (отметка = %s)", number, static_cast<const ACHAR*>(aquifer->name()),
               static_cast<const ACHAR*>(rvgoElevationToString(f.position.z - mAquifers[i]->depth(), 1)));
  }
  if (mAquifers.empty()) acutPrintf(u"\n  --- отсутствуют ---");
}

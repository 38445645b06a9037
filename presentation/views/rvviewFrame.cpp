// The frame drawing and arithmetic the views share: anchors, selectable segments, clips, ticks and titles.
#include "rvviewFrame.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "RvDbBaseView.h"
#include "RvRsDisplayStyle.h"
#include "RvStValueTypes.h"
#include "afxdisp.h"
#include "dbapserv.h"
#include "dbmtext.h"
#include "gegbl.h"
#include "gepoly2d.h"
#include "rvstContent.h"
#include "rvstDraw.h"
#include "rvstValueFactory.h"
#include "rvutColors.h"

namespace rvview {

namespace {
// A tick's text stands this far beyond the end of its tick line.
constexpr double kTickTextGap = 1.0;

AcGePoint2d planPoint(const AcGePoint3d& point) { return AcGePoint2d(point.x, point.y); }

AcGePoint3d spacePoint(const AcGePoint2d& point) { return AcGePoint3d(point.x, point.y, 0.0); }

// Where the tick of a side stands, in view coordinates.
AcGePoint2d tickPoint(int side, const FrameBox& box, double value) {
  switch (side) {
    case kSideLeft: return AcGePoint2d(box.left, value);
    case kSideRight: return AcGePoint2d(box.right, value);
    case kSideTop: return AcGePoint2d(value, box.top);
    default: return AcGePoint2d(value, box.bottom);
  }
}

AcGePoint2d drawingPoint(RvDbBaseView* view, const AcGePoint2d& point) {
  return planPoint(view->transToAcad(point.x, point.y, false));
}
}  // namespace

RvSt::AnchorLocationType axeLineFrom(int side) {
  switch (side) {
    case kSideLeft: return kAnchorBottomLeft;
    case kSideRight: return kAnchorBottomRight;
    case kSideTop: return kAnchorTopLeft;
    default: return kAnchorBottomLeft;
  }
}

RvSt::AnchorLocationType axeLineTo(int side) {
  switch (side) {
    case kSideLeft: return kAnchorTopLeft;
    case kSideRight: return kAnchorTopRight;
    case kSideTop: return kAnchorTopRight;
    default: return kAnchorBottomRight;
  }
}

AcGePoint2d middleOfEnds(const AcGeLineSeg2d& segment) {
  return AcGePoint2d((segment.startPoint().x + segment.endPoint().x) / 2,
                     (segment.startPoint().y + segment.endPoint().y) / 2);
}

AcGePoint2d middleAlong(const AcGeLineSeg2d& segment) {
  return segment.startPoint() + (segment.endPoint() - segment.startPoint()) * 0.5;
}

AcGePoint2d middleOnSegment(const AcGeLineSeg2d& segment) { return segment.midPoint(); }

AcGeLineSeg2d axeLine(const RvDbBaseView& view, int side) {
  switch (side) {
    case kSideLeft: return view.acadLeftAxe();
    case kSideRight: return view.acadRightAxe();
    case kSideTop: return view.acadTopAxe();
    default: return view.acadBottomAxe();
  }
}

AcGePoint2d anchorPoint(const RvDbBaseView& view, int anchor, Middle middle) {
  switch (anchor) {
    case 0:
    case 9: return view.acadBottomAxe().startPoint();
    case 1:
    case 7: return middle(view.acadDiagonal());
    case 2:
    case 5: return view.acadTopAxe().endPoint();
    case 3: return view.acadTopAxe().startPoint();
    case 4: return middle(view.acadTopAxe());
    case 6: return middle(view.acadLeftAxe());
    case 8: return middle(view.acadRightAxe());
    case 10: return middle(view.acadBottomAxe());
    case 11: return view.acadBottomAxe().endPoint();
    default: return AcGePoint2d(0.0, 0.0);
  }
}

void markedSegment(AcGiWorldDraw* worldDraw, const AcGePoint2d& from, const AcGePoint2d& to, int& marker,
                   AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends) {
  if (worldDraw != nullptr) {
    worldDraw->subEntityTraits().setSelectionMarker(marker);
    segment(worldDraw, from, to);
  }
  starts.append(from);
  ends.append(to);
  ++marker;
}

void markedSegment(AcGiWorldDraw* worldDraw, const AcGePoint2d& from, const AcGePoint2d& to, const Segments& segments) {
  markedSegment(worldDraw, from, to, segments.marker, segments.starts, segments.ends);
}

void segment(AcGiWorldDraw* worldDraw, const AcGePoint2d& from, const AcGePoint2d& to) {
  const AcGePoint3d points[2] = {spacePoint(from), spacePoint(to)};
  worldDraw->geometry().polyline(2, points, nullptr, -1);
}

void rectangle(AcGiWorldDraw* worldDraw, const AcGePoint2d corners[4]) {
  for (int i = 0; i < 4; ++i) segment(worldDraw, corners[i], corners[(i + 1) % 4]);
}

bool visible(RvRsDisplayStyle* display, AcDbEntity* view) {
  return display != nullptr && display->visibleForDraw(view);
}

void useTraits(AcGiWorldDraw* worldDraw, RvRsDisplayStyle* display, AcDbEntity* view) {
  display->setSubEntityTraits(worldDraw->subEntityTraits(), view);
}

AcGiClipBoundary clipBoundary(const AcGePoint2dArray& points, bool drawBoundary) {
  AcGiClipBoundary clip;
  clip.m_vNormal = AcGeVector3d::kZAxis;
  clip.m_ptPoint = AcGePoint3d::kOrigin;
  clip.m_aptPoints = points;
  clip.m_xToClipSpace.setToIdentity();
  clip.m_xInverseBlockRefXForm.setToIdentity();
  clip.m_bClippingFront = false;
  clip.m_bClippingBack = false;
  clip.m_dFrontClipZ = 0.0;
  clip.m_dBackClipZ = 0.0;
  clip.m_bDrawBoundary = drawBoundary;
  return clip;
}

AcGePoint2dArray fitPoints(const AcGePolyline2d& outline) {
  AcGePoint2dArray points;
  for (int i = 0; i < outline.numFitPoints(); ++i) points.append(outline.fitPointAt(i));
  return points;
}

const ACHAR* frameDisplayCaption(int index) {
  static constexpr const ACHAR* kCaptions[] = {
      u"Заголовок окна - текст",
      u"Заголовок окна - граница",
      u"Левая ось - линия",
      u"Левая ось - заголовок",
      u"Левая ось - текст главных штрихов",
      u"Левая ось - текст вспомогательных штрихов",
      u"Левая ось - отрезок главных штрихов",
      u"Левая ось - отрезок вспомогательных штрихов",
      u"Левая ось - сетка главных штрихов",
      u"Левая ось - сетка вспомогательных штрихов",
      u"Правая ось - линия",
      u"Правая ось - заголовок",
      u"Правая ось - текст главных штрихов",
      u"Правая ось - текст вспомогательных штрихов",
      u"Правая ось - отрезок главных штрихов",
      u"Правая ось - отрезок вспомогательных штрихов",
      u"Правая ось - сетка главных штрихов",
      u"Правая ось - сетка вспомогательных штрихов",
      u"Верхняя ось - линия",
      u"Верхняя ось - заголовок",
      u"Верхняя ось - текст главных штрихов",
      u"Верхняя ось - текст вспомогательных штрихов",
      u"Верхняя ось - отрезок главных штрихов",
      u"Верхняя ось - отрезок вспомогательных штрихов",
      u"Верхняя ось - сетка главных штрихов",
      u"Верхняя ось - сетка вспомогательных штрихов",
      u"Нижняя ось - линия",
      u"Нижняя ось - заголовок",
      u"Нижняя ось - текст главных штрихов",
      u"Нижняя ось - текст вспомогательных штрихов",
      u"Нижняя ось - отрезок главных штрихов",
      u"Нижняя ось - отрезок вспомогательных штрихов",
      u"Нижняя ось - сетка главных штрихов",
      u"Нижняя ось - сетка вспомогательных штрихов",
  };
  return index >= 0 && index < static_cast<int>(std::size(kCaptions)) ? kCaptions[index] : u"";
}

std::unique_ptr<RvRsDisplayStyle> bandDisplay(int index, AcDbObject* owner) {
  static constexpr const ACHAR* kCaptions[kBandDisplayCount] = {u"Граница полоски", u"Граница заголовка",
                                                                u"Текст заголовка"};
  static constexpr const ACHAR* kColors[kBandDisplayCount] = {u"5", u"5", u"7"};
  auto display = std::make_unique<RvRsDisplayStyle>(CString(kCaptions[index]), owner, true, false);
  display->setColor(rvedStringToColor(CString(kColors[index])));
  return display;
}

AcDbObjectId workingTextStyle() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  return db != nullptr ? db->textstyle() : AcDbObjectId::kNull;
}

bool sameValue(double a, double b) { return std::fabs(a - b) <= AcGeContext::gTol.equalPoint(); }

bool scaleRatio(double scale, bool refuseNegative, COleVariant& result) {
  if (!std::isfinite(scale) || scale == 0.0 || (refuseNegative && scale < 0.0)) return false;
  const double ratio = std::trunc(1000.0 / scale);
  if (!std::isfinite(ratio) || std::fabs(ratio) > 2147483647.0) return false;
  result = COleVariant(static_cast<LONG>(ratio));
  return true;
}

void dropListed(std::vector<double>& values, const std::vector<double>& others) {
  std::erase_if(values, [&](double value) {
    return std::any_of(others.begin(), others.end(), [&](double other) { return sameValue(other, value); });
  });
}

void appendValues(RvStFeatureData& data, RvStFeatureData::ValueCallback getValue,
                  std::initializer_list<std::pair<int, const ACHAR*>> values) {
  data.removeAll();
  data.setFeatureGetValueFunc(getValue);
  addValues(data, values);
}

void addValues(RvStFeatureData& data, std::initializer_list<std::pair<int, const ACHAR*>> values) {
  for (const auto& [kind, name] : values) data.valueAppend(rvstDefaultValue(kind, name), 1, 0, 0);
}

void addScaleValues(RvStFeatureData& data) {
  addValues(data, {{RvSt::kValueInteger, kValueScaleHorizontal}, {RvSt::kValueInteger, kValueScaleVertical}});
}

void addElevationValues(RvStFeatureData& data) {
  addValues(data, {{RvSt::kValueElevation, kValueElevationRange},
                   {RvSt::kValueElevation, kValueLowElevation},
                   {RvSt::kValueElevation, kValueHighElevation}});
}

void appendVerticalTickValues(RvStFeatureData& data, RvStFeatureData::ValueCallback getValue) {
  appendValues(data, getValue,
               {{RvSt::kValueElevation, kValueTickElevation}, {RvSt::kValueDouble, kValueTickOrdinate}});
}

void appendHorizontalTickValues(RvStFeatureData& data, RvStFeatureData::ValueCallback getValue, int kind,
                                const ACHAR* name) {
  appendValues(data, getValue, {{kind, name}, {RvSt::kValueDouble, kValueTickAbscissa}});
}

void drawTickRun(AcGiWorldDraw* worldDraw, RvDbBaseView* view, int side, const AcDbObjectId& textStyle,
                 const TickRun& run, const FrameBox& box, const RvStValueProvider& provider, const TickText& text,
                 AcGiClipBoundary* gridClip, const Segments& segments) {
  if (run.values.empty()) return;
  const bool vertical = isVertical(side);
  const double half = run.tickSize / 2.0;
  static constexpr AcDbMText::AttachmentPoint kTickAttachments[4] = {AcDbMText::kMiddleRight, AcDbMText::kMiddleLeft,
                                                                     AcDbMText::kBottomCenter, AcDbMText::kTopCenter};
  const AcGePoint2d textOffsets[4] = {AcGePoint2d(-(half + kTickTextGap), 0.0), AcGePoint2d(half + kTickTextGap, 0.0),
                                      AcGePoint2d(0.0, half + kTickTextGap), AcGePoint2d(0.0, -(half + kTickTextGap))};
  // One text for the whole run, moved from tick to tick.
  auto label = std::make_unique<AcDbMText>();
  label->setTextStyle(textStyle);
  label->setDirection(AcGeVector3d::kXAxis);
  label->setTextHeight(run.textHeight);
  label->setAttachment(kTickAttachments[side]);
  for (const double value : run.values) {
    const AcGePoint2d p = drawingPoint(view, tickPoint(side, box, value));
    if (visible(run.tick, view)) {
      useTraits(worldDraw, run.tick, view);
      const AcGePoint2d from = vertical ? AcGePoint2d(p.x - half, p.y) : AcGePoint2d(p.x, p.y - half);
      const AcGePoint2d to = vertical ? AcGePoint2d(p.x + half, p.y) : AcGePoint2d(p.x, p.y + half);
      markedSegment(worldDraw, from, to, segments);
    }
    if (visible(run.text, view)) {
      text.value = value;
      text.relative = value - run.first;
      const AcGePoint2d& offset = textOffsets[side];
      label->setLocation(AcGePoint3d(p.x + offset.x, p.y + offset.y, 0.0));
      label->setContents(rvstContentToDisplay(*run.content, &provider));
      useTraits(worldDraw, run.text, view);
      rvstDrawMText(worldDraw, label.get());
    }
    if (visible(run.grid, view)) {
      useTraits(worldDraw, run.grid, view);
      const AcGePoint2d from = vertical ? AcGePoint2d(box.left, value) : AcGePoint2d(value, box.bottom);
      const AcGePoint2d to = vertical ? AcGePoint2d(box.right, value) : AcGePoint2d(value, box.top);
      if (gridClip != nullptr) worldDraw->geometry().pushClipBoundary(gridClip);
      markedSegment(worldDraw, drawingPoint(view, from), drawingPoint(view, to), segments);
      if (gridClip != nullptr) worldDraw->geometry().popClipBoundary();
    }
  }
}

AcGeVector3d axeTitleDirection(int side) {
  static const AcGeVector3d kDirections[4] = {AcGeVector3d::kYAxis, -AcGeVector3d::kYAxis, AcGeVector3d::kXAxis,
                                              AcGeVector3d::kXAxis};
  return kDirections[side];
}

void drawAxeTitle(AcGiWorldDraw* worldDraw, RvDbBaseView* view, int side, const AxeTitle& title, Middle middle,
                  RvRsDisplayStyle* display, const RvStValueProvider& provider) {
  const AcGeLineSeg2d line = axeLine(*view, side);
  AcGePoint2d at(0.0, 0.0);
  if (title.position == 0) at = line.startPoint();
  if (title.position == 1) at = middle(line);
  if (title.position == 2) at = line.endPoint();
  auto text = std::make_unique<AcDbMText>();
  text->setTextStyle(title.textStyle);
  text->setTextHeight(title.textHeight);
  text->setDirection(title.direction);
  text->setLocation(AcGePoint3d(at.x + title.offsetX, at.y + title.offsetY, 0.0));
  text->setAttachment(side == kSideBottom ? AcDbMText::kTopCenter : AcDbMText::kBottomCenter);
  text->setContents(rvstContentToDisplay(*title.content, &provider));
  useTraits(worldDraw, display, view);
  rvstDrawMText(worldDraw, text.get());
}

void drawViewTitle(AcGiWorldDraw* worldDraw, RvDbBaseView* view, const ViewTitle& title, RvRsDisplayStyle* text,
                   RvRsDisplayStyle* border, const RvStValueProvider& provider) {
  const bool showText = visible(text, view);
  const bool showBorder = visible(border, view);
  if (!showText && !showBorder) return;
  auto mtext = std::make_unique<AcDbMText>();
  mtext->setTextStyle(title.textStyle);
  mtext->setTextHeight(title.textHeight);
  mtext->setDirection(AcGeVector3d::kXAxis);
  const AcGePoint2d anchor = view->acadLocationPoint(title.location);
  mtext->setLocation(AcGePoint3d(anchor.x + title.offsetX, anchor.y + title.offsetY, 0.0));
  mtext->setAttachment(static_cast<AcDbMText::AttachmentPoint>(title.attachment + 1));
  mtext->setContents(rvstContentToDisplay(*title.content, &provider));
  if (showText) {
    useTraits(worldDraw, text, view);
    rvstDrawMText(worldDraw, mtext.get());
  }
  if (!showBorder) return;
  AcDbExtents extents;
  if (mtext->getGeomExtents(extents) != Acad::eOk) return;
  const TitleBorder around = titleBorder(planPoint(extents.minPoint()), planPoint(extents.maxPoint()), title.borderGap);
  useTraits(worldDraw, border, view);
  rectangle(worldDraw, around.corners);
}

TitleBorder titleBorder(const AcGePoint2d& low, const AcGePoint2d& high, double gap) {
  const double x1 = low.x - gap, y1 = low.y - gap, x2 = high.x + gap, y2 = high.y + gap;
  return TitleBorder{
      {AcGePoint2d(x1, y1), AcGePoint2d(x1, y2), AcGePoint2d(x2, y2), AcGePoint2d(x2, y1), AcGePoint2d(x1, y1)}};
}

}  // namespace rvview

// The default label styles of the section branch: the layout of each label type, component by component,
// and the marks every default label style carries.
#include <memory>

#include "RvDbLabelStyle.h"
#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvScStyleManager.h"
#include "rvstValueFactory.h"
#include "rvutColors.h"

namespace {

// Value kinds of the fields.
constexpr int kScTextField = 1;
constexpr int kScDistanceField = 3;
constexpr int kScElevationField = 5;
constexpr int kScGradeField = 10;

constexpr const ACHAR* kScWhite = u"7";
constexpr const ACHAR* kScByBlock = u"BYBLOCK";
constexpr double kScTextHeight = 2.5;
// Texts are drawn as multi-line texts, whose paragraph break this is.
constexpr const ACHAR* kScLineBreak = u"\\P";

// The field code of a default value of the kind and name.
CString rvscField(int kind, const ACHAR* name) { return rvstDefaultValueFormatString(kind, name); }

// One text of a layout, anchored to the labelled object unless another component is named.
struct RvScTextRow {
  const ACHAR* name;
  CString contents;
  unsigned anchorPoint;
  double height;
  double offsetX;
  double offsetY;
  unsigned attachment;
  const ACHAR* color;
  const ACHAR* anchor = kRvLabelObjectAnchor;
};

// One end of a line: a point of the labelled object moved by the offsets.
struct RvScLineEnd {
  unsigned point;
  double xOffset = 0.0;
  double yOffset = 0.0;
};

void rvscAppendComponent(RvRsLabelLayout& layout, std::unique_ptr<RvRsLabelEntity> component) {
  // The layout refuses a second component of one name; the refused one is dropped.
  if (layout.append(component.get())) component.release();
}

void rvscAppendText(RvRsLabelLayout& layout, const RvScTextRow& row) {
  auto text = std::make_unique<RvRsLabelEntityText>();
  text->setName(row.name);
  text->anchorEntity() = CString(row.anchor);
  text->anchorPoint() = row.anchorPoint;
  text->contents() = row.contents;
  text->height() = row.height;
  text->offsetX() = row.offsetX;
  text->offsetY() = row.offsetY;
  text->attachment() = row.attachment;
  text->color() = rvedStringToColor(row.color);
  rvscAppendComponent(layout, std::move(text));
}

// A line tied at both ends to points of the labelled object.
void rvscAppendLine(RvRsLabelLayout& layout, const ACHAR* name, const RvScLineEnd& start, const RvScLineEnd& end,
                    bool visibleWhileDragged = false) {
  auto line = std::make_unique<RvRsLabelEntityLine>();
  line->setName(name);
  line->startPointAnchorEntity() = CString(kRvLabelObjectAnchor);
  line->startPointAnchorPoint() = start.point;
  line->startPointXOffset() = start.xOffset;
  line->startPointYOffset() = start.yOffset;
  line->useEndPointAnchor() = true;
  line->endPointAnchorEntity() = CString(kRvLabelObjectAnchor);
  line->endPointAnchorPoint() = end.point;
  line->endPointXOffset() = end.xOffset;
  line->endPointYOffset() = end.yOffset;
  line->color() = rvedStringToColor(kScWhite);
  if (visibleWhileDragged) line->draggedVisibility() = true;
  rvscAppendComponent(layout, std::move(line));
}

std::unique_ptr<RvDbLabelStyle> rvscNewLabelStyle(const CString& name) {
  auto style = std::make_unique<RvDbLabelStyle>();
  style->setName(name);
  return style;
}

// The offset and elevation of a point of a section, shared by the point and offset label types.
RvDbLabelStyle* rvscOffsetElevationOfPoint(const CString& name) {
  auto style = rvscNewLabelStyle(name);
  rvscAppendText(style->layout(), {u"Смещение - Отметка (Текст)",
                                   rvscField(kScDistanceField, u"Смещение точки") + u", " +
                                       rvscField(kScElevationField, u"Отметка точки"),
                                   20, 1.0, 1.0, 1.0, 7, kScWhite});
  return style.release();
}

}  // namespace

RvDbLabelStyle* RvScStyleManager::createDefaultLabelStyleLine(const CString& name) {
  auto style = rvscNewLabelStyle(name);
  rvscAppendText(style->layout(), {u"Название (Текст)", rvscField(kScTextField, u"Название линии сечения"), 10,
                                   kScTextHeight, 0.0, 0.75, 6, kScByBlock});
  return style.release();
}

RvDbLabelStyle* RvScStyleManager::createDefaultLabelStylePoint(const CString& name) {
  return rvscOffsetElevationOfPoint(name);
}

RvDbLabelStyle* RvScStyleManager::createDefaultLabelStyleOffset(const CString& name) {
  return rvscOffsetElevationOfPoint(name);
}

RvDbLabelStyle* RvScStyleManager::createDefaultLabelStyleTangent(const CString& name) {
  auto style = rvscNewLabelStyle(name);
  rvscAppendText(style->layout(),
                 {u"Уклон (Текст)", rvscField(kScGradeField, u"Уклон"), 31, kScTextHeight, 0.0, 0.75, 7, kScByBlock});
  return style.release();
}

RvDbLabelStyle* RvScStyleManager::createDefaultLabelStyleOffsetElevation(const CString& name) {
  auto style = rvscNewLabelStyle(name);
  style->canBeDragged() = true;
  rvscAppendText(style->layout(),
                 {u"Смещение - Отметка (Текст)",
                  CString(u"СМЕЩЕНИЕ = ") + rvscField(kScDistanceField, u"Смещение точки вставки") + kScLineBreak +
                      u"ОТМЕТКА = " + rvscField(kScElevationField, u"Отметка точки вставки"),
                  60, kScTextHeight, 1.0, 1.0, 7, kScWhite});
  return style.release();
}

RvDbLabelStyle* RvScStyleManager::createDefaultLabelStyleGrade(const CString& name) {
  auto style = rvscNewLabelStyle(name);
  style->canBeDragged() = true;
  rvscAppendLine(style->layout(), u"Линия", {62}, {64}, true);
  rvscAppendText(style->layout(),
                 {u"Уклон (Текст)", CString(u"Уклон: ") + rvscField(kScGradeField, u"Уклон между Точкой 1 и Точкой 2"),
                  67, kScTextHeight, 0.0, 1.0, 7, kScWhite});
  return style.release();
}

RvDbLabelStyle* RvScStyleManager::createDefaultLabelStyleAlignment(const CString& name) {
  constexpr const ACHAR* kAxisName = u"Ось (Линия)";
  auto style = rvscNewLabelStyle(name);
  rvscAppendLine(style->layout(), kAxisName, {73}, {71, 0.0, 5.0});
  rvscAppendText(style->layout(), {u"Название (Текст)", rvscField(kScTextField, u"Трасса - Название"), 71,
                                   kScTextHeight, 0.0, 6.0, 7, kScWhite});
  rvscAppendText(style->layout(), {u"Отметка (Текст)", rvscField(kScElevationField, u"Отметка профиля"), 0,
                                   kScTextHeight, 5.0, -1.0, 0, kScWhite, kAxisName});
  return style.release();
}

RvDbLabelStyle* RvScStyleManager::createDefaultLabelStyleIntertrack(const CString& name) {
  constexpr const ACHAR* kDimensionName = u"Размер (Линия)";
  constexpr double kTick = 1.5;
  auto style = rvscNewLabelStyle(name);
  rvscAppendLine(style->layout(), kDimensionName, {83}, {85});
  rvscAppendLine(style->layout(), u"Засечка1 (Линия)", {83, -kTick, -kTick}, {83, kTick, kTick});
  rvscAppendLine(style->layout(), u"Засечка2 (Линия)", {85, -kTick, -kTick}, {85, kTick, kTick});
  rvscAppendText(style->layout(), {u"Междупутье (Текст)", rvscField(kScDistanceField, u"Значение междупутья"), 1,
                                   kScTextHeight, 0.0, 1.0, 7, kScWhite, kDimensionName});
  return style.release();
}

RvDbLabelStyle* RvScStyleManager::createDefaultLabelStyleProjection(const CString& name) {
  auto style = rvscNewLabelStyle(name);
  rvscAppendText(style->layout(), {u"Название (Текст)", rvscField(kScTextField, u"Название проекции"), 90,
                                   kScTextHeight, 0.0, 1.0, 7, kScWhite});
  rvscAppendText(style->layout(), {u"Отметка (Текст)", CString(u"Отметка: ") + rvscField(kScElevationField, u"Отметка"),
                                   90, kScTextHeight, 0.0, -3.5, 7, kScWhite});
  return style.release();
}

RvDbLabelStyle* RvScStyleManager::createDefaultLabelStyle(RvSc::StyleType type, const CString& name) const {
  RvDbLabelStyle* (*build)(const CString&) = nullptr;
  switch (type) {
    case RvSc::kStyleLineLabelLine: build = &createDefaultLabelStyleLine; break;
    case RvSc::kStyleSectionLabelPoint: build = &createDefaultLabelStylePoint; break;
    case RvSc::kStyleSectionLabelTangent: build = &createDefaultLabelStyleTangent; break;
    case RvSc::kStyleSectionLabelOffset: build = &createDefaultLabelStyleOffset; break;
    case RvSc::kStyleViewLabelOffsetElevation: build = &createDefaultLabelStyleOffsetElevation; break;
    case RvSc::kStyleViewLabelGrade: build = &createDefaultLabelStyleGrade; break;
    case RvSc::kStyleViewLabelAlignment: build = &createDefaultLabelStyleAlignment; break;
    case RvSc::kStyleViewLabelIntertrack: build = &createDefaultLabelStyleIntertrack; break;
    case RvSc::kStyleViewLabelProjection: build = &createDefaultLabelStyleProjection; break;
    default: return nullptr;
  }
  RvDbLabelStyle* style = build(name);
  style->setTypeString(styleTypeString(type));
  // Only the sample-line labels grow with the drawing's output scale.
  style->layout().useScale() = type == RvSc::kStyleLineLabelLine;
  style->updateCreated(true);
  return style;
}

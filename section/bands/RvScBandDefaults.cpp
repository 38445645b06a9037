// The parts the section view band styles' default layouts and locations are made of.
#include "RvScBandDefaults.h"

#include <cmath>
#include <memory>

#include "RvRsLabelEntityLine.h"
#include "RvRsLabelEntityText.h"
#include "RvStFeatureData.h"
#include "RvStValue.h"
#include "rvstValueFactory.h"
#include "rvutColors.h"

namespace rvscbands {

namespace {
constexpr const ACHAR* kObjectAnchor = u"<ОБЪЕКТ>";
constexpr const ACHAR* kLabelColor = u"7";
constexpr unsigned kFirstLocation = 50;
constexpr unsigned kLastLocation = 58;
constexpr const ACHAR* kLocationNames[] = {u"Вверх влево",    u"Вверх по центру",    u"Вверх вправо",
                                           u"Середина влево", u"Середина по центру", u"Середина вправо",
                                           u"Вниз влево",     u"Вниз по центру",     u"Вниз вправо"};
}  // namespace

CString valueField(int kind, const CString& name) {
  const std::unique_ptr<RvStValue> value(rvstDefaultValue(kind, name));
  return value ? value->formatString() : CString();
}

RvRsLabelEntityText* defaultText(const TextDefault& d, const CString& contents) {
  auto* text = new RvRsLabelEntityText(nullptr);
  text->setName(d.name);
  text->contents() = contents;
  text->setAnchorEntity(kObjectAnchor);
  text->anchorPoint() = d.anchorPoint;
  text->height() = d.height;
  text->angle() = d.angle;
  text->offsetX() = d.offsetX;
  text->offsetY() = d.offsetY;
  text->attachment() = d.attachment;
  text->color() = rvedStringToColor(kLabelColor);
  return text;
}

RvRsLabelEntityLine* defaultLine(const ACHAR* name, unsigned from, unsigned to) {
  auto* line = new RvRsLabelEntityLine(nullptr);
  line->setName(name);
  line->startPointAnchorEntity() = CString(kObjectAnchor);
  line->startPointAnchorPoint() = from;
  line->useEndPointAnchor() = true;
  line->endPointAnchorEntity() = CString(kObjectAnchor);
  line->endPointAnchorPoint() = to;
  line->color() = rvedStringToColor(kLabelColor);
  return line;
}

void appendComponent(RvRsLabelLayout& layout, RvRsLabelEntity* component) {
  if (!layout.append(component)) delete component;
}

bool boxLocation(unsigned number, double left, double right, double top, double bottom, AcGePoint2d& point) {
  if (number < kFirstLocation || number > kLastLocation) return false;
  const unsigned column = (number - kFirstLocation) % 3, row = (number - kFirstLocation) / 3;
  const double x = column == 0 ? left : column == 1 ? left + std::fabs(right - left) * 0.5 : right;
  const double y = row == 0 ? top : row == 1 ? bottom + std::fabs(top - bottom) * 0.5 : bottom;
  point = AcGePoint2d(x, y);
  return true;
}

void appendBoxLocations(RvStFeatureData& data) {
  for (unsigned n = kFirstLocation; n <= kLastLocation; ++n)
    data.locationAppend(kLocationNames[n - kFirstLocation], n, false);
}

bool inViewRange(double offset, double left, double right) { return left - 1e-10 <= offset && offset <= right + 1e-10; }

}  // namespace rvscbands

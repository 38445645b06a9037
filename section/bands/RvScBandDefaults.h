#pragma once
// What the default label layouts of the section view band styles are made of: texts showing one value's
// field and border lines, every anchor on the labelled object and every component in colour "7".
#include "RvRsLabelLayout.h"
#include "RvStFeatureData.h"
#include "afxstr.h"

class RvRsLabelEntityLine;
class RvRsLabelEntityText;

namespace rvscbands {

// The field of a default value of the kind under the name, as its format string writes it.
CString valueField(int kind, const CString& name);

struct TextDefault {
  const ACHAR* name;
  unsigned anchorPoint;
  double height;
  double angle;  // radians
  double offsetX;
  double offsetY;
  unsigned attachment;  // 0 top left ... 8 bottom right
};
RvRsLabelEntityText* defaultText(const TextDefault& d, const CString& contents);
RvRsLabelEntityLine* defaultLine(const ACHAR* name, unsigned from, unsigned to);
// Appends a component the layout takes; one it refuses is deleted.
void appendComponent(RvRsLabelLayout& layout, RvRsLabelEntity* component);

// Where location 50 to 58 lies in the box [left, right] x [bottom, top]: columns left, centre, right;
// rows top, middle, bottom. False for any other number.
bool boxLocation(unsigned number, double left, double right, double top, double bottom, AcGePoint2d& point);

// The location names 50 "Вверх влево" to 58 "Вниз вправо", appended to a layout's feature data.
void appendBoxLocations(RvStFeatureData& data);

// An offset within the view's range, 1e-10 beyond its ends included.
bool inViewRange(double offset, double left, double right);

}  // namespace rvscbands

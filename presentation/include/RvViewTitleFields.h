#pragma once
// RvViewTitleFields: the fields of a view's title in their filing order (a template text with its text
// style and height, the anchor of the view's frame it hangs on, its attachment, its offset from the anchor
// and the gap between the text and its border). A plain value; a new one hangs the title 25 units above
// the top centre of the frame (anchor 4) by its bottom centre (attachment 7).
#include "adesk.h"
#include "afxstr.h"
#include "dbid.h"

struct RvViewTitleFields {
  AcDbObjectId textStyle;
  double textHeight = 5.0;
  CString content;
  Adesk::UInt8 location = 4;
  Adesk::UInt8 attachment = 7;
  double offsetX = 0.0;
  double offsetY = 25.0;
  double borderGap = 3.75;
};

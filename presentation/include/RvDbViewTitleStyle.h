#pragma once
// RvDbViewTitleStyle: what the object styles of views share for the view's title: a template text with its
// text style and height, the anchor of the view's frame it hangs on, its attachment, its offset from the
// anchor and the gap between the text and its border, with the display components 0 (the title text) and
// 1 (its border). It is not a class of the drawing: each style registers with RvDbObjectStyle as its parent,
// names the anchor and attachment in its own types and files these fields itself, in its own record.
#include "RvDbObjectStyle.h"
#include "RvViewTitleFields.h"
#include "dbfiler.h"

class RvDbViewTitleStyle : public RvDbObjectStyle {
public:
  AcDbObjectId titleTextStyle() const { return readTitle().textStyle; }
  void setTitleTextStyle(const AcDbObjectId& id) { writeTitle().textStyle = id; }
  double titleTextHeight() const { return readTitle().textHeight; }
  void setTitleTextHeight(double height) { writeTitle().textHeight = height; }
  CString titleContent() const { return readTitle().content; }
  void setTitleContent(const CString& content) { writeTitle().content = content; }
  double titleOffsetX() const { return readTitle().offsetX; }
  void setTitleOffsetX(double offset) { writeTitle().offsetX = offset; }
  double titleOffsetY() const { return readTitle().offsetY; }
  void setTitleOffsetY(double offset) { writeTitle().offsetY = offset; }
  double titleBorderGap() const { return readTitle().borderGap; }
  void setTitleBorderGap(double gap) { writeTitle().borderGap = gap; }

  RvRsDisplayStyle* displayTitleText() const { return displayStyle2dAt(0); }
  RvRsDisplayStyle* displayTitleBorder() const { return displayStyle2dAt(1); }

protected:
  using TitleFields = RvViewTitleFields;

  RvDbViewTitleStyle() = default;
  RvDbViewTitleStyle(const RvDbViewTitleStyle&) = delete;
  // The object style's part (the display components) and the title.
  RvDbViewTitleStyle& operator=(const RvDbViewTitleStyle& other) {
    RvDbObjectStyle::operator=(other);
    mTitle = other.mTitle;
    return *this;
  }

  // The title's fields after the read check, and for a change after the write check.
  const TitleFields& readTitle() const {
    assertReadEnabled();
    return mTitle;
  }
  TitleFields& writeTitle() {
    assertWriteEnabled();
    return mTitle;
  }

  // The title's fields in their filing order (text style to border gap).
  void writeTitleFields(AcDbDwgFiler* filer) const {
    filer->writeHardPointerId(AcDbHardPointerId(mTitle.textStyle));
    filer->writeDouble(mTitle.textHeight);
    filer->writeString(mTitle.content);
    filer->writeUInt8(mTitle.location);
    filer->writeUInt8(mTitle.attachment);
    filer->writeDouble(mTitle.offsetX);
    filer->writeDouble(mTitle.offsetY);
    filer->writeDouble(mTitle.borderGap);
  }

  TitleFields mTitle;
};

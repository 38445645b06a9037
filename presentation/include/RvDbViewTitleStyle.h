#pragma once
// RvDbViewTitleStyle: what the object styles of views share for the view's title: a template text with its
// text style and height, the anchor of the view's frame it hangs on, its attachment, its offset from the
// anchor and the gap between the text and its border, with the display components 0 (the title text) and
// 1 (its border), and the drawing of the title. It is not a class of the drawing: each style registers
// with RvDbObjectStyle as its parent, names the anchor and attachment in its own types and files these
// fields itself, in its own record.
#include "RvDbObjectStyle.h"
#include "RvViewTitleFields.h"
#include "dbfiler.h"
#include "rvviewFrame.h"

class RvDbViewTitleStyle : public RvDbObjectStyle {
public:
  AcDbObjectId titleTextStyle() const { return readField(mTitle.textStyle); }
  void setTitleTextStyle(const AcDbObjectId& id) { writeField(mTitle.textStyle, id); }
  double titleTextHeight() const { return readField(mTitle.textHeight); }
  void setTitleTextHeight(double height) { writeField(mTitle.textHeight, height); }
  CString titleContent() const { return readField(mTitle.content); }
  void setTitleContent(const CString& content) { writeField(mTitle.content, content); }
  double titleOffsetX() const { return readField(mTitle.offsetX); }
  void setTitleOffsetX(double offset) { writeField(mTitle.offsetX, offset); }
  double titleOffsetY() const { return readField(mTitle.offsetY); }
  void setTitleOffsetY(double offset) { writeField(mTitle.offsetY, offset); }
  double titleBorderGap() const { return readField(mTitle.borderGap); }
  void setTitleBorderGap(double gap) { writeField(mTitle.borderGap, gap); }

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

  // The view title and its border, in components 0 and 1, the values from the provider.
  void drawFrameTitle(AcGiWorldDraw* worldDraw, RvDbBaseView* view, const RvStValueProvider& provider) const {
    const rvview::ViewTitle title{
        mTitle.textStyle,  mTitle.textHeight, &mTitle.content, static_cast<RvSt::AnchorLocationType>(mTitle.location),
        mTitle.attachment, mTitle.offsetX,    mTitle.offsetY,  mTitle.borderGap};
    rvview::drawViewTitle(worldDraw, view, title, displayTitleText(), displayTitleBorder(), provider);
  }

  TitleFields mTitle;
};

#pragma once
// RvDbTitledLayoutStyle: what the styles of a view's titled bands or columns that draw label layouts share
// (the band styles of the geology section view and the column styles of the borehole view): the text style
// of the layouts, the title text's height, text style and template content, the registry of the kind's
// label layouts, and the display components 0 (the band's or column's border), 1 (the title's border) and 2
// (the title text). The band styles add the band's own fields through RvDbTitledBandStyle.
// It is not a class of the drawing: each style registers with RvDbObjectStyle as its parent and files these
// fields itself, among its own and in its own order.
#include "RvDbObjectStyle.h"
#include "RvStFeatureData.h"
#include "RvViewLayoutRegistry.h"

class RvRsLabelLayout;

class RvDbTitledLayoutStyle : public RvDbObjectStyle {
public:
  AcDbObjectId textStyle() const { return readField(mTitled.textStyle); }
  // Also the text style of every registered layout.
  void setTextStyle(const AcDbObjectId& id);
  double titleTextHeight() const { return readField(mTitled.titleTextHeight); }
  void setTitleTextHeight(double height) { writeField(mTitled.titleTextHeight, height); }
  AcDbObjectId titleTextStyle() const { return readField(mTitled.titleTextStyle); }
  void setTitleTextStyle(const AcDbObjectId& id) { writeField(mTitled.titleTextStyle, id); }
  CString titleTextContent() const { return readField(mTitled.titleTextContent); }
  void setTitleTextContent(const CString& content) { writeField(mTitled.titleTextContent, content); }
  RvRsDisplayStyle* displayTitleBorder() const { return displayStyle2dAt(1); }
  RvRsDisplayStyle* displayTitleText() const { return displayStyle2dAt(2); }

  int layoutCount() const { return mLayouts.count(); }
  // Null (empty text) outside the registry.
  RvRsLabelLayout* layoutObjectAt(int index) const { return mLayouts.at(index); }
  CString layoutNameAt(int index) const { return mLayouts.nameAt(index); }

protected:
  // The shared fields; each style files them among its own.
  struct TitledFields {
    AcDbObjectId textStyle;
    double titleTextHeight = 2.0;
    AcDbObjectId titleTextStyle;
    CString titleTextContent;
  };

  // The working drawing's text style for the layouts and the title, the title "Заголовок" and the three
  // display components.
  RvDbTitledLayoutStyle();
  // The tag of the constructor that sets nothing but the object style: a style made so takes
  // setTitledDefaults or an assignment after.
  struct NoDefaults {};
  explicit RvDbTitledLayoutStyle(NoDefaults) {}
  RvDbTitledLayoutStyle(const RvDbTitledLayoutStyle&) = delete;
  // The object style's part and the shared fields; the registry is emptied (a kind registers its own layouts
  // again).
  RvDbTitledLayoutStyle& operator=(const RvDbTitledLayoutStyle& other);
  // What the default constructor sets.
  void setTitledDefaults();

  // Registers a layout under the name and connects it: no scaling, this style as owner, the style's text
  // style, empty feature data with the kind's two callbacks (the kind appends its values and locations).
  RvStFeatureData& connectTitledLayout(RvRsLabelLayout& layout, const CString& name,
                                       RvStFeatureData::LocationCallback location,
                                       RvStFeatureData::ValueCallback value);

  TitledFields mTitled;
  RvViewLayoutRegistry mLayouts;
};

#pragma once
// RvDbSectionViewBandStyle: the common base of the band styles of a section view. It owns what every band
// has: the band height, the text style of the labels, the title box to the left of the band (frame and
// text) and three display components (band border, title border, title text), and keeps a registry of
// the label layouts its kind defines (not owned, not filed). It draws the frame and title of every band
// and answers the values a title can show.
#include <memory>
#include <vector>

#include "RvDbObjectStyle.h"
#include "acarray.h"
#include "afxstr.h"
#include "gepnt2d.h"

class AcDbMText;
class AcGiWorldDraw;
class COleVariant;
class RvDbSectionView;
class RvRsLabelLayout;
class RvRsSectionViewBand;
class RvStFeatureData;
class RvStValue;

class RvDbSectionViewBandStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbSectionViewBandStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  // The band and the style whose title is being composed; read by the title's value callback.
  struct LayoutData {
    RvRsSectionViewBand* band = nullptr;
    RvDbSectionViewBandStyle* style = nullptr;
  };
  static LayoutData layout_data;

  RvDbSectionViewBandStyle();
  RvDbSectionViewBandStyle(const RvDbSectionViewBandStyle& other);
  ~RvDbSectionViewBandStyle() override;
  // The fields and display components; the registry is emptied for the kind to fill again.
  RvDbSectionViewBandStyle& operator=(const RvDbSectionViewBandStyle& other);
  // eOk after copying another band style of this class; eNotThatKindOfClass (nothing copied) otherwise.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  double height() const;
  void setHeight(double height);
  AcDbObjectId textStyle() const;
  // Also the text style of every registered layout.
  void setTextStyle(const AcDbObjectId& id);
  double titleWidth() const;
  void setTitleWidth(double width);
  double titleOffset() const;
  void setTitleOffset(double offset);
  double titleTextHeight() const;
  void setTitleTextHeight(double height);
  AcDbObjectId titleTextStyle() const;
  void setTitleTextStyle(const AcDbObjectId& id);
  CString titleTextContent() const;
  void setTitleTextContent(const CString& content);
  // 0 to 8: row (top, middle, bottom) times 3 plus column (left, centre, right).
  Adesk::UInt8 titleTextAttachmentType() const;
  void setTitleTextAttachmentType(Adesk::UInt8 attachment);
  double titleTextOffset() const;
  void setTitleTextOffset(double offset);

  RvRsDisplayStyle* displayBandBorder() const { return displayStyle2dAt(0); }
  RvRsDisplayStyle* displayTitleBorder() const { return displayStyle2dAt(1); }
  RvRsDisplayStyle* displayTitleText() const { return displayStyle2dAt(2); }

  // The registry: the kind's layouts under their names. Null and an empty name outside it.
  int layoutCount() const;
  RvRsLabelLayout* layoutObjectAt(int index) const;
  CString layoutNameAt(int index) const;

  // Nothing in the base; the kinds fill their default label layouts.
  virtual void createDefault();
  // With references to it, the section views of the style's drawing are drawn again.
  void referenceUpdate() const override;

  // Prepares the provider of the title's values: "Тип полоски", "Описание полоски", "Стиль полоски".
  void connectToTitleData(RvStFeatureData& data);
  // The band frame (four lines, each with the next selection marker of the counter, their ends appended
  // to the two lists), the title frame and the title text; in a plan view only.
  void drawBandBorder(AcGiWorldDraw* worldDraw, RvDbSectionView* view, RvRsSectionViewBand* band,
                      const AcGePoint2d& lowerLeft, const AcGePoint2d& upperRight, int& marker,
                      AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends);

  // The title text of a band with the rectangle, placed, sized and attached but without contents: at
  // titleTextOffset inside the title box's side (or on its centre line) that its attachment names.
  std::unique_ptr<AcDbMText> titleText(const AcGePoint2d& lowerLeft, const AcGePoint2d& upperRight) const;

  // Version 2; 1 lacks the attachment and inset of the title, which keep their values; a newer one gives
  // eMakeMeProxy. The kinds restore the whole style when their part is refused.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // The title's value callback: 1 for the three title values, 0 (value untouched) for any other name.
  static int layout_FeatureGetValue(const CString& name, COleVariant& value, const RvStValue* format);

protected:
  // Whether the display component at the index draws for the view: false when the style holds none
  // there (a damaged record may hold fewer).
  bool displayed(int index, AcDbEntity* view) const;
  // Shows or hides the component at the index, when the style holds one there.
  void setDisplayed(int index, bool visible);
  void layoutAppend(RvRsLabelLayout* layout, const CString& name);
  // What the bases' part of a record sets; a kind keeps it before reading its own part and puts it back
  // when the record is refused (far cheaper than a copy of the style with its label layouts).
  struct BaseState;
  BaseState saveBase();
  void restoreBase(BaseState state);
  // Reads the layouts of a record into scratch layouts given their targets' filed parts; the targets
  // take the read parts only when the whole record is read, keeping their feature data and owner.
  class LayoutsReadAside {
  public:
    Acad::ErrorStatus read(AcDbDwgFiler* filer, RvRsLabelLayout& target);
    void take();

  private:
    std::vector<RvRsLabelLayout*> mTargets;
    std::vector<std::unique_ptr<RvRsLabelLayout>> mRead;
  };
  // Registers a kind's layout: no scaling, this style as owner, the style's text style, empty feature
  // data with the kind's two callbacks.
  void connectLayoutBase(RvRsLabelLayout* layout, const CString& name,
                         int (*location)(unsigned int, AcGePoint2d&, const class RvRsLabelEntity*),
                         int (*value)(const CString&, COleVariant&, const RvStValue*));

private:
  struct OwnFields {
    double height = 8.0;
    AcDbObjectId textStyle;
    double titleWidth = 80.0;
    double titleOffset = 5.0;
    double titleTextHeight = 2.0;
    AcDbObjectId titleTextStyle;
    CString titleTextContent;
    Adesk::UInt8 titleTextAttachmentType = 4;
    double titleTextOffset = 1.0;
  };
  struct LayoutEntry {
    RvRsLabelLayout* layout;
    CString name;
  };

  OwnFields mOwn;
  AcArray<LayoutEntry> mLayouts;
};

struct RvDbSectionViewBandStyle::BaseState {
  FiledState style;
  OwnFields own;
};

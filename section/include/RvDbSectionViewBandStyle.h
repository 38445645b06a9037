#pragma once
// RvDbSectionViewBandStyle: the common base of the band styles of a section view. It owns what every band
// has: the band height, the text style of the labels, the title box to the left of the band (frame and
// text) and three display components (band border, title border, title text), and keeps a registry of
// the label layouts its kind defines (not owned, not filed). It draws the frame and title of every band
// and answers the values a title can show.
#include <memory>
#include <vector>

#include "RvDbViewBandStyle.h"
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

// The fields, the display components, the layout registry and the band frame drawing come from the view
// band style.
class RvDbSectionViewBandStyle : public RvDbViewBandStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbSectionViewBandStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  // The band and the style whose title is being composed; the title's value callback is bound to it for
  // the length of the title's draw.
  struct LayoutData {
    RvRsSectionViewBand* band = nullptr;
    RvDbSectionViewBandStyle* style = nullptr;
  };

  RvDbSectionViewBandStyle();
  RvDbSectionViewBandStyle(const RvDbSectionViewBandStyle& other);
  ~RvDbSectionViewBandStyle() override;
  // The fields and display components; the registry is emptied for the kind to fill again.
  RvDbSectionViewBandStyle& operator=(const RvDbSectionViewBandStyle& other);
  // eOk after copying another band style of this class; eNullObjectPointer for no object and
  // eNotThatKindOfClass for an object of another class, a subclass's included (nothing copied).
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  // The registry: the kind's layouts under their names. Null and an empty name outside it.
  int layoutCount() const;
  RvRsLabelLayout* layoutObjectAt(int index) const;
  CString layoutNameAt(int index) const;

  // Nothing in the base; the kinds fill their default label layouts.
  virtual void createDefault();
  // With references to it, the section views of the style's drawing are drawn again.
  void referenceUpdate() const override;

  // Prepares the provider of the title's values: "Тип полоски", "Описание полоски", "Стиль полоски", read
  // from the context a drawing binds the callback to (unbound: no band is drawn).
  static void connectToTitleData(RvStFeatureData& data);
  // The band frame (four lines, each with the next selection marker of the counter, their ends appended
  // to the two lists), the title frame and the title text; in a plan view only.
  void drawBandBorder(AcGiWorldDraw* worldDraw, RvDbSectionView* view, RvRsSectionViewBand* band,
                      const AcGePoint2d& lowerLeft, const AcGePoint2d& upperRight, int& marker,
                      AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends);

  // The title text of a band with the rectangle, placed, sized and attached but without contents: at
  // titleTextOffset inside the title box's side (or on its centre line) that its attachment names.
  std::unique_ptr<AcDbMText> titleText(const AcGePoint2d& lowerLeft, const AcGePoint2d& upperRight) const {
    return bandTitleText(lowerLeft, upperRight);
  }

  // Version 2; 1 lacks the attachment and inset of the title, which keep their values; a newer one gives
  // eMakeMeProxy. The kinds restore the whole style when their part is refused.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // The title's value callback: 1 for the three title values (empty without a band or style), 0 (value
  // untouched) for any other name.
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);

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
  // Registers a kind's layout: no scaling, this style as owner, the style's text style, empty feature
  // data with the kind's two callbacks (bound to no drawing context until a draw binds them).
  void connectLayoutBase(RvRsLabelLayout* layout, const CString& name, RvStFeatureData::LocationCallback location,
                         RvStFeatureData::ValueCallback value);
};

struct RvDbSectionViewBandStyle::BaseState {
  FiledState style;
  BandFields band;
};

#pragma once
// RvDbTitledBandStyle: what the styles of a view's bands share over the titled layout style (the base band
// styles of the profile view, the section view and the geology section view): the band's height, the title
// box left of the band (its width and its gap to the band), the band's border (display component 0), and
// the values a band's title offers ("Тип полоски", "Описание полоски", "Стиль полоски"). It is not a class
// of the drawing: each band style registers with RvDbObjectStyle as its parent and files these fields
// itself, in the order writeTitledBandFields writes them.
#include "RvDbTitledLayoutStyle.h"
#include "RvStFeatureData.h"
#include "afxdisp.h"
#include "afxstr.h"
#include "rvviewFrame.h"

class AcDbDwgFiler;
class AcDbEntity;
class AcGiWorldDraw;

class RvDbTitledBandStyle : public RvDbTitledLayoutStyle {
public:
  double height() const { return readField(mBox.height); }
  void setHeight(double height) { writeField(mBox.height, height); }
  double titleWidth() const { return readField(mBox.titleWidth); }
  void setTitleWidth(double width) { writeField(mBox.titleWidth, width); }
  double titleOffset() const { return readField(mBox.titleOffset); }
  void setTitleOffset(double offset) { writeField(mBox.titleOffset, offset); }
  RvRsDisplayStyle* displayBandBorder() const { return displayStyle2dAt(0); }

protected:
  // The band's own fields.
  struct BoxFields {
    double height = 8.0;
    double titleWidth = 80.0;
    double titleOffset = 5.0;
  };

  // The titled layout style's defaults (the working text styles, the title and the display components).
  RvDbTitledBandStyle() = default;
  // Nothing but the object style; the band style sets the defaults or assigns after.
  explicit RvDbTitledBandStyle(NoDefaults none) : RvDbTitledLayoutStyle(none) {}
  RvDbTitledBandStyle(const RvDbTitledBandStyle&) = delete;
  // The titled layout style's part and the band's fields.
  RvDbTitledBandStyle& operator=(const RvDbTitledBandStyle& other);

  // The values a band's title offers, answered by getValue.
  static void connectTitleValues(RvStFeatureData& data, RvStFeatureData::ValueCallback getValue);
  // The title value of the name: the band's kind as kindText(band) gives it, the band's description, the
  // style's name; an empty text without the band or the style. False, the value untouched, for a name the
  // title does not offer.
  template <class Band, class KindText>
  static bool titleValue(const CString& name, Band* band, const RvDbObjectStyle* style, KindText&& kindText,
                         COleVariant& value) {
    if (name == kTitleTypeValue) {
      value = COleVariant(band != nullptr ? CString(kindText(*band)) : CString());
    } else if (name == kTitleDescriptionValue) {
      value = COleVariant(band != nullptr ? CString(band->description()) : CString());
    } else if (name == kTitleStyleValue) {
      value = COleVariant(style != nullptr ? style->name() : CString());
    } else {
      return false;
    }
    return true;
  }
  static constexpr const ACHAR* kTitleTypeValue = rvview::kValueBandType;
  static constexpr const ACHAR* kTitleDescriptionValue = rvview::kValueBandDescription;
  static constexpr const ACHAR* kTitleStyleValue = rvview::kValueBandStyle;

  // The title box's sides: left of the band's lower left corner by the title offset, the title width wide,
  // from the band's lower to its upper y.
  struct TitleBox {
    double left = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    double top = 0.0;
  };
  TitleBox titleBox(const AcGePoint2d& lowerLeft, const AcGePoint2d& upperRight) const {
    return {lowerLeft.x - mBox.titleOffset - mBox.titleWidth, lowerLeft.x - mBox.titleOffset, lowerLeft.y,
            upperRight.y};
  }
  // The band's frame (four selectable lines) and the title box left of it, each when its component draws
  // for the view; whether the title text draws for it.
  bool drawBandBoxes(AcGiWorldDraw* worldDraw, AcDbEntity* view, const AcGePoint2d& lowerLeft,
                     const AcGePoint2d& upperRight, const rvview::Segments& segments) const;
  // The height, the layouts' text style, the title's width and offset, the title text's height, style and
  // content, in that order.
  void writeTitledBandFields(AcDbDwgFiler* filer) const;

  BoxFields mBox;
};

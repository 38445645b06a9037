#pragma once
// RvDbProfileViewBandStyle: the common base of the band styles of a profile view. It owns what every
// band has: the band height, the text style of the labels, the title area to the left of the band (frame
// and text), three display components (band border, title border, title text), the draw-label mode and
// a registry of the label layouts of the kind by mode. It draws the band frame and title of every band,
// answers the values a title can show, tests stations against a band's range and files its fields.
#include <memory>
#include <utility>
#include <vector>

#include "RvDbViewBandStyle.h"
#include "RvPfViewTypes.h"
#include "acarray.h"
#include "afxstr.h"
#include "gepnt2d.h"

class AcGiWorldDraw;
class COleVariant;
class RvDbProfileView;
class RvRsLabelLayout;
class RvRsProfileViewBand;
class RvStFeatureData;
class RvStValue;

// The fields, the display components, the layout registry and the band frame drawing come from the view
// band style.
class RvDbProfileViewBandStyle : public RvDbViewBandStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileViewBandStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 3;

  // The band and the style whose title is being composed: a context of the title's draw, which binds the
  // title's value callback to it while the title is written.
  struct LayoutData {
    RvRsProfileViewBand* band = nullptr;
    RvDbProfileViewBandStyle* style = nullptr;
  };

  RvDbProfileViewBandStyle();
  RvDbProfileViewBandStyle(const RvDbProfileViewBandStyle& other);
  ~RvDbProfileViewBandStyle() override;
  // Copies the fields and display components; the registry is emptied for the kind to fill again.
  RvDbProfileViewBandStyle& operator=(const RvDbProfileViewBandStyle& other);

  RvPf::ViewBandDrawLabelMode drawLabelMode() const;
  void setDrawLabelMode(RvPf::ViewBandDrawLabelMode mode);

  // The registry: layouts of the kind (not owned), each under a name and a mode (2: both modes).
  void layoutAppend(RvRsLabelLayout* layout, const CString& name, RvPf::ViewBandDrawLabelMode mode);
  // Registers a layout of the kind under the name and mode and connects it as every view band style does
  // (no scaling, this style as its owner, the labels' text style, an empty feature data with the two
  // callbacks, unbound), for the kind to fill with its values and locations.
  RvStFeatureData& connectBandLayout(RvRsLabelLayout& layout, const CString& name, RvPf::ViewBandDrawLabelMode mode,
                                     RvStFeatureData::LocationCallback location, RvStFeatureData::ValueCallback value);
  int layoutCount(RvPf::ViewBandDrawLabelMode mode) const;
  RvRsLabelLayout* layoutObjectAt(int index, RvPf::ViewBandDrawLabelMode mode) const;
  CString layoutNameAt(int index, RvPf::ViewBandDrawLabelMode mode) const;

  virtual void createDefault();
  // Prepares the provider of the title's values: "Тип полоски", "Описание полоски", "Стиль полоски",
  // unbound: empty outside a title's draw, which binds them to its context.
  static void connectToTitleData(RvStFeatureData& data);
  // The band frame (four lines with selection markers taken from the counter and appended to the two
  // lists), the title frame and the title text, in a 2D view only.
  void drawBandBorder(AcGiWorldDraw* worldDraw, RvDbProfileView* view, RvRsProfileViewBand* band,
                      const AcGePoint2d& lowerLeft, const AcGePoint2d& upperRight, int& marker,
                      AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // The title's value callback: 1 for the three title values, 0 (value untouched) for any other name.
  static int layout_FeatureGetValue(const LayoutData& context, const CString& name, COleVariant& value,
                                    const RvStValue* format);

protected:
  virtual void updateDisplayStyleForDrawLabelMode();
  // 1 when from <= value <= to, each end within the equal-point tolerance; else 0.
  int inRange(double value, double from, double to) const;
  // The same over the band's range: its own ends where set, else the owning view's.
  int inRange(double value, RvRsProfileViewBand* band) const;

  // What the bases' part of a record sets, this class's fields included (the layout registry is not
  // filed). A kind that reads its own part after it keeps this before reading and puts it back when the
  // record is refused: far cheaper than a copy of the whole style with its label layouts.
  struct BaseState;
  BaseState saveBase();
  void restoreBase(BaseState state);
  // Reads a record with `read` (the kind's reader of the whole record, the bases' parts included) and,
  // when the record is refused (any status but eOk), puts back what the bases' part set.
  template <class Read>
  Acad::ErrorStatus readKeepingBase(Read&& read);

private:
  Acad::ErrorStatus readOwnFields(AcDbDwgFiler* filer, Adesk::UInt32 version);

  Adesk::Int32 mDrawLabelMode = RvPf::kDrawLabelMode0;
};

struct RvDbProfileViewBandStyle::BaseState {
  FiledState style;
  BandFields band;
  Adesk::Int32 drawLabelMode;
};

template <class Read>
Acad::ErrorStatus RvDbProfileViewBandStyle::readKeepingBase(Read&& read) {
  BaseState before = saveBase();
  const Acad::ErrorStatus es = read();
  if (es != Acad::eOk) restoreBase(std::move(before));
  return es;
}

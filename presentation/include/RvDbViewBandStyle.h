#pragma once
// RvDbViewBandStyle: what the base band styles of the profile view and of the section view add to the
// titled band style: the title text's attachment in its box and its inset from the box's side, the drawing
// of a band's frame and title, and the reading of a kind's layouts aside. It is not a class of the drawing:
// each base band style registers with RvDbObjectStyle as its parent and files these fields itself, in its
// own record.
#include <memory>
#include <vector>

#include "RvDbTitledBandStyle.h"
#include "RvStFeatureData.h"
#include "RvStFeatureDataProvider.h"
#include "RvStLayoutBinding.h"
#include "RvViewLayoutRegistry.h"
#include "acgi.h"
#include "afxstr.h"
#include "dbmtext.h"
#include "rvviewFrame.h"

class AcDbDwgFiler;
class RvRsLabelLayout;

// The height, the title box and its text (style, height, template content), the layout registry, the three
// display components (band border, title border, title text) and the title's values come from the titled
// band style.
class RvDbViewBandStyle : public RvDbTitledBandStyle {
public:
  // 0 to 8: row (top, middle, bottom) times 3 plus column (left, centre, right).
  Adesk::UInt8 titleTextAttachmentType() const;
  void setTitleTextAttachmentType(Adesk::UInt8 attachment);
  double titleTextOffset() const;
  void setTitleTextOffset(double offset);

protected:
  // Where the title text stands in its box.
  struct TitleTextPlace {
    Adesk::UInt8 attachment = 4;
    double inset = 1.0;
  };
  // The fields of the bases and this class, each part as its class keeps it: a copy a kind reads into and
  // keeps.
  struct BandFields {
    BoxFields box;
    TitledFields titled;
    TitleTextPlace titleText;
  };
  BandFields bandFields() const;
  void setBandFields(const BandFields& fields);

  using LayoutsReadAside = RvViewLayoutsReadAside;

  // Nothing but the object style: a new style takes setBandDefaults, a copy the assignment.
  RvDbViewBandStyle() : RvDbTitledBandStyle(NoDefaults{}) {}
  RvDbViewBandStyle(const RvDbViewBandStyle&) = delete;
  // The object style's part and the fields; the registry is emptied for the kind to fill again.
  RvDbViewBandStyle& operator=(const RvDbViewBandStyle& other);
  // The text styles of the working drawing, the title "Заголовок" and the three display components.
  void setBandDefaults() { setTitledDefaults(); }

  // The title text of a band with the rectangle, placed, sized and attached but without contents: at
  // titleTextOffset inside the title box's side (or on its centre line) that its attachment names; an
  // attachment beyond the nine places (a damaged record) at the middle centre.
  std::unique_ptr<AcDbMText> bandTitleText(const AcGePoint2d& lowerLeft, const AcGePoint2d& upperRight) const;
  // The band's frame (four selectable lines), the title box and the title text, each when its component
  // draws for the view; the text's values from the unbound title callback, bound to the draw's context
  // while the title is written.
  template <class Context>
  void drawBandFrame(AcGiWorldDraw* worldDraw, AcDbEntity* view, const AcGePoint2d& lowerLeft,
                     const AcGePoint2d& upperRight, const rvview::Segments& segments,
                     RvStFeatureData::ValueCallback titleValues, Context& context) const {
    if (!drawBandBoxes(worldDraw, view, lowerLeft, upperRight, segments)) return;
    std::unique_ptr<AcDbMText> text = bandTitleText(lowerLeft, upperRight);
    rvview::useTraits(worldDraw, displayTitleText(), view);
    RvStFeatureData data;
    connectTitleValues(data, titleValues);
    const RvStLayoutBinding bound(data, context);
    drawBandTitle(worldDraw, text.get(), RvStFeatureDataProvider(data));
  }
  // The fields in their filing order.
  void writeBandFields(AcDbDwgFiler* filer) const;

private:
  void drawBandTitle(AcGiWorldDraw* worldDraw, AcDbMText* text, const RvStValueProvider& provider) const;

  TitleTextPlace mTitleText;
};

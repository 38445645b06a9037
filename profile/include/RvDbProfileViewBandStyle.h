#pragma once
// RvDbProfileViewBandStyle: the common base of the band styles of a profile view. It owns what every
// band has: the band height, the text style of the labels, the title area to the left of the band (frame
// and text), three display components (band border, title border, title text), the draw-label mode and
// a registry of the label layouts of the kind by mode. It draws the band frame and title of every band,
// answers the values a title can show, tests stations against a band's range and files its fields.
#include <memory>
#include <utility>
#include <vector>

#include "RvDbObjectStyle.h"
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

class RvDbProfileViewBandStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileViewBandStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 3;

  // The band and the style whose title is being composed; read by the title's value callback.
  struct LayoutData {
    RvRsProfileViewBand* band = nullptr;
    RvDbProfileViewBandStyle* style = nullptr;
  };
  static LayoutData layout_data;

  RvDbProfileViewBandStyle();
  RvDbProfileViewBandStyle(const RvDbProfileViewBandStyle& other);
  ~RvDbProfileViewBandStyle() override;
  // Copies the fields and display components; the registry is emptied for the kind to fill again.
  RvDbProfileViewBandStyle& operator=(const RvDbProfileViewBandStyle& other);

  double height() const;
  void setHeight(double height);
  AcDbObjectId textStyle() const;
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
  RvPf::ViewBandDrawLabelMode drawLabelMode() const;
  void setDrawLabelMode(RvPf::ViewBandDrawLabelMode mode);

  RvRsDisplayStyle* displayBandBorder() const { return displayStyle2dAt(0); }
  RvRsDisplayStyle* displayTitleBorder() const { return displayStyle2dAt(1); }
  RvRsDisplayStyle* displayTitleText() const { return displayStyle2dAt(2); }

  // The registry: layouts of the kind (not owned), each under a name and a mode (2: both modes).
  void layoutAppend(RvRsLabelLayout* layout, const CString& name, RvPf::ViewBandDrawLabelMode mode);
  int layoutCount(RvPf::ViewBandDrawLabelMode mode) const;
  RvRsLabelLayout* layoutObjectAt(int index, RvPf::ViewBandDrawLabelMode mode) const;
  CString layoutNameAt(int index, RvPf::ViewBandDrawLabelMode mode) const;

  virtual void createDefault();
  // Prepares the provider of the title's values: "Тип полоски", "Описание полоски", "Стиль полоски".
  void connectToTitleData(RvStFeatureData& data);
  // The band frame (four lines with selection markers taken from the counter and appended to the two
  // lists), the title frame and the title text, in a 2D view only.
  void drawBandBorder(AcGiWorldDraw* worldDraw, RvDbProfileView* view, RvRsProfileViewBand* band,
                      const AcGePoint2d& lowerLeft, const AcGePoint2d& upperRight, int& marker,
                      AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // The title's value callback: 1 for the three title values, 0 (value untouched) for any other name.
  static int layout_FeatureGetValue(const CString& name, COleVariant& value, const RvStValue* format);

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

  // A record's label layouts read aside and taken only when the whole record is read. Each is read
  // into a scratch layout given its target's filed part, so that a record of an older layout version
  // keeps what it does not hold; taking copies the filed part only, so the targets keep their feature
  // data, view scales and owner.
  class LayoutsReadAside {
  public:
    Acad::ErrorStatus read(AcDbDwgFiler* filer, RvRsLabelLayout& target);
    void take();

  private:
    std::vector<RvRsLabelLayout*> mTargets;
    std::vector<std::unique_ptr<RvRsLabelLayout>> mRead;
  };

private:
  struct OwnFields {
    double height = 8.0;
    AcDbObjectId textStyle;
    double titleWidth = 80.0;
    double titleOffset = 5.0;
    double titleTextHeight = 2.0;
    AcDbObjectId titleTextStyle;
    CString titleTextContent;
    Adesk::Int32 drawLabelMode = RvPf::kDrawLabelMode0;
    Adesk::UInt8 titleTextAttachmentType = 4;
    double titleTextOffset = 1.0;
  };
  struct LayoutEntry {
    RvRsLabelLayout* layout;
    CString name;
    Adesk::Int32 mode;
  };
  int layoutEntryIndex(int index, RvPf::ViewBandDrawLabelMode mode) const;
  Acad::ErrorStatus readOwnFields(AcDbDwgFiler* filer, Adesk::UInt32 version);

  OwnFields mOwn;
  AcArray<LayoutEntry> mLayouts;
};

struct RvDbProfileViewBandStyle::BaseState {
  FiledState style;
  OwnFields own;
};

template <class Read>
Acad::ErrorStatus RvDbProfileViewBandStyle::readKeepingBase(Read&& read) {
  BaseState before = saveBase();
  const Acad::ErrorStatus es = read();
  if (es != Acad::eOk) restoreBase(std::move(before));
  return es;
}

#pragma once
// RvDbGeologyBoreholeViewColumnStyle ("Базовый стиль колонки"): what every column style kind shares: the
// column's width, the title box above the column with its text, the frame and title drawing, and the
// registry of the kind's label layouts. Display components: 0 the column's frame, 1 the title's frame,
// 2 the title text; kinds add theirs from 3.
#include <functional>

#include "RvDbTitledLayoutStyle.h"
#include "acarray.h"
#include "gepnt2d.h"
#include "gevec3d.h"

class COleVariant;
class RvDbGeologyBoreholeView;
class RvRsGeologyBoreholeViewColumn;
class RvRsLabelLayout;
class RvStFeatureData;
class RvStValue;
class RvViewLayoutsReadAside;
namespace rvscfile {
class Reader;
}

// The layouts' text style, the title text, the layout registry and the title's display components come from
// the titled layout style.
class RvDbGeologyBoreholeViewColumnStyle : public RvDbTitledLayoutStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologyBoreholeViewColumnStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // The column and style being titled, read by the title's value callback during one drawing; each
  // drawing of a title makes its own.
  struct LayoutData {
    const RvRsGeologyBoreholeViewColumn* column = nullptr;
    const RvDbGeologyBoreholeViewColumnStyle* style = nullptr;
  };

  RvDbGeologyBoreholeViewColumnStyle();
  RvDbGeologyBoreholeViewColumnStyle(const RvDbGeologyBoreholeViewColumnStyle& other);
  ~RvDbGeologyBoreholeViewColumnStyle() override;
  // The object style's part and the seven fields; the layout registry is emptied (a kind registers its
  // own layouts again).
  RvDbGeologyBoreholeViewColumnStyle& operator=(const RvDbGeologyBoreholeViewColumnStyle& other);

  double width() const;
  void setWidth(double width);
  double titleHeight() const;
  void setTitleHeight(double height);
  AcGeVector3d titleTextDirection() const;
  void setTitleTextDirection(const AcGeVector3d& direction);

  RvRsDisplayStyle* displayColumnBorder() const;

  // The column's frame (lower left to upper right) and its title box and text, in plan views only; each
  // frame segment takes the next marker and goes to the segment lists.
  void drawColumnBorder(AcGiWorldDraw* worldDraw, RvDbGeologyBoreholeView* view, RvRsGeologyBoreholeViewColumn* column,
                        const AcGePoint2d& lowerLeft, const AcGePoint2d& upperRight, int& marker,
                        AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends) const;
  // The title's values "Тип колонки", "Описание колонки", "Стиль колонки".
  // The value callback is unbound (it answers as outside a drawing): the title's drawing binds it.
  static void connectToTitleData(RvStFeatureData& data);
  // 1 with the value of a title's name, 0 (the value untouched) for another name or without a column
  // (no context: no title is drawn).
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  virtual void createDefault();

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 1 gives eMakeMeProxy (301), version 0 reads nothing; a refused record leaves the style
  // as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // The segment as a snappable piece of a view drawing: the next marker, its ends in the lists.
  static void drawMarkedSegment(AcGiWorldDraw* worldDraw, const AcGePoint2d& from, const AcGePoint2d& to, int& marker,
                                AcArray<AcGePoint2d>& starts, AcArray<AcGePoint2d>& ends);

protected:
  // Registers a kind's layout under the name and connects it: no scaling, this style as owner, the
  // style's text style, empty feature data with the kind's two callbacks (the kind appends its values
  // and locations).
  RvStFeatureData& connectLayout(RvRsLabelLayout* layout, const CString& name,
                                 RvStFeatureData::LocationCallback location, RvStFeatureData::ValueCallback value);
  // A kind's record: the column's part, the kind's version (a newer one than current gives eMakeMeProxy),
  // then in the current version the kind's own part by readOwn. What the column's part set is put back
  // when the record is refused, so that a refused record leaves the style as it was.
  Acad::ErrorStatus readKindRecord(AcDbDwgFiler* filer, Adesk::UInt32 current,
                                   const std::function<Acad::ErrorStatus(rvscfile::Reader&)>& readOwn);
  // The layouts of a kind's record in order, each read aside into the list.
  static Acad::ErrorStatus readLayoutsAside(rvscfile::Reader& in, RvViewLayoutsReadAside& aside,
                                            RvRsLabelLayout* layouts, int count);

private:
  // What the column's part of a record sets (the object style's part and the seven fields), kept before a
  // kind's record is read and put back when it is refused.
  struct ColumnFiledState {
    FiledState object;
    double width = 0.0;
    double titleHeight = 0.0;
    TitledFields titled;
    AcGeVector3d titleTextDirection;
  };

  double mWidth = 20.0;
  double mTitleHeight = 30.0;
  AcGeVector3d mTitleTextDirection{0.0, 1.0, 0.0};
};

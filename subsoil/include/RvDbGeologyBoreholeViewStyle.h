#pragma once
// RvDbGeologyBoreholeViewStyle ("Стиль окна колонки"): the style of borehole column views: the window's
// title, a multi-line text hung on a point of the view's extents, with an optional frame. Display
// components: 0 the title text, 1 its frame.
#include "RvDbViewTitleStyle.h"

class COleVariant;
class RvDbGeologyBorehole;
class RvDbGeologyBoreholeView;
class RvStFeatureData;
class RvStValue;

// The title and its accessors come from the view title style.
class RvDbGeologyBoreholeViewStyle : public RvDbViewTitleStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologyBoreholeViewStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // The view being titled and its borehole (open for read): what one drawTitle makes for its title.
  struct LayoutData {
    const RvDbGeologyBoreholeView* view = nullptr;
    const RvDbGeologyBorehole* borehole = nullptr;
  };

  // "Инженерно-геологический разрез скважины", 5 units above the top centre, bottom-centre attached.
  RvDbGeologyBoreholeViewStyle();
  RvDbGeologyBoreholeViewStyle(const RvDbGeologyBoreholeViewStyle& other);
  ~RvDbGeologyBoreholeViewStyle() override;
  RvDbGeologyBoreholeViewStyle& operator=(const RvDbGeologyBoreholeViewStyle& other);

  // The point of the view's extents (acadLocationPoint) the title hangs on.
  int titleLocation() const;
  void setTitleLocation(int location);
  // 0 top left to 8 bottom right.
  int titleAttachment() const;
  void setTitleAttachment(int attachment);

  // The title of the view in plan views when not dragged and its borehole opens; the frame follows the
  // text's extents also when the text is hidden.
  void drawTitle(AcGiWorldDraw* worldDraw, RvDbGeologyBoreholeView* view) const;
  // The title's values with the value callback unbound (it answers as outside a drawing): the title's
  // drawing binds it.
  static void connectToTitleData(RvStFeatureData& data);
  // 1 with the value of a title's name, 0 (the value untouched) for another name or without a view
  // (no context: no title is drawn).
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 1 gives eMakeMeProxy (301), version 0 keeps the values; a refused record leaves the
  // style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
};

#pragma once
// RvDbGeologyBoreholeViewColumnStyleElement ("Стиль колонки ИГЭ"): the element column of a borehole column
// view, the lithological log proper: every element layer as a box across the column between its top and
// bottom, filled with a background, hatched with the patterns of its main and inclusion soils, framed and
// labelled with the element's data. Display components after the base's: 3 the frames, 4 the labels, 5
// the hatches, 6 the background. Colours come from the element or, without class colours, from
// components 6 (background) and 5 (both hatches).
#include "RvGoColumnStyleKind.h"

class RvDbGeologyBorehole;
class RvRsGeologyBoreholeElement;

// The element column's own setting: whether colours come from the element's soil classes.
struct RvGoElementSettings {
  bool useClassGroundColor = true;
};

class RvDbGeologyBoreholeViewColumnStyleElement
    : public RvGoColumnStyleKind<RvDbGeologyBoreholeViewColumnStyleElement, 1, RvGoElementSettings> {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologyBoreholeViewColumnStyleElement);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // The layer being labelled and its box: left, centre and right X, top, middle and bottom Y.
  struct LayoutData {
    const RvRsGeologyBoreholeElement* layer = nullptr;
    double left = 0.0;
    double center = 0.0;
    double right = 0.0;
    double top = 0.0;
    double middle = 0.0;
    double bottom = 0.0;
  };

  // Width 60, title "ИГЭ", class colours.
  RvDbGeologyBoreholeViewColumnStyleElement();

  RvRsDisplayStyle* displayBorder() const;
  RvRsDisplayStyle* displayLabel() const;
  RvRsDisplayStyle* displayHatch() const;
  RvRsDisplayStyle* displayBackground() const;
  RvRsLabelLayout& layoutLabel() { return mKindLayouts[0]; }
  bool useClassGroundColor() const;
  void setUseClassGroundColor(bool use);

  // One framed text of three lines in the top left corner of every layer box: the element's name, its main
  // soil's name and "Мощность: " with the thickness.
  void createDefault() override;

  // 10 to 18: the corners, side middles and centre of the layer box (1); 0 for another number.
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* entity);
  // The layer's values. 0 when its element does not open, for a name outside the table, and for a value
  // of a soil class or index that the element lacks or that does not open; the other values are given.
  // The inclusion values of an element without an inclusion soil are empty texts.
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  // The consistency's text; "Неизвестно" for a code outside 0 to 6.
  static CString consistencyText(int consistency);

  // As every kind reads its record; a style of six components (older drawings) read gains the background
  // component.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  friend struct rvgocolumn::KindAccess;
  static constexpr const ACHAR* kLayoutNames[kLayoutCount] = {u"Подпись элемента"};
  static void publish(RvStFeatureData& data);
  // Every layer whose element opens: background, hatches, frame, label.
  void drawContent(const rvgocolumn::ColumnDraw& draw) const;
  // Version 1: whether class colours are used, then the label layout.
  Acad::ErrorStatus writeOwnPart(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus readOwnPart(rvscfile::Reader& in, rvgocolumn::LayoutsReadAside& layouts, RvGoElementSettings& read);
};

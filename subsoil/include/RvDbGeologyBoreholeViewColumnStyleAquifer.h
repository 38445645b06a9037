#pragma once
// RvDbGeologyBoreholeViewColumnStyleAquifer ("Стиль колонки водоносного горизонта"): the aquifer column of a
// borehole column view: each aquifer met in the borehole as a line across the column at its level, a
// filled triangle sign standing on its tip above the level and a label. Display components after the
// base's: 3 the line, 4 the sign, 5 the label.
#include "RvDbGeologyBoreholeViewColumnStyle.h"
#include "RvRsLabelLayout.h"

class RvDbGeologyBorehole;
class RvRsGeologyBoreholeAquifer;

class RvDbGeologyBoreholeViewColumnStyleAquifer : public RvDbGeologyBoreholeViewColumnStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologyBoreholeViewColumnStyleAquifer);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // The aquifer record being labelled and the column's left, centre and right X with the level's Y.
  struct LayoutData {
    const RvRsGeologyBoreholeAquifer* aquifer = nullptr;
    double left = 0.0;
    double center = 0.0;
    double right = 0.0;
    double y = 0.0;
  };

  // Width 15, title "Водоносный горизонт", sign half width 1 with its tip 1.5 right of the column's left
  // edge and 0.5 above the level.
  RvDbGeologyBoreholeViewColumnStyleAquifer();
  RvDbGeologyBoreholeViewColumnStyleAquifer(const RvDbGeologyBoreholeViewColumnStyleAquifer& other);
  ~RvDbGeologyBoreholeViewColumnStyleAquifer() override;
  RvDbGeologyBoreholeViewColumnStyleAquifer& operator=(const RvDbGeologyBoreholeViewColumnStyleAquifer& other);

  AcRxObject* clone() const override;
  // Assigns from another aquifer column style; eNotThatKindOfClass (46) for another class.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  double signSize() const;
  void setSignSize(double size);
  double signOffsetX() const;
  void setSignOffsetX(double offset);
  double signOffsetY() const;
  void setSignOffsetY(double offset);
  RvRsDisplayStyle* displayLine() const;
  RvRsDisplayStyle* displaySign() const;
  RvRsDisplayStyle* displayLabel() const;
  RvRsLabelLayout& layoutLabel();

  // One text "Отметка" with the absolute level over the column's centre.
  void createDefault() override;
  // 0 outside plan views; else each aquifer whose level lies in the borehole: line, sign, label; 1.
  int drawColumn(AcGiWorldDraw* worldDraw, RvDbGeologyBoreholeView* view, RvDbGeologyBorehole* borehole,
                 RvRsGeologyBoreholeViewColumn* column, int& marker, AcArray<AcGePoint2d>& starts,
                 AcArray<AcGePoint2d>& ends) const;

  // 20, 21, 22: the left, centre or right X at the level (1); 0 for another number.
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* entity);
  // The aquifer's name and description (0 when it does not open), the absolute and relative level; 0 for
  // another name or without a record.
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 1 gives eMakeMeProxy (301), version 0 reads no own fields; a refused record leaves
  // the style as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  void connectToLayout(RvRsLabelLayout* layout, const CString& name);

private:
  RvRsLabelLayout mLabelLayout;
  double mSignSize = 1.0;
  double mSignOffsetX = 1.5;
  double mSignOffsetY = 0.5;
};

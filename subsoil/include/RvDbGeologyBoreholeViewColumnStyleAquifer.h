#pragma once
// RvDbGeologyBoreholeViewColumnStyleAquifer ("Стиль колонки водоносного горизонта"): the aquifer column of a
// borehole column view: each aquifer met in the borehole as a line across the column at its level, a
// filled triangle sign standing on its tip above the level and a label. Display components after the
// base's: 3 the line, 4 the sign, 5 the label.
#include "RvGoColumnStyleKind.h"

class RvDbGeologyBorehole;
class RvRsGeologyBoreholeAquifer;

class RvDbGeologyBoreholeViewColumnStyleAquifer
    : public RvGoColumnStyleKind<RvDbGeologyBoreholeViewColumnStyleAquifer, 1, rvgocolumn::LevelSign> {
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

  double signSize() const;
  void setSignSize(double size);
  double signOffsetX() const;
  void setSignOffsetX(double offset);
  double signOffsetY() const;
  void setSignOffsetY(double offset);
  RvRsDisplayStyle* displayLine() const;
  RvRsDisplayStyle* displaySign() const;
  RvRsDisplayStyle* displayLabel() const;
  RvRsLabelLayout& layoutLabel() { return mKindLayouts[0]; }

  // One text "Отметка" with the absolute level over the column's centre.
  void createDefault() override;

  // 20, 21, 22: the left, centre or right X at the level (1); 0 for another number.
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* entity);
  // The aquifer's name and description (0 when it does not open), the absolute and relative level; 0 for
  // another name or without a record.
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);

private:
  friend struct rvgocolumn::KindAccess;
  static constexpr const ACHAR* kLayoutNames[kLayoutCount] = {u"Подпись горизонта"};
  static void publish(RvStFeatureData& data);
  // Each aquifer whose level lies in the borehole: line, sign, label.
  void drawContent(const rvgocolumn::ColumnDraw& draw) const;
  // Version 1: the label layout, then the sign's size and offsets.
  Acad::ErrorStatus writeOwnPart(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus readOwnPart(rvscfile::Reader& in, rvgocolumn::LayoutsReadAside& layouts,
                                rvgocolumn::LevelSign& read);
};

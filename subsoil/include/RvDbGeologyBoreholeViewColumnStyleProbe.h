#pragma once
// RvDbGeologyBoreholeViewColumnStyleProbe ("Стиль колонки проб"): the sample column of a borehole column
// view: every sample taken in the borehole as a line across the column at its level, a filled sign whose
// shape tells its kind (0 disturbed soil: a triangle, 1 undisturbed soil: a square, 2 water: a disc) and
// the kind's label. Display components after the base's: 3 the line, then sign and label of each kind
// (4, 5; 6, 7; 8, 9).
#include "RvGoColumnStyleKind.h"

class RvDbGeologyBorehole;
class RvRsGeologyBoreholeProbe;

// The signs of the three kinds, by kind.
using RvGoProbeSigns = std::array<rvgocolumn::LevelSign, 3>;

class RvDbGeologyBoreholeViewColumnStyleProbe
    : public RvGoColumnStyleKind<RvDbGeologyBoreholeViewColumnStyleProbe, 3, RvGoProbeSigns> {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologyBoreholeViewColumnStyleProbe);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // The sample being labelled, the column's left, centre and right X and the sample's Y.
  struct LayoutData {
    const RvRsGeologyBoreholeProbe* probe = nullptr;
    double left = 0.0;
    double center = 0.0;
    double right = 0.0;
    double y = 0.0;
  };

  // The size and offsets of one kind's sign.
  using Sign = rvgocolumn::LevelSign;

  // Width 15, title "Пробы", every sign of size 1, 1.5 right of the left edge and 0.5 above the line.
  RvDbGeologyBoreholeViewColumnStyleProbe();

  RvRsDisplayStyle* displayLine() const;
  RvRsDisplayStyle* displaySignGroundBroken() const;
  RvRsDisplayStyle* displayLabelGroundBroken() const;
  RvRsDisplayStyle* displaySignGroundNormal() const;
  RvRsDisplayStyle* displayLabelGroundNormal() const;
  RvRsDisplayStyle* displaySignWater() const;
  RvRsDisplayStyle* displayLabelWater() const;
  RvRsLabelLayout& layoutGroundBroken() { return mKindLayouts[0]; }
  RvRsLabelLayout& layoutGroundNormal() { return mKindLayouts[1]; }
  RvRsLabelLayout& layoutWater() { return mKindLayouts[2]; }

  double signGroundBrokenSize() const;
  void setSignGroundBrokenSize(double value);
  double signGroundBrokenOffsetX() const;
  void setSignGroundBrokenOffsetX(double value);
  double signGroundBrokenOffsetY() const;
  void setSignGroundBrokenOffsetY(double value);
  double signGroundNormalSize() const;
  void setSignGroundNormalSize(double value);
  double signGroundNormalOffsetX() const;
  void setSignGroundNormalOffsetX(double value);
  double signGroundNormalOffsetY() const;
  void setSignGroundNormalOffsetY(double value);
  double signWaterSize() const;
  void setSignWaterSize(double value);
  double signWaterOffsetX() const;
  void setSignWaterOffsetX(double value);
  double signWaterOffsetY() const;
  void setSignWaterOffsetY(double value);

  // Red signs and, in each layout, one text "Отметка" with the absolute level over the column's centre.
  void createDefault() override;

  // 20, 21, 22: the left, centre or right X at the sample's level (1); 0 for another number.
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* entity);
  // "Номер", "Отметка абсолютная", "Отметка относительная" of the sample (1); 0 for another name.
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);

private:
  friend struct rvgocolumn::KindAccess;
  // The layouts of the kinds, by kind.
  static constexpr const ACHAR* kLayoutNames[kLayoutCount] = {u"Проба грунта с нарушенной структурой",
                                                              u"Проба грунта с ненарушенной структурой", u"Проба воды"};
  static void publish(RvStFeatureData& data);
  // Every sample in the borehole: line, sign and label of its kind.
  void drawContent(const rvgocolumn::ColumnDraw& draw) const;
  // Version 1: the three layouts, then the signs' sizes and offsets, by kind.
  Acad::ErrorStatus writeOwnPart(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus readOwnPart(rvscfile::Reader& in, rvgocolumn::LayoutsReadAside& layouts, RvGoProbeSigns& read);
};

#pragma once
// The labels of a geological section: point labels placed at a station and elevation of the section,
// owned by the section's label set. Here: the records and their filing.
#include <memory>
#include <vector>

#include "RvGoTypes.h"
#include "RvRsLabel.h"
#include "gepnt2d.h"

class RvRsGeologySectionLabel : public RvRsLabel {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  explicit RvRsGeologySectionLabel(AcDbObject* owner = nullptr);
  ~RvRsGeologySectionLabel() override;

  RvGo::StyleType type() const;
  AcGePoint2d positionSE() const;
  void setPositionSE(const AcGePoint2d& position);
  AcGePoint2d positionSEoffset() const;
  void setPositionSEoffset(const AcGePoint2d& position);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  Adesk::UInt8 mType = RvGo::kStyleSectionViewLabelPoint;
  AcGePoint2d mPositionSE;
  AcGePoint2d mPositionSEoffset;
};

class RvRsGeologySectionLabelSet : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  explicit RvRsGeologySectionLabelSet(AcDbObject* owner = nullptr);
  ~RvRsGeologySectionLabelSet() override;
  void setOwnerDbObject(AcDbObject* owner) override;

  int count() const;
  RvRsGeologySectionLabel* at(int index) const;
  // The set takes the label and becomes its owner.
  void append(RvRsGeologySectionLabel* label);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version gives 301; a refused record leaves the labels as they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  std::vector<std::unique_ptr<RvRsGeologySectionLabel>> mLabels;
};

#pragma once
// RvRsVolumeMaterial: one material of a material list: its name, the corridor shape style its sections
// are drawn with, the criteria type that chooses how its shapes are found, three area coefficients and
// an ordered list of criteria. Owned and filed by its list.
#include <memory>
#include <vector>

#include "RvRsVolumeMaterialCriteria.h"
#include "RvVlTypes.h"
#include "dbid.h"

class RvDbVolumeMaterialSet;

class RvRsVolumeMaterial : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvRsVolumeMaterial() = default;
  RvRsVolumeMaterial(const RvRsVolumeMaterial& other);
  ~RvRsVolumeMaterial() override;
  // Type, name, style id and coefficients; the criteria replaced by copies owned by this material.
  RvRsVolumeMaterial& operator=(const RvRsVolumeMaterial& other);

  // Also hands the owner object on to every criterion.
  void setOwnerDbObject(AcDbObject* owner) override;

  CString name() const;
  // Made unique among the materials of the owner list (the material itself among them).
  void setName(const CString& name);
  AcDbObjectId styleId() const;
  void setStyleId(const AcDbObjectId& id);
  RvVl::CriteriaType type() const;
  void setType(RvVl::CriteriaType type);
  double coeffCut() const;
  void setCoeffCut(double value);
  double coeffSlope() const;
  void setCoeffSlope(double value);
  double coeffAdditionalSlope() const;
  void setCoeffAdditionalSlope(double value);

  int crieriaCount() const;
  // Takes ownership; no renaming.
  int addCriteria(RvRsVolumeMaterialCriteria* criteria);
  // A new criterion named by criteriaNext, appended.
  RvRsVolumeMaterialCriteria* addCriteria(const CString& name);
  // The index must lie within the list.
  RvRsVolumeMaterialCriteria* criteriaAt(int index) const;
  // Letter case significant; null when none.
  RvRsVolumeMaterialCriteria* criteriaAt(const CString& name) const;
  void criteriaRemoveAt(int index);
  void criteriaRemoveAt(const CString& name);
  // Letter case ignored.
  bool criteriaContains(const CString& name) const;
  CString criteriaNext(const CString& name) const;

  RvDbVolumeMaterialSet* volumeMaterialSet() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A record that does not read whole leaves the material as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  CString mName;
  AcDbObjectId mStyleId;
  RvVl::CriteriaType mType = RvVl::kCriteriaCut;
  std::vector<std::unique_ptr<RvRsVolumeMaterialCriteria>> mCriteria;
  double mCoeffCut = 1.0;
  double mCoeffSlope = 1.0;
  double mCoeffAdditionalSlope = 1.0;
};

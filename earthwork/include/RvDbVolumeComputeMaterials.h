#pragma once
// RvDbVolumeComputeMaterials: the earthwork record of one alignment. It names the alignment, the
// sample-line group over which materials are computed, the material lists it holds (its own copies) and
// the volume formula. On `create` it makes one material section per list x material x sample line, lets
// each compute its shapes and keeps their ids. It holds no geometry and draws nothing; volumes between
// two sections come from the static calculateVolume.
#include <memory>
#include <set>
#include <vector>

#include "RvDbStyleObject.h"
#include "RvDbVolumeMaterialSet.h"
#include "RvVlTypes.h"

class RvDbVolumeComputeMaterials : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbVolumeComputeMaterials);

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 3;

  RvDbVolumeComputeMaterials();
  RvDbVolumeComputeMaterials(const RvDbVolumeComputeMaterials& other);
  ~RvDbVolumeComputeMaterials() override;
  RvDbVolumeComputeMaterials& operator=(const RvDbVolumeComputeMaterials& other);

  // Stores the group and makes every section again: those of the alignment's lines, whoever made them,
  // and those this object listed are erased first.
  void create(const AcDbObjectId& sampleGroupId);

  AcDbObjectId alignmentId() const;
  void setAlignmentId(const AcDbObjectId& id);
  AcDbObjectId sampleGroupId() const;

  int volumeSectionCount() const;
  void volumeSectionAppend(const AcDbObjectId& id);
  void volumeSectionRemove(const AcDbObjectId& id);
  // Appends the ids to the array (not emptied first).
  void getVolumeSections(AcDbObjectIdArray& ids) const;

  RvVl::CalculationModeType calculationMode() const;
  void setCalculationMode(RvVl::CalculationModeType mode);

  int materialSetCount() const;
  // Takes ownership, makes the name unique among the lists (letter case significant); the new index.
  int materialSetAppend(RvDbVolumeMaterialSet* set);
  // The index must lie within the list.
  RvDbVolumeMaterialSet* materialSetAt(int index) const;
  // Letter case significant; null when none.
  RvDbVolumeMaterialSet* materialSetAt(const CString& name) const;
  void materialSetRemoveAt(int index);
  // Letter case ignored; nothing when none.
  void materialSetRemoveAt(const CString& name);

  // The lines of the group in its stored order, appended; nothing when the group does not open.
  void getSampleLines(const AcDbObjectId& sampleGroupId, AcDbObjectIdArray& ids) const;

  // Mode 0: the mean of the areas times the length; 1: (a1 + a2 + sqrt(a1 a2)) / 3 times the length;
  // any other mode 0.
  static double calculateVolume(double area1, double area2, double length, RvVl::CalculationModeType mode);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 3 gives eMakeMeProxy (301); a record that does not read whole leaves the object as
  // it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  // Makes the sections again for the stored group.
  void update();
  // Erases and detaches the material sections of the lines.
  void clearMaterials(const AcDbObjectIdArray& sampleLineIds);

private:
  void eraseListedSections();
  // Appends the id when not yet listed; the list and its set change together.
  void listSection(const AcDbObjectId& id);

  AcDbObjectId mAlignmentId;
  AcDbObjectIdArray mVolumeSections;
  // The ids of mVolumeSections, so that the no-duplicates rule costs no scan of the list.
  std::set<AcDbObjectId> mListedSections;
  std::vector<std::unique_ptr<RvDbVolumeMaterialSet>> mMaterialSets;
  RvVl::CalculationModeType mCalculationMode = RvVl::kCalculationAverage;
  AcDbObjectId mSampleGroupId;
};

#pragma once
// RvRsCrossSectionGenerator: one family of labels of a cross section (major or minor offsets across it,
// its break points, its straight segments) with one label style within optional limits. A generator is
// a record of its label set, which owns and files it and gives it its owner object; a major-offset
// generator owns the minor-offset generators drawn between its labels. Overrides of single labels are
// kept by key in memory only.
#include <memory>
#include <unordered_map>
#include <vector>

#include "RvRsLabel.h"
#include "RvRsProfileLabel.h"

class RvRsCrossSectionGenerator : public RvRsLabelGenerator {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  // Minor generators nest at most this deep below a filed generator; a deeper record is damaged.
  static constexpr int kMaxMinorDepth = 64;

  enum GeneratorType : Adesk::UInt8 {
    kOffsetMajor = 0,
    kOffsetMinor = 1,
    kBreakPoints = 2,
    kSegments = 3,
  };

  // Where the anchor of a label placed by its dimension goes: raised by the dimension value, at the
  // elevation it gives, or lowered by it.
  enum DimensionType : Adesk::UInt8 {
    kDimensionAbove = 0,
    kDimensionAtElevation = 1,
    kDimensionBelow = 2,
  };

  explicit RvRsCrossSectionGenerator(AcDbObject* owner = nullptr);
  // A copy has no owner object, no override labels and no major generator, and owns copies of the
  // minor generators.
  RvRsCrossSectionGenerator(const RvRsCrossSectionGenerator& other);
  ~RvRsCrossSectionGenerator() override;
  // Replaces the minor generators by copies of the other's; the own override labels, owner and major
  // generator stay.
  RvRsCrossSectionGenerator& operator=(const RvRsCrossSectionGenerator& other);

  GeneratorType generatorType() const;
  void setGeneratorType(GeneratorType type);
  // The caption of the kind; empty for a code outside the list.
  CString generatorName() const;
  DimensionType dimensionType() const;
  void setDimensionType(DimensionType type);
  double dimensionValue() const;
  void setDimensionValue(double value);
  // The cross section the generator is tied to: the stored id when it is null or opens as a cross
  // section, else the null id.
  AcDbObjectId section() const;
  void setSection(const AcDbObjectId& id);
  // Stored and filed for the callers.
  CString stationDataName() const;
  void setStationDataName(const CString& name);

  // The major-offset generator a minor one belongs to (not owned); null for others.
  RvRsCrossSectionGenerator* majorGenerator() const { return mMajor; }

  int minorCount() const;
  // Null outside the list.
  RvRsCrossSectionGenerator* minorAt(int index) const;
  // Takes ownership; the minor gets this generator's owner object and this one as its major generator.
  void minorAppend(RvRsCrossSectionGenerator* generator);
  // Destroys the minor at the index; nothing outside the list.
  void minorRemoveAt(int index);

  // Stores a copy of the label under the key, replacing one there.
  void setOverrideLabel(unsigned key, const RvRsProfileLabel& label);
  // The label under the key; null when none is set.
  const RvRsProfileLabel* overrideLabel(unsigned key) const;
  // Empties the override labels.
  void removeAll();
  void cleanUp();

  // Passes the owner object on to the minor generators.
  void setOwnerDbObject(AcDbObject* owner) override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version gives eMakeMeProxy (301); a damaged record (a minor's included) is refused with the
  // filer's error and leaves the generator as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  friend class RvDbCrossSectionLabelSet;
  using Minors = std::vector<std::unique_ptr<RvRsCrossSectionGenerator>>;

  // The copied and filed fields.
  struct Data {
    Adesk::UInt8 generatorType = kBreakPoints;
    Adesk::UInt8 dimensionType = kDimensionAbove;
    double dimensionValue = 0.0;
    AcDbObjectId sectionId;
    CString stationDataName;
  };

  void adoptMinor(RvRsCrossSectionGenerator& minor);
  Acad::ErrorStatus readRecord(AcDbDwgFiler* filer, int depth);
  Acad::ErrorStatus readOwnFields(AcDbDwgFiler* filer, int depth, bool& newerVersion);

  Data mData;
  Minors mMinors;
  RvRsCrossSectionGenerator* mMajor = nullptr;
  std::unordered_map<unsigned, RvRsProfileLabel> mOverrideLabels;
};

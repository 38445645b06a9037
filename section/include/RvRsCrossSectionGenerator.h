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

class AcGiWorldDraw;
class COleVariant;
class RvDbCrossSection;
class RvDbLabelStyle;
class RvDbSampleLine;
class RvDbSectionView;
class RvRsCrossSectionPoint;
class RvRsLabelEntity;
class RvStFeatureData;
class RvStValue;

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

  // ---- label generation ----
  // What the label style callbacks answer from while one generation runs: a local of generateLabels, to
  // which the callbacks are bound for its draw, so that a generation within another reads its own.
  // The current point is set by break-point labels, the offset position (offset, elevation) by offset
  // labels, the segment and the section's elevation range by segment labels.
  struct LayoutData {
    RvDbCrossSection* section = nullptr;
    RvDbSectionView* view = nullptr;
    RvDbSampleLine* sampleLine = nullptr;
    const RvRsCrossSectionPoint* point = nullptr;
    const RvRsCrossSectionGenerator* generator = nullptr;
    AcGePoint2d offsetPosition{0.0, 0.0};
    AcGePoint2d segmentStart{0.0, 0.0};
    AcGePoint2d segmentEnd{0.0, 0.0};
    double lowest = 0.0;
    double highest = 0.0;
  };

  // Draws the generator's labels of the section in the view: offsets across it (a major generator with
  // its minor ones), its break points or its segments. An invisible generator, a minor one called
  // directly and a step that is not positive draw nothing. Answers the number of labels drawn (with a
  // null context: the number that would be).
  int generateLabels(AcGiWorldDraw* draw, RvDbCrossSection* section, RvDbSampleLine* sampleLine, RvDbSectionView* view);
  // The feature data of the generator's kind: point data, segment data or offset data (major and minor),
  // its callbacks unbound (nothing is drawn until the labels' drawing binds them to its context).
  void connectToLabelStyle(RvDbLabelStyle* style) const;
  static void connectToLabelStyleDataOffset(RvStFeatureData& data);
  static void connectToLabelStyleDataPoint(RvStFeatureData& data);
  static void connectToLabelStyleDataTangent(RvStFeatureData& data);
  static void disconnectFromLabelStyle(RvDbLabelStyle* style);

  // The major offsets of a section from `first` to `last` at the step, ascending: the multiples of the
  // step from the one at or below `first` that is not below it, through 0, up to `last`, with `first` and
  // `last` themselves where they meet the next multiple within the tolerance. Empty for a step that is
  // not positive or not finite.
  static std::vector<double> majorOffsets(double first, double last, double step);
  // The majors with one step more at each end; for an empty list (a section within one step above 0) the
  // two multiples of the step around it. Empty for a step that is not positive or not finite.
  static std::vector<double> extendedMajorOffsets(const std::vector<double>& majors, double first, double last,
                                                  double step);
  // Appends the minor offsets between each two majors of the extended list: from the major nearer to 0
  // away from it at the minor step, stopping before the next major. Nothing for a step that is not
  // positive or not finite.
  static void appendMinorOffsets(const std::vector<double>& extended, double minorStep, std::vector<double>& minors);

private:
  int generateLabelOffset(AcGiWorldDraw* draw, LayoutData& context);
  int generateLabelPoint(AcGiWorldDraw* draw, LayoutData& context);
  int generateLabelTangent(AcGiWorldDraw* draw, LayoutData& context);
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned code, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);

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

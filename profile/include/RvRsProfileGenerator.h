#pragma once
// RvRsProfileGenerator: the rule that places one family of labels on a profile (PVIs, tangents, crest
// or sag curves, stations, geometry points, station-data rows, work elevations, start and end) with one
// label style over a station range. A generator is a record of its label set: the set owns and files
// it and gives it its owner object. A major-station generator owns the minor-station generators drawn
// with it. Overrides of single labels are kept per PVI number in memory only.
//
// ProfileLabelContext: what the generator drawing at the moment labels, handed to the value and
// placement callbacks of the label style: generateLabels keeps it for its drawing and binds the
// style's callbacks to it while the style draws.
#include <memory>
#include <unordered_map>
#include <vector>

#include "RvRsLabel.h"
#include "RvStValueTypes.h"
#include "afxdisp.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gevec2d.h"

class AcGiWorldDraw;
class RvDbLabelStyle;
class RvDbProfile;
class RvRsLabelEntity;
class RvRsProfilePVI;
class RvStFeatureData;
class RvStValue;
class RvDbProfileView;
class RvRsProfileGenerator;
class RvRsProfileStationDataValue;
struct ProfileLabelFeature;

struct ProfileLabelContext {
  RvDbProfileView* currentView = nullptr;
  RvDbProfile* currentProfile = nullptr;
  RvRsProfileGenerator* currentGenerator = nullptr;
  // The PVI of the current PVI, tangent (the PVI at its end) or curve label.
  Adesk::Int32 currentPviIndex = -1;
  double currentStation = 0.0;
  // The generator's other profile, open for read while a comparing kind is drawn; whoever opened it
  // closes it.
  RvDbProfile* otherProfile = nullptr;
  const RvRsProfileStationDataValue* currentStationDataRow = nullptr;
  CString alignmentName;
};

class RvRsProfileGenerator : public RvRsLabelGenerator {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 4;
  // Minor generators nest at most this deep below a filed generator; a deeper record is damaged.
  static constexpr int kMaxMinorDepth = 64;
  static constexpr double kDefaultReservedValue = 100.0;

  enum GeneratorType : Adesk::UInt8 {
    kStationMajor = 0,
    kStationMinor = 1,
    kPVI = 2,
    kTangent = 3,
    kCurveCrest = 4,
    kCurveSag = 5,
    kHGP = 6,
    kVGPPositive = 7,
    kVGPNegative = 8,
    kStationData = 9,
    kWorkElevation = 10,
    kStartEnd = 11,
  };

  enum DimensionType : Adesk::UInt8 {
    kDimensionAbove = 0,
    kDimensionAtElevation = 1,
    kDimensionBelow = 2,
  };

  explicit RvRsProfileGenerator(AcDbObject* owner = nullptr);
  // A copy has no owner object, an empty override map and copies of the minor generators.
  RvRsProfileGenerator(const RvRsProfileGenerator& other);
  ~RvRsProfileGenerator() override;
  // Replaces the minor generators by copies of the other's, linked to this one and given its owner;
  // the own override map and major generator link stay.
  RvRsProfileGenerator& operator=(const RvRsProfileGenerator& other);

  GeneratorType generatorType() const;
  void setGeneratorType(GeneratorType type);
  // The caption of the kind; empty for a code outside the list.
  CString generatorName() const;
  DimensionType dimensionType() const;
  void setDimensionType(DimensionType type);
  double dimensionValue() const;
  void setDimensionValue(double value);
  // Filed and copied only.
  double reservedValue() const;
  void setReservedValue(double value);
  CString stationDataName() const;
  void setStationDataName(const CString& name);
  // The other profile: the stored id when it is null or opens as a profile, else the null id.
  AcDbObjectId profile() const;
  void setProfile(const AcDbObjectId& id);

  bool workPointStart() const;
  void setWorkPointStart(bool value);
  bool workPointEnd() const;
  void setWorkPointEnd(bool value);
  bool workPointKilometre() const;
  void setWorkPointKilometre(bool value);
  bool workPointStationMajor() const;
  void setWorkPointStationMajor(bool value);
  bool workPointStationMinor() const;
  void setWorkPointStationMinor(bool value);
  bool workPointPVIProfile1() const;
  void setWorkPointPVIProfile1(bool value);
  bool workPointPVIProfile2() const;
  void setWorkPointPVIProfile2(bool value);
  bool workPointVGProfile1() const;
  void setWorkPointVGProfile1(bool value);
  bool workPointVGProfile2() const;
  void setWorkPointVGProfile2(bool value);
  bool workPointStationData() const;
  void setWorkPointStationData(bool value);
  bool workPointIntersect() const;
  void setWorkPointIntersect(bool value);
  bool workPointExtremumProfile1() const;
  void setWorkPointExtremumProfile1(bool value);
  bool workPointExtremumProfile2() const;
  void setWorkPointExtremumProfile2(bool value);
  bool useWorkElevationStyles() const;
  void setUseWorkElevationStyles(bool value);
  AcDbObjectId stylePositive() const;
  void setStylePositive(const AcDbObjectId& id);
  AcDbObjectId styleNegative() const;
  void setStyleNegative(const AcDbObjectId& id);
  AcDbObjectId styleZero() const;
  void setStyleZero(const AcDbObjectId& id);
  bool showPVILabelInCurve() const;
  void setShowPVILabelInCurve(bool value);

  // For a minor-station generator: the major-station generator it belongs to (not owned).
  RvRsProfileGenerator* majorGenerator() const { return mMajorGenerator; }

  int minorCount() const;
  // Takes ownership; the minor gets this generator's owner object and this one as major generator.
  void minorAppend(RvRsProfileGenerator* generator);
  // Null outside the list.
  RvRsProfileGenerator* minorAt(int index) const;
  // Destroys the minor at the index; nothing outside the list.
  void minorRemoveAt(int index);

  // Copies the record under the key, replacing an entry there.
  void setOverrideLabel(unsigned key, const RvRsLabel& label);
  // The override under the key; null when none is set.
  const RvRsLabel* overrideLabel(unsigned key) const;
  int overrideLabelCount() const;
  // Empties the override map.
  void removeAll();
  void cleanUp();

  // Passes the owner object on to the minor generators.
  void setOwnerDbObject(AcDbObject* owner) override;

  // Resets the drawing context.
  static void clearLayout(ProfileLabelContext& context);

  // Draws the labels of this generator's kind for the profile in the view (nothing while the generator
  // is invisible), publishing each feature in the drawing context while its label style draws it.
  void generateLabels(AcGiWorldDraw* worldDraw, RvDbProfile* profile, RvDbProfileView* view);
  // The labels generateLabels draws, in drawing order, without drawing them.
  std::vector<ProfileLabelFeature> labelFeatures(RvDbProfile* profile, RvDbProfileView* view);

  // ---- label style connection: the fields, anchors and callbacks of this generator's kind ----
  // The callbacks are installed unbound (they answer as when nothing is drawn); generateLabels binds them
  // to its drawing context (RvStLayoutBinding) while the labels draw.
  // Fills the style's feature data for the kind; nothing for a kind outside the list or a null style.
  void connectToLabelStyle(RvDbLabelStyle* style) const;
  static void disconnectFromLabelStyle(RvDbLabelStyle* style);
  // Each empties the feature data, installs the callbacks, appends the kind's fields and anchors and
  // attaches the kind's expression storage of the working drawing. With `fieldsOnly` the tangent and
  // curve forms only append their fields and attach the storage (for tables that add them to their own
  // feature data).
  static void connectToLabelStyleDataStation(RvStFeatureData& data);
  static void connectToLabelStyleDataPVI(RvStFeatureData& data);
  static void connectToLabelStyleDataTangent(RvStFeatureData& data, bool fieldsOnly);
  static void connectToLabelStyleDataCurve(RvStFeatureData& data, bool fieldsOnly);
  static void connectToLabelStyleDataHGP(RvStFeatureData& data);
  static void connectToLabelStyleDataVGP(RvStFeatureData& data);
  // With a style and a view in the drawing context (null: none), the style's layout first takes the view's
  // scales.
  static void connectToLabelStyleDataStationData(RvStFeatureData& data, RvDbLabelStyle* style,
                                                 const ProfileLabelContext* context);
  // The form callers outside a drawing use: as with no drawing context (the layout's scales untouched).
  static void connectToLabelStyleDataStationData(RvStFeatureData& data, RvDbLabelStyle* style);

  // Value callbacks, of the drawing context (null: nothing is drawn): 1 when the value was written, 0
  // when the context cannot supply it (or the name is not the kind's).
  static int layout_FeatureGetValueStation(const ProfileLabelContext* context, const CString& name, COleVariant& value,
                                           const RvStValue* format);
  static int layout_FeatureGetValuePVI(const ProfileLabelContext* context, const CString& name, COleVariant& value,
                                       const RvStValue* format);
  static int layout_FeatureGetValueTangent(const ProfileLabelContext* context, const CString& name, COleVariant& value,
                                           const RvStValue* format);
  // The tangent and curve values of a PVI outside a drawing (as a table asks them): of its own profile.
  static int layout_FeatureGetValueTangent(const RvRsProfilePVI* pvi, const CString& name, COleVariant& value,
                                           const RvStValue* format);
  static int layout_FeatureGetValueCurve(const ProfileLabelContext* context, const CString& name, COleVariant& value,
                                         const RvStValue* format);
  static int layout_FeatureGetValueCurve(const RvRsProfilePVI* pvi, const CString& name, COleVariant& value,
                                         const RvStValue* format);
  static int layout_FeatureGetValueHGP(const ProfileLabelContext* context, const CString& name, COleVariant& value,
                                       const RvStValue* format);
  static int layout_FeatureGetValueVGP(const ProfileLabelContext* context, const CString& name, COleVariant& value,
                                       const RvStValue* format);
  static int layout_FeatureGetValueStationData(const ProfileLabelContext* context, const CString& name,
                                               COleVariant& value, const RvStValue* format);
  // The value of the current station-data row's first column of that caption when it has that kind.
  static int layout_FeatureGetStationData(const ProfileLabelContext* context, const CString& name, RvSt::ValueType kind,
                                          COleVariant& value);

  // ---- placement ----
  // The drawing point of an anchor of the current feature; nonzero when the anchor exists and the
  // point lies inside the view (the point is written also when it lies outside).
  static int layout_FeatureGetLocation(const ProfileLabelContext* context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  // The feature's direction in the drawing; 1.
  static int layout_FeatureGetDirection(const ProfileLabelContext* context, AcGeVector2d& direction);
  // Station-data labels: whether the view's graph runs right to left with negated offsets.
  static int layout_FeatureGetIsGraphReversed(const ProfileLabelContext* context, bool& reversed);

  // ---- grips of PVI and tangent labels, keyed by PVI number ----
  // The origin for a key naming no PVI of the profile and for the other kinds.
  AcGePoint3d gripPoint(unsigned int key, double unused, const RvDbProfile* profile, const RvDbProfileView* view) const;
  // Stores the move in the override record of the key; false (nothing stored) for a key naming no PVI.
  bool moveGripPoint(unsigned int key, double unused, const AcGeVector2d& offset, const RvDbProfile* profile,
                     const RvDbProfileView* view);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version gives eMakeMeProxy (301) and reads nothing after the version; a damaged record (a
  // minor's included) is refused with its status and leaves the generator as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  friend class RvDbProfileLabelSet;

  // The copied and filed fields.
  struct Data {
    Adesk::UInt8 generatorType = kPVI;
    Adesk::UInt8 dimensionType = kDimensionAbove;
    double dimensionValue = 0.0;
    double reservedValue = kDefaultReservedValue;
    AcDbObjectId otherProfileId;
    CString stationDataName;
    bool workPointStart = true;
    bool workPointEnd = true;
    bool workPointKilometre = true;
    bool workPointStationMajor = true;
    bool workPointStationMinor = true;
    bool workPointPVIProfile1 = true;
    bool workPointPVIProfile2 = true;
    bool workPointVGProfile1 = true;
    bool workPointVGProfile2 = true;
    bool workPointStationData = true;
    bool workPointIntersect = true;
    bool workPointExtremumProfile1 = true;
    bool workPointExtremumProfile2 = true;
    bool useWorkElevationStyles = false;
    AcDbObjectId stylePositive;
    AcDbObjectId styleNegative;
    AcDbObjectId styleZero;
    bool showPVILabelInCurve = false;
  };
  using Minors = std::vector<std::unique_ptr<RvRsProfileGenerator>>;

  bool flag(bool Data::*field) const;
  void setFlag(bool Data::*field, bool value);
  void adoptMinor(RvRsProfileGenerator& minor);
  Acad::ErrorStatus readRecord(AcDbDwgFiler* filer, int depth);
  Acad::ErrorStatus readOwnFields(AcDbDwgFiler* filer, int depth, bool& newerVersion);
  static Acad::ErrorStatus readMinors(AcDbDwgFiler* filer, Minors& minors, int depth);
  static Acad::ErrorStatus readWorkPoints(AcDbDwgFiler* filer, Adesk::UInt32 version, Data& read);

  std::unordered_map<unsigned, RvRsLabel> mOverrideLabels;
  Data mData;
  RvRsProfileGenerator* mMajorGenerator = nullptr;
  Minors mMinors;
};

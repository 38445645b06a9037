#pragma once
// RvRsAlignmentGenerator: the rule that places one family of labels along an alignment (start and end,
// major stations with the minor marks of its minor generators, geometry points, PIs, equations, or
// points of profiles). A generator is a record of its label set: the set owns it, files it inside its
// own record and gives it its owner object. A generator owns its minor generators.
#include <memory>
#include <unordered_map>
#include <vector>

#include "RvRsLabel.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbidar.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gevec2d.h"

class AcGiWorldDraw;
class COleVariant;
class RvDbAlignment;
class RvDbAlignmentLabelSet;
class RvDbLabelStyle;
class RvRsLabelEntity;
class RvRsPlanEntityCurve;
class RvRsPlanEntitySpiral;
class RvStFeatureData;
class RvStValue;

class RvRsAlignmentGenerator : public RvRsLabelGenerator {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 5;
  // Entries of each style-case list: 3 x (kind before) + (kind after).
  static constexpr int kStyleCaseCount = 9;
  static constexpr Adesk::Int32 kDefaultKilometreRatio = 10;
  // Minor generators nest at most this deep below a filed generator; a deeper record is damaged.
  static constexpr int kMaxMinorDepth = 64;

  enum GeneratorType : Adesk::UInt8 {
    kStartEnd = 0,
    kStation = 1,
    kStationMinor = 2,
    kHGP = 3,
    kPI = 4,
    kEquation = 5,
    kProfileVGP = 6,
    kProfilePVI = 7,
    kProfileExtremum = 8,
  };

  explicit RvRsAlignmentGenerator(AcDbObject* owner = nullptr);
  // A copy has no owner object and no label set; its minor generators are copies.
  RvRsAlignmentGenerator(const RvRsAlignmentGenerator& other);
  ~RvRsAlignmentGenerator() override;
  // Replaces the minor generators by copies of the other's; override labels, the parent generator and
  // the label set are not assigned.
  RvRsAlignmentGenerator& operator=(const RvRsAlignmentGenerator& other);

  GeneratorType generatorType() const;
  void setGeneratorType(GeneratorType type);
  // The caption of the type; empty for a code outside the list.
  CString generatorName() const;

  // The stored profile when it is null or still opens as a styled entity, else the null id.
  AcDbObjectId profile1() const;
  void setProfile1(const AcDbObjectId& id);
  bool useAliasProfile1() const;
  void setUseAliasProfile1(bool use);
  CString aliasProfile1() const;
  void setAliasProfile1(const CString& alias);
  AcDbObjectId profile2() const;
  void setProfile2(const AcDbObjectId& id);
  bool useAliasProfile2() const;
  void setUseAliasProfile2(bool use);
  CString aliasProfile2() const;
  void setAliasProfile2(const CString& alias);
  // The profile the labels use: through the alias of the label set when the alias flag is set (exact
  // comparison of names; null without a label set or a matching alias), else the profile itself.
  AcDbObjectId profile1Work() const;
  AcDbObjectId profile2Work() const;

  bool flipDirectionForHGP() const;
  void setFlipDirectionForHGP(bool flip);

  bool useStyleCaseHGP() const;
  void setUseStyleCaseHGP(bool use);
  AcDbObjectId styleIdHGPTangentTangent() const { return styleCase(mData.styleIdsHGP, 0); }
  AcDbObjectId styleIdHGPTangentCurve() const { return styleCase(mData.styleIdsHGP, 1); }
  AcDbObjectId styleIdHGPTangentSpiral() const { return styleCase(mData.styleIdsHGP, 2); }
  AcDbObjectId styleIdHGPCurveTangent() const { return styleCase(mData.styleIdsHGP, 3); }
  AcDbObjectId styleIdHGPCurveCurve() const { return styleCase(mData.styleIdsHGP, 4); }
  AcDbObjectId styleIdHGPCurveSpiral() const { return styleCase(mData.styleIdsHGP, 5); }
  AcDbObjectId styleIdHGPSpiralTangent() const { return styleCase(mData.styleIdsHGP, 6); }
  AcDbObjectId styleIdHGPSpiralCurve() const { return styleCase(mData.styleIdsHGP, 7); }
  AcDbObjectId styleIdHGPSpiralSpiral() const { return styleCase(mData.styleIdsHGP, 8); }
  void setStyleIdHGPTangentTangent(const AcDbObjectId& id) { setStyleCase(mData.styleIdsHGP, 0, id); }
  void setStyleIdHGPTangentCurve(const AcDbObjectId& id) { setStyleCase(mData.styleIdsHGP, 1, id); }
  void setStyleIdHGPTangentSpiral(const AcDbObjectId& id) { setStyleCase(mData.styleIdsHGP, 2, id); }
  void setStyleIdHGPCurveTangent(const AcDbObjectId& id) { setStyleCase(mData.styleIdsHGP, 3, id); }
  void setStyleIdHGPCurveCurve(const AcDbObjectId& id) { setStyleCase(mData.styleIdsHGP, 4, id); }
  void setStyleIdHGPCurveSpiral(const AcDbObjectId& id) { setStyleCase(mData.styleIdsHGP, 5, id); }
  void setStyleIdHGPSpiralTangent(const AcDbObjectId& id) { setStyleCase(mData.styleIdsHGP, 6, id); }
  void setStyleIdHGPSpiralCurve(const AcDbObjectId& id) { setStyleCase(mData.styleIdsHGP, 7, id); }
  void setStyleIdHGPSpiralSpiral(const AcDbObjectId& id) { setStyleCase(mData.styleIdsHGP, 8, id); }
  AcDbObjectIdArray& styleIdArrayHGP();

  bool useStyleCasePVI() const;
  void setUseStyleCasePVI(bool use);
  AcDbObjectId styleIdPVIHorizontalHorizontal() const { return styleCase(mData.styleIdsPVI, 0); }
  AcDbObjectId styleIdPVIHorizontalUphill() const { return styleCase(mData.styleIdsPVI, 1); }
  AcDbObjectId styleIdPVIHorizontalDownhill() const { return styleCase(mData.styleIdsPVI, 2); }
  AcDbObjectId styleIdPVIUphillHorizontal() const { return styleCase(mData.styleIdsPVI, 3); }
  AcDbObjectId styleIdPVIUphillUphill() const { return styleCase(mData.styleIdsPVI, 4); }
  AcDbObjectId styleIdPVIUphillDownhill() const { return styleCase(mData.styleIdsPVI, 5); }
  AcDbObjectId styleIdPVIDownhillHorizontal() const { return styleCase(mData.styleIdsPVI, 6); }
  AcDbObjectId styleIdPVIDownhillUphill() const { return styleCase(mData.styleIdsPVI, 7); }
  AcDbObjectId styleIdPVIDownhillDownhill() const { return styleCase(mData.styleIdsPVI, 8); }
  void setStyleIdPVIHorizontalHorizontal(const AcDbObjectId& id) { setStyleCase(mData.styleIdsPVI, 0, id); }
  void setStyleIdPVIHorizontalUphill(const AcDbObjectId& id) { setStyleCase(mData.styleIdsPVI, 1, id); }
  void setStyleIdPVIHorizontalDownhill(const AcDbObjectId& id) { setStyleCase(mData.styleIdsPVI, 2, id); }
  void setStyleIdPVIUphillHorizontal(const AcDbObjectId& id) { setStyleCase(mData.styleIdsPVI, 3, id); }
  void setStyleIdPVIUphillUphill(const AcDbObjectId& id) { setStyleCase(mData.styleIdsPVI, 4, id); }
  void setStyleIdPVIUphillDownhill(const AcDbObjectId& id) { setStyleCase(mData.styleIdsPVI, 5, id); }
  void setStyleIdPVIDownhillHorizontal(const AcDbObjectId& id) { setStyleCase(mData.styleIdsPVI, 6, id); }
  void setStyleIdPVIDownhillUphill(const AcDbObjectId& id) { setStyleCase(mData.styleIdsPVI, 7, id); }
  void setStyleIdPVIDownhillDownhill(const AcDbObjectId& id) { setStyleCase(mData.styleIdsPVI, 8, id); }
  AcDbObjectIdArray& styleIdArrayPVI();

  bool useKilometreStyle() const;
  void setUseKilometreStyle(bool use);
  AcDbObjectId kilometreStyle() const;
  void setKilometreStyle(const AcDbObjectId& id);
  int kilometreRatio() const;
  void setKilometreRatio(int ratio);
  AcDbObjectId markerStyleId() const;
  void setMarkerStyleId(const AcDbObjectId& id);

  RvDbAlignmentLabelSet* ownerLabelSet() const { return mOwnerLabelSet; }
  RvRsAlignmentGenerator* parentGenerator() const { return mParentGenerator; }

  int minorCount() const;
  // Takes ownership; the minor generator gets this generator's owner object and this one as parent.
  void minorAppend(RvRsAlignmentGenerator* generator);
  RvRsAlignmentGenerator* minorAt(int index) const;
  void minorRemoveAt(int index);

  // Passes the owner object on to the minor generators.
  void setOwnerDbObject(AcDbObject* owner) override;

  void setOverrideLabel(unsigned key, const RvRsLabel& label);
  // The override label under the key; null when none is set.
  const RvRsLabel* overrideLabel(unsigned key) const;
  // Removes all override labels.
  void removeAll();
  void cleanUp();

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version gives eMakeMeProxy; a damaged record (a minor generator's included) is refused
  // with its status and leaves the own members and minor generators as they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // ---- label generation ----
  // The number of a value that has none.
  static constexpr double kNoValue = -1e20;

  // The state of the label being drawn, read by the feature data callbacks while a generator draws:
  // generateLabels keeps it for the draw of its labels and binds the callbacks to it.
  struct LayoutData {
    RvDbAlignment* alignment = nullptr;
    AcDbObject* profile1Object = nullptr;
    AcDbObject* profile2Object = nullptr;
    const RvRsAlignmentGenerator* generator = nullptr;
    double length = 0.0;
    double angle = 0.0;
    Adesk::Int32 kilometreNumber = 0;
    Adesk::Int32 equationStartNumber = -1;
    Adesk::Int32 equationEndNumber = -1;
    double equationStart = 0.0;
    double equationEnd = 0.0;
    Adesk::Int32 piNumber = 0;
    AcGePoint2d piPoint{0.0, 0.0};
    double piStation = 0.0;
    double piDirectionIn = 0.0;
    double piDirectionOut = 0.0;
    double piTurnAngle = 0.0;
    double piRadius = kNoValue;
    double piLength = kNoValue;
    double piCurvature = kNoValue;
    double piTangent = kNoValue;
    double piTangentIn = kNoValue;
    double piTangentOut = kNoValue;
    double piChord = kNoValue;
    double piDomer = kNoValue;
    double piBisectrix = kNoValue;
    double piShift = kNoValue;
    AcArray<double> piRadii;
    const RvRsPlanEntitySpiral* piSpiral1 = nullptr;
    const RvRsPlanEntityCurve* piCurve = nullptr;
    const RvRsPlanEntitySpiral* piSpiral2 = nullptr;
    Adesk::Int32 piTurnLeft = 0;
    CString piDescription;
    double pviElevation = kNoValue;
    double pviGradeIn = kNoValue;
    double pviGradeOut = kNoValue;
    double pviGradeDifference = kNoValue;
    double pviLengthIn = kNoValue;
    double pviLengthOut = kNoValue;
    double pviDistancePrevious = kNoValue;
    double pviDistanceNext = kNoValue;
    double pviCurveElevation = kNoValue;
    double pviCurveRadius = kNoValue;
    double pviCurveLength = kNoValue;
    double pviCurveAngle = kNoValue;
    double pviCurvature = kNoValue;
    double pviCurveTangent = kNoValue;
    double pviCurveChord = kNoValue;
    double pviCurveDomer = kNoValue;
    double pviCurveBisectrix = kNoValue;
  };

  // One label a generator places: the values of its position, the label style it is drawn with and
  // its marker (a null marker style: none).
  struct GeneratedLabel {
    LayoutData values;
    // False for a position that shows only its marker (an end outside the generator's range).
    bool showLabel = true;
    AcDbObjectId styleId;
    bool kilometre = false;
    AcDbObjectId markerStyleId;
    AcGePoint3d markerPoint{0.0, 0.0, 0.0};
    double markerRotation = 0.0;
  };
  // The labels the generator draws on the alignment, in drawing order: none when the generator or
  // its label style is not visible, for a minor generator on its own and for unknown types.
  std::vector<GeneratedLabel> generatedLabels(RvDbAlignment* alignment) const;
  // Draws the generated labels and their markers, each with its own values in the draw context.
  void generateLabels(AcGiWorldDraw* worldDraw, RvDbAlignment* alignment) const;

  // Prepares a label style for this generator's kind: coordinate reference and fields, the callbacks
  // unbound (they answer as without an alignment); generateLabels binds them to its context
  // (RvStLayoutBinding) while it draws.
  void connectToLabelStyle(RvDbLabelStyle* style) const;
  static void disconnectFromLabelStyle(RvDbLabelStyle* style);
  static void connectToLabelStyleDataStation(RvStFeatureData& data);
  static void connectToLabelStyleDataHGP(RvStFeatureData& data);
  static void connectToLabelStyleDataPI(RvStFeatureData& data);
  static void connectToLabelStyleDataEquation(RvStFeatureData& data);
  static void connectToLabelStyleDataProfileVGP(RvStFeatureData& data);
  static void connectToLabelStyleDataProfilePVI(RvStFeatureData& data);

  // The callbacks, of the draw context (null: nothing is drawn).
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned code, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetValuePI(const LayoutData* context, const CString& name, COleVariant& value,
                                      const RvStValue* format);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);

  // Generated labels have no grips of their own.
  AcGePoint3d gripPoint(int index, double value, const RvDbAlignment* alignment) const;
  bool moveGripPoint(int index, double value, const AcGeVector2d& offset, const RvDbAlignment* alignment);

private:
  friend class RvDbAlignmentLabelSet;

  // The filed members, in declaration order of the record.
  struct Data {
    Adesk::UInt8 generatorType = kStation;
    AcDbObjectId profile1;
    bool useAliasProfile1 = false;
    CString aliasProfile1;
    AcDbObjectId profile2;
    bool useAliasProfile2 = false;
    CString aliasProfile2;
    bool useStyleCaseHGP = false;
    AcDbObjectIdArray styleIdsHGP;
    bool useStyleCasePVI = false;
    AcDbObjectIdArray styleIdsPVI;
    bool flipDirectionForHGP = true;
    bool useKilometreStyle = false;
    AcDbObjectId kilometreStyle;
    Adesk::Int32 kilometreRatio = kDefaultKilometreRatio;
    AcDbObjectId markerStyleId;
  };
  using Minors = std::vector<std::unique_ptr<RvRsAlignmentGenerator>>;

  AcDbObjectId styleCase(const AcDbObjectIdArray& ids, int index) const;
  void setStyleCase(AcDbObjectIdArray& ids, int index, const AcDbObjectId& id);
  AcDbObjectId aliasProfileWork(bool useAlias, const CString& alias, const AcDbObjectId& direct) const;
  Acad::ErrorStatus readRecord(AcDbDwgFiler* filer, int depth);
  Acad::ErrorStatus readOwnFields(AcDbDwgFiler* filer, int depth, bool& newerVersion);
  Acad::ErrorStatus readMinors(AcDbDwgFiler* filer, Minors& minors, int depth);
  static Acad::ErrorStatus readLaterFields(AcDbDwgFiler* filer, Adesk::UInt32 version, Data& read);
  void adoptMinor(RvRsAlignmentGenerator& minor);

  std::unordered_map<unsigned, RvRsLabel> mOverrideLabels;
  RvRsAlignmentGenerator* mParentGenerator = nullptr;
  Minors mMinors;
  Data mData;
  RvDbAlignmentLabelSet* mOwnerLabelSet = nullptr;
};

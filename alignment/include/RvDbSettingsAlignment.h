#pragma once
// RvDbSettingsAlignment: the alignment module's settings object of a drawing. It keeps the tooltip
// switches and layer names of the module's object kinds, the default style of every style kind, the
// current alignment, the full-length options, the station and offset snaps, the symbol of negative
// values and the captions printed in alignment tables. Every value travels by its key in the named part
// of the settings base; the class adds only its own version.
#include "RvDbSettings.h"
#include "dbid.h"

namespace RvAg {
// The object kinds of the module: the objects that hang on alignments, their labels and the tables
// whose layers the settings keep. -1 stands for an object that is not of the module.
enum ObjectType : int {
  kObjectNone = -1,
  kObjectAlignment = 0,
  kObjectProfile = 1,
  kObjectProfileView = 2,
  kObjectSampleLine = 3,
  kObjectCrossSection = 4,
  kObjectSectionView = 5,
  kObjectCorridor = 6,
  kObjectSampleGroup = 7,
  kObjectCrossSectionSource = 8,
  kObjectSectionViewGroup = 9,
  kObjectAlignmentLabel = 10,
  kObjectProfileViewLabel = 11,
  kObjectSectionViewLabel = 12,
  kObjectTableAlignmentEntity = 13,
  kObjectTableAlignmentPI = 14,
  kObjectTableAlignmentSegment = 15,
  kObjectTableAlignmentAlongPoint = 16,
  kObjectTableProfileElevation = 17,
  kObjectTableProfileEntity = 18,
  kObjectTableProfileStationData = 19,
};

// The point kinds whose captions alignment tables print.
enum AlignmentPointType : int {
  kPointStart = 0,
  kPointPI = 1,
  kPointEnd = 2,
  kPointTangentStart = 3,
  kPointTangentEnd = 4,
  kPointCurveStart = 5,
  kPointCurveEnd = 6,
  kPointSpiralStart = 7,
  kPointSpiralEnd = 8,
  kPointOnCurve = 9,
};
}  // namespace RvAg

class RvDbSettingsAlignment : public RvDbSettings {
public:
  ACRX_DECLARE_MEMBERS(RvDbSettingsAlignment);

  // The version of the class's own part.
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  // The version of the defaults: 0 oldest drawings, 1 without the table defaults, 2 now.
  static constexpr int kCurrentSettingsVersion = 2;

  // Counts of the per-kind groups.
  static constexpr int kObjectKindCount = 7;     // object kinds 0 .. 6
  static constexpr int kLabelLayerCount = 3;     // object kinds 10 .. 12
  static constexpr int kTableLayerCount = 7;     // object kinds 13 .. 19
  static constexpr int kLabelStyleCount = 12;    // style kinds 32 .. 43
  static constexpr int kTableStyleCount = 4;     // style kinds 51 .. 54
  static constexpr int kCorridorStyleCount = 3;  // style kinds 71 .. 73
  static constexpr int kPointCaptionCount = 10;  // point kinds 0 .. 9
  static constexpr int kEntityCaptionCount = 3;  // tangent, curve, spiral

  // The drawing is not used: every value starts as after createDefault with no style branch.
  explicit RvDbSettingsAlignment(AcDbDatabase* database = nullptr);
  RvDbSettingsAlignment(const RvDbSettingsAlignment& other);
  // Copies every value; the registrations stay those of this object.
  RvDbSettingsAlignment& operator=(const RvDbSettingsAlignment& other);
  ~RvDbSettingsAlignment() override = default;

  // ---- simple values ----
  int useCurrentAlignment() const;
  void setUseCurrentAlignment(int value);
  int useCurrentProfile() const;
  void setUseCurrentProfile(int value);
  int checkErrorAlignment() const;
  void setCheckErrorAlignment(int value);
  int useFullLength() const;
  void setUseFullLength(int value);
  int useFullLengthExcludeLast() const;
  void setUseFullLengthExcludeLast(int value);
  int useStationSnap() const;
  void setUseStationSnap(int value);
  int useOffsetSnap() const;
  void setUseOffsetSnap(int value);
  double stationSnapStep() const;
  void setStationSnapStep(double step);
  double offsetSnapStep() const;
  void setOffsetSnapStep(double step);
  AcDbObjectId currentAlignment() const;
  void setCurrentAlignment(const AcDbObjectId& id);
  AcDbObjectId alignmentLabelStyleSOFixed() const;
  void setAlignmentLabelStyleSOFixed(const AcDbObjectId& id);
  AcDbObjectId alignmentLabelStyleSOSwitch() const;
  void setAlignmentLabelStyleSOSwitch(const AcDbObjectId& id);
  AcDbObjectId alignmentMarkerStyleSO() const;
  void setAlignmentMarkerStyleSO(const AcDbObjectId& id);
  AcDbObjectId alignmentMarkerStyleSOFixed() const;
  void setAlignmentMarkerStyleSOFixed(const AcDbObjectId& id);
  CString negativeSymbol() const;
  void setNegativeSymbol(const CString& symbol);
  int savedSettingsVersion() const;

  // ---- per-kind values ----
  // Object kinds 0 .. 6; 0 for any other kind, whose setter changes nothing.
  int showTooltip(int kind) const;
  void setShowTooltip(int kind, int value);
  int newObjectTooltip(int kind) const;
  void setNewObjectTooltip(int kind, int value);
  // Object kinds 0 .. 6 and 10 .. 19; empty for any other kind, whose setter changes nothing.
  CString layerName(int kind) const;
  void setLayerName(int kind, const CString& name);
  // Style kinds 20, 31 .. 43, 51 .. 54, 60, 71 .. 73; the null id for any other kind.
  AcDbObjectId styleId(int kind) const;
  void setStyleId(int kind, const AcDbObjectId& id);
  // Point kinds 0 .. 9; "" otherwise.
  CString alignmentTablePointTypeCaption(int type) const;
  void setAlignmentTablePointTypeCaption(int type, const CString& text);
  // Plan element types 0 tangent, 1 curve, 2 spiral; "" otherwise.
  CString alignmentTableEntityTypeCaption(int type) const;
  void setAlignmentTableEntityTypeCaption(int type, const CString& text);

  // Every value but the corridor style ids gets its default; the style ids are the "Стандартный"
  // entries of the drawing's style folders (null where a folder is missing).
  void createDefault(AcDbDatabase* database) override;
  // Adds the defaults introduced after the saved settings version and raises it to the current one.
  void upgradeDefault(AcDbDatabase* database);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  void registerValues();
  void setValueDefaults();
  void setTableDefaults(AcDbDatabase* database);
  void setLabelLayerDefaults(bool onlyEmpty);
  CString* layerSlot(int kind);
  AcDbObjectId* styleSlot(int kind);

  int mShowTooltip[kObjectKindCount] = {};
  int mNewObjectTooltip[kObjectKindCount] = {};
  int mUseCurrentAlignment = 0;
  AcDbObjectId mCurrentAlignment;
  int mUseCurrentProfile = 0;
  int mCheckErrorAlignment = 0;
  int mUseFullLength = 0;
  int mUseFullLengthExcludeLast = 0;
  CString mLayerNames[kObjectKindCount];
  CString mLabelLayerNames[kLabelLayerCount];
  AcDbObjectId mAlignmentStyle;
  AcDbObjectId mLabelSetStyle;
  AcDbObjectId mLabelStyles[kLabelStyleCount];
  AcDbObjectId mErrorStyle;
  AcDbObjectId mAlignmentLabelStyleSOFixed;
  AcDbObjectId mAlignmentLabelStyleSOSwitch;
  AcDbObjectId mAlignmentMarkerStyleSO;
  AcDbObjectId mAlignmentMarkerStyleSOFixed;
  CString mTableLayerNames[kTableLayerCount];
  AcDbObjectId mTableStyles[kTableStyleCount];
  CString mPointCaptions[kPointCaptionCount];
  CString mEntityCaptions[kEntityCaptionCount];
  AcDbObjectId mCorridorStyles[kCorridorStyleCount];
  int mUseStationSnap = 0;
  double mStationSnapStep = 1.0;
  int mUseOffsetSnap = 0;
  double mOffsetSnapStep = 1.0;
  CString mNegativeSymbol;
  int mSavedSettingsVersion = 0;
};

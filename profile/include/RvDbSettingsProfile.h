#pragma once
// RvDbSettingsProfile: the per-drawing settings of the profile module. It names the standard style of
// every profile style type, the styles of the three fault sub-views of a profile view, the styles of
// station-elevation labels and markers on profiles, the snap steps of profile editing and the captions of
// the four profile segment types. Every value is filed by name (see RvDbSettings), then the class version.
#include "RvDbSettings.h"
#include "RvPfStyleManager.h"

class RvDbSettingsProfile : public RvDbSettings {
public:
  ACRX_DECLARE_MEMBERS(RvDbSettingsProfile);

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  static constexpr int kCurrentSettingsVersion = 3;
  static constexpr int kStyleSlotCount = 22;
  static constexpr int kEntityCaptionCount = 4;

  // The database is not consulted; the values start empty (no styles, no captions, steps 1).
  explicit RvDbSettingsProfile(AcDbDatabase* db = nullptr);
  RvDbSettingsProfile(const RvDbSettingsProfile& other);
  RvDbSettingsProfile& operator=(const RvDbSettingsProfile& other);
  ~RvDbSettingsProfile() override = default;

  // The standard style held for the types 20, 31-38, 41-43, 50, 70, 81, 82, 91-96; null for other types,
  // which the setter ignores.
  AcDbObjectId styleId(RvPf::StyleType type) const;
  void setStyleId(RvPf::StyleType type, const AcDbObjectId& id);

  int useStationSnap() const;
  void setUseStationSnap(int value);
  double stationSnapStep() const;
  void setStationSnapStep(double value);
  int useElevationSnap() const;
  void setUseElevationSnap(int value);
  double elevationSnapStep() const;
  void setElevationSnapStep(double value);
  AcDbObjectId startFaultStyleId() const;
  void setStartFaultStyleId(const AcDbObjectId& id);
  AcDbObjectId midFaultStyleId() const;
  void setMidFaultStyleId(const AcDbObjectId& id);
  AcDbObjectId endFaultStyleId() const;
  void setEndFaultStyleId(const AcDbObjectId& id);
  AcDbObjectId viewLabelStyleSEOnProfile() const;
  void setViewLabelStyleSEOnProfile(const AcDbObjectId& id);
  AcDbObjectId viewMarkerStyleSE() const;
  void setViewMarkerStyleSE(const AcDbObjectId& id);
  AcDbObjectId viewMarkerStyleSEOnProfile() const;
  void setViewMarkerStyleSEOnProfile(const AcDbObjectId& id);
  // The caption of a segment type 0-3 (tangent, circular, parabolic, asymmetric); "" for other values,
  // which the setter ignores.
  CString profileEntityTypeCaption(int entityType) const;
  void setProfileEntityTypeCaption(int entityType, const CString& caption);
  // The version of the stored default contents (0 for settings that predate it).
  int savedSettingsVersion() const;

  // Fills every value from the drawing's profile style branch and the fixed defaults.
  void createDefault(AcDbDatabase* db) override;
  // Brings settings stored by an older release up to the current contents; a newer version gets none of
  // the steps and is kept.
  void upgradeDefault(AcDbDatabase* db);

  // A stored class version above the current one is refused with eMakeMeProxy before anything is applied.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  void registerValues();
  void fillTableStyles(AcDbDatabase* db);
  void fillCaptions();

  AcDbObjectId mStyles[kStyleSlotCount];
  AcDbObjectId mViewLabelStyleSEOnProfile;
  AcDbObjectId mViewMarkerStyleSE;
  AcDbObjectId mViewMarkerStyleSEOnProfile;
  int mUseStationSnap = 0;
  double mStationSnapStep = 1.0;
  int mUseElevationSnap = 0;
  double mElevationSnapStep = 1.0;
  AcDbObjectId mStartFaultStyle;
  AcDbObjectId mMidFaultStyle;
  AcDbObjectId mEndFaultStyle;
  CString mEntityCaptions[kEntityCaptionCount];
  int mSavedSettingsVersion = 0;
};

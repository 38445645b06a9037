#pragma once
// RvDbSettingsSection: the section module's settings of one drawing, owned by the style tree's line
// folder under "Section_Settings". It names the default style of every style type of the module, holds
// the name templates of new sample lines, section views and sample-line groups, the defaults that a new
// section source takes by its kind (manual, by relief surface, by corridor design section), the update
// switches of sections and views and the marker and label styles of section views. Every value is filed
// by its key (the keys, letter for letter, are the stored format; see RvDbSettings), then the class
// version.
#include "RvDbSettings.h"
#include "RvScTypes.h"

class RvDbSettingsSection : public RvDbSettings {
public:
  ACRX_DECLARE_MEMBERS(RvDbSettingsSection);

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  // The generation of defaults that upgradeDefault brings an object to.
  static constexpr int kCurrentSettingsVersion = 3;
  static constexpr int kStyleCount = 17;

  // The database is not consulted. No style is named yet; the name templates, the switches and the
  // source defaults hold the values of createDefault, the saved settings version 0.
  explicit RvDbSettingsSection(AcDbDatabase* database = nullptr);
  // Every setting, the saved settings version included; the registrations stay each object's own.
  RvDbSettingsSection(const RvDbSettingsSection& other);
  RvDbSettingsSection& operator=(const RvDbSettingsSection& other);
  ~RvDbSettingsSection() override = default;

  // The default style of one of the types 15, 21, 31, 51, 52, 53, 55, 65, 70, 81-85, 91-93; null for
  // any other type, which the setter ignores.
  AcDbObjectId styleId(RvSc::StyleType type) const;
  void setStyleId(RvSc::StyleType type, const AcDbObjectId& id);

  // ---- update switches ----
  bool updateSectionOnUpdateDrawing() const;
  void setUpdateSectionOnUpdateDrawing(bool value);
  bool updateSectionSurface() const;
  void setUpdateSectionSurface(bool value);
  bool updateViewOnRegenAll() const;
  void setUpdateViewOnRegenAll(bool value);
  bool updateViewProjection() const;
  void setUpdateViewProjection(bool value);
  bool updateViewAlignment() const;
  void setUpdateViewAlignment(bool value);
  bool autoCreateSection() const;
  void setAutoCreateSection(bool value);

  // ---- name templates (label-field texts) ----
  CString sampleLineNameContent() const;
  void setSampleLineNameContent(const CString& value);
  CString sectionViewNameContent() const;
  void setSectionViewNameContent(const CString& value);
  CString sampleGroupNameContent() const;
  void setSampleGroupNameContent(const CString& value);

  // ---- manual source: its style and label set are the default section style and label set ----
  CString sourceManual_NameContent() const;
  void setSourceManual_NameContent(const CString& value);
  CString sourceManual_Layer() const;
  void setSourceManual_Layer(const CString& value);
  AcDbObjectId sourceManual_Style() const;
  void setSourceManual_Style(const AcDbObjectId& id);
  AcDbObjectId sourceManual_LabelSet() const;
  void setSourceManual_LabelSet(const AcDbObjectId& id);
  int sourceManual_ShowTooltip() const;
  void setSourceManual_ShowTooltip(int value);

  // ---- source by relief surface ----
  CString sourceRelief_NameContent() const;
  void setSourceRelief_NameContent(const CString& value);
  CString sourceRelief_Layer() const;
  void setSourceRelief_Layer(const CString& value);
  AcDbObjectId sourceRelief_Style() const;
  void setSourceRelief_Style(const AcDbObjectId& id);
  AcDbObjectId sourceRelief_LabelSet() const;
  void setSourceRelief_LabelSet(const AcDbObjectId& id);
  int sourceRelief_ShowTooltip() const;
  void setSourceRelief_ShowTooltip(int value);
  int sourceRelief_AddThisAlignPoint() const;
  void setSourceRelief_AddThisAlignPoint(int value);
  int sourceRelief_MarkPointType() const;
  void setSourceRelief_MarkPointType(int value);
  int sourceRelief_OutBorderMode() const;
  void setSourceRelief_OutBorderMode(int value);
  double sourceRelief_OutBorderElevation() const;
  void setSourceRelief_OutBorderElevation(double value);
  int sourceRelief_CleanupByGrade() const;
  void setSourceRelief_CleanupByGrade(int value);
  int sourceRelief_CleanupByOffset() const;
  void setSourceRelief_CleanupByOffset(int value);
  double sourceRelief_CleanupGradeValue() const;
  void setSourceRelief_CleanupGradeValue(double value);
  double sourceRelief_CleanupOffsetValue() const;
  void setSourceRelief_CleanupOffsetValue(double value);
  int sourceRelief_RoundElevation() const;
  void setSourceRelief_RoundElevation(int value);
  int sourceRelief_PrecitionElevation() const;
  void setSourceRelief_PrecitionElevation(int value);
  int sourceRelief_UpdateOnlyInterpolation() const;
  void setSourceRelief_UpdateOnlyInterpolation(int value);
  int sourceRelief_AutoUpdate() const;
  void setSourceRelief_AutoUpdate(int value);

  // ---- source by corridor design section ----
  CString sourceRedSection_NameContent() const;
  void setSourceRedSection_NameContent(const CString& value);
  CString sourceRedSection_Layer() const;
  void setSourceRedSection_Layer(const CString& value);
  AcDbObjectId sourceRedSection_Style() const;
  void setSourceRedSection_Style(const AcDbObjectId& id);
  AcDbObjectId sourceRedSection_LabelSet() const;
  void setSourceRedSection_LabelSet(const AcDbObjectId& id);
  int sourceRedSection_ShowTooltip() const;
  void setSourceRedSection_ShowTooltip(int value);
  int sourceRedSection_AdditionalCondition() const;
  void setSourceRedSection_AdditionalCondition(int value);
  int sourceRedSection_AutoUpdate() const;
  void setSourceRedSection_AutoUpdate(int value);

  // ---- section views ----
  AcDbObjectId viewLabelStyleOEOnSection() const;
  void setViewLabelStyleOEOnSection(const AcDbObjectId& id);
  AcDbObjectId viewMarkerStyleOE() const;
  void setViewMarkerStyleOE(const AcDbObjectId& id);
  AcDbObjectId viewMarkerStyleOEOnSection() const;
  void setViewMarkerStyleOEOnSection(const AcDbObjectId& id);

  // The generation of defaults the object was last brought to (0 for a drawing that predates it).
  int savedSettingsVersion() const;

  // Every setting its default: the styles the standards of the drawing's style branch (null where a
  // node has none), the fixed values, the name templates built again. Creates nothing in the drawing.
  void createDefault(AcDbDatabase* database) override;
  // Completes an object of an older generation step by step (0 to 1 the label defaults, to 2 the
  // source defaults, to 3 the label style on sections) and records the current generation, also over
  // a newer one, which keeps its values.
  void upgradeDefault(AcDbDatabase* database);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A class version above 1 is refused with eMakeMeProxy (301) before any value changes; keys the
  // object does not know are skipped and keys the record lacks keep their values.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  void registerValues();
  void assign(const RvDbSettingsSection& other);
  void fillNameTemplates();
  void fillSwitches();
  void fillManualSource();
  void fillReliefSource(AcDbDatabase* database);
  void fillDesignSource(AcDbDatabase* database);
  void fillViewLabels(AcDbDatabase* database);
  template <class T>
  T readValue(const T& member) const {
    assertReadEnabled();
    return member;
  }
  template <class T>
  void writeValue(T& member, const T& value) {
    assertWriteEnabled();
    member = value;
  }

  AcDbObjectId mStyles[kStyleCount];
  int mUpdateSectionOnRegenAll = 0;
  int mUpdateSectionSurface = 1;
  int mUpdateViewOnRegenAll = 0;
  int mUpdateViewProjection = 1;
  int mUpdateViewAlignment = 1;
  int mAutoCreateSection = 0;
  CString mSampleLineNameContent;
  CString mSectionViewNameContent;
  CString mSampleGroupNameContent;
  CString mManualNameContent;
  CString mManualLayer;
  int mManualShowTooltip = 1;
  CString mReliefNameContent;
  CString mReliefLayer;
  AcDbObjectId mReliefStyle;
  AcDbObjectId mReliefLabelSet;
  int mReliefShowTooltip = 1;
  int mReliefAddThisAlignPoint = 1;
  int mReliefMarkPointType = 0;
  int mReliefOutBorderMode = 2;
  double mReliefOutBorderElevation = 0.0;
  int mReliefCleanupByGrade = 0;
  int mReliefCleanupByOffset = 0;
  double mReliefCleanupGradeValue = 0.1;
  double mReliefCleanupOffsetValue = 0.5;
  int mReliefRoundElevation = 0;
  int mReliefPrecitionElevation = 2;
  int mReliefUpdateOnlyInterpolation = 0;
  int mReliefAutoUpdate = 0;
  CString mDesignNameContent;
  CString mDesignLayer;
  AcDbObjectId mDesignStyle;
  AcDbObjectId mDesignLabelSet;
  int mDesignShowTooltip = 1;
  int mDesignAdditionalCondition = 0;
  int mDesignAutoUpdate = 0;
  AcDbObjectId mViewLabelStyleOEOnSection;
  AcDbObjectId mViewMarkerStyleOE;
  AcDbObjectId mViewMarkerStyleOEOnSection;
  int mSavedSettingsVersion = 0;
};

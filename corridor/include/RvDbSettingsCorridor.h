#pragma once
// RvDbSettingsCorridor: the corridor settings of a drawing, owned by the style tree node "Corridor_root"
// under "Corridor_Settings". Tooltip switches and templates, the automatic-update switch, the default
// assembly style and code style set, the value formats of the module's text conversions, layer names,
// the subassembly name template, surface name parts, the target search distances, the scale types by
// which section views scale hatches, label texts and line types (RvCr::ScaleType) and the look of
// transient graphics. Every value is filed by its key (the keys, letter for letter and with their old
// misspellings, are the stored format; see RvDbSettings), then the class version.
#include "RvCrTypes.h"
#include "RvDbSettings.h"
#include "RvStValueTypes.h"
#include "afxdisp.h"

class RvDbRedSection;
class RvDbSubassembly;
class RvStFeatureData;
class RvStValue;

class RvDbSettingsCorridor : public RvDbSettings {
public:
  ACRX_DECLARE_MEMBERS(RvDbSettingsCorridor);

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 7;
  static constexpr int kValueCount = 42;

  // The switches and numbers start at the values createDefault gives them; texts are empty and ids
  // null until createDefault or a reader fills them.
  explicit RvDbSettingsCorridor(AcDbDatabase* database = nullptr);
  // Every value; the registrations stay each object's own.
  RvDbSettingsCorridor(const RvDbSettingsCorridor& other);
  RvDbSettingsCorridor& operator=(const RvDbSettingsCorridor& other);
  ~RvDbSettingsCorridor() override;

  int showSubassemblyTooltip() const;
  void setShowSubassemblyTooltip(int value);
  int showRedSectionTooltip() const;
  void setShowRedSectionTooltip(int value);
  int updateAutomatically() const;
  void setUpdateAutomatically(int value);
  int numMaxSubassemblyStrings() const;
  // Stores the absolute value.
  void setNumMaxSubassemblyStrings(int value);
  int numMaxRedSectionStrings() const;
  // Stores the absolute value.
  void setNumMaxRedSectionStrings(int value);
  int showSubassemblyGripPoints() const;
  void setShowSubassemblyGripPoints(int value);
  int showRedSectionGripPoints() const;
  void setShowRedSectionGripPoints(int value);
  double targetOffsetMaxDistanceLeft() const;
  void setTargetOffsetMaxDistanceLeft(double value);
  double targetOffsetMaxDistanceRight() const;
  void setTargetOffsetMaxDistanceRight(double value);
  int scaleTypeHatch() const;
  void setScaleTypeHatch(int type);
  int scaleTypeLine() const;
  void setScaleTypeLine(int type);
  int scaleTypeLabel() const;
  void setScaleTypeLabel(int type);
  int transientCorridorBorderShowType() const;
  void setTransientCorridorBorerShowType(int value);
  int transientCorridorBorderColor() const;
  void setTransientCorridorBorderColor(int value);
  int transientCorridorBorderWeight() const;
  void setTransientCorridorBorderWeight(int value);
  int transientSampleLineShow() const;
  void setTransientSampleLineShow(int value);
  int transientSampleLineColor() const;
  void setTransientSampleLineColor(int value);
  int transientSampleLineWeight() const;
  void setTransientSampleLineWeight(int value);
  int deleteRealSurfaceWithSufrfaceDescription() const;
  void setDeleteRealSurfaceWithSufrfaceDescription(int value);
  int deleteRealSurfaceWithSufrfaceDescriptionEdit() const;
  void setDeleteRealSurfaceWithSufrfaceDescriptionEdit(int value);
  CString subassemblyNameContent() const;
  void setSubassemblyNameContent(const CString& value);
  CString surfaceNamePrefix() const;
  void setSurfaceNamePrefix(const CString& value);
  CString surfaceNameSeparator() const;
  void setSurfaceNameSeparator(const CString& value);
  CString subassemblyTooltipContent() const;
  void setSubassemblyTooltipContent(const CString& value);
  CString redSectionTooltipContent() const;
  void setRedSectionTooltipContent(const CString& value);

  // Read and changed without the open checks (no undo record, no modification mark). Only 0 and 2 are
  // taken (answer 1); any other value is refused with 0.
  int surfaceCalculationExtrapolateType() const;
  int setSurfaceCalculationExtrapolateType(int type);

  // Type 15 the default code style set, 51 the default assembly style; null for other types, which the
  // setter ignores.
  AcDbObjectId styleId(RvCr::StyleType type) const;
  void setStyleId(RvCr::StyleType type, const AcDbObjectId& id);
  // Types 0 and 1 the assembly layer, 2 the design-section layer; empty for others, which the setter
  // ignores. The setter changes the value without the open check.
  CString layerName(RvCr::ObjectType type) const;
  void setLayerName(RvCr::ObjectType type, const CString& name);
  // The format of a value kind; empty for the volume and every kind without a setting, which the setter
  // ignores.
  CString valueFormat(RvSt::ValueType type) const;
  void setValueFormat(RvSt::ValueType type, const CString& format);

  void createDefault(AcDbDatabase* database) override;
  // Every value its default; the default styles from the drawing's style tree (null when missing).
  void setDefaultVersion1(AcDbDatabase* database);
  // Marks the object modified; nothing changes.
  void upgradeDefault(AcDbDatabase* database);

  // The default of both tooltip contents.
  static CString defaultTooltipContent();
  // The default subassembly name template.
  static CString defaultSubassemblyNameContent();

  // A name for a new subassembly of the assembly from the name template: the library item name, the
  // kind's display name and the side ("Серединный" when empty) put in, the counter raised from 1 while
  // another subassembly of the assembly bears the name (up to 100, and not when the template ignores
  // the counter).
  CString formatSubassemblyName(const CString& libraryItemName, const CString& typeName, const CString& side,
                                const AcDbObjectId& assemblyId) const;
  // The tooltip of the point or link a graphics marker of the subassembly's last drawing stands for;
  // empty for an unknown marker or another element kind.
  CString formatSubassemblyTooltip(RvDbSubassembly* subassembly, int marker) const;
  // The same for a design section: its element of the marker in the applied subassembly of the marker's
  // subassembly entity, or "<Нет>" for the names and the combined element when the marker has none.
  CString formatRedSectionTooltip(RvDbRedSection* section, int marker) const;

  // The fields of the name template (first) and of the tooltips, appended to an emptied provider whose
  // value function becomes layout_FeatureGetValue.
  void connectToViewNameData(RvStFeatureData& data) const;
  void connectToSubassemblyTooltipData(RvStFeatureData& data) const;
  void connectToRedSectionTooltipData(RvStFeatureData& data) const;
  // The current value of a template field (the counter as an integer, the others as text); another name
  // leaves the variant. Always 1.
  static int layout_FeatureGetValue(const CString& name, COleVariant& value, const RvStValue* format);

  // The values of the template fields that layout_FeatureGetValue answers, held once for the process (the
  // host runs the object model on one thread); the format operations expand their templates with fields
  // of their own and leave these alone.
  struct TemplateFields {
    CString typeName, libraryName, side, subassemblyName, description, elementKind, codes, layer, codeStyleSet;
    int counter = 0;
  };
  static TemplateFields template_fields;

  // The version the last reader found; the current version for an object not read.
  Adesk::UInt32 version() const { return mVersion; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  void registerAll();
  // The member holding the format of a value kind; null for kinds without a setting.
  const CString* formatSlot(int type) const;
  void copyValues(const RvDbSettingsCorridor& other);

  Adesk::UInt32 mVersion = kCurrentVersionNumber;
  int mShowSubassemblyTooltip = 1;
  int mShowRedSectionTooltip = 1;
  CString mSubassemblyTooltipContent;
  CString mRedSectionTooltipContent;
  int mUpdateAutomatically = 1;
  AcDbObjectId mAssemblyStyle;
  AcDbObjectId mAssemblyStyleSet;
  CString mFormatDouble, mFormatDistance, mFormatInteger, mFormatString, mFormatCoordinate, mFormatElevation,
      mFormatAngle, mFormatDirection, mFormatArea, mFormatGrade, mFormatStation, mFormatSlope;
  CString mLayerAssembly;
  CString mLayerRedSection;
  CString mSubassemblyNameContent;
  int mDeleteRealSurface = 1;
  int mDeleteRealSurfaceEdit = 1;
  int mNumMaxSubassemblyStrings = 2;
  int mNumMaxRedSectionStrings = 2;
  int mShowSubassemblyGripPoints = 1;
  int mShowRedSectionGripPoints = 1;
  int mHatchScaleType = RvCr::kScaleNone;
  int mLabelScaleType = RvCr::kScaleNone;
  int mLineScaleType = RvCr::kScaleNone;
  CString mSurfacePrefix;
  CString mSurfaceSeparator;
  double mTargetLeft = 100.0;
  double mTargetRight = 100.0;
  int mSurfaceExtrapolateType = 2;
  int mBorderShowType = 1;
  int mBorderColor = 1;
  int mBorderWeight = 60;
  int mSampleLineShow = 1;
  int mSampleLineColor = 5;
  int mSampleLineWeight = 60;
};

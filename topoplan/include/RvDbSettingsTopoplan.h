#pragma once
// RvDbSettingsTopoplan: the settings of the topographic objects proper in a drawing: the layer and the
// default style of new 2D slopes. The values travel by key in the named part of the settings base; the
// class adds only its version. The object lives in the style tree's "Topoplan" node under
// "Topoplan_Settings".
#include "RvDbSettings.h"
#include "dbid.h"

class RvDbSettingsTopoplan : public RvDbSettings {
public:
  ACRX_DECLARE_MEMBERS(RvDbSettingsTopoplan);
  static const ACHAR* className() { return u"RvDbSettingsTopoplan"; }

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  static constexpr int kCurrentSettingsVersion = 1;

  // Every value empty, null or 0; the drawing is not used.
  explicit RvDbSettingsTopoplan(AcDbDatabase* database = nullptr);
  // Copies the values and registers the copy's own members.
  RvDbSettingsTopoplan(const RvDbSettingsTopoplan& other);
  RvDbSettingsTopoplan& operator=(const RvDbSettingsTopoplan& other);
  ~RvDbSettingsTopoplan() override = default;

  // The slope layer for object kind 30; "0" for any other kind, whose setter changes nothing.
  CString layerName(int objectType) const;
  void setLayerName(int objectType, const CString& name);
  // The slope style for style kind 120; the null id for any other kind, whose setter changes nothing.
  AcDbObjectId styleId(int styleType) const;
  void setStyleId(int styleType, const AcDbObjectId& id);
  int savedSettingsVersion() const;

  // The slope layer "А_2D_ОТКОС" (a Cyrillic first letter) and the "Стандартный" slope style of the
  // drawing (null when missing).
  void createDefault(AcDbDatabase* database) override;
  // Raises an older saved settings version to the current one; a newer one is left alone.
  void upgradeDefault(AcDbDatabase* database);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  void registerValues();

  CString mLayerName;
  AcDbObjectId mSlopeStyle;
  int mSavedSettingsVersion = 0;
};

#pragma once
// RvDbSettingsCivil: the site-plan settings of a drawing, one per drawing under the key "Civil_Settings" of
// the site-plan style branch: whether stations are written in the station format, the layer and the
// default table style of each of the three lists, and the version of the settings as last stamped. Every
// value travels by its name in the named part of the settings base (unknown names are skipped, missing
// ones keep their constructed values); the class adds only its own version.
#include "RvCvTypes.h"
#include "RvDbSettings.h"
#include "dbid.h"

class RvDbSettingsCivil : public RvDbSettings {
public:
  ACRX_DECLARE_MEMBERS(RvDbSettingsCivil);

  // The filing version of the class, and the version of the settings' contents.
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  static constexpr int kCurrentSettingsVersion = 1;

  // Every value as constructed: the flag 0, empty layer names, null styles, saved version 0. The drawing is
  // not used.
  explicit RvDbSettingsCivil(AcDbDatabase* database = nullptr);
  RvDbSettingsCivil(const RvDbSettingsCivil& other);
  // Copies the eight values; the registrations stay those of this object.
  RvDbSettingsCivil& operator=(const RvDbSettingsCivil& other);
  ~RvDbSettingsCivil() override = default;

  int useStationFormatForDistance() const;
  void setUseStationFormatForDistance(int value);
  // Object kinds 20-22 (the lists); "0" for any other kind, whose setter changes nothing.
  CString layerName(RvCv::ObjectType type) const;
  void setLayerName(RvCv::ObjectType type, const CString& name);
  // Style kinds 41-43; the null id for any other kind, whose setter changes nothing.
  AcDbObjectId styleId(RvCv::StyleType type) const;
  void setStyleId(RvCv::StyleType type, const AcDbObjectId& id);
  int savedSettingsVersion() const;

  // The flag 0, the lists' layer names, the "Стандартный" style of each list-style node of the working
  // drawing (null where the node is missing) and the current settings version.
  void createDefault(AcDbDatabase* database) override;
  // Stamps the current settings version.
  void upgradeDefault(AcDbDatabase* database);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  static constexpr int kListCount = 3;
  CString* layerSlot(RvCv::ObjectType type);
  AcDbObjectId* styleSlot(RvCv::StyleType type);

  int mUseStationFormatForDistance = 0;
  CString mLayerNames[kListCount];
  AcDbObjectId mStyleIds[kListCount];
  int mSavedSettingsVersion = 0;
};

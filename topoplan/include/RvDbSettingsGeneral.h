#pragma once
// RvDbSettingsGeneral: the settings of the topoplan module's general objects in a drawing: the layer new
// general labels and general lists go on, the default label, marker and table style of each kind, and
// whether distances are shown as stations. Every value travels by its key in the named part of the
// settings base, so that drawings with more or fewer keys still read; the class adds only its version.
// The object lives in the style tree's "General" node under "General_Settings".
#include "RvDbSettings.h"
#include "dbid.h"

class RvDbSettingsGeneral : public RvDbSettings {
public:
  ACRX_DECLARE_MEMBERS(RvDbSettingsGeneral);
  static const ACHAR* className() { return u"RvDbSettingsGeneral"; }

  // The version of the class's own part.
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  // The version of the defaults a drawing was last given.
  static constexpr int kCurrentSettingsVersion = 5;

  static constexpr int kLabelLayerCount = 3;  // object kinds 11 .. 13
  static constexpr int kLabelStyleCount = 6;  // style kinds 31 .. 36
  static constexpr int kTableCount = 11;      // object kinds 20 .. 29 and 40, style kinds 41 .. 48, 73, 74, 81

  // Every value empty, null or 0; the drawing is not used.
  explicit RvDbSettingsGeneral(AcDbDatabase* database = nullptr);
  // Copies every value and registers the copy's own members, so that the copy files what it holds.
  RvDbSettingsGeneral(const RvDbSettingsGeneral& other);
  // Copies every value; the registrations stay those of this object.
  RvDbSettingsGeneral& operator=(const RvDbSettingsGeneral& other);
  ~RvDbSettingsGeneral() override = default;

  // Object kinds 11 .. 13, 20 .. 29 and 40; "0" for any other kind, whose setter changes nothing.
  CString layerName(int objectType) const;
  void setLayerName(int objectType, const CString& name);
  // Style kinds 21, 31 .. 36, 41 .. 48, 73, 74 and 81; the null id for any other kind, whose setter
  // changes nothing.
  AcDbObjectId styleId(int styleType) const;
  void setStyleId(int styleType, const AcDbObjectId& id);

  AcDbObjectId generalLabelStyleEntitySOFixed() const;
  void setGeneralLabelStyleEntitySOFixed(const AcDbObjectId& id);
  AcDbObjectId generalMarkerStyleEntitySO() const;
  void setGeneralMarkerStyleEntitySO(const AcDbObjectId& id);
  AcDbObjectId generalMarkerStyleEntitySOFixed() const;
  void setGeneralMarkerStyleEntitySOFixed(const AcDbObjectId& id);
  AcDbObjectId generalMarkerStyleEntityPointOn() const;
  void setGeneralMarkerStyleEntityPointOn(const AcDbObjectId& id);
  int useStationFormatForDistance() const;
  // Writes only a value that differs.
  void setUseStationFormatForDistance(int use);
  int savedSettingsVersion() const;

  // The default layers and the "Стандартный" style of each kind's node in the drawing (null where the
  // node or the style is missing); the intersection list's style and the point-on marker stay as they are.
  void createDefault(AcDbDatabase* database) override;
  // Gives an older object the defaults of the settings versions after its own and raises it to the
  // current one; the label layers and label styles stay. An object of a newer version is left alone.
  void upgradeDefault(AcDbDatabase* database);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  void registerValues();
  void copyValues(const RvDbSettingsGeneral& other);
  CString* layerSlot(int objectType);
  AcDbObjectId* styleSlot(int styleType);
  // The default layer and the standard table style of the list at the index of the table group.
  void setTableDefault(int index, AcDbDatabase* database);

  CString mLabelLayers[kLabelLayerCount];
  AcDbObjectId mMarkerStyle;
  AcDbObjectId mLabelStyles[kLabelStyleCount];
  AcDbObjectId mLabelStyleSOFixed;
  AcDbObjectId mMarkerStyleSO;
  AcDbObjectId mMarkerStyleSOFixed;
  AcDbObjectId mMarkerStylePointOn;
  int mUseStationFormatForDistance = 0;
  CString mTableLayers[kTableCount];
  AcDbObjectId mTableStyles[kTableCount];
  int mSavedSettingsVersion = 0;
};

#pragma once
// RvDbSettingsNetwork: the piping settings of a drawing, one per drawing under the key "Network_Settings"
// of the module folder of the style tree: the layers network labels and network tables are placed on,
// the label and table styles they take by default, and the version of the defaults last filled in. Every
// value travels by its name in the named part of the settings base (unknown names are skipped, missing
// ones keep their values); the class adds only its own version.
//
// The layer, style and tooltip readers check that the object is open for read (the label and station
// readers do not); every writer checks that it is open for write, so that each change is recorded for undo.
#include "RvDbSettings.h"
#include "RvNtStyleTypes.h"
#include "dbid.h"

class RvDbSettingsNetwork : public RvDbSettings {
public:
  ACRX_DECLARE_MEMBERS(RvDbSettingsNetwork);

  // The filing version of the class, and the version of the default contents.
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  static constexpr int kCurrentSettingsVersion = 3;

  // Every value as constructed: empty layer names, null styles, settings version 0. The drawing is not
  // used.
  explicit RvDbSettingsNetwork(AcDbDatabase* database = nullptr);
  RvDbSettingsNetwork(const RvDbSettingsNetwork& other);
  // Copies the 24 values; the registrations stay those of this object.
  RvDbSettingsNetwork& operator=(const RvDbSettingsNetwork& other);
  ~RvDbSettingsNetwork() override = default;

  // The layer of the table kinds 30-32; "0" for any other kind, whose setter changes nothing.
  CString layerName(RvNt::ObjectType type) const;
  void setLayerName(RvNt::ObjectType type, const CString& name);
  // The stored style of the label types 31-35 and table types 51-53 (null when none is stored); for any
  // other type the standard style of that type in the settings' drawing (the working drawing while the
  // settings are in none). The setter changes only the stored types.
  AcDbObjectId styleId(RvNt::StyleType type) const;
  void setStyleId(RvNt::StyleType type, const AcDbObjectId& id);
  // The layer and style of an operation 0-10 that adds labels; "" and the null id for another code,
  // whose setters change nothing.
  CString labelLayerName(RvNt::AddLabelNetworkOperationType operation) const;
  void setLabelLayerName(RvNt::AddLabelNetworkOperationType operation, const CString& name);
  AcDbObjectId labelStyleId(RvNt::AddLabelNetworkOperationType operation) const;
  void setLabelStyleId(RvNt::AddLabelNetworkOperationType operation, const AcDbObjectId& id);
  // The styles of station labels along a network: between its ends, at its start and at its end.
  AcDbObjectId networkLabelStyleStationMulti() const;
  void setNetworkLabelStyleStationMulti(const AcDbObjectId& id);
  AcDbObjectId networkLabelStyleStationMultiStart() const;
  void setNetworkLabelStyleStationMultiStart(const AcDbObjectId& id);
  AcDbObjectId networkLabelStyleStationMultiEnd() const;
  void setNetworkLabelStyleStationMultiEnd(const AcDbObjectId& id);
  // Tooltips are not kept: always 0, and the setters change nothing.
  int showTooltip(RvNt::ObjectType type) const;
  void setShowTooltip(RvNt::ObjectType type, int flag);
  int newObjectTooltip(RvNt::ObjectType type) const;
  void setNewObjectTooltip(RvNt::ObjectType type, int flag);
  int savedSettingsVersion() const;

  // The ten layer names, the styles of the drawing's style tree (by name, else the folder's standard
  // style; a folder that does not open leaves its members as they are) and settings version 3. The styles
  // are those of the drawing given (the working drawing when none is given).
  void createDefault(AcDbDatabase* database) override;
  // Settings of version 1 get the elements and wells tables' layers and standard styles, those of a
  // version below 3 the crossings table's; every version ends at 3. The styles are those of the drawing
  // given (the working drawing when none is given).
  void upgradeDefault(AcDbDatabase* database);

  // The named values, then the class version (UInt32 1); a newer class version is refused with 301
  // (eMakeMeProxy) before any value is taken, as is a damaged record.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  static constexpr int kLabelKindCount = 7;
  static constexpr int kTableKindCount = 3;
  void registerValues();
  void copyValues(const RvDbSettingsNetwork& other);
  AcDbDatabase* styledDatabase(AcDbDatabase* database) const;
  CString* tableLayerSlot(RvNt::ObjectType type);
  AcDbObjectId* styleSlot(RvNt::StyleType type);

  // Label layers of type, station, vertex, segment, point-on, casing and crossing labels, then the
  // layers of the elements, wells and crossings tables.
  CString mLabelLayers[kLabelKindCount];
  CString mTableLayers[kTableKindCount];
  // Label styles in the same order, the table styles, then the three multi-station styles.
  AcDbObjectId mLabelStyles[kLabelKindCount];
  AcDbObjectId mTableStyles[kTableKindCount];
  AcDbObjectId mStationMulti;
  AcDbObjectId mStationMultiStart;
  AcDbObjectId mStationMultiEnd;
  int mSavedSettingsVersion = 0;
};

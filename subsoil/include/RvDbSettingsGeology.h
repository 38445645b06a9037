#pragma once
// RvDbSettingsGeology ("Установки геологии"): the geology settings of one drawing, owned by the geology
// node of the style tree under "Geology_Settings". It holds whether tooltips are shown for geology
// objects and for new ones, the default style of every style type, the format string of every value kind
// that geology values are written with and the layer of every geology object type. Every value is filed
// by its key (the keys, letter for letter, are the stored format; see RvDbSettings), then the class
// version.
#include "RvDbSettings.h"
#include "RvGoTypes.h"

class RvDbSettingsGeology : public RvDbSettings {
public:
  ACRX_DECLARE_MEMBERS(RvDbSettingsGeology);

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;
  static constexpr int kTooltipCount = 7;
  static constexpr int kStyleCount = 23;
  static constexpr int kFormatCount = 13;
  static constexpr int kLayerCount = 7;

  // Registers the values; the database is not consulted. No style is named, the formats and layers are
  // empty, every tooltip switch is on.
  explicit RvDbSettingsGeology(AcDbDatabase* database = nullptr);
  // Every value; the registrations stay each object's own.
  RvDbSettingsGeology(const RvDbSettingsGeology& other);
  RvDbSettingsGeology& operator=(const RvDbSettingsGeology& other);
  ~RvDbSettingsGeology() override = default;

  // Object types 3, 5, 6 and 7; 0 for the others, which the setter ignores.
  int showTooltip(RvGo::ObjectType type) const;
  void setShowTooltip(RvGo::ObjectType type, int value);
  // Object types 5, 6 and 7; 0 for the others.
  int newObjectTooltip(RvGo::ObjectType type) const;
  void setNewObjectTooltip(RvGo::ObjectType type, int value);
  // Value kinds 0 to 12; "" for the others, which the setter ignores.
  CString valueFormat(int valueType) const;
  void setValueFormat(int valueType, const CString& format);
  // The 23 style types that have a default style; null for the others (folders, the root), which the
  // setter ignores.
  AcDbObjectId styleId(RvGo::StyleType type) const;
  void setStyleId(RvGo::StyleType type, const AcDbObjectId& id);
  // Object types 1 and 3 to 8; "" for the others, which the setter ignores.
  CString layerName(RvGo::ObjectType type) const;
  void setLayerName(RvGo::ObjectType type, const CString& name);

  // Every switch on, each style the standard entry of its folder (null where the folder has none), the
  // formats the value kinds' defaults, the fixed layer names. Creates nothing in the drawing.
  void createDefault(AcDbDatabase* database) override;
  // Fills what settings of older drawings lack: the section's borehole label style and the layer of the
  // section views' labels, each only when it is unset.
  void upgradeDefault(AcDbDatabase* database);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A class version above 2 is refused with eMakeMeProxy (301) before any value changes; keys the
  // object does not know are skipped and keys the record lacks keep their values.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  void registerValues();
  void assign(const RvDbSettingsGeology& other);

  int mTooltips[kTooltipCount] = {1, 1, 1, 1, 1, 1, 1};
  AcDbObjectId mStyles[kStyleCount];
  CString mFormats[kFormatCount];
  CString mLayers[kLayerCount];
};

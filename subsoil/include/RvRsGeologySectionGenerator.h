#pragma once
// RvRsGeologySectionGenerator: draws one kind of label for every borehole of a geological section in a
// view: the borehole heads, the probes, the aquifers, or the element layers (at their top, their
// bottom, or in the middle of the left or the right lithology column). It publishes the values of the
// label being drawn through its label style's feature data; the callbacks answer only while a
// generation runs.
#include "RvGoTypes.h"
#include "RvRsObject.h"
#include "acadstrc.h"
#include "afxstr.h"
#include "dbid.h"
#include "gepnt2d.h"
#include "gevec2d.h"

class AcDbDwgFiler;
class AcGiWorldDraw;
class COleVariant;
class RvDbBaseView;
class RvDbGeologySection;
class RvDbLabelStyle;
class RvRsLabelEntity;
class RvStValue;

class RvRsGeologySectionGenerator : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  enum GeneratorType : Adesk::UInt8 {
    kBorehole = 0,
    kProbe = 1,
    kAquifer = 2,
    kElementLeft = 3,
    kElementUpper = 4,
    kElementBottom = 5,
    kElementRight = 6,
  };
  // The anchors the kinds publish.
  static constexpr unsigned kLocationProbe = 60;
  static constexpr unsigned kLocationAquifer = 70;
  static constexpr unsigned kLocationBorehole = 80;
  static constexpr unsigned kLocationElement = 90;
  static constexpr unsigned kLocationElementLeader = 91;

  // The values of the label being drawn, which a generation fills just before each label draws and the
  // callbacks read; each generation has its own.
  struct LayoutData;

  explicit RvRsGeologySectionGenerator(AcDbObject* owner = nullptr);
  RvRsGeologySectionGenerator(const RvRsGeologySectionGenerator& other);
  ~RvRsGeologySectionGenerator() override;
  RvRsGeologySectionGenerator& operator=(const RvRsGeologySectionGenerator& other);

  GeneratorType generatorType() const;
  void setGeneratorType(GeneratorType type, const AcDbObjectId& labelStyle);
  AcDbObjectId labelStyle() const;
  void setLabelStyle(const AcDbObjectId& id);

  // Empties the style's feature data and installs the callbacks unbound (they answer as outside a
  // generation until the generation binds them to its context), and the values of the kind; a kind above 6
  // connects nothing.
  void connectToLabelStyle(RvDbLabelStyle* style) const;
  static void connectToLabelStyleBorehole(RvDbLabelStyle* style);
  static void connectToLabelStyleProbe(RvDbLabelStyle* style);
  static void connectToLabelStyleAquifer(RvDbLabelStyle* style);
  static void connectToLabelStyleElement(RvDbLabelStyle* style);
  static void disconnectFromLabelStyle(RvDbLabelStyle* style);

  // Every label of the kind for the section's boreholes in the view.
  void generateLabels(AcGiWorldDraw* worldDraw, RvDbGeologySection* section, RvDbBaseView* view) const;

  // The label layout's questions while a generation runs, of its context: 1 with the value or point, 0
  // otherwise (no generation running, a name or code the kind does not publish).
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned code, AcGePoint2d& point,
                                       const RvRsLabelEntity* label);
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version gives 301; a damaged record leaves the generator as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  struct Walk;
  void generateKind(AcGiWorldDraw* worldDraw, RvDbGeologySection* section, RvDbBaseView* view,
                    LayoutData& context) const;

  Adesk::UInt8 mType = kBorehole;
  AcDbObjectId mLabelStyle;
};

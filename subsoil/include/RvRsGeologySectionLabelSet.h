#pragma once
// The labels of a geological section: point labels placed at a station and elevation of the section,
// each naming the engineering-geological element found there, owned by the section's label set. The set
// files its labels with the section, draws them in the view being drawn and draws the borehole labels of
// the section's generators.
#include <memory>
#include <vector>

#include "RvGoTypes.h"
#include "RvRsGeologySectionGenerator.h"
#include "RvRsLabel.h"
#include "geintarr.h"
#include "gepnt2d.h"

class AcGiWorldDraw;
class COleVariant;
class RvDbBaseView;
class RvDbGeologySection;
class RvDbLabelStyle;
class RvRsLabelEntity;
class RvStValue;

class RvRsGeologySectionLabel : public RvRsLabel {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  explicit RvRsGeologySectionLabel(AcDbObject* owner = nullptr);
  RvRsGeologySectionLabel(const RvRsGeologySectionLabel& other);
  ~RvRsGeologySectionLabel() override;
  RvRsGeologySectionLabel& operator=(const RvRsGeologySectionLabel& other);

  RvGo::StyleType type() const;
  // Only the point label kind is taken; any other leaves the label unchanged.
  void setType(RvGo::StyleType type);
  AcGePoint2d positionSE() const;
  void setPositionSE(const AcGePoint2d& position);
  AcGePoint2d positionSEoffset() const;
  void setPositionSEoffset(const AcGePoint2d& position);

  void drawLabel(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style, AcDbEntity* labelled) const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  Adesk::UInt8 mType = RvGo::kStyleSectionViewLabelPoint;
  AcGePoint2d mPositionSE;
  AcGePoint2d mPositionSEoffset;
};

class RvRsGeologySectionLabelSet : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  static constexpr unsigned kLocationElement = 90;
  static constexpr unsigned kLocationElementOffset = 91;

  // What a point label draws from: the view, the section and the label being drawn. Each drawing of the
  // set makes its own.
  struct LayoutData {
    const RvDbBaseView* view = nullptr;
    const RvDbGeologySection* section = nullptr;
    const RvRsGeologySectionLabel* label = nullptr;
  };

  explicit RvRsGeologySectionLabelSet(AcDbObject* owner = nullptr);
  // The record part and a copy of every label, owned by the copy.
  RvRsGeologySectionLabelSet(const RvRsGeologySectionLabelSet& other);
  ~RvRsGeologySectionLabelSet() override;
  RvRsGeologySectionLabelSet& operator=(const RvRsGeologySectionLabelSet& other);
  void setOwnerDbObject(AcDbObject* owner) override;

  int labelCount() const;
  // Null for an index outside the list.
  RvRsGeologySectionLabel* labelAt(int index) const;
  // The set takes the label and makes its owner the label's owner.
  void labelAppend(RvRsGeologySectionLabel* label);
  // An index outside the list changes nothing.
  void labelRemoveAt(int index);
  void labelRemoveAll();

  // The visible labels that lie inside the view's station-elevation range, label i with the selection
  // marker -1 - i; the index list is not used.
  void generateLabels(AcGiWorldDraw* worldDraw, RvDbGeologySection* section, RvDbBaseView* view,
                      const AcGeIntArray* indexes) const;
  void drawAll(AcGiWorldDraw* worldDraw, RvDbGeologySection* section, RvDbBaseView* view, AcDbObject* profile) const;

  // The callbacks are unbound (they answer as outside a drawing until the label's drawing binds them).
  static void connectToLabelStylePoint(RvDbLabelStyle* style);
  static void disconnectFromLabelStyle(RvDbLabelStyle* style);
  // The layout's questions while a point label draws, of its context: 1 with the value or point, 0
  // otherwise (no context: no label is drawn).
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned code, AcGePoint2d& point,
                                       const RvRsLabelEntity* label);
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);

  // The generator labels of the section's boreholes: the heads in the borehole label style of the
  // section's own style (the id is not used), the others in the given style.
  void drawGeneratorSectionBorehole(AcGiWorldDraw* worldDraw, RvDbGeologySection* section, RvDbBaseView* view,
                                    const AcDbObjectId& styleId) const;
  void drawGeneratorSectionProbe(AcGiWorldDraw* worldDraw, RvDbGeologySection* section, RvDbBaseView* view,
                                 const AcDbObjectId& styleId) const;
  void drawGeneratorSectionAquifer(AcGiWorldDraw* worldDraw, RvDbGeologySection* section, RvDbBaseView* view,
                                   const AcDbObjectId& styleId) const;
  void drawGeneratorSectionElement(AcGiWorldDraw* worldDraw, RvDbGeologySection* section, RvDbBaseView* view,
                                   const AcDbObjectId& styleId, RvRsGeologySectionGenerator::GeneratorType kind) const;
  void drawGeneratorSectionElementUpper(AcGiWorldDraw* worldDraw, RvDbGeologySection* section, RvDbBaseView* view,
                                        const AcDbObjectId& styleId) const;
  void drawGeneratorSectionElementBottom(AcGiWorldDraw* worldDraw, RvDbGeologySection* section, RvDbBaseView* view,
                                         const AcDbObjectId& styleId) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version gives 301; a refused record leaves the labels as they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  void drawGenerator(AcGiWorldDraw* worldDraw, RvDbGeologySection* section, RvDbBaseView* view,
                     const AcDbObjectId& styleId, RvRsGeologySectionGenerator::GeneratorType kind) const;

  std::vector<std::unique_ptr<RvRsGeologySectionLabel>> mLabels;
};

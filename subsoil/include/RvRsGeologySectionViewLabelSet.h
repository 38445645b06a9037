#pragma once
// The view labels of a geology section view as the view keeps them: RvRsGeologySectionViewLabelSet holds
// the ids of its label entities (their order gives the label indices of the view's sub-entities) and,
// read from drawings of the older form, the labels kept as records inside the view
// (RvRsGeologySectionViewLabel), which the drawing load turns into label entities.
#include <memory>
#include <vector>

#include "RvRsLabel.h"
#include "RvRsObject.h"
#include "dbidar.h"
#include "gepnt2d.h"

class AcGiWorldDraw;
class COleVariant;
class RvDbGeologySectionView;
class RvDbLabelStyle;
class RvRsLabelEntity;
class RvStFeatureData;
class RvStValue;

// A view label of the older form: a label record at a (station, elevation) of its view.
class RvRsGeologySectionViewLabel : public RvRsLabel {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  static constexpr Adesk::UInt8 kTypePoint = 73;

  explicit RvRsGeologySectionViewLabel(AcDbObject* owner = nullptr);
  RvRsGeologySectionViewLabel(const RvRsGeologySectionViewLabel& other);
  ~RvRsGeologySectionViewLabel() override;
  RvRsGeologySectionViewLabel& operator=(const RvRsGeologySectionViewLabel& other);

  Adesk::UInt8 type() const;
  // Only 73 is taken.
  void setType(Adesk::UInt8 type);
  AcGePoint2d positionSE() const;
  void setPositionSE(const AcGePoint2d& position);

  void drawLabel(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style, AcDbEntity* labelled) const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 1 gives eMakeMeProxy (301); a refused record keeps its fields.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  Adesk::UInt8 mType = kTypePoint;
  AcGePoint2d mPositionSE{0.0, 0.0};
};

class RvRsGeologySectionViewLabelSet : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;
  static constexpr Adesk::UInt32 kLegacyVersion = 1;

  // The view being drawn and a legacy record whose values are asked; both null at start. Legacy records
  // are drawn only by whoever fills the record part first. Each set has its own: its view's drawing
  // records the view in it.
  struct LayoutData {
    const RvDbGeologySectionView* view = nullptr;
    const RvRsGeologySectionViewLabel* label = nullptr;
  };
  LayoutData layout_data;

  explicit RvRsGeologySectionViewLabelSet(AcDbObject* owner = nullptr);
  // The label ids only: no owner, no legacy records.
  RvRsGeologySectionViewLabelSet(const RvRsGeologySectionViewLabelSet& other);
  ~RvRsGeologySectionViewLabelSet() override;
  // removeAll, then the other set's label ids.
  RvRsGeologySectionViewLabelSet& operator=(const RvRsGeologySectionViewLabelSet& other);

  int count() const;
  // The null id outside the list.
  AcDbObjectId at(int index) const;
  void append(const AcDbObjectId& id);
  // Takes the first equal id out of the list; the entity is not touched.
  void remove(const AcDbObjectId& id);
  // Erases the label entity and takes its id out; nothing outside the list.
  void removeAt(int index);
  // Empties both lists and deletes the legacy records; the label entities stay in the drawing.
  void removeAll();
  AcDbObjectIdArray getLabelsArray() const;

  // Legacy records: appended ones take the set's owner.
  void append(RvRsGeologySectionViewLabel* record);
  int countOld() const;
  // Null outside the list.
  RvRsGeologySectionViewLabel* atOld(int index) const;
  void removeAtOld(int index);

  RvDbGeologySectionView* ownerView() const;
  void setOwnerDbObject(AcDbObject* owner) override;
  // Records the owner view in the drawing context.
  void generateLabels(AcGiWorldDraw* worldDraw, AcArray<Adesk::GsMarker>& markers);

  // The vocabulary of the legacy records: the four values and the insertion point, with this set's callbacks
  // bound to the context (none: they answer as outside a drawing).
  static void connectToLabelStylePoint(RvDbLabelStyle* style, const LayoutData* context);
  // The same connected unbound: whoever composes binds layout_data to them with an RvStLayoutBinding.
  void connectToLabelStylePoint(RvDbLabelStyle* style) const { connectToLabelStylePoint(style, nullptr); }
  static void disconnectFromLabelStyle(RvDbLabelStyle* style);
  // The callbacks, of the drawing context: 0 without a context or without its view or record.
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A version above 2 gives eMakeMeProxy (301); version 1 reads legacy records, version 2 label ids; the
  // lists are taken only when the whole record reads.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  AcDbObjectIdArray mLabelIds;
  std::vector<std::unique_ptr<RvRsGeologySectionViewLabel>> mLegacy;
};

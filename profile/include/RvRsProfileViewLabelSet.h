#pragma once
// RvRsProfileViewLabelSet: the ids of a profile view's label entities, a record owned and filed by the
// view. Drawings of the older layout kept the labels inside the view as records; the set reads them
// into a list of legacy records that the drawing load turns into label entities.
#include <memory>
#include <vector>

#include "RvRsObject.h"
#include "RvRsProfileViewLabel.h"
#include "dbfiler.h"
#include "acarray.h"
#include "dbidar.h"

class AcGePoint2d;
class AcGeVector2d;
class AcGiWorldDraw;
class COleVariant;
class RvDbLabelStyle;
class RvDbProfileView;
class RvRsLabelEntity;
class RvStValue;

class RvRsProfileViewLabelSet : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;
  static constexpr Adesk::UInt32 kLegacyRecordsVersion = 1;

  // What the legacy labels would be drawn with: the view of the last generation and a current record.
  // Each set has its own; the legacy callbacks are bound to it.
  struct LayoutData {
    AcDbObject* view = nullptr;
    const RvRsProfileViewLabel* label = nullptr;
  };
  LayoutData layout_data;

  RvRsProfileViewLabelSet() = default;
  // The label ids only; legacy records are not copied.
  RvRsProfileViewLabelSet(const RvRsProfileViewLabelSet& other);
  RvRsProfileViewLabelSet& operator=(const RvRsProfileViewLabelSet& other);
  ~RvRsProfileViewLabelSet() override;

  int count() const;
  AcDbObjectId at(int index) const;  // null outside the list
  AcDbObjectIdArray getLabelsArray() const;
  // Appends the id unless the list holds it already.
  void append(const AcDbObjectId& id);
  // Removes the first occurrence; nothing when absent.
  void remove(const AcDbObjectId& id);
  // Erases the label entity, then drops its id; nothing outside the list.
  void removeAt(int index);
  // Destroys every legacy record and empties both lists.
  void removeAll();
  // The owning object as a profile view; null otherwise.
  RvDbProfileView* ownerView() const;

  int countOld() const;
  // Null outside the list.
  RvRsProfileViewLabel* atOld(int index) const;
  // Takes ownership and gives the record the set's owner.
  void append(RvRsProfileViewLabel* record);
  // Destroys the record at the index; nothing outside the list.
  void removeAtOld(int index);
  // Hands the records over to the caller and empties the legacy list.
  std::vector<std::unique_ptr<RvRsProfileViewLabel>> takeOld();

  void setOwnerDbObject(AcDbObject* owner) override;
  // Records the owner as the view of the legacy drawing context; draws nothing.
  void generateLabels(AcGiWorldDraw* worldDraw, const AcArray<int>& indices);

  // The legacy vocabularies: each empties the feature data of the style's layout, installs this class's
  // callbacks bound to the context (null: nothing is drawn) and declares the values of the matching view
  // label type with their anchors (no default anchor, no expressions).
  static void disconnectFromLabelStyle(RvDbLabelStyle* style);
  static void connectToLabelStyleStationElevation(RvDbLabelStyle* style, const LayoutData* context);
  static void connectToLabelStyleDepth(RvDbLabelStyle* style, const LayoutData* context);
  // The same connected unbound: whoever composes binds layout_data to them with an RvStLayoutBinding.
  void connectToLabelStyleStationElevation(RvDbLabelStyle* style) const {
    connectToLabelStyleStationElevation(style, nullptr);
  }
  void connectToLabelStyleDepth(RvDbLabelStyle* style) const { connectToLabelStyleDepth(style, nullptr); }

  // The legacy callbacks: the values, anchors and direction of the current record of the context in its
  // view, as a view label entity answers them; 0 without a context, a current record or a view.
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version (eMakeMeProxy) or a damaged record leaves the set as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  AcDbObjectIdArray mLabelIds;
  std::vector<std::unique_ptr<RvRsProfileViewLabel>> mOld;
};

#pragma once
// RvRsLabelLayout: the ordered list of a label's components with the label-wide settings and the
// feature data through which the labelled object publishes its values and locations while the label
// is drawn. The layout owns the components, keeps their names unique (case-sensitively), gives new
// ones their kind's next free name, resolves anchors by name, lets the components that named a
// removed one drop their anchor, gives the reference direction and files itself with its components.
#include <memory>
#include <vector>

#include "RvRsLabelEntity.h"
#include "RvRsObject.h"
#include "RvStFeatureData.h"
#include "RvStProperty.h"
#include "afxstr.h"

class RvRsLabelLayout : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 4;

  explicit RvRsLabelLayout(AcDbObject* ownerStyle = nullptr);
  ~RvRsLabelLayout() override;
  // Defaults with no owner style, then the assignment.
  RvRsLabelLayout(const RvRsLabelLayout& other);
  // Settings, flags, view scales and feature data; the components are replaced by clones of the
  // other's. The owner style stays.
  RvRsLabelLayout& operator=(const RvRsLabelLayout& other);

  // The layout, then its settings, then every component in list order.
  void setOwnerDbObject(AcDbObject* owner) override;
  AcDbObject* ownerStyle() const { return mOwnerStyle; }
  // Also the owner object of the layout, its settings and its components.
  void setOwnerStyle(AcDbObject* style);

  RvStPropertyTextStyle& textStyle();
  RvStPropertyBoolean& visibility();
  RvStPropertyEnum& displayMode();
  RvStPropertyBoolean& useScale();
  RvStPropertyLayer& layer();
  RvStPropertyEnum& orientationReference();
  RvStPropertyBoolean& planReadableText();
  RvStPropertyDouble& planReadableBias();
  RvStPropertyBoolean& planReadableFlip();
  RvStPropertyEnum& forceInsertionType();
  RvStPropertyBoolean& forceInsideCurve();
  RvStFeatureData& featureData();

  Adesk::UInt8 entityAllowedType() const;
  void setEntityAllowedType(Adesk::UInt8 allowed);
  bool allowDisplayTag() const;
  void setAllowDisplayTag(bool allow);
  bool allowCurvedText() const;
  void setAllowCurvedText(bool allow);
  bool allowStationData() const;
  void setAllowStationData(bool allow);
  RvSt::CoordinateReferenceType coordinateReference() const;
  void setCoordinateReference(RvSt::CoordinateReferenceType reference);
  CString coordinateUCSName() const;
  void setCoordinateUCSName(const CString& name);

  // View scales of station-data labels (not filed).
  void setViewScaleSD(double horizontal, double vertical);
  double scaleViewHorizontalSD() const { return mScaleViewHorizontalSD; }
  double scaleViewVerticalSD() const { return mScaleViewVerticalSD; }

  // The direction texts and components tied to the object follow at a location number: the object's
  // direction, the current UCS X axis or the world X axis by the orientation reference.
  AcGeVector2d referenceDirection(unsigned int location) const;
  // Every component in list order; the labelled entity also serves as the curve.
  void drawLayout(AcGiWorldDraw* worldDraw, AcDbEntity* entity) const;

  // A new component of the kind with no owner; null for a kind this build cannot make.
  static RvRsLabelEntity* createEntity(Adesk::Int32 type);

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A damaged record, an unknown component kind or a component that cannot be read leaves the layout
  // as it was and gives the error.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

  int count() const;
  // Takes the component: an empty name becomes the kind's next free name; false (and the caller keeps
  // it) when the name is already held.
  bool append(RvRsLabelEntity* component);
  // Null for an index out of range or a name nobody holds.
  RvRsLabelEntity* at(int index) const;
  RvRsLabelEntity* at(const CString& name) const;
  int indexByName(const CString& name) const;
  bool isNameExist(const CString& name) const;
  // Every component anchored to the removed one drops that anchor; false for an index out of range.
  bool removeAt(int index);
  int removeAt(const CString& name);
  void removeAll();
  bool moveEntityUp(int index);
  bool moveEntityDown(int index);
  // "Отрезок.1", "Текст.1", "Блок.1" or "Примитив.1" with the first number that neither the layout
  // nor the exclusions hold.
  CString nextEntityName(RvSt::LabelEntityType type, const std::vector<CString>* excluded = nullptr) const;

private:
  template <class Self, class Visit>
  static void forEachSetting(Self& self, Visit&& visit);
  bool validIndex(int index) const;

  RvStPropertyTextStyle mTextStyle;
  RvStPropertyBoolean mVisibility;
  RvStPropertyEnum mDisplayMode;
  RvStPropertyBoolean mUseScale;
  RvStPropertyLayer mLayer;
  RvStPropertyEnum mOrientationReference;
  RvStPropertyBoolean mPlanReadableText;
  RvStPropertyDouble mPlanReadableBias;
  RvStPropertyBoolean mPlanReadableFlip;
  RvStPropertyEnum mForceInsertionType;
  RvStPropertyBoolean mForceInsideCurve;
  double mScaleViewHorizontalSD = 1.0;
  double mScaleViewVerticalSD = 1.0;
  std::vector<std::unique_ptr<RvRsLabelEntity>> mEntities;
  Adesk::UInt8 mEntityAllowedType = 7;
  bool mAllowDisplayTag = false;
  bool mAllowCurvedText = false;
  bool mAllowStationData = false;
  RvSt::CoordinateReferenceType mCoordinateReference = RvSt::kCoordWorld;
  CString mCoordinateUCSName;
  RvStFeatureData mFeatureData;
  AcDbObject* mOwnerStyle = nullptr;
};

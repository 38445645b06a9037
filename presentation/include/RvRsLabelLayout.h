#pragma once
// RvRsLabelLayout: what a label style draws: the style-wide text and placement settings of its labels,
// the ordered list of its components and the feature data through which the labelled object publishes
// its values, locations and directions while a label is drawn. The layout owns its components, keeps
// their names unique (case-sensitively), gives new ones their kind's next free name, resolves anchors
// by name, lets the components that named a removed one drop their anchor, gives the reference
// direction that texts anchored to the object follow, draws the components in list order and files them.
#include <memory>
#include <vector>

#include "RvRsLabelEntity.h"
#include "RvRsObject.h"
#include "acarray.h"
#include "RvStFeatureData.h"
#include "RvStProperty.h"
#include "afxstr.h"

class AcGiWorldDraw;

class RvRsLabelLayout : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 4;
  // The name of the UCS that coordinates refer to when they follow a named UCS.
  static constexpr const ACHAR* kDefaultCoordinateUCSName = u"STROYSETKA";

  explicit RvRsLabelLayout(AcDbObject* ownerStyle = nullptr);
  // The defaults without an owner style, then the assignment.
  RvRsLabelLayout(const RvRsLabelLayout& other);
  // Settings, feature data and clones of the other's components; the owner style stays this one's.
  RvRsLabelLayout& operator=(const RvRsLabelLayout& other);
  ~RvRsLabelLayout() override;
  // What a layout's record holds, taken from the other: settings, flags and clones of its components.
  // The feature data, view scales and owner stay this one's, so that a style reading several layouts of
  // one record can read each into a scratch layout and take them all only when the whole record is read,
  // without copying or replacing what its layouts are connected to.
  void assignFiled(const RvRsLabelLayout& other);

  // The layout, its settings, then every component in list order.
  void setOwnerDbObject(AcDbObject* owner) override;
  AcDbObject* ownerStyle() const { return mOwnerStyle; }
  void setOwnerStyle(AcDbObject* ownerStyle);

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
  const RvStFeatureData& featureData() const;

  Adesk::UInt8 entityAllowedType() const;
  void setEntityAllowedType(Adesk::UInt8 types);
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
  void setViewScaleSD(double horizontal, double vertical);
  double scaleViewHorizontalSD() const { return mViewScaleHorizontal; }
  double scaleViewVerticalSD() const { return mViewScaleVertical; }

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
  // The base itself when free, else the base followed by " (1)", " (2)" ... the first free one.
  CString nextName(const CString& base, const std::vector<CString>* excluded = nullptr) const;
  // "Отрезок.1", "Текст.1", "Блок.1" or "Примитив.1" with the first number that neither the layout
  // nor the exclusions hold.
  CString nextEntityName(RvSt::LabelEntityType type, const std::vector<CString>* excluded = nullptr) const;
  // Appends each component's host entity (the caller owns them); 0.
  int getAcadEntities(AcArray<AcDbEntity*>& entities) const;
  // The span across X of the visible texts as they would be drawn now, and the largest of their narrower
  // extents (across or up); false when no text would be drawn.
  bool textSpanX(double& low, double& high, double& narrow) const;

  // The direction texts anchored to the object follow at the location: the object's, the current UCS
  // X axis or the world X axis, as the orientation reference says.
  AcGeVector2d referenceDirection(unsigned anchorPoint) const;
  // Draws every component in list order for the labelled entity, which also serves as the curve.
  void drawLayout(AcGiWorldDraw* worldDraw, AcDbEntity* labelEntity) const;
  // The dragged form is drawn by the label; nothing here.
  void drawDragged(AcGiWorldDraw* worldDraw, AcDbEntity* labelEntity) const;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // Stops at the first component that cannot be read, with its status, and refuses a component kind it
  // does not know with eWrongObjectType; a record that is not read whole leaves the layout as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  template <class Self, class Visit>
  static void forEachSetting(Self& self, Visit&& visit);
  // The eleven style properties with their flags.
  void copySettings(const RvRsLabelLayout& other);
  bool validIndex(int index) const;
  bool isNameFree(const CString& name, const std::vector<CString>* excluded) const;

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
  double mViewScaleHorizontal = 1.0;
  double mViewScaleVertical = 1.0;
  std::vector<std::unique_ptr<RvRsLabelEntity>> mEntities;
  Adesk::UInt8 mEntityAllowedType = 7;
  bool mAllowDisplayTag = false;
  bool mAllowCurvedText = false;
  bool mAllowStationData = false;
  RvSt::CoordinateReferenceType mCoordinateReference = RvSt::kCoordWorld;
  CString mCoordinateUCSName = kDefaultCoordinateUCSName;
  RvStFeatureData mFeatureData;
  AcDbObject* mOwnerStyle = nullptr;  // not owned
};

// A new component of the kind a layout files, owned by the caller; null for a code of no kind.
RvRsLabelEntity* rvCreateLabelEntity(Adesk::Int32 typeCode);

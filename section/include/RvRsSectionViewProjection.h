#pragma once
// RvRsSectionViewProjection: an object of the drawing projected onto the sample line of a section view,
// a named (offset, elevation) point of the view bound to a drawing entity, with the rule that finds its
// elevation, semantic data and the label style it is drawn with. RvRsSectionViewProjectionSet: the
// projections of one view, their names unique within it. The owner of both is the view.
#include <memory>
#include <vector>

#include "RvRsObject.h"
#include "RvScViewRecord.h"
#include "RvScTypes.h"
#include "RvStFrameworkTypes.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "dbid.h"
#include "gepnt2d.h"
#include "gevec2d.h"

class AcGiWorldDraw;
class COleVariant;
class RvDbLabelStyle;
class RvDbSampleLine;
class RvDbSectionView;
class RvRsLabelEntity;
class RvStFeatureData;
class RvStValue;

class RvRsSectionViewProjection : public RvScPlacedRecord<RvRsSectionViewProjection> {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;
  // The elevation is kept as it is.
  static constexpr int kElevationStored = 1;

  // Visible, kind 0, elevation kept as stored.
  RvRsSectionViewProjection(double offset = RvSc::kNoValue, double elevation = 0.0, AcDbObject* owner = nullptr);
  // Without owner; every field.
  RvRsSectionViewProjection(const RvRsSectionViewProjection& other) = default;
  ~RvRsSectionViewProjection() override;
  RvRsSectionViewProjection& operator=(const RvRsSectionViewProjection& other) = default;

  // Refused (false) for an empty name, one equal to the current one without regard to case and, with
  // an owner view, a name a projection of the view has.
  bool setName(const CString& name);
  RvSt::ProjectionObjectType objectType() const;
  CString semanticMaterial() const;
  void setSemanticMaterial(const CString& material);
  double semanticDiameter() const;
  void setSemanticDiameter(double diameter);
  int semanticCount() const;
  void setSemanticCount(int count);
  CString semanticNote() const;
  void setSemanticNote(const CString& note);
  RvSt::ProjectionElevationType elevationType() const;
  void setElevationType(RvSt::ProjectionElevationType type);
  double elevationDelta() const;
  void setElevationDelta(double delta);
  // The cross section (elevation rule 2) or surface (rule 3) the elevation is taken from.
  CString elevationSurface() const;
  void setElevationSurface(const CString& name);
  AcDbObjectId projectionEntityId() const;
  // Takes the entity's kind by its class, with the point's or network's name and the entity's layer;
  // an entity that does not open leaves kind 0, no names and the former id.
  void setProjectionEntityId(const AcDbObjectId& id);
  // Where the entity crosses the sample line (its first crossing) and the elevation there by the
  // rule; kind 0 keeps its offset. False when the entity does not open, when there is no offset or no
  // elevation (an offset found stays stored).
  bool updateProjection(const RvDbSampleLine* sampleLine);
  // The kind's display name; "Проекция" for kind 0.
  CString objectTypeName() const;
  // The kind's name in labels; "Пользовательский" for kind 0.
  CString objectTypeLabelName() const;
  CString objectName() const;
  CString objectLayerName() const;
  // isValid (neither offset nor elevation is -1e20) comes from the placed record.
  RvDbSectionView* ownerSectionView() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // Versions 1 (without the object's name and layer name) and 2; a newer one gives eMakeMeProxy
  // (301). A damaged record leaves the projection as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  friend class RvRsSectionViewProjectionSet;
  friend struct rvscrecord::Access;
  struct Fields {
    CString name;
    CString description;
    AcGePoint2d position;
    bool visibility = true;
    AcDbObjectId labelStyleId;
    Adesk::Int32 objectType = RvSt::kProjectionGeneric;
    CString semanticMaterial;
    double semanticDiameter = 0.0;
    Adesk::Int32 semanticCount = 0;
    CString semanticNote;
    Adesk::Int32 elevationType = kElevationStored;
    double elevationDelta = 0.0;
    CString elevationSurface;
    AcDbObjectId entityId;
    CString objectName;
    CString objectLayerName;
  };
  Fields mFields;
};

class RvRsSectionViewProjectionSet : public RvScViewRecordSet<RvRsSectionViewProjectionSet, RvRsSectionViewProjection> {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  explicit RvRsSectionViewProjectionSet(AcDbObject* owner = nullptr);
  RvRsSectionViewProjectionSet(const RvRsSectionViewProjectionSet& other);
  ~RvRsSectionViewProjectionSet() override;
  // Empties the set, then appends a copy of every projection of the other.
  RvRsSectionViewProjectionSet& operator=(const RvRsSectionViewProjectionSet& other);

  // The list (count, at, contains, nextName, removeAt, removeAll) comes from the record set.
  // The set takes the projection, renamed to the next free name of its own; false (it stays the
  // caller's) for null.
  bool append(RvRsSectionViewProjection* projection);
  RvDbSectionView* ownerView() const;
  // updateProjection of every projection in order.
  void updateProjections(const RvDbSampleLine* sampleLine);

  // ---- labels ----
  // What the label callbacks answer from while the labels are drawn: a local of the draw, to which the
  // callbacks are bound.
  struct LayoutData {
    RvDbSectionView* view = nullptr;
    const RvRsSectionViewProjection* projection = nullptr;
  };
  // The label of every visible, valid projection inside the view whose style opens and is shown.
  void generateProjections(AcGiWorldDraw* worldDraw);
  // The callbacks unbound: nothing is drawn until the drawing binds them to its context.
  static void connectToLabelStyleDataProjection(RvStFeatureData& data);
  static void disconnectFromLabelStyle(RvDbLabelStyle* style);
  // The callbacks: 1 for the names and codes of the projection labels, 0 (untouched) for others.
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int code, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // Version 1; a newer one gives eMakeMeProxy (301). Names read twice are made unique. A refused read,
  // a damaged projection's included, leaves the set as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
};

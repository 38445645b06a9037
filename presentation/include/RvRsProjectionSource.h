#pragma once
// Projection sources: what kind of drawing object is projected onto cross sections, with the filters
// and the elevation rule of the projection, and the named list of such sources with unique names. Both
// are records owned and filed by database objects of the object modules.
#include "RvRsObject.h"
#include "RvStFrameworkTypes.h"
#include "acarray.h"
#include "acadstrc.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDwgFiler;
class RvRsProjectionSourceSet;

class RvRsProjectionSource : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kVersion = 1;

  explicit RvRsProjectionSource(AcDbObject* owner = nullptr);
  RvRsProjectionSource(const RvRsProjectionSource& other);
  ~RvRsProjectionSource() override;
  RvRsProjectionSource& operator=(const RvRsProjectionSource& other);

  CString name() const;
  CString description() const;
  RvSt::ProjectionObjectType objectType() const;
  CString semanticMaterial() const;
  double semanticDiameter() const;
  int semanticCount() const;
  CString semanticNote() const;
  RvSt::ProjectionElevationType elevationType() const;
  double elevationDelta() const;
  CString elevationObjectName() const;
  AcDbObjectId projectionEntityId() const;
  CString objectName() const;
  RvRsProjectionSourceSet* ownerSet() const;

  // False, the name unchanged, for an empty name, the current name (ignoring case) or a name another
  // source of the owner set holds (ignoring case).
  bool setName(const CString& name);
  void setDescription(const CString& description);
  void setObjectType(RvSt::ProjectionObjectType type);
  void setSemanticMaterial(const CString& material);
  void setSemanticDiameter(double diameter);
  void setSemanticCount(int count);
  void setSemanticNote(const CString& note);
  void setElevationType(RvSt::ProjectionElevationType type);
  void setElevationDelta(double delta);
  void setElevationObjectName(const CString& name);
  void setProjectionEntityId(const AcDbObjectId& id);
  void setObjectName(const CString& name);
  void setOwnerSet(RvRsProjectionSourceSet* set);

  // The display name of the object type; "Проекция" for 0 and unknown types.
  CString objectTypeName() const;
  // The layer of the projected entity; "<НЕТ ЗНАЧЕНИЯ>" when it cannot be opened.
  CString objectLayerName() const;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  CString mName;
  CString mDescription;
  RvSt::ProjectionObjectType mObjectType = RvSt::kProjectionGeneric;
  CString mSemanticMaterial;
  double mSemanticDiameter = 0.0;
  int mSemanticCount = 0;
  CString mSemanticNote;
  RvSt::ProjectionElevationType mElevationType = static_cast<RvSt::ProjectionElevationType>(1);
  double mElevationDelta = 0.0;
  CString mElevationObjectName;
  AcDbObjectId mProjectionEntityId;
  CString mObjectName;
  RvRsProjectionSourceSet* mOwnerSet = nullptr;
};

class RvRsProjectionSourceSet : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kVersion = 1;

  explicit RvRsProjectionSourceSet(AcDbObject* owner = nullptr);
  RvRsProjectionSourceSet(const RvRsProjectionSourceSet& other);
  ~RvRsProjectionSourceSet() override;
  RvRsProjectionSourceSet& operator=(const RvRsProjectionSourceSet& other);

  CString name() const;
  CString description() const;
  void setName(const CString& name);
  void setDescription(const CString& description);

  int count() const;
  // False for an empty name; true when a source is named so, ignoring case.
  bool contains(const CString& name) const;
  // Takes ownership; the source gets the set's owner object and the set as its owner set.
  void append(RvRsProjectionSource* source);
  // The source at an index in 0 .. count - 1.
  RvRsProjectionSource* at(int index) const;
  // Deletes the source at an index in 0 .. count - 1; any other index changes nothing.
  void removeAt(int index);
  void removeAll();
  // base itself when free, else the first free "base (i)", i from 1.
  CString nextName(const CString& base) const;
  void setOwnerDbObject(AcDbObject* owner) override;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A source that cannot be read refuses the whole set with its status; the set is then unchanged.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  CString mName;
  CString mDescription;
  AcArray<RvRsProjectionSource*> mSources;
};

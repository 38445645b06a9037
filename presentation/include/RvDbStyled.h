#pragma once
// RvDbStyled<Base>: what the styled entity and the styled curve share: identity, style, project
// membership, draw block, references between styled objects and the gs-marker protocol, with one
// filed form. RvDbStyleEntity and RvDbStyleCurve derive from it over the kernel entity and curve.
#include "RvDbCurve.h"
#include "RvDbEntity.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbdate.h"
#include "dbidar.h"
#include "dbsubeid.h"
#include "guiddef.h"

class RvDbStyleEntity;
class RvDbStyleCurve;

template <class Base>
class RvDbStyled : public Base {
public:
  ~RvDbStyled() override;

  static constexpr Adesk::UInt32 kCurrentVersion = 44;

  virtual CString objectTypeName() const = 0;
  virtual CString name() const;
  virtual void setName(const CString& name);
  virtual void setStyleId(const AcDbObjectId& id);
  virtual void setErasedFromProject(bool erased, bool children = false);
  virtual bool createDrawBlock();
  virtual bool getChildObjects(int kind, AcDbObjectIdArray& ids);
  virtual bool isChildObjectsOnLockedLayer() const { return false; }
  virtual bool isDrawingOnlyObject() const { return true; }
  virtual void updateData() {}
  virtual bool getLinkArray(AcDbObjectIdArray& ids) const;
  virtual void linkErased(const AcDbObjectId& erasedId);
  virtual bool appendStyleReferences() const;
  virtual bool removeStyleReferences() const;
  virtual bool modelLabels(AcArray<void*>& entities, int kind) { return false; }
  virtual int gsMarkerCount() const;
  virtual bool gsMarkerAppend(int marker);
  virtual int gsMarkerFirst() const;
  virtual int gsMarkerAt(int index) const;
  virtual void gsMarkerRemoveAll();
  // One edge path per marker while the markers are negative; else one edge path of index 0.
  virtual void gsMarkerSubentPaths(AcArray<AcDbFullSubentPath>& paths) const;

  // Every drag status change empties the markers.
  void dragStatus(const AcDb::DragStat status) override;

  // RvDbEntity / RvDbCurve
  bool model2d(AcArray<void*>& entities) const override { return false; }
  bool model3d(AcArray<void*>& entities) const override { return false; }
  AcDbObjectId styleId() const override;

  unsigned objectClass() const;
  void setObjectClass(unsigned objectClass);
  CString description() const;
  void setDescription(const CString& description);
  void updateCreated();
  void updateModified();
  CString createdName() const;
  CString createdDate() const;
  CString modifiedName() const;
  CString modifiedDate() const;
  const AcDbDate& creationDate() const { return mCreationDate; }
  const AcDbDate& modificationDate() const { return mModificationDate; }
  GUID projectGUID() const;
  void setProjectGUID(const GUID& guid);
  bool hasProject() const;
  void setHasProject(bool hasProject);
  bool autoUpdate() const;
  void setAutoUpdate(bool autoUpdate);
  bool isErasedFromProject() const;
  bool isAnyChildErasedFromProject() const;
  int number() const;
  void setNumber(int number);
  AcDbObjectId drawBlockId() const;
  void setDrawBlockId(const AcDbObjectId& id);
  int referenceCount() const;
  bool referenceIsExist(const AcDbObjectId& id) const;
  void referenceAppend(const AcDbObjectId& id);
  void referenceRemove(const AcDbObjectId& id);
  void referenceUpdateAll() const;
  void referenceRemoveThis() const;
  // Whether the id is reached through the links; each object is visited once, so links that form a
  // cycle end the search.
  bool hasCrossLink(const AcDbObjectId& id) const;
  // The marker companions: filed, copied and emptied with the gs markers.
  const AcArray<Adesk::Int32>& markerCompanions() const { return mCompanions; }
  void setMarkerCompanions(const AcArray<Adesk::Int32>& companions) { mCompanions = companions; }

  // A translated clone (the id-translation filer of a deep or wblock clone) joins the list of its
  // style, now that its style id is that of the destination. Copy, WBLOCK and insert carry every filed
  // field but the draw block, which stays with the original: the clone filers file a null one, so that
  // insert takes an entity with a draw block too.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  RvDbStyled();
  // The creator or modifier name alone, without date or access check.
  void setCreatorName(const CString& name) { mCreator = name; }
  void setModifierName(const CString& name) { mModifier = name; }
  // The dates alone, as a reader of another form of the object takes them.
  void setCreationDate(const AcDbDate& date) { mCreationDate = date; }
  void setModificationDate(const AcDbDate& date) { mModificationDate = date; }
  // Copies the styled fields in the order of the styled assignment.
  void assignStyled(const RvDbStyled& other);
  // True while a file's record is tried on a fresh object before the object itself reads it: that
  // object is given up after the try, so what a reader derives from the record need not be made then.
  static bool triesRecord();
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  void subList() const override;
  // The entity's edges are its markers: one edge path at a non-zero marker, the marker of an edge path.
  Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                const AcGePoint3d& pickPoint, const AcGeMatrix3d& viewXform,
                                                int& numPaths, AcDbFullSubentPath*& subentPaths, int numInserts,
                                                AcDbObjectId* entAndInsertStack) const override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                AcArray<Adesk::GsMarker>& markers) const override;
  // Whether a record of this version carries the draw block id and the erased-from-project flag.
  virtual bool readsDrawBlockFields(Adesk::UInt32 version) const = 0;
  // Whether the smallest marker clears the list (curves).
  virtual bool minMarkerClears() const { return false; }
  // The class of the styles the object takes (any style object here): its style id is read as an id of
  // that kind, so that the audit of a drawing finds a style of another kind named in its place.
  virtual AcRxClass* styleKind() const;

private:
  template <class Other>
  friend class RvDbStyled;
  bool hasCrossLink(const AcDbObjectId& id, AcDbObjectIdArray& visited) const;
  bool isAnyChildErasedFromProject(AcDbObjectIdArray& visited) const;
  Acad::ErrorStatus explodeIntoPrimitives(AcDbVoidPtrArray& entitySet) const;
  Acad::ErrorStatus explodeToDrawBlock() const;

  Adesk::UInt32 mObjectClass = 0;
  CString mName;
  CString mDescription;
  CString mCreator;
  AcDbDate mCreationDate;
  CString mModifier;
  AcDbDate mModificationDate;
  bool mHasProject = false;
  GUID mProjectGuid{};
  Adesk::Int32 mNumber = -1;
  bool mAutoUpdate = true;
  bool mErasedFromProject = false;
  AcDbObjectId mStyleId;
  AcDbObjectId mDrawBlockId;
  AcDbObjectIdArray mReferences;
  AcArray<Adesk::Int32> mMarkers;
  AcArray<Adesk::Int32> mCompanions;
};

extern template class RvDbStyled<RvDbEntity>;
extern template class RvDbStyled<RvDbCurve>;

// The styled entity or curve behind an object, as the shared base; null for other objects.
RvDbStyled<RvDbEntity>* rvStyledEntity(AcDbObject* object);
RvDbStyled<RvDbCurve>* rvStyledCurve(AcDbObject* object);

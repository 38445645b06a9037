#pragma once
// RvDbStyleObject: the base of every style and stored definition kept under a keyed tree node. Its
// name is its key in the owning node; it keeps the list of the styled entities and curves that use
// it, and asks them to redraw after a change.
#include "acarray.h"
#include "afxstr.h"
#include "dbdate.h"
#include "dbidar.h"
#include "dbmain.h"

class RvDbStyleObject : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbStyleObject);
  ~RvDbStyleObject() override;

  static constexpr Adesk::UInt32 kCurrentVersion = 44;

  CString name() const;
  virtual void setName(const CString& name);
  CString description() const;
  void setDescription(const CString& description);
  void updateCreated(bool byMaker = false);
  void updateModified(bool byMaker = false);
  void updateCreatedDefault();
  void updateModifiedDefault();
  CString createdName() const;
  CString modifiedName() const;
  CString createdDate() const;
  CString modifiedDate() const;
  const AcDbDate& creationDate() const { return mCreationDate; }
  const AcDbDate& modificationDate() const { return mModificationDate; }
  CString typeString() const;
  void setTypeString(const CString& typeString);

  virtual void referenceEntityAppend(const AcDbObjectId& id);
  virtual void referenceEntityRemove(const AcDbObjectId& id);
  virtual void referenceEntityRemoveAll();
  int referenceEntityCount() const;
  void referenceEntityGetArray(AcDbObjectIdArray& ids) const;
  int referenceCount() const;
  virtual void referenceUpdate() const;
  virtual bool cleanupAfterDeepClone();

  void setParentForErase(AcDbObject* parent);
  void resetParentForErase();
  AcDbObjectId idParenForErase() const { return mParentForEraseId; }
  AcDbObject* parenForErase() const { return mParentForErase; }

  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  RvDbStyleObject& operator=(const RvDbStyleObject& other);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // Set by the owning tree node while it erases or unerases its subtree (not filed).
  bool mErasingByParent = false;

protected:
  RvDbStyleObject();
  RvDbStyleObject(const RvDbStyleObject& other);
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

  // The fields this class's part of a record sets. A kind that reads more after that part keeps them
  // before reading and puts them back when the rest of the record is refused.
  struct FiledFields {
    CString name;
    CString description;
    CString creator;
    AcDbDate creationDate;
    CString modifier;
    AcDbDate modificationDate;
    CString typeString;
    AcDbObjectIdArray references;
  };
  FiledFields filedFields() const;
  // Sets the fields directly, as the reader does: the name is not passed on to the owning node.
  void restoreFiledFields(FiledFields fields);

private:
  CString mName;
  CString mDescription;
  CString mCreator;
  AcDbDate mCreationDate;
  CString mModifier;
  AcDbDate mModificationDate;
  CString mTypeString;
  AcDbObjectIdArray mReferences;
  AcDbObjectId mParentForEraseId;
  AcDbObject* mParentForErase = nullptr;
};

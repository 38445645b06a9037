#pragma once
// RvDbTreeNode: a keyed node of the trees a drawing keeps its styles, documents and objects in. A
// node lists entries (key, object id, owned flag); keys are unique without regard to letter case.
#include "acarray.h"
#include "afxstr.h"
#include "dbidar.h"
#include "dbmain.h"

class RvDbTreeNode : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbTreeNode);
  explicit RvDbTreeNode(const ACHAR* caption = u"RvDbTreeNode", int data = 0);
  ~RvDbTreeNode() override;

  // The version the node files.
  static constexpr Adesk::UInt32 kCurrentVersion = 44;

  CString key() const;
  void setKey(const CString& key);
  CString caption() const;
  void setCaption(const CString& caption);
  int data() const;
  void setData(int data);
  bool needSort() const;
  void setNeedSort(bool needSort);

  int count() const;
  // The entry under the key; an owned child node is made there when the key is missing. Null when the
  // index lies outside -1..count() (nothing is made then).
  AcDbObjectId create(const CString& key, const ACHAR* caption = u"RvDbTreeNode", int data = 0, bool needSort = false,
                      int index = -1);
  int setAt(const CString& key, const AcDbObjectId& id, bool takeOwnership);
  int setAtReference(const CString& key, const AcDbObjectId& id);
  // Writes a key; a key another entry holds is made unique (see uniqueKey).
  void setAtKey(int index, const CString& key);
  void at(int index, CString& key, AcDbObjectId& id) const;
  bool at(const CString& key, AcDbObjectId& id) const;
  AcDbObjectId at(int index) const;
  AcDbObjectId at(const CString& key) const;
  bool isKeyExist(const CString& key) const;
  bool isObjectExist(const AcDbObjectId& id) const;
  bool getObjectReferenceType(const AcDbObjectId& id, bool& owned) const;
  int index(const CString& key) const;
  // Index of the first entry holding the id, -1 when none does.
  int indexOf(const AcDbObjectId& id) const;
  void removeAt(int index);
  void remove(const CString& key);
  void remove(const AcDbObjectId& id);
  void removeAll();
  // Renames the first entry matching oldKey; the new key is made unique against the other entries.
  void renameKey(const CString& oldKey, const CString& newKey);
  void moveKey(const CString& key, int index);
  void getKeyArray(AcArray<CString>& keys, bool sorted) const;
  void getObjectArray(AcDbObjectIdArray& ids, bool sorted) const;
  // Appends the ids of the subtree, each once.
  void getAllObjects(AcDbObjectIdArray& ids, bool leavesOnly) const;
  AcDbObjectId expressionStorageId() const;
  void setExpressionStorageId(const AcDbObjectId& id);

  // The key itself when no entry other than the one at `except` holds it; otherwise the first free of
  // "key (1)", "key (2)" ... (letter case ignored).
  CString uniqueKey(const CString& key, int except = -1) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  // Set by a parent node while it erases or unerases this node with its subtree.
  bool mErasingByParent = false;

protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  int findKey(const CString& key, int except = -1) const;
  int findId(const AcDbObjectId& id) const;
  void insertEntry(int index, const CString& key, const AcDbObjectId& id, bool owned);
  void eraseEntries(Adesk::Boolean erasing);

  CString mKey;
  CString mCaption;
  Adesk::Int32 mData = 0;
  bool mNeedSort = false;
  AcArray<CString> mKeys;
  AcDbObjectIdArray mIds;
  AcArray<bool> mOwned;
  AcDbObjectId mExpressionStorageId;
};

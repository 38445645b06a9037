#pragma once
// A named folder tree whose folders hold numbered, named items (typically the number of a stored object
// and its display name), serialisable through MFC archives; and an owning, serialisable array of MFC
// objects for archiving collections of such trees. Indexes outside a list raise MFC's invalid-argument
// exception; a damaged archive raises an archive exception and keeps what was read before the damage.
#include "afxcoll.h"
#include "afxstr.h"

class RvBsFolder : public CObject {
  DECLARE_SERIAL(RvBsFolder)

public:
  // The archive format version of a folder record.
  static const int kObjectVersion;

  RvBsFolder() = default;
  explicit RvBsFolder(const CString& name) : m_name(name) {}
  RvBsFolder(const RvBsFolder&) = delete;
  RvBsFolder& operator=(const RvBsFolder&) = delete;
  ~RvBsFolder() override;

  RvBsFolder* parent() { return m_parent; }
  void setParent(RvBsFolder* parent) { m_parent = parent; }
  CString name() const { return m_name; }
  void setName(const CString& name) { m_name = name; }

  int folderCount() const { return static_cast<int>(m_folders.GetSize()); }
  // The new child is owned by this folder.
  RvBsFolder* folderAdd(const CString& name);
  void folderAdd(RvBsFolder* folder);
  // Deletes the child when `deleteIt` is non-zero; otherwise the caller owns it from now on.
  void folderRemoveAt(int index, int deleteIt);
  // The first child of that name (without regard to case); 1 when there was one.
  int folderRemoveByName(const CString& name, int deleteIt);
  void folderRemoveAll();
  RvBsFolder* folder(int index);
  // Replaces the pointer only: the old child is not deleted, the new one's parent is not set.
  void setFolder(int index, RvBsFolder* folder);
  // The first child of that name (without regard to case), or null.
  RvBsFolder* folder(const CString& name);
  // The folder at a path of names given from this folder's own name down; names before it are skipped.
  RvBsFolder* folder(const CStringArray& path);

  int itemCount() const { return static_cast<int>(m_itemNames.GetSize()); }
  int itemAdd(int number, const CString& name);
  void itemRemoveAt(int index);
  int itemRemoveByNumber(int number);
  int itemRemoveByName(const CString& name);
  void itemRemoveAll();
  int itemNumber(int index);
  void setItemNumber(int index, int number);
  CString itemName(int index);
  void setItemName(int index, const CString& name);
  // -1 when no item has that number.
  int itemIndexByNumber(int number);
  // Ascending by name in code-unit order; items of equal names may change their relative order.
  void itemSort();

  void Serialize(CArchive& ar) override;

private:
  RvBsFolder* searchPath(const CStringArray& path, INT_PTR from);
  int childIndexByName(const CString& name);

  RvBsFolder* m_parent = nullptr;
  CString m_name;
  CObArray m_folders;
  CUIntArray m_itemNumbers;
  CStringArray m_itemNames;
};

// An array that owns its objects: RemoveAll and the destructor delete them; loading replaces them with
// the objects the archive re-creates.
class RvBsObArray : public CObArray {
  DECLARE_SERIAL(RvBsObArray)

public:
  RvBsObArray() = default;
  RvBsObArray(const RvBsObArray&) = delete;
  RvBsObArray& operator=(const RvBsObArray&) = delete;
  ~RvBsObArray() override;

  void RemoveAll();
  void Serialize(CArchive& ar) override;
};

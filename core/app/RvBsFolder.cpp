/*
 * Keeps a tree of named folders in which each folder also carries a list of numbered, named items,
 * and saves and loads the whole tree through an MFC archive. A folder owns the children in
 * m_folders and deletes them with itself. Items live in two parallel arrays, so each change must
 * touch both at the same index. Name lookups ignore case and take the first match; a bad index
 * throws, while a failed search returns null, 0 or -1. The array class at the end owns its
 * elements in the same way.
 */
#include "RvBsFolder.h"

#include "afxarchive.h"
#include "afxexcept.h"

IMPLEMENT_SERIAL(RvBsFolder, CObject, 1)
IMPLEMENT_SERIAL(RvBsObArray, CObArray, 1)

const int RvBsFolder::kObjectVersion = 1;

RvBsFolder::~RvBsFolder() {
  folderRemoveAll();
  itemRemoveAll();
}

RvBsFolder* RvBsFolder::folderAdd(const CString& name) {
  auto* child = new RvBsFolder(name);
  folderAdd(child);
  return child;
}

// Takes ownership of the folder and makes this one its parent; null throws before anything is
// changed.
void RvBsFolder::folderAdd(RvBsFolder* folder) {
  if (!folder) AfxThrowInvalidArgException();
  folder->setParent(this);
  m_folders.Add(folder);
}

// With deleteIt zero the child is only detached: the caller then owns it, and its parent pointer
// is left as it was. The range check is done by folder(index).
void RvBsFolder::folderRemoveAt(int index, int deleteIt) {
  RvBsFolder* child = folder(index);
  m_folders.RemoveAt(index);
  if (deleteIt) delete child;
}

int RvBsFolder::childIndexByName(const CString& name) {
  for (int i = 0; i < folderCount(); ++i)
    if (folder(i) && folder(i)->m_name.CompareNoCase(name) == 0) return i;
  return -1;
}

int RvBsFolder::folderRemoveByName(const CString& name, int deleteIt) {
  const int index = childIndexByName(name);
  if (index < 0) return 0;
  folderRemoveAt(index, deleteIt);
  return 1;
}

void RvBsFolder::folderRemoveAll() {
  for (INT_PTR i = 0; i < m_folders.GetSize(); ++i) delete static_cast<RvBsFolder*>(m_folders[i]);
  m_folders.RemoveAll();
}

RvBsFolder* RvBsFolder::folder(int index) {
  if (index < 0 || index >= folderCount()) AfxThrowInvalidArgException();
  return static_cast<RvBsFolder*>(m_folders[index]);
}

// Only the pointer in the slot is exchanged. The former child is not deleted and the new one's
// parent is not set; both are up to the caller.
void RvBsFolder::setFolder(int index, RvBsFolder* folder) {
  if (index < 0 || index >= folderCount()) AfxThrowInvalidArgException();
  m_folders[index] = folder;
}

RvBsFolder* RvBsFolder::folder(const CString& name) {
  const int index = childIndexByName(name);
  return index < 0 ? nullptr : folder(index);
}

RvBsFolder* RvBsFolder::folder(const CStringArray& path) { return searchPath(path, 0); }

// Names ahead of this folder's own are skipped, so on folder A the path X, A, B works like A, B.
// At A the child B is looked up and continues from its own position; being the last name, it
// returns itself. If a child is missing, the loop goes on looking for this folder's name further
// along the path.
RvBsFolder* RvBsFolder::searchPath(const CStringArray& path, INT_PTR from) {
  const INT_PTR count = path.GetSize();
  for (INT_PTR i = from; i < count; ++i) {
    if (path[i].CompareNoCase(m_name) != 0) continue;
    if (i == count - 1) return this;
    // The child's own search starts at its name, the next one of the path.
    if (RvBsFolder* child = folder(path[i + 1])) return child->searchPath(path, i + 1);
  }
  return nullptr;
}

int RvBsFolder::itemAdd(int number, const CString& name) {
  m_itemNumbers.Add(static_cast<UINT>(number));
  return static_cast<int>(m_itemNames.Add(name));
}

void RvBsFolder::itemRemoveAt(int index) {
  if (index < 0 || index >= itemCount()) AfxThrowInvalidArgException();
  m_itemNumbers.RemoveAt(index);
  m_itemNames.RemoveAt(index);
}

int RvBsFolder::itemRemoveByNumber(int number) {
  const int index = itemIndexByNumber(number);
  if (index < 0) return 0;
  itemRemoveAt(index);
  return 1;
}

int RvBsFolder::itemRemoveByName(const CString& name) {
  for (int i = 0; i < itemCount(); ++i) {
    if (m_itemNames[i].CompareNoCase(name) != 0) continue;
    itemRemoveAt(i);
    return 1;
  }
  return 0;
}

void RvBsFolder::itemRemoveAll() {
  m_itemNumbers.RemoveAll();
  m_itemNames.RemoveAll();
}

int RvBsFolder::itemNumber(int index) {
  if (index < 0 || index >= itemCount()) AfxThrowInvalidArgException();
  return static_cast<int>(m_itemNumbers[index]);
}

void RvBsFolder::setItemNumber(int index, int number) {
  if (index < 0 || index >= itemCount()) AfxThrowInvalidArgException();
  m_itemNumbers[index] = static_cast<UINT>(number);
}

CString RvBsFolder::itemName(int index) {
  if (index < 0 || index >= itemCount()) AfxThrowInvalidArgException();
  return m_itemNames[index];
}

void RvBsFolder::setItemName(int index, const CString& name) {
  if (index < 0 || index >= itemCount()) AfxThrowInvalidArgException();
  m_itemNames[index] = name;
}

int RvBsFolder::itemIndexByNumber(int number) {
  for (int i = 0; i < itemCount(); ++i)
    if (m_itemNumbers[i] == static_cast<UINT>(number)) return i;
  return -1;
}

// Sorts by name with case taken into account, unlike the lookups. Names and numbers are swapped
// together, so each number stays with its item.
void RvBsFolder::itemSort() {
  const int count = itemCount();
  for (int i = 0; i + 1 < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      if (m_itemNames[i].Compare(m_itemNames[j]) <= 0) continue;
      std::swap(m_itemNames[i], m_itemNames[j]);
      std::swap(m_itemNumbers[i], m_itemNumbers[j]);
    }
  }
}

void RvBsFolder::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // Children are written by calling Serialize directly, without the archive's own object
    // headers, so every folder record begins with its version number. The order here must match
    // the reading branch: version, name, child count, children, item names, number count, numbers.
    ar << static_cast<int32_t>(kObjectVersion);
    ar << m_name;
    ar << static_cast<int32_t>(folderCount());
    for (int i = 0; i < folderCount(); ++i) folder(i)->Serialize(ar);
    m_itemNames.Serialize(ar);
    ar << static_cast<int32_t>(m_itemNumbers.GetSize());
    for (INT_PTR i = 0; i < m_itemNumbers.GetSize(); ++i) ar << static_cast<uint32_t>(m_itemNumbers[i]);
    return;
  }
  // A record of another version cannot be skipped (its length is not recorded): reading stops there
  // with an error, and this folder stays as it was.
  int32_t version = 0;
  ar >> version;
  if (version != kObjectVersion) AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
  ar >> m_name;
  int32_t children = 0;
  ar >> children;
  if (children < 0) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
  folderRemoveAll();
  // Children are made one at a time as their records are read, so that a damaged count runs into the
  // end of the archive rather than into memory; each child read so far stays in the tree.
  for (int32_t i = 0; i < children; ++i) {
    RvBsFolder* child = folderAdd(CString());
    child->Serialize(ar);
  }
  // Names and numbers are first read into local arrays. The folder's items are replaced only when
  // both are complete, so an archive error in between leaves the old items in place.
  CStringArray names;
  names.Serialize(ar);
  int32_t numbers = 0;
  ar >> numbers;
  // Both item lists go together: a number count that differs from the name count is damage.
  if (numbers != static_cast<int32_t>(names.GetSize()))
    AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
  CUIntArray read;
  for (int32_t i = 0; i < numbers; ++i) {
    uint32_t number = 0;
    ar >> number;
    read.Add(number);
  }
  m_itemNames.RemoveAll();
  m_itemNumbers.RemoveAll();
  for (INT_PTR i = 0; i < names.GetSize(); ++i) {
    m_itemNames.Add(names[i]);
    m_itemNumbers.Add(read[i]);
  }
}

RvBsObArray::~RvBsObArray() { RemoveAll(); }

// CObArray frees only its pointer storage, so the elements are deleted here first. RemoveAll is
// not virtual in CObArray: called through a base pointer it would skip this deletion.
void RvBsObArray::RemoveAll() {
  for (INT_PTR i = 0; i < GetSize(); ++i) delete GetAt(i);
  CObArray::RemoveAll();
}

void RvBsObArray::Serialize(CArchive& ar) {
  // Loading overwrites the stored pointers, so the present elements have to be deleted beforehand.
  if (ar.IsLoading()) RemoveAll();
  CObArray::Serialize(ar);
}

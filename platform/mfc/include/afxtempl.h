#pragma once
// MFC's collection templates: CArray, CList and CMap, with POSITION iteration and archiving.
// An index outside the array throws CInvalidArgException* (MFC's checked build behaviour) instead of
// touching memory that is not there.
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "afxarchive.h"
#include "afxexcept.h"
#include "afxobject.h"

struct __POSITION {};
typedef __POSITION* POSITION;
#define BEFORE_START_POSITION ((POSITION)-1L)

namespace rv::afx {

// Elements as MFC archives them: strings in their string form, objects by reference through
// WriteObject/ReadObject, plain values as their bytes; other elements (structs with strings) have no
// archive form, and archiving a collection of them throws CNotSupportedException*. Loading appends one element at a
// time, so a damaged count ends with the archive's end-of-file exception, not with a huge allocation.
template <class T>
void storeElement(CArchive& ar, const T& v) {
  if constexpr (std::is_same_v<T, CString> || std::is_same_v<T, CStringA>) {
    ar << v;
  } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<CObject, std::remove_cv_t<std::remove_pointer_t<T>>>) {
    ar.WriteObject(v);
  } else if constexpr (std::is_base_of_v<CObject, T>) {
    const_cast<T&>(v).Serialize(ar);
  } else if constexpr (std::is_trivially_copyable_v<T>) {
    ar.Write(&v, sizeof(T));
  } else {
    // A collection may hold elements that have no archive form; only archiving it is refused.
    AfxThrowNotSupportedException();
  }
}

template <class T>
void loadElement(CArchive& ar, T& v) {
  if constexpr (std::is_same_v<T, CString> || std::is_same_v<T, CStringA>) {
    ar >> v;
  } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<CObject, std::remove_cv_t<std::remove_pointer_t<T>>>) {
    v = static_cast<T>(ar.ReadObject(nullptr));
  } else if constexpr (std::is_base_of_v<CObject, T>) {
    v.Serialize(ar);
  } else if constexpr (std::is_trivially_copyable_v<T>) {
    if (ar.Read(&v, sizeof(T)) != sizeof(T)) AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
  } else {
    AfxThrowNotSupportedException();
  }
}

template <class T>
struct Hash {
  size_t operator()(const T& v) const { return std::hash<T>()(v); }
};
template <>
struct Hash<CString> {
  size_t operator()(const CString& s) const { return std::hash<std::u16string>()(s.str()); }
};

}  // namespace rv::afx

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
  CArray() = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  BOOL IsEmpty() const { return m_data.empty(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  // New elements are value-initialised (zero for numbers and pointers).
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
    if (newSize < 0) AfxThrowInvalidArgException();
    m_data.resize(static_cast<size_t>(newSize));
  }
  void FreeExtra() { m_data.shrink_to_fit(); }
  void RemoveAll() { m_data.clear(); }

  const TYPE& GetAt(INT_PTR i) const { return m_data[check(i)]; }
  TYPE& GetAt(INT_PTR i) { return m_data[check(i)]; }
  void SetAt(INT_PTR i, ARG_TYPE v) { m_data[check(i)] = v; }
  TYPE& ElementAt(INT_PTR i) { return m_data[check(i)]; }
  const TYPE& ElementAt(INT_PTR i) const { return m_data[check(i)]; }
  const TYPE* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
  TYPE* GetData() { return m_data.empty() ? nullptr : m_data.data(); }
  const TYPE& operator[](INT_PTR i) const { return GetAt(i); }
  TYPE& operator[](INT_PTR i) { return GetAt(i); }

  void SetAtGrow(INT_PTR i, ARG_TYPE v) {
    if (i < 0) AfxThrowInvalidArgException();
    if (static_cast<size_t>(i) >= m_data.size()) m_data.resize(static_cast<size_t>(i) + 1);
    m_data[static_cast<size_t>(i)] = v;
  }
  INT_PTR Add(ARG_TYPE v) {
    m_data.push_back(v);
    return GetSize() - 1;
  }
  INT_PTR Append(const CArray& other) {
    INT_PTR first = GetSize();
    m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
    return first;
  }
  void Copy(const CArray& other) {
    if (this != &other) m_data = other.m_data;
  }
  void InsertAt(INT_PTR i, ARG_TYPE v, INT_PTR count = 1) {
    if (i < 0 || count < 0) AfxThrowInvalidArgException();
    TYPE copy = v;  // v may refer into this array
    if (static_cast<size_t>(i) > m_data.size()) m_data.resize(static_cast<size_t>(i));
    m_data.insert(m_data.begin() + i, static_cast<size_t>(count), copy);
  }
  void InsertAt(INT_PTR start, const CArray* other) {
    if (!other || start < 0) AfxThrowInvalidArgException();
    std::vector<TYPE> items = other->m_data;
    if (static_cast<size_t>(start) > m_data.size()) m_data.resize(static_cast<size_t>(start));
    m_data.insert(m_data.begin() + start, items.begin(), items.end());
  }
  void RemoveAt(INT_PTR i, INT_PTR count = 1) {
    if (i < 0 || count < 0 || i + count > GetSize()) AfxThrowInvalidArgException();
    m_data.erase(m_data.begin() + i, m_data.begin() + i + count);
  }

  // Count (WriteCount form), then the elements.
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar.WriteCount(static_cast<DWORD_PTR>(m_data.size()));
      for (const TYPE& v : m_data) rv::afx::storeElement(ar, v);
      return;
    }
    DWORD_PTR count = ar.ReadCount();
    m_data.clear();
    for (DWORD_PTR i = 0; i < count; ++i) {
      TYPE v{};
      rv::afx::loadElement(ar, v);
      m_data.push_back(std::move(v));
    }
  }

  // Range-for over the elements.
  auto begin() { return m_data.begin(); }
  auto end() { return m_data.end(); }
  auto begin() const { return m_data.begin(); }
  auto end() const { return m_data.end(); }

protected:
  size_t check(INT_PTR i) const {
    if (i < 0 || static_cast<size_t>(i) >= m_data.size()) AfxThrowInvalidArgException();
    return static_cast<size_t>(i);
  }
  std::vector<TYPE> m_data;
};

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
  struct Node : __POSITION {
    Node* next = nullptr;
    Node* prev = nullptr;
    TYPE data;
    explicit Node(const TYPE& v) : data(v) {}
  };

public:
  CList() = default;
  explicit CList(INT_PTR) {}
  CList(const CList& other) : CObject() { AddTail(&other); }
  CList& operator=(const CList& other) {
    if (this != &other) {
      RemoveAll();
      AddTail(&other);
    }
    return *this;
  }
  ~CList() override { RemoveAll(); }

  INT_PTR GetCount() const { return m_count; }
  INT_PTR GetSize() const { return m_count; }
  BOOL IsEmpty() const { return m_count == 0; }

  TYPE& GetHead() { return node(m_head)->data; }
  const TYPE& GetHead() const { return node(m_head)->data; }
  TYPE& GetTail() { return node(m_tail)->data; }
  const TYPE& GetTail() const { return node(m_tail)->data; }

  POSITION AddHead(ARG_TYPE v) { return InsertBefore(m_head, v); }
  POSITION AddTail(ARG_TYPE v) { return InsertAfter(m_tail, v); }
  void AddHead(const CList* other) {
    if (!other) return;
    for (Node* n = other->m_tail; n; n = n->prev) AddHead(n->data);
  }
  void AddTail(const CList* other) {
    if (!other) return;
    for (Node* n = other->m_head; n; n = n->next) AddTail(n->data);
  }
  TYPE RemoveHead() {
    TYPE v = GetHead();
    RemoveAt(m_head);
    return v;
  }
  TYPE RemoveTail() {
    TYPE v = GetTail();
    RemoveAt(m_tail);
    return v;
  }
  void RemoveAll() {
    for (Node* n = m_head; n;) {
      Node* next = n->next;
      delete n;
      n = next;
    }
    m_head = m_tail = nullptr;
    m_count = 0;
  }

  POSITION GetHeadPosition() const { return m_head; }
  POSITION GetTailPosition() const { return m_tail; }
  TYPE& GetNext(POSITION& pos) {
    Node* n = node(pos);
    pos = n->next;
    return n->data;
  }
  const TYPE& GetNext(POSITION& pos) const {
    Node* n = node(pos);
    pos = n->next;
    return n->data;
  }
  TYPE& GetPrev(POSITION& pos) {
    Node* n = node(pos);
    pos = n->prev;
    return n->data;
  }
  const TYPE& GetPrev(POSITION& pos) const {
    Node* n = node(pos);
    pos = n->prev;
    return n->data;
  }
  TYPE& GetAt(POSITION pos) { return node(pos)->data; }
  const TYPE& GetAt(POSITION pos) const { return node(pos)->data; }
  void SetAt(POSITION pos, ARG_TYPE v) { node(pos)->data = v; }
  void RemoveAt(POSITION pos) {
    Node* n = node(pos);
    (n->prev ? n->prev->next : m_head) = n->next;
    (n->next ? n->next->prev : m_tail) = n->prev;
    delete n;
    --m_count;
  }
  // A null position inserts at the head (InsertBefore) or the tail (InsertAfter).
  POSITION InsertBefore(POSITION pos, ARG_TYPE v) {
    Node* fresh = new Node(v);
    Node* at = pos ? node(pos) : m_head;
    fresh->next = at;
    fresh->prev = at ? at->prev : nullptr;
    (fresh->prev ? fresh->prev->next : m_head) = fresh;
    (at ? at->prev : m_tail) = fresh;
    ++m_count;
    return fresh;
  }
  POSITION InsertAfter(POSITION pos, ARG_TYPE v) {
    Node* fresh = new Node(v);
    Node* at = pos ? node(pos) : m_tail;
    fresh->prev = at;
    fresh->next = at ? at->next : nullptr;
    (fresh->next ? fresh->next->prev : m_tail) = fresh;
    (at ? at->next : m_head) = fresh;
    ++m_count;
    return fresh;
  }
  // First position after startAfter (from the head when null) holding a value equal to v.
  POSITION Find(ARG_TYPE v, POSITION startAfter = nullptr) const {
    for (Node* n = startAfter ? node(startAfter)->next : m_head; n; n = n->next)
      if (n->data == v) return n;
    return nullptr;
  }
  POSITION FindIndex(INT_PTR index) const {
    if (index < 0 || index >= m_count) return nullptr;
    Node* n = m_head;
    while (index-- > 0) n = n->next;
    return n;
  }

  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar.WriteCount(static_cast<DWORD_PTR>(m_count));
      for (Node* n = m_head; n; n = n->next) rv::afx::storeElement(ar, n->data);
      return;
    }
    DWORD_PTR count = ar.ReadCount();
    for (DWORD_PTR i = 0; i < count; ++i) {
      TYPE v{};
      rv::afx::loadElement(ar, v);
      AddTail(v);
    }
  }

private:
  static Node* node(POSITION pos) {
    if (!pos || pos == BEFORE_START_POSITION) AfxThrowInvalidArgException();
    return static_cast<Node*>(pos);
  }
  Node* m_head = nullptr;
  Node* m_tail = nullptr;
  INT_PTR m_count = 0;
};

// A hash map. Iteration with GetStartPosition/GetNextAssoc visits the entries in the order they were
// added; removing the entry just returned by GetNextAssoc during the walk is allowed.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
public:
  struct CPair : __POSITION {
    const KEY key;
    VALUE value;
    CPair(const KEY& k, const VALUE& v) : key(k), value(v) {}

  private:
    friend class CMap;
    CPair* next = nullptr;
    CPair* prev = nullptr;
  };

  CMap() = default;
  explicit CMap(INT_PTR) {}
  CMap(const CMap& other) : CObject() { copyFrom(other); }
  CMap& operator=(const CMap& other) {
    if (this != &other) {
      RemoveAll();
      copyFrom(other);
    }
    return *this;
  }
  ~CMap() override { RemoveAll(); }

  INT_PTR GetCount() const { return static_cast<INT_PTR>(m_index.size()); }
  INT_PTR GetSize() const { return GetCount(); }
  BOOL IsEmpty() const { return m_index.empty(); }
  void InitHashTable(UINT size, BOOL = TRUE) { m_index.reserve(size); }
  UINT GetHashTableSize() const { return static_cast<UINT>(m_index.bucket_count()); }

  BOOL Lookup(ARG_KEY key, VALUE& value) const {
    auto it = m_index.find(KEY(key));
    if (it == m_index.end()) return FALSE;
    value = it->second->value;
    return TRUE;
  }
  BOOL LookupKey(ARG_KEY key, KEY& found) const {
    auto it = m_index.find(KEY(key));
    if (it == m_index.end()) return FALSE;
    found = it->second->key;
    return TRUE;
  }
  CPair* PLookup(ARG_KEY key) {
    auto it = m_index.find(KEY(key));
    return it == m_index.end() ? nullptr : it->second;
  }
  const CPair* PLookup(ARG_KEY key) const {
    auto it = m_index.find(KEY(key));
    return it == m_index.end() ? nullptr : it->second;
  }
  // The value under key; a missing key is added with a value-initialised value.
  VALUE& operator[](ARG_KEY key) {
    KEY k(key);
    auto it = m_index.find(k);
    if (it != m_index.end()) return it->second->value;
    CPair* pair = new CPair(k, VALUE{});
    pair->prev = m_tail;
    (m_tail ? m_tail->next : m_head) = pair;
    m_tail = pair;
    m_index.emplace(k, pair);
    return pair->value;
  }
  void SetAt(ARG_KEY key, ARG_VALUE value) { (*this)[key] = value; }
  BOOL RemoveKey(ARG_KEY key) {
    auto it = m_index.find(KEY(key));
    if (it == m_index.end()) return FALSE;
    CPair* pair = it->second;
    m_index.erase(it);
    (pair->prev ? pair->prev->next : m_head) = pair->next;
    (pair->next ? pair->next->prev : m_tail) = pair->prev;
    delete pair;
    return TRUE;
  }
  void RemoveAll() {
    for (CPair* p = m_head; p;) {
      CPair* next = p->next;
      delete p;
      p = next;
    }
    m_head = m_tail = nullptr;
    m_index.clear();
  }

  POSITION GetStartPosition() const { return m_head; }
  void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const {
    if (!pos) AfxThrowInvalidArgException();
    CPair* pair = static_cast<CPair*>(pos);
    key = pair->key;
    value = pair->value;
    pos = pair->next;
  }
  CPair* PGetFirstAssoc() { return m_head; }
  CPair* PGetNextAssoc(const CPair* pair) { return pair ? pair->next : nullptr; }

  // Count (WriteCount form), then key and value of each entry.
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ar.WriteCount(static_cast<DWORD_PTR>(m_index.size()));
      for (CPair* p = m_head; p; p = p->next) {
        rv::afx::storeElement(ar, p->key);
        rv::afx::storeElement(ar, p->value);
      }
      return;
    }
    DWORD_PTR count = ar.ReadCount();
    for (DWORD_PTR i = 0; i < count; ++i) {
      KEY k{};
      VALUE v{};
      rv::afx::loadElement(ar, k);
      rv::afx::loadElement(ar, v);
      (*this)[k] = v;
    }
  }

private:
  void copyFrom(const CMap& other) {
    for (CPair* p = other.m_head; p; p = p->next) (*this)[p->key] = p->value;
  }
  std::unordered_map<KEY, CPair*, rv::afx::Hash<KEY>> m_index;
  CPair* m_head = nullptr;
  CPair* m_tail = nullptr;
};

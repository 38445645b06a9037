#pragma once
// MFC's named collections: arrays, lists and maps of strings, pointers, objects and numbers.
// Emptying a collection of pointers (RemoveAll, RemoveAt, SetSize) deletes nothing they point to.
#include "afxtempl.h"

#define RV_AFX_ARRAY(name, type, arg)     \
  class name : public CArray<type, arg> { \
    DECLARE_SERIAL(name)                  \
  public:                                 \
    name() = default;                     \
  };

// The archive form of each is MFC's: the count (WriteCount), then the elements; CObArray and CObList
// write their objects with WriteObject. CPtrArray, CPtrList and the pointer maps cannot be archived.
RV_AFX_ARRAY(CStringArray, CString, const CString&)
RV_AFX_ARRAY(CObArray, CObject*, CObject*)
RV_AFX_ARRAY(CDWordArray, DWORD, DWORD)
RV_AFX_ARRAY(CWordArray, WORD, WORD)
RV_AFX_ARRAY(CByteArray, BYTE, BYTE)

class CPtrArray : public CArray<void*, void*> {
  DECLARE_DYNAMIC(CPtrArray)
public:
  CPtrArray() = default;
  void Serialize(CArchive&) override { AfxThrowNotSupportedException(); }
};

class CUIntArray : public CArray<UINT, UINT> {
  DECLARE_DYNAMIC(CUIntArray)
public:
  CUIntArray() = default;
};

#define RV_AFX_LIST(name, type, arg)     \
  class name : public CList<type, arg> { \
    DECLARE_SERIAL(name)                 \
  public:                                \
    name() = default;                    \
    explicit name(INT_PTR) {}            \
  };

RV_AFX_LIST(CStringList, CString, const CString&)
RV_AFX_LIST(CObList, CObject*, CObject*)

class CPtrList : public CList<void*, void*> {
  DECLARE_DYNAMIC(CPtrList)
public:
  CPtrList() = default;
  explicit CPtrList(INT_PTR) {}
  void Serialize(CArchive&) override { AfxThrowNotSupportedException(); }
};

class CMapStringToString : public CMap<CString, const CString&, CString, const CString&> {
  DECLARE_SERIAL(CMapStringToString)
public:
  CMapStringToString() = default;
  explicit CMapStringToString(INT_PTR) {}
};

class CMapStringToOb : public CMap<CString, const CString&, CObject*, CObject*> {
  DECLARE_SERIAL(CMapStringToOb)
public:
  CMapStringToOb() = default;
  explicit CMapStringToOb(INT_PTR) {}
};

#define RV_AFX_PTR_MAP(name, key, argKey, value)                            \
  class name : public CMap<key, argKey, value, value> {                     \
    DECLARE_DYNAMIC(name)                                                   \
  public:                                                                   \
    name() = default;                                                       \
    explicit name(INT_PTR) {}                                               \
    void Serialize(CArchive&) override { AfxThrowNotSupportedException(); } \
  };

RV_AFX_PTR_MAP(CMapStringToPtr, CString, const CString&, void*)
RV_AFX_PTR_MAP(CMapPtrToPtr, void*, void*, void*)
RV_AFX_PTR_MAP(CMapPtrToWord, void*, void*, WORD)
RV_AFX_PTR_MAP(CMapWordToPtr, WORD, WORD, void*)
RV_AFX_PTR_MAP(CMapWordToOb, WORD, WORD, CObject*)

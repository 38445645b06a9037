#pragma once
// CObject and its run-time classes: class records with name, size, schema, factory and base, the
// DECLARE/IMPLEMENT macros, kind tests, dynamic creation and look-up of a class by name.
#include "afxstr.h"
#include "windows.h"

class CObject;
class CArchive;
class CDumpContext;

// Schema flag of a class whose Serialize reads several schema numbers (it asks GetObjectSchema).
#define VERSIONABLE_SCHEMA (0x80000000)

// The run-time record of a class. Aggregate, so that records are constant-initialised before any
// static constructor runs and can be linked from any module's static initialisation.
struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;  // schema number of serialisable classes, 0xFFFF for the others
  CObject* (*m_pfnCreateObject)();
  CRuntimeClass* (*m_pfnGetBaseClass)();
  CRuntimeClass* m_pBaseClass;  // used when m_pfnGetBaseClass is null
  CRuntimeClass* m_pNextClass;  // unused: the class list lives in the registry

  CRuntimeClass* GetBaseClass() const { return m_pfnGetBaseClass ? m_pfnGetBaseClass() : m_pBaseClass; }
  // A new object from the class's factory; null for a class without one.
  CObject* CreateObject();
  BOOL IsDerivedFrom(const CRuntimeClass* base) const;
  BOOL IsSerializable() const { return m_wSchema != 0xFFFF; }

  // Registered classes by name (case-sensitive); null when none. Every class of a loaded module that
  // used one of the IMPLEMENT_* macros is registered while that module is loaded.
  static CRuntimeClass* FromName(LPCSTR className);
  static CRuntimeClass* FromName(LPCWSTR className);
  static CObject* CreateObject(LPCSTR className);
  static CObject* CreateObject(LPCWSTR className);

  // MFC's archive form of a class reference: schema (WORD), name length (WORD), name (8-bit).
  void Store(CArchive& ar) const;
  // Reads that form; null when the name is too long, cut short or not registered.
  static CRuntimeClass* Load(CArchive& ar, UINT* schema);
};

// Registers a class record for look-up by name while the module holding it is loaded.
struct AFX_CLASSINIT {
  explicit AFX_CLASSINIT(CRuntimeClass* newClass);
  ~AFX_CLASSINIT();
  AFX_CLASSINIT(const AFX_CLASSINIT&) = delete;
  AFX_CLASSINIT& operator=(const AFX_CLASSINIT&) = delete;
  CRuntimeClass* m_class;
};
void AfxClassInit(CRuntimeClass* newClass);

// The root of MFC's serialisable objects. The virtual operations keep MFC's order: GetRuntimeClass,
// destructor, Serialize, AssertValid, Dump.
class CObject {
public:
  virtual CRuntimeClass* GetRuntimeClass() const;
  virtual ~CObject() = default;
  virtual void Serialize(CArchive& ar);
  virtual void AssertValid() const {}
  virtual void Dump(CDumpContext& dc) const;

  BOOL IsKindOf(const CRuntimeClass* cls) const;
  BOOL IsSerializable() const { return GetRuntimeClass()->IsSerializable(); }

  static CRuntimeClass classCObject;
  static CRuntimeClass* GetThisClass() { return &classCObject; }

protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

// Minimal diagnostic dump target: collects text.
class CDumpContext {
public:
  CDumpContext& operator<<(LPCWSTR s) {
    m_text += s ? s : u"";
    return *this;
  }
  CDumpContext& operator<<(const CString& s) {
    m_text += s.str();
    return *this;
  }
  CDumpContext& operator<<(LPCSTR s) {
    m_text += CString(s).str();
    return *this;
  }
  CDumpContext& operator<<(int v) {
    m_text += rv::format(u"%d", v);
    return *this;
  }
  CDumpContext& operator<<(UINT v) {
    m_text += rv::format(u"%u", v);
    return *this;
  }
  CDumpContext& operator<<(double v) {
    m_text += rv::format(u"%g", v);
    return *this;
  }
  CDumpContext& operator<<(const void* p) {
    m_text += rv::format(u"%p", p);
    return *this;
  }
  int GetDepth() const { return 0; }
  void SetDepth(int) {}
  void Flush() {}
  const std::u16string& text() const { return m_text; }

private:
  std::u16string m_text;
};
extern CDumpContext afxDump;

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)       \
public:                                   \
  static CRuntimeClass class##class_name; \
  static CRuntimeClass* GetThisClass();   \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) \
  DECLARE_DYNCREATE(class_name)    \
  friend CArchive& operator>>(CArchive& ar, class_name*& pOb);

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                               \
  CRuntimeClass class_name::class##class_name = {                                                          \
      #class_name, sizeof(class_name), wSchema, pfnNew, &base_class_name::GetThisClass, nullptr, nullptr}; \
  CRuntimeClass* class_name::GetThisClass() { return &class_name::class##class_name; }                     \
  CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; }            \
  static AFX_CLASSINIT _init_##class_name(&class_name::class##class_name);

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)         \
  CObject* class_name::CreateObject() { return new class_name; } \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                           \
  CObject* class_name::CreateObject() { return new class_name; }                         \
  IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject) \
  [[maybe_unused]] CArchive& operator>>(CArchive& ar, class_name*& pOb) {                \
    pOb = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));            \
    return ar;                                                                           \
  }

// Checked downcast through the run-time class: null when the object is not of that kind.
#define DYNAMIC_DOWNCAST(class_name, object) \
  (AfxDynamicDownCast(RUNTIME_CLASS(class_name), object) ? static_cast<class_name*>(object) : nullptr)
#define STATIC_DOWNCAST(class_name, object) (static_cast<class_name*>(object))
inline bool AfxDynamicDownCast(CRuntimeClass* cls, const CObject* object) { return object && object->IsKindOf(cls); }

#ifndef ASSERT
#define ASSERT(f) ((void)0)
#endif
#define VERIFY(f) ((void)(f))
#define ASSERT_VALID(p) ((void)0)
#define ASSERT_KINDOF(class_name, object) ((void)0)
#ifndef TRACE
#define TRACE(...) ((void)0)
#endif
#define UNUSED_ALWAYS(x) ((void)(x))

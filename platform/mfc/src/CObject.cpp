// CObject, run-time class records and the process-wide class registry.
#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

#include "afx.h"

namespace {

// Every registered class of every loaded module, newest first. Process-wide because look-up by name
// (archives, CreateObject by name) spans all modules; entries leave when their module unloads.
struct ClassRegistry {
  std::mutex mutex;
  std::vector<CRuntimeClass*> classes;
};

ClassRegistry& classRegistry() {
  static auto* r = new ClassRegistry();
  return *r;
}

}  // namespace

CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr, nullptr, nullptr};
static AFX_CLASSINIT _init_CObject(&CObject::classCObject);
CDumpContext afxDump;

CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

void CObject::Serialize(CArchive&) {}

void CObject::Dump(CDumpContext& dc) const {
  dc << "a " << GetRuntimeClass()->m_lpszClassName << " at " << static_cast<const void*>(this) << "\n";
}

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

CObject* CRuntimeClass::CreateObject() {
  if (!m_pfnCreateObject) return nullptr;
  return m_pfnCreateObject();
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  if (!base) return FALSE;
  for (const CRuntimeClass* c = this; c; c = c->GetBaseClass())
    if (c == base) return TRUE;
  return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR className) {
  if (!className) return nullptr;
  ClassRegistry& r = classRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  for (CRuntimeClass* c : r.classes)
    if (std::strcmp(c->m_lpszClassName, className) == 0) return c;
  return nullptr;
}

CRuntimeClass* CRuntimeClass::FromName(LPCWSTR className) {
  if (!className) return nullptr;
  return FromName(rv::toUtf8(className).c_str());
}

CObject* CRuntimeClass::CreateObject(LPCSTR className) {
  CRuntimeClass* c = FromName(className);
  return c ? c->CreateObject() : nullptr;
}

CObject* CRuntimeClass::CreateObject(LPCWSTR className) {
  CRuntimeClass* c = FromName(className);
  return c ? c->CreateObject() : nullptr;
}

void CRuntimeClass::Store(CArchive& ar) const {
  WORD length = static_cast<WORD>(std::strlen(m_lpszClassName));
  ar << static_cast<WORD>(m_wSchema) << length;
  ar.Write(m_lpszClassName, length);
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* schema) {
  WORD classSchema = 0, length = 0;
  ar >> classSchema >> length;
  // MFC refuses names of 64 characters and more.
  char name[64];
  if (length >= sizeof name || ar.Read(name, length) != length) return nullptr;
  name[length] = 0;
  if (schema) *schema = classSchema;
  return FromName(name);
}

void AfxClassInit(CRuntimeClass* newClass) {
  if (!newClass) return;
  ClassRegistry& r = classRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.classes.insert(r.classes.begin(), newClass);
}

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* newClass) : m_class(newClass) { AfxClassInit(newClass); }

AFX_CLASSINIT::~AFX_CLASSINIT() {
  ClassRegistry& r = classRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  auto it = std::find(r.classes.begin(), r.classes.end(), m_class);
  if (it != r.classes.end()) r.classes.erase(it);
}

namespace rv::afx {
// The registered classes whose records live in `module` (for the extension-module record).
std::vector<CRuntimeClass*> classesOfModule(HINSTANCE module) {
  ClassRegistry& r = classRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::vector<CRuntimeClass*> out;
  for (CRuntimeClass* c : r.classes)
    if (rvModuleFromAddress(c) == module) out.push_back(c);
  return out;
}
}  // namespace rv::afx

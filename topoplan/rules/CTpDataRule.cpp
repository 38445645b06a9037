#include "CTpDataRule.h"

#include <iterator>

#include "RvTcDataFiling.h"
#include "dbsymutl.h"
#include "rvdwgtext.h"
#include "rvdxfgroups.h"

using namespace rvtcfile;

CTpDataRule::CTpDataRule(const CTpDataRule& other) : CTpDataBase(other), m_name(other.m_name) {
  for (const auto& [number, view] : other.m_views) m_views[number] = std::make_unique<CTpDataRuleView>(*view);
}

CTpDataRule& CTpDataRule::operator=(const CTpDataRule& other) {
  if (this == &other) return *this;
  m_views.clear();
  m_name = other.m_name;
  for (const auto& [number, view] : other.m_views) m_views[number] = std::make_unique<CTpDataRuleView>(*view);
  return *this;
}

CTpDataRule::~CTpDataRule() = default;

int CTpDataRule::SetName(const CString& name) {
  if (name.IsEmpty() || acdbSymUtil()->validateSymbolName(name, false) != Acad::eOk) return 0;
  m_name = name;
  return 1;
}

int CTpDataRule::SetView(const int& number, CTpDataRuleView*& view) {
  if (view == nullptr) return 0;
  view->SetView(number);
  const Adesk::UInt16 key = static_cast<Adesk::UInt16>(number);
  for (auto it = m_views.begin(); it != m_views.end(); ++it) {
    if (it->second.get() != view) continue;
    if (it->first == key) return 1;
    // A view held under another number moves: it is owned once.
    it->second.release();
    m_views.erase(it);
    break;
  }
  m_views[key].reset(view);
  return 1;
}

CTpDataRuleView* CTpDataRule::GetView(const int& number) {
  auto held = m_views.find(static_cast<Adesk::UInt16>(number));
  return held != m_views.end() ? held->second.get() : nullptr;
}

CTpDataRuleView* CTpDataRule::GetViewByIndex(const int& index) const {
  if (index < 0 || index >= GetCountView()) return nullptr;
  auto it = m_views.begin();
  std::advance(it, index);
  return it->second.get();
}

void CTpDataRule::storeView(std::unique_ptr<CTpDataRuleView> view) {
  m_views[static_cast<Adesk::UInt16>(view->GetView())] = std::move(view);
}

void CTpDataRule::Dump() {
  for (const auto& entry : m_views) entry.second->Dump();
}

Acad::ErrorStatus CTpDataRule::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeString(m_name);
  filer->writeInt16(static_cast<Adesk::Int16>(m_views.size()));
  for (const auto& entry : m_views)
    if (entry.second->dwgOutFields(filer) != Acad::eOk) break;
  return filer->filerStatus();
}

Acad::ErrorStatus CTpDataRule::dwgInFields(AcDbDwgFiler* filer) {
  m_views.clear();
  Adesk::Int16 count = 0;
  if (!rvdbReadDwgText(filer, m_name) || filer->readInt16(&count) != Acad::eOk) return readFailure(filer);
  const bool read = readChildren(
      count, [] { return std::make_unique<CTpDataRuleView>(); },
      [filer](CTpDataRuleView& view) { return view.dwgInFields(filer); },
      [this](std::unique_ptr<CTpDataRuleView> view) { storeView(std::move(view)); });
  return read ? filer->filerStatus() : readFailure(filer);
}

Acad::ErrorStatus CTpDataRule::dxfOutFields(AcDbDxfFiler* filer) const {
  filer->writeString(AcDb::DxfCode(kGroupText), m_name);
  writeInt8(filer, static_cast<int>(m_views.size()));
  for (const auto& entry : m_views)
    if (entry.second->dxfOutFields(filer) != Acad::eOk) break;
  return filer->filerStatus();
}

Acad::ErrorStatus CTpDataRule::dxfInFields(AcDbDxfFiler* filer) {
  m_views.clear();
  Adesk::Int32 count = 0;
  if (!rvdbReadDxfText(filer, kGroupText, m_name) || !rvdbReadDxfInt(filer, kGroupInt8, count))
    return readFailure(filer);
  const bool read = readChildren(
      static_cast<Adesk::UInt8>(count), [] { return std::make_unique<CTpDataRuleView>(); },
      [filer](CTpDataRuleView& view) { return view.dxfInFields(filer); },
      [this](std::unique_ptr<CTpDataRuleView> view) { storeView(std::move(view)); });
  return read ? filer->filerStatus() : readFailure(filer);
}

#pragma once
// CTpDataRule: a conventional sign of the topographic plan: how a linear feature is drawn, as several
// views keyed by number, each a set of parallel patterned lines. The rule owns its views; copies are deep.
#include <map>
#include <memory>

#include "CTpDataBase.h"
#include "CTpDataRuleView.h"
#include "adesk.h"
#include "afxstr.h"

class CTpDataRule : public CTpDataBase {
public:
  CTpDataRule() = default;
  CTpDataRule(const CTpDataRule& other);
  CTpDataRule& operator=(const CTpDataRule& other);
  ~CTpDataRule() override;

  // Refuses (0) an empty name and one the host refuses as a symbol name (the vertical bar included).
  int SetName(const CString& name);
  CString GetName() const { return m_name; }

  // Stores the view under the number (its own number set to it) and takes it over, deleting another view
  // held under that number; a null view is refused (0).
  int SetView(const int& number, CTpDataRuleView*& view);
  CTpDataRuleView* GetView(const int& number);
  // The view at a position of the map's order (which means nothing); null outside 0 .. count - 1.
  CTpDataRuleView* GetViewByIndex(const int& index) const;
  int GetCountView() const { return static_cast<int>(m_views.size()); }

  void Dump() override;
  // DWG: the name, Int16 count, the views. DXF: 1 name, 280 count (8 bits), the views. Reading replaces
  // the views held; a view read later under a number replaces the one read before.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
  void storeView(std::unique_ptr<CTpDataRuleView> view);

  CString m_name;
  std::map<Adesk::UInt16, std::unique_ptr<CTpDataRuleView>> m_views;
};

#pragma once
// The host's dialog classes for applications: plain dialogs and tabbed dialogs whose pages are child
// dialogs on a tab control.
#include <vector>

#include "adui.h"

class CAcUiDialog : public CAdUiDialog {
  DECLARE_DYNAMIC(CAcUiDialog)

public:
  CAcUiDialog() = default;
  explicit CAcUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr)
      : CAdUiDialog(templateId, parent, resources) {}
  void DoDataExchange(CDataExchange* dx) override { CAdUiDialog::DoDataExchange(dx); }
  BOOL OnInitDialog() override { return CAdUiDialog::OnInitDialog(); }
  void OnCancel() override { CAdUiDialog::OnCancel(); }
};

class CAcUiTabChildDialog;
class CAcUiTabMainDialog;

// The tab control of a tabbed dialog: each tab shows one child dialog made from its template when the tab
// is added. Changing tabs asks the page being left (OnTabChanging) and may be refused.
class CAdUiTab : public CTabCtrl {
  DECLARE_DYNAMIC(CAdUiTab)

public:
  BOOL AddTab(int index, LPCTSTR label, UINT templateId, CAcUiTabChildDialog* page);
  int GetActiveTab() const { return GetCurSel(); }
  // Shows a page as a user's click does: FALSE when the page being left refused.
  BOOL SetActiveTab(int index);
  CAcUiTabChildDialog* GetDialogPtr(int index) const;
  int GetTabCount() const { return int(m_pages.size()); }

protected:
  afx_msg BOOL OnSelChanging(NMHDR* nm, LRESULT* result);
  afx_msg BOOL OnSelChange(NMHDR* nm, LRESULT* result);
  DECLARE_MESSAGE_MAP()

private:
  void showPage(int index);
  std::vector<CAcUiTabChildDialog*> m_pages;
};

class CAcUiTabChildDialog : public CAcUiDialog {
  DECLARE_DYNAMIC(CAcUiTabChildDialog)

public:
  CAcUiTabChildDialog() = default;
  explicit CAcUiTabChildDialog(CWnd* parent, HINSTANCE resources = nullptr) : CAcUiDialog(UINT(0), parent, resources) {}
  // TRUE lets the tab change; a page holding an invalid value says FALSE.
  virtual BOOL OnTabChanging() { return TRUE; }
  virtual void OnTabActivation(BOOL) {}
  virtual void OnMainDialogOK() { UpdateData(TRUE); }
  virtual void OnMainDialogCancel() {}
  CAcUiTabMainDialog* GetMainDialog() const { return m_main; }
  void rvSetMainDialog(CAcUiTabMainDialog* main) { m_main = main; }

private:
  CAcUiTabMainDialog* m_main = nullptr;
};

class CAcUiTabMainDialog : public CAcUiDialog {
  DECLARE_DYNAMIC(CAcUiTabMainDialog)

public:
  CAcUiTabMainDialog() = default;
  explicit CAcUiTabMainDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE resources = nullptr)
      : CAcUiDialog(templateId, parent, resources) {}
  void SetAcadTabPointer(CAdUiTab* tab) { m_tab = tab; }
  CAdUiTab* GetTab() const { return m_tab; }
  void OnOK() override;
  void OnCancel() override;

private:
  CAdUiTab* m_tab = nullptr;
};

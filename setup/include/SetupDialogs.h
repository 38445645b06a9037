#pragma once
// The dialogs of the setup program: the prerequisite dialog, which lists what will be installed (optional
// components with check images the user toggles) and installs it, and the download dialog, which points
// to the page of a component whose installer file is missing.
#include <string>

#include "PrereqItem.h"
#include "afxwin.h"

// Dialog and control ids of the setup program's resources.
constexpr UINT IDD_PREREQ_DIALOG = 129;
constexpr UINT IDD_DOWNLOAD_DIALOG = 201;
constexpr UINT IDI_SETUP_ICON = 128;
constexpr UINT IDC_PREREQ_HEADER = 1001;
constexpr UINT IDC_PREREQ_LIST = 10010;
constexpr UINT IDC_PREREQ_STATUS = 10013;
constexpr UINT IDC_DOWNLOAD_BODY = 1004;
constexpr UINT IDC_DOWNLOAD_LINK = 1005;

// End codes of the prerequisite dialog.
constexpr int kPrereqDialogStop = 0;      // the user chose not to go on after failed components
constexpr int kPrereqDialogContinue = 1;  // go on with the product's installation
constexpr int kPrereqDialogCancel = 2;    // cancelled

// Registers the templates of both dialogs with the setup program's resources (once).
void RegisterSetupDialogs();

// The list of the prerequisite dialog: left clicks and typed characters never reach the list view's own
// handling; with check images a click on an item, or Space on the item with the selection mark, toggles
// it between unchecked and checked (an item with the fixed image stays).
class CPrereqListView : public CListCtrl {
public:
  bool m_checkImages = false;
  // Toggles the item's image between unchecked and checked.
  void ToggleItem(int index);
  int ItemImage(int index) const;

protected:
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnChar(UINT character, UINT repeat, UINT flags);
  DECLARE_MESSAGE_MAP()
};

// The link of the download dialog: its label underlined while the mouse is over it, no tooltip, and a
// click opens its page with the shell's "open" verb. Only a web page (http or https) is opened: a link to
// anything else (a file, a program) does nothing, so that a configuration cannot start a program through
// it.
class CSetupHyperLink : public CStatic {
public:
  void SetTarget(const std::string& label, const std::string& url);
  bool IsHovering() const { return m_hover; }
  const std::string& Url() const { return m_url; }
  // Whether an address may be opened from the link.
  static bool IsWebAddress(const std::string& url);

protected:
  afx_msg void OnPaint();
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

private:
  std::string m_label;
  std::string m_url;
  bool m_hover = false;
};

// The prerequisite dialog (template 129) over a list that its caller owns.
class CMainDlg : public CDialog {
public:
  explicit CMainDlg(CPrereqList& items, CWnd* owner = nullptr);
  ~CMainDlg() override;

  static constexpr int kImageUnchecked = 0;
  static constexpr int kImageChecked = 1;
  static constexpr int kImageFixed = 2;

  CPrereqList& Items() { return m_items; }
  bool HasCheckImages() const { return m_checkImageList != nullptr; }
  HIMAGELIST CheckImageList() const { return m_checkImageList; }
  CPrereqListView& List() { return m_list; }
  void SetStatusText(const std::string& text);
  // The status text for the result texts of the entries: a backslash and n is a line break, a backslash
  // and any other character is dropped with it, a backslash at the end ends the text.
  static std::string StatusTextOf(const CPrereqList& items);

  bool m_reboot = false;  // a command ended with 3010
  bool m_steps = false;   // an entry is an uninstall step

protected:
  BOOL OnInitDialog() override;
  // Install (or Continue): installs the selection, then asks about what is still missing.
  void OnOK() override;
  void OnCancel() override;

private:
  void MakeCheckImages();
  void FillList();
  void EnableButtons(BOOL enable);

  CPrereqList& m_items;
  CPrereqListView m_list;
  HIMAGELIST m_checkImageList = nullptr;
};

// The download dialog (template 201) for one entry; Recheck ends it with 1 once the component is no
// longer needed, Cancel with 2.
class CDownloadDlg : public CDialog {
public:
  CDownloadDlg(CPrereqItem& item, CWnd* owner);
  CSetupHyperLink& Link() { return m_link; }

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

private:
  CPrereqItem& m_item;
  CSetupHyperLink m_link;
};

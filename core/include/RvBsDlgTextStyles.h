#pragma once
// The text style picker (names and font files of the working drawing) and the hatch pattern picker (a
// combo box of pattern names with a preview).
#include "RvBsLayersListCtrl.h"
#include "RvUiDialog.h"
#include "RvUiHatch.h"

class RvBsDlgTextStyles : public CRvUiDialog {
  DECLARE_DYNAMIC(RvBsDlgTextStyles)

public:
  static constexpr UINT kListId = 10048;

  RvBsDlgTextStyles();
  ~RvBsDlgTextStyles() override = default;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  // In: the current style (selected when a row has exactly this name); out: the chosen one.
  CString m_strName;
  RvBsLayersListCtrl m_list;

protected:
  afx_msg void OnOK() override;
  afx_msg void OnDblClkList(NMHDR* header, LRESULT* result);
  DECLARE_MESSAGE_MAP()

private:
  void fill();
};

class RvBsDlgSelectHatch : public CRvUiDialog {
  DECLARE_DYNAMIC(RvBsDlgSelectHatch)

public:
  static constexpr UINT kComboId = 2053;
  static constexpr UINT kPreviewId = 2054;

  explicit RvBsDlgSelectHatch(CWnd* parent = nullptr);
  ~RvBsDlgSelectHatch() override = default;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

  CRvUiHatchPreview m_preview;
  CRvUiHatchComboBox m_combo;
  CString m_strPattern = u"SOLID";
  // Put in front of the pattern name for the preview.
  CString m_strFolder;
  int m_nKind = 1;

protected:
  afx_msg void OnKillFocusCombo();
  afx_msg void OnSelChangeCombo();
  DECLARE_MESSAGE_MAP()

private:
  void showPattern(const CString& name);
};

// Lets the user choose a hatch pattern; TRUE with `*kind` 1 and the chosen name, FALSE (nothing changed)
// when cancelled.
extern "C" BOOL rvbsGetHatchPattern(int* kind, CString* patternName, CString* folder, CWnd* parent);

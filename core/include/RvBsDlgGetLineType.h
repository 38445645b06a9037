#pragma once
// The line type picker: the line types of the working drawing or of a line type file (by default the
// host's "acadiso.lin"); a type chosen from a file is loaded into the drawing.
#include <string_view>
#include <vector>

#include "RvBsLayersListCtrl.h"
#include "RvUiDialog.h"
#include "dbid.h"

// A row of a line type file as the picker lists it.
struct RvBsLineTypeRow {
  CString name;
  CString description;
};

// The rows of a line type file's bytes (Windows-1251): every line holding both "*" and "," gives a row,
// named by the text between the first "*" and the first "," (empty when the "," comes first) and
// described by the text after the first ",". Lines end at a line feed (a carriage return before it is
// dropped); the last line counts also without a line break; at most 20000 lines are examined.
std::vector<RvBsLineTypeRow> rvbsReadLineTypeRows(std::string_view bytes);

class RvBsDlgGetLineType : public CRvUiDialog {
  DECLARE_DYNAMIC(RvBsDlgGetLineType)

public:
  static constexpr UINT kListId = 2041;
  static constexpr UINT kDrawingRadioId = 2043;
  static constexpr UINT kFileRadioId = 2044;
  static constexpr UINT kFileEditId = 2045;
  static constexpr UINT kBrowseId = 2046;

  explicit RvBsDlgGetLineType(CWnd* parent = nullptr);
  ~RvBsDlgGetLineType() override = default;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  CButton m_drawingRadio;
  RvBsLayersListCtrl m_list;
  CString m_strFile;
  CString m_strName;
  AcDbObjectId m_currentLineType;
  BOOL m_bShowByEntries = TRUE;

  void FillFromDrawing();
  void FillFromFile();

protected:
  afx_msg void OnOK() override;
  afx_msg void OnDrawingRadio();
  afx_msg void OnFileRadio();
  afx_msg void OnDblClkList(NMHDR* header, LRESULT* result);
  afx_msg void OnBrowse();
  DECLARE_MESSAGE_MAP()

private:
  void enableFileControls(BOOL on);
};

// Lets the user choose a line type of the working drawing (`*lineType` in: the current one, may be null).
// TRUE with the chosen type's id; `*loaded` (may be null) is 1 only when the type was loaded from a file
// with the host's success. FALSE when cancelled or the chosen name is not in the drawing afterwards.
extern "C" BOOL rvbsGetLineType(AcDbObjectId* lineType, BOOL showByEntries, CWnd* parent, int* loaded);

#pragma once
// The colour picker: the 255 index colours as palettes of small owner-drawn buttons, the logical colours
// ByLayer, ByBlock and ByEntity, a number edit and a sample. The result is a colour index: 0 ByBlock,
// 1-255, 256 ByLayer, 257 ByEntity.
#include "RvUiColorButton.h"
#include "RvUiDialog.h"

// An owner-drawn button in a sunken frame showing an index colour, a two-letter mark for a logical
// colour, or a cross for a value that is no colour.
class RvBsCtlColorButton : public CButton {
public:
  RvBsCtlColorButton();
  ~RvBsCtlColorButton() override = default;

  // Stores the index and redraws the button at once.
  void SetColorIndex(int index);
  int GetColorIndex() const { return m_colorIndex; }

  void DrawItem(LPDRAWITEMSTRUCT item) override;
  // The sunken frame, drawn on the button's own window (the argument is not used).
  virtual void DrawFrame(BOOL pressed);

protected:
  afx_msg void OnSysColorChange();
  DECLARE_MESSAGE_MAP()

private:
  RvUiFrameColors m_frame;
  int m_colorIndex = 0;
};

class RvBsDlgSelectColor : public CRvUiDialog {
  DECLARE_DYNAMIC(RvBsDlgSelectColor)

public:
  static constexpr UINT kEditId = 2040;
  static constexpr UINT kSampleId = 2032;
  static constexpr UINT kByLayerId = 2038;
  static constexpr UINT kByBlockId = 2037;
  static constexpr UINT kByEntityId = 2039;
  static constexpr UINT kFullGroupId = 2029;
  static constexpr UINT kGreyGroupId = 2030;
  static constexpr UINT kStandardGroupId = 2031;
  // A palette cell's control id is this plus its colour index.
  static constexpr UINT kCellBase = 10000;

  explicit RvBsDlgSelectColor(CWnd* parent = nullptr);
  ~RvBsDlgSelectColor() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;

  // The palette cell of a colour index 1-255 while the dialog is up, else null.
  RvBsCtlColorButton* rvCell(int index);
  RvBsCtlColorButton& rvSample() { return m_sample; }

  BOOL m_bLogicalAllowed = TRUE;
  BOOL m_bByEntityAllowed = TRUE;
  CEdit m_edit;
  RvBsCtlColorButton m_sample;
  CButton m_greyGroup;
  CButton m_standardGroup;
  CButton m_fullGroup;
  int m_nColor = 0;
  int m_nMin = 0;
  int m_nMax = 257;

protected:
  afx_msg void OnChangeEdit();
  afx_msg void OnShowWindow(BOOL show, UINT status);
  afx_msg void OnSetFocusEdit();
  afx_msg void OnByLayer();
  afx_msg void OnByBlock();
  afx_msg void OnByEntity();
  afx_msg void OnByLayerTwice();
  afx_msg void OnByBlockTwice();
  afx_msg void OnByEntityTwice();
  afx_msg void OnCell(UINT id);
  afx_msg void OnCellTwice(UINT id);
  DECLARE_MESSAGE_MAP()

private:
  void choose(int color);
  void createCell(int color, const CRect& rect);
  void createPalettes();
  void applyRange();

  RvBsCtlColorButton* m_cells[256] = {};
};

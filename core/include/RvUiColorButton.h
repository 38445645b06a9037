#pragma once
// An owner-drawn button that shows a host colour index as a swatch and its name, and opens the colour
// selection dialog when clicked; the owner learns the chosen colour by WM_USER + 100.
#include "afxwin.h"

// Sent to the owner (the parent when there is none) after a colour was chosen: wParam the colour index.
#define RVUI_WM_COLOR_CHOSEN (WM_USER + 100)

// The RGB of a host colour index 1-255 (the host's palette).
COLORREF rvUiIndexColor(int index);
// A colour swatch: framed black and filled one pixel in when enabled, only framed gray when disabled.
void rvUiDrawSwatch(CDC* dc, const CRect& swatch, bool enabled, COLORREF color);

// The five system colours of a button's 3-D frame, read again when the system colours change.
struct RvUiFrameColors {
  COLORREF highlight = 0, light = 0, darkShadow = 0, shadow = 0, face = 0;
  void read();
};

class CRvUiColorButton : public CButton {
public:
  CRvUiColorButton();
  ~CRvUiColorButton() override = default;

  // 0-257 are kept; anything else becomes 256 (by layer).
  void SetColor(int index);
  int GetColor() const { return m_color; }
  void EnableLogical(BOOL on);
  void EnableByEntity(BOOL on);
  // The caption drawn for the current colour.
  CString rvCaption() const;

  void DrawItem(LPDRAWITEMSTRUCT item) override;
  virtual void DrawRisenBorder(CRect& rect);
  virtual void DrawSunkenBorder(CRect& rect);

protected:
  afx_msg void OnSysColorChange();
  afx_msg void OnClicked();
  afx_msg void OnEnable(BOOL enable);
  DECLARE_MESSAGE_MAP()

private:
  void drawBorder(CDC* dc, CRect& rect, COLORREF innerTopLeft, COLORREF innerBottomRight, COLORREF outerTopLeft,
                  COLORREF outerBottomRight);

  RvUiFrameColors m_frame;
  int m_color = 256;
  BOOL m_logicalAllowed = TRUE;
  BOOL m_byEntityAllowed = FALSE;
};

#pragma once
// A label with its own colours, font attributes, solid or gradient background, flashing text, raised or
// sunken 3D text, rotated text, and a hyperlink or parent notification on click. Setters chain.
#include "afxwin.h"

// The notification code a label sends its parent on click when asked to (WM_NOTIFY).
#define RVUI_STN_CLICKED 0x8200

class CRvUiStatic : public CStatic {
  DECLARE_DYNAMIC(CRvUiStatic)

public:
  enum BackFillMode { Normal = 0, Gradient = 1 };
  enum Type3D { Raised = 0, Sunken = 1 };

  CRvUiStatic();
  ~CRvUiStatic() override;

  virtual CRvUiStatic& SetBkColor(COLORREF color, COLORREF high = 0, BackFillMode mode = Normal);
  virtual CRvUiStatic& SetTextColor(COLORREF color);
  virtual CRvUiStatic& SetText(const CString& text);
  virtual CRvUiStatic& SetFontBold(BOOL on);
  virtual CRvUiStatic& SetFontName(const CString& face, unsigned char charSet = DEFAULT_CHARSET);
  virtual CRvUiStatic& SetFontUnderline(BOOL on);
  virtual CRvUiStatic& SetFontItalic(BOOL on);
  virtual CRvUiStatic& SetFontSize(int points);
  virtual CRvUiStatic& SetSunken(BOOL on);
  virtual CRvUiStatic& SetBorder(BOOL on);
  virtual CRvUiStatic& SetTransparent(BOOL on);
  virtual CRvUiStatic& FlashText(BOOL on);
  virtual CRvUiStatic& FlashBackground(BOOL on);
  virtual CRvUiStatic& SetLink(BOOL link, BOOL notifyParent);
  virtual CRvUiStatic& SetLinkCursor(HCURSOR cursor);
  virtual CRvUiStatic& SetFont3D(BOOL on, Type3D type = Raised);
  virtual CRvUiStatic& SetRotationAngle(UINT degrees, BOOL rotated);
  virtual CRvUiStatic& SetText3DHiliteColor(COLORREF color);
  // The link a click opens. Only http, https and mailto links are ever opened.
  CRvUiStatic& SetHyperlink(const CString& link);
  // Whether a text is a link the label may open.
  static bool rvIsOpenableLink(const CString& link);

  const LOGFONTW& rvLogFont() const { return m_logFont; }
  BOOL rvFlashOn() const { return m_flashOn; }

protected:
  void PreSubclassWindow() override;
  void UpdateSurface();
  void ReconstructFont();
  void DrawGradientFill(CDC* dc, CRect* rect, COLORREF from, COLORREF to, int bands);

  afx_msg void OnTimer(UINT_PTR id);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  afx_msg void OnSysColorChange();
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

private:
  void stopFlash();
  void paint(CDC* dc, const CRect& client);

  COLORREF m_textColor;
  COLORREF m_hiliteColor = RGB(255, 255, 255);
  CBrush m_faceBrush;
  CBrush m_backBrush;
  LOGFONTW m_logFont{};
  CFont m_font;
  BOOL m_flashOn = 0;
  BOOL m_timerRunning = 0;
  BOOL m_link = 1;
  BOOL m_transparent = 0;
  BOOL m_font3D = 0;
  BOOL m_notifyParent = 0;
  BOOL m_rotated = 0;
  int m_flashMode = 0;
  HCURSOR m_linkCursor = nullptr;
  Type3D m_type3D = Raised;
  BackFillMode m_backFillMode = Normal;
  COLORREF m_backColorHigh = 0;
  COLORREF m_backColor = 0;
  CString m_hyperlink;
};

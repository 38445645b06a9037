#pragma once
// The owner-drawn push button, check box and radio button of the system: an image per state (normal, hot,
// disabled, and the same for the checked state), an optional caption, classic or themed borders, a focus
// rectangle and a tool tip. It tracks the mouse itself, may repeat its command while held down, and handles
// keyboard checking and radio groups.
#include "afxwin.h"
#include "commctrl.h"

class CRvUiBitmapButton : public CButton {
  DECLARE_DYNCREATE(CRvUiBitmapButton)
  // The split button draws its arrow part with a second bitmap button that takes its state.
  friend class CRvUiDropDownButton;

public:
  CRvUiBitmapButton();
  ~CRvUiBitmapButton() override;

  // Images. The transparent colour of a bitmap is found by the vote of its corners; the disabled image is a
  // gray copy. A null name clears the normal set.
  BOOL SetImage(LPCTSTR bitmapName);
  BOOL SetImage(HICON icon, BOOL autoDestroy = FALSE, HICON hotIcon = nullptr);
  BOOL SetImage(HBITMAP bitmap, BOOL autoDestroy = FALSE, HBITMAP hotBitmap = nullptr, BOOL unused = FALSE);
  BOOL SetImage(UINT bitmapId, UINT hotBitmapId = 0);
  BOOL SetCheckedImage(LPCTSTR bitmapName);
  BOOL SetCheckedImage(HBITMAP bitmap, BOOL autoDestroy = FALSE, HBITMAP hotBitmap = nullptr, BOOL unused = FALSE);
  BOOL SetCheckedImage(UINT bitmapId, UINT hotBitmapId = 0);
  BOOL Reload(LPCTSTR bitmapName) { return SetImage(bitmapName); }
  // A caption "name|text" loads the bitmap resource name and keeps text as caption and tool tip.
  virtual BOOL AutoLoad();

  void SetTextColor(COLORREF color) { m_textColor = color; }
  void SetTextHotColor(COLORREF color) { m_hotTextColor = color; }
  void SetFaceColor(COLORREF color, BOOL redraw = TRUE);
  void EnableMenuFont(BOOL on, BOOL redraw = TRUE);
  void EnableImageOnly(bool on) { m_imageOnly = on ? 1 : 0; }
  bool IsImageOnly() const { return m_imageOnly != 0; }
  void SetIsToolButton(BOOL on) { m_flat = on ? 1 : 0; }
  BOOL GetIsToolButton() const { return m_flat; }
  void SetMouseCursor(HCURSOR cursor) { m_cursor = cursor; }
  static BOOL EnableWinXPTheme(BOOL on);

  void SetTooltip(LPCTSTR text);
  CToolTipCtrl& GetToolTipCtrl() { return m_toolTip; }
  void EnableFullTextTooltip(BOOL on) {
    m_fullTextTip = on;
    m_fullTextTipPending = on;
  }
  CString rvToolTipText() const { return m_toolTipText; }
  BOOL rvToolTipActive() const { return m_toolTipActive; }

  BOOL IsPressed() const { return m_pushed && m_highlighted; }
  BOOL IsPush() const { return IsPressed(); }
  BOOL IsBPushed() const { return m_pushed; }
  BOOL IsHighlighted() const { return m_highlighted; }
  BOOL IsCheckBox() const { return m_checkBox; }
  BOOL IsRadioButton() const { return m_radio; }
  BOOL IsAutoCheck() const { return m_autoCheck; }
  BOOL rvIsChecked() const { return m_checked; }
  void SetPush(BOOL on);
  void SetAutorepeatMode(int delayMs) { m_autorepeatDelay = delayMs; }
  BOOL IsAutorepeatCommandMode() const { return m_autorepeatDelay > 0; }
  CSize rvImageSize() const { return CSize(m_imageWidth, m_imageHeight); }
  COLORREF rvTransparentColor() const { return m_transparentColor; }
  // The image lists: normal, hot, disabled, checked, checked hot, checked disabled.
  CImageList& rvImages(int which) { return m_images[which]; }

  // Drawing utilities.
  static COLORREF GetTransColor(HBITMAP bitmap);
  static COLORREF GetTransColor(CBitmap* bitmap) { return bitmap != nullptr ? GetTransColor(HBITMAP(*bitmap)) : 0; }
  static BOOL DrawParentBackground(CWnd* window, CDC* dc, RECT* rect);
  void HighlightRect(CDC* dc, CRect rect, int percentage, COLORREF transparent);
  static COLORREF PixelAlpha(COLORREF color, double red, double green, double blue);
  static int AdjustChannel(int channel, double factor);
  static COLORREF GetGrayColor(COLORREF color, COLORREF transparent);
  BOOL DrawXPTheme(CDC* dc, CRect rect, CRvUiBitmapButton* button, UINT state);

  virtual void CleanUp();
  virtual CSize SizeToContent(BOOL calcOnly = FALSE);
  virtual void OnFillBackground(CDC* dc, const CRect& rect);
  virtual void OnDrawBorder(CDC* dc, CRect& rect, UINT state);
  virtual void OnDrawFocusRect(CDC* dc, const CRect& rect);
  virtual void OnDraw(CDC* dc, const CRect& rect, UINT state);
  virtual void OnDrawText(CDC* dc, const CRect& rect, const CString& text, UINT format, UINT state);
  virtual void CreateMyDisable(HBITMAP bitmap, BOOL checked);
  virtual CFont* SelectFont(CDC* dc);

  BOOL PreTranslateMessage(MSG* msg) override;
  void DrawItem(LPDRAWITEMSTRUCT item) override;

  static int m_bWinXPTheme;

protected:
  void PreSubclassWindow() override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void ClearImages(BOOL checked);
  void InitStyle(DWORD style);
  BOOL CheckNextPrevRadioButton(BOOL next);
  void UncheckRadioButtonsInGroup();
  void DrawBorder(CDC* dc, CRect& rect, UINT state);
  BOOL SetImageInternal(HBITMAP bitmap, BOOL autoDestroy, HBITMAP hotBitmap, BOOL checked);
  BOOL SetImageInternal(HICON icon, BOOL autoDestroy, HICON hotIcon, BOOL checked);
  BOOL SetImageInternal(UINT bitmapId, UINT hotBitmapId, BOOL checked);
  // The bitmap of the core module's resources as the image, the caption as tool tip.
  BOOL loadCoreImage(UINT bitmapId);

  afx_msg UINT OnGetDlgCode();
  afx_msg BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  afx_msg void OnCancelMode();
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnLButtonUp(UINT flags, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
  afx_msg void OnEnable(BOOL enable);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnKillFocus(CWnd* newFocus);
  afx_msg void OnLButtonDblClk(UINT flags, CPoint point);
  afx_msg void OnTimer(UINT_PTR id);
  afx_msg void OnMove(int x, int y);
  afx_msg LRESULT OnSetFont(WPARAM font, LPARAM redraw);
  afx_msg LRESULT OnGetFont(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_font); }
  afx_msg LRESULT OnGetCheck(WPARAM, LPARAM);
  afx_msg LRESULT OnSetCheck(WPARAM check, LPARAM);
  DECLARE_MESSAGE_MAP()

  void redraw();
  void sendCommand(CWnd* to);
  CWnd* commandTarget();
  void releaseMouse();

  int m_flat = 0;
  int m_textAlign = 2;
  BOOL m_imageRight = FALSE;
  BOOL m_transparent = FALSE;
  BOOL m_drawFocus = TRUE;
  BOOL m_highlightChecked = TRUE;
  BOOL m_grayDisabled = TRUE;
  BOOL m_respondOnDown = FALSE;
  RECT m_themeMargins{};
  BOOL m_pushed = FALSE, m_clickedInside = FALSE, m_highlighted = FALSE, m_captured = FALSE, m_hover = FALSE,
       m_checked = FALSE;
  BOOL m_checkBox = FALSE, m_radio = FALSE, m_autoCheck = FALSE;
  int m_imageWidth = 0, m_imageHeight = 0;
  CImageList m_images[6];
  BOOL m_fullTextTip = FALSE, m_fullTextTipPending = FALSE;
  CToolTipCtrl m_toolTip;
  CString m_toolTipText;
  BOOL m_toolTipActive = FALSE;
  HCURSOR m_cursor = nullptr;
  COLORREF m_textColor = CLR_INVALID, m_hotTextColor = CLR_INVALID, m_faceColor = CLR_INVALID;
  COLORREF m_transparentColor = 0;
  HFONT m_font = nullptr;
  int m_autorepeatDelay = 0;
  BYTE m_wholeButton = 1;
  BYTE m_toolTipSuppressed = 0;
  BYTE m_pushLock = 0;
  BYTE m_imageOnly = 1;
  BYTE m_focused = 0;
};

// The pick button: the core module's pick picture as its only image and its caption as tool tip.
class CRvUiPickButton : public CRvUiBitmapButton {
public:
  BOOL AutoLoad() override;
};

// Image list slots of the bitmap button.
enum RvUiButtonImage : int {
  kRvUiImageNormal = 0,
  kRvUiImageHot = 1,
  kRvUiImageDisabled = 2,
  kRvUiImageChecked = 3,
  kRvUiImageCheckedHot = 4,
  kRvUiImageCheckedDisabled = 5,
};

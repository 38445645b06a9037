#pragma once
// Buttons built on the bitmap button: the select button (the core module's select picture, its caption as
// tool tip) and the true-colour button, which shows a host colour (index, true colour or colour-book
// colour) as a swatch with its name, opens the host's colour dialog when clicked and tells its owner when
// the colour changed. The true-colour button can also stand for several differing values ("*VAR*").
#include "RvCmColor.h"
#include "RvUiBitmapButton.h"

// Sent to the owner (the parent when there is none) after the user chose a different colour: wParam the
// button, lParam 0.
#define RVUI_WM_TRUECOLOR_CHANGED (WM_USER + 100)

class CRvUiSelectButton : public CRvUiBitmapButton {
  DECLARE_DYNCREATE(CRvUiSelectButton)

public:
  // Loads the select picture from the core module's resources and uses the caption as tool tip.
  BOOL AutoLoad() override;

protected:
  DECLARE_MESSAGE_MAP()
};

class CRvUiTrueColorButton : public CRvUiBitmapButton {
  DECLARE_DYNCREATE(CRvUiTrueColorButton)

public:
  CRvUiTrueColorButton();
  ~CRvUiTrueColorButton() override = default;

  // Below 0 or above 257 becomes 256 (by layer); 257 becomes 0 (by block).
  void SetColorIndex(int index);
  int GetColorIndex() const { return m_color.colorIndex(); }
  void SetTrueColor(const RvCmColor& color);
  RvCmColor GetTrueColor() const { return m_color; }
  // Forbidding meta colours turns a by-layer or by-block colour into index 1.
  void SetAllowMetaColor(BOOL allow);
  BOOL IsAllowMetaColor() const { return m_allowMetaColor; }
  void SetVarValue(BOOL var);
  BOOL IsVarValue() const { return m_varValue; }
  // A colour from its text: the localized standard names, index numbers, "r,g,b", "book|colour" or
  // "*VAR*"; any other text gives by layer.
  void SetColorString(const CString& text);
  CString GetColorString() const;
  // The text the button shows: "*VAR*" or the colour's display name.
  CString rvShownText() const;

  // The owner calls it when it shows the button.
  void OnShowWindow(BOOL show, UINT status);
  void DrawItem(LPDRAWITEMSTRUCT item) override;

protected:
  afx_msg void OnBnClicked();
  DECLARE_MESSAGE_MAP()

private:
  void showText();

  RvCmColor m_color;
  BOOL m_allowMetaColor = TRUE;
  BOOL m_varValue = FALSE;
};

#pragma once
// The rows of the owner-drawn property grid (CRvUiPropManager): one class plays a group row (a heading
// that owns its sub-items), a row (name column; owns one value cell per value column) and a value cell
// (holds one variant, is drawn in one value column and edited in place). Kinds derive from it.
#include <memory>
#include <vector>

#include "RvCmColor.h"
#include "afxwin.h"
#include "comutil.h"
#include "dbid.h"

class CRvUiPropManager;

// The in-place edit of a value cell; its associated editor is the combo box opened with it.
class CRvUiPropInplaceEdit : public CEdit {
public:
  CWnd* GetAssociatedEditorWnd() const { return m_pAssociated; }
  void SetAssociatedEditorWnd(CWnd* window) { m_pAssociated = window; }

protected:
  afx_msg void OnKillFocus(CWnd* newFocus);
  DECLARE_MESSAGE_MAP()

private:
  CWnd* m_pAssociated = nullptr;
};

// The edit part of an in-place combo box: focus loss goes on to the combo box.
class CRvUiPropInplaceComboBoxEdit : public CEdit {
protected:
  afx_msg void OnKillFocus(CWnd* newFocus);
  DECLARE_MESSAGE_MAP()
};

// The hidden drop-down list of a value cell; only its list is ever shown.
class CRvUiPropInplaceComboBox : public CComboBox {
public:
  CWnd* GetAssociatedEditorWnd() const { return m_pAssociated; }
  void SetAssociatedEditorWnd(CWnd* window) { m_pAssociated = window; }
  CRvUiPropInplaceComboBoxEdit m_edit;

protected:
  afx_msg int OnCreate(LPCREATESTRUCT create);
  afx_msg void OnDestroy();
  afx_msg void OnKillFocus(CWnd* newFocus);
  DECLARE_MESSAGE_MAP()

private:
  CWnd* m_pAssociated = nullptr;
};

namespace rvui_prop {
// A bitmap of the pixels of an image file (BMP, PNG, ICO) with the 3-D greys mapped; a bare file name is
// taken from the folder of the host program. Null when the file cannot be read; the caller owns it.
HBITMAP bitmapFromFile(const CString& path);
}  // namespace rvui_prop

class CRvUiProp : public CObject {
  DECLARE_DYNAMIC(CRvUiProp)
  friend class CRvUiPropManager;

public:
  enum RvUiPropType {
    PropValue = 0,
    PropBitmap = 1,
    PropColor = 2,
    PropFile = 3,
    PropFont = 4,
    PropLayer = 5,
    PropLineType = 6,
    PropLineWeight = 7,
    PropPoint = 8,
    PropSubPoint = 9,
    PropTextStyle = 10,
    PropGroup = 11,
  };
  enum ClickArea { AreaExpandBox = 0, AreaName = 1, AreaValue = 2, AreaIcon = 3, AreaPointPick = 4 };

  static CString m_strFormatShort;
  static CString m_strFormatLong;
  static CString m_strFormatFloat;
  static CString m_strFormatDouble;

  CRvUiProp(const CString& name, const _variant_t& value, LPCWSTR description = nullptr, DWORD data = 0);
  CRvUiProp(const CString& groupName, CRvUiPropManager* grid, DWORD data = 0);
  ~CRvUiProp() override;
  CRvUiProp(const CRvUiProp&) = delete;
  CRvUiProp& operator=(const CRvUiProp&) = delete;

  // Drawing.
  virtual void OnDrawName(CDC* dc, CRect rect);
  virtual void OnDrawValue(CDC* dc, CRect rect);
  virtual void OnDrawButton(CDC* dc, CRect rect);
  virtual void OnDrawExpandBox(CDC* dc, CRect rect);
  virtual void OnDrawExpandBoxCRvUi(CDC* dc, CRect rect);
  virtual void OnDrawTrapecia(CDC* dc, CRect rect, bool leftEnd);
  virtual void OnDrawIcon(CDC* dc, CRect rect);
  virtual CString FormatProperty();
  // Editing.
  virtual BOOL OnUpdateValue();
  virtual BOOL OnEdit(LPPOINT point);
  virtual BOOL OnEndEdit();
  virtual void OnClickButton(CPoint point);
  virtual BOOL OnDblClick(CPoint point);
  virtual void OnSelectCombo();
  virtual void OnCloseCombo();
  virtual BOOL OnSetCursor() const;
  virtual BOOL PushChar(UINT character);
  virtual CString GetNameTooltip();
  virtual CString GetValueTooltip();
  virtual void OnClickName(CPoint) {}
  virtual void OnClickPointEx() {}
  virtual void Remove();
  virtual BOOL HasButton() const { return (m_nButtonKind & 3) != 0; }
  virtual RvUiPropType GetType();
  virtual void SetCopy(CRvUiProp* copy);
  virtual CRvUiProp* GetCopy();
  virtual HBRUSH OnCtlColor(CDC* dc, UINT controlType);
  virtual void OnDestroyWindow();
  virtual BOOL OnKillFocus(CWnd*) { return TRUE; }
  virtual BOOL IsProcessFirstClick() const { return TRUE; }

  // Tree.
  BOOL AddSubItem(CRvUiProp* row, BOOL redraw = TRUE);
  void AddSubValue(CRvUiProp* cell, BOOL redraw = TRUE);
  void SetSubValue(int index, CRvUiProp* cell, BOOL redraw = TRUE);
  CRvUiProp* GetParent() const { return m_pParentRow; }
  int GetSubPropsCount() const { return int(m_listChildRows.size()); }
  CRvUiProp* GetSubProp(int index) const;
  CRvUiProp* GetSubValue(int index) const;
  CRvUiProp* GetFirstVal(int index) const;
  int GetSubValuesCount() const { return int(m_listValueCells.size()); }
  BOOL IsValue() const { return m_listValueCells.empty(); }
  int GetHierarchyLevel() const;
  BOOL IsParentExpanded() const;
  CRvUiProp* FindSubItemByData(DWORD data);
  CRvUiProp* FindSubItemByData(const CString& key);

  // Values.
  _variant_t GetValue(int index = 0);
  void SetValue(const _variant_t& value, int index = 0);
  CString rvuiDblToStrPrecision(double number, int decimals);
  BOOL IsVaries() const { return m_bVariesMark; }
  void SetVaries(BOOL varies) { m_bVariesMark = varies; }
  int GetPrecision() const { return m_nDecimals; }
  void SetPrecision(int decimals) { m_nDecimals = decimals; }
  BOOL AddOption(LPCWSTR option);
  void RemoveAllOptions();
  int GetOptionsCount() const;
  int GetCurOption();
  void SetCurOption(int index);
  void SetRange(double minimum, double maximum, BOOL list);
  void ResetRange();
  void SetRangeMode(int mode);
  int GetRangeMode() const { return m_nSpinMode; }
  double GetRangeMin() const { return m_dRangeMin; }
  double GetRangeMax() const { return m_dRangeMax; }

  // Settings (a row and its first cell mirror each other).
  void SetName(const CString& name);
  CString GetName() const;
  void SetDescription(const CString& text);
  CString GetDescription() const;
  void SetData(DWORD data);
  DWORD GetData() const { return m_dwUserData; }
  void SetStrKey(const CString& key);
  CString GetStrKey() const { return m_strUserKey; }
  void Enable(BOOL enable);
  void AllowEdit(BOOL allow);
  void EnableButton();
  void SetVisible(bool visible, bool redraw = true);
  BOOL IsVisible() const;
  BOOL IsGroup() const { return m_bIsGroupRow; }
  BOOL IsPoint() const { return m_bIsPointRow; }
  BOOL IsExpanded() const { return m_bIsExpanded; }
  BOOL IsEnabled() const { return m_bIsEnabled; }
  BOOL IsBitmap() const { return m_bIsBitmapCell; }
  BOOL IsAllowEdit() const { return m_bTypingAllowed; }
  BOOL IsInPlaceEditing() const { return m_bEditing; }
  BOOL IsCoordinate() const { return m_bIsCoordinate != 0; }
  CRect GetRect() const { return m_rect; }
  CRect GetButtonRect() const { return m_rcButton; }
  BOOL IsButtonPressed() const { return m_bButtonPressed; }
  CWnd* GetEditWindow() const { return m_pEditWindow; }
  CRvUiPropInplaceComboBox* GetComboWindow() const { return m_pComboWindow; }
  CRvUiPropManager* GetGrid() const { return m_pGrid; }
  int GetButtonKind() const { return m_nButtonKind; }

  // Images: a name-column bitmap or icon, a button bitmap or icon (loading one of a pair drops the other).
  BOOL SetIcon(UINT id, HINSTANCE instance, BOOL redraw = TRUE);
  BOOL SetIconBmp(UINT id, HINSTANCE instance, BOOL unused = TRUE);
  BOOL SetButtonIcon(UINT id, HINSTANCE instance);
  BOOL SetButtonIconBmp(UINT id, HINSTANCE instance);
  // The same from image files (BMP, PNG, ICO). A bare file name (no "\\", "/" or ":") is looked up in the
  // folder of the host program.
  BOOL SetIcon(const CString& path, BOOL unused = TRUE);
  BOOL SetIconBmp(const CString& path, BOOL unused = TRUE);
  BOOL SetButtonIcon(const CString& path);
  BOOL SetButtonIconBmp(const CString& path);

  // Layout and hit testing.
  CRvUiProp* HitTest(CPoint point, ClickArea* area = nullptr);
  void Expand(BOOL expand = TRUE);
  int GetExpandedSubItems() const;
  void Redraw();
  void Invalidate();
  BOOL IsSelected() const;

protected:
  void Init();
  void SetFlags();
  int SetNumValues(int count);
  BOOL IsSubItem(CRvUiProp* row) const;

public:
  void SetOwnerList(CRvUiPropManager* grid);

protected:
  bool IsSubPoint() const;
  CRvUiProp* FindSubValByData(const CString& key);
  CRvUiProp* FindSubValByData(DWORD data);
  void AddTerminalProp(std::vector<CRvUiProp*>& list);
  void Repos(int& y);
  void registerTips();
  // The row a cell belongs to (itself for a row).
  CRvUiProp* rowOf();
  CRvUiProp* firstCell() const { return m_listValueCells.empty() ? nullptr : m_listValueCells.front(); }
  void closeEditors();
  void notifyOwner(UINT message, LPARAM lParam) const;
  CRect editRectangle();
  CString editText() const;
  BOOL stepOption(int step, CString& chosen);
  BOOL stepRange(const CString& text, int step);
  bool hasRange() const { return m_dRangeMin != m_dRangeMax; }
  bool isSimpleValue() const;
  void drawTextIn(CDC* dc, CRect rect, const CString& text, BOOL& cut);
  void drawCellFrame(CDC* dc);
  // Destroys sub-items and cells that this object owns (a point owns its coordinate rows itself).
  void destroyChildren();

public:
  // Members, as the kinds and the grid read them.
  std::vector<CRvUiProp*> m_listChildRows;   // owned, except coordinate rows standing in for their point
  std::vector<CRvUiProp*> m_listValueCells;  // owned
  CRvUiProp* m_pOwningPoint = nullptr;
  BOOL m_bIsBitmapCell = FALSE;
  BOOL m_bIsLayerRow = FALSE;
  CFont m_fontInPlaceEdit;
  CFont m_fontInPlaceCombo;
  CString m_strRowName;
  _variant_t m_vValue;
  CRvUiPropManager* m_pGrid = nullptr;
  DWORD m_dwUserData = 0;
  CString m_strUserKey;
  CString m_strDescription;
  CString m_strPendingText;
  std::vector<CString> m_listChoices;
  BOOL m_bEditing = FALSE;
  CRvUiPropInplaceEdit* m_pEditWindow = nullptr;
  CRvUiPropInplaceComboBox* m_pComboWindow = nullptr;
  CRect m_rect;
  CRect m_rcButton;
  BOOL m_bButtonPressed = FALSE;
  BOOL m_bIsGroupRow = FALSE;
  BOOL m_bIsExpanded = FALSE;
  BOOL m_bIsEnabled = TRUE;
  BOOL m_bTypingAllowed = TRUE;
  int m_nButtonKind = 0;
  BOOL m_bIsPointRow = FALSE;
  BYTE m_bIsCoordinate = 0;
  BOOL m_bOwnedByPoint = FALSE;  // a coordinate row: its point row frees it
  HICON m_hNameIcon = nullptr;
  std::shared_ptr<CBitmap> m_bitmapName;  // shared with copies, freed once
  std::shared_ptr<CBitmap> m_bitmapButton;
  HICON m_hButtonGlyph = nullptr;
  std::shared_ptr<HICON__> m_nameIconFile;    // an m_hNameIcon read from a file, shared with copies
  std::shared_ptr<HICON__> m_buttonIconFile;  // an m_hButtonGlyph read from a file
  int m_nDecimals = -1;
  BOOL m_bAutomation = FALSE;
  int m_nSpinMode = 0;
  BOOL m_bSpinUpperHalf = FALSE;
  double m_dRangeMax = -1.0;
  double m_dRangeMin = -1.0;
  BOOL m_bVariesMark = FALSE;
  BYTE m_bIsVisible = 1;
  CRvUiProp* m_pParentRow = nullptr;
  BOOL m_bNameCut = FALSE;
  BOOL m_bValueCut = FALSE;
};

// A host colour: a swatch and the colour's name; typed names are accepted; "..." opens the colour dialog.
class CRvUiPropColor : public CRvUiProp {
  DECLARE_DYNAMIC(CRvUiPropColor)

public:
  CRvUiPropColor(const CString& name, const RvCmColor& color, int metaAllowed, LPCWSTR description = nullptr,
                 DWORD data = 0);
  CRvUiPropColor(const CString& name, const DWORD& rgb, int metaAllowed, LPCWSTR description = nullptr, DWORD data = 0);
  void OnDrawValue(CDC* dc, CRect rect) override;
  CString FormatProperty() override;
  BOOL OnUpdateValue() override;
  BOOL OnEdit(LPPOINT point) override;
  void OnClickButton(CPoint point) override;
  RvUiPropType GetType() override { return PropColor; }
  CRvUiProp* GetCopy() override;
  DWORD GetColor(int unused = 0) const;
  RvCmColor GetAcadColor() const;
  static DWORD AcadToRGB(RvCmColor color);
  void SetColor(RvCmColor color);
  void SetColor(DWORD rgb);

  int m_bMetaColoursAllowed = 0;
  DWORD m_rgbSwatch = 0;
  RvCmColor m_color;

private:
  void afterColourChange();
};

// A two-state picture cell; a click toggles it and tells the grid's owner.
class CRvUiPropBitmap : public CRvUiProp {
  DECLARE_DYNAMIC(CRvUiPropBitmap)

public:
  CRvUiPropBitmap(const CString& name, LPCWSTR description = nullptr, DWORD data = 0);
  void OnDrawValue(CDC* dc, CRect rect) override;
  void OnDrawButton(CDC*, CRect) override {}
  BOOL OnEdit(LPPOINT point) override;
  void OnClickButton(CPoint) override {}
  RvUiPropType GetType() override { return PropBitmap; }
  CRvUiProp* GetCopy() override;
  int GetState() const { return m_nOnOffState; }
  void SetState(int state);
  // Takes the bitmap over as the on (TRUE) or off image; FALSE for a null bitmap.
  BOOL SetImage(HBITMAP bitmap, BOOL onImage);
  BOOL SetImage(UINT id, HINSTANCE instance, BOOL onImage);
  // From an image file, found as the rows' image files are; the name icon stays.
  BOOL SetImage(const CString& path, BOOL onImage);

  CBitmap m_bitmapOn;
  CBitmap m_bitmapOff;
  int m_nOnOffState = 1;
};

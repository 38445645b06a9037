#pragma once
// Property rows whose value a dialog opened by the row's button changes (line type, line weight, layer,
// text style, file or folder, font), the integer row with spin buttons and named values, and the point row.
#include <vector>

#include "RvUiProp.h"
#include "acdb.h"
#include "dbidar.h"

class CRvUiPropLineType : public CRvUiProp {
  DECLARE_DYNAMIC(CRvUiPropLineType)

public:
  CRvUiPropLineType(const CString& name, AcDbObjectId lineType, int showByEntries, LPCWSTR description = nullptr,
                    DWORD data = 0);
  CString FormatProperty() override;
  BOOL OnUpdateValue() override;
  void OnClickButton(CPoint point) override;
  RvUiPropType GetType() override { return PropLineType; }
  CRvUiProp* GetCopy() override;
  AcDbObjectId GetLineTypeId();
  CString GetTypeName() const;
  CString GetFileName() const;
  static CString GetLinetypeName(const AcDbObjectId& id);

  CString m_strTypeName;
  CString m_strFileName;
  AcDbObjectId m_idLineType;
  int m_bShowByEntries = 0;
};

class CRvUiPropLineWeight : public CRvUiProp {
  DECLARE_DYNAMIC(CRvUiPropLineWeight)

public:
  CRvUiPropLineWeight(const CString& name, AcDb::LineWeight weight, int showByEntries, LPCWSTR description = nullptr,
                      DWORD data = 0);
  CString FormatProperty() override;
  void OnClickButton(CPoint point) override;
  RvUiPropType GetType() override { return PropLineWeight; }
  CRvUiProp* GetCopy() override;
  AcDb::LineWeight GetLineWeight() const;
  void SetLineWeight(AcDb::LineWeight weight);

  AcDb::LineWeight m_nWeight;
  int m_bShowByEntries = 0;
};

// What the layer row's button runs: the current layer in, the chosen one out (null: ByBlock); TRUE on OK.
// Layers created and line types loaded by the picker are appended to the two arrays.
struct RvUiLayerPick {
  AcDbObjectId current;
  BOOL byBlockButton = FALSE;
  BOOL sourceChoice = FALSE;
  BOOL creation = FALSE;
  BOOL gridHostStyle = TRUE;
  BOOL gridFlatLook = TRUE;
  AcDbObjectIdArray* createdLayers = nullptr;
  AcDbObjectIdArray* loadedLineTypes = nullptr;
};
using RvUiLayerPicker = BOOL (*)(RvUiLayerPick& pick);
// Replaces the picker of the layer rows (the layers table dialog unless another is installed); with none
// the button changes nothing.
void rvuiSetLayerPicker(RvUiLayerPicker picker);

class CRvUiPropLayer : public CRvUiProp {
  DECLARE_DYNAMIC(CRvUiPropLayer)

public:
  CRvUiPropLayer(const CString& name, AcDbObjectId layer, int byBlockButton, int sourceChoice, int creation,
                 LPCWSTR description = nullptr, DWORD data = 0);
  CString FormatProperty() override;
  void OnClickButton(CPoint point) override;
  RvUiPropType GetType() override { return PropLayer; }
  CRvUiProp* GetCopy() override;
  AcDbObjectId GetPropLayerId() const { return m_idLayer; }
  CString GetLayerName() const { return m_strLayerName; }
  bool IsByBlock() const { return m_idLayer.isNull(); }
  static CString LayerNameFromId(AcDbObjectId id);
  void SetLayer(AcDbObjectId id);
  void UpdateLabels(int byBlockButton, int sourceChoice, int creation, int redraw);
  BOOL IsDialogOpen() const { return m_bDialogOpen; }

  CString m_strLayerName;
  int m_bDialogOpen = 0;
  CString m_strByBlockLabel{u"ПоБлоку"};
  AcDbObjectId m_idLayer;
  int m_bByBlockButton = 0;
  int m_bSourceChoice = 0;
  int m_bCreation = 0;
};

class CRvUiPropTextStyle : public CRvUiProp {
  DECLARE_DYNAMIC(CRvUiPropTextStyle)

public:
  CRvUiPropTextStyle(const CString& name, const AcDbObjectId& style, LPCWSTR description = nullptr, DWORD data = 0);
  CRvUiPropTextStyle(const CString& name, const CString& styleName, LPCWSTR description = nullptr, DWORD data = 0);
  CString FormatProperty() override;
  void OnClickButton(CPoint point) override;
  RvUiPropType GetType() override { return PropTextStyle; }
  CRvUiProp* GetCopy() override;
  AcDbObjectId GetTextStyle() const { return m_idStyle; }
  CString GetTextStyleName() const { return m_strStyleName; }
  void SetTextStyle(AcDbObjectId id);
  void SetTextStyle(const CString& name);

protected:
  static CString GetStyleName(AcDbObjectId id);
  AcDbObjectId GetTextStyleId(const CString& unused) const;

public:
  CString m_strStyleName;
  AcDbObjectId m_idStyle;
};

class CRvUiPropFile : public CRvUiProp {
  DECLARE_DYNAMIC(CRvUiPropFile)

public:
  // Folder mode.
  CRvUiPropFile(const CString& name, const CString& folder, DWORD data = 0, LPCWSTR description = nullptr);
  // File mode.
  CRvUiPropFile(const CString& name, int openDialog, const CString& file, LPCWSTR defaultExt, DWORD flags,
                LPCWSTR filter, LPCWSTR description = nullptr, DWORD data = 0);
  void OnClickButton(CPoint point) override;
  RvUiPropType GetType() override { return PropFile; }
  CRvUiProp* GetCopy() override;

  int m_bFolderMode = 0;
  BOOL m_bOpenDialog = TRUE;
  DWORD m_dwDialogFlags = 0;
  CString m_strDefaultExt;
  CString m_strFilter;
};

class CRvUiPropFont : public CRvUiProp {
  DECLARE_DYNAMIC(CRvUiPropFont)

public:
  CRvUiPropFont(const CString& name, LOGFONTW& font, DWORD dialogFlags, LPCWSTR description = nullptr, DWORD data = 0);
  void OnClickButton(CPoint point) override;
  RvUiPropType GetType() override { return PropFont; }
  CRvUiProp* GetCopy() override;
  LOGFONTW* GetLogFont() { return &m_font; }

protected:
  static bool CompareFonts(const LOGFONTW* a, const LOGFONTW* b);

public:
  LOGFONTW m_font{};
  DWORD m_dwDialogFlags = 0;
};

// An integer with spin buttons between a minimum and a maximum; chosen values may carry names.
class CRvUiPropAliasRange : public CRvUiProp {
  DECLARE_DYNAMIC(CRvUiPropAliasRange)

public:
  CRvUiPropAliasRange(const CString& name, long value, long minimum, long maximum, LPCWSTR description = nullptr,
                      DWORD data = 0);
  void AppendRangeString(long value, const CString& text);
  CString FormatProperty() override;
  BOOL OnUpdateValue() override;
  void OnClickButton(CPoint point) override;
  BOOL OnDblClick(CPoint point) override;

private:
  CString textToValue(const CString& text) const;
  std::vector<long> m_aliasValues;
  std::vector<CString> m_aliasTexts;
};

// A 2D or 3D point: "x, y, z" and three coordinate rows that can be shown under it.
class CRvUiPropPoint : public CRvUiProp {
  DECLARE_DYNAMIC(CRvUiPropPoint)

public:
  CRvUiPropPoint(double x, double y, double z, const CString& name, LPCWSTR description, const CString& nameX,
                 const CString& nameY, const CString& nameZ, DWORD data = 0, const CString& descX = CString(),
                 const CString& descY = CString(), const CString& descZ = CString());
  ~CRvUiPropPoint() override;
  RvUiPropType GetType() override { return PropPoint; }
  void SetPoint(double x, double y, double z);
  void GetPoint(double& x, double& y, double& z) const;
  CRvUiProp* GetSubPoint(int index) const;
  // The row's own X, Y or Z row (0, 1, 2), whether it has cells or not.
  CRvUiProp* GetAxisRow(int index) const { return axis(index); }
  int GetThird() const { return m_bHasZ; }
  void SetThird(int hasZ);
  void EnableAutomation(int on) { m_bAutomation = on; }
  BOOL AreCoordinatesShown() const { return m_bShown; }
  CString FormatProperty() override;
  void OnDrawName(CDC* dc, CRect rect) override;
  BOOL OnUpdateValue() override;
  BOOL OnEdit(LPPOINT point) override;
  void OnClickButton(CPoint point) override;
  void OnClickPointEx() override;
  CRvUiProp* GetCopy() override;

  CRvUiProp* m_pX = nullptr;  // the three coordinate rows: owned by this point row
  CRvUiProp* m_pY = nullptr;
  CRvUiProp* m_pZ = nullptr;
  BOOL m_bShown = FALSE;
  BOOL m_bHasZ = TRUE;
  double m_x = 0, m_y = 0, m_z = 0;

private:
  CRvUiProp* axis(int index) const { return index == 0 ? m_pX : index == 1 ? m_pY : index == 2 ? m_pZ : nullptr; }
};

// Reads a typed point "x, y" or "x, y, z" (numbers separated by commas, blanks allowed around them) into
// xyz; the number of coordinates read, or 0 (xyz untouched) for any other text.
int rvuiReadPointText(const CString& text, double xyz[3]);

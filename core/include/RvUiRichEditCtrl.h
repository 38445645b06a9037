#pragma once
// The editor of multi-line texts (MText): loads an MText contents string into a rich edit control as
// formatted text (font, bold, italic, underline, height, colour, paragraph indents) and writes the edited
// text back as a contents string with MText format codes. Characters coloured by layer or by block are
// shown in marker colours that the control recognises again when it writes. A contents string the
// control cannot parse is reported and kept: writing back then gives the contents as they were loaded.
#include <vector>

#include "RvCmColor.h"
#include "afxcmn.h"
#include "dbid.h"
#include "richedit.h"

class CRvUiRichEditCtrl : public CRichEditCtrl {
  DECLARE_DYNAMIC(CRvUiRichEditCtrl)

public:
  // A paragraph alignment code of the rich edit control: 1 left, 2 right, 3 centre.
  using TextJustification = WORD;

  struct TextFormat {
    CString faceName;
    double height = 0;
    RvCmColor color;
    int bold = 0, italic = 0, underline = 0;  // 0 off, 1 on, 2 mixed
  };

  // The attribute record of one character.
  struct MYDEF {
    RvCmColor color;
    bool isDefaultColor = true;
    bool isDefaultFormat = true;
    bool isParagraphStart = false;
    double leftIndent = 0;
    double firstIndent = 0;
  };

  CRvUiRichEditCtrl();
  ~CRvUiRichEditCtrl() override = default;

  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;
  // Prepares an empty editor: text style, entity colour and the rich edit height of one text height.
  void Init(AcDbObjectId textStyle, RvCmColor color, long height);
  // Loads an MText entity; FALSE when it cannot be opened for read.
  int ReadMText(AcDbObjectId mtext);
  CString GetContents();
  void SetContents(const CString& contents);
  CString GetText();
  void SetText(const CString& text);
  TextFormat GetDefaultFormat();
  TextFormat GetSelectionFormat();
  void SetDefaultFormat(const TextFormat& format);
  void SetSelectionFormat(const TextFormat& format);
  TextJustification GetTextJustification() const { return m_justification; }
  void SetTextJustification(TextJustification justification, bool applyToLines);
  void SetDefTextHeight(long height, bool) { m_defTextHeight = height; }

  DWORD AcadToRGB(const RvCmColor& color) const;
  DWORD MakeRGB(const RvCmColor& color) const;
  RvCmColor RGBToAcad(DWORD rgb) const;
  RvCmColor ReadAcadClr(DWORD rgb) const;

  // True after a contents string could not be parsed (it is kept for writing back).
  bool rvParseFailed() const { return m_parseFailed; }
  COLORREF rvByLayerMarker() const { return m_byLayerMarker; }
  COLORREF rvByBlockMarker() const { return m_byBlockMarker; }
  double rvTextHeight() const { return m_textHeight; }

  // Fields: a text between "<[" and "]>" is one unit; the parent learns which field the caret entered.
  static constexpr UINT kFieldMessage = WM_USER + 110;
  afx_msg void OnEnSelchange(NMHDR* header, LRESULT* result);

protected:
  int AnalizeContext(const CString& contents);
  CString MakeMContents();
  void GetLayerColors();
  void ReadTextStyle();
  bool IsBetween(long position, long& fieldStart, long& fieldEnd);
  DECLARE_MESSAGE_MAP()

private:
  struct CharState;
  class ContentsReader;
  CHARFORMATW buildFormat(const TextFormat& format, double scale) const;
  TextFormat formatOf(const CHARFORMATW& cf) const;
  CString plainText();
  CString codesBetween(const CHARFORMATW& prev, const MYDEF& prevRec, const CHARFORMATW& cur,
                       const MYDEF& curRec) const;

  long m_defTextHeight = 300;
  AcDbObjectId m_textStyleId;
  AcDbObjectId m_mtextId;
  TextJustification m_justification = 1;
  double m_heightScale = 1.0 / 120.0;
  RvCmColor m_color;
  CHARFORMATW m_defaultFormat{};
  double m_textHeight = 2.5;
  std::vector<long> m_firstIndents, m_leftIndents;
  COLORREF m_byLayerMarker = 0xFEFEFE;
  COLORREF m_byBlockMarker = 0xFEFEFF;
  bool m_parseFailed = false;
  CString m_loadedContents;
};

// Silences the control's notifications for a scope (locks nest: each restores the mask it found).
class CRvUiLockRichEditEvents {
public:
  explicit CRvUiLockRichEditEvents(CRvUiRichEditCtrl* control);
  virtual ~CRvUiLockRichEditEvents();
  CRvUiLockRichEditEvents(const CRvUiLockRichEditEvents&) = default;
  CRvUiLockRichEditEvents& operator=(const CRvUiLockRichEditEvents&) = default;

private:
  CRvUiRichEditCtrl* m_control;
  DWORD m_mask = 0;
};

// The number with `decimals` decimals, trailing zeros and a trailing point removed (1.5 -> "1.5", 2 -> "2").
CString rvuiDblToStrPrecision(double value, int decimals);

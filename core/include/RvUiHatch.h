#pragma once
// A combo box of the pattern names of a hatch pattern file, and a preview of one pattern at an angle.
#include <vector>

#include "acadstrc.h"
#include "afxwin.h"

class AcDbHatch;

class CRvUiHatchComboBox : public CComboBox {
public:
  // Lists the names of the pattern file "acadiso.pat" in `folder` (which ends with a separator) and
  // shows `current`.
  void Init(const CString& current, LPCTSTR folder);
};

// One line family of a pattern: angle, origin, offset and dashes.
struct RvUiPatternLine {
  std::vector<double> values;
};

class CRvUiHatchPreview : public CStatic {
public:
  CRvUiHatchPreview();
  ~CRvUiHatchPreview() override;
  // The pattern file the names are read from (by default "acadiso.pat" in the product folder).
  void rvSetPatternFile(const CString& path) { m_patternFile = path; }
  // Loads the pattern by its name only (a name with a folder, a drive or an extension is refused with
  // eInvalidInput), builds the preview hatch and redraws. eOk; 76 for a missing file, 72 for one that
  // cannot be read, 3 for a line of fewer than five numbers.
  Acad::ErrorStatus SetHatch(LPCTSTR pattern, double angleDegrees);
  CString rvPatternName() const { return m_name; }
  const std::vector<RvUiPatternLine>& rvLines() const { return m_lines; }
  const AcDbHatch* rvHatch() const { return m_hatch; }
  // The path of the last temporary pattern file written (removed again before SetHatch returns).
  CString rvLastTemporaryFile() const { return m_lastTemporary; }
  // A line family as the temporary pattern file writes it: "%f" numbers without leading and trailing
  // zeros, "0" for zero, ",0." shortened to ",.".
  static CString rvPatternLineText(const RvUiPatternLine& line);

protected:
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

private:
  Acad::ErrorStatus loadHatchData(const CString& file, const CString& name, std::vector<RvUiPatternLine>& lines);
  Acad::ErrorStatus setHatch(const std::vector<RvUiPatternLine>& lines);
  static bool writeTemporary(const CString& path, const std::vector<RvUiPatternLine>& lines);

  CString m_name;
  AcDbHatch* m_hatch = nullptr;
  double m_angle = 0.0;
  std::vector<RvUiPatternLine> m_lines;
  CString m_patternFile;
  CString m_lastTemporary;
};

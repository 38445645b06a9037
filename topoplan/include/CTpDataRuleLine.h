#pragma once
// CTpDataRuleLine: one line of a rule view, parallel to the drawn axis at a signed offset (positive to the
// left of the direction of travel), with its width, colour and the pattern of signs it repeats after its
// indent. Lengths are drawing units at scale 1. The line owns its signs.
#include <memory>
#include <vector>

#include "CTpDataBase.h"
#include "CTpDataRuleSign.h"

class CTpDataRuleLine : public CTpDataBase {
public:
  CTpDataRuleLine() = default;
  CTpDataRuleLine(const CTpDataRuleLine& other);
  CTpDataRuleLine& operator=(const CTpDataRuleLine& other);
  ~CTpDataRuleLine() override;

  void SetOffset(const double& offset) { m_offset = offset; }
  double GetOffset() const { return m_offset; }
  // Signed run before the pattern starts: positive drawn, negative blank.
  void SetIndent(const double& indent) { m_indent = indent; }
  double GetIndent() const { return m_indent; }
  // A negative width or NaN leaves the width as it is.
  void SetWidth(const double& width);
  double GetWidth() const { return m_width; }
  // 0 draws in the entity's own colour.
  void SetColorIndex(int colorIndex) { m_colorIndex = colorIndex; }
  int GetColorIndex() const { return m_colorIndex; }

  // Appends a valid sign and takes it over (1); a null or invalid sign is refused (0) and stays the
  // caller's.
  int AddSubObject(CTpDataRuleSign*& sign);
  int GetCountSubObject() const { return static_cast<int>(m_signs.size()); }
  // Null outside 0 .. count - 1.
  CTpDataRuleSign* GetSubObject(const int& index) const;

  void Dump() override;
  // DWG: offset, width, indent, the colour index (not in rule records before version 5, see
  // RvDbRule::kFilerVersionNumber), Int16 count, the signs. DXF: 40 offset, 40 indent, 40 width, 70 count,
  // the signs; no colour index (reading keeps the one held). Reading replaces the signs held.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
  double m_indent = 0.0;
  double m_width = 0.0;
  double m_offset = 0.0;
  int m_colorIndex = 0;
  std::vector<std::unique_ptr<CTpDataRuleSign>> m_signs;
};

#pragma once
// CTpDataRuleView: one complete way of drawing a rule's feature, under a view number: the parallel lines,
// whether their offsets stretch to a requested width and the clearance symbols keep from the ends of each
// segment. A new view holds one new line; the view owns its lines.
#include <memory>
#include <vector>

#include "CTpDataBase.h"
#include "CTpDataRuleLine.h"

class CTpDataRuleView : public CTpDataBase {
public:
  CTpDataRuleView();
  CTpDataRuleView(const CTpDataRuleView& other);
  CTpDataRuleView& operator=(const CTpDataRuleView& other);
  ~CTpDataRuleView() override;

  int GetView() const { return m_view; }
  int SetView(const int& view);
  // Flags: exactly 1 stores 1, anything else 0.
  int GetPlinegen() const { return m_plinegen; }
  void SetPlinegen(int plinegen);
  int GetOffsetRequest() const { return m_offsetRequest; }
  void SetOffsetRequest(int offsetRequest);
  double GetVertexBorder() const { return m_vertexBorder; }
  void SetVertexBorder(const double& border) { m_vertexBorder = border; }

  int GetCountLine() const { return static_cast<int>(m_lines.size()); }
  // Null outside 0 .. count - 1.
  CTpDataRuleLine* GetLine(const int& index);
  // Appends new lines up to n; lines are never removed.
  void SetLineCount(const int& n);
  // Does nothing: lines are changed in place through GetLine.
  void SetLine(const int& index, CTpDataRuleLine*& line) {}

  // Extents from the line offsets alone (widths do not count). The left and right widths need two lines
  // at least (false and 0 otherwise): the largest offset >= 0, the size of the most negative one. The
  // width adds both, for a single line too.
  bool getWidthLeft(double& out) const;
  bool getWidthRight(double& out) const;
  double width() const;

  void Dump() override;
  // DWG: Int16 view number, UInt8 flags (bit 0 plinegen, bit 1 offset request), vertex border, Int16
  // count, the lines. DXF: 280 view number (8 bits), 90 flags, 40 border, 70 count, the lines. Reading
  // replaces the lines held.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
  int m_offsetRequest = 0;
  int m_view = 0;
  int m_plinegen = 1;
  double m_vertexBorder = 0.1;
  std::vector<std::unique_ptr<CTpDataRuleLine>> m_lines;
};

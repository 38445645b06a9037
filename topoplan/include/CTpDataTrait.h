#pragma once
// CTpDataTrait: a named symbol of the topographic plan, described as a small drawing program (commands
// that set fill, width, colour and text style and draw lines, polygons, circles, arcs and texts in the
// symbol's own units) and a border that states the symbol's footprint along a rule line. Rule signs of the
// symbol type place traits; the trait drawing executes the commands. The trait owns its commands; copies
// are deep.
#include <memory>
#include <vector>

#include "CTpDataBase.h"
#include "acarray.h"
#include "afxstr.h"
#include "gepnt2d.h"

class CTpDataTraitCmd;

// The record of a text command (code 20): where the text stands, the text, and its alignment (0 centre,
// 1 left middle, 2 bottom middle, 4 right middle, 8 top middle, any other: (x, y) is the insertion point).
struct CTpDataTraitText {
  double x = 0.0;
  double y = 0.0;
  CString text;
  int alignment = 0;
};

// The record of a text-style command (code 22): the host's text style by font file, size, width factor
// and obliquing angle (radians).
struct CTpDataTraitTextStyle {
  CString fontFile;
  double textSize = 0.0;
  double xScale = 1.0;
  double obliquingAngle = 0.0;
};

class CTpDataTrait : public CTpDataBase {
public:
  enum BorderType : int { kBorderRectangle = 1, kBorderCircle = 2, kBorderNone = 4 };
  // Command codes that change the trait instead of being drawn.
  enum Command : int {
    kCmdOrigin = 1,
    kCmdBorderRectangle = 2,
    kCmdBorderCircle = 3,
    kCmdBorderNone = 4,
    kCmdFill = 6,
    kCmdWidth = 7,
    kCmdColor = 8,
    kCmdMoveTo = 9,
    kCmdLine = 10,
    kCmdLineFromCurrent = 11,
    kCmdPolygon = 12,
    kCmdPolygonFromCurrent = 13,
    kCmdCircle = 14,
    kCmdArc = 16,
    kCmdText = 20,
    kCmdTextStyle = 22,
    kCmdUpright = 23,
  };

  CTpDataTrait();
  CTpDataTrait(const CTpDataTrait& other);
  CTpDataTrait& operator=(const CTpDataTrait& other);
  ~CTpDataTrait() override;

  // Refuses (0) an empty name and one the host refuses as a symbol name (the vertical bar included).
  int SetName(const CString& name);
  CString GetName() const { return m_name; }
  int IsValidData() const { return m_name.IsEmpty() ? 0 : 1; }

  // The number form: a command of code 1 to 23 with its numbers. 1 when taken, 0 when refused (a code out
  // of range, a count the code does not take, a fill flag that is not 0 or 1, a colour index outside
  // 0 .. 256, a negative or non-finite width); a refusal changes nothing. Codes 1 to 4 set the origin
  // and the border; only code 1 of those is also kept as a command.
  int AddCommand(const int& code, const AcArray<double>& numbers);
  // The record form: code 20 with a CTpDataTraitText, 22 with a CTpDataTraitTextStyle, 23 with a 32-bit
  // integer that must be 0 or 1. The record stays the caller's; a null record or another code is refused.
  int AddCommand(const int& code, void* record);
  int GetCountCommand() const { return static_cast<int>(m_commands.size()); }
  // Null outside 0 .. count - 1.
  const CTpDataTraitCmd* GetCommand(int index) const;

  AcGePoint2d GetOrigin() const { return m_origin; }
  int GetBorderType() const { return m_borderType; }
  // The stored rectangle corners, whatever the border type.
  void GetBorder(AcGePoint2d& leftBottom, AcGePoint2d& rightTop) const;
  double GetRadius() const { return m_radius; }
  AcGePoint2d GetCentre() const { return m_centre; }
  // The footprint's corners: the rectangle for border type 1, the circle's square for type 2
  // ((cx - r, cy - r) and (cx + r, cy + r)), (0, 0) otherwise.
  AcGePoint2d getBoundLeftBottom() const;
  AcGePoint2d getBoundRightTop() const;

  void Dump() override {}
  // DWG: name, origin, UInt8 border type, centre, radius, the two corners, Int16 count, the commands.
  // DXF: 1 name, 70 border type, the border (10 and 10 for a rectangle, 10 and 40 for a circle), 10 origin,
  // 70 count, the commands. Reading replaces the commands held.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
  CString m_name;
  AcGePoint2d m_origin;
  int m_borderType = kBorderRectangle;
  AcGePoint2d m_centre;
  double m_radius = 0.0;
  AcGePoint2d m_leftBottom;
  AcGePoint2d m_rightTop;
  std::vector<std::unique_ptr<CTpDataTraitCmd>> m_commands;
};

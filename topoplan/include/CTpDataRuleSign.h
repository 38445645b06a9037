#pragma once
// CTpDataRuleSign: one element of a rule line's repeating pattern: a fixed element (a dash of positive
// length or a gap of negative length), a stretching element that takes the length left over in a
// segment, or a symbol drawn by a trait. A sign is fixed at construction; only its trait id has a setter.
#include "CTpDataBase.h"
#include "afxstr.h"
#include "dbid.h"

class CTpDataRuleSign : public CTpDataBase {
public:
  enum Type : int { kTypeNone = 0, kTypeFixed = 1, kTypeSymbol = 2, kTypeStretching = 3 };

  // An element: type 3 for the type argument 3, a fixed element (1) for any other.
  CTpDataRuleSign(const double& length, int type);
  // A symbol of the trait of that name.
  CTpDataRuleSign(const CString& name, const double& scale, const double& angle, const double& shiftX,
                  const double& shiftY, const int& grip);
  CTpDataRuleSign(const CTpDataRuleSign& other) = default;
  CTpDataRuleSign& operator=(const CTpDataRuleSign& other) = default;
  ~CTpDataRuleSign() override = default;

  int GetType() const { return m_type; }
  CString GetName() const { return m_name; }
  double GetLength() const { return m_length; }
  double GetScale() const { return m_scale; }
  double GetAngle() const { return m_angle; }
  double GetShiftX() const { return m_shiftX; }
  double GetShiftY() const { return m_shiftY; }
  int IsGrip() const { return m_grip; }
  // 1 when the type is not 0 and a symbol has a name and a positive scale.
  int IsValidData() const;
  // The trait that draws a symbol; the drawing finds the trait by this id, not by the name.
  AcDbObjectId GetID() const { return m_traitId; }
  void SetID(const AcDbObjectId& id) { m_traitId = id; }

  void Dump() override {}
  // DWG: Int16 type, then length (types 1 and 3) or name, scale, angle, shifts, grip and the trait's hard
  // pointer (type 2); other types nothing more.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // DXF: the same as groups 70, 40 / 1, 40 x4, 70, 340. A type other than 1 to 3 is refused as an
  // unexpected group reporting -9999.
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
  friend class CTpDataRuleLine;
  // No sign (type 0): what a line reads into.
  CTpDataRuleSign() = default;

private:
  int m_type = kTypeNone;
  CString m_name;
  double m_length = 0.0;
  double m_scale = 1.0;
  double m_angle = 0.0;
  double m_shiftX = 0.0;
  double m_shiftY = 0.0;
  int m_grip = 0;
  AcDbObjectId m_traitId;
};

#pragma once
// CTpDataTraitCmd: one command of a trait's drawing program: its code and a tagged value whose kind says
// what the value holds (a flag, an integer of a width, a double, a list of numbers, a text, or a text or
// text-style record). The trait drawing reads a command's value by its kind.
#include <cstdint>
#include <variant>

#include "CTpDataBase.h"
#include "CTpDataTrait.h"
#include "gedblar.h"

class CTpDataTraitCmd : public CTpDataBase {
public:
  enum Kind : int {
    kKindNone = -1,
    kKindFlag = 2,  // byte 0 or 1: fill (6), upright texts (23)
    kKindByte = 3,
    kKindInt16 = 4,
    kKindUInt16 = 5,  // colour index (8)
    kKindInt32 = 6,
    kKindUInt32 = 7,
    kKindDouble = 8,   // width (7)
    kKindNumbers = 9,  // every command kept in number form
    kKindString = 10,
    kKindText = 11,       // text record (20)
    kKindTextStyle = 12,  // text-style record (22)
  };

  CTpDataTraitCmd() = default;
  CTpDataTraitCmd(int code, int kind, std::int64_t integer);
  CTpDataTraitCmd(int code, double value);
  CTpDataTraitCmd(int code, const AcGeDoubleArray& numbers);
  CTpDataTraitCmd(int code, const CTpDataTraitText& text);
  CTpDataTraitCmd(int code, const CTpDataTraitTextStyle& style);

  int code() const { return m_code; }
  int kind() const { return m_kind; }
  // The value of an integer kind (2 to 7), 0 for another kind.
  std::int64_t integer() const;
  // The value of kind 8, 0 for another kind.
  double real() const;
  // The numbers of kind 9; empty for another kind.
  const AcGeDoubleArray& numbers() const;
  // The records of kinds 11 and 12, null for another kind.
  const CTpDataTraitText* text() const { return std::get_if<CTpDataTraitText>(&m_value); }
  const CTpDataTraitTextStyle* textStyle() const { return std::get_if<CTpDataTraitTextStyle>(&m_value); }

  void Dump() override {}
  // DWG: UInt8 code, UInt8 kind, the value by kind. DXF: 70 code, 70 kind, the value by kind. A kind
  // outside 2 to 12 has no value.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

private:
  // The records, or empty ones when a failed read left the kind without its value.
  const CTpDataTraitText& textRecord() const;
  const CTpDataTraitTextStyle& textStyleRecord() const;

  // The value of kinds 2 to 7 as a 64-bit integer (kept in the range of its kind), kind 8 a double, kind
  // 9 the numbers, kind 10 a text, kinds 11 and 12 their records.
  using Value = std::variant<std::monostate, std::int64_t, double, AcGeDoubleArray, CString, CTpDataTraitText,
                             CTpDataTraitTextStyle>;
  int m_code = -1;
  int m_kind = kKindNone;
  Value m_value;
};

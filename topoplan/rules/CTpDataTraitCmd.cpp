#include <cmath>
#include "CTpDataTraitCmd.h"

#include "RvTcDataFiling.h"
#include "gedwgio.h"
#include "gedxfio.h"
#include "rvdbaudit.h"
#include "rvdwgtext.h"
#include "rvdxfgroups.h"

using namespace rvtcfile;

namespace {
// The kinds that hold an integer, and the range each keeps.
bool isTraitIntegerKind(int kind) { return kind >= CTpDataTraitCmd::kKindFlag && kind <= CTpDataTraitCmd::kKindUInt32; }

const AcGeDoubleArray& noTraitNumbers() {
  static const AcGeDoubleArray kNone;
  return kNone;
}
}  // namespace

CTpDataTraitCmd::CTpDataTraitCmd(int code, int kind, std::int64_t integer)
    : m_code(code), m_kind(kind), m_value(integer) {}
CTpDataTraitCmd::CTpDataTraitCmd(int code, double value) : m_code(code), m_kind(kKindDouble), m_value(value) {}
CTpDataTraitCmd::CTpDataTraitCmd(int code, const AcGeDoubleArray& numbers)
    : m_code(code), m_kind(kKindNumbers), m_value(numbers) {}
CTpDataTraitCmd::CTpDataTraitCmd(int code, const CTpDataTraitText& text)
    : m_code(code), m_kind(kKindText), m_value(text) {}
CTpDataTraitCmd::CTpDataTraitCmd(int code, const CTpDataTraitTextStyle& style)
    : m_code(code), m_kind(kKindTextStyle), m_value(style) {}

std::int64_t CTpDataTraitCmd::integer() const {
  const std::int64_t* value = std::get_if<std::int64_t>(&m_value);
  return value != nullptr && isTraitIntegerKind(m_kind) ? *value : 0;
}

double CTpDataTraitCmd::real() const {
  const double* value = std::get_if<double>(&m_value);
  return value != nullptr && m_kind == kKindDouble ? *value : 0.0;
}

const CTpDataTraitText& CTpDataTraitCmd::textRecord() const {
  static const CTpDataTraitText kEmpty;
  return text() != nullptr ? *text() : kEmpty;
}

const CTpDataTraitTextStyle& CTpDataTraitCmd::textStyleRecord() const {
  static const CTpDataTraitTextStyle kEmpty;
  return textStyle() != nullptr ? *textStyle() : kEmpty;
}

const AcGeDoubleArray& CTpDataTraitCmd::numbers() const {
  const AcGeDoubleArray* value = std::get_if<AcGeDoubleArray>(&m_value);
  return value != nullptr && m_kind == kKindNumbers ? *value : noTraitNumbers();
}

Acad::ErrorStatus CTpDataTraitCmd::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeUInt8(static_cast<Adesk::UInt8>(m_code));
  filer->writeUInt8(static_cast<Adesk::UInt8>(m_kind));
  const std::int64_t value = integer();
  switch (m_kind) {
    case kKindFlag:
    case kKindByte: filer->writeUInt8(static_cast<Adesk::UInt8>(value)); break;
    case kKindInt16: filer->writeInt16(static_cast<Adesk::Int16>(value)); break;
    case kKindUInt16: filer->writeUInt16(static_cast<Adesk::UInt16>(value)); break;
    case kKindInt32: filer->writeInt32(static_cast<Adesk::Int32>(value)); break;
    case kKindUInt32: filer->writeUInt32(static_cast<Adesk::UInt32>(value)); break;
    case kKindDouble: filer->writeDouble(real()); break;
    case kKindNumbers: AcGeDwgIO::outFields(filer, numbers()); break;
    case kKindString: {
      const CString* text = std::get_if<CString>(&m_value);
      filer->writeString(text != nullptr ? text->GetString() : u"");
      break;
    }
    case kKindText: {
      const CTpDataTraitText& record = textRecord();
      filer->writeDouble(record.x);
      filer->writeDouble(record.y);
      filer->writeString(record.text);
      filer->writeUInt8(static_cast<Adesk::UInt8>(record.alignment));
      break;
    }
    case kKindTextStyle: {
      const CTpDataTraitTextStyle& record = textStyleRecord();
      filer->writeDouble(record.textSize);
      filer->writeDouble(record.xScale);
      filer->writeDouble(record.obliquingAngle);
      filer->writeString(record.fontFile);
      break;
    }
    default: break;
  }
  return filer->filerStatus();
}

// Reads one integer of the DWG width of the kind; false when the read failed.
static bool readTraitDwgInteger(AcDbDwgFiler* filer, int kind, std::int64_t& value) {
  switch (kind) {
    case CTpDataTraitCmd::kKindInt16: {
      Adesk::Int16 v = 0;
      if (filer->readInt16(&v) != Acad::eOk) return false;
      value = v;
      return true;
    }
    case CTpDataTraitCmd::kKindUInt16: {
      Adesk::UInt16 v = 0;
      if (filer->readUInt16(&v) != Acad::eOk) return false;
      value = v;
      return true;
    }
    case CTpDataTraitCmd::kKindInt32: {
      Adesk::Int32 v = 0;
      if (filer->readInt32(&v) != Acad::eOk) return false;
      value = v;
      return true;
    }
    case CTpDataTraitCmd::kKindUInt32: {
      Adesk::UInt32 v = 0;
      if (filer->readUInt32(&v) != Acad::eOk) return false;
      value = v;
      return true;
    }
    default: {
      Adesk::UInt8 v = 0;
      if (filer->readUInt8(&v) != Acad::eOk) return false;
      value = v;
      return true;
    }
  }
}

Acad::ErrorStatus CTpDataTraitCmd::dwgInFields(AcDbDwgFiler* filer) {
  Adesk::UInt8 code = 0, kind = 0;
  if (filer->readUInt8(&code) != Acad::eOk || filer->readUInt8(&kind) != Acad::eOk) return readFailure(filer);
  // A command is one of the 23 or none (-1, the byte 255): another is a damaged program, refused.
  if ((code < 1 || code > 23) && code != 0xFF) return Acad::eDwgObjectImproperlyRead;
  m_code = code;
  m_kind = kind;
  m_value = std::monostate();
  if (isTraitIntegerKind(m_kind)) {
    std::int64_t value = 0;
    if (!readTraitDwgInteger(filer, m_kind, value)) return readFailure(filer);
    // A flag (fill, upright texts) is 0 or 1: another byte is damage, set to off as the drawing reads it.
    if (m_kind == kKindFlag && !rvdbMendCode(filer, u"a sign's flag", value, 0, 1, std::int64_t(0), u"0 (off)"))
      return Acad::eDwgObjectImproperlyRead;
    m_value = value;
  } else if (m_kind == kKindDouble) {
    double value = 0.0;
    if (filer->readFinite(&value) != Acad::eOk) return readFailure(filer);
    m_value = value;
  } else if (m_kind == kKindNumbers) {
    AcGeDoubleArray values;
    if (AcGeDwgIO::inFields(filer, values) != Acad::eOk) return readFailure(filer);
    for (int i = 0; i < values.length(); ++i)
      if (filer->checkValue(std::isfinite(values[i])) != Acad::eOk) return readFailure(filer);
    m_value = values;
  } else if (m_kind == kKindString) {
    CString value;
    if (!rvdbReadDwgText(filer, value)) return readFailure(filer);
    m_value = value;
  } else if (m_kind == kKindText) {
    CTpDataTraitText value;
    Adesk::UInt8 alignment = 0;
    if (filer->readFinite(&value.x) != Acad::eOk || filer->readFinite(&value.y) != Acad::eOk ||
        !rvdbReadDwgText(filer, value.text) || filer->readUInt8(&alignment) != Acad::eOk) {
      return readFailure(filer);
    }
    value.alignment = alignment;
    m_value = value;
  } else if (m_kind == kKindTextStyle) {
    CTpDataTraitTextStyle value;
    if (filer->readFinite(&value.textSize) != Acad::eOk || filer->readFinite(&value.xScale) != Acad::eOk ||
        filer->readFinite(&value.obliquingAngle) != Acad::eOk || !rvdbReadDwgText(filer, value.fontFile)) {
      return readFailure(filer);
    }
    m_value = value;
  }
  return filer->filerStatus();
}

// A value read in the bits of its DXF group as the integer of its kind.
static std::int64_t traitIntegerOfKind(int kind, Adesk::Int32 value) {
  switch (kind) {
    case CTpDataTraitCmd::kKindFlag:
    case CTpDataTraitCmd::kKindByte: return static_cast<Adesk::UInt8>(value);
    case CTpDataTraitCmd::kKindInt16: return static_cast<Adesk::Int16>(value);
    case CTpDataTraitCmd::kKindUInt16: return static_cast<Adesk::UInt16>(value);
    case CTpDataTraitCmd::kKindUInt32: return static_cast<Adesk::UInt32>(value);
    default: return value;
  }
}

// The DXF group of an integer kind's value.
static int traitDxfIntegerGroup(int kind) {
  switch (kind) {
    case CTpDataTraitCmd::kKindFlag:
    case CTpDataTraitCmd::kKindByte: return kGroupInt8;
    case CTpDataTraitCmd::kKindInt16:
    case CTpDataTraitCmd::kKindUInt16: return kGroupInt16;
    default: return kGroupInt32;
  }
}

Acad::ErrorStatus CTpDataTraitCmd::dxfOutFields(AcDbDxfFiler* filer) const {
  filer->writeInt16(AcDb::DxfCode(kGroupInt16), static_cast<Adesk::Int16>(m_code));
  filer->writeInt16(AcDb::DxfCode(kGroupInt16), static_cast<Adesk::Int16>(m_kind));
  if (isTraitIntegerKind(m_kind)) {
    // The value in the bits of its group; the reader takes the unsigned kinds back as unsigned.
    const int group = traitDxfIntegerGroup(m_kind);
    if (group == kGroupInt8) {
      writeInt8(filer, static_cast<int>(integer()));
    } else if (group == kGroupInt16) {
      filer->writeInt16(AcDb::DxfCode(group), static_cast<Adesk::Int16>(integer()));
    } else {
      filer->writeInt32(AcDb::DxfCode(group), static_cast<Adesk::Int32>(integer()));
    }
    return filer->filerStatus();
  }
  switch (m_kind) {
    case kKindDouble: filer->writeDouble(AcDb::DxfCode(kGroupReal), real()); break;
    case kKindNumbers: AcGeDxfIO::outFields(filer, numbers()); break;
    case kKindString: {
      const CString* text = std::get_if<CString>(&m_value);
      filer->writeString(AcDb::DxfCode(kGroupText), text != nullptr ? text->GetString() : u"");
      break;
    }
    case kKindText: {
      const CTpDataTraitText& record = textRecord();
      filer->writePoint2d(AcDb::DxfCode(kGroupPoint), AcGePoint2d(record.x, record.y));
      filer->writeString(AcDb::DxfCode(kGroupText), record.text);
      writeInt8(filer, record.alignment);
      break;
    }
    case kKindTextStyle: {
      const CTpDataTraitTextStyle& record = textStyleRecord();
      for (double v : {record.textSize, record.xScale, record.obliquingAngle})
        filer->writeDouble(AcDb::DxfCode(kGroupReal), v);
      filer->writeString(AcDb::DxfCode(kGroupText), record.fontFile);
      break;
    }
    default: break;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus CTpDataTraitCmd::dxfInFields(AcDbDxfFiler* filer) {
  Adesk::Int32 code = 0, kind = 0;
  if (!rvdbReadDxfInt(filer, kGroupInt16, code) || !rvdbReadDxfInt(filer, kGroupInt16, kind)) return readFailure(filer);
  m_code = code;
  m_kind = kind;
  m_value = std::monostate();
  if (isTraitIntegerKind(m_kind)) {
    Adesk::Int32 value = 0;
    if (!rvdbReadDxfInt(filer, traitDxfIntegerGroup(m_kind), value)) return readFailure(filer);
    m_value = traitIntegerOfKind(m_kind, value);
  } else if (m_kind == kKindDouble) {
    double value = 0.0;
    if (!rvdbReadDxfReal(filer, kGroupReal, value)) return readFailure(filer);
    m_value = value;
  } else if (m_kind == kKindNumbers) {
    AcGeDoubleArray values;
    if (AcGeDxfIO::inFields(filer, values) != Acad::eOk) return readFailure(filer);
    m_value = values;
  } else if (m_kind == kKindString) {
    CString value;
    if (!rvdbReadDxfText(filer, kGroupText, value)) return readFailure(filer);
    m_value = value;
  } else if (m_kind == kKindText) {
    CTpDataTraitText value;
    AcGePoint2d at;
    Adesk::Int32 alignment = 0;
    if (!rvdbReadDxfPoint2d(filer, kGroupPoint, at) || !rvdbReadDxfText(filer, kGroupText, value.text) ||
        !rvdbReadDxfInt(filer, kGroupInt8, alignment)) {
      return readFailure(filer);
    }
    value.x = at.x;
    value.y = at.y;
    value.alignment = static_cast<Adesk::UInt8>(alignment);
    m_value = value;
  } else if (m_kind == kKindTextStyle) {
    CTpDataTraitTextStyle value;
    if (!rvdbReadDxfReal(filer, kGroupReal, value.textSize) || !rvdbReadDxfReal(filer, kGroupReal, value.xScale) ||
        !rvdbReadDxfReal(filer, kGroupReal, value.obliquingAngle) ||
        !rvdbReadDxfText(filer, kGroupText, value.fontFile)) {
      return readFailure(filer);
    }
    m_value = value;
  }
  return filer->filerStatus();
}

#include "RvGeDwgIO.h"

#include "acutads.h"
#include "afxdisp.h"
#include "dbfiler.h"

Acad::ErrorStatus RvGeDwgIO::outFields(AcDbDwgFiler* filer, const GUID& value) {
  filer->writeUInt32(value.Data1);
  filer->writeUInt16(value.Data2);
  filer->writeUInt16(value.Data3);
  filer->writeBytes(value.Data4, sizeof(value.Data4));
  return filer->filerStatus();
}

Acad::ErrorStatus RvGeDwgIO::inFields(AcDbDwgFiler* filer, GUID& value) {
  GUID read{};
  Adesk::UInt32 data1 = 0;
  Adesk::UInt16 data2 = 0;
  Adesk::UInt16 data3 = 0;
  if (filer->readUInt32(&data1) != Acad::eOk || filer->readUInt16(&data2) != Acad::eOk ||
      filer->readUInt16(&data3) != Acad::eOk || filer->readBytes(read.Data4, sizeof(read.Data4)) != Acad::eOk)
    return filer->filerStatus();
  read.Data1 = data1;
  read.Data2 = data2;
  read.Data3 = data3;
  value = read;
  return filer->filerStatus();
}

namespace {
// How a variant type's value is filed in the current form.
enum class ValueForm { kNone, kInt8, kInt16, kInt32, kInt64, kReal, kText };

ValueForm formOf(VARTYPE type) {
  switch (type) {
    case VT_I1:
    case VT_UI1: return ValueForm::kInt8;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL: return ValueForm::kInt16;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR: return ValueForm::kInt32;
    case VT_I8:
    case VT_UI8:
    case VT_CY: return ValueForm::kInt64;
    case VT_R4:
    case VT_R8:
    case VT_DATE: return ValueForm::kReal;
    case VT_BSTR: return ValueForm::kText;
    default: return ValueForm::kNone;
  }
}

bool isKnownType(VARTYPE type) { return type == VT_EMPTY || type == VT_NULL || formOf(type) != ValueForm::kNone; }

void writeValue(AcDbDwgFiler* filer, const VARIANT& value) {
  switch (value.vt) {
    case VT_I1: filer->writeInt8(value.cVal); return;
    case VT_UI1: filer->writeInt8(static_cast<Adesk::Int8>(value.bVal)); return;
    case VT_I2: filer->writeInt16(value.iVal); return;
    case VT_UI2: filer->writeUInt16(value.uiVal); return;
    case VT_BOOL: filer->writeInt16(value.boolVal); return;
    case VT_I4: filer->writeInt32(value.lVal); return;
    case VT_UI4: filer->writeUInt32(value.ulVal); return;
    case VT_INT: filer->writeInt32(value.intVal); return;
    case VT_UINT: filer->writeUInt32(value.uintVal); return;
    case VT_ERROR: filer->writeInt32(value.scode); return;
    case VT_I8:
    case VT_CY: filer->writeInt64(value.llVal); return;
    case VT_UI8: filer->writeUInt64(value.ullVal); return;
    case VT_R4: filer->writeDouble(value.fltVal); return;
    case VT_R8: filer->writeDouble(value.dblVal); return;
    case VT_DATE: filer->writeDouble(value.date); return;
    case VT_BSTR: filer->writeString(value.bstrVal ? value.bstrVal : u""); return;
    default: return;
  }
}

// Reads the value of the type into a new variant; the filer's status.
Acad::ErrorStatus readValue(AcDbDwgFiler* filer, VARTYPE type, COleVariant& out) {
  out.Clear();
  VARIANT& v = out;
  switch (formOf(type)) {
    case ValueForm::kInt8: {
      Adesk::Int8 x = 0;
      if (filer->readInt8(&x) != Acad::eOk) return filer->filerStatus();
      if (type == VT_I1) v.cVal = x;
      else v.bVal = static_cast<BYTE>(x);
      break;
    }
    case ValueForm::kInt16: {
      Adesk::Int16 x = 0;
      if (filer->readInt16(&x) != Acad::eOk) return filer->filerStatus();
      if (type == VT_BOOL) v.boolVal = x ? VARIANT_TRUE : VARIANT_FALSE;
      else v.iVal = x;
      break;
    }
    case ValueForm::kInt32: {
      Adesk::Int32 x = 0;
      if (filer->readInt32(&x) != Acad::eOk) return filer->filerStatus();
      v.lVal = x;
      break;
    }
    case ValueForm::kInt64: {
      Adesk::Int64 x = 0;
      if (filer->readInt64(&x) != Acad::eOk) return filer->filerStatus();
      v.llVal = x;
      break;
    }
    case ValueForm::kReal: {
      double x = 0;
      if (filer->readDouble(&x) != Acad::eOk) return filer->filerStatus();
      if (type == VT_R4) v.fltVal = static_cast<float>(x);
      else v.dblVal = x;
      break;
    }
    case ValueForm::kText: {
      ACHAR* text = nullptr;
      if (filer->readString(&text) != Acad::eOk) return filer->filerStatus();
      out = COleVariant(text);
      acutDelBuffer(text);
      return Acad::eOk;
    }
    case ValueForm::kNone: break;
  }
  v.vt = type;
  return Acad::eOk;
}

// The older form after its type byte.
Acad::ErrorStatus readOldValue(AcDbDwgFiler* filer, Adesk::UInt8 type, COleVariant& value) {
  switch (type) {
    case VT_I2: {
      bool flag = false;
      if (filer->readBool(&flag) != Acad::eOk) return filer->filerStatus();
      value = COleVariant(static_cast<short>(flag ? 1 : 0));
      return Acad::eOk;
    }
    case VT_I4:
    case VT_R8:
    case VT_BSTR: return readValue(filer, type, value);
    default: return Acad::eOk;
  }
}
}  // namespace

Acad::ErrorStatus RvGeDwgIO::outFields(AcDbDwgFiler* filer, const COleVariant& value) {
  const VARTYPE type = isKnownType(value.vt) ? value.vt : VARTYPE(VT_EMPTY);
  filer->writeUInt8(kTypedForm);
  filer->writeUInt16(type);
  writeValue(filer, value);
  return filer->filerStatus();
}

Acad::ErrorStatus RvGeDwgIO::inFields(AcDbDwgFiler* filer, COleVariant& value) {
  Adesk::UInt8 mark = 0;
  if (filer->readUInt8(&mark) != Acad::eOk) return filer->filerStatus();
  if (mark != kTypedForm) return readOldValue(filer, mark, value);
  Adesk::UInt16 type = 0;
  if (filer->readUInt16(&type) != Acad::eOk) return filer->filerStatus();
  if (!isKnownType(type)) return Acad::eInvalidInput;
  COleVariant read;
  const Acad::ErrorStatus es = readValue(filer, type, read);
  if (es != Acad::eOk) return es;
  value = read;
  return filer->filerStatus();
}

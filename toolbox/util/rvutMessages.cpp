// Messages, the toolbox's strings, automation error texts, layer-name validation and property names.
#include "rvutMessages.h"

#include <cstdarg>

#include "RvUtResourceSwitch.h"
#include "acutads.h"
#include "afxwin.h"
#include "dbsymutl.h"
#include "rvbsServices.h"

namespace {

struct PropertyName {
  DISPID id;
  const ACHAR* text;
};

// The host's dispatch identifiers of the common entity properties and their Russian names.
constexpr PropertyName kPropertyNames[] = {
    {1280, u"Цвет"},
    {1302, u"Цвет"},
    {1281, u"Слой"},
    {1282, u"Тип линии"},
    {1283, u"Масштаб типа линий"},
    {1299, u"Стиль печати"},
    {1300, u"Вес линий"},
    {1301, u"Гиперссылка"},
    {1399, u"Материал"},
    {1400, u"Визуальный стиль"},
};

int showInModalState(HWND owner, const ACHAR* text, const ACHAR* caption, UINT type) {
  rvbsBeginModalState();
  const int answer = MessageBoxW(owner, text, caption, type);
  rvbsEndModalState();
  return answer;
}

CString formatV(UINT id, va_list args) {
  const CString format = rvutLoadString(id);
  CString text;
  text.FormatV(format, args);
  return text;
}

}  // namespace

int rvutMessage(const ACHAR* text, UINT type, CWnd* owner, const ACHAR* caption) {
  const CString title = caption != nullptr ? CString(caption) : rvbsGetProductNameShort();
  const HWND window = owner != nullptr ? owner->GetSafeHwnd() : GetActiveWindow();
  return showInModalState(window, text, title, type);
}

CString rvutLoadString(UINT id) {
  RvUtResourceSwitch toolbox;
  CString text;
  text.LoadString(id);
  return text;
}

CString rvutFormatString(UINT id, ...) {
  va_list args;
  va_start(args, id);
  CString text = formatV(id, args);
  va_end(args);
  return text;
}

void rvutPrintf(UINT id, ...) {
  va_list args;
  va_start(args, id);
  const CString text = formatV(id, args);
  va_end(args);
  acutPrintf(u"%s", text.GetString());
}

CString rvutPrintComError(const _com_error& error) {
  const _bstr_t source = error.Source();
  const _bstr_t description = error.Description();
  // A missing source or description is written as the formatter writes a null string.
  const ACHAR* sourceText = source.length() != 0 ? static_cast<const OLECHAR*>(source) : nullptr;
  const ACHAR* descriptionText = description.length() != 0 ? static_cast<const OLECHAR*>(description) : nullptr;
  CString text;
  text.Format(u"Ошибка\n\tКод = %08lx\n\tЗначение кода = %s\n\tИсточник = %s\n\tОписание = %s\n",
              static_cast<int32_t>(error.Error()), error.ErrorMessage(), sourceText, descriptionText);
  return text;
}

bool rvedIsLayerNameValid(const CString& name, bool showMessage, CWnd* focus) {
  if (acdbSymUtil()->validateSymbolName(name, false) == Acad::eOk) return true;
  if (showMessage) {
    showInModalState(GetActiveWindow(), rvutLoadString(RVUT_IDS_INVALID_LAYER_NAME), rvbsGetProductNameShort(),
                     MB_ICONWARNING);
  }
  if (focus != nullptr) focus->SetFocus();
  return false;
}

bool rvutGetCommonEntityPropertiesDisplayName(DISPID id, BSTR* text) {
  for (const PropertyName& property : kPropertyNames) {
    if (property.id != id) continue;
    if (text != nullptr) *text = SysAllocString(property.text);
    return true;
  }
  return false;
}

int rvutProcessPaintMessages() { return 0; }

// The toolbox's dialog templates, as its resource script describes them (dialog units).
#include "RvUtDialogTemplates.h"

#include "winbase_rv.h"

namespace {

// Builds two dialog templates in code and keeps them registered while the module is loaded. A
// static object registers both under its module's handle when it is constructed and withdraws them
// when it is destroyed. Dialogs get that handle from rvutDialogResources and name a template by
// its id. The position, style and order of the controls are therefore fixed here, while the dialog
// classes refer to them by number.
constexpr DWORD kRvUtChild = WS_CHILD | WS_VISIBLE;

// Takes position and size, as resource scripts do, and stores edges: 5, 148, 50, 14 becomes the
// rectangle 5, 148, 55, 162. Each control is made a visible child, so callers pass only the extra
// styles.
RvDialogItem dialogItem(const char16_t* className, const char16_t* text, UINT id, LONG x, LONG y, LONG w, LONG h,
                        DWORD style) {
  return RvDialogItem{className, text, id, RECT{x, y, x + w, y + h}, kRvUtChild | style};
}

RvDialogTemplate gradeCalculateTemplate() {
  RvDialogTemplate t{kRvUtGradeCalculateDialog, u"Калькулятор отметок и уклонов", RECT{0, 0, 168, 167}};
  const DWORD edit = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  // The order is also the tab order. WS_GROUP on 306 starts the radio group and on 301 ends it, so
  // that 306 to 308 exclude one another. The ids 300 to 308 must match the constants of the
  // calculator dialog. The combo box's height of 98 includes its drop-down list.
  t.items = {
      dialogItem(u"Button", u"Да", IDOK, 5, 148, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON),
      dialogItem(u"Button", u"Отмена", IDCANCEL, 59, 148, 50, 14, WS_TABSTOP | BS_PUSHBUTTON),
      dialogItem(u"Button", u"Помощь", 9, 113, 148, 50, 14, WS_TABSTOP | BS_PUSHBUTTON),
      dialogItem(u"Edit", u"", 300, 85, 5, 78, 12, edit),
      dialogItem(u"Static", u"Базовая отметка:", 0xFFFF, 5, 5, 72, 12, SS_LEFT),
      dialogItem(u"Button", u"Условие расчета", 0xFFFF, 5, 21, 158, 30, BS_GROUPBOX),
      dialogItem(u"Button", u"Отметка", 306, 15, 34, 44, 10, WS_GROUP | WS_TABSTOP | BS_AUTORADIOBUTTON),
      dialogItem(u"Button", u"Уклон", 307, 64, 34, 40, 10, BS_AUTORADIOBUTTON),
      dialogItem(u"Button", u"Длина", 308, 107, 34, 44, 10, BS_AUTORADIOBUTTON),
      dialogItem(u"Edit", u"", 301, 85, 58, 78, 12, WS_GROUP | edit),
      dialogItem(u"Static", u"Длина проекции:", 0xFFFF, 5, 58, 72, 12, SS_LEFT),
      dialogItem(u"Edit", u"", 305, 85, 74, 78, 12, edit | ES_READONLY),
      dialogItem(u"Static", u"Длина по уклону:", 0xFFFF, 5, 74, 72, 12, SS_LEFT),
      dialogItem(u"ComboBox", u"", 304, 85, 93, 78, 98, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST),
      dialogItem(u"Static", u"Единицы уклона:", 0xFFFF, 5, 93, 72, 12, SS_LEFT),
      dialogItem(u"Edit", u"", 302, 85, 109, 78, 12, edit),
      dialogItem(u"Static", u"Значение уклона:", 0xFFFF, 5, 109, 72, 12, SS_LEFT),
      dialogItem(u"Edit", u"", 303, 85, 130, 78, 12, edit),
      dialogItem(u"Static", u"Расчетная отметка:", 0xFFFF, 5, 130, 72, 12, SS_LEFT),
  };
  return t;
}

RvDialogTemplate pickLayersTemplate() {
  RvDialogTemplate t{kRvUtPickLayersDialog, u"Список Слоев", RECT{0, 0, 199, 218}};
  // LBS_SORT orders the names, so a list index does not tell when an entry was added.
  // LBS_EXTENDEDSEL allows several entries to be selected at once.
  t.items = {
      dialogItem(u"Button", u"Выбрать &Все", 4000, 5, 5, 59, 16, WS_TABSTOP | BS_PUSHBUTTON),
      dialogItem(u"Button", u"&Очистить Все", 4001, 70, 5, 59, 16, WS_TABSTOP | BS_PUSHBUTTON),
      dialogItem(u"Button", u"&Инвертировать", 4002, 135, 5, 59, 16, WS_TABSTOP | BS_PUSHBUTTON),
      dialogItem(u"ListBox", u"", 4003, 5, 26, 189, 168,
                 WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_SORT | LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL),
      dialogItem(u"Button", u"Да", IDOK, 19, 199, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON),
      dialogItem(u"Button", u"Отмена", IDCANCEL, 75, 199, 50, 14, WS_TABSTOP | BS_PUSHBUTTON),
      dialogItem(u"Button", u"Помощь", 9, 131, 199, 50, 14, WS_TABSTOP | BS_PUSHBUTTON),
  };
  return t;
}

// Registers the templates for this module while it is loaded.
class RvUtDialogTemplateRegistration {
public:
  // The object is static, so its address lies inside the module that contains this code and can
  // identify it.
  RvUtDialogTemplateRegistration() : m_module(rvModuleFromAddress(this)) {
    rvRegisterDialogTemplate(m_module, gradeCalculateTemplate());
    rvRegisterDialogTemplate(m_module, pickLayersTemplate());
  }
  ~RvUtDialogTemplateRegistration() { rvUnregisterDialogTemplates(m_module); }
  // A copy would withdraw the templates a second time, and too early, when it was destroyed.
  RvUtDialogTemplateRegistration(const RvUtDialogTemplateRegistration&) = delete;
  RvUtDialogTemplateRegistration& operator=(const RvUtDialogTemplateRegistration&) = delete;
  HINSTANCE module() const { return m_module; }

private:
  HINSTANCE m_module;
};

// Constructed during static initialization. Another file's static object that asks for the handle
// before then would get null.
RvUtDialogTemplateRegistration gRvUtDialogTemplates;

}  // namespace

HINSTANCE rvutDialogResources() { return gRvUtDialogTemplates.module(); }

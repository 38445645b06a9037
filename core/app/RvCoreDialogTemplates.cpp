// The core module's dialog templates: the colour, progress, line type, line weight, layers table, text
// style and hatch dialogs, registered with the module's resources when it is loaded.
#include "RvCoreDialogTemplates.h"

#include "afxdlg_rv.h"
#include "commctrl.h"

namespace rvbs_templates {

// Styles the template script writes by number.
constexpr DWORD kEditAutoScroll = 0x0080;
constexpr DWORD kProgressSmooth = 0x0001;
// With this bit a button also reports focus changes and double clicks to its parent, not just
// clicks.
constexpr DWORD kButtonNotify = 0x4000;
constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// Enter presses the button with this style, so a dialog should hold one of them at most.
constexpr DWORD kDefButton = WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kGroup = WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD kLabel = WS_VISIBLE;
constexpr DWORD kEdit = WS_VISIBLE | WS_TABSTOP | WS_BORDER | kEditAutoScroll;
// The list asks its parent to paint the rows through WM_DRAWITEM, and the selected row stays
// marked when the focus moves to another control.
constexpr DWORD kReportList =
    WS_VISIBLE | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SINGLESEL | LVS_SHOWSELALWAYS;

// Rectangles give left, top, right and bottom, not sizes: button 2038, from 12 to 92 and from 176
// to 190, is 80 wide and 14 high and lies inside group box 2052. Group boxes 2029, 2030 and 2031
// enclose no control of this template. Button 2032 has no caption and is painted by its owner.
RvDialogTemplate selectColor() {
  RvDialogTemplate t{kRvbsSelectColorTemplate, u"Выберите цвет", RECT{0, 0, 400, 250}};
  t.items = {
      {u"Button", u"Полноцветная палитра", 2029, RECT{5, 5, 395, 120}, kGroup},
      {u"Button", u"Стандартные цвета", 2031, RECT{5, 125, 140, 160}, kGroup},
      {u"Button", u"Палитра серого", 2030, RECT{145, 125, 270, 160}, kGroup},
      {u"Button", u"Логические цвета", 2052, RECT{5, 165, 270, 195}, kGroup},
      {u"Button", u"ПоСлою", 2038, RECT{12, 176, 92, 190}, kButton | kButtonNotify},
      {u"Button", u"ПоБлоку", 2037, RECT{96, 176, 176, 190}, kButton | kButtonNotify},
      {u"Button", u"ПоПримитиву", 2039, RECT{180, 176, 262, 190}, kButton | kButtonNotify},
      {u"Static", u"Цвет:", 2053, RECT{280, 130, 310, 140}, kLabel},
      {u"Edit", u"", 2040, RECT{312, 128, 350, 142}, kEdit},
      {u"Button", u"", 2032, RECT{355, 128, 390, 160}, WS_VISIBLE | BS_OWNERDRAW},
      {u"Button", u"Да", IDOK, RECT{180, 225, 230, 240}, kDefButton},
      {u"Button", u"Отмена", IDCANCEL, RECT{235, 225, 285, 240}, kButton},
      {u"Button", u"Помощь", 9, RECT{290, 225, 340, 240}, kButton},
  };
  return t;
}

// The single button is both the default one and IDCANCEL, so Enter and Esc alike cancel.
RvDialogTemplate progress() {
  RvDialogTemplate t{kRvbsProgressTemplate, u"Прогресс", RECT{0, 0, 220, 70}};
  t.items = {
      {u"Static", u"Текст", 2033, RECT{7, 7, 213, 17}, kLabel | SS_CENTER},
      {u"msctls_progress32", u"Progress1", 2034, RECT{7, 22, 213, 32}, WS_VISIBLE | WS_BORDER | kProgressSmooth},
      {u"Button", u"Прервать", IDCANCEL, RECT{85, 45, 135, 60}, kDefButton},
  };
  return t;
}

// WS_GROUP on the first radio button starts the group and the second leaves it out, so picking one
// clears the other. The flag on both would break that pairing.
RvDialogTemplate lineTypes() {
  RvDialogTemplate t{kRvbsLineTypeTemplate, u"Типы линий", RECT{0, 0, 300, 220}};
  t.items = {
      {u"Button", u"Типы линий из чертежа", 2043, RECT{7, 7, 150, 17},
       WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON},
      {u"Button", u"Типы линий из файла", 2044, RECT{7, 20, 150, 30}, WS_VISIBLE | BS_AUTORADIOBUTTON},
      {u"Edit", u"", 2045, RECT{7, 33, 255, 47}, kEdit},
      {u"Button", u"...", 2046, RECT{260, 33, 293, 47}, kButton},
      {u"SysListView32", u"", 2041, RECT{7, 52, 293, 190}, kReportList},
      {u"Button", u"Да", IDOK, RECT{185, 198, 235, 213}, kDefButton},
      {u"Button", u"Отмена", IDCANCEL, RECT{240, 198, 293, 213}, kButton},
  };
  return t;
}

// The list box is owner-drawn without LBS_HASSTRINGS, so it keeps a value for each item instead of
// its text, and without LBS_SORT, so items stay in the order they are added. LBS_NOTIFY is what
// lets the dialog hear of selection changes.
RvDialogTemplate lineWeights() {
  RvDialogTemplate t{kRvbsLineWeightTemplate, u"Веса линий", RECT{0, 0, 180, 230}};
  t.items = {
      {u"Static", u"Веса линий:", 2055, RECT{7, 7, 120, 17}, kLabel},
      {u"ListBox", u"", 2042, RECT{7, 20, 173, 150},
       WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_NOTIFY},
      {u"Button", u"", 2056, RECT{7, 155, 173, 195}, kGroup},
      {u"Static", u"Original:", 2047, RECT{14, 165, 166, 175}, kLabel},
      {u"Static", u"New:", 2048, RECT{14, 178, 166, 188}, kLabel},
      {u"Button", u"Да", IDOK, RECT{65, 205, 115, 220}, kDefButton},
      {u"Button", u"Отмена", IDCANCEL, RECT{120, 205, 173, 220}, kButton},
  };
  return t;
}

// The combo box reaches down to y = 100, over the table that starts at 40, because the height of a
// drop-down list includes its opened part.
RvDialogTemplate layersTable() {
  RvDialogTemplate t{kRvbsLayersTableTemplate, u"Выбор слоя", RECT{0, 0, 420, 240}};
  t.items = {
      {u"Static", u"Источник слоев:", 10050, RECT{7, 9, 70, 19}, kLabel},
      {u"ComboBox", u"", 2049, RECT{72, 7, 250, 100}, WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
      {u"Button", u"ПоБлоку", 2051, RECT{275, 7, 340, 21}, kButton},
      {u"Button", u"Создать...", 2050, RECT{345, 7, 413, 21}, kButton},
      {u"Static", u"Слои:", 10051, RECT{7, 28, 70, 38}, kLabel},
      {u"SysListView32", u"", 2035, RECT{7, 40, 413, 210}, kReportList},
      {u"Button", u"Да", IDOK, RECT{155, 218, 205, 233}, kDefButton},
      {u"Button", u"Отмена", IDCANCEL, RECT{210, 218, 260, 233}, kButton},
  };
  return t;
}

RvDialogTemplate textStyles() {
  RvDialogTemplate t{kRvbsTextStyleTemplate, u"Выберите стиль текста", RECT{0, 0, 260, 180}};
  t.items = {
      {u"SysListView32", u"", 10048, RECT{7, 7, 253, 150}, kReportList},
      {u"Button", u"Да", IDOK, RECT{145, 158, 195, 173}, kDefButton},
      {u"Button", u"Отмена", IDCANCEL, RECT{200, 158, 253, 173}, kButton},
  };
  return t;
}

// Id 2053 is the combo box here and a label in the colour dialog; control ids need to be unique
// only within one dialog. Static 2054 is an empty bordered area, 206 wide and 118 high.
RvDialogTemplate hatch() {
  RvDialogTemplate t{kRvbsHatchTemplate, u"Штриховка", RECT{0, 0, 220, 170}};
  t.items = {
      {u"Static", u"Имя штриховки", 2057, RECT{7, 7, 80, 17}, kLabel},
      {u"ComboBox", u"", 2053, RECT{85, 5, 213, 100}, WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
      {u"Static", u"", 2054, RECT{7, 22, 213, 140}, WS_VISIBLE | WS_BORDER},
      {u"Button", u"Да", IDOK, RECT{52, 148, 102, 163}, kDefButton},
      {u"Button", u"Отмена", IDCANCEL, RECT{107, 148, 157, 163}, kButton},
      {u"Button", u"Помощь", 9, RECT{162, 148, 213, 163}, kButton},
  };
  return t;
}

// Registers the templates under the module that holds this code, as its resource script would.
struct TemplateRegistration {
  // The module is found from the object's own address, which works because the instance is a
  // global and lies in the module's image. An instance on the stack or heap would not identify it.
  TemplateRegistration() : module(rvModuleFromAddress(this)) {
    // A new dialog needs its builder called in this list as well as an id in the header; a builder
    // alone registers nothing.
    for (const RvDialogTemplate& t :
         {selectColor(), progress(), lineTypes(), lineWeights(), layersTable(), textStyles(), hatch()})
      rvRegisterDialogTemplate(module, t);
  }
  ~TemplateRegistration() { rvUnregisterDialogTemplates(module); }
  HINSTANCE module;
};

// Its constructor runs with the module's other static initialisers and its destructor when the
// module goes away, so no explicit call registers or removes the templates.
TemplateRegistration gRegistration;

}  // namespace rvbs_templates

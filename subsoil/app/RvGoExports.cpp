// The exported geology functions: formatting and parsing with the geology settings' formats, preset value
// objects, the kind names and their sorted lists, element colours, switches, callbacks and the managers.
#include "RvGoExports.h"

#include <climits>

#include "RvDbGeologyClassGeoindex.h"
#include "RvDbGeologyClassGround.h"
#include "RvDbGeologyElement.h"
#include "RvDbGeologyElementStyle.h"
#include "RvDbSettingsGeology.h"
#include "RvGoObjectsApp.h"
#include "RvGoStyleManager.h"
#include "RvGoSwitches.h"
#include "RvGoTypes.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "rvstConversions.h"
#include "rvstDraw.h"

namespace {

// The format of a value kind in the database's geology settings; empty when the drawing has none or
// they do not open, so that the value keeps its class's default format.
CString rvgoSettingsFormat(AcDbDatabase* database, int kind) {
  // The style manager is a temporary made just for this lookup, and what goes on from here is the
  // settings object's id in the given database.
  const AcDbObjectId id = RvGoStyleManager().settings(database);
  if (id.isNull()) return CString();
  // Opened for read and closed again when the pointer leaves scope, so the settings are not left
  // open while a value is formatted or parsed.
  AcDbObjectPointer<RvDbSettingsGeology> settings(id, AcDb::kForRead);
  if (settings.openStatus() != Acad::eOk) return CString();
  return settings->valueFormat(kind);
}

// Builds the value object behind the formatting, parsing and settings functions below. Value needs
// a default constructor and setFormatString. The settings are opened anew at each call, so a
// changed format shows at the next one.
template <class Value>
Value rvgoPresetValue(AcDbDatabase* database, int kind) {
  Value value;
  const CString format = rvgoSettingsFormat(database, kind);
  // An empty format means no setting was found and must not be set, as it would replace the
  // default the constructor gave.
  if (!format.IsEmpty()) value.setFormatString(format);
  return value;
}

// The functions that take or return text have no database parameter, so they follow the drawing
// that is current at the moment of the call.
AcDbDatabase* rvgoWorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// A nonzero prompt gives the text of valueToPrompt, the counterpart of the promptToValue used in
// rvgoParse; zero gives valueString.
template <class Value>
CString rvgoFormat(int kind, double number, int prompt) {
  const Value value = rvgoPresetValue<Value>(rvgoWorkingDatabase(), kind);
  return prompt != 0 ? value.valueToPrompt(number) : value.valueString(number);
}

// The result is promptToValue's own return code, passed on unchanged. The kind must be the one
// used for formatting, or the text is read with another format than it was written with.
template <class Value>
int rvgoParse(int kind, const CString& text, double& number) {
  return rvgoPresetValue<Value>(rvgoWorkingDatabase(), kind).promptToValue(text, number);
}

// The value kinds of the formats.
enum RvGoValueKind : int {
  // These numbers go straight to RvDbSettingsGeology::valueFormat, so they have to agree with the
  // numbering there; 1 is not used here.
  kGoKindInteger = 0,
  kGoKindDouble = 2,
  kGoKindDistance = 3,
  kGoKindCoordinate = 4,
  kGoKindElevation = 5,
  kGoKindAngle = 6,
  kGoKindDirection = 7,
  kGoKindArea = 8,
  kGoKindVolume = 9,
  kGoKindGrade = 10,
  kGoKindStation = 11,
  // Paper sizes have a format of their own but no value class of their own: they go through
  // RvStValueDouble with this kind.
  kGoKindPaper = 12,
};

// The index of a name is its code, here 0 to 6. Inserting or reordering entries changes the
// meaning of every code after that place; the alphabetical order for lists is made in
// rvgoSortedNames.
const ACHAR* const kGoConsistencyNames[] = {
    u"Твердая (маловлажная)",      u"Полутвердая",     u"Тугопластичная",
    u"Пластичная (влажная)",       u"Мягкопластичная", u"Текучепластичная",
    u"Текучая (насыщенная водой)",
};
const ACHAR* const kGoProbeNames[] = {
    u"Пробы грунта с нарушенной структурой",
    u"Пробы грунта с ненарушенной структурой",
    u"Пробы воды",
};
// The 38 names take the codes 0 to 37. The sorted list runs up to RvGo::kBoreholeLast, so a name
// added here also needs that constant moved.
const ACHAR* const kGoBoreholeNames[] = {
    u"Дудка",
    u"Закопушка",
    u"Колодец",
    u"Расчистка",
    u"Скважина безводная",
    u"Скважина без опробования водоносного горизонта",
    u"Скважина водопоглощающая",
    u"Скважина гидрогеологическая",
    u"Скважина карротажная",
    u"Скважина разведочная",
    u"Скважина техническая",
    u"Шахта",
    u"Штольня",
    u"Шурф",
    u"Пикет закрепленный магнитного профиля",
    u"Пикет закрепленный сейсмического профиля",
    u"Пикет закрепленный электропрофиля",
    u"Точка динамического зондирования",
    u"Точка статического зондирования",
    u"Точка вертикального электрического зондирования",
    u"Точка кругового вертикального электрического зондирования",
    u"Точка испытания грунтов вращательным срезом",
    u"Точка испытания грунтов на срез",
    u"Точка испытания грунтов прессиометром",
    u"Точка испытания грунтов статическими нагрузками",
    u"Точка наблюдения за режимом подземных вод в скважине",
    u"Точка наблюдения за режимом подземных вод в шурфе",
    u"Точка расходометрических исследований в скважине",
    u"Точка нагнетания на опытном участке",
    u"Точка опытного нагнетания в одиночную горную выработку",
    u"Точка откачки на опытном участке",
    u"Точка опытной откачки из одиночной горной выработки",
    u"Точка отбора образцов грунтов с нарушенной структурой",
    u"Точка отбора образцов грунтов с ненарушенной структурой",
    u"Точка отбора пробы воды",
    u"Пост водомерный",
    u"Точка забивания опытной сваи",
    u"Точка опытной цементации",
};

// N is deduced from the table, so the bound follows its length. With the three probe names, code 2
// gives the last one, while 3 and -1 both give the unknown name.
template <size_t N>
CString rvgoKindName(const ACHAR* const (&names)[N], int code) {
  return code >= 0 && code < int(N) ? CString(names[code]) : CString(RvGo::kUnknownKindName);
}

// Fills two parallel lists with the codes first to last, both included, and sorts them by name.
// The names are replaced but the codes are added after those already in the array, so names[i]
// belongs to codes[start + i].
int rvgoSortedNames(AcArray<CString>& names, AcArray<int>& codes, int first, int last, CString (*nameOf)(int)) {
  names.setLogicalLength(0);
  // Taken before the loop appends anything: it is the offset that keeps the swaps below away from
  // codes the caller already had.
  const int start = codes.length();
  for (int code = first; code <= last; ++code) {
    names.append(nameOf(code));
    codes.append(code);
  }
  const int n = names.length();
  // An exchange sort, enough for a few dozen names. For the probe names under codes 0, 1, 2 the
  // water name first changes places with code 0, giving 2, 1, 0; then the last two change, giving
  // 2, 0, 1.
  for (int i = 0; i + 1 < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (names[i].CompareNoCase(names[j]) > 0) {
        const CString name = names[i];
        names[i] = names[j];
        names[j] = name;
        // The code moves together with its name; without this a choice from the sorted list would
        // give the code of another kind.
        const int code = codes[start + i];
        codes[start + i] = codes[start + j];
        codes[start + j] = code;
      }
    }
  }
  // Counts the names of this call, which is less than codes.length() when the array came in with
  // entries.
  return n;
}

// Reads one colour of a catalogue entry; the colour stays as it was when the entry does not open.
template <class Entry>
void rvgoEntryColor(const AcDbObjectId& id, RvCmColor (Entry::*colorOf)() const, RvCmColor& color) {
  // An element may have no entry assigned; the caller's colour then stays, just as for an entry
  // that fails to open.
  if (id.isNull()) return;
  AcDbObjectPointer<Entry> entry(id, AcDb::kForRead);
  // The member pointer picks the getter, so one template serves the main and include colours of a
  // ground and the colour of a geoindex.
  if (entry.openStatus() == Acad::eOk) color = (entry.object()->*colorOf)();
}

constexpr int kGoFixedColorIndex = 7;

// The switches and callback slots: plain module-wide values on the host's main thread.
struct RvGoModuleSlots {
  // Both switches start on, so the reactor works before anyone has set them; the callbacks start
  // null and are tested before the reactor calls them.
  int reactorActive = 1;
  bool sectionReactorActive = true;
  RvGoSampleLineProfileFunc sampleLineProfile = nullptr;
  RvGoUpdateFormFunc boreholeForm = nullptr;
  RvGoUpdateFormFunc profileList = nullptr;
};
// The slots are created at the first call, so a setter may run during the start of the module
// without depending on the order of static initialisation.
RvGoModuleSlots& rvgoSlots() {
  static RvGoModuleSlots slots;
  return slots;
}

}  // namespace

CString rvgoIntegerToString(int value) {
  // INT_MIN marks a missing integer and is shown as a dot, before any settings are opened.
  if (value == INT_MIN) return u".";
  const RvStValueInteger integer = rvgoPresetValue<RvStValueInteger>(rvgoWorkingDatabase(), kGoKindInteger);
  return integer.valueString(value);
}
// Has no prompt parameter and always gives the prompt text, unlike the functions below.
CString rvgoDoubleToString(double value) { return rvgoFormat<RvStValueDouble>(kGoKindDouble, value, 1); }
CString rvgoDistanceToString(double value, int prompt) {
  return rvgoFormat<RvStValueDistance>(kGoKindDistance, value, prompt);
}
CString rvgoCoordinateToString(double value, int prompt) {
  return rvgoFormat<RvStValueCoordinate>(kGoKindCoordinate, value, prompt);
}
CString rvgoElevationToString(double value, int prompt) {
  return rvgoFormat<RvStValueElevation>(kGoKindElevation, value, prompt);
}
CString rvgoAngleToString(double value, int prompt) { return rvgoFormat<RvStValueAngle>(kGoKindAngle, value, prompt); }
CString rvgoDirectionToString(double value, int prompt) {
  return rvgoFormat<RvStValueDirection>(kGoKindDirection, value, prompt);
}
CString rvgoAreaToString(double value, int prompt) { return rvgoFormat<RvStValueArea>(kGoKindArea, value, prompt); }
CString rvgoVolumeToString(double value, int prompt) {
  return rvgoFormat<RvStValueVolume>(kGoKindVolume, value, prompt);
}
CString rvgoGradeToString(double value, int prompt) { return rvgoFormat<RvStValueGrade>(kGoKindGrade, value, prompt); }
CString rvgoPaperToString(double value, int prompt) { return rvgoFormat<RvStValueDouble>(kGoKindPaper, value, prompt); }
CString rvgoStationToString(double value, int prompt, const RvStValueStation*) {
  return rvgoFormat<RvStValueStation>(kGoKindStation, value, prompt);
}

// Integers are parsed without the drawing's settings, and the bool becomes 1 or 0; the other
// parsers go through the preset value of their kind.
int rvgoStringToInteger(const CString& text, int& value) { return rvstStringToInteger(text, value) ? 1 : 0; }
int rvgoStringToDouble(const CString& text, double& value) {
  return rvgoParse<RvStValueDouble>(kGoKindDouble, text, value);
}
int rvgoStringToDistance(const CString& text, double& value) {
  return rvgoParse<RvStValueDistance>(kGoKindDistance, text, value);
}
int rvgoStringToCoordinate(const CString& text, double& value) {
  return rvgoParse<RvStValueCoordinate>(kGoKindCoordinate, text, value);
}
int rvgoStringToElevation(const CString& text, double& value) {
  return rvgoParse<RvStValueElevation>(kGoKindElevation, text, value);
}
int rvgoStringToAngle(const CString& text, double& value) {
  return rvgoParse<RvStValueAngle>(kGoKindAngle, text, value);
}
int rvgoStringToDirection(const CString& text, double& value) {
  return rvgoParse<RvStValueDirection>(kGoKindDirection, text, value);
}
int rvgoStringToArea(const CString& text, double& value) { return rvgoParse<RvStValueArea>(kGoKindArea, text, value); }
int rvgoStringToVolume(const CString& text, double& value) {
  return rvgoParse<RvStValueVolume>(kGoKindVolume, text, value);
}
int rvgoStringToGrade(const CString& text, double& value) {
  return rvgoParse<RvStValueGrade>(kGoKindGrade, text, value);
}
int rvgoStringToPaper(const CString& text, double& value) {
  return rvgoParse<RvStValueDouble>(kGoKindPaper, text, value);
}
int rvgoStringToStation(const CString& text, double& value) {
  return rvgoParse<RvStValueStation>(kGoKindStation, text, value);
}

// This function and those after it use the database they are given, not the working one. The value
// returned carries the format of that moment, so formatting many numbers with it opens the
// settings once, but a later change of the format does not reach it.
RvStValueInteger rvgoSettingsValueInteger(AcDbDatabase* database) {
  return rvgoPresetValue<RvStValueInteger>(database, kGoKindInteger);
}
RvStValueDouble rvgoSettingsValueDouble(AcDbDatabase* database) {
  return rvgoPresetValue<RvStValueDouble>(database, kGoKindDouble);
}
RvStValueDistance rvgoSettingsValueDistance(AcDbDatabase* database) {
  return rvgoPresetValue<RvStValueDistance>(database, kGoKindDistance);
}
RvStValueCoordinate rvgoSettingsValueCoordinate(AcDbDatabase* database) {
  return rvgoPresetValue<RvStValueCoordinate>(database, kGoKindCoordinate);
}
RvStValueElevation rvgoSettingsValueElevation(AcDbDatabase* database) {
  return rvgoPresetValue<RvStValueElevation>(database, kGoKindElevation);
}
RvStValueAngle rvgoSettingsValueAngle(AcDbDatabase* database) {
  return rvgoPresetValue<RvStValueAngle>(database, kGoKindAngle);
}
RvStValueDirection rvgoSettingsValueDirection(AcDbDatabase* database) {
  return rvgoPresetValue<RvStValueDirection>(database, kGoKindDirection);
}
RvStValueArea rvgoSettingsValueArea(AcDbDatabase* database) {
  return rvgoPresetValue<RvStValueArea>(database, kGoKindArea);
}
RvStValueVolume rvgoSettingsValueVolume(AcDbDatabase* database) {
  return rvgoPresetValue<RvStValueVolume>(database, kGoKindVolume);
}
RvStValueGrade rvgoSettingsValueGrade(AcDbDatabase* database) {
  return rvgoPresetValue<RvStValueGrade>(database, kGoKindGrade);
}
RvStValueDouble rvgoSettingsValuePaper(AcDbDatabase* database) {
  return rvgoPresetValue<RvStValueDouble>(database, kGoKindPaper);
}
RvStValueStation rvgoSettingsValueStation(AcDbDatabase* database) {
  return rvgoPresetValue<RvStValueStation>(database, kGoKindStation);
}

CString rvgoConsistencyTypeString(int code) { return rvgoKindName(kGoConsistencyNames, code); }
CString rvgoBoreholeTypeString(int code) { return rvgoKindName(kGoBoreholeNames, code); }
CString rvgoProbeTypeString(int code) { return rvgoKindName(kGoProbeNames, code); }

// Starting at -1 puts the unknown name into the list as a choice with code -1, sorted among the
// others by its text.
int rvgoGetBoreholeTypeNameSorted(AcArray<CString>& names, AcArray<int>& codes) {
  return rvgoSortedNames(names, codes, -1, RvGo::kBoreholeLast, rvgoBoreholeTypeString);
}
int rvgoGetConsistencyTypeNameSorted(AcArray<CString>& names, AcArray<int>& codes) {
  return rvgoSortedNames(names, codes, -1, RvGo::kConsistencyFluid, rvgoConsistencyTypeString);
}
// Starts at the first probe kind instead of -1, unlike the two lists above.
int rvgoGetProbeTypeNameSorted(AcArray<CString>& names, AcArray<int>& codes) {
  return rvgoSortedNames(names, codes, RvGo::kProbeDisturbed, RvGo::kProbeWater, rvgoProbeTypeString);
}

// Background and hatch are chosen independently by the element's style. The colours are in-out:
// whatever the style or a missing catalogue entry leaves undecided keeps the caller's value, so
// set defaults before the call. False means no element or no readable style, with all three
// untouched.
bool rvgoGetElementColors(const RvDbGeologyElement* element, RvCmColor& hatch1, RvCmColor& hatch2,
                          RvCmColor& background, AcGiWorldDraw* worldDraw) {
  if (element == nullptr) return false;
  AcDbObjectPointer<RvDbGeologyElementStyle> style(element->styleId(), AcDb::kForRead);
  if (style.openStatus() != Acad::eOk) return false;
  using Style = RvDbGeologyElementStyle;
  switch (style->color2dBackground()) {
    case Style::kColorElement: background = element->color(); break;
    case Style::kColorGroundMain:
      rvgoEntryColor(element->groundMain(), &RvDbGeologyClassGround::colorMain, background);
      break;
    case Style::kColorGroundInclude:
      rvgoEntryColor(element->groundInclude(), &RvDbGeologyClassGround::colorInclude, background);
      break;
    case Style::kColorGeoindex:
      rvgoEntryColor(element->geoindex(), &RvDbGeologyClassGeoindex::color, background);
      break;
    // The qualified call assigns the AcCmColor part alone and leaves whatever RvCmColor adds to it
    // as it was.
    case Style::kColorBackground: background.AcCmColor::operator=(rvstBackgroundColor(worldDraw)); break;
    default: break;
  }
  switch (style->color2dHatch()) {
    case Style::kColorElement:
      hatch1 = element->color();
      hatch2 = element->color();
      break;
    case Style::kColorGeoindex:
      rvgoEntryColor(element->geoindex(), &RvDbGeologyClassGeoindex::color, hatch1);
      rvgoEntryColor(element->geoindex(), &RvDbGeologyClassGeoindex::color, hatch2);
      break;
    // The two hatch colours come from different grounds. An element with a main ground and a null
    // include ground gets a new hatch1, while hatch2 keeps the value passed in.
    case Style::kColorGrounds:
      rvgoEntryColor(element->groundMain(), &RvDbGeologyClassGround::colorMain, hatch1);
      rvgoEntryColor(element->groundInclude(), &RvDbGeologyClassGround::colorInclude, hatch2);
      break;
    case Style::kColorFixed:
      hatch1.setColorIndex(kGoFixedColorIndex);
      hatch2.setColorIndex(kGoFixedColorIndex);
      break;
    default: break;
  }
  // True says the style was read, not that each colour was set.
  return true;
}

// Any nonzero value is stored as 1. At 0 the database reactor returns at once from its appended,
// modified and erased notifications, so sites are not analysed again for changes made meanwhile.
void rvgoSetRactorActive(int active) { rvgoSlots().reactorActive = active != 0 ? 1 : 0; }
// Stops only the reactor's answer to modified sections; boreholes, elements and views are still
// followed. Off does not last: the reactor's own redraws through views end by putting this switch
// on.
void rvgoSetSectionRactorActive(int active) { rvgoSlots().sectionReactorActive = active != 0; }
int rvgoIsRactorActive() { return rvgoSlots().reactorActive; }
int rvgoIsSectionRactorActive() { return rvgoSlots().sectionReactorActive ? 1 : 0; }
// Gives the stored flag itself, not a copy, so that RvUtAutoReset can turn it off for a scope and
// rvgoIsSectionRactorActive sees the change at once.
bool& rvgoSectionReactorSwitch() { return rvgoSlots().sectionReactorActive; }
void rvgoSetGeologyGetSampleLineProfileBySurfaceFunc(RvGoSampleLineProfileFunc func) {
  rvgoSlots().sampleLineProfile = func;
}
// The reactor calls this with the id of a modified borehole, after its site was analysed and
// before its geology data are marked. A null takes the callback out; the function must stay loaded
// as long as it is set.
void rvgoSetGeologyUpdateBoreholeFormFunc(RvGoUpdateFormFunc func) { rvgoSlots().boreholeForm = func; }
// Called when an erased profile was dropped from a geology data object, with the id of that data's
// sample object. The data and the section are closed by then, so the form can open them.
void rvgoSetGeologyUpdateProfileListSampleLineForm(RvGoUpdateFormFunc func) { rvgoSlots().profileList = func; }
RvGoSampleLineProfileFunc rvgoGeologyGetSampleLineProfileBySurfaceFunc() { return rvgoSlots().sampleLineProfile; }
RvGoUpdateFormFunc rvgoGeologyUpdateBoreholeFormFunc() { return rvgoSlots().boreholeForm; }
RvGoUpdateFormFunc rvgoGeologyUpdateProfileListSampleLineForm() { return rvgoSlots().profileList; }

RvGoStyleManager* rvgoStyleManager() {
  // Once the application object exists its manager is used, so the pointer may differ between an
  // early call and a later one. The caller does not own it in either case.
  if (RvGoObjectsApp* app = rvgoObjectsApp()) return app->styleManager();
  // Before the library entry: a manager of its own, which keeps no state either.
  static RvGoStyleManager manager;
  return &manager;
}

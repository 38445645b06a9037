#pragma once
// The layout of the profile style branch shared by the style manager's sources: every node with its key,
// parent, caption, type string and help page, and small node helpers.
#include "RvPfStyleManager.h"

namespace rvpfbranch {

inline constexpr char16_t kModuleRootKey[] = u"Alignments_Root";
inline constexpr char16_t kSettingsKey[] = u"Profile_Settings";
inline constexpr char16_t kStandardName[] = u"Стандартный";
inline constexpr char16_t kUnknownStyle[] = u"Неизвестный стиль";

struct BranchNode {
  RvPf::StyleType type;
  const char16_t* key;
  RvPf::StyleType parent;  // kStyleUnknown: the module root
  const char16_t* caption;
  const char16_t* typeString;  // null for folders
  const char16_t* help;        // null when the type has no page
  bool sorted;
};

inline constexpr char16_t kHelpLabels[] = u"cug_profiles49.htm";

// In the order of the codes.
inline constexpr BranchNode kBranchNodes[] = {
    {RvPf::kStyleProfileRoot, u"Profile", RvPf::kStyleUnknown, u"Профиль", nullptr, nullptr, false},
    {RvPf::kStyleProfile, u"Profile_Object_Styles", RvPf::kStyleProfileRoot, u"Стили профиля", u"Стиль профиля",
     u"cug_profiles28.htm", true},
    {RvPf::kStyleLabelRoot, u"Profile_Label_Styles", RvPf::kStyleProfileRoot, u"Стили подписей", nullptr, nullptr,
     false},
    {RvPf::kStyleLabelSet, u"Profile_Label_Set", RvPf::kStyleLabelRoot, u"Наборы подписей", u"Набор подписей профиля",
     u"cug_profiles46.htm", true},
    {RvPf::kStyleLabelStation, u"Profile_Label_Station", RvPf::kStyleLabelRoot, u"Пикет",
     u"Стиль подписей профиля - Пикет", kHelpLabels, true},
    {RvPf::kStyleLabelPVI, u"Profile_Label_PVI", RvPf::kStyleLabelRoot, u"Точка перелома",
     u"Стиль подписей профиля - Точка перелома", kHelpLabels, true},
    {RvPf::kStyleLabelTangent, u"Profile_Label_Tangent", RvPf::kStyleLabelRoot, u"Прямая",
     u"Стиль подписей профиля - Прямая", kHelpLabels, true},
    {RvPf::kStyleLabelCurve, u"Profile_Label_Curve", RvPf::kStyleLabelRoot, u"Вертикальная кривая",
     u"Стиль подписей профиля - Вертикальная кривая", kHelpLabels, true},
    {RvPf::kStyleLabelHGP, u"Profile_Label_HGP", RvPf::kStyleLabelRoot, u"Точка горизонтальной геометрии",
     u"Стиль подписей профиля - Точка горизонтальной геометрии", kHelpLabels, true},
    {RvPf::kStyleLabelVGP, u"Profile_Label_VGP", RvPf::kStyleLabelRoot, u"Точка вертикальной геометрии",
     u"Стиль подписей профиля - Точка вертикальной геометрии", kHelpLabels, true},
    {RvPf::kStyleLabelStationData, u"Profile_Label_StationData", RvPf::kStyleLabelRoot, u"Пикетажные данные",
     u"Стиль подписей профиля - Пикетажные данные", kHelpLabels, true},
    {RvPf::kStyleTableRoot, u"Profile_Table_Styles", RvPf::kStyleProfileRoot, u"Стили ведомостей", nullptr, nullptr,
     false},
    {RvPf::kStyleTableEntity, u"Profile_Table_Entity", RvPf::kStyleTableRoot, u"Элементы профиля",
     u"Стиль ведомостей профиля - Элементы профиля", nullptr, true},
    {RvPf::kStyleTableElevation, u"Profile_Table_Elevation", RvPf::kStyleTableRoot, u"Отметки профиля",
     u"Стиль ведомостей профиля - Отметки профиля", nullptr, true},
    {RvPf::kStyleTableStationData, u"Profile_Table_StationData", RvPf::kStyleTableRoot, u"Пикетажные данные",
     u"Стиль ведомостей профиля - Пикетажные данные", nullptr, true},
    {RvPf::kStyleStationDataSet, u"Profile_Station_Data_Set", RvPf::kStyleProfileRoot, u"Пикетажные данные",
     u"Набор пикетажных данных профиля", u"set_pd.htm", true},
    {RvPf::kStyleViewRoot, u"View", RvPf::kStyleUnknown, u"Окно профиля", nullptr, nullptr, false},
    {RvPf::kStyleView, u"View_Object_Styles", RvPf::kStyleViewRoot, u"Стили окна профиля", u"Стиль окна профиля",
     u"cug_profiles37.htm", true},
    {RvPf::kStyleViewLabelRoot, u"View_Label_Styles", RvPf::kStyleViewRoot, u"Стили подписей", nullptr, nullptr, false},
    {RvPf::kStyleViewLabelStationElevation, u"View_Label_StationElevation", RvPf::kStyleViewLabelRoot,
     u"Пикет - отметка", u"Стиль подписей окна профиля - Пикет - отметка", u"cug_profiles56.htm", true},
    {RvPf::kStyleViewLabelDepth, u"View_Label_Depth", RvPf::kStyleViewLabelRoot, u"Две точки",
     u"Стиль подписей окна профиля - Две точки", nullptr, true},
    {RvPf::kStyleBandRoot, u"View_Band_Styles", RvPf::kStyleViewRoot, u"Стили полосок", nullptr, nullptr, false},
    {RvPf::kStyleBandSet, u"View_Band_Set", RvPf::kStyleBandRoot, u"Набор полосок", u"Набор полосок окна профиля",
     u"cug_profiles71.htm", true},
    {RvPf::kStyleBandProfile, u"View_Band_Profile", RvPf::kStyleBandRoot, u"Данные профиля",
     u"Стиль полоски окна профиля - Данные профиля", u"prof_dat.htm", true},
    {RvPf::kStyleBandVG, u"View_Band_VG", RvPf::kStyleBandRoot, u"Вертикальная геометрия",
     u"Стиль полоски окна профиля - Вертикальная геометрия", u"prof_vert.htm", true},
    {RvPf::kStyleBandHG, u"View_Band_HG", RvPf::kStyleBandRoot, u"Горизонтальная геометрия",
     u"Стиль полоски окна профиля - Горизонтальная геометрия", u"prof_gor.htm", true},
    {RvPf::kStyleBandSD, u"View_Band_SD", RvPf::kStyleBandRoot, u"Пикетажные данные",
     u"Стиль полоски окна профиля - Пикетажные данные", u"pol_pic_data.htm", true},
    {RvPf::kStyleBandError, u"View_Band_Error", RvPf::kStyleBandRoot, u"Контроль нарушений",
     u"Стиль полоски окна профиля - Контроль нарушений", u"prof_error.htm", true},
};

// The node of a type; null for a type without one.
const BranchNode* branchNode(RvPf::StyleType type);
// The entry of a node under the key (letter case ignored by the tree); null when the node cannot be
// opened or has no such entry.
AcDbObjectId entryOf(const AcDbObjectId& node, const CString& key);
// Creates the node of the type in its open parent with the caption and sort flag of the table.
AcDbObjectId createBranchNode(RvDbTreeNode& parent, RvPf::StyleType type);
bool isLabelStyleType(RvPf::StyleType type);
bool isTableStyleType(RvPf::StyleType type);

}  // namespace rvpfbranch

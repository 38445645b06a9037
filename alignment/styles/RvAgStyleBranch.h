#pragma once
// The layout of the alignment style branch shared by the style manager's sources: node keys and
// captions, the kind folders in their order, and small node helpers.
#include "RvAgStyleType.h"
#include "afxstr.h"
#include "dbid.h"

namespace rvagbranch {

inline constexpr char16_t kModuleRootKey[] = u"Alignments_Root";
inline constexpr char16_t kModuleRootCaption[] = u"ТРАССЫ";
inline constexpr char16_t kAlignmentRootKey[] = u"Alignment";
inline constexpr char16_t kAlignmentRootCaption[] = u"Трасса";
inline constexpr char16_t kObjectStylesKey[] = u"Alignment_Object_Styles";
inline constexpr char16_t kObjectStylesCaption[] = u"Стили трассы";
inline constexpr char16_t kLabelStylesKey[] = u"Alignment_Label_Styles";
inline constexpr char16_t kLabelStylesCaption[] = u"Стили подписей";
inline constexpr char16_t kTableStylesKey[] = u"Alignment_Table_Styles";
inline constexpr char16_t kTableStylesCaption[] = u"Стили ведомостей";
inline constexpr char16_t kErrorStylesKey[] = u"Alignment_Error_Styles";
inline constexpr char16_t kErrorStylesCaption[] = u"Контроль нарушений";
inline constexpr char16_t kSettingsKey[] = u"Alignment_Settings";
inline constexpr char16_t kCorridorRootKey[] = u"Corridor";
inline constexpr char16_t kCorridorSetKey[] = u"Corridor_Style_Set";
inline constexpr char16_t kCorridorPolylineKey[] = u"Corridor_Polyline";
inline constexpr char16_t kCorridorSurfaceKey[] = u"Corridor_Surface";
inline constexpr char16_t kStandardName[] = u"Стандартный";
inline constexpr char16_t kNameStationStartEnd[] = u"Начало и Конец";
inline constexpr char16_t kNameHGPCaseTangentCurve[] = u"Переход Прямая - Кривая";
inline constexpr char16_t kNameHGPCaseTangentSpiral[] = u"Переход Прямая - Клотоида";

// A kind folder below the label or table styles folder.
struct KindFolder {
  RvAg::StyleType kind;
  const char16_t* key;
  const char16_t* caption;
};

// In the order of the kinds, which is the order of the entries in a new drawing.
inline constexpr KindFolder kLabelFolders[] = {
    {RvAg::kStyleLabelSet, u"Alignment_Label_Set", u"Наборы подписей"},
    {RvAg::kStyleLabelStation, u"Alignment_Label_Station", u"Пикет"},
    {RvAg::kStyleLabelHGP, u"Alignment_Label_HGP", u"Точка геометрии"},
    {RvAg::kStyleLabelPI, u"Alignment_Label_PI", u"Вершина угла"},
    {RvAg::kStyleLabelEquation, u"Alignment_Label_Equation", u"Резаный пикет"},
    {RvAg::kStyleLabelProfileVGP, u"Alignment_Label_Profile_VGP", u"Профиль - Точка геометрии"},
    {RvAg::kStyleLabelProfilePVI, u"Alignment_Label_Profile_PVI", u"Профиль - Уклоноуказатель"},
    {RvAg::kStyleLabelSO, u"Alignment_Label_SO", u"Пикет - Смещение"},
    {RvAg::kStyleLabelPointOn, u"Alignment_Label_Point_On", u"Точка на трассе"},
    {RvAg::kStyleLabelTangent, u"Alignment_Label_Tangent", u"Прямая"},
    {RvAg::kStyleLabelCurve, u"Alignment_Label_Curve", u"Кривая"},
    {RvAg::kStyleLabelSpiral, u"Alignment_Label_Spiral", u"Клотоида"},
    {RvAg::kStyleLabelBreak, u"Alignment_Label_Break", u"Излом"},
};
inline constexpr KindFolder kTableFolders[] = {
    {RvAg::kStyleTableEntity, u"Alignment_Table_Entity", u"Разбивочная"},
    {RvAg::kStyleTablePI, u"Alignment_Table_PI", u"Углы поворота"},
    {RvAg::kStyleTableSegment, u"Alignment_Table_Segment", u"Элементы плана"},
    {RvAg::kStyleTableAlongPoint, u"Alignment_Table_Along_Point", u"Объекты вдоль трассы"},
};

// The label or table folder of a kind; null for other kinds.
const KindFolder* kindFolder(RvAg::StyleType kind);
bool isLabelStyleKind(RvAg::StyleType kind);
bool isTableStyleKind(RvAg::StyleType kind);
// The entry of a node under the key (letter case ignored); null when the node cannot be opened or has
// no such entry.
AcDbObjectId entryOf(const AcDbObjectId& node, const CString& key);

}  // namespace rvagbranch

#pragma once
// Ids of the toolbox's strings of interactive input. The polyline prompts are 111..132: the first point,
// then 111 + the jig's input state.
#include "windows.h"

constexpr UINT RVUT_IDS_FIRST_POINT = 111;
constexpr UINT RVUT_IDS_SECOND_POINT = 116;
constexpr UINT RVUT_IDS_TANGENT_DIRECTION = 118;
constexpr UINT RVUT_IDS_INCLUDED_ANGLE = 120;
constexpr UINT RVUT_IDS_ARC_RADIUS = 122;
constexpr UINT RVUT_IDS_CHORD_DIRECTION = 124;
constexpr UINT RVUT_IDS_FIRST_POINT_OPTIONS = 128;
constexpr UINT RVUT_IDS_SELECT_LAYER_DEFAULT = 133;
constexpr UINT RVUT_IDS_PICK_LAYER_ENTITY = 134;
constexpr UINT RVUT_IDS_NOTHING_SELECTED = 135;
constexpr UINT RVUT_IDS_LAYER_CHOSEN = 136;
constexpr UINT RVUT_IDS_LAYER_ALREADY_ADDED = 137;
constexpr UINT RVUT_IDS_LAYER_LIST_CAPTION = 138;
constexpr UINT RVUT_IDS_SELECT_ENTITY_DEFAULT = 139;
constexpr UINT RVUT_IDS_SELECTED_FROM_LAYER = 140;

#pragma once
// Multileaders of DXF files (MULTILEADER) and their styles (MLEADERSTYLE), kept with their groups as
// read and drawn by them: each leader line through its vertices to its leader's last point and on
// along its dogleg, its arrowhead at its first vertex, and the multileader's content: its text, or its
// block as a reference to it at its place, scales, rotation and normal.
#include "rvdbkeptgroups.h"

class AcDbMLeaderStyle : public RvDbKeptGroups<AcDbObject> {
public:
  ACRX_DECLARE_MEMBERS(AcDbMLeaderStyle);
  AcDbMLeaderStyle();
};

// The groups: the content between 300 "CONTEXT_DATA{" and 301 "}" (40 its scale, 41 the text's
// height, 140 the arrowheads' size, 304 the text, 12 its place, 13 its direction, 43 its width, 171 its
// attachment, 340 its style; 296 a block, 341 the block, 15 its place, 16 its scales, 46 its rotation, 14
// its normal), in it each leader between 302 "LEADER{" and 303 "}" (10 its last point,
// 11 its dogleg's direction, 40 the dogleg's length) and in that each line between 304 "LEADER_LINE{"
// and 305 "}" (10 its vertices); after the content 170 the lines' kind (0 none), 291 the doglegs shown.
class AcDbMLeader : public RvDbKeptGroupsEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbMLeader);
  AcDbMLeader();
  // The groups as read, each bracket's text (of a damaged file) made what its code says where it
  // stands, which the open report says: readers take the content, its leaders and their lines by them.
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  // The points of the content (10 its base, 12 the text's place, 15 the block's, 110 its plane's origin)
  // and of the leaders; the directions (11 the normal, 13 the text's, 14 the block's normal, 111 and 112
  // the plane's axes, a leader's 11 its dogleg); the sizes of the content (its scale 40, 41, 140, 145,
  // 43, 44, a dogleg's 40) and the entity's scale 45; the rotations 42, 46 and 43; the block's
  // transformation 47.
  std::vector<RvDbGroupRole> groupRoles() const override;
};

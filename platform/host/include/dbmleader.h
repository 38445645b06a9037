#pragma once
// Multileaders of DXF files (MULTILEADER) and their styles (MLEADERSTYLE), kept with their groups as
// read and drawn by them: each leader line through its vertices to its leader's last point and on
// along its dogleg, its arrowhead at its first vertex, and the multileader's text where its content
// places it.
#include <memory>

#include "dbmain.h"

namespace rvdb {
class KeptGroups;
}

class AcDbMLeaderStyle : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(AcDbMLeaderStyle);
  AcDbMLeaderStyle();
  ~AcDbMLeaderStyle() override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

private:
  std::unique_ptr<rvdb::KeptGroups> mGroups;
};

// The groups: the content between 300 "CONTEXT_DATA{" and 301 "}" (40 its scale, 41 the text's
// height, 140 the arrowheads' size, 304 the text, 12 its place, 13 its direction, 43 its width, 171 its
// attachment, 340 its style), in it each leader between 302 "LEADER{" and 303 "}" (10 its last point,
// 11 its dogleg's direction, 40 the dogleg's length) and in that each line between 304 "LEADER_LINE{"
// and 305 "}" (10 its vertices); after the content 170 the lines' kind (0 none), 291 the doglegs shown.
class AcDbMLeader : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbMLeader);
  AcDbMLeader();
  ~AcDbMLeader() override;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;

private:
  std::unique_ptr<rvdb::KeptGroups> mGroups;
};

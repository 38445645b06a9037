#pragma once
// RvTcObEventLineType: the topoplan module's own linetype sink, the guard of rule linetypes. It undoes a
// change that gives an ordinary entity a rule linetype or takes one from it, and a change that gives a
// layer a rule linetype; topolines, which are drawn by their rules, are left alone, and while the command
// modules have the module's objects enabled entity changes stay as made.
#include "RvTcEventLineType.h"

class RvTcObEventLineType : public RvTcEventLineType {
public:
  void eventEntityLineTypeChanged(const AcDbObjectId& entity, const AcDbObjectId& previous, AcDbDatabase* db) override;
  void eventLayerLinetypeChanged(const AcDbObjectId& layer, const AcDbObjectId& previous, AcDbDatabase* db) override;
};

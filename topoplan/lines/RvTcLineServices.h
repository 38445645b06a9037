#pragma once
// What the rule-drawn lines of the topoplan module ask of the module and the host: the rule cache, the
// object-enable flag, the drawing an object belongs to, and the standard linetypes of a drawing.
#include <vector>

#include "RvTcRuleDrawing.h"
#include "dbid.h"

class AcDbDatabase;
class AcDbEntity;
class AcDbObject;
class CTpDataRule;
class CTpDataRuleView;
class RvTcObDataCache;
struct resbuf;

// The module's rule cache; null while the module has no application object.
RvTcObDataCache* rvtcLineCache();
// Whether the product's command modules have enabled the module's objects for editing (linetype changes
// and host copies of topolines).
bool rvtcObjectsEnabled();
// The rule view drawn in the working drawing, for new objects (0 without a record).
int rvtcCurrentLineView();
// The drawing whose rules, options and scale an object is drawn and filed with: its own, or the working
// drawing for an object in none.
AcDbDatabase* rvtcDrawingOf(const AcDbObject* object);
// The rule of the id in the cache of the drawing and its view of the number; false (both null) when
// either is missing. View number 0 is none chosen (a line made, or read from DXF, where no drawing's
// view was known): it takes the view the cache draws in the working drawing.
bool rvtcRuleView(const AcDbObjectId& ruleId, int viewNumber, AcDbDatabase* db, CTpDataRule*& rule,
                  CTpDataRuleView*& view);
// The offset-request flag that a rule-drawn line files for its rule view (bit 0: the user width follows).
// Without the rule or the view the flag says whether a user width is set, so that a width set is never
// lost by a save made while the rule is unknown.
int rvtcWidthFlags(const AcDbObjectId& ruleId, int viewNumber, AcDbDatabase* db, double userWidth);
AcDbObjectId rvtcContinuousLinetype(AcDbDatabase* db);
// The entities of the working drawing's layouts that the selection "_X" with the filter (a result-buffer
// chain, the caller's) finds, in the selection's order; none when it finds nothing.
std::vector<AcDbObjectId> rvtcSelectEntities(const resbuf* filter);
AcDbObjectId rvtcByLayerLinetype(AcDbDatabase* db);

// What drawing a rule-drawn line by its rule starts from: its drawing and the cache, the rule's view, the
// band of the view about the line (scale: the drawing's LTSCALE times the line's linetype scale) and the
// pattern settings (traits found in the drawing's cache, the work of a line bounded by many times the
// drawing's element limit). False when the rule or its view is missing.
struct RvTcRuleSetup {
  AcDbDatabase* db = nullptr;
  RvTcObDataCache* cache = nullptr;
  CTpDataRuleView* view = nullptr;
  RvTcRuleBand band;
  RvTcPatternSettings settings;
};
bool rvtcRuleSetup(const AcDbEntity& line, const AcDbObjectId& ruleId, int viewNumber, int justification,
                   double userWidth, RvTcRuleSetup& setup);

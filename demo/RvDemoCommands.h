#pragma once
// The command module of the host program's demonstration: what its sources share. It stands for the
// product's outside command modules: its commands make the system's objects through the modules' own
// classes. Each source holds the commands that show one module at work and registers them with one
// static RvDemoCommandSet; the module's application object loads the modules it needs and then adds
// every registered command to the host's command stack, so a module joins the demonstration with a
// source of its own and the lines of civil.scr that run it.
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "acedcmd.h"
#include "adsdef.h"
#include "afxstr.h"
#include "dbid.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gept3dar.h"

class AcDbDatabase;
class AcDbEntity;
class AcDbObject;

struct RvDemoCommand {
  const ACHAR* globalName;
  const ACHAR* localName;
  AcRxFunctionPtr function;
};

// Registers commands while the module is mapped (a static object of the source that defines them).
class RvDemoCommandSet {
public:
  RvDemoCommandSet(std::initializer_list<RvDemoCommand> commands);
};

// Every registered command, in the order the sources registered them.
const std::vector<RvDemoCommand>& rvDemoCommands();

// Says on the command line (as acutPrintf) why the command did not do what it was asked, and reports the
// failure to the host: the command ends failed, and a batch run counts it.
void rvDemoFailed(const ACHAR* format, ...);

// The working drawing.
AcDbDatabase* rvDemoDatabase();
// Appends the entity to model space with the drawing's defaults, on the layer when one is given; its
// id, or the null id (the entity deleted) when refused.
AcDbObjectId rvDemoAppend(AcDbDatabase* db, AcDbEntity* entity, const AcDbObjectId& layer = AcDbObjectId::kNull);
// The last alignment of model space; null, said on the command line, when there is none.
AcDbObjectId rvDemoLastAlignment(AcDbDatabase* db);
// The alignment's corridor data, made with the standard code style set on the alignment's layer when it
// has none; the null id when they cannot be made.
AcDbObjectId rvDemoCorridorData(AcDbDatabase* db, const AcDbObjectId& alignmentId);
// Asks for a point (a corner opposite `base`): false when none is given. Esc ends the command cancelled;
// Enter or an error fails it, said on the command line: a command asked for a point does nothing
// without one.
bool rvDemoGetPoint(const ACHAR* prompt, ads_point point);
bool rvDemoGetCorner(const ads_point base, const ACHAR* prompt, ads_point point);
// A point typed in the current user coordinate system, in world coordinates.
AcGePoint3d rvDemoWcs(const double point[3]);
// A layer of the colour, made when the drawing has none of the name; the null id when it cannot be.
AcDbObjectId rvDemoLayer(AcDbDatabase* db, const ACHAR* name, Adesk::UInt16 colour);
// Asks for a name (of a file, a table ...): Enter takes `offered`. False, said on the command line, for
// a name longer than `longest` characters; false for Esc.
bool rvDemoGetName(const CString& prompt, const CString& offered, int longest, CString& name);
// The path of a file shipped with the demonstration, beside the command module (in the build's bin/).
std::u16string rvDemoShippedFile(const std::u16string& relative);

// The drawing's ground as the command modules take it: the triangles of the 3D faces on the layer
// "Поверхность" of model space (RVDEMOGROUND makes them).
class RvDemoGround {
public:
  explicit RvDemoGround(AcDbDatabase* db);
  const std::vector<std::array<AcGePoint3d, 3>>& faces() const { return mFaces; }
  // The elevation at a plan point: the plane of the triangle that holds it; none off the ground.
  std::optional<double> elevationAt(const AcGePoint2d& p) const;

private:
  std::vector<std::array<AcGePoint3d, 3>> mFaces;
};

class RvRsLabelLayout;
// One curve, one set of values: the fields of a curve label's texts that give values of the arc alone (its
// angle, length and tangent) become those of the whole curve at its PI, the spirals with it (the turning
// angle, the length of the curve with its spirals and the tangent from the PI), and the texts open with the
// PI's number ("ВУ2: "), so that the label says whose values it gives.
void rvDemoWholeCurveValues(RvRsLabelLayout& layout);
// The texts of the layout masked in the colour behind the drawing, so that the lines drawn before them (the
// ground's contours and triangles under the plan's labels) stop at their edges and do not strike them.
void rvDemoMaskedTexts(RvRsLabelLayout& layout);

// The assembly "Дорога" of RVDEMOASSEMBLY, on each side of the axis: a lane and a shoulder hanging on its
// edge, each falling from the axis outwards at its cross slope (the normal crown of the corridor's top,
// which the design sections take).
inline constexpr double kRvDemoLaneWidth = 3.0;
inline constexpr double kRvDemoLaneCrossSlope = 0.02;
inline constexpr double kRvDemoShoulderWidth = 2.0;
inline constexpr double kRvDemoShoulderCrossSlope = 0.04;
// The side ditch beyond the shoulder's edge: its bottom 0.40 wide, in cut 1.00 under the design profile's
// elevation at the axis (0.86 under the shoulders' edges of the normal crown), so that it falls with the
// profile's grade (the drainage lays it deeper where that would fall less than 5 per mille, and along the toe
// of an embankment keeps it under the ground); its inner slope 1:3 down from the shoulder's edge, its outer
// slope the cut's 1:2 up to the ground.
inline constexpr double kRvDemoDitchDepth = 1.0;
inline constexpr double kRvDemoDitchBottomWidth = 0.4;
inline constexpr double kRvDemoDitchInnerSlope = 3.0;
// How far from the axis the corridor's strings reach at most: the outer corners of the side ditches' bottoms
// along the uphill toe of the highest fill (about 15 m out). The plan's labels beside the road stand beyond it.
inline constexpr double kRvDemoDrainageReach = 16.0;
// The pavement of the lanes, from its top: asphalt concrete, crushed stone and sand, 0.55 together; its bottom
// under the lanes parallel to their top, its edges rising 1:1 under the shoulders to their top.
inline constexpr double kRvDemoPavementLayers[] = {0.05, 0.20, 0.30};
inline constexpr double kRvDemoPavementDepth = 0.55;

class RvDbAlignment;
class RvDbProfile;
class RvRsSuperElevationCriticalStation;
// The road's top across the alignment at a length along it, left to right: the left shoulder's edge, the left
// lane's edge, the crown, the right lane's edge, the right shoulder's edge, each in plan and at its elevation:
// the crown at `crown`, the lanes and shoulders at the cross slopes and widths of the superelevation state
// there (offsets to the right positive). The corridor's strings and the side ditches take it alike.
void rvDemoRoadTop(const RvDbAlignment& alignment, const RvRsSuperElevationCriticalStation& state, double length,
                   double crown, AcGePoint3d top[5]);

class RvRsCorridorRegion;
// A string of the corridor's region, of its code and points, drawn as one piece; nothing for fewer than two.
void rvDemoCorridorString(RvRsCorridorRegion& region, const ACHAR* code, const AcGePoint3dArray& points);
// The road's drainage designed along the last alignment's corridor against the ground: its side ditches, the
// culvert under it and the culvert's outlet channel, added to the corridor's region of the drainage as strings
// and reported; false, said on the command line, when no drainage can be laid out.
bool rvDemoDesignDrainage(AcDbDatabase* db, RvDbAlignment& alignment, const RvDbProfile& profile,
                          RvRsCorridorRegion& region);

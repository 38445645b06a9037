// System variables: those kept in the drawing are read from and written to the working database;
// the others are session values of the host program.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "acdocman.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbsymtb.h"
#include "../db/DbHeaderRanges.h"
#include "edInternal.h"
#include "rvedinput.h"
#include "rvtext.h"

namespace {
AcDbDatabase* varsWorkingDb() { return acdbHostApplicationServices()->workingDatabase(); }

// Session variables and their current values, as the host program keeps them.
struct SessionValue {
  short type;
  double real = 0;
  double point[3] = {0, 0, 0};
  short shortValue = 0;
  std::u16string text;
};

std::map<std::u16string, SessionValue>& sessionVars() {
  static std::map<std::u16string, SessionValue> vars = [] {
    std::map<std::u16string, SessionValue> v;
    const char* user = std::getenv("USER");
    v[u"LOGINNAME"] = {RTSTR, 0, {0, 0, 0}, 0, rv::fromUtf8(user ? user : "user")};
    v[u"VIEWCTR"] = {RT3DPOINT, 0, {0, 0, 0}, 0, u""};
    v[u"VIEWDIR"] = {RT3DPOINT, 0, {0, 0, 1}, 0, u""};
    v[u"VIEWSIZE"] = {RTREAL, 100.0, {0, 0, 0}, 0, u""};
    v[u"SCREENSIZE"] = {RTPOINT, 0, {1024, 768, 0}, 0, u""};
    v[u"CMDECHO"] = {RTSHORT, 0, {0, 0, 0}, 1, u""};
    v[u"OSMODE"] = {RTSHORT, 0, {0, 0, 0}, 0, u""};
    v[u"CVPORT"] = {RTSHORT, 0, {0, 0, 0}, 2, u""};
    v[u"DIMSCALE"] = {RTREAL, 1.0, {0, 0, 0}, 0, u""};
    v[u"FILEDIA"] = {RTSHORT, 0, {0, 0, 0}, 1, u""};
    // The editor's: the reason of the last failed pick, the status line text, the pick box and the
    // snap aperture in pixels, and the last point given (UCS).
    v[u"ERRNO"] = {RTSHORT, 0, {0, 0, 0}, 0, u""};
    v[u"MODEMACRO"] = {RTSTR, 0, {0, 0, 0}, 0, u""};
    v[u"PICKBOX"] = {RTSHORT, 0, {0, 0, 0}, 3, u""};
    v[u"APERTURE"] = {RTSHORT, 0, {0, 0, 0}, 10, u""};
    v[u"LASTPOINT"] = {RT3DPOINT, 0, {0, 0, 0}, 0, u""};
    // Grip colours (colour indexes 1 to 255): unselected, under the cursor, selected; the line weight
    // that "Default" stands for (hundredths of a millimetre).
    v[u"GRIPCOLOR"] = {RTSHORT, 0, {0, 0, 0}, 150, u""};
    v[u"GRIPHOVER"] = {RTSHORT, 0, {0, 0, 0}, 11, u""};
    v[u"GRIPHOT"] = {RTSHORT, 0, {0, 0, 0}, 12, u""};
    v[u"LWDEFAULT"] = {RTSHORT, 0, {0, 0, 0}, AcDb::kLnWt025, u""};
    return v;
  }();
  return vars;
}

// Variables a test took away from the host: neither read nor set while withdrawn.
std::set<std::u16string>& withdrawnVars() {
  static std::set<std::u16string> names;
  return names;
}

std::u16string upper(const ACHAR* s) {
  std::u16string u;
  for (const ACHAR* p = s; *p; ++p) u += rv::toUpper(*p);
  return u;
}

void setShort(resbuf* rb, int v) {
  rb->restype = RTSHORT;
  rb->resval.rint = short(v);
}
void setReal(resbuf* rb, double v) {
  rb->restype = RTREAL;
  rb->resval.rreal = v;
}
void setText(resbuf* rb, const std::u16string& s) {
  rb->restype = RTSTR;
  rb->resval.rstring = acutNewString(s.c_str());
}

std::u16string varRecordName(const AcDbObjectId& id) {
  AcDbSymbolTableRecord* rec = nullptr;
  if (acdbOpenObject(rec, id, AcDb::kForRead) != Acad::eOk) return u"";
  std::u16string name = rec->getName();
  rec->close();
  return name;
}

// Drawing variables: RTNORM when handled, RTERROR when the name is a drawing variable but there is
// no drawing, 0 when the name is not one of them.
int getDrawingVar(const std::u16string& name, resbuf* rb) {
  static const char16_t* const kNames[] = {u"TILEMODE", u"LUPREC",    u"LUNITS",   u"AUPREC",    u"AUNITS",
                                           u"PDMODE",   u"PDSIZE",    u"TEXTSIZE", u"LTSCALE",   u"CELTSCALE",
                                           u"INSUNITS", u"ANGBASE",   u"ANGDIR",   u"ELEVATION", u"THICKNESS",
                                           u"CLAYER",   u"TEXTSTYLE", u"DWGNAME",  u"DWGPREFIX", u"CELWEIGHT"};
  if (std::find(std::begin(kNames), std::end(kNames), name) == std::end(kNames)) return 0;
  AcDbDatabase* db = varsWorkingDb();
  if (!db) return RTERROR;
  if (name == u"TILEMODE") setShort(rb, db->tileMode() ? 1 : 0);
  else if (name == u"LUPREC") setShort(rb, db->luprec());
  else if (name == u"LUNITS") setShort(rb, db->lunits());
  else if (name == u"AUPREC") setShort(rb, db->auprec());
  else if (name == u"AUNITS") setShort(rb, db->aunits());
  else if (name == u"PDMODE") setShort(rb, db->pdmode());
  else if (name == u"PDSIZE") setReal(rb, db->pdsize());
  else if (name == u"TEXTSIZE") setReal(rb, db->textsize());
  else if (name == u"LTSCALE") setReal(rb, db->ltscale());
  else if (name == u"CELTSCALE") setReal(rb, db->celtscale());
  else if (name == u"INSUNITS") setShort(rb, db->insunits());
  else if (name == u"ANGBASE") setReal(rb, db->angbase());
  else if (name == u"ANGDIR") setShort(rb, db->angdir() ? 1 : 0);
  else if (name == u"ELEVATION") setReal(rb, db->elevation());
  else if (name == u"THICKNESS") setReal(rb, db->thickness());
  else if (name == u"CELWEIGHT") setShort(rb, db->celweight());
  else if (name == u"CLAYER") setText(rb, varRecordName(db->clayer()));
  else if (name == u"TEXTSTYLE") setText(rb, varRecordName(db->textstyle()));
  else {
    AcApDocument* doc = acDocManagerPtr()->document(db);
    std::u16string file = doc ? doc->fileName() : db->filename();
    size_t slash = file.find_last_of(u"\\/");
    if (name == u"DWGNAME")
      setText(rb, doc && file.empty()             ? std::u16string(doc->docTitle())
                  : slash == std::u16string::npos ? file
                                                  : file.substr(slash + 1));
    else setText(rb, slash == std::u16string::npos ? u"" : file.substr(0, slash + 1));
  }
  return RTNORM;
}

bool isInt(const resbuf* v) { return v->restype == RTSHORT || v->restype == RTLONG; }
int intOf(const resbuf* v) { return v->restype == RTSHORT ? v->resval.rint : int(v->resval.rlong); }

// Whether an integer session variable takes the value: colour indexes for the grip colours, a real line
// weight (not ByLayer, ByBlock or Default) for LWDEFAULT; the others take any.
bool sessionValueAllowed(const std::u16string& name, int value) {
  if (name == u"GRIPCOLOR" || name == u"GRIPHOVER" || name == u"GRIPHOT") return value >= 1 && value <= 255;
  if (name == u"LWDEFAULT") return value >= 0 && AcDbDatabase::isValidLineWeight(value);
  return true;
}
bool isReal(const resbuf* v) { return v->restype == RTREAL || v->restype == RTANG || isInt(v); }
double realOf(const resbuf* v) { return isInt(v) ? intOf(v) : v->resval.rreal; }

int setDrawingVar(const std::u16string& name, const resbuf* v) {
  AcDbDatabase* db = varsWorkingDb();
  auto needInt = [&](int lo, int hi, auto set) {
    if (!isInt(v) || intOf(v) < lo || intOf(v) > hi) return RTERROR;
    set(intOf(v));
    return RTNORM;
  };
  auto needReal = [&](double lo, auto set) {
    if (!isReal(v) || realOf(v) < lo) return RTERROR;
    set(realOf(v));
    return RTNORM;
  };
  // The ranges a drawing file's values are checked against too (DbHeaderRanges.h).
  const auto inIntRange = [&](auto set) {
    const rvdb::HeaderIntRange* range = rvdb::headerIntRange(name);
    return range != nullptr ? needInt(range->first, range->last, set) : RTERROR;
  };
  const auto inRealRange = [&](auto set) {
    for (const rvdb::HeaderRealRange& range : rvdb::headerRealRanges()) {
      if (name != range.name) continue;
      if (!isReal(v) || !rvdb::headerRealInRange(range, realOf(v))) return RTERROR;
      set(realOf(v));
      return RTNORM;
    }
    return RTERROR;
  };
  if (name == u"TILEMODE") return needInt(0, 1, [&](int x) { db->setTileMode(x != 0); });
  if (name == u"LUPREC") return inIntRange([&](int x) { db->setLuprec(Adesk::Int16(x)); });
  if (name == u"LUNITS") return inIntRange([&](int x) { db->setLunits(Adesk::Int16(x)); });
  if (name == u"AUPREC") return inIntRange([&](int x) { db->setAuprec(Adesk::Int16(x)); });
  if (name == u"AUNITS") return inIntRange([&](int x) { db->setAunits(Adesk::Int16(x)); });
  if (name == u"PDMODE") return inIntRange([&](int x) { db->setPdmode(Adesk::Int16(x)); });
  if (name == u"INSUNITS") return inIntRange([&](int x) { db->setInsunits(Adesk::Int16(x)); });
  if (name == u"ANGDIR") return needInt(0, 1, [&](int x) { db->setAngdir(x != 0); });
  if (name == u"PDSIZE") return needReal(-1e300, [&](double x) { db->setPdsize(x); });
  if (name == u"TEXTSIZE") return inRealRange([&](double x) { db->setTextsize(x); });
  if (name == u"LTSCALE") return inRealRange([&](double x) { db->setLtscale(x); });
  if (name == u"CELTSCALE") return inRealRange([&](double x) { db->setCeltscale(x); });
  if (name == u"ANGBASE") return needReal(-1e300, [&](double x) { db->setAngbase(x); });
  if (name == u"ELEVATION") return needReal(-1e300, [&](double x) { db->setElevation(x); });
  if (name == u"THICKNESS") return needReal(-1e300, [&](double x) { db->setThickness(x); });
  if (name == u"CLAYER" || name == u"TEXTSTYLE") {
    if (v->restype != RTSTR || !v->resval.rstring) return RTERROR;
    AcDbObjectId id;
    Acad::ErrorStatus es;
    if (name == u"CLAYER") {
      AcDbLayerTable* t = nullptr;
      if (db->getLayerTable(t) != Acad::eOk) return RTERROR;
      es = t->getAt(v->resval.rstring, id);
      t->close();
      if (es != Acad::eOk) return RTERROR;
      db->setClayer(id);
    } else {
      AcDbTextStyleTable* t = nullptr;
      if (db->getTextStyleTable(t) != Acad::eOk) return RTERROR;
      es = t->getAt(v->resval.rstring, id);
      t->close();
      if (es != Acad::eOk) return RTERROR;
      db->setTextstyle(id);
    }
    return RTNORM;
  }
  return RTERROR;  // read-only (DWGNAME, DWGPREFIX) or typed wrongly
}
}  // namespace

void rvedWithdrawSysVar(const ACHAR* name, bool withdrawn) {
  if (name == nullptr) return;
  if (withdrawn) {
    withdrawnVars().insert(upper(name));
  } else {
    withdrawnVars().erase(upper(name));
  }
}

int acedGetVar(const ACHAR* sym, struct resbuf* result) {
  if (!sym || !result) return RTERROR;
  std::u16string name = upper(sym);
  if (withdrawnVars().count(name) != 0) return RTERROR;
  result->rbnext = nullptr;
  int rc = getDrawingVar(name, result);
  if (rc) return rc;
  auto it = sessionVars().find(name);
  if (it == sessionVars().end()) return RTERROR;
  const SessionValue& v = it->second;
  result->restype = v.type;
  switch (v.type) {
    case RTSTR: result->resval.rstring = acutNewString(v.text.c_str()); break;
    case RTREAL: result->resval.rreal = v.real; break;
    case RTSHORT: result->resval.rint = v.shortValue; break;
    default:
      for (int i = 0; i < 3; ++i) result->resval.rpoint[i] = v.point[i];
      break;
  }
  return RTNORM;
}

namespace {
int setSessionVar(const std::u16string& name, SessionValue& v, const resbuf* val) {
  switch (v.type) {
    case RTSHORT:
      if (!isInt(val) || !sessionValueAllowed(name, intOf(val))) return RTERROR;
      v.shortValue = short(intOf(val));
      return RTNORM;
    case RTREAL:
      if (!isReal(val)) return RTERROR;
      v.real = realOf(val);
      return RTNORM;
    case RTSTR:
      if (val->restype != RTSTR || !val->resval.rstring) return RTERROR;
      v.text = val->resval.rstring;
      return RTNORM;
    default:
      if (val->restype != RTPOINT && val->restype != RT3DPOINT) return RTERROR;
      for (int i = 0; i < 3; ++i) v.point[i] = val->resval.rpoint[i];
      return RTNORM;
  }
}
}  // namespace

// The editor's reactors hear of every change tried on a variable that can be set, the refused ones with
// success false; an unknown, withdrawn or read-only name, or a drawing variable without a drawing, is
// refused without a word.
int acedSetVar(const ACHAR* sym, const struct resbuf* val) {
  if (!sym || !val) return RTERROR;
  std::u16string name = upper(sym);
  if (withdrawnVars().count(name) != 0) return RTERROR;
  resbuf probe{};
  const int drawingVar = getDrawingVar(name, &probe);
  if (probe.restype == RTSTR) acutDelString(probe.resval.rstring);
  if (drawingVar == RTERROR || name == u"DWGNAME" || name == u"DWGPREFIX") return RTERROR;
  auto session = sessionVars().find(name);
  if (drawingVar != RTNORM && (session == sessionVars().end() || name == u"LOGINNAME")) return RTERROR;
  const rved::SettingSysVar setting(name);
  rved::sysVarWillChange(name);
  const int rc = drawingVar == RTNORM ? setDrawingVar(name, val) : setSessionVar(name, session->second, val);
  rved::sysVarChanged(name, rc == RTNORM);
  return rc;
}

void acedPostCommandPrompt() {}

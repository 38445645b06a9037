#include "RvUtAcadX.h"

#include <memory>

#include "accmnames.h"
#include "acedads.h"
#include "acutads.h"
#include "adscodes.h"
#include "afxmsgbox.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbmtext.h"
#include "dbsymtb.h"
#include "rvutColors.h"
#include "rvutMessages.h"
#include "rvutSymbolTables.h"

struct RvUtAcadX::Request {
  Kind kind;
  CString text;  // block name, text or contents
  AcGePoint3d point;
  double height;
  double rotation;
  AcGeScale3d scale;
  bool byIndex;
  int colourIndex;
  CString colour;
  CString layer;
  CString style;
};

namespace {

constexpr const ACHAR* kNoColour = u"-1";

_bstr_t toBstr(const CString& text) { return _bstr_t(text.GetString(), static_cast<UINT>(text.GetLength())); }

// A refused view call is shown to the user in the framework's message box.
template <class F>
bool reported(F&& call) {
  try {
    call();
    return true;
  } catch (const _com_error& error) {
    AfxMessageBox(rvutPrintComError(error));
    return false;
  }
}

// A property the host refuses after creation keeps its value; the refusal goes to the command line.
template <class F>
void property(F&& call) {
  try {
    call();
  } catch (const _com_error& error) { acutPrintf(u"\n%s", static_cast<const ACHAR*>(rvutPrintComError(error))); }
}

bool readVar(const ACHAR* name, resbuf& rb) { return acedGetVar(name, &rb) == RTNORM; }

// Copies the text style's oblique angle and width factor to a text or attribute open for write.
void takeStyleShape(AcDbText* text) {
  AcDbTextStyleTableRecord* style = nullptr;
  if (acdbOpenObject(style, text->textStyle(), AcDb::kForRead) != Acad::eOk) return;
  text->setOblique(style->obliquingAngle());
  text->setWidthFactor(style->xScale());
  style->close();
}

void finishBlock(AcDbObjectId id, const CString& attributeStyle) {
  AcDbObjectId styleId;
  if (!attributeStyle.IsEmpty()) rvdbGetTextStyleIdFromString(attributeStyle.GetString(), styleId);
  AcDbBlockReference* ref = nullptr;
  if (acdbOpenObject(ref, id, AcDb::kForRead) != Acad::eOk) return;
  std::unique_ptr<AcDbObjectIterator> it(ref->attributeIterator());
  ref->close();
  for (; it && !it->done(); it->step()) {
    AcDbAttribute* attribute = nullptr;
    if (acdbOpenObject(attribute, it->objectId(), AcDb::kForWrite) != Acad::eOk) continue;
    if (!styleId.isNull()) attribute->setTextStyle(styleId);
    takeStyleShape(attribute);
    attribute->close();
  }
}

void finishText(AcDbObjectId id) {
  AcDbText* text = nullptr;
  if (acdbOpenObject(text, id, AcDb::kForWrite) != Acad::eOk) return;
  takeStyleShape(text);
  text->close();
}

void finishMText(AcDbObjectId id, double height) {
  AcDbMText* mtext = nullptr;
  if (acdbOpenObject(mtext, id, AcDb::kForWrite) != Acad::eOk) return;
  mtext->setTextHeight(height);
  mtext->setBackgroundFill(true);
  mtext->setBackgroundScaleFactor(1.0);
  mtext->close();
}

// Colour by text: an RGB text, else an index or colour name, then a colour-book colour "book|name";
// written back unless the text is "-1".
void applyColourText(const IAcadEntityPtr& entity, const CString& text) {
  IAcadAcCmColorPtr colour = entity->GetTrueColor();
  AcCmColor parsed;
  if (accmGetColorFromRGBName(parsed, text.GetString())) {
    const RvCmColor rgb = rvedStringToColor(text);
    colour->SetRGB(rgb.red(), rgb.green(), rgb.blue());
  } else if (accmGetColorFromACIName(parsed, text.GetString())) {
    colour->PutColorIndex(parsed.colorIndex());
  }
  const int bar = text.Find(u'|');
  if (bar >= 0) {
    const CString book = text.Left(bar), name = text.Mid(bar + 1);
    if (accmGetColorFromColorBookName(parsed, book.GetString(), name.GetString()))
      colour->SetColorBookColor(toBstr(book), toBstr(name));
  }
  if (text != CString(kNoColour)) entity->PutTrueColor(colour);
}

}  // namespace

RvUtAcadX::RvUtAcadX() {
  IDispatch* host = acedGetAcadApplicationDispatch();
  m_application = IAcadApplicationPtr(dynamic_cast<IAcadApplication*>(host));
  if (host) host->Release();
  // Without an application or a drawing the object stays empty and its operations do nothing.
  try {
    if (m_application) m_document = m_application->GetActiveDocument();
  } catch (const _com_error&) { m_document = nullptr; }
}

RvUtAcadX::~RvUtAcadX() {
  m_document = nullptr;
  m_application = nullptr;
}

void RvUtAcadX::CreateVARIANTpoint(const AcGePoint3d& point, VARIANT& out) {
  VariantInit(&out);
  SAFEARRAY* array = SafeArrayCreateVector(VT_R8, 0, 3);
  if (!array) _com_issue_error(E_OUTOFMEMORY);
  double xyz[3] = {point.x, point.y, point.z};
  for (LONG i = 0; i < 3; ++i) SafeArrayPutElement(array, &i, &xyz[i]);
  out.vt = VT_ARRAY | VT_R8;
  out.parray = array;
}

void RvUtAcadX::CreateVARIANTpoint(const AcGePoint2d& point, VARIANT& out) {
  CreateVARIANTpoint(AcGePoint3d(point.x, point.y, 0.0), out);
}

void RvUtAcadX::ZoomWindow(const AcGePoint3d& first, const AcGePoint3d& second) {
  reported([&] {
    _variant_t a, b;
    CreateVARIANTpoint(first, a);
    CreateVARIANTpoint(second, b);
    m_application->ZoomWindow(a, b);
  });
}

void RvUtAcadX::ZoomCenter(const AcGePoint3d& center, double magnification) {
  reported([&] {
    if (magnification == 0.0) {
      resbuf rb{};
      if (readVar(u"VIEWSIZE", rb)) magnification = rb.resval.rreal;
    }
    _variant_t c;
    CreateVARIANTpoint(center, c);
    m_application->ZoomCenter(c, magnification);
  });
}

int RvUtAcadX::getScreenCorners(AcGePoint3d& first, AcGePoint3d& second) const {
  resbuf screen{}, size{}, centre{};
  if (!readVar(u"SCREENSIZE", screen) || !readVar(u"VIEWSIZE", size) || !readVar(u"VIEWCTR", centre)) return 0;
  const double w = screen.resval.rpoint[0], h = screen.resval.rpoint[1], v = size.resval.rreal;
  const double halfWidth = w * v / h * 0.5, halfHeight = v * 0.5;
  const double* c = centre.resval.rpoint;
  const ads_point corners[2] = {{c[0] - halfWidth, c[1] + halfHeight, c[2]},
                                {c[0] + halfWidth, c[1] - halfHeight, c[2]}};
  resbuf fromUcs{}, toWcs{};
  fromUcs.restype = toWcs.restype = RTSHORT;
  fromUcs.resval.rint = 1;
  toWcs.resval.rint = 0;
  AcGePoint3d* out[2] = {&first, &second};
  for (int i = 0; i < 2; ++i) {
    ads_point world;
    acedTrans(corners[i], &fromUcs, &toWcs, 0, world);
    *out[i] = AcGePoint3d(world[0], world[1], world[2]);
  }
  return 1;
}

void RvUtAcadX::Regen() {
  reported([&] { m_document->Regen(acAllViewports); });
}

void RvUtAcadX::ZoomExtents() {
  reported([&] { m_application->ZoomExtents(); });
}

int RvUtAcadX::ZoomCenterInPViewPort(long long viewportId, const AcGePoint2d& center, double scale) {
  (void)center;
  (void)scale;
  const bool done = reported([&] {
    IDispatchPtr viewport = m_document->ObjectIdToObject(viewportId);
    // The host stand-in has no paper-space viewport entities: any object found here is not one.
    if (viewport) _com_issue_error(E_NOINTERFACE);
  });
  return done ? 1 : 0;
}

IAcadBlockPtr RvUtAcadX::targetSpace() const {
  IAcadDatabasePtr db = m_document->GetDatabase();
  if (m_document->GetActiveSpace() == acModelSpace) return db->GetModelSpace();
  VARIANT_BOOL modelSpace = VARIANT_TRUE;
  try {
    modelSpace = m_document->GetMSpace();
  } catch (const _com_error&) {
    modelSpace = VARIANT_TRUE;  // a failed read counts as a model-space viewport
  }
  return modelSpace != VARIANT_FALSE ? db->GetModelSpace() : db->GetPaperSpace();
}

AcDbObjectId RvUtAcadX::insert(const Request& r) {
  IAcadEntityPtr entity;
  try {
    if (!m_document) return AcDbObjectId();
    IAcadBlockPtr space = targetSpace();
    _variant_t point;
    CreateVARIANTpoint(r.point, point);
    if (r.kind == Kind::Block)
      entity = space->InsertBlock(point, toBstr(r.text), r.scale.sx, r.scale.sy, r.scale.sz, r.rotation, _bstr_t(u""));
    else if (r.kind == Kind::Text) entity = space->AddText(toBstr(r.text), point, r.height);
    else entity = space->AddMText(point, -1.0, toBstr(r.text));
  } catch (const _com_error&) { return AcDbObjectId(); }
  if (r.byIndex) {
    if (r.colourIndex != -1) property([&] { entity->Putcolor(r.colourIndex); });
  } else {
    property([&] { applyColourText(entity, r.colour); });
  }
  if (!r.layer.IsEmpty()) property([&] { entity->PutLayer(toBstr(r.layer)); });
  if (r.kind != Kind::Block) {
    if (!r.style.IsEmpty()) property([&] { entity->PutStyleName(toBstr(r.style)); });
    property([&] { entity->PutRotation(r.rotation); });
  }
  const AcDbObjectId id = rvAcadObjectId(acdbHostApplicationServices()->workingDatabase(), entity->GetObjectID());
  entity = nullptr;
  if (r.kind == Kind::Block) finishBlock(id, r.style);
  if (r.kind == Kind::Text) finishText(id);
  if (r.kind == Kind::MText) finishMText(id, r.height);
  return id;
}

AcDbObjectId RvUtAcadX::InsertBlock(const CString& name, const AcGePoint3d& point, double rotation,
                                    const AcGeScale3d& scale, CString colour, const CString& layer,
                                    const CString& attributeStyle) {
  return insert({Kind::Block, name, point, 0.0, rotation, scale, false, -1, colour, layer, attributeStyle});
}

AcDbObjectId RvUtAcadX::InsertBlock(const CString& name, const AcGePoint3d& point, double rotation,
                                    const AcGeScale3d& scale, int colourIndex, const CString& layer,
                                    const CString& attributeStyle) {
  return insert({Kind::Block, name, point, 0.0, rotation, scale, true, colourIndex, CString(), layer, attributeStyle});
}

AcDbObjectId RvUtAcadX::InsertText(const CString& text, const AcGePoint3d& point, double height, double rotation,
                                   CString colour, const CString& layer, const CString& style) {
  return insert({Kind::Text, text, point, height, rotation, AcGeScale3d(), false, -1, colour, layer, style});
}

AcDbObjectId RvUtAcadX::InsertText(const CString& text, const AcGePoint3d& point, double height, double rotation,
                                   int colourIndex, const CString& layer, const CString& style) {
  return insert({Kind::Text, text, point, height, rotation, AcGeScale3d(), true, colourIndex, CString(), layer, style});
}

AcDbObjectId RvUtAcadX::InsertMText(const CString& contents, const AcGePoint3d& point, double height, double rotation,
                                    CString colour, const CString& layer, const CString& style) {
  return insert({Kind::MText, contents, point, height, rotation, AcGeScale3d(), false, -1, colour, layer, style});
}

RvCmColor RvUtAcadX::ConvertComColorToAcCmColor(IAcadAcCmColor* color) {
  RvCmColor result;
  result.setColor(static_cast<unsigned int>(color->GetEntityColor()));
  const _bstr_t name = color->GetColorName(), book = color->GetBookName();
  result.setNames(static_cast<const OLECHAR*>(name), static_cast<const OLECHAR*>(book));
  return result;
}

void RvUtAcadX::UpdateComColorByAcCmColor(const RvCmColor& color, _com_ptr_t<IAcadAcCmColor>& target) {
  target->PutEntityColor(static_cast<long>(color.color()));
  const ACHAR* name = color.colorName();
  const ACHAR* book = color.bookName();
  target->SetNames(name ? _bstr_t(name) : _bstr_t(), book ? _bstr_t(book) : _bstr_t());
}

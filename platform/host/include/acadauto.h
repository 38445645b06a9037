#pragma once
// The host's automation interface: the application, its active document, the document's database and
// spaces, block insertion, single-line and multiline text creation, entity properties and the automation
// colour object, standing on the host stand-in's database and editor. Zooms set the view variables
// ("VIEWCTR", "VIEWSIZE"); a regeneration is counted. Methods raise _com_error on failure, as the
// wrappers of an imported type library do.
#include "comdef.h"
#include "dbcolor.h"
#include "dbid.h"

class AcDbDatabase;

enum AcActiveSpace { acPaperSpace = 0, acModelSpace = 1 };
enum AcRegenType { acActiveViewport = 0, acAllViewports = 1 };

struct IAcadAcCmColor;
struct IAcadEntity;
struct IAcadBlock;
struct IAcadDatabase;
struct IAcadDocument;
struct IAcadApplication;
typedef _com_ptr_t<IAcadAcCmColor> IAcadAcCmColorPtr;
typedef _com_ptr_t<IAcadEntity> IAcadEntityPtr;
typedef _com_ptr_t<IAcadBlock> IAcadBlockPtr;
typedef _com_ptr_t<IAcadDatabase> IAcadDatabasePtr;
typedef _com_ptr_t<IAcadDocument> IAcadDocumentPtr;
typedef _com_ptr_t<IAcadApplication> IAcadApplicationPtr;
typedef _com_ptr_t<IDispatch> IDispatchPtr;

// The automation colour: a full colour with its names.
struct IAcadAcCmColor : ComObjectBase<IDispatch> {
  // The packed value (method byte, then the components or the index).
  long GetEntityColor();
  void PutEntityColor(long value);
  _bstr_t GetColorName();
  _bstr_t GetBookName();
  void SetNames(const _bstr_t& colorName, const _bstr_t& bookName);
  void SetRGB(long red, long green, long blue);
  void PutColorIndex(long index);
  // A colour of a known colour book; an unknown one raises.
  void SetColorBookColor(const _bstr_t& bookName, const _bstr_t& colorName);

  AcCmColor color;
};

// An entity of the database, reached by its object id.
struct IAcadEntity : ComObjectBase<IDispatch> {
  void Putcolor(long index);
  IAcadAcCmColorPtr GetTrueColor();
  void PutTrueColor(IAcadAcCmColor* color);
  // A layer that the drawing does not have raises.
  void PutLayer(const _bstr_t& layer);
  // Texts and multiline texts only: a text style the drawing does not have raises.
  void PutStyleName(const _bstr_t& style);
  void PutRotation(double angle);
  // The object's 64-bit value (rvAcadObjectValue).
  long long GetObjectID();

  explicit IAcadEntity(AcDbObjectId id) : id_(id) {}

private:
  AcDbObjectId id_;
};

// Model space or paper space of a database.
struct IAcadBlock : ComObjectBase<IDispatch> {
  // A reference to the named block; an unknown block raises.
  IAcadEntityPtr InsertBlock(const VARIANT& point, const _bstr_t& name, double xScale, double yScale, double zScale,
                             double rotation, const _variant_t& password = _variant_t());
  IAcadEntityPtr AddText(const _bstr_t& text, const VARIANT& point, double height);
  IAcadEntityPtr AddMText(const VARIANT& point, double width, const _bstr_t& text);

  explicit IAcadBlock(AcDbObjectId id) : id_(id) {}

private:
  IAcadEntityPtr append(class AcDbEntity* entity);
  AcDbObjectId id_;
};

struct IAcadDatabase : ComObjectBase<IDispatch> {
  IAcadBlockPtr GetModelSpace();
  IAcadBlockPtr GetPaperSpace();

  explicit IAcadDatabase(AcDbDatabase* db) : db_(db) {}

private:
  AcDbDatabase* db_;
};

struct IAcadDocument : ComObjectBase<IDispatch> {
  IAcadDatabasePtr GetDatabase();
  // Model space while "TILEMODE" is 1.
  AcActiveSpace GetActiveSpace();
  // In paper space: whether a model-space viewport is active ("CVPORT" other than 1).
  VARIANT_BOOL GetMSpace();
  void PutMSpace(VARIANT_BOOL modelSpace);
  void Regen(AcRegenType which);
  // The entity of that id; paper-space viewports are not entities of this stand-in, and any other
  // object raises.
  IDispatchPtr ObjectIdToObject(long long id);

  explicit IAcadDocument(AcDbDatabase* db) : db_(db) {}

private:
  AcDbDatabase* db_;
};

struct IAcadApplication : ComObjectBase<IDispatch> {
  // The document of the working database; raises when there is none.
  IAcadDocumentPtr GetActiveDocument();
  // Sets "VIEWCTR" to the middle and "VIEWSIZE" so that the window fits the screen's proportions.
  void ZoomWindow(const VARIANT& lowerLeft, const VARIANT& upperRight);
  void ZoomCenter(const VARIANT& center, double magnification);
  // The window around model space's entities; nothing for an empty model space.
  void ZoomExtents();
};

// Object ids cross the automation interface as 64-bit values: here the object's handle, so that a
// value from outside is looked up in its database and never taken for a pointer. The null id for a
// value that names no object of the database.
long long rvAcadObjectValue(AcDbObjectId id);
AcDbObjectId rvAcadObjectId(AcDbDatabase* db, long long value);

// The host application's automation object with an added reference (the caller releases it).
IDispatch* acedGetAcadApplicationDispatch();
// Regenerations asked of the automation interface since the process started.
int rvAcadRegenCount();

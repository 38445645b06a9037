#pragma once
// RvDbEntityDecorator: uniform information about any entity of a drawing, host or own: a numeric type
// code, its DXF name, Russian display name and localization kind, layer, colour, handle, position,
// lengths, area, perimeter, vertex and segment counts, block and hatch pattern names and the data of
// a geodetic point. Its static functions turn lists of type codes and layers into a selection filter.
// Built from an id it keeps the entity open for read until it is rebound or destroyed; built from a
// pointer it relies on the caller keeping the entity open. It never changes the entity.
#include "RvCmColor.h"
#include "RvStFrameworkTypes.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbmain.h"

class AcDbCurve;
struct resbuf;

class RvDbEntityDecorator : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbEntityDecorator);
  static constexpr double kNoValue = -1e20;

  explicit RvDbEntityDecorator(AcDbEntity* entity = nullptr);
  explicit RvDbEntityDecorator(const AcDbObjectId& id);
  // Shares the entity without owning its opening: not to be used after the source closed it.
  RvDbEntityDecorator(const RvDbEntityDecorator& other);
  RvDbEntityDecorator& operator=(AcDbEntity* entity);
  RvDbEntityDecorator& operator=(const AcDbObjectId& id);
  ~RvDbEntityDecorator() override;

  static RvSt::EntityType entityType(const AcDbEntity* entity);
  static RvSt::EntityType entityType(const AcDbObjectId& id);
  static CString entityTypeDxfName(RvSt::EntityType type);
  static CString entityTypeString(RvSt::EntityType type);
  static CString entityTypeString(const AcDbObjectId& id);
  static RvSt::EntityLocalizatonType entityLocalizationType(RvSt::EntityType type);
  static CString entityLocalizationTypeString(RvSt::EntityLocalizatonType kind);
  static void entityLocalizationGetTypeArray(RvSt::EntityLocalizatonType kind, AcArray<RvSt::EntityType>& codes);
  // The filter selecting entities of the listed types (and, with layers, on any listed layer); null
  // for an empty list. The caller releases it with acutRelRb. The flags are not used.
  static resbuf* entityTypeResbuf(const AcArray<RvSt::EntityType>& codes, const AcArray<CString>* layers,
                                  const AcArray<bool>* flags);

  RvSt::EntityType entityType() const { return mType; }
  CString entityTypeString() const { return entityTypeString(mType); }
  RvSt::EntityLocalizatonType entityLocalizationType() const { return entityLocalizationType(mType); }
  CString entityLocalizationTypeString() const { return entityLocalizationTypeString(entityLocalizationType()); }
  AcDbEntity* entity() const { return mEntity; }

  RvCmColor color() const;
  // A new text (acutNewString; the caller releases it); null without an entity.
  ACHAR* layer() const;
  CString layerName() const;
  AcDbObjectId layerId() const;
  Adesk::UInt64 handleValue() const;
  AcGePoint3d position() const;
  bool tableDataFieldRedPointData(int& number, CString& name, CString& description, double& x, double& y, double& z,
                                  CString& code);
  CString blockName() const;
  bool getGeopointData(int& number, double& elevation, CString& name, CString& description, CString& code1,
                       CString& code2, CString& code3);
  double length() const;
  double length3d() const;
  int segmentCount() const;
  int vertexCount() const;
  CString isClosedString() const;
  AcGePoint3d startPosition() const;
  AcGePoint3d endPosition() const;
  double startDirection() const;
  double endDirection() const;
  double area() const;
  double perimeter() const;
  CString hatchName() const;

private:
  void bind(AcDbEntity* entity);
  void bind(const AcDbObjectId& id);
  void release();

  RvSt::EntityType mType = RvSt::kEntityUnknown;
  AcDbEntity* mEntity = nullptr;
  AcDbCurve* mCurve = nullptr;
  bool mOpenedHere = false;
};

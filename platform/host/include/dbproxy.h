#pragma once
// Proxies: objects and entities of classes whose module is not loaded. A proxy keeps the object's
// own data as it was read and writes it back unchanged, so a drawing passed through a session
// without the module loses nothing. A proxy entity draws the graphics its DXF or drawing file kept
// beside its data (the proxy entity graphics), and writes them back with it; one without them draws
// nothing.
#include <string>
#include <vector>

#include "dbmain.h"

// What a proxy knows of its original class (from the drawing's class table).
struct AcDbProxyClassInfo {
  std::u16string name;
  std::u16string dxfName;
  std::u16string appName;
  std::vector<std::u16string> ancestors;  // parent, grandparent ... up to AcDbObject
  Adesk::Int32 proxyFlags = 0;
};

class AcDbProxyObject : public AcDbObject {
public:
  ACRX_DECLARE_MEMBERS(AcDbProxyObject);
  AcDbProxyObject();
  ~AcDbProxyObject() override;
  enum {
    kNoOperation = 0,
    kEraseAllowed = 0x1,
    kCloningAllowed = 0x80,
    kAllButCloningAllowed = 0x1,
    kAllAllowedBits = 0x81,
    kMergeIgnore = 0,
    kMergeReplace = 0x100,
    kMergeMangleName = 0x200
  };

  const ACHAR* originalClassName() const;
  const ACHAR* originalDxfName() const;
  const ACHAR* applicationDescription() const;
  int proxyFlags() const;
  const AcDbProxyClassInfo& classInfo() const { return mInfo; }
  void setClassInfo(const AcDbProxyClassInfo& info) { mInfo = info; }
  // The object's data after its host base: as tagged items (from a drawing file, or from the DXF form
  // of a class without DXF groups of its own), or as the class's own DXF groups as they stood in a
  // DXF file (written back to DXF unchanged).
  const std::vector<Adesk::UInt8>& data() const { return mData; }
  void setData(std::vector<Adesk::UInt8> data) { mData = std::move(data); }
  const std::u16string& dxfGroups() const { return mDxfGroups; }
  void setDxfGroups(std::u16string groups) { mDxfGroups = std::move(groups); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  AcDbProxyClassInfo mInfo;
  std::vector<Adesk::UInt8> mData;
  std::u16string mDxfGroups;
};

class AcDbProxyEntity : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbProxyEntity);
  AcDbProxyEntity();
  ~AcDbProxyEntity() override;
  enum {
    kNoOperation = 0,
    kEraseAllowed = 0x1,
    kTransformAllowed = 0x2,
    kColorChangeAllowed = 0x4,
    kLayerChangeAllowed = 0x8,
    kLinetypeChangeAllowed = 0x10,
    kLinetypeScaleChangeAllowed = 0x20,
    kVisibilityChangeAllowed = 0x40,
    kCloningAllowed = 0x80,
    kLineWeightChangeAllowed = 0x100,
    kPlotStyleNameChangeAllowed = 0x200,
    kAllButCloningAllowed = 0x37F,
    kAllAllowedBits = 0x3FF
  };

  const ACHAR* originalClassName() const;
  const ACHAR* originalDxfName() const;
  const ACHAR* applicationDescription() const;
  int proxyFlags() const;
  const AcDbProxyClassInfo& classInfo() const { return mInfo; }
  void setClassInfo(const AcDbProxyClassInfo& info) { mInfo = info; }
  // The object's data after its host base: as tagged items (from a drawing file, or from the DXF form
  // of a class without DXF groups of its own), or as the class's own DXF groups as they stood in a
  // DXF file (written back to DXF unchanged).
  const std::vector<Adesk::UInt8>& data() const { return mData; }
  void setData(std::vector<Adesk::UInt8> data) { mData = std::move(data); }
  const std::u16string& dxfGroups() const { return mDxfGroups; }
  void setDxfGroups(std::u16string groups) { mDxfGroups = std::move(groups); }
  // What the entity draws, in the proxy entity graphics form of DXF files, which drawing files keep
  // too (empty: nothing).
  const std::vector<Adesk::UInt8>& graphics() const { return mGraphics; }
  void setGraphics(std::vector<Adesk::UInt8> graphics) { mGraphics = std::move(graphics); }
  // A solid's, body's or region's modeler data in its binary form, which DXF files from R2013 on hold
  // apart from the entity's groups, in their ACDSDATA section (empty: none held so).
  const std::vector<Adesk::UInt8>& acisData() const { return mAcisData; }
  void setAcisData(std::vector<Adesk::UInt8> data) { mAcisData = std::move(data); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;

private:
  AcDbProxyClassInfo mInfo;
  std::vector<Adesk::UInt8> mData;
  std::u16string mDxfGroups;
  std::vector<Adesk::UInt8> mGraphics;
  std::vector<Adesk::UInt8> mAcisData;
};

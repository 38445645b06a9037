// The registry of the label layouts of a view's band and column styles.
#include "RvViewLayoutRegistry.h"

#include "RvRsLabelLayout.h"

void RvViewLayoutRegistry::append(RvRsLabelLayout* layout, const CString& name, int mode) {
  mEntries.push_back(Entry{layout, name, mode});
}

RvRsLabelLayout* RvViewLayoutRegistry::at(int index) const {
  return index >= 0 && index < count() ? mEntries[index].layout : nullptr;
}

CString RvViewLayoutRegistry::nameAt(int index) const {
  return index >= 0 && index < count() ? mEntries[index].name : CString();
}

int RvViewLayoutRegistry::entryOf(int index, int mode) const {
  if (index < 0) return -1;
  int seen = 0;
  for (int i = 0; i < count(); ++i) {
    if (mEntries[i].mode != mode && mEntries[i].mode != kEveryMode) continue;
    if (seen++ == index) return i;
  }
  return -1;
}

int RvViewLayoutRegistry::count(int mode) const {
  int n = 0;
  while (entryOf(n, mode) >= 0) ++n;
  return n;
}

RvRsLabelLayout* RvViewLayoutRegistry::at(int index, int mode) const {
  const int entry = entryOf(index, mode);
  return entry < 0 ? nullptr : mEntries[entry].layout;
}

CString RvViewLayoutRegistry::nameAt(int index, int mode) const {
  const int entry = entryOf(index, mode);
  return entry < 0 ? CString() : mEntries[entry].name;
}

void RvViewLayoutRegistry::setTextStyle(const AcDbObjectId& id) {
  for (const Entry& entry : mEntries) entry.layout->textStyle().setValue(id);
}

RvStFeatureData& RvViewLayoutRegistry::connect(RvRsLabelLayout& layout, const CString& name, AcDbObject* ownerStyle,
                                               const AcDbObjectId& textStyle,
                                               RvStFeatureData::LocationCallback location,
                                               RvStFeatureData::ValueCallback value, int mode) {
  append(&layout, name, mode);
  layout.useScale().setValue(false);
  layout.setOwnerStyle(ownerStyle);
  layout.textStyle().setValue(textStyle);
  RvStFeatureData& data = layout.featureData();
  data.removeAll();
  data.setFeatureGetLocationFunc(location);
  data.setFeatureGetValueFunc(value);
  return data;
}

Acad::ErrorStatus RvViewLayoutsReadAside::read(AcDbDwgFiler* filer, RvRsLabelLayout& target) {
  auto layout = std::make_unique<RvRsLabelLayout>();
  layout->assignFiled(target);
  if (const Acad::ErrorStatus es = layout->dwgInFields(filer); es != Acad::eOk) return es;
  mTargets.push_back(&target);
  mRead.push_back(std::move(layout));
  return Acad::eOk;
}

void RvViewLayoutsReadAside::take() {
  for (size_t i = 0; i < mTargets.size(); ++i) mTargets[i]->assignFiled(*mRead[i]);
}

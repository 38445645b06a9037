#include "RvUtXMLDocument.h"

namespace {

constexpr const OLECHAR* kDomClass = u"Msxml2.DOMDocument.3.0";

CString xmlFromBstr(const _bstr_t& text) {
  const OLECHAR* s = text;
  return s ? CString(s, static_cast<int>(text.length())) : CString();
}

_bstr_t xmlBstr(const CString& text) { return _bstr_t(text.GetString(), static_cast<UINT>(text.GetLength())); }

// Runs a DOM call and gives its result, or the fallback when anything fails.
template <class T, class F>
T orEmpty(F&& call, T fallback = T()) {
  try {
    return call();
  } catch (...) { return fallback; }
}

}  // namespace

RvUtXMLDocument::RvUtXMLDocument() {
  if (FAILED(m_doc.CreateInstance(kDomClass))) m_doc = nullptr;
}

int RvUtXMLDocument::load(const CString& path) {
  return orEmpty<int>([&] { return m_doc->load(_variant_t(xmlBstr(path))) == VARIANT_TRUE ? 1 : 0; });
}

int RvUtXMLDocument::save(const CString& path) {
  return orEmpty<int>([&] {
    m_doc->save(_variant_t(xmlBstr(path)));
    return 1;
  });
}

IXMLDOMNodePtr RvUtXMLDocument::getRootNode() const {
  return orEmpty<IXMLDOMNodePtr>([&] { return IXMLDOMNodePtr(m_doc->GetdocumentElement()); });
}

IXMLDOMNodePtr RvUtXMLDocument::getNode(const CString& path, IXMLDOMNodePtr node) const {
  return orEmpty<IXMLDOMNodePtr>([&] {
    if (node) return node->selectSingleNode(xmlBstr(u"./" + path));
    return m_doc->selectSingleNode(xmlBstr(u"/" + path));
  });
}

CString RvUtXMLDocument::getNodeText(IXMLDOMNodePtr node) const {
  return orEmpty<CString>([&] { return xmlFromBstr(node->Gettext()); });
}

void RvUtXMLDocument::setNodeText(IXMLDOMNodePtr node, const CString& text) {
  orEmpty<int>([&] {
    node->Puttext(xmlBstr(text));
    return 0;
  });
}

CString RvUtXMLDocument::getNodeName(IXMLDOMNodePtr node) const {
  return orEmpty<CString>([&] { return xmlFromBstr(node->GetnodeName()); });
}

int RvUtXMLDocument::getChildNodes(IXMLDOMNodePtr node, CStringArray& names) const {
  return orEmpty<int>([&] {
    IXMLDOMNodeListPtr children = node->GetchildNodes();
    if (!children) return 0;
    const long n = children->Getlength();
    for (long i = 0; i < n; ++i) names.Add(xmlFromBstr(children->Getitem(i)->GetnodeName()));
    return 1;
  });
}

CString RvUtXMLDocument::getNodeAttribute(IXMLDOMNodePtr node, CString name) const {
  return orEmpty<CString>([&] { return getNodeText(node->Getattributes()->getNamedItem(xmlBstr(name))); });
}

void RvUtXMLDocument::getAttributeNames(IXMLDOMNodePtr node, CStringArray& names) const {
  orEmpty<int>([&] {
    IXMLDOMNamedNodeMapPtr attributes = node->Getattributes();
    const long n = attributes->Getlength();
    for (long i = 0; i < n; ++i) names.Add(xmlFromBstr(attributes->Getitem(i)->GetnodeName()));
    return 0;
  });
}

IXMLDOMNodePtr RvUtXMLDocument::nodeOrDocument(const IXMLDOMNodePtr& node) const {
  return node ? node : IXMLDOMNodePtr(m_doc);
}

IXMLDOMNodePtr RvUtXMLDocument::getFirstChildNode(IXMLDOMNodePtr node) const {
  return orEmpty<IXMLDOMNodePtr>([&] { return nodeOrDocument(node)->GetfirstChild(); });
}

IXMLDOMNodePtr RvUtXMLDocument::getLastChildNode(IXMLDOMNodePtr node) const {
  return orEmpty<IXMLDOMNodePtr>([&] { return nodeOrDocument(node)->GetlastChild(); });
}

IXMLDOMNodePtr RvUtXMLDocument::getNextSibling(IXMLDOMNodePtr node) const {
  return orEmpty<IXMLDOMNodePtr>([&] { return nodeOrDocument(node)->GetnextSibling(); });
}

IXMLDOMNodePtr RvUtXMLDocument::getPrevSibling(IXMLDOMNodePtr node) const {
  return orEmpty<IXMLDOMNodePtr>([&] { return nodeOrDocument(node)->GetpreviousSibling(); });
}

IXMLDOMNodePtr RvUtXMLDocument::getParentNode(IXMLDOMNodePtr node) const {
  return orEmpty<IXMLDOMNodePtr>([&] { return node ? node->GetparentNode() : IXMLDOMNodePtr(); });
}

IXMLDOMNodePtr RvUtXMLDocument::createNode(const CString& name) const {
  return m_doc->createNode(_variant_t(int32_t{NODE_ELEMENT}), xmlBstr(name), _bstr_t(u""));
}

IXMLDOMNodePtr RvUtXMLDocument::createNode(const CString& name, IXMLDOMNodePtr parent) const {
  IXMLDOMNodePtr node = createNode(name);
  return nodeOrDocument(parent)->appendChild(node);
}

void RvUtXMLDocument::setNodeAttribute(IXMLDOMElementPtr element, const CString& name, const CString& value) const {
  orEmpty<int>([&] {
    if (!element) return 0;
    IXMLDOMAttributePtr attribute = m_doc->createAttribute(xmlBstr(name));
    attribute->Putvalue(_variant_t(xmlBstr(value)));
    element->setAttributeNode(attribute);
    return 0;
  });
}

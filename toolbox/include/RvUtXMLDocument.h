#pragma once
// RvUtXMLDocument: a thin document object over the XML DOM, through which tables of the system are read
// from and written to XML files. Apart from node creation it never throws for ordinary failures: a
// missing node comes back as an empty reference, a missing text as an empty string, a failed load or
// save as 0. Copies share the DOM document.
//
// Loading never resolves external entities or DTDs: a file is read from its own bytes only.
#include "afxcoll.h"
#include "afxstr.h"
#include "msxml.h"

class RvUtXMLDocument {
public:
  // Creates the DOM document; when that fails the document stays empty and every operation answers
  // its empty result.
  RvUtXMLDocument();
  RvUtXMLDocument(const RvUtXMLDocument& other) = default;
  RvUtXMLDocument& operator=(const RvUtXMLDocument& other) = default;
  ~RvUtXMLDocument() = default;

  // 1 when the file was read and parsed, 0 otherwise.
  int load(const CString& path);
  // 1 saved, 0 on any failure.
  int save(const CString& path);

  IXMLDOMDocument2Ptr getXmlDoc() const { return m_doc; }
  IXMLDOMNodePtr getRootNode() const;
  // The first node the location path selects: below the node when one is given, else from the root.
  IXMLDOMNodePtr getNode(const CString& path, IXMLDOMNodePtr node) const;
  CString getNodeText(IXMLDOMNodePtr node) const;
  void setNodeText(IXMLDOMNodePtr node, const CString& text);
  CString getNodeName(IXMLDOMNodePtr node) const;
  // Appends the names of the node's children in document order; 1 done, 0 for an empty reference,
  // a node without a child list, or on failure.
  int getChildNodes(IXMLDOMNodePtr node, CStringArray& names) const;
  // Empty when the attribute is missing, the reference is empty or on failure.
  CString getNodeAttribute(IXMLDOMNodePtr node, CString name) const;
  void getAttributeNames(IXMLDOMNodePtr node, CStringArray& names) const;
  // For an empty reference these answer for the document itself.
  IXMLDOMNodePtr getFirstChildNode(IXMLDOMNodePtr node) const;
  IXMLDOMNodePtr getLastChildNode(IXMLDOMNodePtr node) const;
  IXMLDOMNodePtr getNextSibling(IXMLDOMNodePtr node) const;
  IXMLDOMNodePtr getPrevSibling(IXMLDOMNodePtr node) const;
  IXMLDOMNodePtr getParentNode(IXMLDOMNodePtr node) const;
  // A new element without namespace, not attached. Raises _com_error on failure (no DOM document
  // included).
  IXMLDOMNodePtr createNode(const CString& name) const;
  // A new element appended as the last child of the parent, or of the document for an empty reference.
  // Raises _com_error on failure.
  IXMLDOMNodePtr createNode(const CString& name, IXMLDOMNodePtr parent) const;
  // Sets or replaces the attribute; nothing for an empty reference.
  void setNodeAttribute(IXMLDOMElementPtr element, const CString& name, const CString& value) const;

private:
  // The node itself, or the document for an empty reference.
  IXMLDOMNodePtr nodeOrDocument(const IXMLDOMNodePtr& node) const;

  IXMLDOMDocument2Ptr m_doc;
};

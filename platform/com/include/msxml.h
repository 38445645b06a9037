#pragma once
// XML DOM, standing on libxml2: documents loaded from files and saved, nodes walked by child, sibling and
// parent, node names and texts, attributes, element creation and location-path look-ups. The object is
// created by the class name "Msxml2.DOMDocument.3.0" (or "Msxml2.DOMDocument").
//
// Loading never reaches outside the file: external entities and external DTD subsets are neither
// fetched nor resolved, entity references stay references, and the text of a node expands internal
// entities within a fixed budget. Methods raise _com_error on failure, as the wrappers of an imported
// type library do; a property that has no value (no first child ...) gives a null pointer.
#include <memory>

#include "comdef.h"

struct _xmlNode;

namespace rvcom {
struct XmlDocState;
}

enum DOMNodeType {
  NODE_INVALID = 0,
  NODE_ELEMENT = 1,
  NODE_ATTRIBUTE = 2,
  NODE_TEXT = 3,
  NODE_CDATA_SECTION = 4,
  NODE_ENTITY_REFERENCE = 5,
  NODE_ENTITY = 6,
  NODE_PROCESSING_INSTRUCTION = 7,
  NODE_COMMENT = 8,
  NODE_DOCUMENT = 9,
  NODE_DOCUMENT_TYPE = 10,
  NODE_DOCUMENT_FRAGMENT = 11,
  NODE_NOTATION = 12
};

struct IXMLDOMNode;
struct IXMLDOMElement;
struct IXMLDOMAttribute;
struct IXMLDOMNodeList;
struct IXMLDOMNamedNodeMap;
struct IXMLDOMDocument2;
typedef _com_ptr_t<IXMLDOMNode> IXMLDOMNodePtr;
typedef _com_ptr_t<IXMLDOMElement> IXMLDOMElementPtr;
typedef _com_ptr_t<IXMLDOMAttribute> IXMLDOMAttributePtr;
typedef _com_ptr_t<IXMLDOMNodeList> IXMLDOMNodeListPtr;
typedef _com_ptr_t<IXMLDOMNamedNodeMap> IXMLDOMNamedNodeMapPtr;
typedef _com_ptr_t<IXMLDOMDocument2> IXMLDOMDocument2Ptr;

// A node of a document. Node objects keep their document alive; several node objects may stand for the
// same node.
struct IXMLDOMNode : ComObjectBase<IDispatch> {
  DOMNodeType GetnodeType();
  // The element's or attribute's qualified name, "#text", "#comment", "#cdata-section", "#document" ...
  _bstr_t GetnodeName();
  // The text of the node and its descendants (an attribute's value).
  _bstr_t Gettext();
  // Replaces the node's children by one text node (an attribute: its value).
  void Puttext(const _bstr_t& text);
  IXMLDOMNodePtr GetfirstChild();
  IXMLDOMNodePtr GetlastChild();
  IXMLDOMNodePtr GetnextSibling();
  IXMLDOMNodePtr GetpreviousSibling();
  IXMLDOMNodePtr GetparentNode();
  IXMLDOMNodeListPtr GetchildNodes();
  // The attributes of an element; null for other nodes.
  IXMLDOMNamedNodeMapPtr Getattributes();
  // The first node, in document order, that the XPath expression selects from this node; null for none.
  IXMLDOMNodePtr selectSingleNode(const _bstr_t& query);
  // Appends an element of the same document as the last child (moving it when it is attached elsewhere).
  // A second element at the top of a document, a node of another document, an ancestor of this node
  // or a node other than an element is refused with E_INVALIDARG.
  IXMLDOMNodePtr appendChild(IXMLDOMNode* child);

  IXMLDOMNode(std::shared_ptr<rvcom::XmlDocState> doc, _xmlNode* node);
  _xmlNode* rvNode() const { return node_; }
  const std::shared_ptr<rvcom::XmlDocState>& rvDoc() const { return doc_; }

protected:
  ~IXMLDOMNode() override;
  // Takes this object out of its document's table of node objects.
  void forget();
  std::shared_ptr<rvcom::XmlDocState> doc_;
  _xmlNode* node_;
};

struct IXMLDOMElement : IXMLDOMNode {
  using IXMLDOMNode::IXMLDOMNode;
  // Attaches the attribute, replacing one of the same name; returns the replaced one or null.
  IXMLDOMAttributePtr setAttributeNode(IXMLDOMAttribute* attribute);
};

struct IXMLDOMAttribute : IXMLDOMNode {
  using IXMLDOMNode::IXMLDOMNode;
  _variant_t Getvalue();
  void Putvalue(const _variant_t& value);
};

struct IXMLDOMNodeList : ComObjectBase<IDispatch> {
  long Getlength();
  // Null for an index outside 0 .. length - 1.
  IXMLDOMNodePtr Getitem(long index);

  IXMLDOMNodeList(std::shared_ptr<rvcom::XmlDocState> doc, _xmlNode* parent);

private:
  std::shared_ptr<rvcom::XmlDocState> doc_;
  _xmlNode* parent_;
};

struct IXMLDOMNamedNodeMap : ComObjectBase<IDispatch> {
  long Getlength();
  IXMLDOMNodePtr Getitem(long index);
  // The attribute of that qualified name; null when there is none.
  IXMLDOMNodePtr getNamedItem(const _bstr_t& name);

  IXMLDOMNamedNodeMap(std::shared_ptr<rvcom::XmlDocState> doc, _xmlNode* element);

private:
  std::shared_ptr<rvcom::XmlDocState> doc_;
  _xmlNode* element_;
};

struct IXMLDOMDocument2 : IXMLDOMNode {
  static HRESULT CreateComObject(const OLECHAR* progId, IXMLDOMDocument2** out);

  // Loads the file named by a string variant; VARIANT_FALSE (and an empty document) when it cannot be
  // read or is not well-formed XML.
  VARIANT_BOOL load(const _variant_t& source);
  // Parses a text; VARIANT_FALSE as load.
  VARIANT_BOOL loadXML(const _bstr_t& text);
  // Writes the document as UTF-8 XML to the file named by a string variant.
  void save(const _variant_t& destination);
  // The document as XML text.
  _bstr_t Getxml();
  IXMLDOMElementPtr GetdocumentElement();
  // A new node, not yet attached. Only elements (type NODE_ELEMENT) without namespace are made;
  // other types raise E_NOTIMPL, a name that is not an XML name E_INVALIDARG.
  IXMLDOMNodePtr createNode(const _variant_t& type, const _bstr_t& name, const _bstr_t& namespaceURI);
  IXMLDOMElementPtr createElement(const _bstr_t& name);
  IXMLDOMAttributePtr createAttribute(const _bstr_t& name);

private:
  IXMLDOMDocument2();
  void adopt(std::shared_ptr<rvcom::XmlDocState> state);
};

// The node object standing for a node of the document (an element, attribute or document object as fits).
IXMLDOMNodePtr rvXmlWrapNode(const std::shared_ptr<rvcom::XmlDocState>& doc, _xmlNode* node);

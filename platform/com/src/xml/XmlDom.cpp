// XML DOM over libxml2. One XmlDocState owns a parsed tree; node objects hold the state, so a node
// outlives neither its tree nor its document. Nodes taken out of the tree (replaced texts and
// attributes) and nodes created but never attached are kept as orphans and freed with the tree, never
// earlier, because a node object may still stand for them.
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <libxml/xpath.h>

#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "msxml.h"
#include "XmlSafeParse.h"
#include "rvtext.h"

namespace rvcom {

// Held through shared_ptr by node objects, lists and attribute maps, so the tree lives as long as
// the last of them. The object pointers in the map own nothing; counted references there would
// form a cycle with the objects' own hold on the state, and nothing would ever be freed.
struct XmlDocState {
  xmlDocPtr doc = nullptr;
  std::unordered_set<xmlNodePtr> orphans;
  // The live node object of each node, so that one node is always the same object, as DOM answers.
  std::unordered_map<const xmlNode*, IXMLDOMNode*> objects;

  // xmlNewDoc gives null when memory runs out; adopt checks for that before it takes the state.
  XmlDocState() : doc(xmlNewDoc(BAD_CAST "1.0")) {}
  // Takes ownership of the parsed tree.
  explicit XmlDocState(xmlDocPtr parsed) : doc(parsed) {}
  XmlDocState(const XmlDocState&) = delete;
  XmlDocState& operator=(const XmlDocState&) = delete;
  ~XmlDocState() {
    // An orphan attached since (below another node) goes with its new parent.
    for (xmlNodePtr node : orphans) {
      if (node->parent) continue;
      if (node->type == XML_ATTRIBUTE_NODE) xmlFreeProp(reinterpret_cast<xmlAttrPtr>(node));
      else xmlFreeNode(node);
    }
    // The document goes last, because names of its nodes may lie in its dictionary, which libxml2
    // consults when it frees a node.
    xmlFreeDoc(doc);
  }
};

}  // namespace rvcom

using rvcom::XmlDocState;

namespace {

// The text of a node expands internal entities; these bounds keep nested entities from multiplying
// a small file into an unbounded text.
constexpr size_t kTextBudget = size_t{16} << 20;
// Counts visited nodes, about 4.2 million, so that entities which expand to many nodes but little
// text are bounded too.
constexpr size_t kVisitBudget = size_t{1} << 22;
// References at depth 0 to 7 are expanded, so eight nested levels give text and a ninth gives
// none.
constexpr int kEntityDepth = 8;

// Raised by save when the file can't be written.
constexpr HRESULT kFail = static_cast<HRESULT>(0x80004005L);

// Set as the XPath error handler so that libxml2 does not print its message; the failure still
// shows as a null result.
void ignoreXPathError(void*, xmlErrorPtr) {}

std::u16string fromXml(const xmlChar* text) {
  return text ? rv::fromUtf8(reinterpret_cast<const char*>(text)) : std::u16string();
}

// The pointer of a _bstr_t can be null, which counts as empty text.
std::string toXml(const _bstr_t& text) {
  const OLECHAR* s = text;
  return rv::toUtf8(s ? std::u16string_view(s, text.length()) : std::u16string_view());
}

_bstr_t toBstr(const std::u16string& text) { return _bstr_t(text.c_str(), static_cast<UINT>(text.size())); }

// A value that is not a string is converted first, so the number 12 gives "12", and the call then
// repeats once with a VT_BSTR. A value that can't be converted raises E_INVALIDARG. A null BSTR is
// an empty string, for which SysStringLen gives 0.
std::u16string variantText(const _variant_t& v) {
  if (v.vt != VT_BSTR) {
    _variant_t converted;
    if (FAILED(VariantChangeType(&converted, &v, 0, VT_BSTR))) _com_issue_error(E_INVALIDARG);
    return variantText(converted);
  }
  return std::u16string(v.bstrVal ? v.bstrVal : u"", SysStringLen(v.bstrVal));
}

// Tells whether next and prev may be followed as DOM siblings. For an attribute they lead to the
// element's other attributes.
bool isChildKind(const xmlNode* node) { return node->type != XML_ATTRIBUTE_NODE && node->type != XML_NAMESPACE_DECL; }

// Collects what DOM's text gives: text and CDATA below a node, internal entities expanded, nothing
// fetched; comments and instructions below the node add nothing.
class TextWalk {
public:
  std::string out;

  // depth counts entity nesting, not element nesting. Both bounds are tested before the node adds
  // its text, so the result can pass the text budget by the content of one node.
  void node(const xmlNode* n, int depth) {
    if (out.size() > kTextBudget || ++visits_ > kVisitBudget) _com_issue_error(E_OUTOFMEMORY);
    switch (n->type) {
      case XML_TEXT_NODE:
      case XML_CDATA_SECTION_NODE:
        if (n->content) out += reinterpret_cast<const char*>(n->content);
        return;
      // libxml2 points a reference's children at the entity declaration, not at ordinary child
      // nodes, hence the cast and the separate path.
      case XML_ENTITY_REF_NODE: entity(reinterpret_cast<const xmlEntity*>(n->children), depth); return;
      case XML_ELEMENT_NODE:
      case XML_ATTRIBUTE_NODE:
      case XML_DOCUMENT_NODE:
      case XML_DOCUMENT_FRAG_NODE: children(n, depth); return;
      default: return;
    }
  }

private:
  void children(const xmlNode* n, int depth) {
    for (const xmlNode* c = n->children; c; c = c->next) node(c, depth);
  }
  void entity(const xmlEntity* e, int depth) {
    // The declaration is missing when the document refers to an undeclared entity, which then adds
    // nothing.
    if (!e || e->type != XML_ENTITY_DECL) return;
    // Predefined entities such as &amp; carry their character in content.
    if (e->etype == XML_INTERNAL_PREDEFINED_ENTITY) {
      if (e->content) out += reinterpret_cast<const char*>(e->content);
      return;
    }
    // External entities are never read; nesting deeper than the bound adds nothing.
    if (e->etype != XML_INTERNAL_GENERAL_ENTITY || depth >= kEntityDepth) return;
    // The entity's replacement nodes hang below its declaration, and references among them come
    // back here one level deeper.
    children(reinterpret_cast<const xmlNode*>(e), depth + 1);
  }

  size_t visits_ = 0;
};

// Takes the node's children out of the tree, keeping them for node objects that may stand for them.
void orphanChildren(XmlDocState& doc, xmlNodePtr node) {
  // Unlinking the first child moves node->children on to the next one, so the loop ends when none
  // is left.
  while (xmlNodePtr child = node->children) {
    xmlUnlinkNode(child);
    doc.orphans.insert(child);
  }
}

std::u16string nodeName(const xmlNode* node) {
  switch (node->type) {
    case XML_TEXT_NODE: return u"#text";
    case XML_CDATA_SECTION_NODE: return u"#cdata-section";
    case XML_COMMENT_NODE: return u"#comment";
    case XML_DOCUMENT_NODE:
    case XML_HTML_DOCUMENT_NODE: return u"#document";
    case XML_DOCUMENT_FRAG_NODE: return u"#document-fragment";
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE:
      // xmlAttr and xmlNode share their leading fields, up to and including ns, so an attribute
      // can be read through a node pointer here. content and properties lie beyond that part and
      // must not be read from an attribute.
      if (node->ns && node->ns->prefix) return fromXml(node->ns->prefix) + u":" + fromXml(node->name);
      return fromXml(node->name);
    default: return fromXml(node->name);
  }
}

DOMNodeType nodeType(const xmlNode* node) {
  switch (node->type) {
    case XML_ELEMENT_NODE: return NODE_ELEMENT;
    case XML_ATTRIBUTE_NODE: return NODE_ATTRIBUTE;
    case XML_TEXT_NODE: return NODE_TEXT;
    case XML_CDATA_SECTION_NODE: return NODE_CDATA_SECTION;
    case XML_ENTITY_REF_NODE: return NODE_ENTITY_REFERENCE;
    case XML_ENTITY_DECL: return NODE_ENTITY;
    case XML_PI_NODE: return NODE_PROCESSING_INSTRUCTION;
    case XML_COMMENT_NODE: return NODE_COMMENT;
    case XML_DOCUMENT_NODE:
    case XML_HTML_DOCUMENT_NODE: return NODE_DOCUMENT;
    case XML_DTD_NODE:
    case XML_DOCUMENT_TYPE_NODE: return NODE_DOCUMENT_TYPE;
    case XML_DOCUMENT_FRAG_NODE: return NODE_DOCUMENT_FRAGMENT;
    case XML_NOTATION_NODE: return NODE_NOTATION;
    default: return NODE_INVALID;
  }
}

// appendChild uses this to refuse a move that would put a node below itself and close the tree
// into a loop.
bool isAncestorOrSelf(const xmlNode* candidate, const xmlNode* node) {
  for (const xmlNode* n = node; n; n = n->parent)
    if (n == candidate) return true;
  return false;
}

// appendChild uses this to keep a document to one root element.
bool hasElementChild(const xmlNode* node) {
  for (const xmlNode* c = node->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) return true;
  return false;
}

// Returns null when the bytes don't parse. On success release() hands the tree to the new state,
// which frees it from then on.
std::shared_ptr<XmlDocState> parse(const char* bytes, size_t size) {
  rvcom::XmlDocOwner doc = rvcom::parseXmlSafely(bytes, size);
  if (!doc) return nullptr;
  return std::make_shared<XmlDocState>(doc.release());
}

// The document as UTF-8 XML.
std::string serialise(xmlDocPtr doc) {
  xmlChar* text = nullptr;
  int size = 0;
  // Only nodes linked into the tree are written, so orphans don't appear. Failure shows as a null
  // text, and the buffer belongs to the caller, who returns it with xmlFree.
  xmlDocDumpMemoryEnc(doc, &text, &size, "UTF-8");
  if (!text) _com_issue_error(E_OUTOFMEMORY);
  std::string bytes(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
  xmlFree(text);
  return bytes;
}

}  // namespace

// The one place where node objects are made, apart from the document object. A node with a live
// object gets that object again; otherwise the constructor enters the new one in the map. The
// class follows the node type, which lets callers convert the result to an element or attribute
// pointer.
IXMLDOMNodePtr rvXmlWrapNode(const std::shared_ptr<XmlDocState>& doc, _xmlNode* node) {
  if (!node) return nullptr;
  if (auto known = doc->objects.find(node); known != doc->objects.end()) return IXMLDOMNodePtr(known->second);
  IXMLDOMNodePtr result;
  switch (node->type) {
    case XML_ELEMENT_NODE: result.Attach(new IXMLDOMElement(doc, node)); break;
    case XML_ATTRIBUTE_NODE: result.Attach(new IXMLDOMAttribute(doc, node)); break;
    case XML_ENTITY_DECL:
    case XML_NAMESPACE_DECL: return nullptr;  // not nodes of the DOM's tree
    // Also reached for a document node whose document object has gone or has moved on to another
    // tree; such a node gets a plain node object.
    default: result.Attach(new IXMLDOMNode(doc, node)); break;
  }
  return result;
}

// ---- IXMLDOMNode

IXMLDOMNode::IXMLDOMNode(std::shared_ptr<XmlDocState> doc, _xmlNode* node) : doc_(std::move(doc)), node_(node) {
  // doc_ is null only while a document object is being built; adopt then enters it in the map.
  if (doc_) doc_->objects[node_] = this;
}

// Must run before doc_ is released, since that may free the state together with the map.
IXMLDOMNode::~IXMLDOMNode() { forget(); }

void IXMLDOMNode::forget() {
  if (!doc_) return;
  auto known = doc_->objects.find(node_);
  // Erases the entry only if it is this object's own, so another object registered for the node
  // stays known.
  if (known != doc_->objects.end() && known->second == this) doc_->objects.erase(known);
}

DOMNodeType IXMLDOMNode::GetnodeType() { return nodeType(node_); }
_bstr_t IXMLDOMNode::GetnodeName() { return toBstr(nodeName(node_)); }

_bstr_t IXMLDOMNode::Gettext() {
  // TextWalk adds nothing for comments and instructions, so their own text is read here.
  if (node_->type == XML_COMMENT_NODE || node_->type == XML_PI_NODE) return toBstr(fromXml(node_->content));
  TextWalk walk;
  walk.node(node_, 0);
  return toBstr(rv::fromUtf8(walk.out));
}

void IXMLDOMNode::Puttext(const _bstr_t& text) {
  const std::string utf8 = toXml(text);
  switch (node_->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    // These kinds hold their text in the node itself, so no child is lost by setting it.
    case XML_PI_NODE: xmlNodeSetContent(node_, BAD_CAST utf8.c_str()); return;
    case XML_ELEMENT_NODE:
    case XML_ATTRIBUTE_NODE: {
      // xmlNodeSetContent would free the children, which node objects may still stand for, and
      // would read "&" as the start of a reference. The new text node takes the string literally.
      orphanChildren(*doc_, node_);
      // Empty text leaves the node without children rather than with an empty text node.
      if (utf8.empty()) return;
      xmlNodePtr textNode = xmlNewDocText(doc_->doc, BAD_CAST utf8.c_str());
      if (!textNode) _com_issue_error(E_OUTOFMEMORY);
      textNode->parent = node_;
      // The new text is the only child, so first and last are the same node and its sibling links
      // stay null.
      node_->children = node_->last = textNode;
      return;
    }
    default: _com_issue_error(E_NOTIMPL);
  }
}

IXMLDOMNodePtr IXMLDOMNode::GetfirstChild() {
  if (node_->type == XML_ENTITY_REF_NODE) return nullptr;  // its children belong to the entity
  return rvXmlWrapNode(doc_, node_->children);
}

IXMLDOMNodePtr IXMLDOMNode::GetlastChild() {
  if (node_->type == XML_ENTITY_REF_NODE) return nullptr;
  return rvXmlWrapNode(doc_, node_->last);
}

IXMLDOMNodePtr IXMLDOMNode::GetnextSibling() {
  if (!isChildKind(node_)) return nullptr;  // attributes have no siblings in the DOM
  return rvXmlWrapNode(doc_, node_->next);
}

IXMLDOMNodePtr IXMLDOMNode::GetpreviousSibling() {
  if (!isChildKind(node_)) return nullptr;
  return rvXmlWrapNode(doc_, node_->prev);
}

IXMLDOMNodePtr IXMLDOMNode::GetparentNode() {
  // An attribute's owner element is not its DOM parent.
  if (node_->type == XML_ATTRIBUTE_NODE) return nullptr;
  return rvXmlWrapNode(doc_, node_->parent);
}

IXMLDOMNodeListPtr IXMLDOMNode::GetchildNodes() {
  IXMLDOMNodeListPtr list;
  // An entity reference gets a list without a parent, which answers length 0 and null items.
  list.Attach(new IXMLDOMNodeList(doc_, node_->type == XML_ENTITY_REF_NODE ? nullptr : node_));
  return list;
}

IXMLDOMNamedNodeMapPtr IXMLDOMNode::Getattributes() {
  // Only elements have the properties field that the map reads.
  if (node_->type != XML_ELEMENT_NODE) return nullptr;
  IXMLDOMNamedNodeMapPtr map;
  map.Attach(new IXMLDOMNamedNodeMap(doc_, node_));
  return map;
}

// Evaluates the expression with this node as the context node, so relative paths start here. No
// match gives null. Bad syntax raises E_INVALIDARG, and so does an expression whose result is not
// a node set, such as count(item).
IXMLDOMNodePtr IXMLDOMNode::selectSingleNode(const _bstr_t& query) {
  const std::string expression = toXml(query);
  xmlXPathContextPtr context = xmlXPathNewContext(doc_->doc);
  if (!context) _com_issue_error(E_OUTOFMEMORY);
  context->node = node_;
  context->error = ignoreXPathError;
  xmlXPathObjectPtr result = xmlXPathEvalExpression(BAD_CAST expression.c_str(), context);
  xmlXPathFreeContext(context);
  if (!result) _com_issue_error(E_INVALIDARG);
  xmlNodePtr found = nullptr;
  if (result->type == XPATH_NODESET && result->nodesetval && result->nodesetval->nodeNr > 0)
    found = result->nodesetval->nodeTab[0];
  // Namespace nodes of a result are copies that die with it, and are no nodes of the DOM's tree.
  if (found && found->type == XML_NAMESPACE_DECL) found = nullptr;
  // The type is read before the result is freed, and the error is raised after, so that the result
  // doesn't leak. found stays valid because it belongs to the tree.
  const bool isNodeSet = result->type == XPATH_NODESET;
  xmlXPathFreeObject(result);
  if (!isNodeSet) _com_issue_error(E_INVALIDARG);
  return rvXmlWrapNode(doc_, found);
}

// Adds an element of the same document as last child, moving it if it already has a parent. All
// checks come before the first change, so a refused call leaves the tree as it was.
IXMLDOMNodePtr IXMLDOMNode::appendChild(IXMLDOMNode* child) {
  if (!child) _com_issue_error(E_INVALIDARG);
  xmlNodePtr node = child->node_;
  if (child->doc_ != doc_ || node->type != XML_ELEMENT_NODE) _com_issue_error(E_INVALIDARG);
  if (node_->type != XML_ELEMENT_NODE && node_->type != XML_DOCUMENT_NODE) _com_issue_error(E_INVALIDARG);
  if (isAncestorOrSelf(node, node_)) _com_issue_error(E_INVALIDARG);
  // A second root is refused, but appending the present root again is allowed, because its parent
  // is already this document.
  if (node_->type == XML_DOCUMENT_NODE && node->parent != node_ && hasElementChild(node_))
    _com_issue_error(E_INVALIDARG);
  // Takes the element out of its old place first, so its former parent and siblings no longer
  // point to it.
  xmlUnlinkNode(node);
  // Elements are never merged or freed by xmlAddChild.
  xmlAddChild(node_, node);
  return IXMLDOMNodePtr(child);
}

// ---- IXMLDOMElement, IXMLDOMAttribute

IXMLDOMAttributePtr IXMLDOMElement::setAttributeNode(IXMLDOMAttribute* attribute) {
  // An attribute of another document is refused, because its memory belongs to that document's
  // state.
  if (!attribute || attribute->rvDoc() != doc_) _com_issue_error(E_INVALIDARG);
  auto* attr = reinterpret_cast<xmlAttrPtr>(attribute->rvNode());
  // The attribute is already on this element, so nothing changes and nothing was replaced.
  if (attr->parent == node_) return nullptr;
  if (attr->parent) _com_issue_error(E_INVALIDARG);  // in use by another element
  IXMLDOMAttributePtr replaced;
  if (xmlAttrPtr old = xmlHasProp(node_, attr->name)) {
    replaced = IXMLDOMAttributePtr(rvXmlWrapNode(doc_, reinterpret_cast<xmlNodePtr>(old)));
    xmlUnlinkNode(reinterpret_cast<xmlNodePtr>(old));
    doc_->orphans.insert(reinterpret_cast<xmlNodePtr>(old));
  }
  // Append at the end of the element's attribute list.
  attr->parent = node_;
  // The attribute is linked by hand, so parent, both sibling links and the element's list head
  // must all be set together.
  attr->doc = node_->doc;
  attr->next = nullptr;
  attr->prev = nullptr;
  if (!node_->properties) {
    node_->properties = attr;
  } else {
    xmlAttrPtr last = node_->properties;
    while (last->next) last = last->next;
    last->next = attr;
    attr->prev = last;
  }
  return replaced;
}

// An attribute's value is the text of its child nodes, so both directions go through the node's
// text methods.
_variant_t IXMLDOMAttribute::Getvalue() { return _variant_t(Gettext()); }
void IXMLDOMAttribute::Putvalue(const _variant_t& value) {
  const std::u16string text = variantText(value);
  Puttext(toBstr(text));
}

// ---- lists

IXMLDOMNodeList::IXMLDOMNodeList(std::shared_ptr<XmlDocState> doc, _xmlNode* parent)
    : doc_(std::move(doc)), parent_(parent) {}

// The list stores no nodes and walks the parent's children on each call, so it follows changes to
// the tree. Going through it by index costs a walk per item.
long IXMLDOMNodeList::Getlength() {
  long n = 0;
  if (parent_)
    for (xmlNodePtr c = parent_->children; c; c = c->next) ++n;
  return n;
}

IXMLDOMNodePtr IXMLDOMNodeList::Getitem(long index) {
  if (!parent_ || index < 0) return nullptr;
  xmlNodePtr c = parent_->children;
  // Stops at the end of the chain, so an index past the last child wraps a null node and gives
  // null: with two children, index 2 does.
  for (long i = 0; c && i < index; ++i) c = c->next;
  return rvXmlWrapNode(doc_, c);
}

IXMLDOMNamedNodeMap::IXMLDOMNamedNodeMap(std::shared_ptr<XmlDocState> doc, _xmlNode* element)
    : doc_(std::move(doc)), element_(element) {}

// Counted anew on each call, so attributes set after the map was made are included.
long IXMLDOMNamedNodeMap::Getlength() {
  long n = 0;
  for (xmlAttrPtr a = element_->properties; a; a = a->next) ++n;
  return n;
}

IXMLDOMNodePtr IXMLDOMNamedNodeMap::Getitem(long index) {
  if (index < 0) return nullptr;
  xmlAttrPtr a = element_->properties;
  for (long i = 0; a && i < index; ++i) a = a->next;
  return rvXmlWrapNode(doc_, reinterpret_cast<xmlNodePtr>(a));
}

IXMLDOMNodePtr IXMLDOMNamedNodeMap::getNamedItem(const _bstr_t& name) {
  const std::u16string wanted(static_cast<const OLECHAR*>(name) ? static_cast<const OLECHAR*>(name) : u"",
                              name.length());
  for (xmlAttrPtr a = element_->properties; a; a = a->next) {
    auto* node = reinterpret_cast<xmlNodePtr>(a);
    // Compares the full name with its prefix, case included: "xlink:href" is found under that name
    // and not as "href".
    if (nodeName(node) == wanted) return rvXmlWrapNode(doc_, node);
  }
  return nullptr;
}

// ---- IXMLDOMDocument2

HRESULT IXMLDOMDocument2::CreateComObject(const OLECHAR* progId, IXMLDOMDocument2** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // A null progId means the default class. Names are compared without regard to case, and an
  // unknown one leaves *out null.
  const std::u16string_view id = progId ? std::u16string_view(progId) : std::u16string_view(u"Msxml2.DOMDocument.3.0");
  if (rv::compareNoCase(id, u"Msxml2.DOMDocument.3.0") != 0 && rv::compareNoCase(id, u"Msxml2.DOMDocument") != 0)
    return E_NOINTERFACE;
  *out = new IXMLDOMDocument2();
  return S_OK;
}

// The base starts without state because none exists yet; adopt then supplies an empty document, so
// doc_ and node_ are set before the object can be used.
IXMLDOMDocument2::IXMLDOMDocument2() : IXMLDOMNode(nullptr, nullptr) { adopt(std::make_shared<XmlDocState>()); }

void IXMLDOMDocument2::adopt(std::shared_ptr<XmlDocState> state) {
  // Tested before anything changes, so a failed allocation leaves the present document in place.
  if (!state->doc) _com_issue_error(E_OUTOFMEMORY);
  // Must come before doc_ and node_ change, since it looks up the old node in the old map. Node
  // objects of the old tree keep that state alive by themselves.
  forget();
  doc_ = std::move(state);
  node_ = reinterpret_cast<xmlNodePtr>(doc_->doc);
  doc_->objects[node_] = this;
}

VARIANT_BOOL IXMLDOMDocument2::load(const _variant_t& source) {
  // Empties the document first, so that a failed load leaves a blank document and not the previous
  // one. This holds even when source can't be converted to a path and the call raises an error.
  adopt(std::make_shared<XmlDocState>());
  // Binary mode hands the parser the bytes as stored, with no line-end conversion.
  std::ifstream in(rv::osPath(variantText(source)), std::ios::binary);
  if (!in) return VARIANT_FALSE;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return VARIANT_FALSE;
  auto state = parse(bytes.data(), bytes.size());
  if (!state) return VARIANT_FALSE;
  // The new tree is adopted only after a complete parse.
  adopt(std::move(state));
  return VARIANT_TRUE;
}

VARIANT_BOOL IXMLDOMDocument2::loadXML(const _bstr_t& text) {
  // As in load, a failed parse leaves an empty document.
  adopt(std::make_shared<XmlDocState>());
  const std::string bytes = toXml(text);
  auto state = parse(bytes.data(), bytes.size());
  if (!state) return VARIANT_FALSE;
  adopt(std::move(state));
  return VARIANT_TRUE;
}

void IXMLDOMDocument2::save(const _variant_t& destination) {
  const std::string path = rv::osPath(variantText(destination));
  if (path.empty()) _com_issue_error(E_INVALIDARG);
  // Serialised before the file is opened, so a failure here doesn't truncate an existing file.
  const std::string bytes = serialise(doc_->doc);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so the test below also catches a write that fails only
  // then, for example on a full disk.
  out.close();
  if (!out) _com_issue_error(kFail);
}

_bstr_t IXMLDOMDocument2::Getxml() { return toBstr(rv::fromUtf8(serialise(doc_->doc))); }

IXMLDOMElementPtr IXMLDOMDocument2::GetdocumentElement() {
  // An empty document has no root, and the null passes through as a null pointer.
  return IXMLDOMElementPtr(rvXmlWrapNode(doc_, xmlDocGetRootElement(doc_->doc)));
}

IXMLDOMNodePtr IXMLDOMDocument2::createNode(const _variant_t& type, const _bstr_t& name, const _bstr_t& namespaceURI) {
  _variant_t asInt;
  // Accepts the type as a number or as text that converts to one. Kinds other than elements, and a
  // namespace, raise E_NOTIMPL.
  if (FAILED(VariantChangeType(&asInt, &type, 0, VT_I4))) _com_issue_error(E_INVALIDARG);
  if (asInt.lVal != NODE_ELEMENT || namespaceURI.length() != 0) _com_issue_error(E_NOTIMPL);
  const std::string utf8 = toXml(name);
  // xmlValidateName returns 0 for a valid name; the second argument 0 allows no blanks around it.
  if (xmlValidateName(BAD_CAST utf8.c_str(), 0) != 0) _com_issue_error(E_INVALIDARG);
  xmlNodePtr node = xmlNewDocNode(doc_->doc, nullptr, BAD_CAST utf8.c_str(), nullptr);
  if (!node) _com_issue_error(E_OUTOFMEMORY);
  // Until it is attached, no tree owns the new node, so the orphan set does.
  doc_->orphans.insert(node);
  return rvXmlWrapNode(doc_, node);
}

IXMLDOMElementPtr IXMLDOMDocument2::createElement(const _bstr_t& name) {
  return IXMLDOMElementPtr(createNode(_variant_t(int32_t{NODE_ELEMENT}), name, _bstr_t()));
}

IXMLDOMAttributePtr IXMLDOMDocument2::createAttribute(const _bstr_t& name) {
  const std::string utf8 = toXml(name);
  if (xmlValidateName(BAD_CAST utf8.c_str(), 0) != 0) _com_issue_error(E_INVALIDARG);
  // Without a value the attribute has no child nodes, so its text is empty until Putvalue sets it.
  xmlAttrPtr attr = xmlNewDocProp(doc_->doc, BAD_CAST utf8.c_str(), nullptr);
  if (!attr) _com_issue_error(E_OUTOFMEMORY);
  doc_->orphans.insert(reinterpret_cast<xmlNodePtr>(attr));
  return IXMLDOMAttributePtr(rvXmlWrapNode(doc_, reinterpret_cast<xmlNodePtr>(attr)));
}

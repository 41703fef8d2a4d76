/*
 * Wraps a pugixml tree in value-type nodes that share the document through a shared_ptr, so a node
 * keeps its tree alive after the XmlDocument loads another. An XmlNode is either a pugi node or an
 * attribute together with its parent element. Its Kind decides what Name, Value, the child
 * accessors and the append methods do. LoadXml parses as a fragment and then rejects input that is
 * not exactly one top element, or that nests deeper than MaxDepth; a rejected load leaves an empty
 * tree and an error code. Xql runs XPath and returns the matches as nodes in document order.
 */
#include "framework/XmlDocument.h"

#include <sstream>

namespace {

// pugixml hands out char strings in UTF-8, and this converts them.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Text and CDATA both map to Text. The document node, comments and any other type map to Other.
XmlNode::Kind kindOf(const pugi::xml_node& node) {
    switch (node.type()) {
    case pugi::node_null:
        return XmlNode::Kind::Nil;
    case pugi::node_element:
        return XmlNode::Kind::Element;
    case pugi::node_pcdata:
    case pugi::node_cdata:
        return XmlNode::Kind::Text;
    default:
        return XmlNode::Kind::Other;
    }
}

// pugixml parses a fragment without complaint; a document holds exactly one
// element at its top level and no text beside it.
bool oneTopElement(const pugi::xml_node& document) {
    // The default parse keeps no whitespace-only text, so whitespace around the element is not
    // counted. For example, "<a/><b/>" counts 2 and fails, and "x<a/>" fails at its text.
    int elements = 0;
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element)
            ++elements;
        else if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            return false;
    }
    return elements == 1;
}

// The depth of the deepest node below root, walked without recursion.
int depthBelow(const pugi::xml_node& root) {
    // The root's children are at depth 0. For example, <a><b><c/></b></a> under the document gives
    // a 0, b 1 and c 2, so the result is 2.
    int depth = 0, deepest = 0;
    pugi::xml_node node = root.first_child();
    while (node) {
        if (node.first_child()) {
            node = node.first_child();
            deepest = std::max(deepest, ++depth);
            continue;
        }
        // Climbs until a node with a next sibling turns up, and returns once the climb reaches
        // root.
        while (node && !node.next_sibling()) {
            node = node.parent();
            if (node == root)
                return deepest;
            --depth;
        }
        if (node)
            node = node.next_sibling();
    }
    return deepest;
}

} // namespace

XmlNode::XmlNode(std::shared_ptr<pugi::xml_document> document, pugi::xml_node node)
    : mDocument(node ? std::move(document) : nullptr), mNode(node), mKind(kindOf(node)) {}

XmlNode::XmlNode(std::shared_ptr<pugi::xml_document> document, pugi::xml_attribute attribute,
                 pugi::xml_node parent)
    : mDocument(std::move(document)), mNode(parent), mAttribute(attribute), mKind(Kind::Attribute) {}

QString XmlNode::Name() const {
    if (mKind == Kind::Attribute)
        return text(mAttribute.name());
    // Only elements and attributes have names.
    return mKind == Kind::Element ? text(mNode.name()) : QString();
}

QString XmlNode::Value() const {
    if (mKind == Kind::Attribute)
        return text(mAttribute.value());
    // An element gives an empty value; a text node gives its text.
    return mKind == Kind::Element ? QString() : text(mNode.value());
}

int XmlNode::ChildCount() const {
    if (mKind == Kind::Attribute)
        return 0;
    int count = 0;
    // Every kind of child is counted, text nodes included.
    for (pugi::xml_node child = mNode.first_child(); child; child = child.next_sibling())
        ++count;
    return count;
}

XmlNode XmlNode::Child(int index) const {
    if (mKind == Kind::Attribute || index < 0)
        return {};
    pugi::xml_node child = mNode.first_child();
    // Walking past the last child leaves a null node, so an index beyond the end gives a Nil
    // XmlNode.
    for (; child && index > 0; --index)
        child = child.next_sibling();
    return XmlNode(mDocument, child);
}

QString XmlNode::GetAttribute(const QString& name) const {
    if (mKind != Kind::Element)
        return {};
    // A missing attribute reads as empty, the same as one present with an empty value.
    return text(mNode.attribute(name.toUtf8().constData()).value());
}

QList<XmlNode> XmlNode::Xql(const QString& query) const {
    QList<XmlNode> nodes;
    if (IsNull() || query.isEmpty())
        return nodes;
    const pugi::xpath_node context =
        mKind == Kind::Attribute ? pugi::xpath_node(mAttribute, mNode) : pugi::xpath_node(mNode);
    try {
        pugi::xpath_node_set found =
            context.node() ? context.node().select_nodes(query.toUtf8().constData()) : pugi::xpath_node_set();
        // Sorting puts the matches in document order.
        found.sort();
        for (const pugi::xpath_node& match : found) {
            // A matched attribute carries its parent element.
            if (match.attribute())
                nodes.append(XmlNode(mDocument, match.attribute(), match.parent()));
            else
                nodes.append(XmlNode(mDocument, match.node()));
        }
    } catch (const pugi::xpath_exception&) {
        nodes.clear(); // not a query that selects nodes: no match
    }
    return nodes;
}

QString XmlNode::ToString() const {
    if (mKind == Kind::Attribute)
        return Name() + QStringLiteral("=\"") + Value().toHtmlEscaped() + QLatin1Char('"');
    if (IsNull())
        return {};
    std::ostringstream out;
    // format_raw writes no indentation or line breaks, so the tab argument has no effect, and no
    // declaration is written.
    mNode.print(out, "\t", pugi::format_raw | pugi::format_no_declaration);
    return QString::fromStdString(out.str());
}

XmlNode XmlNode::AppendElement(const QString& name) {
    // Elements and the document node take child elements; any other node returns a Nil XmlNode.
    if (mKind != Kind::Element && mNode.type() != pugi::node_document)
        return {};
    return XmlNode(mDocument, mNode.append_child(name.toUtf8().constData()));
}

XmlNode XmlNode::AppendText(const QString& value) {
    // Text can be added only under an element, never at the document's top level.
    if (mKind != Kind::Element)
        return {};
    pugi::xml_node node = mNode.append_child(pugi::node_pcdata);
    node.set_value(value.toUtf8().constData());
    return XmlNode(mDocument, node);
}

XmlDocument::XmlDocument() : mDocument(std::make_shared<pugi::xml_document>()) {}

bool XmlDocument::LoadXml(const QString& xml) {
    // A fresh tree, so that nodes handed out before keep the old one.
    mDocument = std::make_shared<pugi::xml_document>();
    const QByteArray utf8 = xml.toUtf8();
    // pugixml's default parse keeps no DOCTYPE, comment, processing
    // instruction or declaration nodes and expands no entities beyond the
    // predefined ones. As a fragment, text outside the element is seen too.
    const pugi::xml_parse_result result =
        mDocument->load_buffer(utf8.constData(), static_cast<size_t>(utf8.size()),
                               pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    // pugixml's status_ok is 0, so 0 means success and any other value is the pugixml status.
    mLastError = result ? 0 : static_cast<int>(result.status);
    if (mLastError == 0 && !oneTopElement(*mDocument))
        mLastError = pugi::status_no_document_element;
    // The depth check runs only on a tree that passed the element check.
    if (mLastError == 0 && depthBelow(*mDocument) > MaxDepth)
        mLastError = NestingTooDeep;
    // After any failure the tree is emptied, so Node() sees an empty document.
    if (mLastError != 0)
        mDocument->reset();
    return mLastError == 0;
}

XmlNode XmlDocument::Node() const {
    // The document node itself, of kind Other; AppendElement can add the top element to it.
    return XmlNode(mDocument, *mDocument);
}

QString XmlDocument::ToString() const {
    std::ostringstream out;
    // format_default indents with tabs and writes an XML declaration.
    mDocument->save(out, "\t", pugi::format_default);
    return QString::fromStdString(out.str());
}

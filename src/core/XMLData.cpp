/*
 * Implements XMLData's getters. Each single-value getter calls GetVariable, which runs the name as
 * an Xql query on the wrapped node and takes the first match's value through valueOf. The getter
 * then converts that text, or returns the caller's default when found is false. GetNode and
 * GetArray walk nodes instead of values, and GetRawStrings collects every match. Two local helpers
 * decode text: urlDecoded chooses plain percent-decoding or the UniversalExtension decoder, and
 * htmlDecoded expands character entities.
 */
#include "core/XMLData.h"

#include "core/GlobalMethods.h"
#include "core/UniversalExtension.h"
#include "platform/Format.h"

#include <QHash>

namespace {

// The value of a match: an attribute's value, or the value of an element's
// first child node; nothing for an element without children or another kind.
std::optional<QString> valueOf(const XmlNode& node) {
    if (node.Type() == XmlNode::Kind::Attribute)
        return node.Value();
    if (node.Type() == XmlNode::Kind::Element && node.ChildCount() > 0)
        return node.FirstChild().Value();
    return std::nullopt;
}

QString urlDecoded(const QString& text, bool plainDecoding) {
    // The percent-escaped bytes are read as UTF-8, so "caf%C3%A9" becomes "café".
    if (plainDecoding)
        return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
    return UniversalExtension::DecodingFromURLXPN(text);
}

// The text with HTML character entities decoded: numeric references and the
// named entities of XML and Latin-1 punctuation. Unknown entities stay.
QString htmlDecoded(const QString& text) {
    // Built once, on first use. Lookups in it are case-sensitive, so "&AMP;" stays as written.
    static const QHash<QString, QString> named = {
        {"amp", "&"},        {"lt", "<"},          {"gt", ">"},         {"quot", "\""},
        {"apos", "'"},       {"nbsp", "\u00a0"},   {"copy", "\u00a9"},  {"reg", "\u00ae"},
        {"trade", "\u2122"}, {"hellip", "\u2026"}, {"mdash", "\u2014"}, {"ndash", "\u2013"},
        {"lsquo", "\u2018"}, {"rsquo", "\u2019"},  {"ldquo", "\u201c"}, {"rdquo", "\u201d"},
        {"bull", "\u2022"},  {"deg", "\u00b0"},    {"euro", "\u20ac"},
    };
    QString decoded;
    decoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A '&' starts an entity only when a ';' follows within ten characters. "&hellip;" has its
        // ';' seven characters on and is decoded, while a '&' with no ';' nearby is copied as it
        // stands.
        const qsizetype end = text.at(i) == QLatin1Char('&') ? text.indexOf(QLatin1Char(';'), i) : -1;
        if (end < 0 || end - i > 10) {
            decoded.append(text.at(i));
            continue;
        }
        // The text between '&' and ';', such as "#x41" or "amp".
        const QString entity = text.mid(i + 1, end - i - 1);
        bool ok = false;
        uint code = 0;
        // "#x" (either case) is read as hex and "#" as decimal; toUInt leaves ok false on empty or
        // bad digits.
        if (entity.startsWith(QLatin1String("#x"), Qt::CaseInsensitive))
            code = entity.mid(2).toUInt(&ok, 16);
        else if (entity.startsWith(QLatin1Char('#')))
            code = entity.mid(1).toUInt(&ok, 10);
        // Only code points from 1 to 0x10FFFF outside the surrogates are decoded: "&#65;" gives
        // "A", while "&#0;" and "&#xD800;" fall through to the name lookup and stay as written.
        if (ok && code > 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
            const char32_t character = code;
            decoded.append(QString::fromUcs4(&character, 1));
        } else if (named.contains(entity)) {
            decoded.append(named.value(entity));
        } else {
            // Only the '&' is copied here, and the scan resumes at the next character, so the rest
            // of an unknown entity is copied one character at a time.
            decoded.append(text.at(i));
            continue;
        }
        // Jumps to the ';', which the loop's ++i then steps past.
        i = end;
    }
    return decoded;
}

} // namespace

// found stays false when there is no node, no match, or a first match without a value. Later
// matches are not tried even if they hold a value.
QString XMLData::GetVariable(const QString& name, bool& found) const {
    found = false;
    if (!Exists())
        return {};
    const QList<XmlNode> matches = private_node.Xql(name);
    if (matches.isEmpty())
        return {};
    const std::optional<QString> value = valueOf(matches.constFirst());
    found = value.has_value();
    return value.value_or(QString());
}

QString XMLData::GetRawString(const QString& name, const QString& defaultValue) const {
    bool found;
    const QString value = GetVariable(name, found);
    return found ? value : defaultValue;
}

int32_t XMLData::GetInteger(const QString& name, int32_t defaultValue) const {
    bool found;
    const QString value = GetVariable(name, found);
    // Once a value is found, text that is not a number still goes through Val and never yields the
    // default.
    return found ? WholeNumber<int32_t>(Val(value)) : defaultValue;
}

double XMLData::GetDouble(const QString& name, double defaultValue) const {
    bool found;
    const QString value = GetVariable(name, found);
    return found ? Val(value) : defaultValue;
}

bool XMLData::GetBoolean(const QString& name, bool defaultValue) const {
    bool found;
    const QString value = GetVariable(name, found);
    return found ? GlobalMethods::CBool(value) : defaultValue;
}

QString XMLData::GetURLDecodedString(const QString& name, const QString& defaultValue,
                                     bool plainDecoding) const {
    bool found;
    const QString value = GetVariable(name, found);
    return found ? urlDecoded(value, plainDecoding) : defaultValue;
}

XmlNode XMLData::GetNode(const QString& name) const {
    // A reader over nothing returns its own null node here as well.
    if (!Exists() || name.isEmpty())
        return private_node;
    const QList<XmlNode> matches = private_node.Xql(name);
    return matches.isEmpty() ? XmlNode() : matches.constFirst();
}

QColor XMLData::GetColor(const QString& name, const QColor& defaultValue) const {
    bool found;
    const QString value = GetVariable(name, found);
    if (!found)
        return defaultValue;
    // Only the low 24 bits are used: 16711680 (0xFF0000) gives red 255, green 0 and blue 0.
    const uint32_t rgb = WholeNumber<uint32_t>(Val(value));
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QStringList XMLData::GetArray(const QString& name, const QString& childName, bool decode,
                              bool plainDecoding) const {
    QStringList values;
    const XmlNode node = GetNode(name);
    const int count = node.ChildCount();
    for (int i = 0; i < count; ++i) {
        const XmlNode child = node.Child(i);
        // Children whose names differ, ignoring case, are skipped, and so are children without
        // child nodes.
        if (child.Name().compare(childName, Qt::CaseInsensitive) != 0 || child.ChildCount() == 0)
            continue;
        const QString value = child.FirstChild().Value();
        values.append(decode ? urlDecoded(value, plainDecoding) : value);
    }
    return values;
}

std::optional<Date> XMLData::GetDate(const QString& name, const std::optional<Date>& defaultValue) const {
    bool found;
    const QString value = GetVariable(name, found);
    return found ? std::optional<Date>(Date::FromTotalSeconds(Val(value))) : defaultValue;
}

QString XMLData::ToString() const {
    return private_node.ToString();
}

bool XMLData::HasValue(const QString& name) const {
    // Unlike GetVariable, an empty element or a match with no value still counts.
    return Exists() && !private_node.Xql(name).isEmpty();
}

QStringList XMLData::GetRawStrings(const QString& name) const {
    QStringList values;
    if (!Exists())
        return values;
    for (const XmlNode& match : private_node.Xql(name))
        if (const std::optional<QString> value = valueOf(match))
            values.append(*value);
    return values;
}

QString XMLData::GetAttribute(const QString& attributeName, const QString& defaultValue) const {
    // Reads the wrapped node's own attribute with no query and no Exists check; empty text counts
    // as missing.
    const QString value = private_node.GetAttribute(attributeName);
    return value.isEmpty() ? defaultValue : value;
}

QString XMLData::GetElementName() const {
    return private_node.Name();
}

QString XMLData::GetHTMLDecodedString(const QString& name, const QString& defaultValue) const {
    bool found;
    const QString value = GetVariable(name, found);
    return found ? htmlDecoded(value) : defaultValue;
}

XMLData XMLData::GetXMLData(const QString& name) const {
    return XMLData(GetNode(name));
}

FolderItem XMLData::GetFile(const QString& name, const FolderItem& defaultValue) const {
    bool found;
    const QString value = GetVariable(name, found);
    if (!found)
        return defaultValue;
    // Plain decoding is used; a value that Create cannot turn into a reference gives an empty
    // FolderItem, not defaultValue.
    const SmartFolderItemXPNRef reference = SmartFolderItemXPN::Create(urlDecoded(value, true));
    return reference ? reference->GetFile() : FolderItem();
}

SmartFolderItemXPNRef XMLData::GetSmartFile(const QString& name,
                                            const SmartFolderItemXPNRef& defaultValue) const {
    bool found;
    const QString value = GetVariable(name, found);
    // A found value that Create rejects gives nil, not defaultValue.
    return found ? SmartFolderItemXPN::Create(urlDecoded(value, true)) : defaultValue;
}

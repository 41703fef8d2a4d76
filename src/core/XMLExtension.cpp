/*
 * Parses XML text into an XMLData reader, appends text elements to a node under construction, and
 * formats dates for display. LoadXMLStr returns a reader over nothing both for empty input and for
 * a parse failure, reporting the error code only when asked.
 */
#include "core/XMLExtension.h"

#include "core/GlobalMethods.h"
#include "framework/Date.h"

#include <QUrl>

namespace XMLExtension {

XMLData LoadXMLStr(const QString& text, bool showMessage) {
    if (text.isEmpty())
        return XMLData();
    XmlDocument document;
    if (!document.LoadXml(text)) {
        if (showMessage)
            GlobalMethods::MsgBoxXPN(QStringLiteral("The string could not be parsed as XML.\n\n"
                                                    "Defaults will be used if applicable.\n\nError Code:") +
                                         QString::number(document.LastError()),
                                     false, true);
        return XMLData();
    }
    return XMLData(document.Node().FirstChild());
}

void SetString(XmlNode& parent, const QString& name, const QString& value, bool urlEncode) {
    XmlNode element = parent.AppendElement(name);
    // toPercentEncoding yields plain ASCII, so fromLatin1 keeps it intact: "a b" is stored as
    // "a%20b".
    element.AppendText(urlEncode ? QString::fromLatin1(QUrl::toPercentEncoding(value)) : value);
}

QString NiceDateXPN(const Date& date, bool shortTime) {
    return date.AbbreviatedDate() + QLatin1Char(' ') + (shortTime ? date.ShortTime() : date.LongTime());
}

} // namespace XMLExtension

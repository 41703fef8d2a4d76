// libFuzzer target: XML text from outside (server replies) must never crash
// the reader, whatever it holds.
#include "core/XMLExtension.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Invalid UTF-8 becomes replacement characters, so every input reaches the reader as some
    // text.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const XMLData reader = XMLExtension::LoadXMLStr(text, false);
    // Input that does not load ends the run here; only a loaded document reaches the queries
    // below.
    if (!reader.Exists())
        return 0;
    // Results are dropped: each query need only return without crashing, across path forms with a
    // name, an attribute, a wildcard and a descendant step.
    reader.GetRawString(QStringLiteral("version"), QString());
    reader.GetInteger(QStringLiteral("message/@id"), 0);
    reader.GetURLDecodedString(QStringLiteral("*"), QString(), false);
    reader.GetHTMLDecodedString(QStringLiteral("//*"), QString());
    reader.GetRawStrings(QStringLiteral("//@*"));
    reader.GetArray(QString(), QStringLiteral("item"), true, false);
    reader.GetXMLData(QStringLiteral("*")).ToString();
    reader.ToString();
    return 0;
}

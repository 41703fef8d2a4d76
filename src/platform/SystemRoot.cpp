/*
 * Maps absolute system paths into the root named by VANTOR_SYSTEM_ROOT and back again. Root reads
 * the variable on every call, so Map, Exists and SystemPathOf always use its current value, and
 * SystemPathOf strips exactly the root that Map puts in front.
 */
#include "platform/SystemRoot.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace SystemRoot {

QString Root() {
    const QString root = qEnvironmentVariable("VANTOR_SYSTEM_ROOT");
    if (root.isEmpty())
        return QStringLiteral("/");
    // A relative root is made absolute against the current folder, and cleanPath drops any
    // trailing slash, so Map can join it with "/x" without doubling the slash.
    const QString clean = QDir::cleanPath(QDir(root).absolutePath());
    return clean;
}

QString Map(const QString& systemPath) {
    if (!systemPath.startsWith(QLatin1Char('/')))
        return systemPath;
    // Resolve "." and ".." here: a ".." at the top stays at the top, which
    // keeps the result inside the root.
    QStringList segments;
    for (const QString& segment : systemPath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (segment == QLatin1String(".."))
            segments.isEmpty() ? void() : segments.removeLast();
        else if (segment != QLatin1String("."))
            segments.append(segment);
    }
    const QString clean = QLatin1Char('/') + segments.join(QLatin1Char('/'));
    const bool trailingSlash = systemPath.size() > 1 && systemPath.endsWith(QLatin1Char('/'));
    const QString root = Root();
    // With root "/tmp/r", the path "/a/../../b/" has already become "/b" and maps to "/tmp/r/b",
    // then gets its slash back below; "/" alone maps to the root itself.
    QString mapped = root == QLatin1String("/") ? clean : (clean == QLatin1String("/") ? root : root + clean);
    if (trailingSlash && !mapped.endsWith(QLatin1Char('/')))
        mapped += QLatin1Char('/');
    return mapped;
}

QString SystemPathOf(const QString& realPath) {
    if (!realPath.startsWith(QLatin1Char('/')))
        return QString();
    const QString clean = QDir::cleanPath(realPath);
    const QString root = Root();
    if (root == QLatin1String("/"))
        return clean;
    if (clean == root)
        return QStringLiteral("/");
    // The prefix test includes the slash: with root "/tmp/r", "/tmp/r/x" gives "/x", but "/tmp/rx"
    // lies outside the root and gives empty text.
    return clean.startsWith(root + QLatin1Char('/')) ? clean.mid(root.size()) : QString();
}

bool Exists(const QString& systemPath) {
    return systemPath.startsWith(QLatin1Char('/')) && QFileInfo::exists(Map(systemPath));
}

QString Home() {
    return qEnvironmentVariable("HOME");
}

QString UserLibrary() {
    const QString home = Home();
    return home.isEmpty() ? QString() : QDir::cleanPath(home + QStringLiteral("/Library"));
}

} // namespace SystemRoot

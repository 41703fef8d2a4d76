#pragma once

#include "platform/cf/CFObjectMBS.h"
#include "platform/cf/PropertyList.h"
#include "support/FixtureRoot.h"

#include <QFile>
#include <QStringList>
#include <utility>

// The preference files of the panes' domains for the current user and any
// host, filled as another program would fill them and listed as the panes
// left them on disk.
class PaneStore {
public:
    using Entries = QList<std::pair<QString, CFObjectMBS>>;

    explicit PaneStore(const FixtureRoot& fixture) : mFixture(fixture) {}

    QString file(const QString& domain) const {
        const QString name = domain == "NSGlobalDomain" ? QStringLiteral(".GlobalPreferences") : domain;
        return mFixture.home() + "/Library/Preferences/" + name + ".plist";
    }

    // Replaces the domain's file with one that holds the entries.
    void put(const QString& domain, const Entries& entries) const {
        CFObjectMBS root = NewCFMutableDictionaryMBS();
        for (const auto& [key, value] : entries)
            root.SetValue(key, value);
        QFile out(file(domain));
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(PropertyList::Write(root, PropertyList::Format::XML));
    }

    // The file's keys, sorted, each as "key: type value".
    QStringList listing(const QString& domain) const {
        QFile in(file(domain));
        const CFObjectMBS root =
            in.open(QIODevice::ReadOnly) ? PropertyList::Read(in.readAll()) : CFObjectMBS();
        QStringList lines;
        for (int i = 0; i < root.Count(); ++i)
            lines << line(root.Key(i).str(), root.Value(i));
        lines.sort();
        return lines;
    }
    // The lines listing gives for the entries, sorted.
    static QStringList lines(const Entries& entries) {
        QStringList lines;
        for (const auto& [key, value] : entries)
            lines << line(key, value);
        lines.sort();
        return lines;
    }

private:
    static QString line(const QString& key, const CFObjectMBS& value) {
        QString text;
        if (value.IsBoolean())
            text = value.BooleanValue() ? "true" : "false";
        else if (value.IsNumber())
            text =
                value.isFloat() ? QString::number(value.doubleValue()) : QString::number(value.int64Value());
        else if (value.IsString())
            text = value.str();
        else if (value.IsArray())
            for (int i = 0; i < value.Count(); ++i)
                text += (i ? ", " : "") + value.Item(i).str();
        return key + ": " + value.TypeDescription() + " " + text;
    }

    const FixtureRoot& mFixture;
};

/*
 * Keeps a file reference that survives moves by storing several locator forms and resolving them
 * again on demand. Create builds one from XML text, a bare locator or a live item. GetFile
 * resolves it, caching the last found item in LastFile and rewriting every form through
 * UpdateFromFile whenever it finds an item that exists. GetXML writes the refreshed forms back
 * under the same names Create reads, so the two must stay in step. The display, icon, existence
 * and kind queries all go through GetFile, so they may search and rewrite the forms as a side
 * effect.
 */
#include "core/SmartFolderItemXPN.h"

#include "core/CorePreferences.h"
#include "core/FolderItemExtension.h"
#include "core/XMLExtension.h"

namespace {

// Shown for the name and kind when no item can be found and no backup name is stored.
const QString kUnknown = QStringLiteral("unknown");

} // namespace

SmartFolderItemXPNRef SmartFolderItemXPN::Create(const QString& text) {
    if (text.isEmpty())
        return nullptr;
    auto reference = std::make_shared<SmartFolderItemXPN>();
    // Text that does not load as XML gives a reader that does not exist, and that marks it as a
    // bare locator.
    const XMLData reader = XMLExtension::LoadXMLStr(text, false);
    const bool bare = !reader.Exists();
    if (bare) {
        // A bare locator is tried once in every form.
        reference->LocateUnknownData = text;
        reference->LocateRelativeData = text;
        reference->LocateAbsolutePath = text;
        reference->LocateURLPath = text;
        reference->LocateShellPath = text;
    } else {
        reference->LocateRelativeData =
            reader.GetURLDecodedString(QStringLiteral("rel_data"), QString(), true);
        reference->LocateAbsolutePath =
            reader.GetURLDecodedString(QStringLiteral("abs_path"), QString(), false);
        reference->LocateURLPath = reader.GetURLDecodedString(QStringLiteral("url_path"), QString(), false);
        reference->LocateShellPath =
            reader.GetURLDecodedString(QStringLiteral("shell_path"), QString(), false);
        reference->LocateUnknownData =
            reader.GetURLDecodedString(QStringLiteral("unknown_data"), QString(), false);
        reference->BackupFileName =
            reader.GetURLDecodedString(QStringLiteral("backup_file_name"), QString(), false);
    }
    // GetFile tries every form in turn; when one leads to an existing item, GetFile already
    // rewrites all the forms through UpdateFromFile.
    const FolderItem item = reference->GetFile();
    if (bare) {
        // The guesses are dropped so that a bare text that could not be resolved stays only as
        // unknown data: "/old/a.txt" that is gone keeps LocateUnknownData = "/old/a.txt" and
        // nothing else. This must come before UpdateFromFile, which restores every form when the
        // item was found.
        reference->LocateRelativeData.clear();
        reference->LocateAbsolutePath.clear();
        reference->LocateURLPath.clear();
        reference->LocateShellPath.clear();
    }
    reference->UpdateFromFile(item);
    return reference;
}

SmartFolderItemXPNRef SmartFolderItemXPN::Create(const FolderItem& item) {
    if (!item.Exists())
        return nullptr;
    auto reference = std::make_shared<SmartFolderItemXPN>();
    reference->UpdateFromFile(item);
    return reference;
}

QString SmartFolderItemXPN::GetXML() {
    XmlDocument document;
    XmlNode root = document.Node().AppendElement(QStringLiteral("root"));
    // Refreshes the forms from the current item first, so the XML records where the file is now;
    // when nothing is found, the stored forms are written as they are.
    UpdateFromFile(GetFile());
    const std::pair<const char*, const QString*> fields[] = {
        {"rel_data", &LocateRelativeData},    {"abs_path", &LocateAbsolutePath},
        {"url_path", &LocateURLPath},         {"shell_path", &LocateShellPath},
        {"unknown_data", &LocateUnknownData}, {"backup_file_name", &BackupFileName},
    };
    // Each name here must match the one Create reads back, or that form is lost on the next load.
    for (const auto& [name, value] : fields)
        XMLExtension::SetString(root, QString::fromLatin1(name), *value, true);
    return document.ToString();
}

FolderItem SmartFolderItemXPN::GetFile() {
    // A remembered item that still exists is returned without any search and without rewriting the
    // forms.
    if (LastFile.Exists())
        return LastFile;
    FolderItem candidate;
    // Locator data is tried only when the ResolveFileLocationsExtensively setting is on, and it is
    // tried before every other form.
    if (!LocateRelativeData.isEmpty() &&
        CorePreferences::GetPrefsBoolValue(CorePreferences::Key::ResolveFileLocationsExtensively))
        candidate = FolderItem::GetRelative(LocateRelativeData);
    // Forms are tried in this order, and unknown data is read as a shell path.
    const std::pair<const QString*, FolderItem (*)(const QString&)> forms[] = {
        {&LocateAbsolutePath, &FolderItem::FromAbsolutePath},
        {&LocateURLPath, &FolderItem::FromURLPath},
        {&LocateShellPath, &FolderItem::FromShellPath},
        {&LocateUnknownData, &FolderItem::FromShellPath},
    };
    for (const auto& [text, lookup] : forms) {
        // The first form that leads to an existing item wins; an item that a lookup returns but
        // that does not exist is kept only until a later form replaces it.
        if (candidate.Exists())
            break;
        if (text->isEmpty())
            continue;
        if (const FolderItem item = lookup(*text))
            candidate = item;
    }
    // LastFile is bound and the forms are rewritten only when the candidate exists.
    UpdateFromFile(candidate);
    return candidate;
}

void SmartFolderItemXPN::UpdateFromFile(const FolderItem& item) {
    if (!item.Exists())
        return;
    LastFile = item;
    LocateRelativeData = item.GetSaveInfo();
    LocateAbsolutePath = item.AbsolutePath();
    LocateShellPath = item.ShellPath();
    // The known forms now replace whatever bare text was held as unknown data.
    LocateUnknownData.clear();
    LocateURLPath = item.URLPath();
    // The name is kept so that the display name still has something to show once the item cannot
    // be found.
    BackupFileName = item.Name();
}

QString SmartFolderItemXPN::GetFileDisplayName() {
    const FolderItem item = GetFile();
    if (item)
        return item.DisplayName();
    return BackupFileName.isEmpty() ? kUnknown : BackupFileName;
}

PictureRef SmartFolderItemXPN::GetFileIcon(int32_t size, const PictureRef& defaultIcon) {
    const FolderItem item = GetFile();
    if (!item.Exists())
        return defaultIcon;
    // A null icon from the lookup also falls back to the default.
    const PictureRef icon = FolderItemExtension::IconXPN(item, size, false);
    return icon ? icon : defaultIcon;
}

SmartFolderItemXPNRef SmartFolderItemXPN::DuplicateMe() const {
    // The copy carries every stored form and LastFile; later updates to one leave the other's text
    // fields unchanged.
    return std::make_shared<SmartFolderItemXPN>(*this);
}

bool SmartFolderItemXPN::GetFileExists() {
    // This goes through GetFile, so it may search for the item and rewrite the forms.
    return GetFile().Exists();
}

QString SmartFolderItemXPN::GetFileKind() {
    const FolderItem item = GetFile();
    return item ? item.Kind() : kUnknown;
}

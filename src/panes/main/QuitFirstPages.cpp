/*
 * Builds the quit-first page descriptions for four applications from one helper. Each is kept in a
 * function-local static, so it is made on the first call and then returned by reference.
 */
#include "panes/main/QuitFirstPages.h"

namespace QuitFirstPages {
namespace {
// The domains are passed as written: iTunes keeps its settings in
// "com.apple.itunes", although the application is "com.apple.iTunes".
PageDescription Page(const QString& domain, const QString& name) {
    // Control names come from name: QuickTimeX gives cvsQuickTimeXIcon and lblVersionQuickTimeX.
    // The description sets no controls.
    return {.domains = {domain},
            .iconCanvas = QStringLiteral("cvs%1Icon").arg(name),
            .versionLabel = QStringLiteral("lblVersion%1").arg(name),
            .save = PageSave::QuitFirst};
}
} // namespace

const PageDescription& iTunes() {
    static const PageDescription page = Page(QStringLiteral("com.apple.itunes"), QStringLiteral("iTunes"));
    return page;
}

const PageDescription& Mail() {
    static const PageDescription page = Page(QStringLiteral("com.apple.mail"), QStringLiteral("Mail"));
    return page;
}

const PageDescription& QuickTimeX() {
    static const PageDescription page =
        Page(QStringLiteral("com.apple.QuickTimePlayerX"), QStringLiteral("QuickTimeX"));
    return page;
}

const PageDescription& Safari() {
    static const PageDescription page = Page(QStringLiteral("com.apple.safari"), QStringLiteral("Safari"));
    return page;
}

} // namespace QuitFirstPages

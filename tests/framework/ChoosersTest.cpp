// The framework's own folder and item choosers, as the user meets them.
#include "framework/Dialogs.h"
#include "support/FixtureRoot.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Opens a chooser and cancels it as soon as it is up; the folder it showed.
QString FolderShownBy(const std::function<void()>& open) {
    QString shown;
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        if (auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            cancel.stop();
            shown = chooser->directory().absolutePath();
            chooser->reject();
        }
    });
    cancel.start(0);
    open();
    return shown;
}

} // namespace

// A chooser the program names no folder for opens in the user's home, never
// in the folder the program was started from; a named folder is where it
// opens.
TEST(Choosers, OpenInTheUsersHomeUnlessTheProgramNamesAFolder) {
    FixtureRoot fixture;
    QTemporaryDir startedFrom;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(startedFrom.path()));
    const QString named = fixture.path("/Library");

    const struct {
        const char* name;
        std::function<void()> open;
        QString expected;
    } cases[] = {
        {"folder chooser", [] { Dialogs::Current().SelectFolder({}, {}, {}, {}); }, fixture.home()},
        {"folder chooser given a folder", [&] { Dialogs::Current().SelectFolder({}, {}, {}, named); }, named},
        {"item chooser", [] { Dialogs::Current().ChooseObject(); }, fixture.home()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FolderShownBy(c.open), QDir(c.expected).absolutePath());
    }
    QDir::setCurrent(previous);
}

#pragma once

#include "app/App.h"
#include "core/CorePreferences.h"
#include "framework/Window.h"
#include "online/GlobalMethodsOnline.h"
#include "online/TarvelUpdates.h"
#include "online/ccSoftwareUpdate.h"
#include "online/wndUpdateAvailable.h"
#include "platform/HTTPSocketXPN.h"
#include "platform/SocketErrorCodes.h"
#include "support/DialogResponder.h"
#include "support/EventWait.h"
#include "support/FixtureRoot.h"
#include "support/LocalHttpServer.h"
#include "support/QtPrinters.h"
#include "support/TempFixture.h"
#include "ui/windows/WindowXPN.h"

#include <QPointer>
#include <gtest/gtest.h>

// Replies that never end, each with the transfer time-out a test sets for it
// (0 keeps the socket's own) and the error that ends the request.
struct NeverEndingReply {
    const char* name;
    LocalHttpServer::Reply reply;
    int timeout;
    int32_t code;
    QString title; // of the error's text
};
// clang-format off
inline const QList<NeverEndingReply> kNeverEndingReplies{
    {"endless",             {.endless = true},        0,
     SocketErrorCodes::ReplyTooLarge, "ReplyTooLargeError (Code 112)"},
    // Each byte comes well within the time-out; the whole reply never does.
    {"a byte now and then", {.dripMilliseconds = 50}, 300,
     SocketErrorCodes::Timeout,       "TimeoutError (Code 110)"},
};
// clang-format on

// The update check against the local server standing in for the maker's: a
// fixture system, the program's settings loaded from it, the dialog responder
// and the check's own socket. Windows left open are deleted afterwards.
class OnlineTest : public ::testing::Test {
protected:
    OnlineTest() {
        server.standInForMakerServer();
        CorePreferences::UnloadForTesting();
        CorePreferences::Load();
        GlobalMethods::xUpdateChecker = new TarvelUpdates;
    }
    ~OnlineTest() override {
        delete GlobalMethods::xUpdateChecker;
        GlobalMethods::xUpdateChecker = nullptr;
        for (const QPointer<Window>& window : App::WindowSnapshot())
            delete window.data();
        CorePreferences::UnloadForTesting();
        HTTPSocketXPN::SetTransferTimeout(0);
    }

    // The server's reply to the update check: a product record with the
    // version, download address and release notes given.
    void offer(const QString& version, const QString& macpath = "https://example.com/vantor.dmg",
               const QString& notes = "<p>Faster.</p>", int status = 200) {
        server.reply("/versions.php", {.status = status, .body = Offer(version, macpath, notes)});
    }
    static QByteArray Offer(const QString& version, const QString& macpath = "https://example.com/vantor.dmg",
                            const QString& notes = "<p>Faster.</p>") {
        return ("<versions><vantorlite><version>" + version + "</version><macpath>" + macpath +
                "</macpath><releasenotes><![CDATA[" + notes + "]]></releasenotes></vantorlite></versions>")
            .toUtf8();
    }

    // Runs a check and waits until it has ended (the socket is idle again).
    void check(bool userStarted) {
        const qsizetype before = server.requests.size();
        GlobalMethods::ShowCheckForUpdates(userStarted);
        ASSERT_TRUE(RunEventsUntil([&] {
            return server.requests.size() > before && !GlobalMethods::xUpdateChecker->IsConnected();
        }));
    }

    // A bare window holding a Software Update pane, as the preferences window will.
    static ccSoftwareUpdate* openPane() {
        auto* window = new WindowXPN({.title = "Software Update", .width = 481, .height = 215});
        auto* pane = new ccSoftwareUpdate(window->Content());
        pane->OpenControl();
        pane->LoadSettings();
        window->Show();
        return pane;
    }

    static QList<wndUpdateAvailable*> updateWindows() {
        QList<wndUpdateAvailable*> windows;
        for (int i = 0; i < Window::WindowCount(); ++i)
            if (auto* window = qobject_cast<wndUpdateAvailable*>(Window::WindowAt(i));
                window && !window->IsClosed())
                windows.append(window);
        return windows;
    }

    static QString storedText(const char* key) { return CorePreferences::GetPrefsStrValue(key); }

    FixtureRoot fixture;
    TempFixture temporary; // the release notes' pages
    LocalHttpServer server;
    DialogResponder dialogs;
};

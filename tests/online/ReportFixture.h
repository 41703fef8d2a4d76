#pragma once

#include "OnlineFixture.h"

#include "framework/PushButton.h"
#include "online/ReportWindow.h"

#include <QTest>
#include <QUrlQuery>
#include <utility>

// A message shown: its header and its description.
using Message = std::pair<QString, QString>;

// The crash reporter and the bug report window against the local server:
// the report script's replies, a press of "Submit Report" that waits for the
// request's end, and the messages shown.
class ReportTest : public OnlineTest {
protected:
    static constexpr const char* kScript = "/support/autocrashreporter.php";

    void replyWith(int status, const QByteArray& body) {
        server.reply(kScript, {.status = status, .body = body});
    }

    // Presses "Submit Report" and lets events run until the request has ended
    // (the window left the sending state, or closed).
    static void submit(ReportWindow* window) {
        const QPointer<ReportWindow> guarded(window);
        QTest::mouseClick(window->btnSubmitReport(), Qt::LeftButton);
        ASSERT_TRUE(RunEventsUntil([&] { return !guarded || !guarded->IsSending(); }));
    }

    QList<Message> messages() const {
        QList<Message> list;
        for (const DialogResponder::Shown& box : dialogs.shown)
            list.append({box.header, box.description});
        return list;
    }

    // The keys of the request's query, in order.
    static QStringList keysOf(const LocalHttpServer::Request& request) {
        QStringList keys;
        for (const auto& [key, value] : QUrlQuery(request.query()).queryItems())
            keys.append(key);
        return keys;
    }
    static QString valueOf(const LocalHttpServer::Request& request, const QString& key) {
        return QUrlQuery(request.query()).queryItemValue(key, QUrl::FullyDecoded);
    }
};

#pragma once

#include "platform/SUUpdaterMBS.h"

// The program's updater of the appcast update framework: each outcome of a
// check becomes a result text, stored with its time in the program's settings
// and shown in the Software Update pane of every open window. A check the user
// started always ends with an answer: a newer version is offered as a download
// page in the web browser (nothing downloaded is ever run), any other result is
// shown in a message box. A check in the background answers nobody.
class AppcastUpdaterXPN : public SUUpdaterMBS {
public:
    void Event_updaterDidNotFindUpdate() override;
    void Event_didFindValidUpdate(const SUAppcastItemMBS& item) override;
    void Event_didFinishLoadingAppcast(const SUAppcastMBS& appcast) override;
    // The framework is about to relaunch the program with its new version:
    // every window closes and the settings are saved first. This framework
    // never relaunches the program, so nothing raises it.
    void Event_updaterWillRelaunchApplication() override;

    // Stores the result text (empty text removes it) and the time now, and
    // shows both in the Software Update pane of every open window.
    static void UpdateGUI(const QString& result);
    // UpdateGUI, and for a check the user started the result in a message box.
    static void Report(const QString& result, bool userStarted);
    // Asks whether to open the item's download page in the web browser (its
    // address when it is http or https, else the maker's home page) and opens
    // it when the user agrees.
    static void OfferDownloadPage(const SUAppcastItemMBS& item);

protected:
    int32_t CompareVersions(const QString& a, const QString& b) const override;
};

#pragma once

#include "framework/ControlAccessors.h"
#include "settings/SelectablePage.h"
#include "ui/windows/ContainerXPN.h"

#include <QList>
#include <cstdint>
#include <functional>

class Label;
class SidebarListbox;
class TabPanel;
class TextAreaUndo;
class TexturedButtonXPN;
namespace SystemProfile {
struct ListRow;
struct Summary;
} // namespace SystemProfile

// The page's controls that are not in an array, each with its class.
// clang-format off
#define VANTOR_TOOLS_CONTROLS(X)                         \
    X(TabPanel,          tabTools)                       \
    X(TexturedButtonXPN, btnEraseDSStore)                \
    X(TexturedButtonXPN, btnLaunchCUPS)                  \
    X(TexturedButtonXPN, btnForceDelete)                 \
    X(TabPanel,          tabBasicInfoDetails)            \
    X(Label,             lblInfoModelName)               \
    X(Label,             lblInfoModelIdent)              \
    X(Label,             lblInfoProcessorName)           \
    X(Label,             lblInfoProcessorSpeed)          \
    X(Label,             lblInfoProcessorCount)          \
    X(Label,             lblInfoCoreCount)               \
    X(Label,             lblInfoL2Cache)                 \
    X(Label,             lblInfoMemory)                  \
    X(Label,             lblInfoBusSpeed)                \
    X(Label,             lblInfoBootROM)                 \
    X(Label,             lblInfoSMC)                     \
    X(Label,             lblInfoSerial)                  \
    X(Label,             lblInfoCurrentUsername)         \
    X(Label,             lblInfoUpTime)                  \
    X(Label,             lblInfoSecureVM)                \
    X(Label,             lblInfoSystemVersion)           \
    X(Label,             lblInfoLocalHostName)           \
    X(Label,             lblInfoKernelVersion)           \
    X(Label,             lblInfoBootVolume)              \
    X(Label,             lblInfoBootMode)                \
    X(Label,             lblInfo64Bit)                   \
    X(SidebarListbox,    lstGraphics)                    \
    X(SidebarListbox,    lstMemory)                      \
    X(TextAreaUndo,      txtDetailedSystemInfo)          \
    X(TexturedButtonXPN, btnLoadBasicSystemInfo)         \
    X(TexturedButtonXPN, btnLoadFullInfo)
// clang-format on

// The "Tools" page of the main window, 448 x 480 pixels, on its tabs:
// "Commands" (erase the ".DS_Store" files below a folder, open the local print
// service's page, force-delete a file or folder), "Basic System Info" (the
// computer's hardware and system software, its graphics cards and memory, on
// smaller tabs) and "Detailed System Info" (the full system profile as
// text). The page keeps no state of its own: what it shows lives in its
// controls, and the profile is read only when the user asks for it.
class ccMain_Tools : public ContainerXPN, public SelectablePage {
    Q_OBJECT
public:
    explicit ccMain_Tools(QWidget* parent = nullptr);

    // The controls, each by its name; the arrays' members by their index.
    VANTOR_TOOLS_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)
    VANTOR_DECLARE_CONTROL_ARRAY_ACCESSOR(Label, lblSmallInfo)
    VANTOR_DECLARE_CONTROL_ARRAY_ACCESSOR(Label, lblBigInfo)

    // The buttons' handlers.
    Q_INVOKABLE void btnEraseDSStore_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnLaunchCUPS_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnForceDelete_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnLoadBasicSystemInfo_Action(int32_t x, int32_t y);
    Q_INVOKABLE void btnLoadFullInfo_Action(int32_t x, int32_t y);

    // The main window calls it each time the page is selected. It changes
    // nothing: the page keeps what it shows.
    void LoadSettings();
    void LoadPage() override { LoadSettings(); }

private:
    // Runs the command unless another one of the page is under way.
    void RunAlone(const std::function<void()>& command);

    bool bRunning = false;
    // Reads the system profile's summary into the value labels and the two
    // lists; a press while it is being read is ignored.
    void LoadProfile();
    void ShowProfile(const SystemProfile::Summary& summary);
    // Refills a list with the rows, its first column bold and on the right,
    // its columns as wide as their texts.
    static void FillProfileList(SidebarListbox* list, const QList<SystemProfile::ListRow>& rows);

    bool mLoadingProfile = false;
    bool mLoadingReport = false;
};

#pragma once

// The interface pictures that ship as PNG files in the bundle's
// Contents/Resources folder: X(accessor, file name without ".png"). Every file
// is named after its accessor but one, the second "on" check box.
//
// One table serves the accessors of GlobalImages and the artwork generator
// (tools/artgen), so the program and its bundle always agree on the set.
#define VANTOR_INTERFACE_PICTURES(X)                                                                         \
    X(picAppIcon, "picAppIcon")                                                                              \
    X(picAppIcon_128x128, "picAppIcon_128x128")                                                              \
    X(picAppIcon_384x384, "picAppIcon_384x384")                                                              \
    X(picIconApplication32, "picIconApplication32")                                                          \
    X(picIconApplication64, "picIconApplication64")                                                          \
    X(picIconMaintenance, "picIconMaintenance")                                                              \
    X(picIconMiscellaneous, "picIconMiscellaneous")                                                          \
    X(picIconSpotlight, "picIconSpotlight")                                                                  \
    X(picIconSystem, "picIconSystem")                                                                        \
    X(picIconTools, "picIconTools")                                                                          \
    X(picIconWelcome, "picIconWelcome")                                                                      \
    X(picIconCrashLog, "picIconCrashLog")                                                                    \
    X(picIconUserDetails, "picIconUserDetails")                                                              \
    X(picToolbarGeneral, "picToolbarGeneral")                                                                \
    X(picToolbarSoftwareUpdate, "picToolbarSoftwareUpdate")                                                  \
    X(picToolbarDebug, "picToolbarDebug")                                                                    \
    X(picFlatCheckboxMixed, "picFlatCheckboxMixed")                                                          \
    X(picFlatCheckboxMixedDisabled, "picFlatCheckboxMixedDisabled")                                          \
    X(picFlatCheckboxMixedPressed, "picFlatCheckboxMixedPressed")                                            \
    X(picFlatCheckboxOff, "picFlatCheckboxOff")                                                              \
    X(picFlatCheckboxOffDisabled, "picFlatCheckboxOffDisabled")                                              \
    X(picFlatCheckboxOffPressed, "picFlatCheckboxOffPressed")                                                \
    X(picFlatCheckboxOncopy, "picFlatCheckboxOn copy")                                                       \
    X(picFlatCheckboxOn, "picFlatCheckboxOn")                                                                \
    X(picFlatCheckboxOnDisabled, "picFlatCheckboxOnDisabled")                                                \
    X(picFlatCheckboxOnPressed, "picFlatCheckboxOnPressed")                                                  \
    X(picFlatPopLeftDisabled, "picFlatPopLeftDisabled")                                                      \
    X(picFlatPopLeftNormal, "picFlatPopLeftNormal")                                                          \
    X(picFlatPopLeftPressed, "picFlatPopLeftPressed")                                                        \
    X(picFlatPopRepeatDisabled, "picFlatPopRepeatDisabled")                                                  \
    X(picFlatPopRepeatNormal, "picFlatPopRepeatNormal")                                                      \
    X(picFlatPopRepeatPressed, "picFlatPopRepeatPressed")                                                    \
    X(picFlatPopRightDisabled, "picFlatPopRightDisabled")                                                    \
    X(picFlatPopRightNormal, "picFlatPopRightNormal")                                                        \
    X(picFlatPopRightPressed, "picFlatPopRightPressed")                                                      \
    X(picFlatRoundPopDarkLeft, "picFlatRoundPopDarkLeft")                                                    \
    X(picFlatRoundPopDarkRepeat, "picFlatRoundPopDarkRepeat")                                                \
    X(picFlatRoundPopDarkRightNoArrow, "picFlatRoundPopDarkRightNoArrow")                                    \
    X(picFlatRoundPopLeft, "picFlatRoundPopLeft")                                                            \
    X(picFlatRoundPopRepeat, "picFlatRoundPopRepeat")                                                        \
    X(picFlatRoundPopRepeatMask, "picFlatRoundPopRepeatMask")                                                \
    X(picFlatRoundPopRight, "picFlatRoundPopRight")                                                          \
    X(picFlatRoundPopRightNoArrow, "picFlatRoundPopRightNoArrow")                                            \
    X(picResizeWidget, "picResizeWidget")                                                                    \
    X(picTypeAlert, "picTypeAlert")                                                                          \
    X(picRoundLeft, "picRoundLeft")                                                                          \
    X(picRoundLeftWithArrow, "picRoundLeftWithArrow")                                                        \
    X(picRoundMiddle, "picRoundMiddle")                                                                      \
    X(picRoundRight, "picRoundRight")                                                                        \
    X(picRoundRightClose, "picRoundRightClose")                                                              \
    X(picRoundRightPressed, "picRoundRightPressed")                                                          \
    X(picSetupActive, "picSetupActive")                                                                      \
    X(picSetupFinished, "picSetupFinished")                                                                  \
    X(picSetupFinishedNot, "picSetupFinishedNot")                                                            \
    X(picTexturedButtonDisabled, "picTexturedButtonDisabled")                                                \
    X(picTexturedButtonDisabledLeft, "picTexturedButtonDisabledLeft")                                        \
    X(picTexturedButtonDisabledRight, "picTexturedButtonDisabledRight")                                      \
    X(picTexturedButtonNormal, "picTexturedButtonNormal")                                                    \
    X(picTexturedButtonNormalLeft, "picTexturedButtonNormalLeft")                                            \
    X(picTexturedButtonNormalRight, "picTexturedButtonNormalRight")                                          \
    X(picTexturedButtonPressed, "picTexturedButtonPressed")                                                  \
    X(picTexturedButtonPressedLeft, "picTexturedButtonPressedLeft")                                          \
    X(picTexturedButtonPressedRight, "picTexturedButtonPressedRight")                                        \
    X(picTexturedButtonSmallDisabled, "picTexturedButtonSmallDisabled")                                      \
    X(picTexturedButtonSmallDisabledLeft, "picTexturedButtonSmallDisabledLeft")                              \
    X(picTexturedButtonSmallDisabledRight, "picTexturedButtonSmallDisabledRight")                            \
    X(picTexturedButtonSmallNormal, "picTexturedButtonSmallNormal")                                          \
    X(picTexturedButtonSmallNormalLeft, "picTexturedButtonSmallNormalLeft")                                  \
    X(picTexturedButtonSmallNormalRight, "picTexturedButtonSmallNormalRight")                                \
    X(picTexturedButtonSmallPressed, "picTexturedButtonSmallPressed")                                        \
    X(picTexturedButtonSmallPressedLeft, "picTexturedButtonSmallPressedLeft")                                \
    X(picTexturedButtonSmallPressedRight, "picTexturedButtonSmallPressedRight")                              \
    X(picArrow, "picArrow")                                                                                  \
    X(picArrowMask, "picArrowMask")                                                                          \
    X(picSubArrow, "picSubArrow")                                                                            \
    X(picSubArrowMask, "picSubArrowMask")                                                                    \
    X(picBorderlessRepeat, "picBorderlessRepeat")                                                            \
    X(picBorderlessRepeatPressed, "picBorderlessRepeatPressed")                                              \
    X(picBorderlessResizer, "picBorderlessResizer")                                                          \
    X(picCustomPopup, "picCustomPopup")                                                                      \
    X(picCustomPopupPressed, "picCustomPopupPressed")

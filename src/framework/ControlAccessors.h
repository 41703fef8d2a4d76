#pragma once

// How a window or a page reaches its controls: one list names each control
// with its class, and the class gets one accessor per entry, which finds the
// control by its name among the owner's controls (ControlOwner::Control).
//
//   // wndExample.h
//   // clang-format off
//   #define VANTOR_EXAMPLE_CONTROLS(X)  X(PushButton, btnOK)  X(Label, lblTitle)
//   // clang-format on
//   class wndExample : public WindowXPN {
//   public:
//       VANTOR_EXAMPLE_CONTROLS(VANTOR_DECLARE_CONTROL_ACCESSOR)
//       ...
//
//   // wndExample.cpp
//   #define VANTOR_CONTROLS_OWNER wndExample
//   VANTOR_EXAMPLE_CONTROLS(VANTOR_DEFINE_CONTROL_ACCESSOR)
//
// A control array (controls of one name told apart by their index) has an
// accessor that takes the index: VANTOR_DECLARE_CONTROL_ARRAY_ACCESSOR(Label,
// lblBigInfo) in the class, VANTOR_DEFINE_CONTROL_ARRAY_ACCESSOR(Label,
// lblBigInfo) after VANTOR_CONTROLS_OWNER.
//
// The widgets themselves belong to the owner's control list; no class keeps
// pointers to them of its own.

#include <QString>

#define VANTOR_DECLARE_CONTROL_ACCESSOR(Class, name) Class* name() const;

#define VANTOR_DEFINE_CONTROL_ACCESSOR(Class, name)                                                          \
    Class* VANTOR_CONTROLS_OWNER::name() const {                                                             \
        return Control<Class>(QStringLiteral(#name));                                                        \
    }

#define VANTOR_DECLARE_CONTROL_ARRAY_ACCESSOR(Class, name) Class* name(int index) const;

#define VANTOR_DEFINE_CONTROL_ARRAY_ACCESSOR(Class, name)                                                    \
    Class* VANTOR_CONTROLS_OWNER::name(int index) const {                                                    \
        return Control<Class>(QStringLiteral(#name), index);                                                 \
    }

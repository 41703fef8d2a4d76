#pragma once

class ControlOwner;
class QWidget;

// The passes the window and pane bases run over their own controls. Each
// visits the owner's control list by index and acts by the class of each
// control, the more specific classes first (a subclass counts as its base).
namespace ControlPasses {

// Marks the drawn controls for redrawing after the owner became active or
// inactive, last control first: a utility button bar without erasing, a canvas
// toolbar is handed the active state instead, any other canvas with erasing,
// every cell of a list.
void Repaint(const ControlOwner& owner, bool active);

// Makes the current content of each undo-keeping text control its only state.
void ResetUndo(const ControlOwner& owner);

// Writes to the debug log each control whose height (with the Option key
// down: height or width) differs from the size its style recommends.
void CheckSizes(const ControlOwner& owner);

// The size the control's style recommends (at least 69 wide); false, with
// width and height unchanged, when the control recommends none.
bool BestControlSize(const QWidget& control, int& width, int& height);

// Puts the controls that take focus in tab order, in control order. Qt 6.4
// moves nothing behind the control that ends the window's focus chain, so a
// control that ended up last stays last.
void ResetTabOrder(const ControlOwner& owner);

} // namespace ControlPasses

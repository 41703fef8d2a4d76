#pragma once

#include <QStringList>

class ControlOwner;
class QWidget;

// The one rule for text that does not fit its control. The layouts are
// measured for the Mac's system font; a label or check box whose text this
// system's font would cut takes the font's semi-condensed face, keeping the
// layout's box. One-line captions that stand in a column (the same holder,
// font and aligned edge) take the narrow face together, so that a column
// never mixes two faces. A control that draws its own caption (a drawn
// button) says in its "captionFits" property whether the caption fits.
namespace TextFit {

// Applies the rule to the owner's controls from index `first` on, as they
// stand; run once those controls are built. Controls built later, in holders
// of their own, are condensed by a run from their first index.
void Condense(ControlOwner& owner, int first = 0);

// The controls of the owner whose text is cut even so, each as
// "name[index]: text": labels (a label that wraps its text measured at its
// width), check boxes, drawn captions and the tabs of a tab panel. With
// shownIn, only the controls that show within that widget.
QStringList Cut(const ControlOwner& owner, const QWidget* shownIn = nullptr);

} // namespace TextFit

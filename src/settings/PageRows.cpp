/*
 * Turns each kind of row into a Row of one control class with the kind's fixed height and its
 * chained setters, and every helper ends in Placed. Placed adds the tab order and, when At names a
 * holder, the holder and its page. Caption builds on Unit and Text on Words, each adding one
 * setter. Help and Note share SmallText, which gives a member of the lblSmallInfo array its font,
 * caption and index.
 */
#include "settings/PageRows.h"

#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/Separator.h"
#include "settings/CFCheckboxXPN.h"
#include "settings/CFPopupMenuXPN.h"
#include "settings/CFTextFieldXPN.h"
#include "ui/controls/TexturedButtonXPN.h"

namespace {

// Every member of lblSmallInfo has the one name and is told apart by index. The caller gives the
// height, because Help's text may run over several lines.
LayoutRow SmallText(const At& at, int index, int left, int top, int width, int height, const QString& text) {
    return Placed(at, Row<Label>(QStringLiteral("lblSmallInfo"), left, top, width, height)
                          .Font(QStringLiteral("SmallSystem"))
                          .Caption(text)
                          .Index(index));
}

} // namespace

// The tab order is always taken from at.order. A holder is added only when one is named, so an
// empty holder leaves the row on the page itself and at.page is not used.
LayoutRow Placed(const At& at, const LayoutRow& row) {
    LayoutRow placed = row.Tab(at.order);
    return at.holder.isEmpty() ? placed : placed.In(at.holder, at.page);
}

LayoutRow Box(const At& at, const QString& name, int left, int top, int width, const QString& caption,
              const Binding& binding) {
    // The CFCheckboxXPN carries its binding. Check's plain CheckBox gets none, so nothing is
    // stored for it.
    return Placed(at, Row<CFCheckboxXPN>(name, left, top, width, 18).Caption(caption).Bind(binding));
}

LayoutRow Check(const At& at, const QString& name, int left, int top, int width, const QString& caption) {
    return Placed(at, Row<CheckBox>(name, left, top, width, 18).Caption(caption));
}

LayoutRow Field(const At& at, const QString& name, int left, int top, int width, const Binding& binding,
                ControlMaker make) {
    // Without make, a plain CFTextFieldXPN is made. The height stays 22 whichever maker is used.
    return Placed(at, Row(make ? make : Make<CFTextFieldXPN>, name, left, top, width, 22).Bind(binding));
}

LayoutRow Menu(const At& at, const QString& name, int left, int top, int width, const Binding& binding) {
    return Placed(at, Row<CFPopupMenuXPN>(name, left, top, width, 20).Bind(binding));
}

LayoutRow Caption(const At& at, int index, int left, int top, int width, const QString& text,
                  Qt::Alignment align) {
    // Unit keeps the label's own alignment, and Caption replaces it, with AlignRight unless the
    // caller says otherwise.
    return Unit(at, index, left, top, width, text).Align(align);
}

// Every caption and unit label has the name lblBigInfo and is 16 pixels high; its index tells it
// apart from the others.
LayoutRow Unit(const At& at, int index, int left, int top, int width, const QString& text) {
    return Placed(at,
                  Row<Label>(QStringLiteral("lblBigInfo"), left, top, width, 16).Caption(text).Index(index));
}

LayoutRow Help(const At& at, int index, int left, int top, int width, int height, const QString& text) {
    // Help wraps over the height it is given, while Note is fixed at 13 pixels.
    return SmallText(at, index, left, top, width, height, text).Multiline();
}

LayoutRow Note(const At& at, int index, int left, int top, int width, const QString& text) {
    return SmallText(at, index, left, top, width, 13, text);
}

LayoutRow Rule(const At& at, const QString& name, int index, int left, int top, int width) {
    // A Separator 2 pixels high; the index sets it apart from others of the same name.
    return Placed(at, Row<Separator>(name, left, top, width, 2).Index(index));
}

LayoutRow Text(const At& at, const QString& name, int left, int top, int width, int height,
               const QString& font, Qt::Alignment align, const QString& text) {
    // Text is Words with the colour set to black afterwards; the font and alignment still come
    // from Words.
    return Words(at, name, left, top, width, height, font, align, text).Color(Qt::black);
}

LayoutRow Words(const At& at, const QString& name, int left, int top, int width, int height,
                const QString& font, Qt::Alignment align, const QString& text) {
    return Placed(at, Row<Label>(name, left, top, width, height).Font(font).Caption(text).Align(align));
}

LayoutRow Push(const At& at, const QString& name, int left, int top, int width, const QString& caption) {
    // Push makes a 20-pixel PushButton, and Button makes a 23-pixel TexturedButtonXPN.
    return Placed(at, Row<PushButton>(name, left, top, width, 20).Caption(caption));
}

LayoutRow Button(const At& at, const QString& name, int left, int top, int width, const QString& caption) {
    return Placed(at, Row<TexturedButtonXPN>(name, left, top, width, 23).Caption(caption));
}

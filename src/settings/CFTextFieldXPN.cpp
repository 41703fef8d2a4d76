#include "settings/CFTextFieldXPN.h"

#include "settings/BoundPreference.h"

#include <QKeyEvent>
#include <QValidator>
#include <algorithm>
#include <limits>

// Refuses an edit of the user's that would make the text longer than the
// limit, or than the text was before the edit when it was longer already.
// Texts the program sets are never refused, and so never cut.
class CFTextFieldXPN::TypingLimit final : public QValidator {
public:
    explicit TypingLimit(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int& /*position*/) const override {
        const bool tooLong =
            lengthBefore >= 0 && limit > 0 && input.size() > std::max<qsizetype>(limit, lengthBefore);
        return tooLong ? Invalid : Acceptable;
    }
    int limit = 0;
    // The text's length before the user's edit in progress; -1 outside one.
    qsizetype lengthBefore = -1;
};

CFTextFieldXPN::CFTextFieldXPN(QWidget* parent) : TextFieldUndo(parent), mTyping(new TypingLimit(this)) {
    setValidator(mTyping);
    // The entry's own limit would cut what a load shows.
    setMaxLength(std::numeric_limits<int>::max());
}

int CFTextFieldXPN::LimitText() const {
    return mTyping->limit;
}

void CFTextFieldXPN::SetLimitText(int limit) {
    mTyping->limit = std::max(limit, 0);
}

template <class Edit> void CFTextFieldXPN::Typed(Edit edit) {
    mTyping->lengthBefore = text().size();
    edit();
    mTyping->lengthBefore = -1;
}

void CFTextFieldXPN::keyPressEvent(QKeyEvent* event) {
    // Undo puts back a text the field showed before; it is not typed.
    if (event->matches(QKeySequence::Undo))
        TextFieldUndo::keyPressEvent(event);
    else
        Typed([&] { TextFieldUndo::keyPressEvent(event); });
}

void CFTextFieldXPN::inputMethodEvent(QInputMethodEvent* event) {
    Typed([&] { TextFieldUndo::inputMethodEvent(event); });
}

void CFTextFieldXPN::dropEvent(QDropEvent* event) {
    Typed([&] { TextFieldUndo::dropEvent(event); });
}

void CFTextFieldXPN::SetSelText(const QString& text) {
    Typed([&] { TextFieldUndo::SetSelText(text); });
}

void CFTextFieldXPN::SaveValueToSystem() {
    const bool percent = binding.TypeIsNumeric && binding.NumericIsFloatPercent;
    if (const auto value = BoundPreference::EntryValue(text(), binding.TypeIsNumeric, percent))
        BoundPreference::Write(binding, *value);
}

void CFTextFieldXPN::LoadSystemValue() {
    const bool percent = binding.TypeIsNumeric && binding.NumericIsFloatPercent;
    setText(
        BoundPreference::EntryText(BoundPreference::Read(binding), binding.DefaultValue.toString(), percent));
}

void CFTextFieldXPN::LoadDefaultValue() {
    setText(binding.DefaultValue.toString());
}

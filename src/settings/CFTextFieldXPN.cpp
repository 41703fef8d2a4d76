#include "settings/CFTextFieldXPN.h"

#include "settings/BoundPreference.h"

#include <QKeyEvent>
#include <QValidator>
#include <algorithm>
#include <limits>

namespace {
qsizetype NonDigits(const QString& text) {
    return std::count_if(text.begin(), text.end(), [](QChar c) { return c < u'0' || c > u'9'; });
}
} // namespace

// Refuses an edit of the user's that would make the text longer than the
// limit, or than the text was before the edit when it was longer already,
// and, with a digit mask, one that adds anything but digits. Texts the program
// sets are never refused, and so never cut.
class CFTextFieldXPN::TypingLimit final : public QValidator {
public:
    explicit TypingLimit(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int& /*position*/) const override {
        if (lengthBefore < 0)
            return Acceptable;
        const bool tooLong = limit > 0 && input.size() > std::max<qsizetype>(limit, lengthBefore);
        const bool notDigits = !mask.isEmpty() && NonDigits(input) > nonDigitsBefore;
        return tooLong || notDigits ? Invalid : Acceptable;
    }
    int limit = 0;
    QString mask;
    // The text's length and its characters that are no digits before the
    // user's edit in progress; -1 outside one.
    qsizetype lengthBefore = -1;
    qsizetype nonDigitsBefore = -1;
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

QString CFTextFieldXPN::Mask() const {
    return mTyping->mask;
}

void CFTextFieldXPN::SetMask(const QString& mask) {
    mTyping->mask = mask;
}

template <class Edit> void CFTextFieldXPN::Typed(Edit edit) {
    mTyping->lengthBefore = text().size();
    mTyping->nonDigitsBefore = NonDigits(text());
    edit();
    mTyping->lengthBefore = -1;
    mTyping->nonDigitsBefore = -1;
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

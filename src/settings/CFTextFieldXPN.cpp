#include "settings/CFTextFieldXPN.h"

#include "settings/BoundPreference.h"

#include <QKeyEvent>
#include <QValidator>
#include <algorithm>
#include <limits>

// Refuses an edit of the user's that would make the text longer than the
// limit (or than the text was before the edit, when it was longer already),
// or that brings in a character the mask does not allow: with a mask of
// digit places ("#"), anything but a digit. Texts the program sets are never
// refused, and so never cut or changed.
class CFTextFieldXPN::TypingLimit final : public QValidator {
public:
    explicit TypingLimit(QObject* parent) : QValidator(parent) {}
    State validate(QString& input, int& /*position*/) const override {
        if (!typing)
            return Acceptable;
        const bool tooLong = limit > 0 && input.size() > std::max<qsizetype>(limit, before.size());
        const bool foreign = digitsOnly && NonDigits(input) > NonDigits(before);
        return tooLong || foreign ? Invalid : Acceptable;
    }
    static qsizetype NonDigits(const QString& text) {
        return std::count_if(text.begin(), text.end(), [](QChar c) { return c < u'0' || c > u'9'; });
    }
    int limit = 0;
    bool digitsOnly = false;
    // The text before the user's edit in progress.
    bool typing = false;
    QString before;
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
    return mMask;
}

void CFTextFieldXPN::SetMask(const QString& mask) {
    mMask = mask;
    mTyping->digitsOnly = !mask.isEmpty() && mask.count(QLatin1Char('#')) == mask.size();
}

template <class Edit> void CFTextFieldXPN::Typed(Edit edit) {
    mTyping->typing = true;
    mTyping->before = text();
    edit();
    mTyping->typing = false;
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

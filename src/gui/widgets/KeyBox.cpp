#include "KeyBox.h"

#include <QFocusEvent>
#include <QValidator>

namespace talvane {

namespace {

// Refuses typing or pasting that would grow the text past the limit. A text
// already longer (assigned by the program) may still shrink.
class TypingLimit : public QValidator {
public:
    explicit TypingLimit(KeyBox* box) : QValidator(box), m_box(box) {}

    State validate(QString& input, int&) const override {
        if (m_box->isAssigning())
            return Acceptable;
        const int limit = std::max<int>(KeyBox::kTypingLimit, m_box->acceptedLength());
        return input.size() > limit ? Invalid : Acceptable;
    }

private:
    KeyBox* m_box;
};

} // namespace

KeyBox::KeyBox(QWidget* parent) : QLineEdit(parent) {
    setValidator(new TypingLimit(this));
    setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    setFont(bold);
    // Connected first, so the length is current before anyone else reacts.
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_acceptedLength = int(text.size()); });
}

void KeyBox::assign(const QString& text) {
    m_assigning = true;
    setText(text);
    m_assigning = false;
}

void KeyBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    setSelection(0, int(text().size()));
    // A click that brings the focus keeps the whole-text selection, so typing
    // replaces the key; later clicks place the caret as usual.
    m_selectOnRelease = event->reason() == Qt::MouseFocusReason;
}

void KeyBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (m_selectOnRelease && !hasSelectedText())
        setSelection(0, int(text().size()));
    m_selectOnRelease = false;
}

} // namespace talvane

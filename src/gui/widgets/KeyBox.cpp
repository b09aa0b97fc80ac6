#include "KeyBox.h"

#include "ProblemMark.h"

#include <QFocusEvent>
#include <QPainter>
#include <QValidator>

#include <algorithm>

namespace talvane {

namespace {

qsizetype controlCharacters(const QString& text) {
    return std::count_if(text.begin(), text.end(),
                         [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
}

// Refuses typing or pasting that would grow the text past the limit or bring
// in a control character such as a line break. A text the program assigned
// that is already longer, or holds one, may still shrink.
class TypingLimit : public QValidator {
public:
    explicit TypingLimit(KeyBox* box) : QValidator(box), m_box(box) {}

    State validate(QString& input, int&) const override {
        if (m_box->isAssigning())
            return Acceptable;
        const QString& before = m_box->acceptedText();
        if (input.size() > std::max<qsizetype>(KeyBox::kTypingLimit, before.size()))
            return Invalid;
        return controlCharacters(input) > controlCharacters(before) ? Invalid : Acceptable;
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
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { m_acceptedText = text; });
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

void KeyBox::setHints(const QString& text, bool problem) {
    if (toolTip() != text) {
        setToolTip(text);
        setAccessibleDescription(text);
    }
    if (m_problem != problem) {
        m_problem = problem;
        update();
    }
}

void KeyBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (m_problem)
        paintProblemMark();
}

void KeyBox::paintProblemMark() {
    QPainter painter(this);
    const QRectF box = rect();
    problemmark::paintFrame(painter, box, palette());
    const qreal size = problemmark::badgeSize(box.height());
    // In the top right corner, where the centred text reaches last.
    const QRectF badge(box.right() - size, box.top(), size, size);
    problemmark::paintBadge(painter, badge, palette().color(QPalette::Base));
}

} // namespace talvane

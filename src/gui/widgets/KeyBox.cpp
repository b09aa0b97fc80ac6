#include "KeyBox.h"

#include "KeyBoxAccessible.h"
#include "PlainText.h"
#include "ProblemMark.h"
#include "core/keyboard/KeyEntry.h"
#include "gui/system/SystemLayoutReader.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QToolTip>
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
        if (m_box->isAssigning() || m_box->isEnteringName())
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
    installKeyBoxAccessibility();
    setValidator(new TypingLimit(this));
    setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    setFont(bold);
    // Connected first, so the length is current before anyone else reacts.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { m_acceptedText = text; });
}

// Key names are plain ASCII: no input method composes into the box, so a
// dead key arrives as a key press of its own (and writes its key's name)
// instead of waiting to put an accent on the next letter.
QVariant KeyBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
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

// A click on the problem badge opens the box's menu, with the fix first,
// and places no caret: the text stays as it is.
void KeyBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && badgeRect().contains(event->position().toPoint())) {
        m_badgePressed = true;
        event->accept();
        const QPoint at = badgeRect().bottomLeft();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, mapToGlobal(at), event->modifiers());
        m_menuFromBadge = true;
        QCoreApplication::sendEvent(this, &request);
        m_menuFromBadge = false;
        return;
    }
    m_badgePressed = false;
    QLineEdit::mousePressEvent(event);
}

void KeyBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // A quick second click on the badge opens the menu again instead of selecting a word.
    if (event->button() == Qt::LeftButton && badgeRect().contains(event->position().toPoint())) {
        mousePressEvent(event);
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

void KeyBox::mouseReleaseEvent(QMouseEvent* event) {
    if (m_badgePressed) {
        m_badgePressed = false;
        m_selectOnRelease = false;
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (m_selectOnRelease && !hasSelectedText())
        setSelection(0, int(text().size()));
    m_selectOnRelease = false;
}

void KeyBox::enterKeyName(const QString& name) {
    m_keyName = name;
    m_enteringName = true;
    selectAll();
    insert(name);
    m_enteringName = false;
    setSelection(0, int(text().size()));
    emit keyNameEntered(name);
}

void KeyBox::keyPressEvent(QKeyEvent* event) {
    // Qt's X11 platform delivers Shift+F10 as a plain key press, so the box
    // opens its menu itself.
    if (event->key() == Qt::Key_F10 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        openMenuFromKeyboard(event->modifiers());
        event->accept();
        return;
    }
    const QString name = nameOfPress(*event);
    if (name.isEmpty()) {
        if (const std::optional<layouts::PlaceWrite> write = layoutPress(*event)) {
            if (!event->isAutoRepeat()) {
                m_whyNothing = write->whyNothing;
                if (!write->name.isEmpty())
                    enterKeyName(write->name);
                else
                    QToolTip::showText(mapToGlobal(rect().bottomLeft()), plainToolTip(m_whyNothing), this);
            }
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    m_whyNothing.clear();
    // A held key writes its name once.
    if (!event->isAutoRepeat())
        enterKeyName(name);
    event->accept();
}

// The name a press writes, or an empty text when the box edits as usual.
QString KeyBox::nameOfPress(const QKeyEvent& event) const {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    // Shift+Insert pastes and Shift+Delete cuts, as in every text box.
    if (event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut))
        return {};
    if (!awaitsKey())
        return {};
    if (event.key() == Qt::Key_Delete && !text().isEmpty())
        return {};
    return talvane::keyboard::pressedKeyName(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}

// A key whose character the game cannot read (ü, é) or a dead key, pressed
// where a key replaces the text: the name the folder's engine gives the key
// on the player's layout, or why none can be bound to it. Printable ASCII
// types as usual, since key names are spelled with it. Nothing where the
// layout is not known.
std::optional<layouts::PlaceWrite> KeyBox::layoutPress(const QKeyEvent& event) const {
    if (!m_keyMap || !m_keyMap->keyboard().speaks() ||
        (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) || !awaitsKey())
        return std::nullopt;
    const bool dead = event.key() >= Qt::Key_Dead_Grave && event.key() <= Qt::Key_Dead_Longsolidusoverlay;
    const QString typed = event.text();
    const bool unreadable = !typed.isEmpty() && typed.at(0).unicode() >= 0x80;
    if (!dead && !unreadable)
        return std::nullopt;
    const int place = placeOfKeyEvent(event);
    if (place < 0)
        return std::nullopt;
    return layouts::placeWrite(place, m_keyMap->keyboard());
}

// Empty or wholly selected: a key replaces the text. With the caret inside a
// text the player is editing it, and the arrows, Home and End move the caret.
bool KeyBox::awaitsKey() const {
    return text().isEmpty() || (selectionStart() == 0 && selectedText().size() == text().size());
}

void KeyBox::openMenuFromKeyboard(Qt::KeyboardModifiers modifiers) {
    const QPoint at = cursorRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, mapToGlobal(at), modifiers);
    QCoreApplication::sendEvent(this, &request);
}

void KeyBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setObjectName(QStringLiteral("keyBoxMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* fix = nullptr;
    if (!m_suggestion.isEmpty()) {
        fix = new QAction(suggestionText(), menu);
        fix->setObjectName(QStringLiteral("useSuggestionItem"));
        connect(fix, &QAction::triggered, this, &KeyBox::useSuggestion);
        QAction* first = menu->actions().value(0);
        menu->insertAction(first, fix);
        menu->insertSeparator(first);
    }
    addKeyNameMenu(menu);
    menu->popup(event->globalPos());
    // Opened from the keyboard or the badge, Enter takes the fix at once.
    if (fix && (event->reason() == QContextMenuEvent::Keyboard || m_menuFromBadge))
        menu->setActiveAction(fix);
}

QString KeyBox::suggestionText() const {
    //: The fix a key box offers in its menu; %1 is the game's name for the key it writes.
    return m_suggestion.isEmpty() ? QString() : tr("Use %1").arg(m_suggestion);
}

void KeyBox::useSuggestion() {
    if (m_suggestion.isEmpty())
        return;
    const QString name = m_suggestion; // writing the name brings new hints
    enterKeyName(name);
}

// The names no key press gives, each action named for the name it writes.
void KeyBox::addKeyNameMenu(QMenu* menu) {
    menu->addSeparator();
    QMenu* names = menu->addMenu(tr("Mouse and modifier keys"));
    names->setObjectName(QStringLiteral("keyNameMenu"));
    for (const keyboard::MenuKeyName& key : keyboard::kMenuKeyNames) {
        const QString name = QString::fromLatin1(key.name);
        QAction* action = names->addAction(keyboard::menuLabel(key));
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, name] { enterKeyName(name); });
    }
    names->addSeparator();
    QAction* clear = names->addAction(tr("Clear"));
    clear->setObjectName(QStringLiteral("clearItem"));
    clear->setEnabled(!text().isEmpty());
    connect(clear, &QAction::triggered, this, [this] {
        selectAll();
        del();
    });
}

void KeyBox::setHints(const QString& text, bool problem, const QString& suggestion) {
    if (accessibleDescription() != text) {
        setToolTip(plainToolTip(text));
        setAccessibleDescription(text);
    }
    m_suggestion = suggestion;
    if (m_problem != problem) {
        m_problem = problem;
        update();
    }
}

// In the top right corner, where the centred text reaches last.
QRectF KeyBox::badgeArea() const {
    const QRectF box = rect();
    const qreal size = problemmark::badgeSize(box.height());
    return {box.right() - size, box.top(), size, size};
}

QRect KeyBox::badgeRect() const {
    return m_problem ? badgeArea().toAlignedRect() : QRect();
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
    problemmark::paintBadge(painter, badgeArea(), palette().color(QPalette::Base));
}

} // namespace talvane

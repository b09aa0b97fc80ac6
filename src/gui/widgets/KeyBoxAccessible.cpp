/*
 * Lets assistive technology read and edit a key box. installKeyBoxAccessibility registers a
 * factory with Qt; when an interface is wanted for a KeyBox, the factory wraps the box in an
 * adapter. The adapter keeps no text, selection or suggestion of its own: it asks the box at each
 * call, so its answers follow the box's present state. Edits go through the line edit's own
 * selection and insert functions, and the suggested fix is matched by a name built from the
 * current suggestion.
 */
#include "KeyBoxAccessible.h"

#include "KeyBox.h"

#include <QAccessibleWidget>
#include <QFontMetrics>

namespace talvane {

namespace {

// Qt's own interface for line edits cannot be extended from outside, so the
// key box has its own: the text and editing interfaces a screen reader uses
// on a line edit, plus the fix as an action.
class KeyBoxAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit KeyBoxAccessible(KeyBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    KeyBox* box() const { return static_cast<KeyBox*>(widget()); }

    // Qt reaches the text interfaces through this cast alone. Each base class sits at its own
    // address within the object, so the pointer must be converted to the right base before it
    // becomes a void pointer.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        // Inserting over a full selection replaces the text as an edit that can be undone; the
        // line edit's setText would clear its undo history.
        box()->selectAll();
        box()->insert(text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (box()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        state.selectableText = true;
        return state;
    }

    // The fix, after the widget's own actions. As with Qt's own actions, its
    // name stays the same in every language ("Use kp_end"); screen readers
    // show the localized name, the text of the box's menu entry.
    QString fixAction() const {
        const QString& suggestion = box()->suggestion();
        return suggestion.isEmpty() ? QString() : QStringLiteral("Use %1").arg(suggestion);
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (const QString fix = fixAction(); !fix.isEmpty())
            names << fix;
        return names;
    }
    // Without a suggestion fixAction is empty, so an empty name has to be ruled out first or it
    // would count as the fix.
    bool isFix(const QString& name) const { return !name.isEmpty() && name == fixAction(); }
    QString localizedActionName(const QString& name) const override {
        return isFix(name) ? box()->suggestionText() : QAccessibleWidget::localizedActionName(name);
    }
    QString localizedActionDescription(const QString& name) const override {
        //: What the fix offered for a key box does; %1 is the game's name for the key.
        return isFix(name) ? KeyBox::tr("Writes %1 in the box").arg(box()->suggestion())
                           : QAccessibleWidget::localizedActionDescription(name);
    }
    // The name is compared with the suggestion of this moment. If the list was read with "Use
    // kp_end" and the suggestion has changed since, the old name no longer matches and goes to the
    // base class.
    void doAction(const QString& name) override {
        if (isFix(name))
            box()->useSuggestion();
        else
            QAccessibleWidget::doAction(name);
    }

    // QAccessibleTextInterface
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int offset) const override {
        // The text stands centred in the box, in one line.
        const QFontMetrics metrics(box()->font());
        const QString text = box()->text();
        const QRect area = box()->contentsRect();
        // With a contents area 100 wide starting at 0, the centre is 49; a text 40 wide then
        // starts at 29, and a character with 16 pixels of text before it stands at 45.
        const int left = area.center().x() - metrics.horizontalAdvance(text) / 2;
        const int x = left + metrics.horizontalAdvance(text.left(offset));
        // The offset just past the last character has no glyph to measure, so it gets a strip one
        // pixel wide, like a cursor.
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 1;
        const QRect local(x, area.center().y() - metrics.height() / 2, width, metrics.height());
        // Screen readers work in screen coordinates; only the corner needs mapping, the size
        // stays.
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    // A line edit has a single selection, number 0; other indexes are ignored here and in
    // setSelection.
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            box()->deselect();
    }
    // Moving the cursor makes the line edit scroll it into view, and also drops any selection.
    void scrollToSubstring(int start, int) override { box()->setCursorPosition(start); }
    void selection(int selectionIndex, int* start, int* end) const override {
        *start = *end = 0;
        // Both ends are already zero here, so a caller gets an empty range when nothing is
        // selected.
        if (selectionIndex != 0 || !box()->hasSelectedText())
            return;
        *start = box()->selectionStart();
        *end = box()->selectionEnd();
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    // The interface gives an end that is not included, the line edit wants a length: 2 to 5
    // selects three characters from position 2.
    void setSelection(int selectionIndex, int start, int end) override {
        if (selectionIndex == 0)
            box()->setSelection(start, end - start);
    }
    QString text(int start, int end) const override { return box()->text().mid(start, end - start); }

    // QAccessibleEditableTextInterface, as if the player typed it.
    void deleteText(int start, int end) override {
        box()->setSelection(start, end - start);
        box()->del();
    }
    void insertText(int offset, const QString& text) override {
        // Placing the cursor also clears the selection, which insert would otherwise replace.
        box()->setCursorPosition(offset);
        box()->insert(text);
    }
    void replaceText(int start, int end, const QString& text) override {
        // insert removes the selected range before it writes, so no separate deletion is needed.
        box()->setSelection(start, end - start);
        box()->insert(text);
    }
};

QAccessibleInterface* keyBoxFactory(const QString& className, QObject* object) {
    // The class name must match before the cast to KeyBox. A null result tells Qt to try its other
    // factories; an interface returned here belongs to Qt from then on.
    if (className == QLatin1String(KeyBox::staticMetaObject.className()) && object && object->isWidgetType())
        return new KeyBoxAccessible(static_cast<KeyBox*>(object));
    return nullptr;
}

} // namespace

void installKeyBoxAccessibility() {
    // The static's initializer runs at the first call only, however many boxes call this.
    static const bool installed = [] {
        QAccessible::installFactory(keyBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace talvane

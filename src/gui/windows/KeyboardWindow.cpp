/*
 * Builds the on-screen keyboard from the cap table and keeps its look in step with the key map and
 * the bound keys. One index runs through everything: cap i of the table is button i, mark i and
 * the number that keyClicked reports. Marks are remembered in two ways, by cap index and by key
 * name, and the shown state is worked out from both. When the map changes, showKeyMap refreshes
 * captions, spoken names, tooltips and marks together. Without a map, the labels and name lookups
 * use a default-constructed one.
 */
#include "gui/windows/KeyboardWindow.h"

#include "core/keyboard/CapTable.h"
#include "core/keyboard/KeyEntry.h"
#include "core/keyboard/LayoutCaps.h"
#include "gui/widgets/KeyCap.h"
#include "gui/widgets/PlainText.h"
#include "gui/windows/Twips.h"
#include "gui/windows/WindowSetup.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>

namespace talvane {

const QColor KeyboardWindow::kMarkColour(192, 0, 0);

namespace {

QPalette facePalette() {
    QPalette face = QApplication::palette();
    face.setColor(QPalette::Button, QColor(240, 240, 240));
    face.setColor(QPalette::ButtonText, Qt::black);
    face.setColor(QPalette::Light, Qt::white);
    face.setColor(QPalette::Shadow, QColor(105, 105, 105));
    return face;
}

// Each line of the tooltip is a sentence of its own; %1 is the game's name for the key.
QString capToolTip(const keyboard::CapWrite& write, bool targetAvailable) {
    // A cap that writes nothing has just its reason as tooltip, whether or not a key box is
    // waiting.
    if (write.name.isEmpty())
        return write.whyNothing;
    QStringList lines;
    lines << (targetAvailable
                  ? KeyboardWindow::tr("Click to put %1 into the key box you used last.").arg(write.name)
                  : KeyboardWindow::tr("Click a key box first; then a click here puts %1 into it.")
                        .arg(write.name));
    if (write.iortcwOnly)
        lines << KeyboardWindow::tr("Only iortcw knows %1; the original game says it isn't a valid key.")
                     .arg(write.name);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

KeyboardWindow::KeyboardWindow() {
    setUpWindow(this, "keyboardWindow", QString(), MinimiseButton::Yes);
    setFixedSize(tw(6030), tw(2010));
    placeOnScreen(this, QPoint(tw(9075), tw(915)));

    const QPalette face = facePalette();
    for (int i = 0; i < keyboard::kCapCount; ++i) {
        // Points become pixels at 96 to 72, and the added 0.5 makes the cut to int round to
        // nearest: 10 points are 13.33 pixels, which gives 13.
        const keyboard::Cap& key = keyboard::kCaps[i];
        // Small point sizes stay legible: never below 6 pixels.
        const int pixels = std::max(6, int(key.fontPoints * 96.0 / 72.0 + 0.5));
        auto* button = new KeyCap(QString::fromLatin1(key.caption), pixels, this);
        button->setObjectName(QStringLiteral("key%1").arg(i));
        button->setPalette(face);
        button->setFocusPolicy(Qt::TabFocus);
        button->setGeometry(twRect(key.left, key.top, key.width, key.height));
        button->setAccessibleName(keyboard::accessibleName(key));
        // The name is looked up at click time, so a key map set after construction counts here
        // too.
        connect(button, &QPushButton::clicked, this, [this, i] {
            if (!capWrite(i).name.isEmpty())
                emit keyClicked(i);
        });
        // Both lists grow in step and must reach kCapCount entries before showKeyMap runs, as it
        // indexes them by cap.
        m_buttons << button;
        m_marked << false;
    }
    // The up arrow stands above the taller down arrow where the two overlap.
    m_buttons[keyboard::capOfExactName(QStringLiteral("uparrow"))]->raise();
    translateTexts(this, [this] {
        setWindowTitle(tr("KeyBoard"));
        showKeyMap(); // the caps' names and tooltips
        // showMark skips a cap whose state is unchanged, so a new language reaches the
        // descriptions only through this loop.
        for (int i = 0; i < keyboard::kCapCount; ++i)
            m_buttons[i]->setAccessibleDescription(markDescription(m_marked[i]));
    });
}

QString KeyboardWindow::markDescription(bool marked) {
    //: Said of a key of the on-screen keyboard that a key box binds.
    return marked ? tr("bound") : QString();
}

// The index is recorded even if a name already marks the cap, so the mark stays when a layout
// change moves that name elsewhere.
void KeyboardWindow::mark(int index) {
    if (!m_capsMarked.contains(index))
        m_capsMarked << index;
    showMark(index, true);
}

// A name marked before changes nothing: every keystroke names its key.
void KeyboardWindow::markName(const QString& name) {
    if (m_namesMarked.contains(name))
        return;
    // Kept even when no cap has the name now: showMarks looks it up again under the next map.
    m_namesMarked << name;
    const layouts::KeyMap us;
    if (const int index = keyboard::capOfName(name, m_keyMap ? *m_keyMap : us); index >= 0)
        showMark(index, true);
}

void KeyboardWindow::showMark(int index, bool marked) {
    // The exchange stores the new state and yields the old one; when they are equal, the palette
    // and description are left alone.
    if (std::exchange(m_marked[index], marked) == marked)
        return;
    QPushButton* button = m_buttons[index];
    QPalette palette = facePalette();
    if (marked) {
        palette = button->palette();
        palette.setColor(QPalette::Button, kMarkColour);
        palette.setColor(QPalette::ButtonText, Qt::white);
    }
    button->setPalette(palette);
    button->setAccessibleDescription(markDescription(marked));
}

// The full result is gathered before any button is touched. If a name moves from cap 20 to cap 21,
// showMark repaints those two and returns early for the rest.
void KeyboardWindow::showMarks() {
    const layouts::KeyMap us;
    QList<bool> marked(keyboard::kCapCount, false);
    for (const int index : std::as_const(m_capsMarked))
        marked[index] = true;
    for (const QString& name : std::as_const(m_namesMarked))
        if (const int index = keyboard::capOfName(name, m_keyMap ? *m_keyMap : us); index >= 0)
            marked[index] = true;
    for (int i = 0; i < keyboard::kCapCount; ++i)
        showMark(i, marked[i]);
}

void KeyboardWindow::setTargetAvailable(bool available) {
    // Remembered so that showKeyMap can rebuild the tooltips without being told again.
    m_targetAvailable = available;
    for (int i = 0; i < keyboard::kCapCount; ++i)
        m_buttons[i]->setToolTip(plainToolTip(capToolTip(capWrite(i), available)));
}

keyboard::CapWrite KeyboardWindow::capWrite(int key) const {
    return m_keyMap ? keyboard::capWrite(key, *m_keyMap) : keyboard::capWrite(key);
}

void KeyboardWindow::setKeyMap(const layouts::KeyMap* keys) {
    // Only the pointer is kept: clicks read later edits to the map at once, but captions, tooltips
    // and marks wait for showKeyMap.
    m_keyMap = keys;
    showKeyMap();
}

void KeyboardWindow::showKeyMap() {
    const layouts::KeyMap us;
    for (int i = 0; i < keyboard::kCapCount; ++i) {
        const keyboard::Cap& key = keyboard::kCaps[i];
        const QString label = keyboard::layoutLabel(i, m_keyMap ? *m_keyMap : us);
        // The cast holds because the constructor puts nothing but KeyCap objects into the list.
        static_cast<KeyCap*>(m_buttons[i])
            ->setCaption(label.isEmpty() ? QString::fromLatin1(key.caption) : label);
        // A cap that carries a letter or symbol of the layout is spoken by it.
        m_buttons[i]->setAccessibleName(label.isEmpty() ? keyboard::accessibleName(key) : label);
    }
    // Passing the stored value back changes no state; it rewrites the tooltips, whose key names
    // depend on the map.
    setTargetAvailable(m_targetAvailable);
    showMarks();
}

bool KeyboardWindow::isMarked(int index) const {
    return m_marked.at(index);
}

void KeyboardWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    // Directly connected listeners run before Qt hides the window, since that happens after this
    // handler returns.
    emit closed();
}

} // namespace talvane

/*
 * Draws a tab control whose headers stand in fixed rows above a shared page area. TabControl owns
 * one button and one page per tab, at the same index in two lists, and setCurrentIndex is where
 * mouse, keyboard, shortcuts and screen readers meet to switch them. The keyboard focus belongs to
 * the control, not to the headers, so it tells the current header when to draw a focus mark. A
 * second part gives screen readers the headers' roles, selection and problem description, through
 * a factory that the constructors install.
 */
#include "TabControl.h"

#include "ProblemMark.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QShortcut>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace talvane {

namespace {

// Screen readers hear each header as a page tab, and which one is selected;
// its default action selects it.
class TabButtonAccessible : public QAccessibleWidget {
public:
    explicit TabButtonAccessible(TabButton* button) : QAccessibleWidget(button, QAccessible::PageTab) {}

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override {
        // click() emits pressed, the signal TabControl listens to, so this action selects the tab
        // just as the mouse does.
        if (action == pressAction())
            static_cast<TabButton*>(widget())->click();
    }

    QString text(QAccessible::Text t) const override {
        const auto* button = static_cast<TabButton*>(widget());
        if (t == QAccessible::Name)
            return button->text();
        // Built at each request, so the description follows both the problem mark and the
        // language.
        if (t == QAccessible::Description)
            return button->showsProblem() ? TabButton::problemDescription() : QString();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = static_cast<TabButton*>(widget())->isChecked();
        return s;
    }
};

// Headers and the control around them get different roles from the same factory; for other classes
// the null result leaves the choice to Qt.
QAccessibleInterface* tabAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("talvane::TabButton") && object->isWidgetType())
        return new TabButtonAccessible(static_cast<TabButton*>(object));
    if (className == QLatin1String("talvane::TabControl") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::PageTabList);
    return nullptr;
}

void installAccessibleFactory() {
    // installFactory returns nothing, so the comma expression supplies the value for the static,
    // whose initializer runs once.
    static const bool installed = (QAccessible::installFactory(tabAccessibleFactory), true);
    Q_UNUSED(installed);
}

// The state in the event says which flag changed, not its new value. The same event therefore
// serves the tab losing the selection and the one gaining it; call it after the button's checked
// state is set, since state() reads that.
void announceSelection(TabButton* tab) {
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(tab, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace

TabButton::TabButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
    installAccessibleFactory();
    setText(caption);
    setCheckable(true);
    setFocusPolicy(Qt::NoFocus);
}

void TabButton::nextCheckState() {
    // A click selects the tab (on press); its release must not unselect it again.
}

void TabButton::setFocusMark(bool on) {
    if (m_focusMark != on) {
        m_focusMark = on;
        update();
    }
}

void TabButton::setProblemMark(bool on) {
    if (m_problemMark == on)
        return;
    // The mark changes before the event goes out, so that a screen reader asking at once hears the
    // new description.
    m_problemMark = on;
    setToolTip(on ? problemDescription() : QString());
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    update();
}

void TabButton::changeEvent(QEvent* event) {
    // The tooltip holds translated text and must be replaced; without a mark there is none to
    // renew.
    if (event->type() == QEvent::LanguageChange && m_problemMark)
        setToolTip(problemDescription());
    QAbstractButton::changeEvent(event);
}

QString TabButton::problemDescription() {
    return tr("A box on this tab will not work as meant in the game.");
}

void TabButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTab option;
    option.initFrom(this);
    option.text = text();
    option.shape = QTabBar::RoundedNorth;
    option.position = QStyleOptionTab::Middle;
    option.selectedPosition = QStyleOptionTab::NotAdjacent;
    // The header never takes the focus itself, so the style's focus flag is cleared and then set
    // from the mark TabControl gives.
    option.state &= ~QStyle::State_HasFocus;
    if (isChecked())
        option.state |= QStyle::State_Selected;
    if (m_focusMark)
        option.state |= QStyle::State_HasFocus;
    if (m_problemMark) {
        // The style keeps the caption clear of the place a close button would take.
        // About as tall as the caption's letters.
        const int size = qRound(fontMetrics().height() * 0.8);
        // A font height of 15 pixels reserves a square of 12.
        option.rightButtonSize = QSize(size, size);
    }
    painter.drawControl(QStyle::CE_TabBarTab, option);
    if (m_problemMark)
        paintProblemMark(option);
}

void TabButton::paintProblemMark(const QStyleOptionTab& option) {
    QPainter painter(this);
    // The option must be the one the tab was drawn with: its reserved button size decides where
    // this place lies.
    const QRect place = style()->subElementRect(QStyle::SE_TabBarTabRightButton, &option, this);
    problemmark::paintBadge(painter, place);
}

TabControl::TabControl(int tabsPerRow, int rowHeight, QWidget* parent)
    : QWidget(parent), m_tabsPerRow(tabsPerRow), m_rowHeight(rowHeight) {
    installAccessibleFactory();
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Tabs")); // set again on a language change
    const auto cycle = [this](int step) {
        // Adding count() keeps the sum from going negative: with five tabs, one step back from tab
        // 0 gives (0 - 1 + 5) % 5 = 4. The check before it avoids a division by zero.
        if (count() > 0)
            setCurrentIndex((m_current + step + count()) % count());
    };
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    // The shortcut also works while the focus is in a control on one of the pages.
    next->setContext(Qt::WidgetWithChildrenShortcut);
    connect(next, &QShortcut::activated, this, [cycle] { cycle(1); });
    // Qt reports Tab with Shift held as Backtab, so the sequence names that key.
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    previous->setContext(Qt::WidgetWithChildrenShortcut);
    connect(previous, &QShortcut::activated, this, [cycle] { cycle(-1); });
}

QWidget* TabControl::addTab(const QString& caption) {
    auto* button = new TabButton(caption, this);
    const int index = int(m_tabs.size());
    // The tab switches on pressed, not on release. The captured index stays right because new tabs
    // are added at the end.
    connect(button, &QAbstractButton::pressed, this, [this, index] {
        setCurrentIndex(index);
        setFocus(Qt::MouseFocusReason);
    });
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("page%1").arg(index + 1));
    page->hide();
    m_tabs << button;
    m_pages << page;
    // Another tab may start a new row, which moves every page down, so all tabs are laid out
    // again.
    layoutTabs();
    // While no tab is current the first one is selected, which shows its page and emits
    // currentChanged.
    if (m_current < 0)
        setCurrentIndex(0);
    return page;
}

void TabControl::setTabText(int index, const QString& caption) {
    // value() gives a null pointer for an index out of range, so such a call does nothing.
    if (TabButton* button = m_tabs.value(index)) {
        button->setText(caption);
        button->update();
    }
}

void TabControl::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(tr("Tabs"));
    QWidget::changeEvent(event);
}

void TabControl::setTabProblem(int index, bool problem) {
    if (TabButton* button = m_tabs.value(index))
        button->setProblemMark(problem);
}

void TabControl::setCurrentIndex(int index) {
    // Callers may pass an index one past either end: the arrow keys rely on this check to stop at
    // the first and last tab. Choosing the current tab again emits nothing.
    if (index < 0 || index >= count() || index == m_current)
        return;
    if (m_current >= 0) {
        m_tabs[m_current]->setChecked(false);
        m_pages[m_current]->hide();
        announceSelection(m_tabs[m_current]);
    }
    // The index changes before updateFocusMark, which reads it, and the signal comes last so that
    // listeners find the new page already shown.
    m_current = index;
    m_tabs[index]->setChecked(true);
    m_pages[index]->show();
    announceSelection(m_tabs[index]);
    updateFocusMark();
    emit currentChanged(index);
}

int TabControl::pageOffset() const {
    // Rounds up to whole rows: 7 tabs at 4 per row give (7 + 3) / 4 = 2 rows, 40 pixels at a row
    // height of 20. The number of tabs per row must not be zero.
    return ((count() + m_tabsPerRow - 1) / m_tabsPerRow) * m_rowHeight;
}

void TabControl::layoutTabs() {
    const int width = this->width() / m_tabsPerRow;
    for (int i = 0; i < count(); ++i) {
        // At 4 per row, tab 5 lands in row 1, column 1, both counted from zero.
        const int row = i / m_tabsPerRow;
        const int column = i % m_tabsPerRow;
        m_tabs[i]->setGeometry(column * width, row * m_rowHeight, width, m_rowHeight);
        m_pages[i]->setGeometry(0, pageOffset(), this->width(), height() - pageOffset());
    }
}

void TabControl::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The frame starts below the last header row, where the pages begin.
    frame.rect = rect().adjusted(0, pageOffset(), 0, 0);
    frame.shape = QTabBar::RoundedNorth;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

void TabControl::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // Up and Down step through the tabs in order, as Left and Right do; they don't jump a row.
        // Unlike the Ctrl+Tab shortcuts, none of these wraps round.
        setCurrentIndex(m_current - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        setCurrentIndex(m_current + 1);
        break;
    case Qt::Key_Home:
        setCurrentIndex(0);
        break;
    case Qt::Key_End:
        setCurrentIndex(count() - 1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TabControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    updateFocusMark();
}

void TabControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    updateFocusMark();
}

void TabControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutTabs();
}

void TabControl::updateFocusMark() {
    // Each header is told, so the mark leaves the old tab as it reaches the new one, and all lose
    // it when the control loses the focus.
    for (int i = 0; i < count(); ++i)
        m_tabs[i]->setFocusMark(hasFocus() && i == m_current);
}

} // namespace talvane

#include "gui/windows/MainWindow.h"

#include "core/commands/Catalogue.h"
#include "core/filenames/FileNames.h"
#include "core/game/SearchRoots.h"
#include "core/hints/BoxHints.h"
#include "core/hints/GameBindings.h"
#include "core/hints/KeysFromGame.h"
#include "core/keyboard/CapTable.h"
#include "core/keyboard/KeyEntry.h"
#include "core/keyboard/LayoutCaps.h"
#include "core/save/Save.h"
#include "core/save/SaveMessage.h"
#include "core/stores/GameFolderStore.h"
#include "core/stores/LanguageStore.h"
#include "core/stores/Settings.h"
#include "gui/Translations.h"
#include "gui/widgets/KeyBox.h"
#include "gui/widgets/TabControl.h"
#include "gui/windows/MessageBox.h"
#include "gui/windows/Twips.h"
#include "gui/windows/WindowSetup.h"
#include "talvane/version.h"

#include <QAccessible>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

namespace talvane {

namespace {

// How long the keys may take to be read before the window says why its boxes wait.
constexpr std::chrono::milliseconds kSlowFolderNotice{3000};

// Rows stand in columns of at most eight, in twips from the tab control's
// corner: a tab of up to eight rows has one column, the Global tab two.
constexpr int kRowsPerColumn = 8;
constexpr int kCaptionGap = 4; // pixels at least between a caption and its box
struct Column {
    int labelLeft, boxLeft;
};
constexpr Column kSingleColumn = {360, 3840};
constexpr Column kTwoColumns[] = {{360, 2280}, {3120, 4440}};
constexpr int kFirstRowTop = 1080;
constexpr int kRowStep = 480;

constexpr bool everyTabFits() {
    for (int tab = 0; tab < commands::kTabCount; ++tab)
        if (commands::boxCountOf(tab) > kRowsPerColumn * int(std::size(kTwoColumns)))
            return false;
    return true;
}
static_assert(everyTabFits(), "a tab holds at most two columns of rows");

Column columnOf(int tab, int row) {
    if (commands::boxCountOf(tab) <= kRowsPerColumn)
        return kSingleColumn;
    return kTwoColumns[row / kRowsPerColumn];
}

} // namespace

MainWindow::MainWindow(MainWindowModel& model)
    : m_model(model), m_keys(model.keys()), m_gameBindings(model.boundKeys()) {
    setUpWindow(this, "mainWindow", QStringLiteral("Talvane"), MinimiseButton::Yes);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(tw(6765), tw(5625));
    setCentralWidget(client);

    m_tabs = new TabControl(3, tw(295), client);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setGeometry(twRect(360, 120, 6015, 4935));
    for (int tab = 0; tab < commands::kTabCount; ++tab)
        m_tabs->addTab(QString());
    m_lastBoxOfTab.fill(-1, commands::kTabCount);
    buildRows();
    connect(m_tabs, &TabControl::currentChanged, this, [this] { emit keyTargetChanged(keyTarget() >= 0); });
    connect(&m_keys, &keys::KeySet::keyChanged, this, &MainWindow::showKey);
    connect(&m_keys, &keys::KeySet::keyNamed, this, &MainWindow::nameKey);
    connect(&model, &MainWindowModel::gameBindingsChanged, this, &MainWindow::showHints);
    // The player's layout changed: the hints speak of the keys as they are now.
    connect(&model, &MainWindowModel::keyMapChanged, this, &MainWindow::showHints);
    connect(&model, &MainWindowModel::clearingNoticeChanged, this, &MainWindow::showClearingNotice);
    connect(&model, &MainWindowModel::filledFromGame, this, [this](int filled) {
        showHints();
        showNoticeOf([filled] {
            return filled == 1 ? tr("1 box was filled from your game's key bindings. Save to keep it.")
                               : tr("%n boxes were filled from your game's key bindings. Save to keep them.",
                                    nullptr, filled);
        });
    });

    m_saveButton = new QPushButton(client);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_saveButton->setGeometry(twRect(2760, 5160, 1215, 375));
    m_saveButton->setAutoDefault(false);
    connect(m_saveButton, &QPushButton::clicked, this, &MainWindow::save);

    buildMenus();

    // The notice line: a status bar that is there only while it has something to say.
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setWordWrap(true);
    m_notice->setContentsMargins(tw(240), 0, tw(240), 0); // in line with the tab control
    statusBar()->setObjectName(QStringLiteral("noticeBar"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(m_notice, 1);
    m_notice->hide();
    statusBar()->hide();

    // Focus runs from the tab control through the boxes in catalogue order to Save.
    QWidget* previous = m_tabs;
    for (KeyBox* box : m_boxes) {
        setTabOrder(previous, box);
        previous = box;
    }
    setTabOrder(previous, m_saveButton);
    m_tabs->setFocus();

    // The menu bar's height comes from its texts.
    translateTexts(this, [this] { setTexts(); });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    placeCentred(this);
}

void MainWindow::setTexts() {
    for (int tab = 0; tab < commands::kTabCount; ++tab)
        m_tabs->setTabText(tab, commands::tabCaption(tab));
    for (int index = 0; index < commands::kBoxCount; ++index) {
        QLabel* label = m_captions[index];
        label->setText(commands::boxCaption(index));
        // A caption wider than its column (another language) is widened when the
        // window makes room for its texts, moving the boxes over rather than under it.
        const int tab = commands::kCatalogue[index].tab;
        const Column column = columnOf(tab, index - commands::firstBoxOf(tab));
        const int room = tw(column.boxLeft) - tw(column.labelLeft) - kCaptionGap;
        label->resize(std::min(label->sizeHint().width(), room), label->height());
        m_boxes[index]->setAccessibleName(label->text());
    }
    m_saveButton->setText(tr("Save"));
    m_optionsMenu->setTitle(tr("Options"));
    m_setGameFolderItem->setText(tr("Set RTCW Dir..."));
    m_showKeyboardItem->setText(tr("Show Keyboard"));
    //: The Options menu's entry that lists the languages, each in its own language.
    m_languageMenu->setTitle(tr("Language"));
    if (QAction* current = languageItem(currentLanguage()))
        current->setChecked(true);
    m_helpMenu->setTitle(tr("Help"));
    m_helpItem->setText(tr("Help..."));
    m_aboutItem->setText(tr("About..."));
    if (m_noticeText) {
        const bool waiting = m_waitNoticeShown;
        showNoticeOf(m_noticeText);
        m_waitNoticeShown = waiting;
    }
    if (m_keysLoaded) // until then the boxes are empty and have none
        showHints();
}

void MainWindow::buildRows() {
    const int pageTop = m_tabs->pageOffset();
    for (int index = 0; index < commands::kBoxCount; ++index) {
        const int tab = commands::kCatalogue[index].tab;
        const int row = index - commands::firstBoxOf(tab);
        const Column column = columnOf(tab, row);
        const int top = tw(kFirstRowTop + (row % kRowsPerColumn) * kRowStep) - pageTop;
        QWidget* page = m_tabs->page(tab);

        auto* label = new QLabel(page);
        label->setObjectName(QStringLiteral("caption%1").arg(index + 1));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setGeometry(tw(column.labelLeft), top, 0, tw(285)); // as wide as its text: see setTexts()
        m_captions << label;

        auto* box = new KeyBox(page);
        box->setKeyMap(&m_model.keyMap());
        box->setObjectName(QStringLiteral("keyBox%1").arg(index + 1));
        box->setGeometry(tw(column.boxLeft), top, tw(735), tw(285));
        label->setBuddy(box);
        connect(box, &QLineEdit::textChanged, this, [this, box, index](const QString& text) {
            if (m_showingKey)
                return;
            playerEdited();
            m_keys.changeKey(index, text,
                             box->isEnteringName() ? keys::KeySet::Translation::None
                                                   : keys::KeySet::Translation::Keypad);
            // Once the change and the nested one it may cause are through: a
            // key in one box can change what another box's hint says.
            showHints();
        });
        box->installEventFilter(this);
        m_boxes << box;
    }
}

void MainWindow::buildMenus() {
    m_optionsMenu = menuBar()->addMenu(QString());
    m_optionsMenu->setObjectName(QStringLiteral("optionsMenu"));
    m_setGameFolderItem = m_optionsMenu->addAction(QString());
    m_setGameFolderItem->setObjectName(QStringLiteral("setGameFolderItem"));
    connect(m_setGameFolderItem, &QAction::triggered, this, &MainWindow::chooseGameFolder);
    // Opens and closes the keyboard window; its check mark shows whether it is open.
    m_showKeyboardItem = m_optionsMenu->addAction(QString());
    m_showKeyboardItem->setObjectName(QStringLiteral("showKeyboardItem"));
    m_showKeyboardItem->setCheckable(true);
    connect(m_showKeyboardItem, &QAction::triggered, this, [this](bool open) {
        if (open)
            emit keyboardWanted();
        else
            emit keyboardUnwanted();
    });
    // Each language by its own name, the one spoken now checked.
    m_languageMenu = m_optionsMenu->addMenu(QString());
    m_languageMenu->setObjectName(QStringLiteral("languageMenu"));
    auto* languages = new QActionGroup(m_languageMenu);
    for (const Language& language : kLanguages) {
        QAction* item = m_languageMenu->addAction(QString::fromUtf8(language.name));
        item->setObjectName(QStringLiteral("languageItem_") + QLatin1String(language.code));
        item->setData(QString::fromLatin1(language.code));
        item->setCheckable(true);
        languages->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, code = QString::fromLatin1(language.code)] { chooseLanguage(code); });
    }

    m_helpMenu = menuBar()->addMenu(QString());
    m_helpMenu->setObjectName(QStringLiteral("helpMenu"));
    m_helpItem = m_helpMenu->addAction(QString());
    m_helpItem->setObjectName(QStringLiteral("helpItem"));
    connect(m_helpItem, &QAction::triggered, this, &MainWindow::helpRequested);
    m_aboutItem = m_helpMenu->addAction(QString());
    m_aboutItem->setObjectName(QStringLiteral("aboutItem"));
    connect(m_aboutItem, &QAction::triggered, this, &MainWindow::aboutRequested);
}

QAction* MainWindow::languageItem(const QString& language) const {
    for (QAction* item : m_languageMenu->actions())
        if (item->data().toString() == language)
            return item;
    return nullptr;
}

void MainWindow::chooseLanguage(const QString& language) {
    const long stored = stores::language::store(language);
    installTranslations(QLocale(language));
    // Every window sets its texts again now, not when the events come round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The run speaks it either way; the player learns that the next start will not.
    if (stored != platform::kErrorSuccess)
        showNoticeOf([] {
            //: %1 is where the choice is stored: a registry key or a file.
            return tr("Talvane could not remember the language for the next start: %1 cannot be written.")
                .arg(QDir::toNativeSeparators(stores::language::location()));
        });
}

void MainWindow::startUp() {
    setWindowTitle(QStringLiteral("Talvane ") + QString::fromLatin1(kVersionText));
    readGameFolder();
    // The window is there at once; its keys come from the settings file on
    // the folder's own thread. Until they are in, nothing may change them: a
    // Save would store empty boxes over the player's keys, and the keys
    // arriving would overwrite what was typed meanwhile.
    enableKeys(false);
    m_model.readStoredSettings([this](const MainWindowModel::StoredSettings& stored) { loadKeys(stored); });
    QTimer::singleShot(kSlowFolderNotice, this, [this] {
        if (m_keysLoaded)
            return;
        showNoticeOf([this] {
            return tr("Your keys are still being read: the folder %1 does not answer yet.")
                .arg(m_model.gameFolderShown());
        });
        m_waitNoticeShown = true;
    });
}

void MainWindow::loadKeys(const MainWindowModel::StoredSettings& stored) {
    // Said once: the boxes then start empty, and the file is left as it is.
    if (!stored.readable.ok())
        //: %1 is the settings file, %2 why it could not be read ("access was denied").
        showMessage(
            tr("Keys not loaded\n\n%1 could not be read: %2. Talvane leaves it as it is.")
                .arg(QDir::toNativeSeparators(platform::nativePath(stored.file)), stored.readable.reason));
    m_model.loadStoredKeys(stored);
    m_keysLoaded = true;
    // The wait is over; a clearing notice that came meanwhile is said again.
    if (m_waitNoticeShown)
        showClearingNotice();
    m_model.fillFromGame();
    showHints();
    if (stored.keyboardShown) {
        m_showKeyboardItem->setChecked(true);
        emit keyboardWanted();
    }
    m_model.startEditing();
    enableKeys(true);
    emit storedKeysLoaded();
}

void MainWindow::enableKeys(bool enabled) {
    for (KeyBox* box : m_boxes)
        box->setEnabled(enabled);
    m_saveButton->setEnabled(enabled);
}

void MainWindow::readGameFolder() {
    const QString stored = stores::gamefolder::readGamePath();
    if (!stored.isEmpty()) {
        m_keys.setStartFolder(stored);
        return;
    }
    m_keys.setStartFolder(std::nullopt);
    emit gameFolderWanted();
    hide();
    m_hiddenAtStart = true;
    showMessage(tr("Please Select RTCW Directory"));
}

void MainWindow::showNotice(const QString& text) {
    showNoticeOf(text.isEmpty() ? std::function<QString()>() : [text] { return text; });
}

void MainWindow::showNoticeOf(std::function<QString()> make) {
    m_waitNoticeShown = false;
    m_noticeText = std::move(make);
    const QString text = m_noticeText ? m_noticeText() : QString();
    if (text.isEmpty())
        m_noticeText = nullptr;
    if (m_notice->text() == text)
        return;
    m_notice->setText(text);
    m_notice->setAccessibleName(text);
    m_notice->setVisible(!text.isEmpty());
    statusBar()->setVisible(!text.isEmpty());
    if (!text.isEmpty()) {
        QAccessibleEvent event(m_notice, QAccessible::Alert);
        QAccessible::updateAccessibility(&event);
    }
}

void MainWindow::keyboardClosed() {
    m_showKeyboardItem->setChecked(false);
}

int MainWindow::keyTarget() const {
    return m_lastBoxOfTab.value(m_tabs->currentIndex(), -1);
}

void MainWindow::enterKeyboardKey(int key) {
    const int target = keyTarget();
    const QString name = keyboard::capWrite(key, m_model.keyMap()).name;
    if (target < 0 || name.isEmpty() || !m_keysLoaded)
        return;
    KeyBox* box = m_boxes[target];
    box->enterKeyName(name);
    showNormal();
    raise();
    activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const int index = int(m_boxes.indexOf(static_cast<KeyBox*>(watched)));
        if (index >= 0) {
            const bool hadTarget = keyTarget() >= 0;
            m_lastBoxOfTab[commands::kCatalogue[index].tab] = index;
            if (!hadTarget)
                emit keyTargetChanged(true);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The box shows what the keys hold; a text it shows already changes nothing.
void MainWindow::showKey(int box, const QString& text) {
    // Assigning clears the box's undo history, so a text it shows already is left alone.
    if (m_boxes[box]->text() == text)
        return;
    m_showingKey = true; // the keys know it already
    m_boxes[box]->assign(text);
    m_showingKey = false;
}

// Every box says whether the game will do what its text means, in its tooltip
// and to screen readers; a box that will not work as meant, and its tab's
// header, look different.
void MainWindow::showHints() {
    const QList<hints::BoxHints> hints =
        hints::boxHints(m_keys.keys(), m_gameBindings, m_model.keyMap(), namedByKey());
    for (int box = 0; box < commands::kBoxCount; ++box)
        m_boxes[box]->setHints(hints::hintText(m_keys.key(box), hints[box].lines), hints[box].isProblem(),
                               hints[box].suggestion);
    const QList<bool> tabs = hints::tabsWithProblems(hints);
    for (int tab = 0; tab < commands::kTabCount; ++tab)
        m_tabs->setTabProblem(tab, tabs[tab]);
}

QList<bool> MainWindow::namedByKey() const {
    QList<bool> named;
    named.reserve(m_boxes.size());
    for (const KeyBox* box : m_boxes)
        named << box->isNamedByKey();
    return named;
}

// What the folder's script clears of the player's later bindings, or no notice.
void MainWindow::showClearingNotice() {
    showNoticeOf([this] { return m_model.clearingNotice(); });
}

void MainWindow::clearNotice() {
    showNotice(QString());
}

QString MainWindow::notice() const {
    return m_notice->text();
}

// A box's text changed by the player's hand (typing, pasting, undoing, a
// pressed key, a cap click): the program's own assignments never come here.
void MainWindow::playerEdited() {
    m_model.endGameFill();
    if (!m_notice->text().isEmpty()) // every keystroke comes here: a hidden line is left alone
        clearNotice();
}

void MainWindow::nameKey(const QString& name) {
    emit keyNamed(name);
}

// Save's files are written on the game folder's thread while the window waits
// for them, a bounded time, taking no events meanwhile (nothing can start a
// second Save or change a key under the first). A folder that has not
// answered by then counts as one that does not answer for the rest of the run:
// this Save and every later one write nothing more there.
void MainWindow::save() {
    if (!m_keysLoaded)
        return;
    const QStringList texts = m_keys.keys(); // the keys stored are the keys written
    const save::GameConfigBindings config = m_model.gameConfigForSave();
    const std::optional<save::Outcome> outcome = m_model.writeScript(texts, config);
    m_model.endGameFill(); // what the player saved is theirs, filled or not
    if (!outcome) {
        showMessage(noAnswerMessage());
        return;
    }
    showMessage(outcome->message);
    if (!outcome->storeKeys)
        return;
    // The new script clears no key the player has bound since, and the filled boxes are stored.
    clearNotice();
    const std::optional<MainWindowModel::Stored> stored = m_model.storeKeys(texts);
    if (!stored)
        showMessage(noAnswerMessage());
    else if (!stored->result.ok())
        showMessage(save::keysNotStoredMessage(stored->file, stored->result));
}

QString MainWindow::noAnswerMessage() const {
    return tr("The folder %1 does not answer. Talvane writes nothing more there until it is started again.")
        .arg(m_model.gameFolderShown());
}

void MainWindow::chooseGameFolder() {
    emit chooseGameFolderRequested(
        m_keys.gameFolder().value_or(QString::fromLatin1(filenames::kUnsetGameFolder)));
}

// The game rewrites its config while Talvane is open: coming back to the
// window is when the player may have changed a binding in the game.
void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_model.checkGameConfig();
    QMainWindow::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Silent, as at start-up: see loadKeys(). Before the keys are in, the
    // settings file is not known yet and the flag was never set.
    if (m_keysLoaded)
        m_model.storeKeyboardShown(m_showKeyboardItem->isChecked());
    emit closing();
    if (m_keysLoaded)
        m_model.endEditing();
    event->accept();
    emit closed();
}

} // namespace talvane

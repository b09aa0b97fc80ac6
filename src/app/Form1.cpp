/*
 * Builds the main window and runs it from start-up to shutdown. The constructor creates the
 * widgets; Form_Load, which needs them, then finds the game folder, derives INIPath from it and
 * fills the boxes. A change in a box goes to Text_Change, which hands the text on through KeyName:
 * KeyPad_Check may replace it there, and KB_Check marks the matching button. The "ini" entry in
 * the settings file switches that replacement: off while stored texts load, on for the run, off
 * again at closing. Save writes the script, then the autoexec line if chosen, then the settings.
 */
#include "Form1.h"

#include "Catalogue.h"
#include "KeyBox.h"
#include "KeyPad.h"
#include "TabControl.h"
#include "Twips.h"
#include "Windows.h"
#include "dialogs/DirList.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/frmAbout.h"
#include "keyboard/KeyMap.h"
#include "keyboard/frmKeyBoard.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "script/BindScript.h"
#include "storage/ModINI.h"
#include "storage/ModRegistry.h"
#include "talvane/version.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace talvane {

namespace {

// Where the rows of one column stand, in twips from the tab control's corner.
struct Column {
    int firstBox, lastBox; // 1-based, inclusive
    int labelLeft, boxLeft;
};
// The ranges run from 1 to 39 without a gap; a skipped number would leave a null pointer in
// m_boxes. The last two columns can stand side by side: boxes at 2280 are 735 wide and end at
// 3015, short of the labels at 3120.
constexpr Column kColumns[] = {
    {1, 8, 360, 3840},   {9, 15, 360, 3840},  {16, 21, 360, 3840},
    {22, 26, 360, 3840}, {27, 34, 360, 2280}, {35, 39, 3120, 4440},
};
constexpr int kFirstRowTop = 1080;
constexpr int kRowStep = 480;

QString folderMessage() {
    return QStringLiteral("Correct RTCW dir not Set. Reset under Options");
}

QString failureMessage(const QString& headline, const QString& designPath,
                       const platform::FileResult& result) {
    // One arg() call fills the three places in a single pass, so a percent sign in the path is not
    // taken for a placeholder.
    return QStringLiteral("%1\n\n%2 could not be written: %3.")
        .arg(headline, QDir::toNativeSeparators(platform::nativePath(designPath)), result.reason);
}

} // namespace

Form1::Form1() {
    setUpWindow(this, "Form1", QStringLiteral("Form1"), MinimiseButton::Yes);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(tw(6765), tw(5625));
    setCentralWidget(client);

    m_tabs = new TabControl(3, tw(295), client);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setGeometry(twRect(360, 120, 6015, 4935));
    for (const char* caption : kTabCaptions)
        m_tabs->addTab(QString::fromLatin1(caption));
    buildRows();

    m_save = new QPushButton(QStringLiteral("Save"), client);
    m_save->setObjectName(QStringLiteral("Command1"));
    m_save->setGeometry(twRect(2760, 5160, 1215, 375));
    m_save->setAutoDefault(false);
    connect(m_save, &QPushButton::clicked, this, &Form1::Command1_Click);

    // Label40 and Label41 stay hidden and hold state as text. Save adds the autoexec line on the
    // exact text "Yes" alone, so the initial "Label41" counts as no.
    Label40 = new QLabel(QStringLiteral("Label40"), client);
    Label40->setObjectName(QStringLiteral("Label40"));
    Label40->setGeometry(twRect(360, 5280, 1575, 255));
    Label40->hide();
    Label41 = new QLabel(QStringLiteral("Label41"), client);
    Label41->setObjectName(QStringLiteral("Label41"));
    Label41->setGeometry(twRect(4560, 5280, 1095, 255));
    Label41->hide();

    buildMenus();

    // Focus runs from the tab control through Text1 ... Text39 to Save.
    QWidget* previous = m_tabs;
    for (KeyBox* box : m_boxes) {
        setTabOrder(previous, box);
        previous = box;
    }
    setTabOrder(previous, m_save);
    m_tabs->setFocus();

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    // Needs the final size, so it follows adjustSize(). With 1920 x 1040 free from the corner and
    // a 400 x 300 window, (959, 519) - (199, 149) puts the corner at (760, 370).
    move(screen()->availableGeometry().center() - rect().center());
}

// Box 17, for example, is the second row of the column that starts at 16: it gets index 16 and top
// 1080 + 1 * 480 = 1560.
void Form1::buildRows() {
    for (const Column& column : kColumns) {
        for (int number = column.firstBox; number <= column.lastBox; ++number) {
            const int index = number - 1;
            QWidget* page = m_tabs->page(tabOfBox(index));
            const int top = kFirstRowTop + (number - column.firstBox) * kRowStep;
            // Row tops count from the tab control's corner, but the widgets are placed from the
            // page's corner, so the page's offset is taken off.
            const int pageTop = m_tabs->pageOffset();

            auto* label = new QLabel(QString::fromLatin1(kCatalogue[index].caption), page);
            label->setObjectName(QStringLiteral("Label%1").arg(number));
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            label->adjustSize();
            label->setGeometry(tw(column.labelLeft), tw(top) - pageTop, label->sizeHint().width(), tw(285));

            auto* box = new KeyBox(page);
            box->setObjectName(QStringLiteral("Text%1").arg(number));
            box->setGeometry(tw(column.boxLeft), tw(top) - pageTop, tw(735), tw(285));
            box->setAccessibleName(label->text());
            label->setBuddy(box);
            connect(box, &QLineEdit::textChanged, this, [this, index] { Text_Change(index); });
            if (m_boxes.size() <= index)
                m_boxes.resize(index + 1);
            m_boxes[index] = box;
        }
    }
}

void Form1::buildMenus() {
    QMenu* options = menuBar()->addMenu(QStringLiteral("Options"));
    options->setObjectName(QStringLiteral("mnuOpions"));
    QAction* setDir = options->addAction(QStringLiteral("Set RTCW Dir..."));
    setDir->setObjectName(QStringLiteral("mnuRTCWDiritem"));
    connect(setDir, &QAction::triggered, this, &Form1::mnuRTCWDiritem_Click);
    // Never enabled: its check mark only records whether the keyboard window is open.
    m_mnuShowKeyboard = options->addAction(QStringLiteral("Show Keyboard"));
    m_mnuShowKeyboard->setObjectName(QStringLiteral("mnuShowKeyboard"));
    m_mnuShowKeyboard->setCheckable(true);
    m_mnuShowKeyboard->setEnabled(false);

    QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* helpItem = help->addAction(QStringLiteral("Help..."));
    helpItem->setObjectName(QStringLiteral("mnuHelpitem"));
    connect(helpItem, &QAction::triggered, this, &Form1::mnuHelpitem_Click);
    QAction* about = help->addAction(QStringLiteral("About..."));
    about->setObjectName(QStringLiteral("mnuAboutitem"));
    connect(about, &QAction::triggered, this, &Form1::mnuAboutitem_Click);
}

// Get_GamePath comes first because it fills Label40, from which INIPath is built, and the settings
// calls below need INIPath.
void Form1::Form_Load() {
    setWindowTitle(QStringLiteral("Talvane ") + QString::fromLatin1(kVersionText));
    Get_GamePath(QStringLiteral("Software\\Talvane"), QStringLiteral("GamePath"));
    GameDir = Label40->text();
    INIPath = Label40->text() + QStringLiteral("\\main\\Talvane.ini");
    // A flag left on by a run that never shut down is cleared before loading,
    // so stored texts load untranslated.
    if (INIGet(QStringLiteral("Options"), QStringLiteral("ini"), QString(), INIPath) == QLatin1String("1"))
        INIPut(QStringLiteral("Options"), QStringLiteral("ini"), QStringLiteral("0"), INIPath);
    ReadINI();
    if (INIGet(QStringLiteral("options"), QStringLiteral("Show KeyBoard"), QString(), INIPath) ==
        QLatin1String("Yes")) {
        m_mnuShowKeyboard->setChecked(true);
        // Loading the boxes may already have created this window hidden, through KB_Check; show()
        // then reveals that same instance with its marks.
        Window<frmKeyBoard>::show();
    }
    // Comes after ReadINI, so a stored "5" stays "5", while a "5" typed from now on becomes kp_5.
    INIPut(QStringLiteral("Options"), QStringLiteral("ini"), QStringLiteral("1"), INIPath);
}

void Form1::Get_GamePath(const QString& subKey, const QString& valueName) {
    platform::RegKey key = 0;
    platform::regOpenKeyEx(platform::kHkeyLocalMachine, subKey.toLocal8Bit(), 0, platform::kKeyQueryValue,
                           &key);
    // Starts as an empty text, so a query that leaves it alone leads to the folder dialog. A value
    // of another type skips the dialog and is taken by its text form.
    QVariant value = QString();
    QueryRegValue(key, valueName, value);
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty()) {
        Window<Form2>::show();
        hide();
        // Form_Load runs inside load(), before main() decides whether to show the window, so the
        // choice has to outlive this call.
        m_hiddenAtStart = true;
        platform::showMessage(QStringLiteral("Please Select RTCW Directory"));
    } else {
        Label40->setText(value.toString());
    }
    platform::regCloseKey(key);
}

void Form1::ReadINI() {
    for (int i = 0; i < kBoxCount; ++i)
        m_boxes[i]->assign(INIGet(QString::fromLatin1(kCatalogue[i].section),
                                  QString::fromLatin1(kCatalogue[i].entry), QString(), INIPath));
}

// Rebuilds INIPath because Label40 may name another folder by now; later settings calls use the
// new path too. Empty boxes are written as well, so clearing a box also clears its stored key.
platform::FileResult Form1::WriteINI() {
    INIPath = Label40->text() + QStringLiteral("\\main\\Talvane.ini");
    // All 39 entries land in one replacement of the file, as 39 INIPut calls would leave it.
    QList<platform::ProfileEntry> entries;
    for (int i = 0; i < kBoxCount; ++i)
        entries.append({QString::fromLatin1(kCatalogue[i].section), QString::fromLatin1(kCatalogue[i].entry),
                        m_boxes[i]->text()});
    return INIPutAll(entries, INIPath);
}

// With the flag on, typing "7" sets KeyName to "7", KeyPad_Check makes it "kp_home", and assign()
// puts that in the box. The nested call finds a text longer than one character, leaves it as it
// is, and the recursion ends.
void Form1::Text_Change(int index) {
    KeyBox* box = m_boxes[index];
    KeyName = box->text();
    KeyPad_Check();
    box->assign(KeyName); // a translated name raises one nested change
    KB_Check();
}

void Form1::KeyPad_Check() {
    // The flag is read on every call: the settings file is the only truth.
    if (INIGet(QStringLiteral("Options"), QStringLiteral("ini"), QString(), INIPath) != QLatin1String("1"))
        return;
    const QString name = keypadKeyName(KeyName);
    if (!name.isEmpty())
        KeyName = name;
}

// A negative index means that no button carries this name. load() rather than show() lets a mark
// be set without opening the keyboard window.
void Form1::KB_Check() {
    const int index = keyButtonIndex(KeyName);
    if (index >= 0)
        Window<frmKeyBoard>::load()->mark(index);
}

platform::FileResult Form1::Add_Autoexec() {
    GameDir = Label40->text();
    return script::appendExecLine(GameDir);
}

// The order decides what a failure leaves behind: if the script or the autoexec line fails, the
// settings keep their former keys; if the settings fail, the script is already in place and only
// the message tells of it.
void Form1::Command1_Click() {
    GameDir = Label40->text();
    QStringList keys;
    for (KeyBox* box : m_boxes)
        keys << box->text();
    // The variable does not hide the namespace of the same name: before "::" the compiler looks
    // only for namespaces, types and templates.
    const platform::FileResult script = script::writeBindScript(GameDir, keys);
    if (!script.ok()) {
        platform::showMessage(
            script.error == platform::FileError::PathNotFound
                ? folderMessage()
                : failureMessage(QStringLiteral("File not Created"), script::scriptPath(GameDir), script));
        return;
    }
    if (Label41->text() == QLatin1String("Yes")) {
        const platform::FileResult hook = Add_Autoexec();
        if (!hook.ok()) {
            platform::showMessage(hook.error == platform::FileError::PathNotFound
                                      ? folderMessage()
                                      : failureMessage(QStringLiteral("autoexec.cfg not updated"),
                                                       script::autoexecPath(GameDir), hook));
            return;
        }
    }
    platform::showMessage(platform::isOrdinaryFile(script::scriptPath(GameDir))
                              ? QStringLiteral("File Created")
                              : QStringLiteral("File not Created"));
    // WriteINI sets INIPath before writing, so the message below names the file that was actually
    // tried.
    const platform::FileResult stored = WriteINI();
    if (!stored.ok())
        platform::showMessage(failureMessage(QStringLiteral("Keys not remembered"), INIPath, stored));
}

void Form1::mnuRTCWDiritem_Click() {
    Form2* dialog = Window<Form2>::load();
    const platform::FileResult moved = dialog->Dir1->setPath(Label40->text());
    // A folder that is gone opens the dialog where it was; anything else ends quietly.
    if (!moved.ok() && moved.error != platform::FileError::PathNotFound)
        return;
    Window<Form2>::show();
}

void Form1::mnuHelpitem_Click() {
    Window<Form3>::show();
}

void Form1::mnuAboutitem_Click() {
    Window<frmAbout>::show();
}

// The check mark is stored before the keyboard window is unloaded, because it records whether that
// window is open. Turning the flag off lets the next start load stored texts as they are.
// released() comes last; it forgets this instance and defers the deletion, so the object outlives
// its own handler.
void Form1::closeEvent(QCloseEvent* event) {
    INIPut(QStringLiteral("Options"), QStringLiteral("Show KeyBoard"),
           m_mnuShowKeyboard->isChecked() ? QStringLiteral("Yes") : QStringLiteral("No"), INIPath);
    Window<frmKeyBoard>::unload();
    Window<frmAbout>::unload();
    Window<Form3>::unload();
    INIPut(QStringLiteral("Options"), QStringLiteral("ini"), QStringLiteral("0"), INIPath);
    event->accept();
    Window<Form1>::released(this);
}

} // namespace talvane

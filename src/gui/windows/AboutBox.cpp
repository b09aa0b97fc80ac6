/*
 * Builds the about dialog and starts the system information program that the registry names. The
 * constructor creates and places the controls once, then gives translateTexts a callback that
 * fills in the wording. The system information button runs startSystemInformation, which asks
 * readKeyValue for a program's path and, if that value is missing, for a folder to look in. Both
 * look-ups take their parent key from systemKey, which a living ScopedSystemKey replaces. The OK
 * button and reject both lead to closeEvent, which emits closed.
 */
#include "gui/windows/AboutBox.h"

#include "core/filenames/FileNames.h"
#include "core/game/GameFiles.h"
#include "gui/system/Shell.h"
#include "gui/widgets/LinkLabel.h"
#include "gui/windows/MessageBox.h"
#include "gui/windows/Twips.h"
#include "gui/windows/WindowSetup.h"
#include "platform/Files.h"
#include "platform/RegistryText.h"
#include "talvane/version.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace talvane {

namespace {

// The label belongs to parent, so callers need not delete it. Geometry is in pixels, already
// converted by twRect.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

void showUnavailable() {
    showMessage(AboutBox::tr("System Information Is Unavailable At This Time"));
}

// The look-up of the system information tool opens its key with write rights
// as well as read rights, and reads every type into a buffer of 1024 bytes; text
// loses only a NUL that ends it.
constexpr platform::TextReadOptions kToolReading{.access = platform::kKeyValuesAndControlAccess,
                                                 .maxBytes = 1024,
                                                 .textEnd = platform::TextEnd::TrailingNul,
                                                 .numbers = platform::NumberText::ByteDigits,
                                                 .readsEveryType = true};

} // namespace

AboutBox::AboutBox() {
    setUpWindow(this, "aboutBox", QString(), MinimiseButton::No, Qt::Dialog);
    // Taller than the first versions' box, for the longer sentence on what Talvane reads and writes.
    setFixedSize(tw(5730), tw(4005));
    placeCentred(this);

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("icon"));
    // At 1440 twips to the inch and 96 dots per inch, the 480 twips below are the same 32 pixels
    // asked for here.
    picIcon->setPixmap(windowIcon().pixmap(32, 32));
    picIcon->setGeometry(twRect(240, 240, 480, 480));

    m_title = addLabel(this, "title", QString(), twRect(1050, 240, 3885, 480));
    QFont title = m_title->font();
    title.setPointSize(14);
    title.setBold(true);
    m_title->setFont(title);
    m_version = addLabel(this, "version", QString(), twRect(1050, 780, 3885, 225));
    QLabel* credit = addLabel(this, "credit", QString(), twRect(1080, 1125, 3885, 330));
    QLabel* thanks = addLabel(this, "thanks", QString(), twRect(1080, 1560, 3855, 375));
    QLabel* updates = addLabel(this, "updatesCaption", QString(), twRect(1080, 2160, 1095, 255));
    // addLabel turns wrapping on; this caption has to stay on one line beside the link.
    updates->setWordWrap(false);
    // Widens the caption from its 1095 twips to the whole gap before the link: from 1080 to 2280,
    // less 2 pixels. Both ends are converted before subtracting, so rounding cannot push the
    // caption into the link.
    updates->resize(tw(2280) - tw(1080) - 2, updates->height());
    auto* link = new LinkLabel(this);
    link->setObjectName(QStringLiteral("webLink"));
    link->setGeometry(twRect(2280, 2160, 3135, 255));

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("rule"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // Runs from 90 to 5654 twips across; the thickness is 2 pixels and does not scale.
    rule->setGeometry(tw(90), tw(2445), tw(5654) - tw(90), 2);

    QLabel* disclaimer = addLabel(this, "disclaimer", QString(), twRect(255, 2625, 3870, 1275));

    m_okButton = new QPushButton(this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_okButton->setGeometry(twRect(4245, 2625, 1260, 345));
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &QWidget::close);
    m_sysInfoButton = new QPushButton(this);
    m_sysInfoButton->setObjectName(QStringLiteral("sysInfoButton"));
    m_sysInfoButton->setGeometry(twRect(4260, 3075, 1245, 345));
    connect(m_sysInfoButton, &QPushButton::clicked, this, &AboutBox::startSystemInformation);

    setTabOrder(m_okButton, m_sysInfoButton);
    setTabOrder(m_sysInfoButton, link);
    m_okButton->setFocus();
    // The program's name is the same in every language, so it is set once here and not in the
    // callback below.
    m_title->setText(QString::fromLatin1(kProgramName));

    // The label pointers are captured by value because they are locals of this constructor, while
    // the callback may run again later. The labels are children of the dialog and live as long as
    // it does.
    translateTexts(this, [this, credit, thanks, updates, disclaimer] {
        //: The about box's title; %1 is the program's name.
        setWindowTitle(tr("About %1").arg(QString::fromLatin1(kProgramName)));
        m_version->setText(tr("Version %1").arg(QString::fromLatin1(kVersionText)));
        credit->setText(tr("By Pellwright, for RTCW players."));
        thanks->setText(tr("Thanks to the Qt project, whose toolkit draws these windows."));
        updates->setText(tr("Get updates at:"));
        fitCaption(updates);
        //: %1, %2 and %3 are file names, %4 the name of the game's main folder.
        disclaimer->setText(
            tr("Not made or endorsed by the makers of RTCW. Talvane writes only %1, %2 and %3, in the game's "
               "%4 "
               "and home folders. It only reads the game's config and Steam's and the registry's records of "
               "installations.")
                .arg(QLatin1String(filenames::kScriptFile), QLatin1String(filenames::kSettingsFile),
                     QLatin1String(filenames::kAutoexecFile), QLatin1String(filenames::kMainFolder)));
        m_okButton->setText(tr("OK"));
        m_sysInfoButton->setText(tr("&System Info..."));
    });
}

namespace {

// constinit makes the compiler refuse any run-time initialisation, so the seam is ready before
// other static objects are constructed.
constinit platform::Seam<QByteArray> g_systemKey;

// The key that holds the system's shared tools: SOFTWARE\Microsoft, unless a test chose its own.
QString systemKey() {
    // A null replacement means that no override is in force.
    const QByteArray* replacement = g_systemKey.replacement();
    return replacement ? QString::fromLatin1(*replacement) : QStringLiteral("SOFTWARE\\Microsoft");
}

// Adds no escaping. Both callers pass only paths that isOrdinaryFile accepted, and a Windows file
// name cannot contain a double quote.
QString quoted(const QString& path) {
    return QLatin1Char('"') + path + QLatin1Char('"');
}

} // namespace

AboutBox::ScopedSystemKey::ScopedSystemKey(QByteArray key) : Override(g_systemKey, std::move(key)) {}

// Only a Missing first value leads on to the second look-up. Found ends the search even when the
// program does not start, and Empty ends it with the message.
void AboutBox::startSystemInformation() {
    QString path;
    const Lookup tool =
        readKeyValue(platform::kHkeyLocalMachine, systemKey() + QStringLiteral("\\Shared Tools\\MSINFO"),
                     QStringLiteral("PATH"), path);
    if (tool == Lookup::Found) {
        // A program's path is quoted, so one in a folder with blanks in its name
        // (C:\Program Files\...) starts; anything else is started as the command line it is.
        if (!startProgram(platform::isOrdinaryFile(path) ? quoted(platform::nativePath(path)) : path))
            showUnavailable();
        // Without this return a successful start would run on into the fallback below.
        return;
    }
    if (tool == Lookup::Empty) {
        showUnavailable();
        return;
    }
    QString folder;
    if (readKeyValue(platform::kHkeyLocalMachine, systemKey() + QStringLiteral("\\Shared Tools Location"),
                     QStringLiteral("MSINFO"), folder) == Lookup::Found) {
        // The second value names a folder, not a program: C:\Tools becomes C:\Tools\MSINFO32.EXE.
        // If that is no ordinary file, control falls through to the message at the end.
        const QString program = folder + QStringLiteral("\\MSINFO32.EXE");
        if (platform::isOrdinaryFile(program)) {
            if (!startProgram(quoted(platform::nativePath(program))))
                showUnavailable();
            return;
        }
    }
    showUnavailable();
}

// Folds the six read statuses into three answers. Only Read writes text to result; OtherType and
// Empty leave it as passed, so callers must initialise it, and the remaining statuses clear it. A
// text too long for the buffer therefore counts as Missing and sends startSystemInformation to its
// second look-up.
AboutBox::Lookup AboutBox::readKeyValue(platform::RegKey root, const QString& keyPath,
                                        const QString& valueName, QString& result) {
    using platform::TextStatus;
    const platform::RegistryText read =
        platform::readRegistryText(root, keyPath.toLocal8Bit(), valueName.toLocal8Bit(), kToolReading);
    switch (read.status) {
    case TextStatus::Read:
        result = read.text;
        return Lookup::Found;
    case TextStatus::OtherType:
        return Lookup::Found; // the result as the caller passed it
    case TextStatus::Empty:
        return Lookup::Empty;
    case TextStatus::Missing:
    case TextStatus::TooLong:
    case TextStatus::ReadFailed:
        break;
    }
    result.clear();
    return Lookup::Missing;
}

// QDialog's own reject, which Escape calls, hides the dialog without a close event, so closed
// would not be emitted. Because the base is not called, the rejected and finished signals are not
// sent on this path.
void AboutBox::reject() {
    close();
}

// Must not pass the event on to QDialog::closeEvent: that calls reject, which here calls close
// again.
void AboutBox::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

} // namespace talvane

/*
 * Shows the program's name, version and credits, and starts the system information tool on
 * request. The constructor lays out the controls but leaves the window title, name and version
 * blank until Form_Load() fills them. The System Info button runs StartSysInfo(), which asks
 * GetKeyValue() for the tool in two registry places in turn and shows one message when neither
 * leads to a started program. OK, Escape and the window's own close button all end in
 * closeEvent(), which reports the box as released.
 */
#include "frmAbout.h"

#include "LinkLabel.h"
#include "app/Twips.h"
#include "app/Windows.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"
#include "talvane/version.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace talvane {

namespace {

constexpr quint32 kLookupAccess = 0x2003F;

// Adds a wrapped, top-left aligned label that belongs to the parent, so callers may ignore the
// returned pointer unless they want to change the label later.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(geometry);
    return label;
}

void showUnavailable() {
    platform::showMessage(QStringLiteral("System Information Is Unavailable At This Time"));
}

// A number as its bytes' hexadecimal digits, most significant byte first, read
// back as a number.
QString dwordText(const QByteArray& bytes) {
    QString digits;
    for (qsizetype i = bytes.size() - 1; i >= 0; --i)
        digits += QString::number(quint8(bytes[i]), 16).toUpper();
    bool ok = false;
    const qulonglong number = digits.toULongLong(&ok, 16);
    return ok ? QString::number(number) : QStringLiteral("&h") + digits;
}

} // namespace

frmAbout::frmAbout() {
    // The title is empty here because Form_Load() builds it from the program's name.
    setUpWindow(this, "frmAbout", QString(), MinimiseButton::No, Qt::Dialog);
    setFixedSize(tw(5730), tw(3555));
    move(screen()->availableGeometry().center() - rect().center());

    auto* picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(windowIcon().pixmap(32, 32));
    picIcon->setGeometry(twRect(240, 240, 480, 480));

    lblTitle = addLabel(this, "lblTitle", QString(), twRect(1050, 240, 3885, 480));
    QFont title = lblTitle->font();
    title.setPointSize(14);
    title.setBold(true);
    lblTitle->setFont(title);
    lblVersion = addLabel(this, "lblVersion", QString(), twRect(1050, 780, 3885, 225));
    addLabel(this, "lblDescription", QStringLiteral("By Pellwright, for RTCW players."),
             twRect(1080, 1125, 3885, 330));
    addLabel(this, "Label1", QStringLiteral("Thanks to the Qt project, whose toolkit draws these windows."),
             twRect(1080, 1560, 3855, 375));
    QLabel* updates =
        addLabel(this, "Label2", QStringLiteral("Get updates at:"), twRect(1080, 2160, 1095, 255));
    // Kept on one line and widened to end two pixels before tw(2280), where the link starts, so
    // that the caption and the link do not overlap.
    updates->setWordWrap(false);
    updates->resize(tw(2280) - tw(1080) - 2, updates->height());
    fitCaption(updates);
    auto* link = new LinkLabel(this);
    link->setObjectName(QStringLiteral("Label3"));
    link->setGeometry(twRect(2280, 2160, 3135, 255));

    auto* rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line1"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // The width is the difference of the two converted ends, so the right end falls exactly on
    // tw(5654) however the conversion rounds.
    rule->setGeometry(tw(90), tw(2445), tw(5654) - tw(90), 2);

    addLabel(this, "lblDisclaimer",
             QStringLiteral("Not made or endorsed by the makers of RTCW. Talvane writes only Kestrune.cfg, "
                            "Talvane.ini and autoexec.cfg in the game's main folder."),
             twRect(255, 2625, 3870, 825));

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twRect(4245, 2625, 1260, 345));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setGeometry(twRect(4260, 3075, 1245, 345));
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    setTabOrder(cmdOK, cmdSysInfo);
    setTabOrder(cmdSysInfo, link);
    cmdOK->setFocus();
}

void frmAbout::Form_Load() {
    setWindowTitle(QStringLiteral("About ") + QString::fromLatin1(kProgramName));
    lblVersion->setText(QStringLiteral("Version ") + QString::fromLatin1(kVersionText));
    lblTitle->setText(QString::fromLatin1(kProgramName));
}

// The first place holds the command to start, the second only the folder of the tool. Once the
// first gives a value the second is not tried, even if starting fails. A value without data in
// either place throws LookupError, which ends the search with the same message.
void frmAbout::StartSysInfo() {
    try {
        QString result;
        if (GetKeyValue(platform::kHkeyLocalMachine,
                        QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"),
                        result)) {
            if (!platform::startProgram(result))
                showUnavailable();
            return;
        }
        if (GetKeyValue(platform::kHkeyLocalMachine,
                        QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                        QStringLiteral("MSINFO"), result)) {
            // A stored folder of C:\Tools gives C:\Tools\MSINFO32.EXE. If no ordinary file is
            // there, control falls through to the message at the end.
            const QString tool = result + QStringLiteral("\\MSINFO32.EXE");
            if (platform::isOrdinaryFile(tool)) {
                // Quoted, so a folder with spaces in its name still starts.
                if (!platform::startProgram(QLatin1Char('"') + platform::nativePath(tool) + QLatin1Char('"')))
                    showUnavailable();
                return;
            }
        }
        showUnavailable();
    } catch (const LookupError&) {
        showUnavailable();
    }
}

// Both failing paths that return false also clear the result, so text from an earlier lookup
// cannot be mistaken for an answer. Once the key is open, each way out closes it, the throwing one
// included.
bool frmAbout::GetKeyValue(platform::RegKey root, const QString& keyPath, const QString& valueName,
                           QString& result) {
    platform::RegKey key = 0;
    if (platform::regOpenKeyEx(root, keyPath.toLocal8Bit(), 0, kLookupAccess, &key) !=
        platform::kErrorSuccess) {
        result.clear();
        return false;
    }
    QByteArray buffer(1024, '\0');
    // Goes in as the room in the buffer and comes back as the number of bytes stored. A value
    // longer than 1024 bytes makes the query fail, and so counts as not found.
    quint32 size = 1024;
    quint32 type = 0;
    if (platform::regQueryValueEx(key, valueName.toLocal8Bit(), &type,
                                  reinterpret_cast<quint8*>(buffer.data()),
                                  &size) != platform::kErrorSuccess) {
        result.clear();
        platform::regCloseKey(key);
        return false;
    }
    // Success with no bytes is kept apart from a missing value: the caller gets an exception
    // instead of false. The key is closed first because the throw skips the close at the end.
    if (size == 0) {
        platform::regCloseKey(key);
        throw LookupError{};
    }
    QByteArray bytes = buffer.left(size);
    // A registry string is usually stored with its closing null, which the size includes. C:\A
    // then arrives as 5 bytes and is cut to 4, which keeps the null out of the text.
    if (bytes.endsWith('\0'))
        bytes.chop(1);
    if (type == platform::kRegSz)
        result = QString::fromLocal8Bit(bytes);
    else if (type == platform::kRegDword)
        result = dwordText(bytes);
    platform::regCloseKey(key);
    return true;
}

// QDialog calls this for Escape and would by default finish the dialog without closeEvent().
// Passing it to close() makes Escape release the box just as the close button does.
void frmAbout::reject() {
    close();
}

// The base class version is deliberately not called: it calls reject(), which would lead back to
// close().
void frmAbout::closeEvent(QCloseEvent* event) {
    event->accept();
    Window<frmAbout>::released(this);
}

} // namespace talvane

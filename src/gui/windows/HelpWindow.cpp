/*
 * Shows a single page of help on naming keys, laid out from a constant table. The constructor
 * makes one empty label for each entry of kLabels, in table order, and decides whether it wraps.
 * The callback given to translateTexts then pairs label and entry by index, fills in the text
 * through shownText and widens the labels that do not wrap. Places and sizes in the table are
 * twips, which tw turns into pixels.
 */
#include "gui/windows/HelpWindow.h"

#include "core/filenames/FileNames.h"
#include "core/game/GameFiles.h"
#include "gui/widgets/LinkLabel.h"
#include "gui/windows/Twips.h"
#include "gui/windows/WindowSetup.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace talvane {

namespace {

// A Heading is set in 12 point bold and kept on one line whatever its height; an Ordinary label
// keeps the default font.
enum class Look { Ordinary, Heading };

// A label's text is translated in the context "Help". The game's names it
// quotes (the key name in "Insert = INS", a file, a console command) are its
// arguments %1 and %2, never translated.
struct HelpLabel {
    // In twips from the window's top left corner. The height also decides wrapping: an Ordinary
    // label of 255 or less stays on one line.
    int left, top, width, height;
    Look look;
    // The untranslated source text, which is also the key for the look-up in shownText.
    const char* text;
    // Null where the text has no place marker. An entry that sets second must set first too, and
    // both are read as Latin-1.
    const char* first = nullptr;
    const char* second = nullptr;
};

// QT_TRANSLATE_NOOP only marks a text for extraction and leaves it unchanged; its context has to
// match the one in shownText. Nothing flows here: a taller or added entry means moving those below
// it by hand, along with the controls and window height set in the constructor. The last entry
// ends at 9480 + 1215 = 10695, just above the close button at 10920.
constexpr HelpLabel kLabels[] = {
    {240, 120, 1095, 375, Look::Heading, QT_TRANSLATE_NOOP("Help", "Help")},
    {240, 600, 4935, 495, Look::Ordinary,
     QT_TRANSLATE_NOOP("Help", "When selecting the RTCW Dir make sure to double click on the folder before "
                               "pushing the select button.")},
    {240, 1200, 4935, 615, Look::Ordinary,
     QT_TRANSLATE_NOOP("Help", "In the Box next to the command, type the key you would like to use. Most can "
                               "be just selected, but some have to be manually typed. (See Below)")},
    //: %1 is a key's name as the game spells it.
    {240, 1920, 5055, 495, Look::Ordinary,
     QT_TRANSLATE_NOOP("Help", "You can push a key like [%1] in the Box, click it on the KeyBoard window, or "
                               "type it."),
     "F5"},
    {240, 2520, 5055, 375, Look::Ordinary,
     QT_TRANSLATE_NOOP("Help",
                       "To bind a number key, type \"Number\" with the \"\". Example is \"1\" not just 1.")},
    {240, 3360, 1455, 375, Look::Heading, QT_TRANSLATE_NOOP("Help", "Misc. Keys")},
    //: A key, and after "=" the name the game gives it (%1), which is typed as it stands.
    {240, 3840, 1695, 255, Look::Ordinary, QT_TRANSLATE_NOOP("Help", "Insert = %1"), "INS"},
    {2880, 3840, 1815, 255, Look::Ordinary, QT_TRANSLATE_NOOP("Help", "Del = %1"), "Del"},
    {240, 4200, 1695, 255, Look::Ordinary, QT_TRANSLATE_NOOP("Help", "Home = %1"), "Home"},
    {2880, 4200, 1815, 255, Look::Ordinary, QT_TRANSLATE_NOOP("Help", "End = %1"), "End"},
    {240, 4560, 1695, 255, Look::Ordinary, QT_TRANSLATE_NOOP("Help", "Page Up = %1"), "PGUP"},
    {2880, 4560, 1935, 255, Look::Ordinary, QT_TRANSLATE_NOOP("Help", "Page Down = %1"), "PGDN"},
    {240, 4920, 1575, 255, Look::Ordinary,
     QT_TRANSLATE_NOOP("Help", "Esc = can not be bound (it opens the game's menu)")},
    {240, 5400, 1695, 375, Look::Heading, QT_TRANSLATE_NOOP("Help", "Arrow Keys")},
    {240, 5880, 1575, 255, Look::Ordinary, QT_TRANSLATE_NOOP("Help", "Leftarrow = %1"), "Leftarrow"},
    {2880, 5880, 1815, 255, Look::Ordinary, QT_TRANSLATE_NOOP("Help", "Uparrow = %1"), "Uparrow"},
    {240, 6240, 2295, 255, Look::Ordinary, QT_TRANSLATE_NOOP("Help", "Rightarrow = %1"), "Rightarrow"},
    {2880, 6240, 1935, 255, Look::Ordinary, QT_TRANSLATE_NOOP("Help", "Downarrow = %1"), "Downarrow"},
    {240, 6720, 1335, 375, Look::Heading, QT_TRANSLATE_NOOP("Help", "Key Pad")},
    {240, 7200, 2655, 255, Look::Ordinary, QT_TRANSLATE_NOOP("Help", "Number Lock = %1"), "KP_NUMLOCK"},
    {240, 7560, 2175, 255, Look::Ordinary, QT_TRANSLATE_NOOP("Help", "Enter = %1"), "KP_ENTER"},
    // The keyboard layouts: below the design's lines, in a window made taller for them.
    {240, 7920, 4935, 1455, Look::Ordinary,
     QT_TRANSLATE_NOOP("Help",
                       "Keyboard layouts: on Windows the original game (1.4) names a key by its place on "
                       "a US keyboard, so on a German keyboard its z is the key labelled Y (its German "
                       "language setting changes that); iortcw and the Linux game go by what your layout "
                       "types. The hints say on which of your keys a name lands, and a key like ü writes "
                       "the name the game gives it.")},
    // Mod servers: below the layouts, in a window made taller again.
    //: %1 is a file name and %2 a console command, both as the game spells them.
    {240, 9480, 4935, 1215, Look::Ordinary,
     QT_TRANSLATE_NOOP("Help",
                       "On a server that runs a mod (OSP, RtcwPro …) the game switches to the mod's "
                       "folder: Save hooks the script into every %1 there too. Where keys still do not "
                       "send your voice chats, type %2 in the game's console."),
     filenames::kAutoexecFile, "/exec Kestrune"},
};

// Translates first and fills in the names afterwards, so one translation serves whatever name is
// given: "Insert = %1" with "INS" becomes "Insert = INS".
QString shownText(const HelpLabel& spec) {
    const QString text = QCoreApplication::translate("Help", spec.text);
    // Passing both names in one call replaces the markers in a single pass, so a percent sign in
    // the first name is not taken for a marker.
    if (spec.second)
        return text.arg(QString::fromLatin1(spec.first), QString::fromLatin1(spec.second));
    // Texts without a name skip arg, which logs a warning when it finds no marker to replace.
    return spec.first ? text.arg(QString::fromLatin1(spec.first)) : text;
}

void addRule(QWidget* parent, const char* name, int top) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // The line is 2 pixels thick whatever the scale, and starts one pixel higher so that it is
    // centred on top. It spans 120 to 5400 twips.
    line->setGeometry(tw(120), tw(top) - 1, tw(5400) - tw(120), 2);
}

} // namespace

HelpWindow::HelpWindow() {
    setUpWindow(this, "helpWindow", QString());
    setFixedSize(tw(5550), tw(11415));
    placeOnScreen(this, QPoint(tw(1545), tw(1515)));

    auto* close = new QPushButton(this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setGeometry(twRect(4320, 10920, 1095, 375));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // Keeps the labels in table order for the callback below, which relies on label i belonging to
    // entry i.
    QList<QLabel*> labels;
    for (const HelpLabel& spec : kLabels) {
        auto* label = new QLabel(this);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (spec.look == Look::Heading) {
            QFont heading = label->font();
            heading.setPointSize(12);
            heading.setBold(true);
            label->setFont(heading);
        }
        // The 255 high "Insert = %1" stays on one line, while the 375 high text on number keys
        // keeps its wrapping. A heading of 375 loses it because of its look.
        if (spec.height <= 255 || spec.look == Look::Heading)
            label->setWordWrap(false);
        label->setGeometry(tw(spec.left), tw(spec.top), tw(spec.width), tw(spec.height));
        labels << label;
    }
    addRule(this, "upperRule", 480);
    addRule(this, "lowerRule", 3120);

    auto* link = new LinkLabel(this);
    link->setObjectName(QStringLiteral("webLink"));
    // The link takes 3375 twips, or more where its own size hint asks for it. Its lower edge,
    // 11160 + 255 = 11415, is the window's height.
    link->setGeometry(tw(240), tw(11160), std::max(tw(3375), link->sizeHint().width()), tw(255));

    setTabOrder(close, link);
    close->setFocus();

    // Holds its own copy of the list, since the local one ends with the constructor; the labels
    // themselves belong to the window.
    translateTexts(this, [this, close, labels] {
        setWindowTitle(tr("Help Using Talvane"));
        close->setText(tr("Close"));
        for (qsizetype i = 0; i < labels.size(); ++i) {
            const HelpLabel& spec = kLabels[i];
            QLabel* label = labels[i];
            // The text goes in first because the width is measured from it. A label at 240 laid
            // out 1695 wide becomes as wide as its text plus 2 pixels, but at least 1695 and at
            // most 5400 - 240 = 5160 twips. Starting from the table's width, not the current one,
            // lets a label shrink again when a shorter text replaces a longer one.
            label->setText(shownText(spec));
            // One-line labels grow to their text in the fonts at hand; the width laid out is the least.
            if (!label->wordWrap())
                label->resize(std::max(tw(spec.width),
                                       std::min(label->fontMetrics().horizontalAdvance(label->text()) + 2,
                                                tw(5400) - tw(spec.left))),
                              label->height());
        }
    });
}

// Directly connected receivers of closed run while the window is still shown, as close hides it
// only after this handler returns.
void HelpWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

} // namespace talvane

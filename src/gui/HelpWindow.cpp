/*
 * Shows a fixed page of help on naming keys, keyboard layouts and mod servers. The text and its
 * positions come from one table, which the constructor walks to make a label for each row,
 * choosing the font and width by the row's look and height. Two ruled lines, a Close button and a
 * web link are placed separately around those labels. The window takes no input beyond that, and
 * closing it emits closed for the owner to act on.
 */
#include "HelpWindow.h"

#include "Twips.h"
#include "WindowSetup.h"
#include "core/console/KeyWords.h"
#include "widgets/LinkLabel.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace talvane {

namespace {

// A heading is set in bold 12 point and kept on one line; ordinary text keeps the label's own
// font.
enum class Look { Ordinary, Heading };

// Positions and sizes are in twips and pass through tw() when the label is made. A null text marks
// the row whose wording is put together at run time.
struct HelpLabel {
    int left, top, width, height;
    Look look;
    const char* text;
};

// Rows are placed by their own coordinates, so adding one moves nothing else. The last row ends at
// 9480 + 1215 = 10695, the Close button starts at 10920, and the link ends at 11160 + 255 = 11415,
// the window's height. A longer page therefore needs the button, the link and the window height
// moved as well. The texts are read as UTF-8, which the ü and the … rely on.
constexpr HelpLabel kLabels[] = {
    {240, 120, 1095, 375, Look::Heading, "Help"},
    {240, 600, 4935, 495, Look::Ordinary,
     "When selecting the RTCW Dir make sure to double click on the folder before pushing the select button."},
    {240, 1200, 4935, 615, Look::Ordinary,
     "In the Box next to the command, type the key you would like to use. Most can be just selected, but "
     "some "
     "have to be manually typed. (See Below)"},
    {240, 1920, 5055, 495, Look::Ordinary,
     "You can push a key like [F5] in the Box, click it on the KeyBoard window, or type it."},
    {240, 2520, 5055, 375, Look::Ordinary,
     "To bind a number key, type \"Number\" with the \"\". Example is \"1\" not just 1."},
    {240, 3360, 1455, 375, Look::Heading, "Misc. Keys"},
    {240, 3840, 1695, 255, Look::Ordinary, "Insert = INS"},
    {2880, 3840, 1815, 255, Look::Ordinary, "Del = Del"},
    {240, 4200, 1695, 255, Look::Ordinary, "Home = Home"},
    {2880, 4200, 1815, 255, Look::Ordinary, "End = End"},
    {240, 4560, 1695, 255, Look::Ordinary, "Page Up = PGUP"},
    {2880, 4560, 1935, 255, Look::Ordinary, "Page Down = PGDN"},
    {240, 4920, 1575, 255, Look::Ordinary, nullptr}, // Escape's line, from what the key does in the game
    {240, 5400, 1695, 375, Look::Heading, "Arrow Keys"},
    {240, 5880, 1575, 255, Look::Ordinary, "Leftarrow = Leftarrow"},
    {2880, 5880, 1815, 255, Look::Ordinary, "Uparrow = Uparrow"},
    {240, 6240, 2295, 255, Look::Ordinary, "Rightarrow = Rightarrow"},
    {2880, 6240, 1935, 255, Look::Ordinary, "Downarrow = Downarrow"},
    {240, 6720, 1335, 375, Look::Heading, "Key Pad"},
    {240, 7200, 2655, 255, Look::Ordinary, "Number Lock = KP_NUMLOCK"},
    {240, 7560, 2175, 255, Look::Ordinary, "Enter = KP_ENTER"},
    // The keyboard layouts: below the design's lines, in a window made taller for them.
    {240, 7920, 4935, 1455, Look::Ordinary,
     "Keyboard layouts: on Windows the original game (1.4) names a key by its place on a US keyboard, so on "
     "a German keyboard its z is the key labelled Y (its German language setting changes that); iortcw and "
     "the Linux game go by what your layout types. The hints say on which of your keys a name lands, and a "
     "key like ü writes the name the game gives it."},
    // Mod servers: below the layouts, in a window made taller again.
    {240, 9480, 4935, 1215, Look::Ordinary,
     "On a server that runs a mod (OSP, RtcwPro …) the game switches to the mod's folder: Save hooks the "
     "script into every autoexec.cfg there too. Where keys still do not send your voice chats, type "
     "/exec Kestrune in the game's console."},
};

// The line is two pixels thick and starts one pixel above the given position, so it lies across
// it. It runs from 120 to 5400 twips, the same right limit that the growing labels keep to.
void addRule(QWidget* parent, const char* name, int top) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(tw(120), tw(top) - 1, tw(5400) - tw(120), 2);
}

} // namespace

HelpWindow::HelpWindow() {
    setUpWindow(this, "helpWindow", QStringLiteral("Help Using Talvane"));
    setFixedSize(tw(5550), tw(11415));
    placeOnScreen(this, QPoint(tw(1545), tw(1515)));

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setGeometry(twRect(4320, 10920, 1095, 375));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    for (const HelpLabel& spec : kLabels) {
        // Escape's line takes its wording from the console code, so the help and the rest of the
        // program describe the key in the same words.
        const QString text = spec.text ? QString::fromUtf8(spec.text)
                                       : QStringLiteral("Esc = can not be bound (it %1)")
                                             .arg(console::whatItOpens(console::NeverRuns::Escape));
        auto* label = new QLabel(text, this);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (spec.look == Look::Heading) {
            QFont heading = label->font();
            heading.setPointSize(12);
            heading.setBold(true);
            // The font has to be in place before the width is worked out below, because bold 12
            // point text measures wider.
            label->setFont(heading);
        }
        // One-line labels grow to their text in the fonts at hand; the width laid out is the least.
        int width = tw(spec.width);
        // Height tells the one-line rows apart: 255 or less means a single line, and headings
        // count as such although they are 375 high. An ordinary row 375 high still wraps at its
        // laid-out width.
        if (spec.height <= 255 || spec.look == Look::Heading) {
            label->setWordWrap(false);
            // If 15 twips made one pixel, a label at 2880 that is 1815 wide would have 121 pixels
            // and room for 360 - 192 = 168. A text of 140 pixels then gets 142, one of 100 keeps
            // 121, and one of 200 stops at 168.
            width = std::max(width, std::min(label->fontMetrics().horizontalAdvance(label->text()) + 2,
                                             tw(5400) - tw(spec.left)));
        }
        label->setGeometry(tw(spec.left), tw(spec.top), width, tw(spec.height));
    }
    addRule(this, "upperRule", 480);
    addRule(this, "lowerRule", 3120);

    auto* link = new LinkLabel(this);
    link->setObjectName(QStringLiteral("webLink"));
    // The link gets its laid-out width or more if its text needs it, so a wider font does not cut
    // it.
    link->setGeometry(tw(240), tw(11160), std::max(tw(3375), link->sizeHint().width()), tw(255));

    setTabOrder(close, link);
    close->setFocus();
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

} // namespace talvane

// The hints of all boxes at once, as every keystroke will compute them: one
// box list through hints::boxHints and every box's hint text.
#include "BenchSupport.h"
#include "core/commands/Catalogue.h"
#include "core/game/GameConfig.h"
#include "core/hints/BoxHints.h"
#include "core/hints/GameBindings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

using namespace talvane;

namespace {

double hintsMicros(int runs, const QStringList& texts, const hints::BoundKeys& bound = {},
                   const layouts::KeyMap& keys = layouts::KeyMap()) {
    return bench::medianMicros(runs, [&texts, &bound, &keys] {
        const QList<hints::BoxHints> hints = hints::boxHints(texts, bound, keys);
        for (int box = 0; box < hints.size(); ++box)
            hints::hintText(texts[box], hints[box].lines);
    });
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 2000;
    // Working keys, as a player fills the boxes, no two alike: the first one for each box. There are
    // more than boxes, so that a new command needs none.
    const char* const working[] = {
        "kp_end",  "kp_downarrow",
        "KP_PGDN", "kp_leftarrow",
        "kp_5",    "kp_rightarrow",
        "kp_home", "kp_uparrow",
        "F1",      "F2",
        "F3",      "F4",
        "F5",      "F6",
        "F7",      "F8",
        "F9",      "F10",
        "F11",     "F12",
        "\"1\"",   "\"2\"",
        "\"3\"",   "\"4\"",
        "\"5\"",   "q",
        "e",       "r",
        "t",       "y",
        "u",       "i",
        "o",       "p",
        "pgup",    "pgdn",
        "home",    "end",
        "ins",     "a",
        "s",       "d",
        "f",       "g",
        "h",       "j",
        "k",       "l",
        "z",       "x",
        "c",       "v",
        "b",       "n",
        "m",
    };
    static_assert(std::size(working) >= commands::kBoxCount, "a working key for every box");
    QStringList played;
    for (int box = 0; box < commands::kBoxCount; ++box)
        played << QString::fromLatin1(working[box]);
    QStringList troubled = played; // a third of them with a hint each
    int withHint = 0;
    for (int box = 0; box < commands::kBoxCount; box += 3, ++withHint)
        troubled[box] = box % 2 ? QStringLiteral("numpad%1").arg(box % 10) : QStringLiteral("F1");
    const QStringList worst(commands::kBoxCount, QString(2047, QLatin1Char('x')));
    std::printf("Hints of %d boxes, all working:              median %.1f us over %d runs\n",
                commands::kBoxCount, hintsMicros(runs, played), runs);
    std::printf("Hints of %d boxes, %d with a hint:           median %.1f us\n", commands::kBoxCount,
                withHint, hintsMicros(runs, troubled));
    std::printf("Hints of %d boxes of 2,047 characters each:  median %.1f us\n", commands::kBoxCount,
                hintsMicros(runs, worst));

    // The game's config at the largest size read: read once per change of the
    // file, off the window's thread; each keystroke then asks only the laid-out keys.
    const QByteArray config = bench::largeGameConfig(1024 * 1024);
    const int configRuns = std::max(runs / 100, 5);
    game::Bindings bindings;
    const double parse = bench::medianMicros(configRuns, [&] { bindings = game::parseBindings(config); });
    hints::BoundKeys bound;
    const double layOut = bench::medianMicros(configRuns, [&] { bound = hints::BoundKeys(bindings); });
    std::printf("Game config of %lld bytes (%lld bindings): read %.1f ms, laid out by key %.1f ms, "
                "median over %d runs\n",
                static_cast<long long>(config.size()), static_cast<long long>(bindings.all().size()),
                parse / 1000, layOut / 1000, configRuns);
    std::printf("Hints of %d boxes, all working, with that config: median %.1f us\n", commands::kBoxCount,
                hintsMicros(runs, played, bound));

    // A German keyboard (Y and Z swapped, ü beside P) with both Windows engines
    // and the English original: every single letter gets its layout hint.
    layouts::FolderKeyboard german;
    german.layout = layouts::usLayout();
    german.layout.id = QStringLiteral("German");
    std::swap(german.layout.keys[layouts::placeOfXkbName("AD06")],
              german.layout.keys[layouts::placeOfXkbName("AB01")]);
    german.layout.keys[layouts::placeOfXkbName("AD11")] = {U'\u00fc', false, U'\u00dc'};
    german.builds = game::EngineBuild::OriginalWindows | game::EngineBuild::IortcwWindows;
    const layouts::KeyMap keys(german);
    const double mapped = bench::medianMicros(configRuns, [&] { (void)layouts::KeyMap(german); });
    std::printf(
        "Key map of a German keyboard for two engines: %.1f us; hints of %d boxes with it: median %.1f us\n",
        mapped, commands::kBoxCount, hintsMicros(runs, played, {}, keys));
    return 0;
}

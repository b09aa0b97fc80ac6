<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>Statements</source>
        <extracomment>A tab of the main window, named for the kind of voice chats on it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Cleared</source>
        <extracomment>A voice chat the player puts on a key, shown beside its key box.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enemy Weak!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire in the hole!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m on defense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m attacking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taking Fire!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medic!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ammo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I need backup!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need a Engineer!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover me!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold your Fire!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where to!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow me!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let&apos;s Go!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the path!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defend our objective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disarm dynamite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes (Team)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No (Team)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes (Global)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No (Global)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enemy Weak (Global)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great Shot!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cheer/Celebrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Fire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m a Soldier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m a Medic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m an Engineer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&apos;m a Lieutenant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the option typed.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name, which the player types.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts RTCW&apos;s voice-chat commands on keys: type a key beside a command and press Save,
and the game&apos;s bind script %1 is written into the game&apos;s main folder.</source>
        <extracomment>Two lines of at most 90 characters. %1 is the bind script&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as %1 and %2, are accepted too.</source>
        <extracomment>%1 and %2 are two of Qt&apos;s options, as the player types them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>The game has no key named &quot;%1&quot;, and Escape cannot be bound: it opens the game&apos;s menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;, and the console key cannot be bound: it opens the game&apos;s console.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Enter key is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Insert key is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Delete key is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Page Up key is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Page Down key is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Up Arrow key is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Down Arrow key is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Left Arrow key is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Right Arrow key is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; turning the mouse wheel up is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; turning the mouse wheel down is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the space bar is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Ctrl key is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Shift key is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Alt key is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Caps Lock key is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Backspace key is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Num Lock key is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the keypad Enter key is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Windows key is %2, in iortcw only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Print Screen key is %2, in iortcw only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Scroll Lock key is %2, in iortcw only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the keypad %2 key is %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Steam</source>
        <extracomment>A store&apos;s name, as the folder dialog shows it beside an installation.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GOG</source>
        <extracomment>A store&apos;s name, as the folder dialog shows it beside an installation.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retail</source>
        <extracomment>An installation from the game&apos;s disc.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iortcw</source>
        <extracomment>The name of the game&apos;s open-source engine.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debian package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatpak</source>
        <extracomment>A name: the packaging system.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wine prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home folder</source>
        <extracomment>The folder where the game keeps its own files in the player&apos;s home.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When selecting the RTCW Dir make sure to double click on the folder before pushing the select button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the Box next to the command, type the key you would like to use. Most can be just selected, but some have to be manually typed. (See Below)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can push a key like [%1] in the Box, click it on the KeyBoard window, or type it.</source>
        <extracomment>%1 is a key&apos;s name as the game spells it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To bind a number key, type &quot;Number&quot; with the &quot;&quot;. Example is &quot;1&quot; not just 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Misc. Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert = %1</source>
        <extracomment>A key, and after &quot;=&quot; the name the game gives it (%1), which is typed as it stands.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Down = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc = can not be bound (it opens the game&apos;s menu)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leftarrow = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uparrow = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rightarrow = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downarrow = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Pad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number Lock = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard layouts: on Windows the original game (1.4) names a key by its place on a US keyboard, so on a German keyboard its z is the key labelled Y (its German language setting changes that); iortcw and the Linux game go by what your layout types. The hints say on which of your keys a name lands, and a key like ü writes the name the game gives it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a server that runs a mod (OSP, RtcwPro …) the game switches to the mod&apos;s folder: Save hooks the script into every %1 there too. Where keys still do not send your voice chats, type %2 in the game&apos;s console.</source>
        <extracomment>%1 is a file name and %2 a console command, both as the game spells them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>In the original game (1.4) %1</source>
        <extracomment>%1 is a whole sentence about the key name in a box; a colon may follow the engine&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In iortcw %1</source>
        <extracomment>%1 is a whole sentence about the key name in a box; a colon may follow the engine&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape opens the game&apos;s menu; a binding on it never runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the console key: it opens the game&apos;s console, so a binding on it never runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; never runs: letters arrive in lower case. Write &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a control character, which no key sends; a binding on it never runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; never runs: the keypad * arrives as &quot;*&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; never runs: the keypad * arrives as KP_STAR, and the * character needs Shift.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original game (1.4) has no key named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iortcw has no key named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 works in the original game (1.4) only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 works in iortcw only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; contains a control character (such as a line break), which no key name holds; Save will refuse it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; contains &quot;%2&quot;, which the game reads as a blank; Save will refuse it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; contains a blank, which ends a key name in the game; Save will refuse it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The key name &quot;%1&quot; is longer than %n characters, the most the game reads as one key name; Save will refuse it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; contains a &quot; that is not one of two around the whole name; Save will refuse it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; contains &quot;;&quot;, which the game reads as the end of a command; Save will refuse it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; contains &quot;%2&quot;, which the game reads as the start of a comment; Save will refuse it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This box holds only blanks: the game reads no key name from it, so it binds nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The quotes hold no key name, so the game binds nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original game (1.4) reads &quot;%1&quot; as 0x%2: it counts only 0-9 and lower-case a-f as hex digits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the next item to a list that goes on: &quot;F5, F6&quot; in &quot;F5, F6 and F7&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and 1 more box</source>
        <extracomment>%1 lists three boxes by where they stand.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more boxes</source>
        <extracomment>%1 lists three boxes by where they stand.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is also on %2; the game keeps the later box, so this one binds nothing.</source>
        <extracomment>%1 is the key name the boxes hold; %2 says where the other boxes stand.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is also on %2; this box wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same key as &quot;%2&quot; on %3; the game keeps the later box, so this one binds nothing.</source>
        <extracomment>%1 and %2 are two key names for one key; %3 is where the other box stands.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same key as &quot;%2&quot; on %3; this box wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same key is also on %1; this box wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the original game (1.4) the same key is also on %1; this box wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In iortcw the same key is also on %1; this box wins.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last item to a list: &quot;F5 and F6&quot;, &quot;F5, F6 and F7&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>box %1</source>
        <extracomment>A box past the known ones, by its number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 → &quot;%2&quot;</source>
        <extracomment>Where a box stands: %1 is its tab&apos;s caption, %2 the caption beside it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moves you forward in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moves you back in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moves you to the left in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moves you to the right in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 makes you jump in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 makes you crouch in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 turns you left in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 turns you right in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 turns your view up in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 turns your view down in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 makes the turning keys move you sideways in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 switches between running and walking in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 makes you sprint in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 fires your weapon in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 reloads your weapon in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 opens doors and uses what is in front of you in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 zooms your view in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 leans you to the left in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 leans you to the right in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lets the mouse look around in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 shows the scores in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 selects a weapon in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 switches to your next weapon in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 switches to your previous weapon in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 switches your weapon to its other mode in the game: after Save it sends %2 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a voice chat</source>
        <extracomment>What a box sends when it lies past the known boxes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 runs %2 in the game: after Save it sends %3 instead.</source>
        <extracomment>%1 is the key, %2 the command the game binds to it, %3 the voice chat the box sends.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1, %2</source>
        <extracomment>%1 is a mod&apos;s folder (osp), %2 a whole sentence about a key in that mod&apos;s config.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the game, %1 is bound to %2; Save&apos;s script takes it over.</source>
        <extracomment>%1 is a key, %2 the command the game&apos;s config binds to it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1, %2 is bound to %3; Save&apos;s script takes it over.</source>
        <extracomment>%1 is a mod&apos;s folder (osp), %2 a key, %3 the command that mod&apos;s config binds to it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 still sends %2 in the game: %3</source>
        <extracomment>%1 is a key, %2 the voice chat it sends, %3 the console command that clears it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1, %2 still sends %3 in the game: %4 there</source>
        <extracomment>%1 is a mod&apos;s folder (osp), %2 a key, %3 the voice chat it sends, %4 the console command that clears it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With your %1 keyboard, the original game (1.4) calls your %2 key %3.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 the label on the player&apos;s key, %3 the game&apos;s name for it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With your %1 keyboard, iortcw calls your %2 key %3.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 the label on the player&apos;s key, %3 the game&apos;s name for it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With your %1 keyboard, your %2 key reaches the original game (1.4) as no key at all.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 the label on the player&apos;s key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With your %1 keyboard, your %2 key reaches iortcw as no key at all.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 the label on the player&apos;s key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With your %1 keyboard, the original game (1.4) runs %2 on another key.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 a key name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With your %1 keyboard, iortcw runs %2 on another key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With your %1 keyboard, the original game (1.4) runs %2 on the key labelled %3.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 a key name, %3 the label on the key it runs on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With your %1 keyboard, iortcw runs %2 on the key labelled %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With your %1 keyboard, no key sends %2 to the original game (1.4).</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 a key name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With your %1 keyboard, no key sends %2 to iortcw.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 a key name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use %1 for your %2 key.</source>
        <extracomment>A second sentence after the one saying where the name lands: %1 is the name that binds the key the player meant, %2 the label on that key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backquote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad Minus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad Slash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keypad Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape opens the game&apos;s menu: a binding on it never runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This key opens the game&apos;s console: a binding on it never runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse button 1 (left)</source>
        <extracomment>An entry of a key box&apos;s menu: it writes the game&apos;s name for that mouse button or key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse button 2 (right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse button 3 (middle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse button 4 (back)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse button 5 (forward)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse wheel up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse wheel down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Layouts</name>
    <message>
        <source>This key opens the game&apos;s menu: a binding on it never runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This key opens the game&apos;s console: a binding on it never runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A binding on this key never runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With your %1 keyboard, this key reaches the game as no key at all, so nothing can be bound to it.</source>
        <extracomment>%1 is a keyboard layout&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>the file is too large (%n bytes)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes)</source>
        <extracomment>%1 is a number of bytes above two thousand million.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not an ordinary file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a device, not an ordinary file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a socket, not an ordinary file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a special file, not an ordinary file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link that leads round in a loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to %1, which is a folder</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to %1, which is a pipe (FIFO), not an ordinary file</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to %1, which is a device, not an ordinary file</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to %1, which is a socket, not an ordinary file</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to %1, which is a special file, not an ordinary file</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folders are links that lead round in a loop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it kept changing while Talvane opened it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to %1, which is not an ordinary file</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; cannot be stored in a settings file</source>
        <extracomment>%1 is the name of a settings entry.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the registry key %1</source>
        <extracomment>%1 is a registry key&apos;s path, from HKEY_LOCAL_MACHINE down; this stands where a file&apos;s name could, as in &quot;%1 cannot be written&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message numerus="yes">
        <source>with the exec line it would be longer than the %n bytes the game runs from one file</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was left as it is: with the exec line it would be too long for the game to run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link that leads to no folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder above it cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be created: %2.</source>
        <extracomment>%1 is a folder, %2 why it could not be created (&quot;a file of that name is in the way&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save again to stop clearing %1</source>
        <extracomment>A notice line without a full stop: %1 lists keys (&quot;F5 and F6&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save again to stop setting %1 back</source>
        <extracomment>A notice line without a full stop: %1 lists keys (&quot;F5 and F6&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save again to stop clearing %1. Save again to stop setting %2 back</source>
        <extracomment>A notice line without a final full stop: %1 and %2 list keys (&quot;F5 and F6&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be understood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, so Talvane leaves it as it is</source>
        <extracomment>%1 is why the file could not be read (&quot;the file is too large&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be understood, and no copy of it could be kept aside</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not written by Talvane, so Save left it as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, an older one of Talvane&apos;s, could not be replaced: %2.</source>
        <extracomment>%1 is a bind script, %2 why it could not be replaced (&quot;the file is read-only&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (a copy of %2, which cannot be written, with the exec line)</source>
        <extracomment>%1 is the name of the file written, %2 the file it copies.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game&apos;s config could not be read in time: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not updated</source>
        <extracomment>%1 is the file name autoexec.cfg.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a box and its hints</comment>
        <extracomment>%1 is where a box stands (Statements → &quot;Enemy Weak!&quot;), %2 one or more whole sentences about it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These boxes will not work as meant in the game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys taken from the game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The last line of a list cut short: how many lines were left out.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Correct RTCW dir not Set. Reset under Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <extracomment>%1 is a file, %2 why it could not be read (&quot;the file is read-only&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <extracomment>%1 is a file, %2 why it could not be written (&quot;the file is read-only&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the key name &quot;%2&quot; contains a control character (such as a line break), which no key name holds. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the key name &quot;%2&quot; contains &quot;%3&quot;, which the game reads as a blank. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the key name &quot;%2&quot; contains a blank, which ends a key name in the game. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: the key name &quot;%2&quot; is longer than %n characters, the most the game reads as one key name. Nothing was saved.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the key name &quot;%2&quot; contains a &quot; that is not one of two around the whole name. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the key name &quot;%2&quot; contains &quot;;&quot;, which the game reads as the end of a command. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the key name &quot;%2&quot; contains &quot;%3&quot;, which the game reads as the start of a comment. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds only the exec line; Save hooked your %2 beside it instead.</source>
        <extracomment>%1 is a file holding only the line that runs Talvane&apos;s script, %2 the name of the player&apos;s own file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a folder and the files written there</comment>
        <extracomment>%1 is a folder, %2 the files written there, separated by commas.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also written, so that the game runs the new keys:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The game runs another %1 instead of the new one:</source>
        <extracomment>%1 is the bind script&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left as it is (the game runs only one file of a name in any letter case):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvane could not remember the keys its script binds, so a later Save cannot clear them:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTCW is running, so Save left the configs it saves as they are:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the game and Save again, or type %1 in its console.</source>
        <extracomment>%1 is the console command that runs the bind script (/exec Kestrune).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not hooked into a config the game saved, which it runs when a server switches to a mod:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1: %2</source>
        <extracomment>%1 is a mod&apos;s folder (osp), %2 whole sentences about a key in that mod.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 runs %2 again instead of %3. Until the next Save, a binding you give %1 in the game is set back too.</source>
        <extracomment>%1 is a key, %2 the command it had before, %3 the voice chat an earlier Save put there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no longer sends %2, and what %1 did before is not known: it is left unbound. Until the next Save, a binding you give %1 in the game is cleared too.</source>
        <extracomment>%1 is a key, %2 the voice chat an earlier Save put there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What %1 did before an earlier Save took it is not known: it is left unbound. Until the next Save, a binding you give %1 in the game is cleared too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 stays clear of what an earlier Save bound to it. Until the next Save, a binding you give %1 in the game is cleared too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no longer sends %2. Until the next Save, a binding you give %1 in the game is cleared too.</source>
        <extracomment>%1 is a key, %2 the voice chat an earlier Save put there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys freed of what earlier Saves bound to them:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice chats the game kept on keys no box holds (type the command in the game&apos;s console to clear one):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys not remembered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvane::AboutBox</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Pellwright, for RTCW players.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks to the Qt project, whose toolkit draws these windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get updates at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not made or endorsed by the makers of RTCW. Talvane writes only %1, %2 and %3, in the game&apos;s %4 and home folders. It only reads the game&apos;s config and Steam&apos;s and the registry&apos;s records of installations.</source>
        <extracomment>%1, %2 and %3 are file names, %4 the name of the game&apos;s main folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The about box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvane::FolderDialog</name>
    <message>
        <source>RTCW Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTCW Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Load Radio CFG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTCW Installations Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installations found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An installation found: %1 is its kind (&quot;Steam&quot;), %2 its folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
The game is installed in %2; it keeps its files in this folder.</source>
        <extracomment>%1 is the folder offered (one line of its own), %2 the folder the game is installed in.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 is not there yet: the game creates it when it first starts. Choose it with Set Dir, and Save creates it with its main folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That installation&apos;s folder cannot be opened: %1.</source>
        <extracomment>%1 says why, as in &quot;the folder … cannot be read&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (not ready)</source>
        <extracomment>A drive in the drive list that does not answer; %1 is the drive.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive %1 cannot be opened: it is not ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The drive %1 cannot be opened: %2.</source>
        <extracomment>%1 is the drive, %2 says why, as in &quot;the folder … cannot be read&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvane could not remember the game folder for the next start: %1 cannot be written.</source>
        <extracomment>%1 is where the game folder is stored: a registry key or a file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvane::FolderList</name>
    <message>
        <source>the folder %1 does not answer</source>
        <extracomment>Why a folder cannot be opened, inside a sentence; %1 is the folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <extracomment>Why a folder cannot be opened, inside a sentence; %1 is the folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <extracomment>Why a folder cannot be opened, inside a sentence; %1 is the folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not there yet: Save creates it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvane::HelpWindow</name>
    <message>
        <source>Help Using Talvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvane::KeyBox</name>
    <message>
        <source>Use %1</source>
        <extracomment>The fix a key box offers in its menu; %1 is the game&apos;s name for the key it writes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse and modifier keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writes %1 in the box</source>
        <extracomment>What the fix offered for a key box does; %1 is the game&apos;s name for the key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvane::KeyboardWindow</name>
    <message>
        <source>Click to put %1 into the key box you used last.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a key box first; then a click here puts %1 into it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only iortcw knows %1; the original game says it isn&apos;t a valid key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KeyBoard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bound</source>
        <extracomment>Said of a key of the on-screen keyboard that a key box binds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvane::LinkLabel</name>
    <message>
        <source>link</source>
        <extracomment>What a screen reader says the web address is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvane::MainWindow</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set RTCW Dir...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your keys are still being read: the folder %1 does not answer yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys not loaded

%1 could not be read: %2. Talvane leaves it as it is.</source>
        <extracomment>%1 is the settings file, %2 why it could not be read (&quot;access was denied&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Select RTCW Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 box was filled from your game&apos;s key bindings. Save to keep it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n boxes were filled from your game&apos;s key bindings. Save to keep them.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 does not answer. Talvane writes nothing more there until it is started again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvane::TabButton</name>
    <message>
        <source>A box on this tab will not work as meant in the game.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>talvane::TabControl</name>
    <message>
        <source>Tabs</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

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

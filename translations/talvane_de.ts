<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>Statements</source>
        <extracomment>A tab of the main window, named for the kind of voice chats on it.</extracomment>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Anforderungen</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Gespräch</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Path Cleared</source>
        <extracomment>A voice chat the player puts on a key, shown beside its key box.</extracomment>
        <translation>Weg frei</translation>
    </message>
    <message>
        <source>Enemy Weak!</source>
        <translation>Feind geschwächt!</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>Alles sicher</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Feind im Anmarsch</translation>
    </message>
    <message>
        <source>Fire in the hole!</source>
        <translation>Achtung, Sprengung!</translation>
    </message>
    <message>
        <source>I&apos;m on defense</source>
        <translation>Ich verteidige</translation>
    </message>
    <message>
        <source>I&apos;m attacking</source>
        <translation>Ich greife an</translation>
    </message>
    <message>
        <source>Taking Fire!</source>
        <translation>Unter Beschuss!</translation>
    </message>
    <message>
        <source>Medic!</source>
        <translation>Sanitäter!</translation>
    </message>
    <message>
        <source>Ammo!</source>
        <translation>Munition!</translation>
    </message>
    <message>
        <source>I need backup!</source>
        <translation>Brauche Verstärkung!</translation>
    </message>
    <message>
        <source>Need a Engineer!</source>
        <translation>Brauche einen Pionier!</translation>
    </message>
    <message>
        <source>Cover me!</source>
        <translation>Gebt mir Deckung!</translation>
    </message>
    <message>
        <source>Hold your Fire!</source>
        <translation>Feuer einstellen!</translation>
    </message>
    <message>
        <source>Where to!</source>
        <translation>Wohin?</translation>
    </message>
    <message>
        <source>Follow me!</source>
        <translation>Mir nach!</translation>
    </message>
    <message>
        <source>Let&apos;s Go!</source>
        <translation>Los geht&apos;s!</translation>
    </message>
    <message>
        <source>Move!</source>
        <translation>Bewegung!</translation>
    </message>
    <message>
        <source>Clear the path!</source>
        <translation>Macht den Weg frei!</translation>
    </message>
    <message>
        <source>Defend our objective</source>
        <translation>Verteidigt unser Ziel</translation>
    </message>
    <message>
        <source>Disarm dynamite</source>
        <translation>Dynamit entschärfen</translation>
    </message>
    <message>
        <source>Yes (Team)</source>
        <translation>Ja (Team)</translation>
    </message>
    <message>
        <source>No (Team)</source>
        <translation>Nein (Team)</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Danke</translation>
    </message>
    <message>
        <source>You&apos;re Welcome</source>
        <translation>Gern geschehen</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Entschuldigung</translation>
    </message>
    <message>
        <source>Yes (Global)</source>
        <translation>Ja (Global)</translation>
    </message>
    <message>
        <source>No (Global)</source>
        <translation>Nein (Global)</translation>
    </message>
    <message>
        <source>Enemy Weak (Global)</source>
        <translation>Feind geschwächt (Global)</translation>
    </message>
    <message>
        <source>Hi</source>
        <translation>Hallo</translation>
    </message>
    <message>
        <source>Bye</source>
        <translation>Tschüss</translation>
    </message>
    <message>
        <source>Great Shot!</source>
        <translation>Guter Schuss!</translation>
    </message>
    <message>
        <source>Cheer/Celebrate</source>
        <translation>Jubeln/Feiern</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Gern geschehen</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Ups</translation>
    </message>
    <message>
        <source>Hold Fire</source>
        <translation>Feuer einstellen</translation>
    </message>
    <message>
        <source>Good Game</source>
        <translation>Gutes Spiel</translation>
    </message>
    <message>
        <source>I&apos;m a Soldier</source>
        <translation>Ich bin Soldat</translation>
    </message>
    <message>
        <source>I&apos;m a Medic</source>
        <translation>Ich bin Sanitäter</translation>
    </message>
    <message>
        <source>I&apos;m an Engineer</source>
        <translation>Ich bin Pionier</translation>
    </message>
    <message>
        <source>I&apos;m a Lieutenant</source>
        <translation>Ich bin Leutnant</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the option typed.</extracomment>
        <translation>%1: unbekannte Option %2</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name, which the player types.</extracomment>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Puts RTCW&apos;s voice-chat commands on keys: type a key beside a command and press Save,
and the game&apos;s bind script %1 is written into the game&apos;s main folder.</source>
        <extracomment>Two lines of at most 90 characters. %1 is the bind script&apos;s file name.</extracomment>
        <translation>Legt die Voice-Chats von RTCW auf Tasten: Gib neben einem Voice-Chat eine Taste ein und
klicke auf Speichern; dann landet das Bind-Skript %1 im Ordner main des Spiels.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as %1 and %2, are accepted too.</source>
        <extracomment>%1 and %2 are two of Qt&apos;s options, as the player types them.</extracomment>
        <translation>Die eigenen Optionen von Qt, etwa %1 und %2, werden ebenfalls angenommen.</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>The game has no key named &quot;%1&quot;, and Escape cannot be bound: it opens the game&apos;s menu.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;, und Esc kann nicht belegt werden: Die Taste öffnet das Menü des Spiels.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;, and the console key cannot be bound: it opens the game&apos;s console.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;, und die Konsolentaste kann nicht belegt werden: Sie öffnet die Konsole des Spiels.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Enter key is %2.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Eingabetaste heißt %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Insert key is %2.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Einfg-Taste heißt %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Delete key is %2.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Entf-Taste heißt %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Page Up key is %2.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Bild-auf-Taste heißt %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Page Down key is %2.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Bild-ab-Taste heißt %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Up Arrow key is %2.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Pfeiltaste nach oben heißt %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Down Arrow key is %2.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Pfeiltaste nach unten heißt %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Left Arrow key is %2.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Pfeiltaste nach links heißt %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Right Arrow key is %2.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Pfeiltaste nach rechts heißt %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; turning the mouse wheel up is %2.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; das Drehen des Mausrads nach oben heißt %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; turning the mouse wheel down is %2.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; das Drehen des Mausrads nach unten heißt %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the space bar is %2.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Leertaste heißt %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Ctrl key is %2.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Strg-Taste heißt %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Shift key is %2.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Umschalttaste heißt %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Alt key is %2.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Alt-Taste heißt %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Caps Lock key is %2.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Feststelltaste heißt %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Backspace key is %2.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Rücktaste heißt %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Num Lock key is %2.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Num-Taste heißt %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the keypad Enter key is %2.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Eingabetaste des Ziffernblocks heißt %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Windows key is %2, in iortcw only.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Windows-Taste heißt %2, nur in iortcw.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Print Screen key is %2, in iortcw only.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Druck-Taste heißt %2, nur in iortcw.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Scroll Lock key is %2, in iortcw only.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Rollen-Taste heißt %2, nur in iortcw.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the keypad %2 key is %3.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;; die Taste %2 des Ziffernblocks heißt %3.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Steam</source>
        <extracomment>A store&apos;s name, as the folder dialog shows it beside an installation.</extracomment>
        <translation>Steam</translation>
    </message>
    <message>
        <source>GOG</source>
        <extracomment>A store&apos;s name, as the folder dialog shows it beside an installation.</extracomment>
        <translation>GOG</translation>
    </message>
    <message>
        <source>Retail</source>
        <extracomment>An installation from the game&apos;s disc.</extracomment>
        <translation>CD-Version</translation>
    </message>
    <message>
        <source>iortcw</source>
        <extracomment>The name of the game&apos;s open-source engine.</extracomment>
        <translation>iortcw</translation>
    </message>
    <message>
        <source>Debian package</source>
        <translation>Debian-Paket</translation>
    </message>
    <message>
        <source>Flatpak</source>
        <extracomment>A name: the packaging system.</extracomment>
        <translation>Flatpak</translation>
    </message>
    <message>
        <source>Wine prefix</source>
        <translation>Wine-Präfix</translation>
    </message>
    <message>
        <source>Home folder</source>
        <extracomment>The folder where the game keeps its own files in the player&apos;s home.</extracomment>
        <translation>Home-Ordner</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>When selecting the RTCW Dir make sure to double click on the folder before pushing the select button.</source>
        <translation>Doppelklicke beim Auswählen des RTCW-Ordners unbedingt erst auf den Ordner, bevor du auf &quot;Festlegen&quot; klickst.</translation>
    </message>
    <message>
        <source>In the Box next to the command, type the key you would like to use. Most can be just selected, but some have to be manually typed. (See Below)</source>
        <translation>Gib in das Feld neben dem Voice-Chat die Taste ein, die du verwenden möchtest. Die meisten lassen sich einfach auswählen, manche musst du aber von Hand eintippen (siehe unten).</translation>
    </message>
    <message>
        <source>You can push a key like [%1] in the Box, click it on the KeyBoard window, or type it.</source>
        <extracomment>%1 is a key&apos;s name as the game spells it.</extracomment>
        <translation>Du kannst eine Taste wie [%1] im Feld drücken, im Fenster Tastatur anklicken oder eintippen.</translation>
    </message>
    <message>
        <source>To bind a number key, type &quot;Number&quot; with the &quot;&quot;. Example is &quot;1&quot; not just 1.</source>
        <translation>Um eine Zifferntaste zu belegen, tippe &quot;Ziffer&quot; mit den &quot;&quot; ein. Beispiel: &quot;1&quot;, nicht nur 1.</translation>
    </message>
    <message>
        <source>Misc. Keys</source>
        <translation>Weitere Tasten</translation>
    </message>
    <message>
        <source>Insert = %1</source>
        <extracomment>A key, and after &quot;=&quot; the name the game gives it (%1), which is typed as it stands.</extracomment>
        <translation>Einfg = %1</translation>
    </message>
    <message>
        <source>Del = %1</source>
        <translation>Entf = %1</translation>
    </message>
    <message>
        <source>Home = %1</source>
        <translation>Pos1 = %1</translation>
    </message>
    <message>
        <source>End = %1</source>
        <translation>Ende = %1</translation>
    </message>
    <message>
        <source>Page Up = %1</source>
        <translation>Bild auf = %1</translation>
    </message>
    <message>
        <source>Page Down = %1</source>
        <translation>Bild ab = %1</translation>
    </message>
    <message>
        <source>Esc = can not be bound (it opens the game&apos;s menu)</source>
        <translation>Esc = kann nicht belegt werden (öffnet das Menü des Spiels)</translation>
    </message>
    <message>
        <source>Arrow Keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Leftarrow = %1</source>
        <translation>Pfeil links = %1</translation>
    </message>
    <message>
        <source>Uparrow = %1</source>
        <translation>Pfeil oben = %1</translation>
    </message>
    <message>
        <source>Rightarrow = %1</source>
        <translation>Pfeil rechts = %1</translation>
    </message>
    <message>
        <source>Downarrow = %1</source>
        <translation>Pfeil unten = %1</translation>
    </message>
    <message>
        <source>Key Pad</source>
        <translation>Ziffernblock</translation>
    </message>
    <message>
        <source>Number Lock = %1</source>
        <translation>Num = %1</translation>
    </message>
    <message>
        <source>Enter = %1</source>
        <translation>Eingabe = %1</translation>
    </message>
    <message>
        <source>Keyboard layouts: on Windows the original game (1.4) names a key by its place on a US keyboard, so on a German keyboard its z is the key labelled Y (its German language setting changes that); iortcw and the Linux game go by what your layout types. The hints say on which of your keys a name lands, and a key like ü writes the name the game gives it.</source>
        <translation>Tastaturlayouts: Unter Windows benennt das Originalspiel (1.4) eine Taste nach ihrem Platz auf einer US-Tastatur; auf einer deutschen Tastatur ist sein z also die Taste mit der Aufschrift Y (seine deutsche Spracheinstellung ändert das). iortcw und das Linux-Spiel richten sich danach, was dein Tastaturlayout tippt. Die Hinweise sagen, auf welcher deiner Tasten ein Name landet, und eine Taste wie ü schreibt den Namen, den das Spiel ihr gibt.</translation>
    </message>
    <message>
        <source>On a server that runs a mod (OSP, RtcwPro …) the game switches to the mod&apos;s folder: Save hooks the script into every %1 there too. Where keys still do not send your voice chats, type %2 in the game&apos;s console.</source>
        <extracomment>%1 is a file name and %2 a console command, both as the game spells them.</extracomment>
        <translation>Auf einem Server mit einer Mod (OSP, RtcwPro …) wechselt das Spiel in den Ordner der Mod: Beim Speichern wird das Skript auch dort in jede Datei %1 eingehängt. Wenn Tasten deine Voice-Chats trotzdem nicht senden, gib %2 in der Konsole des Spiels ein.</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>In the original game (1.4) %1</source>
        <extracomment>%1 is a whole sentence about the key name in a box; a colon may follow the engine&apos;s name.</extracomment>
        <translation>Im Originalspiel (1.4): %1</translation>
    </message>
    <message>
        <source>In iortcw %1</source>
        <extracomment>%1 is a whole sentence about the key name in a box; a colon may follow the engine&apos;s name.</extracomment>
        <translation>In iortcw: %1</translation>
    </message>
    <message>
        <source>Escape opens the game&apos;s menu; a binding on it never runs.</source>
        <translation>Esc öffnet das Menü des Spiels; eine Belegung darauf wird nie ausgeführt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the console key: it opens the game&apos;s console, so a binding on it never runs.</source>
        <translation>&quot;%1&quot; ist die Konsolentaste: Sie öffnet die Konsole des Spiels, eine Belegung darauf wird also nie ausgeführt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; never runs: letters arrive in lower case. Write &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; wird nie ausgeführt: Buchstaben kommen als Kleinbuchstaben an. Schreib &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a control character, which no key sends; a binding on it never runs.</source>
        <translation>&quot;%1&quot; ist ein Steuerzeichen, das keine Taste sendet; eine Belegung darauf wird nie ausgeführt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; never runs: the keypad * arrives as &quot;*&quot;.</source>
        <translation>&quot;%1&quot; wird nie ausgeführt: Das * des Ziffernblocks kommt als &quot;*&quot; an.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; never runs: the keypad * arrives as KP_STAR, and the * character needs Shift.</source>
        <translation>&quot;%1&quot; wird nie ausgeführt: Das * des Ziffernblocks kommt als KP_STAR an, und das Zeichen * braucht die Umschalttaste.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;.</source>
        <translation>Das Spiel kennt keine Taste namens &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The original game (1.4) has no key named &quot;%1&quot;.</source>
        <translation>Das Originalspiel (1.4) kennt keine Taste namens &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Iortcw has no key named &quot;%1&quot;.</source>
        <translation>In iortcw gibt es keine Taste namens &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 works in the original game (1.4) only.</source>
        <translation>%1 funktioniert nur im Originalspiel (1.4).</translation>
    </message>
    <message>
        <source>%1 works in iortcw only.</source>
        <translation>%1 funktioniert nur in iortcw.</translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; contains a control character (such as a line break), which no key name holds; Save will refuse it.</source>
        <translation>Der Tastenname &quot;%1&quot; enthält ein Steuerzeichen (etwa einen Zeilenumbruch), das in keinem Tastennamen vorkommt; beim Speichern wird er abgelehnt.</translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; contains &quot;%2&quot;, which the game reads as a blank; Save will refuse it.</source>
        <translation>Der Tastenname &quot;%1&quot; enthält &quot;%2&quot;, für das Spiel ein Leerzeichen; beim Speichern wird er abgelehnt.</translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; contains a blank, which ends a key name in the game; Save will refuse it.</source>
        <translation>Der Tastenname &quot;%1&quot; enthält ein Leerzeichen, das im Spiel einen Tastennamen beendet; beim Speichern wird er abgelehnt.</translation>
    </message>
    <message numerus="yes">
        <source>The key name &quot;%1&quot; is longer than %n characters, the most the game reads as one key name; Save will refuse it.</source>
        <translation>
            <numerusform>Der Tastenname &quot;%1&quot; ist länger als %n Zeichen, die Höchstlänge eines Tastennamens im Spiel; beim Speichern wird er abgelehnt.</numerusform>
            <numerusform>Der Tastenname &quot;%1&quot; ist länger als %n Zeichen, die Höchstlänge eines Tastennamens im Spiel; beim Speichern wird er abgelehnt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; contains a &quot; that is not one of two around the whole name; Save will refuse it.</source>
        <translation>Der Tastenname &quot;%1&quot; enthält ein &quot;, das nicht zu einem Paar um den ganzen Namen gehört; beim Speichern wird er abgelehnt.</translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; contains &quot;;&quot;, which the game reads as the end of a command; Save will refuse it.</source>
        <translation>Der Tastenname &quot;%1&quot; enthält &quot;;&quot;, für das Spiel das Ende eines Befehls; beim Speichern wird er abgelehnt.</translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; contains &quot;%2&quot;, which the game reads as the start of a comment; Save will refuse it.</source>
        <translation>Der Tastenname &quot;%1&quot; enthält &quot;%2&quot;, für das Spiel der Beginn eines Kommentars; beim Speichern wird er abgelehnt.</translation>
    </message>
    <message>
        <source>This box holds only blanks: the game reads no key name from it, so it binds nothing.</source>
        <translation>Dieses Feld enthält nur Leerzeichen: Das Spiel liest daraus keinen Tastennamen, es belegt also nichts.</translation>
    </message>
    <message>
        <source>The quotes hold no key name, so the game binds nothing.</source>
        <translation>Zwischen den Anführungszeichen steht kein Tastenname, das Spiel belegt also nichts.</translation>
    </message>
    <message>
        <source>The original game (1.4) reads &quot;%1&quot; as 0x%2: it counts only 0-9 and lower-case a-f as hex digits.</source>
        <translation>Das Originalspiel (1.4) liest &quot;%1&quot; als 0x%2: Es zählt nur 0-9 und kleine a-f als Hexziffern.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the next item to a list that goes on: &quot;F5, F6&quot; in &quot;F5, F6 and F7&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and 1 more box</source>
        <extracomment>%1 lists three boxes by where they stand.</extracomment>
        <translation>%1 und einem weiteren Feld</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more boxes</source>
        <extracomment>%1 lists three boxes by where they stand.</extracomment>
        <translation>
            <numerusform>%1 und %n weiteren Feld</numerusform>
            <numerusform>%1 und %n weiteren Feldern</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is also on %2; the game keeps the later box, so this one binds nothing.</source>
        <extracomment>%1 is the key name the boxes hold; %2 says where the other boxes stand.</extracomment>
        <translation>%1 steht auch in %2; das Spiel behält das spätere Feld, dieses belegt also nichts.</translation>
    </message>
    <message>
        <source>%1 is also on %2; this box wins.</source>
        <translation>%1 steht auch in %2; dieses Feld gilt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same key as &quot;%2&quot; on %3; the game keeps the later box, so this one binds nothing.</source>
        <extracomment>%1 and %2 are two key names for one key; %3 is where the other box stands.</extracomment>
        <translation>&quot;%1&quot; ist dieselbe Taste wie &quot;%2&quot; in %3; das Spiel behält das spätere Feld, dieses belegt also nichts.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same key as &quot;%2&quot; on %3; this box wins.</source>
        <translation>&quot;%1&quot; ist dieselbe Taste wie &quot;%2&quot; in %3; dieses Feld gilt.</translation>
    </message>
    <message>
        <source>The same key is also on %1; this box wins.</source>
        <translation>Dieselbe Taste steht auch in %1; dieses Feld gilt.</translation>
    </message>
    <message>
        <source>In the original game (1.4) the same key is also on %1; this box wins.</source>
        <translation>Im Originalspiel (1.4) steht dieselbe Taste auch in %1; dieses Feld gilt.</translation>
    </message>
    <message>
        <source>In iortcw the same key is also on %1; this box wins.</source>
        <translation>In iortcw steht dieselbe Taste auch in %1; dieses Feld gilt.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last item to a list: &quot;F5 and F6&quot;, &quot;F5, F6 and F7&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>box %1</source>
        <extracomment>A box past the known ones, by its number.</extracomment>
        <translation>Feld %1</translation>
    </message>
    <message>
        <source>%1 → &quot;%2&quot;</source>
        <extracomment>Where a box stands: %1 is its tab&apos;s caption, %2 the caption beside it.</extracomment>
        <translation>%1 → &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 moves you forward in the game: after Save it sends %2 instead.</source>
        <translation>%1 bewegt dich im Spiel vorwärts: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 moves you back in the game: after Save it sends %2 instead.</source>
        <translation>%1 bewegt dich im Spiel rückwärts: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 moves you to the left in the game: after Save it sends %2 instead.</source>
        <translation>%1 bewegt dich im Spiel nach links: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 moves you to the right in the game: after Save it sends %2 instead.</source>
        <translation>%1 bewegt dich im Spiel nach rechts: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 makes you jump in the game: after Save it sends %2 instead.</source>
        <translation>%1 lässt dich im Spiel springen: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 makes you crouch in the game: after Save it sends %2 instead.</source>
        <translation>Mit %1 duckst du dich im Spiel: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 turns you left in the game: after Save it sends %2 instead.</source>
        <translation>%1 dreht dich im Spiel nach links: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 turns you right in the game: after Save it sends %2 instead.</source>
        <translation>%1 dreht dich im Spiel nach rechts: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 turns your view up in the game: after Save it sends %2 instead.</source>
        <translation>%1 richtet im Spiel deinen Blick nach oben: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 turns your view down in the game: after Save it sends %2 instead.</source>
        <translation>%1 richtet im Spiel deinen Blick nach unten: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 makes the turning keys move you sideways in the game: after Save it sends %2 instead.</source>
        <translation>%1 lässt dich im Spiel mit den Drehtasten seitwärts laufen: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 switches between running and walking in the game: after Save it sends %2 instead.</source>
        <translation>%1 schaltet im Spiel zwischen Laufen und Gehen um: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 makes you sprint in the game: after Save it sends %2 instead.</source>
        <translation>%1 lässt dich im Spiel sprinten: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 fires your weapon in the game: after Save it sends %2 instead.</source>
        <translation>%1 feuert im Spiel deine Waffe ab: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 reloads your weapon in the game: after Save it sends %2 instead.</source>
        <translation>%1 lädt im Spiel deine Waffe nach: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 opens doors and uses what is in front of you in the game: after Save it sends %2 instead.</source>
        <translation>%1 öffnet im Spiel Türen und benutzt, was vor dir ist: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 zooms your view in the game: after Save it sends %2 instead.</source>
        <translation>%1 zoomt im Spiel heran: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 leans you to the left in the game: after Save it sends %2 instead.</source>
        <translation>Mit %1 lehnst du dich im Spiel nach links: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 leans you to the right in the game: after Save it sends %2 instead.</source>
        <translation>Mit %1 lehnst du dich im Spiel nach rechts: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 lets the mouse look around in the game: after Save it sends %2 instead.</source>
        <translation>Mit %1 siehst du dich im Spiel mit der Maus um: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 shows the scores in the game: after Save it sends %2 instead.</source>
        <translation>%1 zeigt im Spiel den Punktestand: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 selects a weapon in the game: after Save it sends %2 instead.</source>
        <translation>%1 wählt im Spiel eine Waffe: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 switches to your next weapon in the game: after Save it sends %2 instead.</source>
        <translation>%1 wechselt im Spiel zu deiner nächsten Waffe: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 switches to your previous weapon in the game: after Save it sends %2 instead.</source>
        <translation>%1 wechselt im Spiel zu deiner vorigen Waffe: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>%1 switches your weapon to its other mode in the game: after Save it sends %2 instead.</source>
        <translation>%1 schaltet im Spiel deine Waffe in ihren anderen Modus: Nach dem Speichern sendet die Taste stattdessen %2.</translation>
    </message>
    <message>
        <source>a voice chat</source>
        <extracomment>What a box sends when it lies past the known boxes.</extracomment>
        <translation>einen Voice-Chat</translation>
    </message>
    <message>
        <source>%1 runs %2 in the game: after Save it sends %3 instead.</source>
        <extracomment>%1 is the key, %2 the command the game binds to it, %3 the voice chat the box sends.</extracomment>
        <translation>%1 führt im Spiel %2 aus: Nach dem Speichern sendet die Taste stattdessen %3.</translation>
    </message>
    <message>
        <source>In %1, %2</source>
        <extracomment>%1 is a mod&apos;s folder (osp), %2 a whole sentence about a key in that mod&apos;s config.</extracomment>
        <translation>In %1: %2</translation>
    </message>
    <message>
        <source>In the game, %1 is bound to %2; Save&apos;s script takes it over.</source>
        <extracomment>%1 is a key, %2 the command the game&apos;s config binds to it.</extracomment>
        <translation>Im Spiel ist %1 mit %2 belegt; nach dem Speichern übernimmt das Skript die Taste.</translation>
    </message>
    <message>
        <source>In %1, %2 is bound to %3; Save&apos;s script takes it over.</source>
        <extracomment>%1 is a mod&apos;s folder (osp), %2 a key, %3 the command that mod&apos;s config binds to it.</extracomment>
        <translation>In %1 ist %2 mit %3 belegt; nach dem Speichern übernimmt das Skript die Taste.</translation>
    </message>
    <message>
        <source>%1 still sends %2 in the game: %3</source>
        <extracomment>%1 is a key, %2 the voice chat it sends, %3 the console command that clears it.</extracomment>
        <translation>%1 sendet im Spiel noch %2: %3</translation>
    </message>
    <message>
        <source>In %1, %2 still sends %3 in the game: %4 there</source>
        <extracomment>%1 is a mod&apos;s folder (osp), %2 a key, %3 the voice chat it sends, %4 the console command that clears it.</extracomment>
        <translation>In %1 sendet %2 im Spiel noch %3: dort %4</translation>
    </message>
    <message>
        <source>With your %1 keyboard, the original game (1.4) calls your %2 key %3.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 the label on the player&apos;s key, %3 the game&apos;s name for it.</extracomment>
        <translation>Mit deinem Tastaturlayout %1 heißt deine Taste %2 im Originalspiel (1.4) %3.</translation>
    </message>
    <message>
        <source>With your %1 keyboard, iortcw calls your %2 key %3.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 the label on the player&apos;s key, %3 the game&apos;s name for it.</extracomment>
        <translation>Mit deinem Tastaturlayout %1 heißt deine Taste %2 in iortcw %3.</translation>
    </message>
    <message>
        <source>With your %1 keyboard, your %2 key reaches the original game (1.4) as no key at all.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 the label on the player&apos;s key.</extracomment>
        <translation>Mit deinem Tastaturlayout %1 kommt deine Taste %2 im Originalspiel (1.4) gar nicht als Taste an.</translation>
    </message>
    <message>
        <source>With your %1 keyboard, your %2 key reaches iortcw as no key at all.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 the label on the player&apos;s key.</extracomment>
        <translation>Mit deinem Tastaturlayout %1 kommt deine Taste %2 in iortcw gar nicht als Taste an.</translation>
    </message>
    <message>
        <source>With your %1 keyboard, the original game (1.4) runs %2 on another key.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 a key name.</extracomment>
        <translation>Mit deinem Tastaturlayout %1 liegt %2 im Originalspiel (1.4) auf einer anderen Taste.</translation>
    </message>
    <message>
        <source>With your %1 keyboard, iortcw runs %2 on another key.</source>
        <translation>Mit deinem Tastaturlayout %1 liegt %2 in iortcw auf einer anderen Taste.</translation>
    </message>
    <message>
        <source>With your %1 keyboard, the original game (1.4) runs %2 on the key labelled %3.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 a key name, %3 the label on the key it runs on.</extracomment>
        <translation>Mit deinem Tastaturlayout %1 liegt %2 im Originalspiel (1.4) auf der Taste mit der Aufschrift %3.</translation>
    </message>
    <message>
        <source>With your %1 keyboard, iortcw runs %2 on the key labelled %3.</source>
        <translation>Mit deinem Tastaturlayout %1 liegt %2 in iortcw auf der Taste mit der Aufschrift %3.</translation>
    </message>
    <message>
        <source>With your %1 keyboard, no key sends %2 to the original game (1.4).</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 a key name.</extracomment>
        <translation>Mit deinem Tastaturlayout %1 sendet keine Taste %2 an das Originalspiel (1.4).</translation>
    </message>
    <message>
        <source>With your %1 keyboard, no key sends %2 to iortcw.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 a key name.</extracomment>
        <translation>Mit deinem Tastaturlayout %1 sendet keine Taste %2 an iortcw.</translation>
    </message>
    <message>
        <source>Use %1 for your %2 key.</source>
        <extracomment>A second sentence after the one saying where the name lands: %1 is the name that binds the key the player meant, %2 the label on that key.</extracomment>
        <translation>Verwende %1 für deine Taste %2.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>Print Screen</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Backquote</source>
        <translation>Gravis</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleichheitszeichen</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Backslash</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Eckige Klammer zu</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>Eckige Klammer auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Apostroph</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Umschalt rechts</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Schrägstrich</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Umschalt links</translation>
    </message>
    <message>
        <source>Right Control</source>
        <translation>Strg rechts</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menütaste</translation>
    </message>
    <message>
        <source>Right Windows</source>
        <translation>Windows rechts</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt rechts</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt links</translation>
    </message>
    <message>
        <source>Left Windows</source>
        <translation>Windows links</translation>
    </message>
    <message>
        <source>Left Control</source>
        <translation>Strg links</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Pfeil rechts</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Pfeil unten</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>Pfeil oben</translation>
    </message>
    <message>
        <source>Keypad 0</source>
        <translation>Ziffernblock 0</translation>
    </message>
    <message>
        <source>Keypad 3</source>
        <translation>Ziffernblock 3</translation>
    </message>
    <message>
        <source>Keypad 2</source>
        <translation>Ziffernblock 2</translation>
    </message>
    <message>
        <source>Keypad 1</source>
        <translation>Ziffernblock 1</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Ziffernblock Eingabe</translation>
    </message>
    <message>
        <source>Keypad 6</source>
        <translation>Ziffernblock 6</translation>
    </message>
    <message>
        <source>Keypad 5</source>
        <translation>Ziffernblock 5</translation>
    </message>
    <message>
        <source>Keypad 4</source>
        <translation>Ziffernblock 4</translation>
    </message>
    <message>
        <source>Keypad Plus</source>
        <translation>Ziffernblock Plus</translation>
    </message>
    <message>
        <source>Keypad 9</source>
        <translation>Ziffernblock 9</translation>
    </message>
    <message>
        <source>Keypad 8</source>
        <translation>Ziffernblock 8</translation>
    </message>
    <message>
        <source>Keypad 7</source>
        <translation>Ziffernblock 7</translation>
    </message>
    <message>
        <source>Keypad Minus</source>
        <translation>Ziffernblock Minus</translation>
    </message>
    <message>
        <source>Keypad Star</source>
        <translation>Ziffernblock Stern</translation>
    </message>
    <message>
        <source>Keypad Slash</source>
        <translation>Ziffernblock Schrägstrich</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Keypad Period</source>
        <translation>Ziffernblock Punkt</translation>
    </message>
    <message>
        <source>Escape opens the game&apos;s menu: a binding on it never runs.</source>
        <translation>Esc öffnet das Menü des Spiels: Eine Belegung darauf wird nie ausgeführt.</translation>
    </message>
    <message>
        <source>This key opens the game&apos;s console: a binding on it never runs.</source>
        <translation>Diese Taste öffnet die Konsole des Spiels: Eine Belegung darauf wird nie ausgeführt.</translation>
    </message>
    <message>
        <source>Mouse button 1 (left)</source>
        <extracomment>An entry of a key box&apos;s menu: it writes the game&apos;s name for that mouse button or key.</extracomment>
        <translation>Maustaste 1 (links)</translation>
    </message>
    <message>
        <source>Mouse button 2 (right)</source>
        <translation>Maustaste 2 (rechts)</translation>
    </message>
    <message>
        <source>Mouse button 3 (middle)</source>
        <translation>Maustaste 3 (Mitte)</translation>
    </message>
    <message>
        <source>Mouse button 4 (back)</source>
        <translation>Maustaste 4 (zurück)</translation>
    </message>
    <message>
        <source>Mouse button 5 (forward)</source>
        <translation>Maustaste 5 (vor)</translation>
    </message>
    <message>
        <source>Mouse wheel up</source>
        <translation>Mausrad nach oben</translation>
    </message>
    <message>
        <source>Mouse wheel down</source>
        <translation>Mausrad nach unten</translation>
    </message>
    <message>
        <source>Shift key</source>
        <translation>Umschalttaste</translation>
    </message>
    <message>
        <source>Ctrl key</source>
        <translation>Strg-Taste</translation>
    </message>
    <message>
        <source>Alt key</source>
        <translation>Alt-Taste</translation>
    </message>
</context>
<context>
    <name>Layouts</name>
    <message>
        <source>This key opens the game&apos;s menu: a binding on it never runs.</source>
        <translation>Diese Taste öffnet das Menü des Spiels: Eine Belegung darauf wird nie ausgeführt.</translation>
    </message>
    <message>
        <source>This key opens the game&apos;s console: a binding on it never runs.</source>
        <translation>Diese Taste öffnet die Konsole des Spiels: Eine Belegung darauf wird nie ausgeführt.</translation>
    </message>
    <message>
        <source>A binding on this key never runs.</source>
        <translation>Eine Belegung auf dieser Taste wird nie ausgeführt.</translation>
    </message>
    <message>
        <source>With your %1 keyboard, this key reaches the game as no key at all, so nothing can be bound to it.</source>
        <extracomment>%1 is a keyboard layout&apos;s name.</extracomment>
        <translation>Mit deinem Tastaturlayout %1 kommt diese Taste im Spiel gar nicht als Taste an, sie kann also nicht belegt werden.</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>Englisch (USA)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message numerus="yes">
        <source>the file is too large (%n bytes)</source>
        <translation>
            <numerusform>die Datei ist zu groß (%n Byte)</numerusform>
            <numerusform>die Datei ist zu groß (%n Bytes)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes)</source>
        <extracomment>%1 is a number of bytes above two thousand million.</extracomment>
        <translation>die Datei ist zu groß (%1 Bytes)</translation>
    </message>
    <message>
        <source>the folder did not answer in time</source>
        <translation>der Ordner hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>ein Ordner dieses Namens ist im Weg</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not an ordinary file</source>
        <translation>es ist eine Pipe (FIFO), keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a device, not an ordinary file</source>
        <translation>es ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a socket, not an ordinary file</source>
        <translation>es ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a special file, not an ordinary file</source>
        <translation>es ist eine Spezialdatei, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation>es ist ein Link auf %1, und dieses Ziel gibt es nicht</translation>
    </message>
    <message>
        <source>it is a link that leads round in a loop</source>
        <translation>es ist ein Link, der im Kreis führt</translation>
    </message>
    <message>
        <source>it is a link to %1, which is a folder</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation>es ist ein Link auf %1, und das ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a link to %1, which is a pipe (FIFO), not an ordinary file</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation>es ist ein Link auf %1, und das ist eine Pipe (FIFO), keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a link to %1, which is a device, not an ordinary file</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation>es ist ein Link auf %1, und das ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a link to %1, which is a socket, not an ordinary file</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation>es ist ein Link auf %1, und das ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a link to %1, which is a special file, not an ordinary file</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation>es ist ein Link auf %1, und das ist eine Spezialdatei, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>its folders are links that lead round in a loop</source>
        <translation>die Ordner auf dem Weg dorthin sind Links, die im Kreis führen</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>it kept changing while Talvane opened it</source>
        <translation>es änderte sich laufend, während Talvane es öffnete</translation>
    </message>
    <message>
        <source>it is a link to %1, which is not an ordinary file</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation>es ist ein Link auf %1, und das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <translation>der Ordner %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; cannot be stored in a settings file</source>
        <extracomment>%1 is the name of a settings entry.</extracomment>
        <translation>der Eintrag &quot;%1&quot; kann nicht in einer Einstellungsdatei gespeichert werden</translation>
    </message>
    <message>
        <source>the registry key %1</source>
        <extracomment>%1 is a registry key&apos;s path, from HKEY_LOCAL_MACHINE down; this stands where a file&apos;s name could, as in &quot;%1 cannot be written&quot;.</extracomment>
        <translation>der Registry-Schlüssel %1</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message numerus="yes">
        <source>with the exec line it would be longer than the %n bytes the game runs from one file</source>
        <translation>
            <numerusform>mit der exec-Zeile wäre die Datei länger als das %n Byte, das das Spiel aus einer Datei ausführt</numerusform>
            <numerusform>mit der exec-Zeile wäre die Datei länger als die %n Bytes, die das Spiel aus einer Datei ausführt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was left as it is: with the exec line it would be too long for the game to run.</source>
        <translation>%1 wurde nicht verändert: Mit der exec-Zeile wäre die Datei zu lang, als dass das Spiel sie ausführen könnte.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>it is a link that leads to no folder</source>
        <translation>es ist ein Link, der zu keinem Ordner führt</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>eine Datei dieses Namens ist im Weg</translation>
    </message>
    <message>
        <source>the folder above it cannot be written</source>
        <translation>in den übergeordneten Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 could not be created: %2.</source>
        <extracomment>%1 is a folder, %2 why it could not be created (&quot;a file of that name is in the way&quot;).</extracomment>
        <translation>%1 konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Save again to stop clearing %1</source>
        <extracomment>A notice line without a full stop: %1 lists keys (&quot;F5 and F6&quot;).</extracomment>
        <translation>Speichere erneut, damit das Freigeben von %1 aufhört</translation>
    </message>
    <message>
        <source>Save again to stop setting %1 back</source>
        <extracomment>A notice line without a full stop: %1 lists keys (&quot;F5 and F6&quot;).</extracomment>
        <translation>Speichere erneut, damit das Zurücksetzen von %1 aufhört</translation>
    </message>
    <message>
        <source>Save again to stop clearing %1. Save again to stop setting %2 back</source>
        <extracomment>A notice line without a final full stop: %1 and %2 list keys (&quot;F5 and F6&quot;).</extracomment>
        <translation>Speichere erneut, damit das Freigeben von %1 aufhört. Speichere erneut, damit das Zurücksetzen von %2 aufhört</translation>
    </message>
    <message>
        <source>it could not be understood</source>
        <translation>der Inhalt ist unverständlich</translation>
    </message>
    <message>
        <source>%1, so Talvane leaves it as it is</source>
        <extracomment>%1 is why the file could not be read (&quot;the file is too large&quot;).</extracomment>
        <translation>%1, daher lässt Talvane die Datei unverändert</translation>
    </message>
    <message>
        <source>it could not be understood, and no copy of it could be kept aside</source>
        <translation>der Inhalt ist unverständlich, und es konnte keine Kopie davon beiseitegelegt werden</translation>
    </message>
    <message>
        <source>%1 was not written by Talvane, so Save left it as it is.</source>
        <translation>%1 wurde nicht von Talvane geschrieben, daher wurde die Datei beim Speichern nicht verändert.</translation>
    </message>
    <message>
        <source>%1, an older one of Talvane&apos;s, could not be replaced: %2.</source>
        <extracomment>%1 is a bind script, %2 why it could not be replaced (&quot;the file is read-only&quot;).</extracomment>
        <translation>%1, eine ältere Datei von Talvane, konnte nicht ersetzt werden: %2.</translation>
    </message>
    <message>
        <source>%1 (a copy of %2, which cannot be written, with the exec line)</source>
        <extracomment>%1 is the name of the file written, %2 the file it copies.</extracomment>
        <translation>%1 (eine Kopie von %2 mit der exec-Zeile, da %2 nicht geschrieben werden kann)</translation>
    </message>
    <message>
        <source>The game&apos;s config could not be read in time: %1.</source>
        <translation>Die Config des Spiels konnte nicht rechtzeitig gelesen werden: %1.</translation>
    </message>
    <message>
        <source>%1 not updated</source>
        <extracomment>%1 is the file name autoexec.cfg.</extracomment>
        <translation>%1 nicht aktualisiert</translation>
    </message>
    <message>
        <source>File Created</source>
        <translation>Datei erstellt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a box and its hints</comment>
        <extracomment>%1 is where a box stands (Statements → &quot;Enemy Weak!&quot;), %2 one or more whole sentences about it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These boxes will not work as meant in the game:</source>
        <translation>Diese Felder funktionieren im Spiel nicht wie gedacht:</translation>
    </message>
    <message>
        <source>Keys taken from the game:</source>
        <translation>Dem Spiel abgenommene Tasten:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The last line of a list cut short: how many lines were left out.</extracomment>
        <translation>
            <numerusform>und %n weitere Zeile</numerusform>
            <numerusform>und %n weitere Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct RTCW dir not Set. Reset under Options</source>
        <translation>Kein gültiger RTCW-Ordner festgelegt. Unter Optionen neu festlegen.</translation>
    </message>
    <message>
        <source>File not Created</source>
        <translation>Datei nicht erstellt</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <extracomment>%1 is a file, %2 why it could not be read (&quot;the file is read-only&quot;).</extracomment>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <extracomment>%1 is a file, %2 why it could not be written (&quot;the file is read-only&quot;).</extracomment>
        <translation>%1 konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>%1: the key name &quot;%2&quot; contains a control character (such as a line break), which no key name holds. Nothing was saved.</source>
        <translation>%1: Der Tastenname &quot;%2&quot; enthält ein Steuerzeichen (etwa einen Zeilenumbruch), das in keinem Tastennamen vorkommt. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1: the key name &quot;%2&quot; contains &quot;%3&quot;, which the game reads as a blank. Nothing was saved.</source>
        <translation>%1: Der Tastenname &quot;%2&quot; enthält &quot;%3&quot;, für das Spiel ein Leerzeichen. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1: the key name &quot;%2&quot; contains a blank, which ends a key name in the game. Nothing was saved.</source>
        <translation>%1: Der Tastenname &quot;%2&quot; enthält ein Leerzeichen, das im Spiel einen Tastennamen beendet. Es wurde nichts gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>%1: the key name &quot;%2&quot; is longer than %n characters, the most the game reads as one key name. Nothing was saved.</source>
        <translation>
            <numerusform>%1: Der Tastenname &quot;%2&quot; ist länger als %n Zeichen, die Höchstlänge eines Tastennamens im Spiel. Es wurde nichts gespeichert.</numerusform>
            <numerusform>%1: Der Tastenname &quot;%2&quot; ist länger als %n Zeichen, die Höchstlänge eines Tastennamens im Spiel. Es wurde nichts gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the key name &quot;%2&quot; contains a &quot; that is not one of two around the whole name. Nothing was saved.</source>
        <translation>%1: Der Tastenname &quot;%2&quot; enthält ein &quot;, das nicht zu einem Paar um den ganzen Namen gehört. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1: the key name &quot;%2&quot; contains &quot;;&quot;, which the game reads as the end of a command. Nothing was saved.</source>
        <translation>%1: Der Tastenname &quot;%2&quot; enthält &quot;;&quot;, für das Spiel das Ende eines Befehls. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1: the key name &quot;%2&quot; contains &quot;%3&quot;, which the game reads as the start of a comment. Nothing was saved.</source>
        <translation>%1: Der Tastenname &quot;%2&quot; enthält &quot;%3&quot;, für das Spiel der Beginn eines Kommentars. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1 holds only the exec line; Save hooked your %2 beside it instead.</source>
        <extracomment>%1 is a file holding only the line that runs Talvane&apos;s script, %2 the name of the player&apos;s own file.</extracomment>
        <translation>%1 enthält nur die exec-Zeile; beim Speichern wurde stattdessen deine Datei %2 daneben eingehängt.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a folder and the files written there</comment>
        <extracomment>%1 is a folder, %2 the files written there, separated by commas.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Also written, so that the game runs the new keys:</source>
        <translation>Außerdem geschrieben, damit das Spiel die neuen Tasten übernimmt:</translation>
    </message>
    <message>
        <source>The game runs another %1 instead of the new one:</source>
        <extracomment>%1 is the bind script&apos;s file name.</extracomment>
        <translation>Das Spiel führt eine andere Datei %1 statt der neuen aus:</translation>
    </message>
    <message>
        <source>Left as it is (the game runs only one file of a name in any letter case):</source>
        <translation>Nicht verändert (von gleichnamigen Dateien in beliebiger Groß-/Kleinschreibung führt das Spiel nur eine aus):</translation>
    </message>
    <message>
        <source>Talvane could not remember the keys its script binds, so a later Save cannot clear them:</source>
        <translation>Talvane konnte sich die Tasten, die sein Skript belegt, nicht merken, daher kann ein späteres Speichern sie nicht freigeben:</translation>
    </message>
    <message>
        <source>RTCW is running, so Save left the configs it saves as they are:</source>
        <translation>RTCW läuft, daher blieben die vom Spiel gespeicherten Configs beim Speichern unverändert:</translation>
    </message>
    <message>
        <source>Quit the game and Save again, or type %1 in its console.</source>
        <extracomment>%1 is the console command that runs the bind script (/exec Kestrune).</extracomment>
        <translation>Beende das Spiel und speichere erneut, oder gib %1 in seiner Konsole ein.</translation>
    </message>
    <message>
        <source>Not hooked into a config the game saved, which it runs when a server switches to a mod:</source>
        <translation>Nicht eingehängt in eine vom Spiel gespeicherte Config, die es ausführt, wenn ein Server zu einer Mod wechselt:</translation>
    </message>
    <message>
        <source>In %1: %2</source>
        <extracomment>%1 is a mod&apos;s folder (osp), %2 whole sentences about a key in that mod.</extracomment>
        <translation>In %1: %2</translation>
    </message>
    <message>
        <source>%1 runs %2 again instead of %3. Until the next Save, a binding you give %1 in the game is set back too.</source>
        <extracomment>%1 is a key, %2 the command it had before, %3 the voice chat an earlier Save put there.</extracomment>
        <translation>%1 führt wieder %2 statt %3 aus. Bis zum nächsten Speichern wird auch eine Belegung, die du %1 im Spiel gibst, zurückgesetzt.</translation>
    </message>
    <message>
        <source>%1 no longer sends %2, and what %1 did before is not known: it is left unbound. Until the next Save, a binding you give %1 in the game is cleared too.</source>
        <extracomment>%1 is a key, %2 the voice chat an earlier Save put there.</extracomment>
        <translation>%1 sendet nicht mehr %2, und was %1 vorher tat, ist nicht bekannt: Die Taste bleibt unbelegt. Bis zum nächsten Speichern wird auch eine Belegung, die du %1 im Spiel gibst, entfernt.</translation>
    </message>
    <message>
        <source>What %1 did before an earlier Save took it is not known: it is left unbound. Until the next Save, a binding you give %1 in the game is cleared too.</source>
        <translation>Was %1 tat, bevor ein früheres Speichern die Taste übernahm, ist nicht bekannt: Sie bleibt unbelegt. Bis zum nächsten Speichern wird auch eine Belegung, die du %1 im Spiel gibst, entfernt.</translation>
    </message>
    <message>
        <source>%1 stays clear of what an earlier Save bound to it. Until the next Save, a binding you give %1 in the game is cleared too.</source>
        <translation>%1 bleibt frei von dem, was ein früheres Speichern darauf gelegt hat. Bis zum nächsten Speichern wird auch eine Belegung, die du %1 im Spiel gibst, entfernt.</translation>
    </message>
    <message>
        <source>%1 no longer sends %2. Until the next Save, a binding you give %1 in the game is cleared too.</source>
        <extracomment>%1 is a key, %2 the voice chat an earlier Save put there.</extracomment>
        <translation>%1 sendet nicht mehr %2. Bis zum nächsten Speichern wird auch eine Belegung, die du %1 im Spiel gibst, entfernt.</translation>
    </message>
    <message>
        <source>Keys freed of what earlier Saves bound to them:</source>
        <translation>Von früher gespeicherten Belegungen befreite Tasten:</translation>
    </message>
    <message>
        <source>Voice chats the game kept on keys no box holds (type the command in the game&apos;s console to clear one):</source>
        <translation>Voice-Chats, die das Spiel auf Tasten behalten hat, die in keinem Feld stehen (gib den Befehl in der Konsole des Spiels ein, um einen zu entfernen):</translation>
    </message>
    <message>
        <source>Keys not remembered</source>
        <translation>Tasten nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>talvane::AboutBox</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Systeminformationen sind derzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>By Pellwright, for RTCW players.</source>
        <translation>Von Pellwright, für RTCW-Spieler.</translation>
    </message>
    <message>
        <source>Thanks to the Qt project, whose toolkit draws these windows.</source>
        <translation>Dank an das Qt-Projekt, dessen Toolkit diese Fenster zeichnet.</translation>
    </message>
    <message>
        <source>Get updates at:</source>
        <translation>Updates gibt es unter:</translation>
    </message>
    <message>
        <source>Not made or endorsed by the makers of RTCW. Talvane writes only %1, %2 and %3, in the game&apos;s %4 and home folders. It only reads the game&apos;s config and Steam&apos;s and the registry&apos;s records of installations.</source>
        <extracomment>%1, %2 and %3 are file names, %4 the name of the game&apos;s main folder.</extracomment>
        <translation>Weder von den Machern von RTCW erstellt noch unterstützt. Talvane schreibt nur %1, %2 und %3, im Ordner %4 und im Home-Ordner des Spiels. Es liest nur die Config des Spiels und die Installationseinträge von Steam und der Registry.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The about box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>talvane::FolderDialog</name>
    <message>
        <source>RTCW Options</source>
        <translation>RTCW-Optionen</translation>
    </message>
    <message>
        <source>RTCW Directory</source>
        <translation>RTCW-Ordner</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Set Dir</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Auto Load Radio CFG</source>
        <translation>Radio-CFG automatisch laden</translation>
    </message>
    <message>
        <source>RTCW Installations Found</source>
        <translation>Gefundene RTCW-Installationen</translation>
    </message>
    <message>
        <source>Installations found</source>
        <translation>Gefundene Installationen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An installation found: %1 is its kind (&quot;Steam&quot;), %2 its folder.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1
The game is installed in %2; it keeps its files in this folder.</source>
        <extracomment>%1 is the folder offered (one line of its own), %2 the folder the game is installed in.</extracomment>
        <translation>%1
Das Spiel ist in %2 installiert; seine Dateien legt es in diesem Ordner ab.</translation>
    </message>
    <message>
        <source>The folder %1 is not there yet: the game creates it when it first starts. Choose it with Set Dir, and Save creates it with its main folder.</source>
        <translation>Den Ordner %1 gibt es noch nicht: Das Spiel legt ihn beim ersten Start an. Wähle ihn mit &quot;Festlegen&quot;; beim Speichern wird er samt seinem Ordner main angelegt.</translation>
    </message>
    <message>
        <source>That installation&apos;s folder cannot be opened: %1.</source>
        <extracomment>%1 says why, as in &quot;the folder … cannot be read&quot;.</extracomment>
        <translation>Der Ordner dieser Installation kann nicht geöffnet werden: %1.</translation>
    </message>
    <message>
        <source>%1 (not ready)</source>
        <extracomment>A drive in the drive list that does not answer; %1 is the drive.</extracomment>
        <translation>%1 (nicht bereit)</translation>
    </message>
    <message>
        <source>The drive %1 cannot be opened: it is not ready.</source>
        <translation>Das Laufwerk %1 kann nicht geöffnet werden: Es ist nicht bereit.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be opened: %2.</source>
        <extracomment>%1 is the drive, %2 says why, as in &quot;the folder … cannot be read&quot;.</extracomment>
        <translation>Das Laufwerk %1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Talvane could not remember the game folder for the next start: %1 cannot be written.</source>
        <extracomment>%1 is where the game folder is stored: a registry key or a file.</extracomment>
        <translation>Talvane konnte sich den Spielordner nicht für den nächsten Start merken: %1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>talvane::FolderList</name>
    <message>
        <source>the folder %1 does not answer</source>
        <extracomment>Why a folder cannot be opened, inside a sentence; %1 is the folder.</extracomment>
        <translation>der Ordner %1 antwortet nicht</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <extracomment>Why a folder cannot be opened, inside a sentence; %1 is the folder.</extracomment>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <extracomment>Why a folder cannot be opened, inside a sentence; %1 is the folder.</extracomment>
        <translation>der Ordner %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Not there yet: Save creates it.</source>
        <translation>Noch nicht vorhanden: Beim Speichern wird er angelegt.</translation>
    </message>
</context>
<context>
    <name>talvane::HelpWindow</name>
    <message>
        <source>Help Using Talvane</source>
        <translation>Hilfe zu Talvane</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>talvane::KeyBox</name>
    <message>
        <source>Use %1</source>
        <extracomment>The fix a key box offers in its menu; %1 is the game&apos;s name for the key it writes.</extracomment>
        <translation>%1 verwenden</translation>
    </message>
    <message>
        <source>Mouse and modifier keys</source>
        <translation>Maus und Zusatztasten</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Writes %1 in the box</source>
        <extracomment>What the fix offered for a key box does; %1 is the game&apos;s name for the key.</extracomment>
        <translation>Schreibt %1 in das Feld</translation>
    </message>
</context>
<context>
    <name>talvane::KeyboardWindow</name>
    <message>
        <source>Click to put %1 into the key box you used last.</source>
        <translation>Klicke, um %1 in das zuletzt benutzte Tastenfeld zu schreiben.</translation>
    </message>
    <message>
        <source>Click a key box first; then a click here puts %1 into it.</source>
        <translation>Klicke zuerst in ein Tastenfeld; dann schreibt ein Klick hier %1 hinein.</translation>
    </message>
    <message>
        <source>Only iortcw knows %1; the original game says it isn&apos;t a valid key.</source>
        <translation>Nur iortcw kennt %1; das Originalspiel meldet, das sei keine gültige Taste.</translation>
    </message>
    <message>
        <source>KeyBoard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>bound</source>
        <extracomment>Said of a key of the on-screen keyboard that a key box binds.</extracomment>
        <translation>belegt</translation>
    </message>
</context>
<context>
    <name>talvane::LinkLabel</name>
    <message>
        <source>link</source>
        <extracomment>What a screen reader says the web address is.</extracomment>
        <translation>Link</translation>
    </message>
</context>
<context>
    <name>talvane::MainWindow</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Set RTCW Dir...</source>
        <translation>RTCW-Ordner festlegen...</translation>
    </message>
    <message>
        <source>Show Keyboard</source>
        <translation>Tastatur anzeigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Hilfe...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über Talvane...</translation>
    </message>
    <message>
        <source>Your keys are still being read: the folder %1 does not answer yet.</source>
        <translation>Deine Tasten werden noch gelesen: Der Ordner %1 antwortet noch nicht.</translation>
    </message>
    <message>
        <source>Keys not loaded

%1 could not be read: %2. Talvane leaves it as it is.</source>
        <extracomment>%1 is the settings file, %2 why it could not be read (&quot;access was denied&quot;).</extracomment>
        <translation>Tasten nicht geladen

%1 konnte nicht gelesen werden: %2. Talvane lässt die Datei unverändert.</translation>
    </message>
    <message>
        <source>Please Select RTCW Directory</source>
        <translation>Bitte RTCW-Ordner auswählen</translation>
    </message>
    <message>
        <source>1 box was filled from your game&apos;s key bindings. Save to keep it.</source>
        <translation>1 Feld wurde aus den Tastenbelegungen deines Spiels gefüllt. Speichere, um es zu behalten.</translation>
    </message>
    <message numerus="yes">
        <source>%n boxes were filled from your game&apos;s key bindings. Save to keep them.</source>
        <translation>
            <numerusform>%n Feld wurde aus den Tastenbelegungen deines Spiels gefüllt. Speichere, um es zu behalten.</numerusform>
            <numerusform>%n Felder wurden aus den Tastenbelegungen deines Spiels gefüllt. Speichere, um sie zu behalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 does not answer. Talvane writes nothing more there until it is started again.</source>
        <translation>Der Ordner %1 antwortet nicht. Talvane schreibt dort nichts mehr, bis es neu gestartet wird.</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The Options menu&apos;s entry that lists the languages, each in its own language.</extracomment>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Talvane could not remember the language for the next start: %1 cannot be written.</source>
        <extracomment>%1 is where the choice is stored: a registry key or a file.</extracomment>
        <translation>Talvane konnte sich die Sprache nicht für den nächsten Start merken: %1 kann nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>talvane::TabButton</name>
    <message>
        <source>A box on this tab will not work as meant in the game.</source>
        <translation>Ein Feld auf dieser Registerkarte funktioniert im Spiel nicht wie gedacht.</translation>
    </message>
</context>
<context>
    <name>talvane::TabControl</name>
    <message>
        <source>Tabs</source>
        <translation>Registerkarten</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Catalogue</name>
    <message>
        <source>Statements</source>
        <extracomment>A tab of the main window, named for the kind of voice chats on it.</extracomment>
        <translation>Annonces</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>Demandes</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Ordres</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Path Cleared</source>
        <extracomment>A voice chat the player puts on a key, shown beside its key box.</extracomment>
        <translation>Chemin dégagé</translation>
    </message>
    <message>
        <source>Enemy Weak!</source>
        <translation>Ennemi affaibli&#xa0;!</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>Rien à signaler</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Ennemis en approche</translation>
    </message>
    <message>
        <source>Fire in the hole!</source>
        <translation>Attention, ça va sauter&#xa0;!</translation>
    </message>
    <message>
        <source>I&apos;m on defense</source>
        <translation>Je défends</translation>
    </message>
    <message>
        <source>I&apos;m attacking</source>
        <translation>J&apos;attaque</translation>
    </message>
    <message>
        <source>Taking Fire!</source>
        <translation>Je suis sous le feu&#xa0;!</translation>
    </message>
    <message>
        <source>Medic!</source>
        <translation>Médecin&#xa0;!</translation>
    </message>
    <message>
        <source>Ammo!</source>
        <translation>Munitions&#xa0;!</translation>
    </message>
    <message>
        <source>I need backup!</source>
        <translation>J&apos;ai besoin de renforts&#xa0;!</translation>
    </message>
    <message>
        <source>Need a Engineer!</source>
        <translation>Besoin d&apos;un ingénieur&#xa0;!</translation>
    </message>
    <message>
        <source>Cover me!</source>
        <translation>Couvrez-moi&#xa0;!</translation>
    </message>
    <message>
        <source>Hold your Fire!</source>
        <translation>Cessez le feu&#xa0;!</translation>
    </message>
    <message>
        <source>Where to!</source>
        <translation>On va où&#xa0;?</translation>
    </message>
    <message>
        <source>Follow me!</source>
        <translation>Suivez-moi&#xa0;!</translation>
    </message>
    <message>
        <source>Let&apos;s Go!</source>
        <translation>On y va&#xa0;!</translation>
    </message>
    <message>
        <source>Move!</source>
        <translation>Bougez&#xa0;!</translation>
    </message>
    <message>
        <source>Clear the path!</source>
        <translation>Dégagez le chemin&#xa0;!</translation>
    </message>
    <message>
        <source>Defend our objective</source>
        <translation>Défendez notre objectif</translation>
    </message>
    <message>
        <source>Disarm dynamite</source>
        <translation>Désamorcez la dynamite</translation>
    </message>
    <message>
        <source>Yes (Team)</source>
        <translation>Oui (équipe)</translation>
    </message>
    <message>
        <source>No (Team)</source>
        <translation>Non (équipe)</translation>
    </message>
    <message>
        <source>Thanks</source>
        <translation>Merci</translation>
    </message>
    <message>
        <source>You&apos;re Welcome</source>
        <translation>De rien</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Désolé</translation>
    </message>
    <message>
        <source>Yes (Global)</source>
        <translation>Oui (global)</translation>
    </message>
    <message>
        <source>No (Global)</source>
        <translation>Non (global)</translation>
    </message>
    <message>
        <source>Enemy Weak (Global)</source>
        <translation>Ennemi affaibli (global)</translation>
    </message>
    <message>
        <source>Hi</source>
        <translation>Salut</translation>
    </message>
    <message>
        <source>Bye</source>
        <translation>À plus</translation>
    </message>
    <message>
        <source>Great Shot!</source>
        <translation>Beau tir&#xa0;!</translation>
    </message>
    <message>
        <source>Cheer/Celebrate</source>
        <translation>Acclamer/Célébrer</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>De rien</translation>
    </message>
    <message>
        <source>Oops</source>
        <translation>Oups</translation>
    </message>
    <message>
        <source>Hold Fire</source>
        <translation>Cessez le feu</translation>
    </message>
    <message>
        <source>Good Game</source>
        <translation>Bonne partie</translation>
    </message>
    <message>
        <source>I&apos;m a Soldier</source>
        <translation>Je suis soldat</translation>
    </message>
    <message>
        <source>I&apos;m a Medic</source>
        <translation>Je suis médecin</translation>
    </message>
    <message>
        <source>I&apos;m an Engineer</source>
        <translation>Je suis ingénieur</translation>
    </message>
    <message>
        <source>I&apos;m a Lieutenant</source>
        <translation>Je suis lieutenant</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1: unknown option %2</source>
        <extracomment>%1 is the program&apos;s name, %2 the option typed.</extracomment>
        <translation>%1&#xa0;: option inconnue %2</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>%1 is the program&apos;s name, which the player types.</extracomment>
        <translation>Utilisation&#xa0;: %1 [options]</translation>
    </message>
    <message>
        <source>Puts RTCW&apos;s voice-chat commands on keys: type a key beside a command and press Save,
and the game&apos;s bind script %1 is written into the game&apos;s main folder.</source>
        <extracomment>Two lines of at most 90 characters. %1 is the bind script&apos;s file name.</extracomment>
        <translation>Met les messages vocaux de RTCW sur des touches&#xa0;: tapez une touche à côté d&apos;un message,
cliquez sur Enregistrer, et le script %1 est écrit dans le dossier main du jeu.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as %1 and %2, are accepted too.</source>
        <extracomment>%1 and %2 are two of Qt&apos;s options, as the player types them.</extracomment>
        <translation>Les options propres à Qt, comme %1 et %2, sont aussi acceptées.</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>The game has no key named &quot;%1&quot;, and Escape cannot be bound: it opens the game&apos;s menu.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;», et rien ne peut être affecté à la touche Échap&#xa0;: elle ouvre le menu du jeu.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;, and the console key cannot be bound: it opens the game&apos;s console.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;», et rien ne peut être affecté à la touche de la console&#xa0;: elle ouvre la console du jeu.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Enter key is %2.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la touche Entrée s&apos;appelle %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Insert key is %2.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la touche Inser s&apos;appelle %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Delete key is %2.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la touche Suppr s&apos;appelle %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Page Up key is %2.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la touche Page précédente s&apos;appelle %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Page Down key is %2.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la touche Page suivante s&apos;appelle %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Up Arrow key is %2.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la flèche haut s&apos;appelle %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Down Arrow key is %2.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la flèche bas s&apos;appelle %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Left Arrow key is %2.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la flèche gauche s&apos;appelle %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Right Arrow key is %2.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la flèche droite s&apos;appelle %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; turning the mouse wheel up is %2.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; tourner la molette vers le haut s&apos;appelle %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; turning the mouse wheel down is %2.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; tourner la molette vers le bas s&apos;appelle %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the space bar is %2.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la barre d&apos;espace s&apos;appelle %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Ctrl key is %2.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la touche Ctrl s&apos;appelle %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Shift key is %2.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la touche Maj s&apos;appelle %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Alt key is %2.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la touche Alt s&apos;appelle %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Caps Lock key is %2.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la touche Verr. maj. s&apos;appelle %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Backspace key is %2.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la touche Retour arrière s&apos;appelle %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Num Lock key is %2.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la touche Verr. num. s&apos;appelle %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the keypad Enter key is %2.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la touche Entrée du pavé numérique s&apos;appelle %2.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Windows key is %2, in iortcw only.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la touche Windows s&apos;appelle %2, dans iortcw seulement.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Print Screen key is %2, in iortcw only.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la touche Impr. écran s&apos;appelle %2, dans iortcw seulement.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the Scroll Lock key is %2, in iortcw only.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la touche Arrêt défil. s&apos;appelle %2, dans iortcw seulement.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;; the keypad %2 key is %3.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;»&#xa0;; la touche %2 du pavé numérique s&apos;appelle %3.</translation>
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
        <translation>Version boîte</translation>
    </message>
    <message>
        <source>iortcw</source>
        <extracomment>The name of the game&apos;s open-source engine.</extracomment>
        <translation>iortcw</translation>
    </message>
    <message>
        <source>Debian package</source>
        <translation>Paquet Debian</translation>
    </message>
    <message>
        <source>Flatpak</source>
        <extracomment>A name: the packaging system.</extracomment>
        <translation>Flatpak</translation>
    </message>
    <message>
        <source>Wine prefix</source>
        <translation>Préfixe Wine</translation>
    </message>
    <message>
        <source>Home folder</source>
        <extracomment>The folder where the game keeps its own files in the player&apos;s home.</extracomment>
        <translation>Dossier personnel</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>When selecting the RTCW Dir make sure to double click on the folder before pushing the select button.</source>
        <translation>Pour choisir le dossier de RTCW, double-cliquez bien sur le dossier avant de cliquer sur le bouton Choisir.</translation>
    </message>
    <message>
        <source>In the Box next to the command, type the key you would like to use. Most can be just selected, but some have to be manually typed. (See Below)</source>
        <translation>Dans la case à côté du message, tapez la touche que vous voulez utiliser. La plupart se saisissent d&apos;une simple pression, mais certaines doivent être tapées à la main (voir ci-dessous).</translation>
    </message>
    <message>
        <source>You can push a key like [%1] in the Box, click it on the KeyBoard window, or type it.</source>
        <extracomment>%1 is a key&apos;s name as the game spells it.</extracomment>
        <translation>Vous pouvez appuyer sur une touche comme [%1] dans la case, cliquer dessus dans la fenêtre Clavier, ou taper son nom.</translation>
    </message>
    <message>
        <source>To bind a number key, type &quot;Number&quot; with the &quot;&quot;. Example is &quot;1&quot; not just 1.</source>
        <translation>Pour affecter une touche de chiffre, tapez le chiffre entre &quot;&quot;. Par exemple &quot;1&quot;, et pas seulement 1.</translation>
    </message>
    <message>
        <source>Misc. Keys</source>
        <translation>Touches diverses</translation>
    </message>
    <message>
        <source>Insert = %1</source>
        <extracomment>A key, and after &quot;=&quot; the name the game gives it (%1), which is typed as it stands.</extracomment>
        <translation>Inser = %1</translation>
    </message>
    <message>
        <source>Del = %1</source>
        <translation>Suppr = %1</translation>
    </message>
    <message>
        <source>Home = %1</source>
        <translation>Origine = %1</translation>
    </message>
    <message>
        <source>End = %1</source>
        <translation>Fin = %1</translation>
    </message>
    <message>
        <source>Page Up = %1</source>
        <translation>Page précédente = %1</translation>
    </message>
    <message>
        <source>Page Down = %1</source>
        <translation>Page suivante = %1</translation>
    </message>
    <message>
        <source>Esc = can not be bound (it opens the game&apos;s menu)</source>
        <translation>Échap = non affectable (ouvre le menu du jeu)</translation>
    </message>
    <message>
        <source>Arrow Keys</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>Leftarrow = %1</source>
        <translation>Flèche gauche = %1</translation>
    </message>
    <message>
        <source>Uparrow = %1</source>
        <translation>Flèche haut = %1</translation>
    </message>
    <message>
        <source>Rightarrow = %1</source>
        <translation>Flèche droite = %1</translation>
    </message>
    <message>
        <source>Downarrow = %1</source>
        <translation>Flèche bas = %1</translation>
    </message>
    <message>
        <source>Key Pad</source>
        <translation>Pavé numérique</translation>
    </message>
    <message>
        <source>Number Lock = %1</source>
        <translation>Verr. num. = %1</translation>
    </message>
    <message>
        <source>Enter = %1</source>
        <translation>Entrée = %1</translation>
    </message>
    <message>
        <source>Keyboard layouts: on Windows the original game (1.4) names a key by its place on a US keyboard, so on a German keyboard its z is the key labelled Y (its German language setting changes that); iortcw and the Linux game go by what your layout types. The hints say on which of your keys a name lands, and a key like ü writes the name the game gives it.</source>
        <translation>Dispositions de clavier&#xa0;: sous Windows, le jeu d&apos;origine (1.4) nomme une touche d&apos;après sa place sur un clavier américain&#xa0;; sur un clavier allemand, son z est donc la touche marquée Y (le réglage de langue allemand du jeu change cela). iortcw et le jeu sous Linux suivent ce que tape votre disposition. Les indications des cases disent sur laquelle de vos touches tombe un nom, et une touche comme ü écrit le nom que le jeu lui donne.</translation>
    </message>
    <message>
        <source>On a server that runs a mod (OSP, RtcwPro …) the game switches to the mod&apos;s folder: Save hooks the script into every %1 there too. Where keys still do not send your voice chats, type %2 in the game&apos;s console.</source>
        <extracomment>%1 is a file name and %2 a console command, both as the game spells them.</extracomment>
        <translation>Sur un serveur qui fait tourner un mod (OSP, RtcwPro…), le jeu passe au dossier du mod&#xa0;: l&apos;enregistrement branche aussi le script sur chaque %1 de ce dossier. Si des touches n&apos;envoient toujours pas vos messages vocaux, tapez %2 dans la console du jeu.</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>In the original game (1.4) %1</source>
        <extracomment>%1 is a whole sentence about the key name in a box; a colon may follow the engine&apos;s name.</extracomment>
        <translation>Dans le jeu d&apos;origine (1.4)&#xa0;: %1</translation>
    </message>
    <message>
        <source>In iortcw %1</source>
        <extracomment>%1 is a whole sentence about the key name in a box; a colon may follow the engine&apos;s name.</extracomment>
        <translation>Dans iortcw&#xa0;: %1</translation>
    </message>
    <message>
        <source>Escape opens the game&apos;s menu; a binding on it never runs.</source>
        <translation>Échap ouvre le menu du jeu&#xa0;; ce qui lui est affecté ne s&apos;exécute jamais.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the console key: it opens the game&apos;s console, so a binding on it never runs.</source>
        <translation>«&#xa0;%1&#xa0;» est la touche de la console&#xa0;: elle ouvre la console du jeu, donc ce qui lui est affecté ne s&apos;exécute jamais.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; never runs: letters arrive in lower case. Write &quot;%2&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» ne s&apos;exécute jamais&#xa0;: les lettres arrivent en minuscules. Écrivez «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a control character, which no key sends; a binding on it never runs.</source>
        <translation>«&#xa0;%1&#xa0;» est un caractère de contrôle qu&apos;aucune touche n&apos;envoie&#xa0;; ce qui lui est affecté ne s&apos;exécute jamais.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; never runs: the keypad * arrives as &quot;*&quot;.</source>
        <translation>«&#xa0;%1&#xa0;» ne s&apos;exécute jamais&#xa0;: le * du pavé numérique arrive comme «&#xa0;*&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; never runs: the keypad * arrives as KP_STAR, and the * character needs Shift.</source>
        <translation>«&#xa0;%1&#xa0;» ne s&apos;exécute jamais&#xa0;: le * du pavé numérique arrive comme KP_STAR, et le caractère * demande Maj.</translation>
    </message>
    <message>
        <source>The game has no key named &quot;%1&quot;.</source>
        <translation>Le jeu n&apos;a pas de touche nommée «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The original game (1.4) has no key named &quot;%1&quot;.</source>
        <translation>Le jeu d&apos;origine (1.4) n&apos;a pas de touche nommée «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Iortcw has no key named &quot;%1&quot;.</source>
        <translation>Dans iortcw, il n&apos;y a pas de touche nommée «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 works in the original game (1.4) only.</source>
        <translation>%1 ne fonctionne que dans le jeu d&apos;origine (1.4).</translation>
    </message>
    <message>
        <source>%1 works in iortcw only.</source>
        <translation>%1 ne fonctionne que dans iortcw.</translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; contains a control character (such as a line break), which no key name holds; Save will refuse it.</source>
        <translation>Le nom de touche «&#xa0;%1&#xa0;» contient un caractère de contrôle (comme un saut de ligne), ce qu&apos;aucun nom de touche ne contient&#xa0;; l&apos;enregistrement le refusera.</translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; contains &quot;%2&quot;, which the game reads as a blank; Save will refuse it.</source>
        <translation>Le nom de touche «&#xa0;%1&#xa0;» contient «&#xa0;%2&#xa0;», que le jeu lit comme un espace&#xa0;; l&apos;enregistrement le refusera.</translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; contains a blank, which ends a key name in the game; Save will refuse it.</source>
        <translation>Le nom de touche «&#xa0;%1&#xa0;» contient un espace, qui termine un nom de touche dans le jeu&#xa0;; l&apos;enregistrement le refusera.</translation>
    </message>
    <message numerus="yes">
        <source>The key name &quot;%1&quot; is longer than %n characters, the most the game reads as one key name; Save will refuse it.</source>
        <translation>
            <numerusform>Le nom de touche «&#xa0;%1&#xa0;» dépasse %n caractère, le maximum que le jeu lit pour un nom de touche&#xa0;; l&apos;enregistrement le refusera.</numerusform>
            <numerusform>Le nom de touche «&#xa0;%1&#xa0;» dépasse %n caractères, le maximum que le jeu lit pour un nom de touche&#xa0;; l&apos;enregistrement le refusera.</numerusform>
        </translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; contains a &quot; that is not one of two around the whole name; Save will refuse it.</source>
        <translation>Le nom de touche «&#xa0;%1&#xa0;» contient un &quot; qui n&apos;est pas l&apos;un des deux qui entourent tout le nom&#xa0;; l&apos;enregistrement le refusera.</translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; contains &quot;;&quot;, which the game reads as the end of a command; Save will refuse it.</source>
        <translation>Le nom de touche «&#xa0;%1&#xa0;» contient «&#xa0;;&#xa0;», que le jeu lit comme la fin d&apos;une commande&#xa0;; l&apos;enregistrement le refusera.</translation>
    </message>
    <message>
        <source>The key name &quot;%1&quot; contains &quot;%2&quot;, which the game reads as the start of a comment; Save will refuse it.</source>
        <translation>Le nom de touche «&#xa0;%1&#xa0;» contient «&#xa0;%2&#xa0;», que le jeu lit comme le début d&apos;un commentaire&#xa0;; l&apos;enregistrement le refusera.</translation>
    </message>
    <message>
        <source>This box holds only blanks: the game reads no key name from it, so it binds nothing.</source>
        <translation>Cette case ne contient que des espaces&#xa0;: le jeu n&apos;y lit aucun nom de touche, elle n&apos;affecte donc rien.</translation>
    </message>
    <message>
        <source>The quotes hold no key name, so the game binds nothing.</source>
        <translation>Les guillemets n&apos;entourent aucun nom de touche&#xa0;; le jeu n&apos;affecte donc rien.</translation>
    </message>
    <message>
        <source>The original game (1.4) reads &quot;%1&quot; as 0x%2: it counts only 0-9 and lower-case a-f as hex digits.</source>
        <translation>Le jeu d&apos;origine (1.4) lit «&#xa0;%1&#xa0;» comme 0x%2&#xa0;: il ne compte comme chiffres hexadécimaux que 0-9 et a-f en minuscules.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the next item to a list that goes on: &quot;F5, F6&quot; in &quot;F5, F6 and F7&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and 1 more box</source>
        <extracomment>%1 lists three boxes by where they stand.</extracomment>
        <translation>%1 et 1 autre case</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more boxes</source>
        <extracomment>%1 lists three boxes by where they stand.</extracomment>
        <translation>
            <numerusform>%1 et %n autre case</numerusform>
            <numerusform>%1 et %n autres cases</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is also on %2; the game keeps the later box, so this one binds nothing.</source>
        <extracomment>%1 is the key name the boxes hold; %2 says where the other boxes stand.</extracomment>
        <translation>%1 est aussi dans %2&#xa0;; le jeu garde la case qui vient après, celle-ci n&apos;affecte donc rien.</translation>
    </message>
    <message>
        <source>%1 is also on %2; this box wins.</source>
        <translation>%1 est aussi dans %2&#xa0;; cette case l&apos;emporte.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same key as &quot;%2&quot; on %3; the game keeps the later box, so this one binds nothing.</source>
        <extracomment>%1 and %2 are two key names for one key; %3 is where the other box stands.</extracomment>
        <translation>«&#xa0;%1&#xa0;» est la même touche que «&#xa0;%2&#xa0;» dans %3&#xa0;; le jeu garde la case qui vient après, celle-ci n&apos;affecte donc rien.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the same key as &quot;%2&quot; on %3; this box wins.</source>
        <translation>«&#xa0;%1&#xa0;» est la même touche que «&#xa0;%2&#xa0;» dans %3&#xa0;; cette case l&apos;emporte.</translation>
    </message>
    <message>
        <source>The same key is also on %1; this box wins.</source>
        <translation>La même touche est aussi dans %1&#xa0;; cette case l&apos;emporte.</translation>
    </message>
    <message>
        <source>In the original game (1.4) the same key is also on %1; this box wins.</source>
        <translation>Dans le jeu d&apos;origine (1.4), la même touche est aussi dans %1&#xa0;; cette case l&apos;emporte.</translation>
    </message>
    <message>
        <source>In iortcw the same key is also on %1; this box wins.</source>
        <translation>Dans iortcw, la même touche est aussi dans %1&#xa0;; cette case l&apos;emporte.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last item to a list: &quot;F5 and F6&quot;, &quot;F5, F6 and F7&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>box %1</source>
        <extracomment>A box past the known ones, by its number.</extracomment>
        <translation>case %1</translation>
    </message>
    <message>
        <source>%1 → &quot;%2&quot;</source>
        <extracomment>Where a box stands: %1 is its tab&apos;s caption, %2 the caption beside it.</extracomment>
        <translation>%1 → «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 moves you forward in the game: after Save it sends %2 instead.</source>
        <translation>%1 vous fait avancer dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 moves you back in the game: after Save it sends %2 instead.</source>
        <translation>%1 vous fait reculer dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 moves you to the left in the game: after Save it sends %2 instead.</source>
        <translation>%1 vous déplace vers la gauche dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 moves you to the right in the game: after Save it sends %2 instead.</source>
        <translation>%1 vous déplace vers la droite dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 makes you jump in the game: after Save it sends %2 instead.</source>
        <translation>%1 vous fait sauter dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 makes you crouch in the game: after Save it sends %2 instead.</source>
        <translation>%1 vous fait vous accroupir dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 turns you left in the game: after Save it sends %2 instead.</source>
        <translation>%1 vous fait tourner à gauche dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 turns you right in the game: after Save it sends %2 instead.</source>
        <translation>%1 vous fait tourner à droite dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 turns your view up in the game: after Save it sends %2 instead.</source>
        <translation>%1 vous fait regarder vers le haut dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 turns your view down in the game: after Save it sends %2 instead.</source>
        <translation>%1 vous fait regarder vers le bas dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 makes the turning keys move you sideways in the game: after Save it sends %2 instead.</source>
        <translation>%1 change les touches pour tourner en déplacements de côté dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 switches between running and walking in the game: after Save it sends %2 instead.</source>
        <translation>%1 alterne entre course et marche dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 makes you sprint in the game: after Save it sends %2 instead.</source>
        <translation>%1 vous fait sprinter dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 fires your weapon in the game: after Save it sends %2 instead.</source>
        <translation>%1 tire avec votre arme dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 reloads your weapon in the game: after Save it sends %2 instead.</source>
        <translation>%1 recharge votre arme dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 opens doors and uses what is in front of you in the game: after Save it sends %2 instead.</source>
        <translation>%1 ouvre les portes et utilise ce qui est devant vous dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 zooms your view in the game: after Save it sends %2 instead.</source>
        <translation>%1 active le zoom dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 leans you to the left in the game: after Save it sends %2 instead.</source>
        <translation>%1 vous fait pencher à gauche dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 leans you to the right in the game: after Save it sends %2 instead.</source>
        <translation>%1 vous fait pencher à droite dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 lets the mouse look around in the game: after Save it sends %2 instead.</source>
        <translation>%1 permet de regarder autour de vous avec la souris dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 shows the scores in the game: after Save it sends %2 instead.</source>
        <translation>%1 affiche les scores dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 selects a weapon in the game: after Save it sends %2 instead.</source>
        <translation>%1 sélectionne une arme dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 switches to your next weapon in the game: after Save it sends %2 instead.</source>
        <translation>%1 passe à votre arme suivante dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 switches to your previous weapon in the game: after Save it sends %2 instead.</source>
        <translation>%1 passe à votre arme précédente dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>%1 switches your weapon to its other mode in the game: after Save it sends %2 instead.</source>
        <translation>%1 passe votre arme à son autre mode dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %2 à la place.</translation>
    </message>
    <message>
        <source>a voice chat</source>
        <extracomment>What a box sends when it lies past the known boxes.</extracomment>
        <translation>un message vocal</translation>
    </message>
    <message>
        <source>%1 runs %2 in the game: after Save it sends %3 instead.</source>
        <extracomment>%1 is the key, %2 the command the game binds to it, %3 the voice chat the box sends.</extracomment>
        <translation>%1 exécute %2 dans le jeu&#xa0;: après l&apos;enregistrement, cette touche envoie %3 à la place.</translation>
    </message>
    <message>
        <source>In %1, %2</source>
        <extracomment>%1 is a mod&apos;s folder (osp), %2 a whole sentence about a key in that mod&apos;s config.</extracomment>
        <translation>Dans %1, %2</translation>
    </message>
    <message>
        <source>In the game, %1 is bound to %2; Save&apos;s script takes it over.</source>
        <extracomment>%1 is a key, %2 the command the game&apos;s config binds to it.</extracomment>
        <translation>Dans le jeu, la touche %1 est affectée à %2&#xa0;; le script de Talvane la reprend.</translation>
    </message>
    <message>
        <source>In %1, %2 is bound to %3; Save&apos;s script takes it over.</source>
        <extracomment>%1 is a mod&apos;s folder (osp), %2 a key, %3 the command that mod&apos;s config binds to it.</extracomment>
        <translation>Dans %1, la touche %2 est affectée à %3&#xa0;; le script de Talvane la reprend.</translation>
    </message>
    <message>
        <source>%1 still sends %2 in the game: %3</source>
        <extracomment>%1 is a key, %2 the voice chat it sends, %3 the console command that clears it.</extracomment>
        <translation>%1 envoie encore %2 dans le jeu&#xa0;: %3</translation>
    </message>
    <message>
        <source>In %1, %2 still sends %3 in the game: %4 there</source>
        <extracomment>%1 is a mod&apos;s folder (osp), %2 a key, %3 the voice chat it sends, %4 the console command that clears it.</extracomment>
        <translation>Dans %1, %2 envoie encore %3 dans le jeu&#xa0;: %4 dans ce mod</translation>
    </message>
    <message>
        <source>With your %1 keyboard, the original game (1.4) calls your %2 key %3.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 the label on the player&apos;s key, %3 the game&apos;s name for it.</extracomment>
        <translation>Avec votre clavier %1, le jeu d&apos;origine (1.4) donne à votre touche %2 le nom %3.</translation>
    </message>
    <message>
        <source>With your %1 keyboard, iortcw calls your %2 key %3.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 the label on the player&apos;s key, %3 the game&apos;s name for it.</extracomment>
        <translation>Avec votre clavier %1, iortcw donne à votre touche %2 le nom %3.</translation>
    </message>
    <message>
        <source>With your %1 keyboard, your %2 key reaches the original game (1.4) as no key at all.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 the label on the player&apos;s key.</extracomment>
        <translation>Avec votre clavier %1, le jeu d&apos;origine (1.4) ne reconnaît pas du tout votre touche %2.</translation>
    </message>
    <message>
        <source>With your %1 keyboard, your %2 key reaches iortcw as no key at all.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 the label on the player&apos;s key.</extracomment>
        <translation>Avec votre clavier %1, iortcw ne reconnaît pas du tout votre touche %2.</translation>
    </message>
    <message>
        <source>With your %1 keyboard, the original game (1.4) runs %2 on another key.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 a key name.</extracomment>
        <translation>Avec votre clavier %1, le jeu d&apos;origine (1.4) exécute %2 sur une autre touche.</translation>
    </message>
    <message>
        <source>With your %1 keyboard, iortcw runs %2 on another key.</source>
        <translation>Avec votre clavier %1, iortcw exécute %2 sur une autre touche.</translation>
    </message>
    <message>
        <source>With your %1 keyboard, the original game (1.4) runs %2 on the key labelled %3.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 a key name, %3 the label on the key it runs on.</extracomment>
        <translation>Avec votre clavier %1, le jeu d&apos;origine (1.4) exécute %2 sur la touche marquée %3.</translation>
    </message>
    <message>
        <source>With your %1 keyboard, iortcw runs %2 on the key labelled %3.</source>
        <translation>Avec votre clavier %1, iortcw exécute %2 sur la touche marquée %3.</translation>
    </message>
    <message>
        <source>With your %1 keyboard, no key sends %2 to the original game (1.4).</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 a key name.</extracomment>
        <translation>Avec votre clavier %1, aucune touche n&apos;envoie %2 au jeu d&apos;origine (1.4).</translation>
    </message>
    <message>
        <source>With your %1 keyboard, no key sends %2 to iortcw.</source>
        <extracomment>%1 is a keyboard layout&apos;s name, %2 a key name.</extracomment>
        <translation>Avec votre clavier %1, aucune touche n&apos;envoie %2 à iortcw.</translation>
    </message>
    <message>
        <source>Use %1 for your %2 key.</source>
        <extracomment>A second sentence after the one saying where the name lands: %1 is the name that binds the key the player meant, %2 the label on that key.</extracomment>
        <translation>Utilisez %1 pour votre touche %2.</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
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
        <translation>Impr. écran</translation>
    </message>
    <message>
        <source>Scroll Lock</source>
        <translation>Arrêt défil.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Backquote</source>
        <translation>Accent grave</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Backslash</source>
        <translation>Barre oblique inverse</translation>
    </message>
    <message>
        <source>Right Bracket</source>
        <translation>Crochet fermant</translation>
    </message>
    <message>
        <source>Left Bracket</source>
        <translation>Crochet ouvrant</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Apostrophe</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Verr. maj.</translation>
    </message>
    <message>
        <source>Right Shift</source>
        <translation>Maj droite</translation>
    </message>
    <message>
        <source>Slash</source>
        <translation>Barre oblique</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Left Shift</source>
        <translation>Maj gauche</translation>
    </message>
    <message>
        <source>Right Control</source>
        <translation>Ctrl droite</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Right Windows</source>
        <translation>Windows droite</translation>
    </message>
    <message>
        <source>Right Alt</source>
        <translation>Alt droite</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Left Alt</source>
        <translation>Alt gauche</translation>
    </message>
    <message>
        <source>Left Windows</source>
        <translation>Windows gauche</translation>
    </message>
    <message>
        <source>Left Control</source>
        <translation>Ctrl gauche</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>Down Arrow</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Up Arrow</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>Keypad 0</source>
        <translation>0 (pavé numérique)</translation>
    </message>
    <message>
        <source>Keypad 3</source>
        <translation>3 (pavé numérique)</translation>
    </message>
    <message>
        <source>Keypad 2</source>
        <translation>2 (pavé numérique)</translation>
    </message>
    <message>
        <source>Keypad 1</source>
        <translation>1 (pavé numérique)</translation>
    </message>
    <message>
        <source>Keypad Enter</source>
        <translation>Entrée (pavé numérique)</translation>
    </message>
    <message>
        <source>Keypad 6</source>
        <translation>6 (pavé numérique)</translation>
    </message>
    <message>
        <source>Keypad 5</source>
        <translation>5 (pavé numérique)</translation>
    </message>
    <message>
        <source>Keypad 4</source>
        <translation>4 (pavé numérique)</translation>
    </message>
    <message>
        <source>Keypad Plus</source>
        <translation>Plus (pavé numérique)</translation>
    </message>
    <message>
        <source>Keypad 9</source>
        <translation>9 (pavé numérique)</translation>
    </message>
    <message>
        <source>Keypad 8</source>
        <translation>8 (pavé numérique)</translation>
    </message>
    <message>
        <source>Keypad 7</source>
        <translation>7 (pavé numérique)</translation>
    </message>
    <message>
        <source>Keypad Minus</source>
        <translation>Moins (pavé numérique)</translation>
    </message>
    <message>
        <source>Keypad Star</source>
        <translation>Étoile (pavé numérique)</translation>
    </message>
    <message>
        <source>Keypad Slash</source>
        <translation>Barre oblique (pavé numérique)</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Verr. num.</translation>
    </message>
    <message>
        <source>Keypad Period</source>
        <translation>Point (pavé numérique)</translation>
    </message>
    <message>
        <source>Escape opens the game&apos;s menu: a binding on it never runs.</source>
        <translation>Échap ouvre le menu du jeu&#xa0;: ce qui lui est affecté ne s&apos;exécute jamais.</translation>
    </message>
    <message>
        <source>This key opens the game&apos;s console: a binding on it never runs.</source>
        <translation>Cette touche ouvre la console du jeu&#xa0;: ce qui lui est affecté ne s&apos;exécute jamais.</translation>
    </message>
    <message>
        <source>Mouse button 1 (left)</source>
        <extracomment>An entry of a key box&apos;s menu: it writes the game&apos;s name for that mouse button or key.</extracomment>
        <translation>Bouton 1 de la souris (gauche)</translation>
    </message>
    <message>
        <source>Mouse button 2 (right)</source>
        <translation>Bouton 2 de la souris (droit)</translation>
    </message>
    <message>
        <source>Mouse button 3 (middle)</source>
        <translation>Bouton 3 de la souris (milieu)</translation>
    </message>
    <message>
        <source>Mouse button 4 (back)</source>
        <translation>Bouton 4 de la souris (précédent)</translation>
    </message>
    <message>
        <source>Mouse button 5 (forward)</source>
        <translation>Bouton 5 de la souris (suivant)</translation>
    </message>
    <message>
        <source>Mouse wheel up</source>
        <translation>Molette vers le haut</translation>
    </message>
    <message>
        <source>Mouse wheel down</source>
        <translation>Molette vers le bas</translation>
    </message>
    <message>
        <source>Shift key</source>
        <translation>Touche Maj</translation>
    </message>
    <message>
        <source>Ctrl key</source>
        <translation>Touche Ctrl</translation>
    </message>
    <message>
        <source>Alt key</source>
        <translation>Touche Alt</translation>
    </message>
</context>
<context>
    <name>Layouts</name>
    <message>
        <source>This key opens the game&apos;s menu: a binding on it never runs.</source>
        <translation>Cette touche ouvre le menu du jeu&#xa0;: ce qui lui est affecté ne s&apos;exécute jamais.</translation>
    </message>
    <message>
        <source>This key opens the game&apos;s console: a binding on it never runs.</source>
        <translation>Cette touche ouvre la console du jeu&#xa0;: ce qui lui est affecté ne s&apos;exécute jamais.</translation>
    </message>
    <message>
        <source>A binding on this key never runs.</source>
        <translation>Ce qui est affecté à cette touche ne s&apos;exécute jamais.</translation>
    </message>
    <message>
        <source>With your %1 keyboard, this key reaches the game as no key at all, so nothing can be bound to it.</source>
        <extracomment>%1 is a keyboard layout&apos;s name.</extracomment>
        <translation>Avec votre clavier %1, le jeu ne reconnaît pas du tout cette touche&#xa0;; rien ne peut donc lui être affecté.</translation>
    </message>
    <message>
        <source>German</source>
        <translation>allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>français</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>russe</translation>
    </message>
    <message>
        <source>English (US)</source>
        <translation>anglais (États-Unis)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>anglais</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message numerus="yes">
        <source>the file is too large (%n bytes)</source>
        <translation>
            <numerusform>le fichier est trop volumineux (%n octet)</numerusform>
            <numerusform>le fichier est trop volumineux (%n octets)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is too large (%1 bytes)</source>
        <extracomment>%1 is a number of bytes above two thousand million.</extracomment>
        <translation>le fichier est trop volumineux (%1 octets)</translation>
    </message>
    <message>
        <source>the folder did not answer in time</source>
        <translation>le dossier n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>un dossier du même nom occupe la place</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not an ordinary file</source>
        <translation>c&apos;est un tube (FIFO), pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a device, not an ordinary file</source>
        <translation>c&apos;est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not an ordinary file</source>
        <translation>c&apos;est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a special file, not an ordinary file</source>
        <translation>c&apos;est un fichier spécial, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a link to %1, which does not exist</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation>c&apos;est un lien vers %1, qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a link that leads round in a loop</source>
        <translation>c&apos;est un lien qui tourne en boucle</translation>
    </message>
    <message>
        <source>it is a link to %1, which is a folder</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation>c&apos;est un lien vers %1, qui est un dossier</translation>
    </message>
    <message>
        <source>it is a link to %1, which is a pipe (FIFO), not an ordinary file</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation>c&apos;est un lien vers %1, qui est un tube (FIFO), pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a link to %1, which is a device, not an ordinary file</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation>c&apos;est un lien vers %1, qui est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a link to %1, which is a socket, not an ordinary file</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation>c&apos;est un lien vers %1, qui est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a link to %1, which is a special file, not an ordinary file</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation>c&apos;est un lien vers %1, qui est un fichier spécial, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>its folders are links that lead round in a loop</source>
        <translation>ses dossiers sont des liens qui tournent en boucle</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>it kept changing while Talvane opened it</source>
        <translation>il changeait sans cesse pendant que Talvane l&apos;ouvrait</translation>
    </message>
    <message>
        <source>it is a link to %1, which is not an ordinary file</source>
        <extracomment>%1 is where the link leads.</extracomment>
        <translation>c&apos;est un lien vers %1, qui n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <translation>le dossier %1 est illisible</translation>
    </message>
    <message>
        <source>the entry &quot;%1&quot; cannot be stored in a settings file</source>
        <extracomment>%1 is the name of a settings entry.</extracomment>
        <translation>l&apos;entrée «&#xa0;%1&#xa0;» ne peut pas être enregistrée dans un fichier de paramètres</translation>
    </message>
    <message>
        <source>the registry key %1</source>
        <extracomment>%1 is a registry key&apos;s path, from HKEY_LOCAL_MACHINE down; this stands where a file&apos;s name could, as in &quot;%1 cannot be written&quot;.</extracomment>
        <translation>la clé de registre %1</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message numerus="yes">
        <source>with the exec line it would be longer than the %n bytes the game runs from one file</source>
        <translation>
            <numerusform>avec la ligne exec, il dépasserait le %n octet que le jeu exécute d&apos;un seul fichier</numerusform>
            <numerusform>avec la ligne exec, il dépasserait les %n octets que le jeu exécute d&apos;un seul fichier</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 was left as it is: with the exec line it would be too long for the game to run.</source>
        <translation>%1 a été laissé tel quel&#xa0;: avec la ligne exec, il serait trop long pour que le jeu l&apos;exécute.</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a link that leads to no folder</source>
        <translation>c&apos;est un lien qui ne mène à aucun dossier</translation>
    </message>
    <message>
        <source>a file of that name is in the way</source>
        <translation>un fichier du même nom occupe la place</translation>
    </message>
    <message>
        <source>the folder above it cannot be written</source>
        <translation>le dossier parent est protégé en écriture</translation>
    </message>
    <message>
        <source>%1 could not be created: %2.</source>
        <extracomment>%1 is a folder, %2 why it could not be created (&quot;a file of that name is in the way&quot;).</extracomment>
        <translation>Impossible de créer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Save again to stop clearing %1</source>
        <extracomment>A notice line without a full stop: %1 lists keys (&quot;F5 and F6&quot;).</extracomment>
        <translation>Enregistrez à nouveau pour ne plus effacer les affectations de %1</translation>
    </message>
    <message>
        <source>Save again to stop setting %1 back</source>
        <extracomment>A notice line without a full stop: %1 lists keys (&quot;F5 and F6&quot;).</extracomment>
        <translation>Enregistrez à nouveau pour ne plus ramener %1 à l&apos;ancienne affectation</translation>
    </message>
    <message>
        <source>Save again to stop clearing %1. Save again to stop setting %2 back</source>
        <extracomment>A notice line without a final full stop: %1 and %2 list keys (&quot;F5 and F6&quot;).</extracomment>
        <translation>Enregistrez à nouveau pour ne plus effacer les affectations de %1. Enregistrez à nouveau pour ne plus ramener %2 à l&apos;ancienne affectation</translation>
    </message>
    <message>
        <source>it could not be understood</source>
        <translation>son contenu est incompréhensible</translation>
    </message>
    <message>
        <source>%1, so Talvane leaves it as it is</source>
        <extracomment>%1 is why the file could not be read (&quot;the file is too large&quot;).</extracomment>
        <translation>%1&#xa0;; Talvane le laisse donc tel quel</translation>
    </message>
    <message>
        <source>it could not be understood, and no copy of it could be kept aside</source>
        <translation>son contenu est incompréhensible, et aucune copie n&apos;a pu en être mise de côté</translation>
    </message>
    <message>
        <source>%1 was not written by Talvane, so Save left it as it is.</source>
        <translation>%1 n&apos;a pas été écrit par Talvane&#xa0;; l&apos;enregistrement l&apos;a donc laissé tel quel.</translation>
    </message>
    <message>
        <source>%1, an older one of Talvane&apos;s, could not be replaced: %2.</source>
        <extracomment>%1 is a bind script, %2 why it could not be replaced (&quot;the file is read-only&quot;).</extracomment>
        <translation>Impossible de remplacer %1, un ancien script de Talvane&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 (a copy of %2, which cannot be written, with the exec line)</source>
        <extracomment>%1 is the name of the file written, %2 the file it copies.</extracomment>
        <translation>%1 (une copie de %2, non modifiable, avec la ligne exec)</translation>
    </message>
    <message>
        <source>The game&apos;s config could not be read in time: %1.</source>
        <translation>La config du jeu n&apos;a pas pu être lue à temps&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 not updated</source>
        <extracomment>%1 is the file name autoexec.cfg.</extracomment>
        <translation>%1 non mis à jour</translation>
    </message>
    <message>
        <source>File Created</source>
        <translation>Fichier créé</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a box and its hints</comment>
        <extracomment>%1 is where a box stands (Statements → &quot;Enemy Weak!&quot;), %2 one or more whole sentences about it.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>These boxes will not work as meant in the game:</source>
        <translation>Ces cases ne fonctionneront pas comme prévu dans le jeu&#xa0;:</translation>
    </message>
    <message>
        <source>Keys taken from the game:</source>
        <translation>Touches reprises au jeu&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The last line of a list cut short: how many lines were left out.</extracomment>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct RTCW dir not Set. Reset under Options</source>
        <translation>Le bon dossier de RTCW n&apos;est pas défini. Choisissez-le dans le menu Options.</translation>
    </message>
    <message>
        <source>File not Created</source>
        <translation>Fichier non créé</translation>
    </message>
    <message>
        <source>%1 could not be read: %2.</source>
        <extracomment>%1 is a file, %2 why it could not be read (&quot;the file is read-only&quot;).</extracomment>
        <translation>Impossible de lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <extracomment>%1 is a file, %2 why it could not be written (&quot;the file is read-only&quot;).</extracomment>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1: the key name &quot;%2&quot; contains a control character (such as a line break), which no key name holds. Nothing was saved.</source>
        <translation>%1&#xa0;: le nom de touche «&#xa0;%2&#xa0;» contient un caractère de contrôle (comme un saut de ligne), ce qu&apos;aucun nom de touche ne contient. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1: the key name &quot;%2&quot; contains &quot;%3&quot;, which the game reads as a blank. Nothing was saved.</source>
        <translation>%1&#xa0;: le nom de touche «&#xa0;%2&#xa0;» contient «&#xa0;%3&#xa0;», que le jeu lit comme un espace. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1: the key name &quot;%2&quot; contains a blank, which ends a key name in the game. Nothing was saved.</source>
        <translation>%1&#xa0;: le nom de touche «&#xa0;%2&#xa0;» contient un espace, qui termine un nom de touche dans le jeu. Rien n&apos;a été enregistré.</translation>
    </message>
    <message numerus="yes">
        <source>%1: the key name &quot;%2&quot; is longer than %n characters, the most the game reads as one key name. Nothing was saved.</source>
        <translation>
            <numerusform>%1&#xa0;: le nom de touche «&#xa0;%2&#xa0;» dépasse %n caractère, le maximum que le jeu lit pour un nom de touche. Rien n&apos;a été enregistré.</numerusform>
            <numerusform>%1&#xa0;: le nom de touche «&#xa0;%2&#xa0;» dépasse %n caractères, le maximum que le jeu lit pour un nom de touche. Rien n&apos;a été enregistré.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: the key name &quot;%2&quot; contains a &quot; that is not one of two around the whole name. Nothing was saved.</source>
        <translation>%1&#xa0;: le nom de touche «&#xa0;%2&#xa0;» contient un &quot; qui n&apos;est pas l&apos;un des deux qui entourent tout le nom. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1: the key name &quot;%2&quot; contains &quot;;&quot;, which the game reads as the end of a command. Nothing was saved.</source>
        <translation>%1&#xa0;: le nom de touche «&#xa0;%2&#xa0;» contient «&#xa0;;&#xa0;», que le jeu lit comme la fin d&apos;une commande. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1: the key name &quot;%2&quot; contains &quot;%3&quot;, which the game reads as the start of a comment. Nothing was saved.</source>
        <translation>%1&#xa0;: le nom de touche «&#xa0;%2&#xa0;» contient «&#xa0;%3&#xa0;», que le jeu lit comme le début d&apos;un commentaire. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>%1 holds only the exec line; Save hooked your %2 beside it instead.</source>
        <extracomment>%1 is a file holding only the line that runs Talvane&apos;s script, %2 the name of the player&apos;s own file.</extracomment>
        <translation>%1 ne contient que la ligne exec&#xa0;; l&apos;enregistrement a plutôt branché le script sur votre %2, situé à côté.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a folder and the files written there</comment>
        <extracomment>%1 is a folder, %2 the files written there, separated by commas.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Also written, so that the game runs the new keys:</source>
        <translation>Également écrits, pour que le jeu exécute les nouvelles touches&#xa0;:</translation>
    </message>
    <message>
        <source>The game runs another %1 instead of the new one:</source>
        <extracomment>%1 is the bind script&apos;s file name.</extracomment>
        <translation>Le jeu exécute un autre %1 que le nouveau&#xa0;:</translation>
    </message>
    <message>
        <source>Left as it is (the game runs only one file of a name in any letter case):</source>
        <translation>Laissés tels quels (le jeu n&apos;exécute qu&apos;un fichier d&apos;un même nom, quelle que soit la casse)&#xa0;:</translation>
    </message>
    <message>
        <source>Talvane could not remember the keys its script binds, so a later Save cannot clear them:</source>
        <translation>Talvane n&apos;a pas pu mémoriser les touches que son script affecte&#xa0;; un prochain enregistrement ne pourra donc pas les libérer&#xa0;:</translation>
    </message>
    <message>
        <source>RTCW is running, so Save left the configs it saves as they are:</source>
        <translation>RTCW est lancé&#xa0;; l&apos;enregistrement a donc laissé telles quelles les configs qu&apos;il sauvegarde&#xa0;:</translation>
    </message>
    <message>
        <source>Quit the game and Save again, or type %1 in its console.</source>
        <extracomment>%1 is the console command that runs the bind script (/exec Kestrune).</extracomment>
        <translation>Quittez le jeu et enregistrez à nouveau, ou tapez %1 dans sa console.</translation>
    </message>
    <message>
        <source>Not hooked into a config the game saved, which it runs when a server switches to a mod:</source>
        <translation>Non branché sur une config sauvegardée par le jeu, qu&apos;il exécute quand un serveur passe à un mod&#xa0;:</translation>
    </message>
    <message>
        <source>In %1: %2</source>
        <extracomment>%1 is a mod&apos;s folder (osp), %2 whole sentences about a key in that mod.</extracomment>
        <translation>Dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 runs %2 again instead of %3. Until the next Save, a binding you give %1 in the game is set back too.</source>
        <extracomment>%1 is a key, %2 the command it had before, %3 the voice chat an earlier Save put there.</extracomment>
        <translation>%1 exécute de nouveau %2 au lieu de %3. Jusqu&apos;au prochain enregistrement, si vous affectez autre chose à %1 dans le jeu, elle est de nouveau ramenée à %2.</translation>
    </message>
    <message>
        <source>%1 no longer sends %2, and what %1 did before is not known: it is left unbound. Until the next Save, a binding you give %1 in the game is cleared too.</source>
        <extracomment>%1 is a key, %2 the voice chat an earlier Save put there.</extracomment>
        <translation>%1 n&apos;envoie plus %2, et on ne sait pas ce que faisait %1 avant&#xa0;: elle reste sans affectation. Jusqu&apos;au prochain enregistrement, si vous affectez autre chose à %1 dans le jeu, cette affectation est effacée elle aussi.</translation>
    </message>
    <message>
        <source>What %1 did before an earlier Save took it is not known: it is left unbound. Until the next Save, a binding you give %1 in the game is cleared too.</source>
        <translation>On ne sait pas ce que faisait %1 avant qu&apos;un enregistrement précédent la prenne&#xa0;: elle reste sans affectation. Jusqu&apos;au prochain enregistrement, si vous affectez autre chose à %1 dans le jeu, cette affectation est effacée elle aussi.</translation>
    </message>
    <message>
        <source>%1 stays clear of what an earlier Save bound to it. Until the next Save, a binding you give %1 in the game is cleared too.</source>
        <translation>%1 reste libérée de ce qu&apos;un enregistrement précédent lui avait affecté. Jusqu&apos;au prochain enregistrement, si vous affectez autre chose à %1 dans le jeu, cette affectation est effacée elle aussi.</translation>
    </message>
    <message>
        <source>%1 no longer sends %2. Until the next Save, a binding you give %1 in the game is cleared too.</source>
        <extracomment>%1 is a key, %2 the voice chat an earlier Save put there.</extracomment>
        <translation>%1 n&apos;envoie plus %2. Jusqu&apos;au prochain enregistrement, si vous affectez autre chose à %1 dans le jeu, cette affectation est effacée elle aussi.</translation>
    </message>
    <message>
        <source>Keys freed of what earlier Saves bound to them:</source>
        <translation>Touches libérées de ce que des enregistrements précédents leur avaient affecté&#xa0;:</translation>
    </message>
    <message>
        <source>Voice chats the game kept on keys no box holds (type the command in the game&apos;s console to clear one):</source>
        <translation>Messages vocaux que le jeu a gardés sur des touches qu&apos;aucune case ne contient (tapez la commande dans la console du jeu pour en effacer un)&#xa0;:</translation>
    </message>
    <message>
        <source>Keys not remembered</source>
        <translation>Touches non mémorisées</translation>
    </message>
</context>
<context>
    <name>talvane::AboutBox</name>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment.</translation>
    </message>
    <message>
        <source>By Pellwright, for RTCW players.</source>
        <translation>Par Pellwright, pour les joueurs de RTCW.</translation>
    </message>
    <message>
        <source>Thanks to the Qt project, whose toolkit draws these windows.</source>
        <translation>Merci au projet Qt, dont la bibliothèque dessine ces fenêtres.</translation>
    </message>
    <message>
        <source>Get updates at:</source>
        <translation>Mises à jour&#xa0;:</translation>
    </message>
    <message>
        <source>Not made or endorsed by the makers of RTCW. Talvane writes only %1, %2 and %3, in the game&apos;s %4 and home folders. It only reads the game&apos;s config and Steam&apos;s and the registry&apos;s records of installations.</source>
        <extracomment>%1, %2 and %3 are file names, %4 the name of the game&apos;s main folder.</extracomment>
        <translation>Ni conçu ni approuvé par les créateurs de RTCW. Talvane n&apos;écrit que %1, %2 et %3, dans le dossier %4 du jeu et dans ses dossiers personnels. Il ne lit que la config du jeu et les installations répertoriées par Steam et par le registre.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Infos système...</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The about box&apos;s title; %1 is the program&apos;s name.</extracomment>
        <translation>À propos de %1</translation>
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
        <translation>Options de RTCW</translation>
    </message>
    <message>
        <source>RTCW Directory</source>
        <translation>Dossier de RTCW</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Set Dir</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Auto Load Radio CFG</source>
        <translation>Charger la config radio automatiquement</translation>
    </message>
    <message>
        <source>RTCW Installations Found</source>
        <translation>Installations de RTCW trouvées</translation>
    </message>
    <message>
        <source>Installations found</source>
        <translation>Installations trouvées</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>An installation found: %1 is its kind (&quot;Steam&quot;), %2 its folder.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1
The game is installed in %2; it keeps its files in this folder.</source>
        <extracomment>%1 is the folder offered (one line of its own), %2 the folder the game is installed in.</extracomment>
        <translation>%1
Le jeu est installé dans %2&#xa0;; il garde ses fichiers dans ce dossier.</translation>
    </message>
    <message>
        <source>The folder %1 is not there yet: the game creates it when it first starts. Choose it with Set Dir, and Save creates it with its main folder.</source>
        <translation>Le dossier %1 n&apos;existe pas encore&#xa0;: le jeu le crée à son premier démarrage. Sélectionnez-le avec le bouton Choisir, et l&apos;enregistrement le créera avec son dossier main.</translation>
    </message>
    <message>
        <source>That installation&apos;s folder cannot be opened: %1.</source>
        <extracomment>%1 says why, as in &quot;the folder … cannot be read&quot;.</extracomment>
        <translation>Impossible d&apos;ouvrir le dossier de cette installation&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 (not ready)</source>
        <extracomment>A drive in the drive list that does not answer; %1 is the drive.</extracomment>
        <translation>%1 (pas prêt)</translation>
    </message>
    <message>
        <source>The drive %1 cannot be opened: it is not ready.</source>
        <translation>Impossible d&apos;ouvrir le lecteur %1&#xa0;: il n&apos;est pas prêt.</translation>
    </message>
    <message>
        <source>The drive %1 cannot be opened: %2.</source>
        <extracomment>%1 is the drive, %2 says why, as in &quot;the folder … cannot be read&quot;.</extracomment>
        <translation>Impossible d&apos;ouvrir le lecteur %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Talvane could not remember the game folder for the next start: %1 cannot be written.</source>
        <extracomment>%1 is where the game folder is stored: a registry key or a file.</extracomment>
        <translation>Talvane n&apos;a pas pu retenir le dossier du jeu pour le prochain démarrage&#xa0;: impossible d&apos;écrire dans %1.</translation>
    </message>
</context>
<context>
    <name>talvane::FolderList</name>
    <message>
        <source>the folder %1 does not answer</source>
        <extracomment>Why a folder cannot be opened, inside a sentence; %1 is the folder.</extracomment>
        <translation>le dossier %1 ne répond pas</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <extracomment>Why a folder cannot be opened, inside a sentence; %1 is the folder.</extracomment>
        <translation>le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the folder %1 cannot be read</source>
        <extracomment>Why a folder cannot be opened, inside a sentence; %1 is the folder.</extracomment>
        <translation>le dossier %1 est illisible</translation>
    </message>
    <message>
        <source>Not there yet: Save creates it.</source>
        <translation>N&apos;existe pas encore&#xa0;: l&apos;enregistrement le créera.</translation>
    </message>
</context>
<context>
    <name>talvane::HelpWindow</name>
    <message>
        <source>Help Using Talvane</source>
        <translation>Aide de Talvane</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>talvane::KeyBox</name>
    <message>
        <source>Use %1</source>
        <extracomment>The fix a key box offers in its menu; %1 is the game&apos;s name for the key it writes.</extracomment>
        <translation>Utiliser %1</translation>
    </message>
    <message>
        <source>Mouse and modifier keys</source>
        <translation>Souris et touches de modification</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Writes %1 in the box</source>
        <extracomment>What the fix offered for a key box does; %1 is the game&apos;s name for the key.</extracomment>
        <translation>Écrit %1 dans la case</translation>
    </message>
</context>
<context>
    <name>talvane::KeyboardWindow</name>
    <message>
        <source>Click to put %1 into the key box you used last.</source>
        <translation>Cliquez pour mettre %1 dans la dernière case de touche utilisée.</translation>
    </message>
    <message>
        <source>Click a key box first; then a click here puts %1 into it.</source>
        <translation>Cliquez d&apos;abord dans une case de touche&#xa0;; un clic ici y mettra ensuite %1.</translation>
    </message>
    <message>
        <source>Only iortcw knows %1; the original game says it isn&apos;t a valid key.</source>
        <translation>Seul iortcw connaît %1&#xa0;; le jeu d&apos;origine dit que ce n&apos;est pas une touche valide.</translation>
    </message>
    <message>
        <source>KeyBoard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>bound</source>
        <extracomment>Said of a key of the on-screen keyboard that a key box binds.</extracomment>
        <translation>affectée</translation>
    </message>
</context>
<context>
    <name>talvane::LinkLabel</name>
    <message>
        <source>link</source>
        <extracomment>What a screen reader says the web address is.</extracomment>
        <translation>lien</translation>
    </message>
</context>
<context>
    <name>talvane::MainWindow</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Set RTCW Dir...</source>
        <translation>Choisir le dossier de RTCW...</translation>
    </message>
    <message>
        <source>Show Keyboard</source>
        <translation>Afficher le clavier</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Aide...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Your keys are still being read: the folder %1 does not answer yet.</source>
        <translation>Vos touches sont encore en cours de lecture&#xa0;: le dossier %1 ne répond pas encore.</translation>
    </message>
    <message>
        <source>Keys not loaded

%1 could not be read: %2. Talvane leaves it as it is.</source>
        <extracomment>%1 is the settings file, %2 why it could not be read (&quot;access was denied&quot;).</extracomment>
        <translation>Touches non chargées

Impossible de lire %1&#xa0;: %2. Talvane le laisse tel quel.</translation>
    </message>
    <message>
        <source>Please Select RTCW Directory</source>
        <translation>Veuillez choisir le dossier de RTCW.</translation>
    </message>
    <message>
        <source>1 box was filled from your game&apos;s key bindings. Save to keep it.</source>
        <translation>1 case a été remplie d&apos;après les affectations de touches de votre jeu. Enregistrez pour la garder.</translation>
    </message>
    <message numerus="yes">
        <source>%n boxes were filled from your game&apos;s key bindings. Save to keep them.</source>
        <translation>
            <numerusform>%n case a été remplie d&apos;après les affectations de touches de votre jeu. Enregistrez pour la garder.</numerusform>
            <numerusform>%n cases ont été remplies d&apos;après les affectations de touches de votre jeu. Enregistrez pour les garder.</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder %1 does not answer. Talvane writes nothing more there until it is started again.</source>
        <translation>Le dossier %1 ne répond pas. Talvane n&apos;y écrit plus rien jusqu&apos;à son prochain démarrage.</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>The Options menu&apos;s entry that lists the languages, each in its own language.</extracomment>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Talvane could not remember the language for the next start: %1 cannot be written.</source>
        <extracomment>%1 is where the choice is stored: a registry key or a file.</extracomment>
        <translation>Talvane n&apos;a pas pu retenir la langue pour le prochain démarrage&#xa0;: impossible d&apos;écrire dans %1.</translation>
    </message>
</context>
<context>
    <name>talvane::TabButton</name>
    <message>
        <source>A box on this tab will not work as meant in the game.</source>
        <translation>Une case de cet onglet ne fonctionnera pas comme prévu dans le jeu.</translation>
    </message>
</context>
<context>
    <name>talvane::TabControl</name>
    <message>
        <source>Tabs</source>
        <translation>Onglets</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>Advisor</name>
    <message>
        <source>%1 : %2 points maintenant — total espéré %3</source>
        <extracomment>Tip on an open cell of the player&apos;s column: %1 is the row&apos;s name as spoken, %2 the points the dice score there now (2 or more), %3 the final total to expect, already formatted.</extracomment>
        <translation>%1: %2 points now — expected total %3</translation>
    </message>
    <message>
        <source>%1 : %2 point maintenant — total espéré %3</source>
        <extracomment>Tip on an open cell of the player&apos;s column: %1 is the row&apos;s name as spoken, %2 the point the dice score there now (1), %3 the final total to expect, already formatted.</extracomment>
        <translation>%1: %2 point now — expected total %3</translation>
    </message>
    <message>
        <source>Conseil %1 %</source>
        <extracomment>The advice switch while its table loads: %1 is how much is done, in percent.</extracomment>
        <translation>Advice %1%</translation>
    </message>
    <message>
        <source>Conseil</source>
        <extracomment>The advice switch: its name, shown on the button.</extracomment>
        <translation>Advice</translation>
    </message>
    <message>
        <source>%1 : %2 point maintenant — total espéré %3</source>
        <comment>none</comment>
        <extracomment>Tip on an open cell of the player&apos;s column: %1 is the row&apos;s name as spoken, %2 the points the dice score there now (0), %3 the final total to expect, already formatted.</extracomment>
        <translation>%1: %2 points now — expected total %3</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Erreur inconnue.</source>
        <extracomment>An error with no description of its own stopped what the game was doing.</extracomment>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Affiche cette aide.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Affiche la version du jeu.</source>
        <translation>Shows the game&apos;s version.</translation>
    </message>
    <message>
        <source>Joue dans DOSSIER (dés, aide et Scores.txt) au lieu de %1.</source>
        <extracomment>--data-dir in --help: &quot;DOSSIER&quot; is the value&apos;s name, as given just after; %1 the usual folder.</extracomment>
        <translation>Plays in FOLDER (dice, help and Scores.txt) instead of %1.</translation>
    </message>
    <message>
        <source>DOSSIER</source>
        <extracomment>The value of --data-dir in --help: a folder.</extracomment>
        <translation>FOLDER</translation>
    </message>
    <message>
        <source>Le jeu de Yams : cinq dés, trois lancers par tour, contre l&apos;ordinateur.</source>
        <translation>The dice game Yams: five dice, three rolls a turn, against the computer.</translation>
    </message>
    <message>
        <source>Le dossier de jeu ne peut pas être ouvert :
%1</source>
        <extracomment>%1 is the data folder.</extracomment>
        <translation>The game folder cannot be opened:
%1</translation>
    </message>
    <message>
        <source>Le verrou « yams.lock » du dossier de jeu n&apos;est pas un fichier ordinaire&#xa0;:
%1

La partie se joue sans lui : ne lancez pas une seconde partie sur ce dossier. Supprimez « yams.lock » pour que le jeu protège à nouveau vos scores.</source>
        <extracomment>At start: the lock that keeps a second game off the data folder is no regular file; %1 is the folder. &quot;yams.lock&quot; is a file name: keep it.</extracomment>
        <translation>The lock “yams.lock” in the game folder is not a regular file:
%1

The game plays without it: do not start a second game on this folder. Delete “yams.lock” so that the game protects your scores again.</translation>
    </message>
    <message>
        <source>L&apos;option « %1 » attend une valeur.</source>
        <extracomment>An option given last on the command line without its value; %1 is the option.</extracomment>
        <translation>The option “%1” needs a value.</translation>
    </message>
    <message>
        <source>Argument inattendu : « %1 ».</source>
        <extracomment>A word on the command line that is no option; %1 is that word.</extracomment>
        <translation>Unexpected argument: “%1”.</translation>
    </message>
    <message>
        <source>L&apos;option --data-dir attend un dossier.</source>
        <translation>The option --data-dir needs a folder.</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas écrit dans le codage du système : le jeu ne peut pas s&apos;en servir.</source>
        <extracomment>An argument whose bytes are no text in the system&apos;s encoding; %1 shows it as best it can.</extracomment>
        <translation>“%1” is not written in the system&apos;s encoding: the game cannot use it.</translation>
    </message>
    <message>
        <source>yams : %1</source>
        <extracomment>A mistake on the command line, told in the terminal; %1 says what is wrong.</extracomment>
        <translation>yams: %1</translation>
    </message>
    <message>
        <source>« yams --help » donne les options.</source>
        <extracomment>After a mistake on the command line: where to find the options.</extracomment>
        <translation>“yams --help” lists the options.</translation>
    </message>
    <message>
        <source>Une partie de Yams ouverte sur l&apos;ordinateur « %1 » tient ce dossier de jeu (verrou « yams.lock ») :
%2

Si aucune partie n&apos;y est ouverte, le jeu peut reprendre le verrou. Le reprendre et jouer ?</source>
        <extracomment>At start, when the data folder is shared and a game on another computer holds it; %1 is that computer&apos;s name, %2 the folder. &quot;yams.lock&quot; is a file name: keep it.</extracomment>
        <translation>A game of Yams open on the computer “%1” holds this game folder (lock “yams.lock”):
%2

If no game is open there, this game can take the lock over. Take it over and play?</translation>
    </message>
    <message>
        <source>Le dossier de jeu ne peut pas être écrit :
%1

Vous pouvez jouer, mais les scores de vos parties ne seront pas enregistrés.</source>
        <extracomment>At start: no file can be made in the data folder (read-only...); %1 is the folder.</extracomment>
        <translation>Nothing can be written in the game folder:
%1

You can play, but the scores of your games will not be saved.</translation>
    </message>
    <message>
        <source>Une partie de Yams est déjà ouverte : une seule partie à la fois peut enregistrer vos scores.

Revenez à cette partie, ou fermez-la avant d&apos;en lancer une autre.</source>
        <extracomment>At start, when a game already open on the same data folder could not be brought to the front.</extracomment>
        <translation>A game of Yams is already open: only one game at a time can save your scores.

Go back to that game, or close it before starting another.</translation>
    </message>
    <message>
        <source>Joue en LANGUE, fr (français) ou en (anglais), et la retient pour les parties suivantes ; sans elle, la langue retenue ou celle du bureau.</source>
        <extracomment>--lang in --help: &quot;LANGUE&quot; is the value&apos;s name, as given just after; &quot;fr&quot; and &quot;en&quot; are typed as they are.</extracomment>
        <translation>Plays in LANGUAGE, fr (French) or en (English), and remembers it for the next games; without it, the language remembered or the desktop&apos;s.</translation>
    </message>
    <message>
        <source>LANGUE</source>
        <extracomment>The value of --lang in --help: a language.</extracomment>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>L&apos;option --lang attend fr ou en.</source>
        <extracomment>--lang given a value other than fr or en; &quot;fr&quot; and &quot;en&quot; are typed as they are.</extracomment>
        <translation>The option --lang needs fr or en.</translation>
    </message>
    <message>
        <source>aucun affichage n&apos;a été trouvé : le jeu se joue sur un écran (X11 ou Wayland), lancez-le depuis le bureau.</source>
        <extracomment>Said in the terminal when the game is started where no screen can be reached (no X11 or Wayland display).</extracomment>
        <translation>no display was found: the game is played on a screen (X11 or Wayland); start it from the desktop.</translation>
    </message>
    <message>
        <source>Le verrou « yams.lock » ne peut pas être écrit dans le dossier de jeu : le disque est plein ?
%1

La partie se joue sans lui : ne lancez pas une seconde partie sur ce dossier. Libérez de la place pour que le jeu protège à nouveau vos scores.</source>
        <extracomment>At start: the lock that keeps a second game off the data folder could not be written (most likely a full disk); %1 is the folder. &quot;yams.lock&quot; is a file name: keep it.</extracomment>
        <translation>The lock “yams.lock” cannot be written in the game folder: is the disk full?
%1

The game plays without it: do not start a second game on this folder. Free some space for the game to protect your scores again.</translation>
    </message>
    <message>
        <source>QT_SCALE_FACTOR=%1 n&apos;est pas un facteur d&apos;agrandissement utilisable (de %2 à %3) : il est ignoré.</source>
        <extracomment>Said in the terminal at start; %1 is the value of QT_SCALE_FACTOR (a name: keep it), %2 and %3 the smallest and largest factors the game takes.</extracomment>
        <translation>QT_SCALE_FACTOR=%1 is no usable scale factor (%2 to %3): it is ignored.</translation>
    </message>
    <message>
        <source>aucun dossier personnel n&apos;est connu (HOME est vide et le compte n&apos;en a pas) : définissez HOME, puis relancez le jeu.</source>
        <extracomment>Said in the terminal when the game stops at start: HOME (a name: keep it) is unset and the account has no home folder either.</extracomment>
        <translation>no home folder is known (HOME is empty and the account has none): set HOME, then start the game again.</translation>
    </message>
    <message>
        <source>PLACES</source>
        <extracomment>The value of --table in --help: the seats of a table.</extracomment>
        <translation>SEATS</translation>
    </message>
    <message>
        <source>L&apos;option --table : %1</source>
        <extracomment>--table given seats that make no table: %1 says why, in a sentence.</extracomment>
        <translation>The --table option: %1</translation>
    </message>
    <message>
        <source>elle attend les places de la table.</source>
        <translation>it expects the seats of the table.</translation>
    </message>
    <message>
        <source>Joue cette fois à une table de 2 à 6 PLACES, dans l&apos;ordre du jeu, séparées par des virgules : « MOI » d&apos;abord, puis « ordinateur », « expert », « debutant », « moyen », « fort » ou le nom d&apos;une personne (par exemple « MOI,Léa,expert,Paul »).</source>
        <extracomment>--table in --help: &quot;PLACES&quot; is the value&apos;s name, as given just after; &quot;MOI&quot;, &quot;ordinateur&quot;, &quot;expert&quot;, &quot;debutant&quot;, &quot;moyen&quot; and &quot;fort&quot; are typed as they are (their English words &quot;me&quot;, &quot;computer&quot;, &quot;expert&quot;, &quot;beginner&quot;, &quot;average&quot; and &quot;strong&quot; too).</extracomment>
        <translation>Play this time at a table of 2 to 6 SEATS, in playing order, parted by commas: “me” first, then “computer”, “expert”, “beginner”, “average”, “strong” or a person&apos;s name (for example “me,Léa,expert,Paul”).</translation>
    </message>
</context>
<context>
    <name>Computer</name>
    <message>
        <source>Le CPU marque: 25 Points à la Suite-</source>
        <extracomment>The computer&apos;s move. &quot;Suite-&quot; is the small straight (1-2-3-4-5) on the score sheet.</extracomment>
        <translation>The CPU scores 25 in Small Straight</translation>
    </message>
    <message>
        <source>Le CPU marque: 15 Points à au Moins</source>
        <extracomment>The computer&apos;s move: 15 points in &quot;Moins&quot; (the low sum, 20 or less). &quot;à au&quot; is the game&apos;s own slip; translate it naturally.</extracomment>
        <translation>The CPU scores 15 in Low Sum</translation>
    </message>
    <message>
        <source>Le CPU marque: 1 Points au 1</source>
        <extracomment>The computer&apos;s move: 1 point in the row of the ones. The game writes &quot;Points&quot; even for one.</extracomment>
        <translation>The CPU scores 1 in the 1s</translation>
    </message>
    <message>
        <source>Le CPU marque: 2 Points au 2</source>
        <extracomment>The computer&apos;s move: 2 points in the row of the twos.</extracomment>
        <translation>The CPU scores 2 in the 2s</translation>
    </message>
    <message>
        <source>Le CPU marque: 3 Points au 3</source>
        <extracomment>The computer&apos;s move: 3 points in the row of the threes.</extracomment>
        <translation>The CPU scores 3 in the 3s</translation>
    </message>
    <message>
        <source>Le CPU marque: 4 Points au 4</source>
        <extracomment>The computer&apos;s move: 4 points in the row of the fours.</extracomment>
        <translation>The CPU scores 4 in the 4s</translation>
    </message>
    <message>
        <source>Le CPU marque: 5 Points au 5</source>
        <extracomment>The computer&apos;s move: 5 points in the row of the fives.</extracomment>
        <translation>The CPU scores 5 in the 5s</translation>
    </message>
    <message>
        <source>Le CPU marque: 25 Points à la Suite+</source>
        <extracomment>The computer&apos;s move. &quot;Suite+&quot; is the large straight (2-3-4-5-6) on the score sheet.</extracomment>
        <translation>The CPU scores 25 in Large Straight</translation>
    </message>
    <message>
        <source>Le CPU marque: 6 Points au 6</source>
        <extracomment>The computer&apos;s move: 6 points in the row of the sixes.</extracomment>
        <translation>The CPU scores 6 in the 6s</translation>
    </message>
    <message>
        <source>Le CPU marque: 50 Points au Yam</source>
        <extracomment>The computer&apos;s move: &quot;Yam&quot; is the category of five dice alike.</extracomment>
        <translation>The CPU scores 50 in Yam</translation>
    </message>
    <message>
        <source>Le CPU marque: 40 Points au Carré</source>
        <extracomment>The computer&apos;s move: &quot;Carré&quot; is the category of four dice alike.</extracomment>
        <translation>The CPU scores 40 in Four of a Kind</translation>
    </message>
    <message>
        <source>Le CPU marque: 30 Points au Full</source>
        <extracomment>The computer&apos;s move: &quot;Full&quot; is the category of three alike and a pair.</extracomment>
        <translation>The CPU scores 30 in Full House</translation>
    </message>
    <message>
        <source>Le CPU marque: 0 Points au 5</source>
        <extracomment>The computer crosses out the row of the fives. Unlike its other crossings-out it writes &quot;0 Points&quot;, plural; translate it as the usual &quot;0 points in the fives&quot;.</extracomment>
        <translation>The CPU scores 0 in the 5s</translation>
    </message>
    <message>
        <source>Le CPU marque: 0 Points au Moins</source>
        <extracomment>The computer crosses out &quot;Moins&quot; (the low sum). Unlike its other crossings-out it writes &quot;0 Points&quot;, plural; translate it as the usual &quot;0 points in Moins&quot;.</extracomment>
        <translation>The CPU scores 0 in Low Sum</translation>
    </message>
    <message>
        <source>Le CPU marque: 5 Points au 51</source>
        <extracomment>The computer&apos;s move: 5 points in the row of the fives. &quot;au 51&quot; is the game&apos;s own slip for &quot;au 5&quot;; translate it as the plain &quot;5 points in the fives&quot;.</extracomment>
        <translation>The CPU scores 5 in the 5s</translation>
    </message>
    <message>
        <source>Le CPU marque: 6 Points au 61</source>
        <extracomment>The computer&apos;s move: 6 points in the row of the sixes. &quot;au 61&quot; is the game&apos;s own slip for &quot;au 6&quot;; translate it as the plain &quot;6 points in the sixes&quot;.</extracomment>
        <translation>The CPU scores 6 in the 6s</translation>
    </message>
    <message>
        <source>Le CPU marque: 0 Point au 1</source>
        <extracomment>The computer crosses out the row of the ones: it scores nothing there.</extracomment>
        <translation>The CPU scores 0 in the 1s</translation>
    </message>
    <message>
        <source>Le CPU marque: 0 Point au 2</source>
        <extracomment>The computer crosses out the row of the twos.</extracomment>
        <translation>The CPU scores 0 in the 2s</translation>
    </message>
    <message>
        <source>Le CPU marque: 0 Point au 3</source>
        <extracomment>The computer crosses out the row of the threes.</extracomment>
        <translation>The CPU scores 0 in the 3s</translation>
    </message>
    <message>
        <source>Le CPU marque: 0 Point au 4</source>
        <extracomment>The computer crosses out the row of the fours.</extracomment>
        <translation>The CPU scores 0 in the 4s</translation>
    </message>
    <message>
        <source>Le CPU marque: 0 Point au 5</source>
        <extracomment>The computer crosses out the row of the fives.</extracomment>
        <translation>The CPU scores 0 in the 5s</translation>
    </message>
    <message>
        <source>Le CPU marque: 0 Point au 6</source>
        <extracomment>The computer crosses out the row of the sixes.</extracomment>
        <translation>The CPU scores 0 in the 6s</translation>
    </message>
    <message>
        <source>Le CPU marque: 0 Point au Plus</source>
        <extracomment>The computer crosses out &quot;Plus&quot; (the high sum, 21 or more).</extracomment>
        <translation>The CPU scores 0 in High Sum</translation>
    </message>
    <message>
        <source>Le CPU marque: 0 Point au Moins</source>
        <extracomment>The computer crosses out &quot;Moins&quot; (the low sum, 20 or less).</extracomment>
        <translation>The CPU scores 0 in Low Sum</translation>
    </message>
    <message>
        <source>Le CPU marque: 0 Point à la Suite-</source>
        <extracomment>The computer crosses out &quot;Suite-&quot;, the small straight (1-2-3-4-5).</extracomment>
        <translation>The CPU scores 0 in Small Straight</translation>
    </message>
    <message>
        <source>Le CPU marque: 0 Point à la Suite+</source>
        <extracomment>The computer crosses out &quot;Suite+&quot;, the large straight (2-3-4-5-6).</extracomment>
        <translation>The CPU scores 0 in Large Straight</translation>
    </message>
    <message>
        <source>Le CPU marque: 0 Point au Brelan</source>
        <extracomment>The computer crosses out &quot;Brelan&quot; (three dice alike).</extracomment>
        <translation>The CPU scores 0 in Three of a Kind</translation>
    </message>
    <message>
        <source>Le CPU marque: 0 Point au Full</source>
        <extracomment>The computer crosses out &quot;Full&quot; (three alike and a pair).</extracomment>
        <translation>The CPU scores 0 in Full House</translation>
    </message>
    <message>
        <source>Le CPU marque: 0 Point au Carré</source>
        <extracomment>The computer crosses out &quot;Carré&quot; (four dice alike).</extracomment>
        <translation>The CPU scores 0 in Four of a Kind</translation>
    </message>
    <message>
        <source>Le CPU marque: 0 Point au Yam</source>
        <extracomment>The computer crosses out &quot;Yam&quot; (five dice alike).</extracomment>
        <translation>The CPU scores 0 in Yam</translation>
    </message>
    <message>
        <source>Le CPU marque: %1 Points au %2</source>
        <extracomment>The computer&apos;s move: %1 points scored in the row of the face %2 (1 to 6).</extracomment>
        <translation>The CPU scores %1 in the %2s</translation>
    </message>
    <message>
        <source>Le CPU marque: %1 Points au Brelan</source>
        <extracomment>The computer&apos;s move: %1 points scored in &quot;Brelan&quot; (three dice alike).</extracomment>
        <translation>The CPU scores %1 in Three of a Kind</translation>
    </message>
    <message>
        <source>Le CPU marque: %1 Points au Moins</source>
        <extracomment>The computer&apos;s move: %1 points scored in &quot;Moins&quot; (the low sum, 20 or less).</extracomment>
        <translation>The CPU scores %1 in Low Sum</translation>
    </message>
    <message>
        <source>Le CPU marque: %1 Points au Plus</source>
        <extracomment>The computer&apos;s move: %1 points scored in &quot;Plus&quot; (the high sum, 21 or more).</extracomment>
        <translation>The CPU scores %1 in High Sum</translation>
    </message>
    <message>
        <source>Le CPU marque: %1</source>
        <extracomment>The computer&apos;s move: %1 points, its category not named.</extracomment>
        <translation>The CPU scores %1</translation>
    </message>
    <message>
        <source>Désirez-vous commencer une nouvelle partie ?</source>
        <extracomment>Asked at the end of a game, under the verdict.</extracomment>
        <translation>Would you like to start a new game?</translation>
    </message>
    <message>
        <source>Voulez-vous sauver les résultats ?</source>
        <extracomment>Asked when the player declines a new game: save the results of the finished game?</extracomment>
        <translation>Do you want to save the results?</translation>
    </message>
    <message>
        <source>Votre &lt;CPU&gt; gagne avec %1 Points contre: %2</source>
        <extracomment>The computer won. %1 is its grand total, %2 the player&apos;s, both three digits (e.g. 087). &quot;&lt;CPU&gt;&quot; is the game&apos;s own way of naming the computer to the player.</extracomment>
        <translation>The CPU wins with %1 points to %2</translation>
    </message>
    <message>
        <source>Vous gagnez avec %1 Points contre: %2</source>
        <extracomment>The player won. %1 is the player&apos;s grand total, %2 the computer&apos;s, both three digits (e.g. 087).</extracomment>
        <translation>You win with %1 points to %2</translation>
    </message>
    <message>
        <source>Vous faites match-nul avec le CPU pour: %1 Points chacun.</source>
        <extracomment>A draw. %1 is the grand total both sides made, three digits (e.g. 180).</extracomment>
        <translation>It&apos;s a draw with the CPU: %1 points each.</translation>
    </message>
    <message>
        <source>Le CPU joue son dernier coup de dé !</source>
        <extracomment>Shown while the computer&apos;s dice roll, on each of its turns: it throws only once a turn.</extracomment>
        <translation>The CPU makes its last roll!</translation>
    </message>
    <message>
        <source>Le CPU prépare son jeu...</source>
        <translation>The CPU is getting ready...</translation>
    </message>
    <message>
        <source>Le CPU lance les dés : lancer %1 sur 3</source>
        <extracomment>Shown while the expert&apos;s dice roll: %1 is the throw, 1 or 2, of the three it may make.</extracomment>
        <translation>The CPU rolls the dice: roll %1 of 3</translation>
    </message>
    <message>
        <source>Le CPU relance tous les dés</source>
        <translation>The CPU rolls all the dice again</translation>
    </message>
    <message>
        <source>Le CPU garde : %1</source>
        <extracomment>Between the expert&apos;s throws: %1 lists the faces of the dice it keeps, such as &quot;6 6 6&quot;.</extracomment>
        <translation>The CPU keeps: %1</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>The expert computer, as the opponent switch names it.</extracomment>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Ordinateur</source>
        <extracomment>The original computer, as the opponent switch names it.</extracomment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Adversaire : %1</source>
        <extracomment>The opponent switch&apos;s first line: %1 is the opponent of the game being played.</extracomment>
        <translation>Opponent: %1</translation>
    </message>
    <message>
        <source>Prochaine partie : %1 (%2 %)</source>
        <extracomment>The opponent switch&apos;s second line: %1 plays from the next game on; its table is %2 percent ready.</extracomment>
        <translation>Next game: %1 (%2%)</translation>
    </message>
    <message>
        <source>Prochaine partie : %1</source>
        <extracomment>The opponent switch&apos;s second line: %1 plays from the next game on.</extracomment>
        <translation>Next game: %1</translation>
    </message>
    <message>
        <source>Préparation : %1 %</source>
        <extracomment>The opponent switch&apos;s second line while the table the computer plays by is being made: %1 percent done.</extracomment>
        <translation>Getting ready: %1%</translation>
    </message>
    <message>
        <source>Débutant</source>
        <extracomment>A level of the computer, as the opponent switch names it.</extracomment>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Moyen</source>
        <extracomment>A level of the computer, as the opponent switch names it.</extracomment>
        <translation>Average</translation>
    </message>
    <message>
        <source>Fort</source>
        <extracomment>A level of the computer, as the opponent switch names it.</extracomment>
        <translation>Strong</translation>
    </message>
    <message>
        <source>%1, environ %2 points</source>
        <extracomment>A level of the computer as the opponent switch and the speech name it: %1 its name, %2 the points it averages a game.</extracomment>
        <translation>%1, about %2 points</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>un lien qui n&apos;est pas sûr a son nom, rien n&apos;y est écrit</source>
        <extracomment>Why a file of the game was not written, in a few words: a symbolic link stands at its name that another user could have put there.</extracomment>
        <translation>an unsafe link stands at its name, nothing was written there</translation>
    </message>
    <message>
        <source>yams : %1 : %2</source>
        <extracomment>Said in the terminal; %1 is a file&apos;s path, %2 why it was not written (a few words).</extracomment>
        <translation>yams: %1: %2</translation>
    </message>
</context>
<context>
    <name>Friend</name>
    <message>
        <source>Votre AMI gagne avec %1 Points contre: %2</source>
        <extracomment>A friend at the table won. %1 is the friend&apos;s grand total, %2 the player&apos;s, both three digits (e.g. 087). &quot;AMI&quot; heads the friend&apos;s column on the sheet.</extracomment>
        <translation>Your pal wins with %1 points to %2</translation>
    </message>
    <message>
        <source>Vous faites match-nul avec votre AMI pour: %1 Points chacun.</source>
        <extracomment>A draw with a friend at the table. %1 is the grand total both made, three digits (e.g. 180).</extracomment>
        <translation>It&apos;s a draw with your pal: %1 points each.</translation>
    </message>
    <message>
        <source>À vous de jouer !</source>
        <extracomment>A game against a friend at the table: the player&apos;s turn begins.</extracomment>
        <translation>Your turn!</translation>
    </message>
    <message>
        <source>À toi de jouer, AMI !</source>
        <extracomment>A game against a friend at the table: the friend&apos;s turn begins. &quot;AMI&quot; heads the friend&apos;s column on the sheet.</extracomment>
        <translation>Your turn, pal!</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A game against a friend at the table: the friend&apos;s hand announced. %1 is the friend&apos;s column (AMI), %2 the announcement, such as &quot;Vous avez un Full!&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Un ami</source>
        <extracomment>A friend at the same table, taking turns with the player, as the opponent switch names it.</extracomment>
        <translation>A pal</translation>
    </message>
    <message>
        <source>MOI : %1</source>
        <extracomment>A game against a friend at the table: the player&apos;s hand announced after the player&apos;s column, MOI; %1 the announcement, such as &quot;Vous avez un Full!&quot;. Where the announcement already names the player (&quot;You have...&quot;), the column&apos;s name may be left out.</extracomment>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>Games</name>
    <message>
        <source>fichier de plus de %1 Mo, laissé tel quel</source>
        <extracomment>Why the file of games (Parties.txt) was neither read nor written, in a few words; %1 is the largest file read, in megabytes (16).</extracomment>
        <translation>file larger than %1 MB, left as it is</translation>
    </message>
    <message>
        <source>lecture impossible</source>
        <extracomment>Why the file of games (Parties.txt) could not be read, in a few words.</extracomment>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>raison inconnue</source>
        <extracomment>Why the game&apos;s moves could not be kept, when the system said nothing more.</extracomment>
        <translation>unknown reason</translation>
    </message>
    <message>
        <source>Les coups de la partie n&apos;ont pas pu être ajoutés au fichier %1 : elle ne pourra pas être revue.
(%2)</source>
        <extracomment>After a game&apos;s end, once a run: its moves could not be added to the file of games, so it cannot be reviewed. %1 the file&apos;s name (Parties.txt), %2 why, in a few words.</extracomment>
        <translation>The game&apos;s moves could not be added to the file %1: it cannot be reviewed.
(%2)</translation>
    </message>
    <message>
        <source>partie que la revue ne pourrait pas relire</source>
        <extracomment>Why a game&apos;s moves were not added to the file of games (Parties.txt), in a few words: the game&apos;s line would be too long for the review to read back.</extracomment>
        <translation>a game the review could not read back</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <extracomment>Why the history (or the file of games, Parties.txt) could not be written or read, shown in brackets under the message: a folder, a device or a pipe has the file&apos;s name.</extracomment>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>Fichier Scores.txt introuvable?...</source>
        <translation>Cannot find the file Scores.txt...</translation>
    </message>
    <message>
        <source>Le résultat de la partie n&apos;a pas été enregistré.</source>
        <extracomment>Opens the message telling that the history file could not be written.</extracomment>
        <translation>The game&apos;s result was not saved.</translation>
    </message>
    <message>
        <source>Voulez-vous EFFACER les résultats ?</source>
        <translation>Do you want to ERASE the results?</translation>
    </message>
    <message>
        <source>Les scores n&apos;ont pas été effacés.</source>
        <extracomment>Opens the message telling that the history file could not be written.</extracomment>
        <translation>The scores were not erased.</translation>
    </message>
    <message>
        <source>le dossier n&apos;existe plus</source>
        <extracomment>Why the history could not be written, shown in brackets under the message: the game&apos;s data folder was deleted while the game ran.</extracomment>
        <translation>the folder no longer exists</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <extracomment>Why the history could not be written, shown in brackets under the message.</extracomment>
        <translation>access denied</translation>
    </message>
    <message>
        <source>disque plein ou écriture impossible</source>
        <extracomment>Why the history could not be written, shown in brackets under the message: what was written did not all reach the disk.</extracomment>
        <translation>disk full, or it cannot be written</translation>
    </message>
    <message>
        <source>EXPERT</source>
        <extracomment>Heads the expert&apos;s list of past totals in the history panel (62 pixels).</extracomment>
        <translation>EXPERT</translation>
    </message>
    <message>
        <source>Parties contre l&apos;Expert (ScoresExpert.txt)</source>
        <extracomment>What the history panel shows, for a screen reader: the games against the expert.</extracomment>
        <translation>Games against the Expert (ScoresExpert.txt)</translation>
    </message>
    <message>
        <source>Parties contre l&apos;Ordinateur (Scores.txt)</source>
        <extracomment>What the history panel shows, for a screen reader: the games against the original computer.</extracomment>
        <translation>Games against the Computer (Scores.txt)</translation>
    </message>
    <message>
        <source>Le fichier %1 est bien trop grand pour un historique des scores (plus de %2 Mo) : il n&apos;est pas lu et reste tel quel ; l&apos;historique des scores est vide.</source>
        <extracomment>%1 is the history&apos;s file name (Scores.txt, or ScoresExpert.txt for the games against the expert); %2 the largest history read, in megabytes (16).</extracomment>
        <translation>The file %1 is far too big for a score history (over %2 MB): it is not read and stays as it is; the score history is empty.</translation>
    </message>
    <message>
        <source>Le fichier %1 ne peut pas être lu : l&apos;historique des scores est vide.</source>
        <extracomment>%1 is the history&apos;s file name (Scores.txt, or ScoresExpert.txt for the games against the expert).</extracomment>
        <translation>The file %1 cannot be read: the score history is empty.</translation>
    </message>
    <message>
        <source>Voulez-vous EFFACER les résultats contre l&apos;Expert ?</source>
        <extracomment>Asked before the history of the games against the expert is erased.</extracomment>
        <translation>Do you want to ERASE the results against the Expert?</translation>
    </message>
    <message>
        <source>%1
Le fichier %2 n&apos;a pas pu être écrit ; l&apos;historique reste tel qu&apos;il était.</source>
        <extracomment>%1 is a whole sentence saying what was not saved (the game&apos;s result, or the erasing); %2 the history&apos;s file name (Scores.txt, or ScoresExpert.txt for the games against the expert).</extracomment>
        <translation>%1
The file %2 could not be written; the history stays as it was.</translation>
    </message>
    <message>
        <source>%1
Le fichier %2 n&apos;a pas pu être écrit ; l&apos;historique reste tel qu&apos;il était.
(%3)</source>
        <extracomment>%1 is a whole sentence saying what was not saved (the game&apos;s result, or the erasing); %2 the history&apos;s file name (Scores.txt, or ScoresExpert.txt for the games against the expert); %3 is the reason, in a few words.</extracomment>
        <translation>%1
The file %2 could not be written; the history stays as it was.
(%3)</translation>
    </message>
    <message>
        <source>AMI</source>
        <extracomment>Heads a friend&apos;s list of past totals in the history panel (62 pixels), as the friend&apos;s column is headed on the sheet.</extracomment>
        <translation>PAL</translation>
    </message>
    <message>
        <source>Parties contre un ami (ScoresAmi.txt)</source>
        <extracomment>What the history panel shows, for a screen reader: the games against a friend at the table.</extracomment>
        <translation>Games against a pal (ScoresAmi.txt)</translation>
    </message>
    <message>
        <source>Totaux passés de votre AMI</source>
        <extracomment>A friend&apos;s list of past totals, as a screen reader names it.</extracomment>
        <translation>Your pal&apos;s past totals</translation>
    </message>
    <message>
        <source>Voulez-vous EFFACER les résultats contre votre AMI ?</source>
        <extracomment>Asked before the history of the games against a friend at the table is erased.</extracomment>
        <translation>Do you want to ERASE the results against your pal?</translation>
    </message>
    <message>
        <source>DÉBUTANT</source>
        <extracomment>Heads the level&apos;s list of past totals in the history panel (62 pixels).</extracomment>
        <translation>BEGINNER</translation>
    </message>
    <message>
        <source>Parties contre le niveau Débutant (ScoresDebutant.txt)</source>
        <extracomment>What the history panel shows, for a screen reader: the games against that level of the computer.</extracomment>
        <translation>Games against the Beginner level (ScoresDebutant.txt)</translation>
    </message>
    <message>
        <source>Totaux passés du niveau Débutant</source>
        <extracomment>The level&apos;s list of past totals, as a screen reader names it.</extracomment>
        <translation>The Beginner level&apos;s past totals</translation>
    </message>
    <message>
        <source>Voulez-vous EFFACER les résultats contre le niveau Débutant ?</source>
        <extracomment>Asked before the history of the games against that level is erased.</extracomment>
        <translation>Do you want to ERASE the results against the Beginner level?</translation>
    </message>
    <message>
        <source>MOYEN</source>
        <extracomment>Heads the level&apos;s list of past totals in the history panel (62 pixels).</extracomment>
        <translation>AVERAGE</translation>
    </message>
    <message>
        <source>Parties contre le niveau Moyen (ScoresMoyen.txt)</source>
        <extracomment>What the history panel shows, for a screen reader: the games against that level of the computer.</extracomment>
        <translation>Games against the Average level (ScoresMoyen.txt)</translation>
    </message>
    <message>
        <source>Totaux passés du niveau Moyen</source>
        <extracomment>The level&apos;s list of past totals, as a screen reader names it.</extracomment>
        <translation>The Average level&apos;s past totals</translation>
    </message>
    <message>
        <source>Voulez-vous EFFACER les résultats contre le niveau Moyen ?</source>
        <extracomment>Asked before the history of the games against that level is erased.</extracomment>
        <translation>Do you want to ERASE the results against the Average level?</translation>
    </message>
    <message>
        <source>FORT</source>
        <extracomment>Heads the level&apos;s list of past totals in the history panel (62 pixels).</extracomment>
        <translation>STRONG</translation>
    </message>
    <message>
        <source>Parties contre le niveau Fort (ScoresFort.txt)</source>
        <extracomment>What the history panel shows, for a screen reader: the games against that level of the computer.</extracomment>
        <translation>Games against the Strong level (ScoresFort.txt)</translation>
    </message>
    <message>
        <source>Totaux passés du niveau Fort</source>
        <extracomment>The level&apos;s list of past totals, as a screen reader names it.</extracomment>
        <translation>The Strong level&apos;s past totals</translation>
    </message>
    <message>
        <source>Voulez-vous EFFACER les résultats contre le niveau Fort ?</source>
        <extracomment>Asked before the history of the games against that level is erased.</extracomment>
        <translation>Do you want to ERASE the results against the Strong level?</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>1er lancer</source>
        <extracomment>The first throw of a turn, heading its row and said in a decision&apos;s sentence.</extracomment>
        <translation>1st roll</translation>
    </message>
    <message>
        <source>2e lancer</source>
        <extracomment>The second throw of a turn.</extracomment>
        <translation>2nd roll</translation>
    </message>
    <message>
        <source>3e lancer</source>
        <extracomment>The third throw of a turn.</extracomment>
        <translation>3rd roll</translation>
    </message>
    <message>
        <source>relancez tout</source>
        <extracomment>Keeping no die, after &quot;vous&quot; in a decision&apos;s sentence.</extracomment>
        <translation>roll all again</translation>
    </message>
    <message>
        <source>relance tout</source>
        <extracomment>Keeping no die, after a name (AMI, CPU, the best play) in a decision&apos;s sentence.</extracomment>
        <translation>rolls all again</translation>
    </message>
    <message>
        <source>gardez %1</source>
        <extracomment>Keeping dice, after &quot;vous&quot;: %1 the faces kept, lowest first (&quot;5 5 6&quot;).</extracomment>
        <translation>keep %1</translation>
    </message>
    <message>
        <source>garde %1</source>
        <extracomment>Keeping dice, after a name (AMI, CPU, the best play): %1 the faces kept (&quot;5 5 6&quot;).</extracomment>
        <translation>keeps %1</translation>
    </message>
    <message>
        <source>perte %1 point</source>
        <extracomment>An expected loss below 2 points: %1 the loss, formatted (&quot;1,4&quot;).</extracomment>
        <translation>loss %1 points</translation>
    </message>
    <message>
        <source>perte %1 points</source>
        <extracomment>An expected loss of 2 points or more: %1 the loss, formatted (&quot;6,2&quot;).</extracomment>
        <translation>loss %1 points</translation>
    </message>
    <message>
        <source>Tour %1, %2 : le %3 %4.</source>
        <extracomment>An unjudged keep of the computer: %1 the turn, %2 the throw (&quot;2e lancer&quot;), %3 its name (CPU), %4 what it kept (&quot;garde 5 5&quot;).</extracomment>
        <translation>Turn %1, %2: the %3 %4.</translation>
    </message>
    <message>
        <source>Tour %1 : le %2 place %3 en %4.</source>
        <extracomment>An unjudged placement of the computer: %1 the turn, %2 its name (CPU), %3 the points, %4 the row.</extracomment>
        <translation>Turn %1: the %2 scores %3 in %4.</translation>
    </message>
    <message>
        <source>Tour %1 : vous placez %2 en %3, annulé.</source>
        <extracomment>A placement the player took back: %1 the turn, %2 the points, %3 the row (&quot;Brelan&quot;).</extracomment>
        <translation>Turn %1: you score %2 in %3, taken back.</translation>
    </message>
    <message>
        <source>Tour %1 : %2 place %3 en %4, annulé.</source>
        <extracomment>A placement the friend took back: %1 the turn, %2 the friend&apos;s column (AMI), %3 the points, %4 the row.</extracomment>
        <translation>Turn %1: %2 scores %3 in %4, taken back.</translation>
    </message>
    <message>
        <source>tout relancer</source>
        <extracomment>In the review&apos;s sheet: no die kept, all five thrown again.</extracomment>
        <translation>roll all again</translation>
    </message>
    <message>
        <source>Dés</source>
        <extracomment>Heads the review&apos;s column of the dice thrown.</extracomment>
        <translation>Dice</translation>
    </message>
    <message>
        <source>Choix</source>
        <extracomment>Heads the review&apos;s column of what was played: the dice kept, the cell filled.</extracomment>
        <translation>Played</translation>
    </message>
    <message>
        <source>Perte</source>
        <extracomment>Heads the review&apos;s column of the expected points each decision lost.</extracomment>
        <translation>Loss</translation>
    </message>
    <message>
        <source>Tour %1</source>
        <extracomment>Heads a turn&apos;s card in the review: %1 the turn, 1 to 14.</extracomment>
        <translation>Turn %1</translation>
    </message>
    <message>
        <source>%1 %2   %3 %4</source>
        <extracomment>The grand totals once a turn is over: %1 and %3 the columns&apos; headings (MOI, CPU), %2 and %4 their totals.</extracomment>
        <translation>%1 %2   %3 %4</translation>
    </message>
    <message>
        <source>Case</source>
        <extracomment>Heads the row of the cell a hand went to, in the review&apos;s sheet.</extracomment>
        <translation>Cell</translation>
    </message>
    <message>
        <source>%1  %2</source>
        <extracomment>A cell and what it took, in the review&apos;s sheet: %1 the row (&quot;Brelan&quot;), %2 the points.</extracomment>
        <translation>%1  %2</translation>
    </message>
    <message>
        <source>annulé</source>
        <extracomment>A placement that was taken back, in the review&apos;s sheet.</extracomment>
        <translation>taken back</translation>
    </message>
    <message>
        <source>meilleur coup</source>
        <extracomment>A decision that matched perfect play, after its tick in the review&apos;s sheet.</extracomment>
        <translation>best play</translation>
    </message>
    <message>
        <source>Revoir la partie</source>
        <extracomment>The title of the window that reviews a finished game against perfect play (key V).</extracomment>
        <translation>Review the Game</translation>
    </message>
    <message>
        <source>Partie à revoir</source>
        <extracomment>What a screen reader calls the list of the finished games the review can show.</extracomment>
        <translation>Game to review</translation>
    </message>
    <message>
        <source>Le fichier des parties ne peut pas être lu : %1</source>
        <extracomment>%1 says why the file of games could not be read.</extracomment>
        <translation>The file of games cannot be read: %1</translation>
    </message>
    <message>
        <source>Aucune partie terminée à revoir.</source>
        <extracomment>The review window when the file of games holds no finished game.</extracomment>
        <translation>No finished game to review.</translation>
    </message>
    <message>
        <source>Calcul de la meilleure partie : %1 %</source>
        <extracomment>While the review&apos;s table of perfect play is solved: %1 how much is done, in percent.</extracomment>
        <translation>Working out perfect play: %1 %</translation>
    </message>
    <message>
        <source>Cette partie n&apos;a aucune décision à revoir.</source>
        <extracomment>A game of the file in which nobody made a decision to judge.</extracomment>
        <translation>This game has no decision to review.</translation>
    </message>
    <message>
        <source>%1  ·  %2  ·  %3 %4, %5 %6</source>
        <extracomment>A finished game in the review&apos;s list: %1 its date and time, %2 the opponent (Expert, Un ami...), %3 and %5 the columns&apos; headings (MOI, CPU), %4 and %6 their grand totals.</extracomment>
        <translation>%1  ·  %2  ·  %3 %4, %5 %6</translation>
    </message>
    <message>
        <source>Points d&apos;espérance perdus : %1 %2, %3 %4</source>
        <extracomment>The top of a friend&apos;s game&apos;s review: %1 and %3 the columns (MOI, AMI), %2 and %4 the expected points each lost against perfect play, already formatted.</extracomment>
        <translation>Expected points lost: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Points d&apos;espérance perdus : %1    Meilleurs coups : %2 sur %3</source>
        <extracomment>The top of a game&apos;s review: %1 the expected points the player lost against perfect play (formatted), %2 the player&apos;s decisions that matched it, %3 all the player&apos;s decisions.</extracomment>
        <translation>Expected points lost: %1    Best plays: %2 of %3</translation>
    </message>
    <message>
        <source>Lignes illisibles ignorées : %1</source>
        <extracomment>Under the review&apos;s summary: %1 lines of the file of games could not be read and were left out.</extracomment>
        <translation>Unreadable lines left out: %1</translation>
    </message>
    <message>
        <source>Première décision de la partie</source>
        <extracomment>Said in the review when Left or Home finds the first decision of the game already in view.</extracomment>
        <translation>The game&apos;s first decision</translation>
    </message>
    <message>
        <source>Dernière décision de la partie</source>
        <extracomment>Said in the review when Right or End finds the last decision of the game already in view.</extracomment>
        <translation>The game&apos;s last decision</translation>
    </message>
    <message>
        <source>Premier tour de la partie</source>
        <extracomment>Said in the review when Up finds no turn before the one in view.</extracomment>
        <translation>The game&apos;s first turn</translation>
    </message>
    <message>
        <source>Dernier tour de la partie</source>
        <extracomment>Said in the review when Down finds no turn after the one in view.</extracomment>
        <translation>The game&apos;s last turn</translation>
    </message>
    <message>
        <source>Partie la plus ancienne du fichier</source>
        <extracomment>Said in the review when Page Up finds no older game in the file.</extracomment>
        <translation>The oldest game in the file</translation>
    </message>
    <message>
        <source>Dernière partie du fichier</source>
        <extracomment>Said in the review when Page Down finds no later game in the file.</extracomment>
        <translation>The latest game in the file</translation>
    </message>
    <message>
        <source>Seule partie du fichier</source>
        <extracomment>Said in the review when Page Up or Page Down finds the file holding this game alone.</extracomment>
        <translation>The only game in the file</translation>
    </message>
    <message>
        <source>Tour %1, %2 : vous %3, meilleur coup, total espéré %4.</source>
        <extracomment>The player&apos;s keep matched perfect play: %1 the turn, %2 the throw, %3 &quot;gardez 5 5&quot;, %4 the final total to expect from there (&quot;249,6&quot;).</extracomment>
        <translation>Turn %1, %2: you %3, best play, expected total %4.</translation>
    </message>
    <message>
        <source>Tour %1, %2 : %3 %4, meilleur coup, total espéré %5.</source>
        <extracomment>The friend&apos;s keep matched perfect play: %1 the turn, %2 the throw, %3 the friend&apos;s column (AMI), %4 &quot;garde 5 5&quot;, %5 the final total to expect.</extracomment>
        <translation>Turn %1, %2: %3 %4, best play, expected total %5.</translation>
    </message>
    <message>
        <source>Tour %1, %2 : vous %3, total espéré %4 ; le meilleur coup %5, %6 ; %7.</source>
        <extracomment>The player&apos;s keep against perfect play&apos;s: %1 the turn, %2 the throw, %3 &quot;gardez 5 5&quot;, %4 the final total it leads to (&quot;248,2&quot;), %5 perfect play&apos;s keep (&quot;garde 5 5 6&quot;), %6 the total that one leads to (&quot;249,6&quot;), %7 the loss (&quot;perte 1,4 point&quot;).</extracomment>
        <translation>Turn %1, %2: you %3, expected total %4; the best play %5, %6; %7.</translation>
    </message>
    <message>
        <source>Tour %1, %2 : %3 %4, total espéré %5 ; le meilleur coup %6, %7 ; %8.</source>
        <extracomment>The friend&apos;s keep against perfect play&apos;s: %1 the turn, %2 the throw, %3 the friend&apos;s column (AMI), %4 &quot;garde 5 5&quot;, %5 the total it leads to, %6 perfect play&apos;s keep, %7 the total that one leads to, %8 the loss.</extracomment>
        <translation>Turn %1, %2: %3 %4, expected total %5; the best play %6, %7; %8.</translation>
    </message>
    <message>
        <source>Tour %1 : vous placez %2 en %3, meilleur coup, total espéré %4.</source>
        <extracomment>The player&apos;s placement matched perfect play: %1 the turn, %2 the points, %3 the row, %4 the final total to expect from there (&quot;262,3&quot;).</extracomment>
        <translation>Turn %1: you score %2 in %3, best play, expected total %4.</translation>
    </message>
    <message>
        <source>Tour %1 : %2 place %3 en %4, meilleur coup, total espéré %5.</source>
        <extracomment>The friend&apos;s placement matched perfect play: %1 the turn, %2 the column (AMI), %3 the points, %4 the row, %5 the final total to expect.</extracomment>
        <translation>Turn %1: %2 scores %3 in %4, best play, expected total %5.</translation>
    </message>
    <message>
        <source>Tour %1 : vous placez %2 en %3, total espéré %4 ; le meilleur coup place %5 en %6, %7 ; %8.</source>
        <extracomment>The player&apos;s placement against perfect play&apos;s: %1 the turn, %2 the points, %3 the row (&quot;Carré&quot;), %4 the final total it leads to (&quot;248,2&quot;), %5 and %6 perfect play&apos;s points and row, %7 the total that one leads to (&quot;262,3&quot;), %8 the loss (&quot;perte 14,1 points&quot;).</extracomment>
        <translation>Turn %1: you score %2 in %3, expected total %4; the best play scores %5 in %6, %7; %8.</translation>
    </message>
    <message>
        <source>Tour %1 : %2 place %3 en %4, total espéré %5 ; le meilleur coup place %6 en %7, %8 ; %9.</source>
        <extracomment>The friend&apos;s placement against perfect play&apos;s: %1 the turn, %2 the column (AMI), %3 the points, %4 the row, %5 the total it leads to, %6 and %7 perfect play&apos;s points and row, %8 the total that one leads to, %9 the loss.</extracomment>
        <translation>Turn %1: %2 scores %3 in %4, expected total %5; the best play scores %6 in %7, %8; %9.</translation>
    </message>
    <message>
        <source>case</source>
        <extracomment>Where a placement was made, in the review&apos;s summary (&quot;tour 2, case, 13,9&quot;).</extracomment>
        <translation>cell</translation>
    </message>
    <message>
        <source>Points perdus : %1.</source>
        <extracomment>The summary of a game, said as the review opens: %1 the expected points the player lost against perfect play (&quot;36,7&quot;), or in a game of several people each one&apos;s by their column (&quot;MOI 14,1, AMI 23,5&quot;).</extracomment>
        <translation>Points lost: %1.</translation>
    </message>
    <message>
        <source>%1, tour %2, %3, %4</source>
        <extracomment>One of the costliest decisions in the summary of a game of several people: %1 whose column (MOI, AMI), %2 the turn, %3 where (&quot;case&quot;, &quot;2e lancer&quot;), %4 the loss (&quot;13,9&quot;).</extracomment>
        <translation>%1, turn %2, %3, %4</translation>
    </message>
    <message>
        <source>tour %1, %2, %3</source>
        <extracomment>One of the costliest decisions in a game&apos;s summary: %1 the turn, %2 where (&quot;case&quot;, &quot;2e lancer&quot;), %3 the loss (&quot;13,9&quot;).</extracomment>
        <translation>turn %1, %2, %3</translation>
    </message>
    <message>
        <source> ; </source>
        <extracomment>Between two of the costliest decisions in the review&apos;s summary.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Aucune décision coûteuse.</source>
        <extracomment>The review&apos;s summary when no decision lost anything worth telling.</extracomment>
        <translation>No costly decision.</translation>
    </message>
    <message>
        <source>La plus coûteuse : %1 ; touche 1.</source>
        <extracomment>The review&apos;s summary with one costly decision: %1 it (&quot;tour 2, case, 13,9&quot;); the key 1 reaches it.</extracomment>
        <translation>The costliest: %1; key 1.</translation>
    </message>
    <message>
        <source>Les plus coûteuses : %1 ; touches 1 à %2.</source>
        <extracomment>The review&apos;s summary: %1 the costliest decisions, the costliest first; %2 how many (2 or 3), the keys 1 to %2 reach them.</extracomment>
        <translation>The costliest: %1; keys 1 to %2.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>summary</comment>
        <extracomment>The review&apos;s summary as it is said: %1 the points lost, %2 the costliest decisions.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Meilleur coup</source>
        <extracomment>Heads the review&apos;s column of what perfect play would have done at that one decision.</extracomment>
        <translation>Best play</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A seat of a table and one of its figures (its grand total, its points lost), in a list of the seats: %1 the heading of its column (MOI, J2, EXP), %2 the figure.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>perte %1</source>
        <extracomment>In a turn&apos;s card head of the review: %1 the expected points the turn lost (&quot;2,1&quot;; in a friend&apos;s game, each column&apos;s: &quot;MOI 2,1 · AMI 0,4&quot;).</extracomment>
        <translation>loss %1</translation>
    </message>
    <message>
        <source>total espéré %1</source>
        <extracomment>Under a choice in the review&apos;s sheet: the final total to expect after it, formatted (&quot;248,2&quot;).</extracomment>
        <translation>expected total %1</translation>
    </message>
    <message>
        <source>Les plus coûteuses :</source>
        <extracomment>Before the buttons of the costliest decisions, over the review&apos;s sheet.</extracomment>
        <translation>The costliest:</translation>
    </message>
    <message>
        <source>← → : décision    ↑ ↓ : tour    1 2 3 : les plus coûteuses    0 : résumé    Pg. préc. / Pg. suiv. : partie    Échap : fermer</source>
        <extracomment>The keys of the review window, shown under its sheet.</extracomment>
        <translation>← → : decision    ↑ ↓ : turn    1 2 3 : the costliest    0 : summary    Page Up / Page Down : game    Esc : close</translation>
    </message>
    <message>
        <source>%1 · %2, tour %3, %4 : %5</source>
        <extracomment>A button over the review&apos;s sheet, one of the costliest decisions of a game of several people: %1 its key (1 to 3), %2 whose column (MOI, AMI, J2), %3 the turn, %4 where (&quot;case&quot;, &quot;2e lancer&quot;), %5 the loss.</extracomment>
        <translation>%1 · %2, turn %3, %4: %5</translation>
    </message>
    <message>
        <source>%1 · Tour %2, %3 : %4</source>
        <extracomment>A button over the review&apos;s sheet, one of the costliest decisions: %1 its key (1 to 3), %2 the turn, %3 where (&quot;case&quot;, &quot;2e lancer&quot;), %4 the loss (&quot;13,9&quot;).</extracomment>
        <translation>%1 · Turn %2, %3: %4</translation>
    </message>
    <message>
        <source>Résumé de la partie</source>
        <extracomment>Said in the review when Left, Up or 0 finds its summary already in view: nothing comes before it.</extracomment>
        <translation>The game&apos;s summary</translation>
    </message>
    <message>
        <source>Tour %1, %2 : %3 %4.</source>
        <extracomment>An unjudged keep of a computer at a table: %1 the turn, %2 the throw (&quot;2e lancer&quot;), %3 its name at the table (&quot;l&apos;Expert&quot;), %4 what it kept (&quot;garde 5 5&quot;).</extracomment>
        <translation>Turn %1, %2: %3 %4.</translation>
    </message>
    <message>
        <source>Tour %1 : %2 place %3 en %4.</source>
        <extracomment>An unjudged placement of a computer at a table: %1 the turn, %2 its name at the table (&quot;l&apos;Ordinateur&quot;), %3 the points, %4 the row.</extracomment>
        <translation>Turn %1: %2 scores %3 in %4.</translation>
    </message>
    <message>
        <source>%1  ·  %2  ·  %3</source>
        <extracomment>A finished game at a table in the review&apos;s list: %1 its date and time, %2 the table (&quot;À plusieurs (4)&quot;), %3 each seat&apos;s heading and grand total in playing order (&quot;MOI 212, J2 231, EXP 198&quot;).</extracomment>
        <translation>%1  ·  %2  ·  %3</translation>
    </message>
    <message>
        <source>Points d&apos;espérance perdus : %1</source>
        <extracomment>The top of the review of a game at a table of several people: %1 each person&apos;s heading and the expected points lost against perfect play (&quot;MOI 3,2, J2 5,1&quot;).</extracomment>
        <translation>Expected points lost: %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>turn</comment>
        <extracomment>A column&apos;s loss in a turn of a friend&apos;s game, in its card&apos;s head: %1 the column (MOI, AMI), %2 the loss.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Pas d&apos;autre décision coûteuse</source>
        <extracomment>Said in the review when a key 1 to 3 asks for a costly decision the summary does not have.</extracomment>
        <translation>No other costly decision</translation>
    </message>
</context>
<context>
    <name>Scoring</name>
    <message>
        <source>Bravo! vous avez un YAM.</source>
        <extracomment>The player&apos;s hand is a yam, five dice alike. The lower-case &quot;vous&quot; is the game&apos;s own.</extracomment>
        <translation>Well done! You have a Yam.</translation>
    </message>
    <message>
        <source>Vous avez un Carré!</source>
        <extracomment>The player&apos;s hand: &quot;Carré&quot;, four dice alike.</extracomment>
        <translation>You have four of a kind!</translation>
    </message>
    <message>
        <source>Vous avez un Full!</source>
        <extracomment>The player&apos;s hand: &quot;Full&quot;, three dice alike and a pair.</extracomment>
        <translation>You have a full house!</translation>
    </message>
    <message>
        <source>Vous avez un Brelan!</source>
        <extracomment>The player&apos;s hand: &quot;Brelan&quot;, three dice alike.</extracomment>
        <translation>You have three of a kind!</translation>
    </message>
    <message>
        <source>Vous avez une grande suite!</source>
        <extracomment>The player&apos;s hand: the large straight, 2-3-4-5-6.</extracomment>
        <translation>You have a large straight!</translation>
    </message>
    <message>
        <source>Vous avez une petite suite!</source>
        <extracomment>The player&apos;s hand: the small straight, 1-2-3-4-5.</extracomment>
        <translation>You have a small straight!</translation>
    </message>
    <message>
        <source>Vous avez: %1 points, ou à votre choix ?</source>
        <extracomment>A hand without a combination. %1 is the sum of the five dice; the player then chooses where to place the hand.</extracomment>
        <translation>You have %1 points. Where will you score them?</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>   JC</source>
        <extracomment>The sheet&apos;s top-left corner: the game&apos;s own mark, no word; keep it.</extracomment>
        <translation>   JC</translation>
    </message>
    <message>
        <source>MOI</source>
        <extracomment>Heads the player&apos;s column.</extracomment>
        <translation>YOU</translation>
    </message>
    <message>
        <source>CPU</source>
        <extracomment>Heads the computer&apos;s column.</extracomment>
        <translation>CPU</translation>
    </message>
    <message>
        <source> BONUS</source>
        <extracomment>The upper bonus row (50 points at 63 or more).</extracomment>
        <translation> Bonus</translation>
    </message>
    <message>
        <source> TOTAL</source>
        <extracomment>The upper total row: the six face rows and the bonus.</extracomment>
        <translation>  Total</translation>
    </message>
    <message>
        <source>  PLUS</source>
        <extracomment>A sum of the five dice of 21 or more.</extracomment>
        <translation>  High</translation>
    </message>
    <message>
        <source> MOINS</source>
        <extracomment>A sum of the five dice of 20 or less.</extracomment>
        <translation>   Low</translation>
    </message>
    <message>
        <source>-SUITE</source>
        <extracomment>The small straight, 1-2-3-4-5.</extracomment>
        <translation> Sm Str</translation>
    </message>
    <message>
        <source>+SUITE</source>
        <extracomment>The large straight, 2-3-4-5-6.</extracomment>
        <translation> Lg Str</translation>
    </message>
    <message>
        <source> BRELAN</source>
        <extracomment>Three of a kind.</extracomment>
        <translation> 3 Kind</translation>
    </message>
    <message>
        <source>  FULL</source>
        <extracomment>Full house.</extracomment>
        <translation>   Full</translation>
    </message>
    <message>
        <source> CARRE</source>
        <extracomment>Four of a kind.</extracomment>
        <translation> 4 Kind</translation>
    </message>
    <message>
        <source>  YAM</source>
        <extracomment>Five of a kind.</extracomment>
        <translation>  Yam</translation>
    </message>
    <message>
        <source>TOTAUX</source>
        <extracomment>The grand total row.</extracomment>
        <translation> Totals</translation>
    </message>
    <message>
        <source>Catégorie</source>
        <extracomment>What a screen reader calls the sheet&apos;s label column.</extracomment>
        <translation>Category</translation>
    </message>
    <message>
        <source>Un</source>
        <translation>Ones</translation>
    </message>
    <message>
        <source>Deux</source>
        <translation>Twos</translation>
    </message>
    <message>
        <source>Trois</source>
        <translation>Threes</translation>
    </message>
    <message>
        <source>Quatre</source>
        <translation>Fours</translation>
    </message>
    <message>
        <source>Cinq</source>
        <translation>Fives</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sixes</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Upper Total</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>High Sum</translation>
    </message>
    <message>
        <source>Moins</source>
        <translation>Low Sum</translation>
    </message>
    <message>
        <source>Petite suite</source>
        <translation>Small Straight</translation>
    </message>
    <message>
        <source>Grande suite</source>
        <translation>Large Straight</translation>
    </message>
    <message>
        <source>Brelan</source>
        <translation>Three of a Kind</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Carré</source>
        <translation>Four of a Kind</translation>
    </message>
    <message>
        <source>Yam</source>
        <translation>Yam</translation>
    </message>
    <message>
        <source>Totaux</source>
        <translation>Grand Total</translation>
    </message>
    <message>
        <source>AMI</source>
        <extracomment>Heads the second column when a friend at the table plays it (34 pixels wide).</extracomment>
        <translation>PAL</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1 gardé</source>
        <extracomment>A kept die in the list of the five said after a throw: %1 is its face.
----------
A die the player has just kept (by its key, 1 to 5, which the screen reader has just said), said by the screen reader: %1 its face.</extracomment>
        <translation>%1 kept</translation>
    </message>
    <message>
        <source>Dés : %1</source>
        <extracomment>The five dice said after a throw lands, in their order 1 to 5: &quot;Dés : 3 3 gardé 1 4 3 gardé&quot;.</extracomment>
        <translation>Dice: %1</translation>
    </message>
    <message>
        <source>Conseil : marquer en %1</source>
        <extracomment>The advice, said by the screen reader: score the hand in that row, such as &quot;Brelan&quot;.</extracomment>
        <translation>Advice: score in %1</translation>
    </message>
    <message>
        <source>Conseil : tout relancer</source>
        <extracomment>The advice, said by the screen reader: keep no die, throw all five again.</extracomment>
        <translation>Advice: roll all the dice again</translation>
    </message>
    <message>
        <source>garder le dé %1</source>
        <extracomment>The advice, said by the screen reader: the one die to keep, by its number 1 to 5.</extracomment>
        <translation>keep die %1</translation>
    </message>
    <message>
        <source>garder les dés %1</source>
        <extracomment>The advice, said by the screen reader: the dice to keep, by their numbers 1 to 5 (&quot;1, 2, 5&quot;).</extracomment>
        <translation>keep dice %1</translation>
    </message>
    <message>
        <source>relancer le dé %1</source>
        <extracomment>The advice, said by the screen reader: the one kept die to throw again, by its number 1 to 5.</extracomment>
        <translation>roll die %1 again</translation>
    </message>
    <message>
        <source>relancer les dés %1</source>
        <extracomment>The advice, said by the screen reader: the kept dice to throw again, by their numbers 1 to 5.</extracomment>
        <translation>roll dice %1 again</translation>
    </message>
    <message>
        <source> ; </source>
        <extracomment>Between what to keep and what to throw again in the advice said by the screen reader.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Conseil : %1</source>
        <extracomment>The advice, said by the screen reader: %1 is what to keep and what to throw again.</extracomment>
        <translation>Advice: %1</translation>
    </message>
    <message>
        <source>Dé %1 : %2, gardé</source>
        <extracomment>A kept die as a screen reader names it: %1 its number (1 to 5), %2 the face it shows.</extracomment>
        <translation>Die %1: %2, kept</translation>
    </message>
    <message>
        <source>, conseil : à garder</source>
        <extracomment>Said after a die when the advice would keep it.</extracomment>
        <translation>, advice: keep</translation>
    </message>
    <message>
        <source>, conseil : à relancer</source>
        <extracomment>Said after a die when the advice would throw it again.</extracomment>
        <translation>, advice: roll again</translation>
    </message>
    <message>
        <source>rapporte %1</source>
        <extracomment>After a cell of the sheet, said by the screen reader as the cursor reaches it: what the hand scores there.</extracomment>
        <translation>scores %1</translation>
    </message>
    <message>
        <source>, conseil</source>
        <extracomment>After an open cell of the sheet: the advice would score the hand there.</extracomment>
        <translation>, advised</translation>
    </message>
    <message>
        <source>, bonus de %1 gagné</source>
        <extracomment>Said after a placement that earns the bonus of the face rows: %1 its points.</extracomment>
        <translation>, bonus of %1 earned</translation>
    </message>
    <message>
        <source>Totaux : %1 %2, %3 %4</source>
        <extracomment>The two grand totals, said by the screen reader on request: &quot;Totaux : MOI 57, CPU 62&quot;.</extracomment>
        <translation>Totals: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Lancer %1 sur 3</source>
        <extracomment>Said on request: which of the turn&apos;s three throws the player has made.</extracomment>
        <translation>Roll %1 of 3</translation>
    </message>
    <message>
        <source>Dés pas encore lancés</source>
        <extracomment>Said on request before the turn&apos;s first throw.</extracomment>
        <translation>Dice not rolled yet</translation>
    </message>
    <message>
        <source>Tableau des scores, parties enregistrées : %1</source>
        <extracomment>Said when the history panel opens: how many games it lists.</extracomment>
        <translation>Score table, games saved: %1</translation>
    </message>
    <message>
        <source>, la dernière : %1 %2, %3 %4</source>
        <extracomment>Said when the history panel opens, after the count: the last game&apos;s two totals, %1 and %3 the columns&apos; names (MOI, CPU).</extracomment>
        <translation>, the last: %1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Tableau des scores fermé</source>
        <extracomment>Said when the history panel closes.</extracomment>
        <translation>Score table closed</translation>
    </message>
    <message>
        <source>%1, dés : %2</source>
        <extracomment>The five dice said after a throw in a game of two at the table: %1 the column of whoever threw (MOI or AMI), %2 the dice as in &quot;Dés : %1&quot;.</extracomment>
        <translation>%1, dice: %2</translation>
    </message>
    <message>
        <source>Dé %1 : pas encore lancé</source>
        <extracomment>A die as a screen reader names it before it is thrown; %1 is its number, 1 to 5.</extracomment>
        <translation>Die %1: not rolled yet</translation>
    </message>
    <message>
        <source>Dé %1 : en train de rouler</source>
        <extracomment>A die as a screen reader names it while it rolls; %1 is its number, 1 to 5.</extracomment>
        <translation>Die %1: rolling</translation>
    </message>
    <message>
        <source>Dé %1 : %2, gardé, conseil : à garder</source>
        <extracomment>A kept die the advice keeps, as a screen reader names it: %1 its number (1 to 5), %2 the face it shows.</extracomment>
        <translation>Die %1: %2, kept, advice: keep</translation>
    </message>
    <message>
        <source>Dé %1 : %2, gardé, conseil : à relancer</source>
        <extracomment>A kept die the advice would throw again, as a screen reader names it: %1 its number (1 to 5), %2 the face it shows.</extracomment>
        <translation>Die %1: %2, kept, advice: roll again</translation>
    </message>
    <message>
        <source>Dé %1 : %2, conseil : à garder</source>
        <extracomment>A die the advice keeps, as a screen reader names it: %1 its number (1 to 5), %2 the face it shows.</extracomment>
        <translation>Die %1: %2, advice: keep</translation>
    </message>
    <message>
        <source>Dé %1 : %2</source>
        <extracomment>A die as a screen reader names it: %1 its number (1 to 5), %2 the face it shows.</extracomment>
        <translation>Die %1: %2</translation>
    </message>
    <message>
        <source>Conseil : relancer le dé %1</source>
        <extracomment>The mark on a kept die that the advice would throw again, read aloud; %1 is the die, 1 to 5.</extracomment>
        <translation>Advice: roll die %1 again</translation>
    </message>
    <message>
        <source>Conseil : garder le dé %1</source>
        <extracomment>The mark on a die the advice keeps, read aloud; %1 is the die, 1 to 5.</extracomment>
        <translation>Advice: keep die %1</translation>
    </message>
    <message>
        <source>%1, %2 : %3</source>
        <extracomment>A cell of the sheet as a screen reader says it: %1 the column (MOI or CPU), %2 the row&apos;s name, %3 what the cell holds.</extracomment>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>libre</source>
        <extracomment>An empty cell of the sheet, as a screen reader says it.</extracomment>
        <translation>open</translation>
    </message>
    <message>
        <source>Annulé pour %1 : %2, %3 points.</source>
        <translation>Taken back for %1: %3 in %2.</translation>
    </message>
    <message>
        <source>Annulé pour %1 : %2, %3 point.</source>
        <translation>Taken back for %1: %3 in %2.</translation>
    </message>
    <message>
        <source>Annulé : %1, %2 points.</source>
        <translation>Taken back: %2 in %1.</translation>
    </message>
    <message>
        <source>Annulé : %1, %2 point.</source>
        <translation>Taken back: %2 in %1.</translation>
    </message>
    <message>
        <source>Tableau des scores, aucune partie enregistrée</source>
        <extracomment>Said when the history panel opens on a history that holds no game yet.</extracomment>
        <translation>Score table, no game saved</translation>
    </message>
    <message>
        <source>Conseil activé</source>
        <translation>Advice on</translation>
    </message>
    <message>
        <source>Conseil désactivé</source>
        <translation>Advice off</translation>
    </message>
    <message>
        <source>Aperçu des points activé</source>
        <translation>Score preview on</translation>
    </message>
    <message>
        <source>Aperçu des points désactivé</source>
        <translation>Score preview off</translation>
    </message>
    <message>
        <source>Adversaire : %1</source>
        <extracomment>The key A, come back round to the opponent of the game under way (%1).
----------
Said on request after the totals: %1 the opponent of this game.</extracomment>
        <translation>Opponent: %1</translation>
    </message>
    <message>
        <source>Adversaire : %1, à partir de la prochaine partie</source>
        <extracomment>The key A during a game: %1 the opponent of the next game.</extracomment>
        <translation>Opponent: %1, from the next game</translation>
    </message>
    <message>
        <source>Lancez d&apos;abord les dés</source>
        <extracomment>Return or the arrows before the turn&apos;s first throw.</extracomment>
        <translation>Roll the dice first</translation>
    </message>
    <message>
        <source>Plus de lancer : choisissez une case</source>
        <extracomment>Space once the turn&apos;s throws are over.</extracomment>
        <translation>No rolls left: choose a box</translation>
    </message>
    <message>
        <source>Partie enregistrée.</source>
        <extracomment>Said once &quot;Oui&quot; at the end of a game has saved it in the history.</extracomment>
        <translation>Game saved.</translation>
    </message>
    <message>
        <source>Nouvelle partie, adversaire : %1</source>
        <extracomment>A new game begins: %1 the opponent (&quot;Ordinateur&quot;, &quot;Expert&quot;, &quot;Un ami&quot;).</extracomment>
        <translation>New game, opponent: %1</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>Tab&apos;s round of the window&apos;s controls: %1 a control&apos;s name, %2 how it is used.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Aucune case libre</source>
        <extracomment>The key L on a full column.</extracomment>
        <translation>No open box</translation>
    </message>
    <message>
        <source>Libres : %1</source>
        <extracomment>The key L: every open cell of whoever plays (%1: &quot;Carré 40, Quatre 16, ...&quot;), best first.</extracomment>
        <translation>Open: %1</translation>
    </message>
    <message>
        <source>Espace</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Entrée</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>indisponible</source>
        <extracomment>Tab&apos;s round of the window&apos;s controls: a control that cannot be used now.</extracomment>
        <translation>unavailable</translation>
    </message>
    <message>
        <source>activé</source>
        <translation>on</translation>
    </message>
    <message>
        <source>désactivé</source>
        <translation>off</translation>
    </message>
    <message>
        <source>%1, touche %2</source>
        <extracomment>Tab&apos;s round of the window&apos;s controls: %1 a control&apos;s name, %2 its key (&quot;Espace&quot;, &quot;C&quot;).</extracomment>
        <translation>%1, key %2</translation>
    </message>
    <message>
        <source>%1, %2, touche %3</source>
        <extracomment>Tab&apos;s round of the window&apos;s controls: %1 a control&apos;s name, %2 its state (&quot;activé&quot;, &quot;indisponible&quot;), %3 its key.</extracomment>
        <translation>%1, %2, key %3</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Partie terminée : %1</source>
        <extracomment>Said on request (R) once every column is full: %1 is the verdict, as its box said it.</extracomment>
        <translation>Game over: %1</translation>
    </message>
    <message>
        <source>Rien à annuler : les dés ont été lancés depuis</source>
        <extracomment>Ctrl+Z refused: the dice have been thrown since the last placement.</extracomment>
        <translation>Nothing to take back: the dice were thrown since</translation>
    </message>
    <message>
        <source>Rien à annuler : la partie est finie</source>
        <extracomment>Ctrl+Z refused: the game is over.</extracomment>
        <translation>Nothing to take back: the game is over</translation>
    </message>
    <message>
        <source>Rien à annuler tant que les dés roulent</source>
        <extracomment>Ctrl+Z refused while dice roll or the computer plays.</extracomment>
        <translation>Nothing to take back while the dice roll</translation>
    </message>
    <message>
        <source>Rien à annuler : aucune case remplie</source>
        <extracomment>Ctrl+Z refused: no placement to take back yet.</extracomment>
        <translation>Nothing to take back: no box filled yet</translation>
    </message>
    <message>
        <source>Le CPU joue, votre tour vient après</source>
        <extracomment>Return or the arrows while the computer plays its turn: the player&apos;s comes after it.</extracomment>
        <translation>The CPU is playing; your turn comes after</translation>
    </message>
    <message>
        <source>Dé %1 : %2, conseil : à relancer</source>
        <extracomment>A free die when the advice keeps none and throws all five again, as a screen reader names it: %1 its number (1 to 5), %2 the face it shows.</extracomment>
        <translation>Die %1: %2, advice: roll again</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Vitesse du jeu : Rapide</source>
        <extracomment>Said when the key G switches the game&apos;s speed.</extracomment>
        <translation>Game speed: Fast</translation>
    </message>
    <message>
        <source>Vitesse du jeu : Normale</source>
        <translation>Game speed: Normal</translation>
    </message>
    <message>
        <source>%1 à relancer</source>
        <extracomment>A kept die the player has just released, said by the screen reader: %1 its face.</extracomment>
        <translation>%1 to roll again</translation>
    </message>
    <message>
        <source>Vous avez %1 points</source>
        <extracomment>A hand without a combination, said by the screen reader once the line&apos;s question (&quot;ou à votre choix ?&quot;) has been heard in the game: %1 the sum of the five dice.</extracomment>
        <translation>You have %1 points</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>The cell the sheet&apos;s cursor reached: %1 the row, %2 what the hand scores there, as the key L says them (&quot;Quatre 16&quot;): no colon, whose pause a screen reader makes on every arrow.
----------
A seat&apos;s grand total in the totals of a table of several: %1 its name, %2 the total (&quot;Léa 62&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Autres : %1</source>
        <extracomment>The key L pressed again at once: the open cells after the best three (%1: &quot;Un 3, Deux 2, ...&quot;).</extracomment>
        <translation>Others: %1</translation>
    </message>
    <message>
        <source>Libres : %1, et %2 autres</source>
        <extracomment>The key L with a hand: the best three open cells (%1: &quot;Carré 40, Quatre 16, Brelan 12&quot;) and how many others (%2, at least 2) the key L says when pressed again.</extracomment>
        <translation>Open: %1, and %2 others</translation>
    </message>
    <message>
        <source>%1, %2 %3, total %4</source>
        <extracomment>A placement at a game of two, said by the screen reader: %1 the column (MOI, AMI), %2 the row, %3 the points, %4 the column&apos;s grand total.</extracomment>
        <translation>%1, %2 %3, total %4</translation>
    </message>
    <message>
        <source>%1 %2, total %3</source>
        <extracomment>The player&apos;s placement, said by the screen reader: %1 the row, %2 the points, %3 the player&apos;s grand total.</extracomment>
        <translation>%1 %2, total %3</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4</source>
        <extracomment>The computer&apos;s move in one sentence, said by the screen reader: %1 its column (CPU), %2 its five dice in ascending order (&quot;1 2 2 3 6&quot;), %3 the row it filled, %4 the points there.</extracomment>
        <translation>%1 %2, %3 %4</translation>
    </message>
    <message>
        <source>Table de jeu : Espace lance les dés, 1 à 5 gardent ou relâchent un dé, R répète, L dit les meilleures cases libres, L encore les autres, O l&apos;autre colonne, V revoit la dernière partie</source>
        <extracomment>Tab&apos;s round of the window&apos;s controls: the table of play, and the keys that have no button.</extracomment>
        <translation>Dice tray: Space rolls the dice, 1 to 5 keep or release a die, R repeats, L says the best open boxes, L again the others, O the other column, V reviews the last game</translation>
    </message>
    <message>
        <source>Au 1er lancer, le %1 relance tout</source>
        <extracomment>Between the expert&apos;s throws: after its first throw it keeps no die. %1 its column (CPU).</extracomment>
        <translation>On its 1st roll the %1 rolls all the dice again</translation>
    </message>
    <message>
        <source>Au 2e lancer, le %1 relance tout</source>
        <extracomment>Between the expert&apos;s throws: after its second throw it keeps no die. %1 its column (CPU).</extracomment>
        <translation>On its 2nd roll the %1 rolls all the dice again</translation>
    </message>
    <message>
        <source>Au 1er lancer, le %1 garde %2</source>
        <extracomment>Between the expert&apos;s throws, said by the screen reader: %1 its column (CPU), %2 the faces it keeps after its first throw (&quot;4 4&quot;); the throw&apos;s number tells two keeps apart.</extracomment>
        <translation>On its 1st roll the %1 keeps %2</translation>
    </message>
    <message>
        <source>Totaux : %1</source>
        <extracomment>Every grand total at a table of several, said on request: &quot;Totaux : MOI 57, Léa 62, l&apos;Expert 40&quot;.</extracomment>
        <translation>Totals: %1</translation>
    </message>
    <message>
        <source>à plusieurs, avec %1</source>
        <extracomment>Who plays a table of several beside the player, said on request: %1 their names (&quot;Léa, l&apos;Expert, Paul&quot;).</extracomment>
        <translation>a table, with %1</translation>
    </message>
    <message>
        <source>Au 1er lancer, %1 relance tout</source>
        <extracomment>At a table, after a computer&apos;s first throw it keeps no die. %1 its name (&quot;l&apos;Expert&quot;).</extracomment>
        <translation>On its 1st roll %1 rolls all the dice again</translation>
    </message>
    <message>
        <source>Au 2e lancer, %1 relance tout</source>
        <extracomment>At a table, after a computer&apos;s second throw it keeps no die. %1 its name (&quot;l&apos;Expert&quot;).</extracomment>
        <translation>On its 2nd roll %1 rolls all the dice again</translation>
    </message>
    <message>
        <source>Au 1er lancer, %1 garde %2</source>
        <extracomment>At a table, the faces a computer keeps after its first throw: %1 its name (&quot;l&apos;Expert&quot;), %2 the faces (&quot;4 4&quot;).</extracomment>
        <translation>On its 1st roll %1 keeps %2</translation>
    </message>
    <message>
        <source>Au 2e lancer, %1 garde %2</source>
        <extracomment>At a table, the faces a computer keeps after its second throw: %1 its name (&quot;l&apos;Expert&quot;), %2 the faces.</extracomment>
        <translation>On its 2nd roll %1 keeps %2</translation>
    </message>
    <message>
        <source>Au 2e lancer, le %1 garde %2</source>
        <extracomment>Between the expert&apos;s throws, said by the screen reader: %1 its column (CPU), %2 the faces it keeps after its second throw (&quot;4 4 4&quot;).</extracomment>
        <translation>On its 2nd roll the %1 keeps %2</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source> ; </source>
        <extracomment>Between two games when a chart is read aloud.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>Totaux des dernières parties</source>
        <translation>Totals of the last games</translation>
    </message>
    <message>
        <source>Partie %1 : MOI %2, CPU %3</source>
        <extracomment>A game of the chart, read aloud: %1 is its number in the history, %2 the player&apos;s total, %3 the computer&apos;s.</extracomment>
        <translation>Game %1: YOU %2, CPU %3</translation>
    </message>
    <message>
        <source>Aucune partie enregistrée.</source>
        <translation>No game saved yet.</translation>
    </message>
    <message>
        <source>Aucune partie enregistrée</source>
        <translation>No game saved yet</translation>
    </message>
    <message>
        <source>MOI</source>
        <extracomment>The chart&apos;s legend: the player&apos;s line, headed as the player&apos;s column on the sheet.
----------
Heads the player&apos;s column, as on the score sheet.</extracomment>
        <translation>YOU</translation>
    </message>
    <message>
        <source>CPU</source>
        <extracomment>The chart&apos;s legend: the computer&apos;s line.
----------
Heads the computer&apos;s column, as on the score sheet.</extracomment>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Répartition de vos totaux</source>
        <translation>Spread of your totals</translation>
    </message>
    <message>
        <source>%1 à %2 points : %3 parties</source>
        <extracomment>A bar of the histogram, read aloud: the player&apos;s totals from %1 to %2 points were made in %3 games (%3 is 2 or more).</extracomment>
        <translation>%1 to %2 points: %3 games</translation>
    </message>
    <message>
        <source>%1 à %2 points : %3 partie</source>
        <extracomment>A bar of the histogram, read aloud: the player&apos;s totals from %1 to %2 points were made in one game (%3 is 1).</extracomment>
        <translation>%1 to %2 points: %3 game</translation>
    </message>
    <message>
        <source>Points d&apos;espérance perdus par tour</source>
        <translation>Expected points lost per turn</translation>
    </message>
    <message>
        <source>tour %1 : %2</source>
        <extracomment>A turn of the chart, read aloud: %1 is the turn (1 to 14), %2 the expected points lost in it, already formatted.</extracomment>
        <translation>turn %1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two turns when the chart of lost points is read aloud.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>tour</source>
        <extracomment>Under the axis that counts the game&apos;s turns, 1 to 14: a short word, the space is narrow.</extracomment>
        <translation>turn</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Moyenne</source>
        <extracomment>A row of the table of totals: the average game total.
----------
Heads a column of the names at tables: each one&apos;s average total.</extracomment>
        <translation>Average</translation>
    </message>
    <message>
        <source>Meilleur total</source>
        <extracomment>A row of the table of totals: the highest game total.</extracomment>
        <translation>Best total</translation>
    </message>
    <message>
        <source>Pire total</source>
        <extracomment>A row of the table of totals: the lowest game total.</extracomment>
        <translation>Worst total</translation>
    </message>
    <message>
        <source>Vos totaux et ceux du CPU, partie après partie</source>
        <translation>Your totals and the CPU&apos;s, game after game</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Parties jouées : %1   (lignes illisibles : %2)</source>
        <extracomment>%1 is the number of games in the history, %2 the number of its lines that are no game.</extracomment>
        <translation>Games played: %1   (unreadable lines: %2)</translation>
    </message>
    <message>
        <source>Parties jouées : %1</source>
        <extracomment>%1 is the number of games in the history.</extracomment>
        <translation>Games played: %1</translation>
    </message>
    <message>
        <source>Victoires d&apos;affilée : %1 en cours, %2 au plus</source>
        <extracomment>%1 is the number of games won in a row up to the last one, %2 the longest such run.</extracomment>
        <translation>Wins in a row: %1 now, %2 at most</translation>
    </message>
    <message>
        <source>–</source>
        <extracomment>Stands for a figure there is none of (an average, a best total, the share of games won): no game has been played yet.</extracomment>
        <translation>–</translation>
    </message>
    <message>
        <source>moyenne ± écart type</source>
        <extracomment>The chart&apos;s legend: each side&apos;s dashed line is its average total, its shaded band one standard deviation either side.</extracomment>
        <translation>average ± standard deviation</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>The share of games won as a percentage: %1 is the number, already formatted.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Gagnées : %1    Perdues : %2    Nulles : %3    Taux de victoire : %4</source>
        <extracomment>%1, %2, %3 are the numbers of games won, lost and drawn; %4 the share won, already formatted with its percent sign, or a dash before any game.</extracomment>
        <translation>Won: %1    Lost: %2    Drawn: %3    Win rate: %4</translation>
    </message>
    <message>
        <source>Expert</source>
        <extracomment>The chart&apos;s legend: the expert&apos;s line.</extracomment>
        <translation>Expert</translation>
    </message>
    <message>
        <source>Statistiques contre l&apos;Expert</source>
        <extracomment>The statistics window&apos;s title for the games against the expert.</extracomment>
        <translation>Statistics against the Expert</translation>
    </message>
    <message>
        <source>Parties contre l&apos;Expert</source>
        <extracomment>What the statistics window shows, for a screen reader.</extracomment>
        <translation>Games against the Expert</translation>
    </message>
    <message>
        <source>Parties contre l&apos;Ordinateur</source>
        <extracomment>What the statistics window shows, for a screen reader.</extracomment>
        <translation>Games against the Computer</translation>
    </message>
    <message>
        <source>EXPERT</source>
        <extracomment>Heads the expert&apos;s column in the table of totals.</extracomment>
        <translation>EXPERT</translation>
    </message>
    <message>
        <source>Vos totaux et ceux de l&apos;Expert, partie après partie</source>
        <extracomment>Heads the chart of the totals game by game, against the expert.</extracomment>
        <translation>Your totals and the Expert&apos;s, game after game</translation>
    </message>
    <message>
        <source>AMI</source>
        <extracomment>The chart&apos;s legend: a friend&apos;s line, headed as the friend&apos;s column on the sheet.
----------
Heads a friend&apos;s column in the table of totals, as the friend&apos;s column on the sheet.</extracomment>
        <translation>PAL</translation>
    </message>
    <message>
        <source>Partie %1 : MOI %2, AMI %3</source>
        <extracomment>A game of the chart, read aloud: %1 is its number in the history, %2 the player&apos;s total, %3 the friend&apos;s.</extracomment>
        <translation>Game %1: YOU %2, PAL %3</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <extracomment>A chart as a screen reader reads it: %1 its title, %2 its figures.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Statistiques contre un ami</source>
        <extracomment>The statistics window&apos;s title for the games against a friend at the table.</extracomment>
        <translation>Statistics against a pal</translation>
    </message>
    <message>
        <source>Parties contre un ami</source>
        <extracomment>What the statistics window shows, for a screen reader.</extracomment>
        <translation>Games against a pal</translation>
    </message>
    <message>
        <source>Vos totaux et ceux de votre AMI, partie après partie</source>
        <extracomment>Heads the chart of the totals game by game, against a friend at the table.</extracomment>
        <translation>Your totals and your pal&apos;s, game after game</translation>
    </message>
    <message>
        <source>Revoir la partie</source>
        <extracomment>Opens the review of the last finished game, decision by decision (also the key V).</extracomment>
        <translation>Review the Game</translation>
    </message>
    <message>
        <source>%1. Aucune partie enregistrée.</source>
        <extracomment>What a screen reader says as the statistics open: %1 whose games they are (&quot;Parties contre l&apos;Ordinateur&quot;), before any game.</extracomment>
        <translation>%1. No game saved.</translation>
    </message>
    <message>
        <source>%1. Parties jouées : %2, gagnées : %3, moyenne : %4.</source>
        <extracomment>What a screen reader says as the statistics open: %1 whose games they are, %2 the games played, %3 those won, %4 the player&apos;s average total, already formatted.</extracomment>
        <translation>%1. Games played: %2, won: %3, average: %4.</translation>
    </message>
    <message>
        <source>. </source>
        <extracomment>The figures part of the statistics as a screen reader reads it: its lines one after the other.
----------
Between the parts of the statistics of the tables as a screen reader reads them.</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <source>%1 : %2 %3, %4 %5</source>
        <extracomment>A row of the table of totals as a screen reader reads it: %1 the row (&quot;Moyenne&quot;), %2 the player&apos;s column&apos;s head (MOI), %3 its figure, %4 and %5 the other column&apos;s.</extracomment>
        <translation>%1: %2 %3, %4 %5</translation>
    </message>
    <message>
        <source>Statistiques contre le niveau Débutant</source>
        <extracomment>The statistics window&apos;s title for the games against that level.</extracomment>
        <translation>Statistics against the Beginner level</translation>
    </message>
    <message>
        <source>Parties contre le niveau Débutant</source>
        <extracomment>What the statistics window shows, for a screen reader.</extracomment>
        <translation>Games against the Beginner level</translation>
    </message>
    <message>
        <source>Débutant</source>
        <extracomment>The chart&apos;s legend: the level&apos;s line.</extracomment>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>DÉBUTANT</source>
        <extracomment>Heads the level&apos;s column in the table of totals.</extracomment>
        <translation>BEGINNER</translation>
    </message>
    <message>
        <source>Vos totaux et ceux du niveau Débutant, partie après partie</source>
        <extracomment>Heads the chart of the totals game by game, against that level.</extracomment>
        <translation>Your totals and the Beginner level&apos;s, game after game</translation>
    </message>
    <message>
        <source>Partie %1 : MOI %2, Débutant %3</source>
        <extracomment>A game of the chart, read aloud: %1 is its number in the history, %2 the player&apos;s total, %3 the level&apos;s.</extracomment>
        <translation>Game %1: YOU %2, Beginner %3</translation>
    </message>
    <message>
        <source>Statistiques contre le niveau Moyen</source>
        <extracomment>The statistics window&apos;s title for the games against that level.</extracomment>
        <translation>Statistics against the Average level</translation>
    </message>
    <message>
        <source>Parties contre le niveau Moyen</source>
        <extracomment>What the statistics window shows, for a screen reader.</extracomment>
        <translation>Games against the Average level</translation>
    </message>
    <message>
        <source>Moyen</source>
        <extracomment>The chart&apos;s legend: the level&apos;s line.</extracomment>
        <translation>Average</translation>
    </message>
    <message>
        <source>MOYEN</source>
        <extracomment>Heads the level&apos;s column in the table of totals.</extracomment>
        <translation>AVERAGE</translation>
    </message>
    <message>
        <source>Vos totaux et ceux du niveau Moyen, partie après partie</source>
        <extracomment>Heads the chart of the totals game by game, against that level.</extracomment>
        <translation>Your totals and the Average level&apos;s, game after game</translation>
    </message>
    <message>
        <source>Partie %1 : MOI %2, Moyen %3</source>
        <extracomment>A game of the chart, read aloud: %1 is its number in the history, %2 the player&apos;s total, %3 the level&apos;s.</extracomment>
        <translation>Game %1: YOU %2, Average %3</translation>
    </message>
    <message>
        <source>Statistiques contre le niveau Fort</source>
        <extracomment>The statistics window&apos;s title for the games against that level.</extracomment>
        <translation>Statistics against the Strong level</translation>
    </message>
    <message>
        <source>Parties contre le niveau Fort</source>
        <extracomment>What the statistics window shows, for a screen reader.</extracomment>
        <translation>Games against the Strong level</translation>
    </message>
    <message>
        <source>Fort</source>
        <extracomment>The chart&apos;s legend: the level&apos;s line.</extracomment>
        <translation>Strong</translation>
    </message>
    <message>
        <source>FORT</source>
        <extracomment>Heads the level&apos;s column in the table of totals.</extracomment>
        <translation>STRONG</translation>
    </message>
    <message>
        <source>Vos totaux et ceux du niveau Fort, partie après partie</source>
        <extracomment>Heads the chart of the totals game by game, against that level.</extracomment>
        <translation>Your totals and the Strong level&apos;s, game after game</translation>
    </message>
    <message>
        <source>Partie %1 : MOI %2, Fort %3</source>
        <extracomment>A game of the chart, read aloud: %1 is its number in the history, %2 the player&apos;s total, %3 the level&apos;s.</extracomment>
        <translation>Game %1: YOU %2, Strong %3</translation>
    </message>
    <message>
        <source>Cliquez sur un tour pour revoir sa décision la plus coûteuse.</source>
        <extracomment>What a click on the chart of lost points does.</extracomment>
        <translation>Click a turn to review its costliest decision.</translation>
    </message>
    <message>
        <source>Points d&apos;espérance perdus, dernière partie</source>
        <extracomment>Heads the chart of the expected points lost at each turn of the last finished game, as its review (&quot;Revoir la partie&quot;) weighs them.</extracomment>
        <translation>Expected points lost, last game</translation>
    </message>
    <message>
        <source>En tout : %1 points d&apos;espérance perdus sur %2 tours de la dernière partie terminée (%3, %4). Un joueur parfait marque en moyenne %5 points.</source>
        <extracomment>%1 is the expected points lost over the turns of the last finished game, %2 the number of those turns (2 or more, 14 in a whole game), %3 the date and time the game ended, %4 its opponent (&quot;Ordinateur&quot;, &quot;Expert&quot;...), %5 the average total of a perfect player; %1 and %5 already formatted.</extracomment>
        <translation>In all: %1 expected points lost over %2 turns of the last finished game (%3, %4). A perfect player scores %5 points on average.</translation>
    </message>
    <message>
        <source>En tout : %1 points d&apos;espérance perdus sur %2 tour de la dernière partie terminée (%3, %4). Un joueur parfait marque en moyenne %5 points.</source>
        <extracomment>%1 is the expected points lost over the one turn judged of the last finished game, %2 the number of those turns (1), %3 the date and time the game ended, %4 its opponent, %5 the average total of a perfect player; %1 and %5 already formatted.</extracomment>
        <translation>In all: %1 expected points lost over %2 turn of the last finished game (%3, %4). A perfect player scores %5 points on average.</translation>
    </message>
    <message>
        <source>Lecture de Tables.txt…</source>
        <extracomment>In place of the table&apos;s chart while the history of the tables is read.</extracomment>
        <translation>Reading Tables.txt…</translation>
    </message>
    <message>
        <source>Pas encore de partie à cette table</source>
        <extracomment>In place of the table&apos;s chart: games at tables were saved, none with these players.</extracomment>
        <translation>No game at this table yet</translation>
    </message>
    <message>
        <source>Totaux de la table, partie après partie</source>
        <extracomment>The chart of the statistics that draws each seat&apos;s totals at the table, game after game.</extracomment>
        <translation>The table&apos;s totals, game after game</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A seat&apos;s total in one game of the table&apos;s chart, read aloud: %1 its name, %2 its total.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Partie %1 : %2</source>
        <extracomment>A game of the table&apos;s chart, read aloud: %1 its number, %2 the total of each seat that sat in it (&quot;MOI 212, Léa 231&quot;).</extracomment>
        <translation>Game %1: %2</translation>
    </message>
    <message>
        <source>Parties</source>
        <extracomment>Heads a column of the names at tables: the games each played.</extracomment>
        <translation>Games</translation>
    </message>
    <message>
        <source>Gagnées</source>
        <extracomment>Heads a column of the names at tables: the games each won, a tie for first included.</extracomment>
        <translation>Won</translation>
    </message>
    <message>
        <source>Meilleur</source>
        <extracomment>Heads a column of the names at tables: each one&apos;s best total.</extracomment>
        <translation>Best</translation>
    </message>
    <message>
        <source>Parties à plusieurs</source>
        <extracomment>Heads the statistics of the games at a table of several (the opponent switch&apos;s &quot;À plusieurs…&quot;).</extracomment>
        <translation>Games at a table</translation>
    </message>
    <message>
        <source>%1 n&apos;a pas pu être lu (%2).</source>
        <extracomment>The history of the tables could not be read: %1 its file&apos;s name (Tables.txt), %2 why, in a few words.</extracomment>
        <translation>%1 could not be read (%2).</translation>
    </message>
    <message>
        <source>%1 : parties jouées %2, gagnées %3, moyenne %4, meilleur %5</source>
        <extracomment>A row of the names at tables, read aloud: %1 the name, %2 the games it played, %3 those it won (a tie for first counts), %4 its average total, already formatted, %5 its best.</extracomment>
        <translation>%1: games played %2, won %3, average %4, best %5</translation>
    </message>
    <message>
        <source>%1 : aucune partie</source>
        <extracomment>A row of the names at tables, read aloud, for a name at the table with no game saved: %1 the name.</extracomment>
        <translation>%1: no game yet</translation>
    </message>
    <message>
        <source>Et %1 autres noms.</source>
        <extracomment>Under the names at tables, when some have no row: %1 how many (2 or more).</extracomment>
        <translation>And %1 other names.</translation>
    </message>
    <message>
        <source>Et %1 autre nom.</source>
        <extracomment>Under the names at tables, when one has no row (%1 is 1).</extracomment>
        <translation>And %1 other name.</translation>
    </message>
    <message>
        <source>Parties à plusieurs : %1.</source>
        <extracomment>What a screen reader adds as the statistics open, while they show the games at tables: %1 their number.</extracomment>
        <translation>Games at a table: %1.</translation>
    </message>
    <message>
        <source>Calcul des points perdus : %1 %</source>
        <extracomment>Under the chart of the points lost while the table of perfect play is got: %1 how much of it, in percent.</extracomment>
        <translation>Working out the points lost: %1 %</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>l&apos;Ordinateur</source>
        <extracomment>The original computer at a table of several, as sentences name it (&quot;L&apos;Ordinateur marque...&quot;).</extracomment>
        <translation>the Computer</translation>
    </message>
    <message>
        <source>l&apos;Expert</source>
        <extracomment>The expert computer at a table of several, as sentences name it (&quot;L&apos;Expert gagne...&quot;).</extracomment>
        <translation>the Expert</translation>
    </message>
    <message>
        <source>EXP</source>
        <extracomment>Heads the expert&apos;s column at a table of several (34 pixels wide, a digit may follow).</extracomment>
        <translation>EXP</translation>
    </message>
    <message>
        <source>Joueur %1</source>
        <extracomment>A person at a table whose name was not given: %1 the seat&apos;s number in playing order.</extracomment>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A computer at a table that has two or more of its kind: %1 its name (&quot;l&apos;Expert&quot;), %2 its number among them (1, 2...).
----------
A place behind the winner at a table: %1 the name, %2 the total (&quot;l&apos;Expert 198&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>J%1</source>
        <extracomment>Heads the column of a person at a table whose name was not given: %1 the seat&apos;s number.</extracomment>
        <translation>P%1</translation>
    </message>
    <message>
        <source>Une place de la table n&apos;a pas de nom.</source>
        <extracomment>A seat of the table has no name (the table window, or --table &quot;MOI,,Paul&quot;).</extracomment>
        <translation>A seat of the table has no name.</translation>
    </message>
    <message>
        <source>Le nom « %1 » est trop long : %2 caractères au plus.</source>
        <extracomment>A name given at the table is too long: %1 the name, %2 the most characters a name may have.</extracomment>
        <translation>The name “%1” is too long: %2 characters at most.</translation>
    </message>
    <message>
        <source>Le nom « %1 » contient une virgule ou un caractère qui ne s&apos;affiche pas.</source>
        <extracomment>A name given at the table holds a comma or a character that does not show: %1 the name.</extracomment>
        <translation>The name “%1” holds a comma or a character that does not show.</translation>
    </message>
    <message>
        <source>« %1 » désigne %2 : donnez un autre nom.</source>
        <extracomment>A person at the table given a word that names a computer or the player: %1 that word.</extracomment>
        <translation>“%1” names %2: give another name.</translation>
    </message>
    <message>
        <source>Une table compte de 2 à %3 places : « %1 » en a %2.</source>
        <extracomment>--table, or the table remembered, with too few or too many seats: %1 the seats given, %2 their number, %3 the most a table may have (6).</extracomment>
        <translation>A table has 2 to %3 seats: “%1” has %2.</translation>
    </message>
    <message>
        <source>La première place de la table est la vôtre : commencez par « MOI ».</source>
        <extracomment>--table whose first seat is not the player&apos;s: &quot;MOI&quot; is typed as it is.</extracomment>
        <translation>The first seat of the table is yours: begin with “me”.</translation>
    </message>
    <message>
        <source>Vous n&apos;avez qu&apos;une place à la table : « MOI » ne vient qu&apos;en premier.</source>
        <extracomment>--table that names the player twice: &quot;MOI&quot; is typed as it is.</extracomment>
        <translation>You have one seat at the table: “me” comes first, and only there.</translation>
    </message>
    <message>
        <source>Deux places portent le nom « %1 ».</source>
        <extracomment>Two people at the table with the same name: %1 that name.</extracomment>
        <translation>Two seats have the name “%1”.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the items of a list but the last two, in the ranking at a table (&quot;MOI 212, l&apos;Expert 198&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source> et </source>
        <extracomment>Between the last two items of a list, in the ranking at a table (&quot;l&apos;Expert 198 et Paul 176&quot;).</extracomment>
        <translation> and </translation>
    </message>
    <message>
        <source>%1 font match nul avec %2 points chacun</source>
        <extracomment>Everyone at the table made the same total: %1 the names (&quot;MOI, Léa et Paul&quot;), %2 the total.</extracomment>
        <translation>%1 draw with %2 points each</translation>
    </message>
    <message>
        <source>%1 gagnent ex aequo avec %2 points</source>
        <extracomment>Several share the first place at a table: %1 their names (&quot;Léa et Paul&quot;), %2 their total.</extracomment>
        <translation>%1 share the win with %2 points</translation>
    </message>
    <message>
        <source>Vous gagnez avec %1 points</source>
        <extracomment>The player wins at a table: %1 the player&apos;s total.</extracomment>
        <translation>You win with %1 points</translation>
    </message>
    <message>
        <source>%1 gagne avec %2 points</source>
        <extracomment>One wins at a table: %1 the winner&apos;s name (&quot;Léa&quot;, &quot;l&apos;Expert&quot;), %2 the total.</extracomment>
        <translation>%1 wins with %2 points</translation>
    </message>
    <message>
        <source>%1 ex aequo à %2</source>
        <extracomment>A place several share behind the winner at a table: %1 their names (&quot;MOI et Paul&quot;), %2 their total.</extracomment>
        <translation>%1 level on %2</translation>
    </message>
    <message>
        <source>%1, devant %2</source>
        <extracomment>The ranking at a table: %1 who won and with what, %2 the others, best first (&quot;MOI 212, l&apos;Expert 198 et Paul 176&quot;).</extracomment>
        <translation>%1, ahead of %2</translation>
    </message>
    <message>
        <source>%1 joue son dernier coup de dé !</source>
        <extracomment>At a table of several: the computer whose dice roll (%1, &quot;L&apos;Ordinateur&quot;) throws for the last time this turn.</extracomment>
        <translation>%1 makes its last roll!</translation>
    </message>
    <message>
        <source>%1 barre la case %2</source>
        <extracomment>At a table of several, a computer&apos;s move that scores nothing: %1 the computer (&quot;L&apos;Expert&quot;), %2 the cell it crosses out (&quot;Yam&quot;).</extracomment>
        <translation>%1 crosses out %2</translation>
    </message>
    <message>
        <source>%1 marque %2 point : %3</source>
        <extracomment>At a table of several, a computer&apos;s move worth one point: %1 the computer, %2 the points (1), %3 the cell (&quot;Un&quot;).</extracomment>
        <translation>%1 scores %2 point: %3</translation>
    </message>
    <message>
        <source>%1 marque %2 points : %3</source>
        <extracomment>At a table of several, a computer&apos;s move: %1 the computer (&quot;L&apos;Expert&quot;), %2 the points, %3 the cell (&quot;Carré&quot;).</extracomment>
        <translation>%1 scores %2 points: %3</translation>
    </message>
    <message>
        <source>À %1 de jouer !</source>
        <extracomment>At a table of several: a person&apos;s turn begins; %1 the name the player gave (&quot;Léa&quot;).</extracomment>
        <translation>%1&apos;s turn!</translation>
    </message>
    <message>
        <source>%1 prépare son jeu...</source>
        <extracomment>At a table of several: the expert (%1, &quot;L&apos;Expert&quot;) waits for its table to be ready.</extracomment>
        <translation>%1 is getting ready...</translation>
    </message>
    <message>
        <source>%1 lance les dés : lancer %2 sur 3</source>
        <extracomment>At a table of several, a computer&apos;s dice roll: %1 the computer (&quot;L&apos;Expert&quot;), %2 the throw, 1 or 2.</extracomment>
        <translation>%1 rolls: roll %2 of 3</translation>
    </message>
    <message>
        <source>%1 relance tous les dés</source>
        <extracomment>At a table of several, between a computer&apos;s throws (%1, &quot;L&apos;Expert&quot;): it throws all five again.</extracomment>
        <translation>%1 rolls all five again</translation>
    </message>
    <message>
        <source>%1 garde : %2</source>
        <extracomment>At a table of several, between a computer&apos;s throws: %1 the computer (&quot;L&apos;Expert&quot;), %2 the faces of the dice it keeps, such as &quot;6 6 6&quot;.</extracomment>
        <translation>%1 keeps: %2</translation>
    </message>
    <message>
        <source>À plusieurs (%1)</source>
        <extracomment>The opponent switch&apos;s name for a table of several: %1 its number of seats, the player&apos;s included.</extracomment>
        <translation>A table (%1)</translation>
    </message>
    <message>
        <source>Une personne</source>
        <extracomment>In the table window, a seat taken by a person, whose name is typed beside it.</extracomment>
        <translation>A person</translation>
    </message>
    <message>
        <source>L&apos;Ordinateur</source>
        <extracomment>In the table window, a seat taken by the original computer.</extracomment>
        <translation>The Computer</translation>
    </message>
    <message>
        <source>L&apos;Expert</source>
        <extracomment>In the table window, a seat taken by the expert computer.</extracomment>
        <translation>The Expert</translation>
    </message>
    <message>
        <source>Place %1</source>
        <extracomment>In the table window, a seat by its place in playing order: %1 is 1 to 6.</extracomment>
        <translation>Seat %1</translation>
    </message>
    <message>
        <source>À plusieurs</source>
        <extracomment>The table window&apos;s title: a game of two to six around one table.</extracomment>
        <translation>A table</translation>
    </message>
    <message>
        <source>De 2 à 6 places, dans l&apos;ordre du jeu : la première est la vôtre, chaque autre une personne, par son nom, ou un ordinateur.</source>
        <extracomment>The table window, as a screen reader describes it.</extracomment>
        <translation>2 to 6 seats, in playing order: the first is yours, every other one a person, by name, or a computer.</translation>
    </message>
    <message>
        <source>Qui joue, dans l&apos;ordre ? La première place est la vôtre.</source>
        <extracomment>The table window&apos;s first line.</extracomment>
        <translation>Who plays, in order? The first seat is yours.</translation>
    </message>
    <message>
        <source>&amp;Nombre de places :</source>
        <extracomment>The table window: how many seats the table has, the player&apos;s included.</extracomment>
        <translation>&amp;Number of seats:</translation>
    </message>
    <message>
        <source>Nombre de places</source>
        <translation>Number of seats</translation>
    </message>
    <message>
        <source>MOI (vous)</source>
        <extracomment>The table window: the first seat is always the player&apos;s, &quot;MOI&quot; as the sheet heads it.</extracomment>
        <translation>YOU (yourself)</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, nom</source>
        <extracomment>The table window: the name of the person at that seat, typed; %1 the seat (&quot;Place 2&quot;).</extracomment>
        <translation>%1, name</translation>
    </message>
    <message>
        <source>%1, qui joue</source>
        <extracomment>The table window: who takes that seat, a person or a computer; %1 the seat (&quot;Place 2&quot;).</extracomment>
        <translation>%1, who plays</translation>
    </message>
    <message>
        <source>Jouer à cette table</source>
        <extracomment>The table window&apos;s button that plays the table set (at once on a blank sheet, else from the next game).</extracomment>
        <translation>Play at this table</translation>
    </message>
    <message>
        <source>Annuler</source>
        <extracomment>The table window&apos;s button that leaves it without a table: the opponent switch goes on to the computer.</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>son nom</source>
        <extracomment>The table window: where a person&apos;s name is typed, before anything is.</extracomment>
        <translation>their name</translation>
    </message>
    <message>
        <source>Le résultat de la partie n&apos;a pas pu être ajouté au fichier %1.
(%2)</source>
        <extracomment>Once a run, when a finished game at a table could not be added to its history: %1 the file&apos;s name (Tables.txt), %2 why, in a few words.</extracomment>
        <translation>The result of the game could not be added to the file %1.
(%2)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A place behind the winner at a table, for a name that ends with a number (&quot;l&apos;Expert 2&quot;), whose total would run into it: %1 the name, %2 the total (&quot;l&apos;Expert 2 (165)&quot;).</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>le Débutant</source>
        <extracomment>The computer&apos;s level &quot;Débutant&quot; at a table of several, as sentences name it (&quot;Le Débutant marque...&quot;).</extracomment>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>le Moyen</source>
        <extracomment>The computer&apos;s level &quot;Moyen&quot; at a table of several, as sentences name it (&quot;Le Moyen marque...&quot;).</extracomment>
        <translation>Average</translation>
    </message>
    <message>
        <source>le Fort</source>
        <extracomment>The computer&apos;s level &quot;Fort&quot; at a table of several, as sentences name it (&quot;Le Fort marque...&quot;).</extracomment>
        <translation>Strong</translation>
    </message>
    <message>
        <source>DÉB</source>
        <extracomment>Heads the column of the level &quot;Débutant&quot; at a table of several (34 pixels wide, a digit may follow).</extracomment>
        <translation>BEG</translation>
    </message>
    <message>
        <source>MOY</source>
        <extracomment>Heads the column of the level &quot;Moyen&quot; at a table of several (34 pixels wide, a digit may follow).</extracomment>
        <translation>AVG</translation>
    </message>
    <message>
        <source>FOR</source>
        <extracomment>Heads the column of the level &quot;Fort&quot; at a table of several (34 pixels wide, a digit may follow).</extracomment>
        <translation>STR</translation>
    </message>
    <message>
        <source>Le Débutant</source>
        <extracomment>In the table window, a seat taken by the computer&apos;s level &quot;Débutant&quot;.</extracomment>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Le Moyen</source>
        <extracomment>In the table window, a seat taken by the computer&apos;s level &quot;Moyen&quot;.</extracomment>
        <translation>Average</translation>
    </message>
    <message>
        <source>Le Fort</source>
        <extracomment>In the table window, a seat taken by the computer&apos;s level &quot;Fort&quot;.</extracomment>
        <translation>Strong</translation>
    </message>
</context>
<context>
    <name>Throw</name>
    <message>
        <source>Impossible de lire l&apos;image du dé « %1 » dans le dossier du jeu :
%2

Le jeu dessine cette face lui-même ; la partie continue.</source>
        <extracomment>%1 is a die face&apos;s file name (such as 4.BMP), %2 the game&apos;s folder.</extracomment>
        <translation>Cannot read the die picture “%1” in the game folder:
%2

The game draws this face itself; play goes on.</translation>
    </message>
    <message>
        <source>Le dossier du jeu a disparu :
%1

Le jeu dessine lui-même les faces des dés ; la partie continue.</source>
        <extracomment>%1 is the game&apos;s folder.</extracomment>
        <translation>The game folder has disappeared:
%1

The game draws the dice faces itself; play goes on.</translation>
    </message>
    <message>
        <source>Impossible de lire ces images de dés dans le dossier du jeu :
%1

%2

Le jeu dessine ces faces lui-même ; la partie continue.</source>
        <extracomment>%1 is the game&apos;s folder, %2 the die faces&apos; file names, such as &quot;2.BMP, 5.BMP&quot;.</extracomment>
        <translation>Cannot read these dice pictures in the game folder:
%1

%2

The game draws these faces itself; play goes on.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Table de jeu</source>
        <translation>Dice tray</translation>
    </message>
    <message>
        <source>Flèche vers « Lancer les Dés »</source>
        <translation>Arrow to “Roll the Dice”</translation>
    </message>
    <message>
        <source>Flèche vers « Valider avant le 3ème Lancé »</source>
        <translation>Arrow to “Score before the 3rd Roll”</translation>
    </message>
    <message>
        <source>Symbole de déplacement</source>
        <extracomment>The four-arrow symbol in the top strip, which does nothing.</extracomment>
        <translation>Move symbol</translation>
    </message>
    <message>
        <source>Ce bouton ne fait rien : la fenêtre se déplace en faisant glisser son fond.</source>
        <translation>This button does nothing: drag the window by its background to move it.</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ouvre la page d&apos;aide du jeu.</source>
        <translation>Opens the game&apos;s help page.</translation>
    </message>
    <message>
        <source>À propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Ouvre la page « À propos » du jeu : version, crédits, licence, emplacement des scores.</source>
        <translation>Opens the game’s “About” page: version, credits, licence, where the scores are kept.</translation>
    </message>
    <message>
        <source>Fermer le jeu</source>
        <translation>Close the game</translation>
    </message>
    <message>
        <source>Ferme le jeu sans rien enregistrer.</source>
        <translation>Closes the game without saving anything.</translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Ouvre les statistiques de vos parties (touche T).</source>
        <translation>Opens the statistics of your games (key T).</translation>
    </message>
    <message>
        <source>Conseil</source>
        <translation>Advice</translation>
    </message>
    <message>
        <source>Tableau des scores</source>
        <translation>Score table</translation>
    </message>
    <message>
        <source>Vos totaux passés</source>
        <translation>Your past totals</translation>
    </message>
    <message>
        <source>Totaux passés du CPU</source>
        <translation>The CPU&apos;s past totals</translation>
    </message>
    <message>
        <source>Feuille de marque</source>
        <extracomment>The score sheet, as a screen reader names it and tells how to use it from the keyboard.</extracomment>
        <translation>Score sheet</translation>
    </message>
    <message>
        <source>Flèches pour choisir une case de la colonne MOI, Entrée pour y placer le résultat.</source>
        <translation>Arrows to choose a box in the YOU column, Enter to score your result there.</translation>
    </message>
    <message>
        <source>Placez votre résultat
 en cliquant dans la
case de votre choix</source>
        <extracomment>The instruction under the score sheet, on three lines as shown (132 pixels wide).</extracomment>
        <translation>Score your result
 by clicking the box
 of your choice</translation>
    </message>
    <message>
        <source>GARDER</source>
        <extracomment>The keep mark over a kept die (&quot;keep&quot;).</extracomment>
        <translation>KEEP</translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Site Auteur</source>
        <extracomment>The globe&apos;s tooltip: it opens the game&apos;s own &quot;about&quot; page.</extracomment>
        <translation>About Yams</translation>
    </message>
    <message>
        <source>Conseil : le meilleur coup (touche C)</source>
        <translation>Advice: the best move (key C)</translation>
    </message>
    <message>
        <source>Lancer les Dés</source>
        <translation>Roll the Dice</translation>
    </message>
    <message>
        <source>Voir le tableau des Scores</source>
        <translation>Show the Score Table</translation>
    </message>
    <message>
        <source>Valider avant le 3ème Lancé</source>
        <translation>Score before the 3rd Roll</translation>
    </message>
    <message>
        <source>TOI</source>
        <extracomment>Heads the computer&apos;s list of past totals in the history panel: the game&apos;s own word for it, &quot;you&quot; as the computer sees the player; keep it short (33 pixels).</extracomment>
        <translation>CPU</translation>
    </message>
    <message>
        <source>MOI</source>
        <extracomment>Heads the player&apos;s list of past totals in the history panel (&quot;me&quot;).</extracomment>
        <translation>YOU</translation>
    </message>
    <message>
        <source>Fermer le Tableau</source>
        <translation>Close the Table</translation>
    </message>
    <message>
        <source>Efface les scores</source>
        <translation>Erase the scores</translation>
    </message>
    <message>
        <source>Cliquez sur 1 case pour valider votre résultat</source>
        <translation>Click a box to score your result</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Impossible de lancer InternetExplorer.</source>
        <extracomment>The help page could not be opened: the game&apos;s own wording names the browser; say it naturally.</extracomment>
        <translation>Cannot start the web browser.</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir la page « À propos » du jeu.</source>
        <translation>Cannot open the game’s “About” page.</translation>
    </message>
    <message>
        <source>Nouvelle partie</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Commence une nouvelle partie (touche N) ; une partie en cours est abandonnée sans être enregistrée.</source>
        <translation>Starts a new game (key N); a game under way is given up without being saved.</translation>
    </message>
    <message>
        <source>Nouvelle partie (touche N)</source>
        <translation>New game (key N)</translation>
    </message>
    <message>
        <source>Abandonner la partie en cours ?
Elle ne sera pas enregistrée.</source>
        <extracomment>Asked before a new game replaces the one being played (button or key N).</extracomment>
        <translation>Give up the game under way?
It will not be saved.</translation>
    </message>
    <message>
        <source>Touche %1 : garder ou relâcher le dé %1</source>
        <extracomment>The key shown on a die, read aloud; %1 is the key and the die, 1 to 5.</extracomment>
        <translation>Key %1: keep or release die %1</translation>
    </message>
    <message>
        <source>Montre le meilleur coup : les dés à garder, ceux à relancer et la case à remplir (touche C).</source>
        <translation>Shows the best move: the dice to keep, those to roll again and the box to fill (key C).</translation>
    </message>
    <message>
        <source>Adversaire</source>
        <extracomment>The opponent switch; its name then tells the opponent, as its caption does.</extracomment>
        <translation>Opponent</translation>
    </message>
    <message>
        <source>Annuler</source>
        <extracomment>The take-back button&apos;s caption: the player&apos;s last placement is taken back.</extracomment>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Reprend la dernière case remplie, et la réponse du CPU, tant que les dés n&apos;ont pas été relancés (Ctrl+Z).</source>
        <translation>Takes back the last cell filled, and the CPU&apos;s reply, as long as the dice have not been rolled again (Ctrl+Z).</translation>
    </message>
    <message>
        <source>Annuler : reprend votre dernière case tant que les dés n&apos;ont pas été relancés (Ctrl+Z)</source>
        <translation>Undo: takes back your last cell as long as the dice have not been rolled again (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Aide (touche F1)</source>
        <translation>Help (key F1)</translation>
    </message>
    <message>
        <source>Statistiques (touche T)</source>
        <translation>Statistics (key T)</translation>
    </message>
    <message>
        <source>Aperçu des points</source>
        <translation>Score preview</translation>
    </message>
    <message>
        <source>Montre dans chaque case libre, en pâle, ce que le résultat annoncé y marquerait (touche P).</source>
        <translation>Shows faintly in each open box what the announced hand would score there (key P).</translation>
    </message>
    <message>
        <source>Aperçu des points : ce que chaque case libre marquerait (touche P)</source>
        <translation>Score preview: what each open box would score (key P)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>What &quot;where am I&quot; says in the game: %1 the window (Yams), %2 the part of it the screen reader is on, such as &quot;Table de jeu&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Vitesse du jeu</source>
        <extracomment>The speed switch; its name then tells the speed, as its caption does.</extracomment>
        <translation>Game speed</translation>
    </message>
    <message>
        <source>Normale : les tours de l&apos;ordinateur à leur rythme. Rapide : ses dés tombent d&apos;un coup et ses pauses sont courtes. Vos dés roulent de même aux deux vitesses (touche G).</source>
        <translation>Normal: the computer&apos;s turns at their own pace. Fast: its dice land at once and its pauses are short. Your own dice roll the same at both speeds (key G).</translation>
    </message>
    <message>
        <source>Vitesse : Normale</source>
        <translation>Speed: Normal</translation>
    </message>
    <message>
        <source>Vitesse du jeu : Normale, ou Rapide, où les dés de l&apos;ordinateur tombent d&apos;un coup et ses pauses sont courtes (touche G)</source>
        <extracomment>The speed switch&apos;s tooltip.</extracomment>
        <translation>Game speed: Normal, or Fast, where the computer&apos;s dice land at once and its pauses are short (key G)</translation>
    </message>
    <message>
        <source>Vitesse : Rapide</source>
        <extracomment>The speed switch&apos;s caption when the computers play fast.</extracomment>
        <translation>Speed: Fast</translation>
    </message>
    <message>
        <source>Choisit l&apos;adversaire : l&apos;Ordinateur, l&apos;Expert, qui joue parfaitement, un ami à la même table, l&apos;un des niveaux entre eux, Débutant, Moyen et Fort, ou une table à plusieurs. Le choix vaut tout de suite sur une feuille vierge, sinon à partir de la prochaine partie (touche A).</source>
        <translation>Chooses the opponent: the Computer, the Expert, who plays perfectly, a pal at the same table, one of the levels between them, Beginner, Average and Strong, or a table of several. The choice applies at once on a blank sheet, else from the next game (key A).</translation>
    </message>
    <message>
        <source>Adversaire : Ordinateur, Expert, Un ami, Débutant, Moyen, Fort ou À plusieurs…, tout de suite sur une feuille vierge, sinon dès la prochaine partie (touche A)</source>
        <extracomment>The opponent switch&apos;s tooltip: the original computer, the expert, a friend at the same table, one of the computer&apos;s three levels or a table of several, at once on a blank sheet, else from the next game on.</extracomment>
        <translation>Opponent: Computer, Expert, a pal, Beginner, Average, Strong or A table…, at once on a blank sheet, else from the next game (key A)</translation>
    </message>
    <message>
        <source>Taille de la fenêtre : %1 % ; l&apos;écran n&apos;a pas la place d&apos;une fenêtre plus grande</source>
        <extracomment>The key Z, when the screen has no room for the window at 125 % or more; %1 is 100.</extracomment>
        <translation>Window size: %1%; the screen has no room for a larger window</translation>
    </message>
    <message>
        <source>Taille de la fenêtre : %1 %</source>
        <extracomment>The key Z, back to the size the window has now; %1 is the size in percent.</extracomment>
        <translation>Window size: %1%</translation>
    </message>
    <message>
        <source>Taille de la fenêtre : %1 %, au prochain démarrage du jeu</source>
        <extracomment>The key Z: the window takes that size (%1, in percent) when the game is started again.</extracomment>
        <translation>Window size: %1%, from the next start</translation>
    </message>
</context>
</TS>

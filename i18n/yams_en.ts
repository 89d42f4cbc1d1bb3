<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="fr_FR">
<context>
    <name>Application</name>
    <message>
        <source>Erreur inconnue.</source>
        <extracomment>An error with no description of its own stopped what the game was doing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affiche cette aide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affiche la version du jeu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joue dans DOSSIER (dés, aide et Scores.txt) au lieu de %1.</source>
        <extracomment>--data-dir in --help: &quot;DOSSIER&quot; is the value&apos;s name, as given just after; %1 the usual folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOSSIER</source>
        <extracomment>The value of --data-dir in --help: a folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le jeu de Yams : cinq dés, trois lancers par tour, contre l&apos;ordinateur.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Une partie de Yams est déjà ouverte sur ce dossier :
%1

Une seule partie à la fois peut y enregistrer ses scores.</source>
        <extracomment>At start, when another game holds the data folder; %1 is the folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le dossier de jeu ne peut pas être ouvert :
%1</source>
        <extracomment>%1 is the data folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>   JC</source>
        <extracomment>The sheet&apos;s top-left corner: the game&apos;s own mark, no word; keep it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOI</source>
        <extracomment>Heads the player&apos;s column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU</source>
        <extracomment>Heads the computer&apos;s column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> BONUS</source>
        <extracomment>The upper bonus row (50 points at 63 or more).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> TOTAL</source>
        <extracomment>The upper total row: the six face rows and the bonus.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  PLUS</source>
        <extracomment>A sum of the five dice of 21 or more.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> MOINS</source>
        <extracomment>A sum of the five dice of 20 or less.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-SUITE</source>
        <extracomment>The small straight, 1-2-3-4-5.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+SUITE</source>
        <extracomment>The large straight, 2-3-4-5-6.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> BRELAN</source>
        <extracomment>Three of a kind.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  FULL</source>
        <extracomment>Full house.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> CARRE</source>
        <extracomment>Four of a kind.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  YAM</source>
        <extracomment>Five of a kind.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOTAUX</source>
        <extracomment>The grand total row.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catégorie</source>
        <extracomment>What a screen reader calls the sheet&apos;s label column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trois</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quatre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cinq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petite suite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grande suite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brelan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Carré</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totaux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 : %3</source>
        <extracomment>A cell of the sheet as a screen reader says it: %1 the column (MOI or CPU), %2 the row&apos;s name, %3 what the cell holds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>libre</source>
        <extracomment>An empty cell of the sheet, as a screen reader says it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Throw</name>
    <message>
        <source>Impossible de lire l&apos;image du dé « %1 » dans le dossier du jeu :
%2

Le jeu dessine cette face lui-même ; la partie continue.</source>
        <extracomment>%1 is a die face&apos;s file name (such as 4.BMP), %2 the game&apos;s folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Dé %1 : pas encore lancé</source>
        <extracomment>A die as a screen reader names it; %1 is its number, 1 to 5.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dé %1 : en train de rouler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dé %1 : %2, gardé, conseil : à garder</source>
        <extracomment>A die as a screen reader names it: %1 its number (1 to 5), %2 the face it shows.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dé %1 : %2, gardé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dé %1 : %2, conseil : à garder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dé %1 : %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table de jeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flèche vers « Lancer les Dés »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flèche vers « Valider avant le 3ème Lancé »</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbole de déplacement</source>
        <extracomment>The four-arrow symbol in the top strip, which does nothing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ce bouton ne fait rien : la fenêtre se déplace en faisant glisser son fond.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvre la page d&apos;aide du jeu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>À propos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvre la page « À propos » du jeu : version, crédits, licence, emplacement des scores.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer le jeu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ferme le jeu sans rien enregistrer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ouvre les statistiques de vos parties (touche T).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conseil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Montre le meilleur coup : les dés à garder et la case à remplir (touche C).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tableau des scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vos totaux passés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totaux passés du CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feuille de marque</source>
        <extracomment>The score sheet, as a screen reader names it and tells how to use it from the keyboard.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flèches pour choisir une case de la colonne MOI, Entrée pour y placer le résultat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Placez votre résultat
 en cliquant dans la
case de votre choix</source>
        <extracomment>The instruction under the score sheet, on three lines as shown (132 pixels wide).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GARDER</source>
        <extracomment>The keep mark over a kept die (&quot;keep&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Déplacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site Auteur</source>
        <extracomment>The globe&apos;s tooltip: it opens the game&apos;s own &quot;about&quot; page.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conseil : le meilleur coup (touche C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lancer les Dés</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voir le tableau des Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider avant le 3ème Lancé</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOI</source>
        <extracomment>Heads the computer&apos;s list of past totals in the history panel: the game&apos;s own word for it, &quot;you&quot; as the computer sees the player; keep it short (33 pixels).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOI</source>
        <extracomment>Heads the player&apos;s list of past totals in the history panel (&quot;me&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer le Tableau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Efface les scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cliquez sur 1 case pour valider votre résultat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible de lancer InternetExplorer.</source>
        <extracomment>The help page could not be opened: the game&apos;s own wording names the browser; say it naturally.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir la page « À propos » du jeu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About CelvariConfig</source>
        <translation>À propos de CelvariConfig</translation>
    </message>
    <message>
        <source>Editor for the settings file of the Celvari flight instrument.</source>
        <translation>Éditeur du fichier de réglages de l&apos;instrument de vol Celvari.</translation>
    </message>
    <message>
        <source>The editor keeps its own settings in:</source>
        <translation>Le programme garde ses propres réglages dans&#x202f;:</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Licence&#x202f;:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Affiche la version.</translation>
    </message>
    <message>
        <source>Prints every parameter as Key=value, in device units as a save writes them.</source>
        <translation>Affiche chaque paramètre sous la forme Key=value, dans les unités de l&apos;appareil, comme un enregistrement les écrit.</translation>
    </message>
    <message>
        <source>Prints the value of KEY in device units.</source>
        <translation>Affiche la valeur de CLÉ dans les unités de l&apos;appareil.</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>CLÉ</translation>
    </message>
    <message>
        <source>KEY=VALUE</source>
        <translation>CLÉ=VALEUR</translation>
    </message>
    <message>
        <source>Admits the expert parameter AudioFilters.</source>
        <translation>Autorise le paramètre expert AudioFilters.</translation>
    </message>
    <message>
        <source>Shows, checks and changes the settings file of a Celvari instrument. CelvariConfig takes the same options; without them it opens the editor&apos;s window, with the file if one is given.</source>
        <translation>Affiche, vérifie et modifie le fichier de réglages d&apos;un appareil Celvari. CelvariConfig accepte les mêmes options ; sans elles, il ouvre la fenêtre de l&apos;éditeur, avec le fichier s&apos;il est indiqué.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>The instrument&apos;s settings file.</source>
        <translation>Le fichier de réglages de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Give exactly one file.</source>
        <translation>Indiquez exactement un fichier.</translation>
    </message>
    <message>
        <source>Not of the form KEY=VALUE: %1</source>
        <translation>N&apos;a pas la forme CLÉ=VALEUR&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2 is not a list of eight bytes</source>
        <translation>%1&#xa0;: %2 n&apos;est pas une liste de huit octets</translation>
    </message>
    <message>
        <source>%1: %2 is not a number</source>
        <translation>%1&#xa0;: %2 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>Impossible de charger %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Unknown key: %1</source>
        <translation>Clé inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 is an expert parameter: add --expert to use it.</source>
        <translation>%1 est un paramètre expert&#xa0;: ajoutez --expert pour l&apos;utiliser.</translation>
    </message>
    <message>
        <source>Prints each value that loading the file adjusts and each line or value that a save would drop or rewrite; exit code 1 when there is one.</source>
        <translation>Affiche chaque valeur que le chargement du fichier ajuste et chaque ligne ou valeur qu&apos;un enregistrement supprimerait ou réécrirait&#x202f;; code de sortie 1 s&apos;il y en a une.</translation>
    </message>
    <message>
        <source>Sets KEY to VALUE in device units, then saves the file; names on standard error each line or value that the save drops or rewrites.</source>
        <translation>Règle CLÉ sur VALEUR dans les unités de l&apos;appareil, puis enregistre le fichier&#x202f;; nomme sur la sortie d&apos;erreur chaque ligne ou valeur que l&apos;enregistrement supprime ou réécrit.</translation>
    </message>
    <message>
        <source>Compares two files: prints each value that the instrument would read otherwise as KEY: first → second, then the keys only one file has; exit code 1 when there is one.</source>
        <translation>Compare deux fichiers&#xa0;: affiche chaque valeur que l&apos;instrument lirait autrement sous la forme KEY&#xa0;: premier → second, puis les clés qu&apos;un seul fichier contient&#x202f;; code de sortie 1 s&apos;il y en a une.</translation>
    </message>
    <message>
        <source>Give one of --dump, --check, --diff, --get and --set.</source>
        <translation>Indiquez une des options --dump, --check, --diff, --get et --set.</translation>
    </message>
    <message>
        <source>Give exactly two files to compare.</source>
        <translation>Indiquez exactement deux fichiers à comparer.</translation>
    </message>
    <message>
        <source>Cannot compare %1 and %2: %3</source>
        <translation>Impossible de comparer %1 et %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Cannot tell what a save of %1 would drop: %2</source>
        <translation>Impossible de dire ce qu&apos;un enregistrement de %1 abandonnerait&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: the text holds %2; a text may hold no control character and no byte order mark</source>
        <translation>%1&#xa0;: le texte contient %2&#x202f;; un texte ne peut contenir ni caractère de contrôle ni indicateur d&apos;ordre des octets</translation>
    </message>
</context>
<context>
    <name>ConfigDiff</name>
    <message>
        <source>not in the file</source>
        <translation>absent du fichier</translation>
    </message>
    <message>
        <source>%1 (not in the file)</source>
        <translation>%1 (absent du fichier)</translation>
    </message>
    <message>
        <source>%1: only in the first file, %2</source>
        <translation>%1&#xa0;: seulement dans le premier fichier, %2</translation>
    </message>
    <message>
        <source>%1: only in the second file, %2</source>
        <translation>%1&#xa0;: seulement dans le second fichier, %2</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>The file is no longer there; the instrument may have been removed. Nothing was written: Save As keeps your changes in another file.</source>
        <translation>Le fichier n&apos;est plus là&#x202f;; l&apos;appareil a peut-être été retiré. Rien n&apos;a été écrit&#x202f;: «&#x202f;Enregistrer sous&#x202f;» conserve vos modifications dans un autre fichier.</translation>
    </message>
</context>
<context>
    <name>ConfigFileReader</name>
    <message>
        <source>The file name is not valid UTF-8 text, so the file cannot be found under it; rename the file.</source>
        <translation>Le nom du fichier n&apos;est pas un texte UTF-8 valide, le fichier est donc introuvable sous ce nom&#x202f;; renommez le fichier.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The path is a folder, not a file.</source>
        <translation>Le chemin est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The path is not a regular file.</source>
        <translation>Le chemin n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, far more than any settings file of the instrument (at most %2 MiB are read); it was not read.</source>
        <translation>Le fichier fait %1 octets, bien plus que tout fichier de réglages de l&apos;instrument (au plus %2 Mio sont lus)&#x202f;; il n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>ConfigFileScan</name>
    <message>
        <source>The file is UTF-16 text; save it as UTF-8 text and load it again.</source>
        <translation>Le fichier est un texte UTF-16&#x202f;; enregistrez-le en texte UTF-8 et chargez-le de nouveau.</translation>
    </message>
    <message>
        <source>Line %1 opens a double quote that is not closed on that line: %2</source>
        <translation>La ligne %1 ouvre un guillemet double qui n&apos;est pas fermé sur cette ligne&#xa0;: %2</translation>
    </message>
    <message>
        <source>Line %1 ends in a backslash, which joins the next line to it: %2</source>
        <translation>La ligne %1 se termine par une barre oblique inverse, qui lui joint la ligne suivante&#xa0;: %2</translation>
    </message>
    <message>
        <source>Line %1 holds a value in Qt&apos;s binary form (@Variant), which this editor does not read: %2</source>
        <translation>La ligne %1 contient une valeur sous la forme binaire de Qt (@Variant), que ce programme ne lit pas&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ConfigNotice</name>
    <message>
        <source>%1: removed</source>
        <translation>%1&#xa0;: supprimé</translation>
    </message>
    <message>
        <source>%1: added, %2</source>
        <translation>%1&#xa0;: ajouté, %2</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1&#xa0;: %2 → %3</translation>
    </message>
    <message>
        <source>%1 (line %2) is not read: the device&apos;s key is %3</source>
        <translation>%1 (ligne %2) n&apos;est pas lu&#xa0;: la clé de l&apos;appareil est %3</translation>
    </message>
    <message>
        <source>%1 stands on lines %2: line %3 is read, the others are not</source>
        <translation>%1 figure aux lignes %2&#xa0;: la ligne %3 est lue, les autres non</translation>
    </message>
    <message>
        <source>Comment dropped: %1</source>
        <translation>Commentaire supprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Line dropped: %1</source>
        <translation>Ligne supprimée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Line rewritten: %1</source>
        <translation>Ligne réécrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>Byte order mark dropped</source>
        <translation>Indicateur d&apos;ordre des octets supprimé</translation>
    </message>
    <message>
        <source>Line ends rewritten: CR LF becomes LF</source>
        <translation>Fins de ligne réécrites&#xa0;: CR LF devient LF</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>et %n autre</numerusform>
            <numerusform>et %n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number; %3 is kept</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas un nombre&#x202f;; %3 est conservé</translation>
    </message>
    <message>
        <source>%1: the file is not UTF-8 text; its letters were read as Windows-1252</source>
        <translation>%1&#xa0;: le fichier n&apos;est pas un texte UTF-8&#x202f;; ses lettres ont été lues en Windows-1252</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text: it was read as Windows-1252 and is written as UTF-8.</source>
        <translation>Le fichier n&apos;est pas un texte UTF-8&#xa0;: il a été lu en Windows-1252 et sera écrit en UTF-8.</translation>
    </message>
    <message>
        <source>the byte order mark %1</source>
        <translation>l&apos;indicateur d&apos;ordre des octets %1</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation>le caractère de contrôle %1</translation>
    </message>
    <message>
        <source>%1: the text holds %2, which the instrument cannot be expected to read</source>
        <translation>%1&#xa0;: le texte contient %2, que l&apos;appareil risque de ne pas pouvoir lire</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Restore device defaults</source>
        <translation>Restaurer les valeurs par défaut de l&apos;appareil</translation>
    </message>
    <message>
        <source>Set every value shown on the pages to the device&apos;s default? The units stay as they are. Undo gives the values back.</source>
        <translation>Remettre chaque valeur affichée sur les pages à sa valeur par défaut de l&apos;appareil&#x202f;? Les unités restent inchangées. La commande «&#xa0;Annuler&#xa0;» du menu Édition redonne les valeurs.</translation>
    </message>
    <message>
        <source>Take settings from another file</source>
        <translation>Reprendre des réglages d&apos;un autre fichier</translation>
    </message>
    <message>
        <source>Take settings from %1</source>
        <translation>Reprise des réglages de %1</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Celvari config (CVx?????.cfg)</source>
        <translation>Configuration Celvari (CVx?????.cfg)</translation>
    </message>
    <message>
        <source>Force config (CVxforce.cfg)</source>
        <translation>Configuration forcée (CVxforce.cfg)</translation>
    </message>
    <message>
        <source>load configuration</source>
        <translation>Charger la configuration</translation>
    </message>
    <message>
        <source>Open from instrument</source>
        <translation>Ouvrir depuis l&apos;appareil</translation>
    </message>
    <message>
        <source>No instrument was found.

Connect the Celvari to the computer with its USB cable and switch it on. Its storage then appears as a drive that holds its settings file (CVx?????.cfg); wait until the computer shows the drive, then try again.</source>
        <translation>Aucun appareil n&apos;a été trouvé.

Branchez le Celvari à l&apos;ordinateur avec son câble USB et allumez-le. Sa mémoire apparaît alors comme un lecteur qui contient son fichier de réglages (CVx?????.cfg)&#x202f;; attendez que l&apos;ordinateur affiche le lecteur, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Several instrument files were found. Which one shall be opened?</source>
        <translation>Plusieurs fichiers d&apos;appareil ont été trouvés. Lequel faut-il ouvrir&#x202f;?</translation>
    </message>
    <message>
        <source>Lines not taken as they stand</source>
        <translation>Lignes non reprises telles quelles</translation>
    </message>
    <message>
        <source>Not every line of the file was taken as it stands:

%1

The pages show the values as taken; the next save writes them.</source>
        <translation>Toutes les lignes du fichier n&apos;ont pas été reprises telles quelles&#xa0;:

%1

Les pages montrent les valeurs reprises&#x202f;; le prochain enregistrement les écrit.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save configuration as</source>
        <translation>Enregistrer la configuration sous</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#x202f;?</translation>
    </message>
    <message>
        <source>Deleted by another program; Save writes the file again.</source>
        <translation>Supprimé par un autre programme&#x202f;; Enregistrer écrit à nouveau le fichier.</translation>
    </message>
    <message>
        <source>Changed by another program; the pages show the new values.</source>
        <translation>Modifié par un autre programme&#x202f;; les pages montrent les nouvelles valeurs.</translation>
    </message>
    <message>
        <source>Loaded again with the other program&apos;s values.</source>
        <translation>Rechargé avec les valeurs de l&apos;autre programme.</translation>
    </message>
    <message>
        <source>Changed by another program; your changes are kept.</source>
        <translation>Modifié par un autre programme&#x202f;; vos modifications sont conservées.</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>The file could not be written: %1.</source>
        <translation>Le fichier n&apos;a pas pu être écrit&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Le fichier ne peut pas être lu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Another program changed or deleted the file since it was read. Nothing was written.</source>
        <translation>Un autre programme a modifié ou supprimé le fichier depuis sa lecture. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Rien n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>The lock file %1 cannot be made: %2.</source>
        <translation>Le fichier de verrou %1 ne peut pas être créé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Another run of this program (process %1) is writing the file. Nothing was written.</source>
        <translation>Une autre instance de ce programme (processus %1) est en train d&apos;écrire le fichier. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Another run of this program is writing the file. Nothing was written.</source>
        <translation>Une autre instance de ce programme est en train d&apos;écrire le fichier. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The lock file&apos;s folder %1 cannot be made.</source>
        <translation>Le dossier %1 du fichier de verrou ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>FileQuestions</name>
    <message>
        <source>The file %1 in folder
%2
was deleted by another program since it was opened.

write it again, as it was opened, with your changes?</source>
        <translation>Le fichier %1 du dossier
%2
a été supprimé par un autre programme depuis son ouverture.

L&apos;écrire à nouveau, tel qu&apos;il a été ouvert, avec vos modifications&#x202f;?</translation>
    </message>
    <message>
        <source>A file with the name %1 already exists in folder
%2

replace it?</source>
        <translation>Un fichier nommé %1 existe déjà dans le dossier
%2

Le remplacer&#x202f;?</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was opened. The save keeps its changes and writes yours onto them.</source>
        <translation>Le fichier a été modifié par un autre programme depuis son ouverture. L&apos;enregistrement garde ses modifications et écrit les vôtres par-dessus.</translation>
    </message>
    <message>
        <source>File deleted</source>
        <translation>Fichier supprimé</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <source>The changes could not be determined: %1</source>
        <translation>Les modifications n&apos;ont pas pu être déterminées&#xa0;: %1</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Fichier modifié</translation>
    </message>
    <message>
        <source>You and another program both changed %1 in the file %2 since it was opened.

Which values shall the file keep?</source>
        <translation>Vous et un autre programme avez tous deux modifié %1 dans le fichier %2 depuis son ouverture.

Quelles valeurs le fichier doit-il garder&#x202f;?</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Garder les miennes</translation>
    </message>
    <message>
        <source>Keep the Other Program&apos;s</source>
        <translation>Garder celles de l&apos;autre programme</translation>
    </message>
    <message>
        <source>File changed by another program</source>
        <translation>Fichier modifié par un autre programme</translation>
    </message>
    <message>
        <source>Another program changed %1, and your changes here are not saved.

Keep editing: your changes stay, and Save asks before it replaces the other program&apos;s changes.
Reload: the pages show the file&apos;s new values; your changes are dropped.</source>
        <translation>Un autre programme a modifié %1, et vos modifications ici ne sont pas enregistrées.

Continuer la saisie&#xa0;: vos modifications restent, et Enregistrer demande avant de remplacer les modifications de l&apos;autre programme.
Recharger&#xa0;: les pages montrent les nouvelles valeurs du fichier&#x202f;; vos modifications sont abandonnées.</translation>
    </message>
    <message>
        <source>&amp;Keep editing</source>
        <translation>&amp;Continuer la saisie</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Recharger</translation>
    </message>
    <message>
        <source>Changed by the other program:</source>
        <translation>Modifié par l&apos;autre programme&#xa0;:</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>Charger la configuration</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.

%2</source>
        <translation>Le fichier %1 n&apos;a pas pu être chargé.

%2</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.

%2</source>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré.

%2</translation>
    </message>
    <message>
        <source>No value changes.</source>
        <translation>Aucune valeur modifiée.</translation>
    </message>
    <message>
        <source>This save changes:</source>
        <translation>Cet enregistrement modifie&#xa0;:</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>CelvariConfig help</source>
        <translation>Aide de CelvariConfig</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Next or previous editor</source>
        <translation>Champ suivant ou précédent</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+lettre soulignée</translation>
    </message>
    <message>
        <source>The menu, button or editor with that letter</source>
        <translation>Le menu, le bouton ou le champ portant cette lettre</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>Press the button that has the focus</source>
        <translation>Presser le bouton qui a le focus</translation>
    </message>
    <message>
        <source>Up, Down, Page Up, Page Down</source>
        <translation>Haut, Bas, Page préc., Page suiv.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Answer Cancel in a question</source>
        <translation>Répondre Annuler à une question</translation>
    </message>
    <message>
        <source>Change a number or a list choice</source>
        <translation>Changer un nombre ou le choix d&apos;une liste</translation>
    </message>
</context>
<context>
    <name>ListBinding</name>
    <message>
        <source>other value (%1)</source>
        <translation>autre valeur (%1)</translation>
    </message>
    <message>
        <source>other model (code %1)</source>
        <translation>autre modèle (code %1)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>CelvariConfig</source>
        <translation>CelvariConfig</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Device informations</source>
        <translation>Informations appareil</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Vario</source>
        <translation>Vario</translation>
    </message>
    <message>
        <source>Variometer acousitc</source>
        <translation>Acoustique du vario</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Enregistrement du vol</translation>
    </message>
    <message>
        <source>Advanced sensor settings</source>
        <translation>Capteur (avancé)</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilote</translation>
    </message>
    <message>
        <source>Max. 32 characters</source>
        <translation>32&#x202f;caractères&#x202f;max</translation>
    </message>
    <message>
        <source>Pilot Name</source>
        <translation>Nom du pilote</translation>
    </message>
    <message>
        <source>Crew Member</source>
        <translation>Équipier</translation>
    </message>
    <message>
        <source>Glider information</source>
        <translation>Aile</translation>
    </message>
    <message>
        <source>Glider Type</source>
        <translation>Type d&apos;aile</translation>
    </message>
    <message>
        <source>Max. 16 characters</source>
        <translation>16&#x202f;caractères&#x202f;max</translation>
    </message>
    <message>
        <source>Glider ID</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Meters [m]</source>
        <translation>Mètres [m]</translation>
    </message>
    <message>
        <source>Feet [Ft]</source>
        <translation>Pieds [ft]</translation>
    </message>
    <message>
        <source>Variometer</source>
        <translation>Variomètre</translation>
    </message>
    <message>
        <source>Meters per second [m/s]</source>
        <translation>Mètres par seconde [m/s]</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Kilometers per hour [km/h]</source>
        <translation>Kilomètres par heure [km/h]</translation>
    </message>
    <message>
        <source>Miles per Hour [mph]</source>
        <translation>Miles par heure [mph]</translation>
    </message>
    <message>
        <source>Knots [kts]</source>
        <translation>Nœuds [kt]</translation>
    </message>
    <message>
        <source>Meter per second [m/s]</source>
        <translation>Mètres par seconde [m/s]</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Hecto pascal [hPa]</source>
        <translation>Hectopascal [hPa]</translation>
    </message>
    <message>
        <source>inches HG [inHg]</source>
        <translation>Pouces Hg [inHg]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Format horaire</translation>
    </message>
    <message>
        <source>24 Hours</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>12 Hours</source>
        <translation>12 heures</translation>
    </message>
    <message>
        <source>Vario-Settings</source>
        <translation>Réglages du vario</translation>
    </message>
    <message>
        <source>0 - very slight (very quiet air)</source>
        <translation>0 - très faible (air très calme)</translation>
    </message>
    <message>
        <source>1 - slight</source>
        <translation>1 - faible</translation>
    </message>
    <message>
        <source>2 - strong</source>
        <translation>2 - fort</translation>
    </message>
    <message>
        <source>3 - very strong (very turbulent air)</source>
        <translation>3 - très fort (air très turbulent)</translation>
    </message>
    <message>
        <source>Variometer filter</source>
        <translation>Filtre du vario</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Acoustique</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>0 %</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>33 %</source>
        <translation>33 %</translation>
    </message>
    <message>
        <source>66 %</source>
        <translation>66 %</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Raising acoustic</source>
        <translation>Son de montée</translation>
    </message>
    <message>
        <source>[Hz]</source>
        <translation>[Hz]</translation>
    </message>
    <message>
        <source>Beep frequency</source>
        <translation>Fréquence du bip</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>low</source>
        <translation>très faible</translation>
    </message>
    <message>
        <source>little</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>more</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>très fort</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Variation tonale</translation>
    </message>
    <message>
        <source>Modulation</source>
        <translation>Modulation</translation>
    </message>
    <message>
        <source>[m/s]</source>
        <translation>[m/s]</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>Seuil du son</translation>
    </message>
    <message>
        <source>exponential</source>
        <translation>exponentiel</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>Sink acoustic / alarm</source>
        <translation>Son de descente / alarme de chute</translation>
    </message>
    <message>
        <source>Sink Alarm treshold</source>
        <translation>Seuil d&apos;alarme</translation>
    </message>
    <message>
        <source>Pre thermal</source>
        <translation>Pré-thermique</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Réglages experts</translation>
    </message>
    <message>
        <source>0x</source>
        <translation>0x</translation>
    </message>
    <message>
        <source>Audio hysteresis</source>
        <translation>Hystérésis</translation>
    </message>
    <message>
        <source>Audio tresh Fact.</source>
        <translation>Facteur de seuil</translation>
    </message>
    <message>
        <source>QNH</source>
        <translation>QNH</translation>
    </message>
    <message>
        <source>[hPa]</source>
        <translation>[hPa]</translation>
    </message>
    <message>
        <source>Dynamic model</source>
        <translation>Modèle dynamique</translation>
    </message>
    <message>
        <source>Airborne mode</source>
        <translation>Plate-forme</translation>
    </message>
    <message>
        <source>portable device</source>
        <translation>portable</translation>
    </message>
    <message>
        <source>airborne &lt; 4g</source>
        <translation>en vol &lt; 4 g</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>[h]</source>
        <translation>[h]</translation>
    </message>
    <message>
        <source>UTC offset</source>
        <translation>Décalage UTC</translation>
    </message>
    <message>
        <source>-12:00</source>
        <translation>-12:00</translation>
    </message>
    <message>
        <source>-11:00</source>
        <translation>-11:00</translation>
    </message>
    <message>
        <source>-10:00</source>
        <translation>-10:00</translation>
    </message>
    <message>
        <source>-09:30</source>
        <translation>-09:30</translation>
    </message>
    <message>
        <source>-09:00</source>
        <translation>-09:00</translation>
    </message>
    <message>
        <source>-08:00</source>
        <translation>-08:00</translation>
    </message>
    <message>
        <source>-07:00</source>
        <translation>-07:00</translation>
    </message>
    <message>
        <source>-06:00</source>
        <translation>-06:00</translation>
    </message>
    <message>
        <source>-05:00</source>
        <translation>-05:00</translation>
    </message>
    <message>
        <source>-04:30</source>
        <translation>-04:30</translation>
    </message>
    <message>
        <source>-04:00</source>
        <translation>-04:00</translation>
    </message>
    <message>
        <source>-03:30</source>
        <translation>-03:30</translation>
    </message>
    <message>
        <source>-03:00</source>
        <translation>-03:00</translation>
    </message>
    <message>
        <source>-02:00</source>
        <translation>-02:00</translation>
    </message>
    <message>
        <source>-01:00</source>
        <translation>-01:00</translation>
    </message>
    <message>
        <source> 00:00</source>
        <translation> 00:00</translation>
    </message>
    <message>
        <source>+01:00</source>
        <translation>+01:00</translation>
    </message>
    <message>
        <source>+02:00</source>
        <translation>+02:00</translation>
    </message>
    <message>
        <source>+03:00</source>
        <translation>+03:00</translation>
    </message>
    <message>
        <source>+03:30</source>
        <translation>+03:30</translation>
    </message>
    <message>
        <source>+04:00</source>
        <translation>+04:00</translation>
    </message>
    <message>
        <source>+04:30</source>
        <translation>+04:30</translation>
    </message>
    <message>
        <source>+05:00</source>
        <translation>+05:00</translation>
    </message>
    <message>
        <source>+05:30</source>
        <translation>+05:30</translation>
    </message>
    <message>
        <source>+05:45</source>
        <translation>+05:45</translation>
    </message>
    <message>
        <source>+06:00</source>
        <translation>+06:00</translation>
    </message>
    <message>
        <source>+06:30</source>
        <translation>+06:30</translation>
    </message>
    <message>
        <source>+07:00</source>
        <translation>+07:00</translation>
    </message>
    <message>
        <source>+08:00</source>
        <translation>+08:00</translation>
    </message>
    <message>
        <source>+08:45</source>
        <translation>+08:45</translation>
    </message>
    <message>
        <source>+09:00</source>
        <translation>+09:00</translation>
    </message>
    <message>
        <source>+09:30</source>
        <translation>+09:30</translation>
    </message>
    <message>
        <source>+10:00</source>
        <translation>+10:00</translation>
    </message>
    <message>
        <source>+10:30</source>
        <translation>+10:30</translation>
    </message>
    <message>
        <source>+11:00</source>
        <translation>+11:00</translation>
    </message>
    <message>
        <source>+11:30</source>
        <translation>+11:30</translation>
    </message>
    <message>
        <source>+12:00</source>
        <translation>+12:00</translation>
    </message>
    <message>
        <source>+12:45</source>
        <translation>+12:45</translation>
    </message>
    <message>
        <source>+13:00</source>
        <translation>+13:00</translation>
    </message>
    <message>
        <source>+14:00</source>
        <translation>+14:00</translation>
    </message>
    <message>
        <source>Expert settings</source>
        <translation>Réglages experts</translation>
    </message>
    <message>
        <source>min CNO</source>
        <translation>CNO min.</translation>
    </message>
    <message>
        <source>max SVs</source>
        <translation>Satellites max.</translation>
    </message>
    <message>
        <source>Init fix 3D</source>
        <translation>Premier fix 3D</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>min SVs</source>
        <translation>Satellites min.</translation>
    </message>
    <message>
        <source>Static hold tresh.</source>
        <translation>Seuil static hold</translation>
    </message>
    <message>
        <source>min elevation</source>
        <translation>Élévation min.</translation>
    </message>
    <message>
        <source>Logging interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Logging start</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>0 - manual</source>
        <translation>0 - manuel</translation>
    </message>
    <message>
        <source>1 - always</source>
        <translation>1 - toujours</translation>
    </message>
    <message>
        <source>A - automatic</source>
        <translation>A - automatique</translation>
    </message>
    <message>
        <source>start / stop conditions automatic logging</source>
        <translation>Conditions de début / fin de l&apos;enregistrement automatique</translation>
    </message>
    <message>
        <source>Speed auto start</source>
        <translation>Début vitesse</translation>
    </message>
    <message>
        <source>[km/h]</source>
        <translation>[km/h]</translation>
    </message>
    <message>
        <source>Speed auto stop</source>
        <translation>Fin vitesse</translation>
    </message>
    <message>
        <source>Vario auto start</source>
        <translation>Début vario</translation>
    </message>
    <message>
        <source>Vario auto stop</source>
        <translation>Fin vario</translation>
    </message>
    <message>
        <source>Alti diff auto start</source>
        <translation>Début dénivelé</translation>
    </message>
    <message>
        <source>[m]</source>
        <translation>[m]</translation>
    </message>
    <message>
        <source>Alti diff auto stop</source>
        <translation>Fin dénivelé</translation>
    </message>
    <message>
        <source>Pressure sensor</source>
        <translation>Capteur de pression</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Load configuration from a file</source>
        <translation>Charger la configuration depuis un fichier</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save configuration to a file</source>
        <translation>Enregistrer la configuration dans un fichier</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Change the language to English</source>
        <translation>Passer l&apos;interface en anglais</translation>
    </message>
    <message>
        <source>Die Sprache auf deutsch umstellen</source>
        <translation>Passer l&apos;interface en allemand</translation>
    </message>
    <message>
        <source>Audio hysteresis B0</source>
        <translation>Hystérésis audio B0</translation>
    </message>
    <message>
        <source>Audio tresh Fact. B3</source>
        <translation>Facteur de seuil audio B3</translation>
    </message>
    <message>
        <source>Audio tresh Fact. B0</source>
        <translation>Facteur de seuil audio B0</translation>
    </message>
    <message>
        <source>Audio hysteresis B3</source>
        <translation>Hystérésis audio B3</translation>
    </message>
    <message>
        <source>Audio hysteresis B2</source>
        <translation>Hystérésis audio B2</translation>
    </message>
    <message>
        <source>Audio hysteresis B1</source>
        <translation>Hystérésis audio B1</translation>
    </message>
    <message>
        <source>Audio tresh Fact. B2</source>
        <translation>Facteur de seuil audio B2</translation>
    </message>
    <message>
        <source>Audio tresh Fact. B1</source>
        <translation>Facteur de seuil audio B1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Open from &amp;instrument</source>
        <translation>Ouvrir depuis l&apos;&amp;appareil</translation>
    </message>
    <message>
        <source>Open the settings file of the connected instrument</source>
        <translation>Ouvrir le fichier de réglages de l&apos;appareil connecté</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save configuration to another file</source>
        <translation>Enregistrer la configuration dans un autre fichier</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Restore device &amp;defaults...</source>
        <translation>Restaurer les valeurs par &amp;défaut de l&apos;appareil...</translation>
    </message>
    <message>
        <source>Set the values of the pages to the device&apos;s defaults</source>
        <translation>Restaurer les valeurs par défaut de l&apos;appareil sur les pages</translation>
    </message>
    <message>
        <source>Altitude unit</source>
        <translation>Unité d&apos;altitude</translation>
    </message>
    <message>
        <source>Vertical speed unit</source>
        <translation>Unité de vitesse verticale</translation>
    </message>
    <message>
        <source>Feet per minute [ft/min]</source>
        <translation>Pieds par minute [ft/min]</translation>
    </message>
    <message>
        <source>Speed unit</source>
        <translation>Unité de vitesse</translation>
    </message>
    <message>
        <source>Pressure unit</source>
        <translation>Unité de pression</translation>
    </message>
    <message>
        <source>Climb tone enabled</source>
        <translation>Son de montée activé</translation>
    </message>
    <message>
        <source>Climb tone modulation</source>
        <translation>Modulation du son de montée</translation>
    </message>
    <message>
        <source>Climb tone pitch</source>
        <translation>Variation tonale du son de montée</translation>
    </message>
    <message>
        <source>Climb tone starting point</source>
        <translation>Seuil du son de montée</translation>
    </message>
    <message>
        <source>Climb tone beep frequency</source>
        <translation>Fréquence du bip de montée</translation>
    </message>
    <message>
        <source>Climb tone modulation mode</source>
        <translation>Mode de modulation du son de montée</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Sink tone starting point</source>
        <translation>Seuil du son de descente</translation>
    </message>
    <message>
        <source>Sink tone beep frequency</source>
        <translation>Fréquence du bip de descente</translation>
    </message>
    <message>
        <source>Sink alarm enabled</source>
        <translation>Alarme de chute activée</translation>
    </message>
    <message>
        <source>Pre thermal threshold</source>
        <translation>Seuil du son pré-thermique</translation>
    </message>
    <message>
        <source>Pre thermal tone enabled</source>
        <translation>Son pré-thermique activé</translation>
    </message>
    <message>
        <source>QNH</source>
        <comment>group title</comment>
        <translation>Calage altimétrique</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;Deutsch</translation>
    </message>
    <message>
        <source>&amp;Français</source>
        <translation>&amp;Français</translation>
    </message>
    <message>
        <source>&amp;Next page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>Ctrl+PgDown</source>
        <translation>Ctrl+PgDown</translation>
    </message>
    <message>
        <source>&amp;Previous page</source>
        <translation>Page &amp;précédente</translation>
    </message>
    <message>
        <source>Ctrl+PgUp</source>
        <translation>Ctrl+PgUp</translation>
    </message>
    <message>
        <source>Pressure sensor offset</source>
        <translation>Décalage du capteur de pression</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Fichiers récents</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Rétablir la dernière modification annulée</translation>
    </message>
    <message>
        <source>CelvariConfig &amp;help</source>
        <translation>&amp;Aide de CelvariConfig</translation>
    </message>
    <message>
        <source>How the editor works, and its keys</source>
        <translation>Comment fonctionne le programme, et ses touches</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;About CelvariConfig</source>
        <translation>À &amp;propos de CelvariConfig</translation>
    </message>
    <message>
        <source>Version, licence and where the editor keeps its settings</source>
        <translation>Version, licence et endroit où le programme garde ses réglages</translation>
    </message>
    <message>
        <source>&amp;Take settings from another file...</source>
        <translation>&amp;Reprendre des réglages d&apos;un autre fichier...</translation>
    </message>
    <message>
        <source>Take chosen pages of settings from another settings file, such as a friend&apos;s sound settings</source>
        <translation>Reprendre certaines pages de réglages d&apos;un autre fichier de réglages, par exemple les réglages sonores d&apos;un ami</translation>
    </message>
</context>
<context>
    <name>MessageBoxMnemonics</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>PageNavigation</name>
    <message>
        <source>potentially dangerous settings</source>
        <translation>Réglages potentiellement dangereux</translation>
    </message>
    <message>
        <source>Changing any settings on this page might be dangerous.

You should consult the user manual of the Celvari, and be absolutely sure what you do, by changing any of this values.</source>
        <translation>Modifier les réglages de cette page peut être dangereux.

Consultez le manuel d&apos;utilisation du Celvari et ne modifiez ces valeurs que si vous êtes absolument sûr de ce que vous faites.</translation>
    </message>
</context>
<context>
    <name>SafeCommit</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The folder of the file is gone; the device may have been removed. Nothing was written.</source>
        <translation>Le dossier du fichier a disparu&#x202f;; l&apos;appareil a peut-être été débranché. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The path is a folder, not a file.</source>
        <translation>Le chemin est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The path is not a regular file.</source>
        <translation>Le chemin n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>The file could not be written: %1. A save writes a temporary file beside it whose name is %2 bytes longer; give the file a shorter name.</source>
        <translation>Le fichier n&apos;a pas pu être écrit&#xa0;: %1. L&apos;enregistrement écrit à côté un fichier temporaire dont le nom a %2 octets de plus&#x202f;; donnez au fichier un nom plus court.</translation>
    </message>
    <message>
        <source>The file belongs to %1 (group %2); after this save it belongs to you.</source>
        <translation>Le fichier appartient à %1 (groupe %2)&#x202f;; après cet enregistrement, il vous appartiendra.</translation>
    </message>
    <message>
        <source>The file may not have reached the storage: %1.</source>
        <translation>Le fichier n&apos;a peut-être pas atteint la mémoire&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file has another name (a hard link), %1 in all; the other names keep the old content, since a save puts a new file in the file&apos;s place.</source>
        <translation>Le fichier a un autre nom (un lien physique), %1 en tout&#x202f;; les autres noms gardent l&apos;ancien contenu, car l&apos;enregistrement met un nouveau fichier à la place du fichier.</translation>
    </message>
</context>
<context>
    <name>SavePlan</name>
    <message>
        <source>QSettings could not write it</source>
        <translation>QSettings n&apos;a pas pu l&apos;écrire</translation>
    </message>
    <message>
        <source>The new file %1 reads back otherwise than it was written.</source>
        <translation>Le nouveau fichier %1 ne se relit pas comme il a été écrit.</translation>
    </message>
    <message>
        <source>it ends inside a line</source>
        <translation>elle se termine au milieu d&apos;une ligne</translation>
    </message>
    <message>
        <source>The key %1 cannot be written back as the file states it, so the file cannot be saved as it stands. Nothing was written.</source>
        <translation>La clé %1 ne peut pas être réécrite telle que le fichier l&apos;indique&#xa0;; le fichier ne peut donc pas être enregistré tel quel. Rien n&apos;a été écrit.</translation>
    </message>
</context>
<context>
    <name>ScratchCopy</name>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 n&apos;est pas un dossier à vous seul</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 ne peut pas être écrit</translation>
    </message>
    <message>
        <source>No folder for temporary files can be used (%1).</source>
        <translation>Aucun dossier pour les fichiers temporaires n&apos;est utilisable (%1).</translation>
    </message>
    <message>
        <source>The temporary copy in %1 could not be written whole: %2.</source>
        <translation>La copie temporaire dans %1 n&apos;a pas pu être écrite entièrement&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>TakeSettingsDialog</name>
    <message>
        <source>Take settings from another file</source>
        <translation>Reprendre des réglages d&apos;un autre fichier</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1&#xa0;: %2 → %3</translation>
    </message>
    <message>
        <source>%1: %2, kept: not in the file</source>
        <translation>%1&#xa0;: %2, conservé&#xa0;: absent du fichier</translation>
    </message>
    <message>
        <source>What the settings of %1 would change on the pages, in the units shown. The ticked groups are taken; the file is written only when you save.</source>
        <translation>Ce que les réglages de %1 changeraient sur les pages, dans les unités affichées. Les groupes cochés sont repris&#x202f;; le fichier n&apos;est écrit qu&apos;à l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>same</source>
        <translation>identique</translation>
    </message>
    <message>
        <source>Not every line of the file is taken as it stands:</source>
        <translation>Toutes les lignes du fichier ne sont pas reprises telles quelles&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Take ticked settings</source>
        <translation>&amp;Reprendre les réglages cochés</translation>
    </message>
</context>
<context>
    <name>UnitConversion</name>
    <message>
        <source>[m]</source>
        <translation>[m]</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>[ft]</source>
        <translation>[ft]</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>[m/s]</source>
        <translation>[m/s]</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>[ft/min]</source>
        <translation>[ft/min]</translation>
    </message>
    <message>
        <source>ft/min</source>
        <translation>ft/min</translation>
    </message>
    <message>
        <source>[km/h]</source>
        <translation>[km/h]</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>[mph]</source>
        <translation>[mph]</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>[kts]</source>
        <translation>[kt]</translation>
    </message>
    <message>
        <source>kts</source>
        <translation>kt</translation>
    </message>
    <message>
        <source>[hPa]</source>
        <translation>[hPa]</translation>
    </message>
    <message>
        <source>hPa</source>
        <translation>hPa</translation>
    </message>
    <message>
        <source>[inHg]</source>
        <translation>[inHg]</translation>
    </message>
    <message>
        <source>inHg</source>
        <translation>inHg</translation>
    </message>
</context>
<context>
    <name>ValueToolTip</name>
    <message>
        <source>Name of the pilot, kept by the device.</source>
        <translation>Nom du pilote, conservé par l&apos;appareil.</translation>
    </message>
    <message>
        <source>Name of the crew member, kept by the device.</source>
        <translation>Nom de l&apos;équipier, conservé par l&apos;appareil.</translation>
    </message>
    <message>
        <source>Type of the glider, kept by the device.</source>
        <translation>Type d&apos;aile, conservé par l&apos;appareil.</translation>
    </message>
    <message>
        <source>Identification of the glider, kept by the device.</source>
        <translation>Identifiant de l&apos;aile, conservé par l&apos;appareil.</translation>
    </message>
    <message>
        <source>Unit of altitude of the device; the altitude differences of automatic logging are shown in it here.</source>
        <translation>Unité d&apos;altitude de l&apos;appareil&#x202f;; les dénivelés de l&apos;enregistrement automatique sont affichés ici dans cette unité.</translation>
    </message>
    <message>
        <source>Unit of pressure of the device; QNH and the pressure sensor offset are shown in it here.</source>
        <translation>Unité de pression de l&apos;appareil&#x202f;; le QNH et le décalage du capteur de pression sont affichés ici dans cette unité.</translation>
    </message>
    <message>
        <source>Unit of speed of the device; the speeds of automatic logging are shown in it here.</source>
        <translation>Unité de vitesse de l&apos;appareil&#x202f;; les vitesses de l&apos;enregistrement automatique sont affichées ici dans cette unité.</translation>
    </message>
    <message>
        <source>Time format of the device: 24 or 12 hours.</source>
        <translation>Format horaire de l&apos;appareil&#xa0;: 24 ou 12 heures.</translation>
    </message>
    <message>
        <source>Unit of vertical speed of the device; the climb and sink values are shown in it here.</source>
        <translation>Unité de vitesse verticale de l&apos;appareil&#x202f;; les valeurs de montée et de chute sont affichées ici dans cette unité.</translation>
    </message>
    <message>
        <source>How strongly the variometer is filtered: slight for quiet air, strong for turbulent air.</source>
        <translation>Filtrage du vario&#xa0;: faible pour un air calme, fort pour un air turbulent.</translation>
    </message>
    <message>
        <source>Volume of the acoustic signals.</source>
        <translation>Volume des signaux sonores.</translation>
    </message>
    <message>
        <source>Climb rate at which the climb tone starts.</source>
        <translation>Taux de montée à partir duquel le son de montée démarre.</translation>
    </message>
    <message>
        <source>Beep frequency of the climb tone.</source>
        <translation>Fréquence du bip de montée.</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Modulation of the climb tone.</source>
        <translation>Modulation du son de montée.</translation>
    </message>
    <message>
        <source>Pitch of the climb tone.</source>
        <translation>Variation tonale du son de montée.</translation>
    </message>
    <message>
        <source>Whether the climb tone is modulated exponentially or linearly.</source>
        <translation>Indique si le son de montée est modulé de façon exponentielle ou linéaire.</translation>
    </message>
    <message>
        <source>Switches the climb tone on.</source>
        <translation>Active le son de montée.</translation>
    </message>
    <message>
        <source>Sink rate at which the sink tone starts.</source>
        <translation>Taux de chute à partir duquel le son de descente démarre.</translation>
    </message>
    <message>
        <source>Beep frequency of the sink tone.</source>
        <translation>Fréquence du bip de descente.</translation>
    </message>
    <message>
        <source>Sink rate at which the sink alarm sounds.</source>
        <translation>Taux de chute à partir duquel l&apos;alarme de chute retentit.</translation>
    </message>
    <message>
        <source>Switches the sink alarm on.</source>
        <translation>Active l&apos;alarme de chute.</translation>
    </message>
    <message>
        <source>Vertical speed at which the pre-thermal tone starts.</source>
        <translation>Vitesse verticale à partir de laquelle le son pré-thermique démarre.</translation>
    </message>
    <message>
        <source>Switches the pre-thermal tone on.</source>
        <translation>Active le son pré-thermique.</translation>
    </message>
    <message>
        <source>Byte B0 of the audio hysteresis (expert setting).</source>
        <translation>Octet B0 de l&apos;hystérésis audio (réglage expert).</translation>
    </message>
    <message>
        <source>Two hexadecimal digits, 00 to ef.</source>
        <translation>Deux chiffres hexadécimaux, de 00 à ef.</translation>
    </message>
    <message>
        <source>Byte B1 of the audio hysteresis (expert setting).</source>
        <translation>Octet B1 de l&apos;hystérésis audio (réglage expert).</translation>
    </message>
    <message>
        <source>Two hexadecimal digits, 00 to ff.</source>
        <translation>Deux chiffres hexadécimaux, de 00 à ff.</translation>
    </message>
    <message>
        <source>Byte B2 of the audio hysteresis (expert setting).</source>
        <translation>Octet B2 de l&apos;hystérésis audio (réglage expert).</translation>
    </message>
    <message>
        <source>Byte B3 of the audio hysteresis (expert setting).</source>
        <translation>Octet B3 de l&apos;hystérésis audio (réglage expert).</translation>
    </message>
    <message>
        <source>Byte B0 of the audio threshold factor (expert setting).</source>
        <translation>Octet B0 du facteur de seuil audio (réglage expert).</translation>
    </message>
    <message>
        <source>Byte B1 of the audio threshold factor (expert setting).</source>
        <translation>Octet B1 du facteur de seuil audio (réglage expert).</translation>
    </message>
    <message>
        <source>Byte B2 of the audio threshold factor (expert setting).</source>
        <translation>Octet B2 du facteur de seuil audio (réglage expert).</translation>
    </message>
    <message>
        <source>Byte B3 of the audio threshold factor (expert setting).</source>
        <translation>Octet B3 du facteur de seuil audio (réglage expert).</translation>
    </message>
    <message>
        <source>Offset of the pressure sensor.</source>
        <translation>Décalage du capteur de pression.</translation>
    </message>
    <message>
        <source>Reference pressure (QNH) of the altimeter.</source>
        <translation>Calage QNH de l&apos;altimètre.</translation>
    </message>
    <message>
        <source>Logging interval of the flight logger.</source>
        <translation>Intervalle d&apos;enregistrement de l&apos;enregistreur de vol.</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>How the flight logger starts: by hand, always, or automatically on the start and stop conditions.</source>
        <translation>Démarrage de l&apos;enregistreur de vol&#xa0;: manuel, toujours, ou automatique selon les conditions de début et de fin.</translation>
    </message>
    <message>
        <source>Speed condition for the automatic start of logging.</source>
        <translation>Vitesse à partir de laquelle l&apos;enregistrement automatique démarre.</translation>
    </message>
    <message>
        <source>Speed condition for the automatic stop of logging.</source>
        <translation>Vitesse en dessous de laquelle l&apos;enregistrement automatique s&apos;arrête.</translation>
    </message>
    <message>
        <source>Vertical speed condition for the automatic start of logging.</source>
        <translation>Vitesse verticale (vario) à partir de laquelle l&apos;enregistrement automatique démarre.</translation>
    </message>
    <message>
        <source>Vertical speed condition for the automatic stop of logging.</source>
        <translation>Vitesse verticale (vario) en dessous de laquelle l&apos;enregistrement automatique s&apos;arrête.</translation>
    </message>
    <message>
        <source>Altitude difference condition for the automatic start of logging.</source>
        <translation>Dénivelé à partir duquel l&apos;enregistrement automatique démarre.</translation>
    </message>
    <message>
        <source>Altitude difference condition for the automatic stop of logging.</source>
        <translation>Dénivelé en dessous duquel l&apos;enregistrement automatique s&apos;arrête.</translation>
    </message>
    <message>
        <source>Time zone of the device, as its offset from UTC.</source>
        <translation>Fuseau horaire de l&apos;appareil, en décalage par rapport à l&apos;UTC.</translation>
    </message>
    <message>
        <source>Whether the GPS receiver needs a 3D fix at start (expert setting).</source>
        <translation>Indique si le premier fix du récepteur GPS doit être un fix 3D (réglage expert).</translation>
    </message>
    <message>
        <source>Minimum CNO of a satellite for the GPS receiver (expert setting).</source>
        <translation>CNO minimal d&apos;un satellite pour le récepteur GPS (réglage expert).</translation>
    </message>
    <message>
        <source>Minimum number of satellites (SVs) for the GPS receiver (expert setting).</source>
        <translation>Nombre minimal de satellites (SV) pour le récepteur GPS (réglage expert).</translation>
    </message>
    <message>
        <source>Maximum number of satellites (SVs) for the GPS receiver (expert setting).</source>
        <translation>Nombre maximal de satellites (SV) pour le récepteur GPS (réglage expert).</translation>
    </message>
    <message>
        <source>Static hold threshold of the GPS receiver (expert setting).</source>
        <translation>Seuil static hold du récepteur GPS (réglage expert).</translation>
    </message>
    <message>
        <source>Dynamic model of the GPS receiver: portable device (code 0) or airborne up to 4 g (code 8).</source>
        <translation>Modèle dynamique du récepteur GPS&#xa0;: portable (code 0) ou en vol jusqu&apos;à 4 g (code 8).</translation>
    </message>
    <message>
        <source>Minimum elevation of a satellite for the GPS receiver (expert setting).</source>
        <translation>Élévation minimale d&apos;un satellite pour le récepteur GPS (réglage expert).</translation>
    </message>
    <message>
        <source>Stored as %1 cm (%2 m, %3 ft).</source>
        <translation>Valeur stockée&#xa0;: %1 cm (%2 m, %3 ft).</translation>
    </message>
    <message>
        <source>Stored as %1 cm/s (%2 m/s, %3 ft/min).</source>
        <translation>Valeur stockée&#xa0;: %1 cm/s (%2 m/s, %3 ft/min).</translation>
    </message>
    <message>
        <source>Stored as %1 cm/s (%2 km/h, %3 mph, %4 kts, %5 m/s).</source>
        <translation>Valeur stockée&#xa0;: %1 cm/s (%2 km/h, %3 mph, %4 kt, %5 m/s).</translation>
    </message>
    <message>
        <source>Stored as %1 Pa (%2 hPa, %3 inHg).</source>
        <translation>Valeur stockée&#xa0;: %1 Pa (%2 hPa, %3 inHg).</translation>
    </message>
    <message>
        <source>Stored as %1 thousandths of a hPa (%2 hPa, %3 inHg).</source>
        <translation>Valeur stockée&#xa0;: %1 millièmes de hPa (%2 hPa, %3 inHg).</translation>
    </message>
    <message>
        <source>Range: %1 to %2.</source>
        <translation>Plage&#xa0;: de %1 à %2.</translation>
    </message>
    <message>
        <source>Range: %1 to %2 %3.</source>
        <translation>Plage&#xa0;: de %1 à %2 %3.</translation>
    </message>
    <message>
        <source>Device default: empty.</source>
        <translation>Valeur par défaut de l&apos;appareil&#xa0;: vide.</translation>
    </message>
    <message>
        <source>Device default: %1.</source>
        <translation>Valeur par défaut de l&apos;appareil&#xa0;: %1.</translation>
    </message>
    <message>
        <source>At most %1 characters.</source>
        <translation>%1 caractères au maximum.</translation>
    </message>
    <message>
        <source>Stored as %1, which the list does not offer; unless you choose an item, the file keeps %1.</source>
        <translation>Valeur stockée&#xa0;: %1, absente de la liste&#x202f;; tant que vous ne choisissez pas d&apos;élément, le fichier conserve %1.</translation>
    </message>
    <message>
        <source>The editor shows it rounded to %1 %2; unless you change it, the file keeps the stored value.</source>
        <translation>L&apos;éditeur affiche la valeur arrondie à %1 %2&#x202f;; tant que vous ne la modifiez pas, le fichier conserve la valeur stockée.</translation>
    </message>
    <message>
        <source>Stored as %1 s (%2 h).</source>
        <translation>Valeur stockée&#xa0;: %1 s (%2 h).</translation>
    </message>
    <message>
        <source>Stored as %1 s, an offset the list does not offer; the list shows %2 h, and unless you choose an offset the file keeps %1 s.</source>
        <translation>Valeur stockée&#xa0;: %1 s, un décalage absent de la liste&#x202f;; la liste affiche %2 h et, tant que vous ne choisissez pas de décalage, le fichier conserve %1 s.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
</context>
</TS>

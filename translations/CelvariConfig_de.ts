<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About CelvariConfig</source>
        <translation>Über CelvariConfig</translation>
    </message>
    <message>
        <source>Editor for the settings file of the Celvari flight instrument.</source>
        <translation>Editor für die Einstellungsdatei des Fluginstruments Celvari.</translation>
    </message>
    <message>
        <source>The editor keeps its own settings in:</source>
        <translation>Das Programm legt seine eigenen Einstellungen ab in:</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>Lizenz:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>Prints every parameter as Key=value, in device units as a save writes them.</source>
        <translation>Gibt jeden Parameter als SCHLÜSSEL=Wert aus, in den Einheiten des Geräts, wie das Speichern sie schreibt.</translation>
    </message>
    <message>
        <source>Prints the value of KEY in device units.</source>
        <translation>Gibt den Wert von SCHLÜSSEL in den Einheiten des Geräts aus.</translation>
    </message>
    <message>
        <source>KEY</source>
        <translation>SCHLÜSSEL</translation>
    </message>
    <message>
        <source>KEY=VALUE</source>
        <translation>SCHLÜSSEL=WERT</translation>
    </message>
    <message>
        <source>Admits the expert parameter AudioFilters.</source>
        <translation>Lässt den Expertenparameter AudioFilters zu.</translation>
    </message>
    <message>
        <source>Shows, checks and changes the settings file of a Celvari instrument. CelvariConfig takes the same options; without them it opens the editor&apos;s window, with the file if one is given.</source>
        <translation>Zeigt, prüft und ändert die Einstellungsdatei eines Celvari-Geräts. CelvariConfig nimmt dieselben Optionen an; ohne sie öffnet es das Fenster des Editors, mit der Datei, falls eine angegeben ist.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>The instrument&apos;s settings file.</source>
        <translation>Die Einstellungsdatei des Geräts.</translation>
    </message>
    <message>
        <source>Give exactly one file.</source>
        <translation>Geben Sie genau eine Datei an.</translation>
    </message>
    <message>
        <source>Not of the form KEY=VALUE: %1</source>
        <translation>Nicht in der Form SCHLÜSSEL=WERT: %1</translation>
    </message>
    <message>
        <source>%1: %2 is not a list of eight bytes</source>
        <translation>%1: %2 ist keine Liste von acht Bytes</translation>
    </message>
    <message>
        <source>%1: %2 is not a number</source>
        <translation>%1: %2 ist keine Zahl</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>%1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>Unknown key: %1</source>
        <translation>Unbekannter Schlüssel: %1</translation>
    </message>
    <message>
        <source>%1 is an expert parameter: add --expert to use it.</source>
        <translation>%1 ist ein Expertenparameter: Fügen Sie --expert hinzu, um ihn zu verwenden.</translation>
    </message>
    <message>
        <source>Prints each value that loading the file adjusts and each line or value that a save would drop or rewrite; exit code 1 when there is one.</source>
        <translation>Gibt jeden Wert aus, den das Laden der Datei anpasst, und jede Zeile oder jeden Wert, den ein Speichern entfernen oder umschreiben würde; Rückgabewert 1, wenn es einen gibt.</translation>
    </message>
    <message>
        <source>Sets KEY to VALUE in device units, then saves the file; names on standard error each line or value that the save drops or rewrites.</source>
        <translation>Setzt SCHLÜSSEL auf WERT in Geräteeinheiten und speichert dann die Datei; nennt auf der Standardfehlerausgabe jede Zeile oder jeden Wert, den das Speichern entfernt oder umschreibt.</translation>
    </message>
    <message>
        <source>Compares two files: prints each value that the instrument would read otherwise as KEY: first → second, then the keys only one file has; exit code 1 when there is one.</source>
        <translation>Vergleicht zwei Dateien: gibt jeden Wert, den das Gerät anders lesen würde, als KEY: erste → zweite aus, dann die Schlüssel, die nur eine Datei hat; Rückgabewert 1, wenn es einen gibt.</translation>
    </message>
    <message>
        <source>Give one of --dump, --check, --diff, --get and --set.</source>
        <translation>Geben Sie eine der Optionen --dump, --check, --diff, --get und --set an.</translation>
    </message>
    <message>
        <source>Give exactly two files to compare.</source>
        <translation>Geben Sie genau zwei Dateien zum Vergleichen an.</translation>
    </message>
    <message>
        <source>Cannot compare %1 and %2: %3</source>
        <translation>%1 und %2 können nicht verglichen werden: %3</translation>
    </message>
    <message>
        <source>Cannot tell what a save of %1 would drop: %2</source>
        <translation>Es lässt sich nicht sagen, was ein Speichern von %1 verwerfen würde: %2</translation>
    </message>
    <message>
        <source>%1: the text holds %2; a text may hold no control character and no byte order mark</source>
        <translation>%1: Der Text enthält %2; ein Text darf kein Steuerzeichen und keine Byte-Order-Mark enthalten</translation>
    </message>
</context>
<context>
    <name>ConfigDiff</name>
    <message>
        <source>not in the file</source>
        <translation>nicht in der Datei</translation>
    </message>
    <message>
        <source>%1 (not in the file)</source>
        <translation>%1 (nicht in der Datei)</translation>
    </message>
    <message>
        <source>%1: only in the first file, %2</source>
        <translation>%1: nur in der ersten Datei, %2</translation>
    </message>
    <message>
        <source>%1: only in the second file, %2</source>
        <translation>%1: nur in der zweiten Datei, %2</translation>
    </message>
</context>
<context>
    <name>ConfigFile</name>
    <message>
        <source>The file is no longer there; the instrument may have been removed. Nothing was written: Save As keeps your changes in another file.</source>
        <translation>Die Datei ist nicht mehr da; das Gerät wurde vielleicht entfernt. Es wurde nichts geschrieben: „Speichern unter“ bewahrt Ihre Änderungen in einer anderen Datei.</translation>
    </message>
</context>
<context>
    <name>ConfigFileReader</name>
    <message>
        <source>The file name is not valid UTF-8 text, so the file cannot be found under it; rename the file.</source>
        <translation>Der Dateiname ist kein gültiger UTF-8-Text, daher ist die Datei unter ihm nicht zu finden; benennen Sie die Datei um.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The path is a folder, not a file.</source>
        <translation>Der Pfad ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The path is not a regular file.</source>
        <translation>Der Pfad ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, far more than any settings file of the instrument (at most %2 MiB are read); it was not read.</source>
        <translation>Die Datei ist %1 Bytes lang, weit mehr als jede Einstellungsdatei des Instruments (gelesen werden höchstens %2 MiB); sie wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ConfigFileScan</name>
    <message>
        <source>The file is UTF-16 text; save it as UTF-8 text and load it again.</source>
        <translation>Die Datei ist UTF-16-Text; speichern Sie sie als UTF-8-Text und laden Sie sie erneut.</translation>
    </message>
    <message>
        <source>Line %1 opens a double quote that is not closed on that line: %2</source>
        <translation>Zeile %1 öffnet ein doppeltes Anführungszeichen, das in dieser Zeile nicht geschlossen wird: %2</translation>
    </message>
    <message>
        <source>Line %1 ends in a backslash, which joins the next line to it: %2</source>
        <translation>Zeile %1 endet mit einem Backslash, der die nächste Zeile an sie anhängt: %2</translation>
    </message>
    <message>
        <source>Line %1 holds a value in Qt&apos;s binary form (@Variant), which this editor does not read: %2</source>
        <translation>Zeile %1 enthält einen Wert in der Binärform von Qt (@Variant), die dieses Programm nicht liest: %2</translation>
    </message>
</context>
<context>
    <name>ConfigNotice</name>
    <message>
        <source>%1: removed</source>
        <translation>%1: entfernt</translation>
    </message>
    <message>
        <source>%1: added, %2</source>
        <translation>%1: hinzugefügt, %2</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1 (line %2) is not read: the device&apos;s key is %3</source>
        <translation>%1 (Zeile %2) wird nicht gelesen: Der Schlüssel des Geräts ist %3</translation>
    </message>
    <message>
        <source>%1 stands on lines %2: line %3 is read, the others are not</source>
        <translation>%1 steht in den Zeilen %2: Zeile %3 wird gelesen, die anderen nicht</translation>
    </message>
    <message>
        <source>Comment dropped: %1</source>
        <translation>Kommentar entfernt: %1</translation>
    </message>
    <message>
        <source>Line dropped: %1</source>
        <translation>Zeile entfernt: %1</translation>
    </message>
    <message>
        <source>Line rewritten: %1</source>
        <translation>Zeile umgeschrieben: %1</translation>
    </message>
    <message>
        <source>Byte order mark dropped</source>
        <translation>Byte-Order-Mark entfernt</translation>
    </message>
    <message>
        <source>Line ends rewritten: CR LF becomes LF</source>
        <translation>Zeilenenden umgeschrieben: aus CR LF wird LF</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number; %3 is kept</source>
        <translation>%1: „%2“ ist keine Zahl; %3 bleibt</translation>
    </message>
    <message>
        <source>%1: the file is not UTF-8 text; its letters were read as Windows-1252</source>
        <translation>%1: Die Datei ist kein UTF-8-Text; ihre Buchstaben wurden als Windows-1252 gelesen</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text: it was read as Windows-1252 and is written as UTF-8.</source>
        <translation>Die Datei ist kein UTF-8-Text: Sie wurde als Windows-1252 gelesen und wird als UTF-8 geschrieben.</translation>
    </message>
    <message>
        <source>the byte order mark %1</source>
        <translation>die Byte-Order-Mark %1</translation>
    </message>
    <message>
        <source>the control character %1</source>
        <translation>das Steuerzeichen %1</translation>
    </message>
    <message>
        <source>%1: the text holds %2, which the instrument cannot be expected to read</source>
        <translation>%1: Der Text enthält %2; solche Zeichen kann das Gerät womöglich nicht lesen</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Restore device defaults</source>
        <translation>Werkseinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Set every value shown on the pages to the device&apos;s default? The units stay as they are. Undo gives the values back.</source>
        <translation>Jeden auf den Seiten angezeigten Wert auf die Werkseinstellung des Geräts setzen? Die Einheiten bleiben, wie sie sind. „Rückgängig“ im Menü „Bearbeiten“ gibt die Werte zurück.</translation>
    </message>
    <message>
        <source>Take settings from another file</source>
        <translation>Einstellungen aus anderer Datei übernehmen</translation>
    </message>
    <message>
        <source>Take settings from %1</source>
        <translation>Einstellungen aus %1 übernehmen</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Celvari config (CVx?????.cfg)</source>
        <translation>Celvari-Konfiguration (CVx?????.cfg)</translation>
    </message>
    <message>
        <source>Force config (CVxforce.cfg)</source>
        <translation>Force-Konfiguration (CVxforce.cfg)</translation>
    </message>
    <message>
        <source>load configuration</source>
        <translation>Konfiguration laden</translation>
    </message>
    <message>
        <source>Open from instrument</source>
        <translation>Vom Gerät öffnen</translation>
    </message>
    <message>
        <source>No instrument was found.

Connect the Celvari to the computer with its USB cable and switch it on. Its storage then appears as a drive that holds its settings file (CVx?????.cfg); wait until the computer shows the drive, then try again.</source>
        <translation>Es wurde kein Gerät gefunden.

Verbinden Sie den Celvari mit seinem USB-Kabel mit dem Computer und schalten Sie ihn ein. Sein Speicher erscheint dann als Laufwerk, das seine Einstellungsdatei (CVx?????.cfg) enthält; warten Sie, bis der Computer das Laufwerk anzeigt, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Several instrument files were found. Which one shall be opened?</source>
        <translation>Es wurden mehrere Gerätedateien gefunden. Welche soll geöffnet werden?</translation>
    </message>
    <message>
        <source>Lines not taken as they stand</source>
        <translation>Zeilen nicht wörtlich übernommen</translation>
    </message>
    <message>
        <source>Not every line of the file was taken as it stands:

%1

The pages show the values as taken; the next save writes them.</source>
        <translation>Nicht jede Zeile der Datei wurde so übernommen, wie sie steht:

%1

Die Seiten zeigen die übernommenen Werte; das nächste Speichern schreibt sie.</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save configuration as</source>
        <translation>Konfiguration speichern unter</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Deleted by another program; Save writes the file again.</source>
        <translation>Von einem anderen Programm gelöscht; Speichern schreibt die Datei neu.</translation>
    </message>
    <message>
        <source>Changed by another program; the pages show the new values.</source>
        <translation>Von einem anderen Programm geändert; die Seiten zeigen die neuen Werte.</translation>
    </message>
    <message>
        <source>Loaded again with the other program&apos;s values.</source>
        <translation>Mit den Werten des anderen Programms neu geladen.</translation>
    </message>
    <message>
        <source>Changed by another program; your changes are kept.</source>
        <translation>Von einem anderen Programm geändert; Ihre Änderungen bleiben erhalten.</translation>
    </message>
</context>
<context>
    <name>FileFailure</name>
    <message>
        <source>The file could not be written: %1.</source>
        <translation>Die Datei konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Die Datei kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Another program changed or deleted the file since it was read. Nothing was written.</source>
        <translation>Ein anderes Programm hat die Datei geändert oder gelöscht, seit sie gelesen wurde. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <source>The lock file %1 cannot be made: %2.</source>
        <translation>Die Sperrdatei %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Another run of this program (process %1) is writing the file. Nothing was written.</source>
        <translation>Ein anderer Lauf dieses Programms (Prozess %1) schreibt gerade die Datei. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Another run of this program is writing the file. Nothing was written.</source>
        <translation>Ein anderer Lauf dieses Programms schreibt gerade die Datei. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The lock file&apos;s folder %1 cannot be made.</source>
        <translation>Der Ordner %1 für die Sperrdatei kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>FileQuestions</name>
    <message>
        <source>The file %1 in folder
%2
was deleted by another program since it was opened.

write it again, as it was opened, with your changes?</source>
        <translation>Die Datei %1 im Ordner
%2
wurde seit dem Öffnen von einem anderen Programm gelöscht.

Sie wieder schreiben, wie sie geöffnet wurde, mit Ihren Änderungen?</translation>
    </message>
    <message>
        <source>A file with the name %1 already exists in folder
%2

replace it?</source>
        <translation>Eine Datei mit dem Namen %1 existiert bereits im Ordner
%2

Soll sie ersetzt werden?</translation>
    </message>
    <message>
        <source>The file was changed by another program since it was opened. The save keeps its changes and writes yours onto them.</source>
        <translation>Die Datei wurde seit dem Öffnen von einem anderen Programm geändert. Das Speichern behält dessen Änderungen und schreibt Ihre darüber.</translation>
    </message>
    <message>
        <source>File deleted</source>
        <translation>Datei gelöscht</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Datei vorhanden</translation>
    </message>
    <message>
        <source>The changes could not be determined: %1</source>
        <translation>Die Änderungen konnten nicht ermittelt werden: %1</translation>
    </message>
    <message>
        <source>File changed</source>
        <translation>Datei geändert</translation>
    </message>
    <message>
        <source>You and another program both changed %1 in the file %2 since it was opened.

Which values shall the file keep?</source>
        <translation>Sie und ein anderes Programm haben seit dem Öffnen beide %1 in der Datei %2 geändert.

Welche Werte soll die Datei behalten?</translation>
    </message>
    <message>
        <source>Keep Mine</source>
        <translation>Meine behalten</translation>
    </message>
    <message>
        <source>Keep the Other Program&apos;s</source>
        <translation>Die des anderen Programms behalten</translation>
    </message>
    <message>
        <source>File changed by another program</source>
        <translation>Datei von einem anderen Programm geändert</translation>
    </message>
    <message>
        <source>Another program changed %1, and your changes here are not saved.

Keep editing: your changes stay, and Save asks before it replaces the other program&apos;s changes.
Reload: the pages show the file&apos;s new values; your changes are dropped.</source>
        <translation>Ein anderes Programm hat %1 geändert, und Ihre Änderungen hier sind nicht gespeichert.

Weiter bearbeiten: Ihre Änderungen bleiben, und Speichern fragt, bevor es die Änderungen des anderen Programms ersetzt.
Neu laden: Die Seiten zeigen die neuen Werte der Datei; Ihre Änderungen werden verworfen.</translation>
    </message>
    <message>
        <source>&amp;Keep editing</source>
        <translation>&amp;Weiter bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Changed by the other program:</source>
        <translation>Vom anderen Programm geändert:</translation>
    </message>
    <message>
        <source>Load configuration</source>
        <translation>Konfiguration laden</translation>
    </message>
    <message>
        <source>The file %1 could not be loaded.

%2</source>
        <translation>Die Datei %1 konnte nicht geladen werden.

%2</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>The file %1 could not be saved.

%2</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>No value changes.</source>
        <translation>Kein Wert ändert sich.</translation>
    </message>
    <message>
        <source>This save changes:</source>
        <translation>Beim Speichern ändert sich:</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>CelvariConfig help</source>
        <translation>CelvariConfig-Hilfe</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Next or previous editor</source>
        <translation>Nächstes oder voriges Eingabefeld</translation>
    </message>
    <message>
        <source>Alt+underlined letter</source>
        <translation>Alt+unterstrichener Buchstabe</translation>
    </message>
    <message>
        <source>The menu, button or editor with that letter</source>
        <translation>Das Menü, die Schaltfläche oder das Eingabefeld mit diesem Buchstaben</translation>
    </message>
    <message>
        <source>Space, Enter</source>
        <translation>Leertaste, Eingabe</translation>
    </message>
    <message>
        <source>Press the button that has the focus</source>
        <translation>Die Schaltfläche mit dem Fokus drücken</translation>
    </message>
    <message>
        <source>Up, Down, Page Up, Page Down</source>
        <translation>Pfeil hoch, Pfeil runter, Bild hoch, Bild runter</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Answer Cancel in a question</source>
        <translation>Eine Frage mit Abbrechen beantworten</translation>
    </message>
    <message>
        <source>Change a number or a list choice</source>
        <translation>Eine Zahl oder die Auswahl einer Liste ändern</translation>
    </message>
</context>
<context>
    <name>ListBinding</name>
    <message>
        <source>other value (%1)</source>
        <translation>anderer Wert (%1)</translation>
    </message>
    <message>
        <source>other model (code %1)</source>
        <translation>anderes Modell (Code %1)</translation>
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
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Device informations</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Vario</source>
        <translation>Vario</translation>
    </message>
    <message>
        <source>Variometer acousitc</source>
        <translation>Variometer-Akustik</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Flugaufzeichnung</translation>
    </message>
    <message>
        <source>Advanced sensor settings</source>
        <translation>Sensor (erweitert)</translation>
    </message>
    <message>
        <source>Pilot</source>
        <translation>Pilot</translation>
    </message>
    <message>
        <source>Max. 32 characters</source>
        <translation>Max. 32 Zeichen</translation>
    </message>
    <message>
        <source>Pilot Name</source>
        <translation>Pilotenname</translation>
    </message>
    <message>
        <source>Crew Member</source>
        <translation>Co-Pilot</translation>
    </message>
    <message>
        <source>Glider information</source>
        <translation>Fluggerät</translation>
    </message>
    <message>
        <source>Glider Type</source>
        <translation>Fluggerätetyp</translation>
    </message>
    <message>
        <source>Max. 16 characters</source>
        <translation>Max. 16 Zeichen</translation>
    </message>
    <message>
        <source>Glider ID</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Meters [m]</source>
        <translation>Meter [m]</translation>
    </message>
    <message>
        <source>Feet [Ft]</source>
        <translation>Fuß [ft]</translation>
    </message>
    <message>
        <source>Variometer</source>
        <translation>Variometer</translation>
    </message>
    <message>
        <source>Meters per second [m/s]</source>
        <translation>Meter pro Sekunde [m/s]</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Kilometers per hour [km/h]</source>
        <translation>Kilometer pro Stunde [km/h]</translation>
    </message>
    <message>
        <source>Miles per Hour [mph]</source>
        <translation>Meilen pro Stunde [mph]</translation>
    </message>
    <message>
        <source>Knots [kts]</source>
        <translation>Knoten [kt]</translation>
    </message>
    <message>
        <source>Meter per second [m/s]</source>
        <translation>Meter pro Sekunde [m/s]</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Luftdruck</translation>
    </message>
    <message>
        <source>Hecto pascal [hPa]</source>
        <translation>Hektopascal [hPa]</translation>
    </message>
    <message>
        <source>inches HG [inHg]</source>
        <translation>Zoll Hg [inHg]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>24 Hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>12 Hours</source>
        <translation>12 Stunden</translation>
    </message>
    <message>
        <source>Vario-Settings</source>
        <translation>Vario-Einstellungen</translation>
    </message>
    <message>
        <source>0 - very slight (very quiet air)</source>
        <translation>0 - sehr schwach (ruhige Luft)</translation>
    </message>
    <message>
        <source>1 - slight</source>
        <translation>1 - schwach</translation>
    </message>
    <message>
        <source>2 - strong</source>
        <translation>2 - stark</translation>
    </message>
    <message>
        <source>3 - very strong (very turbulent air)</source>
        <translation>3 - sehr stark (turbulente Luft)</translation>
    </message>
    <message>
        <source>Variometer filter</source>
        <translation>Variometerfilter</translation>
    </message>
    <message>
        <source>Acoustic</source>
        <translation>Akustik</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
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
        <translation>Steigton</translation>
    </message>
    <message>
        <source>[Hz]</source>
        <translation>[Hz]</translation>
    </message>
    <message>
        <source>Beep frequency</source>
        <translation>Tonfrequenz</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>low</source>
        <translation>sehr gering</translation>
    </message>
    <message>
        <source>little</source>
        <translation>gering</translation>
    </message>
    <message>
        <source>standard</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>more</source>
        <translation>stark</translation>
    </message>
    <message>
        <source>strong</source>
        <translation>sehr stark</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Tonanstieg</translation>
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
        <translation>Einsatzschwelle</translation>
    </message>
    <message>
        <source>exponential</source>
        <translation>exponentiell</translation>
    </message>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>Sink acoustic / alarm</source>
        <translation>Sinkton / Sinkalarm</translation>
    </message>
    <message>
        <source>Sink Alarm treshold</source>
        <translation>Alarmschwelle</translation>
    </message>
    <message>
        <source>Pre thermal</source>
        <translation>Thermikvorwarnung</translation>
    </message>
    <message>
        <source>Treshold</source>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <source>0x</source>
        <translation>0x</translation>
    </message>
    <message>
        <source>Audio hysteresis</source>
        <translation>Audio-Hysterese</translation>
    </message>
    <message>
        <source>Audio tresh Fact.</source>
        <translation>Audio-Schwellfaktor</translation>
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
        <translation>Dynamikmodell</translation>
    </message>
    <message>
        <source>Airborne mode</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>portable device</source>
        <translation>tragbar</translation>
    </message>
    <message>
        <source>airborne &lt; 4g</source>
        <translation>im Flug &lt; 4 g</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>[h]</source>
        <translation>[h]</translation>
    </message>
    <message>
        <source>UTC offset</source>
        <translation>UTC-Versatz</translation>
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
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <source>min CNO</source>
        <translation>min. CNO</translation>
    </message>
    <message>
        <source>max SVs</source>
        <translation>max. Satelliten</translation>
    </message>
    <message>
        <source>Init fix 3D</source>
        <translation>Erster Fix 3D</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>min SVs</source>
        <translation>min. Satelliten</translation>
    </message>
    <message>
        <source>Static hold tresh.</source>
        <translation>Static-Hold-Schwelle</translation>
    </message>
    <message>
        <source>min elevation</source>
        <translation>min. Elevation</translation>
    </message>
    <message>
        <source>Logging interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Logging start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>[s]</source>
        <translation>[s]</translation>
    </message>
    <message>
        <source>0 - manual</source>
        <translation>0 - manuell</translation>
    </message>
    <message>
        <source>1 - always</source>
        <translation>1 - immer</translation>
    </message>
    <message>
        <source>A - automatic</source>
        <translation>A - automatisch</translation>
    </message>
    <message>
        <source>start / stop conditions automatic logging</source>
        <translation>Beginn und Ende der automatischen Aufzeichnung</translation>
    </message>
    <message>
        <source>Speed auto start</source>
        <translation>Beginn Geschw.</translation>
    </message>
    <message>
        <source>[km/h]</source>
        <translation>[km/h]</translation>
    </message>
    <message>
        <source>Speed auto stop</source>
        <translation>Ende Geschw.</translation>
    </message>
    <message>
        <source>Vario auto start</source>
        <translation>Beginn Vario</translation>
    </message>
    <message>
        <source>Vario auto stop</source>
        <translation>Ende Vario</translation>
    </message>
    <message>
        <source>Alti diff auto start</source>
        <translation>Beginn Δh</translation>
    </message>
    <message>
        <source>[m]</source>
        <translation>[m]</translation>
    </message>
    <message>
        <source>Alti diff auto stop</source>
        <translation>Ende Δh</translation>
    </message>
    <message>
        <source>Pressure sensor</source>
        <translation>Drucksensor</translation>
    </message>
    <message>
        <source>offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Load configuration from a file</source>
        <translation>Konfiguration aus einer Datei laden</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save configuration to a file</source>
        <translation>Konfiguration in eine Datei speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Change the language to English</source>
        <translation>Die Sprache auf Englisch umstellen</translation>
    </message>
    <message>
        <source>Die Sprache auf deutsch umstellen</source>
        <translation>Die Sprache auf Deutsch umstellen</translation>
    </message>
    <message>
        <source>Audio hysteresis B0</source>
        <translation>Audio-Hysterese B0</translation>
    </message>
    <message>
        <source>Audio tresh Fact. B3</source>
        <translation>Audio-Schwellfaktor B3</translation>
    </message>
    <message>
        <source>Audio tresh Fact. B0</source>
        <translation>Audio-Schwellfaktor B0</translation>
    </message>
    <message>
        <source>Audio hysteresis B3</source>
        <translation>Audio-Hysterese B3</translation>
    </message>
    <message>
        <source>Audio hysteresis B2</source>
        <translation>Audio-Hysterese B2</translation>
    </message>
    <message>
        <source>Audio hysteresis B1</source>
        <translation>Audio-Hysterese B1</translation>
    </message>
    <message>
        <source>Audio tresh Fact. B2</source>
        <translation>Audio-Schwellfaktor B2</translation>
    </message>
    <message>
        <source>Audio tresh Fact. B1</source>
        <translation>Audio-Schwellfaktor B1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Open from &amp;instrument</source>
        <translation>Vom &amp;Gerät öffnen</translation>
    </message>
    <message>
        <source>Open the settings file of the connected instrument</source>
        <translation>Die Einstellungsdatei des angeschlossenen Geräts öffnen</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save configuration to another file</source>
        <translation>Konfiguration in eine andere Datei speichern</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Restore device &amp;defaults...</source>
        <translation>W&amp;erkseinstellungen wiederherstellen...</translation>
    </message>
    <message>
        <source>Set the values of the pages to the device&apos;s defaults</source>
        <translation>Die Werte der Seiten auf die Werkseinstellungen setzen</translation>
    </message>
    <message>
        <source>Altitude unit</source>
        <translation>Einheit der Höhe</translation>
    </message>
    <message>
        <source>Vertical speed unit</source>
        <translation>Einheit der Vertikalgeschwindigkeit</translation>
    </message>
    <message>
        <source>Feet per minute [ft/min]</source>
        <translation>Fuß pro Minute [ft/min]</translation>
    </message>
    <message>
        <source>Speed unit</source>
        <translation>Einheit der Geschwindigkeit</translation>
    </message>
    <message>
        <source>Pressure unit</source>
        <translation>Einheit des Drucks</translation>
    </message>
    <message>
        <source>Climb tone enabled</source>
        <translation>Steigton aktiv</translation>
    </message>
    <message>
        <source>Climb tone modulation</source>
        <translation>Modulation des Steigtons</translation>
    </message>
    <message>
        <source>Climb tone pitch</source>
        <translation>Tonanstieg des Steigtons</translation>
    </message>
    <message>
        <source>Climb tone starting point</source>
        <translation>Einsatzschwelle des Steigtons</translation>
    </message>
    <message>
        <source>Climb tone beep frequency</source>
        <translation>Tonfrequenz des Steigtons</translation>
    </message>
    <message>
        <source>Climb tone modulation mode</source>
        <translation>Modulationsmodus des Steigtons</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Sink tone starting point</source>
        <translation>Einsatzschwelle des Sinktons</translation>
    </message>
    <message>
        <source>Sink tone beep frequency</source>
        <translation>Tonfrequenz des Sinktons</translation>
    </message>
    <message>
        <source>Sink alarm enabled</source>
        <translation>Sinkalarm aktiv</translation>
    </message>
    <message>
        <source>Pre thermal threshold</source>
        <translation>Schwelle der Thermikvorwarnung</translation>
    </message>
    <message>
        <source>Pre thermal tone enabled</source>
        <translation>Thermikvorwarnung aktiv</translation>
    </message>
    <message>
        <source>QNH</source>
        <comment>group title</comment>
        <translation>QNH</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>La&amp;nguage</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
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
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>Ctrl+PgDown</source>
        <translation>Ctrl+PgDown</translation>
    </message>
    <message>
        <source>&amp;Previous page</source>
        <translation>&amp;Vorige Seite</translation>
    </message>
    <message>
        <source>Ctrl+PgUp</source>
        <translation>Ctrl+PgUp</translation>
    </message>
    <message>
        <source>Pressure sensor offset</source>
        <translation>Offset des Drucksensors</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Redo the change undone last</source>
        <translation>Die zuletzt rückgängig gemachte Änderung wiederholen</translation>
    </message>
    <message>
        <source>CelvariConfig &amp;help</source>
        <translation>CelvariConfig-&amp;Hilfe</translation>
    </message>
    <message>
        <source>How the editor works, and its keys</source>
        <translation>Wie das Programm arbeitet, und seine Tasten</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>&amp;About CelvariConfig</source>
        <translation>Ü&amp;ber CelvariConfig</translation>
    </message>
    <message>
        <source>Version, licence and where the editor keeps its settings</source>
        <translation>Version, Lizenz und wo das Programm seine Einstellungen ablegt</translation>
    </message>
    <message>
        <source>&amp;Take settings from another file...</source>
        <translation>&amp;Einstellungen aus anderer Datei übernehmen...</translation>
    </message>
    <message>
        <source>Take chosen pages of settings from another settings file, such as a friend&apos;s sound settings</source>
        <translation>Ausgewählte Seiten von Einstellungen aus einer anderen Einstellungsdatei übernehmen, etwa die Toneinstellungen eines Freundes</translation>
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
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>PageNavigation</name>
    <message>
        <source>potentially dangerous settings</source>
        <translation>Möglicherweise gefährliche Einstellungen</translation>
    </message>
    <message>
        <source>Changing any settings on this page might be dangerous.

You should consult the user manual of the Celvari, and be absolutely sure what you do, by changing any of this values.</source>
        <translation>Änderungen auf dieser Seite können gefährlich sein.

Lesen Sie das Handbuch des Celvari und ändern Sie diese Werte nur, wenn Sie genau wissen, was Sie tun.</translation>
    </message>
</context>
<context>
    <name>SafeCommit</name>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The folder of the file is gone; the device may have been removed. Nothing was written.</source>
        <translation>Der Ordner der Datei ist nicht mehr vorhanden; das Gerät wurde vielleicht abgezogen. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The path is a folder, not a file.</source>
        <translation>Der Pfad ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The path is not a regular file.</source>
        <translation>Der Pfad ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The file could not be written: %1. A save writes a temporary file beside it whose name is %2 bytes longer; give the file a shorter name.</source>
        <translation>Die Datei konnte nicht geschrieben werden: %1. Beim Speichern entsteht neben ihr eine temporäre Datei, deren Name %2 Bytes länger ist; geben Sie der Datei einen kürzeren Namen.</translation>
    </message>
    <message>
        <source>The file belongs to %1 (group %2); after this save it belongs to you.</source>
        <translation>Die Datei gehört %1 (Gruppe %2); nach diesem Speichern gehört sie Ihnen.</translation>
    </message>
    <message>
        <source>The file may not have reached the storage: %1.</source>
        <translation>Die Datei hat den Speicher vielleicht nicht erreicht: %1.</translation>
    </message>
    <message>
        <source>The file has another name (a hard link), %1 in all; the other names keep the old content, since a save puts a new file in the file&apos;s place.</source>
        <translation>Die Datei hat einen weiteren Namen (eine harte Verknüpfung), %1 insgesamt; die anderen Namen behalten den alten Inhalt, da das Speichern eine neue Datei an die Stelle der Datei setzt.</translation>
    </message>
</context>
<context>
    <name>SavePlan</name>
    <message>
        <source>QSettings could not write it</source>
        <translation>QSettings konnte sie nicht schreiben</translation>
    </message>
    <message>
        <source>The new file %1 reads back otherwise than it was written.</source>
        <translation>Die neue Datei %1 liest sich anders zurück, als sie geschrieben wurde.</translation>
    </message>
    <message>
        <source>it ends inside a line</source>
        <translation>sie endet mitten in einer Zeile</translation>
    </message>
    <message>
        <source>The key %1 cannot be written back as the file states it, so the file cannot be saved as it stands. Nothing was written.</source>
        <translation>Der Schlüssel %1 lässt sich nicht so zurückschreiben, wie die Datei ihn angibt; die Datei kann so, wie sie ist, nicht gespeichert werden. Es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>ScratchCopy</name>
    <message>
        <source>%1 is no folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 ist kein Ordner, der Ihnen allein gehört</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht beschrieben werden</translation>
    </message>
    <message>
        <source>No folder for temporary files can be used (%1).</source>
        <translation>Kein Ordner für temporäre Dateien ist nutzbar (%1).</translation>
    </message>
    <message>
        <source>The temporary copy in %1 could not be written whole: %2.</source>
        <translation>Die temporäre Kopie in %1 konnte nicht vollständig geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>TakeSettingsDialog</name>
    <message>
        <source>Take settings from another file</source>
        <translation>Einstellungen aus anderer Datei übernehmen</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1: %2, kept: not in the file</source>
        <translation>%1: %2, bleibt: nicht in der Datei</translation>
    </message>
    <message>
        <source>What the settings of %1 would change on the pages, in the units shown. The ticked groups are taken; the file is written only when you save.</source>
        <translation>Was die Einstellungen aus %1 auf den Seiten ändern würden, in den angezeigten Einheiten. Die angekreuzten Gruppen werden übernommen; die Datei wird erst beim Speichern geschrieben.</translation>
    </message>
    <message>
        <source>same</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>Not every line of the file is taken as it stands:</source>
        <translation>Nicht jede Zeile der Datei wird so übernommen, wie sie dasteht:</translation>
    </message>
    <message>
        <source>&amp;Take ticked settings</source>
        <translation>Angekreuzte Einstellungen ü&amp;bernehmen</translation>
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
        <translation>Name des Piloten, im Gerät hinterlegt.</translation>
    </message>
    <message>
        <source>Name of the crew member, kept by the device.</source>
        <translation>Name des Co-Piloten, im Gerät hinterlegt.</translation>
    </message>
    <message>
        <source>Type of the glider, kept by the device.</source>
        <translation>Typ des Fluggeräts, im Gerät hinterlegt.</translation>
    </message>
    <message>
        <source>Identification of the glider, kept by the device.</source>
        <translation>Kennzeichen des Fluggeräts, im Gerät hinterlegt.</translation>
    </message>
    <message>
        <source>Unit of altitude of the device; the altitude differences of automatic logging are shown in it here.</source>
        <translation>Höheneinheit des Geräts; die Höhendifferenzen der automatischen Aufzeichnung werden hier darin angezeigt.</translation>
    </message>
    <message>
        <source>Unit of pressure of the device; QNH and the pressure sensor offset are shown in it here.</source>
        <translation>Druckeinheit des Geräts; QNH und das Offset des Drucksensors werden hier darin angezeigt.</translation>
    </message>
    <message>
        <source>Unit of speed of the device; the speeds of automatic logging are shown in it here.</source>
        <translation>Geschwindigkeitseinheit des Geräts; die Geschwindigkeiten der automatischen Aufzeichnung werden hier darin angezeigt.</translation>
    </message>
    <message>
        <source>Time format of the device: 24 or 12 hours.</source>
        <translation>Zeitformat des Geräts: 24 oder 12 Stunden.</translation>
    </message>
    <message>
        <source>Unit of vertical speed of the device; the climb and sink values are shown in it here.</source>
        <translation>Einheit der Vertikalgeschwindigkeit des Geräts; die Steig- und Sinkwerte werden hier darin angezeigt.</translation>
    </message>
    <message>
        <source>How strongly the variometer is filtered: slight for quiet air, strong for turbulent air.</source>
        <translation>Wie stark das Variometer gefiltert wird: schwach für ruhige Luft, stark für turbulente Luft.</translation>
    </message>
    <message>
        <source>Volume of the acoustic signals.</source>
        <translation>Lautstärke der akustischen Signale.</translation>
    </message>
    <message>
        <source>Climb rate at which the climb tone starts.</source>
        <translation>Steigwert, ab dem der Steigton einsetzt.</translation>
    </message>
    <message>
        <source>Beep frequency of the climb tone.</source>
        <translation>Tonfrequenz des Steigtons.</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Modulation of the climb tone.</source>
        <translation>Modulation des Steigtons.</translation>
    </message>
    <message>
        <source>Pitch of the climb tone.</source>
        <translation>Tonanstieg des Steigtons.</translation>
    </message>
    <message>
        <source>Whether the climb tone is modulated exponentially or linearly.</source>
        <translation>Ob der Steigton exponentiell oder linear moduliert wird.</translation>
    </message>
    <message>
        <source>Switches the climb tone on.</source>
        <translation>Schaltet den Steigton ein.</translation>
    </message>
    <message>
        <source>Sink rate at which the sink tone starts.</source>
        <translation>Sinkwert, ab dem der Sinkton einsetzt.</translation>
    </message>
    <message>
        <source>Beep frequency of the sink tone.</source>
        <translation>Tonfrequenz des Sinktons.</translation>
    </message>
    <message>
        <source>Sink rate at which the sink alarm sounds.</source>
        <translation>Sinkwert, ab dem der Sinkalarm ertönt.</translation>
    </message>
    <message>
        <source>Switches the sink alarm on.</source>
        <translation>Schaltet den Sinkalarm ein.</translation>
    </message>
    <message>
        <source>Vertical speed at which the pre-thermal tone starts.</source>
        <translation>Vertikalgeschwindigkeit, ab der die Thermikvorwarnung einsetzt.</translation>
    </message>
    <message>
        <source>Switches the pre-thermal tone on.</source>
        <translation>Schaltet die Thermikvorwarnung ein.</translation>
    </message>
    <message>
        <source>Byte B0 of the audio hysteresis (expert setting).</source>
        <translation>Byte B0 der Audio-Hysterese (Experteneinstellung).</translation>
    </message>
    <message>
        <source>Two hexadecimal digits, 00 to ef.</source>
        <translation>Zwei Hexadezimalziffern, 00 bis ef.</translation>
    </message>
    <message>
        <source>Byte B1 of the audio hysteresis (expert setting).</source>
        <translation>Byte B1 der Audio-Hysterese (Experteneinstellung).</translation>
    </message>
    <message>
        <source>Two hexadecimal digits, 00 to ff.</source>
        <translation>Zwei Hexadezimalziffern, 00 bis ff.</translation>
    </message>
    <message>
        <source>Byte B2 of the audio hysteresis (expert setting).</source>
        <translation>Byte B2 der Audio-Hysterese (Experteneinstellung).</translation>
    </message>
    <message>
        <source>Byte B3 of the audio hysteresis (expert setting).</source>
        <translation>Byte B3 der Audio-Hysterese (Experteneinstellung).</translation>
    </message>
    <message>
        <source>Byte B0 of the audio threshold factor (expert setting).</source>
        <translation>Byte B0 des Audio-Schwellfaktors (Experteneinstellung).</translation>
    </message>
    <message>
        <source>Byte B1 of the audio threshold factor (expert setting).</source>
        <translation>Byte B1 des Audio-Schwellfaktors (Experteneinstellung).</translation>
    </message>
    <message>
        <source>Byte B2 of the audio threshold factor (expert setting).</source>
        <translation>Byte B2 des Audio-Schwellfaktors (Experteneinstellung).</translation>
    </message>
    <message>
        <source>Byte B3 of the audio threshold factor (expert setting).</source>
        <translation>Byte B3 des Audio-Schwellfaktors (Experteneinstellung).</translation>
    </message>
    <message>
        <source>Offset of the pressure sensor.</source>
        <translation>Offset des Drucksensors.</translation>
    </message>
    <message>
        <source>Reference pressure (QNH) of the altimeter.</source>
        <translation>Bezugsdruck (QNH) des Höhenmessers.</translation>
    </message>
    <message>
        <source>Logging interval of the flight logger.</source>
        <translation>Aufzeichnungsintervall der Flugaufzeichnung.</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>How the flight logger starts: by hand, always, or automatically on the start and stop conditions.</source>
        <translation>Wie die Flugaufzeichnung beginnt: von Hand, immer oder automatisch nach den Bedingungen für Beginn und Ende.</translation>
    </message>
    <message>
        <source>Speed condition for the automatic start of logging.</source>
        <translation>Geschwindigkeit, ab der die automatische Aufzeichnung beginnt.</translation>
    </message>
    <message>
        <source>Speed condition for the automatic stop of logging.</source>
        <translation>Geschwindigkeit, unter der die automatische Aufzeichnung endet.</translation>
    </message>
    <message>
        <source>Vertical speed condition for the automatic start of logging.</source>
        <translation>Vertikalgeschwindigkeit (Vario), ab der die automatische Aufzeichnung beginnt.</translation>
    </message>
    <message>
        <source>Vertical speed condition for the automatic stop of logging.</source>
        <translation>Vertikalgeschwindigkeit (Vario), unter der die automatische Aufzeichnung endet.</translation>
    </message>
    <message>
        <source>Altitude difference condition for the automatic start of logging.</source>
        <translation>Höhendifferenz Δh, ab der die automatische Aufzeichnung beginnt.</translation>
    </message>
    <message>
        <source>Altitude difference condition for the automatic stop of logging.</source>
        <translation>Höhendifferenz Δh, unter der die automatische Aufzeichnung endet.</translation>
    </message>
    <message>
        <source>Time zone of the device, as its offset from UTC.</source>
        <translation>Zeitzone des Geräts als Versatz zu UTC.</translation>
    </message>
    <message>
        <source>Whether the GPS receiver needs a 3D fix at start (expert setting).</source>
        <translation>Ob der erste Fix des GPS-Empfängers ein 3D-Fix sein muss (Experteneinstellung).</translation>
    </message>
    <message>
        <source>Minimum CNO of a satellite for the GPS receiver (expert setting).</source>
        <translation>Mindest-CNO eines Satelliten für den GPS-Empfänger (Experteneinstellung).</translation>
    </message>
    <message>
        <source>Minimum number of satellites (SVs) for the GPS receiver (expert setting).</source>
        <translation>Mindestzahl der Satelliten (SVs) für den GPS-Empfänger (Experteneinstellung).</translation>
    </message>
    <message>
        <source>Maximum number of satellites (SVs) for the GPS receiver (expert setting).</source>
        <translation>Höchstzahl der Satelliten (SVs) für den GPS-Empfänger (Experteneinstellung).</translation>
    </message>
    <message>
        <source>Static hold threshold of the GPS receiver (expert setting).</source>
        <translation>Static-Hold-Schwelle des GPS-Empfängers (Experteneinstellung).</translation>
    </message>
    <message>
        <source>Dynamic model of the GPS receiver: portable device (code 0) or airborne up to 4 g (code 8).</source>
        <translation>Dynamikmodell des GPS-Empfängers: tragbar (Code 0) oder im Flug bis 4 g (Code 8).</translation>
    </message>
    <message>
        <source>Minimum elevation of a satellite for the GPS receiver (expert setting).</source>
        <translation>Mindestelevation eines Satelliten für den GPS-Empfänger (Experteneinstellung).</translation>
    </message>
    <message>
        <source>Stored as %1 cm (%2 m, %3 ft).</source>
        <translation>Hinterlegt als %1 cm (%2 m, %3 ft).</translation>
    </message>
    <message>
        <source>Stored as %1 cm/s (%2 m/s, %3 ft/min).</source>
        <translation>Hinterlegt als %1 cm/s (%2 m/s, %3 ft/min).</translation>
    </message>
    <message>
        <source>Stored as %1 cm/s (%2 km/h, %3 mph, %4 kts, %5 m/s).</source>
        <translation>Hinterlegt als %1 cm/s (%2 km/h, %3 mph, %4 kt, %5 m/s).</translation>
    </message>
    <message>
        <source>Stored as %1 Pa (%2 hPa, %3 inHg).</source>
        <translation>Hinterlegt als %1 Pa (%2 hPa, %3 inHg).</translation>
    </message>
    <message>
        <source>Stored as %1 thousandths of a hPa (%2 hPa, %3 inHg).</source>
        <translation>Hinterlegt als %1 Tausendstel hPa (%2 hPa, %3 inHg).</translation>
    </message>
    <message>
        <source>Range: %1 to %2.</source>
        <translation>Bereich: %1 bis %2.</translation>
    </message>
    <message>
        <source>Range: %1 to %2 %3.</source>
        <translation>Bereich: %1 bis %2 %3.</translation>
    </message>
    <message>
        <source>Device default: empty.</source>
        <translation>Werkseinstellung: leer.</translation>
    </message>
    <message>
        <source>Device default: %1.</source>
        <translation>Werkseinstellung: %1.</translation>
    </message>
    <message>
        <source>At most %1 characters.</source>
        <translation>Höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>Stored as %1, which the list does not offer; unless you choose an item, the file keeps %1.</source>
        <translation>Hinterlegt als %1, was die Liste nicht anbietet; solange Sie keinen Eintrag wählen, behält die Datei %1.</translation>
    </message>
    <message>
        <source>The editor shows it rounded to %1 %2; unless you change it, the file keeps the stored value.</source>
        <translation>Der Editor zeigt den Wert gerundet auf %1 %2; solange Sie ihn nicht ändern, behält die Datei den hinterlegten Wert.</translation>
    </message>
    <message>
        <source>Stored as %1 s (%2 h).</source>
        <translation>Hinterlegt als %1 s (%2 h).</translation>
    </message>
    <message>
        <source>Stored as %1 s, an offset the list does not offer; the list shows %2 h, and unless you choose an offset the file keeps %1 s.</source>
        <translation>Hinterlegt als %1 s, ein Versatz, den die Liste nicht anbietet; die Liste zeigt %2 h, und solange Sie keinen Versatz wählen, behält die Datei %1 s.</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
</context>
</TS>

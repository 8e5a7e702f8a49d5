<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>folivo::AutoCorrectionCommands</name>
    <message>
        <source>&amp;Auto correction</source>
        <translation>&amp;Autokorrektur</translation>
    </message>
    <message>
        <source>Auto correction of the note</source>
        <translation>Autokorrektur der Notiz</translation>
    </message>
</context>
<context>
    <name>folivo::BackupCommands</name>
    <message>
        <source>Backup of all stacks</source>
        <translation>Sicherung aller Stapel</translation>
    </message>
    <message>
        <source>Search folder</source>
        <translation>Ordner durchsuchen</translation>
    </message>
    <message>
        <source>Backup of all stacks to a directory ?<byte value="xd"/>
<byte value="xd"/>
OK for &quot;Backup/Extra&quot; / choose one else / create a new ...</source>
        <translation>Sicherung aller Stapel in einen Ordner ?<byte value="xd"/>
<byte value="xd"/>
OK für &quot;Backup/Extra&quot; / einen anderen wählen / einen neuen anlegen ...</translation>
    </message>
    <message>
        <source>A new backup has been created !</source>
        <translation>Eine neue Sicherung wurde angelegt !</translation>
    </message>
</context>
<context>
    <name>folivo::BatchCommands</name>
    <message>
        <source>Files to batch</source>
        <translation>Dateien in die Stapelliste</translation>
    </message>
    <message>
        <source>Write the linked files of the note to the batch list</source>
        <translation>Die verknüpften Dateien der Notiz in die Stapelliste schreiben</translation>
    </message>
    <message>
        <source>Start &amp;batch</source>
        <translation>Stapelliste &amp;starten</translation>
    </message>
    <message>
        <source>Copy, move or delete the files of the batch list</source>
        <translation>Die Dateien der Stapelliste kopieren, verschieben oder löschen</translation>
    </message>
    <message>
        <source>Files waiting in the batch list</source>
        <translation>Dateien, die in der Stapelliste warten</translation>
    </message>
    <message>
        <source>Search folder</source>
        <translation>Ordner durchsuchen</translation>
    </message>
</context>
<context>
    <name>folivo::CalculatorCommands</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
</context>
<context>
    <name>folivo::CalendarCommands</name>
    <message>
        <source>&amp;Monthly calendar</source>
        <translation>&amp;Monatskalender</translation>
    </message>
    <message>
        <source>A year&apos;s calendar by month as a new note</source>
        <translation>Ein Jahreskalender nach Monaten als neue Notiz</translation>
    </message>
    <message>
        <source>&amp;Weekly calendar</source>
        <translation>&amp;Wochenkalender</translation>
    </message>
    <message>
        <source>A year&apos;s calendar by week as a new note</source>
        <translation>Ein Jahreskalender nach Wochen als neue Notiz</translation>
    </message>
    <message>
        <source>Week starts on sunday ?</source>
        <translation>Woche beginnt am Sonntag ?</translation>
    </message>
    <message>
        <source>Create calendar for ?</source>
        <translation>Kalender anlegen für ?</translation>
    </message>
    <message>
        <source>With calendar weeks No. ?</source>
        <translation>Mit Kalenderwochen Nr. ?</translation>
    </message>
</context>
<context>
    <name>folivo::EditorCommands</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Reload note</source>
        <translation>Notiz neu laden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Special characters</source>
        <translation>Sonderzeichen</translation>
    </message>
</context>
<context>
    <name>folivo::ExchangeCommands</name>
    <message>
        <source>Text file (&amp;Unicode)</source>
        <translation>Textdatei (&amp;Unicode)</translation>
    </message>
    <message>
        <source>Export to a Unicode text file</source>
        <translation>In eine Unicode-Textdatei exportieren</translation>
    </message>
    <message>
        <source>Text file (&amp;ANSI)</source>
        <translation>Textdatei (&amp;ANSI)</translation>
    </message>
    <message>
        <source>Export to an ANSI text file</source>
        <translation>In eine ANSI-Textdatei exportieren</translation>
    </message>
    <message>
        <source>Text file (A&amp;SCII)</source>
        <translation>Textdatei (A&amp;SCII)</translation>
    </message>
    <message>
        <source>Export to an ASCII (DOS) text file</source>
        <translation>In eine ASCII-(DOS-)Textdatei exportieren</translation>
    </message>
    <message>
        <source>Text file (&amp;Unicode, ANSI)</source>
        <translation>Textdatei (&amp;Unicode, ANSI)</translation>
    </message>
    <message>
        <source>Import a text file, split into notes at separator lines</source>
        <translation>Eine Textdatei importieren, an Trennzeilen in Notizen geteilt</translation>
    </message>
    <message>
        <source>Import an ASCII (DOS) text file, split into notes at separator lines</source>
        <translation>Eine ASCII-(DOS-)Textdatei importieren, an Trennzeilen in Notizen geteilt</translation>
    </message>
    <message>
        <source>&amp;Data file (Unicode, ANSI)</source>
        <translation>&amp;Datendatei (Unicode, ANSI)</translation>
    </message>
    <message>
        <source>Import a data file, one note per line</source>
        <translation>Eine Datendatei importieren, eine Notiz je Zeile</translation>
    </message>
    <message>
        <source>Data file (ASCII)</source>
        <translation>Datendatei (ASCII)</translation>
    </message>
    <message>
        <source>Import an ASCII (DOS) data file, one note per line</source>
        <translation>Eine ASCII-(DOS-)Datendatei importieren, eine Notiz je Zeile</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print the note or, with Group, all listed notes</source>
        <translation>Die Notiz oder, mit Gruppe, alle gelisteten Notizen drucken</translation>
    </message>
    <message>
        <source>Printer set&amp;up</source>
        <translation>&amp;Druckereinrichtung</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportieren nach</translation>
    </message>
    <message>
        <source>Import from</source>
        <translation>Importieren aus</translation>
    </message>
    <message>
        <source>Title for the printout ?</source>
        <translation>Titel für den Ausdruck ?</translation>
    </message>
</context>
<context>
    <name>folivo::FilterCommands</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Invert / reset filter</source>
        <translation>Filter umkehren / zurücksetzen</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Filter &amp;history (AND)</source>
        <translation>Filter&amp;verlauf (UND)</translation>
    </message>
    <message>
        <source>Filter history (AND)</source>
        <translation>Filterverlauf (UND)</translation>
    </message>
    <message>
        <source>&amp;Into filter</source>
        <translation>&amp;In den Filter</translation>
    </message>
    <message>
        <source>Into filter</source>
        <translation>In den Filter</translation>
    </message>
    <message>
        <source>&amp;Out of filter</source>
        <translation>&amp;Aus dem Filter</translation>
    </message>
    <message>
        <source>Out of filter</source>
        <translation>Aus dem Filter</translation>
    </message>
    <message>
        <source>to &amp;Clipboard</source>
        <translation>in die &amp;Zwischenablage</translation>
    </message>
    <message>
        <source>Search as a link to the clipboard</source>
        <translation>Suche als Verknüpfung in die Zwischenablage</translation>
    </message>
    <message>
        <source>to &amp;Links</source>
        <translation>zu den &amp;Verknüpfungen</translation>
    </message>
    <message>
        <source>Search to the links</source>
        <translation>Suche zu den Verknüpfungen</translation>
    </message>
    <message>
        <source>to &amp;Filters</source>
        <translation>zu den &amp;Filtern</translation>
    </message>
    <message>
        <source>Search to the filters</source>
        <translation>Suche zu den Filtern</translation>
    </message>
    <message>
        <source>to &amp;Global search</source>
        <translation>in die &amp;globale Suche</translation>
    </message>
    <message>
        <source>Search to the global search</source>
        <translation>Suche in die globale Suche</translation>
    </message>
</context>
<context>
    <name>folivo::FilterEngine</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>inverted</source>
        <translation>umgekehrt</translation>
    </message>
</context>
<context>
    <name>folivo::GlobalSearchCommands</name>
    <message>
        <source>Global search</source>
        <translation>Globale Suche</translation>
    </message>
    <message>
        <source>AND search</source>
        <translation>UND-Suche</translation>
    </message>
    <message>
        <source>Global AND search</source>
        <translation>Globale UND-Suche</translation>
    </message>
    <message>
        <source>Remove last AND</source>
        <translation>Letztes UND entfernen</translation>
    </message>
    <message>
        <source>Clear global search</source>
        <translation>Globale Suche leeren</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <source>Refresh search</source>
        <translation>Suche auffrischen</translation>
    </message>
    <message>
        <source>Global alarm</source>
        <translation>Globale Wiedervorlage</translation>
    </message>
    <message>
        <source>to &amp;Clipboard</source>
        <translation>in die &amp;Zwischenablage</translation>
    </message>
    <message>
        <source>Global search as a link to the clipboard</source>
        <translation>Globale Suche als Verknüpfung in die Zwischenablage</translation>
    </message>
    <message>
        <source>to &amp;Links</source>
        <translation>zu den &amp;Verknüpfungen</translation>
    </message>
    <message>
        <source>Global search to the links</source>
        <translation>Globale Suche zu den Verknüpfungen</translation>
    </message>
    <message>
        <source>to &amp;Filters</source>
        <translation>zu den &amp;Filtern</translation>
    </message>
    <message>
        <source>Global search to the filters</source>
        <translation>Globale Suche zu den Filtern</translation>
    </message>
    <message>
        <source>Single click</source>
        <translation>Einfacher Klick</translation>
    </message>
    <message>
        <source>Clear search history</source>
        <translation>Suchverlauf leeren</translation>
    </message>
    <message>
        <source>to &amp;Global search</source>
        <translation>in die &amp;globale Suche</translation>
    </message>
    <message>
        <source>Selection to the global search</source>
        <translation>Markierung in die globale Suche</translation>
    </message>
    <message>
        <source>to Gl&amp;obal (AND)</source>
        <translation>in die gl&amp;obale (UND)</translation>
    </message>
    <message>
        <source>Selection to the global AND search</source>
        <translation>Markierung in die globale UND-Suche</translation>
    </message>
    <message>
        <source>Search text to the global search</source>
        <translation>Suchtext in die globale Suche</translation>
    </message>
    <message>
        <source>to Gl&amp;obal search (AND)</source>
        <translation>in die gl&amp;obale Suche (UND)</translation>
    </message>
    <message>
        <source>Search text to the global AND search</source>
        <translation>Suchtext in die globale UND-Suche</translation>
    </message>
    <message>
        <source>Stacks</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>of</source>
        <translation>von</translation>
    </message>
</context>
<context>
    <name>folivo::HotkeyEdit</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>folivo::HotkeysCommands</name>
    <message>
        <source>Hotkeys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Shortcuts of the commands</source>
        <translation>Tastenkürzel der Befehle</translation>
    </message>
    <message>
        <source>Hotkeys to a &amp;note</source>
        <translation>Tastenkürzel als &amp;Notiz</translation>
    </message>
    <message>
        <source>The shortcuts of all commands as a new note</source>
        <translation>Die Tastenkürzel aller Befehle als neue Notiz</translation>
    </message>
    <message>
        <source>Global hotkeys not available (held by another program or unknown): %1</source>
        <translation>Globale Tastenkürzel nicht verfügbar (von einem anderen Programm belegt oder unbekannt): %1</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Editor (Popup)</source>
        <translation>Editor (Kontextmenü)</translation>
    </message>
    <message>
        <source>Notes list (Popup)</source>
        <translation>Notizenliste (Kontextmenü)</translation>
    </message>
    <message>
        <source>Global search list (Popup)</source>
        <translation>Liste der globalen Suche (Kontextmenü)</translation>
    </message>
    <message>
        <source>Stacks list (Popup)</source>
        <translation>Stapelliste (Kontextmenü)</translation>
    </message>
    <message>
        <source>Tags list (Popup)</source>
        <translation>Tagliste (Kontextmenü)</translation>
    </message>
    <message>
        <source>Search (Popup)</source>
        <translation>Suche (Kontextmenü)</translation>
    </message>
    <message>
        <source>Global search (Popup)</source>
        <translation>Globale Suche (Kontextmenü)</translation>
    </message>
</context>
<context>
    <name>folivo::KeyDialog</name>
    <message>
        <source>alphanumeric</source>
        <translation>alphanumerisch</translation>
    </message>
    <message>
        <source>numeric</source>
        <translation>numerisch</translation>
    </message>
    <message>
        <source>by date</source>
        <translation>nach Datum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>folivo::LinkCommands</name>
    <message>
        <source>Default &amp;browser (temp)</source>
        <translation>Standard-&amp;Browser (temp.)</translation>
    </message>
    <message>
        <source>Copy &amp;directly (Alt+Click)</source>
        <translation>&amp;Direkt kopieren (Alt+Klick)</translation>
    </message>
    <message>
        <source>&amp;Online search exactly</source>
        <translation>&amp;Onlinesuche exakt</translation>
    </message>
    <message>
        <source>Copy file link</source>
        <translation>Dateiverknüpfung kopieren</translation>
    </message>
    <message>
        <source>Open with</source>
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <source>to Online search %1</source>
        <translation>in die Onlinesuche %1</translation>
    </message>
    <message>
        <source>Search folder</source>
        <translation>Ordner durchsuchen</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
</context>
<context>
    <name>folivo::LinkMaintenanceCommands</name>
    <message>
        <source>Check file links</source>
        <translation>Dateiverknüpfungen prüfen</translation>
    </message>
    <message>
        <source>Mark the file links of this stack whose files are gone</source>
        <translation>Die Dateiverknüpfungen dieses Stapels markieren, deren Dateien fehlen</translation>
    </message>
    <message>
        <source>Check files</source>
        <translation>Dateien prüfen</translation>
    </message>
    <message>
        <source>List the files of a folder that no note links to</source>
        <translation>Die Dateien eines Ordners auflisten, auf die keine Notiz verweist</translation>
    </message>
    <message>
        <source>Read file &amp;links</source>
        <translation>Datei&amp;verknüpfungen lesen</translation>
    </message>
    <message>
        <source>A note with a link for every new file of a folder</source>
        <translation>Eine Notiz mit einer Verknüpfung für jede neue Datei eines Ordners</translation>
    </message>
    <message>
        <source>Update file link</source>
        <translation>Dateiverknüpfung aktualisieren</translation>
    </message>
    <message>
        <source>Renew the file date and size beside the note&apos;s first file link</source>
        <translation>Dateidatum und -größe neben der ersten Dateiverknüpfung der Notiz erneuern</translation>
    </message>
    <message>
        <source>Search folder</source>
        <translation>Ordner durchsuchen</translation>
    </message>
</context>
<context>
    <name>folivo::ListEditorCommands</name>
    <message>
        <source>Links</source>
        <translation>Verknüpfungen</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Makros</translation>
    </message>
    <message>
        <source>User menu</source>
        <translation>Benutzermenü</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Stapelliste</translation>
    </message>
    <message>
        <source>Open with</source>
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <source>Replace files</source>
        <translation>Ersetzungsdateien</translation>
    </message>
    <message>
        <source>Auto correction</source>
        <translation>Autokorrektur</translation>
    </message>
    <message>
        <source>Anniversaries</source>
        <translation>Jahrestage</translation>
    </message>
    <message>
        <source>Links - Exit with Esc / Ctrl+W/H</source>
        <translation>Verknüpfungen - Beenden mit Esc / Strg+W/H</translation>
    </message>
    <message>
        <source>Filters - Exit with Esc / Ctrl+W/H</source>
        <translation>Filter - Beenden mit Esc / Strg+W/H</translation>
    </message>
    <message>
        <source>User menu - Exit with Esc / Ctrl+W/H</source>
        <translation>Benutzermenü - Beenden mit Esc / Strg+W/H</translation>
    </message>
    <message>
        <source>Batch - Exit with Esc / Ctrl+W/H</source>
        <translation>Stapelliste - Beenden mit Esc / Strg+W/H</translation>
    </message>
    <message>
        <source>Open with - Exit with Esc / Ctrl+W/H</source>
        <translation>Öffnen mit - Beenden mit Esc / Strg+W/H</translation>
    </message>
    <message>
        <source>Edit replace file</source>
        <translation>Ersetzungsdatei bearbeiten</translation>
    </message>
    <message>
        <source>Replace file - Exit with Esc / Ctrl+W/H</source>
        <translation>Ersetzungsdatei - Beenden mit Esc / Strg+W/H</translation>
    </message>
    <message>
        <source>Auto correction - Exit with Esc / Ctrl+W/H</source>
        <translation>Autokorrektur - Beenden mit Esc / Strg+W/H</translation>
    </message>
    <message>
        <source>Anniversaries - Exit with Esc / Ctrl+W/H</source>
        <translation>Jahrestage - Beenden mit Esc / Strg+W/H</translation>
    </message>
</context>
<context>
    <name>folivo::MarksCommands</name>
    <message>
        <source>Bookmark</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <source>Filter bookmarks</source>
        <translation>Lesezeichen filtern</translation>
    </message>
    <message>
        <source>&amp;Alarm</source>
        <translation>&amp;Wiedervorlage</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Wiedervorlage</translation>
    </message>
    <message>
        <source>Alarm tag</source>
        <translation>Wiedervorlage-Tag</translation>
    </message>
    <message>
        <source>Update date</source>
        <translation>Aktualisierungsdatum</translation>
    </message>
</context>
<context>
    <name>folivo::NoteCommands</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>Ganz nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Hoch</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Runter</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>Ganz nach &amp;unten</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Verdoppeln</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Roll &amp;up</source>
        <translation>&amp;Hochrollen</translation>
    </message>
    <message>
        <source>Roll down</source>
        <translation>Runterrollen</translation>
    </message>
    <message>
        <source>Write to stack</source>
        <translation>In Stapel schreiben</translation>
    </message>
    <message>
        <source>Move to stack</source>
        <translation>In Stapel verschieben</translation>
    </message>
</context>
<context>
    <name>folivo::PickerCommands</name>
    <message>
        <source>Picker</source>
        <translation>Auswahlliste</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Link (file)</source>
        <translation>Verknüpfung (Datei)</translation>
    </message>
    <message>
        <source>Link (folder)</source>
        <translation>Verknüpfung (Ordner)</translation>
    </message>
    <message>
        <source>to &amp;Picker</source>
        <translation>in die &amp;Auswahlliste</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles markieren</translation>
    </message>
    <message>
        <source>Picker - Exit with Esc / Ctrl+W/H</source>
        <translation>Auswahlliste - Beenden mit Esc / Strg+W/H</translation>
    </message>
    <message>
        <source>Insert link to file</source>
        <translation>Verknüpfung zu einer Datei einfügen</translation>
    </message>
    <message>
        <source>Search folder</source>
        <translation>Ordner durchsuchen</translation>
    </message>
    <message>
        <source>Insert link to folder ?</source>
        <translation>Verknüpfung zum Ordner einfügen ?</translation>
    </message>
</context>
<context>
    <name>folivo::ReplaceCommands</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace from file</source>
        <translation>Ersetzen aus Datei</translation>
    </message>
</context>
<context>
    <name>folivo::SearchCommands</name>
    <message>
        <source>Search in the stack</source>
        <translation>Im Stapel suchen</translation>
    </message>
    <message>
        <source>AND search</source>
        <translation>UND-Suche</translation>
    </message>
    <message>
        <source>Remove last AND</source>
        <translation>Letztes UND entfernen</translation>
    </message>
    <message>
        <source>Search in the note</source>
        <translation>In der Notiz suchen</translation>
    </message>
    <message>
        <source>Number search</source>
        <translation>Zahlensuche</translation>
    </message>
    <message>
        <source>Auto reduction (temp)</source>
        <translation>Automatisch kürzen (temp.)</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <source>Clear search history</source>
        <translation>Suchverlauf leeren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>to &amp;Search</source>
        <translation>in die &amp;Suche</translation>
    </message>
    <message>
        <source>Selection to the search</source>
        <translation>Markierung in die Suche</translation>
    </message>
    <message>
        <source>to S&amp;earch (AND)</source>
        <translation>in die S&amp;uche (UND)</translation>
    </message>
    <message>
        <source>Selection to the AND search</source>
        <translation>Markierung in die UND-Suche</translation>
    </message>
    <message>
        <source>Global search text to the search</source>
        <translation>Text der globalen Suche in die Suche</translation>
    </message>
    <message>
        <source>to Se&amp;arch (AND)</source>
        <translation>in die Su&amp;che (UND)</translation>
    </message>
    <message>
        <source>Global search text to the AND search</source>
        <translation>Text der globalen Suche in die UND-Suche</translation>
    </message>
    <message>
        <source>&amp;Text search exactly</source>
        <translation>&amp;Textsuche exakt</translation>
    </message>
    <message>
        <source>Search with link delimiter</source>
        <translation>Mit Verknüpfungstrenner suchen</translation>
    </message>
    <message>
        <source>Message: Search not found</source>
        <translation>Meldung: Suche erfolglos</translation>
    </message>
</context>
<context>
    <name>folivo::SettingsCommands</name>
    <message>
        <source>Save settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>All settings</source>
        <translation>Alle Einstellungen</translation>
    </message>
    <message>
        <source>Positions + sizes</source>
        <translation>Positionen + Größen</translation>
    </message>
    <message>
        <source>Colors + fonts</source>
        <translation>Farben + Schriften</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>View settings</source>
        <translation>Ansichtseinstellungen</translation>
    </message>
    <message>
        <source>Local settings</source>
        <translation>Lokale Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Save positions + sizes</source>
        <translation>Positionen + Größen &amp;speichern</translation>
    </message>
    <message>
        <source>Creating a shortcut on the desktop ?</source>
        <translation>Eine Verknüpfung auf dem Desktop anlegen ?</translation>
    </message>
    <message>
        <source>The data folder  &apos;%1&apos;  could not be created !</source>
        <translation>Der Datenordner  &apos;%1&apos;  konnte nicht angelegt werden !</translation>
    </message>
    <message>
        <source>The program folder  &apos;%1&apos;  could not be created !</source>
        <translation>Der Programmordner  &apos;%1&apos;  konnte nicht angelegt werden !</translation>
    </message>
    <message>
        <source>Save settings as</source>
        <translation>Einstellungen speichern unter</translation>
    </message>
</context>
<context>
    <name>folivo::SettingsDialogCommands</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>folivo::ShellCommands</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximize / minimize</source>
        <translation>Maximieren / minimieren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Info ...</source>
        <translation>Info ...</translation>
    </message>
</context>
<context>
    <name>folivo::SortCommands</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Sort stack</source>
        <translation>Stapel sortieren</translation>
    </message>
    <message>
        <source>Delete duplicates</source>
        <translation>Doppelte löschen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
</context>
<context>
    <name>folivo::SpellCommands</name>
    <message>
        <source>&amp;Spell checker</source>
        <translation>&amp;Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Spell check of the note or the selected text</source>
        <translation>Rechtschreibprüfung der Notiz oder des markierten Textes</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Options of the spell checker</source>
        <translation>Optionen der Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Message: Spell check end</source>
        <translation>Meldung: Ende der Rechtschreibprüfung</translation>
    </message>
</context>
<context>
    <name>folivo::StackCommands</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open &amp;temporarily</source>
        <translation>&amp;Vorübergehend öffnen</translation>
    </message>
    <message>
        <source>Open temporarily</source>
        <translation>Vorübergehend öffnen</translation>
    </message>
    <message>
        <source>Save &amp;as</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>&amp;Read only (temp)</source>
        <translation>&amp;Schreibgeschützt (temp.)</translation>
    </message>
    <message>
        <source>Read only (temp)</source>
        <translation>Schreibgeschützt (temp.)</translation>
    </message>
    <message>
        <source>Open stack temporary</source>
        <translation>Stapel vorübergehend öffnen</translation>
    </message>
    <message>
        <source>Save stack as</source>
        <translation>Stapel speichern unter</translation>
    </message>
</context>
<context>
    <name>folivo::StacksListCommands</name>
    <message>
        <source>Stacks</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>Ganz nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Hoch</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Runter</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>Ganz nach &amp;unten</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>S&amp;ortieren</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Single click</source>
        <translation>Einfacher Klick</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Create a new stack</source>
        <translation>Einen neuen Stapel anlegen</translation>
    </message>
    <message>
        <source>Edit stack</source>
        <translation>Stapel bearbeiten</translation>
    </message>
</context>
<context>
    <name>folivo::StatusPanels</name>
    <message>
        <source>Name of the loaded stack</source>
        <translation>Name des geladenen Stapels</translation>
    </message>
    <message>
        <source>Number of notes in the stack</source>
        <translation>Anzahl der Notizen im Stapel</translation>
    </message>
    <message>
        <source>Number of search terms (Global search)</source>
        <translation>Anzahl der Suchbegriffe (globale Suche)</translation>
    </message>
    <message>
        <source>Number of lines in the note  (*)</source>
        <translation>Anzahl der Zeilen der Notiz  (*)</translation>
    </message>
    <message>
        <source>Postion of cursor  (line:pos)</source>
        <translation>Position des Cursors  (Zeile:Pos.)</translation>
    </message>
    <message>
        <source>Insert / Overwrite or Last visits</source>
        <translation>Einfügen / Überschreiben oder letzte Besuche</translation>
    </message>
    <message>
        <source>Filter active or not</source>
        <translation>Filter aktiv oder nicht</translation>
    </message>
    <message>
        <source>Number of notes in the filter</source>
        <translation>Anzahl der Notizen im Filter</translation>
    </message>
    <message>
        <source>Group active or not</source>
        <translation>Gruppe aktiv oder nicht</translation>
    </message>
    <message>
        <source>Number of search terms (Search)</source>
        <translation>Anzahl der Suchbegriffe (Suche)</translation>
    </message>
    <message>
        <source>Path to data or filter conditions</source>
        <translation>Pfad zu den Daten oder Filterbedingungen</translation>
    </message>
</context>
<context>
    <name>folivo::SyncCommands</name>
    <message>
        <source>Synchronize file link</source>
        <translation>Dateiverknüpfung synchronisieren</translation>
    </message>
    <message>
        <source>Follow the file shown by a media player or viewer</source>
        <translation>Der Datei folgen, die ein Medienspieler oder Betrachter zeigt</translation>
    </message>
    <message>
        <source>Synchronization off</source>
        <translation>Synchronisierung aus</translation>
    </message>
    <message>
        <source>Global search file link</source>
        <translation>Dateiverknüpfung global suchen</translation>
    </message>
    <message>
        <source>Search every stack for the file shown by a media player or viewer</source>
        <translation>Alle Stapel nach der Datei durchsuchen, die ein Medienspieler oder Betrachter zeigt</translation>
    </message>
    <message>
        <source>Synchronize viewer</source>
        <translation>Betrachter synchronisieren</translation>
    </message>
    <message>
        <source>Hand the linked picture or media file of each note shown to the viewer program</source>
        <translation>Das verknüpfte Bild oder die Mediendatei jeder gezeigten Notiz an das Betrachterprogramm geben</translation>
    </message>
    <message>
        <source>Synchronize file link: waiting for a file of the notes</source>
        <translation>Dateiverknüpfung synchronisieren: wartet auf eine Datei der Notizen</translation>
    </message>
    <message>
        <source>Synchronize file link: following</source>
        <translation>Dateiverknüpfung synchronisieren: folgt</translation>
    </message>
    <message>
        <source>Synchronize viewer: on</source>
        <translation>Betrachter synchronisieren: an</translation>
    </message>
</context>
<context>
    <name>folivo::TForm0</name>
    <message>
        <source>Please wait ...</source>
        <translation>Bitte warten ...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Info ...</source>
        <translation>Info ...</translation>
    </message>
    <message>
        <source>© The Folivo developers. All rights reserved.</source>
        <translation>© Die Folivo-Entwickler. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>folivo::TForm1</name>
    <message>
        <source>&amp;Stack</source>
        <translation>&amp;Stapel</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Einstellungen laden</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Verknüpfungen</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Makros</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>&amp;Editors</source>
        <translation>E&amp;ditoren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Haupt</translation>
    </message>
</context>
<context>
    <name>folivo::TForm10</name>
    <message>
        <source>Hotkeys</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>folivo::TForm11</name>
    <message>
        <source>Compare and set filter ?</source>
        <translation>Vergleichen und Filter setzen ?</translation>
    </message>
    <message>
        <source>the text/number/date after (symbol) ?</source>
        <translation>den Text/die Zahl/das Datum nach (Zeichen) ?</translation>
    </message>
    <message>
        <source>&gt;=    greater or equal</source>
        <translation>&gt;=    größer oder gleich</translation>
    </message>
    <message>
        <source>or:   &lt;      less than </source>
        <translation>oder:   &lt;      kleiner als </translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Vergleichen mit:</translation>
    </message>
    <message>
        <source>Alt+D - Calendar</source>
        <translation>Alt+D - Kalender</translation>
    </message>
</context>
<context>
    <name>folivo::TForm2</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>folivo::TForm3</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete ALL</source>
        <translation>ALLE löschen</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <source>&amp;Heigth</source>
        <translation>&amp;Höhe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Delete entry ?</source>
        <translation>Eintrag löschen ?</translation>
    </message>
    <message>
        <source>Delete ALL entries ?</source>
        <translation>ALLE Einträge löschen ?</translation>
    </message>
</context>
<context>
    <name>folivo::TForm30</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Division by zero !</source>
        <translation>Division durch null !</translation>
    </message>
</context>
<context>
    <name>folivo::TForm4</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Local</source>
        <translation>&amp;Lokal</translation>
    </message>
    <message>
        <source>&amp;Environment</source>
        <translation>&amp;Umgebung</translation>
    </message>
    <message>
        <source>&amp;Global</source>
        <translation>&amp;Global</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Click on the pattern for default settings !</source>
        <translation>Klick auf das Muster stellt die Standardwerte her !</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Hotkeys for Clip import with the first and second template:</source>
        <translation>Tastenkürzel für den Clip-Import mit der ersten und zweiten Vorlage:</translation>
    </message>
    <message>
        <source>1.</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2.</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>Import cl./se. delay (ms):</source>
        <translation>Verzögerung Import Zw./Ausw. (ms):</translation>
    </message>
    <message>
        <source>Synchr.view. delay (ms):</source>
        <translation>Verzögerung Synchr. Betrachter (ms):</translation>
    </message>
    <message>
        <source>Temp. list / editor   (pix.):</source>
        <translation>Temp. Liste / Editor   (Pixel):</translation>
    </message>
    <message>
        <source>Hotkeys for Search import:</source>
        <translation>Tastenkürzel für den Suchimport:</translation>
    </message>
    <message>
        <source>Global:</source>
        <translation>Global:</translation>
    </message>
    <message>
        <source>(AND)</source>
        <translation>(UND)</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Suche:</translation>
    </message>
    <message>
        <source>Auto reduction of search term (F4)</source>
        <translation>Suchbegriff automatisch kürzen (F4)</translation>
    </message>
    <message>
        <source>Auto reduction of sync file links</source>
        <translation>Synchronisierte Dateiverknüpfungen automatisch kürzen</translation>
    </message>
    <message>
        <source>Classical spell check dialogs</source>
        <translation>Klassische Dialoge der Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>ESC to exit/minimize  (notes-list)</source>
        <translation>ESC beendet/minimiert  (Notizenliste)</translation>
    </message>
    <message>
        <source>Auto indent</source>
        <translation>Automatisch einrücken</translation>
    </message>
    <message>
        <source>Save always positions + sizes</source>
        <translation>Positionen + Größen immer speichern</translation>
    </message>
    <message>
        <source>Temporary filters</source>
        <translation>Temporäre Filter</translation>
    </message>
    <message>
        <source>Temporary links</source>
        <translation>Temporäre Verknüpfungen</translation>
    </message>
    <message>
        <source>Show button to minimize</source>
        <translation>Schaltfläche zum Minimieren zeigen</translation>
    </message>
    <message>
        <source>Start minimized  (needs hotkey)</source>
        <translation>Minimiert starten  (braucht Tastenkürzel)</translation>
    </message>
    <message>
        <source>Auto correction after editing</source>
        <translation>Autokorrektur nach dem Bearbeiten</translation>
    </message>
    <message>
        <source>Auto spell check after editing</source>
        <translation>Rechtschreibprüfung nach dem Bearbeiten</translation>
    </message>
    <message>
        <source>Update date after editing</source>
        <translation>Datum nach dem Bearbeiten aktualisieren</translation>
    </message>
    <message>
        <source>Read only / synchronize file link</source>
        <translation>Schreibgeschützt / Dateiverknüpfung synchronisieren</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Horizontally</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Vertically</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Vievers (staggered):</source>
        <translation>Betrachter (gestaffelt):</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Heigth</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Left sidebar (stacks)</source>
        <translation>Linke Seitenleiste (Stapel)</translation>
    </message>
    <message>
        <source>Right sidebar (tags)</source>
        <translation>Rechte Seitenleiste (Tags)</translation>
    </message>
    <message>
        <source>Hotkey:</source>
        <translation>Tastenkürzel:</translation>
    </message>
    <message>
        <source>Dropdown:</source>
        <translation>Aufklappliste:</translation>
    </message>
    <message>
        <source>F3/F4</source>
        <translation>F3/F4</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>File manager</source>
        <translation>Dateimanager</translation>
    </message>
    <message>
        <source>File manager:</source>
        <translation>Dateimanager:</translation>
    </message>
    <message>
        <source>Browser: </source>
        <translation>Browser: </translation>
    </message>
    <message>
        <source>Browser (another then the default)</source>
        <translation>Browser (ein anderer als der Standard)</translation>
    </message>
    <message>
        <source>e-Mail program:</source>
        <translation>E-Mail-Programm:</translation>
    </message>
    <message>
        <source>e-Mail (another then the default)</source>
        <translation>E-Mail (ein anderes als der Standard)</translation>
    </message>
    <message>
        <source>Media (instead of copying with Alt+Click)</source>
        <translation>Medien (statt Kopieren mit Alt+Klick)</translation>
    </message>
    <message>
        <source>(Alt+Click)</source>
        <translation>(Alt+Klick)</translation>
    </message>
    <message>
        <source>Link (file):</source>
        <translation>Verknüpfung (Datei):</translation>
    </message>
    <message>
        <source>Sync. viewer:</source>
        <translation>Synchr. Betrachter:</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Betrachter</translation>
    </message>
    <message>
        <source>Par:</source>
        <translation>Par.:</translation>
    </message>
    <message>
        <source>Extensions:</source>
        <translation>Endungen:</translation>
    </message>
    <message>
        <source>Sync. with (case sensitive !):</source>
        <translation>Synchr. mit (Groß-/Kleinschreibung beachten !):</translation>
    </message>
    <message>
        <source>Online search %1:</source>
        <translation>Online-Suche %1:</translation>
    </message>
    <message>
        <source>Clip import browser (title / part):</source>
        <translation>Clip-Import Browser (Titel / Teil):</translation>
    </message>
    <message>
        <source>Number search - ignore characters around numbers:</source>
        <translation>Zahlensuche - Zeichen um Zahlen ignorieren:</translation>
    </message>
    <message>
        <source>@ Menus:</source>
        <translation>@ Menüs:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>F:</source>
        <translation>F:</translation>
    </message>
    <message>
        <source>M:</source>
        <translation>M:</translation>
    </message>
    <message>
        <source>U:</source>
        <translation>U:</translation>
    </message>
    <message>
        <source>@ Last visits</source>
        <translation>@ Zuletzt besucht</translation>
    </message>
    <message>
        <source>@ Search history</source>
        <translation>@ Suchverlauf</translation>
    </message>
    <message>
        <source>@ Filter history</source>
        <translation>@ Filterverlauf</translation>
    </message>
    <message>
        <source>@ Clipboard (int.)</source>
        <translation>@ Zwischenablage (int.)</translation>
    </message>
    <message>
        <source>@ Picker</source>
        <translation>@ Auswahl</translation>
    </message>
    <message>
        <source>or empty for the last used stack !</source>
        <translation>oder leer für den zuletzt benutzten Stapel !</translation>
    </message>
    <message>
        <source>Start with:</source>
        <translation>Starten mit:</translation>
    </message>
    <message>
        <source>Alarm at startup</source>
        <translation>Alarm beim Start</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Einmal am Tag</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Global 1 x day</source>
        <translation>Global 1 x am Tag</translation>
    </message>
    <message>
        <source>Global always</source>
        <translation>Global immer</translation>
    </message>
    <message>
        <source>Warning:   Just be very careful to change these parameters - maybe all existing notes in all stacks, templates, links, filters etc. also needs to be changed:</source>
        <translation>Achtung:   Diese Werte nur sehr vorsichtig ändern - vielleicht müssen dann auch alle vorhandenen Notizen in allen Stapeln, Vorlagen, Verknüpfungen, Filter usw. geändert werden:</translation>
    </message>
    <message>
        <source>Format of date:</source>
        <translation>Datumsformat:</translation>
    </message>
    <message>
        <source>Format of time:</source>
        <translation>Zeitformat:</translation>
    </message>
    <message>
        <source>Counter (global):</source>
        <translation>Zähler (global):</translation>
    </message>
    <message>
        <source>Link ID first priority:</source>
        <translation>Verknüpfungs-ID erste Priorität:</translation>
    </message>
    <message>
        <source>Link ID second priority:</source>
        <translation>Verknüpfungs-ID zweite Priorität:</translation>
    </message>
    <message>
        <source>Alarm symbol:</source>
        <translation>Alarmsymbol:</translation>
    </message>
    <message>
        <source>Update date symbol:</source>
        <translation>Symbol für Datumsaktualisierung:</translation>
    </message>
    <message>
        <source>Update file date:</source>
        <translation>Dateidatum aktualisieren:</translation>
    </message>
    <message>
        <source>Update file size:</source>
        <translation>Dateigröße aktualisieren:</translation>
    </message>
    <message>
        <source>Networking</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Only temp. stacks</source>
        <translation>Nur temp. Stapel</translation>
    </message>
    <message>
        <source>All stacks</source>
        <translation>Alle Stapel</translation>
    </message>
    <message>
        <source>%1 x</source>
        <translation>%1 x</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Words before hyperlink:</source>
        <translation>Wörter vor dem Hyperlink:</translation>
    </message>
    <message>
        <source>Field symbol:</source>
        <translation>Feldsymbol:</translation>
    </message>
    <message>
        <source>Tag symbol:</source>
        <translation>Tagsymbol:</translation>
    </message>
    <message>
        <source>Bookmark symbol:</source>
        <translation>Lesezeichensymbol:</translation>
    </message>
    <message>
        <source>Bookmark tag:</source>
        <translation>Lesezeichen-Tag:</translation>
    </message>
    <message>
        <source>Link delimiter:</source>
        <translation>Trennzeichen Verknüpfung:</translation>
    </message>
    <message>
        <source>Space in links:</source>
        <translation>Leerzeichen in Verknüpfungen:</translation>
    </message>
    <message>
        <source>Separator (1st char.):</source>
        <translation>Trennlinie (1. Zeichen):</translation>
    </message>
    <message>
        <source>Note delimiter:</source>
        <translation>Trennzeichen Notiz:</translation>
    </message>
    <message>
        <source>File delimiter:</source>
        <translation>Trennzeichen Datei:</translation>
    </message>
    <message>
        <source>min. ID length:</source>
        <translation>min. ID-Länge:</translation>
    </message>
    <message>
        <source>max. Title link length:</source>
        <translation>max. Länge Titelverknüpfung:</translation>
    </message>
    <message>
        <source>max. Headline length:</source>
        <translation>max. Länge Überschrift:</translation>
    </message>
    <message>
        <source>@ Path for data:</source>
        <translation>@ Pfad für Daten:</translation>
    </message>
    <message>
        <source>Path for external files:</source>
        <translation>Pfad für externe Dateien:</translation>
    </message>
    <message>
        <source>Path for temp data:</source>
        <translation>Pfad für temporäre Daten:</translation>
    </message>
    <message>
        <source>Search folder</source>
        <translation>Ordner suchen</translation>
    </message>
    <message>
        <source>Which directory ?</source>
        <translation>Welcher Ordner ?</translation>
    </message>
    <message>
        <source>All files (*)|*|Programs (*.sh *.AppImage)|*.sh;*.AppImage</source>
        <translation>Alle Dateien (*)|*|Programme (*.sh *.AppImage)|*.sh;*.AppImage</translation>
    </message>
    <message>
        <source>Date format is incorrect !</source>
        <translation>Das Datumsformat ist falsch !</translation>
    </message>
</context>
<context>
    <name>folivo::TForm5</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>folivo::TForm6</name>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Hoch</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Runter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;Höhe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Delete entry ?</source>
        <translation>Eintrag löschen ?</translation>
    </message>
</context>
<context>
    <name>folivo::TForm7</name>
    <message>
        <source> CR/LF </source>
        <translation> CR/LF </translation>
    </message>
    <message>
        <source>Ctrl+Enter - Insert CR/LF</source>
        <translation>Strg+Eingabe - CR/LF einfügen</translation>
    </message>
    <message>
        <source>Title~</source>
        <translation>Titel~</translation>
    </message>
    <message>
        <source>Alt+T - Insert title~</source>
        <translation>Alt+T - Titel~ einfügen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Ctrl+D - Insert date macro</source>
        <translation>Strg+D - Makro Datum einfügen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Ctrl+T - Insert time macro</source>
        <translation>Strg+T - Makro Uhrzeit einfügen</translation>
    </message>
    <message>
        <source>Counter </source>
        <translation>Zähler </translation>
    </message>
    <message>
        <source>Ctrl+N - Insert counter macro</source>
        <translation>Strg+N - Makro Zähler einfügen</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Alt+N - Insert counter (daily) macro</source>
        <translation>Alt+N - Makro Tageszähler einfügen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Ctrl+Y - Delete line</source>
        <translation>Strg+Y - Zeile löschen</translation>
    </message>
    <message>
        <source>Dupl.</source>
        <translation>Dopp.</translation>
    </message>
    <message>
        <source>Ctrl+L - Duplicate line</source>
        <translation>Strg+L - Zeile verdoppeln</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Alt+Up - Line up</source>
        <translation>Alt+Hoch - Zeile nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Alt+Down - Line down</source>
        <translation>Alt+Runter - Zeile nach unten</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Ctrl+O - Sort lines</source>
        <translation>Strg+O - Zeilen sortieren</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Ctrl+B - Load backup</source>
        <translation>Strg+B - Sicherung laden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Ctrl+Del - Clear</source>
        <translation>Strg+Entf - Leeren</translation>
    </message>
    <message>
        <source>Help  </source>
        <translation>Hilfe  </translation>
    </message>
    <message>
        <source>F1 - Help</source>
        <translation>F1 - Hilfe</translation>
    </message>
    <message>
        <source>&amp;Width</source>
        <translation>&amp;Breite</translation>
    </message>
    <message>
        <source>&amp;Height</source>
        <translation>&amp;Höhe</translation>
    </message>
    <message>
        <source>List  &apos;%s&apos;  contains a NUL character !<byte value="xd"/>
<byte value="xd"/>
The text after it was not read; saving the list will drop it.</source>
        <translation>Die Liste  &apos;%s&apos;  enthält ein NUL-Zeichen !<byte value="xd"/>
<byte value="xd"/>
Der Text danach wurde nicht gelesen; beim Speichern der Liste geht er verloren.</translation>
    </message>
    <message>
        <source>Save changes ?</source>
        <translation>Änderungen speichern ?</translation>
    </message>
    <message>
        <source>Cannot delete file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; kann nicht gelöscht werden. %2</translation>
    </message>
    <message>
        <source>No lines selected !</source>
        <translation>Keine Zeilen markiert !</translation>
    </message>
    <message>
        <source>Sort the lines ascending ?<byte value="xd"/>
<byte value="xd"/>
No = descending  or  Esc !</source>
        <translation>Die Zeilen aufsteigend sortieren ?<byte value="xd"/>
<byte value="xd"/>
Nein = absteigend  oder  Esc !</translation>
    </message>
    <message>
        <source>Delete ALL entries ?</source>
        <translation>ALLE Einträge löschen ?</translation>
    </message>
</context>
<context>
    <name>folivo::TForm8</name>
    <message>
        <source>Sort the stack ?</source>
        <translation>Den Stapel sortieren ?</translation>
    </message>
    <message>
        <source>by text/number/date after (symbol) ?</source>
        <translation>nach Text/Zahl/Datum nach (Zeichen) ?</translation>
    </message>
    <message>
        <source>ascending ( &gt;= )</source>
        <translation>aufsteigend ( &gt;= )</translation>
    </message>
    <message>
        <source>or:  descending ( &lt; )</source>
        <translation>oder:  absteigend ( &lt; )</translation>
    </message>
    <message>
        <source>Sorting depth in characters ?</source>
        <translation>Sortiertiefe in Zeichen ?</translation>
    </message>
</context>
<context>
    <name>folivo::TForm9</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source> CR/LF </source>
        <translation> CR/LF </translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source># Cntr.</source>
        <translation># Zähler</translation>
    </message>
    <message>
        <source>Line break (F5)</source>
        <translation>Zeilenumbruch (F5)</translation>
    </message>
    <message>
        <source>Tab (F6)</source>
        <translation>Tab (F6)</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Local counter (F9)</source>
        <translation>Lokaler Zähler (F9)</translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation>Alt+L</translation>
    </message>
    <message>
        <source>The last selected text of the editor</source>
        <translation>Der zuletzt markierte Text des Editors</translation>
    </message>
    <message>
        <source>Start #</source>
        <translation>Start #</translation>
    </message>
    <message>
        <source>&amp;only the first occurrence per note ?</source>
        <translation>&amp;nur das erste Vorkommen je Notiz ?</translation>
    </message>
    <message>
        <source>&amp;each occurrence separately (counter) ? </source>
        <translation>&amp;jedes Vorkommen einzeln (Zähler) ? </translation>
    </message>
    <message>
        <source>&amp;case sensitive ?</source>
        <translation>&amp;Groß-/Kleinschreibung beachten ?</translation>
    </message>
    <message>
        <source>&amp;replace in all stacks ?</source>
        <translation>in allen Stapeln e&amp;rsetzen ?</translation>
    </message>
    <message>
        <source>&amp;group !</source>
        <translation>&amp;Gruppe !</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cntr.</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>% Cntr.</source>
        <translation>% Zähler</translation>
    </message>
</context>
<context>
    <name>folivo::TagsCommands</name>
    <message>
        <source>Tag</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>to &amp;Search</source>
        <translation>in die &amp;Suche</translation>
    </message>
    <message>
        <source>to S&amp;each (AND)</source>
        <translation>in die S&amp;uche (UND)</translation>
    </message>
    <message>
        <source>to &amp;Global search</source>
        <translation>in die &amp;globale Suche</translation>
    </message>
    <message>
        <source>to Gl&amp;obal (AND)</source>
        <translation>in die gl&amp;obale (UND)</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>Ganz nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Hoch</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Runter</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>Ganz nach &amp;unten</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>S&amp;ortieren</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Single click</source>
        <translation>Einfacher Klick</translation>
    </message>
    <message>
        <source>Check tags</source>
        <translation>Tags prüfen</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Create new tag</source>
        <translation>Neuen Tag anlegen</translation>
    </message>
    <message>
        <source>Edit tag</source>
        <translation>Tag bearbeiten</translation>
    </message>
</context>
<context>
    <name>folivo::TemplateCommands</name>
    <message>
        <source>&amp;Templates</source>
        <translation>&amp;Vorlagen</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Templates editor</source>
        <translation>Vorlagen-Editor</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Counter (daily)</source>
        <translation>Zähler (täglich)</translation>
    </message>
    <message>
        <source>to &amp;Templates</source>
        <translation>zu den &amp;Vorlagen</translation>
    </message>
    <message>
        <source>to Templates</source>
        <translation>zu den Vorlagen</translation>
    </message>
</context>
<context>
    <name>folivo::TextCommands</name>
    <message>
        <source>Upper/lower case</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Delete line</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Duplicate line</source>
        <translation>Zeile verdoppeln</translation>
    </message>
    <message>
        <source>Line up</source>
        <translation>Zeile nach oben</translation>
    </message>
    <message>
        <source>Line down</source>
        <translation>Zeile nach unten</translation>
    </message>
    <message>
        <source>Join lines</source>
        <translation>Zeilen verbinden</translation>
    </message>
    <message>
        <source>Sort lines</source>
        <translation>Zeilen sortieren</translation>
    </message>
    <message>
        <source>Sum numbers</source>
        <translation>Zahlen addieren</translation>
    </message>
    <message>
        <source>URL encoding</source>
        <translation>URL-Kodierung</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Hyperlink</source>
        <translation>Hyperlink</translation>
    </message>
    <message>
        <source>Title link</source>
        <translation>Titelverknüpfung</translation>
    </message>
    <message>
        <source>Last selected text</source>
        <translation>Zuletzt markierter Text</translation>
    </message>
    <message>
        <source>No lines selected !</source>
        <translation>Keine Zeilen markiert !</translation>
    </message>
    <message>
        <source>Sort the lines ascending ?<byte value="xd"/>
<byte value="xd"/>
No = descending  or  Esc !</source>
        <translation>Die Zeilen aufsteigend sortieren ?<byte value="xd"/>
<byte value="xd"/>
Nein = absteigend  oder  Esc !</translation>
    </message>
    <message>
        <source>Add up all the first numbers in each<byte value="xd"/>
<byte value="xd"/>
of the %s lines above the cursor ?</source>
        <translation>Die jeweils erste Zahl jeder<byte value="xd"/>
<byte value="xd"/>
der %s Zeilen über dem Cursor addieren ?</translation>
    </message>
    <message>
        <source>No link can be created !</source>
        <translation>Es kann keine Verknüpfung angelegt werden !</translation>
    </message>
    <message>
        <source>This link to the clipboard ?<byte value="xd"/>
<byte value="xd"/>
%s</source>
        <translation>Diese Verknüpfung in die Zwischenablage ?<byte value="xd"/>
<byte value="xd"/>
%s</translation>
    </message>
</context>
<context>
    <name>folivo::ViewCommands</name>
    <message>
        <source>Show &amp;left sidebar</source>
        <translation>&amp;Linke Seitenleiste zeigen</translation>
    </message>
    <message>
        <source>Show &amp;right sidebar</source>
        <translation>&amp;Rechte Seitenleiste zeigen</translation>
    </message>
    <message>
        <source>Temp. larger &amp;notes  list</source>
        <translation>Temp. größere &amp;Notizliste</translation>
    </message>
    <message>
        <source>Temp. larger editor</source>
        <translation>Temp. größerer Editor</translation>
    </message>
    <message>
        <source>&amp;Arrange panels</source>
        <translation>Bereiche &amp;anordnen</translation>
    </message>
    <message>
        <source>&amp;Left sidebar</source>
        <translation>&amp;Linke Seitenleiste</translation>
    </message>
    <message>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <source>&amp;Right sidebar</source>
        <translation>&amp;Rechte Seitenleiste</translation>
    </message>
    <message>
        <source>to Notes list</source>
        <translation>zur Notizliste</translation>
    </message>
    <message>
        <source>to Global search</source>
        <translation>zur globalen Suche</translation>
    </message>
    <message>
        <source>to Tags list</source>
        <translation>zur Tagliste</translation>
    </message>
    <message>
        <source>to Editor</source>
        <translation>zum Editor</translation>
    </message>
    <message>
        <source>Context menu</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>Short menu</source>
        <translation>Kurzes Menü</translation>
    </message>
    <message>
        <source>Sidebars alternately</source>
        <translation>Seitenleisten abwechselnd</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Note list header</source>
        <translation>Kopf der Notizliste</translation>
    </message>
    <message>
        <source>Scroll to the center</source>
        <translation>Zur Mitte rollen</translation>
    </message>
    <message>
        <source>Sidebars headers</source>
        <translation>Köpfe der Seitenleisten</translation>
    </message>
    <message>
        <source>TAB ruler</source>
        <translation>TAB-Lineal</translation>
    </message>
    <message>
        <source>Statusbar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Flat icons</source>
        <translation>Flache Symbole</translation>
    </message>
    <message>
        <source>Grid lines</source>
        <translation>Gitternetzlinien</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Counter (daily)</source>
        <translation>Zähler (täglich)</translation>
    </message>
    <message>
        <source>Batch files</source>
        <translation>Dateien der Stapelliste</translation>
    </message>
    <message>
        <source>Viewers</source>
        <translation>Betrachter</translation>
    </message>
    <message>
        <source>Search &amp;import exactly</source>
        <translation>Suchimport &amp;exakt</translation>
    </message>
    <message>
        <source>&amp;Text search exactly</source>
        <translation>&amp;Textsuche exakt</translation>
    </message>
    <message>
        <source>Search with link delimiter</source>
        <translation>Mit Verknüpfungstrenner suchen</translation>
    </message>
    <message>
        <source>Message: Search not found</source>
        <translation>Meldung: Suche erfolglos</translation>
    </message>
    <message>
        <source>Message: Spell check end</source>
        <translation>Meldung: Ende der Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Menubar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>&amp;Wordwrap OFF (temp)</source>
        <translation>&amp;Zeilenumbruch AUS (temp.)</translation>
    </message>
    <message>
        <source>&amp;Panels</source>
        <translation>&amp;Bereiche</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>folivo::ViewerCommands</name>
    <message>
        <source>&amp;Viewer</source>
        <translation>&amp;Betrachter</translation>
    </message>
    <message>
        <source>Open a read-only viewer on the note</source>
        <translation>Einen schreibgeschützten Betrachter für die Notiz öffnen</translation>
    </message>
    <message>
        <source>&amp;Show all viewers</source>
        <translation>Alle Betrachter &amp;zeigen</translation>
    </message>
    <message>
        <source>Bring every open viewer to the front</source>
        <translation>Alle offenen Betrachter nach vorn holen</translation>
    </message>
    <message>
        <source>Current viewer</source>
        <translation>Aktueller Betrachter</translation>
    </message>
    <message>
        <source>Activate the current viewer</source>
        <translation>Den aktuellen Betrachter aktivieren</translation>
    </message>
    <message>
        <source>Reset viewers position</source>
        <translation>Position der Betrachter zurücksetzen</translation>
    </message>
    <message>
        <source>Viewer 1 back to the top left corner</source>
        <translation>Betrachter 1 zurück in die linke obere Ecke</translation>
    </message>
    <message>
        <source>Open viewers</source>
        <translation>Offene Betrachter</translation>
    </message>
    <message>
        <source>Close all viewers</source>
        <translation>Alle Betrachter schließen</translation>
    </message>
</context>
<context>
    <name>folivo::ViewerWindow</name>
    <message>
        <source>To Folivo</source>
        <translation>Zu Folivo</translation>
    </message>
    <message>
        <source>To this note</source>
        <translation>Zu dieser Notiz</translation>
    </message>
    <message>
        <source>Previous note</source>
        <translation>Vorige Notiz</translation>
    </message>
    <message>
        <source>Next note</source>
        <translation>Nächste Notiz</translation>
    </message>
    <message>
        <source>Full height</source>
        <translation>Volle Höhe</translation>
    </message>
    <message>
        <source>Close this viewer</source>
        <translation>Diesen Betrachter schließen</translation>
    </message>
    <message>
        <source>Close all viewers</source>
        <translation>Alle Betrachter schließen</translation>
    </message>
</context>
<context>
    <name>folivo::VisitsCommands</name>
    <message>
        <source>&amp;Backward</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Backward</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Last visits</source>
        <translation>&amp;Letzte Besuche</translation>
    </message>
    <message>
        <source>Last visits</source>
        <translation>Letzte Besuche</translation>
    </message>
</context>
<context>
    <name>folivo::Workbench</name>
    <message>
        <source>Global search</source>
        <translation>Globale Suche</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Stack</source>
        <translation>Stapel</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnswersFile</name>
    <message>
        <source>it is larger than %1 KiB, which no answers file is</source>
        <translation>sie größer als %1 KiB ist, so groß wie keine Antwortdatei</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>sie kein gültiges JSON ist (%1 bei Byte %2)</translation>
    </message>
    <message>
        <source>it does not hold a JSON object</source>
        <translation>sie kein JSON-Objekt enthält</translation>
    </message>
    <message>
        <source>it has no &quot;formatVersion&quot;, so it is no answers file</source>
        <translation>sie keine &quot;formatVersion&quot; hat und daher keine Antwortdatei ist</translation>
    </message>
    <message>
        <source>its &quot;formatVersion&quot; is not a number</source>
        <translation>ihre &quot;formatVersion&quot; keine Zahl ist</translation>
    </message>
    <message>
        <source>it is in format version %1, but this program reads version %2 only</source>
        <translation>sie im Format der Version %1 vorliegt, dieses Programm aber nur Version %2 liest</translation>
    </message>
    <message>
        <source>the key %1 appears more than once</source>
        <translation>der Schlüssel %1 mehr als einmal vorkommt</translation>
    </message>
    <message>
        <source>the key %1 is not a field of the pages</source>
        <translation>der Schlüssel %1 kein Feld der Seiten ist</translation>
    </message>
    <message>
        <source>the key %1 is missing</source>
        <translation>der Schlüssel %1 fehlt</translation>
    </message>
    <message>
        <source>the value of %1 is not a text in quotes</source>
        <translation>der Wert von %1 kein Text in Anführungszeichen ist</translation>
    </message>
    <message>
        <source>the value of %1 is %2, but a count is &quot;1&quot; to &quot;6&quot;, or &quot;&quot; when none is picked</source>
        <translation>der Wert von %1 %2 ist, eine Anzahl aber &quot;1&quot; bis &quot;6&quot; ist, oder &quot;&quot;, wenn keine gewählt ist</translation>
    </message>
    <message>
        <source>the value of %1 is %2 characters long, but its box takes at most %3</source>
        <translation>der Wert von %1 %2 Zeichen lang ist, sein Feld aber höchstens %3 fasst</translation>
    </message>
    <message>
        <source>%1 is filled in, but %2 opens %3</source>
        <translation>%1 ausgefüllt ist, %2 aber %3 öffnet</translation>
    </message>
    <message>
        <source>no rows</source>
        <translation>keine Zeilen</translation>
    </message>
    <message>
        <source>rows 1 to %1 only</source>
        <translation>nur die Zeilen 1 bis %1</translation>
    </message>
</context>
<context>
    <name>AnswersSession</name>
    <message>
        <source>Tessaline answers (*.%1)</source>
        <translation>Tessaline-Antworten (*.%1)</translation>
    </message>
    <message>
        <source>Untitled.%1</source>
        <translation>Unbenannt.%1</translation>
    </message>
    <message>
        <source>Save Answers</source>
        <translation>Antworten speichern</translation>
    </message>
    <message>
        <source>The answers were not saved to &quot;%1&quot;, because %2.</source>
        <translation>Die Antworten wurden nicht in „%1“ gespeichert, weil %2.</translation>
    </message>
    <message>
        <source>Open Answers</source>
        <translation>Antworten öffnen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not opened, because %2.</source>
        <translation>„%1“ wurde nicht geöffnet, weil %2.</translation>
    </message>
    <message>
        <source>Open &quot;%1&quot; in place of the answers on the pages?</source>
        <translation>„%1“ anstelle der Antworten in den Formularen öffnen?</translation>
    </message>
    <message>
        <source>Tessaline</source>
        <translation>Tessaline</translation>
    </message>
    <message>
        <source>The answers on the pages are not saved, and opening the file replaces them.</source>
        <translation>Die Antworten in den Formularen sind nicht gespeichert, und das Öffnen der Datei ersetzt sie.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
</context>
<context>
    <name>DiagramAccessible</name>
    <message>
        <source>Fixed flow: %1, %2</source>
        <translation>Fester Fluss: %1, %2</translation>
    </message>
    <message>
        <source>Input entity: %1, data flow in: %2</source>
        <translation>Eingabeentität: %1, Datenfluss hinein: %2</translation>
    </message>
    <message>
        <source>User interface: </source>
        <translation>Benutzerschnittstelle: </translation>
    </message>
    <message>
        <source>from user interface to system</source>
        <translation>von der Benutzerschnittstelle zum System</translation>
    </message>
    <message>
        <source>from system to user interface</source>
        <translation>vom System zur Benutzerschnittstelle</translation>
    </message>
    <message>
        <source>System: </source>
        <translation>System: </translation>
    </message>
    <message>
        <source>from system to maintenance</source>
        <translation>vom System zur Wartung</translation>
    </message>
    <message>
        <source>Maintenance: </source>
        <translation>Wartung: </translation>
    </message>
    <message>
        <source>Output entity: %1, data flow out: %2</source>
        <translation>Ausgabeentität: %1, Datenfluss hinaus: %2</translation>
    </message>
    <message>
        <source>System context diagram</source>
        <translation>Systemkontextdiagramm</translation>
    </message>
    <message>
        <source>%1 input entities, %2 output entities</source>
        <translation>%1 Eingabeentitäten, %2 Ausgabeentitäten</translation>
    </message>
</context>
<context>
    <name>DiagramWindow</name>
    <message>
        <source>Input Processing</source>
        <translation>Eingabeverarbeitung</translation>
    </message>
    <message>
        <source>Output Processing</source>
        <translation>Ausgabeverarbeitung</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Anfrage</translation>
    </message>
    <message>
        <source>Queries</source>
        <translation>Abfragen</translation>
    </message>
    <message>
        <source>Diagnostic Data</source>
        <translation>Diagnosedaten</translation>
    </message>
    <message>
        <source>System Context Diagram</source>
        <translation>Systemkontextdiagramm</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Previous Form</source>
        <translation>Vorheriges Formular</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Exit </source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print the Result</source>
        <translation>Ergebnis drucken</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation>Normalgröße</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Mermaid flowchart (*.mmd *.mermaid)</source>
        <translation>Mermaid-Flussdiagramm (*.mmd *.mermaid)</translation>
    </message>
    <message>
        <source>Markdown with a Mermaid flowchart (*.md)</source>
        <translation>Markdown mit Mermaid-Flussdiagramm (*.md)</translation>
    </message>
    <message>
        <source>PlantUML diagram (*.puml *.plantuml)</source>
        <translation>PlantUML-Diagramm (*.puml *.plantuml)</translation>
    </message>
    <message>
        <source>Graphviz DOT graph (*.dot *.gv)</source>
        <translation>Graphviz-DOT-Graph (*.dot *.gv)</translation>
    </message>
    <message>
        <source>Export Diagram</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <source>the diagram could not be drawn</source>
        <translation>das Diagramm nicht gezeichnet werden konnte</translation>
    </message>
    <message>
        <source>The diagram was not exported to &quot;%1&quot;, because %2.</source>
        <translation>Das Diagramm wurde nicht nach „%1“ exportiert, weil %2.</translation>
    </message>
</context>
<context>
    <name>EntityPage</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Entitity Number 1:</source>
        <translation>Entität Nr. 1:</translation>
    </message>
    <message>
        <source>Entitity Number 2:</source>
        <translation>Entität Nr. 2:</translation>
    </message>
    <message>
        <source>Entitity Number 3:</source>
        <translation>Entität Nr. 3:</translation>
    </message>
    <message>
        <source>Entitity Number 4:</source>
        <translation>Entität Nr. 4:</translation>
    </message>
    <message>
        <source>Entitity Number 5:</source>
        <translation>Entität Nr. 5:</translation>
    </message>
    <message>
        <source>Entitity Number 6:</source>
        <translation>Entität Nr. 6:</translation>
    </message>
    <message>
        <source>(Name)</source>
        <translation>(Name)</translation>
    </message>
    <message>
        <source>(Data Flow Information)</source>
        <translation>(Datenflussangabe)</translation>
    </message>
    <message>
        <source>System Input Entities</source>
        <translation>Eingabeentitäten des Systems</translation>
    </message>
    <message>
        <source>   System Input Entities</source>
        <translation>   Eingabeentitäten</translation>
    </message>
    <message>
        <source>Please enter the names of system input entities and name of data flow information.</source>
        <translation>Bitte die Namen der Eingabeentitäten und ihrer Datenflüsse eingeben.</translation>
    </message>
    <message>
        <source>You are allowed to input the maximum of six entities. You must fill the selected entities.</source>
        <translation>Höchstens sechs Entitäten sind möglich. Die gewählten müssen gefüllt sein.</translation>
    </message>
    <message>
        <source>Please Select the Number of Input Entities:</source>
        <translation>Bitte die Anzahl der Eingabeentitäten wählen:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Previous Form</source>
        <translation>Vorheriges Formular</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next Form</source>
        <translation>Nächstes Formular</translation>
    </message>
    <message>
        <source>System Output Entities</source>
        <translation>Ausgabeentitäten des Systems</translation>
    </message>
    <message>
        <source>  System Output Entities</source>
        <translation>  Ausgabeentitäten</translation>
    </message>
    <message>
        <source>Please enter the names of system output entities and name of data flow information.</source>
        <translation>Bitte die Namen der Ausgabeentitäten und ihrer Datenflüsse eingeben.</translation>
    </message>
    <message>
        <source>Please Select the Number of output Entities:</source>
        <translation>Bitte die Anzahl der Ausgabeentitäten wählen:</translation>
    </message>
    <message>
        <source>Submit for Context Diagram</source>
        <translation>Kontextdiagramm erstellen</translation>
    </message>
    <message>
        <source>Display Result</source>
        <translation>Ergebnis anzeigen</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>%1 — %2</source>
        <extracomment>A window&apos;s caption while its answers belong to a file: the window&apos;s own words, then the file&apos;s name.</extracomment>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source> This form is used to collect the information about Process and
Control Function,  User interface processing, and Maintenence
and self-test.

For each text box there are different character limitations. You
must fill all the text boxes before you proceed further.

Next
Use this button to go to next input form.</source>
        <translation> Dieses Formular erfasst die Angaben zur Prozess- und Steuerfunktion, zur Benutzerschnittstelle und zu Wartung und Selbsttest.

Jedes Textfeld hat eine eigene Zeichengrenze. Sie müssen alle Textfelder ausfüllen, bevor Sie fortfahren.

Weiter
Mit dieser Schaltfläche geht es zum nächsten Formular.</translation>
    </message>
    <message>
        <source> This form is used to collect the information about Input entity(s) and  related data and control information.You must select at least one
input entity.

For each text box there are different character limitations. You must  fill all the selected text boxes before you proceed further.

Next
Use this button to go to next input form.

Back
Use this button to go back to previuous form.</source>
        <translation> Dieses Formular erfasst die Eingabeentitäten mit ihren Daten- und Steuerinformationen. Wählen Sie mindestens eine Eingabeentität.

Jedes Textfeld hat eine eigene Zeichengrenze. Sie müssen alle gewählten Textfelder ausfüllen, bevor Sie fortfahren.

Weiter
Mit dieser Schaltfläche geht es zum nächsten Formular.

Zurück
Mit dieser Schaltfläche geht es zum vorigen Formular.</translation>
    </message>
    <message>
        <source> This form is used to collect the information about output entity(s)
and related data and control information.You must select at least
one output entity.

For each text box there are different character limitations. You must  fill all the selected text boxes before you proceed further.

Next
Use this button to go to next input form.

Back
Use this button to go back to previuous form.</source>
        <translation> Dieses Formular erfasst die Ausgabeentitäten mit ihren Daten- und Steuerinformationen. Wählen Sie mindestens eine Ausgabeentität.

Jedes Textfeld hat eine eigene Zeichengrenze. Sie müssen alle gewählten Textfelder ausfüllen, bevor Sie fortfahren.

Weiter
Mit dieser Schaltfläche geht es zum nächsten Formular.

Zurück
Mit dieser Schaltfläche geht es zum vorigen Formular.</translation>
    </message>
    <message>
        <source>Tessaline Online Help</source>
        <translation>Tessaline-Onlinehilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>  System Information</source>
        <translation>  Systeminformationen</translation>
    </message>
    <message>
        <source>   Input Entities Information</source>
        <translation>   Eingabeentitäten</translation>
    </message>
    <message>
        <source>  Output Entities Information</source>
        <translation>  Ausgabeentitäten</translation>
    </message>
</context>
<context>
    <name>PageMessages</name>
    <message>
        <source>You must fill the text box(s) !</source>
        <translation>Sie müssen die Textfelder ausfüllen!</translation>
    </message>
    <message>
        <source>You must select number of entity(s) !</source>
        <translation>Sie müssen die Anzahl der Entitäten wählen!</translation>
    </message>
</context>
<context>
    <name>Printing::Spooler</name>
    <message>
        <source>The printer &quot;%1&quot; asks for the password of the user &quot;%2&quot;.</source>
        <translation>Der Drucker „%1“ verlangt das Passwort des Benutzers „%2“.</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>die Seite konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>The diagram was sent to the printer &quot;%1&quot;, but that printer is stopped%2. The page waits in its queue and prints once the printer is started again. To print it elsewhere, choose another printer with Print… (Ctrl+P).</source>
        <translation>Das Diagramm wurde an den Drucker „%1“ gesendet, aber dieser Drucker ist angehalten%2. Die Seite wartet in seiner Warteschlange und wird gedruckt, sobald der Drucker wieder läuft. Um sie anderswo zu drucken, wählen Sie mit Drucken… (Strg+P) einen anderen Drucker.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system did not answer within %1 seconds. It may be busy or out of order; try again later, or ask whoever looks after the printers.</source>
        <translation>Das Diagramm wurde nicht gedruckt: Das Drucksystem hat nicht innerhalb von %1 Sekunden geantwortet. Es ist vielleicht ausgelastet oder gestört; versuchen Sie es später noch einmal, oder fragen Sie, wer die Drucker betreut.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system (CUPS) is not running or cannot be reached%1. Start the print service, or ask whoever looks after the printers, then press Print again.</source>
        <translation>Das Diagramm wurde nicht gedruckt: Das Drucksystem (CUPS) läuft nicht oder ist nicht erreichbar%1. Starten Sie den Druckdienst, oder fragen Sie, wer die Drucker betreut, und drücken Sie dann erneut auf Drucken.</translation>
    </message>
    <message>
        <source>No printer is set up, so the diagram was not printed. Add a printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Es ist kein Drucker eingerichtet, daher wurde das Diagramm nicht gedruckt. Richten Sie in den Druckereinstellungen des Systems einen Drucker ein, und drücken Sie dann erneut auf Drucken.</translation>
    </message>
    <message>
        <source>The diagram was not printed: there are printers, but none of them is the default. Choose one with Print… (Ctrl+P), or make one the default in the system&apos;s printer settings.</source>
        <translation>Das Diagramm wurde nicht gedruckt: Es gibt Drucker, aber keiner davon ist der Standarddrucker. Wählen Sie mit Drucken… (Strg+P) einen aus, oder legen Sie in den Druckereinstellungen des Systems einen als Standard fest.</translation>
    </message>
    <message>
        <source>The diagram was not saved: the file &quot;%1&quot; could not be written%2. Choose another file with Print… (Ctrl+P).</source>
        <translation>Das Diagramm wurde nicht gespeichert: Die Datei „%1“ konnte nicht geschrieben werden%2. Wählen Sie mit Drucken… (Strg+P) eine andere Datei.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the page could not be written to the temporary folder &quot;%1&quot;%2. Nothing was sent to the printer &quot;%3&quot;, which is not at fault. Free some space in that folder, or make sure that it exists, then press Print again.</source>
        <translation>Das Diagramm wurde nicht gedruckt: Die Seite konnte nicht in den temporären Ordner „%1“ geschrieben werden%2. An den Drucker „%3“, den keine Schuld trifft, wurde nichts gesendet. Schaffen Sie in diesem Ordner Platz, oder sorgen Sie dafür, dass es ihn gibt, und drücken Sie dann erneut auf Drucken.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the printer &quot;%1&quot; is not accepting jobs%2. Choose another printer with Print… (Ctrl+P), or try again once it accepts jobs.</source>
        <translation>Das Diagramm wurde nicht gedruckt: Der Drucker „%1“ nimmt keine Aufträge an%2. Wählen Sie mit Drucken… (Strg+P) einen anderen Drucker, oder versuchen Sie es erneut, sobald er wieder Aufträge annimmt.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the printer &quot;%1&quot; needs a login, and none was given%2. Press Print again and log in, or choose another printer with Print… (Ctrl+P).</source>
        <translation>Das Diagramm wurde nicht gedruckt: Der Drucker „%1“ verlangt eine Anmeldung, und es wurde keine angegeben%2. Drücken Sie erneut auf Drucken und melden Sie sich an, oder wählen Sie mit Drucken… (Strg+P) einen anderen Drucker.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system refused the job for &quot;%1&quot;%2. Choose another printer with Print… (Ctrl+P), or try again later.</source>
        <translation>Das Diagramm wurde nicht gedruckt: Das Drucksystem hat den Auftrag für „%1“ abgelehnt%2. Wählen Sie mit Drucken… (Strg+P) einen anderen Drucker, oder versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the program&apos;s printing library could not be loaded%1. Installing Tessaline again brings it back.</source>
        <translation>Das Diagramm wurde nicht gedruckt: Die Druckbibliothek des Programms konnte nicht geladen werden%1. Eine erneute Installation von Tessaline stellt sie wieder her.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system answered so slowly that it had not taken the page after %1 seconds, and the program gave up. Nothing was left in its queue; try again later, or ask whoever looks after the printers.</source>
        <translation>Das Diagramm wurde nicht gedruckt: Das Drucksystem hat so langsam geantwortet, dass es die Seite nach %1 Sekunden noch nicht angenommen hatte, und das Programm hat aufgegeben. In seiner Warteschlange ist nichts zurückgeblieben; versuchen Sie es später noch einmal, oder fragen Sie, wer die Drucker betreut.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system (CUPS) is not running; nothing answers at &quot;%1&quot;. Start the print service, or ask whoever looks after the printers, then press Print again.</source>
        <translation>Das Diagramm wurde nicht gedruckt: Das Drucksystem (CUPS) läuft nicht; unter „%1“ antwortet nichts. Starten Sie den Druckdienst, oder fragen Sie, wer die Drucker betreut, und drücken Sie dann erneut auf Drucken.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system closed the connection before it had the page%1, and nothing was left in its queue. Press Print again; if it happens again, ask whoever looks after the printers.</source>
        <translation>Das Diagramm wurde nicht gedruckt: Das Drucksystem hat die Verbindung geschlossen, bevor es die Seite hatte%1, und in seiner Warteschlange ist nichts zurückgeblieben. Drücken Sie erneut auf Drucken; geschieht es wieder, fragen Sie, wer die Drucker betreut.</translation>
    </message>
    <message>
        <source>The diagram was sent to the printer &quot;%1&quot;, but the print system did not confirm that it took the page%2. It may print all the same: look at the printer&apos;s queue before you print it again.</source>
        <translation>Das Diagramm wurde an den Drucker „%1“ gesendet, aber das Drucksystem hat nicht bestätigt, dass es die Seite angenommen hat%2. Sie wird vielleicht trotzdem gedruckt: Sehen Sie in der Warteschlange des Druckers nach, bevor Sie sie noch einmal drucken.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the default printer &quot;%1&quot; set in %2 does not exist. Choose another printer with Print… (Ctrl+P), or set a printer that exists as the default.</source>
        <translation>Das Diagramm wurde nicht gedruckt: Der in %2 eingestellte Standarddrucker „%1“ existiert nicht. Wählen Sie mit Drucken… (Strg+P) einen anderen Drucker, oder stellen Sie einen vorhandenen Drucker als Standard ein.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Answers that were not saved are left from an earlier run, last changed on %1.</source>
        <translation>Von einem früheren Lauf sind Antworten übrig, die nicht gespeichert wurden, zuletzt geändert am %1.</translation>
    </message>
    <message>
        <source>Tessaline</source>
        <translation>Tessaline</translation>
    </message>
    <message>
        <source>Restore puts them back into the pages; Discard deletes them.</source>
        <translation>„Wiederherstellen“ setzt sie wieder in die Formulare ein, „Verwerfen“ löscht sie.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Platform:</source>
        <translation>Plattform:</translation>
    </message>
    <message>
        <source>%1 Application</source>
        <translation>%1-Anwendung</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Tessaline logo</source>
        <translation>Tessaline-Logo</translation>
    </message>
    <message>
        <source>Developed By:</source>
        <translation>Entwickelt von:</translation>
    </message>
    <message>
        <source>Press any key to continue</source>
        <translation>Beliebige Taste drücken</translation>
    </message>
</context>
<context>
    <name>StrictJson</name>
    <message>
        <source>more follows after the end of the value</source>
        <translation>nach dem Ende des Werts folgt noch mehr</translation>
    </message>
    <message>
        <source>the text ends where a value should be</source>
        <translation>der Text endet, wo ein Wert stehen sollte</translation>
    </message>
    <message>
        <source>a character stands where JSON allows none</source>
        <translation>ein Zeichen steht, wo JSON keines erlaubt</translation>
    </message>
    <message>
        <source>values are nested more than %1 deep</source>
        <translation>Werte sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>a key in quotes should stand here</source>
        <translation>hier sollte ein Schlüssel in Anführungszeichen stehen</translation>
    </message>
    <message>
        <source>a colon should follow the key</source>
        <translation>auf den Schlüssel sollte ein Doppelpunkt folgen</translation>
    </message>
    <message>
        <source>a comma or a closing brace should stand here</source>
        <translation>hier sollte ein Komma oder eine schließende geschweifte Klammer stehen</translation>
    </message>
    <message>
        <source>a comma or a closing bracket should stand here</source>
        <translation>hier sollte ein Komma oder eine schließende eckige Klammer stehen</translation>
    </message>
    <message>
        <source>a number is not written as JSON writes numbers</source>
        <translation>eine Zahl ist nicht so geschrieben, wie JSON Zahlen schreibt</translation>
    </message>
    <message>
        <source>a number is too large</source>
        <translation>eine Zahl ist zu groß</translation>
    </message>
    <message>
        <source>a backslash starts no escape that JSON knows</source>
        <translation>ein Backslash leitet keine Escape-Folge ein, die JSON kennt</translation>
    </message>
    <message>
        <source>a \u escape does not have four hexadecimal digits</source>
        <translation>eine \u-Escape-Folge hat keine vier Hexadezimalziffern</translation>
    </message>
    <message>
        <source>a \u escape holds only half of a character</source>
        <translation>eine \u-Escape-Folge enthält nur die Hälfte eines Zeichens</translation>
    </message>
    <message>
        <source>the bytes are not valid UTF-8</source>
        <translation>die Bytes sind kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>a text in quotes does not end</source>
        <translation>ein Text in Anführungszeichen endet nicht</translation>
    </message>
    <message>
        <source>a control character (U+%1) stands unescaped in a text</source>
        <translation>ein Steuerzeichen (U+%1) steht ohne Escape-Folge in einem Text</translation>
    </message>
</context>
<context>
    <name>SystemPage</name>
    <message>
        <source>Template Information</source>
        <translation>Vorlagen-Informationen</translation>
    </message>
    <message>
        <source>Input for
Tessaline</source>
        <translation>Eingabe für
Tessaline</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>1. Please Enter the name of
Process and Control Function:</source>
        <translation>1. Bitte Namen eingeben für
Prozess- und Steuerfunktion:</translation>
    </message>
    <message>
        <source>(Max 40 characters)</source>
        <translation>(Höchstens 40 Zeichen)</translation>
    </message>
    <message>
        <source>2. Please Enter the name of
User Interface Processing:</source>
        <translation>2. Bitte Namen eingeben für
Benutzerschnittstelle:</translation>
    </message>
    <message>
        <source>(Max 25 characters)</source>
        <translation>(Höchstens 25 Zeichen)</translation>
    </message>
    <message>
        <source>3. Please Enter the name of
maintenance and Self-test:</source>
        <translation>3. Bitte Namen eingeben für
Wartung und Selbsttest:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Next Form</source>
        <translation>Nächstes Formular</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation>es ein Ordner ist</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <translation>sie nicht geschrieben werden kann (%1)</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>ein Teil ihres Pfads kein Ordner ist</translation>
    </message>
    <message>
        <source>its name leads into a loop of symbolic links</source>
        <translation>ihr Name in eine Schleife symbolischer Verknüpfungen führt</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>ihr Name zu lang ist</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>zu viele Dateien geöffnet sind</translation>
    </message>
    <message>
        <source>the system is out of memory</source>
        <translation>das System keinen Speicher mehr hat</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger voll ist</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent aufgebraucht ist</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>die Datei größer würde, als dieses System erlaubt</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger schreibgeschützt ist</translation>
    </message>
    <message>
        <source>you are not allowed to write there</source>
        <translation>Sie dort nicht schreiben dürfen</translation>
    </message>
    <message>
        <source>the folder it goes in does not exist</source>
        <translation>der Ordner, in den sie gehört, nicht existiert</translation>
    </message>
    <message>
        <source>the disk reported an error while writing</source>
        <translation>der Datenträger beim Schreiben einen Fehler gemeldet hat</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>kein Programm aus ihr liest</translation>
    </message>
    <message>
        <source>the program reading from it has stopped</source>
        <translation>das Programm, das aus ihr liest, beendet wurde</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>sie gerade benutzt wird</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>es diese Datei nicht gibt</translation>
    </message>
    <message>
        <source>you are not allowed to read it</source>
        <translation>Sie sie nicht lesen dürfen</translation>
    </message>
    <message>
        <source>the disk reported an error while reading it</source>
        <translation>der Datenträger beim Lesen einen Fehler gemeldet hat</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>sie nicht gelesen werden kann (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ein Ordner ist, keine Datei</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a file</source>
        <translation>es eine Pipe (FIFO) ist, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ein Socket ist, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ein Gerät ist, keine Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es keine reguläre Datei ist</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes reached the disk</source>
        <translation>nur %1 ihrer %2 Bytes auf den Datenträger gelangt sind</translation>
    </message>
    <message>
        <source>you are not allowed to change it</source>
        <translation>Sie sie nicht ändern dürfen</translation>
    </message>
    <message>
        <source>it is a socket, which takes no file</source>
        <translation>es ein Socket ist, der keine Datei aufnimmt</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>es eine symbolische Verknüpfung auf eine Datei ist, die es nicht gibt</translation>
    </message>
    <message>
        <source>a folder on its way cannot be read</source>
        <translation>ein Ordner auf ihrem Weg nicht gelesen werden kann</translation>
    </message>
</context>
<context>
    <name>WindowLayer</name>
    <message>
        <source>Tessaline</source>
        <translation>Tessaline</translation>
    </message>
    <message>
        <source>Do you want to exit?</source>
        <translation>Möchten Sie das Programm beenden?</translation>
    </message>
    <message>
        <source>Mirovane</source>
        <translation>Mirovane</translation>
    </message>
    <message>
        <source>The answers are not saved. They will be offered again at the next start.</source>
        <translation>Die Antworten sind nicht gespeichert. Sie werden beim nächsten Start wieder angeboten.</translation>
    </message>
</context>
</TS>

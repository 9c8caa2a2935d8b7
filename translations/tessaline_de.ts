<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
    <name>Forms</name>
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
    <name>Printing</name>
    <message>
        <source>no reason given</source>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; could not be opened</source>
        <translation>der Drucker „%1“ nicht geöffnet werden konnte</translation>
    </message>
    <message>
        <source>the printer &quot;%1&quot; reported an error</source>
        <translation>der Drucker „%1“ einen Fehler meldete</translation>
    </message>
    <message>
        <source>the print system refused the job for &quot;%1&quot;: %2</source>
        <translation>das Drucksystem den Auftrag für „%1“ abgelehnt hat: %2</translation>
    </message>
</context>
<context>
    <name>frmDiagram</name>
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
        <source>No printer is set up, so the diagram was not printed.</source>
        <translation>Es ist kein Drucker eingerichtet, daher wurde das Diagramm nicht gedruckt.</translation>
    </message>
    <message>
        <source>The diagram was not printed, because %1.</source>
        <translation>Das Diagramm wurde nicht gedruckt, weil %1.</translation>
    </message>
</context>
<context>
    <name>frmQA1</name>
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
    <name>frmSplash2</name>
    <message>
        <source>Platform:</source>
        <translation>Plattform:</translation>
    </message>
    <message>
        <source>Windows Application</source>
        <translation>Windows-Anwendung</translation>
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
</TS>

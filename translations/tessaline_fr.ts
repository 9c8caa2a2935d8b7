<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AnswersFile</name>
    <message>
        <source>it is larger than %1 KiB, which no answers file is</source>
        <translation>il dépasse %1 Kio, ce qu’aucun fichier de réponses ne fait</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>ce n’est pas du JSON valide (%1 à l’octet %2)</translation>
    </message>
    <message>
        <source>it does not hold a JSON object</source>
        <translation>il ne contient pas d’objet JSON</translation>
    </message>
    <message>
        <source>it has no &quot;formatVersion&quot;, so it is no answers file</source>
        <translation>il n’a pas de &quot;formatVersion&quot; et n’est donc pas un fichier de réponses</translation>
    </message>
    <message>
        <source>its &quot;formatVersion&quot; is not a number</source>
        <translation>son &quot;formatVersion&quot; n’est pas un nombre</translation>
    </message>
    <message>
        <source>it is in format version %1, but this program reads version %2 only</source>
        <translation>il est au format de version %1, mais ce programme ne lit que la version %2</translation>
    </message>
    <message>
        <source>the key %1 appears more than once</source>
        <translation>la clé %1 apparaît plus d’une fois</translation>
    </message>
    <message>
        <source>the key %1 is not a field of the pages</source>
        <translation>la clé %1 n’est pas un champ des pages</translation>
    </message>
    <message>
        <source>the key %1 is missing</source>
        <translation>la clé %1 manque</translation>
    </message>
    <message>
        <source>the value of %1 is not a text in quotes</source>
        <translation>la valeur de %1 n’est pas un texte entre guillemets</translation>
    </message>
    <message>
        <source>the value of %1 is %2, but a count is &quot;1&quot; to &quot;6&quot;, or &quot;&quot; when none is picked</source>
        <translation>la valeur de %1 est %2, mais un nombre va de &quot;1&quot; à &quot;6&quot;, ou &quot;&quot; si aucun n’est choisi</translation>
    </message>
    <message>
        <source>the value of %1 is %2 characters long, but its box takes at most %3</source>
        <translation>la valeur de %1 compte %2 caractères, mais sa zone en prend au plus %3</translation>
    </message>
    <message>
        <source>%1 is filled in, but %2 opens %3</source>
        <translation>%1 est rempli, mais %2 ouvre %3</translation>
    </message>
    <message>
        <source>no rows</source>
        <translation>aucune ligne</translation>
    </message>
    <message>
        <source>rows 1 to %1 only</source>
        <translation>seulement les lignes 1 à %1</translation>
    </message>
</context>
<context>
    <name>AnswersSession</name>
    <message>
        <source>Tessaline answers (*.%1)</source>
        <translation>Réponses Tessaline (*.%1)</translation>
    </message>
    <message>
        <source>Untitled.%1</source>
        <translation>Sans titre.%1</translation>
    </message>
    <message>
        <source>Save Answers</source>
        <translation>Enregistrer les réponses</translation>
    </message>
    <message>
        <source>The answers were not saved to &quot;%1&quot;, because %2.</source>
        <translation>Les réponses n’ont pas été enregistrées dans «&#xa0;%1&#xa0;», car %2.</translation>
    </message>
    <message>
        <source>Open Answers</source>
        <translation>Ouvrir des réponses</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not opened, because %2.</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas été ouvert, car %2.</translation>
    </message>
    <message>
        <source>Open &quot;%1&quot; in place of the answers on the pages?</source>
        <translation>Ouvrir «&#xa0;%1&#xa0;» à la place des réponses des formulaires&#xa0;?</translation>
    </message>
    <message>
        <source>Tessaline</source>
        <translation>Tessaline</translation>
    </message>
    <message>
        <source>The answers on the pages are not saved, and opening the file replaces them.</source>
        <translation>Les réponses des formulaires ne sont pas enregistrées, et ouvrir le fichier les remplace.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Garder</translation>
    </message>
</context>
<context>
    <name>DiagramAccessible</name>
    <message>
        <source>Fixed flow: %1, %2</source>
        <translation>Flux fixe&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Input entity: %1, data flow in: %2</source>
        <translation>Entité d’entrée&#xa0;: %1, flux de données entrant&#xa0;: %2</translation>
    </message>
    <message>
        <source>User interface: </source>
        <translation>Interface utilisateur&#xa0;: </translation>
    </message>
    <message>
        <source>from user interface to system</source>
        <translation>de l’interface utilisateur vers le système</translation>
    </message>
    <message>
        <source>from system to user interface</source>
        <translation>du système vers l’interface utilisateur</translation>
    </message>
    <message>
        <source>System: </source>
        <translation>Système&#xa0;: </translation>
    </message>
    <message>
        <source>from system to maintenance</source>
        <translation>du système vers la maintenance</translation>
    </message>
    <message>
        <source>Maintenance: </source>
        <translation>Maintenance&#xa0;: </translation>
    </message>
    <message>
        <source>Output entity: %1, data flow out: %2</source>
        <translation>Entité de sortie&#xa0;: %1, flux de données sortant&#xa0;: %2</translation>
    </message>
    <message>
        <source>System context diagram</source>
        <translation>Diagramme de contexte du système</translation>
    </message>
    <message>
        <source>%1 input entities, %2 output entities</source>
        <translation>%1 entités d’entrée, %2 entités de sortie</translation>
    </message>
</context>
<context>
    <name>DiagramWindow</name>
    <message>
        <source>Input Processing</source>
        <translation>Traitement d’entrée</translation>
    </message>
    <message>
        <source>Output Processing</source>
        <translation>Traitement de sortie</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Demande</translation>
    </message>
    <message>
        <source>Queries</source>
        <translation>Requêtes</translation>
    </message>
    <message>
        <source>Diagnostic Data</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>System Context Diagram</source>
        <translation>Diagramme de contexte du système</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Previous Form</source>
        <translation>Formulaire précédent</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Exit </source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print the Result</source>
        <translation>Imprimer le résultat</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation>Taille normale</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Mermaid flowchart (*.mmd *.mermaid)</source>
        <translation>Diagramme de flux Mermaid (*.mmd *.mermaid)</translation>
    </message>
    <message>
        <source>Markdown with a Mermaid flowchart (*.md)</source>
        <translation>Markdown avec un diagramme de flux Mermaid (*.md)</translation>
    </message>
    <message>
        <source>PlantUML diagram (*.puml *.plantuml)</source>
        <translation>Diagramme PlantUML (*.puml *.plantuml)</translation>
    </message>
    <message>
        <source>Graphviz DOT graph (*.dot *.gv)</source>
        <translation>Graphe DOT Graphviz (*.dot *.gv)</translation>
    </message>
    <message>
        <source>Export Diagram</source>
        <translation>Exporter le diagramme</translation>
    </message>
    <message>
        <source>the diagram could not be drawn</source>
        <translation>le diagramme n’a pas pu être dessiné</translation>
    </message>
    <message>
        <source>The diagram was not exported to &quot;%1&quot;, because %2.</source>
        <translation>Le diagramme n’a pas été exporté vers «&#xa0;%1&#xa0;», car %2.</translation>
    </message>
</context>
<context>
    <name>EntityPage</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Entitity Number 1:</source>
        <translation>Entité n°&#xa0;1&#xa0;:</translation>
    </message>
    <message>
        <source>Entitity Number 2:</source>
        <translation>Entité n°&#xa0;2&#xa0;:</translation>
    </message>
    <message>
        <source>Entitity Number 3:</source>
        <translation>Entité n°&#xa0;3&#xa0;:</translation>
    </message>
    <message>
        <source>Entitity Number 4:</source>
        <translation>Entité n°&#xa0;4&#xa0;:</translation>
    </message>
    <message>
        <source>Entitity Number 5:</source>
        <translation>Entité n°&#xa0;5&#xa0;:</translation>
    </message>
    <message>
        <source>Entitity Number 6:</source>
        <translation>Entité n°&#xa0;6&#xa0;:</translation>
    </message>
    <message>
        <source>(Name)</source>
        <translation>(Nom)</translation>
    </message>
    <message>
        <source>(Data Flow Information)</source>
        <translation>(Flux de données)</translation>
    </message>
    <message>
        <source>System Input Entities</source>
        <translation>Entités d’entrée du système</translation>
    </message>
    <message>
        <source>   System Input Entities</source>
        <translation>   Entités d’entrée</translation>
    </message>
    <message>
        <source>Please enter the names of system input entities and name of data flow information.</source>
        <translation>Saisissez les noms des entités d’entrée et de leurs flux de données.</translation>
    </message>
    <message>
        <source>You are allowed to input the maximum of six entities. You must fill the selected entities.</source>
        <translation>Six entités au plus. Les entités choisies doivent être remplies.</translation>
    </message>
    <message>
        <source>Please Select the Number of Input Entities:</source>
        <translation>Choisissez le nombre d’entités d’entrée&#xa0;:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Previous Form</source>
        <translation>Formulaire précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Next Form</source>
        <translation>Formulaire suivant</translation>
    </message>
    <message>
        <source>System Output Entities</source>
        <translation>Entités de sortie du système</translation>
    </message>
    <message>
        <source>  System Output Entities</source>
        <translation>  Entités de sortie</translation>
    </message>
    <message>
        <source>Please enter the names of system output entities and name of data flow information.</source>
        <translation>Saisissez les noms des entités de sortie et de leurs flux de données.</translation>
    </message>
    <message>
        <source>Please Select the Number of output Entities:</source>
        <translation>Choisissez le nombre d’entités de sortie&#xa0;:</translation>
    </message>
    <message>
        <source>Submit for Context Diagram</source>
        <translation>Créer le diagramme de contexte</translation>
    </message>
    <message>
        <source>Display Result</source>
        <translation>Afficher le résultat</translation>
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
        <translation> Ce formulaire recueille les informations sur la fonction de traitement et de commande, l’interface utilisateur, et la maintenance et l’autotest.

Chaque zone de texte a sa propre limite de caractères. Vous devez remplir toutes les zones de texte avant de continuer.

Suivant
Ce bouton mène au formulaire suivant.</translation>
    </message>
    <message>
        <source> This form is used to collect the information about Input entity(s) and  related data and control information.You must select at least one
input entity.

For each text box there are different character limitations. You must  fill all the selected text boxes before you proceed further.

Next
Use this button to go to next input form.

Back
Use this button to go back to previuous form.</source>
        <translation> Ce formulaire recueille les entités d’entrée avec leurs informations de données et de commande. Choisissez au moins une entité d’entrée.

Chaque zone de texte a sa propre limite de caractères. Vous devez remplir toutes les zones choisies avant de continuer.

Suivant
Ce bouton mène au formulaire suivant.

Précédent
Ce bouton ramène au formulaire précédent.</translation>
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
        <translation> Ce formulaire recueille les entités de sortie avec leurs informations de données et de commande. Choisissez au moins une entité de sortie.

Chaque zone de texte a sa propre limite de caractères. Vous devez remplir toutes les zones choisies avant de continuer.

Suivant
Ce bouton mène au formulaire suivant.

Précédent
Ce bouton ramène au formulaire précédent.</translation>
    </message>
    <message>
        <source>Tessaline Online Help</source>
        <translation>Aide en ligne de Tessaline</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>  System Information</source>
        <translation>  Informations sur le système</translation>
    </message>
    <message>
        <source>   Input Entities Information</source>
        <translation>   Entités d’entrée</translation>
    </message>
    <message>
        <source>  Output Entities Information</source>
        <translation>  Entités de sortie</translation>
    </message>
</context>
<context>
    <name>PageMessages</name>
    <message>
        <source>You must fill the text box(s) !</source>
        <translation>Vous devez remplir les zones de texte&#xa0;!</translation>
    </message>
    <message>
        <source>You must select number of entity(s) !</source>
        <translation>Vous devez choisir le nombre d’entités&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Printing::Spooler</name>
    <message>
        <source>The printer &quot;%1&quot; asks for the password of the user &quot;%2&quot;.</source>
        <translation>L’imprimante «&#xa0;%1&#xa0;» demande le mot de passe de l’utilisateur «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>la page n’a pas pu être dessinée</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n’existe pas</translation>
    </message>
    <message>
        <source>The diagram was sent to the printer &quot;%1&quot;, but that printer is stopped%2. The page waits in its queue and prints once the printer is started again. To print it elsewhere, choose another printer with Print… (Ctrl+P).</source>
        <translation>Le diagramme a été envoyé à l’imprimante «&#xa0;%1&#xa0;», mais cette imprimante est arrêtée%2. La page attend dans sa file et sera imprimée dès que l’imprimante redémarrera. Pour l’imprimer ailleurs, choisissez une autre imprimante avec Imprimer… (Ctrl+P).</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system did not answer within %1 seconds. It may be busy or out of order; try again later, or ask whoever looks after the printers.</source>
        <translation>Le diagramme n’a pas été imprimé&#xa0;: le système d’impression n’a pas répondu en %1 secondes. Il est peut-être occupé ou en panne&#xa0;; réessayez plus tard, ou demandez à la personne qui s’occupe des imprimantes.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system (CUPS) is not running or cannot be reached%1. Start the print service, or ask whoever looks after the printers, then press Print again.</source>
        <translation>Le diagramme n’a pas été imprimé&#xa0;: le système d’impression (CUPS) ne fonctionne pas ou est injoignable%1. Démarrez le service d’impression, ou demandez à la personne qui s’occupe des imprimantes, puis appuyez de nouveau sur Imprimer.</translation>
    </message>
    <message>
        <source>No printer is set up, so the diagram was not printed. Add a printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Aucune imprimante n’est configurée, le diagramme n’a donc pas été imprimé. Ajoutez une imprimante dans les paramètres d’impression du système, puis appuyez de nouveau sur Imprimer.</translation>
    </message>
    <message>
        <source>The diagram was not printed: there are printers, but none of them is the default. Choose one with Print… (Ctrl+P), or make one the default in the system&apos;s printer settings.</source>
        <translation>Le diagramme n’a pas été imprimé&#xa0;: il y a des imprimantes, mais aucune n’est l’imprimante par défaut. Choisissez-en une avec Imprimer… (Ctrl+P), ou définissez-en une par défaut dans les paramètres d’impression du système.</translation>
    </message>
    <message>
        <source>The diagram was not saved: the file &quot;%1&quot; could not be written%2. Choose another file with Print… (Ctrl+P).</source>
        <translation>Le diagramme n’a pas été enregistré&#xa0;: le fichier «&#xa0;%1&#xa0;» n’a pas pu être écrit%2. Choisissez un autre fichier avec Imprimer… (Ctrl+P).</translation>
    </message>
    <message>
        <source>The diagram was not printed: the page could not be written to the temporary folder &quot;%1&quot;%2. Nothing was sent to the printer &quot;%3&quot;, which is not at fault. Free some space in that folder, or make sure that it exists, then press Print again.</source>
        <translation>Le diagramme n’a pas été imprimé&#xa0;: la page n’a pas pu être écrite dans le dossier temporaire «&#xa0;%1&#xa0;»%2. Rien n’a été envoyé à l’imprimante «&#xa0;%3&#xa0;», qui n’y est pour rien. Libérez de la place dans ce dossier, ou vérifiez qu’il existe, puis appuyez de nouveau sur Imprimer.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the printer &quot;%1&quot; is not accepting jobs%2. Choose another printer with Print… (Ctrl+P), or try again once it accepts jobs.</source>
        <translation>Le diagramme n’a pas été imprimé&#xa0;: l’imprimante «&#xa0;%1&#xa0;» n’accepte pas de travaux%2. Choisissez une autre imprimante avec Imprimer… (Ctrl+P), ou réessayez quand elle en acceptera.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the printer &quot;%1&quot; needs a login, and none was given%2. Press Print again and log in, or choose another printer with Print… (Ctrl+P).</source>
        <translation>Le diagramme n’a pas été imprimé&#xa0;: l’imprimante «&#xa0;%1&#xa0;» demande une connexion, et aucune n’a été donnée%2. Appuyez de nouveau sur Imprimer et connectez-vous, ou choisissez une autre imprimante avec Imprimer… (Ctrl+P).</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system refused the job for &quot;%1&quot;%2. Choose another printer with Print… (Ctrl+P), or try again later.</source>
        <translation>Le diagramme n’a pas été imprimé&#xa0;: le système d’impression a refusé le travail pour «&#xa0;%1&#xa0;»%2. Choisissez une autre imprimante avec Imprimer… (Ctrl+P), ou réessayez plus tard.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the program&apos;s printing library could not be loaded%1. Installing Tessaline again brings it back.</source>
        <translation>Le diagramme n’a pas été imprimé&#xa0;: la bibliothèque d’impression du programme n’a pas pu être chargée%1. Réinstaller Tessaline la rétablit.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system answered so slowly that it had not taken the page after %1 seconds, and the program gave up. Nothing was left in its queue; try again later, or ask whoever looks after the printers.</source>
        <translation>Le diagramme n’a pas été imprimé&#xa0;: le système d’impression a répondu si lentement qu’il n’avait pas pris la page au bout de %1 secondes, et le programme a abandonné. Rien n’est resté dans sa file&#xa0;; réessayez plus tard, ou demandez à la personne qui s’occupe des imprimantes.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system (CUPS) is not running; nothing answers at &quot;%1&quot;. Start the print service, or ask whoever looks after the printers, then press Print again.</source>
        <translation>Le diagramme n’a pas été imprimé&#xa0;: le système d’impression (CUPS) ne fonctionne pas&#xa0;; rien ne répond à «&#xa0;%1&#xa0;». Démarrez le service d’impression, ou demandez à la personne qui s’occupe des imprimantes, puis appuyez de nouveau sur Imprimer.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system closed the connection before it had the page%1, and nothing was left in its queue. Press Print again; if it happens again, ask whoever looks after the printers.</source>
        <translation>Le diagramme n’a pas été imprimé&#xa0;: le système d’impression a fermé la connexion avant d’avoir la page%1, et rien n’est resté dans sa file. Appuyez de nouveau sur Imprimer&#xa0;; si cela se reproduit, demandez à la personne qui s’occupe des imprimantes.</translation>
    </message>
    <message>
        <source>The diagram was sent to the printer &quot;%1&quot;, but the print system did not confirm that it took the page%2. It may print all the same: look at the printer&apos;s queue before you print it again.</source>
        <translation>Le diagramme a été envoyé à l’imprimante «&#xa0;%1&#xa0;», mais le système d’impression n’a pas confirmé avoir pris la page%2. Elle sera peut-être imprimée malgré tout&#xa0;: regardez la file de l’imprimante avant de l’imprimer de nouveau.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the default printer &quot;%1&quot; set in %2 does not exist. Choose another printer with Print… (Ctrl+P), or set a printer that exists as the default.</source>
        <translation>Le diagramme n’a pas été imprimé&#xa0;: l’imprimante par défaut «&#xa0;%1&#xa0;» définie dans %2 n’existe pas. Choisissez une autre imprimante avec Imprimer… (Ctrl+P), ou définissez comme imprimante par défaut une imprimante qui existe.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Answers that were not saved are left from an earlier run, last changed on %1.</source>
        <translation>Des réponses non enregistrées restent d’une session précédente, modifiées pour la dernière fois le %1.</translation>
    </message>
    <message>
        <source>Tessaline</source>
        <translation>Tessaline</translation>
    </message>
    <message>
        <source>Restore puts them back into the pages; Discard deletes them.</source>
        <translation>Restaurer les remet dans les formulaires&#xa0;; Abandonner les supprime.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Abandonner</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Platform:</source>
        <translation>Système&#xa0;:</translation>
    </message>
    <message>
        <source>%1 Application</source>
        <translation>Application %1</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Tessaline logo</source>
        <translation>Logo de Tessaline</translation>
    </message>
    <message>
        <source>Developed By:</source>
        <translation>Développé par&#xa0;:</translation>
    </message>
    <message>
        <source>Press any key to continue</source>
        <translation>Appuyez sur une touche</translation>
    </message>
</context>
<context>
    <name>StrictJson</name>
    <message>
        <source>more follows after the end of the value</source>
        <translation>d’autres caractères suivent la fin de la valeur</translation>
    </message>
    <message>
        <source>the text ends where a value should be</source>
        <translation>le texte s’arrête là où une valeur devrait figurer</translation>
    </message>
    <message>
        <source>a character stands where JSON allows none</source>
        <translation>un caractère figure là où JSON n’en admet aucun</translation>
    </message>
    <message>
        <source>values are nested more than %1 deep</source>
        <translation>les valeurs sont imbriquées sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>a key in quotes should stand here</source>
        <translation>une clé entre guillemets devrait figurer ici</translation>
    </message>
    <message>
        <source>a colon should follow the key</source>
        <translation>un deux-points devrait suivre la clé</translation>
    </message>
    <message>
        <source>a comma or a closing brace should stand here</source>
        <translation>une virgule ou une accolade fermante devrait figurer ici</translation>
    </message>
    <message>
        <source>a comma or a closing bracket should stand here</source>
        <translation>une virgule ou un crochet fermant devrait figurer ici</translation>
    </message>
    <message>
        <source>a number is not written as JSON writes numbers</source>
        <translation>un nombre n’est pas écrit comme JSON écrit les nombres</translation>
    </message>
    <message>
        <source>a number is too large</source>
        <translation>un nombre est trop grand</translation>
    </message>
    <message>
        <source>a backslash starts no escape that JSON knows</source>
        <translation>une barre oblique inverse n’ouvre aucune séquence d’échappement connue de JSON</translation>
    </message>
    <message>
        <source>a \u escape does not have four hexadecimal digits</source>
        <translation>une séquence \u n’a pas quatre chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>a \u escape holds only half of a character</source>
        <translation>une séquence \u ne contient que la moitié d’un caractère</translation>
    </message>
    <message>
        <source>the bytes are not valid UTF-8</source>
        <translation>les octets ne sont pas de l’UTF-8 valide</translation>
    </message>
    <message>
        <source>a text in quotes does not end</source>
        <translation>un texte entre guillemets ne se termine pas</translation>
    </message>
    <message>
        <source>a control character (U+%1) stands unescaped in a text</source>
        <translation>un caractère de contrôle (U+%1) figure sans échappement dans un texte</translation>
    </message>
</context>
<context>
    <name>SystemPage</name>
    <message>
        <source>Template Information</source>
        <translation>Informations du modèle</translation>
    </message>
    <message>
        <source>Input for
Tessaline</source>
        <translation>Saisie pour
Tessaline</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>1. Please Enter the name of
Process and Control Function:</source>
        <translation>1. Nom de la fonction de
traitement et de commande&#xa0;:</translation>
    </message>
    <message>
        <source>(Max 40 characters)</source>
        <translation>(40 caractères au plus)</translation>
    </message>
    <message>
        <source>2. Please Enter the name of
User Interface Processing:</source>
        <translation>2. Nom du traitement de
l’interface utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>(Max 25 characters)</source>
        <translation>(25 caractères au plus)</translation>
    </message>
    <message>
        <source>3. Please Enter the name of
maintenance and Self-test:</source>
        <translation>3. Nom de la fonction de
maintenance et d’autotest&#xa0;:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Next Form</source>
        <translation>Formulaire suivant</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <translation>il ne peut pas être écrit (%1)</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>une partie de son chemin n’est pas un dossier</translation>
    </message>
    <message>
        <source>its name leads into a loop of symbolic links</source>
        <translation>son nom mène dans une boucle de liens symboliques</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>son nom est trop long</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <source>the system is out of memory</source>
        <translation>le système manque de mémoire</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota disque est épuisé</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>le fichier dépasserait la taille que ce système autorise</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>you are not allowed to write there</source>
        <translation>vous n’avez pas le droit d’écrire à cet endroit</translation>
    </message>
    <message>
        <source>the folder it goes in does not exist</source>
        <translation>le dossier où il doit aller n’existe pas</translation>
    </message>
    <message>
        <source>the disk reported an error while writing</source>
        <translation>le disque a signalé une erreur pendant l’écriture</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>aucun programme ne le lit</translation>
    </message>
    <message>
        <source>the program reading from it has stopped</source>
        <translation>le programme qui le lisait s’est arrêté</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>il est en cours d’utilisation</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n’existe pas</translation>
    </message>
    <message>
        <source>you are not allowed to read it</source>
        <translation>vous n’avez pas le droit de le lire</translation>
    </message>
    <message>
        <source>the disk reported an error while reading it</source>
        <translation>le disque a signalé une erreur pendant la lecture</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>il ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a file</source>
        <translation>c’est un tube (FIFO), pas un fichier</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>c’est un socket, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>c’est un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes reached the disk</source>
        <translation>seuls %1 de ses %2 octets ont atteint le disque</translation>
    </message>
    <message>
        <source>you are not allowed to change it</source>
        <translation>vous n’avez pas le droit de le modifier</translation>
    </message>
    <message>
        <source>it is a socket, which takes no file</source>
        <translation>c’est un socket, qui ne reçoit pas de fichier</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>c’est un lien symbolique vers un fichier qui n’existe pas</translation>
    </message>
    <message>
        <source>a folder on its way cannot be read</source>
        <translation>un dossier sur son chemin ne peut pas être lu</translation>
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
        <translation>Voulez-vous quitter le programme&#xa0;?</translation>
    </message>
    <message>
        <source>Mirovane</source>
        <translation>Mirovane</translation>
    </message>
    <message>
        <source>The answers are not saved. They will be offered again at the next start.</source>
        <translation>Les réponses ne sont pas enregistrées. Elles seront proposées à nouveau au prochain démarrage.</translation>
    </message>
</context>
</TS>

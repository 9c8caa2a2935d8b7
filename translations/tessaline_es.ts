<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AnswersFile</name>
    <message>
        <source>it is larger than %1 KiB, which no answers file is</source>
        <translation>ocupa más de %1 KiB, y ningún archivo de respuestas es tan grande</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>no es JSON válido (%1 en el byte %2)</translation>
    </message>
    <message>
        <source>it does not hold a JSON object</source>
        <translation>no contiene un objeto JSON</translation>
    </message>
    <message>
        <source>it has no &quot;formatVersion&quot;, so it is no answers file</source>
        <translation>no tiene &quot;formatVersion&quot;, así que no es un archivo de respuestas</translation>
    </message>
    <message>
        <source>its &quot;formatVersion&quot; is not a number</source>
        <translation>su &quot;formatVersion&quot; no es un número</translation>
    </message>
    <message>
        <source>it is in format version %1, but this program reads version %2 only</source>
        <translation>está en la versión de formato %1, pero este programa solo lee la versión %2</translation>
    </message>
    <message>
        <source>the key %1 appears more than once</source>
        <translation>la clave %1 aparece más de una vez</translation>
    </message>
    <message>
        <source>the key %1 is not a field of the pages</source>
        <translation>la clave %1 no es un campo de las páginas</translation>
    </message>
    <message>
        <source>the key %1 is missing</source>
        <translation>falta la clave %1</translation>
    </message>
    <message>
        <source>the value of %1 is not a text in quotes</source>
        <translation>el valor de %1 no es un texto entre comillas</translation>
    </message>
    <message>
        <source>the value of %1 is %2, but a count is &quot;1&quot; to &quot;6&quot;, or &quot;&quot; when none is picked</source>
        <translation>el valor de %1 es %2, pero un número va de &quot;1&quot; a &quot;6&quot;, o &quot;&quot; si no se elige ninguno</translation>
    </message>
    <message>
        <source>the value of %1 is %2 characters long, but its box takes at most %3</source>
        <translation>el valor de %1 tiene %2 caracteres, pero su cuadro admite %3 como máximo</translation>
    </message>
    <message>
        <source>%1 is filled in, but %2 opens %3</source>
        <translation>%1 está relleno, pero %2 abre %3</translation>
    </message>
    <message>
        <source>no rows</source>
        <translation>ninguna fila</translation>
    </message>
    <message>
        <source>rows 1 to %1 only</source>
        <translation>solo las filas 1 a %1</translation>
    </message>
</context>
<context>
    <name>AnswersSession</name>
    <message>
        <source>Tessaline answers (*.%1)</source>
        <translation>Respuestas de Tessaline (*.%1)</translation>
    </message>
    <message>
        <source>Untitled.%1</source>
        <translation>Sin título.%1</translation>
    </message>
    <message>
        <source>Save Answers</source>
        <translation>Guardar respuestas</translation>
    </message>
    <message>
        <source>The answers were not saved to &quot;%1&quot;, because %2.</source>
        <translation>Las respuestas no se guardaron en «%1» porque %2.</translation>
    </message>
    <message>
        <source>Open Answers</source>
        <translation>Abrir respuestas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not opened, because %2.</source>
        <translation>«%1» no se abrió porque %2.</translation>
    </message>
    <message>
        <source>Open &quot;%1&quot; in place of the answers on the pages?</source>
        <translation>¿Abrir «%1» en lugar de las respuestas de los formularios?</translation>
    </message>
    <message>
        <source>Tessaline</source>
        <translation>Tessaline</translation>
    </message>
    <message>
        <source>The answers on the pages are not saved, and opening the file replaces them.</source>
        <translation>Las respuestas de los formularios no están guardadas, y abrir el archivo las reemplaza.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Conservar</translation>
    </message>
</context>
<context>
    <name>DiagramAccessible</name>
    <message>
        <source>Fixed flow: %1, %2</source>
        <translation>Flujo fijo: %1, %2</translation>
    </message>
    <message>
        <source>Input entity: %1, data flow in: %2</source>
        <translation>Entidad de entrada: %1, flujo de datos entrante: %2</translation>
    </message>
    <message>
        <source>User interface: </source>
        <translation>Interfaz de usuario: </translation>
    </message>
    <message>
        <source>from user interface to system</source>
        <translation>de la interfaz de usuario al sistema</translation>
    </message>
    <message>
        <source>from system to user interface</source>
        <translation>del sistema a la interfaz de usuario</translation>
    </message>
    <message>
        <source>System: </source>
        <translation>Sistema: </translation>
    </message>
    <message>
        <source>from system to maintenance</source>
        <translation>del sistema al mantenimiento</translation>
    </message>
    <message>
        <source>Maintenance: </source>
        <translation>Mantenimiento: </translation>
    </message>
    <message>
        <source>Output entity: %1, data flow out: %2</source>
        <translation>Entidad de salida: %1, flujo de datos saliente: %2</translation>
    </message>
    <message>
        <source>System context diagram</source>
        <translation>Diagrama de contexto del sistema</translation>
    </message>
    <message>
        <source>%1 input entities, %2 output entities</source>
        <translation>%1 entidades de entrada, %2 entidades de salida</translation>
    </message>
</context>
<context>
    <name>DiagramWindow</name>
    <message>
        <source>Input Processing</source>
        <translation>Proceso de entrada</translation>
    </message>
    <message>
        <source>Output Processing</source>
        <translation>Proceso de salida</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <source>Queries</source>
        <translation>Consultas</translation>
    </message>
    <message>
        <source>Diagnostic Data</source>
        <translation>Diagnósticos</translation>
    </message>
    <message>
        <source>System Context Diagram</source>
        <translation>Diagrama de contexto del sistema</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Previous Form</source>
        <translation>Formulario anterior</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Exit </source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print the Result</source>
        <translation>Imprimir el resultado</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation>Tamaño normal</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Mermaid flowchart (*.mmd *.mermaid)</source>
        <translation>Diagrama de flujo Mermaid (*.mmd *.mermaid)</translation>
    </message>
    <message>
        <source>Markdown with a Mermaid flowchart (*.md)</source>
        <translation>Markdown con un diagrama de flujo Mermaid (*.md)</translation>
    </message>
    <message>
        <source>PlantUML diagram (*.puml *.plantuml)</source>
        <translation>Diagrama PlantUML (*.puml *.plantuml)</translation>
    </message>
    <message>
        <source>Graphviz DOT graph (*.dot *.gv)</source>
        <translation>Grafo DOT de Graphviz (*.dot *.gv)</translation>
    </message>
    <message>
        <source>Export Diagram</source>
        <translation>Exportar el diagrama</translation>
    </message>
    <message>
        <source>the diagram could not be drawn</source>
        <translation>no se pudo dibujar el diagrama</translation>
    </message>
    <message>
        <source>The diagram was not exported to &quot;%1&quot;, because %2.</source>
        <translation>El diagrama no se exportó a «%1» porque %2.</translation>
    </message>
</context>
<context>
    <name>EntityPage</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Entitity Number 1:</source>
        <translation>Entidad n.º 1:</translation>
    </message>
    <message>
        <source>Entitity Number 2:</source>
        <translation>Entidad n.º 2:</translation>
    </message>
    <message>
        <source>Entitity Number 3:</source>
        <translation>Entidad n.º 3:</translation>
    </message>
    <message>
        <source>Entitity Number 4:</source>
        <translation>Entidad n.º 4:</translation>
    </message>
    <message>
        <source>Entitity Number 5:</source>
        <translation>Entidad n.º 5:</translation>
    </message>
    <message>
        <source>Entitity Number 6:</source>
        <translation>Entidad n.º 6:</translation>
    </message>
    <message>
        <source>(Name)</source>
        <translation>(Nombre)</translation>
    </message>
    <message>
        <source>(Data Flow Information)</source>
        <translation>(Flujo de datos)</translation>
    </message>
    <message>
        <source>System Input Entities</source>
        <translation>Entidades de entrada del sistema</translation>
    </message>
    <message>
        <source>   System Input Entities</source>
        <translation>   Entidades de entrada</translation>
    </message>
    <message>
        <source>Please enter the names of system input entities and name of data flow information.</source>
        <translation>Escriba los nombres de las entidades de entrada y de sus flujos de datos.</translation>
    </message>
    <message>
        <source>You are allowed to input the maximum of six entities. You must fill the selected entities.</source>
        <translation>Se admiten seis entidades como máximo. Las elegidas deben rellenarse.</translation>
    </message>
    <message>
        <source>Please Select the Number of Input Entities:</source>
        <translation>Elija el número de entidades de entrada:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Previous Form</source>
        <translation>Formulario anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Next Form</source>
        <translation>Formulario siguiente</translation>
    </message>
    <message>
        <source>System Output Entities</source>
        <translation>Entidades de salida del sistema</translation>
    </message>
    <message>
        <source>  System Output Entities</source>
        <translation>  Entidades de salida</translation>
    </message>
    <message>
        <source>Please enter the names of system output entities and name of data flow information.</source>
        <translation>Escriba los nombres de las entidades de salida y de sus flujos de datos.</translation>
    </message>
    <message>
        <source>Please Select the Number of output Entities:</source>
        <translation>Elija el número de entidades de salida:</translation>
    </message>
    <message>
        <source>Submit for Context Diagram</source>
        <translation>Crear diagrama de contexto</translation>
    </message>
    <message>
        <source>Display Result</source>
        <translation>Mostrar el resultado</translation>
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
        <translation> Este formulario recoge los datos de la función de proceso y control, de la interfaz de usuario y del mantenimiento y la autoprueba.

Cada cuadro de texto tiene su propio límite de caracteres. Debe rellenar todos los cuadros de texto antes de continuar.

Siguiente
Este botón lleva al formulario siguiente.</translation>
    </message>
    <message>
        <source> This form is used to collect the information about Input entity(s) and  related data and control information.You must select at least one
input entity.

For each text box there are different character limitations. You must  fill all the selected text boxes before you proceed further.

Next
Use this button to go to next input form.

Back
Use this button to go back to previuous form.</source>
        <translation> Este formulario recoge las entidades de entrada con sus datos y su información de control. Elija al menos una entidad de entrada.

Cada cuadro de texto tiene su propio límite de caracteres. Debe rellenar todos los cuadros elegidos antes de continuar.

Siguiente
Este botón lleva al formulario siguiente.

Atrás
Este botón vuelve al formulario anterior.</translation>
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
        <translation> Este formulario recoge las entidades de salida con sus datos y su información de control. Elija al menos una entidad de salida.

Cada cuadro de texto tiene su propio límite de caracteres. Debe rellenar todos los cuadros elegidos antes de continuar.

Siguiente
Este botón lleva al formulario siguiente.

Atrás
Este botón vuelve al formulario anterior.</translation>
    </message>
    <message>
        <source>Tessaline Online Help</source>
        <translation>Ayuda en línea de Tessaline</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>  System Information</source>
        <translation>  Información del sistema</translation>
    </message>
    <message>
        <source>   Input Entities Information</source>
        <translation>   Entidades de entrada</translation>
    </message>
    <message>
        <source>  Output Entities Information</source>
        <translation>  Entidades de salida</translation>
    </message>
</context>
<context>
    <name>PageMessages</name>
    <message>
        <source>You must fill the text box(s) !</source>
        <translation>¡Debe rellenar los cuadros de texto!</translation>
    </message>
    <message>
        <source>You must select number of entity(s) !</source>
        <translation>¡Debe elegir el número de entidades!</translation>
    </message>
</context>
<context>
    <name>Printing::Spooler</name>
    <message>
        <source>The printer &quot;%1&quot; asks for the password of the user &quot;%2&quot;.</source>
        <translation>La impresora «%1» pide la contraseña del usuario «%2».</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>no se pudo dibujar la página</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>The diagram was sent to the printer &quot;%1&quot;, but that printer is stopped%2. The page waits in its queue and prints once the printer is started again. To print it elsewhere, choose another printer with Print… (Ctrl+P).</source>
        <translation>El diagrama se envió a la impresora «%1», pero esa impresora está detenida%2. La página espera en su cola y se imprimirá en cuanto la impresora vuelva a funcionar. Para imprimirla en otro sitio, elija otra impresora con Imprimir… (Ctrl+P).</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system did not answer within %1 seconds. It may be busy or out of order; try again later, or ask whoever looks after the printers.</source>
        <translation>El diagrama no se imprimió: el sistema de impresión no respondió en %1 segundos. Puede que esté ocupado o averiado; inténtelo más tarde o consulte a quien se ocupe de las impresoras.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system (CUPS) is not running or cannot be reached%1. Start the print service, or ask whoever looks after the printers, then press Print again.</source>
        <translation>El diagrama no se imprimió: el sistema de impresión (CUPS) no está en marcha o no se puede alcanzar%1. Inicie el servicio de impresión o consulte a quien se ocupe de las impresoras, y pulse Imprimir de nuevo.</translation>
    </message>
    <message>
        <source>No printer is set up, so the diagram was not printed. Add a printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>No hay ninguna impresora configurada, así que el diagrama no se imprimió. Añada una impresora en la configuración de impresoras del sistema y pulse Imprimir de nuevo.</translation>
    </message>
    <message>
        <source>The diagram was not printed: there are printers, but none of them is the default. Choose one with Print… (Ctrl+P), or make one the default in the system&apos;s printer settings.</source>
        <translation>El diagrama no se imprimió: hay impresoras, pero ninguna es la predeterminada. Elija una con Imprimir… (Ctrl+P) o haga que una sea la predeterminada en la configuración de impresoras del sistema.</translation>
    </message>
    <message>
        <source>The diagram was not saved: the file &quot;%1&quot; could not be written%2. Choose another file with Print… (Ctrl+P).</source>
        <translation>El diagrama no se guardó: no se pudo escribir el archivo «%1»%2. Elija otro archivo con Imprimir… (Ctrl+P).</translation>
    </message>
    <message>
        <source>The diagram was not printed: the page could not be written to the temporary folder &quot;%1&quot;%2. Nothing was sent to the printer &quot;%3&quot;, which is not at fault. Free some space in that folder, or make sure that it exists, then press Print again.</source>
        <translation>El diagrama no se imprimió: no se pudo escribir la página en la carpeta temporal «%1»%2. No se envió nada a la impresora «%3», que no tiene la culpa. Libere espacio en esa carpeta o compruebe que existe, y pulse Imprimir de nuevo.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the printer &quot;%1&quot; is not accepting jobs%2. Choose another printer with Print… (Ctrl+P), or try again once it accepts jobs.</source>
        <translation>El diagrama no se imprimió: la impresora «%1» no acepta trabajos%2. Elija otra impresora con Imprimir… (Ctrl+P) o inténtelo de nuevo cuando los acepte.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the printer &quot;%1&quot; needs a login, and none was given%2. Press Print again and log in, or choose another printer with Print… (Ctrl+P).</source>
        <translation>El diagrama no se imprimió: la impresora «%1» exige iniciar sesión y no se dio ningún dato de acceso%2. Pulse Imprimir de nuevo e inicie sesión, o elija otra impresora con Imprimir… (Ctrl+P).</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system refused the job for &quot;%1&quot;%2. Choose another printer with Print… (Ctrl+P), or try again later.</source>
        <translation>El diagrama no se imprimió: el sistema de impresión rechazó el trabajo para «%1»%2. Elija otra impresora con Imprimir… (Ctrl+P) o inténtelo más tarde.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the program&apos;s printing library could not be loaded%1. Installing Tessaline again brings it back.</source>
        <translation>El diagrama no se imprimió: no se pudo cargar la biblioteca de impresión del programa%1. Instalar Tessaline de nuevo la restablece.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system answered so slowly that it had not taken the page after %1 seconds, and the program gave up. Nothing was left in its queue; try again later, or ask whoever looks after the printers.</source>
        <translation>El diagrama no se imprimió: el sistema de impresión respondió tan despacio que no había tomado la página al cabo de %1 segundos, y el programa desistió. No quedó nada en su cola; inténtelo más tarde o consulte a quien se ocupe de las impresoras.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system (CUPS) is not running; nothing answers at &quot;%1&quot;. Start the print service, or ask whoever looks after the printers, then press Print again.</source>
        <translation>El diagrama no se imprimió: el sistema de impresión (CUPS) no está en marcha; nada responde en «%1». Inicie el servicio de impresión o consulte a quien se ocupe de las impresoras, y pulse Imprimir de nuevo.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system closed the connection before it had the page%1, and nothing was left in its queue. Press Print again; if it happens again, ask whoever looks after the printers.</source>
        <translation>El diagrama no se imprimió: el sistema de impresión cerró la conexión antes de tener la página%1, y no quedó nada en su cola. Pulse Imprimir de nuevo; si vuelve a ocurrir, consulte a quien se ocupe de las impresoras.</translation>
    </message>
    <message>
        <source>The diagram was sent to the printer &quot;%1&quot;, but the print system did not confirm that it took the page%2. It may print all the same: look at the printer&apos;s queue before you print it again.</source>
        <translation>El diagrama se envió a la impresora «%1», pero el sistema de impresión no confirmó que tomara la página%2. Puede que se imprima de todos modos: mire la cola de la impresora antes de imprimirlo otra vez.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the default printer &quot;%1&quot; set in %2 does not exist. Choose another printer with Print… (Ctrl+P), or set a printer that exists as the default.</source>
        <translation>El diagrama no se imprimió: la impresora predeterminada «%1» indicada en %2 no existe. Elija otra impresora con Imprimir… (Ctrl+P) o establezca como predeterminada una impresora que exista.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Answers that were not saved are left from an earlier run, last changed on %1.</source>
        <translation>Quedan respuestas sin guardar de una sesión anterior, modificadas por última vez el %1.</translation>
    </message>
    <message>
        <source>Tessaline</source>
        <translation>Tessaline</translation>
    </message>
    <message>
        <source>Restore puts them back into the pages; Discard deletes them.</source>
        <translation>Restaurar las devuelve a los formularios; Descartar las elimina.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Platform:</source>
        <translation>Sistema:</translation>
    </message>
    <message>
        <source>%1 Application</source>
        <translation>Aplicación %1</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Tessaline logo</source>
        <translation>Logotipo de Tessaline</translation>
    </message>
    <message>
        <source>Developed By:</source>
        <translation>Desarrollado por:</translation>
    </message>
    <message>
        <source>Press any key to continue</source>
        <translation>Pulse cualquier tecla</translation>
    </message>
</context>
<context>
    <name>StrictJson</name>
    <message>
        <source>more follows after the end of the value</source>
        <translation>hay más texto tras el final del valor</translation>
    </message>
    <message>
        <source>the text ends where a value should be</source>
        <translation>el texto termina donde debería haber un valor</translation>
    </message>
    <message>
        <source>a character stands where JSON allows none</source>
        <translation>hay un carácter donde JSON no admite ninguno</translation>
    </message>
    <message>
        <source>values are nested more than %1 deep</source>
        <translation>los valores están anidados a más de %1 niveles</translation>
    </message>
    <message>
        <source>a key in quotes should stand here</source>
        <translation>aquí debería haber una clave entre comillas</translation>
    </message>
    <message>
        <source>a colon should follow the key</source>
        <translation>tras la clave debería haber dos puntos</translation>
    </message>
    <message>
        <source>a comma or a closing brace should stand here</source>
        <translation>aquí debería haber una coma o una llave de cierre</translation>
    </message>
    <message>
        <source>a comma or a closing bracket should stand here</source>
        <translation>aquí debería haber una coma o un corchete de cierre</translation>
    </message>
    <message>
        <source>a number is not written as JSON writes numbers</source>
        <translation>un número no está escrito como JSON escribe los números</translation>
    </message>
    <message>
        <source>a number is too large</source>
        <translation>un número es demasiado grande</translation>
    </message>
    <message>
        <source>a backslash starts no escape that JSON knows</source>
        <translation>una barra invertida no inicia ninguna secuencia de escape que JSON conozca</translation>
    </message>
    <message>
        <source>a \u escape does not have four hexadecimal digits</source>
        <translation>una secuencia \u no tiene cuatro dígitos hexadecimales</translation>
    </message>
    <message>
        <source>a \u escape holds only half of a character</source>
        <translation>una secuencia \u contiene solo la mitad de un carácter</translation>
    </message>
    <message>
        <source>the bytes are not valid UTF-8</source>
        <translation>los bytes no son UTF-8 válido</translation>
    </message>
    <message>
        <source>a text in quotes does not end</source>
        <translation>un texto entre comillas no termina</translation>
    </message>
    <message>
        <source>a control character (U+%1) stands unescaped in a text</source>
        <translation>un carácter de control (U+%1) aparece sin escapar en un texto</translation>
    </message>
</context>
<context>
    <name>SystemPage</name>
    <message>
        <source>Template Information</source>
        <translation>Información de la plantilla</translation>
    </message>
    <message>
        <source>Input for
Tessaline</source>
        <translation>Datos para
Tessaline</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>1. Please Enter the name of
Process and Control Function:</source>
        <translation>1. Escriba el nombre de la
función de proceso y control:</translation>
    </message>
    <message>
        <source>(Max 40 characters)</source>
        <translation>(Máx. 40 caracteres)</translation>
    </message>
    <message>
        <source>2. Please Enter the name of
User Interface Processing:</source>
        <translation>2. Escriba el nombre de la
interfaz de usuario:</translation>
    </message>
    <message>
        <source>(Max 25 characters)</source>
        <translation>(Máx. 25 caracteres)</translation>
    </message>
    <message>
        <source>3. Please Enter the name of
maintenance and Self-test:</source>
        <translation>3. Escriba el nombre de
mantenimiento y autoprueba:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Next Form</source>
        <translation>Formulario siguiente</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <translation>no se puede escribir (%1)</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>una parte de su ruta no es una carpeta</translation>
    </message>
    <message>
        <source>its name leads into a loop of symbolic links</source>
        <translation>su nombre lleva a un bucle de enlaces simbólicos</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>su nombre es demasiado largo</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>the system is out of memory</source>
        <translation>el sistema se ha quedado sin memoria</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>la cuota de disco está agotada</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>el archivo sería más grande de lo que este sistema permite</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>you are not allowed to write there</source>
        <translation>no tiene permiso para escribir ahí</translation>
    </message>
    <message>
        <source>the folder it goes in does not exist</source>
        <translation>la carpeta donde debe ir no existe</translation>
    </message>
    <message>
        <source>the disk reported an error while writing</source>
        <translation>el disco informó de un error al escribir</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>ningún programa está leyendo de él</translation>
    </message>
    <message>
        <source>the program reading from it has stopped</source>
        <translation>el programa que leía de él se ha detenido</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>está en uso</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ese archivo no existe</translation>
    </message>
    <message>
        <source>you are not allowed to read it</source>
        <translation>no tiene permiso para leerlo</translation>
    </message>
    <message>
        <source>the disk reported an error while reading it</source>
        <translation>el disco informó de un error al leerlo</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a file</source>
        <translation>es una tubería (FIFO), no un archivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes reached the disk</source>
        <translation>solo %1 de sus %2 bytes llegaron al disco</translation>
    </message>
    <message>
        <source>you are not allowed to change it</source>
        <translation>no tiene permiso para cambiarlo</translation>
    </message>
    <message>
        <source>it is a socket, which takes no file</source>
        <translation>es un socket, que no admite archivos</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>es un enlace simbólico a un archivo que no existe</translation>
    </message>
    <message>
        <source>a folder on its way cannot be read</source>
        <translation>no se puede leer una carpeta de su ruta</translation>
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
        <translation>¿Desea salir del programa?</translation>
    </message>
    <message>
        <source>Mirovane</source>
        <translation>Mirovane</translation>
    </message>
    <message>
        <source>The answers are not saved. They will be offered again at the next start.</source>
        <translation>Las respuestas no están guardadas. Se ofrecerán de nuevo en el próximo inicio.</translation>
    </message>
</context>
</TS>

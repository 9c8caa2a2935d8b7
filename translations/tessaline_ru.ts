<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AnswersFile</name>
    <message>
        <source>it is larger than %1 KiB, which no answers file is</source>
        <translation>он больше %1 КиБ, а таких больших файлов ответов не бывает</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>это не корректный JSON (%1 в байте %2)</translation>
    </message>
    <message>
        <source>it does not hold a JSON object</source>
        <translation>он не содержит объекта JSON</translation>
    </message>
    <message>
        <source>it has no &quot;formatVersion&quot;, so it is no answers file</source>
        <translation>в нём нет &quot;formatVersion&quot;, значит, это не файл ответов</translation>
    </message>
    <message>
        <source>its &quot;formatVersion&quot; is not a number</source>
        <translation>его &quot;formatVersion&quot; — не число</translation>
    </message>
    <message>
        <source>it is in format version %1, but this program reads version %2 only</source>
        <translation>он в формате версии %1, а эта программа читает только версию %2</translation>
    </message>
    <message>
        <source>the key %1 appears more than once</source>
        <translation>ключ %1 встречается больше одного раза</translation>
    </message>
    <message>
        <source>the key %1 is not a field of the pages</source>
        <translation>ключ %1 не является полем страниц</translation>
    </message>
    <message>
        <source>the key %1 is missing</source>
        <translation>нет ключа %1</translation>
    </message>
    <message>
        <source>the value of %1 is not a text in quotes</source>
        <translation>значение %1 — не текст в кавычках</translation>
    </message>
    <message>
        <source>the value of %1 is %2, but a count is &quot;1&quot; to &quot;6&quot;, or &quot;&quot; when none is picked</source>
        <translation>значение %1 равно %2, а число должно быть от &quot;1&quot; до &quot;6&quot; или &quot;&quot;, если ничего не выбрано</translation>
    </message>
    <message>
        <source>the value of %1 is %2 characters long, but its box takes at most %3</source>
        <translation>длина значения %1 — %2 симв., а его поле вмещает не более %3</translation>
    </message>
    <message>
        <source>%1 is filled in, but %2 opens %3</source>
        <translation>%1 заполнено, но %2 открывает %3</translation>
    </message>
    <message>
        <source>no rows</source>
        <translation>ни одной строки</translation>
    </message>
    <message>
        <source>rows 1 to %1 only</source>
        <translation>только строки с 1 по %1</translation>
    </message>
</context>
<context>
    <name>AnswersSession</name>
    <message>
        <source>Tessaline answers (*.%1)</source>
        <translation>Ответы Tessaline (*.%1)</translation>
    </message>
    <message>
        <source>Untitled.%1</source>
        <translation>Без имени.%1</translation>
    </message>
    <message>
        <source>Save Answers</source>
        <translation>Сохранить ответы</translation>
    </message>
    <message>
        <source>The answers were not saved to &quot;%1&quot;, because %2.</source>
        <translation>Ответы не сохранены в «%1», так как %2.</translation>
    </message>
    <message>
        <source>Open Answers</source>
        <translation>Открыть ответы</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not opened, because %2.</source>
        <translation>«%1» не открыт, так как %2.</translation>
    </message>
    <message>
        <source>Open &quot;%1&quot; in place of the answers on the pages?</source>
        <translation>Открыть «%1» вместо ответов в формах?</translation>
    </message>
    <message>
        <source>Tessaline</source>
        <translation>Tessaline</translation>
    </message>
    <message>
        <source>The answers on the pages are not saved, and opening the file replaces them.</source>
        <translation>Ответы в формах не сохранены, и открытие файла заменит их.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Оставить</translation>
    </message>
</context>
<context>
    <name>DiagramAccessible</name>
    <message>
        <source>Fixed flow: %1, %2</source>
        <translation>Постоянный поток: %1, %2</translation>
    </message>
    <message>
        <source>Input entity: %1, data flow in: %2</source>
        <translation>Входная сущность: %1, входящий поток данных: %2</translation>
    </message>
    <message>
        <source>User interface: </source>
        <translation>Интерфейс пользователя: </translation>
    </message>
    <message>
        <source>from user interface to system</source>
        <translation>от интерфейса пользователя к системе</translation>
    </message>
    <message>
        <source>from system to user interface</source>
        <translation>от системы к интерфейсу пользователя</translation>
    </message>
    <message>
        <source>System: </source>
        <translation>Система: </translation>
    </message>
    <message>
        <source>from system to maintenance</source>
        <translation>от системы к обслуживанию</translation>
    </message>
    <message>
        <source>Maintenance: </source>
        <translation>Обслуживание: </translation>
    </message>
    <message>
        <source>Output entity: %1, data flow out: %2</source>
        <translation>Выходная сущность: %1, исходящий поток данных: %2</translation>
    </message>
    <message>
        <source>System context diagram</source>
        <translation>Контекстная диаграмма системы</translation>
    </message>
    <message>
        <source>%1 input entities, %2 output entities</source>
        <translation>Входных сущностей: %1, выходных сущностей: %2</translation>
    </message>
</context>
<context>
    <name>DiagramWindow</name>
    <message>
        <source>Input Processing</source>
        <translation>Обработка ввода</translation>
    </message>
    <message>
        <source>Output Processing</source>
        <translation>Обработка вывода</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Запрос</translation>
    </message>
    <message>
        <source>Queries</source>
        <translation>Запросы</translation>
    </message>
    <message>
        <source>Diagnostic Data</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>System Context Diagram</source>
        <translation>Контекстная диаграмма системы</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Previous Form</source>
        <translation>Предыдущая форма</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Exit </source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print the Result</source>
        <translation>Напечатать результат</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation>Обычный размер</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Рисунок SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Изображение PNG (*.png)</translation>
    </message>
    <message>
        <source>Mermaid flowchart (*.mmd *.mermaid)</source>
        <translation>Блок-схема Mermaid (*.mmd *.mermaid)</translation>
    </message>
    <message>
        <source>Markdown with a Mermaid flowchart (*.md)</source>
        <translation>Markdown с блок-схемой Mermaid (*.md)</translation>
    </message>
    <message>
        <source>PlantUML diagram (*.puml *.plantuml)</source>
        <translation>Диаграмма PlantUML (*.puml *.plantuml)</translation>
    </message>
    <message>
        <source>Graphviz DOT graph (*.dot *.gv)</source>
        <translation>Граф Graphviz DOT (*.dot *.gv)</translation>
    </message>
    <message>
        <source>Export Diagram</source>
        <translation>Экспорт диаграммы</translation>
    </message>
    <message>
        <source>the diagram could not be drawn</source>
        <translation>диаграмму не удалось нарисовать</translation>
    </message>
    <message>
        <source>The diagram was not exported to &quot;%1&quot;, because %2.</source>
        <translation>Диаграмма не экспортирована в «%1», так как %2.</translation>
    </message>
</context>
<context>
    <name>EntityPage</name>
    <message>
        <source>Help</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>Entitity Number 1:</source>
        <translation>Сущность № 1:</translation>
    </message>
    <message>
        <source>Entitity Number 2:</source>
        <translation>Сущность № 2:</translation>
    </message>
    <message>
        <source>Entitity Number 3:</source>
        <translation>Сущность № 3:</translation>
    </message>
    <message>
        <source>Entitity Number 4:</source>
        <translation>Сущность № 4:</translation>
    </message>
    <message>
        <source>Entitity Number 5:</source>
        <translation>Сущность № 5:</translation>
    </message>
    <message>
        <source>Entitity Number 6:</source>
        <translation>Сущность № 6:</translation>
    </message>
    <message>
        <source>(Name)</source>
        <translation>(Название)</translation>
    </message>
    <message>
        <source>(Data Flow Information)</source>
        <translation>(Поток данных)</translation>
    </message>
    <message>
        <source>System Input Entities</source>
        <translation>Входные сущности системы</translation>
    </message>
    <message>
        <source>   System Input Entities</source>
        <translation>   Входные сущности</translation>
    </message>
    <message>
        <source>Please enter the names of system input entities and name of data flow information.</source>
        <translation>Введите названия входных сущностей и их потоков данных.</translation>
    </message>
    <message>
        <source>You are allowed to input the maximum of six entities. You must fill the selected entities.</source>
        <translation>Не более шести сущностей. Выбранные должны быть заполнены.</translation>
    </message>
    <message>
        <source>Please Select the Number of Input Entities:</source>
        <translation>Выберите число входных сущностей:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Previous Form</source>
        <translation>Предыдущая форма</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Next Form</source>
        <translation>Следующая форма</translation>
    </message>
    <message>
        <source>System Output Entities</source>
        <translation>Выходные сущности системы</translation>
    </message>
    <message>
        <source>  System Output Entities</source>
        <translation>  Выходные сущности</translation>
    </message>
    <message>
        <source>Please enter the names of system output entities and name of data flow information.</source>
        <translation>Введите названия выходных сущностей и их потоков данных.</translation>
    </message>
    <message>
        <source>Please Select the Number of output Entities:</source>
        <translation>Выберите число выходных сущностей:</translation>
    </message>
    <message>
        <source>Submit for Context Diagram</source>
        <translation>Построить диаграмму</translation>
    </message>
    <message>
        <source>Display Result</source>
        <translation>Показать результат</translation>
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
        <translation> Эта форма собирает сведения о функции обработки и управления, об интерфейсе пользователя, а также об обслуживании и самопроверке.

У каждого поля свой предел числа символов. Заполните все поля, прежде чем продолжить.

Далее
Эта кнопка ведёт к следующей форме.</translation>
    </message>
    <message>
        <source> This form is used to collect the information about Input entity(s) and  related data and control information.You must select at least one
input entity.

For each text box there are different character limitations. You must  fill all the selected text boxes before you proceed further.

Next
Use this button to go to next input form.

Back
Use this button to go back to previuous form.</source>
        <translation> Эта форма собирает входные сущности и сведения об их данных и управлении. Выберите хотя бы одну входную сущность.

У каждого поля свой предел числа символов. Заполните все выбранные поля, прежде чем продолжить.

Далее
Эта кнопка ведёт к следующей форме.

Назад
Эта кнопка возвращает к предыдущей форме.</translation>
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
        <translation> Эта форма собирает выходные сущности и сведения об их данных и управлении. Выберите хотя бы одну выходную сущность.

У каждого поля свой предел числа символов. Заполните все выбранные поля, прежде чем продолжить.

Далее
Эта кнопка ведёт к следующей форме.

Назад
Эта кнопка возвращает к предыдущей форме.</translation>
    </message>
    <message>
        <source>Tessaline Online Help</source>
        <translation>Справка Tessaline</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>  System Information</source>
        <translation>  Сведения о системе</translation>
    </message>
    <message>
        <source>   Input Entities Information</source>
        <translation>   Входные сущности</translation>
    </message>
    <message>
        <source>  Output Entities Information</source>
        <translation>  Выходные сущности</translation>
    </message>
</context>
<context>
    <name>PageMessages</name>
    <message>
        <source>You must fill the text box(s) !</source>
        <translation>Заполните текстовые поля!</translation>
    </message>
    <message>
        <source>You must select number of entity(s) !</source>
        <translation>Выберите число сущностей!</translation>
    </message>
</context>
<context>
    <name>Printing::Spooler</name>
    <message>
        <source>The printer &quot;%1&quot; asks for the password of the user &quot;%2&quot;.</source>
        <translation>Принтер «%1» запрашивает пароль пользователя «%2».</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>не удалось нарисовать страницу</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>папки не существует</translation>
    </message>
    <message>
        <source>The diagram was sent to the printer &quot;%1&quot;, but that printer is stopped%2. The page waits in its queue and prints once the printer is started again. To print it elsewhere, choose another printer with Print… (Ctrl+P).</source>
        <translation>Диаграмма отправлена на принтер «%1», но этот принтер остановлен%2. Страница ждёт в его очереди и будет напечатана, как только принтер снова запустят. Чтобы напечатать её в другом месте, выберите другой принтер через «Печать…» (Ctrl+P).</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system did not answer within %1 seconds. It may be busy or out of order; try again later, or ask whoever looks after the printers.</source>
        <translation>Диаграмма не напечатана: система печати не ответила за %1 с. Возможно, она занята или неисправна; повторите попытку позже или обратитесь к тому, кто обслуживает принтеры.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system (CUPS) is not running or cannot be reached%1. Start the print service, or ask whoever looks after the printers, then press Print again.</source>
        <translation>Диаграмма не напечатана: система печати (CUPS) не запущена или недоступна%1. Запустите службу печати или обратитесь к тому, кто обслуживает принтеры, затем снова нажмите «Печать».</translation>
    </message>
    <message>
        <source>No printer is set up, so the diagram was not printed. Add a printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Принтер не настроен, поэтому диаграмма не напечатана. Добавьте принтер в настройках печати системы, затем снова нажмите «Печать».</translation>
    </message>
    <message>
        <source>The diagram was not printed: there are printers, but none of them is the default. Choose one with Print… (Ctrl+P), or make one the default in the system&apos;s printer settings.</source>
        <translation>Диаграмма не напечатана: принтеры есть, но ни один из них не выбран по умолчанию. Выберите принтер через «Печать…» (Ctrl+P) или назначьте принтер по умолчанию в настройках печати системы.</translation>
    </message>
    <message>
        <source>The diagram was not saved: the file &quot;%1&quot; could not be written%2. Choose another file with Print… (Ctrl+P).</source>
        <translation>Диаграмма не сохранена: не удалось записать файл «%1»%2. Выберите другой файл через «Печать…» (Ctrl+P).</translation>
    </message>
    <message>
        <source>The diagram was not printed: the page could not be written to the temporary folder &quot;%1&quot;%2. Nothing was sent to the printer &quot;%3&quot;, which is not at fault. Free some space in that folder, or make sure that it exists, then press Print again.</source>
        <translation>Диаграмма не напечатана: не удалось записать страницу во временную папку «%1»%2. На принтер «%3» ничего не отправлено, он не виноват. Освободите место в этой папке или убедитесь, что она существует, затем снова нажмите «Печать».</translation>
    </message>
    <message>
        <source>The diagram was not printed: the printer &quot;%1&quot; is not accepting jobs%2. Choose another printer with Print… (Ctrl+P), or try again once it accepts jobs.</source>
        <translation>Диаграмма не напечатана: принтер «%1» не принимает задания%2. Выберите другой принтер через «Печать…» (Ctrl+P) или повторите попытку, когда он снова станет принимать задания.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the printer &quot;%1&quot; needs a login, and none was given%2. Press Print again and log in, or choose another printer with Print… (Ctrl+P).</source>
        <translation>Диаграмма не напечатана: принтер «%1» требует входа, а данные для входа не указаны%2. Снова нажмите «Печать» и войдите или выберите другой принтер через «Печать…» (Ctrl+P).</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system refused the job for &quot;%1&quot;%2. Choose another printer with Print… (Ctrl+P), or try again later.</source>
        <translation>Диаграмма не напечатана: система печати отклонила задание для «%1»%2. Выберите другой принтер через «Печать…» (Ctrl+P) или повторите попытку позже.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the program&apos;s printing library could not be loaded%1. Installing Tessaline again brings it back.</source>
        <translation>Диаграмма не напечатана: не удалось загрузить библиотеку печати программы%1. Переустановка Tessaline её восстановит.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system answered so slowly that it had not taken the page after %1 seconds, and the program gave up. Nothing was left in its queue; try again later, or ask whoever looks after the printers.</source>
        <translation>Диаграмма не напечатана: система печати отвечала так медленно, что за %1 с так и не приняла страницу, и программа прекратила попытку. В её очереди ничего не осталось; повторите попытку позже или обратитесь к тому, кто обслуживает принтеры.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system (CUPS) is not running; nothing answers at &quot;%1&quot;. Start the print service, or ask whoever looks after the printers, then press Print again.</source>
        <translation>Диаграмма не напечатана: система печати (CUPS) не запущена; по адресу «%1» никто не отвечает. Запустите службу печати или обратитесь к тому, кто обслуживает принтеры, затем снова нажмите «Печать».</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system closed the connection before it had the page%1, and nothing was left in its queue. Press Print again; if it happens again, ask whoever looks after the printers.</source>
        <translation>Диаграмма не напечатана: система печати закрыла соединение, не получив страницу%1, и в её очереди ничего не осталось. Снова нажмите «Печать»; если это повторится, обратитесь к тому, кто обслуживает принтеры.</translation>
    </message>
    <message>
        <source>The diagram was sent to the printer &quot;%1&quot;, but the print system did not confirm that it took the page%2. It may print all the same: look at the printer&apos;s queue before you print it again.</source>
        <translation>Диаграмма отправлена на принтер «%1», но система печати не подтвердила, что приняла страницу%2. Она всё же может быть напечатана: загляните в очередь принтера, прежде чем печатать её снова.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the default printer &quot;%1&quot; set in %2 does not exist. Choose another printer with Print… (Ctrl+P), or set a printer that exists as the default.</source>
        <translation>Диаграмма не напечатана: принтер по умолчанию «%1», заданный в %2, не существует. Выберите другой принтер через «Печать…» (Ctrl+P) или назначьте принтером по умолчанию существующий принтер.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Answers that were not saved are left from an earlier run, last changed on %1.</source>
        <translation>Остались несохранённые ответы от прошлого запуска, последнее изменение %1.</translation>
    </message>
    <message>
        <source>Tessaline</source>
        <translation>Tessaline</translation>
    </message>
    <message>
        <source>Restore puts them back into the pages; Discard deletes them.</source>
        <translation>Восстановить вернёт их в формы; Отбросить удалит их.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Восстановить</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>О&amp;тбросить</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Platform:</source>
        <translation>Система:</translation>
    </message>
    <message>
        <source>%1 Application</source>
        <translation>%1-программа</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Tessaline logo</source>
        <translation>Логотип Tessaline</translation>
    </message>
    <message>
        <source>Developed By:</source>
        <translation>Разработчики:</translation>
    </message>
    <message>
        <source>Press any key to continue</source>
        <translation>Нажмите любую клавишу</translation>
    </message>
</context>
<context>
    <name>StrictJson</name>
    <message>
        <source>more follows after the end of the value</source>
        <translation>после конца значения есть ещё текст</translation>
    </message>
    <message>
        <source>the text ends where a value should be</source>
        <translation>текст обрывается там, где должно быть значение</translation>
    </message>
    <message>
        <source>a character stands where JSON allows none</source>
        <translation>символ стоит там, где JSON их не допускает</translation>
    </message>
    <message>
        <source>values are nested more than %1 deep</source>
        <translation>значения вложены глубже %1 уровней</translation>
    </message>
    <message>
        <source>a key in quotes should stand here</source>
        <translation>здесь должен стоять ключ в кавычках</translation>
    </message>
    <message>
        <source>a colon should follow the key</source>
        <translation>после ключа должно стоять двоеточие</translation>
    </message>
    <message>
        <source>a comma or a closing brace should stand here</source>
        <translation>здесь должна стоять запятая или закрывающая фигурная скобка</translation>
    </message>
    <message>
        <source>a comma or a closing bracket should stand here</source>
        <translation>здесь должна стоять запятая или закрывающая квадратная скобка</translation>
    </message>
    <message>
        <source>a number is not written as JSON writes numbers</source>
        <translation>число записано не так, как записывает числа JSON</translation>
    </message>
    <message>
        <source>a number is too large</source>
        <translation>число слишком велико</translation>
    </message>
    <message>
        <source>a backslash starts no escape that JSON knows</source>
        <translation>обратная косая черта не начинает ни одну известную JSON экранирующую последовательность</translation>
    </message>
    <message>
        <source>a \u escape does not have four hexadecimal digits</source>
        <translation>в последовательности \u нет четырёх шестнадцатеричных цифр</translation>
    </message>
    <message>
        <source>a \u escape holds only half of a character</source>
        <translation>последовательность \u содержит лишь половину символа</translation>
    </message>
    <message>
        <source>the bytes are not valid UTF-8</source>
        <translation>байты не являются корректным UTF-8</translation>
    </message>
    <message>
        <source>a text in quotes does not end</source>
        <translation>текст в кавычках не закрыт</translation>
    </message>
    <message>
        <source>a control character (U+%1) stands unescaped in a text</source>
        <translation>управляющий символ (U+%1) стоит в тексте без экранирования</translation>
    </message>
</context>
<context>
    <name>SystemPage</name>
    <message>
        <source>Template Information</source>
        <translation>Сведения о шаблоне</translation>
    </message>
    <message>
        <source>Input for
Tessaline</source>
        <translation>Ввод для
Tessaline</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Инфо</translation>
    </message>
    <message>
        <source>1. Please Enter the name of
Process and Control Function:</source>
        <translation>1. Введите название функции
обработки и управления:</translation>
    </message>
    <message>
        <source>(Max 40 characters)</source>
        <translation>(Не более 40 символов)</translation>
    </message>
    <message>
        <source>2. Please Enter the name of
User Interface Processing:</source>
        <translation>2. Введите название
интерфейса пользователя:</translation>
    </message>
    <message>
        <source>(Max 25 characters)</source>
        <translation>(Не более 25 символов)</translation>
    </message>
    <message>
        <source>3. Please Enter the name of
maintenance and Self-test:</source>
        <translation>3. Введите название функции
обслуживания и самопроверки:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Next Form</source>
        <translation>Следующая форма</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <translation>в него не удаётся записать (%1)</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>часть его пути — не папка</translation>
    </message>
    <message>
        <source>its name leads into a loop of symbolic links</source>
        <translation>его имя ведёт в петлю символических ссылок</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>его имя слишком длинное</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>открыто слишком много файлов</translation>
    </message>
    <message>
        <source>the system is out of memory</source>
        <translation>системе не хватает памяти</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>дисковая квота исчерпана</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>файл оказался бы больше, чем позволяет эта система</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>диск доступен только для чтения</translation>
    </message>
    <message>
        <source>you are not allowed to write there</source>
        <translation>у вас нет права писать туда</translation>
    </message>
    <message>
        <source>the folder it goes in does not exist</source>
        <translation>папки, в которую он должен попасть, нет</translation>
    </message>
    <message>
        <source>the disk reported an error while writing</source>
        <translation>диск сообщил об ошибке при записи</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>его никакая программа не читает</translation>
    </message>
    <message>
        <source>the program reading from it has stopped</source>
        <translation>программа, читавшая из него, завершилась</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>он занят</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>такого файла нет</translation>
    </message>
    <message>
        <source>you are not allowed to read it</source>
        <translation>у вас нет права его читать</translation>
    </message>
    <message>
        <source>the disk reported an error while reading it</source>
        <translation>диск сообщил об ошибке при чтении</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>его не удаётся прочитать (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a file</source>
        <translation>это канал (FIFO), а не файл</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>это сокет, а не файл</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>это устройство, а не файл</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes reached the disk</source>
        <translation>на диск попали лишь %1 из его %2 байт</translation>
    </message>
    <message>
        <source>you are not allowed to change it</source>
        <translation>у вас нет права его изменять</translation>
    </message>
    <message>
        <source>it is a socket, which takes no file</source>
        <translation>это сокет, в который нельзя записать файл</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>это символическая ссылка на несуществующий файл</translation>
    </message>
    <message>
        <source>a folder on its way cannot be read</source>
        <translation>одну из папок на его пути не удаётся прочитать</translation>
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
        <translation>Выйти из программы?</translation>
    </message>
    <message>
        <source>Mirovane</source>
        <translation>Mirovane</translation>
    </message>
    <message>
        <source>The answers are not saved. They will be offered again at the next start.</source>
        <translation>Ответы не сохранены. Они будут предложены снова при следующем запуске.</translation>
    </message>
</context>
</TS>

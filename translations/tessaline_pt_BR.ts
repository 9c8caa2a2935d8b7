<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AnswersFile</name>
    <message>
        <source>it is larger than %1 KiB, which no answers file is</source>
        <translation>tem mais de %1 KiB, e nenhum arquivo de respostas é tão grande</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>não é um JSON válido (%1 no byte %2)</translation>
    </message>
    <message>
        <source>it does not hold a JSON object</source>
        <translation>não contém um objeto JSON</translation>
    </message>
    <message>
        <source>it has no &quot;formatVersion&quot;, so it is no answers file</source>
        <translation>não tem &quot;formatVersion&quot;, portanto não é um arquivo de respostas</translation>
    </message>
    <message>
        <source>its &quot;formatVersion&quot; is not a number</source>
        <translation>seu &quot;formatVersion&quot; não é um número</translation>
    </message>
    <message>
        <source>it is in format version %1, but this program reads version %2 only</source>
        <translation>está na versão de formato %1, mas este programa só lê a versão %2</translation>
    </message>
    <message>
        <source>the key %1 appears more than once</source>
        <translation>a chave %1 aparece mais de uma vez</translation>
    </message>
    <message>
        <source>the key %1 is not a field of the pages</source>
        <translation>a chave %1 não é um campo das páginas</translation>
    </message>
    <message>
        <source>the key %1 is missing</source>
        <translation>falta a chave %1</translation>
    </message>
    <message>
        <source>the value of %1 is not a text in quotes</source>
        <translation>o valor de %1 não é um texto entre aspas</translation>
    </message>
    <message>
        <source>the value of %1 is %2, but a count is &quot;1&quot; to &quot;6&quot;, or &quot;&quot; when none is picked</source>
        <translation>o valor de %1 é %2, mas uma quantidade vai de &quot;1&quot; a &quot;6&quot;, ou &quot;&quot; quando nenhuma é escolhida</translation>
    </message>
    <message>
        <source>the value of %1 is %2 characters long, but its box takes at most %3</source>
        <translation>o valor de %1 tem %2 caracteres, mas sua caixa aceita no máximo %3</translation>
    </message>
    <message>
        <source>%1 is filled in, but %2 opens %3</source>
        <translation>%1 está preenchido, mas %2 abre %3</translation>
    </message>
    <message>
        <source>no rows</source>
        <translation>nenhuma linha</translation>
    </message>
    <message>
        <source>rows 1 to %1 only</source>
        <translation>só as linhas 1 a %1</translation>
    </message>
</context>
<context>
    <name>AnswersSession</name>
    <message>
        <source>Tessaline answers (*.%1)</source>
        <translation>Respostas do Tessaline (*.%1)</translation>
    </message>
    <message>
        <source>Untitled.%1</source>
        <translation>Sem título.%1</translation>
    </message>
    <message>
        <source>Save Answers</source>
        <translation>Salvar respostas</translation>
    </message>
    <message>
        <source>The answers were not saved to &quot;%1&quot;, because %2.</source>
        <translation>As respostas não foram salvas em “%1” porque %2.</translation>
    </message>
    <message>
        <source>Open Answers</source>
        <translation>Abrir respostas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not opened, because %2.</source>
        <translation>“%1” não foi aberto porque %2.</translation>
    </message>
    <message>
        <source>Open &quot;%1&quot; in place of the answers on the pages?</source>
        <translation>Abrir “%1” no lugar das respostas dos formulários?</translation>
    </message>
    <message>
        <source>Tessaline</source>
        <translation>Tessaline</translation>
    </message>
    <message>
        <source>The answers on the pages are not saved, and opening the file replaces them.</source>
        <translation>As respostas dos formulários não estão salvas, e abrir o arquivo as substitui.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Manter</translation>
    </message>
</context>
<context>
    <name>DiagramAccessible</name>
    <message>
        <source>Fixed flow: %1, %2</source>
        <translation>Fluxo fixo: %1, %2</translation>
    </message>
    <message>
        <source>Input entity: %1, data flow in: %2</source>
        <translation>Entidade de entrada: %1, fluxo de dados de entrada: %2</translation>
    </message>
    <message>
        <source>User interface: </source>
        <translation>Interface do usuário: </translation>
    </message>
    <message>
        <source>from user interface to system</source>
        <translation>da interface do usuário para o sistema</translation>
    </message>
    <message>
        <source>from system to user interface</source>
        <translation>do sistema para a interface do usuário</translation>
    </message>
    <message>
        <source>System: </source>
        <translation>Sistema: </translation>
    </message>
    <message>
        <source>from system to maintenance</source>
        <translation>do sistema para a manutenção</translation>
    </message>
    <message>
        <source>Maintenance: </source>
        <translation>Manutenção: </translation>
    </message>
    <message>
        <source>Output entity: %1, data flow out: %2</source>
        <translation>Entidade de saída: %1, fluxo de dados de saída: %2</translation>
    </message>
    <message>
        <source>System context diagram</source>
        <translation>Diagrama de contexto do sistema</translation>
    </message>
    <message>
        <source>%1 input entities, %2 output entities</source>
        <translation>%1 entidades de entrada, %2 entidades de saída</translation>
    </message>
</context>
<context>
    <name>DiagramWindow</name>
    <message>
        <source>Input Processing</source>
        <translation>Processo de entrada</translation>
    </message>
    <message>
        <source>Output Processing</source>
        <translation>Processo de saída</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Pedido</translation>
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
        <translation>Diagrama de contexto do sistema</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Previous Form</source>
        <translation>Formulário anterior</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Exit </source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print the Result</source>
        <translation>Imprimir o resultado</translation>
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
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation>Tamanho normal</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Desenho SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>Mermaid flowchart (*.mmd *.mermaid)</source>
        <translation>Fluxograma Mermaid (*.mmd *.mermaid)</translation>
    </message>
    <message>
        <source>Markdown with a Mermaid flowchart (*.md)</source>
        <translation>Markdown com um fluxograma Mermaid (*.md)</translation>
    </message>
    <message>
        <source>PlantUML diagram (*.puml *.plantuml)</source>
        <translation>Diagrama PlantUML (*.puml *.plantuml)</translation>
    </message>
    <message>
        <source>Graphviz DOT graph (*.dot *.gv)</source>
        <translation>Grafo DOT do Graphviz (*.dot *.gv)</translation>
    </message>
    <message>
        <source>Export Diagram</source>
        <translation>Exportar diagrama</translation>
    </message>
    <message>
        <source>the diagram could not be drawn</source>
        <translation>não foi possível desenhar o diagrama</translation>
    </message>
    <message>
        <source>The diagram was not exported to &quot;%1&quot;, because %2.</source>
        <translation>O diagrama não foi exportado para “%1” porque %2.</translation>
    </message>
</context>
<context>
    <name>EntityPage</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Entitity Number 1:</source>
        <translation>Entidade nº 1:</translation>
    </message>
    <message>
        <source>Entitity Number 2:</source>
        <translation>Entidade nº 2:</translation>
    </message>
    <message>
        <source>Entitity Number 3:</source>
        <translation>Entidade nº 3:</translation>
    </message>
    <message>
        <source>Entitity Number 4:</source>
        <translation>Entidade nº 4:</translation>
    </message>
    <message>
        <source>Entitity Number 5:</source>
        <translation>Entidade nº 5:</translation>
    </message>
    <message>
        <source>Entitity Number 6:</source>
        <translation>Entidade nº 6:</translation>
    </message>
    <message>
        <source>(Name)</source>
        <translation>(Nome)</translation>
    </message>
    <message>
        <source>(Data Flow Information)</source>
        <translation>(Fluxo de dados)</translation>
    </message>
    <message>
        <source>System Input Entities</source>
        <translation>Entidades de entrada do sistema</translation>
    </message>
    <message>
        <source>   System Input Entities</source>
        <translation>   Entidades de entrada</translation>
    </message>
    <message>
        <source>Please enter the names of system input entities and name of data flow information.</source>
        <translation>Digite os nomes das entidades de entrada e dos seus fluxos de dados.</translation>
    </message>
    <message>
        <source>You are allowed to input the maximum of six entities. You must fill the selected entities.</source>
        <translation>No máximo seis entidades. As escolhidas devem ser preenchidas.</translation>
    </message>
    <message>
        <source>Please Select the Number of Input Entities:</source>
        <translation>Escolha o número de entidades de entrada:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Previous Form</source>
        <translation>Formulário anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Next Form</source>
        <translation>Próximo formulário</translation>
    </message>
    <message>
        <source>System Output Entities</source>
        <translation>Entidades de saída do sistema</translation>
    </message>
    <message>
        <source>  System Output Entities</source>
        <translation>  Entidades de saída</translation>
    </message>
    <message>
        <source>Please enter the names of system output entities and name of data flow information.</source>
        <translation>Digite os nomes das entidades de saída e dos seus fluxos de dados.</translation>
    </message>
    <message>
        <source>Please Select the Number of output Entities:</source>
        <translation>Escolha o número de entidades de saída:</translation>
    </message>
    <message>
        <source>Submit for Context Diagram</source>
        <translation>Criar diagrama de contexto</translation>
    </message>
    <message>
        <source>Display Result</source>
        <translation>Mostrar o resultado</translation>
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
        <translation> Este formulário coleta as informações da função de processo e controle, da interface do usuário e da manutenção e autoteste.

Cada caixa de texto tem seu próprio limite de caracteres. Você deve preencher todas as caixas de texto antes de prosseguir.

Avançar
Este botão leva ao próximo formulário.</translation>
    </message>
    <message>
        <source> This form is used to collect the information about Input entity(s) and  related data and control information.You must select at least one
input entity.

For each text box there are different character limitations. You must  fill all the selected text boxes before you proceed further.

Next
Use this button to go to next input form.

Back
Use this button to go back to previuous form.</source>
        <translation> Este formulário coleta as entidades de entrada com suas informações de dados e de controle. Escolha pelo menos uma entidade de entrada.

Cada caixa de texto tem seu próprio limite de caracteres. Você deve preencher todas as caixas escolhidas antes de prosseguir.

Avançar
Este botão leva ao próximo formulário.

Voltar
Este botão volta ao formulário anterior.</translation>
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
        <translation> Este formulário coleta as entidades de saída com suas informações de dados e de controle. Escolha pelo menos uma entidade de saída.

Cada caixa de texto tem seu próprio limite de caracteres. Você deve preencher todas as caixas escolhidas antes de prosseguir.

Avançar
Este botão leva ao próximo formulário.

Voltar
Este botão volta ao formulário anterior.</translation>
    </message>
    <message>
        <source>Tessaline Online Help</source>
        <translation>Ajuda on-line do Tessaline</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>  System Information</source>
        <translation>  Informações do sistema</translation>
    </message>
    <message>
        <source>   Input Entities Information</source>
        <translation>   Entidades de entrada</translation>
    </message>
    <message>
        <source>  Output Entities Information</source>
        <translation>  Entidades de saída</translation>
    </message>
</context>
<context>
    <name>PageMessages</name>
    <message>
        <source>You must fill the text box(s) !</source>
        <translation>Você deve preencher as caixas de texto!</translation>
    </message>
    <message>
        <source>You must select number of entity(s) !</source>
        <translation>Você deve escolher o número de entidades!</translation>
    </message>
</context>
<context>
    <name>Printing::Spooler</name>
    <message>
        <source>The printer &quot;%1&quot; asks for the password of the user &quot;%2&quot;.</source>
        <translation>A impressora “%1” pede a senha do usuário “%2”.</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>não foi possível desenhar a página</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>The diagram was sent to the printer &quot;%1&quot;, but that printer is stopped%2. The page waits in its queue and prints once the printer is started again. To print it elsewhere, choose another printer with Print… (Ctrl+P).</source>
        <translation>O diagrama foi enviado à impressora “%1”, mas essa impressora está parada%2. A página aguarda na fila e será impressa assim que a impressora voltar a funcionar. Para imprimi-la em outro lugar, escolha outra impressora com Imprimir… (Ctrl+P).</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system did not answer within %1 seconds. It may be busy or out of order; try again later, or ask whoever looks after the printers.</source>
        <translation>O diagrama não foi impresso: o sistema de impressão não respondeu em %1 segundos. Ele pode estar ocupado ou com defeito; tente novamente mais tarde ou pergunte a quem cuida das impressoras.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system (CUPS) is not running or cannot be reached%1. Start the print service, or ask whoever looks after the printers, then press Print again.</source>
        <translation>O diagrama não foi impresso: o sistema de impressão (CUPS) não está em execução ou não pode ser alcançado%1. Inicie o serviço de impressão ou pergunte a quem cuida das impressoras e pressione Imprimir novamente.</translation>
    </message>
    <message>
        <source>No printer is set up, so the diagram was not printed. Add a printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>Nenhuma impressora está configurada, por isso o diagrama não foi impresso. Adicione uma impressora nas configurações de impressora do sistema e pressione Imprimir novamente.</translation>
    </message>
    <message>
        <source>The diagram was not printed: there are printers, but none of them is the default. Choose one with Print… (Ctrl+P), or make one the default in the system&apos;s printer settings.</source>
        <translation>O diagrama não foi impresso: há impressoras, mas nenhuma delas é a padrão. Escolha uma com Imprimir… (Ctrl+P) ou defina uma como padrão nas configurações de impressora do sistema.</translation>
    </message>
    <message>
        <source>The diagram was not saved: the file &quot;%1&quot; could not be written%2. Choose another file with Print… (Ctrl+P).</source>
        <translation>O diagrama não foi salvo: não foi possível gravar o arquivo “%1”%2. Escolha outro arquivo com Imprimir… (Ctrl+P).</translation>
    </message>
    <message>
        <source>The diagram was not printed: the page could not be written to the temporary folder &quot;%1&quot;%2. Nothing was sent to the printer &quot;%3&quot;, which is not at fault. Free some space in that folder, or make sure that it exists, then press Print again.</source>
        <translation>O diagrama não foi impresso: não foi possível gravar a página na pasta temporária “%1”%2. Nada foi enviado à impressora “%3”, que não tem culpa. Libere espaço nessa pasta ou verifique se ela existe e pressione Imprimir novamente.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the printer &quot;%1&quot; is not accepting jobs%2. Choose another printer with Print… (Ctrl+P), or try again once it accepts jobs.</source>
        <translation>O diagrama não foi impresso: a impressora “%1” não está aceitando trabalhos%2. Escolha outra impressora com Imprimir… (Ctrl+P) ou tente novamente quando ela voltar a aceitá-los.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the printer &quot;%1&quot; needs a login, and none was given%2. Press Print again and log in, or choose another printer with Print… (Ctrl+P).</source>
        <translation>O diagrama não foi impresso: a impressora “%1” exige login, e nenhum foi informado%2. Pressione Imprimir novamente e faça login, ou escolha outra impressora com Imprimir… (Ctrl+P).</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system refused the job for &quot;%1&quot;%2. Choose another printer with Print… (Ctrl+P), or try again later.</source>
        <translation>O diagrama não foi impresso: o sistema de impressão recusou o trabalho para “%1”%2. Escolha outra impressora com Imprimir… (Ctrl+P) ou tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the program&apos;s printing library could not be loaded%1. Installing Tessaline again brings it back.</source>
        <translation>O diagrama não foi impresso: não foi possível carregar a biblioteca de impressão do programa%1. Instalar o Tessaline novamente a restaura.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system answered so slowly that it had not taken the page after %1 seconds, and the program gave up. Nothing was left in its queue; try again later, or ask whoever looks after the printers.</source>
        <translation>O diagrama não foi impresso: o sistema de impressão respondeu tão devagar que não tinha recebido a página depois de %1 segundos, e o programa desistiu. Nada ficou na fila; tente novamente mais tarde ou pergunte a quem cuida das impressoras.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system (CUPS) is not running; nothing answers at &quot;%1&quot;. Start the print service, or ask whoever looks after the printers, then press Print again.</source>
        <translation>O diagrama não foi impresso: o sistema de impressão (CUPS) não está em execução; nada responde em “%1”. Inicie o serviço de impressão ou pergunte a quem cuida das impressoras e pressione Imprimir novamente.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system closed the connection before it had the page%1, and nothing was left in its queue. Press Print again; if it happens again, ask whoever looks after the printers.</source>
        <translation>O diagrama não foi impresso: o sistema de impressão fechou a conexão antes de receber a página%1, e nada ficou na fila. Pressione Imprimir novamente; se acontecer de novo, pergunte a quem cuida das impressoras.</translation>
    </message>
    <message>
        <source>The diagram was sent to the printer &quot;%1&quot;, but the print system did not confirm that it took the page%2. It may print all the same: look at the printer&apos;s queue before you print it again.</source>
        <translation>O diagrama foi enviado à impressora “%1”, mas o sistema de impressão não confirmou que recebeu a página%2. Ela pode ser impressa mesmo assim: veja a fila da impressora antes de imprimi-la de novo.</translation>
    </message>
    <message>
        <source>The diagram was not printed: the default printer &quot;%1&quot; set in %2 does not exist. Choose another printer with Print… (Ctrl+P), or set a printer that exists as the default.</source>
        <translation>O diagrama não foi impresso: a impressora padrão “%1” definida em %2 não existe. Escolha outra impressora com Imprimir… (Ctrl+P) ou defina como padrão uma impressora que exista.</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Answers that were not saved are left from an earlier run, last changed on %1.</source>
        <translation>Restaram respostas não salvas de uma sessão anterior, alteradas pela última vez em %1.</translation>
    </message>
    <message>
        <source>Tessaline</source>
        <translation>Tessaline</translation>
    </message>
    <message>
        <source>Restore puts them back into the pages; Discard deletes them.</source>
        <translation>Restaurar as devolve aos formulários; Descartar as apaga.</translation>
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
        <translation>Aplicativo para %1</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Tessaline logo</source>
        <translation>Logotipo do Tessaline</translation>
    </message>
    <message>
        <source>Developed By:</source>
        <translation>Desenvolvido por:</translation>
    </message>
    <message>
        <source>Press any key to continue</source>
        <translation>Pressione qualquer tecla</translation>
    </message>
</context>
<context>
    <name>StrictJson</name>
    <message>
        <source>more follows after the end of the value</source>
        <translation>há mais texto depois do fim do valor</translation>
    </message>
    <message>
        <source>the text ends where a value should be</source>
        <translation>o texto termina onde deveria haver um valor</translation>
    </message>
    <message>
        <source>a character stands where JSON allows none</source>
        <translation>há um caractere onde o JSON não admite nenhum</translation>
    </message>
    <message>
        <source>values are nested more than %1 deep</source>
        <translation>os valores estão aninhados em mais de %1 níveis</translation>
    </message>
    <message>
        <source>a key in quotes should stand here</source>
        <translation>aqui deveria haver uma chave entre aspas</translation>
    </message>
    <message>
        <source>a colon should follow the key</source>
        <translation>depois da chave deveria haver dois-pontos</translation>
    </message>
    <message>
        <source>a comma or a closing brace should stand here</source>
        <translation>aqui deveria haver uma vírgula ou uma chave de fechamento</translation>
    </message>
    <message>
        <source>a comma or a closing bracket should stand here</source>
        <translation>aqui deveria haver uma vírgula ou um colchete de fechamento</translation>
    </message>
    <message>
        <source>a number is not written as JSON writes numbers</source>
        <translation>um número não está escrito como o JSON escreve números</translation>
    </message>
    <message>
        <source>a number is too large</source>
        <translation>um número é grande demais</translation>
    </message>
    <message>
        <source>a backslash starts no escape that JSON knows</source>
        <translation>uma barra invertida não inicia nenhuma sequência de escape que o JSON conheça</translation>
    </message>
    <message>
        <source>a \u escape does not have four hexadecimal digits</source>
        <translation>uma sequência \u não tem quatro dígitos hexadecimais</translation>
    </message>
    <message>
        <source>a \u escape holds only half of a character</source>
        <translation>uma sequência \u contém só metade de um caractere</translation>
    </message>
    <message>
        <source>the bytes are not valid UTF-8</source>
        <translation>os bytes não são UTF-8 válido</translation>
    </message>
    <message>
        <source>a text in quotes does not end</source>
        <translation>um texto entre aspas não termina</translation>
    </message>
    <message>
        <source>a control character (U+%1) stands unescaped in a text</source>
        <translation>um caractere de controle (U+%1) aparece sem escape em um texto</translation>
    </message>
</context>
<context>
    <name>SystemPage</name>
    <message>
        <source>Template Information</source>
        <translation>Informações do modelo</translation>
    </message>
    <message>
        <source>Input for
Tessaline</source>
        <translation>Entrada para
Tessaline</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>1. Please Enter the name of
Process and Control Function:</source>
        <translation>1. Digite o nome da função
de processo e controle:</translation>
    </message>
    <message>
        <source>(Max 40 characters)</source>
        <translation>(Máx. 40 caracteres)</translation>
    </message>
    <message>
        <source>2. Please Enter the name of
User Interface Processing:</source>
        <translation>2. Digite o nome da
interface do usuário:</translation>
    </message>
    <message>
        <source>(Max 25 characters)</source>
        <translation>(Máx. 25 caracteres)</translation>
    </message>
    <message>
        <source>3. Please Enter the name of
maintenance and Self-test:</source>
        <translation>3. Digite o nome da função
de manutenção e autoteste:</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Next Form</source>
        <translation>Próximo formulário</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <translation>não pode ser gravado (%1)</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>uma parte do seu caminho não é uma pasta</translation>
    </message>
    <message>
        <source>its name leads into a loop of symbolic links</source>
        <translation>seu nome leva a um laço de links simbólicos</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>seu nome é longo demais</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>há arquivos demais abertos</translation>
    </message>
    <message>
        <source>the system is out of memory</source>
        <translation>o sistema está sem memória</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>a cota de disco se esgotou</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>o arquivo ficaria maior do que este sistema permite</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>o disco é somente leitura</translation>
    </message>
    <message>
        <source>you are not allowed to write there</source>
        <translation>você não tem permissão para gravar ali</translation>
    </message>
    <message>
        <source>the folder it goes in does not exist</source>
        <translation>a pasta onde ele deve ficar não existe</translation>
    </message>
    <message>
        <source>the disk reported an error while writing</source>
        <translation>o disco informou um erro durante a gravação</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>nenhum programa está lendo dele</translation>
    </message>
    <message>
        <source>the program reading from it has stopped</source>
        <translation>o programa que lia dele parou</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>está em uso</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>esse arquivo não existe</translation>
    </message>
    <message>
        <source>you are not allowed to read it</source>
        <translation>você não tem permissão para lê-lo</translation>
    </message>
    <message>
        <source>the disk reported an error while reading it</source>
        <translation>o disco informou um erro durante a leitura</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>não pode ser lido (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a file</source>
        <translation>é um pipe (FIFO), não um arquivo</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>é um socket, não um arquivo</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>é um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes reached the disk</source>
        <translation>só %1 dos seus %2 bytes chegaram ao disco</translation>
    </message>
    <message>
        <source>you are not allowed to change it</source>
        <translation>você não tem permissão para alterá-lo</translation>
    </message>
    <message>
        <source>it is a socket, which takes no file</source>
        <translation>é um socket, que não aceita arquivos</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>é um link simbólico para um arquivo que não existe</translation>
    </message>
    <message>
        <source>a folder on its way cannot be read</source>
        <translation>uma pasta do seu caminho não pode ser lida</translation>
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
        <translation>Deseja sair do programa?</translation>
    </message>
    <message>
        <source>Mirovane</source>
        <translation>Mirovane</translation>
    </message>
    <message>
        <source>The answers are not saved. They will be offered again at the next start.</source>
        <translation>As respostas não estão salvas. Elas serão oferecidas de novo na próxima inicialização.</translation>
    </message>
</context>
</TS>

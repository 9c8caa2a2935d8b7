<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AnswersFile</name>
    <message>
        <source>it is larger than %1 KiB, which no answers file is</source>
        <translation>它大于 %1 KiB，应答文件不会这么大</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>它不是有效的 JSON（%1，位于第 %2 字节）</translation>
    </message>
    <message>
        <source>it does not hold a JSON object</source>
        <translation>它不包含 JSON 对象</translation>
    </message>
    <message>
        <source>it has no &quot;formatVersion&quot;, so it is no answers file</source>
        <translation>它没有 &quot;formatVersion&quot;，因此不是应答文件</translation>
    </message>
    <message>
        <source>its &quot;formatVersion&quot; is not a number</source>
        <translation>它的 &quot;formatVersion&quot; 不是数字</translation>
    </message>
    <message>
        <source>it is in format version %1, but this program reads version %2 only</source>
        <translation>它的格式版本为 %1，而本程序只能读取版本 %2</translation>
    </message>
    <message>
        <source>the key %1 appears more than once</source>
        <translation>键 %1 出现了不止一次</translation>
    </message>
    <message>
        <source>the key %1 is not a field of the pages</source>
        <translation>键 %1 不是页面中的字段</translation>
    </message>
    <message>
        <source>the key %1 is missing</source>
        <translation>缺少键 %1</translation>
    </message>
    <message>
        <source>the value of %1 is not a text in quotes</source>
        <translation>%1 的值不是带引号的文本</translation>
    </message>
    <message>
        <source>the value of %1 is %2, but a count is &quot;1&quot; to &quot;6&quot;, or &quot;&quot; when none is picked</source>
        <translation>%1 的值为 %2，但数量应为 &quot;1&quot; 到 &quot;6&quot;，未选择时为 &quot;&quot;</translation>
    </message>
    <message>
        <source>the value of %1 is %2 characters long, but its box takes at most %3</source>
        <translation>%1 的值长 %2 个字符，但其文本框最多容纳 %3 个</translation>
    </message>
    <message>
        <source>%1 is filled in, but %2 opens %3</source>
        <translation>%1 已填写，但 %2 %3</translation>
    </message>
    <message>
        <source>no rows</source>
        <translation>不开放任何行</translation>
    </message>
    <message>
        <source>rows 1 to %1 only</source>
        <translation>只开放第 1 至 %1 行</translation>
    </message>
</context>
<context>
    <name>AnswersSession</name>
    <message>
        <source>Tessaline answers (*.%1)</source>
        <translation>Tessaline 应答文件 (*.%1)</translation>
    </message>
    <message>
        <source>Untitled.%1</source>
        <translation>未命名.%1</translation>
    </message>
    <message>
        <source>Save Answers</source>
        <translation>保存应答</translation>
    </message>
    <message>
        <source>The answers were not saved to &quot;%1&quot;, because %2.</source>
        <translation>应答未保存到“%1”，因为%2。</translation>
    </message>
    <message>
        <source>Open Answers</source>
        <translation>打开应答</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not opened, because %2.</source>
        <translation>未打开“%1”，因为%2。</translation>
    </message>
    <message>
        <source>Open &quot;%1&quot; in place of the answers on the pages?</source>
        <translation>打开“%1”替换表单中的应答吗？</translation>
    </message>
    <message>
        <source>Tessaline</source>
        <translation>Tessaline</translation>
    </message>
    <message>
        <source>The answers on the pages are not saved, and opening the file replaces them.</source>
        <translation>表单中的应答尚未保存，打开该文件将替换它们。</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>保留(&amp;K)</translation>
    </message>
</context>
<context>
    <name>DiagramAccessible</name>
    <message>
        <source>Fixed flow: %1, %2</source>
        <translation>固定数据流：%1，%2</translation>
    </message>
    <message>
        <source>Input entity: %1, data flow in: %2</source>
        <translation>输入实体：%1，流入数据流：%2</translation>
    </message>
    <message>
        <source>User interface: </source>
        <translation>用户界面：</translation>
    </message>
    <message>
        <source>from user interface to system</source>
        <translation>从用户界面到系统</translation>
    </message>
    <message>
        <source>from system to user interface</source>
        <translation>从系统到用户界面</translation>
    </message>
    <message>
        <source>System: </source>
        <translation>系统：</translation>
    </message>
    <message>
        <source>from system to maintenance</source>
        <translation>从系统到维护</translation>
    </message>
    <message>
        <source>Maintenance: </source>
        <translation>维护：</translation>
    </message>
    <message>
        <source>Output entity: %1, data flow out: %2</source>
        <translation>输出实体：%1，流出数据流：%2</translation>
    </message>
    <message>
        <source>System context diagram</source>
        <translation>系统上下文图</translation>
    </message>
    <message>
        <source>%1 input entities, %2 output entities</source>
        <translation>%1 个输入实体，%2 个输出实体</translation>
    </message>
</context>
<context>
    <name>DiagramWindow</name>
    <message>
        <source>Input Processing</source>
        <translation>输入处理</translation>
    </message>
    <message>
        <source>Output Processing</source>
        <translation>输出处理</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>请求</translation>
    </message>
    <message>
        <source>Queries</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Diagnostic Data</source>
        <translation>诊断数据</translation>
    </message>
    <message>
        <source>System Context Diagram</source>
        <translation>系统上下文图</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Previous Form</source>
        <translation>上一个表单</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Exit </source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print the Result</source>
        <translation>打印结果</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>打印…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation>正常大小</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG 图形 (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>Mermaid flowchart (*.mmd *.mermaid)</source>
        <translation>Mermaid 流程图 (*.mmd *.mermaid)</translation>
    </message>
    <message>
        <source>Markdown with a Mermaid flowchart (*.md)</source>
        <translation>含 Mermaid 流程图的 Markdown (*.md)</translation>
    </message>
    <message>
        <source>PlantUML diagram (*.puml *.plantuml)</source>
        <translation>PlantUML 图 (*.puml *.plantuml)</translation>
    </message>
    <message>
        <source>Graphviz DOT graph (*.dot *.gv)</source>
        <translation>Graphviz DOT 图 (*.dot *.gv)</translation>
    </message>
    <message>
        <source>Export Diagram</source>
        <translation>导出上下文图</translation>
    </message>
    <message>
        <source>the diagram could not be drawn</source>
        <translation>无法绘制上下文图</translation>
    </message>
    <message>
        <source>The diagram was not exported to &quot;%1&quot;, because %2.</source>
        <translation>上下文图未导出到“%1”，因为%2。</translation>
    </message>
</context>
<context>
    <name>EntityPage</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Entitity Number 1:</source>
        <translation>实体 1：</translation>
    </message>
    <message>
        <source>Entitity Number 2:</source>
        <translation>实体 2：</translation>
    </message>
    <message>
        <source>Entitity Number 3:</source>
        <translation>实体 3：</translation>
    </message>
    <message>
        <source>Entitity Number 4:</source>
        <translation>实体 4：</translation>
    </message>
    <message>
        <source>Entitity Number 5:</source>
        <translation>实体 5：</translation>
    </message>
    <message>
        <source>Entitity Number 6:</source>
        <translation>实体 6：</translation>
    </message>
    <message>
        <source>(Name)</source>
        <translation>（名称）</translation>
    </message>
    <message>
        <source>(Data Flow Information)</source>
        <translation>（数据流）</translation>
    </message>
    <message>
        <source>System Input Entities</source>
        <translation>系统输入实体</translation>
    </message>
    <message>
        <source>   System Input Entities</source>
        <translation>   系统输入实体</translation>
    </message>
    <message>
        <source>Please enter the names of system input entities and name of data flow information.</source>
        <translation>请输入各输入实体及其数据流的名称。</translation>
    </message>
    <message>
        <source>You are allowed to input the maximum of six entities. You must fill the selected entities.</source>
        <translation>最多可输入六个实体。所选实体必须填写。</translation>
    </message>
    <message>
        <source>Please Select the Number of Input Entities:</source>
        <translation>请选择输入实体的数量：</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Previous Form</source>
        <translation>上一个表单</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Next Form</source>
        <translation>下一个表单</translation>
    </message>
    <message>
        <source>System Output Entities</source>
        <translation>系统输出实体</translation>
    </message>
    <message>
        <source>  System Output Entities</source>
        <translation>  系统输出实体</translation>
    </message>
    <message>
        <source>Please enter the names of system output entities and name of data flow information.</source>
        <translation>请输入各输出实体及其数据流的名称。</translation>
    </message>
    <message>
        <source>Please Select the Number of output Entities:</source>
        <translation>请选择输出实体的数量：</translation>
    </message>
    <message>
        <source>Submit for Context Diagram</source>
        <translation>生成上下文图</translation>
    </message>
    <message>
        <source>Display Result</source>
        <translation>显示结果</translation>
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
        <translation> 此表单用于收集处理与控制功能、用户界面以及维护与自检的信息。

每个文本框都有各自的字符数限制。继续之前，必须填写所有文本框。

下一步
用此按钮转到下一个表单。</translation>
    </message>
    <message>
        <source> This form is used to collect the information about Input entity(s) and  related data and control information.You must select at least one
input entity.

For each text box there are different character limitations. You must  fill all the selected text boxes before you proceed further.

Next
Use this button to go to next input form.

Back
Use this button to go back to previuous form.</source>
        <translation> 此表单用于收集输入实体及其相关的数据和控制信息。必须至少选择一个输入实体。

每个文本框都有各自的字符数限制。继续之前，必须填写所有选中的文本框。

下一步
用此按钮转到下一个表单。

上一步
用此按钮返回上一个表单。</translation>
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
        <translation> 此表单用于收集输出实体及其相关的数据和控制信息。必须至少选择一个输出实体。

每个文本框都有各自的字符数限制。继续之前，必须填写所有选中的文本框。

下一步
用此按钮转到下一个表单。

上一步
用此按钮返回上一个表单。</translation>
    </message>
    <message>
        <source>Tessaline Online Help</source>
        <translation>Tessaline 在线帮助</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>  System Information</source>
        <translation>  系统信息</translation>
    </message>
    <message>
        <source>   Input Entities Information</source>
        <translation>   输入实体信息</translation>
    </message>
    <message>
        <source>  Output Entities Information</source>
        <translation>  输出实体信息</translation>
    </message>
</context>
<context>
    <name>PageMessages</name>
    <message>
        <source>You must fill the text box(s) !</source>
        <translation>必须填写文本框！</translation>
    </message>
    <message>
        <source>You must select number of entity(s) !</source>
        <translation>必须选择实体的数量！</translation>
    </message>
</context>
<context>
    <name>Printing::Spooler</name>
    <message>
        <source>The printer &quot;%1&quot; asks for the password of the user &quot;%2&quot;.</source>
        <translation>打印机“%1”要求输入用户“%2”的密码。</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>无法绘制页面</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>文件夹不存在</translation>
    </message>
    <message>
        <source>The diagram was sent to the printer &quot;%1&quot;, but that printer is stopped%2. The page waits in its queue and prints once the printer is started again. To print it elsewhere, choose another printer with Print… (Ctrl+P).</source>
        <translation>上下文图已发送到打印机“%1”，但该打印机已停止%2。页面在其队列中等待，打印机重新启动后即会打印。要在别处打印，请用“打印…”(Ctrl+P) 选择另一台打印机。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system did not answer within %1 seconds. It may be busy or out of order; try again later, or ask whoever looks after the printers.</source>
        <translation>上下文图未打印：打印系统在 %1 秒内没有响应。它可能正忙或出了故障；请稍后再试，或询问负责打印机的人员。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system (CUPS) is not running or cannot be reached%1. Start the print service, or ask whoever looks after the printers, then press Print again.</source>
        <translation>上下文图未打印：打印系统 (CUPS) 未运行或无法连接%1。请启动打印服务，或询问负责打印机的人员，然后再次按“打印”。</translation>
    </message>
    <message>
        <source>No printer is set up, so the diagram was not printed. Add a printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>未设置打印机，因此上下文图未打印。请在系统的打印机设置中添加打印机，然后再次按“打印”。</translation>
    </message>
    <message>
        <source>The diagram was not printed: there are printers, but none of them is the default. Choose one with Print… (Ctrl+P), or make one the default in the system&apos;s printer settings.</source>
        <translation>上下文图未打印：有打印机，但没有一台是默认打印机。请用“打印…”(Ctrl+P) 选择一台，或在系统的打印机设置中将一台设为默认。</translation>
    </message>
    <message>
        <source>The diagram was not saved: the file &quot;%1&quot; could not be written%2. Choose another file with Print… (Ctrl+P).</source>
        <translation>上下文图未保存：无法写入文件“%1”%2。请用“打印…”(Ctrl+P) 选择另一个文件。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the page could not be written to the temporary folder &quot;%1&quot;%2. Nothing was sent to the printer &quot;%3&quot;, which is not at fault. Free some space in that folder, or make sure that it exists, then press Print again.</source>
        <translation>上下文图未打印：无法将页面写入临时文件夹“%1”%2。没有向打印机“%3”发送任何内容，问题不在打印机。请在该文件夹中腾出空间，或确认它存在，然后再次按“打印”。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the printer &quot;%1&quot; is not accepting jobs%2. Choose another printer with Print… (Ctrl+P), or try again once it accepts jobs.</source>
        <translation>上下文图未打印：打印机“%1”不接受作业%2。请用“打印…”(Ctrl+P) 选择另一台打印机，或等它接受作业后再试。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the printer &quot;%1&quot; needs a login, and none was given%2. Press Print again and log in, or choose another printer with Print… (Ctrl+P).</source>
        <translation>上下文图未打印：打印机“%1”需要登录，但没有提供登录信息%2。请再次按“打印”并登录，或用“打印…”(Ctrl+P) 选择另一台打印机。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system refused the job for &quot;%1&quot;%2. Choose another printer with Print… (Ctrl+P), or try again later.</source>
        <translation>上下文图未打印：打印系统拒绝了发往“%1”的作业%2。请用“打印…”(Ctrl+P) 选择另一台打印机，或稍后再试。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the program&apos;s printing library could not be loaded%1. Installing Tessaline again brings it back.</source>
        <translation>上下文图未打印：无法加载程序的打印库%1。重新安装 Tessaline 即可恢复。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system answered so slowly that it had not taken the page after %1 seconds, and the program gave up. Nothing was left in its queue; try again later, or ask whoever looks after the printers.</source>
        <translation>上下文图未打印：打印系统响应太慢，%1 秒后仍未接收页面，程序已放弃。其队列中没有留下任何内容；请稍后再试，或询问负责打印机的人员。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system (CUPS) is not running; nothing answers at &quot;%1&quot;. Start the print service, or ask whoever looks after the printers, then press Print again.</source>
        <translation>上下文图未打印：打印系统 (CUPS) 未运行；“%1”处无人响应。请启动打印服务，或询问负责打印机的人员，然后再次按“打印”。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system closed the connection before it had the page%1, and nothing was left in its queue. Press Print again; if it happens again, ask whoever looks after the printers.</source>
        <translation>上下文图未打印：打印系统在收到页面之前关闭了连接%1，其队列中没有留下任何内容。请再次按“打印”；如果再次发生，请询问负责打印机的人员。</translation>
    </message>
    <message>
        <source>The diagram was sent to the printer &quot;%1&quot;, but the print system did not confirm that it took the page%2. It may print all the same: look at the printer&apos;s queue before you print it again.</source>
        <translation>上下文图已发送到打印机“%1”，但打印系统没有确认已接收页面%2。它仍可能会被打印：再次打印之前，请查看打印机的队列。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the default printer &quot;%1&quot; set in %2 does not exist. Choose another printer with Print… (Ctrl+P), or set a printer that exists as the default.</source>
        <translation>上下文图未打印：在 %2 中设置的默认打印机“%1”不存在。请用“打印…”(Ctrl+P) 选择另一台打印机，或将一台存在的打印机设为默认打印机。</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Answers that were not saved are left from an earlier run, last changed on %1.</source>
        <translation>上次运行留下了未保存的应答，最后修改于 %1。</translation>
    </message>
    <message>
        <source>Tessaline</source>
        <translation>Tessaline</translation>
    </message>
    <message>
        <source>Restore puts them back into the pages; Discard deletes them.</source>
        <translation>“恢复”将它们放回表单，“放弃”将删除它们。</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>放弃(&amp;D)</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Platform:</source>
        <translation>平台：</translation>
    </message>
    <message>
        <source>%1 Application</source>
        <translation>%1 应用程序</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>Tessaline logo</source>
        <translation>Tessaline 徽标</translation>
    </message>
    <message>
        <source>Developed By:</source>
        <translation>开发者：</translation>
    </message>
    <message>
        <source>Press any key to continue</source>
        <translation>按任意键继续</translation>
    </message>
</context>
<context>
    <name>StrictJson</name>
    <message>
        <source>more follows after the end of the value</source>
        <translation>值结束后还有内容</translation>
    </message>
    <message>
        <source>the text ends where a value should be</source>
        <translation>文本在应有值的位置结束</translation>
    </message>
    <message>
        <source>a character stands where JSON allows none</source>
        <translation>某个字符出现在 JSON 不允许的位置</translation>
    </message>
    <message>
        <source>values are nested more than %1 deep</source>
        <translation>值的嵌套超过 %1 层</translation>
    </message>
    <message>
        <source>a key in quotes should stand here</source>
        <translation>此处应为带引号的键</translation>
    </message>
    <message>
        <source>a colon should follow the key</source>
        <translation>键后面应为冒号</translation>
    </message>
    <message>
        <source>a comma or a closing brace should stand here</source>
        <translation>此处应为逗号或右花括号</translation>
    </message>
    <message>
        <source>a comma or a closing bracket should stand here</source>
        <translation>此处应为逗号或右方括号</translation>
    </message>
    <message>
        <source>a number is not written as JSON writes numbers</source>
        <translation>某个数字不符合 JSON 的数字写法</translation>
    </message>
    <message>
        <source>a number is too large</source>
        <translation>某个数字过大</translation>
    </message>
    <message>
        <source>a backslash starts no escape that JSON knows</source>
        <translation>反斜杠后不是 JSON 认可的转义序列</translation>
    </message>
    <message>
        <source>a \u escape does not have four hexadecimal digits</source>
        <translation>\u 转义序列不是四位十六进制数字</translation>
    </message>
    <message>
        <source>a \u escape holds only half of a character</source>
        <translation>\u 转义序列只包含半个字符</translation>
    </message>
    <message>
        <source>the bytes are not valid UTF-8</source>
        <translation>字节不是有效的 UTF-8</translation>
    </message>
    <message>
        <source>a text in quotes does not end</source>
        <translation>带引号的文本没有结束</translation>
    </message>
    <message>
        <source>a control character (U+%1) stands unescaped in a text</source>
        <translation>文本中有未转义的控制字符（U+%1）</translation>
    </message>
</context>
<context>
    <name>SystemPage</name>
    <message>
        <source>Template Information</source>
        <translation>模板信息</translation>
    </message>
    <message>
        <source>Input for
Tessaline</source>
        <translation>Tessaline
输入</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>1. Please Enter the name of
Process and Control Function:</source>
        <translation>1. 请输入
处理与控制功能的名称：</translation>
    </message>
    <message>
        <source>(Max 40 characters)</source>
        <translation>（最多 40 个字符）</translation>
    </message>
    <message>
        <source>2. Please Enter the name of
User Interface Processing:</source>
        <translation>2. 请输入
用户界面处理的名称：</translation>
    </message>
    <message>
        <source>(Max 25 characters)</source>
        <translation>（最多 25 个字符）</translation>
    </message>
    <message>
        <source>3. Please Enter the name of
maintenance and Self-test:</source>
        <translation>3. 请输入
维护与自检的名称：</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Next Form</source>
        <translation>下一个表单</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation>它是文件夹</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <translation>无法写入（%1）</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>其路径中有一部分不是文件夹</translation>
    </message>
    <message>
        <source>its name leads into a loop of symbolic links</source>
        <translation>其名称指向符号链接的循环</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>其名称太长</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>打开的文件太多</translation>
    </message>
    <message>
        <source>the system is out of memory</source>
        <translation>系统内存不足</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>磁盘配额已用完</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>文件会超过本系统允许的大小</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>磁盘是只读的</translation>
    </message>
    <message>
        <source>you are not allowed to write there</source>
        <translation>您无权在该处写入</translation>
    </message>
    <message>
        <source>the folder it goes in does not exist</source>
        <translation>它所在的文件夹不存在</translation>
    </message>
    <message>
        <source>the disk reported an error while writing</source>
        <translation>磁盘在写入时报告了错误</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>没有程序在读取它</translation>
    </message>
    <message>
        <source>the program reading from it has stopped</source>
        <translation>读取它的程序已停止</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>它正在使用中</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>该文件不存在</translation>
    </message>
    <message>
        <source>you are not allowed to read it</source>
        <translation>您无权读取它</translation>
    </message>
    <message>
        <source>the disk reported an error while reading it</source>
        <translation>磁盘在读取时报告了错误</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>无法读取该文件（%1）</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>它是文件夹，不是文件</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a file</source>
        <translation>它是管道（FIFO），不是文件</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>它是套接字，不是文件</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>它是设备，不是文件</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes reached the disk</source>
        <translation>其 %2 字节中只有 %1 字节写入了磁盘</translation>
    </message>
    <message>
        <source>you are not allowed to change it</source>
        <translation>您无权修改它</translation>
    </message>
    <message>
        <source>it is a socket, which takes no file</source>
        <translation>它是套接字，无法写入文件</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>它是指向不存在文件的符号链接</translation>
    </message>
    <message>
        <source>a folder on its way cannot be read</source>
        <translation>其路径上的某个文件夹无法读取</translation>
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
        <translation>是否退出程序？</translation>
    </message>
    <message>
        <source>Mirovane</source>
        <translation>Mirovane</translation>
    </message>
    <message>
        <source>The answers are not saved. They will be offered again at the next start.</source>
        <translation>应答尚未保存。下次启动时将再次提供。</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AnswersFile</name>
    <message>
        <source>it is larger than %1 KiB, which no answers file is</source>
        <translation>%1 KiB を超えており、応答ファイルとしては大きすぎる</translation>
    </message>
    <message>
        <source>it is not valid JSON (%1 at byte %2)</source>
        <translation>有効な JSON ではない (%2 バイト目で %1)</translation>
    </message>
    <message>
        <source>it does not hold a JSON object</source>
        <translation>JSON オブジェクトを含んでいない</translation>
    </message>
    <message>
        <source>it has no &quot;formatVersion&quot;, so it is no answers file</source>
        <translation>&quot;formatVersion&quot; がなく、応答ファイルではない</translation>
    </message>
    <message>
        <source>its &quot;formatVersion&quot; is not a number</source>
        <translation>&quot;formatVersion&quot; が数値ではない</translation>
    </message>
    <message>
        <source>it is in format version %1, but this program reads version %2 only</source>
        <translation>形式のバージョンが %1 だが、このプログラムはバージョン %2 しか読めない</translation>
    </message>
    <message>
        <source>the key %1 appears more than once</source>
        <translation>キー %1 が 2 回以上現れる</translation>
    </message>
    <message>
        <source>the key %1 is not a field of the pages</source>
        <translation>キー %1 がページのフィールドではない</translation>
    </message>
    <message>
        <source>the key %1 is missing</source>
        <translation>キー %1 がない</translation>
    </message>
    <message>
        <source>the value of %1 is not a text in quotes</source>
        <translation>%1 の値が引用符で囲んだテキストではない</translation>
    </message>
    <message>
        <source>the value of %1 is %2, but a count is &quot;1&quot; to &quot;6&quot;, or &quot;&quot; when none is picked</source>
        <translation>%1 の値が %2 だが、数は &quot;1&quot; ～ &quot;6&quot;、選んでいない場合は &quot;&quot; である</translation>
    </message>
    <message>
        <source>the value of %1 is %2 characters long, but its box takes at most %3</source>
        <translation>%1 の値が %2 文字だが、そのボックスには最大 %3 文字しか入らない</translation>
    </message>
    <message>
        <source>%1 is filled in, but %2 opens %3</source>
        <translation>%1 が入力されているが、%2 で%3</translation>
    </message>
    <message>
        <source>no rows</source>
        <translation>行が開かない</translation>
    </message>
    <message>
        <source>rows 1 to %1 only</source>
        <translation>開くのは 1 ～ %1 行目だけである</translation>
    </message>
</context>
<context>
    <name>AnswersSession</name>
    <message>
        <source>Tessaline answers (*.%1)</source>
        <translation>Tessaline 応答ファイル (*.%1)</translation>
    </message>
    <message>
        <source>Untitled.%1</source>
        <translation>無題.%1</translation>
    </message>
    <message>
        <source>Save Answers</source>
        <translation>応答の保存</translation>
    </message>
    <message>
        <source>The answers were not saved to &quot;%1&quot;, because %2.</source>
        <translation>%2ため、応答を「%1」に保存できませんでした。</translation>
    </message>
    <message>
        <source>Open Answers</source>
        <translation>応答を開く</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not opened, because %2.</source>
        <translation>%2ため、「%1」を開けませんでした。</translation>
    </message>
    <message>
        <source>Open &quot;%1&quot; in place of the answers on the pages?</source>
        <translation>フォームの応答の代わりに「%1」を開きますか？</translation>
    </message>
    <message>
        <source>Tessaline</source>
        <translation>Tessaline</translation>
    </message>
    <message>
        <source>The answers on the pages are not saved, and opening the file replaces them.</source>
        <translation>フォームの応答は保存されていません。ファイルを開くと置き換えられます。</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>残す(&amp;K)</translation>
    </message>
</context>
<context>
    <name>DiagramAccessible</name>
    <message>
        <source>Fixed flow: %1, %2</source>
        <translation>固定フロー：%1、%2</translation>
    </message>
    <message>
        <source>Input entity: %1, data flow in: %2</source>
        <translation>入力エンティティ：%1、入力データフロー：%2</translation>
    </message>
    <message>
        <source>User interface: </source>
        <translation>ユーザーインターフェイス：</translation>
    </message>
    <message>
        <source>from user interface to system</source>
        <translation>ユーザーインターフェイスからシステムへ</translation>
    </message>
    <message>
        <source>from system to user interface</source>
        <translation>システムからユーザーインターフェイスへ</translation>
    </message>
    <message>
        <source>System: </source>
        <translation>システム：</translation>
    </message>
    <message>
        <source>from system to maintenance</source>
        <translation>システムから保守へ</translation>
    </message>
    <message>
        <source>Maintenance: </source>
        <translation>保守：</translation>
    </message>
    <message>
        <source>Output entity: %1, data flow out: %2</source>
        <translation>出力エンティティ：%1、出力データフロー：%2</translation>
    </message>
    <message>
        <source>System context diagram</source>
        <translation>システムコンテキスト図</translation>
    </message>
    <message>
        <source>%1 input entities, %2 output entities</source>
        <translation>入力エンティティ %1 個、出力エンティティ %2 個</translation>
    </message>
</context>
<context>
    <name>DiagramWindow</name>
    <message>
        <source>Input Processing</source>
        <translation>入力処理</translation>
    </message>
    <message>
        <source>Output Processing</source>
        <translation>出力処理</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>要求</translation>
    </message>
    <message>
        <source>Queries</source>
        <translation>照会</translation>
    </message>
    <message>
        <source>Diagnostic Data</source>
        <translation>診断データ</translation>
    </message>
    <message>
        <source>System Context Diagram</source>
        <translation>システムコンテキスト図</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Previous Form</source>
        <translation>前のフォーム</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Exit </source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print the Result</source>
        <translation>結果を印刷</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>印刷…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>エクスポート…</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation>標準サイズ</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG 図形 (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>Mermaid flowchart (*.mmd *.mermaid)</source>
        <translation>Mermaid フローチャート (*.mmd *.mermaid)</translation>
    </message>
    <message>
        <source>Markdown with a Mermaid flowchart (*.md)</source>
        <translation>Mermaid フローチャート入りの Markdown (*.md)</translation>
    </message>
    <message>
        <source>PlantUML diagram (*.puml *.plantuml)</source>
        <translation>PlantUML 図 (*.puml *.plantuml)</translation>
    </message>
    <message>
        <source>Graphviz DOT graph (*.dot *.gv)</source>
        <translation>Graphviz DOT グラフ (*.dot *.gv)</translation>
    </message>
    <message>
        <source>Export Diagram</source>
        <translation>図のエクスポート</translation>
    </message>
    <message>
        <source>the diagram could not be drawn</source>
        <translation>図を描画できなかった</translation>
    </message>
    <message>
        <source>The diagram was not exported to &quot;%1&quot;, because %2.</source>
        <translation>%2ため、図を「%1」にエクスポートできませんでした。</translation>
    </message>
</context>
<context>
    <name>EntityPage</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Entitity Number 1:</source>
        <translation>エンティティ 1：</translation>
    </message>
    <message>
        <source>Entitity Number 2:</source>
        <translation>エンティティ 2：</translation>
    </message>
    <message>
        <source>Entitity Number 3:</source>
        <translation>エンティティ 3：</translation>
    </message>
    <message>
        <source>Entitity Number 4:</source>
        <translation>エンティティ 4：</translation>
    </message>
    <message>
        <source>Entitity Number 5:</source>
        <translation>エンティティ 5：</translation>
    </message>
    <message>
        <source>Entitity Number 6:</source>
        <translation>エンティティ 6：</translation>
    </message>
    <message>
        <source>(Name)</source>
        <translation>（名前）</translation>
    </message>
    <message>
        <source>(Data Flow Information)</source>
        <translation>（データフロー）</translation>
    </message>
    <message>
        <source>System Input Entities</source>
        <translation>システムの入力エンティティ</translation>
    </message>
    <message>
        <source>   System Input Entities</source>
        <translation>   入力エンティティ</translation>
    </message>
    <message>
        <source>Please enter the names of system input entities and name of data flow information.</source>
        <translation>入力エンティティとそのデータフローの名前を入力してください。</translation>
    </message>
    <message>
        <source>You are allowed to input the maximum of six entities. You must fill the selected entities.</source>
        <translation>エンティティは最大 6 つです。選んだエンティティはすべて入力してください。</translation>
    </message>
    <message>
        <source>Please Select the Number of Input Entities:</source>
        <translation>入力エンティティの数を選んでください：</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Previous Form</source>
        <translation>前のフォーム</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Next Form</source>
        <translation>次のフォーム</translation>
    </message>
    <message>
        <source>System Output Entities</source>
        <translation>システムの出力エンティティ</translation>
    </message>
    <message>
        <source>  System Output Entities</source>
        <translation>  出力エンティティ</translation>
    </message>
    <message>
        <source>Please enter the names of system output entities and name of data flow information.</source>
        <translation>出力エンティティとそのデータフローの名前を入力してください。</translation>
    </message>
    <message>
        <source>Please Select the Number of output Entities:</source>
        <translation>出力エンティティの数を選んでください：</translation>
    </message>
    <message>
        <source>Submit for Context Diagram</source>
        <translation>コンテキスト図を作成</translation>
    </message>
    <message>
        <source>Display Result</source>
        <translation>結果を表示</translation>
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
        <translation> このフォームでは、処理・制御機能、ユーザーインターフェイス、保守・自己診断の情報を入力します。

テキストボックスごとに文字数の上限があります。先に進む前に、すべてのテキストボックスに入力してください。

次へ
このボタンで次の入力フォームに進みます。</translation>
    </message>
    <message>
        <source> This form is used to collect the information about Input entity(s) and  related data and control information.You must select at least one
input entity.

For each text box there are different character limitations. You must  fill all the selected text boxes before you proceed further.

Next
Use this button to go to next input form.

Back
Use this button to go back to previuous form.</source>
        <translation> このフォームでは、入力エンティティと、それに関連するデータ・制御情報を入力します。入力エンティティを 1 つ以上選んでください。

テキストボックスごとに文字数の上限があります。先に進む前に、選んだテキストボックスすべてに入力してください。

次へ
このボタンで次の入力フォームに進みます。

戻る
このボタンで前のフォームに戻ります。</translation>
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
        <translation> このフォームでは、出力エンティティと、それに関連するデータ・制御情報を入力します。出力エンティティを 1 つ以上選んでください。

テキストボックスごとに文字数の上限があります。先に進む前に、選んだテキストボックスすべてに入力してください。

次へ
このボタンで次の入力フォームに進みます。

戻る
このボタンで前のフォームに戻ります。</translation>
    </message>
    <message>
        <source>Tessaline Online Help</source>
        <translation>Tessaline オンラインヘルプ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>  System Information</source>
        <translation>  システム情報</translation>
    </message>
    <message>
        <source>   Input Entities Information</source>
        <translation>   入力エンティティ情報</translation>
    </message>
    <message>
        <source>  Output Entities Information</source>
        <translation>  出力エンティティ情報</translation>
    </message>
</context>
<context>
    <name>PageMessages</name>
    <message>
        <source>You must fill the text box(s) !</source>
        <translation>テキストボックスに入力してください！</translation>
    </message>
    <message>
        <source>You must select number of entity(s) !</source>
        <translation>エンティティの数を選んでください！</translation>
    </message>
</context>
<context>
    <name>Printing::Spooler</name>
    <message>
        <source>The printer &quot;%1&quot; asks for the password of the user &quot;%2&quot;.</source>
        <translation>プリンタ「%1」がユーザー「%2」のパスワードを求めています。</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>ページを描画できませんでした</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>フォルダが存在しません</translation>
    </message>
    <message>
        <source>The diagram was sent to the printer &quot;%1&quot;, but that printer is stopped%2. The page waits in its queue and prints once the printer is started again. To print it elsewhere, choose another printer with Print… (Ctrl+P).</source>
        <translation>図をプリンタ「%1」に送りましたが、このプリンタは停止しています%2。ページはキューで待機し、プリンタが再開すると印刷されます。別の場所で印刷するには、「印刷…」(Ctrl+P) で別のプリンタを選んでください。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system did not answer within %1 seconds. It may be busy or out of order; try again later, or ask whoever looks after the printers.</source>
        <translation>図を印刷できませんでした。印刷システムが %1 秒以内に応答しませんでした。混雑しているか故障している可能性があります。後でもう一度試すか、プリンタの管理者に問い合わせてください。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system (CUPS) is not running or cannot be reached%1. Start the print service, or ask whoever looks after the printers, then press Print again.</source>
        <translation>図を印刷できませんでした。印刷システム (CUPS) が動作していないか、接続できません%1。印刷サービスを起動するか、プリンタの管理者に問い合わせてから、もう一度「印刷」を押してください。</translation>
    </message>
    <message>
        <source>No printer is set up, so the diagram was not printed. Add a printer in the system&apos;s printer settings, then press Print again.</source>
        <translation>プリンタが設定されていないため、図を印刷できませんでした。システムのプリンタ設定でプリンタを追加してから、もう一度「印刷」を押してください。</translation>
    </message>
    <message>
        <source>The diagram was not printed: there are printers, but none of them is the default. Choose one with Print… (Ctrl+P), or make one the default in the system&apos;s printer settings.</source>
        <translation>図を印刷できませんでした。プリンタはありますが、どれも既定のプリンタではありません。「印刷…」(Ctrl+P) で選ぶか、システムのプリンタ設定でどれかを既定にしてください。</translation>
    </message>
    <message>
        <source>The diagram was not saved: the file &quot;%1&quot; could not be written%2. Choose another file with Print… (Ctrl+P).</source>
        <translation>図を保存できませんでした。ファイル「%1」に書き込めませんでした%2。「印刷…」(Ctrl+P) で別のファイルを選んでください。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the page could not be written to the temporary folder &quot;%1&quot;%2. Nothing was sent to the printer &quot;%3&quot;, which is not at fault. Free some space in that folder, or make sure that it exists, then press Print again.</source>
        <translation>図を印刷できませんでした。一時フォルダ「%1」にページを書き込めませんでした%2。プリンタ「%3」には何も送っておらず、プリンタに問題はありません。このフォルダの空き容量を増やすか、フォルダがあることを確かめてから、もう一度「印刷」を押してください。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the printer &quot;%1&quot; is not accepting jobs%2. Choose another printer with Print… (Ctrl+P), or try again once it accepts jobs.</source>
        <translation>図を印刷できませんでした。プリンタ「%1」がジョブを受け付けていません%2。「印刷…」(Ctrl+P) で別のプリンタを選ぶか、ジョブを受け付けるようになってからもう一度試してください。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the printer &quot;%1&quot; needs a login, and none was given%2. Press Print again and log in, or choose another printer with Print… (Ctrl+P).</source>
        <translation>図を印刷できませんでした。プリンタ「%1」にはログインが必要ですが、ログイン情報がありません%2。もう一度「印刷」を押してログインするか、「印刷…」(Ctrl+P) で別のプリンタを選んでください。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system refused the job for &quot;%1&quot;%2. Choose another printer with Print… (Ctrl+P), or try again later.</source>
        <translation>図を印刷できませんでした。印刷システムが「%1」へのジョブを拒否しました%2。「印刷…」(Ctrl+P) で別のプリンタを選ぶか、後でもう一度試してください。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the program&apos;s printing library could not be loaded%1. Installing Tessaline again brings it back.</source>
        <translation>図を印刷できませんでした。プログラムの印刷ライブラリを読み込めませんでした%1。Tessaline を再インストールすると元に戻ります。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system answered so slowly that it had not taken the page after %1 seconds, and the program gave up. Nothing was left in its queue; try again later, or ask whoever looks after the printers.</source>
        <translation>図を印刷できませんでした。印刷システムの応答が遅く、%1 秒たってもページを受け取らなかったため、プログラムは中止しました。キューには何も残っていません。後でもう一度試すか、プリンタの管理者に問い合わせてください。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system (CUPS) is not running; nothing answers at &quot;%1&quot;. Start the print service, or ask whoever looks after the printers, then press Print again.</source>
        <translation>図を印刷できませんでした。印刷システム (CUPS) が動作していません。「%1」では何も応答しません。印刷サービスを起動するか、プリンタの管理者に問い合わせてから、もう一度「印刷」を押してください。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the print system closed the connection before it had the page%1, and nothing was left in its queue. Press Print again; if it happens again, ask whoever looks after the printers.</source>
        <translation>図を印刷できませんでした。印刷システムがページを受け取る前に接続を閉じました%1。キューには何も残っていません。もう一度「印刷」を押してください。再び起きる場合は、プリンタの管理者に問い合わせてください。</translation>
    </message>
    <message>
        <source>The diagram was sent to the printer &quot;%1&quot;, but the print system did not confirm that it took the page%2. It may print all the same: look at the printer&apos;s queue before you print it again.</source>
        <translation>図をプリンタ「%1」に送りましたが、印刷システムはページの受け取りを確認しませんでした%2。それでも印刷される可能性があります。もう一度印刷する前に、プリンタのキューを確認してください。</translation>
    </message>
    <message>
        <source>The diagram was not printed: the default printer &quot;%1&quot; set in %2 does not exist. Choose another printer with Print… (Ctrl+P), or set a printer that exists as the default.</source>
        <translation>図を印刷できませんでした。%2 で設定された既定のプリンタ「%1」が存在しません。「印刷…」(Ctrl+P) で別のプリンタを選ぶか、存在するプリンタを既定に設定してください。</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Answers that were not saved are left from an earlier run, last changed on %1.</source>
        <translation>前回の実行で保存されなかった応答が残っています（最終変更 %1）。</translation>
    </message>
    <message>
        <source>Tessaline</source>
        <translation>Tessaline</translation>
    </message>
    <message>
        <source>Restore puts them back into the pages; Discard deletes them.</source>
        <translation>「復元」でフォームに戻し、「破棄」で削除します。</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>復元(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>破棄(&amp;D)</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Platform:</source>
        <translation>環境：</translation>
    </message>
    <message>
        <source>%1 Application</source>
        <translation>%1 アプリ</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Ver.：</translation>
    </message>
    <message>
        <source>Tessaline logo</source>
        <translation>Tessaline ロゴ</translation>
    </message>
    <message>
        <source>Developed By:</source>
        <translation>開発者：</translation>
    </message>
    <message>
        <source>Press any key to continue</source>
        <translation>何かキーを押してください</translation>
    </message>
</context>
<context>
    <name>StrictJson</name>
    <message>
        <source>more follows after the end of the value</source>
        <translation>値の終わりの後にまだ続きがある</translation>
    </message>
    <message>
        <source>the text ends where a value should be</source>
        <translation>値があるべき所で文書が終わっている</translation>
    </message>
    <message>
        <source>a character stands where JSON allows none</source>
        <translation>JSON が文字を許さない位置に文字がある</translation>
    </message>
    <message>
        <source>values are nested more than %1 deep</source>
        <translation>値の入れ子が %1 段より深い</translation>
    </message>
    <message>
        <source>a key in quotes should stand here</source>
        <translation>ここには引用符で囲んだキーが必要</translation>
    </message>
    <message>
        <source>a colon should follow the key</source>
        <translation>キーの後にコロンが必要</translation>
    </message>
    <message>
        <source>a comma or a closing brace should stand here</source>
        <translation>ここにはコンマか閉じ波かっこが必要</translation>
    </message>
    <message>
        <source>a comma or a closing bracket should stand here</source>
        <translation>ここにはコンマか閉じ角かっこが必要</translation>
    </message>
    <message>
        <source>a number is not written as JSON writes numbers</source>
        <translation>数値が JSON の数値の書き方になっていない</translation>
    </message>
    <message>
        <source>a number is too large</source>
        <translation>数値が大きすぎる</translation>
    </message>
    <message>
        <source>a backslash starts no escape that JSON knows</source>
        <translation>バックスラッシュの後が JSON のエスケープになっていない</translation>
    </message>
    <message>
        <source>a \u escape does not have four hexadecimal digits</source>
        <translation>\u エスケープが 16 進数 4 桁になっていない</translation>
    </message>
    <message>
        <source>a \u escape holds only half of a character</source>
        <translation>\u エスケープが文字の半分しか表していない</translation>
    </message>
    <message>
        <source>the bytes are not valid UTF-8</source>
        <translation>バイト列が正しい UTF-8 ではない</translation>
    </message>
    <message>
        <source>a text in quotes does not end</source>
        <translation>引用符で囲んだ文字列が終わっていない</translation>
    </message>
    <message>
        <source>a control character (U+%1) stands unescaped in a text</source>
        <translation>文字列にエスケープされていない制御文字 (U+%1) がある</translation>
    </message>
</context>
<context>
    <name>SystemPage</name>
    <message>
        <source>Template Information</source>
        <translation>テンプレート情報</translation>
    </message>
    <message>
        <source>Input for
Tessaline</source>
        <translation>Tessaline
への入力</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>1. Please Enter the name of
Process and Control Function:</source>
        <translation>1. 処理・制御機能の
名前を入力してください：</translation>
    </message>
    <message>
        <source>(Max 40 characters)</source>
        <translation>（最大 40 文字）</translation>
    </message>
    <message>
        <source>2. Please Enter the name of
User Interface Processing:</source>
        <translation>2. ユーザーインターフェイスの
名前を入力してください：</translation>
    </message>
    <message>
        <source>(Max 25 characters)</source>
        <translation>（最大 25 文字）</translation>
    </message>
    <message>
        <source>3. Please Enter the name of
maintenance and Self-test:</source>
        <translation>3. 保守・自己診断の
名前を入力してください：</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Next Form</source>
        <translation>次のフォーム</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation>フォルダである</translation>
    </message>
    <message>
        <source>it cannot be written (%1)</source>
        <translation>書き込めない (%1)</translation>
    </message>
    <message>
        <source>a part of its path is not a folder</source>
        <translation>パスの一部がフォルダではない</translation>
    </message>
    <message>
        <source>its name leads into a loop of symbolic links</source>
        <translation>名前がシンボリックリンクのループにつながっている</translation>
    </message>
    <message>
        <source>its name is too long</source>
        <translation>名前が長すぎる</translation>
    </message>
    <message>
        <source>too many files are open</source>
        <translation>開いているファイルが多すぎる</translation>
    </message>
    <message>
        <source>the system is out of memory</source>
        <translation>システムのメモリが足りない</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいである</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>ディスクの割り当てを使い切っている</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>ファイルがこのシステムで許される大きさを超えてしまう</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用である</translation>
    </message>
    <message>
        <source>you are not allowed to write there</source>
        <translation>そこに書き込む権限がない</translation>
    </message>
    <message>
        <source>the folder it goes in does not exist</source>
        <translation>保存先のフォルダが存在しない</translation>
    </message>
    <message>
        <source>the disk reported an error while writing</source>
        <translation>書き込み中にディスクがエラーを報告した</translation>
    </message>
    <message>
        <source>no program is reading from it</source>
        <translation>そこから読み取っているプログラムがない</translation>
    </message>
    <message>
        <source>the program reading from it has stopped</source>
        <translation>そこから読み取っていたプログラムが終了した</translation>
    </message>
    <message>
        <source>it is in use</source>
        <translation>使用中である</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>そのファイルが存在しない</translation>
    </message>
    <message>
        <source>you are not allowed to read it</source>
        <translation>読み取る権限がない</translation>
    </message>
    <message>
        <source>the disk reported an error while reading it</source>
        <translation>読み込み中にディスクがエラーを報告した</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>読み込めない (%1)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ファイルではなくフォルダである</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a file</source>
        <translation>ファイルではなくパイプ (FIFO) である</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>ファイルではなくソケットである</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>ファイルではなくデバイスである</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではない</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes reached the disk</source>
        <translation>%2 バイトのうち %1 バイトしかディスクに届かなかった</translation>
    </message>
    <message>
        <source>you are not allowed to change it</source>
        <translation>変更する権限がない</translation>
    </message>
    <message>
        <source>it is a socket, which takes no file</source>
        <translation>ファイルを受け付けないソケットである</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that does not exist</source>
        <translation>存在しないファイルへのシンボリックリンクである</translation>
    </message>
    <message>
        <source>a folder on its way cannot be read</source>
        <translation>途中のフォルダを読み取れない</translation>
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
        <translation>プログラムを終了しますか？</translation>
    </message>
    <message>
        <source>Mirovane</source>
        <translation>Mirovane</translation>
    </message>
    <message>
        <source>The answers are not saved. They will be offered again at the next start.</source>
        <translation>応答は保存されていません。次回の起動時に再び提示されます。</translation>
    </message>
</context>
</TS>

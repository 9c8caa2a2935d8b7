// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DiagramRecord.h"
#include "support/TestSupport.h"

#include "app/AnswersSession.h"
#include "app/Startup.h"
#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramWindow.h"
#include "record/AnswersFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// What a user of one language reads: the program's own texts from its catalogue, the exit
// question's buttons from Qt's.
struct Expected {
    // Titles and texts here are compared whole with what the widgets return, so a changed
    // translation has to be entered in this table too.
    QString firstPage;
    // Compared with the button's text() as it stands, so a mnemonic's ampersand in it would count
    // as a difference, unlike in exitButtons.
    QString next;
    QStringList exitButtons; // sorted, without the mnemonic's ampersand
    QString exitPrompt;
    QString openTitle;
    QString openFilter;
    QString badCount; // the message for a count of 7, with %1 for the file
    QString diagram;
    // The order is that of Label1, Label2, Label5 in theDiagram; the two lists are compared
    // position by position.
    QStringList captions; // Input Processing, Output Processing, Diagnostic Data
    // Same order as mnuPrint, mnuExport, mnuCopy in theDiagram.
    QStringList menu;     // Print…, Export…, Copy
};

// The session's language, as the start-up reads it, and what it shows. A session without a
// language (the plain registration of this suite) reads the design's own English.
const Expected& expected() {
    // clang-format off
    static const QMap<QLocale::Language, Expected> table{
        {QLocale::English, {"Template Information", "Next", {"No", "Yes"}, "Do you want to exit?", "Open Answers", "Tessaline answers (*.tessaline)", "\"%1\" was not opened, because the number of input entities (\"InputCount\") is \"7\", but a count is \"1\" to \"6\", or \"\" when none is picked.", "System Context Diagram", {"Input Processing", "Output Processing", "Diagnostic Data"}, {"Print…", "Export…", "Copy"}}},
        {QLocale::French, {"Informations du modèle", "Suivant", {"Non", "Oui"}, "Voulez-vous quitter le programme\u00a0?", "Ouvrir des réponses", "Réponses Tessaline (*.tessaline)", "«\u00a0%1\u00a0» n’a pas été ouvert, car le nombre d’entités d’entrée (\"InputCount\") vaut \"7\", mais un nombre va de \"1\" à \"6\", ou \"\" si aucun n’est choisi.", "Diagramme de contexte du système", {"Traitement d’entrée", "Traitement de sortie", "Diagnostics"}, {"Imprimer…", "Exporter…", "Copier"}}},
        {QLocale::Spanish, {"Información de la plantilla", "Siguiente", {"No", "Sí"}, "¿Desea salir del programa?", "Abrir respuestas", "Respuestas de Tessaline (*.tessaline)", "«%1» no se abrió porque el número de entidades de entrada (\"InputCount\") es \"7\", pero un número va de \"1\" a \"6\", o \"\" si no se elige ninguno.", "Diagrama de contexto del sistema", {"Proceso de entrada", "Proceso de salida", "Diagnósticos"}, {"Imprimir…", "Exportar…", "Copiar"}}},
        {QLocale::Portuguese, {"Informações do modelo", "Avançar", {"Não", "Sim"}, "Deseja sair do programa?", "Abrir respostas", "Respostas do Tessaline (*.tessaline)", "“%1” não foi aberto porque o número de entidades de entrada (\"InputCount\") é \"7\", mas uma quantidade vai de \"1\" a \"6\", ou \"\" quando nenhuma é escolhida.", "Diagrama de contexto do sistema", {"Processo de entrada", "Processo de saída", "Diagnósticos"}, {"Imprimir…", "Exportar…", "Copiar"}}},
        {QLocale::Russian, {"Сведения о шаблоне", "Далее", {"Да", "Нет"}, "Выйти из программы?", "Открыть ответы", "Ответы Tessaline (*.tessaline)", "«%1» не открыт, так как поле числа входных сущностей (\"InputCount\") равно \"7\", а число должно быть от \"1\" до \"6\" или \"\", если ничего не выбрано.", "Контекстная диаграмма системы", {"Обработка ввода", "Обработка вывода", "Диагностика"}, {"Печать…", "Экспорт…", "Копировать"}}},
        {QLocale::Chinese, {"模板信息", "下一步", {"否(N)", "是(Y)"}, "是否退出程序？", "打开应答", "Tessaline 应答文件 (*.tessaline)", "未打开“%1”，因为输入实体数量（\"InputCount\"） 为 \"7\"，但数量应为 \"1\" 到 \"6\"，未选择时为 \"\"。", "系统上下文图", {"输入处理", "输出处理", "诊断数据"}, {"打印…", "导出…", "复制"}}},
        {QLocale::Japanese, {"テンプレート情報", "次へ", {"いいえ(N)", "はい(Y)"}, "プログラムを終了しますか？", "応答を開く", "Tessaline 応答ファイル (*.tessaline)", "入力エンティティ数（\"InputCount\"） が \"7\" だが、数は \"1\" ～ \"6\"、選んでいない場合は \"\" であるため、「%1」を開けませんでした。", "システムコンテキスト図", {"入力処理", "出力処理", "診断データ"}, {"印刷…", "エクスポート…", "コピー"}}},
    };
    // clang-format on
    const QLocale::Language language = QLocale::system().language();
    // The key is the language alone, so sessions in pt_BR and pt_PT both read the Portuguese row.
    const auto found = table.constFind(language);
    // The English row must stay in the table: its iterator is dereferenced without a check. The
    // returned reference stays valid because the table is static.
    return found != table.constEnd() ? *found : *table.constFind(QLocale::English);
}

} // namespace

// The program started in a session of one of its languages, as its user starts it: the first
// page, the exit question, a file that cannot be opened and the diagram read in that language.
// The build runs this suite once for each language.
class tst_LanguageRun : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so the language is settled before any window
    // builds its texts.
    void initTestCase() {
        qInfo("session language: %s", qPrintable(QLocale::system().name()));
        // The start-up path of the program itself, which picks the language.
        Startup::configureApplication(*qApp);
    }

    // Runs after each test, which is why the tests end with unloadAll(): a window left alive is
    // reported here.
    void cleanup() { QCOMPARE(liveTopLevelWindows(), 0); }

    // The real message box is used here, because its button texts are part of what is checked.
    // Ctrl+Q opens it, a queued call reads it and clicks No, and the comparisons follow once the
    // box has closed.
    void theFirstPageAndTheExitQuestion() {
        ProgramUnderTest program;
        // An empty answerer takes the place of the scripted answers, so the layer puts up a real
        // QMessageBox.
        program.forms().setMessageBoxAnswerer({});
        Form* page = program.forms().show(WindowName::frmQA1);
        QVERIFY(QTest::qWaitForWindowActive(page));
        QCOMPARE(page->windowTitle(), expected().firstPage);
        QCOMPARE(page->element<QPushButton>(QStringLiteral("cmdNext"))->text(), expected().next);

        // Filled by the lambdas below while the key click is still being handled, and read after
        // it; both must therefore outlive the click.
        QStringList buttons;
        QString prompt;
        connect(&program.forms(), &WindowLayer::messageBoxShown, page, [&] {
            // Queued, so it runs inside the real box's own event loop.
            QTimer::singleShot(0, page, [&] {
                // The box is local to the window layer, so it is found as the modal widget that is
                // active at this moment.
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                prompt = box->text();
                for (QAbstractButton* button : box->buttons())
                    buttons.append(button->text().remove(u'&'));
                // Ends the box's event loop; without a click the key click below would not return.
                box->button(QMessageBox::No)->click();
            });
        });
        QTest::keyClick(page->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
        // The table is sorted by code point, so the order of the buttons in the box does not
        // matter. In Japanese, for example, "はい(&Y)" loses its ampersand and then sorts after
        // "いいえ(N)".
        buttons.sort();
        QCOMPARE(buttons, expected().exitButtons);
        QCOMPARE(prompt, expected().exitPrompt);
        // The answer was No, so the page has to be still there.
        QVERIFY(page->isVisible());
        program.forms().unloadAll();
    }

    void aBadAnswersFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("count7.tessaline"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        TemplateRecord record;
        // One above the largest count, 6. Writing lets it through, and the refusal is expected
        // when the file is read back.
        record.InputCount = QStringLiteral("7");
        file.write(AnswersFile::toJson(record));
        // Closing flushes the bytes to disk before the program opens the same path.
        file.close();

        ProgramUnderTest program;
        AnswersSession session(program.forms());
        QList<FileDialogRequest> dialogs;
        // Stands in for the file dialog: it notes what the program asked for and picks the bad
        // file with the filter that was preselected.
        program.forms().setFileDialogAnswerer([&](const FileDialogRequest& request) {
            dialogs.append(request);
            return FileDialogAnswer{path, request.selectedFilter};
        });
        Form* page = program.forms().show(WindowName::frmQA1);
        QVERIFY(QTest::qWaitForWindowActive(page));
        QTest::keyClick(page->windowHandle(), Qt::Key_O, Qt::ControlModifier);

        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0].title, expected().openTitle);
        QCOMPARE(dialogs[0].filters, QStringList{expected().openFilter});
        // The refusal is the only box: with nothing typed on the page, no question about replacing
        // answers comes first.
        QCOMPARE(program.messageBoxes().size(), 1);
        // The whole message is compared, with the path put in for %1 in the platform's own
        // separators, such as backslashes on Windows.
        QCOMPARE(program.messageBoxes()[0].prompt,
                 expected().badCount.arg(QDir::toNativeSeparators(path)));
        program.forms().unloadAll();
    }

    void theDiagram() {
        fillTemplate(QStringLiteral("2"), QStringLiteral("2"));
        ProgramUnderTest program;
        // The static_cast relies on frmDiagram being a DiagramWindow; nothing checks it at run
        // time.
        auto* diagram = static_cast<DiagramWindow*>(program.forms().show(WindowName::frmDiagram));
        // Being exposed is enough here, because no keys are sent; the tests that press keys wait
        // for the window to be active.
        QVERIFY(QTest::qWaitForWindowExposed(diagram));
        QCOMPARE(diagram->windowTitle(), expected().diagram);
        QStringList captions;
        // The captions come from the canvas's model, so the test does not depend on fonts or on
        // painted pixels.
        for (const char* name : {"Label1", "Label2", "Label5"})
            captions.append(diagram->canvas().model().caption(QLatin1String(name)));
        QCOMPARE(captions, expected().captions);
        QStringList entries;
        for (const char* name : {"mnuPrint", "mnuExport", "mnuCopy"})
            entries.append(diagram->command(QLatin1String(name))->text());
        QCOMPARE(entries, expected().menu);
        program.forms().unloadAll();
    }
};

// Creates the QApplication before initTestCase runs, so qApp is valid there. The .moc line is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_LanguageRun)
#include "tst_languagerun.moc"

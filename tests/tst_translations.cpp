// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/TestSupport.h"

#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramCanvasData.h"
#include "diagram/DiagramWindow.h"
#include "record/TemplateRecord.h"
#include "shell/FormBuilder.h"
#include "shell/Translations.h"
#include "shell/Twips.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Whether a text laid out in `width` pixels with word wrap fits `height`: no word is broken
// inside itself and every line's baseline lies within the height (the designed labels clip a
// pixel of descender here and there, never a line). Returns what is wrong, or nothing.
QString cutLine(const QString& text, const QFont& font, qreal width, qreal height,
                Qt::Alignment alignment) {
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WordWrap);
    qreal used = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            if (used + line.ascent() > height + 0.5)
                return QStringLiteral("the line \"%1\" is cut off at the bottom")
                    .arg(paragraph.mid(line.textStart(), line.textLength()));
            used += line.height();
            const int end = line.textStart() + line.textLength();
            // A line that ends where the language allows no break (inside a word; in Chinese
            // and Japanese before a closing mark) has cut a word that is wider than the label.
            breaks.setPosition(end);
            if (end > 0 && end < paragraph.size() && !breaks.isAtBoundary() &&
                paragraph.at(end) != u' ')
                return QStringLiteral("the word at \"%1\" is cut").arg(paragraph.mid(end - 5, 10));
            if (line.naturalTextWidth() > width + 0.5)
                return QStringLiteral("a line is %1 px wide in %2 px")
                    .arg(line.naturalTextWidth())
                    .arg(width);
        }
        layout.endLayout();
    }
    return {};
}

// The part of a label that is left to its text: the window cuts a label off at its right
// edge, and a button built after the label and standing on it covers the rest from its top.
QRect visibleArea(const Form& form, const ElementDesign& e) {
    QRect area = Twips::toPixels(e.left, e.top, e.width, e.height) & form.rect();
    bool after = false;
    for (const ElementDesign& other : form.design().elements) {
        if (&other == &e) {
            after = true;
            continue;
        }
        if (!after || other.kind != ElementKind::CommandButton)
            continue;
        const QRect button = Twips::toPixels(other.left, other.top, other.width, other.height);
        if (button.intersects(area))
            area.setBottom(std::min(area.bottom(), button.top() - 1));
    }
    return area;
}

// The languages the build translates into, as CMake lists them.
QStringList languages() {
    return QStringLiteral(TESSALINE_LANGUAGES).split(u' ');
}

struct Message {
    QString translation;
    bool unfinished = false;
};
struct Catalogue {
    QMap<std::pair<QString, QString>, Message> messages; // by context and source text
    QString error;
};

Catalogue readCatalogue(const QString& language) {
    Catalogue catalogue;
    QFile file(QStringLiteral(TESSALINE_SOURCE_DIR "/translations/tessaline_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.error = file.fileName() + QStringLiteral(": ") + file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            Message& message = catalogue.messages[{context, source}];
            message.unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            message.translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        catalogue.error = file.fileName() + QStringLiteral(": ") + xml.errorString();
    return catalogue;
}

// What a label sized to its text runs into: an element beside it, or the edge of what holds it.
QString overrun(const Form& form, const ElementDesign& e) {
    const auto* label = form.element<QLabel>(e.name);
    const QRect box = label->geometry();
    if (!label->parentWidget()->rect().contains(box))
        return QStringLiteral("\"%1\" runs out of its window").arg(label->text());
    for (const ElementDesign& other : form.design().elements) {
        if (&other == &e || other.kind == ElementKind::Frame || other.kind == ElementKind::Line)
            continue;
        const QWidget* widget = form.element<QWidget>(other.name);
        if (widget && widget->parentWidget() == label->parentWidget() &&
            widget->isVisibleTo(label->parentWidget()) && widget->geometry().intersects(box))
            return QStringLiteral("\"%1\" runs into %2").arg(label->text(), other.name);
    }
    return {};
}

void showEveryWindow(ProgramUnderTest& program) {
    TemplateRecord::current().InputCount = QStringLiteral("6");
    TemplateRecord::current().OutputCount = QStringLiteral("6");
    for (WindowName window : allWindows)
        program.forms().show(window);
}

} // namespace

// The program in each of its languages: a complete catalogue, and every translated caption fits
// the label or button that the design gives it, in the design font (Chinese and Japanese in the
// CJK face that the design font carries), as the original does.
class tst_Translations : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        Translations::install(*qApp, QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    // Every catalogue translates every text that the German one does, with the same
    // placeholders, and nothing is left unfinished.
    void everyCatalogueIsComplete_data() {
        QTest::addColumn<QString>("language");
        for (const QString& language : languages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyCatalogueIsComplete() {
        QFETCH(QString, language);
        const Catalogue german = readCatalogue(QStringLiteral("de"));
        const Catalogue catalogue = readCatalogue(language);
        QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));
        QVERIFY(catalogue.messages.size() > 70);
        QCOMPARE(catalogue.messages.keys(), german.messages.keys());
        const QRegularExpression placeholder(QStringLiteral("%\\d"));
        const auto marks = [&](const QString& text) {
            QStringList found;
            for (const QRegularExpressionMatch& m : placeholder.globalMatch(text))
                found.append(m.captured());
            found.sort();
            found.removeDuplicates();
            return found;
        };
        for (auto it = catalogue.messages.cbegin(); it != catalogue.messages.cend(); ++it) {
            const QString where = it.key().first + u' ' + it.key().second;
            QVERIFY2(!it->unfinished && !it->translation.isEmpty(), qPrintable(where));
            QCOMPARE(marks(it->translation), marks(it.key().second));
        }
    }

    // The launcher and the software-centre listing speak every language the windows speak.
    void theLauncherAndTheListingSpeakEveryLanguage() {
        QFile desktop(
            QStringLiteral(TESSALINE_SOURCE_DIR "/data/io.github.tessaline.tessaline.desktop"));
        QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(desktop.readAll()).split(u'\n');
        QFile metainfo(QStringLiteral(TESSALINE_SOURCE_DIR
                                      "/data/io.github.tessaline.tessaline.metainfo.xml.in"));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        QMap<QString, QStringList> listed; // by language, the elements in it
        QXmlStreamReader xml(&metainfo);
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement) {
                const QString language =
                    xml.attributes().value(QLatin1String("xml:lang")).toString();
                if (!language.isEmpty())
                    listed[language].append(xml.name().toString());
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        for (const QString& language : languages()) {
            for (const char* key : {"GenericName", "Comment", "Keywords"}) {
                const QString prefix = QStringLiteral("%1[%2]=").arg(QLatin1String(key), language);
                const auto line = std::find_if(lines.cbegin(), lines.cend(), [&](const QString& l) {
                    return l.startsWith(prefix);
                });
                QVERIFY2(line != lines.cend() && line->size() > prefix.size(), qPrintable(prefix));
            }
            // The summary and both paragraphs of the description.
            QCOMPARE(
                listed.value(language),
                (QStringList{QStringLiteral("summary"), QStringLiteral("p"), QStringLiteral("p")}));
        }
        QCOMPARE(listed.size(), languages().size());
    }

    void languageFollowsTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("yes");
        // clang-format off
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "Vorlagen-Informationen" << "&Ja";
        QTest::newRow("Austrian German") << QLocale(QLocale::German, QLocale::Austria) << "Vorlagen-Informationen" << "&Ja";
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << "Informations du modèle" << "&Oui";
        QTest::newRow("Canadian French") << QLocale(QLocale::French, QLocale::Canada) << "Informations du modèle" << "&Oui";
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain) << "Información de la plantilla" << "&Sí";
        QTest::newRow("Mexican Spanish") << QLocale(QLocale::Spanish, QLocale::Mexico) << "Información de la plantilla" << "&Sí";
        QTest::newRow("Brazilian Portuguese") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "Informações do modelo" << "&Sim";
        QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << "Сведения о шаблоне" << "&Да";
        QTest::newRow("Simplified Chinese") << QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China) << "模板信息" << "是(&Y)";
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << "テンプレート情報" << "はい(&Y)";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "Template Information" << "&Yes";
        QTest::newRow("a language with no catalogue") << QLocale(QLocale::Finnish, QLocale::Finland) << "Template Information" << "&Kyllä";
        QTest::newRow("Traditional Chinese, not the Simplified catalogue") << QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan) << "Template Information" << "是(&Y)";
        // clang-format on
    }
    void languageFollowsTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, caption);
        QFETCH(QString, yes);
        Translations::install(*qApp, locale);
        ProgramUnderTest program;
        QCOMPARE(program.forms().show(WindowName::frmQA1)->windowTitle(), caption);
        // Qt's own button texts come from Qt's catalogue for the same language.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
        program.forms().unloadAll();
    }

    void everyCaptionFits_data() {
        QTest::addColumn<QLocale>("locale");
        // clang-format off
        QTest::newRow("English, as designed") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
        QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain);
        QTest::newRow("Brazilian Portuguese") << QLocale(QLocale::Portuguese, QLocale::Brazil);
        QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia);
        QTest::newRow("Simplified Chinese") << QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan);
        // clang-format on
    }
    void everyCaptionFits() {
        QFETCH(QLocale, locale);
        Translations::install(*qApp, locale);
        ProgramUnderTest program;
        showEveryWindow(program);
        int checked = 0;
        QStringList faults;
        for (WindowName window : allWindows) {
            Form* form = program.forms().window(window);
            QVERIFY(form);
            for (const ElementDesign& e : form->design().elements) {
                const QString where = windowObjectName(window) + u' ' + e.name;
                if (e.kind == ElementKind::Label && !e.autoSize) {
                    auto* label = form->element<QLabel>(e.name);
                    if (label->text().trimmed().isEmpty())
                        continue;
                    const QRect area = visibleArea(*form, e);
                    const QString fault = cutLine(label->text(), label->font(), area.width(),
                                                  area.height(), label->alignment());
                    if (!fault.isEmpty())
                        faults.append(where + QStringLiteral(": ") + fault);
                    ++checked;
                } else if (e.kind == ElementKind::Label) {
                    // A label that takes the size of its text grows to the right: it must not
                    // run into another element or out of its window.
                    const QString fault = overrun(*form, e);
                    if (!fault.isEmpty())
                        faults.append(where + QStringLiteral(": ") + fault);
                    ++checked;
                } else if (e.kind == ElementKind::CommandButton) {
                    auto* button = form->element<QPushButton>(e.name);
                    const int room =
                        button->width() - button->style()->pixelMetric(QStyle::PM_ButtonMargin);
                    const int wide = button->fontMetrics().horizontalAdvance(button->text());
                    if (wide > room)
                        faults.append(QStringLiteral("%1: \"%2\" is %3 px in %4 px")
                                          .arg(where, button->text())
                                          .arg(wide)
                                          .arg(room));
                    ++checked;
                }
            }
        }
        // The diagram's fixed captions, laid out in their rectangles.
        auto* diagram = program.forms().window<DiagramWindow>(WindowName::frmDiagram);
        for (const CanvasElementDesign& e : DiagramCanvasData::elements()) {
            if (e.kind != CanvasKind::Label || e.caption.trimmed().isEmpty())
                continue;
            const QString caption = diagram->canvas().model().caption(e.name);
            const QRect area = Twips::toPixels(e.left, e.top, e.width, e.height);
            const QString fault = cutLine(caption, designFont(e.font.value_or(FontSpec{})),
                                          area.width(), area.height(), Qt::AlignLeft);
            if (!fault.isEmpty())
                faults.append(QStringLiteral("frmDiagram ") + e.name + QStringLiteral(": ") +
                              fault);
            ++checked;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY(checked > 50);
        program.forms().unloadAll();
    }
};

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"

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
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>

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
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            if (used + line.ascent() > height + 0.5)
                return QStringLiteral("the line \"%1\" is cut off at the bottom")
                    .arg(paragraph.mid(line.textStart(), line.textLength()));
            used += line.height();
            const int end = line.textStart() + line.textLength();
            // A line that ends between two letters has cut a word that is wider than the label.
            if (end > 0 && end < paragraph.size() && !paragraph.at(end - 1).isSpace() &&
                !paragraph.at(end).isSpace() && paragraph.at(end - 1) != u'-')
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

void showEveryWindow(ProgramUnderTest& program) {
    TemplateRecord::current().InputCount = QStringLiteral("6");
    TemplateRecord::current().OutputCount = QStringLiteral("6");
    for (WindowName window : allWindows)
        program.forms().show(window);
}

} // namespace

// The program in German: a complete catalogue, and every translated caption fits the label or
// button that the design gives it, in the design font, as the original does.
class tst_Translations : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        Translations::install(*qApp, QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    void theGermanCatalogueIsComplete() {
        QFile file(QStringLiteral(TESSALINE_SOURCE_DIR "/translations/tessaline_de.ts"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        int messages = 0;
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                ++messages;
                const bool unfinished =
                    xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                const QString translation = xml.readElementText();
                QVERIFY2(!unfinished && !translation.isEmpty(), qPrintable(source));
                // The texts' own placeholders and line breaks come through.
                for (const QLatin1String mark : {QLatin1String("%1"), QLatin1String("%2")})
                    QCOMPARE(translation.contains(mark), source.contains(mark));
            }
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(messages > 70);
    }

    void languageFollowsTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("yes");
        // clang-format off
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "Vorlagen-Informationen" << "&Ja";
        QTest::newRow("Austrian German") << QLocale(QLocale::German, QLocale::Austria) << "Vorlagen-Informationen" << "&Ja";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "Template Information" << "&Yes";
        QTest::newRow("a language with no catalogue") << QLocale(QLocale::Finnish, QLocale::Finland) << "Template Information" << "&Kyllä";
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
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("English, as designed") << QLocale(QLocale::English, QLocale::UnitedStates);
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

// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagram/DiagramCanvas.h"

#include "shell/FormBuilder.h"
#include "shell/Twips.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <cmath>

DiagramCanvasModel::DiagramCanvasModel(QObject* parent)
    : QObject(parent) {
    const std::vector<CanvasElementDesign>& table = DiagramCanvasData::elements();
    m_elements.reserve(table.size());
    for (const CanvasElementDesign& e : table) {
        m_index.insert(e.name, static_cast<int>(m_elements.size()));
        // The fixed captions are the program's own and are shown in the user's language.
        const QString caption =
            e.caption.trimmed().isEmpty()
                ? e.caption
                : QCoreApplication::translate("DiagramWindow", e.caption.toUtf8().constData());
        m_elements.push_back(Element{&e, caption, e.visible});
    }
}

int DiagramCanvasModel::indexOf(const QString& name) const {
    const int index = m_index.value(name, -1);
    Q_ASSERT_X(index >= 0, "DiagramCanvasModel", qPrintable(name));
    return index;
}

const CanvasElementDesign* DiagramCanvasModel::design(const QString& name) const {
    const int index = m_index.value(name, -1);
    return index < 0 ? nullptr : m_elements[index].design;
}

QString DiagramCanvasModel::caption(const QString& name) const {
    const int index = indexOf(name);
    return index < 0 ? QString() : m_elements[index].caption;
}

bool DiagramCanvasModel::isVisible(const QString& name) const {
    const int index = indexOf(name);
    return index >= 0 && m_elements[index].visible;
}

void DiagramCanvasModel::setCaption(const QString& name, const QString& caption) {
    const int index = indexOf(name);
    if (index < 0 || m_elements[index].caption == caption)
        return;
    m_elements[index].caption = caption;
    emit changed();
}

void DiagramCanvasModel::setVisible(const QString& name, bool visible) {
    const int index = indexOf(name);
    if (index < 0 || m_elements[index].visible == visible)
        return;
    m_elements[index].visible = visible;
    emit changed();
}

namespace {

constexpr int twipsPerPoint = 20;

QRectF rectOf(const CanvasElementDesign& e) {
    return QRectF(e.left, e.top, e.width, e.height);
}

// The size of one device pixel in twips, under the painter's current transform.
qreal pixelInTwips(const QPainter& painter) {
    const qreal scale = std::abs(painter.deviceTransform().m11());
    return scale > 0 ? 1.0 / scale : 1.0;
}

// How many device pixels make one pixel of the layout: 2 on a screen scaled to twice the
// density, 1 on an ordinary screen and on paper.
qreal devicePixelsPerPixel(const QPainter& painter) {
    return painter.device() ? std::max<qreal>(1, painter.device()->devicePixelRatio()) : 1;
}

QPen hairline(const QPainter& painter, SystemColor color) {
    // A cosmetic pen keeps its width in device pixels at any scale: one pixel of the layout on
    // a scaled screen, so the line is as thick as the rest of the drawing; width 0, one device
    // pixel, on an ordinary screen and a hairline on paper.
    const qreal width = devicePixelsPerPixel(painter);
    QPen pen(systemColor(color), width > 1 ? width : 0);
    pen.setCosmetic(true);
    return pen;
}

// A one-pixel border on the rectangle's outermost device pixels: the hairline runs half a pixel
// inside the edges, so on the screen it lands on the pixels that the fill covers, and on paper
// it stays visible however fine the printer's resolution.
void drawBorder(QPainter& painter, const QRectF& rect, SystemColor color) {
    const qreal half = pixelInTwips(painter) * devicePixelsPerPixel(painter) / 2;
    painter.setPen(hairline(painter, color));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(half, half, -half, -half));
}

// A caption set narrower is laid out wider and drawn through a horizontal scale, which every
// paint engine keeps (a condensed font would be lost in SVG).
void drawCaption(QPainter& painter, const CanvasElementDesign& e, const QTextLayout& layout,
                 const std::vector<QPointF>& offsets, const QTextLayout* lastLine,
                 QPointF lastLineOffset, qreal widthScale) {
    if (offsets.empty() && !lastLine)
        return;
    painter.save();
    const qreal inset = e.border ? pixelInTwips(painter) : 0;
    painter.setClipRect(rectOf(e).adjusted(inset, inset, -inset, -inset), Qt::IntersectClip);
    painter.setPen(systemColor(e.foreColor));
    painter.translate(e.left, e.top);
    if (widthScale != 1)
        painter.scale(widthScale, 1);
    for (size_t i = 0; i < offsets.size(); ++i)
        layout.lineAt(static_cast<int>(i)).draw(&painter, offsets[i]);
    if (lastLine)
        lastLine->lineAt(0).draw(&painter, lastLineOffset);
    painter.restore();
}

void drawLabel(QPainter& painter, const CanvasElementDesign& e, const QTextLayout* layout,
               const std::vector<QPointF>& offsets, const QTextLayout* lastLine,
               QPointF lastLineOffset, qreal widthScale) {
    painter.fillRect(rectOf(e), systemColor(e.backColor));
    if (e.border)
        drawBorder(painter, rectOf(e), e.foreColor);
    if (layout)
        drawCaption(painter, e, *layout, offsets, lastLine, lastLineOffset, widthScale);
}

void drawShape(QPainter& painter, const CanvasElementDesign& e) {
    const QRectF rect = rectOf(e);
    const qreal radius = std::min(rect.width(), rect.height()) / 8;
    painter.save();
    // The corners are the only curves of the drawing; smoothing them keeps them round.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(systemColor(e.backColor));
    painter.drawRoundedRect(rect, radius, radius);
    if (e.border) {
        const qreal px = pixelInTwips(painter) * devicePixelsPerPixel(painter);
        painter.setPen(hairline(painter, e.foreColor));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(rect.adjusted(px / 2, px / 2, -px / 2, -px / 2), radius, radius);
    }
    painter.restore();
}

void drawLine(QPainter& painter, const CanvasElementDesign& e) {
    painter.setPen(hairline(painter, e.foreColor));
    // Through the middle of its pixels, so a line of any whole number of device pixels covers
    // exactly the device pixels of the layout pixels it runs along.
    const qreal half = pixelInTwips(painter) * devicePixelsPerPixel(painter) / 2;
    painter.drawLine(QLineF(e.x1, e.y1, e.x2, e.y2).translated(half, half));
}

QTextOption captionOption(QTextOption::WrapMode wrap) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(wrap);
    option.setTextDirection(Qt::LeftToRight);
    return option;
}

// Where a line of this width starts in the label, by the label's alignment.
qreal alignedX(const CanvasElementDesign& e, qreal lineWidth) {
    if (e.align == TextAlign::Center)
        return std::max<qreal>(0, (e.width - lineWidth) / 2);
    if (e.align == TextAlign::Right)
        return std::max<qreal>(0, e.width - lineWidth);
    return 0;
}

// Lines stand at the spacing of the label's own font. A character that only a fallback font
// has (CJK, for one) can make a line taller, and that must not push a caption out of a label
// that its own font fits.
qreal lineSpacing(const QTextLayout& layout) {
    return QFontMetricsF(layout.font()).height();
}

// One try at setting a caption: its lines from the top of the label, as many as fit wholly
// above the bottom edge, and whether they hold the whole text with none wider than the label.
struct LineSetting {
    std::unique_ptr<QTextLayout> layout;
    std::vector<QPointF> offsets; // one per line shown
    bool whole = false;
};

// The width a caption's lines may take without running into the label's border: the border
// is one pixel at the design density on each side.
qreal textRoom(const CanvasElementDesign& e) {
    return e.border ? e.width - 2 * Twips::perInch / Twips::designDpi() : e.width;
}

// `lineWidth` is where lines break: the label's width as designed, the room inside its border
// when a caption is set anew. Lines drawn narrower by `widthScale` are laid out that much wider,
// and their offsets are in the wider layout's units.
LineSetting setLines(const QString& text, const QFont& font, const CanvasElementDesign& e,
                     QTextOption::WrapMode wrap, qreal lineWidth, qreal widthScale = 1) {
    LineSetting setting{std::make_unique<QTextLayout>(text, font), {}, true};
    QTextLayout& layout = *setting.layout;
    layout.setTextOption(captionOption(wrap));
    const qreal lineHeight = lineSpacing(layout);
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth / widthScale);
        if (y + lineHeight > e.height) {
            setting.whole = false;
            break;
        }
        const qreal drawnWidth = line.naturalTextWidth() * widthScale;
        if (drawnWidth > textRoom(e))
            setting.whole = false;
        line.setPosition(QPointF(0, y));
        setting.offsets.push_back(QPointF(alignedX(e, drawnWidth) / widthScale, 0));
        y += lineHeight;
    }
    layout.endLayout();
    return setting;
}

} // namespace

DiagramCanvas::DiagramCanvas(QWidget* parent)
    : QWidget(parent)
    , m_model(this) {
    setObjectName(QStringLiteral("DiagramCanvas"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_model, &DiagramCanvasModel::changed, this, qOverload<>(&QWidget::update));
}

QSizeF DiagramCanvas::twipsSize() {
    return QSizeF(DiagramCanvasData::clientWidth, DiagramCanvasData::clientHeight);
}

// The caption rule: from the top edge, left or centred, broken between words; a line that
// does not fit wholly above the bottom edge is not drawn, nor is any below it. A caption that
// this cuts short is set again, in turn: with a word wider than the label broken between two
// characters, then at smaller and smaller sizes down to the floor, then at the floor with
// narrower and narrower letters, and at the narrowest with its last line ending in an
// ellipsis. A caption that fits as designed is set exactly as designed.
const DiagramCanvas::CaptionLayout& DiagramCanvas::captionLayout(int index) const {
    if (m_captions.size() != static_cast<size_t>(m_model.count()))
        m_captions.resize(m_model.count());
    CaptionLayout& cached = m_captions[index];
    const QString caption = m_model.caption(index);
    if (cached.layout && cached.caption == caption)
        return cached;
    cached = CaptionLayout{caption, 0, 1, nullptr, {}, nullptr, {}};
    const CanvasElementDesign& e = m_model.design(index);
    const QString text = layoutText(caption);
    if (text.isEmpty() || !e.font) {
        // An empty layout marks the caption as laid out: there is nothing to draw.
        cached.layout = std::make_unique<QTextLayout>();
        return cached;
    }

    auto keep = [&](LineSetting setting, qreal points,
                    qreal widthScale = 1) -> const CaptionLayout& {
        cached.points = points;
        cached.widthScale = widthScale;
        cached.layout = std::move(setting.layout);
        cached.offsets = std::move(setting.offsets);
        return cached;
    };
    const qreal designed = e.font->points;
    LineSetting setting = setLines(text, captionFont(*e.font), e, QTextOption::WordWrap, e.width);
    if (setting.whole)
        return keep(std::move(setting), designed);
    setting = setLines(text, captionFont(*e.font), e, QTextOption::WrapAtWordBoundaryOrAnywhere,
                       textRoom(e));
    if (setting.whole)
        return keep(std::move(setting), designed);
    // Sizes in whole twips, so that the steps add up exactly.
    const int stepTwips = static_cast<int>(std::lround(captionPointStep * twipsPerPoint));
    const int floorTwips = static_cast<int>(std::lround(minimumCaptionPoints * twipsPerPoint));
    int sizeTwips = static_cast<int>(std::lround(designed * twipsPerPoint));
    while (sizeTwips - stepTwips >= floorTwips) {
        sizeTwips -= stepTwips;
        const qreal points = qreal(sizeTwips) / twipsPerPoint;
        setting = setLines(text, captionFont(*e.font, points), e,
                           QTextOption::WrapAtWordBoundaryOrAnywhere, textRoom(e));
        if (setting.whole)
            return keep(std::move(setting), points);
    }

    // Still too long at the floor: the letters are set narrower, keeping their height.
    const qreal points = qreal(sizeTwips) / twipsPerPoint;
    const QFont floorFont = captionFont(*e.font, points);
    qreal widthScale = 1;
    for (int percent = 100 - captionWidthStepPercent; percent >= narrowestCaptionPercent;
         percent -= captionWidthStepPercent) {
        widthScale = percent / 100.0;
        setting = setLines(text, floorFont, e, QTextOption::WrapAtWordBoundaryOrAnywhere,
                           textRoom(e), widthScale);
        if (setting.whole)
            return keep(std::move(setting), points, widthScale);
    }

    // Too long even at the narrowest: the last line that fits takes the rest of the text, cut
    // short with an ellipsis.
    keep(std::move(setting), points, widthScale);
    if (cached.offsets.empty())
        return cached;
    QTextLayout& layout = *cached.layout;
    const QTextLine last = layout.lineAt(static_cast<int>(cached.offsets.size()) - 1);
    const qreal room = textRoom(e) / widthScale;
    const QString shortened =
        QFontMetricsF(layout.font()).elidedText(text.mid(last.textStart()), Qt::ElideRight, room);
    cached.offsets.pop_back();
    cached.lastLine = std::make_unique<QTextLayout>(shortened, layout.font());
    cached.lastLine->setTextOption(captionOption(QTextOption::NoWrap));
    cached.lastLine->beginLayout();
    QTextLine line = cached.lastLine->createLine();
    line.setLineWidth(room);
    line.setPosition(QPointF(0, last.y()));
    cached.lastLine->endLayout();
    cached.lastLineOffset =
        QPointF(alignedX(e, line.naturalTextWidth() * widthScale) / widthScale, 0);
    return cached;
}

DiagramCanvas::CaptionFit DiagramCanvas::captionFit(const QString& element) const {
    CaptionFit fit;
    const int index = m_model.find(element);
    if (index < 0 || m_model.design(index).kind != CanvasKind::Label)
        return fit;
    const CanvasElementDesign* e = &m_model.design(index);
    const CaptionLayout& caption = captionLayout(index);
    fit.points = caption.points;
    fit.widthScale = caption.widthScale;
    fit.elided = caption.lastLine != nullptr;
    auto add = [&](const QTextLayout& layout, int lineIndex, QPointF offset) {
        const QTextLine line = layout.lineAt(lineIndex);
        const QPointF inLabel = offset + line.position();
        const QPointF topLeft =
            QPointF(e->left + inLabel.x() * caption.widthScale, e->top + inLabel.y());
        fit.lines.push_back(
            CaptionLine{layout.text().mid(line.textStart(), line.textLength()),
                        QRectF(topLeft, QSizeF(line.naturalTextWidth() * caption.widthScale,
                                               lineSpacing(layout)))});
    };
    for (size_t i = 0; i < caption.offsets.size(); ++i)
        add(*caption.layout, static_cast<int>(i), caption.offsets[i]);
    if (caption.lastLine)
        add(*caption.lastLine, 0, caption.lastLineOffset);
    return fit;
}

bool DiagramCanvas::takesUserCaption(int index) const {
    const CanvasElementDesign& e = m_model.design(index);
    return e.kind == CanvasKind::Label && e.caption.trimmed().isEmpty();
}

int DiagramCanvas::labelAt(const QPoint& point) const {
    for (int i = m_model.count() - 1; i >= 0; --i) {
        const CanvasElementDesign& e = m_model.design(i);
        if (e.kind == CanvasKind::Label && m_model.isVisible(i) &&
            Twips::toPixels(e.left, e.top, e.width, e.height).contains(point))
            return i;
    }
    return -1;
}

QFont DiagramCanvas::captionFont(const FontSpec& designed) {
    return captionFont(designed, designed.points);
}

QFont DiagramCanvas::captionFont(const FontSpec& designed, qreal points) {
    QFont font = designFont(designed);
    // The layout is made in twips, the drawing's own unit, so a caption breaks at the same
    // place on every screen and on paper.
    font.setPixelSize(static_cast<int>(std::lround(points * twipsPerPoint)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString DiagramCanvas::layoutText(const QString& caption) {
    QString text = caption;
    for (QChar& c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    return text;
}

void DiagramCanvas::paintInTwips(QPainter& painter) const {
    painter.save();
    const QRectF client(QPointF(0, 0), twipsSize());
    painter.setClipRect(client, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(client, systemColor(SystemColor::ButtonFace));
    for (int i = 0; i < m_model.count(); ++i) {
        if (!m_model.isVisible(i))
            continue;
        const CanvasElementDesign& e = m_model.design(i);
        switch (e.kind) {
        case CanvasKind::Line:
            drawLine(painter, e);
            break;
        case CanvasKind::Label: {
            const CaptionLayout& caption = captionLayout(i);
            drawLabel(painter, e, caption.layout.get(), caption.offsets, caption.lastLine.get(),
                      caption.lastLineOffset, caption.widthScale);
            break;
        }
        case CanvasKind::Shape:
            drawShape(painter, e);
            break;
        }
    }
    painter.restore();
}

bool DiagramCanvas::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    // A caption the user typed shows in full while the pointer rests on its label, however it
    // had to be set to fit. Escaped, so that it reads as the plain text it is.
    const auto* help = static_cast<QHelpEvent*>(event);
    const int index = labelAt(help->pos());
    const QString caption = index < 0 ? QString() : layoutText(m_model.caption(index));
    if (index < 0 || !takesUserCaption(index) || caption.trimmed().isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const CanvasElementDesign& e = m_model.design(index);
    QToolTip::showText(
        help->globalPos(),
        QStringLiteral("<p style='white-space:pre'>%1</p>").arg(caption.toHtmlEscaped()), this,
        Twips::toPixels(e.left, e.top, e.width, e.height));
    return true;
}

void DiagramCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal scale = Twips::designDpi() / Twips::perInch;
    painter.scale(scale, scale);
    paintInTwips(painter);
}

// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagram/DiagramCanvas.h"

#include "shell/Twips.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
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
void drawCaption(QPainter& painter, const CanvasElementDesign& e, const CaptionLayout& caption) {
    if (caption.isEmpty())
        return;
    painter.save();
    const qreal inset = e.border ? pixelInTwips(painter) : 0;
    painter.setClipRect(rectOf(e).adjusted(inset, inset, -inset, -inset), Qt::IntersectClip);
    painter.setPen(systemColor(e.foreColor));
    painter.translate(e.left, e.top);
    if (caption.widthScale != 1)
        painter.scale(caption.widthScale, 1);
    caption.draw(painter);
    painter.restore();
}

void drawLabel(QPainter& painter, const CanvasElementDesign& e, const CaptionLayout& caption) {
    painter.fillRect(rectOf(e), systemColor(e.backColor));
    if (e.border)
        drawBorder(painter, rectOf(e), e.foreColor);
    drawCaption(painter, e, caption);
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

qreal DiagramCanvas::dpi() const {
    return width() > 0 ? width() * Twips::perInch / twipsSize().width() : Twips::designDpi();
}

QRect DiagramCanvas::pixelBounds(const CanvasElementDesign& e) const {
    if (e.kind == CanvasKind::Line)
        return Twips::lineBounds(QLine(e.x1, e.y1, e.x2, e.y2), dpi());
    return Twips::toPixels(e.left, e.top, e.width, e.height, dpi());
}

const CaptionLayout& DiagramCanvas::captionLayout(int index) const {
    if (m_captions.size() != static_cast<size_t>(m_model.count()))
        m_captions.resize(m_model.count());
    CachedCaption& cached = m_captions[index];
    const QString caption = m_model.caption(index);
    if (!cached.layout.layout || cached.caption != caption)
        cached = CachedCaption{caption,
                               CaptionSetter(m_model.design(index), &m_captionFonts).set(caption)};
    return cached.layout;
}

CaptionFit DiagramCanvas::captionFit(const QString& element) const {
    const int index = m_model.find(element);
    if (index < 0 || m_model.design(index).kind != CanvasKind::Label)
        return {};
    const CanvasElementDesign& e = m_model.design(index);
    CaptionFit fit = captionLayout(index).fit();
    for (CaptionLine& line : fit.lines)
        line.rect.translate(e.left, e.top);
    return fit;
}

bool DiagramCanvas::takesUserCaption(int index) const {
    const CanvasElementDesign& e = m_model.design(index);
    return e.kind == CanvasKind::Label && e.caption.trimmed().isEmpty();
}

int DiagramCanvas::labelAt(const QPoint& point) const {
    for (int i = m_model.count() - 1; i >= 0; --i) {
        const CanvasElementDesign& e = m_model.design(i);
        if (e.kind == CanvasKind::Label && m_model.isVisible(i) && pixelBounds(e).contains(point))
            return i;
    }
    return -1;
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
        case CanvasKind::Label:
            drawLabel(painter, e, captionLayout(i));
            break;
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
    const QString caption =
        index < 0 ? QString() : CaptionSetter::layoutText(m_model.caption(index));
    if (index < 0 || !takesUserCaption(index) || caption.trimmed().isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const CanvasElementDesign& e = m_model.design(index);
    QToolTip::showText(
        help->globalPos(),
        QStringLiteral("<p style='white-space:pre'>%1</p>").arg(caption.toHtmlEscaped()), this,
        pixelBounds(e));
    return true;
}

void DiagramCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // One scale on both axes: the window keeps the drawing's aspect.
    const qreal scale = dpi() / Twips::perInch;
    painter.scale(scale, scale);
    paintInTwips(painter);
}

// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagram/DiagramCanvas.h"

#include "diagram/DiagramAccessible.h"
#include "diagram/DiagramGeometry.h"
#include "diagram/DiagramSlots.h"
#include "shell/Twips.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

DiagramCanvasModel::DiagramCanvasModel(QObject* parent)
    : QObject(parent) {
    const std::vector<CanvasElementDesign>& table = DiagramCanvasData::elements();
    m_elements.reserve(table.size());
    m_index.reserve(static_cast<qsizetype>(table.size()));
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

// One pixel of the layout on an ordinary screen, in twips: the width of every line of an
// output, whatever its size or resolution.
constexpr qreal outputPixel = Twips::perInch / 96.0;

// What the drawing's colours and lines are for one paint: the screen's theme and pixels, or
// the light look and scalable lines that every output has.
class Ink {
public:
    Ink(const QPainter& painter, CanvasLook look)
        : m_look(look)
        , m_palette(look == CanvasLook::Screen ? QGuiApplication::palette() : lightDesktopPalette())
        , m_deviceScale(devicePixelsPerPixel(painter))
        , m_devicePixel(pixelInTwips(painter)) {}

    QColor color(SystemColor role) const {
        // The window's face is the paper the diagram is drawn on.
        if (m_look == CanvasLook::Paper && role == SystemColor::ButtonFace)
            return QColor(Qt::white);
        return systemColor(role, m_palette);
    }

    // One pixel of the layout, in twips.
    qreal pixel() const {
        return m_look == CanvasLook::Screen ? m_devicePixel * m_deviceScale : outputPixel;
    }

    // Whether the drawing keeps inside its clip by its own geometry, as in a vector file.
    bool clipsByGeometry() const { return m_look == CanvasLook::Paper; }

    // How far a caption stays inside its label's border, in twips.
    qreal borderInset() const { return m_look == CanvasLook::Screen ? m_devicePixel : outputPixel; }

    // Made once per colour for the paint: a diagram draws some seventy lines and borders in
    // two or three colours.
    const QPen& pen(SystemColor role) const {
        for (const auto& [made, pen] : m_pens) {
            if (made == role)
                return pen;
        }
        return m_pens.emplace_back(role, makePen(role)).second;
    }

    // Whether a line is one device pixel wide on an unscaled screen, whose pixels it must hit
    // exactly.
    bool hairline() const { return !clipsByGeometry() && m_deviceScale == 1; }

    // One device pixel, in twips, under the transform the paint began with.
    qreal devicePixel() const { return m_devicePixel; }

private:
    QPen makePen(SystemColor role) const {
        if (m_look == CanvasLook::Paper) {
            // In the drawing's own units, so the line scales with a page or a picture of any
            // size, and every renderer of a vector file draws it the same.
            QPen pen(color(role), outputPixel);
            pen.setCosmetic(false);
            return pen;
        }
        // A cosmetic pen keeps its width in device pixels at any scale: one pixel of the
        // layout on a scaled screen, so the line is as thick as the rest of the drawing; width
        // 0, one device pixel, on an ordinary screen.
        QPen pen(color(role), m_deviceScale > 1 ? m_deviceScale : 0);
        pen.setCosmetic(true);
        return pen;
    }

    CanvasLook m_look;
    QPalette m_palette;
    qreal m_deviceScale;
    qreal m_devicePixel;
    mutable std::vector<std::pair<SystemColor, QPen>> m_pens;
};

// A one-pixel border on the rectangle's outermost pixels: the line runs half a pixel inside
// the edges, so on the screen it lands on the pixels that the fill covers.
void drawBorder(QPainter& painter, const Ink& ink, const QRectF& rect, SystemColor color) {
    const qreal half = ink.pixel() / 2;
    painter.setPen(ink.pen(color));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(half, half, -half, -half));
}

// A caption set narrower is laid out wider and drawn through a horizontal scale, which every
// paint engine keeps (a condensed font would be lost in SVG).
void drawCaption(QPainter& painter, const Ink& ink, const CanvasElementDesign& e,
                 const CaptionLayout& caption) {
    if (caption.isEmpty())
        return;
    painter.save();
    const qreal inset = e.border ? ink.borderInset() : 0;
    painter.setClipRect(rectOf(e).adjusted(inset, inset, -inset, -inset), Qt::IntersectClip);
    painter.setPen(ink.color(e.foreColor));
    painter.translate(e.left, e.top);
    if (caption.widthScale != 1)
        painter.scale(caption.widthScale, 1);
    caption.draw(painter);
    painter.restore();
}

// A box is filled; a label without a border lies on the window's face or the system's fill,
// which is its own colour, and is drawn without a fill that would hide a line beside its text.
void drawLabel(QPainter& painter, const Ink& ink, const CanvasElementDesign& e,
               const CaptionLayout& caption) {
    if (e.border) {
        painter.fillRect(rectOf(e), ink.color(e.backColor));
        drawBorder(painter, ink, rectOf(e), e.foreColor);
    }
    drawCaption(painter, ink, e, caption);
}

void drawShape(QPainter& painter, const Ink& ink, const CanvasElementDesign& e) {
    const QRectF rect = rectOf(e);
    const qreal radius = DiagramGeometry::cornerRadius(rect);
    painter.save();
    // The corners are the only curves of the drawing; smoothing them keeps them round.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink.color(e.backColor));
    painter.drawRoundedRect(rect, radius, radius);
    if (e.border) {
        const qreal px = ink.pixel();
        painter.setPen(ink.pen(e.foreColor));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(rect.adjusted(px / 2, px / 2, -px / 2, -px / 2), radius, radius);
    }
    painter.restore();
}

void drawLine(QPainter& painter, const Ink& ink, const CanvasElementDesign& e, QLineF line,
              const QSizeF& client) {
    painter.setPen(ink.pen(e.foreColor));
    // Through the middle of its pixels, so a line of any whole number of device pixels covers
    // exactly the device pixels of the layout pixels it runs along.
    const qreal half = ink.pixel() / 2;
    if (ink.clipsByGeometry()) {
        // Kept inside the client area by its end points: a vector file may not keep a clip.
        auto inside = [&](const QPointF& p) {
            return QPointF(std::clamp<qreal>(p.x(), 0, client.width() - ink.pixel()),
                           std::clamp<qreal>(p.y(), 0, client.height() - ink.pixel()));
        };
        line = QLineF(inside(line.p1()), inside(line.p2()));
    }
    // A one-pixel diagonal through pixel middles comes out a pixel off in one of its four
    // directions, past its end; a quarter pixel up and left puts each on its exact diagonal.
    const qreal nudge =
        ink.hairline() && line.dx() != 0 && line.dy() != 0 ? ink.devicePixel() / 4 : 0;
    painter.drawLine(line.translated(half - nudge, half - nudge));
}

// The labels whose captions are set at one size: each column's entity boxes and each side's
// data-flow labels.
std::vector<QStringList> captionGroups() {
    std::vector<QStringList> groups;
    for (DiagramSide side : {DiagramSide::Input, DiagramSide::Output}) {
        QStringList boxes, flows;
        for (int slot = 1; slot <= DiagramSlot::perSide; ++slot) {
            const DiagramSlot named = DiagramSlot::of(side, slot);
            boxes.append(named.box);
            flows.append(named.dataFlow);
        }
        groups.push_back(boxes);
        groups.push_back(flows);
    }
    return groups;
}

// The bounds of an element as drawn, in twips: a line covers one pixel beyond its end points.
QRectF boundsOf(const CanvasElementDesign& e) {
    if (e.kind != CanvasKind::Line)
        return rectOf(e);
    return QRectF(QPointF(std::min(e.x1, e.x2), std::min(e.y1, e.y2)),
                  QPointF(std::max(e.x1, e.x2), std::max(e.y1, e.y2)))
        .adjusted(0, 0, outputPixel, outputPixel);
}

} // namespace

DiagramCanvas::DiagramCanvas(QWidget* parent)
    : QWidget(parent)
    , m_model(this) {
    setObjectName(QStringLiteral("DiagramCanvas"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_model, &DiagramCanvasModel::changed, this, [this] {
        m_drawing.modelChanged();
        update();
    });
}

QSizeF DiagramCanvas::twipsSize() {
    return QSizeF(DiagramCanvasData::clientWidth, DiagramCanvasData::clientHeight);
}

void DiagramDrawing::setCaptions() const {
    const int count = m_model.count();
    std::vector<bool> shown(count);
    for (int i = 0; i < count; ++i)
        shown[i] = m_model.isVisible(i);
    const std::vector<DiagramGeometry::ShownLine> lines =
        DiagramGeometry::shownLines(shown, drawnLines(DiagramGeometry::designPixel()));
    // The shown members of each group of labels set at one size.
    std::vector<std::vector<int>> groups;
    std::vector<bool> grouped(count);
    for (const QStringList& group : captionGroups()) {
        std::vector<int>& members = groups.emplace_back();
        for (const QString& name : group) {
            const int i = m_model.find(name);
            if (i < 0 || !shown[i])
                continue;
            members.push_back(i);
            grouped[i] = true;
        }
    }
    // A label with nothing to show needs no room, and no setter unless it is part of a group's
    // size: it draws nothing.
    std::vector<std::optional<CaptionSetter>> setters(count);
    for (int i = 0; i < count; ++i) {
        const CanvasElementDesign& e = m_model.design(i);
        if (e.kind != CanvasKind::Label)
            continue;
        const bool text = !CaptionSetter::layoutText(m_model.caption(i)).isEmpty();
        if (text || grouped[i])
            setters[i].emplace(e, text ? DiagramGeometry::captionRoom(i, lines) : QRectF(),
                               &m_captionFonts);
    }
    // A group is set at the largest size that holds every one of its shown captions; a caption
    // that no attempt holds ends in an ellipsis whatever the others do, and leaves them alone.
    // Each member's own setting is kept, and is the one drawn when it is at the group's size.
    std::vector<std::optional<CaptionSize>> atMost(count);
    std::vector<std::optional<CaptionSetter::Held>> held(count);
    for (const std::vector<int>& members : groups) {
        std::optional<CaptionSize> size;
        for (int i : members) {
            held[i] = setters[i]->hold(m_model.caption(i), size);
            const std::optional<CaptionSize> own = held[i]->size();
            if (own && (!size || *own < *size))
                size = own;
        }
        for (int i : members)
            atMost[i] = size;
    }
    m_captions.clear();
    m_captions.resize(count);
    for (int i = 0; i < count; ++i) {
        if (m_model.design(i).kind != CanvasKind::Label)
            continue;
        if (!setters[i])
            m_captions[i] = CaptionSetter::nothing();
        else
            m_captions[i] = held[i] ? setters[i]->set(std::move(*held[i]), atMost[i])
                                    : setters[i]->set(m_model.caption(i), atMost[i]);
    }
    m_captionsSet = true;
}

qreal DiagramCanvas::dpi() const {
    return width() > 0 ? width() * Twips::perInch / twipsSize().width() : Twips::designDpi();
}

QRect DiagramCanvas::pixelBounds(const CanvasElementDesign& e) const {
    if (e.kind == CanvasKind::Line) {
        // The line as drawn, from box to box.
        const int index = m_model.find(e.name);
        const QLineF drawn = index < 0
                                 ? QLineF(e.x1, e.y1, e.x2, e.y2)
                                 : m_drawing.drawnLines(DiagramGeometry::designPixel())[index];
        return Twips::lineBounds(drawn.toLine(), dpi());
    }
    return Twips::toPixels(e.left, e.top, e.width, e.height, dpi());
}

const CaptionLayout& DiagramDrawing::captionLayout(int index) const {
    if (!m_captionsSet || m_captions.size() != static_cast<size_t>(m_model.count()))
        setCaptions();
    return m_captions[index];
}

const std::vector<QLineF>& DiagramDrawing::drawnLines(qreal pixel) const {
    if (m_lines.empty() || m_linesPixel != pixel) {
        m_lines = DiagramGeometry::drawnLines(pixel);
        m_linesPixel = pixel;
    }
    return m_lines;
}

CaptionFit DiagramCanvas::captionFit(const QString& element) const {
    const int index = m_model.find(element);
    if (index < 0 || m_model.design(index).kind != CanvasKind::Label)
        return {};
    const CanvasElementDesign& e = m_model.design(index);
    CaptionFit fit = m_drawing.captionLayout(index).fit();
    for (CaptionLine& line : fit.lines)
        line.rect.translate(e.left, e.top);
    return fit;
}

QRectF DiagramCanvas::captionRoom(const QString& element) const {
    const int index = m_model.find(element);
    if (index < 0 || m_model.design(index).kind != CanvasKind::Label)
        return {};
    std::vector<bool> shown(m_model.count());
    for (int i = 0; i < m_model.count(); ++i)
        shown[i] = m_model.isVisible(i);
    const CanvasElementDesign& e = m_model.design(index);
    const std::vector<QLineF>& lines = m_drawing.drawnLines(DiagramGeometry::designPixel());
    return DiagramGeometry::captionRoom(index, shown, lines).translated(e.left, e.top);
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

QString DiagramCanvas::elementAt(const QPoint& point) const {
    for (int i = m_model.count() - 1; i >= 0; --i) {
        const CanvasElementDesign& e = m_model.design(i);
        if (e.kind != CanvasKind::Line && m_model.isVisible(i) && pixelBounds(e).contains(point))
            return e.name;
    }
    return {};
}

bool DiagramCanvas::showsUserName(const QString& element) const {
    const int index = m_model.find(element);
    return index >= 0 && takesUserCaption(index);
}

void DiagramCanvas::focusName(const QString& element) {
    if (!showsUserName(element) || !m_model.isVisible(element))
        return;
    m_focusedName = element;
    setFocus(Qt::OtherFocusReason);
    update();
    DiagramAccessible::nameFocused(this, element);
}

void DiagramCanvas::activateName(const QString& element) {
    if (!element.isEmpty())
        emit nameActivated(element);
}

void DiagramCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(event);
    event->accept();
    activateName(elementAt(event->position().toPoint()));
}

void DiagramCanvas::keyPressEvent(QKeyEvent* event) {
    const bool edit = event->key() == Qt::Key_F2 || event->key() == Qt::Key_Return ||
                      event->key() == Qt::Key_Enter;
    if (edit && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        !m_focusedName.isEmpty() && m_model.isVisible(m_focusedName)) {
        event->accept();
        activateName(m_focusedName);
        return;
    }
    QWidget::keyPressEvent(event);
}

void DiagramCanvas::focusOutEvent(QFocusEvent* event) {
    // The focus on a name lasts until the keyboard goes elsewhere.
    m_focusedName.clear();
    update();
    QWidget::focusOutEvent(event);
}

QRectF DiagramCanvas::frame() {
    static const QRectF frame = [] {
        QRectF bounds;
        // Every element, shown or not, so that the frame is the same for any answers.
        for (const CanvasElementDesign& e : DiagramCanvasData::elements())
            bounds |= boundsOf(e);
        // A quarter inch of paper around the drawing, as a margin on every output.
        const qreal margin = Twips::perInch / 4.0;
        return bounds.intersected(QRectF(QPointF(0, 0), twipsSize()))
            .adjusted(-margin, -margin, margin, margin);
    }();
    return frame;
}

void DiagramCanvas::paintOutput(QPainter& painter) const {
    m_drawing.paintOutput(painter);
}

void DiagramCanvas::paintInTwips(QPainter& painter, CanvasLook look) const {
    m_drawing.paintInTwips(painter, look, {});
}

void DiagramDrawing::paintOutput(QPainter& painter) const {
    const QRectF frame = DiagramCanvas::frame();
    painter.save();
    painter.translate(-frame.topLeft());
    painter.fillRect(frame, Qt::white);
    paintInTwips(painter, CanvasLook::Paper, {});
    painter.restore();
}

void DiagramDrawing::paintInTwips(QPainter& painter, CanvasLook look, const QRectF& exposed) const {
    painter.save();
    const Ink ink(painter, look);
    const QRectF client(QPointF(0, 0), DiagramCanvas::twipsSize());
    painter.setClipRect(client, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // On paper the window's face is the paper itself, which the output has laid already.
    if (look == CanvasLook::Screen)
        painter.fillRect(client, ink.color(SystemColor::ButtonFace));
    // A copy: setting the captions below asks for the lines at the design's pixel.
    const std::vector<QLineF> lines = drawnLines(ink.pixel());
    // An element keeps within its box, or its line's, and a few pixels more for rounding.
    const qreal reach = 4 * std::max(ink.pixel(), pixelInTwips(painter));
    for (int i = 0; i < m_model.count(); ++i) {
        if (!m_model.isVisible(i))
            continue;
        const CanvasElementDesign& e = m_model.design(i);
        if (!exposed.isEmpty()) {
            const QRectF box = e.kind == CanvasKind::Line
                                   ? QRectF(lines[i].p1(), lines[i].p2()).normalized()
                                   : rectOf(e);
            if (!box.adjusted(-reach, -reach, reach, reach).intersects(exposed))
                continue;
        }
        switch (e.kind) {
        case CanvasKind::Line:
            drawLine(painter, ink, e, lines[i], client.size());
            break;
        case CanvasKind::Label:
            drawLabel(painter, ink, e, captionLayout(i));
            break;
        case CanvasKind::Shape:
            drawShape(painter, ink, e);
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

void DiagramCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // One scale on both axes: the window keeps the drawing's aspect.
    const qreal scale = dpi() / Twips::perInch;
    painter.scale(scale, scale);
    // Only what lies in the part to be painted, such as the band of a button that was hidden.
    m_drawing.paintInTwips(painter, CanvasLook::Screen,
                           painter.transform().inverted().mapRect(QRectF(event->rect())));
    if (hasFocus() && !m_focusedName.isEmpty()) {
        painter.resetTransform();
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = pixelBounds(*m_model.design(m_focusedName)).adjusted(-2, -2, 2, 2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

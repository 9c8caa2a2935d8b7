#include "diagram/DiagramCanvas.h"

#include "shell/FormBuilder.h"
#include "shell/Twips.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>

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
                : QCoreApplication::translate("frmDiagram", e.caption.toUtf8().constData());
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

void drawCaption(QPainter& painter, const CanvasElementDesign& e, const QTextLayout& layout,
                 const std::vector<QPointF>& offsets) {
    if (offsets.empty())
        return;
    painter.save();
    const qreal inset = e.border ? pixelInTwips(painter) : 0;
    painter.setClipRect(rectOf(e).adjusted(inset, inset, -inset, -inset), Qt::IntersectClip);
    painter.setPen(systemColor(e.foreColor));
    for (size_t i = 0; i < offsets.size(); ++i)
        layout.lineAt(static_cast<int>(i)).draw(&painter, QPointF(e.left, e.top) + offsets[i]);
    painter.restore();
}

void drawLabel(QPainter& painter, const CanvasElementDesign& e, const QTextLayout* layout,
               const std::vector<QPointF>& offsets) {
    painter.fillRect(rectOf(e), systemColor(e.backColor));
    if (e.border)
        drawBorder(painter, rectOf(e), e.foreColor);
    if (layout)
        drawCaption(painter, e, *layout, offsets);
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

// The caption rule: from the top edge, left or centred, broken between words; a word wider
// than the label runs from the left edge and is cut at the right one; a line that does not fit
// wholly above the bottom edge is not drawn, nor is any below it.
const DiagramCanvas::CaptionLayout& DiagramCanvas::captionLayout(int index) const {
    if (m_captions.size() != static_cast<size_t>(m_model.count()))
        m_captions.resize(m_model.count());
    CaptionLayout& cached = m_captions[index];
    const QString caption = m_model.caption(index);
    if (cached.layout && cached.caption == caption)
        return cached;
    cached = CaptionLayout{caption, nullptr, {}};
    const CanvasElementDesign& e = m_model.design(index);
    const QString text = layoutText(caption);
    if (text.isEmpty() || !e.font) {
        // An empty layout marks the caption as laid out: there is nothing to draw.
        cached.layout = std::make_unique<QTextLayout>();
        return cached;
    }
    cached.layout = std::make_unique<QTextLayout>(text, captionFont(*e.font));
    QTextLayout& layout = *cached.layout;
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);

    // Lines stand at the spacing of the label's own font. A character that only a fallback
    // font has (CJK, for one) can make a line taller, and that must not push a caption out
    // of a label that its own font fits.
    const qreal lineHeight = QFontMetricsF(layout.font()).height();
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(e.width);
        if (y + lineHeight > e.height)
            break;
        qreal x = 0;
        if (e.align == TextAlign::Center)
            x = std::max<qreal>(0, (e.width - line.naturalTextWidth()) / 2);
        else if (e.align == TextAlign::Right)
            x = std::max<qreal>(0, e.width - line.naturalTextWidth());
        line.setPosition(QPointF(0, y));
        cached.offsets.push_back(QPointF(x, 0));
        y += lineHeight;
    }
    layout.endLayout();
    return cached;
}

QFont DiagramCanvas::captionFont(const FontSpec& designed) {
    QFont font = designFont(designed);
    // The layout is made in twips, the drawing's own unit, so a caption breaks at the same
    // place on every screen and on paper.
    font.setPixelSize(static_cast<int>(std::lround(designed.points * twipsPerPoint)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString DiagramCanvas::layoutText(const QString& caption) {
    QString text = caption;
    for (QChar& c : text) {
        const QChar::Category category = c.category();
        const bool joiner = c.unicode() == 0x200C || c.unicode() == 0x200D;
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph || (category == QChar::Other_Format && !joiner))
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
            drawLabel(painter, e, caption.layout.get(), caption.offsets);
            break;
        }
        case CanvasKind::Shape:
            drawShape(painter, e);
            break;
        }
    }
    painter.restore();
}

void DiagramCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal scale = Twips::designDpi() / Twips::perInch;
    painter.scale(scale, scale);
    paintInTwips(painter);
}

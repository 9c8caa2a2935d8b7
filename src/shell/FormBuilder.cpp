// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/FormBuilder.h"

#include "shell/Pictures.h"
#include "shell/TextBox.h"
#include "shell/Twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <memory>

namespace {

// The faces that stand for each design font, best first. Arial's metric-compatible twins break
// captions where Arial does. MS Sans Serif has no free twin; the desktop's default sans runs
// wider and would break short captions such as "(Data Flow Information)", so the Arial
// stand-in serves here too.
const QStringList& arialFaces() {
    static const QStringList faces{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                   QStringLiteral("Arimo")};
    return faces;
}
const QStringList& msSansSerifFaces() {
    static const QStringList faces{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                   QStringLiteral("Sans Serif")};
    return faces;
}

// Liberation has no Chinese or Japanese glyphs. The set-up's CJK face draws them, so a caption
// is laid out with the face its fit was checked in; another CJK face serves where that one is
// missing.
const QStringList& cjkFaces() {
    static const QStringList faces{QStringLiteral("WenQuanYi Micro Hei"),
                                   QStringLiteral("Noto Sans CJK SC"),
                                   QStringLiteral("Noto Sans CJK JP")};
    return faces;
}

// The first face of the list that is installed, alone, so the font database finds it at once;
// asking for a face that is not installed makes fontconfig search its substitutes and
// fallbacks for every font built. With none installed the whole list goes to fontconfig.
QStringList installedFace(const QStringList& faces) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& face : faces)
        if (installed.contains(face, Qt::CaseInsensitive))
            return {face};
    return faces;
}

struct ResolvedFaces {
    QStringList arial;
    QStringList msSansSerif;
    QStringList cjk; // empty when none is installed: fontconfig's fallback then serves
};

QStringList installedFaceOrNone(const QStringList& faces) {
    const QStringList face = installedFace(faces);
    return face.size() == 1 ? face : QStringList();
}

// Resolved on the first font the program builds, which is at start-up, and kept: the
// installed fonts do not change while the program runs.
const ResolvedFaces& resolvedFaces() {
    static const ResolvedFaces faces{installedFace(arialFaces()), installedFace(msSansSerifFaces()),
                                     installedFaceOrNone(cjkFaces())};
    return faces;
}

} // namespace

QFont designFont(const FontSpec& designed, qreal scale) {
    QFont font;
    const ResolvedFaces& faces = resolvedFaces();
    font.setFamilies((designed.face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0
                          ? faces.arial
                          : faces.msSansSerif) +
                     faces.cjk);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(designed.points * scale);
    font.setBold(designed.bold);
    return font;
}

LineElement::LineElement(const QLine& twipsLine, SystemColor color, QWidget* parent)
    : QWidget(parent)
    , m_line(twipsLine)
    , m_color(color)
    , m_dpi(Twips::designDpi()) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setDpi(m_dpi);
}

void LineElement::setDpi(qreal dpi) {
    m_dpi = dpi;
    setGeometry(Twips::lineBounds(m_line, m_dpi));
    update();
}

void LineElement::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(systemColor(m_color), 1));
    const QLine px = Twips::toPixels(m_line, m_dpi);
    painter.drawLine(px.translated(-pos()));
}

namespace FormBuilder {

namespace {

Qt::Alignment alignmentOf(TextAlign align) {
    switch (align) {
    case TextAlign::Left:
        return Qt::AlignLeft;
    case TextAlign::Right:
        return Qt::AlignRight;
    case TextAlign::Center:
        return Qt::AlignHCenter;
    }
    return Qt::AlignLeft;
}

void setColors(QWidget* widget, const ElementDesign& e, QPalette::ColorRole backRole,
               QPalette::ColorRole foreRole) {
    QPalette p = widget->palette();
    if (e.backColor)
        p.setColor(backRole, systemColor(*e.backColor));
    if (e.foreColor) {
        p.setColor(QPalette::Active, foreRole, systemColor(*e.foreColor));
        p.setColor(QPalette::Inactive, foreRole, systemColor(*e.foreColor));
    }
    widget->setPalette(p);
}

QWidget* makeLabel(const FormDesign& d, const ElementDesign& e, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Captions are plain text: no markup, no mnemonic.
    label->setTextFormat(Qt::PlainText);
    label->setText(d.text(e.caption));
    label->setWordWrap(!e.autoSize);
    label->setAlignment(alignmentOf(e.align) | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);
    if (e.border) {
        label->setFrameShape(QFrame::Box);
        label->setLineWidth(1);
    }
    label->setAutoFillBackground(e.opaque);
    setColors(label, e, QPalette::Window, QPalette::WindowText);
    return label;
}

QWidget* makeTextBox(const ElementDesign& e, QWidget* parent) {
    auto* box = new TextBox(parent);
    if (e.maxLength > 0)
        box->setMaxCharacters(e.maxLength);
    box->setText(e.caption);
    box->setBackColor(e.backColor.value_or(SystemColor::WindowBackground));
    box->setForeColor(systemColor(e.foreColor.value_or(SystemColor::WindowText)));
    return box;
}

// Qt delivers the second press of a double-click as a double-click event alone, which a button
// takes as a press; dropping it leaves the release with nothing to finish, so no second click.
// The double-click is told by the events' own times, so it holds however late they are handled.
class DoubleClickAsOne : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

QWidget* makeButton(const FormDesign& d, const ElementDesign& e, QWidget* parent) {
    auto* button = new QPushButton(d.text(e.caption), parent);
    // Enter on a focused button presses that button, on any window.
    button->setAutoDefault(true);
    button->setDefault(e.isDefault);
    if (e.singleClick)
        button->installEventFilter(new DoubleClickAsOne(button));
    return button;
}

QWidget* makeComboBox(const ElementDesign& e, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->addItems(e.items);
    combo->setCurrentIndex(-1);
    // Assistive technology picks an item by selecting it in the closed list (its "toggle"
    // action), which a list by itself ignores. While the list is closed no pointer or key can
    // select in it, so such a selection is a pick, as a click in the open list is.
    QAbstractItemView* view = combo->view();
    auto picking = std::make_shared<bool>(false);
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, combo,
                     [combo, view, picking](const QItemSelection& selected) {
                         if (*picking || view->isVisible() || selected.indexes().size() != 1)
                             return;
                         *picking = true;
                         const int row = selected.indexes().first().row();
                         combo->setCurrentIndex(row);
                         emit combo->activated(row);
                         // Unselected again, so the next toggle of any entry is a pick too.
                         view->selectionModel()->clearSelection();
                         *picking = false;
                     });
    return combo;
}

QWidget* makeImage(const ElementDesign& e, QWidget* parent) {
    auto* image = new QLabel(parent);
    image->setPixmap(designPicture(e.picture));
    image->setScaledContents(true);
    image->setFocusPolicy(Qt::NoFocus);
    return image;
}

QWidget* makeFrame(const ElementDesign& e, QWidget* parent) {
    auto* frame = new FrameElement(parent);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setAutoFillBackground(e.opaque);
    setColors(frame, e, QPalette::Window, QPalette::WindowText);
    return frame;
}

} // namespace

void applyColors(QWidget* widget, const ElementDesign& element) {
    if (element.kind == ElementKind::Label || element.kind == ElementKind::Frame)
        setColors(widget, element, QPalette::Window, QPalette::WindowText);
}

QString accessibleCaption(const FormDesign& design, const ElementDesign& element) {
    QString text = element.caption;
    if (!element.buddy.isEmpty()) {
        if (const ElementDesign* label = design.element(element.buddy))
            text = label->caption;
    }
    return design.text(text).simplified();
}

void place(const QHash<QString, QWidget*>& widgets, const FormDesign& design, qreal scale) {
    const qreal dpi = Twips::designDpi() * scale;
    for (const ElementDesign& e : design.elements) {
        QWidget* widget = widgets.value(e.name);
        if (!widget)
            continue;
        if (e.font)
            widget->setFont(designFont(*e.font, scale));
        if (e.kind == ElementKind::Line) {
            static_cast<LineElement*>(widget)->setDpi(dpi);
            continue;
        }
        widget->setGeometry(Twips::toPixels(e.left, e.top, e.width, e.height, dpi));
        if (e.autoSize)
            widget->resize(widget->sizeHint());
    }
}

QHash<QString, QWidget*> build(QWidget& client, const FormDesign& design, qreal scale) {
    QHash<QString, QWidget*> widgets;
    for (const ElementDesign& e : design.elements) {
        QWidget* parent = e.container.isEmpty() ? &client : widgets.value(e.container, &client);
        QWidget* widget = nullptr;
        switch (e.kind) {
        case ElementKind::Label:
            widget = makeLabel(design, e, parent);
            break;
        case ElementKind::TextBox:
            widget = makeTextBox(e, parent);
            break;
        case ElementKind::CommandButton:
            widget = makeButton(design, e, parent);
            break;
        case ElementKind::ComboBox:
            widget = makeComboBox(e, parent);
            break;
        case ElementKind::Line:
            widget = new LineElement(QLine(e.x1, e.y1, e.x2, e.y2),
                                     e.foreColor.value_or(SystemColor::WindowText), parent);
            break;
        case ElementKind::Image:
            widget = makeImage(e, parent);
            break;
        case ElementKind::Frame:
            widget = makeFrame(e, parent);
            break;
        }
        widget->setObjectName(e.name);
        if (!e.toolTip.isEmpty())
            widget->setToolTip(design.text(e.toolTip));
        if (e.cursor != Qt::ArrowCursor)
            widget->setCursor(e.cursor);
        widget->setEnabled(e.enabled);
        if (e.kind != ElementKind::Line && e.kind != ElementKind::Frame)
            widget->setAccessibleName(accessibleCaption(design, e));
        if (!e.visible)
            widget->setVisible(false);
        widgets.insert(e.name, widget);
    }
    place(widgets, design, scale);

    // Only the elements with a tab index take the focus, in the order of their indexes.
    std::vector<const ElementDesign*> order;
    for (const ElementDesign& e : design.elements) {
        QWidget* w = widgets.value(e.name);
        const bool focusable = e.kind == ElementKind::TextBox ||
                               e.kind == ElementKind::CommandButton ||
                               e.kind == ElementKind::ComboBox;
        if (!focusable) {
            w->setFocusPolicy(Qt::NoFocus);
            continue;
        }
        if (e.tabIndex >= 0)
            order.push_back(&e);
    }
    std::stable_sort(
        order.begin(), order.end(),
        [](const ElementDesign* a, const ElementDesign* b) { return a->tabIndex < b->tabIndex; });
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(widgets.value(order[i - 1]->name), widgets.value(order[i]->name));
    // A new window starts with the focus on the first element in that order that can take it.
    for (const ElementDesign* e : order) {
        if (e->enabled && e->visible) {
            widgets.value(e->name)->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    return widgets;
}

} // namespace FormBuilder

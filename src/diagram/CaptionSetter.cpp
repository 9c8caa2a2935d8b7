// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagram/CaptionSetter.h"

#include "record/TemplateRecord.h"
#include "shell/FormBuilder.h"
#include "shell/Twips.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int twipsPerPoint = 20;

QTextOption captionOption(QTextOption::WrapMode wrap) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(wrap);
    option.setTextDirection(Qt::LeftToRight);
    return option;
}

// Lines stand at the spacing of the label's own font. A character that only a fallback font
// has (CJK, for one) can make a line taller, and that must not push a caption out of a label
// that its own font fits.
qreal lineSpacing(const QTextLayout& layout) {
    return QFontMetricsF(layout.font()).height();
}

} // namespace

CaptionFit CaptionLayout::fit() const {
    CaptionFit fit{points, widthScale, lastLine != nullptr, {}};
    auto add = [&](const QTextLayout& text, int lineIndex, QPointF offset) {
        const QTextLine line = text.lineAt(lineIndex);
        const QPointF inLabel = offset + line.position();
        fit.lines.push_back(
            CaptionLine{text.text().mid(line.textStart(), line.textLength()),
                        QRectF(QPointF(inLabel.x() * widthScale, inLabel.y()),
                               QSizeF(line.naturalTextWidth() * widthScale, lineSpacing(text)))});
    };
    for (size_t i = 0; i < offsets.size(); ++i)
        add(*layout, static_cast<int>(i), offsets[i]);
    if (lastLine)
        add(*lastLine, 0, lastLineOffset);
    return fit;
}

void CaptionLayout::draw(QPainter& painter) const {
    for (size_t i = 0; i < offsets.size(); ++i)
        layout->lineAt(static_cast<int>(i)).draw(&painter, offsets[i]);
    if (lastLine)
        lastLine->lineAt(0).draw(&painter, lastLineOffset);
}

// One try at setting a caption: its lines from the top of the label, as many as fit wholly
// above the bottom edge, and whether they hold the whole text with none wider than the label.
struct CaptionSetter::LineSetting {
    std::unique_ptr<QTextLayout> layout;
    std::vector<QPointF> offsets; // one per line shown
    bool whole = false;
};

std::vector<CaptionSetter::Attempt> CaptionSetter::attemptsFor(qreal designed) {
    std::vector<Attempt> attempts{{designed, 1, Breaks::BetweenWords},
                                  {designed, 1, Breaks::Anywhere}};
    // Sizes in whole twips, so that the steps add up exactly.
    const int stepTwips = static_cast<int>(std::lround(pointStep * twipsPerPoint));
    const int floorTwips = static_cast<int>(std::lround(minimumPoints * twipsPerPoint));
    int sizeTwips = static_cast<int>(std::lround(designed * twipsPerPoint));
    while (sizeTwips - stepTwips >= floorTwips) {
        sizeTwips -= stepTwips;
        attempts.push_back({qreal(sizeTwips) / twipsPerPoint, 1, Breaks::Anywhere});
    }
    // Still too long at the floor: the letters are set narrower, keeping their height.
    const qreal floor = qreal(sizeTwips) / twipsPerPoint;
    for (int percent = 100 - widthStepPercent; percent >= narrowestPercent;
         percent -= widthStepPercent)
        attempts.push_back({floor, percent / 100.0, Breaks::Anywhere});
    return attempts;
}

const QFont& CaptionFonts::font(const FontSpec& designed, qreal points) {
    for (const Made& made : m_made)
        if (made.points == points && made.designed == designed)
            return made.font;
    m_made.push_back({designed, points, CaptionSetter::font(designed, points)});
    return m_made.back().font;
}

CaptionSetter::CaptionSetter(CanvasElementDesign label, CaptionFonts* fonts)
    : m_label(std::move(label))
    , m_fonts(fonts) {
    if (m_label.font)
        m_attempts = attemptsFor(m_label.font->points);
}

qreal CaptionSetter::textRoom() const {
    // The border is one pixel at the design density on each side.
    return m_label.border ? m_label.width - 2 * Twips::perInch / Twips::designDpi() : m_label.width;
}

qreal CaptionSetter::alignedX(qreal lineWidth) const {
    if (m_label.align == TextAlign::Center)
        return std::max<qreal>(0, (m_label.width - lineWidth) / 2);
    if (m_label.align == TextAlign::Right)
        return std::max<qreal>(0, m_label.width - lineWidth);
    return 0;
}

// Lines break at the label's width as designed, or at the room inside its border when a word
// may break. Lines drawn narrower are laid out that much wider, and their offsets are in the
// wider layout's units.
CaptionSetter::LineSetting CaptionSetter::setLines(const QString& text,
                                                   const Attempt& attempt) const {
    const bool asDesigned = attempt.breaks == Breaks::BetweenWords;
    const QTextOption::WrapMode wrap =
        asDesigned ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere;
    const qreal lineWidth = asDesigned ? m_label.width : textRoom();
    const qreal widthScale = attempt.widthScale;
    LineSetting setting{
        std::make_unique<QTextLayout>(text, m_fonts ? m_fonts->font(*m_label.font, attempt.points)
                                                    : font(*m_label.font, attempt.points)),
        {},
        true};
    QTextLayout& layout = *setting.layout;
    layout.setTextOption(captionOption(wrap));
    const qreal lineHeight = lineSpacing(layout);
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth / widthScale);
        if (y + lineHeight > m_label.height) {
            setting.whole = false;
            break;
        }
        const qreal drawnWidth = line.naturalTextWidth() * widthScale;
        if (drawnWidth > textRoom())
            setting.whole = false;
        line.setPosition(QPointF(0, y));
        setting.offsets.push_back(QPointF(alignedX(drawnWidth) / widthScale, 0));
        y += lineHeight;
    }
    layout.endLayout();
    return setting;
}

CaptionLayout CaptionSetter::set(const QString& caption) const {
    CaptionLayout set{0, 1, nullptr, {}, nullptr, {}};
    const QString text = layoutText(caption);
    if (text.isEmpty() || m_attempts.empty()) {
        // An empty layout: there is nothing to draw.
        set.layout = std::make_unique<QTextLayout>();
        return set;
    }

    LineSetting setting;
    for (const Attempt& attempt : m_attempts) {
        setting = setLines(text, attempt);
        set.points = attempt.points;
        set.widthScale = attempt.widthScale;
        if (setting.whole)
            break;
    }
    set.layout = std::move(setting.layout);
    set.offsets = std::move(setting.offsets);
    if (setting.whole || set.offsets.empty())
        return set;

    // Too long even at the last attempt: the last line that fits takes the rest of the text,
    // cut short with an ellipsis.
    const qreal widthScale = set.widthScale;
    QTextLayout& layout = *set.layout;
    const QTextLine last = layout.lineAt(static_cast<int>(set.offsets.size()) - 1);
    const qreal room = textRoom() / widthScale;
    const QString shortened =
        QFontMetricsF(layout.font()).elidedText(text.mid(last.textStart()), Qt::ElideRight, room);
    set.offsets.pop_back();
    set.lastLine = std::make_unique<QTextLayout>(shortened, layout.font());
    set.lastLine->setTextOption(captionOption(QTextOption::NoWrap));
    set.lastLine->beginLayout();
    QTextLine line = set.lastLine->createLine();
    line.setLineWidth(room);
    line.setPosition(QPointF(0, last.y()));
    set.lastLine->endLayout();
    set.lastLineOffset = QPointF(alignedX(line.naturalTextWidth() * widthScale) / widthScale, 0);
    return set;
}

QFont CaptionSetter::font(const FontSpec& designed) {
    return font(designed, designed.points);
}

QFont CaptionSetter::font(const FontSpec& designed, qreal points) {
    QFont font = designFont(designed);
    // The layout is made in twips, the drawing's own unit, so a caption breaks at the same
    // place on every screen and on paper.
    font.setPixelSize(static_cast<int>(std::lround(points * twipsPerPoint)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString CaptionSetter::layoutText(const QString& caption) {
    return shownName(caption);
}

// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagram/CaptionSetter.h"

#include "diagram/DiagramGeometry.h"
#include "record/TemplateRecord.h"
#include "shell/FormBuilder.h"
#include "shell/Twips.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>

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

// Scripts that break a word between any two letters without a hyphen (CJK, Thai and its
// neighbours), and those written right to left, where a hyphen at the line's right end would
// stand at the wrong side of the word.
bool hyphenates(char32_t c) {
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
    case QChar::Script_Yi:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
    case QChar::Script_Tibetan:
    case QChar::Script_Arabic:
    case QChar::Script_Hebrew:
    case QChar::Script_Syriac:
    case QChar::Script_Thaana:
    case QChar::Script_Nko:
        return false;
    default:
        return true;
    }
}

// Whether a line that ends at `position` cuts a word that takes a hyphen there: a letter on
// either side, where the text allows no line break.
bool cutsWord(const QString& text, int position) {
    if (position <= 0 || position >= text.size())
        return false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    breaks.setPosition(position);
    if (breaks.isAtBoundary())
        return false;
    const char32_t before = QStringView(text).left(position).toUcs4().back();
    const char32_t after = QStringView(text).mid(position).toUcs4().front();
    return QChar::isLetterOrNumber(before) && QChar::isLetterOrNumber(after) &&
           hyphenates(before) && hyphenates(after);
}

// The letters' own box of a line, in the layout's units; a line of blanks has its advance.
QRectF inkOf(const QTextLine& line) {
    QRectF ink;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QRectF glyph = font.boundingRect(glyphs[i]).translated(positions[i]);
            if (!glyph.isEmpty())
                ink = ink.united(glyph);
        }
    }
    if (ink.isEmpty())
        return QRectF(0, line.y(), line.naturalTextWidth(), line.height());
    return ink;
}

} // namespace

QTextLine CaptionLayout::lineAt(size_t i) const {
    if (lastLine && i + 1 == placed.size())
        return lastLine->lineAt(0);
    return layout->lineAt(static_cast<int>(i));
}

CaptionFit CaptionLayout::fit() const {
    CaptionFit fit{points, widthScale, lastLine != nullptr, {}};
    const qreal hyphenWidth = hyphen ? hyphen->lineAt(0).naturalTextWidth() : 0;
    for (size_t i = 0; i < placed.size(); ++i) {
        const QTextLine line = lineAt(i);
        const QTextLayout& text = lastLine && i + 1 == placed.size() ? *lastLine : *layout;
        const QPointF inLabel = placed[i].offset + line.position();
        const qreal width = line.naturalTextWidth() + (placed[i].hyphen ? hyphenWidth : 0);
        fit.lines.push_back(CaptionLine{text.text().mid(line.textStart(), line.textLength()),
                                        QRectF(QPointF(inLabel.x() * widthScale, inLabel.y()),
                                               QSizeF(width * widthScale, lineSpacing(text))),
                                        placed[i].hyphen});
    }
    return fit;
}

void CaptionLayout::draw(QPainter& painter) const {
    for (size_t i = 0; i < placed.size(); ++i) {
        const QTextLine line = lineAt(i);
        line.draw(&painter, placed[i].offset);
        if (placed[i].hyphen && hyphen) {
            const QTextLine dash = hyphen->lineAt(0);
            dash.draw(&painter,
                      placed[i].offset + QPointF(line.naturalTextWidth(),
                                                 line.y() + line.ascent() - dash.ascent()));
        }
    }
}

std::vector<CaptionSetter::Attempt> CaptionSetter::attemptsFor(qreal designed) {
    // Sizes in whole twips, so that the steps add up exactly.
    const int stepTwips = static_cast<int>(std::lround(pointStep * twipsPerPoint));
    const int floorTwips = static_cast<int>(std::lround(minimumPoints * twipsPerPoint));
    const int designedTwips = static_cast<int>(std::lround(designed * twipsPerPoint));
    const int sizes = designedTwips > floorTwips ? (designedTwips - floorTwips) / stepTwips + 1 : 1;
    std::vector<Attempt> attempts;
    // Every label of every drawing makes its list: in one allocation.
    attempts.reserve(2 * sizes + 2 * ((100 - narrowestPercent) / widthStepPercent));
    // Whole words at every size down to the floor; then, for a word too long for the room even
    // at the floor, the same sizes with that word broken, so it breaks at the largest size
    // that holds it.
    int sizeTwips = designedTwips;
    for (Breaks breaks : {Breaks::BetweenWords, Breaks::Anywhere}) {
        sizeTwips = designedTwips;
        attempts.push_back({qreal(sizeTwips) / twipsPerPoint, 1, breaks});
        while (sizeTwips - stepTwips >= floorTwips) {
            sizeTwips -= stepTwips;
            attempts.push_back({qreal(sizeTwips) / twipsPerPoint, 1, breaks});
        }
    }
    // Still too long at the floor: the letters are set narrower, keeping their height, with
    // words whole where they can be at each width.
    const qreal floor = qreal(sizeTwips) / twipsPerPoint;
    for (int percent = 100 - widthStepPercent; percent >= narrowestPercent;
         percent -= widthStepPercent) {
        attempts.push_back({floor, percent / 100.0, Breaks::BetweenWords});
        attempts.push_back({floor, percent / 100.0, Breaks::Anywhere});
    }
    return attempts;
}

const QFont& CaptionFonts::font(const FontSpec& designed, qreal points) {
    return made(designed, points).font;
}

const CaptionFonts::Made& CaptionFonts::made(const FontSpec& designed, qreal points) {
    for (const Made& made : m_made)
        if (made.points == points && made.designed == designed)
            return made;
    m_made.push_back(make(designed, points));
    return m_made.back();
}

std::shared_ptr<const std::vector<CaptionSetter::Attempt>> CaptionFonts::attempts(qreal designed) {
    for (const auto& [points, made] : m_attempts)
        if (points == designed)
            return made;
    m_attempts.emplace_back(designed, std::make_shared<const std::vector<CaptionSetter::Attempt>>(
                                          CaptionSetter::attemptsFor(designed)));
    return m_attempts.back().second;
}

CaptionFonts::Made CaptionFonts::make(const FontSpec& designed, qreal points) {
    const QFont font = CaptionSetter::font(designed, points);
    const QFontMetricsF metrics(font);
    return {designed, points, font, metrics.height(), metrics.horizontalAdvance(QLatin1Char('-'))};
}

CaptionSetter::CaptionSetter(CanvasElementDesign label, QRectF room, CaptionFonts* fonts)
    : m_label(std::move(label))
    , m_room(room.isEmpty() ? innerRoom(m_label) : room)
    , m_fonts(fonts) {
    if (!m_label.font)
        m_attempts = std::make_shared<const std::vector<Attempt>>();
    else if (m_fonts)
        m_attempts = m_fonts->attempts(m_label.font->points);
    else
        m_attempts =
            std::make_shared<const std::vector<Attempt>>(attemptsFor(m_label.font->points));
}

QRectF CaptionSetter::innerRoom(const CanvasElementDesign& label) {
    // A centred name keeps the padding inside its border, or from its label's edge; a
    // left-aligned caption starts at its label's edge, as designed.
    const QRectF room(0, 0, label.width, label.height);
    if (label.align != TextAlign::Center)
        return room;
    const qreal across =
        DiagramGeometry::designPixel() * ((label.border ? 1 : 0) + DiagramGeometry::paddingPixels);
    return room.adjusted(across, 0, -across, 0);
}

// Lines break at the room's width. Lines drawn narrower are laid out that much wider.
CaptionSetter::LineSetting CaptionSetter::setLines(const QString& text,
                                                   const Attempt& attempt) const {
    const bool anywhere = attempt.breaks == Breaks::Anywhere;
    const QTextOption::WrapMode wrap =
        anywhere ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap;
    const qreal widthScale = attempt.widthScale;
    const qreal lineWidth = m_room.width() / widthScale;
    // The font and its measures, made once for the drawing when the setter shares its fonts.
    std::optional<CaptionFonts::Made> own;
    if (!m_fonts)
        own = CaptionFonts::make(*m_label.font, attempt.points);
    const CaptionFonts::Made& made = own ? *own : m_fonts->made(*m_label.font, attempt.points);
    LineSetting setting{std::make_unique<QTextLayout>(text, made.font), {}, true};
    QTextLayout& layout = *setting.layout;
    layout.setTextOption(captionOption(wrap));
    // The glyphs shaped here are kept for placing the lines by their ink and for drawing them.
    layout.setCacheEnabled(true);
    const qreal lineHeight = made.lineSpacing;
    const qreal hyphenWidth = made.hyphenWidth;
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        if (y + lineHeight > m_room.height()) {
            setting.whole = false;
            break;
        }
        bool hyphen = false;
        if (anywhere && cutsWord(text, line.textStart() + line.textLength())) {
            // Room for the hyphen: the line is set again a little shorter.
            line.setLineWidth(std::max<qreal>(0, lineWidth - hyphenWidth));
            hyphen = cutsWord(text, line.textStart() + line.textLength());
        }
        const qreal drawnWidth =
            (line.naturalTextWidth() + (hyphen ? hyphenWidth : 0)) * widthScale;
        if (drawnWidth > m_room.width() + 0.01)
            setting.whole = false;
        line.setPosition(QPointF(0, y));
        setting.hyphens.push_back(hyphen);
        y += lineHeight;
    }
    layout.endLayout();
    return setting;
}

void CaptionSetter::place(CaptionLayout& set) const {
    const qreal scale = set.widthScale;
    const qreal hyphenWidth = set.hyphen ? set.hyphen->lineAt(0).naturalTextWidth() : 0;
    // No line's box may reach the side borders, however its letters sit in it.
    const qreal border = m_label.border ? DiagramGeometry::designPixel() : 0;
    const QRectF inside =
        QRectF(0, 0, m_label.width, m_label.height).adjusted(border, 0, -border, 0);
    const bool centred = m_label.align == TextAlign::Center;
    const qreal spacing =
        m_fonts ? m_fonts->made(*m_label.font, set.points).lineSpacing : lineSpacing(*set.layout);
    qreal inkTop = 0, inkBottom = 0, boxesBottom = 0;
    for (size_t i = 0; i < set.placed.size(); ++i) {
        const QTextLine line = set.lineAt(i);
        const qreal width = (line.naturalTextWidth() + (set.placed[i].hyphen ? hyphenWidth : 0));
        qreal x = m_room.left();
        if (centred) {
            // Only a centred caption stands by its ink, which takes the line's glyphs to find.
            QRectF ink = inkOf(line);
            if (set.placed[i].hyphen)
                ink.setRight(std::max(ink.right(), line.naturalTextWidth() + hyphenWidth));
            x = m_room.center().x() - (ink.left() + ink.right()) / 2 * scale;
            x = std::max(inside.left(), std::min(x, inside.right() - width * scale));
            inkTop = i == 0 ? ink.top() : std::min(inkTop, ink.top());
            inkBottom = i == 0 ? ink.bottom() : std::max(inkBottom, ink.bottom());
        } else if (m_label.align == TextAlign::Right) {
            x = m_room.right() - width * scale;
        }
        set.placed[i].offset = QPointF(x / scale, 0);
        boxesBottom = line.y() + spacing;
    }
    qreal dy = m_room.top();
    if (centred && !set.placed.empty()) {
        dy = m_room.center().y() - (inkTop + inkBottom) / 2;
        dy = std::max(inside.top(), std::min(dy, inside.bottom() - boxesBottom));
    }
    for (CaptionLayout::Placed& p : set.placed)
        p.offset.setY(dy);
}

size_t CaptionSetter::search(const QString& text, size_t from, std::optional<CaptionSize> atMost,
                             LineSetting& setting) const {
    const size_t last = attempts().size() - 1;
    for (size_t i = from; i < last; ++i) {
        const Attempt& attempt = attempts()[i];
        if (atMost && *atMost < CaptionSize{attempt.points, attempt.widthScale})
            continue;
        setting = setLines(text, attempt);
        if (setting.whole)
            return i;
    }
    setting = setLines(text, attempts()[last]);
    return last;
}

CaptionSetter::Held CaptionSetter::hold(const QString& caption,
                                        std::optional<CaptionSize> within) const {
    Held held;
    held.m_text = layoutText(caption);
    held.m_within = within;
    if (attempts().empty())
        return held;
    if (held.m_text.isEmpty()) {
        const CaptionSize first{attempts()[0].points, attempts()[0].widthScale};
        held.m_size = within && *within < first ? *within : first;
        return held;
    }
    held.m_attempt = search(held.m_text, 0, within, held.m_setting);
    const Attempt& attempt = attempts()[held.m_attempt];
    const CaptionSize found{attempt.points, attempt.widthScale};
    if (!held.m_setting.whole || (within && *within < found))
        return held;
    held.m_size = found;
    if (within && found < *within) {
        // It lowers the bound only if no larger attempt before it holds it.
        for (size_t i = 0; i < held.m_attempt; ++i) {
            const Attempt& larger = attempts()[i];
            if (*within < CaptionSize{larger.points, larger.widthScale} &&
                setLines(held.m_text, larger).whole) {
                held.m_size = within;
                break;
            }
        }
    }
    return held;
}

std::optional<CaptionSize> CaptionSetter::holdingSize(const QString& caption) const {
    return hold(caption).size();
}

CaptionLayout CaptionSetter::set(const QString& caption, std::optional<CaptionSize> atMost) const {
    const QString text = layoutText(caption);
    if (text.isEmpty() || attempts().empty())
        return finish(text, 0, {});
    LineSetting setting;
    const size_t index = search(text, 0, atMost, setting);
    return finish(text, index, std::move(setting));
}

CaptionLayout CaptionSetter::set(Held held, std::optional<CaptionSize> atMost) const {
    if (held.m_text.isEmpty() || attempts().empty())
        return finish(held.m_text, 0, {});
    if (held.m_within && (!atMost || *held.m_within < *atMost))
        return set(held.m_text, atMost);
    // Every attempt within the bound before the held one fails, so the held one is what a
    // bound that admits it takes, and the last attempt is taken whatever the bound; a smaller
    // bound tries only the attempts after it.
    const Attempt& attempt = attempts()[held.m_attempt];
    const bool last = held.m_attempt + 1 == attempts().size();
    if (!atMost || last || !(*atMost < CaptionSize{attempt.points, attempt.widthScale}))
        return finish(held.m_text, held.m_attempt, std::move(held.m_setting));
    LineSetting setting;
    const size_t index = search(held.m_text, held.m_attempt + 1, atMost, setting);
    return finish(held.m_text, index, std::move(setting));
}

CaptionLayout CaptionSetter::nothing() {
    // An empty layout: there is nothing to draw.
    CaptionLayout set;
    set.layout = std::make_unique<QTextLayout>();
    return set;
}

CaptionLayout CaptionSetter::finish(const QString& text, size_t index, LineSetting setting) const {
    if (text.isEmpty() || attempts().empty())
        return nothing();
    CaptionLayout set;
    set.points = attempts()[index].points;
    set.widthScale = attempts()[index].widthScale;
    set.layout = std::move(setting.layout);
    for (bool hyphen : setting.hyphens)
        set.placed.push_back({QPointF(), hyphen});
    if (std::find(setting.hyphens.begin(), setting.hyphens.end(), true) != setting.hyphens.end()) {
        set.hyphen = std::make_unique<QTextLayout>(QStringLiteral("-"), set.layout->font());
        set.hyphen->setTextOption(captionOption(QTextOption::NoWrap));
        set.hyphen->setCacheEnabled(true);
        set.hyphen->beginLayout();
        set.hyphen->createLine();
        set.hyphen->endLayout();
    }
    if (!setting.whole && !set.placed.empty()) {
        // Too long even at the last attempt: the last line that fits takes the rest of the
        // text, cut short with an ellipsis.
        const qreal widthScale = set.widthScale;
        QTextLayout& layout = *set.layout;
        const QTextLine last = layout.lineAt(static_cast<int>(set.placed.size()) - 1);
        const qreal room = m_room.width() / widthScale;
        const QString shortened = QFontMetricsF(layout.font())
                                      .elidedText(text.mid(last.textStart()), Qt::ElideRight, room);
        set.placed.back().hyphen = false;
        set.lastLine = std::make_unique<QTextLayout>(shortened, layout.font());
        set.lastLine->setTextOption(captionOption(QTextOption::NoWrap));
        set.lastLine->setCacheEnabled(true);
        set.lastLine->beginLayout();
        QTextLine line = set.lastLine->createLine();
        line.setLineWidth(room);
        line.setPosition(QPointF(0, last.y()));
        set.lastLine->endLayout();
    }
    place(set);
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

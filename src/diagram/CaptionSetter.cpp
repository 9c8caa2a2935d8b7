// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagram/CaptionSetter.h"

#include "diagram/DiagramGeometry.h"
#include "shell/FormBuilder.h"
#include "shell/Twips.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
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
    for (const QGlyphRun& run : line.glyphRuns())
        ink = ink.united(run.boundingRect());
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

// One try at setting a caption: its lines from the top of the room, as many as fit wholly in
// its height, and whether they hold the whole text with none wider than the room.
struct CaptionSetter::LineSetting {
    std::unique_ptr<QTextLayout> layout;
    std::vector<bool> hyphens; // one per line shown
    bool whole = false;
};

std::vector<CaptionSetter::Attempt> CaptionSetter::attemptsFor(qreal designed) {
    std::vector<Attempt> attempts{{designed, 1, Breaks::BetweenWords}};
    // Sizes in whole twips, so that the steps add up exactly.
    const int stepTwips = static_cast<int>(std::lround(pointStep * twipsPerPoint));
    const int floorTwips = static_cast<int>(std::lround(minimumPoints * twipsPerPoint));
    int sizeTwips = static_cast<int>(std::lround(designed * twipsPerPoint));
    while (sizeTwips - stepTwips >= floorTwips) {
        sizeTwips -= stepTwips;
        attempts.push_back({qreal(sizeTwips) / twipsPerPoint, 1, Breaks::BetweenWords});
    }
    // Still too long at the floor: the letters are set narrower, keeping their height, and
    // only then is a word broken, at each width in turn.
    const qreal floor = qreal(sizeTwips) / twipsPerPoint;
    for (int percent = 100 - widthStepPercent; percent >= narrowestPercent;
         percent -= widthStepPercent)
        attempts.push_back({floor, percent / 100.0, Breaks::BetweenWords});
    for (int percent = 100; percent >= narrowestPercent; percent -= widthStepPercent)
        attempts.push_back({floor, percent / 100.0, Breaks::Anywhere});
    return attempts;
}

CaptionSetter::CaptionSetter(CanvasElementDesign label, QRectF room)
    : m_label(std::move(label))
    , m_room(room.isEmpty() ? innerRoom(m_label) : room) {
    if (m_label.font)
        m_attempts = attemptsFor(m_label.font->points);
}

QRectF CaptionSetter::innerRoom(const CanvasElementDesign& label) {
    QRectF room(0, 0, label.width, label.height);
    if (!label.border)
        return room;
    const qreal across = DiagramGeometry::designPixel() * (1 + DiagramGeometry::paddingPixels);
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
    LineSetting setting{
        std::make_unique<QTextLayout>(text, font(*m_label.font, attempt.points)), {}, true};
    QTextLayout& layout = *setting.layout;
    layout.setTextOption(captionOption(wrap));
    const qreal lineHeight = lineSpacing(layout);
    const qreal hyphenWidth = QFontMetricsF(layout.font()).horizontalAdvance(QLatin1Char('-'));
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
    // Nothing may reach the border, however a line's letters sit in their box.
    const qreal border = m_label.border ? DiagramGeometry::designPixel() : 0;
    const QRectF inside =
        QRectF(0, 0, m_label.width, m_label.height).adjusted(border, border, -border, -border);
    const bool centred = m_label.align == TextAlign::Center;
    qreal inkTop = 0, inkBottom = 0, boxesBottom = 0;
    for (size_t i = 0; i < set.placed.size(); ++i) {
        const QTextLine line = set.lineAt(i);
        QRectF ink = inkOf(line);
        if (set.placed[i].hyphen)
            ink.setRight(std::max(ink.right(), line.naturalTextWidth() + hyphenWidth));
        const qreal width = (line.naturalTextWidth() + (set.placed[i].hyphen ? hyphenWidth : 0));
        qreal x = m_room.left();
        if (centred) {
            x = m_room.center().x() - (ink.left() + ink.right()) / 2 * scale;
            x = std::max(inside.left(), std::min(x, inside.right() - width * scale));
        } else if (m_label.align == TextAlign::Right) {
            x = m_room.right() - width * scale;
        }
        set.placed[i].offset = QPointF(x / scale, 0);
        inkTop = i == 0 ? ink.top() : std::min(inkTop, ink.top());
        inkBottom = i == 0 ? ink.bottom() : std::max(inkBottom, ink.bottom());
        boxesBottom = line.y() + lineSpacing(*set.layout);
    }
    qreal dy = m_room.top();
    if (centred && !set.placed.empty()) {
        dy = m_room.center().y() - (inkTop + inkBottom) / 2;
        dy = std::max(inside.top(), std::min(dy, inside.bottom() - boxesBottom));
    }
    for (CaptionLayout::Placed& p : set.placed)
        p.offset.setY(dy);
}

int CaptionSetter::holdingAttempt(const QString& caption) const {
    const QString text = layoutText(caption);
    if (text.isEmpty())
        return m_attempts.empty() ? -1 : 0;
    for (size_t i = 0; i < m_attempts.size(); ++i) {
        if (setLines(text, m_attempts[i]).whole)
            return static_cast<int>(i);
    }
    return -1;
}

CaptionLayout CaptionSetter::set(const QString& caption, int fromAttempt) const {
    CaptionLayout set;
    const QString text = layoutText(caption);
    if (text.isEmpty() || m_attempts.empty()) {
        // An empty layout: there is nothing to draw.
        set.layout = std::make_unique<QTextLayout>();
        return set;
    }

    LineSetting setting;
    const size_t first =
        static_cast<size_t>(std::clamp(fromAttempt, 0, static_cast<int>(m_attempts.size()) - 1));
    for (size_t i = first; i < m_attempts.size(); ++i) {
        setting = setLines(text, m_attempts[i]);
        set.points = m_attempts[i].points;
        set.widthScale = m_attempts[i].widthScale;
        if (setting.whole)
            break;
    }
    set.layout = std::move(setting.layout);
    for (bool hyphen : setting.hyphens)
        set.placed.push_back({QPointF(), hyphen});
    if (std::find(setting.hyphens.begin(), setting.hyphens.end(), true) != setting.hyphens.end()) {
        set.hyphen = std::make_unique<QTextLayout>(QStringLiteral("-"), set.layout->font());
        set.hyphen->setTextOption(captionOption(QTextOption::NoWrap));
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
    QString text = caption;
    for (QChar& c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    return text;
}

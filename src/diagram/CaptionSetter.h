// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "diagram/DiagramCanvasData.h"

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

class QPainter;

// One line of a caption as set: its text and its box in twips.
struct CaptionLine {
    QString text;
    QRectF rect;
};

// How a caption is set: the size, the width of its letters against their designed width, each
// line shown, and whether the last line ends in an ellipsis.
struct CaptionFit {
    qreal points = 0;
    qreal widthScale = 1;
    bool elided = false;
    std::vector<CaptionLine> lines;
};

// A label's caption broken into the lines that fit, with each line's offset from the label's
// top left. A caption cut short keeps its first lines in `layout` and its last, ending in an
// ellipsis, in `lastLine`. Offsets are in the layout's own units, which are `widthScale` times
// wider than the label's twips.
struct CaptionLayout {
    qreal points = 0;
    qreal widthScale = 1;
    std::unique_ptr<QTextLayout> layout;
    std::vector<QPointF> offsets; // one per line of `layout` shown
    std::unique_ptr<QTextLayout> lastLine;
    QPointF lastLineOffset;

    bool isEmpty() const { return offsets.empty() && !lastLine; }
    // The lines shown, with their boxes in twips from the label's top left.
    CaptionFit fit() const;
    // Draws the lines with the painter's origin at the label's top left, already narrowed by
    // `widthScale`.
    void draw(QPainter& painter) const;
};

// The fonts a drawing's captions are set in, each made once: the captions in one face and
// size share one font, and with it Qt's look-up of the font's engine.
class CaptionFonts {
public:
    // The font of CaptionSetter::font(designed, points).
    const QFont& font(const FontSpec& designed, qreal points);

private:
    struct Made {
        FontSpec designed;
        qreal points = 0;
        QFont font;
    };
    std::vector<Made> m_made;
};

// Sets a caption inside its label. The rule: from the top edge, left or centred, broken
// between words; a line that does not fit wholly above the bottom edge is not drawn, nor is any
// below it. A caption that this cuts short is set again through a list of attempts: with a
// word wider than the label broken between two characters, then at smaller and smaller sizes
// down to the floor, then at the floor with narrower and narrower letters. The first attempt
// that holds the whole caption is taken; when none does, the last, with its last line ending in
// an ellipsis. A caption that fits as designed is set exactly as designed.
class CaptionSetter {
public:
    // The smallest size a caption is shrunk to so that it fits its label. 6 pt is the usual
    // floor of small print on paper, 8 pixels on a screen of the design density, and one
    // screen pixel below the 6.75 pt of the diagram's smallest designed text.
    static constexpr qreal minimumPoints = 6.0;
    // The step by which a caption that does not fit is shrunk.
    static constexpr qreal pointStep = 0.25;
    // A caption too long at the floor size is drawn narrower, its letters keeping their
    // height, in steps of 5 % down to 75 % of their width: narrow enough for twenty capitals
    // in the narrowest data-flow label, wide enough that no letter loses its shape.
    static constexpr int widthStepPercent = 5;
    static constexpr int narrowestPercent = 75;

    // A setter for a label of the drawing; an element without a font sets no caption. A
    // drawing's setters may share `fonts`, which must outlive them.
    explicit CaptionSetter(CanvasElementDesign label, CaptionFonts* fonts = nullptr);

    // The caption set by the first attempt that holds it whole.
    CaptionLayout set(const QString& caption) const;

    // The font that a label's caption is laid out in, sized in twips.
    static QFont font(const FontSpec& designed);
    // The same font at another size, in points.
    static QFont font(const FontSpec& designed, qreal points);

    // The caption as it is laid out, as a text box shows it: control characters and line and
    // paragraph separators count as blanks, so they cannot break a line or hide text; format
    // characters (soft hyphens, direction marks, joiners) keep their meaning.
    static QString layoutText(const QString& caption);

private:
    // Where an attempt may break a line.
    enum class Breaks {
        // Between words only, at the label's designed width: the caption as it was designed.
        BetweenWords,
        // Between words, and between two characters of a word wider than the room inside the
        // label's border.
        Anywhere,
    };

    // One way of setting a caption.
    struct Attempt {
        qreal points = 0;
        qreal widthScale = 1; // the letters' width against their designed width
        Breaks breaks = Breaks::Anywhere;
    };

    // The attempts for a caption designed at `designed` points, in the order they are tried.
    static std::vector<Attempt> attemptsFor(qreal designed);

    struct LineSetting;
    LineSetting setLines(const QString& text, const Attempt& attempt) const;
    // The width a caption's lines may take without running into the label's border.
    qreal textRoom() const;
    // Where a line of this drawn width starts in the label, by the label's alignment.
    qreal alignedX(qreal lineWidth) const;

    CanvasElementDesign m_label;
    CaptionFonts* m_fonts = nullptr;
    std::vector<Attempt> m_attempts;
};

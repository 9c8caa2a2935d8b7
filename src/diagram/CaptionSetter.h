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
#include <optional>
#include <vector>

class QPainter;

// One line of a caption as set: its text, its box in twips, and whether it ends in a hyphen
// where a word too long for the label was broken.
struct CaptionLine {
    QString text;
    QRectF rect;
    bool hyphen = false;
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
    // Where a line is drawn, and whether a hyphen follows it.
    struct Placed {
        QPointF offset;
        bool hyphen = false;
    };

    qreal points = 0;
    qreal widthScale = 1;
    std::unique_ptr<QTextLayout> layout;
    std::unique_ptr<QTextLayout> lastLine;
    // One per line shown: the lines of `layout`, then `lastLine` if there is one.
    std::vector<Placed> placed;
    // The hyphen drawn after a broken word, in the caption's font.
    std::unique_ptr<QTextLayout> hyphen;

    bool isEmpty() const { return placed.empty(); }
    // The lines shown, with their boxes in twips from the label's top left.
    CaptionFit fit() const;
    // Draws the lines with the painter's origin at the label's top left, already narrowed by
    // `widthScale`.
    void draw(QPainter& painter) const;
    // The i-th line shown.
    QTextLine lineAt(size_t i) const;
};

class CaptionFonts;

// The size an attempt sets a caption at: the size in points and the width of its letters
// against their designed width. Of two sizes, the smaller is the one in smaller points or, at
// the same points, in narrower letters.
struct CaptionSize {
    qreal points = 0;
    qreal widthScale = 1;

    bool operator<(const CaptionSize& other) const {
        return points < other.points || (points == other.points && widthScale < other.widthScale);
    }
};

// Sets a caption inside its label, in the room that the label leaves for it: inside a box's
// border and padding, clear of the lines that cross the label. A centred caption stands in the
// middle of that room both ways, by its ink; a left-aligned one at its top left. The caption is
// set through a list of attempts: whole words at the designed size, then at smaller and smaller
// sizes down to the floor. Only then is a word too long for the room broken between two
// letters, with a hyphen where the script uses one, at the designed size and smaller; and only
// a caption too long even so is set at the floor with narrower and narrower letters. The first
// attempt that holds the whole caption is taken; when none does, the last, with its last line
// ending in an ellipsis.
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

    // A setter for a label of the drawing; an element without a font sets no caption. The room
    // is in twips from the label's top left; an empty one stands for the label's inside, within
    // its border and padding. A drawing's setters may share `fonts`, which must outlive them.
    explicit CaptionSetter(CanvasElementDesign label, QRectF room = {},
                           CaptionFonts* fonts = nullptr);

private:
    // One try at setting a caption: its lines from the top of the room, as many as fit wholly
    // in its height, and whether they hold the whole text with none wider than the room.
    struct LineSetting {
        std::unique_ptr<QTextLayout> layout;
        std::vector<bool> hyphens; // one per line shown
        bool whole = false;
    };

public:
    // A caption as the attempts set it, of those within a bound when one is given: by the
    // first that holds it whole or, when none does, by the last. Kept so that setting the
    // caption at a size within that bound does not lay out again what is known.
    class Held {
    public:
        // The size the caption asks of its group: that of the first attempt that holds it
        // whole, or, when that is not below the bound, at most the bound; nothing when no
        // attempt within the bound holds it.
        std::optional<CaptionSize> size() const { return m_size; }

    private:
        friend class CaptionSetter;
        QString m_text;
        std::optional<CaptionSize> m_within;
        size_t m_attempt = 0; // the attempt that set `m_setting`
        LineSetting m_setting;
        std::optional<CaptionSize> m_size;
    };

    // The caption set by the first attempt that holds it whole, of those at most `within`: a
    // group whose size is already bounded by its other captions asks only for the sizes within
    // that bound, and for the larger ones only to learn whether the caption lowers it.
    Held hold(const QString& caption, std::optional<CaptionSize> within = {}) const;

    // The size of the first attempt that holds the caption whole, if any does.
    std::optional<CaptionSize> holdingSize(const QString& caption) const;

    // The caption set by the first attempt that holds it whole, of those at most `atMost`:
    // labels that are set alike take the size at which the hardest of their captions is held.
    CaptionLayout set(const QString& caption, std::optional<CaptionSize> atMost = {}) const;
    // The same for a caption already held within a bound no smaller than `atMost`: its own
    // layout when `atMost` does not exclude it, else the attempts after the held one.
    CaptionLayout set(Held held, std::optional<CaptionSize> atMost = {}) const;

    // What a caption with nothing to show is set as.
    static CaptionLayout nothing();

    // The room inside a label's border and padding, in twips from its top left.
    static QRectF innerRoom(const CanvasElementDesign& label);

    // The font that a label's caption is laid out in, sized in twips.
    static QFont font(const FontSpec& designed);
    // The same font at another size, in points.
    static QFont font(const FontSpec& designed, qreal points);

    // The caption as it is laid out, as a text box shows it: control characters and line and
    // paragraph separators count as blanks, so they cannot break a line or hide text; format
    // characters (soft hyphens, direction marks, joiners) keep their meaning.
    static QString layoutText(const QString& caption);

private:
    friend class CaptionFonts;

    // Where an attempt may break a line.
    enum class Breaks {
        // Where the script allows a line break: between words, and between the characters of
        // scripts written without blanks.
        BetweenWords,
        // Also between two letters of a word wider than the room, with a hyphen in scripts that
        // use one.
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

    LineSetting setLines(const QString& text, const Attempt& attempt) const;
    // Tries the attempts from the `from`-th on, of those at most `atMost`, until one holds the
    // caption whole; the last is always tried. Returns the index of the attempt that set
    // `setting`.
    size_t search(const QString& text, size_t from, std::optional<CaptionSize> atMost,
                  LineSetting& setting) const;
    // The caption as the `index`-th attempt set it, cut short if it is not whole, and placed.
    CaptionLayout finish(const QString& text, size_t index, LineSetting setting) const;
    // Places the lines set in the room, by the label's alignment.
    void place(CaptionLayout& set) const;

    const std::vector<Attempt>& attempts() const { return *m_attempts; }

    CanvasElementDesign m_label;
    QRectF m_room;
    CaptionFonts* m_fonts = nullptr;
    std::shared_ptr<const std::vector<Attempt>> m_attempts;
};

// The fonts a drawing's captions are set in and the lists of attempts they are set by, each
// made once: the captions in one face and size share one font, and with it Qt's look-up of the
// font's engine; the labels designed at one size share their attempts.
class CaptionFonts {
public:
    // A font with the measures that every attempt at its size asks for.
    struct Made {
        FontSpec designed;
        qreal points = 0;
        QFont font;
        qreal lineSpacing = 0;
        qreal hyphenWidth = 0;
    };

    // The font of CaptionSetter::font(designed, points).
    const QFont& font(const FontSpec& designed, qreal points);
    // The same with its measures.
    const Made& made(const FontSpec& designed, qreal points);
    // That font and its measures, made anew.
    static Made make(const FontSpec& designed, qreal points);
    // The attempts for a caption designed at `designed` points.
    std::shared_ptr<const std::vector<CaptionSetter::Attempt>> attempts(qreal designed);

private:
    std::vector<Made> m_made;
    std::vector<std::pair<qreal, std::shared_ptr<const std::vector<CaptionSetter::Attempt>>>>
        m_attempts;
};

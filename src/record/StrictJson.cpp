// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "record/StrictJson.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>

#include <cctype>
#include <cmath>
#include <optional>

namespace StrictJson {
namespace {

// Deeper than any answers file, and shallow enough that no stack runs out.
constexpr int deepest = 64;

// Reads the bytes once from front to back by recursive descent: document() starts value(), which
// picks a reader by the first character, and object() and array() call value() again for what they
// hold. All readers share the position m_at and leave it just past what they have read. The first
// failure is recorded by fail() and travels up as an empty optional or false, so nothing is read
// after it.
class Parser {
    // The problems are told to the user in the windows, in the user's language.
    Q_DECLARE_TR_FUNCTIONS(StrictJson)

public:
    explicit Parser(const QByteArray& bytes, qsizetype start)
        : m_bytes(bytes)
        , m_at(start) {}

    // Only the members of an outermost object are handed out; a lone number or an array that
    // parses gives no problem, no members and object false.
    StrictJson::Result document() {
        StrictJson::Result result;
        skipBlanks();
        // Taken from the first character, so it is true even for an object that turns out broken;
        // the problem has to be looked at first.
        result.object = peek() == '{';
        const std::optional<QJsonValue> top = value(0, &result.members);
        if (top) {
            skipBlanks();
            if (m_at < m_bytes.size())
                fail(tr("more follows after the end of the value"));
        }
        result.problem = m_problem;
        result.offset = m_problemAt;
        // Members read before the failure are dropped, so a caller never gets half an object.
        if (!m_problem.isEmpty())
            result.members.clear();
        return result;
    }

private:
    // The cast keeps bytes from 0x80 up positive; as a signed char, 0xff would equal the -1 that
    // stands for the end.
    int peek() const { return m_at < m_bytes.size() ? uchar(m_bytes.at(m_at)) : -1; }

    // Keeps the first problem only. The nullopt it returns converts to any optional, so a reader
    // can report and leave in one statement. Without a place given, the problem is at the current
    // byte.
    std::nullopt_t fail(const QString& problem, qsizetype at = -1) {
        if (m_problem.isEmpty()) {
            m_problem = problem;
            m_problemAt = at < 0 ? m_at : at;
        }
        return std::nullopt;
    }

    void skipBlanks() {
        while (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')
            ++m_at;
    }

    // The depth counts the containers around this value. The members list is passed on to an
    // object only, and only document() gives one, so nested objects do not add to it.
    std::optional<QJsonValue> value(int depth, QList<StrictJson::Member>* members) {
        skipBlanks();
        switch (peek()) {
        case -1:
            return fail(tr("the text ends where a value should be"));
        case '{':
            return object(depth + 1, members);
        case '[':
            return array(depth + 1);
        case '"':
            if (std::optional<QString> text = string())
                return QJsonValue(*text);
            return std::nullopt;
        case 't':
            return word("true", QJsonValue(true));
        case 'f':
            return word("false", QJsonValue(false));
        case 'n':
            return word("null", QJsonValue(QJsonValue::Null));
        default:
            if (peek() == '-' || (peek() >= '0' && peek() <= '9'))
                return number();
            return fail(tr("a character stands where JSON allows none"));
        }
    }

    std::optional<QJsonValue> word(const char* text, const QJsonValue& meaning) {
        const QByteArray expected(text);
        // The position has not moved yet, so "trux" is reported at its "t". Near the end mid()
        // gives fewer bytes, which compare unequal.
        if (m_bytes.mid(m_at, expected.size()) != expected)
            return fail(tr("a character stands where JSON allows none"));
        m_at += expected.size();
        return meaning;
    }

    std::optional<QJsonValue> object(int depth, QList<StrictJson::Member>* members) {
        // The outermost container has depth 1, so 64 levels pass and the 65th is refused at its
        // opening brace, before the recursion goes on.
        if (depth > deepest)
            return fail(tr("values are nested more than %1 deep").arg(deepest));
        ++m_at;
        QJsonObject object;
        skipBlanks();
        if (peek() == '}') {
            ++m_at;
            return QJsonValue(object);
        }
        for (;;) {
            skipBlanks();
            // After a comma the loop comes back here, so the trailing comma in {"a":1,} is refused
            // at the closing brace.
            if (peek() != '"')
                return fail(tr("a key in quotes should stand here"));
            const std::optional<QString> key = string();
            if (!key)
                return std::nullopt;
            skipBlanks();
            if (peek() != ':')
                return fail(tr("a colon should follow the key"));
            ++m_at;
            const std::optional<QJsonValue> member = value(depth, nullptr);
            if (!member)
                return std::nullopt;
            if (members)
                members->append({*key, *member});
            // Inserting replaces an equal key, so for {"a":1,"a":2} the object holds only 2 while
            // the members list holds both.
            object.insert(*key, *member);
            skipBlanks();
            if (peek() == ',') {
                ++m_at;
                continue;
            }
            if (peek() == '}') {
                ++m_at;
                return QJsonValue(object);
            }
            return fail(tr("a comma or a closing brace should stand here"));
        }
    }

    std::optional<QJsonValue> array(int depth) {
        if (depth > deepest)
            return fail(tr("values are nested more than %1 deep").arg(deepest));
        ++m_at;
        QJsonArray array;
        skipBlanks();
        if (peek() == ']') {
            ++m_at;
            return QJsonValue(array);
        }
        for (;;) {
            // A closing bracket right after a comma, as in [1,], is refused by value(), since no
            // value starts with one.
            const std::optional<QJsonValue> element = value(depth, nullptr);
            if (!element)
                return std::nullopt;
            array.append(*element);
            skipBlanks();
            if (peek() == ',') {
                ++m_at;
                continue;
            }
            if (peek() == ']') {
                ++m_at;
                return QJsonValue(array);
            }
            return fail(tr("a comma or a closing bracket should stand here"));
        }
    }

    std::optional<QJsonValue> number() {
        const qsizetype start = m_at;
        // Moves past a run of digits and tells whether there was at least one; "-", "1." and "1e"
        // fail through it.
        const auto digits = [this] {
            const qsizetype first = m_at;
            while (peek() >= '0' && peek() <= '9')
                ++m_at;
            return m_at > first;
        };
        if (peek() == '-')
            ++m_at;
        // A leading zero stands alone: of "012" only the 0 is read, and the caller then refuses
        // the 1 that follows.
        if (peek() == '0')
            ++m_at;
        else if (!digits())
            return fail(tr("a number is not written as JSON writes numbers"), start);
        if (peek() == '.') {
            ++m_at;
            if (!digits())
                return fail(tr("a number is not written as JSON writes numbers"), start);
        }
        if (peek() == 'e' || peek() == 'E') {
            ++m_at;
            if (peek() == '+' || peek() == '-')
                ++m_at;
            if (!digits())
                return fail(tr("a number is not written as JSON writes numbers"), start);
        }
        bool ok = false;
        const double number = m_bytes.mid(start, m_at - start).toDouble(&ok);
        if (!ok || !std::isfinite(number))
            return fail(tr("a number is too large"), start);
        return QJsonValue(number);
    }

    // Four hexadecimal digits of a \u escape.
    std::optional<char16_t> hexUnit() {
        // mid() would quietly give fewer than four digits at the end of the text.
        if (m_at + 4 > m_bytes.size())
            return std::nullopt;
        bool ok = false;
        const QByteArray digits = m_bytes.mid(m_at, 4);
        // toUInt() in base 16 would also take a sign or a "0x" prefix, so each character is
        // checked first.
        for (const char c : digits) {
            if (!std::isxdigit(uchar(c)))
                return std::nullopt;
        }
        const uint unit = digits.toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        m_at += 4;
        return char16_t(unit);
    }

    // Called with the position on the backslash, where every problem of the escape is reported. If
    // the text ends after it, c is -1 and the default case refuses it.
    bool escape(QString& text) {
        const qsizetype start = m_at;
        ++m_at;
        const int c = peek();
        ++m_at;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            text += QChar(c);
            return true;
        case 'b':
            text += u'\b';
            return true;
        case 'f':
            text += u'\f';
            return true;
        case 'n':
            text += u'\n';
            return true;
        case 'r':
            text += u'\r';
            return true;
        case 't':
            text += u'\t';
            return true;
        case 'u':
            break;
        default:
            fail(tr("a backslash starts no escape that JSON knows"), start);
            return false;
        }
        const std::optional<char16_t> unit = hexUnit();
        if (!unit) {
            fail(tr("a \\u escape does not have four hexadecimal digits"), start);
            return false;
        }
        // A low surrogate is valid only as the second half of a pair, which the branch below reads
        // itself.
        if (QChar::isLowSurrogate(*unit)) {
            fail(tr("a \\u escape holds only half of a character"), start);
            return false;
        }
        if (QChar::isHighSurrogate(*unit)) {
            std::optional<char16_t> low;
            if (m_bytes.mid(m_at, 2) == "\\u") {
                m_at += 2;
                low = hexUnit();
            }
            if (!low || !QChar::isLowSurrogate(*low)) {
                fail(tr("a \\u escape holds only half of a character"), start);
                return false;
            }
            text += QChar(*unit);
            text += QChar(*low);
            return true;
        }
        text += QChar(*unit);
        return true;
    }

    // One character of UTF-8, in its shortest form, neither a surrogate nor past U+10FFFF.
    bool utf8(QString& text) {
        const qsizetype start = m_at;
        const uchar lead = uchar(m_bytes.at(m_at));
        int length = 0;
        char32_t point = 0;
        // 0x80 to 0xbf only continue a character, 0xc0 and 0xc1 could only begin an overlong form,
        // and leads past 0xf4 would exceed U+10FFFF.
        if (lead >= 0xc2 && lead <= 0xdf) {
            length = 2;
            point = lead & 0x1f;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            length = 3;
            point = lead & 0x0f;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            length = 4;
            point = lead & 0x07;
        } else {
            fail(tr("the bytes are not valid UTF-8"), start);
            return false;
        }
        for (int i = 1; i < length; ++i) {
            // Past the end this is -1, whose top two bits are both set, so the test below refuses
            // a character that is cut off.
            const int next = start + i < m_bytes.size() ? uchar(m_bytes.at(start + i)) : -1;
            if ((next & 0xc0) != 0x80) {
                fail(tr("the bytes are not valid UTF-8"), start);
                return false;
            }
            // Each further byte adds six bits: e2 82 ac goes from 0x2 to 0x82 to 0x20ac.
            point = (point << 6) | char32_t(next & 0x3f);
        }
        const char32_t shortest = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0x80;
        // The lead alone does not rule these out: e0 80 80 is overlong, ed a0 80 gives the
        // surrogate U+D800, and f4 90 80 80 gives 0x110000.
        if (point < shortest || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) {
            fail(tr("the bytes are not valid UTF-8"), start);
            return false;
        }
        text += QChar::fromUcs4(point);
        m_at += length;
        return true;
    }

    // Called with the position on the opening quote. A text that never ends is reported there, not
    // at the end of the file.
    std::optional<QString> string() {
        const qsizetype start = m_at;
        ++m_at;
        QString text;
        for (;;) {
            const int c = peek();
            // Has to come before the control character test, because -1 is below 0x20 as well.
            if (c < 0)
                return fail(tr("a text in quotes does not end"), start);
            if (c == '"') {
                ++m_at;
                return text;
            }
            if (c < 0x20) {
                // Four hexadecimal digits, filled with zeros: a tab gives 0009.
                const QString code = QStringLiteral("%1").arg(c, 4, 16, QLatin1Char('0')).toUpper();
                return fail(tr("a control character (U+%1) stands unescaped in a text").arg(code));
            }
            if (c == '\\') {
                if (!escape(text))
                    return std::nullopt;
            } else if (c < 0x80) {
                text += QChar(c);
                ++m_at;
            } else if (!utf8(text)) {
                return std::nullopt;
            }
        }
    }

    // A reference, so the bytes have to outlive the parser; parse() uses it within a single
    // expression.
    const QByteArray& m_bytes;
    qsizetype m_at;
    QString m_problem;
    // Means something only while m_problem is not empty.
    qsizetype m_problemAt = 0;
};

} // namespace

// The parser starts behind the mark but counts from the first byte, so a problem right after a
// mark has offset 3.
Result parse(const QByteArray& bytes) {
    const bool byteOrderMark = bytes.startsWith("\xef\xbb\xbf");
    return Parser(bytes, byteOrderMark ? 3 : 0).document();
}

} // namespace StrictJson

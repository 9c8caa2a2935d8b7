// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

// A model-checked random walk through the whole program, as a user meets it.
//
// Each sequence starts the program afresh (the splash screen alone, the record empty) and
// drives the real windows with random user actions: typing (non-ASCII included), clearing,
// pasting through the clipboard, picking counts with the mouse or the keyboard, every button,
// Enter, Tab, title-bar closes, and Yes or No to every question. The same action goes to a
// reference model (tests/support/ReferenceModel), and after every step the program must agree
// with it: which windows are loaded and shown, where each window's focus is, what every box,
// count list and the record hold, what the diagram draws, which message boxes came, and that
// some window is on screen for as long as the program runs.
//
// Runs are seeded and reproducible: sequence i of a run uses the seed TESSALINE_WALK_SEED + i.
// A failing sequence is shrunk by deleting steps and replaying it, and the shortest failing
// sequence is printed with its seed. To run as many sequences as wanted:
//
//   TESSALINE_WALK_SEED=12345 TESSALINE_WALK_SEQUENCES=100000 TESSALINE_WALK_STEPS=60
//   QT_QPA_PLATFORM=offscreen build/tests/tst_randomwalk
//
// (all on one line). The sequences run in rows of a few seconds each, and the test sets Qt
// Test's limit for one test function to fit the walk (see the constructor).
//
// TESSALINE_WALK_SEED=random picks a seed from the clock and prints it. Without the variables
// the walk runs a fixed set of 900 sequences of up to 40 steps, in about a minute; CTest runs
// a second set from another seed beside it (tests/randomwalk.cmake).

#include "support/PlatformNotices.h"
#include "support/ReferenceModel.h"
#include "support/TestSupport.h"
#include "support/UserInput.h"

#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramWindow.h"
#include "record/TemplateRecord.h"
#include "shell/TextBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <random>

namespace {

constexpr quint64 defaultSeed = 20240611;
constexpr int defaultSteps = 40;
// A few seconds of walking per row on a developer's machine.
constexpr int stepsPerRow = 10000;
// Qt Test's own limit for one test function, in milliseconds.
constexpr qint64 qtTestDefaultLimit = 5 * 60 * 1000;
#ifdef __SANITIZE_ADDRESS__
// Under the sanitizers every step costs several times as much; fewer sequences still cover
// every window and action.
constexpr int defaultSequences = 150;
#else
constexpr int defaultSequences = 900;
#endif

enum class Kind {
    SplashKey,      // a key that types a character on the splash screen
    SplashOtherKey, // a key that types none
    SplashClick,
    Click,       // a button
    Enter,       // in the window's focused element
    Escape,      // in the window's focused element
    Tab,         // forward or back (value 1 / 0)
    Close,       // the title-bar close box: from the program (value 0) or the window system
    Type,        // click into a box, End, type one key per character
    TypeFocused, // End and type in the box that holds the focus
    Paste,       // clipboard, click into a box, End, Ctrl+V
    Replace,     // click into a box, Ctrl+A, then Backspace (empty text) or type over it
    Pick,        // a mouse pick of item `value` in the count list
    ListKey,     // a key in the focused count list
};

struct Action {
    Kind kind = Kind::Click;
    WindowName window = WindowName::frmSplash2;
    QString element{};
    QString text{};
    int value = 0;
    MessageAnswer answer = MessageAnswer::Yes;
};

const Qt::Key characterKeys[] = {Qt::Key_A, Qt::Key_7, Qt::Key_Space, Qt::Key_Return,
                                 Qt::Key_Escape};
const Qt::Key otherKeys[] = {Qt::Key_Left, Qt::Key_F1, Qt::Key_Shift, Qt::Key_Control,
                             Qt::Key_PageDown};
const Qt::Key listKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
const ReferenceModel::ListKey listKeyModel[] = {
    ReferenceModel::ListKey::Up, ReferenceModel::ListKey::Down, ReferenceModel::ListKey::Home,
    ReferenceModel::ListKey::End};

QString visible(const QString& text) {
    QString out;
    for (uint c : text.toUcs4()) {
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"')
            out.append(QChar(c));
        else
            out.append(QStringLiteral("\\u{%1}").arg(c, 0, 16));
    }
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString describe(const Action& a) {
    const QString w = windowObjectName(a.window);
    // Only a question has an answer: the diagram's Exit (by click or Enter) and a close.
    const bool asks = a.kind == Kind::Close || a.element == QLatin1String("cmdExit") ||
                      (a.kind == Kind::Enter && a.window == WindowName::frmDiagram);
    const QString answer = !asks                           ? QStringLiteral("none asked")
                           : a.answer == MessageAnswer::No ? QStringLiteral("No")
                                                           : QStringLiteral("Yes");
    switch (a.kind) {
    case Kind::SplashKey:
        return QStringLiteral("%1: key %2").arg(w, QTest::toString(characterKeys[a.value]));
    case Kind::SplashOtherKey:
        return QStringLiteral("%1: key %2").arg(w, QTest::toString(otherKeys[a.value]));
    case Kind::SplashClick:
        return QStringLiteral("%1: mouse click").arg(w);
    case Kind::Click:
        return QStringLiteral("%1: click %2 (answer %3)").arg(w, a.element, answer);
    case Kind::Enter:
        return QStringLiteral("%1: Enter (answer %2)").arg(w, answer);
    case Kind::Escape:
        return QStringLiteral("%1: Esc").arg(w);
    case Kind::Tab:
        return QStringLiteral("%1: %2").arg(w, a.value ? QStringLiteral("Tab")
                                                       : QStringLiteral("Shift+Tab"));
    case Kind::Close:
        return QStringLiteral("%1: %2 (answer %3)")
            .arg(w,
                 a.value ? QStringLiteral("close through the window system")
                         : QStringLiteral("QWidget::close()"),
                 answer);
    case Kind::Type:
        return QStringLiteral("%1: click %2, End, type %3").arg(w, a.element, visible(a.text));
    case Kind::TypeFocused:
        return QStringLiteral("%1: End, type %2 into the focused box").arg(w, visible(a.text));
    case Kind::Paste:
        return QStringLiteral("%1: click %2, End, paste %3").arg(w, a.element, visible(a.text));
    case Kind::Replace:
        return a.text.isEmpty()
                   ? QStringLiteral("%1: click %2, Ctrl+A, Backspace").arg(w, a.element)
                   : QStringLiteral("%1: click %2, Ctrl+A, type %3")
                         .arg(w, a.element, visible(a.text));
    case Kind::Pick:
        return QStringLiteral("%1: pick \"%2\" in %3 with the mouse")
            .arg(w)
            .arg(a.value)
            .arg(a.element);
    case Kind::ListKey:
        return QStringLiteral("%1: key %2 in %3")
            .arg(w, QTest::toString(listKeys[a.value]), a.element);
    }
    return {};
}

// Whether a user could do this now, in the state the model says the program is in.
bool applicable(const Action& a, const ReferenceModel& model) {
    if (model.ended() || !model.isVisible(a.window))
        return false;
    const bool splash = a.window == WindowName::frmSplash2;
    switch (a.kind) {
    case Kind::SplashKey:
    case Kind::SplashOtherKey:
    case Kind::SplashClick:
        return splash;
    case Kind::Click:
    case Kind::Type:
    case Kind::Paste:
    case Kind::Replace:
    case Kind::Pick:
        return model.isEnabled(a.window, a.element);
    case Kind::TypeFocused:
        return ReferenceModel::isTextBox(model.focus(a.window)) &&
               model.isEnabled(a.window, model.focus(a.window));
    case Kind::ListKey:
        return model.focus(a.window) == a.element && !a.element.isEmpty();
    case Kind::Enter:
    case Kind::Escape:
    case Kind::Tab:
        return !splash;
    case Kind::Close:
        return true;
    }
    return false;
}

QList<ReferenceModel::ExpectedBox> applyToModel(const Action& a, ReferenceModel& model) {
    switch (a.kind) {
    case Kind::SplashKey:
        return model.splashKey(true);
    case Kind::SplashOtherKey:
        return model.splashKey(false);
    case Kind::SplashClick:
        // A click leads on as a typed character does.
        return model.splashKey(true);
    case Kind::Click:
        return model.clickButton(a.window, a.element, a.answer);
    case Kind::Enter:
        return model.pressEnter(a.window, a.answer);
    case Kind::Escape:
        return {};
    case Kind::Tab:
        return model.pressTab(a.window, a.value != 0);
    case Kind::Close:
        return model.closeWindow(a.window, a.answer);
    case Kind::Type:
        return model.typeText(a.window, a.element, a.text, true);
    case Kind::TypeFocused:
        return model.typeText(a.window, model.focus(a.window), a.text, false);
    case Kind::Paste:
        return model.pasteText(a.window, a.element, a.text);
    case Kind::Replace:
        return model.replaceText(a.window, a.element, a.text);
    case Kind::Pick:
        return model.pickCount(a.window, a.value);
    case Kind::ListKey:
        return model.listKey(a.window, listKeyModel[a.value]);
    }
    return {};
}

QWidget* keyTarget(Form* form) {
    QWidget* focused = form->focusWidget();
    return focused ? focused : form;
}

void applyToProgram(const Action& a, ProgramUnderTest& program) {
    Form* form = program.forms().window(a.window);
    QVERIFY(form);
    // The user acts on the window in front.
    form->activateWindow();
    QCoreApplication::processEvents();
    QWidget* element = a.element.isEmpty() ? nullptr : form->element(a.element);
    switch (a.kind) {
    case Kind::SplashKey:
        QTest::keyClick(form, characterKeys[a.value]);
        return;
    case Kind::SplashOtherKey:
        QTest::keyClick(form, otherKeys[a.value]);
        return;
    case Kind::SplashClick:
        QTest::mouseClick(form, Qt::LeftButton);
        return;
    case Kind::Click:
        QVERIFY(element);
        QTest::mouseClick(element, Qt::LeftButton);
        return;
    case Kind::Enter:
        QTest::keyClick(keyTarget(form), Qt::Key_Return);
        return;
    case Kind::Escape:
        QTest::keyClick(keyTarget(form), Qt::Key_Escape);
        return;
    case Kind::Tab:
        QTest::keyClick(keyTarget(form), a.value ? Qt::Key_Tab : Qt::Key_Backtab);
        return;
    case Kind::Close:
        if (a.value)
            closeThroughWindowSystem(form);
        else
            form->close();
        return;
    case Kind::Type:
        QVERIFY(element);
        UserInput::typeInto(element, a.text);
        return;
    case Kind::TypeFocused:
        QTest::keyClick(keyTarget(form), Qt::Key_End);
        UserInput::typeCharacters(keyTarget(form), a.text);
        return;
    case Kind::Paste:
        QVERIFY(element);
        UserInput::pasteInto(element, a.text);
        return;
    case Kind::Replace:
        QVERIFY(element);
        QTest::mouseClick(element, Qt::LeftButton);
        QTest::keyClick(element, Qt::Key_A, Qt::ControlModifier);
        if (a.text.isEmpty())
            QTest::keyClick(element, Qt::Key_Backspace);
        else
            UserInput::typeCharacters(element, a.text);
        return;
    case Kind::Pick: {
        auto* combo = qobject_cast<QComboBox*>(element);
        QVERIFY(combo);
        UserInput::pickItem(combo, a.value - 1);
        return;
    }
    case Kind::ListKey:
        QVERIFY(element);
        QTest::keyClick(element, listKeys[a.value]);
        return;
    }
}

// Random texts, from the characters that make input hard: several scripts, combining marks,
// right-to-left text, wide characters, emoji (surrogate pairs and joined sequences), blanks
// and markup. Pastes may also carry tabs and line breaks.
QString randomText(std::mt19937_64& rng, int maxCharacters, bool paste) {
    static const QStringList pieces = {
        QStringLiteral("Sensor"),
        QStringLiteral("Pump"),
        QStringLiteral("a"),
        QStringLiteral("Z"),
        QStringLiteral("42"),
        QStringLiteral(" "),
        QStringLiteral("   "),
        QStringLiteral("\u00e9t\u00e9"),
        QStringLiteral("Stra\u00dfe"),
        QStringLiteral("e\u0301"),
        QStringLiteral("\u05e9\u05dc\u05d5\u05dd"),
        QStringLiteral("\u0645\u0631\u062d\u0628\u0627"),
        QStringLiteral("\u6f22\u5b57"),
        QStringLiteral("\uff34\uff45\uff53\uff54"),
        QStringLiteral("\U0001F600"),
        QStringLiteral("\U0001F469\u200D\U0001F4BB"),
        QStringLiteral("&"),
        QStringLiteral("&amp;"),
        QStringLiteral("<b>x</b>"),
        QStringLiteral("<img src=x>"),
    };
    static const QStringList controls = {QStringLiteral("\t"), QStringLiteral("\n"),
                                         QStringLiteral("\r\n")};
    std::uniform_int_distribution<int> lengthDist(1, maxCharacters);
    const int target = lengthDist(rng);
    QString text;
    while (ReferenceModel::codePoints(text) < target) {
        if (paste && rng() % 8 == 0)
            text += controls[rng() % controls.size()];
        else
            text += pieces[rng() % pieces.size()];
    }
    return text;
}

template <class T> const T& choose(std::mt19937_64& rng, const QList<T>& items) {
    return items[qsizetype(rng() % items.size())];
}

MessageAnswer randomAnswer(std::mt19937_64& rng) {
    return rng() % 2 ? MessageAnswer::Yes : MessageAnswer::No;
}

// The next action, drawn from what a user can do now. The weights lean towards filling the
// open boxes and moving on, so most sequences reach the diagram and come back.
Action generate(const ReferenceModel& model, std::mt19937_64& rng) {
    const QList<WindowName> shown = model.visibleWindows();
    QList<WindowName> weighted;
    for (WindowName w : shown) {
        const int weight =
            (w == WindowName::frmHelp1 || w == WindowName::frmHelp2 || w == WindowName::frmHelp3)
                ? 1
                : 5;
        for (int i = 0; i < weight; ++i)
            weighted.append(w);
    }
    Action a;
    a.window = choose(rng, weighted);
    a.answer = randomAnswer(rng);
    a.value = int(rng() % 2);
    const int roll = int(rng() % 100);

    if (a.window == WindowName::frmSplash2) {
        if (roll < 70) {
            a.kind = Kind::SplashKey;
            a.value = int(rng() % std::size(characterKeys));
        } else if (roll < 85) {
            a.kind = Kind::SplashOtherKey;
            a.value = int(rng() % std::size(otherKeys));
        } else if (roll < 97) {
            a.kind = Kind::SplashClick;
        } else {
            a.kind = Kind::Close;
        }
        return a;
    }

    const QStringList buttons = ReferenceModel::buttons(a.window);
    QStringList openBoxes, emptyBoxes;
    for (const QString& box : ReferenceModel::textBoxes(a.window)) {
        if (model.isEnabled(a.window, box)) {
            openBoxes.append(box);
            if (model.boxText(a.window, box).isEmpty())
                emptyBoxes.append(box);
        }
    }
    const QString list = ReferenceModel::countList(a.window);
    const bool noCount = !list.isEmpty() && model.entityPage(a.window).count == 0;

    if (!openBoxes.isEmpty() || !list.isEmpty()) {
        // A data-entry page.
        const QString forward = a.window == WindowName::frmQA3 ? QStringLiteral("cmdSubmit")
                                                               : QStringLiteral("cmdNext");
        // Most steps move the page on, as a user filling it in would; the rest are drawn
        // from everything a user can do there.
        if (rng() % 100 < 55) {
            if (noCount) {
                a.kind = Kind::Pick;
                a.element = list;
                a.value = 1 + int(rng() % 6);
            } else if (!emptyBoxes.isEmpty()) {
                a.kind = Kind::Type;
                a.element = emptyBoxes.first();
                a.text = randomText(rng, ReferenceModel::maxCharacters(a.element) / 2, false);
            } else {
                a.kind = rng() % 3 ? Kind::Click : Kind::Enter;
                a.element = a.kind == Kind::Click ? forward : QString();
            }
            return a;
        }
        if (!list.isEmpty() && (roll < 10 || (noCount && roll < 40))) {
            a.kind = Kind::Pick;
            a.element = list;
            a.value = 1 + int(rng() % 6);
        } else if (!list.isEmpty() && roll < 14 && model.focus(a.window) == list) {
            a.kind = Kind::ListKey;
            a.element = list;
            a.value = int(rng() % std::size(listKeys));
        } else if (!emptyBoxes.isEmpty() && roll < 44) {
            a.kind = Kind::Type;
            a.element = choose(rng, emptyBoxes);
            a.text = randomText(rng, ReferenceModel::maxCharacters(a.element) / 2, false);
        } else if (!openBoxes.isEmpty() && roll < 50) {
            a.kind = Kind::Type;
            a.element = choose(rng, openBoxes);
            a.text = randomText(rng, 12, false);
        } else if (!openBoxes.isEmpty() && roll < 54 &&
                   ReferenceModel::isTextBox(model.focus(a.window))) {
            a.kind = Kind::TypeFocused;
            a.text = randomText(rng, 8, false);
        } else if (!openBoxes.isEmpty() && roll < 59) {
            a.kind = Kind::Paste;
            a.element = choose(rng, openBoxes);
            a.text = randomText(rng, rng() % 4 == 0 ? 90 : 15, true);
        } else if (!openBoxes.isEmpty() && roll < 62) {
            a.kind = Kind::Replace;
            a.element = choose(rng, openBoxes);
            a.text = rng() % 2 ? QString() : randomText(rng, 30, false);
        } else if (roll < 77) {
            a.kind = Kind::Click;
            a.element = forward;
        } else if (roll < 85) {
            a.kind = Kind::Enter;
        } else if (roll < 91) {
            a.kind = Kind::Click;
            a.element = choose(rng, buttons);
        } else if (roll < 96) {
            a.kind = Kind::Tab;
            a.value = int(rng() % 3 != 0);
        } else if (roll < 98) {
            a.kind = Kind::Escape;
        } else {
            a.kind = Kind::Close;
        }
        return a;
    }

    if (a.window == WindowName::frmDiagram) {
        if (roll < 30) {
            a.kind = Kind::Click;
            a.element = QStringLiteral("cmdBack");
        } else if (roll < 45) {
            a.kind = Kind::Click;
            a.element = QStringLiteral("cmdExit");
        } else if (roll < 55) {
            a.kind = Kind::Click;
            a.element = QStringLiteral("cmdPrint");
        } else if (roll < 70) {
            a.kind = Kind::Enter;
        } else if (roll < 85) {
            a.kind = Kind::Tab;
            a.value = int(rng() % 3 != 0);
        } else if (roll < 88) {
            a.kind = Kind::Escape;
        } else {
            a.kind = Kind::Close;
        }
        return a;
    }

    // A help window.
    if (roll < 45) {
        a.kind = Kind::Click;
        a.element = QStringLiteral("cmdClose");
    } else if (roll < 65) {
        a.kind = Kind::Enter;
    } else if (roll < 85) {
        a.kind = Kind::Close;
    } else {
        a.kind = Kind::Tab;
        a.value = int(rng() % 2);
    }
    return a;
}

// A box's buttons and icon, for a report.
QString kindOf(MessageButtons buttons, MessageIcon icon) {
    return QLatin1String(buttons == MessageButtons::YesNo ? "Yes/No" : "OK") + u' ' +
           QLatin1String(icon == MessageIcon::Question ? "question" : "information");
}

QString boxesText(const QList<MessageBoxRequest>& boxes) {
    QStringList parts;
    for (const MessageBoxRequest& b : boxes)
        parts.append(
            QStringLiteral("[%1 | %2 | %3]").arg(b.prompt, kindOf(b.buttons, b.icon), b.title));
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QLatin1Char(' '));
}

QString expectedText(const QList<ReferenceModel::ExpectedBox>& boxes) {
    QStringList parts;
    for (const auto& b : boxes)
        parts.append(QStringLiteral("[%1 | %2 | %3]")
                         .arg(b.prompt.isEmpty() ? QStringLiteral("(any)") : b.prompt)
                         .arg(kindOf(b.buttons, b.icon))
                         .arg(b.title));
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(QLatin1Char(' '));
}

QString stateName(bool loaded, bool shown) {
    return !loaded ? QStringLiteral("not loaded")
                   : (shown ? QStringLiteral("visible") : QStringLiteral("hidden"));
}

// The diagram draws exactly the slots the model shows, with the model's captions; the
// other slot elements stay hidden.
QStringList compareDiagram(Form& form, const ReferenceModel::Diagram& expected) {
    QStringList faults;
    auto* diagram = qobject_cast<DiagramWindow*>(&form);
    if (!diagram)
        return {QStringLiteral("frmDiagram is not the diagram window")};
    const DiagramCanvasModel& canvas = diagram->canvas().model();
    auto caption = [&](const QString& element, const QString& wanted) {
        if (!canvas.isVisible(element) || canvas.caption(element) != wanted)
            faults.append(QStringLiteral("diagram %1 %2 %3, expected %4")
                              .arg(element,
                                   canvas.isVisible(element) ? QStringLiteral("shows")
                                                             : QStringLiteral("hides"),
                                   visible(canvas.caption(element)), visible(wanted)));
    };
    caption(QStringLiteral("lblUserInterface"), expected.interfaceName);
    caption(QStringLiteral("lblSystemName"), expected.systemName);
    caption(QStringLiteral("lblMaint"), expected.maintName);
    const struct {
        QString box, flow, segment;
        const QList<ReferenceModel::DiagramSlot>& shown;
    } sides[] = {
        {QStringLiteral("lblInput"), QStringLiteral("lblInputDataFlow"), QStringLiteral("L"),
         expected.input},
        {QStringLiteral("lblOutput"), QStringLiteral("lblOutputDataFlow"),
         QStringLiteral("LineOut"), expected.output},
    };
    for (const auto& side : sides) {
        for (int slot = 1; slot <= 6; ++slot) {
            const QString n = QString::number(slot);
            const ReferenceModel::DiagramSlot* shown = nullptr;
            for (const auto& s : side.shown) {
                if (s.slot == slot)
                    shown = &s;
            }
            const QLatin1String letters = slot == 3 ? QLatin1String("abc") : QLatin1String("abcde");
            QStringList elements{side.box + n, side.flow + n};
            for (QChar letter : letters)
                elements.append(side.segment + n + letter);
            if (shown) {
                caption(side.box + n, shown->entity);
                caption(side.flow + n, shown->dataFlow);
                for (const QString& e : elements.mid(2)) {
                    if (!canvas.isVisible(e))
                        faults.append(QStringLiteral("diagram %1 hidden, expected shown").arg(e));
                }
            } else {
                for (const QString& e : std::as_const(elements)) {
                    if (canvas.isVisible(e))
                        faults.append(QStringLiteral("diagram %1 shown, expected hidden").arg(e));
                }
            }
        }
    }
    return faults;
}

// Every difference between program and model, or nothing when they agree.
QStringList compare(ProgramUnderTest& program, const ReferenceModel& model,
                    const QList<ReferenceModel::ExpectedBox>& expectedBoxes) {
    QStringList faults;
    WindowLayer& forms = program.forms();

    // Message boxes of this step.
    const QList<MessageBoxRequest>& boxes = program.messageBoxes();
    bool boxesMatch = boxes.size() == expectedBoxes.size();
    for (qsizetype i = 0; boxesMatch && i < boxes.size(); ++i) {
        const auto& e = expectedBoxes[i];
        boxesMatch =
            (e.prompt.isEmpty() ? !boxes[i].prompt.isEmpty() : boxes[i].prompt == e.prompt) &&
            boxes[i].buttons == e.buttons && boxes[i].icon == e.icon && boxes[i].title == e.title;
    }
    if (!boxesMatch)
        faults.append(QStringLiteral("message boxes: %1, expected %2")
                          .arg(boxesText(boxes), expectedText(expectedBoxes)));

    // The end of the program, and some window on screen until then.
    if (program.ended() != model.ended())
        faults.append(
            QStringLiteral("program %1, expected it %2")
                .arg(program.ended() ? QStringLiteral("ended") : QStringLiteral("runs"),
                     model.ended() ? QStringLiteral("to end") : QStringLiteral("to run")));
    bool anyVisible = false;
    for (WindowName w : allWindows)
        anyVisible = anyVisible || forms.isVisible(w);
    if (!(program.ended() || anyVisible))
        faults.append(QStringLiteral("the program runs with no window shown"));

    // Windows.
    int liveForms = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<Form*>(w))
            ++liveForms;
    }
    int modelLoaded = 0;
    for (WindowName w : allWindows) {
        const bool loaded = forms.isLoaded(w), shown = forms.isVisible(w);
        modelLoaded += model.isLoaded(w) ? 1 : 0;
        if (!(loaded == model.isLoaded(w) && shown == model.isVisible(w)))
            faults.append(QStringLiteral("%1 is %2, expected %3")
                              .arg(windowObjectName(w), stateName(loaded, shown),
                                   stateName(model.isLoaded(w), model.isVisible(w))));
    }
    if (liveForms != modelLoaded)
        faults.append(
            QStringLiteral("%1 windows alive, expected %2").arg(liveForms).arg(modelLoaded));

    // The record.
    for (const auto& [name, field] : ReferenceModel::recordFields()) {
        if (TemplateRecord::current().*field != model.record().*field)
            faults.append(QStringLiteral("record %1 is %2, expected %3")
                              .arg(QLatin1String(name), visible(TemplateRecord::current().*field),
                                   visible(model.record().*field)));
    }

    // Pages, focus and the diagram of every loaded window.
    for (WindowName w : allWindows) {
        Form* form = forms.window(w);
        if (!form || !model.isLoaded(w))
            continue;
        const QString name = windowObjectName(w);
        for (const QString& boxName : ReferenceModel::textBoxes(w)) {
            auto* box = form->element<TextBox>(boxName);
            if (!box) {
                faults.append(QStringLiteral("%1 has no text box %2").arg(name, boxName));
                continue;
            }
            const bool open = model.isEnabled(w, boxName);
            if (box->text() != model.boxText(w, boxName))
                faults.append(QStringLiteral("%1.%2 holds %3, expected %4")
                                  .arg(name, boxName, visible(box->text()),
                                       visible(model.boxText(w, boxName))));
            if (w != WindowName::frmQA1) {
                const QColor colour =
                    systemColor(open ? SystemColor::WindowBackground : SystemColor::GrayText);
                if (!(box->isEnabled() == open && box->backColor() == colour))
                    faults.append(
                        QStringLiteral("%1.%2 is %3, expected %4")
                            .arg(name, boxName,
                                 box->isEnabled() ? QStringLiteral("open")
                                                  : QStringLiteral("closed"),
                                 open ? QStringLiteral("open") : QStringLiteral("closed")));
            }
        }
        if (const QString listName = ReferenceModel::countList(w); !listName.isEmpty()) {
            auto* combo = form->element<QComboBox>(listName);
            const int count = model.entityPage(w).count;
            if (!(combo && combo->currentIndex() == count - 1 &&
                  combo->currentText() == (count ? QString::number(count) : QString())))
                faults.append(
                    QStringLiteral("%1.%2 shows %3, expected %4")
                        .arg(name, listName,
                             combo ? visible(combo->currentText()) : QStringLiteral("nothing"),
                             visible(count ? QString::number(count) : QString())));
        }
        for (const QString& buttonName : ReferenceModel::buttons(w)) {
            auto* button = form->element<QPushButton>(buttonName);
            if (!(button && button->isVisible() == model.isVisible(w) && button->isEnabled()))
                faults.append(QStringLiteral("%1.%2 is not there to press").arg(name, buttonName));
        }
        if (w != WindowName::frmSplash2) {
            QWidget* focused = form->focusWidget();
            const QString actual = focused ? focused->objectName() : QString();
            if (actual != model.focus(w))
                faults.append(QStringLiteral("%1 has the focus on %2, expected %3")
                                  .arg(name, visible(actual), visible(model.focus(w))));
        }
        if (w == WindowName::frmDiagram)
            faults += compareDiagram(*form, model.diagram());
    }
    return faults;
}

struct Outcome {
    bool failed = false;
    int step = 0; // 1-based step that failed; 0 for the start
    QStringList faults;
};

// Runs one sequence. `next` hands out the actions; it sees the model, so it only hands out
// what a user could do now. Every performed action is appended to `performed`.
Outcome run(const std::function<std::optional<Action>(const ReferenceModel&)>& next,
            QList<Action>& performed) {
    resetTemplateRecord();
    Outcome outcome;
    ReferenceModel model;
    {
        ProgramUnderTest program;
        program.forms().show(WindowName::frmSplash2);
        ProgramUnderTest::settle();
        outcome.faults = compare(program, model, {});
        while (outcome.faults.isEmpty() && !model.ended()) {
            const std::optional<Action> action = next(model);
            if (!action)
                break;
            performed.append(*action);
            const QList<ReferenceModel::ExpectedBox> expected = applyToModel(*action, model);
            for (const auto& box : expected)
                program.answerNext(box.buttons == MessageButtons::YesNo ? action->answer
                                                                        : MessageAnswer::Ok);
            program.clearMessageBoxes();
            applyToProgram(*action, program);
            ProgramUnderTest::settle();
            outcome.faults = compare(program, model, expected);
        }
    }
    outcome.failed = !outcome.faults.isEmpty();
    outcome.step = int(performed.size());
    ProgramUnderTest::settle();
    resetTemplateRecord();
    return outcome;
}

Outcome replay(const QList<Action>& actions, QList<Action>& performed) {
    qsizetype at = 0;
    return run(
        [&](const ReferenceModel& model) -> std::optional<Action> {
            // An action that no longer makes sense where the shorter sequence stands is skipped.
            while (at < actions.size() && !applicable(actions[at], model))
                ++at;
            if (at >= actions.size())
                return std::nullopt;
            return actions[at++];
        },
        performed);
}

// Deletes steps, in chunks from large to single steps, as long as the sequence still fails.
QList<Action> shrink(QList<Action> failing, Outcome& outcome) {
    int budget = 400;
    for (qsizetype chunk = failing.size() / 2; chunk >= 1 && budget > 0; chunk /= 2) {
        bool removed = true;
        while (removed && budget > 0) {
            removed = false;
            for (qsizetype start = 0; start + chunk <= failing.size() && budget > 0;) {
                QList<Action> candidate = failing;
                candidate.remove(start, chunk);
                QList<Action> performed;
                const Outcome attempt = replay(candidate, performed);
                --budget;
                if (attempt.failed) {
                    failing = performed;
                    outcome = attempt;
                    removed = true;
                } else {
                    start += chunk;
                }
            }
        }
    }
    // Then plainer texts: a single letter where any text will do.
    for (qsizetype i = 0; i < failing.size() && budget > 0; ++i) {
        if (failing[i].text.isEmpty() || failing[i].text == QLatin1String("a"))
            continue;
        QList<Action> candidate = failing;
        candidate[i].text = QStringLiteral("a");
        QList<Action> performed;
        const Outcome attempt = replay(candidate, performed);
        --budget;
        if (attempt.failed) {
            failing = performed;
            outcome = attempt;
        }
    }
    return failing;
}

quint64 seedFromEnvironment() {
    const QByteArray value = qgetenv("TESSALINE_WALK_SEED");
    if (value == "random") {
        const quint64 seed = quint64(QDateTime::currentMSecsSinceEpoch());
        qInfo("TESSALINE_WALK_SEED=%llu", static_cast<unsigned long long>(seed));
        return seed;
    }
    bool ok = false;
    const quint64 seed = value.toULongLong(&ok);
    return ok ? seed : defaultSeed;
}

int intFromEnvironment(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

} // namespace

class tst_RandomWalk : public QObject {
    Q_OBJECT
public:
    // Qt Test ends a test function that runs longer than QTEST_FUNCTION_TIMEOUT (five minutes
    // by default). Qt 6.4's watchdog can miss the start of a data row and keep counting from
    // an earlier one, so rows alone do not keep a long walk alive: unless the variable is set,
    // the limit is made to fit the walk, at 10 ms a step (several times what a step takes,
    // even under the sanitizers). The watchdog reads it once it starts, after this object
    // exists.
    tst_RandomWalk() {
        if (qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
            return;
        const qint64 walkSteps =
            qint64(intFromEnvironment("TESSALINE_WALK_SEQUENCES", defaultSequences)) *
            intFromEnvironment("TESSALINE_WALK_STEPS", defaultSteps);
        const qint64 limit =
            std::clamp<qint64>(walkSteps * 10, qtTestDefaultLimit, std::numeric_limits<int>::max());
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(limit));
    }

private slots:
    void initTestCase() {
        quietOffscreenNotices();
        // The walk presses Print thousands of times. It reaches no print system, so no job
        // goes out and every press takes the path of a machine without a printer.
        qputenv("CUPS_SERVER", "/nonexistent/tessaline-walk/cups.sock");
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
    }

    void cleanup() {
        QCOMPARE(liveTopLevelWindows(), 0);
        resetTemplateRecord();
    }

    // The walk is cut into rows of about the same number of steps each, so a long walk
    // reports as it goes and newer Qt Test versions time each row on its own.
    void programAgreesWithTheModelAfterEveryStep_data() {
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<int>("sequences");
        QTest::addColumn<int>("steps");
        const quint64 seed = seedFromEnvironment();
        const int sequences = intFromEnvironment("TESSALINE_WALK_SEQUENCES", defaultSequences);
        const int steps = intFromEnvironment("TESSALINE_WALK_STEPS", defaultSteps);
        const int perRow = std::max(1, stepsPerRow / steps);
        for (int first = 0; first < sequences; first += perRow) {
            const int count = std::min(perRow, sequences - first);
            QTest::addRow("sequences %d to %d", first + 1, first + count)
                << seed + quint64(first) << count << steps;
        }
    }

    void programAgreesWithTheModelAfterEveryStep() {
        QFETCH(quint64, seed);
        QFETCH(int, sequences);
        QFETCH(int, steps);
        int diagramsReached = 0;
        for (int i = 0; i < sequences; ++i) {
            const quint64 sequenceSeed = seed + quint64(i);
            std::mt19937_64 rng(sequenceSeed);
            QList<Action> performed;
            bool reachedDiagram = false;
            Outcome outcome = run(
                [&](const ReferenceModel& model) -> std::optional<Action> {
                    reachedDiagram = reachedDiagram || model.isLoaded(WindowName::frmDiagram);
                    if (performed.size() >= steps)
                        return std::nullopt;
                    return generate(model, rng);
                },
                performed);
            diagramsReached += reachedDiagram ? 1 : 0;
            if (!outcome.failed)
                continue;

            const Outcome original = outcome;
            const QList<Action> shortest = shrink(performed, outcome);
            QString report;
            report += QStringLiteral("\nRandom walk failed with seed %1 at step %2 of %3: %4\n")
                          .arg(sequenceSeed)
                          .arg(original.step)
                          .arg(performed.size())
                          .arg(original.faults.join(QStringLiteral("; ")));
            report += QStringLiteral("Rerun it: TESSALINE_WALK_SEED=%1 TESSALINE_WALK_SEQUENCES=1 "
                                     "TESSALINE_WALK_STEPS=%2 tst_randomwalk\n")
                          .arg(sequenceSeed)
                          .arg(steps);
            report += QStringLiteral("Shortest failing sequence (%1 steps), after start-up:\n")
                          .arg(shortest.size());
            for (qsizetype s = 0; s < shortest.size(); ++s)
                report += QStringLiteral("  %1. %2\n").arg(s + 1).arg(describe(shortest[s]));
            report += QStringLiteral("It fails with: %1\n")
                          .arg(outcome.faults.join(QStringLiteral("\n  ")));
            QFAIL(qPrintable(report));
        }
        qInfo("%d sequences from seed %llu, %d of them reached the diagram", sequences,
              static_cast<unsigned long long>(seed), diagramsReached);
        // A walk that never gets past the first page proves little.
        QVERIFY(sequences < 20 || diagramsReached * 4 >= sequences);
    }
};

QTEST_MAIN(tst_RandomWalk)
#include "tst_randomwalk.moc"

// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/ReferenceModel.h"

#include "shell/WindowLayer.h"

#include <utility>

namespace {

const QString fillMessage = QStringLiteral("You must fill the text box(s) !");
const QString countMessage = QStringLiteral("You must select number of entity(s) !");
const QString exitQuestion = QStringLiteral("Do you want to exit?");
// The exit question has its own title, the second one here; the fill, count and print boxes share
// the first.
const QString tessaline = QStringLiteral("Tessaline");
const QString mirovane = QStringLiteral("Mirovane");

bool isEntityPage(WindowName window) {
    return window == WindowName::frmQA2 || window == WindowName::frmQA3;
}

bool isHelp(WindowName window) {
    return window == WindowName::frmHelp1 || window == WindowName::frmHelp2 ||
           window == WindowName::frmHelp3;
}

// Any page but frmQA2 gets the output stem, so callers pass an entity page. The row number is
// appended to make a box name.
QString entityStem(WindowName page) {
    return page == WindowName::frmQA2 ? QStringLiteral("txtInputEntity")
                                      : QStringLiteral("txtOutputEntity");
}

QString flowStem(WindowName page) {
    return page == WindowName::frmQA2 ? QStringLiteral("txtInputDataFlow")
                                      : QStringLiteral("txtOutputDataFlow");
}

// The slots that a count text shows, from the top; any text but "1" to "5" shows all six.
QList<int> slotsFor(const QString& count) {
    // The slots are in rising order, and populateDiagram() pairs position j with record row j + 1:
    // for "3", row 1 lands in slot 2 and row 3 in slot 4.
    if (count == QLatin1String("1"))
        return {3};
    if (count == QLatin1String("2"))
        return {3, 4};
    if (count == QLatin1String("3"))
        return {2, 3, 4};
    if (count == QLatin1String("4"))
        return {2, 3, 4, 5};
    if (count == QLatin1String("5"))
        return {1, 2, 3, 4, 5};
    return {1, 2, 3, 4, 5, 6};
}

} // namespace

ReferenceModel::ReferenceModel() {
    // Every window needs an entry before anything asks for its state, as state() reads with at(),
    // which throws on a missing key.
    for (WindowName window : allWindows)
        m_state[window] = WindowState::NotLoaded;
    show(WindowName::frmSplash2);
}

ReferenceModel::WindowState ReferenceModel::state(WindowName window) const {
    return m_state.at(window);
}

QList<WindowName> ReferenceModel::visibleWindows() const {
    QList<WindowName> shown;
    // The result follows the order of allWindows, not the order in which the windows were opened.
    for (WindowName window : allWindows) {
        if (isVisible(window))
            shown.append(window);
    }
    return shown;
}

QString ReferenceModel::focus(WindowName window) const {
    auto it = m_focus.find(window);
    // An empty name means that no focus is recorded, as on the splash window or after unload().
    return it == m_focus.end() ? QString() : it->second;
}

const ReferenceModel::EntityPage& ReferenceModel::entityPage(WindowName page) const {
    // Any page but frmQA2 yields the output side, so a caller that may hold another window checks
    // isEntityPage() first, as isEnabled() does.
    return page == WindowName::frmQA2 ? m_inputs : m_outputs;
}

// The order carries meaning: tabOrder() walks it, and systemNext() and entityForward() stop at the
// first empty box in it. On an entity page the boxes alternate by row: entity 1, flow 1, entity 2,
// flow 2 and so on, twelve in all.
QStringList ReferenceModel::textBoxes(WindowName window) {
    if (window == WindowName::frmQA1)
        return {QStringLiteral("txtSystemName"), QStringLiteral("txtInterfaceName"),
                QStringLiteral("txtMaintName")};
    QStringList boxes;
    if (isEntityPage(window)) {
        for (int k = 1; k <= 6; ++k) {
            boxes.append(entityStem(window) + QString::number(k));
            boxes.append(flowStem(window) + QString::number(k));
        }
    }
    return boxes;
}

// The order is that of the Tab key, since tabOrder() appends this list as it stands.
QStringList ReferenceModel::buttons(WindowName window) {
    switch (window) {
    case WindowName::frmQA1:
        return {QStringLiteral("cmdNext"), QStringLiteral("cmdHelp")};
    case WindowName::frmQA2:
        return {QStringLiteral("cmdNext"), QStringLiteral("cmdBack"), QStringLiteral("cmdHelp")};
    case WindowName::frmQA3:
        return {QStringLiteral("cmdSubmit"), QStringLiteral("cmdBack"), QStringLiteral("cmdHelp")};
    case WindowName::frmDiagram:
        return {QStringLiteral("cmdBack"), QStringLiteral("cmdExit"), QStringLiteral("cmdPrint")};
    case WindowName::frmHelp1:
    case WindowName::frmHelp2:
    case WindowName::frmHelp3:
        return {QStringLiteral("cmdClose")};
    case WindowName::frmSplash2:
        break;
    }
    return {};
}

QString ReferenceModel::countList(WindowName page) {
    if (page == WindowName::frmQA2)
        return QStringLiteral("Combo1");
    if (page == WindowName::frmQA3)
        return QStringLiteral("Combo2");
    return {};
}

// Limits are in code points, as typeText() and pasteText() measure them. A name not listed here
// falls to 20, which is what the entity and data-flow boxes rely on.
int ReferenceModel::maxCharacters(const QString& box) {
    if (box == QLatin1String("txtSystemName"))
        return 40;
    if (box == QLatin1String("txtInterfaceName") || box == QLatin1String("txtMaintName"))
        return 25;
    return 20;
}

// Disabled boxes are included, and pressTab() skips them. An entity page has 16 stops: the list,
// twelve boxes and three buttons. The splash window has none, so Tab does nothing there.
QStringList ReferenceModel::tabOrder(WindowName window) {
    QStringList order;
    switch (window) {
    case WindowName::frmQA1:
        return textBoxes(window) + buttons(window);
    case WindowName::frmQA2:
    case WindowName::frmQA3:
        order.append(countList(window));
        order += textBoxes(window);
        order += buttons(window);
        return order;
    case WindowName::frmDiagram:
    case WindowName::frmHelp1:
    case WindowName::frmHelp2:
    case WindowName::frmHelp3:
        return buttons(window);
    case WindowName::frmSplash2:
        break;
    }
    return order;
}

bool ReferenceModel::isTextBox(const QString& element) {
    return element.startsWith(QLatin1String("txt"));
}

bool ReferenceModel::isButton(const QString& element) {
    return element.startsWith(QLatin1String("cmd"));
}

// On an entity page the last character of a box name is its row, and rows beyond the picked count
// are off: with count 3, txtInputEntity3 is on and txtInputEntity4 is off. Count 0 turns off all
// twelve boxes, while the list and the buttons stay on.
bool ReferenceModel::isEnabled(WindowName window, const QString& element) const {
    if (!isLoaded(window))
        return false;
    if (isEntityPage(window) && isTextBox(element)) {
        const int row = element.right(1).toInt();
        return row <= entityPage(window).count;
    }
    return true;
}

// Gives a pointer into the model itself, so typing, pasting and replacing write straight through
// it. Null means that the window has no such box, and callers must check for it.
QString* ReferenceModel::boxField(WindowName window, const QString& box) {
    if (window == WindowName::frmQA1) {
        if (box == QLatin1String("txtSystemName"))
            return &m_system.systemName;
        if (box == QLatin1String("txtInterfaceName"))
            return &m_system.interfaceName;
        if (box == QLatin1String("txtMaintName"))
            return &m_system.maintName;
        return nullptr;
    }
    if (!isEntityPage(window))
        return nullptr;
    EntityPage& page = window == WindowName::frmQA2 ? m_inputs : m_outputs;
    const int row = box.right(1).toInt();
    // toInt() gives 0 when the last character is no digit, so this keeps the array index between 0
    // and 5.
    if (row < 1 || row > 6)
        return nullptr;
    // The whole name is compared, not the digit alone, so an output box asked for on the input
    // page finds no field.
    if (box == entityStem(window) + QString::number(row))
        return &page.entity[row - 1];
    if (box == flowStem(window) + QString::number(row))
        return &page.flow[row - 1];
    return nullptr;
}

QString ReferenceModel::boxText(WindowName window, const QString& box) const {
    // The cast is needed because boxField() hands out a writable pointer; the field is just read
    // here. An unknown box reads as empty.
    QString* field = const_cast<ReferenceModel*>(this)->boxField(window, box);
    return field ? *field : QString();
}

int ReferenceModel::codePoints(const QString& text) {
    // A character outside the basic plane takes two QChars but counts once here, so the limits are
    // not used up twice as fast by it.
    return int(text.toUcs4().size());
}

QString ReferenceModel::leadingCharacters(const QString& text, int room) {
    const QList<uint> characters = text.toUcs4();
    // A full box leaves no room, and then nothing of the text goes in.
    if (room <= 0)
        return {};
    if (characters.size() <= room)
        return text;
    // Cutting the UCS-4 form keeps a surrogate pair whole, which cutting the QString by its length
    // could split.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), room);
}

const std::array<std::pair<const char*, QString TemplateRecord::*>, 29>&
ReferenceModel::recordFields() {
    using R = TemplateRecord;
    // The length must match the entries: five single fields and two sides of twelve make 29. With
    // a larger length the rest would be pairs of null pointers. The table is static, so the
    // returned reference stays valid.
    static const std::array<std::pair<const char*, QString R::*>, 29> fields{{
        {"SystemName", &R::SystemName},           {"MaintName", &R::MaintName},
        {"InterfaceName", &R::InterfaceName},     {"InputCount", &R::InputCount},
        {"InputEntity1", &R::InputEntity1},       {"InputEntity2", &R::InputEntity2},
        {"InputEntity3", &R::InputEntity3},       {"InputEntity4", &R::InputEntity4},
        {"InputEntity5", &R::InputEntity5},       {"InputEntity6", &R::InputEntity6},
        {"InputDataFlow1", &R::InputDataFlow1},   {"InputDataFlow2", &R::InputDataFlow2},
        {"InputDataFlow3", &R::InputDataFlow3},   {"InputDataFlow4", &R::InputDataFlow4},
        {"InputDataFlow5", &R::InputDataFlow5},   {"InputDataFlow6", &R::InputDataFlow6},
        {"OutputCount", &R::OutputCount},         {"OutputEntity1", &R::OutputEntity1},
        {"OutputEntity2", &R::OutputEntity2},     {"OutputEntity3", &R::OutputEntity3},
        {"OutputEntity4", &R::OutputEntity4},     {"OutputEntity5", &R::OutputEntity5},
        {"OutputEntity6", &R::OutputEntity6},     {"OutputDataFlow1", &R::OutputDataFlow1},
        {"OutputDataFlow2", &R::OutputDataFlow2}, {"OutputDataFlow3", &R::OutputDataFlow3},
        {"OutputDataFlow4", &R::OutputDataFlow4}, {"OutputDataFlow5", &R::OutputDataFlow5},
        {"OutputDataFlow6", &R::OutputDataFlow6},
    }};
    return fields;
}

// Window life.

void ReferenceModel::show(WindowName window) {
    // A window that is still loaded keeps its texts and its focus and just becomes visible again.
    // That is how Back finds a page as it was left, while an unloaded page starts empty.
    if (!isLoaded(window)) {
        // A window comes in its design state; only the diagram fills itself from the record.
        switch (window) {
        case WindowName::frmSplash2:
            m_focus.erase(window);
            break;
        case WindowName::frmQA1:
            m_system = {};
            setFocus(window, QStringLiteral("txtSystemName"));
            break;
        case WindowName::frmQA2:
            // The assignment also drops the texts that pick() keeps for rows taken away, as they
            // live in the same structure.
            m_inputs = {};
            setFocus(window, countList(window));
            break;
        case WindowName::frmQA3:
            m_outputs = {};
            setFocus(window, countList(window));
            break;
        case WindowName::frmDiagram:
            // The record is read at this moment and not again while the diagram stays loaded, so
            // it must be complete before the window is shown.
            populateDiagram();
            // The diagram opens on its default button, so Enter prints.
            setFocus(window, QStringLiteral("cmdPrint"));
            break;
        case WindowName::frmHelp1:
        case WindowName::frmHelp2:
        case WindowName::frmHelp3:
            setFocus(window, QStringLiteral("cmdClose"));
            break;
        }
    }
    // Set last, because the test above has to see whether the window was loaded before this call.
    m_state[window] = WindowState::Visible;
}

// The help window of a page, which goes when the page is left.
static std::optional<WindowName> helpOf(WindowName page) {
    switch (page) {
    case WindowName::frmQA1:
        return WindowName::frmHelp1;
    case WindowName::frmQA2:
        return WindowName::frmHelp2;
    case WindowName::frmQA3:
        return WindowName::frmHelp3;
    // Help windows have no help of their own, which ends the recursion in unload() after one step.
    default:
        return std::nullopt;
    }
}

void ReferenceModel::hide(WindowName window) {
    // The help window goes on the step from visible to hidden; hiding a page that is already
    // hidden leaves it alone.
    if (isLoaded(window) && m_state[window] == WindowState::Visible)
        if (const std::optional<WindowName> help = helpOf(window))
            unload(*help);
    // An unloaded window must not become hidden, as it would then count as loaded and keep the
    // program from ending.
    if (isLoaded(window))
        m_state[window] = WindowState::Hidden;
}

// Unloading twice does no harm. The page's texts are not cleared here; show() resets them when the
// window is next loaded.
void ReferenceModel::unload(WindowName window) {
    m_state[window] = WindowState::NotLoaded;
    m_focus.erase(window);
    if (const std::optional<WindowName> help = helpOf(window))
        if (isLoaded(*help))
            unload(*help);
}

// Leaves the ended flag alone, so a caller that means to end the program calls
// endIfNothingLoaded() afterwards.
void ReferenceModel::unloadAll() {
    for (WindowName window : allWindows)
        unload(window);
}

// A hidden window still counts as loaded, so the pages hidden on the way to the diagram keep the
// program running.
void ReferenceModel::endIfNothingLoaded() {
    for (WindowName window : allWindows) {
        if (isLoaded(window))
            return;
    }
    m_ended = true;
}

void ReferenceModel::populateDiagram() {
    m_diagram = {};
    m_diagram.interfaceName = m_record.InterfaceName;
    m_diagram.systemName = m_record.SystemName;
    m_diagram.maintName = m_record.MaintName;
    // The count text picks the slots and the rows fill them from the top: with "2", rows 1 and 2
    // go to slots 3 and 4, and rows 3 to 6 are not shown.
    const QList<int> inputSlots = slotsFor(m_record.InputCount);
    for (int j = 0; j < inputSlots.size(); ++j)
        m_diagram.input.append(
            {inputSlots[j], m_record.*rowMember(WindowName::frmQA2, FieldKind::Entity, j + 1),
             m_record.*rowMember(WindowName::frmQA2, FieldKind::DataFlow, j + 1)});
    const QList<int> outputSlots = slotsFor(m_record.OutputCount);
    for (int j = 0; j < outputSlots.size(); ++j)
        m_diagram.output.append(
            {outputSlots[j], m_record.*rowMember(WindowName::frmQA3, FieldKind::Entity, j + 1),
             m_record.*rowMember(WindowName::frmQA3, FieldKind::DataFlow, j + 1)});
}

// Handlers.

QList<ReferenceModel::ExpectedBox> ReferenceModel::splashKey(bool typesCharacter) {
    // A key that types no character leaves the splash window where it is.
    if (!typesCharacter)
        return {};
    unload(WindowName::frmSplash2);
    show(WindowName::frmQA1);
    return {};
}

QList<ReferenceModel::ExpectedBox>
ReferenceModel::clickButton(WindowName window, const QString& button, MessageAnswer answer) {
    // A click gives the button the focus before it presses it.
    setFocus(window, button);
    // The press may move the focus on from the button, as when systemNext() sends it to an empty
    // box.
    return press(window, button, answer);
}

QList<ReferenceModel::ExpectedBox> ReferenceModel::pressEnter(WindowName window,
                                                              MessageAnswer answer) {
    // Enter counts here as a key that types a character, so it leaves the splash window.
    if (window == WindowName::frmSplash2)
        return splashKey(true);
    const QString focused = focus(window);
    // A focused button wins over the page's default one: with cmdBack focused on frmQA2, Enter
    // goes back and not on. Help windows are handled here too, as show() puts their focus on
    // cmdClose.
    if (isButton(focused))
        return press(window, focused, answer);
    switch (window) {
    case WindowName::frmQA1:
    case WindowName::frmQA2:
        return press(window, QStringLiteral("cmdNext"), answer);
    case WindowName::frmQA3:
        return press(window, QStringLiteral("cmdSubmit"), answer);
    case WindowName::frmDiagram:
        return press(window, QStringLiteral("cmdPrint"), answer);
    default:
        return {};
    }
}

QList<ReferenceModel::ExpectedBox> ReferenceModel::closeWindow(WindowName window,
                                                               MessageAnswer answer) {
    // Closing the splash window ends the program without the exit question.
    if (window == WindowName::frmSplash2) {
        unloadAll();
        endIfNothingLoaded();
        return {};
    }
    if (isHelp(window))
        return helpClose(window);
    // The pages and the diagram ask first; false makes any answer but No unload every window, not
    // just the diagram and the pages.
    return askToExit(answer, false);
}

QList<ReferenceModel::ExpectedBox> ReferenceModel::pressTab(WindowName window, bool forward) {
    const QStringList order = tabOrder(window);
    if (order.isEmpty())
        return {};
    // With no focus recorded this is -1, and the walk below then starts at the first stop going
    // forward or at the last going back.
    const int at = order.indexOf(focus(window));
    const int n = int(order.size());
    for (int step = 1; step <= n; ++step) {
        // Adding n keeps the sum from going negative before the remainder. With the five stops of
        // frmQA1, forward from 4 gives (4 + 1 + 5) % 5 = 0 and back from 0 gives (0 - 1 + 5) % 5 =
        // 4. Step n comes back to the start, so a lone button keeps the focus.
        const int index = ((at < 0 ? (forward ? -1 : 0) : at) + (forward ? step : -step) + n) % n;
        // On an entity page with no count picked, Tab from the list passes all twelve boxes and
        // stops at the first button.
        if (isEnabled(window, order[index])) {
            setFocus(window, order[index]);
            break;
        }
    }
    return {};
}

QList<ReferenceModel::ExpectedBox> ReferenceModel::typeText(WindowName window, const QString& box,
                                                            const QString& text, bool clickFirst) {
    if (clickFirst)
        setFocus(window, box);
    QString* field = boxField(window, box);
    if (!field)
        return {};
    // One key per character: each one past the limit is refused.
    const int limit = maxCharacters(box);
    for (uint character : text.toUcs4()) {
        // Characters are added at the end of the text. With limit 20 and 18 characters in the box,
        // typing "abcd" adds "ab", and the other two are refused.
        if (codePoints(*field) < limit)
            field->append(QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1));
    }
    return {};
}

QList<ReferenceModel::ExpectedBox> ReferenceModel::pasteText(WindowName window, const QString& box,
                                                             const QString& text) {
    setFocus(window, box);
    QString* field = boxField(window, box);
    if (!field)
        return {};
    // A paste longer than the room left is cut to fit, at a character boundary.
    field->append(leadingCharacters(text, maxCharacters(box) - codePoints(*field)));
    return {};
}

QList<ReferenceModel::ExpectedBox>
ReferenceModel::replaceText(WindowName window, const QString& box, const QString& text) {
    setFocus(window, box);
    QString* field = boxField(window, box);
    if (!field)
        return {};
    field->clear();
    // The text goes in key by key under the same limit as typing; the focus is already on the box,
    // so no click is asked for.
    return typeText(window, box, text, false);
}

QList<ReferenceModel::ExpectedBox> ReferenceModel::pickCount(WindowName page, int count) {
    // The click on the list gives it the focus; the pick itself runs even for the item
    // already shown.
    setFocus(page, countList(page));
    // The list does not keep the focus, since pick() moves it to the first entity box. Picking the
    // count already set changes no text and just moves the focus.
    pick(page, count);
    return {};
}

QList<ReferenceModel::ExpectedBox> ReferenceModel::listKey(WindowName page, ListKey key) {
    // List positions run from 0 to 5 for counts 1 to 6. With no count picked this is -1, so Down
    // picks 1, while Up gives -2 and is turned away below.
    const int current = entityPage(page).count - 1;
    int next = current;
    switch (key) {
    case ListKey::Up:
        next = current - 1;
        break;
    case ListKey::Down:
        next = current + 1;
        break;
    case ListKey::Home:
        next = 0;
        break;
    case ListKey::End:
        next = 5;
        break;
    }
    // A key that leaves the pick where it was, or would leave the list, picks nothing.
    if (next >= 0 && next <= 5 && next != current)
        pick(page, next + 1);
    return {};
}

// Changes the number of rows in use while remembering the texts of rows taken away. From 4 to 2,
// rows 3 and 4 are kept aside and cleared; going on to 3 brings row 3 back, and row 4 stays kept
// until the count reaches it. The count may be 6 at most, as it bounds the array index.
void ReferenceModel::pick(WindowName page, int count) {
    EntityPage& p = page == WindowName::frmQA2 ? m_inputs : m_outputs;
    for (int row = count + 1; row <= 6; ++row) {
        // Rows beyond the old count are already empty, and saving them would overwrite a kept
        // text: going from 4 to 2 and then to 1 must not lose rows 3 and 4.
        if (row <= p.count) {
            p.keptEntity[row - 1] = p.entity[row - 1];
            p.keptFlow[row - 1] = p.flow[row - 1];
        }
        p.entity[row - 1].clear();
        p.flow[row - 1].clear();
    }
    for (int row = p.count + 1; row <= count; ++row) {
        // The exchange empties the kept text as it returns it, so each text lives in one place at
        // a time.
        p.entity[row - 1] = std::exchange(p.keptEntity[row - 1], QString());
        p.flow[row - 1] = std::exchange(p.keptFlow[row - 1], QString());
    }
    // Both loops compare with the old count, so it is replaced after them.
    p.count = count;
    setFocus(page, entityStem(page) + QLatin1String("1"));
}

// Does what a button does without giving it the focus first, which clickButton() adds. The answer
// matters to the diagram's exit button alone, and a button name that the page does not know has no
// effect.
QList<ReferenceModel::ExpectedBox> ReferenceModel::press(WindowName window, const QString& button,
                                                         MessageAnswer answer) {
    switch (window) {
    case WindowName::frmQA1:
        if (button == QLatin1String("cmdNext"))
            return systemNext();
        if (button == QLatin1String("cmdHelp"))
            show(WindowName::frmHelp1);
        return {};
    case WindowName::frmQA2:
    case WindowName::frmQA3:
        // Both forward buttons share one handler, which tells the sides apart by the page.
        if (button == QLatin1String("cmdNext") || button == QLatin1String("cmdSubmit"))
            return entityForward(window);
        if (button == QLatin1String("cmdBack")) {
            // Hidden and not unloaded, so the count and the texts are still there when the user
            // comes forward again. Hiding also closes the page's help window.
            hide(window);
            show(window == WindowName::frmQA2 ? WindowName::frmQA1 : WindowName::frmQA2);
        } else if (button == QLatin1String("cmdHelp")) {
            show(window == WindowName::frmQA2 ? WindowName::frmHelp2 : WindowName::frmHelp3);
        }
        return {};
    case WindowName::frmDiagram:
        if (button == QLatin1String("cmdBack")) {
            // Unloading makes the next show() fill the diagram afresh; the output page was just
            // hidden by entityForward(), so it returns with its entries.
            unload(WindowName::frmDiagram);
            show(WindowName::frmQA3);
            return {};
        }
        if (button == QLatin1String("cmdExit"))
            return askToExit(answer, true);
        if (button == QLatin1String("cmdPrint")) {
            // No printer is reachable from the walk, so every print reports that it did not
            // go out; the buttons come back and the focus is on Print.
            setFocus(window, QStringLiteral("cmdPrint"));
            return {
                ExpectedBox{QString(), MessageButtons::Ok, MessageIcon::Information, tessaline}};
        }
        return {};
    case WindowName::frmHelp1:
    case WindowName::frmHelp2:
    case WindowName::frmHelp3:
        // The button's name is not looked at, as a help window has just the one.
        return helpClose(window);
    case WindowName::frmSplash2:
        break;
    }
    return {};
}

QList<ReferenceModel::ExpectedBox> ReferenceModel::systemNext() {
    const WindowName page = WindowName::frmQA1;
    for (const QString& box : textBoxes(page)) {
        // White space alone fills no box.
        if (boxText(page, box).trimmed().isEmpty()) {
            // The first empty box in page order gets the focus, and the record stays untouched
            // until all three are filled.
            setFocus(page, box);
            return {
                ExpectedBox{fillMessage, MessageButtons::Ok, MessageIcon::Information, tessaline}};
        }
    }
    // Trimming serves the test above alone; the record gets the text as typed, with spaces at
    // either end.
    m_record.SystemName = m_system.systemName;
    m_record.InterfaceName = m_system.interfaceName;
    m_record.MaintName = m_system.maintName;
    hide(page);
    show(WindowName::frmQA2);
    return {};
}

QList<ReferenceModel::ExpectedBox> ReferenceModel::entityForward(WindowName page) {
    const EntityPage& p = entityPage(page);
    // Must come before the box check: with count 0 every box is disabled, so that check would find
    // nothing empty and let the page through.
    if (p.count == 0) {
        setFocus(page, countList(page));
        return {ExpectedBox{countMessage, MessageButtons::Ok, MessageIcon::Information, tessaline}};
    }
    for (const QString& box : textBoxes(page)) {
        // Rows beyond the count are disabled and empty, and they must not hold the page back.
        if (isEnabled(page, box) && boxText(page, box).trimmed().isEmpty()) {
            setFocus(page, box);
            return {
                ExpectedBox{fillMessage, MessageButtons::Ok, MessageIcon::Information, tessaline}};
        }
    }
    const QString count = QString::number(p.count);
    // All six rows are written, not just those in use. After 5 rows were submitted and the count
    // then fell to 3, rows 4 and 5 of the record are overwritten with the empty texts that pick()
    // left.
    for (int k = 0; k < 6; ++k) {
        m_record.*rowMember(page, FieldKind::Entity, k + 1) = p.entity[k];
        m_record.*rowMember(page, FieldKind::DataFlow, k + 1) = p.flow[k];
    }
    if (page == WindowName::frmQA2) {
        // The count is stored as text, the form in which slotsFor() compares it.
        m_record.InputCount = count;
        hide(page);
        show(WindowName::frmQA3);
        return {};
    }
    m_record.OutputCount = count;
    hide(page);
    // A diagram still loaded would show what was submitted before: it is built afresh.
    unload(WindowName::frmDiagram);
    // Comes after the record is written, since show() fills the diagram from it at once.
    show(WindowName::frmDiagram);
    return {};
}

QList<ReferenceModel::ExpectedBox> ReferenceModel::helpClose(WindowName help) {
    unload(help);
    // Closing the first help window moves the focus to the system name; the other two leave their
    // page's focus where it was.
    if (help == WindowName::frmHelp1) {
        show(WindowName::frmQA1);
        setFocus(WindowName::frmQA1, QStringLiteral("txtSystemName"));
    } else {
        show(help == WindowName::frmHelp2 ? WindowName::frmQA2 : WindowName::frmQA3);
    }
    return {};
}

QList<ReferenceModel::ExpectedBox> ReferenceModel::askToExit(MessageAnswer answer,
                                                             bool diagramExit) {
    // The question is expected whatever the answer, so the same list is returned on every path.
    const QList<ExpectedBox> boxes{
        ExpectedBox{exitQuestion, MessageButtons::YesNo, MessageIcon::Question, mirovane}};
    // No leaves every window and its focus as they were.
    if (answer == MessageAnswer::No)
        return boxes;
    if (diagramExit) {
        // The diagram and the three pages go; a help window still open keeps the program.
        unload(WindowName::frmDiagram);
        unload(WindowName::frmQA1);
        unload(WindowName::frmQA2);
        unload(WindowName::frmQA3);
    } else {
        unloadAll();
    }
    // Checked after the unloading, since the program ends when no window is left loaded.
    endIfNothingLoaded();
    return boxes;
}

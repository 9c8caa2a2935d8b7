// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/Replica.h"

#include "support/Drawing.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>

#include <cstring>

namespace Replica {

namespace {

enum class Kind : qint32 { Window, Plain, Label, Button, LineEdit, ComboBox, Frame, Painted };

// Opens each description, and read() turns away bytes that start otherwise.
constexpr quint32 magic = 0x54524550; // "TREP"
// Fixes how QDataStream encodes fonts, colours and the like, whatever Qt version runs at either
// end. Each stream here sets it before its first read or write, and Drawing's operators work under
// it too.
constexpr int streamVersion = QDataStream::Qt_6_4;

// Replays the drawing commands recorded from a widget that paints itself.
class PaintedStandIn : public QWidget {
public:
    PaintedStandIn(Drawing drawing, QWidget* parent)
        : QWidget(parent)
        , m_drawing(std::move(drawing)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        // The painter is new for each paint, so play() may leave its pen, clip and font changed.
        QPainter painter(this);
        m_drawing.play(painter);
    }

private:
    Drawing m_drawing;
};

// The order matters: qobject_cast also accepts subclasses and a QLabel is itself a QFrame, so
// asking for QFrame first would lose the labels' texts. A subclass of a stock button or label is
// treated as that stock class. The plain test compares the class name, which comes from Q_OBJECT,
// so a class that paints itself needs that macro to be recorded.
Kind kindOf(const QWidget& w, bool top) {
    if (top)
        return Kind::Window;
    if (qobject_cast<const QPushButton*>(&w))
        return Kind::Button;
    if (qobject_cast<const QLineEdit*>(&w))
        return Kind::LineEdit;
    if (qobject_cast<const QComboBox*>(&w))
        return Kind::ComboBox;
    if (qobject_cast<const QLabel*>(&w))
        return Kind::Label;
    if (qobject_cast<const QFrame*>(&w))
        return Kind::Frame;
    // A widget of a stock class paints nothing of its own; anything else is recorded.
    if (QByteArray(w.metaObject()->className()) == "QWidget")
        return Kind::Plain;
    return Kind::Painted;
}

// Pixels are written raw, so building the replica decodes nothing.
void writeImage(QDataStream& out, const QImage& image) {
    out << image.width() << image.height() << qint32(image.format()) << image.colorTable()
        << QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

QImage readImage(QDataStream& in) {
    int width = 0, height = 0;
    qint32 format = 0;
    QList<QRgb> colors;
    QByteArray bits;
    in >> width >> height >> format >> colors >> bits;
    // The fields have all been read by now, so the stream stays in step. A label without a picture
    // is written as 0 by 0 and comes back as a null image.
    if (width <= 0 || height <= 0)
        return {};
    QImage image(width, height, QImage::Format(format));
    // With a null image, buildNode() falls back to the label's text.
    if (image.sizeInBytes() != bits.size())
        return {};
    std::memcpy(image.bits(), bits.constData(), bits.size());
    image.setColorTable(colors);
    return image;
}

// The colours a widget was given against the palette it would otherwise inherit, so its
// stand-in sets just those, as a program does.
QList<QPair<qint32, QRgb>> paletteChanges(const QWidget& w) {
    QList<QPair<qint32, QRgb>> changes;
    if (!w.testAttribute(Qt::WA_SetPalette))
        return changes;
    // The palette the widget would start from: its parent's, or the application's when it has no
    // parent.
    const QPalette inherited =
        w.parentWidget() ? w.parentWidget()->palette() : QApplication::palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            // Group and role are packed into one number, which buildNode() takes apart by division
            // and remainder. With 21 roles, role 10 of group 1 would give 31; 31 / 21 is 1 and 31
            // % 21 is 10. Writer and reader therefore need the same number of roles.
            if (w.palette().color(g, r) != inherited.color(g, r))
                changes.append(
                    {group * QPalette::NColorRoles + role, w.palette().color(g, r).rgba()});
        }
    return changes;
}

// A widget's commands (its actions, with their keys), which a plain program makes too.
void writeActions(QDataStream& out, const QWidget& w) {
    const QList<QAction*> actions = w.actions();
    // The count goes first, so readNode() can size its list before reading the entries. What an
    // action does when triggered is not recorded.
    out << qint32(actions.size());
    for (const QAction* action : actions)
        out << action->text() << action->shortcuts() << qint32(action->shortcutContext())
            << action->autoRepeat();
}

// Writes the common fields, the actions, a block that depends on the kind, then the number of
// children and each child in the same way.
void writeWidget(QDataStream& out, QWidget& w, bool top) {
    const Kind kind = kindOf(w, top);
    out << qint32(kind) << w.objectName() << w.geometry() << w.testAttribute(Qt::WA_SetFont)
        << w.font() << paletteChanges(w) << w.autoFillBackground()
        << w.isVisibleTo(w.parentWidget() ? w.parentWidget() : &w) << qint32(w.focusPolicy())
        << qint32(w.windowFlags()) << w.windowTitle();
    writeActions(out, w);
    switch (kind) {
    case Kind::Label: {
        const auto& label = static_cast<const QLabel&>(w);
        out << label.text() << qint32(label.alignment()) << label.wordWrap()
            << label.hasScaledContents() << qint32(label.frameShape())
            << qint32(label.frameShadow());
        // Written even without a pixmap, so that the block has the same fields for each label.
        writeImage(out, label.pixmap().toImage());
        break;
    }
    case Kind::Button: {
        const auto& button = static_cast<const QPushButton&>(w);
        out << button.text() << button.autoDefault() << button.isDefault() << button.isEnabled();
        break;
    }
    case Kind::LineEdit: {
        const auto& edit = static_cast<const QLineEdit&>(w);
        out << edit.text() << edit.maxLength() << qint32(edit.alignment()) << edit.isEnabled()
            << edit.hasFrame();
        break;
    }
    case Kind::ComboBox: {
        const auto& combo = static_cast<const QComboBox&>(w);
        QStringList items;
        for (int i = 0; i < combo.count(); ++i)
            items << combo.itemText(i);
        out << items << combo.currentIndex() << combo.isEnabled();
        break;
    }
    case Kind::Frame: {
        const auto& frame = static_cast<const QFrame&>(w);
        out << qint32(frame.frameShape()) << qint32(frame.frameShadow());
        break;
    }
    case Kind::Painted: {
        // The recording leaves the children out; they follow below as widgets of their own.
        out << Drawing::record(w);
        break;
    }
    case Kind::Window:
    case Kind::Plain:
        break;
    }
    // Dialogs and other child windows are skipped. children() follows the stacking order, so
    // building in this order keeps overlapping siblings as they were.
    QList<QWidget*> children;
    for (QObject* child : w.children())
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
            children << static_cast<QWidget*>(child);
    // A combo box's and a line edit's own inner widgets are made again by their stand-ins.
    if (kind == Kind::ComboBox || kind == Kind::LineEdit)
        children.clear();
    out << qint32(children.size());
    for (QWidget* child : children)
        writeWidget(out, *child, false);
}

} // namespace

// One of a widget's commands as read back.
struct Command {
    QString text;
    QList<QKeySequence> keys;
    qint32 context = 0;
    bool autoRepeat = true;
};

// One widget of a window as read back, with everything its stand-in needs.
struct Node {
    Kind kind = Kind::Plain;
    QString name, title, text;
    QRect geometry;
    bool ownFont = false;
    QFont font;
    QList<QPair<qint32, QRgb>> colors;
    bool autoFill = false, visible = true;
    qint32 focus = 0, flags = 0;
    // Labels.
    qint32 align = 0, shape = 0, shadow = 0;
    bool wrap = false, scaled = false;
    QPixmap pixmap;
    // Buttons, text boxes and combo boxes.
    bool autoDefault = false, isDefault = false, enabled = true, frame = true;
    // A current index of -1 is a combo box with nothing selected.
    int maxLength = 0, current = -1;
    QStringList items;
    Drawing drawing;
    std::vector<Command> commands;
    // A std::vector, unlike an array, can be declared with the type that is still being defined.
    std::vector<Node> children;
};

namespace {

// Fills the node in the order writeWidget() used. QDataStream keeps its first error, so the status
// check after each count also catches failures in the fields read before it.
bool readNode(QDataStream& in, Node& n) {
    qint32 kind = 0;
    in >> kind >> n.name >> n.geometry >> n.ownFont >> n.font >> n.colors >> n.autoFill >>
        n.visible >> n.focus >> n.flags >> n.title;
    n.kind = Kind(kind);
    qint32 commands = 0;
    in >> commands;
    // Comes before resize(), where a count of -1 cast to size_t would ask for the largest possible
    // size.
    if (in.status() != QDataStream::Ok || commands < 0)
        return false;
    n.commands.resize(static_cast<size_t>(commands));
    for (Command& command : n.commands)
        in >> command.text >> command.keys >> command.context >> command.autoRepeat;
    switch (n.kind) {
    case Kind::Window:
    case Kind::Plain:
        break;
    case Kind::Label: {
        in >> n.text >> n.align >> n.wrap >> n.scaled >> n.shape >> n.shadow;
        const QImage image = readImage(in);
        // QPixmap needs a QGuiApplication, so one must exist before read() meets a label with a
        // picture.
        if (!image.isNull())
            n.pixmap = QPixmap::fromImage(image);
        break;
    }
    case Kind::Button:
        in >> n.text >> n.autoDefault >> n.isDefault >> n.enabled;
        break;
    case Kind::LineEdit:
        in >> n.text >> n.maxLength >> n.align >> n.enabled >> n.frame;
        break;
    case Kind::ComboBox:
        in >> n.items >> n.current >> n.enabled;
        break;
    case Kind::Frame:
        in >> n.shape >> n.shadow;
        break;
    case Kind::Painted:
        in >> n.drawing;
        break;
    // The length of an unknown block is not stored, so nothing after it could be found and the
    // whole read fails.
    default:
        return false;
    }
    qint32 children = 0;
    in >> children;
    if (in.status() != QDataStream::Ok || children < 0)
        return false;
    n.children.resize(static_cast<size_t>(children));
    for (Node& child : n.children)
        if (!readNode(in, child))
            return false;
    return in.status() == QDataStream::Ok;
}

// Creates the widget of one node and then those below it. A parent owns its children; the root has
// no parent and goes to the caller. No layouts are made, so positions come from the recorded
// geometry alone.
QWidget* buildNode(const Node& n, QWidget* parent) {
    QWidget* w = nullptr;
    switch (n.kind) {
    case Kind::Window:
    case Kind::Plain:
        w = new QWidget(parent);
        break;
    case Kind::Label: {
        auto* label = new QLabel(parent);
        // A QLabel holds either a picture or a text, and setting one clears the other.
        if (!n.pixmap.isNull())
            label->setPixmap(n.pixmap);
        else
            label->setText(n.text);
        label->setAlignment(Qt::Alignment(n.align));
        label->setWordWrap(n.wrap);
        label->setScaledContents(n.scaled);
        label->setFrameShape(QFrame::Shape(n.shape));
        label->setFrameShadow(QFrame::Shadow(n.shadow));
        w = label;
        break;
    }
    case Kind::Button: {
        auto* button = new QPushButton(n.text, parent);
        button->setAutoDefault(n.autoDefault);
        button->setDefault(n.isDefault);
        button->setEnabled(n.enabled);
        w = button;
        break;
    }
    case Kind::LineEdit: {
        auto* edit = new QLineEdit(parent);
        // Set before the text, because setText() cuts at the limit in force, 32767 by default.
        edit->setMaxLength(n.maxLength);
        edit->setText(n.text);
        edit->setAlignment(Qt::Alignment(n.align));
        edit->setEnabled(n.enabled);
        edit->setFrame(n.frame);
        w = edit;
        break;
    }
    case Kind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->addItems(n.items);
        // Set after the items, because adding to an empty box selects the first one; a recorded -1
        // then clears that selection.
        combo->setCurrentIndex(n.current);
        combo->setEnabled(n.enabled);
        w = combo;
        break;
    }
    case Kind::Frame: {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::Shape(n.shape));
        frame->setFrameShadow(QFrame::Shadow(n.shadow));
        w = frame;
        break;
    }
    case Kind::Painted:
        w = new PaintedStandIn(n.drawing, parent);
        break;
    }
    w->setObjectName(n.name);
    if (n.kind == Kind::Window) {
        w->setWindowFlags(Qt::WindowFlags(n.flags));
        w->setWindowTitle(n.title);
        // Fixed, since children at recorded positions would not follow a resize.
        w->setFixedSize(n.geometry.size());
        w->move(n.geometry.topLeft());
    } else {
        w->setGeometry(n.geometry);
    }
    if (n.ownFont)
        w->setFont(n.font);
    if (!n.colors.isEmpty()) {
        // Starts from what the widget inherits, so that slots without a recorded change keep
        // following the parent.
        QPalette palette = w->palette();
        for (const auto& [slot, rgba] : n.colors)
            palette.setColor(QPalette::ColorGroup(slot / QPalette::NColorRoles),
                             QPalette::ColorRole(slot % QPalette::NColorRoles),
                             QColor::fromRgba(rgba));
        w->setPalette(palette);
    }
    w->setAutoFillBackground(n.autoFill);
    w->setFocusPolicy(Qt::FocusPolicy(n.focus));
    // Children made before their window is shown appear along with it, so just the hidden ones
    // need a call.
    if (!n.visible)
        w->hide();
    // The keys are registered as in the recorded window, but the actions are connected to nothing
    // here. The widget owns them.
    for (const Command& command : n.commands) {
        auto* action = new QAction(command.text, w);
        action->setShortcuts(command.keys);
        action->setShortcutContext(Qt::ShortcutContext(command.context));
        action->setAutoRepeat(command.autoRepeat);
        w->addAction(action);
    }
    // Children come last because they inherit from this widget, and their colour changes were
    // taken against its finished palette.
    for (const Node& child : n.children)
        buildNode(child, w);
    return w;
}

} // namespace

QByteArray describe(QWidget& window) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    out << magic;
    writeWidget(out, window, true);
    return bytes;
}

// Defaulted here, where Node is a complete type, because destroying or replacing m_root deletes a
// Node.
Window::Window() = default;
Window::~Window() = default;
Window::Window(Window&&) noexcept = default;
Window& Window::operator=(Window&&) noexcept = default;

// Gives nothing back when the mark is wrong or readNode() fails, so a returned Window has a fully
// read tree. Input too short for the mark leaves it at 0, which does not match either.
std::optional<Window> read(const QByteArray& description) {
    QDataStream in(description);
    in.setVersion(streamVersion);
    quint32 mark = 0;
    in >> mark;
    Window window;
    window.m_root = std::make_unique<Node>();
    if (mark != magic || !readNode(in, *window.m_root))
        return std::nullopt;
    return window;
}

// Each call makes a new set of widgets, not shown yet and owned by the caller. It relies on m_root
// being set, as read() does.
std::unique_ptr<QWidget> Window::build() const {
    return std::unique_ptr<QWidget>(buildNode(*m_root, nullptr));
}

bool writeFile(const QString& path, const QList<QByteArray>& windows) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream out(&file);
    out.setVersion(streamVersion);
    out << windows;
    // QFile buffers what is written, so an error such as a full disk may come to light only at the
    // flush.
    return out.status() == QDataStream::Ok && file.flush();
}

// An empty list stands for a file that cannot be opened, for a damaged one and for one without
// windows alike.
QList<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDataStream in(&file);
    in.setVersion(streamVersion);
    QList<QByteArray> windows;
    in >> windows;
    return in.status() == QDataStream::Ok ? windows : QList<QByteArray>{};
}

} // namespace Replica

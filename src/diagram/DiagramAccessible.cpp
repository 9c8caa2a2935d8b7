// SPDX-FileCopyrightText: 2026 Tessaline Project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diagram/DiagramAccessible.h"

#include "diagram/DiagramCanvas.h"
#include "diagram/DiagramSlots.h"
#include "shell/Twips.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// A thing on the diagram as a child interface: static text with the item's name and place.
class DiagramItemAccessible : public QAccessibleInterface {
public:
    // The item is held by key, not by index, so a face keeps meaning the same thing when items
    // before it are hidden or shown. The plain pointer back to the diagram holds because the
    // diagram's destructor deletes the faces it registered.
    DiagramItemAccessible(const DiagramAccessible* diagram, QString key)
        : m_diagram(diagram)
        , m_key(std::move(key)) {}

    // The diagram is asked first, since hasItem() reads the model through the canvas widget, which
    // must still exist. A hidden item makes its face invalid, but the face stays registered and is
    // valid again once the item is shown.
    bool isValid() const override { return m_diagram->isValid() && m_diagram->hasItem(m_key); }
    // No QObject stands behind an item, so Qt can find its face only by the id it was registered
    // under.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_diagram->window(); }
    QAccessibleInterface* parent() const override {
        return const_cast<DiagramAccessible*>(m_diagram);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? m_diagram->itemName(m_key) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return m_diagram->itemRect(m_key); }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        // The order matters: canvas() is reached only when isValid() has found the widget alive.
        state.invisible = !isValid() || !m_diagram->canvas()->isVisible();
        return state;
    }

private:
    const DiagramAccessible* m_diagram;
    QString m_key;
};

// The caption as a listener should hear it: what the drawing shows, blanks folded.
QString spoken(const DiagramCanvasModel& model, const QString& element) {
    // A caption of "Order", a line break, two blanks and "desk" is heard as "Order desk":
    // layoutText() makes the break a blank, then simplified() folds the run and trims the ends.
    return CaptionSetter::layoutText(model.caption(element)).simplified();
}

} // namespace

DiagramAccessible::DiagramAccessible(DiagramCanvas* canvas)
    : QAccessibleWidget(canvas, QAccessible::Canvas) {}

DiagramAccessible::~DiagramAccessible() {
    // Registering a face gave it to Qt's cache, so it is removed there by id and not with delete.
    // Left behind, it would point to a diagram that is gone.
    for (const auto& [key, id] : m_children)
        QAccessible::deleteAccessibleInterface(id);
}

DiagramCanvas* DiagramAccessible::canvas() const {
    return static_cast<DiagramCanvas*>(widget());
}

// The list is built afresh from the model on each call, so it needs no update when a caption or
// visibility changes. Its order is the order of the child indexes.
QList<DiagramAccessible::Item> DiagramAccessible::items() const {
    const DiagramCanvasModel& model = canvas()->model();
    QList<Item> shown;
    auto add = [&](QString key, QString name, QStringList elements) {
        // The first element alone decides whether the item is there, so the list must not be
        // empty. Trimming drops the blank left after a prefix when the caption is empty: "System:
        // " becomes "System:".
        if (model.isVisible(elements.first()))
            shown.append(Item{std::move(key), std::move(name).trimmed(), std::move(elements)});
    };
    // Each shown slot of a side, from the top, with its box, data-flow label and arrow.
    auto addSlots = [&](DiagramSide side, const QString& format) {
        for (int slot = 1; slot <= DiagramSlot::perSide; ++slot) {
            const DiagramSlot named = DiagramSlot::of(side, slot);
            // Both captions go into one arg() call, which replaces %1 and %2 together; in two
            // calls, a typed "%2" in the box's caption would be taken for a place marker.
            add(named.box, format.arg(spoken(model, named.box), spoken(model, named.dataFlow)),
                QStringList{named.box, named.dataFlow} + named.arrow);
        }
    };
    auto fixedFlow = [&](const char* label, const QString& direction, QStringList arrow) {
        const QString key = QLatin1String(label);
        // The label goes before its lines because the first element decides whether the flow is
        // shown; the lines count for its bounds and for hits.
        arrow.prepend(key);
        add(key,
            QCoreApplication::translate("DiagramAccessible", "Fixed flow: %1, %2")
                .arg(spoken(model, key), direction),
            arrow);
    };

    add(QStringLiteral("Label1"), spoken(model, QStringLiteral("Label1")),
        {QStringLiteral("Label1")});
    addSlots(DiagramSide::Input, QCoreApplication::translate("DiagramAccessible",
                                                             "Input entity: %1, data flow in: %2"));
    add(QStringLiteral("lblUserInterface"),
        QCoreApplication::translate("DiagramAccessible", "User interface: ") +
            spoken(model, QStringLiteral("lblUserInterface")),
        {QStringLiteral("lblUserInterface")});
    fixedFlow("Label3",
              QCoreApplication::translate("DiagramAccessible", "from user interface to system"),
              {QStringLiteral("Line8"), QStringLiteral("Line9"), QStringLiteral("Line10")});
    fixedFlow("Label4",
              QCoreApplication::translate("DiagramAccessible", "from system to user interface"),
              {QStringLiteral("Line5"), QStringLiteral("Line6"), QStringLiteral("Line7")});
    add(QStringLiteral("lblSystemName"),
        QCoreApplication::translate("DiagramAccessible", "System: ") +
            spoken(model, QStringLiteral("lblSystemName")),
        {QStringLiteral("lblSystemName"), QStringLiteral("shpSystemName")});
    fixedFlow("Label5",
              QCoreApplication::translate("DiagramAccessible", "from system to maintenance"),
              {QStringLiteral("Line12"), QStringLiteral("Line13"), QStringLiteral("Line14")});
    add(QStringLiteral("lblMaint"),
        QCoreApplication::translate("DiagramAccessible", "Maintenance: ") +
            spoken(model, QStringLiteral("lblMaint")),
        {QStringLiteral("lblMaint")});
    add(QStringLiteral("Label2"), spoken(model, QStringLiteral("Label2")),
        {QStringLiteral("Label2")});
    addSlots(DiagramSide::Output, QCoreApplication::translate(
                                      "DiagramAccessible", "Output entity: %1, data flow out: %2"));
    return shown;
}

bool DiagramAccessible::hasItem(const QString& key) const {
    const QList<Item> shown = items();
    return std::any_of(shown.cbegin(), shown.cend(), [&](const Item& i) { return i.key == key; });
}

QString DiagramAccessible::itemName(const QString& key) const {
    for (const Item& item : items()) {
        if (item.key == key)
            return item.name;
    }
    return {};
}

QRect DiagramAccessible::itemRect(const QString& key) const {
    const DiagramCanvasModel& model = canvas()->model();
    for (const Item& item : items()) {
        if (item.key != key)
            continue;
        QRect bounds;
        for (const QString& element : item.elements) {
            // Hidden elements add nothing to the bounds. The visibility check also comes before
            // the dereference, as design() returns null for an unknown name.
            if (model.isVisible(element))
                bounds |= canvas()->pixelBounds(*model.design(element));
        }
        // Only the corner is mapped to the screen; the size is in the widget's pixels already and
        // stays as it is.
        return QRect(canvas()->mapToGlobal(bounds.topLeft()), bounds.size());
    }
    return {};
}

QAccessible::Role DiagramAccessible::role() const {
    return QAccessible::Canvas;
}

QString DiagramAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return QCoreApplication::translate("DiagramAccessible", "System context diagram");
    if (t == QAccessible::Description) {
        int inputs = 0, outputs = 0;
        for (const Item& item : items()) {
            // Each comparison adds 0 or 1. Hidden slots are not in items(), so they are not
            // counted.
            inputs += item.key.startsWith(QLatin1String("lblInput"));
            outputs += item.key.startsWith(QLatin1String("lblOutput"));
        }
        return QCoreApplication::translate("DiagramAccessible",
                                           "%1 input entities, %2 output entities")
            .arg(inputs)
            .arg(outputs);
    }
    return QAccessibleWidget::text(t);
}

int DiagramAccessible::childCount() const {
    return static_cast<int>(items().size());
}

QAccessibleInterface* DiagramAccessible::child(int index) const {
    const QList<Item> shown = items();
    if (index < 0 || index >= shown.size())
        return nullptr;
    const QString& key = shown.at(index).key;
    // Faces are looked up by key: if the item at index 2 is hidden, the one from index 3 is
    // returned at 2 with the same face and id as before.
    auto it = m_children.find(key);
    if (it == m_children.end()) {
        auto* face = new DiagramItemAccessible(this, key);
        it = m_children.emplace(key, QAccessible::registerAccessibleInterface(face)).first;
    }
    return QAccessible::accessibleInterface(it->second);
}

int DiagramAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const QList<Item> shown = items();
    for (int i = 0; i < shown.size(); ++i) {
        auto it = m_children.find(shown.at(i).key);
        // Only a face that child() has already made can match; none is made here. A face whose
        // item is now hidden gives -1.
        if (it != m_children.end() && QAccessible::accessibleInterface(it->second) == child)
            return i;
    }
    return -1;
}

QAccessibleInterface* DiagramAccessible::childAt(int x, int y) const {
    const DiagramCanvasModel& model = canvas()->model();
    const QList<Item> shown = items();
    const QPoint point = canvas()->mapFromGlobal(QPoint(x, y));
    // What is drawn at the point is the topmost shown element there; its item is the answer.
    for (int e = model.count() - 1; e >= 0; --e) {
        // Elements are painted from index 0 up, hence the search from the end. A line is hit
        // anywhere in its bounding rectangle, not just on its stroke.
        if (!model.isVisible(e) || !canvas()->pixelBounds(model.design(e)).contains(point))
            continue;
        for (int i = 0; i < shown.size(); ++i) {
            // If no shown item contains this element, such as an arrow whose box is hidden, the
            // search goes on with the elements beneath it.
            if (shown.at(i).elements.contains(model.design(e).name))
                return child(i);
        }
    }
    return nullptr;
}

QAccessibleInterface* DiagramAccessible::factory(const QString& className, QObject* object) {
    // The class name is what justifies the static_cast, which checks nothing itself. Returning
    // null leaves other objects to Qt's other factories.
    if (className == QLatin1String("DiagramCanvas") && object && object->isWidgetType())
        return new DiagramAccessible(static_cast<DiagramCanvas*>(object));
    return nullptr;
}

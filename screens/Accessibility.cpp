// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTimer>
#include <QWidget>

#include "model/GameState.h"
#include "screens/ClickArea.h"
#include "screens/Forms.h"

namespace {

const char* const ReadingOrderKey = "readingOrder";
const char* const UnreadKey = "unread";

// Shows nothing and takes no clicks or keys: only a screen reader sees it, and
// only while it stands for something just said.
class Speaker final : public QWidget {
  public:
    explicit Speaker(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
};

// A notification: Orca speaks one as it comes into view, and leaves its own
// focus where it was.
class SpeakerInterface final : public QAccessibleWidget {
  public:
    explicit SpeakerInterface(QWidget* speaker)
        : QAccessibleWidget(speaker, QAccessible::Notification) {}
};

// A screen's client area: its elements in the order the screen is read, then any others.
class ReadingOrderInterface final : public QAccessibleWidget {
  public:
    explicit ReadingOrderInterface(QWidget* client)
        : QAccessibleWidget(client, QAccessible::Client) {}

    int childCount() const override { return int(ordered().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = ordered();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType()) return -1;
        return int(ordered().indexOf(static_cast<QWidget*>(child->object())));
    }

  private:
    QList<QWidget*> ordered() const {
        QList<QWidget*> list;
        for (QObject* o : widget()->property(ReadingOrderKey).value<QObjectList>())
            if (o && o->parent() == widget()) list << static_cast<QWidget*>(o);
        const QObjectList unread = widget()->property(UnreadKey).value<QObjectList>();
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !list.contains(w) && !unread.contains(o)) list << w;
        }
        return list;
    }
};

// A click area that takes the keyboard (the emblem) is a button a screen reader
// can press, not a filler.
class ClickAreaInterface final : public QAccessibleWidget {
  public:
    explicit ClickAreaInterface(ClickArea* area) : QAccessibleWidget(area, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) Q_EMIT static_cast<ClickArea*>(widget())->clicked();
    }
};

QAccessibleInterface* GameInterfaces(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    if (dynamic_cast<Speaker*>(widget)) return new SpeakerInterface(widget);
    if (auto* area = qobject_cast<ClickArea*>(widget); area && area->focusPolicy() & Qt::TabFocus)
        return new ClickAreaInterface(area);
    if (widget->property(ReadingOrderKey).isValid()) return new ReadingOrderInterface(widget);
    // A screen reader names the page when the focus enters it.
    if (dynamic_cast<ScreenPage*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

bool focusRingsShown = false;

// The desktop's own style, with a focus ring that can be seen: Qt's is one
// pixel in a colour close to the button's.
class FocusRingStyle final : public QProxyStyle {
  public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_PushButton && ringed(option))
            PaintFocusRing(*painter, option->rect, false);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_ComboBox && ringed(option)) PaintFocusRing(*painter, option->rect, false);
    }

  private:
    static bool ringed(const QStyleOption* option) {
        return focusRingsShown && (option->state & State_HasFocus);
    }
};

}  // namespace

Announcer::Announcer(QWidget& window) {
    // Two speakers side by side: a screen reader takes objects of the same
    // name, role and place for one and would not speak the second.
    for (int i = 0; i < int(speakers_.size()); ++i) {
        speakers_[i] = new Speaker(&window);
        speakers_[i]->setObjectName(u"Speaker"_qs + QString::number(i));
        speakers_[i]->setGeometry(i, 0, 1, 1);
    }
}

void Announcer::say(const QString& text) {
    // A blank line (the story's end mark) has nothing to say.
    if (text.trimmed().isEmpty()) return;
    last_ = text;
    if (pending_.isEmpty()) {
        focusBefore_ = QApplication::focusWidget();
        QTimer::singleShot(0, speakers_[0], [this] { speak(); });
    }
    pending_ << text;
}

QString Announcer::whereFocusMoved() const {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == focusBefore_) return {};
    QStringList where;
    ScreenPage* page = nullptr;
    for (QWidget* w = focus; w && !page; w = w->parentWidget()) page = dynamic_cast<ScreenPage*>(w);
    if (page) where << page->accessibleName();
    if (focus != page)
        if (QAccessibleInterface* control = QAccessible::queryAccessibleInterface(focus))
            where << control->text(QAccessible::Name);
    return where.join(u'　');
}

void Announcer::speak() {
    if (pending_.isEmpty()) return;
    const QString where = whereFocusMoved();
    QString utterance = pending_.join(u'　');
    pending_.clear();
    if (!where.isEmpty()) utterance = where + u'　' + utterance;
    constexpr int Kept = 64;
    if (utterances_.size() == Kept) utterances_.removeFirst();
    utterances_ << utterance;
    QWidget* speaker = speakers_[next_];
    next_ = (next_ + 1) % int(speakers_.size());
    speaker->setAccessibleName(utterance);
    if (!QAccessible::isActive()) return;
    // The other speaker leaves the view, this one comes into it: Orca speaks a
    // notification as it is shown, asking its name once the event reaches it.
    speakers_[next_]->hide();
    speaker->hide();
    speaker->show();
    // Out of flat review once it has been said.
    constexpr int ShownFor = 4000;
    QTimer::singleShot(ShownFor, speaker, [speaker, utterance] {
        if (speaker->accessibleName() == utterance) speaker->hide();
    });
}

void InstallAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(GameInterfaces);
    QApplication::setStyle(new FocusRingStyle);
}

void SetReadingOrder(QWidget& client, std::vector<QWidget*> order, std::vector<QWidget*> unread) {
    QObjectList list(order.begin(), order.end());
    client.setProperty(ReadingOrderKey, QVariant::fromValue(list));
    QObjectList skipped(unread.begin(), unread.end());
    client.setProperty(UnreadKey, QVariant::fromValue(skipped));
}

QString CaptionedValue(const QString& caption, const QString& value) {
    QString name = caption;
    while (name.endsWith(u':') || name.endsWith(u'：')) name.chop(1);
    return name + u'　' + value;
}

QString ValueSpeech(const QString& side, const QString& trait, std::optional<int> value) {
    QStringList words;
    if (!side.isEmpty()) words << side;
    if (!trait.isEmpty()) words << trait;
    if (!value) {
        words << u"なし"_qs;
    } else {
        words << QString::number(*value);
        if (*value == BalancedValue) words << u"修正済み"_qs;
    }
    // Commas, not spaces, between the words of a value box: a screen reader reads
    // a panel's labels of three words and more aloud on entering it, which would
    // be all thirty values before the focused button.
    return words.join(trait.isEmpty() ? u' ' : u'、');
}

bool FocusRingsShown() {
    return focusRingsShown;
}

void ShowFocusRings() {
    if (focusRingsShown) return;
    focusRingsShown = true;
    if (QWidget* focus = QApplication::focusWidget()) focus->update();
}

void PaintFocusRing(QPainter& painter, const QRect& rect, bool onDark) {
    // Two pixels wide, inside the element: black on the light buttons, boxes and
    // fields (over 15:1), yellow on the device's dark panel (over 5:1 against the
    // panel on both sides of it, which the tests measure).
    const QColor colour = onDark ? QColor(255, 255, 0) : QColor(0, 0, 0);
    const QRect r = onDark ? rect : rect.adjusted(1, 1, -1, -1);
    constexpr int Width = 2;
    painter.save();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), Width), colour);
    painter.fillRect(QRect(r.left(), r.bottom() - Width + 1, r.width(), Width), colour);
    painter.fillRect(QRect(r.left(), r.top(), Width, r.height()), colour);
    painter.fillRect(QRect(r.right() - Width + 1, r.top(), Width, r.height()), colour);
    painter.restore();
}

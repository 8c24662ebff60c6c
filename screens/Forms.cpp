// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/Forms.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <initializer_list>

#include "screens/Accessibility.h"
#include "screens/DialogueLine.h"
#include "story/GameView.h"

namespace {

// Where the title's credit line ends on the right, and its top: just below the picture.
constexpr int CreditRight = 393;
constexpr int CreditTop = 258;

// The client area: paints the screen's background at its top-left corner.
class ScreenClient final : public QWidget {
  public:
    ScreenClient(std::optional<Pictures::Background> background, const QColor& plainColour,
                 QWidget* parent)
        : QWidget(parent), background_(background), plainColour_(plainColour) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), plainColour_);
        if (!background_) return;
        const QPixmap picture = Pictures::background(*background_, devicePixelRatioF());
        if (!picture.isNull()) painter.drawPixmap(0, 0, picture);
    }

  private:
    std::optional<Pictures::Background> background_;
    QColor plainColour_;
};

// Keeps the place list to deliberate picks from its open list: drops Enter in
// its text field (which would pick an item whose name was typed), and the mouse
// wheel and the arrow and page keys on the closed list (which would walk the
// player through every place they pass, a turn each). Alt+Down and F4 still
// open the list, where the arrows and Enter choose as usual.
class PickOnlyFromList final : public QObject {
  public:
    explicit PickOnlyFromList(QComboBox* list) : QObject(list), list_(list) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Wheel) return true;
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
                return !(key->modifiers() & Qt::AltModifier) && !list_->view()->isVisible();
            default:
                return false;
        }
    }

  private:
    QComboBox* list_;
};

// Whole notches of the wheel in an event, up positive; what is left of a
// notch (a touchpad's small steps) waits in rest for the next event.
int WheelNotches(const QWheelEvent* event, int& rest) {
    constexpr int Notch = 120;
    rest += event->angleDelta().y();
    const int notches = rest / Notch;
    rest -= notches * Notch;
    return notches;
}

const QColor White(255, 255, 255);
const QColor Heading(192, 255, 255);
const QColor ScheduleColour(128, 255, 255);

template <typename W>
W* named(W* widget, const QString& name, QRect geometry) {
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

QString indexed(const QString& name, int k) {
    return name + u'(' + QString::number(k) + u')';
}

QLabel* label(QWidget* parent, const QString& name, QRect geometry, const QString& text = {},
              Qt::Alignment alignment = Qt::AlignHCenter) {
    auto* l = named(new QLabel(parent), name, geometry);
    // Names and texts come from files too: never read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setAlignment(alignment | Qt::AlignVCenter);
    return l;
}

// Black text on an opaque colour, no border.
QLabel* headingLabel(QWidget* parent, const QString& name, QRect geometry, const QString& text,
                     const QColor& colour) {
    QLabel* l = label(parent, name, geometry, text);
    SetBackground(l, colour);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(palette);
    return l;
}

// An opaque label with centred black text and a thin single-line border.
QLabel* valueBox(QWidget* parent, const QString& name, QRect geometry, const QColor& colour) {
    QLabel* l = headingLabel(parent, name, geometry, {}, colour);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    return l;
}

// White text straight on the background picture.
QLabel* whiteLabel(QWidget* parent, const QString& name, QRect geometry, const QString& text,
                   Qt::Alignment alignment) {
    QLabel* l = label(parent, name, geometry, text, alignment);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(palette);
    l->setAutoFillBackground(false);
    return l;
}

// A status value on the device's display, white. Its text stands at the top of
// its 12-pixel row so the caption just above it keeps a pixel of air.
QLabel* statusLabel(QWidget* parent, const QString& name, QRect geometry, Qt::Alignment alignment) {
    QLabel* l = whiteLabel(parent, name, geometry, {}, alignment);
    l->setAlignment(alignment | Qt::AlignTop);
    return l;
}

// A small white caption at (x, y), left-aligned and sized to its text.
QLabel* caption(QWidget* parent, const QString& name, QPoint position, const QString& text) {
    QLabel* l = whiteLabel(parent, name, {}, text, Qt::AlignLeft);
    l->setFont(SmallFont());
    const QFontMetrics metrics(l->font());
    l->setGeometry(QRect(position, QSize(metrics.horizontalAdvance(text), metrics.height())));
    return l;
}

// The dialogue line: white, top-left, wrapping; only whole lines are shown.
QLabel* dialogueLine(QWidget* parent, QRect geometry) {
    auto* l = named(new DialogueLabel(parent), u"Label台詞"_qs, geometry);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(palette);
    l->setAutoFillBackground(false);
    return l;
}

ShapeRect* blackBox(QWidget* parent, QRect geometry) {
    return named(new ShapeRect(parent), u"Shape1"_qs, geometry);
}

// A picture element at position, the size of every picture of its set.
PictureImage* pictureImage(QWidget* parent, const QString& name, QPoint position,
                           Pictures::Set set) {
    return named(new PictureImage(set, parent), name, QRect(position, Pictures::size(set)));
}

ClickArea* clickArea(QWidget* parent, const QString& name, QRect geometry) {
    return named(new ClickArea(parent), name, geometry);
}

// A box a face is drawn into at position, the size of the face pictures.
PictureBox* pictureBox(QWidget* parent, const QString& name, QPoint position) {
    return named(new PictureBox(parent), name,
                 QRect(position, Pictures::size(Pictures::Set::ImageList顔)));
}

// Where elements overlap, the one listed first lies on top.
void stackTopFirst(std::initializer_list<QWidget*> topToBottom) {
    for (auto it = std::rbegin(topToBottom); it != std::rend(topToBottom); ++it) (*it)->raise();
}

template <typename Range>
void tabOrder(const Range& widgets) {
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

}  // namespace

ScreenPage::ScreenPage(const QString& objectName, std::optional<Pictures::Background> background,
                       const QColor& plainColour, QWidget* window)
    : QWidget(window), client_(new ScreenClient(background, plainColour, this)) {
    setObjectName(objectName);
    setFont(GameFont());
    client_->setObjectName(u"client"_qs);
    client_->setGeometry(0, 0, ClientWidth, ClientHeight);
    setFixedSize(ClientWidth, ClientHeight);
}

void ScreenPage::installMenuBar(QMenuBar* menuBar) {
    // Inside the window on every desktop, so the client area keeps its place.
    menuBar->setNativeMenuBar(false);
    const int height = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, ClientWidth, height);
    client_->move(0, height);
    setFixedSize(ClientWidth, ClientHeight + height);
}

Formタイトル画面::Formタイトル画面(QWidget* window)
    : ScreenPage(u"Formタイトル画面"_qs, std::nullopt, QColor(128, 128, 128), window) {
    QWidget* c = client();
    Commandつづきから = MakeButton(c, u"Commandつづきから"_qs, {208, 272, 97, 20}, u"つづきから"_qs,
                                   u"続きからプレイします"_qs);
    Commandはじめから = MakeButton(c, u"Commandはじめから"_qs, {96, 272, 97, 20}, u"はじめから"_qs,
                                   u"はじめからプレイします"_qs);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_qs);
    Timer1->setInterval(250);
    Timer1->start();
    // The credit line names the holder of the copyright notices. At its full length
    // it has room in the grey band between the picture and the buttons, keeping the
    // right edge of the short line it replaces.
    Label1 = caption(c, u"Label1"_qs, {}, QString::fromUtf8("© " POLOMEKIA_COPYRIGHT));
    Label1->move(CreditRight - Label1->width(), CreditTop);
    // Black on the band's mid grey reads at 5.3:1; white would read at 3.9:1.
    {
        QPalette palette = Label1->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        Label1->setPalette(palette);
    }
    Imageタイトル =
        pictureImage(c, u"Imageタイトル"_qs, {0, 0}, Pictures::Set::ImageListタイトル画面);
    Imageタイトル->showPicture(FirstTitleFrame);
    setAccessibleName(u"タイトル画面"_qs);

    Command遊び方 = MakeButton(c, u"Command遊び方"_qs, {16, 272, 65, 20}, u"遊び方"_qs,
                               u"遊び方を表示します（F1）"_qs);
    Labelランキング = whiteLabel(c, u"Labelランキング"_qs, {}, {}, Qt::AlignLeft);
    Labelランキング->setAutoFillBackground(true);
    SetBackground(Labelランキング, QColor(0, 0, 0, 176));
    Labelランキング->setMargin(6);
    Labelランキング->setFocusPolicy(Qt::StrongFocus);
    Labelランキング->setAccessibleName(u"ランキング"_qs);
    Labelランキング->hide();

    stackTopFirst({Commandつづきから, Commandはじめから, Label1, Labelランキング, Imageタイトル});
    Command遊び方->raise();
    tabOrder(std::initializer_list<QWidget*>{Labelランキング, Commandはじめから, Commandつづきから,
                                             Command遊び方});
    Commandはじめから->setFocus();
}

void Formタイトル画面::showRanking(const QString& text) {
    Labelランキング->setText(text);
    // Read as the keyboard comes to it: the result and the ranking themselves.
    Labelランキング->setAccessibleName(text.isEmpty() ? u"ランキング"_qs : text);
    Labelランキング->setVisible(!text.isEmpty());
    // Over the town in the picture's lower left, above the buttons.
    const QSize size = Labelランキング->sizeHint();
    Labelランキング->setGeometry(QRect(QPoint(12, 262 - size.height()), size));
}

Formイベント画面::Formイベント画面(QWidget* window)
    : ScreenPage(u"Formイベント画面"_qs, Pictures::Background::イベント画面, QColor(32, 32, 48),
                 window) {
    QWidget* c = client();
    Imageイベント進め = clickArea(c, u"Imageイベント進め"_qs, {0, 0, 400, 300});
    Label台詞 = dialogueLine(c, {24, 232, 353, 57});
    Shape1 = blackBox(c, {16, 224, 369, 73});
    Imageイベント =
        pictureImage(c, u"Imageイベント"_qs, {19, 40}, Pictures::Set::ImageListイベント);
    Label案内 = whiteLabel(c, u"Label案内"_qs, {}, {}, Qt::AlignHCenter);
    Label案内->setFont(SmallFont());
    SetBackground(Label案内, Qt::black);
    Label案内->hide();
    Timerスキップ = new QTimer(this);
    Timerスキップ->setObjectName(u"Timerスキップ"_qs);
    Timerスキップ->setInterval(SkipStepMilliseconds);
    stackTopFirst({Imageイベント進め, Label案内, Label台詞, Shape1, Imageイベント});
    setAccessibleName(u"ストーリー画面"_qs);
}

void Formイベント画面::showHint(const QString& text) {
    Label案内->setText(text);
    Label案内->setVisible(!text.isEmpty());
    // A tab on the box's top edge, flush with its right side.
    const QRect box = Shape1->geometry();
    const int width = QFontMetrics(Label案内->font()).horizontalAdvance(text) + 12;
    const int height = QFontMetrics(Label案内->font()).height() + 3;
    Label案内->setGeometry(box.right() + 1 - width, box.top() - height, width, height);
}

void Formイベント画面::keyPressEvent(QKeyEvent* event) {
    if (onKeyPress) {
        onKeyPress(event);
        return;
    }
    ScreenPage::keyPressEvent(event);
}

void Formイベント画面::keyReleaseEvent(QKeyEvent* event) {
    if (onKeyRelease) {
        onKeyRelease(event);
        return;
    }
    ScreenPage::keyReleaseEvent(event);
}

void Formイベント画面::wheelEvent(QWheelEvent* event) {
    const int notches = WheelNotches(event, wheelRest_);
    if (notches && onWheel) onWheel(notches);
    event->accept();
}

void Formイベント画面::focusOutEvent(QFocusEvent* event) {
    if (onFocusOut) onFocusOut();
    ScreenPage::focusOutEvent(event);
}

bool Formイベント画面::focusNextPrevChild(bool) {
    return false;
}

Formメイン画面::Formメイン画面(QWidget* window)
    : ScreenPage(u"Formメイン画面"_qs, Pictures::Background::メイン画面, QColor(40, 44, 56),
                 window) {
    QWidget* c = client();
    Command情報を見る = MakeButton(c, u"Command情報を見る"_qs, {304, 264, 71, 20}, u"情報を見る"_qs,
                                   u"既に見つけた対象者の情報を見ます"_qs);
    Combo移動 = named(new QComboBox(c), u"Combo移動"_qs, {280, 216, 111, 20});
    Combo移動->setEditable(true);
    // Typing into the field picks nothing and adds nothing.
    Combo移動->setInsertPolicy(QComboBox::NoInsert);
    Combo移動->setCompleter(nullptr);
    auto* guard = new PickOnlyFromList(Combo移動);
    Combo移動->installEventFilter(guard);
    Combo移動->lineEdit()->installEventFilter(guard);
    // Leaving the field (Tab, a click elsewhere) ends its editing, and the list
    // would then pick an item whose name was typed: only the open list picks.
    QObject::disconnect(Combo移動->lineEdit(), &QLineEdit::editingFinished, Combo移動, nullptr);
    Combo移動->addItems(PlaceNames());
    Combo移動->setCurrentIndex(-1);
    Combo移動->setEditText({});
    Combo移動->setToolTip(u"場所を移動します"_qs);
    Combo移動->setAccessibleName(u"移動先"_qs);
    Combo移動->lineEdit()->setAccessibleName(u"移動先"_qs);
    Combo移動->view()->setAccessibleName(u"移動先の一覧"_qs);
    {
        QPalette palette = Combo移動->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        Combo移動->setPalette(palette);
    }
    Commandサーチ = MakeButton(c, u"Commandサーチ"_qs, {304, 240, 71, 20}, u"サーチ"_qs,
                               u"対象者を探します"_qs);
    Labelターン = statusLabel(c, u"Labelターン"_qs, {293, 150, 87, 12}, Qt::AlignRight);
    Label残り修正項目 = statusLabel(c, u"Label残り修正項目"_qs, {293, 128, 87, 12}, Qt::AlignRight);
    Label残り修正人数 = statusLabel(c, u"Label残り修正人数"_qs, {293, 104, 87, 12}, Qt::AlignRight);
    Labelストック = statusLabel(c, u"Labelストック"_qs, {293, 80, 87, 12}, Qt::AlignHCenter);
    Label場所 = statusLabel(c, u"Label場所"_qs, {296, 56, 87, 12}, Qt::AlignHCenter);
    Label1[4] = caption(c, indexed(u"Label1"_qs, 4), {296, 140}, u"ターン:"_qs);
    Label1[3] = caption(c, indexed(u"Label1"_qs, 3), {296, 118}, u"残り修正項目:"_qs);
    Label1[2] = caption(c, indexed(u"Label1"_qs, 2), {296, 94}, u"残り修正人数:"_qs);
    Label1[1] = caption(c, indexed(u"Label1"_qs, 1), {296, 70}, u"ストック:"_qs);
    Label1[0] = caption(c, indexed(u"Label1"_qs, 0), {296, 46}, u"場所:"_qs);
    Image独り言 = clickArea(c, u"Image独り言"_qs, {330, 180, 16, 16});
    // The emblem is a control too: reached by Tab, said by Enter or Space.
    Image独り言->setFocusPolicy(Qt::TabFocus);
    Image独り言->setAccessibleName(u"雲猫の独り言"_qs);
    Image独り言->setAccessibleDescription(u"雲猫が考えたことを話します"_qs);
    // Its ring goes round the emblem's gold rim, on the dark panel.
    Shape独り言枠 = new FocusHalo(*Image独り言, 4);
    Shape独り言枠->setObjectName(u"Shape独り言枠"_qs);
    Label台詞 = dialogueLine(c, {20, 237, 241, 49});
    Shape1 = blackBox(c, {16, 232, 249, 60});
    Image場所 = pictureImage(c, u"Image場所"_qs, {20, 26}, Pictures::Set::ImageList場所);

    stackTopFirst({Command情報を見る, Combo移動, Commandサーチ, Labelターン, Label残り修正項目,
                   Label残り修正人数, Labelストック, Label場所, Label1[4], Label1[3], Label1[2],
                   Label1[1], Label1[0], Image独り言, Label台詞, Shape1, Image場所});
    tabOrder(
        std::initializer_list<QWidget*>{Commandサーチ, Combo移動, Command情報を見る, Image独り言});
    // Each status value is named with its caption (「場所　公園」): the captions
    // themselves are not read again.
    SetReadingOrder(*c,
                    {Label場所, Labelストック, Label残り修正人数, Label残り修正項目, Labelターン,
                     Image独り言, Label台詞, Combo移動, Commandサーチ, Command情報を見る},
                    {Label1[0], Label1[1], Label1[2], Label1[3], Label1[4], Shape独り言枠});
    setAccessibleName(u"メイン画面"_qs);

    メニュー = new QMenuBar(this);
    メニュー->setObjectName(u"メニュー"_qs);
    ポロメキアメニュー = メニュー->addMenu(u"ポロメキアメニュー"_qs);
    ポロメキアメニュー->setObjectName(u"ポロメキアメニュー"_qs);
    auto item = [this](const QString& name, const QString& text) {
        QAction* action = ポロメキアメニュー->addAction(text);
        action->setObjectName(name);
        return action;
    };
    auto separator = [this](const QString& name) {
        QAction* action = ポロメキアメニュー->addSeparator();
        action->setObjectName(name);
        return action;
    };
    rami = item(u"rami"_qs, u"ランキングを見る"_qs);
    rasyo = item(u"rasyo"_qs, u"ランキングを消去する"_qs);
    区分線1 = separator(u"区分線1"_qs);
    deki = item(u"deki"_qs, u"データを記録する"_qs);
    desyo = item(u"desyo"_qs, u"データを消去する"_qs);
    区分線2 = separator(u"区分線2"_qs);
    gesyu = item(u"gesyu"_qs, u"ゲームを終了する"_qs);
    表示メニュー = メニュー->addMenu(u"表示"_qs);
    表示メニュー->setObjectName(u"表示メニュー"_qs);
    const auto scaleItem = [this](const QString& name, const QString& text) {
        QAction* action = 表示メニュー->addAction(text);
        action->setObjectName(name);
        return action;
    };
    拡大 = scaleItem(u"拡大"_qs, u"大きく表示する"_qs);
    縮小 = scaleItem(u"縮小"_qs, u"小さく表示する"_qs);
    標準の大きさ = scaleItem(u"標準の大きさ"_qs, u"元の大きさで表示する"_qs);
    ヘルプメニュー = メニュー->addMenu(u"ヘルプ"_qs);
    ヘルプメニュー->setObjectName(u"ヘルプメニュー"_qs);
    // The key is the window's own (F1 anywhere); the menu only shows it.
    asobi = ヘルプメニュー->addAction(u"遊び方\tF1"_qs);
    asobi->setObjectName(u"asobi"_qs);
    installMenuBar(メニュー);

    // F10 opens the menu, as on the desktop (Alt alone is the window manager's).
    auto* openMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    QObject::connect(openMenu, &QShortcut::activated, メニュー,
                     [this] { メニュー->setActiveAction(ポロメキアメニュー->menuAction()); });

    // White on the device's display colour, in the picture's top-right corner,
    // wide enough for any time of day (a test checks every minute).
    Label時刻 = label(c, u"Label時刻"_qs, {147, 30, 108, 16}, {}, Qt::AlignHCenter);
    SetBackground(Label時刻, QColor(0x0F, 0x1E, 0x28, 200));
    {
        QPalette palette = Label時刻->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        Label時刻->setPalette(palette);
    }
    Label時刻->raise();
    Timer時刻 = new QTimer(this);
    Timer時刻->setObjectName(u"Timer時刻"_qs);
    Timer時刻->setInterval(1000);
}

void Formメイン画面::showEvent(QShowEvent* event) {
    // Started when first shown, not when built: a screen built ahead reads the
    // clock no earlier than one built as play begins.
    if (!Timer時刻->isActive()) Timer時刻->start();
    ScreenPage::showEvent(event);
}

void Formメイン画面::wheelEvent(QWheelEvent* event) {
    const int notches = WheelNotches(event, wheelRest_);
    if (notches && onWheel) onWheel(notches);
    event->accept();
}

Form平均化画面::Form平均化画面(QWidget* window)
    : ScreenPage(u"Form平均化画面"_qs, Pictures::Background::平均化画面, QColor(40, 44, 56),
                 window) {
    QWidget* c = client();
    const QColor unbalanced = ToColor(UnbalancedColour);
    Picture目の前 = pictureBox(c, u"Picture目の前"_qs, {104, 32});
    Pictureストック = pictureBox(c, u"Pictureストック"_qs, {6, 32});
    Commandストック = MakeButton(c, u"Commandストック"_qs, {112, 120, 71, 18}, u"ストックする"_qs,
                                 u"目の前にいる人物をストックします"_qs);
    Command解除 = MakeButton(c, u"Command解除"_qs, {16, 120, 71, 18}, u"解除する"_qs,
                             u"ストックを解除します"_qs);
    Command戻る = MakeButton(c, u"Command戻る"_qs, {320, 272, 71, 20}, u"戻る"_qs,
                             u"メイン画面に戻ります"_qs);
    // Rows 0..4 under the faces, rows 5..14 down the right half.
    constexpr std::array<int, TraitCount> rowY{176, 200, 224, 248, 272, 2,   26, 49,
                                               73,  96,  120, 160, 184, 208, 232};
    for (int k = 0; k < TraitCount; ++k) {
        const bool left = k < 5;
        const int y = rowY[k];
        Command1[k] = MakeButton(c, indexed(u"Command1"_qs, k), {left ? 62 : 264, y, 71, 20},
                                 TraitNames()[k]);
        Labelストック[k] =
            valueBox(c, indexed(u"Labelストック"_qs, k), {left ? 16 : 219, y, 41, 18}, unbalanced);
        Label目の前[k] =
            valueBox(c, indexed(u"Label目の前"_qs, k), {left ? 136 : 337, y, 41, 18}, unbalanced);
    }
    Label目の前名前 = valueBox(c, u"Label目の前名前"_qs, {101, 152, 81, 18}, White);
    Labelストック名前 = valueBox(c, u"Labelストック名前"_qs, {13, 152, 81, 18}, White);
    Label2 = headingLabel(c, u"Label2"_qs, {110, 16, 73, 12}, u"目の前の人物"_qs, Heading);
    Label1 = headingLabel(c, u"Label1"_qs, {13, 16, 73, 12}, u"ストック"_qs, Heading);

    // Table order, top first: faces, buttons, trait buttons, names, values, headings.
    std::vector<QWidget*> top{Picture目の前, Pictureストック, Commandストック, Command解除,
                              Command戻る};
    top.insert(top.end(), Command1.begin(), Command1.end());
    top.push_back(Label目の前名前);
    top.push_back(Labelストック名前);
    top.insert(top.end(), Label目の前.begin(), Label目の前.end());
    top.insert(top.end(), Labelストック.begin(), Labelストック.end());
    top.push_back(Label2);
    top.push_back(Label1);
    for (auto it = top.rbegin(); it != top.rend(); ++it) (*it)->raise();

    std::vector<QWidget*> tabs(Command1.begin(), Command1.end());
    tabs.insert(tabs.end(),
                {Command戻る, Command解除, Commandストック, Pictureストック, Picture目の前});
    tabOrder(tabs);

    // Read as seen: the stock's panel, the person in front, then row by row.
    std::vector<QWidget*> reading{Label1, Pictureストック, Labelストック名前, Command解除,
                                  Label2, Picture目の前,   Label目の前名前,   Commandストック};
    for (int k = 0; k < TraitCount; ++k) {
        reading.insert(reading.end(), {Labelストック[k], Command1[k], Label目の前[k]});
        Labelストック[k]->setAccessibleName(
            ValueSpeech(u"ストック"_qs, TraitNames()[k], std::nullopt));
        Label目の前[k]->setAccessibleName(ValueSpeech(u"目の前"_qs, TraitNames()[k], std::nullopt));
    }
    reading.push_back(Command戻る);
    SetReadingOrder(*c, reading);
    setAccessibleName(u"平均化画面"_qs);
    Picture目の前->setAccessibleName(u"目の前の人物の顔"_qs);
    Pictureストック->setAccessibleName(u"ストックの人物の顔"_qs);
}

Form情報画面::Form情報画面(QWidget* window)
    : ScreenPage(u"Form情報画面"_qs, Pictures::Background::情報画面, QColor(40, 44, 56), window) {
    QWidget* c = client();
    const QColor unbalanced = ToColor(UnbalancedColour);
    Command次へ = MakeButton(c, u"Command次へ"_qs, {342, 248, 53, 20}, u"次へ"_qs,
                             u"次の情報を表示します"_qs);
    Command戻る = MakeButton(c, u"Command戻る"_qs, {288, 272, 107, 20}, u"戻る"_qs,
                             u"メイン画面に戻ります"_qs);
    Command前へ = MakeButton(c, u"Command前へ"_qs, {288, 248, 53, 20}, u"前へ"_qs,
                             u"前の情報を表示します"_qs);
    Picture顔 = pictureBox(c, u"Picture顔"_qs, {6, 32});
    Label名前 = valueBox(c, u"Label名前"_qs, {128, 22, 81, 18}, White);
    Label性別 = valueBox(c, u"Label性別"_qs, {128, 46, 41, 18}, White);
    // A caption keeps its right edge beside its box; a text wider than the
    // layout gives it grows to the left instead of losing its first stroke.
    const auto rightCaption = [&](int index, QRect geometry, const QString& text) {
        QLabel* l = whiteLabel(c, indexed(u"Label1"_qs, index), geometry, text, Qt::AlignRight);
        const int needed = QFontMetrics(l->font()).horizontalAdvance(text);
        if (needed > geometry.width()) geometry.setLeft(geometry.right() + 1 - needed);
        l->setGeometry(geometry);
        Label1[index] = l;
    };
    rightCaption(15, {96, 24, 28, 18}, u"名前"_qs);
    rightCaption(16, {96, 48, 28, 18}, u"性別"_qs);

    // Trait rows: seven on the left, eight in the middle column. The captions
    // of fields 9 and 10 are Label1(8) and Label1(7), so each box is named as
    // the averaging screen's trait button for the same field.
    constexpr std::array<int, TraitCount> boxY{144, 166, 189, 211, 233, 256, 278, 118,
                                               141, 164, 186, 209, 232, 255, 278};
    for (int k = 0; k < TraitCount; ++k) {
        const bool left = k < 7;
        const int y = boxY[k];
        Label数値[k] =
            valueBox(c, indexed(u"Label数値"_qs, k), {left ? 52 : 168, y, 41, 18}, unbalanced);
        const int captionIndex = k == 7 ? 8 : k == 8 ? 7 : k;
        rightCaption(captionIndex, {left ? 8 : 97, y + 2, left ? 41 : 68, 18}, TraitNames()[k]);
    }

    // Schedule rows: slot s in field 17 + s; the last box's caption is Label1(17).
    const std::array<QString, SlotCount> boxNames{u"Label03"_qs,   u"Label36"_qs,   u"Label69"_qs,
                                                  u"Label912"_qs,  u"Label1215"_qs, u"Label1518"_qs,
                                                  u"Label1821"_qs, u"Label2124"_qs};
    const std::array<QString, SlotCount> times{u"1～3時"_qs,   u"3～6時"_qs,   u"6～9時"_qs,
                                               u"9～12時"_qs,  u"12～15時"_qs, u"15～18時"_qs,
                                               u"18～21時"_qs, u"21～2４時"_qs};
    constexpr std::array<int, SlotCount> slotY{22, 49, 75, 102, 129, 156, 182, 209};
    std::array<QLabel*, SlotCount> boxes{};
    for (int s = 0; s < SlotCount; ++s) {
        boxes[s] = valueBox(c, boxNames[s], {296, slotY[s], 97, 18}, ScheduleColour);
        rightCaption(s == 7 ? 17 : 18 + s, {240, slotY[s] + 2, 52, 18}, times[s]);
    }
    Label03 = boxes[0];
    Label36 = boxes[1];
    Label69 = boxes[2];
    Label912 = boxes[3];
    Label1215 = boxes[4];
    Label1518 = boxes[5];
    Label1821 = boxes[6];
    Label2124 = boxes[7];

    tabOrder(std::initializer_list<QWidget*>{Picture顔, Command前へ, Command戻る, Command次へ});

    // Each box is named with its caption (「名前　森田理沙」, 「知識度、23」,
    // 「12～15時　デパート」): the captions themselves are not read again.
    std::vector<QWidget*> reading{Picture顔, Label名前, Label性別};
    reading.insert(reading.end(), Label数値.begin(), Label数値.end());
    reading.insert(reading.end(), boxes.begin(), boxes.end());
    reading.insert(reading.end(), {Command前へ, Command戻る, Command次へ});
    SetReadingOrder(*c, reading, {Label1.begin(), Label1.end()});
    setAccessibleName(u"個人データ画面"_qs);
    Picture顔->setAccessibleName(u"顔"_qs);
}

std::array<QLabel*, SlotCount> Form情報画面::scheduleBoxes() const {
    return {Label03, Label36, Label69, Label912, Label1215, Label1518, Label1821, Label2124};
}

// Slot s's caption is Label1(18 + s), the last one's Label1(17).
std::array<QLabel*, SlotCount> Form情報画面::scheduleCaptions() const {
    std::array<QLabel*, SlotCount> captions{};
    for (int s = 0; s < SlotCount; ++s) captions[s] = Label1[s == 7 ? 17 : 18 + s];
    return captions;
}

std::unique_ptr<ScreenPage> ScreenOn(Pictures::Background which) {
    switch (which) {
        case Pictures::Background::イベント画面:
            return std::make_unique<Formイベント画面>();
        case Pictures::Background::メイン画面:
            return std::make_unique<Formメイン画面>();
        case Pictures::Background::平均化画面:
            return std::make_unique<Form平均化画面>();
        case Pictures::Background::情報画面:
            return std::make_unique<Form情報画面>();
    }
    return nullptr;
}

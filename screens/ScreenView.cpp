// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/ScreenView.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "screens/DrawFace.h"
#include "screens/Screens.h"
#include "screens/WaitSeconds.h"
#include "story/GameFlow.h"

namespace {

// A balanced value is told by more than its colour: its digits are bold.
void MarkBalance(QLabel* label, bool balanced) {
    // A font set again, even the same, lays the label out again: only a change.
    if (label->font().bold() == balanced) return;
    QFont font = label->font();
    font.setBold(balanced);
    label->setFont(font);
}

// A value label of a panel: the value ("--" for none) on the colour of its
// balance, named for a screen reader by what it is (side and trait).
void FillValue(QLabel* label, std::optional<int> value, const QString& side, const QString& trait) {
    label->setText(value ? QString::number(*value) : NoValueText);
    const bool balanced = value == BalancedValue;
    SetBackground(label, ToColor(balanced ? BalancedColour : UnbalancedColour));
    MarkBalance(label, balanced);
    label->setAccessibleName(ValueSpeech(side, trait, value));
}

// A value named with its caption, so that it is read as the eye takes them.
void ShowCaptioned(QLabel* value, const QLabel* caption, const QString& text) {
    value->setText(text);
    value->setAccessibleName(CaptionedValue(caption->text(), text));
}

// A line looked back on is drawn in a warm tint, so it is never taken for what
// was just said; a screen reader hears it described as history.
const QColor HistoryTextColour(255, 224, 144);

void DrawFaceInto(PictureBox* box, const Person& person, const QString& whose) {
    DrawFace(person, box->canvas());
    box->refresh();
    box->setAccessibleName(whose + u'　' + person.name);
}

const QString StockSide = QStringLiteral("ストック");
const QString FrontSide = QStringLiteral("目の前");

}  // namespace

ScreenView::ScreenView(Screens& screens, Clock& clock) : screens_(screens), clock_(clock) {}

QWidget& ScreenView::window(Screen screen) const {
    switch (screen) {
        case Screen::Title:
            return screens_.title();
        case Screen::Story:
            return screens_.story();
        case Screen::Main:
            return screens_.main();
        case Screen::Averaging:
            return screens_.averaging();
        case Screen::PersonalData:
            return screens_.personal();
    }
    return screens_.title();
}

QWidget* ScreenView::focusWidget(Focus focus) const {
    switch (focus) {
        case Focus::None:
            return nullptr;
        case Focus::Search:
            return screens_.main().Commandサーチ;
        case Focus::AveragingBack:
            return screens_.averaging().Command戻る;
        case Focus::PersonalDataBack:
            return screens_.personal().Command戻る;
        case Focus::TitleRanking:
            return screens_.title().Labelランキング;
    }
    return nullptr;
}

void ScreenView::showPicture(Picture which, const QString& key) {
    switch (which) {
        case Picture::TitleFrame:
            screens_.title().Imageタイトル->showPicture(key);
            break;
        case Picture::Story:
            screens_.story().Imageイベント->showPicture(key);
            break;
        case Picture::Place:
            screens_.main().Image場所->showPicture(key);
            break;
    }
}

void ScreenView::setDialogueLine(Line which, const QString& text, Speech speech) {
    QLabel* line = which == Line::Main ? screens_.main().Label台詞 : screens_.story().Label台詞;
    line->setText(text);
    if (speech == Speech::Spoken) screens_.announcer().say(text);
}

void ScreenView::say(const QString& text) {
    screens_.announcer().say(text);
}

void ScreenView::setStatus(Status which, const QString& text) {
    Formメイン画面& main = screens_.main();
    const auto show = [&text](QLabel* value, const QLabel* caption) {
        ShowCaptioned(value, caption, text);
    };
    switch (which) {
        case Status::Place:
            show(main.Label場所, main.Label1[0]);
            // The place list stands where the cat is, in a new game too.
            main.Combo移動->setCurrentIndex(int(PlaceNames().indexOf(text)));
            break;
        case Status::Stock:
            show(main.Labelストック, main.Label1[1]);
            break;
        case Status::PersonsLeft:
            show(main.Label残り修正人数, main.Label1[2]);
            break;
        case Status::ItemsLeft:
            show(main.Label残り修正項目, main.Label1[3]);
            break;
        case Status::Turns:
            show(main.Labelターン, main.Label1[4]);
            break;
        case Status::Clock:
            main.Label時刻->setText(text);
            break;
    }
}

void ScreenView::setLineLook(Line which, LineLook look) {
    QLabel* line = which == Line::Main ? screens_.main().Label台詞 : screens_.story().Label台詞;
    const bool history = look == LineLook::History;
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, history ? HistoryTextColour : QColor(Qt::white));
    line->setPalette(palette);
    line->setAccessibleDescription(history ? u"履歴"_qs : QString());
}

void ScreenView::setStoryHint(const QString& text) {
    screens_.story().showHint(text);
}

void ScreenView::runSkipTimer(bool running) {
    QTimer* timer = screens_.story().Timerスキップ;
    if (running)
        timer->start();
    else
        timer->stop();
}

void ScreenView::setTitleRanking(const QString& text) {
    screens_.title().showRanking(text);
}

void ScreenView::setTitleTimerInterval(int milliseconds) {
    screens_.title().Timer1->setInterval(milliseconds);
}

void ScreenView::switchScreen(Screen from, Screen to, Focus focus) {
    screens_.SwitchScreen(window(from), window(to), focusWidget(focus));
}

void ScreenView::setFocus(Focus focus) {
    if (QWidget* widget = focusWidget(focus)) widget->setFocus(Qt::OtherFocusReason);
}

void ScreenView::paintNow() {
    QApplication::processEvents();
}

void ScreenView::afterFrame(std::function<void()> work) {
    screens_.afterFrame(std::move(work));
}

namespace {

// One call of a step an idle turn, each call that is not the last queueing the
// next; while the window is hidden no frame is coming, and the step runs on.
struct RepeatInIdleTurns {
    Screens* screens;
    std::function<bool()> step;
    void operator()() const {
        while (!step())
            if (screens->window().isVisible()) {
                screens->afterFrame(*this);
                return;
            }
    }
};

}  // namespace

void ScreenView::inIdleTurns(std::function<bool()> step) {
    screens_.afterFrame(RepeatInIdleTurns{&screens_, std::move(step)});
}

// The window's events run through the wait: a screen reader asks the game for
// what it is to say, and the close box is heard. The flow takes no player
// action while it waits.
void ScreenView::wait(int seconds) {
    WaitSeconds(clock_, seconds, [] { QApplication::processEvents(); });
}

void ScreenView::quit() {
    screens_.window().closeNow();
}

// A trait button says both values of its row; the page, who stands on each side,
// which a screen reader says as the focus enters it.
void ScreenView::describeRows() {
    Form平均化画面& screen = screens_.averaging();
    for (int k = 0; k < TraitCount; ++k)
        screen.Command1[k]->setAccessibleDescription(ValueSpeech(StockSide, {}, stockValues_[k]) +
                                                     u"、"_qs +
                                                     ValueSpeech(FrontSide, {}, frontValues_[k]));
    // The page's name is read as the focus enters it: set again only when it
    // changes, or a screen reader reads it after every averaging.
    const QString name = u"平均化画面　ストック："_qs + screen.Labelストック名前->text() +
                         u"　目の前の人物："_qs + screen.Label目の前名前->text();
    if (screen.accessibleName() != name) screen.setAccessibleName(name);
}

void ScreenView::showPanel(Panel panel, const Person& person) {
    Form平均化画面& screen = screens_.averaging();
    const bool stock = panel == Panel::Stock;
    DrawFaceInto(stock ? screen.Pictureストック : screen.Picture目の前, person,
                 stock ? u"ストックの人物の顔"_qs : u"目の前の人物の顔"_qs);
    (stock ? screen.Labelストック名前 : screen.Label目の前名前)->setText(person.name);
    const auto& labels = stock ? screen.Labelストック : screen.Label目の前;
    auto& values = stock ? stockValues_ : frontValues_;
    for (int k = 0; k < TraitCount; ++k) {
        values[k] = person.traits[k];
        FillValue(labels[k], values[k], stock ? StockSide : FrontSide, TraitNames()[k]);
    }
    describeRows();
}

void ScreenView::clearStockPanel() {
    Form平均化画面& screen = screens_.averaging();
    screen.Labelストック名前->setText(NoStockName);
    stockValues_ = {};
    for (int k = 0; k < TraitCount; ++k)
        FillValue(screen.Labelストック[k], std::nullopt, StockSide, TraitNames()[k]);
    screen.Pictureストック->clear();
    screen.Pictureストック->setAccessibleName(u"ストックの人物の顔　"_qs + NoStockName);
    describeRows();
}

void ScreenView::showAveragedRow(const AveragingResult& result) {
    if (result.trait < 0 || result.trait >= TraitCount) return;
    Form平均化画面& screen = screens_.averaging();
    const QString& trait = TraitNames()[result.trait];
    stockValues_[result.trait] = result.stockValue;
    frontValues_[result.trait] = result.frontValue;
    FillValue(screen.Labelストック[result.trait], result.stockValue, StockSide, trait);
    FillValue(screen.Label目の前[result.trait], result.frontValue, FrontSide, trait);
    describeRows();
    screens_.announcer().say(trait + u'　' +
                             screen.Command1[result.trait]->accessibleDescription());
}

void ScreenView::showPersonalData(const Person& person) {
    Form情報画面& screen = screens_.personal();
    const auto show = ShowCaptioned;
    show(screen.Label名前, screen.Label1[15], person.name);
    show(screen.Label性別, screen.Label1[16], GenderText(person.gender));
    for (int k = 0; k < TraitCount; ++k)
        FillValue(screen.Label数値[k], person.traits[k], {}, TraitNames()[k]);
    const auto boxes = screen.scheduleBoxes();
    const auto captions = screen.scheduleCaptions();
    for (int s = 0; s < SlotCount; ++s) {
        const PlaceId place = person.metAt[s];
        show(boxes[s], captions[s], place ? PlaceNames()[*place] : NoValueText);
    }
    DrawFaceInto(screen.Picture顔, person, u"顔"_qs);
}

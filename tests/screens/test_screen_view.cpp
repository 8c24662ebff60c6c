// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFontInfo>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include "support/FakeClock.h"

#ifndef Q_MOC_RUN
#include "model/GameState.h"
#include "screens/ScreenView.h"
#include "screens/Screens.h"
#include "story/GameFlow.h"
#include "story/Messages.h"
#include "support/NewWorld.h"
#endif

namespace {

// The background a label paints (value boxes fill it).
Rgb Background(const QLabel* label) {
    if (!label->autoFillBackground()) return Rgb{-1, -1, -1};
    const QColor c = label->palette().color(QPalette::Window);
    return Rgb{c.red(), c.green(), c.blue()};
}

// Whether every pixel of the box's image is the colour a cleared box shows.
bool Blank(PictureBox* box) {
    const QImage image = box->canvas().toImage();
    const QRgb blank = PictureBox::blankColour().rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != blank) return false;
    return true;
}

// A person whose traits are 50, then 49, 51 and 0, then 50 again.
Person SamplePerson() {
    GameState state = NewWorld(20261213);
    Person person = state.PersonTable[4];
    const QList<int> values{50, 49, 51, 0};
    for (int k = 0; k < TraitCount; ++k) person.traits[k] = k < values.size() ? values[k] : 50;
    return person;
}

}  // namespace

// What the real view makes of the flow's calls, read off the widgets: the tests of
// the flow record the calls, these check once what each call does on the screens.
class TestScreenView : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        screens_ = std::make_unique<Screens>();
        view_ = std::make_unique<ScreenView>(*screens_, clock_);
    }
    void cleanup() {
        view_.reset();
        screens_.reset();
    }

    // Work for idle turns never runs inside the call that asks for it while the
    // window shows: one call a turn once the frame is painted, until it says it
    // is done. With the window hidden no frame is coming, and it runs at once.
    void idleTurnsRunOneStepATurn() {
        int calls = 0;
        int longestRun = 0;
        int run = 0;
        QTimer turn;  // counts the event loop's turns between the steps
        QObject::connect(&turn, &QTimer::timeout, [&] { run = 0; });
        screens_->ShowTitle();
        QVERIFY(QTest::qWaitForWindowExposed(&screens_->window()));
        turn.start(0);
        view_->inIdleTurns([&] {
            longestRun = std::max(longestRun, ++run);
            return ++calls == 5;
        });
        QCOMPARE(calls, 0);
        screens_->window().update();  // the next frame, after which the work starts
        QTRY_COMPARE(calls, 5);
        QCOMPARE(longestRun, 1);
        QTest::qWait(20);
        QCOMPARE(calls, 5);  // done: not called again

        screens_->window().hide();
        int hiddenCalls = 0;
        view_->inIdleTurns([&] { return ++hiddenCalls == 3; });
        QCOMPARE(hiddenCalls, 3);
    }

    // A line looked back on is drawn in its own tint and described as history,
    // on either screen; the present look restores the white of every line.
    void lineLooks() {
        for (const auto which : {GameView::Line::Story, GameView::Line::Main}) {
            QLabel* line = which == GameView::Line::Main ? screens_->main().Label台詞
                                                         : screens_->story().Label台詞;
            const QColor white = line->palette().color(QPalette::WindowText);
            QCOMPARE(white, QColor(Qt::white));
            view_->setLineLook(which, GameView::LineLook::History);
            QVERIFY(line->palette().color(QPalette::WindowText) != white);
            QVERIFY(!line->accessibleDescription().isEmpty());
            view_->setLineLook(which, GameView::LineLook::Present);
            QCOMPARE(line->palette().color(QPalette::WindowText), white);
            QVERIFY(line->accessibleDescription().isEmpty());
        }
    }

    // The story's note sits on the box's top edge, flush right, its text whole;
    // empty, it is gone. The skip's timer runs as told.
    void storyHintAndSkipTimer() {
        Formイベント画面& story = screens_->story();
        for (const QString& hint : {SkipHint, SkippingHint, StoryHistoryHint}) {
            view_->setStoryHint(hint);
            QVERIFY(!story.Label案内->isHidden());
            QCOMPARE(story.Label案内->text(), hint);
            const QRect at = story.Label案内->geometry();
            QCOMPARE(at.bottom() + 1, story.Shape1->geometry().top());
            QCOMPARE(at.right(), story.Shape1->geometry().right());
            QVERIFY(at.left() > story.Imageイベント->geometry().left());
            QVERIFY(QFontMetrics(story.Label案内->font()).horizontalAdvance(hint) <
                    story.Label案内->contentsRect().width());
        }
        view_->setStoryHint(QString());
        QVERIFY(story.Label案内->isHidden());
        view_->runSkipTimer(true);
        QVERIFY(story.Timerスキップ->isActive());
        view_->runSkipTimer(false);
        QVERIFY(!story.Timerスキップ->isActive());
    }

    void titleRanking_data() {
        QTest::addColumn<QString>("text");
        const QString ranking =
            u"１位:ＡＢＣＤＥＦ:999999ターン\r\n"
            u"２位:老子:600000ターン\r\n３位:孫子:750000ターン"_qs;
        QTest::newRow("turns alone") << u"今回の記録:999999ターン\r\n"_qs + ranking;
        // The widest results the par gives: a continued game whose search settled
        // for a bound, and a new game with the player's averagings.
        PlayResult continued;
        continued.continued = true;
        continued.parLow = 148;
        continued.parHigh = 150;
        GameState s;
        s.TurnCount = MaxTurnCount;
        QTest::newRow("continued, par bounded")
            << TitleResultLine(s, continued) + u"\r\n"_qs + ranking;
        PlayResult played;
        played.parLow = played.parHigh = 150;
        played.averagings = MaxTurnCount;
        QTest::newRow("new game with its averagings")
            << TitleResultLine(s, played) + u"\r\n今回の平均化:999999回\r\n"_qs + ranking;
    }
    // The title's ranking stands whole inside the screen, above the buttons, and
    // takes the keyboard when the story hands back to the title.
    void titleRanking() {
        QFETCH(QString, text);
        Formタイトル画面& title = screens_->title();
        QVERIFY(title.Labelランキング->isHidden());
        // Measured in the game's own font, at scale 1: a fallback would measure
        // other glyphs than the player sees.
        QCOMPARE(QFontInfo(title.Labelランキング->font()).family(), u"IPAPGothic"_qs);
        QCOMPARE(title.client()->size(), QSize(400, 300));
        view_->setTitleRanking(text);
        QCOMPARE(title.Labelランキング->text(), text);
        QVERIFY(!title.Labelランキング->isHidden());
        const QRect at = title.Labelランキング->geometry();
        QVERIFY(title.client()->rect().contains(at));
        QVERIFY(at.bottom() < title.Commandはじめから->geometry().top());
        QVERIFY(at.size().expandedTo(title.Labelランキング->sizeHint()) == at.size());
        screens_->ShowTitle();
        view_->switchScreen(GameView::Screen::Title, GameView::Screen::Story,
                            GameView::Focus::None);
        view_->switchScreen(GameView::Screen::Story, GameView::Screen::Title,
                            GameView::Focus::TitleRanking);
        QCOMPARE(screens_->window().focusWidget(), title.Labelランキング);
        view_->setTitleRanking(QString());
        QVERIFY(title.Labelランキング->isHidden());
    }

    // A panel shows the name, the fifteen values (50 on the balanced colour, any
    // other on the unbalanced one) and the face.
    void panelShowsValuesOnTheirColours() {
        const Person person = SamplePerson();
        view_->showPanel(GameView::Panel::Front, person);
        Form平均化画面& screen = screens_->averaging();
        QCOMPARE(screen.Label目の前名前->text(), person.name);
        const QList<Rgb> expected{BalancedColour, UnbalancedColour, UnbalancedColour,
                                  UnbalancedColour, BalancedColour};
        for (int k = 0; k < expected.size(); ++k) {
            QCOMPARE(screen.Label目の前[k]->text(), QString::number(person.traits[k]));
            QVERIFY2(Background(screen.Label目の前[k]) == expected[k],
                     qPrintable(QString::number(k)));
        }
        QVERIFY(!Blank(screen.Picture目の前));
    }

    // Clearing the stock panel leaves no trace of the person stocked before: the
    // name "ストックなし", fifteen "--" on the unbalanced colour, a blank face box.
    void clearedStockPanelIsBlank() {
        view_->showPanel(GameView::Panel::Stock, SamplePerson());
        Form平均化画面& screen = screens_->averaging();
        QVERIFY(!Blank(screen.Pictureストック));
        view_->clearStockPanel();
        QCOMPARE(screen.Labelストック名前->text(), u"ストックなし"_qs);
        for (QLabel* value : screen.Labelストック) {
            QCOMPARE(value->text(), u"--"_qs);
            QVERIFY(Background(value) == UnbalancedColour);
        }
        QVERIFY(Blank(screen.Pictureストック));
    }

    void averagedRow_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("front");
        QTest::addColumn<int>("stock");
        QTest::addColumn<bool>("frontBalanced");
        QTest::addColumn<bool>("stockBalanced");
        QTest::newRow("both become balanced") << 72 << 50 << 50 << true << true;
        QTest::newRow("the stock becomes balanced") << 72 << 51 << 50 << false << true;
        QTest::newRow("the front becomes balanced") << 72 << 50 << 49 << true << false;
        QTest::newRow("both stop being balanced") << 50 << 51 << 49 << false << false;
        QTest::newRow("neither is balanced") << 12 << 31 << 30 << false << false;
    }

    // An averaged row shows its two new values, each on the colour and in the
    // weight of its balance (a value of 50 green and bold), and no other row changes.
    void averagedRow() {
        QFETCH(int, before);
        QFETCH(int, front);
        QFETCH(int, stock);
        QFETCH(bool, frontBalanced);
        QFETCH(bool, stockBalanced);
        const Rgb frontColour = frontBalanced ? BalancedColour : UnbalancedColour;
        const Rgb stockColour = stockBalanced ? BalancedColour : UnbalancedColour;
        constexpr int row = 9;
        Person person = SamplePerson();
        person.traits[row] = before;
        view_->showPanel(GameView::Panel::Front, person);
        view_->showPanel(GameView::Panel::Stock, person);
        Form平均化画面& screen = screens_->averaging();
        const auto texts = [&screen] {
            QStringList shown;
            for (int k = 0; k < TraitCount; ++k)
                shown << screen.Label目の前[k]->text() << screen.Labelストック[k]->text();
            return shown;
        };
        QStringList expected = texts();

        AveragingResult result;
        result.carriedOut = true;
        result.trait = row;
        result.frontValue = front;
        result.stockValue = stock;
        view_->showAveragedRow(result);

        QCOMPARE(screen.Label目の前[row]->text(), QString::number(front));
        QCOMPARE(screen.Labelストック[row]->text(), QString::number(stock));
        QVERIFY(Background(screen.Label目の前[row]) == frontColour);
        QVERIFY(Background(screen.Labelストック[row]) == stockColour);
        QCOMPARE(screen.Label目の前[row]->font().bold(), frontBalanced);
        QCOMPARE(screen.Labelストック[row]->font().bold(), stockBalanced);
        expected[2 * row] = QString::number(front);
        expected[2 * row + 1] = QString::number(stock);
        QCOMPARE(texts(), expected);
        QVERIFY(Background(screen.Label目の前[0]) == BalancedColour);
        QVERIFY(Background(screen.Labelストック[1]) == UnbalancedColour);
    }

    // The personal-data screen: name, gender, values on their colours, the notes.
    void personalData() {
        Person person = SamplePerson();
        for (int s = 0; s < SlotCount; ++s) person.metAt[s] = s == 2 ? PlaceId(0) : PlaceId();
        view_->showPersonalData(person);
        Form情報画面& screen = screens_->personal();
        QCOMPARE(screen.Label名前->text(), person.name);
        QCOMPARE(screen.Label性別->text(), GenderText(person.gender));
        QVERIFY(Background(screen.Label数値[0]) == BalancedColour);
        QVERIFY(Background(screen.Label数値[3]) == UnbalancedColour);
        QCOMPARE(screen.Label数値[3]->text(), u"0"_qs);
        QCOMPARE(screen.Label69->text(), u"公園"_qs);
        QCOMPARE(screen.Label03->text(), u"--"_qs);
        QVERIFY(!Blank(screen.Picture顔));
    }

  private:
    FakeClock clock_;
    std::unique_ptr<Screens> screens_;
    std::unique_ptr<ScreenView> view_;
};

QTEST_MAIN(TestScreenView)
#include "test_screen_view.moc"

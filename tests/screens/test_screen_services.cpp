// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "story/Messages.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"

#ifndef Q_MOC_RUN
#include "model/GameState.h"
#include "model/RandomSource.h"
#include "screens/DialogueLine.h"
#include "screens/Elements.h"
#include "screens/GameSession.h"
#include "screens/ScreenDialogs.h"
#include "screens/Screens.h"
#include "screens/WaitSeconds.h"
#include "storage/RankingFile.h"
#include "storage/SavedGameFile.h"
#include "support/AllScreens.h"
#endif

namespace {

// Runs action on the modal box as soon as it is open. A box that the action
// leaves open (a failed check returns early) is closed after it, so the failure
// is reported instead of the test hanging; a box that never opens leaves the
// action unrun, which the tests check.
void WhenModalOpens(std::function<void(QWidget*)> action, int triesLeft = 200) {
    QTimer::singleShot(10, [action = std::move(action), triesLeft]() mutable {
        if (QWidget* box = QApplication::activeModalWidget()) {
            action(box);
            QTimer::singleShot(0, [box = QPointer<QWidget>(box)] {
                if (box && box->isVisible()) box->close();
            });
        } else if (triesLeft > 0) {
            WhenModalOpens(std::move(action), triesLeft - 1);
        }
    });
}

// A key as the player types it: to the widget that has the box's focus.
void PressKey(QWidget* box, Qt::Key key) {
    QWidget* target = box->focusWidget() ? box->focusWidget() : box;
    QTest::keyClick(target, key);
}

QPushButton* StandardButton(QWidget* box, QDialogButtonBox::StandardButton which) {
    for (auto* buttons : box->findChildren<QDialogButtonBox*>())
        if (QPushButton* b = buttons->button(which)) return b;
    return nullptr;
}

enum Screen { Title, Story, Main, Averaging, Personal };

}  // namespace

class TestScreenServices : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init();
    void cleanup();
    void titleStartsCentred();
    void centredFramePosition_data();
    void centredFramePosition();
    void switchScreen();
    void showDialogue_data();
    void showDialogue();
    void messageBox();
    void questionBox_data();
    void questionBox();
    void prompt_data();
    void prompt();
    void promptTakesInputMethodText();
    void boxesShowTheWholeCaption_data();
    void boxesShowTheWholeCaption();
    void boxesStandInTheMiddleOfTheWindow_data() { boxesShowTheWholeCaption_data(); }
    void boxesStandInTheMiddleOfTheWindow();
    void longMessagesBreakBetweenSentences_data();
    void longMessagesBreakBetweenSentences();
    void boxesWrapBetweenPhrases_data();
    void boxesWrapBetweenPhrases();
    void waitSeconds_data();
    void waitSeconds();
    void closingTheVisibleScreenEndsTheProgram();

  private:
    QWidget& screen(Screen s) const { return *BuildAllScreens(*screens_)[s]; }
    int visibleCount() const {
        int n = 0;
        for (QWidget* w : screens_->all()) n += w->isVisible();
        return n;
    }
    std::unique_ptr<Screens> screens_;
    QString shownMessage_;
};

void TestScreenServices::init() {
    screens_ = std::make_unique<Screens>();
}

void TestScreenServices::cleanup() {
    screens_.reset();
}

// The game's window opens on the title, in the middle of the desktop, alone.
void TestScreenServices::titleStartsCentred() {
    screens_->ShowTitle();
    GameWindow& window = screens_->window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.page(), &screen(Title));
    const QRect desktop = window.screen()->availableGeometry();
    const QPoint offset = window.frameGeometry().center() - desktop.center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(u"%1, %2"_qs.arg(offset.x()).arg(offset.y())));
    QCOMPARE(visibleCount(), 1);
    QCOMPARE(VisibleWindows(), QWidgetList{&window});
}

void TestScreenServices::centredFramePosition_data() {
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("no frame") << QRect(0, 0, 1024, 768) << QMargins() << QPoint(312, 234);
    QTest::newRow("20-pixel caption, 1-pixel border")
        << QRect(0, 0, 1024, 768) << QMargins(1, 20, 1, 1) << QPoint(311, 223);
    QTest::newRow("panel above the desktop")
        << QRect(0, 30, 1024, 738) << QMargins(1, 20, 1, 1) << QPoint(311, 238);
}

// The whole window, frame included, stands in the middle of the desktop: a
// caption above the client area moves the frame up by half its height.
void TestScreenServices::centredFramePosition() {
    QFETCH(QRect, desktop);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, expected);
    const QSize client(ClientWidth, ClientHeight);
    const QPoint position = CentredFramePosition(desktop, client, frame);
    QCOMPARE(position, expected);
    const QRect outer(position, client.grownBy(frame));
    QVERIFY(qAbs(outer.center().y() - desktop.center().y()) <= 1);
}

// Every switch of the game shows the next screen alone in the same window, which
// takes the page's size (the main screen's menu bar comes and goes with it), stays
// where the player dragged it, and gives the focus where asked: to the screen
// itself when no element is named, so the story screen reads its keys.
void TestScreenServices::switchScreen() {
    Formメイン画面& main = screens_->main();
    Form平均化画面& averaging = screens_->averaging();
    Form情報画面& personal = screens_->personal();
    struct Step {
        Screen from, to;
        QWidget* focus;
    };
    const QList<Step> game{
        {Title, Story, nullptr},
        {Story, Main, nullptr},
        {Main, Averaging, averaging.Command戻る},
        {Averaging, Main, main.Commandサーチ},
        {Main, Personal, personal.Command戻る},
        {Personal, Main, main.Commandサーチ},
        {Main, Story, nullptr},
    };
    screens_->ShowTitle();
    GameWindow& window = screens_->window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.move(123, 45);
    const QPoint dragged = window.pos();
    const int menuHeight = main.メニュー->height();
    QVERIFY(menuHeight > 0);
    for (const Step& step : game) {
        screens_->SwitchScreen(screen(step.from), screen(step.to), step.focus);
        QVERIFY(screen(step.to).isVisible());
        QVERIFY(!screen(step.from).isVisible());
        QCOMPARE(visibleCount(), 1);
        QCOMPARE(screens_->visibleScreen(), &screen(step.to));
        QCOMPARE(window.page(), &screen(step.to));
        QCOMPARE(screen(step.to).window(), &window);
        QCOMPARE(screen(step.to).pos(), QPoint(0, 0));
        const int height = ClientHeight + (step.to == Main ? menuHeight : 0);
        QCOMPARE(window.size(), QSize(ClientWidth, height));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(main.メニュー->isVisible(), step.to == Main);
        QCOMPARE(window.pos(), dragged);
        QCOMPARE(VisibleWindows(), QWidgetList{&window});
        QCOMPARE(window.focusWidget(), step.focus ? step.focus : &screen(step.to));
    }
}

void TestScreenServices::showDialogue_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("visible");
    QTest::addColumn<bool>("toMain");
    QTest::newRow("opening 0") << 0 << int(Story) << false;
    QTest::newRow("step 44") << 44 << int(Story) << false;
    QTest::newRow("step 45 on the main screen") << 45 << int(Main) << true;
    QTest::newRow("step 45 while averaging") << 45 << int(Averaging) << true;
    QTest::newRow("step 45 while personal data") << 45 << int(Personal) << true;
    QTest::newRow("step 45 before play is shown") << 45 << int(Story) << true;
    QTest::newRow("step 46 while main shows") << 46 << int(Main) << false;
    QTest::newRow("step 56") << 56 << int(Story) << false;
}

// ShowDialogue writes the main screen's line at step 45 only, else the story
// screen's, whichever screen is showing; the other line and the screens stay.
void TestScreenServices::showDialogue() {
    QFETCH(int, step);
    QFETCH(int, visible);
    QFETCH(bool, toMain);
    FakeClock clock;
    SeededRandom random(1);
    FakeDialogs dialogs;
    GameSession session(clock, random, &dialogs);
    Screens& screens = session.screens();
    const std::array<QWidget*, 5> windows = BuildAllScreens(screens);
    ShowPage(screens, *windows[visible]);
    screens.main().Label台詞->setText(u"前の台詞"_qs);
    screens.story().Label台詞->setText(u"前の物語"_qs);
    session.state().StoryStep = std::int16_t(step);
    session.state().DialogueText = u"雲猫「さてと・・・」"_qs;
    session.flow().ShowDialogue();
    QLabel* written = toMain ? screens.main().Label台詞 : screens.story().Label台詞;
    QLabel* other = toMain ? screens.story().Label台詞 : screens.main().Label台詞;
    QCOMPARE(written->text(), session.state().DialogueText);
    QCOMPARE(other->text(), toMain ? u"前の物語"_qs : u"前の台詞"_qs);
    QCOMPARE(
        std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); }),
        1);
    QVERIFY(windows[visible]->isVisible());
}

// A message box shows its text under the game's caption, with one OK button and
// no icon, and returns once closed.
void TestScreenServices::messageBox() {
    screens_->ShowTitle();
    bool checked = false;
    WhenModalOpens([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        checked = true;
        QCOMPARE(box->windowTitle(), u"ポロメキア"_qs);
        QCOMPARE(box->text(), u"データがありません"_qs);
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->buttons().first()->text(), u"OK"_qs);
        QCOMPARE(box->parentWidget(), &screens_->title());
        QCOMPARE(box->parentWidget()->window(), &screens_->window());
        PressKey(box, Qt::Key_Return);
    });
    screens_->dialogs().message(u"データがありません"_qs);
    QVERIFY(checked);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestScreenServices::questionBox_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Enter answers No") << u"enter"_qs << false;
    QTest::newRow("Escape answers No") << u"escape"_qs << false;
    QTest::newRow("closing answers No") << u"close"_qs << false;
    QTest::newRow("clicking No") << u"no"_qs << false;
    QTest::newRow("clicking Yes") << u"yes"_qs << true;
    QTest::newRow("Tab to Yes, then Space") << u"tab space"_qs << true;
}

// The question box offers はい and いいえ with いいえ the default, so only a
// deliberate Yes answers Yes.
void TestScreenServices::questionBox() {
    QFETCH(QString, how);
    QFETCH(bool, yes);
    ShowPage(*screens_, screens_->main());
    bool checked = false;
    bool defaultIsNo = false;
    WhenModalOpens([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        checked = true;
        QCOMPARE(box->windowTitle(), u"ポロメキア"_qs);
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->buttons().size(), 2);
        QAbstractButton* yesButton = box->button(QMessageBox::Yes);
        QAbstractButton* noButton = box->button(QMessageBox::No);
        QCOMPARE(yesButton->text(), u"はい"_qs);
        QCOMPARE(noButton->text(), u"いいえ"_qs);
        defaultIsNo = box->defaultButton() == noButton;
        if (how == u"enter") PressKey(box, Qt::Key_Return);
        if (how == u"escape") PressKey(box, Qt::Key_Escape);
        if (how == u"close") box->close();
        if (how == u"no") QTest::mouseClick(noButton, Qt::LeftButton);
        if (how == u"yes") QTest::mouseClick(yesButton, Qt::LeftButton);
        if (how == u"tab space") {
            yesButton->setFocus();
            PressKey(box, Qt::Key_Space);
        }
    });
    const bool answer = screens_->dialogs().question(u"ゲームのデータを消去しますか？"_qs);
    QVERIFY(checked);
    QCOMPARE(answer, yes);
    QVERIFY(defaultIsNo);
}

void TestScreenServices::prompt_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");
    QTest::newRow("OK gives the text") << u"neko"_qs << u"ok"_qs << u"neko"_qs;
    QTest::newRow("Enter gives the text") << u"tama"_qs << u"enter"_qs << u"tama"_qs;
    QTest::newRow("OK on an empty field") << QString() << u"ok"_qs << QString();
    QTest::newRow("Cancel gives nothing") << u"neko"_qs << u"cancel"_qs << QString();
    QTest::newRow("Escape gives nothing") << u"neko"_qs << u"escape"_qs << QString();
    QTest::newRow("closing gives nothing") << u"neko"_qs << u"close"_qs << QString();
}

// The prompt returns the entry as typed on OK, and the empty text on Cancel or close.
void TestScreenServices::prompt() {
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, expected);
    ShowPage(*screens_, screens_->main());
    const QString question =
        u"ターン数がランクインしました、名前を入力して下さい　　　　　　（６文字まで）"_qs;
    bool checked = false;
    WhenModalOpens([&](QWidget* box) {
        checked = true;
        QCOMPARE(box->windowTitle(), u"ポロメキア"_qs);
        auto* label = box->findChild<QLabel*>();
        QVERIFY(label);
        // Broken into lines between phrases (boxesWrapBetweenPhrases), word for word.
        QCOMPARE(label->text().remove(u'\n'), question);
        auto* entry = box->findChild<QLineEdit*>();
        QVERIFY(entry);
        QVERIFY(entry->text().isEmpty());
        QCOMPARE(box->focusWidget(), entry);
        QTest::keyClicks(entry, typed);
        QPushButton* cancel = StandardButton(box, QDialogButtonBox::Cancel);
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), u"キャンセル"_qs);
        QCOMPARE(StandardButton(box, QDialogButtonBox::Ok)->text(), u"OK"_qs);
        if (how == u"ok")
            QTest::mouseClick(StandardButton(box, QDialogButtonBox::Ok), Qt::LeftButton);
        if (how == u"enter") PressKey(box, Qt::Key_Return);
        if (how == u"cancel") QTest::mouseClick(cancel, Qt::LeftButton);
        if (how == u"escape") PressKey(box, Qt::Key_Escape);
        if (how == u"close") box->close();
    });
    const QString answer = screens_->dialogs().prompt(question);
    QVERIFY(checked);
    QCOMPARE(answer, expected);
}

// Japanese names come from the desktop's input method: text it commits into the
// entry is what the prompt returns.
void TestScreenServices::promptTakesInputMethodText() {
    bool checked = false;
    WhenModalOpens([&](QWidget* box) {
        auto* entry = box->findChild<QLineEdit*>();
        QVERIFY(entry);
        checked = true;
        QVERIFY(entry->testAttribute(Qt::WA_InputMethodEnabled));
        QInputMethodEvent composing(u"くもねこ"_qs, {});
        QApplication::sendEvent(entry, &composing);
        QInputMethodEvent commit;
        commit.setCommitString(u"雲猫"_qs);
        QApplication::sendEvent(entry, &commit);
        QCOMPARE(entry->text(), u"雲猫"_qs);
        QTest::mouseClick(StandardButton(box, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    const QString answer = screens_->dialogs().prompt(u"名前を入力して下さい"_qs);
    QVERIFY(checked);
    QCOMPARE(answer, u"雲猫"_qs);
}

void TestScreenServices::boxesShowTheWholeCaption_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("short message") << u"message"_qs << u"データがありません"_qs;
    QTest::newRow("question") << u"question"_qs << u"ゲームのデータを消去しますか？"_qs;
    QTest::newRow("prompt") << u"prompt"_qs << RankingPromptText;
}

// However short its text, a box is wide enough for the caption "ポロメキア" as
// desktops draw it: bold at 11 points, beside a close, a maximize and a
// minimize button of about 32 pixels each.
void TestScreenServices::boxesShowTheWholeCaption() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    screens_->main().show();
    QFont captionFont = QApplication::font();
    captionFont.setPointSizeF(11);
    captionFont.setBold(true);
    const int needed = QFontMetrics(captionFont).horizontalAdvance(u"ポロメキア"_qs) + 3 * 32;
    int width = 0;
    WhenModalOpens([&](QWidget* box) {
        QCOMPARE(box->windowTitle(), u"ポロメキア"_qs);
        width = box->width();
        box->close();
    });
    if (kind == u"message") screens_->dialogs().message(text);
    if (kind == u"question") screens_->dialogs().question(text);
    if (kind == u"prompt") screens_->dialogs().prompt(text);
    QVERIFY2(width >= needed, qPrintable(u"%1 < %2"_qs.arg(width).arg(needed)));
}

// Every box, and the name prompt, stands in the middle of the game's window,
// frame included.
void TestScreenServices::boxesStandInTheMiddleOfTheWindow() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    ShowPage(*screens_, screens_->main());
    GameWindow& window = screens_->window();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Off the desktop's middle, so that a box centred on the desktop would show.
    const QPoint moved = window.pos() + QPoint(60, 40);
    window.move(moved);
    QTRY_COMPARE(window.pos(), moved);
    QPoint offset(1000, 1000);
    // The frames as the platform reports them now.
    const auto outer = [](QWidget* w) { return w->windowHandle()->frameGeometry(); };
    const bool framed = !window.windowHandle()->frameMargins().isNull();
    WhenModalOpens([&](QWidget* box) {
        // Where a window manager frames windows, measure the box once it is framed too.
        if (framed) {
            QVERIFY(QTest::qWaitForWindowExposed(box));
            QVERIFY(
                QTest::qWaitFor([box] { return !box->windowHandle()->frameMargins().isNull(); }));
        }
        offset = outer(box).center() - outer(&window).center();
        box->close();
    });
    if (kind == u"message") screens_->dialogs().message(text);
    if (kind == u"question") screens_->dialogs().question(text);
    if (kind == u"prompt") screens_->dialogs().prompt(text);
    QVERIFY2(qAbs(offset.x()) <= 2 && qAbs(offset.y()) <= 2,
             qPrintable(u"off by %1, %2"_qs.arg(offset.x()).arg(offset.y())));
}

void TestScreenServices::longMessagesBreakBetweenSentences_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("save failed") << SaveFailedMessage;
    QTest::newRow("save failed, no game") << SaveFailedNoGameMessage;
    QTest::newRow("ranking not written") << RankingWriteFailedMessage;
}

// A message of several sentences, laid out in its box as the box's label wraps
// it, ends every line at the end of a sentence, and keeps its words.
void TestScreenServices::longMessagesBreakBetweenSentences() {
    QFETCH(QString, text);
    screens_->main().show();
    QStringList lines;
    WhenModalOpens([&](QWidget* box) {
        auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_qs);
        QVERIFY(label);
        QString shown = label->text();
        QCOMPARE(QString(shown).remove(u'\n'), text);
        shown.replace(u'\n', QChar::LineSeparator);
        QTextLayout layout(shown, label->font());
        QTextOption option;
        option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            lines << shown.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        box->close();
    });
    screens_->dialogs().message(text);
    QVERIFY(lines.size() > 1);
    for (const QString& line : lines)
        QVERIFY2(line.endsWith(u'。'), qPrintable(lines.join(u" / ")));
}

void TestScreenServices::boxesWrapBetweenPhrases_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("message") << u"message"_qs << RankingEntryNotStoredMessage;
    QTest::newRow("question") << u"question"_qs << RankingEntryRetryQuestion;
    QTest::newRow("prompt") << u"prompt"_qs << RankingPromptText;
}

// A box shows its text in the lines the dialogue lines' rule gives at the box's
// width, unwrapped by Qt: a sentence too long for one line goes on between two
// phrases ("前の／ランキングに戻ります。", never "戻りま／す。").
void TestScreenServices::boxesWrapBetweenPhrases() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    screens_->main().show();
    QString shown;
    bool wraps = true;
    WhenModalOpens([&](QWidget* box) {
        const QString name = kind == u"prompt"_qs ? QString() : u"qt_msgbox_label"_qs;
        for (auto* label : box->findChildren<QLabel*>(name)) {
            if (label->text().remove(u'\n') != text) continue;
            shown = label->text();
            wraps = label->wordWrap();
        }
        box->close();
    });
    if (kind == u"message") screens_->dialogs().message(text);
    if (kind == u"question") screens_->dialogs().question(text);
    if (kind == u"prompt") screens_->dialogs().prompt(text);
    const QStringList expected =
        kind == u"prompt" ? PromptLines(text, GameFont()) : MessageLines(text, GameFont());
    QCOMPARE(shown.split(u'\n'), expected);
    QVERIFY(!wraps);
    QVERIFY2(expected.size() > text.count(u'。'), qPrintable(expected.join(u'／')));
}

void TestScreenServices::waitSeconds_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("end");
    QTest::newRow("1 s from 59 ends at 0") << 59 << 1 << 0;
    QTest::newRow("3 s from 58 ends at 1") << 58 << 3 << 1;
    QTest::newRow("3 s from 8 ends at 11") << 8 << 3 << 11;
    QTest::newRow("3 s from 9 ends at 12") << 9 << 3 << 12;
    QTest::newRow("2 s from 0 ends at 2") << 0 << 2 << 2;
    QTest::newRow("59 s from 30 ends at 29") << 30 << 59 << 29;
    QTest::newRow("longer than a minute stops at 59") << 30 << 75 << 29;
    QTest::newRow("0 s returns at once") << 42 << 0 << 42;
}

// WaitSeconds counts whole clock seconds across the minute's turn, pauses between
// readings instead of spinning, and handles no window event while it waits.
void TestScreenServices::waitSeconds() {
    QFETCH(int, start);
    QFETCH(int, n);
    QFETCH(int, end);
    FakeClock clock;
    clock.secondValue = start;
    bool eventHandled = false;
    QTimer::singleShot(0, [&] { eventHandled = true; });
    WaitSeconds(clock, n);
    QCOMPARE(clock.secondValue, end);
    QCOMPARE(clock.pauses, (end - start + 60) % 60);
    QVERIFY(!eventHandled);
    QTRY_VERIFY(eventHandled);
}

// Closing the game's window with its close box ends the program's event loop.
void TestScreenServices::closingTheVisibleScreenEndsTheProgram() {
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    screens_->ShowTitle();
    screens_->SwitchScreen(screens_->title(), screens_->story());
    QVERIFY(QTest::qWaitForWindowExposed(&screens_->window()));
    QTimer::singleShot(0, [this] { screens_->window().close(); });
    // A loop that the close does not end is ended here, as a failure.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(lastClosed.count(), 1);
    QCOMPARE(screens_->visibleScreen(), nullptr);
    QVERIFY(!screens_->window().isVisible());
}

QTEST_MAIN(TestScreenServices)
#include "test_screen_services.moc"

// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/SessionRig.h"
#include "support/WindowElements.h"

#ifndef Q_MOC_RUN
#include "model/GameState.h"
#include "model/RandomSource.h"
#include "screens/GameSession.h"
#include "storage/PlayerSettings.h"
#include "story/Messages.h"
#include "story/StoryTexts.h"
#endif

namespace {

// One firing of a timer, as its interval's end would bring it, without waiting.
void Fire(QTimer* timer) {
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

// Fires the skip's timer for as long as it runs; the firings.
int RunSkipTimer(QTimer* timer) {
    int firings = 0;
    while (timer->isActive() && firings < 100) {
        Fire(timer);
        ++firings;
    }
    return firings;
}

// Notches of the wheel over a widget, up (positive) or down, as the window
// system delivers them: passed on to the parents that the widget leaves them to.
void Wheel(QWidget* widget, int notches) {
    const QPointF at(5, 5);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(widget, &wheel);
}

QColor TextColour(QLabel* label) {
    return label->palette().color(QPalette::WindowText);
}

}  // namespace

class TestReplayWindows : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init();
    void cleanup();
    void aFirstReadingCannotSkip();
    void aSecondReadingSkips_data();
    void aSecondReadingSkips();
    void theStoryLooksBack();
    void theStepsReadAreKeptAsTheProgramEnds();
    void theMainScreenLooksBack();
    void unusableSettingsFile_data();
    void unusableSettingsFile();

  private:
    // A session on the settings file at path, started and on the story's first step.
    void startNewGame(const QString& settingsPath);
    Formイベント画面& story() { return rig_.session->screens().story(); }
    GameState& state() { return rig_.session->state(); }

    SessionRig rig_;
};

void TestReplayWindows::init() {
    rig_.reset(20261213);
    QVERIFY(rig_.folder->isValid());
}

void TestReplayWindows::cleanup() {
    rig_.close();
}

void TestReplayWindows::startNewGame(const QString& settingsPath) {
    QVERIFY(rig_.open(settingsPath).Start());
    Click(rig_.session->screens().title(), u"Commandはじめから"_qs);
    QVERIFY(story().isVisible());
}

// A first reading: Ctrl and Tab start no skip and show no note; the keyboard
// stays with the story, which Enter moves on as ever.
void TestReplayWindows::aFirstReadingCannotSkip() {
    startNewGame(rig_.folder->filePath(u"config/settings.ini"_qs));
    QTimer* timer = Element<QTimer>(story(), u"Timerスキップ"_qs);
    QLabel* hint = Element<QLabel>(story(), u"Label案内"_qs);
    QTest::keyPress(&story(), Qt::Key_Control);
    QVERIFY(!timer->isActive());
    QTest::keyRelease(&story(), Qt::Key_Control);
    QTest::keyClick(&story(), Qt::Key_Tab);
    QVERIFY(!timer->isActive());
    QVERIFY(hint->isHidden());
    QCOMPARE(rig_.session->screens().window().focusWidget(), &story());
    QCOMPARE(state().StoryStep, 0);
    QTest::keyClick(&story(), Qt::Key_Return);
    QCOMPARE(state().StoryStep, 1);
    QVERIFY(hint->isHidden());
}

void TestReplayWindows::aSecondReadingSkips_data() {
    QTest::addColumn<int>("readUpTo");
    QTest::addColumn<bool>("byTab");
    QTest::addColumn<int>("stop");
    QTest::newRow("all read, Ctrl held") << PlayStep - 1 << false << PlayStep - 1;
    QTest::newRow("all read, Tab") << PlayStep - 1 << true << PlayStep - 1;
    QTest::newRow("read up to 20, Ctrl held") << 20 << false << 21;
}

// With the opening read before (in the settings file), the note by the box says
// how to skip; Ctrl held (or Tab) runs through the steps read, one a firing of
// the skip's timer, each with its picture, and stops at the first step not read
// or before the hand-over, which Enter then makes.
void TestReplayWindows::aSecondReadingSkips() {
    QFETCH(int, readUpTo);
    QFETCH(bool, byTab);
    QFETCH(int, stop);
    const QString path = rig_.folder->filePath(u"config/polomekia/settings.ini"_qs);
    {
        PlayerSettings earlier(path);
        for (int step = 1; step <= readUpTo; ++step) earlier.markSeen(step);
        QVERIFY(earlier.save().result == WriteOutcome::Result::Written);
    }
    startNewGame(path);
    QTimer* timer = Element<QTimer>(story(), u"Timerスキップ"_qs);
    QLabel* hint = Element<QLabel>(story(), u"Label案内"_qs);
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(), SkipHint);
    QVERIFY(story().rect().contains(hint->geometry()));

    QStringList pictures;
    QObject::connect(timer, &QTimer::timeout, [&] { pictures << story().Imageイベント->key(); });
    if (byTab)
        QTest::keyClick(&story(), Qt::Key_Tab);
    else
        QTest::keyPress(&story(), Qt::Key_Control);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), SkipStepMilliseconds);
    QCOMPARE(hint->text(), SkippingHint);
    QCOMPARE(RunSkipTimer(timer), stop);
    if (!byTab) QTest::keyRelease(&story(), Qt::Key_Control);
    QCOMPARE(state().StoryStep, stop);
    QCOMPARE(story().Label台詞->text(), StoryStepAt(stop).text);
    QCOMPARE(story().Imageイベント->key(), state().EventImageKey);
    QVERIFY(pictures.contains(u"オープニング2"_qs));  // the pictures went by
    QVERIFY(story().isVisible());

    if (stop == PlayStep - 1) {
        QVERIFY(hint->isHidden());
        QTest::keyClick(&story(), Qt::Key_Return);
        QCOMPARE(state().StoryStep, PlayStep);
        QVERIFY(rig_.session->screens().main().isVisible());
        QCOMPARE(rig_.session->screens().main().Labelターン->text(), u"0"_qs);
    } else {
        // Not read: Ctrl does nothing here until the player has read it.
        QTest::keyPress(&story(), Qt::Key_Control);
        QVERIFY(!timer->isActive());
        QTest::keyRelease(&story(), Qt::Key_Control);
        QTest::keyClick(&story(), Qt::Key_Return);
        QCOMPARE(state().StoryStep, stop + 1);
    }
}

// Page Up and the wheel show the earlier steps with their pictures, in the
// history's tint; Page Down, the wheel down and a click come back; the story's
// step never moves for it.
void TestReplayWindows::theStoryLooksBack() {
    startNewGame(rig_.folder->filePath(u"settings.ini"_qs));
    QStringList pictures{story().Imageイベント->key()};
    while (state().StoryStep < 30) {
        QTest::keyClick(&story(), Qt::Key_Return);
        pictures << story().Imageイベント->key();
    }
    QLabel* line = story().Label台詞;
    const QColor present = TextColour(line);

    QTest::keyClick(&story(), Qt::Key_PageUp);
    QTest::keyClick(&story(), Qt::Key_PageUp);
    Wheel(story().Imageイベント進め, 1);
    QCOMPARE(line->text(), StoryStepAt(27).text);
    QCOMPARE(story().Imageイベント->key(), pictures[27]);
    QVERIFY(TextColour(line) != present);
    QCOMPARE(Element<QLabel>(story(), u"Label案内"_qs)->text(), StoryHistoryHint);
    for (int notch = 0; notch < 3; ++notch) Wheel(story().Imageイベント進め, 1);
    QCOMPARE(line->text(), StoryStepAt(24).text);
    QCOMPARE(story().Imageイベント->key(), pictures[24]);
    QTest::keyClick(&story(), Qt::Key_PageDown);
    Wheel(story().Imageイベント進め, -1);
    QCOMPARE(line->text(), StoryStepAt(26).text);
    QCOMPARE(state().StoryStep, 30);

    Click(story(), u"Imageイベント進め"_qs);
    QCOMPARE(state().StoryStep, 30);
    QCOMPARE(line->text(), StoryStepAt(30).text);
    QCOMPARE(story().Imageイベント->key(), pictures[30]);
    QCOMPARE(TextColour(line), present);
    QVERIFY(Element<QLabel>(story(), u"Label案内"_qs)->isHidden());
    QTest::keyClick(&story(), Qt::Key_Return);
    QCOMPARE(state().StoryStep, 31);
}

// On the main screen Page Up, wherever the keyboard is, and the wheel show the
// lines said before, with no turn counted; Page Down comes back.
void TestReplayWindows::theMainScreenLooksBack() {
    startNewGame(rig_.folder->filePath(u"settings.ini"_qs));
    while (state().StoryStep < PlayStep) QTest::keyClick(&story(), Qt::Key_Return);
    Formメイン画面& main = rig_.session->screens().main();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    Click(main, u"Image独り言"_qs);
    const QString first = main.Label台詞->text();
    Click(main, u"Image独り言"_qs);
    const QString second = main.Label台詞->text();
    QVERIFY(first != second);
    const QColor present = TextColour(main.Label台詞);

    QWidget* focus = rig_.session->screens().window().focusWidget();
    QVERIFY(focus && main.isAncestorOf(focus));
    QTest::keyClick(focus, Qt::Key_PageUp);
    QCOMPARE(main.Label台詞->text(), first);
    QVERIFY(TextColour(main.Label台詞) != present);
    Wheel(main.Image場所, 1);
    QCOMPARE(main.Label台詞->text(), Greeting);
    QTest::keyClick(focus, Qt::Key_PageDown);
    QTest::keyClick(focus, Qt::Key_PageDown);
    QCOMPARE(main.Label台詞->text(), second);
    QCOMPARE(TextColour(main.Label台詞), present);
    QCOMPARE(state().TurnCount, 0);
    QCOMPARE(main.Labelターン->text(), u"0"_qs);
}

void TestReplayWindows::unusableSettingsFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("blocked");
    QTest::newRow("damaged") << QByteArray("scale=\x01\nseen-steps=1\xff,2;3,\x00", 27) << false;
    QTest::newRow("cannot be written") << QByteArray() << true;
}

// A damaged settings file starts a first reading with the defaults; one that
// cannot be written is let go: the game plays on and says nothing of it.
void TestReplayWindows::unusableSettingsFile() {
    QFETCH(QByteArray, content);
    QFETCH(bool, blocked);
    QString path = rig_.folder->filePath(u"settings.ini"_qs);
    QFile file(blocked ? rig_.folder->filePath(u"blocked"_qs) : path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    if (blocked) path = rig_.folder->filePath(u"blocked/polomekia/settings.ini"_qs);

    startNewGame(path);
    QTest::keyPress(&story(), Qt::Key_Control);
    QVERIFY(!Element<QTimer>(story(), u"Timerスキップ"_qs)->isActive());
    QTest::keyRelease(&story(), Qt::Key_Control);
    while (state().StoryStep < PlayStep) QTest::keyClick(&story(), Qt::Key_Return);
    QVERIFY(rig_.session->screens().main().isVisible());
    QVERIFY(rig_.dialogs.messages.isEmpty());
    rig_.session.reset();  // the end of the run writes too
    QVERIFY(rig_.dialogs.messages.isEmpty());
}

// The steps read so far are written as the program is about to end, wherever
// the story stands, whether or not the player ever changed the scale.
void TestReplayWindows::theStepsReadAreKeptAsTheProgramEnds() {
    const QString path = rig_.folder->filePath(u"settings.ini"_qs);
    startNewGame(path);
    for (int i = 0; i < 3; ++i) QTest::keyClick(&story(), Qt::Key_Return);
    QVERIFY(!PlayerSettings(path).seen(2));
    QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit"));
    const PlayerSettings written(path);
    QVERIFY(written.seen(1));
    QVERIFY(written.seen(2));
    QVERIFY(!written.seen(3));
}

QTEST_MAIN(TestReplayWindows)
#include "test_replay_windows.moc"

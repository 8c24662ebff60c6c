// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader and the keyboard get from the screens, read through Qt's
// accessibility interface: names, the order of reading, keys and focus.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "model/Places.h"
#include "model/RandomSource.h"
#include "screens/Accessibility.h"
#include "screens/GameSession.h"
#include "screens/WindowScale.h"
#include "storage/PlayerSettings.h"
#include "story/Messages.h"
#include "support/AllScreens.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/NewWorld.h"
#include "support/SessionRig.h"
#include "support/WindowElements.h"

namespace {

QString Name(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// What the two speakers of the window give a screen reader to say, as it reads
// it through the accessibility interface: their names.
QStringList Heard(QWidget& window) {
    QStringList heard;
    for (const char* name : {"Speaker0", "Speaker1"}) {
        QWidget* speaker = window.findChild<QWidget*>(QString::fromLatin1(name));
        if (!speaker) return {};
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(speaker))
            heard << iface->text(QAccessible::Name);
    }
    return heard;
}

// The children of a screen's client area as a screen reader lists them.
QList<QObject*> ReadingOrder(ScreenPage& page) {
    QList<QObject*> order;
    QAccessibleInterface* client = QAccessible::queryAccessibleInterface(page.client());
    for (int i = 0; i < client->childCount(); ++i) order << client->child(i)->object();
    return order;
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void cleanup();
    void everyFocusableControlIsNamed();
    void averagingValuesSayTheirTrait();
    void traitButtonsSayBothValues();
    void readingFollowsTheScreen();
    void answersReachTheScreenReader();
    void f10OpensTheMenu();
    void emblemIsLastTabStopAndSpeaks();
    void balancedValueIsBold();
    void valuesAreReadWithTheirCaptions();
    void answersLeaveTheFocusWhereItIs();
    void emblemIsAButton();
    void keypadPagingIsTheScreenReaders();
    void theResultIsReadOnTheTitle();
    void helpPagesAreSpoken();
    void creditAndRingContrast();
    void scaleStepsAndIsRemembered_data();
    void scaleStepsAndIsRemembered();
    void aScaleThatCannotBeStoredIsNotKept();

  private:
    // Play at noon, the cat in the park where person 0 waits, person 1 stocked;
    // then a search opens the averaging screen.
    void meetSomebody();

    // A session on the settings file at path, started on the title and active.
    void reopen(const QString& settingsPath);

    SessionRig rig_;
};

void TestAccessibility::init() {
    rig_.reset(24);
    reopen(rig_.folder->filePath(u"settings.ini"_qs));
}

void TestAccessibility::reopen(const QString& settingsPath) {
    QVERIFY(rig_.open(settingsPath).Start());
    // Keys and shortcuts reach only the active window.
    rig_.session->screens().window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&rig_.session->screens().window()));
}

void TestAccessibility::cleanup() {
    rig_.close();
}

void TestAccessibility::meetSomebody() {
    GameState& state = rig_.session->state();
    state = NewWorld(24);
    const int park = *PlaceIndex(u"公園"_qs);
    for (PersonId& cell : state.PlaceSchedule[park]) cell = 0;
    state.CurrentPlace = *PlaceIndex(u"公園"_qs);
    state.StockedPerson = 1;
    Screens& screens = rig_.session->screens();
    ShowPage(screens, screens.main());
    rig_.session->flow().SearchPlace();
    QCOMPARE(screens.window().page(), &screens.averaging());
}

// Each element that takes the keyboard tells a screen reader what it is, on
// every screen, with people shown; each screen is named by what it is for.
void TestAccessibility::everyFocusableControlIsNamed() {
    meetSomebody();
    Screens& screens = rig_.session->screens();
    rig_.session->flow().ReturnToMainScreen();
    rig_.session->flow().OpenPersonalData();
    for (QWidget* page : BuildAllScreens(screens)) {
        QVERIFY(!Name(page).isEmpty());
        QVERIFY2(Name(page) != u"ポロメキア"_qs, qPrintable(page->objectName()));
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy()) continue;
            QVERIFY2(!Name(w).trimmed().isEmpty(),
                     qPrintable(page->objectName() + u' ' + w->objectName() + u' ' +
                                QString::fromLatin1(w->metaObject()->className())));
        }
    }
    QCOMPARE(Name(screens.averaging().Picture目の前),
             u"目の前の人物の顔　"_qs + rig_.session->state().PersonTable[0].name);
    QCOMPARE(Name(screens.averaging().Pictureストック),
             u"ストックの人物の顔　"_qs + rig_.session->state().PersonTable[1].name);
    QVERIFY(Name(&screens.averaging()).contains(rig_.session->state().PersonTable[0].name));
}

// All thirty values name their side and trait, and a balanced one says so in words.
void TestAccessibility::averagingValuesSayTheirTrait() {
    meetSomebody();
    Form平均化画面& screen = rig_.session->screens().averaging();
    const GameState& state = rig_.session->state();
    for (int k = 0; k < TraitCount; ++k) {
        for (const auto& [labels, side, person] :
             {std::tuple{screen.Labelストック, u"ストック"_qs, 1},
              std::tuple{screen.Label目の前, u"目の前"_qs, 0}}) {
            const int value = state.PersonTable[person].traits[k];
            QString expected = side + u'、' + TraitNames()[k] + u'、' + QString::number(value);
            if (value == BalancedValue) expected += u"、修正済み"_qs;
            QCOMPARE(Name(labels[k]), expected);
        }
    }
    rig_.session->flow().ReleaseStock();
    QCOMPARE(Name(screen.Labelストック[3]), u"ストック、"_qs + TraitNames()[3] + u"、なし"_qs);
}

// Moving through the trait buttons, each tells both values of its trait, also after averaging.
void TestAccessibility::traitButtonsSayBothValues() {
    meetSomebody();
    Form平均化画面& screen = rig_.session->screens().averaging();
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(screen.Command1[2]);
    const auto expected = [&] {
        const auto part = [](const QString& side, const QString& value) {
            return side + u' ' + value + (value == u"50"_qs ? u" 修正済み"_qs : QString());
        };
        return part(u"ストック"_qs, screen.Labelストック[2]->text()) + u"、"_qs +
               part(u"目の前"_qs, screen.Label目の前[2]->text());
    };
    QCOMPARE(button->text(QAccessible::Description), expected());
    const QString before = screen.Label目の前[2]->text();
    QTest::mouseClick(screen.Command1[2], Qt::LeftButton);
    QVERIFY(screen.Label目の前[2]->text() != before ||
            before.toInt() == screen.Labelストック[2]->text().toInt());
    QCOMPARE(button->text(QAccessible::Description), expected());
    QCOMPARE(rig_.session->screens().announcer().lastText(), TraitNames()[2] + u'　' + expected());
}

// A screen reader reads the averaging screen row by row (stock value, trait,
// value in front) and the personal-data screen caption before value.
void TestAccessibility::readingFollowsTheScreen() {
    meetSomebody();
    Form平均化画面& averaging = rig_.session->screens().averaging();
    const QList<QObject*> order = ReadingOrder(averaging);
    QVERIFY(order.indexOf(averaging.Label1) < order.indexOf(averaging.Label2));
    for (int k = 0; k < TraitCount; ++k) {
        const qsizetype stock = order.indexOf(averaging.Labelストック[k]);
        QCOMPARE(order.indexOf(averaging.Command1[k]), stock + 1);
        QCOMPARE(order.indexOf(averaging.Label目の前[k]), stock + 2);
        if (k > 0) QCOMPARE(order.indexOf(averaging.Label目の前[k - 1]), stock - 1);
    }
    QCOMPARE(order.size(),
             averaging.client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());

    rig_.session->flow().ReturnToMainScreen();
    rig_.session->flow().OpenPersonalData();
    Form情報画面& personal = rig_.session->screens().personal();
    const QList<QObject*> reading = ReadingOrder(personal);
    for (QLabel* caption : personal.Label1) QVERIFY(!reading.contains(caption));
    for (int k = 0; k < TraitCount; ++k) {
        QLabel* value = personal.Label数値[k];
        QVERIFY(reading.contains(value));
        QVERIFY(Name(value).startsWith(TraitNames()[k] + u'、'));
    }
}

// Every value on the device's display and on the personal-data page is read with
// its caption, as the eye takes them together; the captions alone are not read.
void TestAccessibility::valuesAreReadWithTheirCaptions() {
    meetSomebody();
    rig_.session->flow().ReturnToMainScreen();
    Formメイン画面& main = rig_.session->screens().main();
    const GameState& state = rig_.session->state();
    rig_.session->flow().MoveToPlace(*PlaceIndex(u"コンビニ"_qs));
    QCOMPARE(Name(main.Label場所), u"場所　コンビニ"_qs);
    QCOMPARE(Name(main.Labelストック), u"ストック　"_qs + state.PersonTable[1].name);
    QCOMPARE(Name(main.Label残り修正人数),
             u"残り修正人数　"_qs + QString::number(state.PersonsLeft));
    QCOMPARE(Name(main.Label残り修正項目), u"残り修正項目　"_qs + QString::number(state.ItemsLeft));
    QCOMPARE(Name(main.Labelターン), u"ターン　2"_qs);
    const QList<QObject*> mainReading = ReadingOrder(main);
    for (QLabel* caption : main.Label1) QVERIFY(!mainReading.contains(caption));

    rig_.session->flow().OpenPersonalData();
    Form情報画面& personal = rig_.session->screens().personal();
    const Person& person = state.PersonTable[0];
    QCOMPARE(Name(personal.Label名前), u"名前　"_qs + person.name);
    QCOMPARE(Name(personal.Label性別), u"性別　"_qs + GenderText(person.gender));
    const auto boxes = personal.scheduleBoxes();
    QCOMPARE(Name(boxes[4]), u"12～15時　公園"_qs);
    rig_.session->flow().BackFromPersonalData();
    QCOMPARE(Name(boxes[0]), u"1～3時　--"_qs);
}

// Two texts said in one action are both spoken, in order, as one utterance: the
// name a screen reader reads from the speaker holds both, not only the last. An
// answer takes neither the keyboard nor the screen reader's focus, so "where am
// I" names the control the player is on.
void TestAccessibility::answersLeaveTheFocusWhereItIs() {
    Announcer& announcer = rig_.session->screens().announcer();
    announcer.say(u"一つ目"_qs);
    announcer.say(u"二つ目"_qs);
    QCoreApplication::processEvents();
    QCOMPARE(announcer.utterances().last(), u"一つ目　二つ目"_qs);
    QVERIFY(Heard(rig_.session->screens().window()).contains(u"一つ目　二つ目"_qs));
    // The next action is an utterance of its own, on the other speaker.
    announcer.say(u"三つ目"_qs);
    QCoreApplication::processEvents();
    QStringList heard = Heard(rig_.session->screens().window());
    heard.sort();
    QCOMPARE(heard, (QStringList{u"一つ目　二つ目"_qs, u"三つ目"_qs}));

    meetSomebody();
    rig_.session->flow().ReturnToMainScreen();
    Formメイン画面& main = rig_.session->screens().main();
    main.Commandサーチ->setFocus();
    rig_.session->state().CurrentPlace = *PlaceIndex(u"コンビニ"_qs);
    for (PersonId& cell : rig_.session->state().PlaceSchedule[*PlaceIndex(u"コンビニ"_qs)])
        cell.reset();
    QTest::keyClick(main.Commandサーチ, Qt::Key_Space);
    QCoreApplication::processEvents();
    QCOMPARE(announcer.utterances().last(), NobodyHereMessage);
    QCOMPARE(QApplication::focusWidget(), main.Commandサーチ);
    QWidget* speaker = nullptr;
    for (QWidget* w : rig_.session->screens().window().findChildren<QWidget*>())
        if (w->accessibleName() == NobodyHereMessage) speaker = w;
    QVERIFY(speaker);
    QAccessibleInterface* said = QAccessible::queryAccessibleInterface(speaker);
    QCOMPARE(said->role(), QAccessible::Notification);
    QVERIFY(!said->state().focused);
    QVERIFY(!said->state().focusable);
}

// The emblem is a button to a screen reader, and pressing it through the
// screen reader has the cat think aloud.
void TestAccessibility::emblemIsAButton() {
    meetSomebody();
    rig_.session->flow().ReturnToMainScreen();
    Formメイン画面& main = rig_.session->screens().main();
    QAccessibleInterface* emblem = QAccessible::queryAccessibleInterface(main.Image独り言);
    QCOMPARE(emblem->role(), QAccessible::Button);
    QAccessibleActionInterface* actions = emblem->actionInterface();
    QVERIFY(actions);
    main.Label台詞->clear();
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!main.Label台詞->text().isEmpty());
}

// Page Up looks back on the main screen's lines; the keypad's 9 (Page Up without
// Num Lock) is the screen reader's and changes nothing.
void TestAccessibility::keypadPagingIsTheScreenReaders() {
    meetSomebody();
    rig_.session->flow().ReturnToMainScreen();
    Formメイン画面& main = rig_.session->screens().main();
    rig_.session->flow().NextSaying();
    const QString first = main.Label台詞->text();
    rig_.session->flow().NextSaying();
    const QString second = main.Label台詞->text();
    QTest::keyClick(main.Commandサーチ, Qt::Key_PageUp, Qt::KeypadModifier);
    QCOMPARE(main.Label台詞->text(), second);
    QTest::keyClick(main.Commandサーチ, Qt::Key_PageUp);
    QCOMPARE(main.Label台詞->text(), first);
}

// The title's result after a game is the ranking label's own name: what the
// screen reader says as the keyboard comes to it.
void TestAccessibility::theResultIsReadOnTheTitle() {
    Formタイトル画面& title = rig_.session->screens().title();
    title.showRanking(u"今回の記録:120ターン\r\n１位:たま:120ターン"_qs);
    QCOMPARE(Name(title.Labelランキング), u"今回の記録:120ターン\r\n１位:たま:120ターン"_qs);
}

// The help page is read out as it opens and at every page turned.
void TestAccessibility::helpPagesAreSpoken() {
    Screens& screens = rig_.session->screens();
    screens.ShowHelp();
    QCoreApplication::processEvents();
    Form遊び方画面& help = screens.help();
    QVERIFY(screens.announcer().utterances().last().contains(help.Label見出し->text()));
    QVERIFY(screens.announcer().utterances().last().contains(help.Label本文->text()));
    QTest::keyClick(help.Command次へ, Qt::Key_Space);
    QCoreApplication::processEvents();
    QVERIFY(help.Label見出し->text().contains(u"2/"_qs));
    QCOMPARE(screens.announcer().utterances().last(),
             help.Label見出し->text() + u'　' + help.Label本文->text());
}

// The credit line reads at 4.5:1 at least on the title's band; the focus ring on
// the device's emblem at 5:1 at least against the panel around it.
void TestAccessibility::creditAndRingContrast() {
    const auto luminance = [](QColor c) {
        const auto lin = [](double s) {
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const auto contrast = [&](QColor a, QColor b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    Formタイトル画面& title = rig_.session->screens().title();
    QImage titleImage(title.size(), QImage::Format_RGB32);
    title.render(&titleImage);
    const QRect credit = title.Label1->geometry().translated(title.client()->pos());
    const QColor band = titleImage.pixelColor(credit.topLeft() + QPoint(0, 1));
    QVERIFY2(contrast(title.Label1->palette().color(QPalette::WindowText), band) >= 4.5,
             qPrintable(band.name()));

    meetSomebody();
    rig_.session->flow().ReturnToMainScreen();
    Formメイン画面& main = rig_.session->screens().main();
    // The ring shows round the emblem once the keyboard is on it.
    ShowFocusRings();
    main.Image独り言->setFocus();
    QCoreApplication::processEvents();
    QVERIFY(main.Shape独り言枠->isVisible());
    QVERIFY(main.Shape独り言枠->geometry().contains(main.Image独り言->geometry()));
    main.Shape独り言枠->hide();
    QImage panel(main.size(), QImage::Format_RGB32);
    main.render(&panel);
    main.Commandサーチ->setFocus();
    QCoreApplication::processEvents();
    QVERIFY(!main.Shape独り言枠->isVisible());
    const QRect ring = main.Shape独り言枠->geometry().translated(main.client()->pos());
    QImage ringed(16, 16, QImage::Format_RGB32);
    ringed.fill(Qt::black);
    QPainter painter(&ringed);
    PaintFocusRing(painter, ringed.rect(), true);
    painter.end();
    const QColor ringColour = ringed.pixelColor(0, 0);
    // The panel just outside the ring and just inside it, all round.
    const QRect outside = ring.adjusted(-1, -1, 1, 1);
    const QRect inside = ring.adjusted(2, 2, -2, -2);
    double worst = 21;
    for (const QRect& around : {outside, inside}) {
        for (int x = around.left(); x <= around.right(); ++x)
            for (int y : {around.top(), around.bottom()})
                worst = std::min(worst, contrast(ringColour, panel.pixelColor(x, y)));
        for (int y = around.top(); y <= around.bottom(); ++y)
            for (int x : {around.left(), around.right()})
                worst = std::min(worst, contrast(ringColour, panel.pixelColor(x, y)));
    }
    QVERIFY2(worst >= 5.0, qPrintable(QString::number(worst)));
}

// The dialogue line's answers, the story's steps and averaged values are handed
// to the screen reader as they appear.
void TestAccessibility::answersReachTheScreenReader() {
    GameState& state = rig_.session->state();
    state = NewWorld(24);
    const int shop = *PlaceIndex(u"コンビニ"_qs);
    for (PersonId& cell : state.PlaceSchedule[shop]) cell.reset();
    state.CurrentPlace = *PlaceIndex(u"コンビニ"_qs);
    ShowPage(rig_.session->screens(), rig_.session->screens().main());
    QTest::keyClick(rig_.session->screens().main().Commandサーチ, Qt::Key_Space);
    QCOMPARE(rig_.session->screens().announcer().lastText(), NobodyHereMessage);
}

// F10 opens ポロメキアメニュー from the keyboard, as on the desktop.
void TestAccessibility::f10OpensTheMenu() {
    Formメイン画面& main = rig_.session->screens().main();
    ShowPage(rig_.session->screens(), main);
    QVERIFY(!main.ポロメキアメニュー->isVisible());
    QTest::keyClick(main.Commandサーチ, Qt::Key_F10);
    QTRY_VERIFY(main.ポロメキアメニュー->isVisible());
    QCOMPARE(main.メニュー->activeAction(), main.ポロメキアメニュー->menuAction());
    main.ポロメキアメニュー->close();
}

// The emblem follows 情報を見る in the tab order and says a saying on Enter or Space.
void TestAccessibility::emblemIsLastTabStopAndSpeaks() {
    meetSomebody();
    rig_.session->flow().ReturnToMainScreen();
    Formメイン画面& main = rig_.session->screens().main();
    main.Command情報を見る->setFocus();
    QTest::keyClick(main.Command情報を見る, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), main.Image独り言);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        main.Label台詞->clear();
        QTest::keyClick(main.Image独り言, key);
        QVERIFY(!main.Label台詞->text().isEmpty());
        QCOMPARE(rig_.session->screens().announcer().lastText(), main.Label台詞->text());
    }
}

// A balanced value is bold as well as green; the two colours differ in lightness
// by at least 3:1, so they part in greyscale.
void TestAccessibility::balancedValueIsBold() {
    meetSomebody();
    Form平均化画面& screen = rig_.session->screens().averaging();
    for (QLabel* value : screen.Label目の前)
        QCOMPARE(value->font().bold(), value->text() == u"50"_qs);
    const auto luminance = [](Rgb c) {
        const auto lin = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
    };
    QVERIFY((luminance(BalancedColour) + 0.05) / (luminance(UnbalancedColour) + 0.05) >= 3.0);
}

void TestAccessibility::scaleStepsAndIsRemembered_data() {
    QTest::addColumn<double>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<double>("after");
    QTest::newRow("unset, larger")
        << 0.0 << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ControlModifier) << 1.25;
    QTest::newRow("larger by =") << 1.5 << int(Qt::Key_Equal)
                                 << Qt::KeyboardModifiers(Qt::ControlModifier) << 1.75;
    QTest::newRow("smaller") << 2.0 << int(Qt::Key_Minus)
                             << Qt::KeyboardModifiers(Qt::ControlModifier) << 1.75;
    QTest::newRow("largest stays")
        << 4.0 << int(Qt::Key_Plus) << Qt::KeyboardModifiers(Qt::ControlModifier) << 4.0;
    QTest::newRow("smallest stays")
        << 1.0 << int(Qt::Key_Minus) << Qt::KeyboardModifiers(Qt::ControlModifier) << 1.0;
    QTest::newRow("desktop's own")
        << 2.5 << int(Qt::Key_0) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0.0;
}

// Ctrl++, Ctrl+- and Ctrl+0 change the scale on any screen; it is written to
// the settings file for the next start, and the player is told.
void TestAccessibility::scaleStepsAndIsRemembered() {
    QFETCH(double, before);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(double, after);
    rig_.settings->setScale(before);
    QTest::keyClick(&rig_.session->screens().title(), Qt::Key(key), modifiers);
    QCOMPARE(rig_.settings->scale(), after);
    QCOMPARE(PlayerSettings(rig_.settings->path()).scale(), after);
    QCOMPARE(rig_.dialogs.messages,
             QStringList{ScaleMessage(after, WriteOutcome::Result::Written)});
}

// A scale that cannot be written is not kept either: the box says the size stays
// as it was, and it does, in memory and in what the game writes later (the steps
// read, as the program ends, merged with what another copy wrote meanwhile).
void TestAccessibility::aScaleThatCannotBeStoredIsNotKept() {
    const QString folder = rig_.folder->filePath(u"config"_qs);
    const QString path = folder + u"/settings.ini"_qs;
    QVERIFY(QDir().mkpath(folder));
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.write("scale=1.5\n");
    kept.close();
    reopen(path);
    QCOMPARE(rig_.settings->scale(), 1.5);
    // The settings' folder gives way to a file: nothing can be written there.
    const QString away = rig_.folder->filePath(u"away"_qs);
    QVERIFY(QDir().rename(folder, away));
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QTest::keyClick(&rig_.session->screens().title(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(rig_.dialogs.messages,
             QStringList{ScaleMessage(1.5, WriteOutcome::Result::NotWritten)});
    QCOMPARE(rig_.settings->scale(), 1.5);

    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().rename(away, folder));
    // Meanwhile another copy of the game keeps a scale of its own choosing.
    QVERIFY(kept.open(QIODevice::WriteOnly | QIODevice::Truncate));
    kept.write("scale=3\n");
    kept.close();
    Click(rig_.session->screens().title(), u"Commandはじめから"_qs);
    QTest::keyClick(&rig_.session->screens().story(), Qt::Key_Return);
    QTest::keyClick(&rig_.session->screens().story(), Qt::Key_Return);
    QVERIFY(rig_.settings->seen(1));
    rig_.session.reset();  // the end of the run stores the steps read
    const PlayerSettings written(path);
    QVERIFY(written.seen(1));
    QCOMPARE(written.scale(), 3.0);
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"

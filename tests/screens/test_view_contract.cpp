// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QLabel>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <tuple>

#include "support/FakeClock.h"

#ifndef Q_MOC_RUN
#include "screens/ScreenView.h"
#include "screens/Screens.h"
#include "story/Messages.h"
#include "support/AllScreens.h"
#include "support/FakeView.h"
#include "support/NewWorld.h"
#include "support/WindowElements.h"
#endif

namespace {

using Screen = GameView::Screen;
using Status = GameView::Status;
using Focus = GameView::Focus;
using Panel = GameView::Panel;
using Picture = GameView::Picture;
using Line = GameView::Line;
using LineLook = GameView::LineLook;

// The only place that knows how a person is made and what of it the screens
// show: person `index` of a seeded town, with a note in every slot.
Person TestPerson(int index) {
    // A fixed seed makes every call with the same index rebuild the same person, so the
    // expectation side and the call side each make a fresh copy and still agree.
    Person person = NewWorld(20261213).PersonTable[index];
    // Every slot gets a place, cycling by s modulo PlaceCount: with PlaceCount 4, slot 5 gets
    // place 1. The personal data page then has a note to show in each box.
    for (int s = 0; s < SlotCount; ++s) person.metAt[s] = TownPlace(s % PlaceCount);
    return person;
}
// Builds what both sides should show for a person: gender as one of the two texts picked by
// isMale, each trait as a decimal string in trait order, and each slot's place looked up in
// PlaceNames by the dereferenced PlaceId.
ShownPerson Shown(const Person& person) {
    ShownPerson shown;
    shown.name = person.name;
    shown.gender = person.isMale() ? u"男"_qs : u"女"_qs;
    for (int value : person.traits) shown.values << QString::number(value);
    for (PlaceId place : person.metAt) shown.notes << PlaceNames()[*place];
    return shown;
}

// An element as "Form…/name", or the page's own name for a page.
QString PathOf(const QObject* object) {
    // A null object, such as a window with no focus widget, becomes a text so that comparisons
    // fail readably instead of crashing.
    if (!object) return u"(none)"_qs;
    // Walks up the parents to the nearest object named "Form…". Only the element's own name is
    // joined to the page name, so the widgets in between never appear in the path. An object with
    // no such ancestor falls back to its bare name.
    for (const QObject* up = object; up; up = up->parent())
        if (up->objectName().startsWith(u"Form"_qs))
            return up == object ? up->objectName() : up->objectName() + u'/' + object->objectName();
    return object->objectName();
}

// An element of one page, found by the page's name and its own. The picture
// elements have no meta-object of their own, so their type is checked here.
template <typename T>
T* At(QWidget& window, const QString& path) {
    // The first '/'-separated field names the page. section(u'/', 1) keeps everything after the
    // first '/', so an element name may itself hold a '/'.
    QWidget* page = Element<QWidget>(window, path.section(u'/', 0, 0));
    T* found = dynamic_cast<T*>(Element<QWidget>(*page, path.section(u'/', 1)));
    // qFatal aborts the whole run rather than failing one row, since every later step would
    // dereference the missing element.
    if (!found) qFatal("%s is not of the kind asked for", qPrintable(path));
    return found;
}

// Every label of the window that shows exactly text, by path, sorted.
QStringList LabelsShowing(QWidget& window, const QString& text) {
    // findChildren searches the whole tree, so the list must hold exactly one path for the text to
    // count as shown only on the intended label.
    QStringList found;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->text() == text) found << PathOf(label);
    // Sorting makes the result independent of widget creation order when several labels match.
    found.sort();
    return found;
}

// The page the window shows (only one may).
QString PageShown(QWidget& window) {
    // isHidden is read instead of isVisible, so an explicitly shown page counts even while the
    // window itself has not been shown on screen.
    QStringList shown;
    for (const QWidget* page : window.findChildren<QWidget*>())
        if (page->objectName().startsWith(u"Form"_qs) && !page->isHidden())
            shown << page->objectName();
    // Two shown pages give "A+B" and none gives an empty string, and either fails a comparison
    // against a single page name.
    return shown.join(u'+');
}

// Indexed(u"Labelストック"_qs, 3) gives "Labelストック(3)", the naming of the numbered labels.
QString Indexed(const QString& name, int k) {
    return name + u'(' + QString::number(k) + u')';
}

// The fifteen value labels of a side ("Form平均化画面/Labelストック"), as shown.
QStringList Values(QWidget& window, const QString& side) {
    QStringList values;
    // Labels are read from 0 to TraitCount-1 in order, so comparing with ShownPerson::values
    // checks each trait in its own row.
    for (int k = 0; k < TraitCount; ++k) values << At<QLabel>(window, Indexed(side, k))->text();
    return values;
}

// A face counts as drawn if any pixel differs from PictureBox's blank colour. A fully blank or
// zero-sized canvas counts as not drawn.
bool FaceDrawn(QWidget& window, const QString& path) {
    const QImage image = At<PictureBox>(window, path)->canvas().toImage();
    const QRgb blank = PictureBox::blankColour().rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != blank) return true;
    return false;
}

const QString FrontName = u"Form平均化画面/Label目の前名前"_qs;
const QString StockName = u"Form平均化画面/Labelストック名前"_qs;
const QString FrontValues = u"Form平均化画面/Label目の前"_qs;
const QString StockValues = u"Form平均化画面/Labelストック"_qs;
const QString FrontFace = u"Form平均化画面/Picture目の前"_qs;
const QString StockFace = u"Form平均化画面/Pictureストック"_qs;
// TraitCount copies of "--", what a cleared side's value labels must show.
const QStringList NoValues(TraitCount, u"--"_qs);

// The screen a page is, for the recorder, which keeps what it is told by screen.
Screen ScreenOf(const QString& path) {
    // Built once, on first use. Keys are page names, so any element path is mapped by its first
    // field.
    static const QMap<QString, Screen> screens{{u"Formタイトル画面"_qs, Screen::Title},
                                               {u"Formイベント画面"_qs, Screen::Story},
                                               {u"Formメイン画面"_qs, Screen::Main},
                                               {u"Form平均化画面"_qs, Screen::Averaging},
                                               {u"Form情報画面"_qs, Screen::PersonalData}};
    const QString page = path.section(u'/', 0, 0);
    if (!screens.contains(page)) qFatal("no screen %s", qPrintable(page));
    return screens.value(page);
}

// One call of the view (or a few, where a call needs something before it), what
// it must make of the widgets, and what the recorder the flow's tests read must
// have kept of it: the two sides of the seam, from one expectation.
struct ViewCall {
    // Row name for QTest; the same call is played against both the real view and the recorder.
    const char* name;
    std::function<void(GameView&)> call;
    // Checks read back from the built window's widgets by path.
    std::function<void(QWidget& window)> shown;
    // Checks against what FakeView kept of the same call.
    std::function<void(const FakeView& recorder)> recorded;
};

// A text set by `call` shows on the label at `path` and on no other label; the
// recorder keeps it where `kept` reads.
ViewCall TextCall(const char* name, const QString& path,
                  std::function<void(GameView&, const QString&)> call,
                  std::function<QString(const FakeView&)> kept) {
    // Wrapping the call's name in brackets gives each row a text no other label holds, so
    // LabelsShowing can only find what this call set.
    const QString text = u"≪"_qs + QString::fromUtf8(name) + u"≫"_qs;
    // The lambdas capture path, text, call and kept by value, so the returned ViewCall stays
    // usable after this function returns.
    return {
        name, [call, text](GameView& view) { call(view, text); },
        [path, text](QWidget& window) { QCOMPARE(LabelsShowing(window, text), QStringList{path}); },
        [kept, text](const FakeView& recorder) { QCOMPARE(kept(recorder), text); }};
}

ViewCall StatusCall(const char* name, Status which, const QString& label) {
    // Every status label lives on the main page, so only the label's own name varies between
    // status rows.
    return TextCall(
        name, u"Formメイン画面/"_qs + label,
        [which](GameView& view, const QString& text) { view.setStatus(which, text); },
        [which](const FakeView& recorder) { return recorder.statusText(which); });
}

// A dialogue line: on the screen of its label for both sides.
ViewCall LineCall(const char* name, Line which, const QString& path) {
    return TextCall(
        name, path,
        [which](GameView& view, const QString& text) {
            // Spoken is passed so the text path is tested. Silent lines are covered by a
            // SpeechCall row.
            view.setDialogueLine(which, text, GameView::Speech::Spoken);
        },
        [path](const FakeView& recorder) { return recorder.line(ScreenOf(path)); });
}

// What reaches a screen reader: a text handed to the window's speakers once the
// event loop runs (or not at all), and to the recorder's list of what was spoken.
ViewCall SpeechCall(const char* name, std::function<void(GameView&, const QString&)> call,
                    bool spoken) {
    // Same bracketed text as TextCall, so a speaker holding it can only have got it from this
    // call.
    const QString text = u"≪"_qs + QString::fromUtf8(name) + u"≫"_qs;
    return {name, [call, text](GameView& view) { call(view, text); },
            [text, spoken](QWidget& window) {
                // Events are processed before the speakers are read, so a delivery queued by the
                // call has arrived.
                QCoreApplication::processEvents();
                bool heard = false;
                // Either of the two speaker widgets may carry the text. Heard is true if any
                // accessibleName contains it.
                for (const char* speaker : {"Speaker0", "Speaker1"})
                    heard = heard || window.findChild<QWidget*>(QString::fromLatin1(speaker))
                                         ->accessibleName()
                                         .contains(text);
                QCOMPARE(heard, spoken);
            },
            [text, spoken](const FakeView& recorder) {
                // For a silent line the text must be absent from the recorder's spoken list, just
                // as from both speakers.
                QCOMPARE(recorder.spoken.contains(text), spoken);
            }};
}

// The title's ranking, which takes the keyboard only when a game has ended.
const QString AfterAGame = u"今回の記録:120ターン"_qs;

// A switch shows `to` alone, and the keyboard lies on `focus` (a path).
ViewCall SwitchCall(const char* name, Screen from, Screen to, Focus focus, const QString& page,
                    const QString& focused) {
    return {name,
            [=](GameView& view) {
                // The ranking is set first, because on the title the keyboard can only rest on the
                // ranking after a game has ended.
                view.setTitleRanking(AfterAGame);
                // A first switch from Title to `from` makes the tested switch start on the screen
                // it names. When from is Title, this is a switch from Title to itself.
                view.switchScreen(Screen::Title, from, Focus::None);
                view.switchScreen(from, to, focus);
            },
            [=](QWidget& window) {
                // Exactly one page is shown, and it is `page`.
                QCOMPARE(PageShown(window), page);
                QCOMPARE(PathOf(window.focusWidget()), focused);
            },
            [=](const FakeView& recorder) {
                // The recorder keeps the visible screen and focus as the last switch left them.
                QCOMPARE(recorder.visible, ScreenOf(page));
                QCOMPARE(recorder.focus, focus);
            }};
}

// The keyboard given to `focus` on the page that holds it, which shows.
ViewCall FocusCall(const char* name, Screen on, Focus focus, const QString& focused) {
    return {name,
            [=](GameView& view) {
                view.setTitleRanking(AfterAGame);
                // The screen is shown before setFocus, so the focus target lies on a page that
                // shows.
                view.switchScreen(Screen::Title, on, Focus::None);
                view.setFocus(focus);
            },
            [=](QWidget& window) { QCOMPARE(PathOf(window.focusWidget()), focused); },
            [=](const FakeView& recorder) {
                // The screen is derived from the focused path's page. For Focus::None the path is
                // the page itself, e.g. "Formメイン画面".
                QCOMPARE(recorder.visible, ScreenOf(focused));
                QCOMPARE(recorder.focus, focus);
            }};
}

// A picture element shows key, and no other element does.
ViewCall PictureCall(const char* name, Picture which, const QString& key, const QString& path) {
    return {name, [=](GameView& view) { view.showPicture(which, key); },
            [=](QWidget& window) {
                // Every PictureImage in the window is scanned, so a key shown on two elements, or
                // on the wrong one, fails.
                QStringList showing;
                for (const QWidget* element : window.findChildren<QWidget*>())
                    if (const auto* image = dynamic_cast<const PictureImage*>(element))
                        if (image->key() == key) showing << PathOf(image);
                QCOMPARE(showing, QStringList{path});
                // A non-null pixmap shows the key resolved to an actual image, not only a stored
                // name.
                QVERIFY(!At<PictureImage>(window, path)->currentPixmap().isNull());
            },
            [=](const FakeView& recorder) {
                // The map must hold this single entry, so a picture recorded under any other
                // screen fails.
                QCOMPARE(recorder.pictures, (std::map<Screen, QString>{{ScreenOf(path), key}}));
            }};
}

// A line looked back on: that line in its tint, described as history; the
// other line as it was made.
ViewCall LookCall(const char* name, Line which, LineLook look, const QString& tinted) {
    // Both dialogue labels are checked every time, so the one not named must stay untouched.
    static const QStringList lines{u"Formイベント画面/Label台詞"_qs,
                                   u"Formメイン画面/Label台詞"_qs};
    return {name,
            [=](GameView& view) {
                // History is always set first. For Present the second call must undo it, and
                // tinted is then empty, so neither line may remain tinted.
                view.setLineLook(which, LineLook::History);
                if (look == LineLook::Present) view.setLineLook(which, LineLook::Present);
            },
            [=](QWidget& window) {
                for (const QString& path : lines) {
                    const QLabel* line = At<QLabel>(window, path);
                    const bool history = path == tinted;
                    // A line counts as tinted when its WindowText colour is anything but white.
                    QVERIFY2((line->palette().color(QPalette::WindowText) != Qt::white) == history,
                             qPrintable(path));
                    // Only a history line carries the accessible description. Every other line has
                    // an empty one.
                    QCOMPARE(line->accessibleDescription(), history ? u"履歴"_qs : QString());
                }
            },
            [=](const FakeView& recorder) {
                for (const QString& path : lines)
                    QCOMPARE(recorder.look(ScreenOf(path)),
                             path == tinted ? LineLook::History : LineLook::Present);
            }};
}

// The name and values the recorder kept of a person.
void RecordedAs(const ShownPerson& kept, const ShownPerson& person) {
    // Only name and values are compared here. PersonalDataCall checks gender and notes itself.
    QCOMPARE(kept.name, person.name);
    QCOMPARE(kept.values, person.values);
}

// A panel shows the person's name, values and face; the other panel keeps the
// person it showed before.
ViewCall PanelCall(const char* name, Panel panel) {
    // The other panel is always the opposite of the one under test.
    const Panel otherPanel = panel == Panel::Stock ? Panel::Front : Panel::Stock;
    const auto paths = [](Panel which) {
        return which == Panel::Stock ? std::tuple(StockName, StockValues, StockFace)
                                     : std::tuple(FrontName, FrontValues, FrontFace);
    };
    const auto kept = [](const FakeView& recorder, Panel which) {
        return which == Panel::Stock ? recorder.stockPanel : recorder.frontPanel;
    };
    return {name,
            [=](GameView& view) {
                // The other panel is filled first with person 5, then the tested panel with person
                // 3. The checks then show that the second call leaves the first panel alone.
                view.showPanel(otherPanel, TestPerson(5));
                view.showPanel(panel, TestPerson(3));
            },
            [=](QWidget& window) {
                const auto [shownName, values, face] = paths(panel);
                const auto [otherName, otherValues, otherFace] = paths(otherPanel);
                const ShownPerson person = Shown(TestPerson(3)), other = Shown(TestPerson(5));
                // Person 3's name must appear on exactly one label, the tested panel's name label.
                QCOMPARE(LabelsShowing(window, person.name), QStringList{shownName});
                QCOMPARE(Values(window, values), person.values);
                QCOMPARE(At<QLabel>(window, otherName)->text(), other.name);
                QCOMPARE(Values(window, otherValues), other.values);
                // Only the tested panel's face is checked for drawing. The other panel's face is
                // not examined.
                QVERIFY(FaceDrawn(window, face));
            },
            [=](const FakeView& recorder) {
                RecordedAs(kept(recorder, panel), Shown(TestPerson(3)));
                RecordedAs(kept(recorder, otherPanel), Shown(TestPerson(5)));
            }};
}

// Row 9 of both panels, each side its own new value; the other rows as they were.
ViewCall AveragedRowCall() {
    // The two new values differ, 49 and 48, so a view that swaps the sides fails.
    const AveragingResult result{
        .carriedOut = true, .trait = 9, .frontValue = 49, .stockValue = 48};
    return {"averaged row",
            [result](GameView& view) {
                view.showPanel(Panel::Stock, TestPerson(3));
                view.showPanel(Panel::Front, TestPerson(5));
                view.showAveragedRow(result);
            },
            [](QWidget& window) {
                // Expected rows start from the values before averaging. Only index 9, the averaged
                // trait, is replaced, so any other row that changes fails.
                QStringList stock = Shown(TestPerson(3)).values;
                QStringList front = Shown(TestPerson(5)).values;
                stock[9] = u"48"_qs;
                front[9] = u"49"_qs;
                QCOMPARE(Values(window, StockValues), stock);
                QCOMPARE(Values(window, FrontValues), front);
            },
            [](const FakeView& recorder) {
                // Exactly one averaged row must have been recorded for the single call.
                QCOMPARE(recorder.averagedRows.size(), 1);
                const AveragingResult& kept = recorder.averagedRows.first();
                QCOMPARE(kept.trait, 9);
                QCOMPARE(kept.stockValue, 48);
                QCOMPARE(kept.frontValue, 49);
            }};
}

ViewCall ClearStockCall() {
    return {"clear stock panel",
            [](GameView& view) {
                view.showPanel(Panel::Stock, TestPerson(3));
                view.showPanel(Panel::Front, TestPerson(5));
                // Both panels are filled first, so clearing must empty the stock side and keep the
                // front side as it was.
                view.clearStockPanel();
            },
            [](QWidget& window) {
                // NoStockName is the stock name label's text once cleared.
                QCOMPARE(At<QLabel>(window, StockName)->text(), NoStockName);
                QCOMPARE(Values(window, StockValues), NoValues);
                QVERIFY(!FaceDrawn(window, StockFace));
                QCOMPARE(At<QLabel>(window, FrontName)->text(), Shown(TestPerson(5)).name);
                QCOMPARE(Values(window, FrontValues), Shown(TestPerson(5)).values);
                QVERIFY(FaceDrawn(window, FrontFace));
            },
            [](const FakeView& recorder) {
                QVERIFY(recorder.stockCleared);
                // The recorder's stock panel must be back to a default ShownPerson.
                QVERIFY(recorder.stockPanel == ShownPerson{});
                RecordedAs(recorder.frontPanel, Shown(TestPerson(5)));
            }};
}

ViewCall PersonalDataCall() {
    return {
        "personal data", [](GameView& view) { view.showPersonalData(TestPerson(6)); },
        [](QWidget& window) {
            const ShownPerson person = Shown(TestPerson(6));
            QCOMPARE(LabelsShowing(window, person.name), QStringList{u"Form情報画面/Label名前"_qs});
            QCOMPARE(At<QLabel>(window, u"Form情報画面/Label性別"_qs)->text(), person.gender);
            QCOMPARE(Values(window, u"Form情報画面/Label数値"_qs), person.values);
            QStringList notes;
            // The eight boxes are read in this order and compared with person.notes in slot order,
            // so this holds only when SlotCount is eight.
            for (const char* box : {"Label03", "Label36", "Label69", "Label912", "Label1215",
                                    "Label1518", "Label1821", "Label2124"})
                notes << At<QLabel>(window, u"Form情報画面/"_qs + QString::fromLatin1(box))->text();
            QCOMPARE(notes, person.notes);
            QVERIFY(FaceDrawn(window, u"Form情報画面/Picture顔"_qs));
        },
        [](const FakeView& recorder) {
            const ShownPerson person = Shown(TestPerson(6));
            RecordedAs(recorder.personal, person);
            QCOMPARE(recorder.personal.gender, person.gender);
            QCOMPARE(recorder.personal.notes, person.notes);
        }};
}

ViewCall SkipTimerCall(bool running) {
    return {running ? "skip timer on" : "skip timer off",
            [running](GameView& view) {
                // The timer is started first and then set to `running`, so the false row checks
                // that a running timer is stopped.
                view.runSkipTimer(true);
                view.runSkipTimer(running);
            },
            [running](QWidget& window) {
                QCOMPARE(Element<QTimer>(window, u"Timerスキップ"_qs)->isActive(), running);
                // Timer1 must stay active in both rows: the skip timer call leaves it alone.
                QVERIFY(Element<QTimer>(window, u"Timer1"_qs)->isActive());
            },
            [running](const FakeView& recorder) { QCOMPARE(recorder.skipTimer, running); }};
}

ViewCall TitleIntervalCall() {
    return {"title timer interval", [](GameView& view) { view.setTitleTimerInterval(1234); },
            [](QWidget& window) {
                QCOMPARE(Element<QTimer>(window, u"Timer1"_qs)->interval(), 1234);
                // The other two timers must not take the interval, so a call that sets the wrong
                // timer fails.
                QVERIFY(Element<QTimer>(window, u"Timerスキップ"_qs)->interval() != 1234);
                QVERIFY(Element<QTimer>(window, u"Timer時刻"_qs)->interval() != 1234);
            },
            [](const FakeView& recorder) { QCOMPARE(recorder.titleInterval, 1234); }};
}

// The list is rebuilt on each call. Rows and the test functions index it by position, so its order
// must be the same every time.
QList<ViewCall> Calls() {
    const QString storyLine = u"Formイベント画面/Label台詞"_qs;
    const QString mainLine = u"Formメイン画面/Label台詞"_qs;
    return {
        StatusCall("status Place", Status::Place, u"Label場所"_qs),
        StatusCall("status Stock", Status::Stock, u"Labelストック"_qs),
        StatusCall("status PersonsLeft", Status::PersonsLeft, u"Label残り修正人数"_qs),
        StatusCall("status ItemsLeft", Status::ItemsLeft, u"Label残り修正項目"_qs),
        StatusCall("status Turns", Status::Turns, u"Labelターン"_qs),
        StatusCall("status Clock", Status::Clock, u"Label時刻"_qs),
        LineCall("line Story", Line::Story, storyLine),
        LineCall("line Main", Line::Main, mainLine),
        SpeechCall(
            "say", [](GameView& view, const QString& text) { view.say(text); }, true),
        SpeechCall(
            "line Main spoken",
            [](GameView& view, const QString& text) {
                view.setDialogueLine(Line::Main, text, GameView::Speech::Spoken);
            },
            true),
        SpeechCall(
            "line Story silent",
            [](GameView& view, const QString& text) {
                view.setDialogueLine(Line::Story, text, GameView::Speech::Silent);
            },
            false),
        TextCall(
            "story hint", u"Formイベント画面/Label案内"_qs,
            [](GameView& view, const QString& text) { view.setStoryHint(text); },
            [](const FakeView& recorder) { return recorder.storyHint; }),
        TextCall(
            "title ranking", u"Formタイトル画面/Labelランキング"_qs,
            [](GameView& view, const QString& text) { view.setTitleRanking(text); },
            [](const FakeView& recorder) { return recorder.titleRanking; }),
        LookCall("look Story History", Line::Story, LineLook::History, storyLine),
        LookCall("look Main History", Line::Main, LineLook::History, mainLine),
        LookCall("look Story Present", Line::Story, LineLook::Present, QString()),
        LookCall("look Main Present", Line::Main, LineLook::Present, QString()),
        PictureCall("picture TitleFrame", Picture::TitleFrame, TitleFrameKey(3),
                    u"Formタイトル画面/Imageタイトル"_qs),
        PictureCall("picture Story", Picture::Story, u"オープニング3"_qs,
                    u"Formイベント画面/Imageイベント"_qs),
        PictureCall("picture Place", Picture::Place, u"カフェ昼"_qs,
                    u"Formメイン画面/Image場所"_qs),
        SwitchCall("switch to Story, focus None", Screen::Title, Screen::Story, Focus::None,
                   u"Formイベント画面"_qs, u"Formイベント画面"_qs),
        SwitchCall("switch to Main, focus Search", Screen::Story, Screen::Main, Focus::Search,
                   u"Formメイン画面"_qs, u"Formメイン画面/Commandサーチ"_qs),
        SwitchCall("switch to Averaging, focus AveragingBack", Screen::Main, Screen::Averaging,
                   Focus::AveragingBack, u"Form平均化画面"_qs, u"Form平均化画面/Command戻る"_qs),
        SwitchCall("switch back from Averaging, focus Search", Screen::Averaging, Screen::Main,
                   Focus::Search, u"Formメイン画面"_qs, u"Formメイン画面/Commandサーチ"_qs),
        SwitchCall("switch to PersonalData, focus PersonalDataBack", Screen::Main,
                   Screen::PersonalData, Focus::PersonalDataBack, u"Form情報画面"_qs,
                   u"Form情報画面/Command戻る"_qs),
        SwitchCall("switch back from PersonalData, focus Search", Screen::PersonalData,
                   Screen::Main, Focus::Search, u"Formメイン画面"_qs,
                   u"Formメイン画面/Commandサーチ"_qs),
        SwitchCall("switch to Title, focus TitleRanking", Screen::Story, Screen::Title,
                   Focus::TitleRanking, u"Formタイトル画面"_qs,
                   u"Formタイトル画面/Labelランキング"_qs),
        FocusCall("focus Search", Screen::Main, Focus::Search, u"Formメイン画面/Commandサーチ"_qs),
        FocusCall("focus AveragingBack", Screen::Averaging, Focus::AveragingBack,
                  u"Form平均化画面/Command戻る"_qs),
        FocusCall("focus PersonalDataBack", Screen::PersonalData, Focus::PersonalDataBack,
                  u"Form情報画面/Command戻る"_qs),
        FocusCall("focus TitleRanking", Screen::Title, Focus::TitleRanking,
                  u"Formタイトル画面/Labelランキング"_qs),
        FocusCall("focus None", Screen::Main, Focus::None, u"Formメイン画面"_qs),
        PanelCall("panel Stock", Panel::Stock),
        PanelCall("panel Front", Panel::Front),
        ClearStockCall(),
        AveragedRowCall(),
        PersonalDataCall(),
        SkipTimerCall(true),
        SkipTimerCall(false),
        TitleIntervalCall(),
    };
}

}  // namespace

// Each call the flow makes of its view, played against the view the game builds
// and read back from the widgets by their names, and against the recorder the
// flow's tests read: a call right on one side and wrong on the other fails here.
class TestViewContract : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        // Each row gets fresh screens and a fresh view, so no row sees state left by another.
        screens_ = std::make_unique<Screens>();
        // The view is made on the screens object before BuildAllScreens runs, and all pages are
        // built before any call is played.
        view_ = std::make_unique<ScreenView>(*screens_, clock_);
        BuildAllScreens(*screens_);
        screens_->ShowTitle();
    }
    void cleanup() {
        // The view goes first, since it was made on *screens_ and must not outlive it.
        view_.reset();
        screens_.reset();
    }

    // Both tests share the same rows, so every call is checked on both sides.
    void onTheScreens_data() { Rows(); }
    void onTheScreens() {
        QFETCH(int, row);
        const ViewCall call = Calls()[row];
        call.call(*view_);
        // Only the widget check runs here. The recorder check runs in inTheRecorder.
        call.shown(screens_->window());
    }

    // The same calls as the recorder keeps them, which the flow's tests read.
    void inTheRecorder_data() { Rows(); }
    void inTheRecorder() {
        QFETCH(int, row);
        const ViewCall call = Calls()[row];
        // A new recorder per row, so each row's checks see only its own calls.
        FakeView recorder;
        call.call(recorder);
        call.recorded(recorder);
    }

  private:
    // Rows are named by each call's name and carry its index into Calls().
    static void Rows() {
        QTest::addColumn<int>("row");
        const QList<ViewCall> calls = Calls();
        for (int row = 0; row < calls.size(); ++row) QTest::newRow(calls[row].name) << row;
    }

    // Declared before screens_ and view_, so it is destroyed after both.
    FakeClock clock_;
    std::unique_ptr<Screens> screens_;
    std::unique_ptr<ScreenView> view_;
};

// Runs every slot of TestViewContract, with init and cleanup around each data row.
QTEST_MAIN(TestViewContract)
#include "test_view_contract.moc"

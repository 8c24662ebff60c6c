// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <array>
#include <map>
#include <vector>

#include "model/GameState.h"
#include "screens/DialogueLine.h"
#include "screens/Screens.h"
#include "support/AllScreens.h"

namespace {

// How an element looks, as the layout tables describe it.
enum Kind {
    Button,
    Combo,
    Picture,    // a picture element of a picture set
    Box,        // a picture box that keeps its own image
    Click,      // an invisible click area
    Rectangle,  // filled black
    Heading,    // black text on an opaque colour, no border
    Value,      // value box: opaque, centred black text, thin border
    White,      // white text on the background picture
    Small,      // white, small font, left-aligned, sized to its text
    Credit,     // as Small, but black: the title's credit line on its mid-grey band
    Dialogue,   // white, top-left, wrapping
    Plate,      // white text on an opaque dark plate, no border
};
enum Align { Centre, Left, Right };

struct Row {
    const char* name;
    Kind kind;
    int x, y, w, h;
    const char* text = "";  // "*": some text of the implementer's choosing
    const char* tip = "";
    Align align = Centre;
    QRgb colour = 0;  // background where the table fixes it
};

struct Screen {
    const char* window;
    std::vector<Row> rows;  // in table order: earlier rows lie above later ones
    std::vector<const char*> tabs;
};

const std::vector<Screen>& Tables() {
    static const std::vector<Screen> tables{
        {"Formタイトル画面",
         {
             {"Commandつづきから", Button, 208, 272, 97, 20, "つづきから", "続きからプレイします"},
             {"Commandはじめから", Button, 96, 272, 97, 20, "はじめから", "はじめからプレイします"},
             {"Label1", Credit, 241, 258, 152, 12, "*"},
             {"Imageタイトル", Picture, 0, 0, 400, 255},
             {"Command遊び方", Button, 16, 272, 65, 20, "遊び方", "遊び方を表示します（F1）"},
         },
         {"Commandはじめから", "Commandつづきから", "Command遊び方"}},
        {"Formイベント画面",
         {
             {"Imageイベント進め", Click, 0, 0, 400, 300},
             {"Label台詞", Dialogue, 24, 232, 353, 57},
             {"Shape1", Rectangle, 16, 224, 369, 73},
             {"Imageイベント", Picture, 19, 40, 361, 150},
         },
         {}},
        {"Formメイン画面",
         {
             {"Command情報を見る", Button, 304, 264, 71, 20, "情報を見る",
              "既に見つけた対象者の情報を見ます"},
             {"Combo移動", Combo, 280, 216, 111, 20, "", "場所を移動します"},
             {"Commandサーチ", Button, 304, 240, 71, 20, "サーチ", "対象者を探します"},
             {"Labelターン", White, 293, 150, 87, 12, "", "", Right},
             {"Label残り修正項目", White, 293, 128, 87, 12, "", "", Right},
             {"Label残り修正人数", White, 293, 104, 87, 12, "", "", Right},
             {"Labelストック", White, 293, 80, 87, 12, "", "", Centre},
             {"Label場所", White, 296, 56, 87, 12, "", "", Centre},
             {"Label1(4)", Small, 296, 140, 31, 11, "ターン:"},
             {"Label1(3)", Small, 296, 118, 65, 11, "残り修正項目:"},
             {"Label1(2)", Small, 296, 94, 65, 11, "残り修正人数:"},
             {"Label1(1)", Small, 296, 70, 36, 11, "ストック:"},
             {"Label1(0)", Small, 296, 46, 24, 11, "場所:"},
             {"Image独り言", Click, 330, 180, 16, 16},
             {"Label台詞", Dialogue, 20, 237, 241, 49},
             {"Shape1", Rectangle, 16, 232, 249, 60},
             {"Label時刻", Plate, 147, 30, 108, 16},
             {"Image場所", Picture, 20, 26, 239, 179},
         },
         {"Commandサーチ", "Combo移動", "Command情報を見る", "Image独り言"}},
        {"Form平均化画面",
         {
             {"Picture目の前", Box, 104, 32, 86, 86},
             {"Pictureストック", Box, 6, 32, 86, 86},
             {"Commandストック", Button, 112, 120, 71, 18, "ストックする",
              "目の前にいる人物をストックします"},
             {"Command解除", Button, 16, 120, 71, 18, "解除する", "ストックを解除します"},
             {"Command戻る", Button, 320, 272, 71, 20, "戻る", "メイン画面に戻ります"},
             {"Command1(0)", Button, 62, 176, 71, 20, "知識度"},
             {"Command1(1)", Button, 62, 200, 71, 20, "数学度"},
             {"Command1(2)", Button, 62, 224, 71, 20, "哲学度"},
             {"Command1(3)", Button, 62, 248, 71, 20, "疑問度"},
             {"Command1(4)", Button, 62, 272, 71, 20, "器用度"},
             {"Command1(5)", Button, 264, 2, 71, 20, "柔軟度"},
             {"Command1(6)", Button, 264, 26, 71, 20, "読書度"},
             {"Command1(7)", Button, 264, 49, 71, 20, "感性度"},
             {"Command1(8)", Button, 264, 73, 71, 20, "ユーモア度"},
             {"Command1(9)", Button, 264, 96, 71, 20, "積極度"},
             {"Command1(10)", Button, 264, 120, 71, 20, "マジメ度"},
             {"Command1(11)", Button, 264, 160, 71, 20, "魅力度"},
             {"Command1(12)", Button, 264, 184, 71, 20, "心強度"},
             {"Command1(13)", Button, 264, 208, 71, 20, "優しい度"},
             {"Command1(14)", Button, 264, 232, 71, 20, "一般度"},
             {"Label目の前名前", Value, 101, 152, 81, 18, "", "", Centre, 0xFFFFFF},
             {"Labelストック名前", Value, 13, 152, 81, 18, "", "", Centre, 0xFFFFFF},
             {"Label目の前(0)", Value, 136, 176, 41, 18},
             {"Label目の前(1)", Value, 136, 200, 41, 18},
             {"Label目の前(2)", Value, 136, 224, 41, 18},
             {"Label目の前(3)", Value, 136, 248, 41, 18},
             {"Label目の前(4)", Value, 136, 272, 41, 18},
             {"Label目の前(5)", Value, 337, 2, 41, 18},
             {"Label目の前(6)", Value, 337, 26, 41, 18},
             {"Label目の前(7)", Value, 337, 49, 41, 18},
             {"Label目の前(8)", Value, 337, 73, 41, 18},
             {"Label目の前(9)", Value, 337, 96, 41, 18},
             {"Label目の前(10)", Value, 337, 120, 41, 18},
             {"Label目の前(11)", Value, 337, 160, 41, 18},
             {"Label目の前(12)", Value, 337, 184, 41, 18},
             {"Label目の前(13)", Value, 337, 208, 41, 18},
             {"Label目の前(14)", Value, 337, 232, 41, 18},
             {"Labelストック(0)", Value, 16, 176, 41, 18},
             {"Labelストック(1)", Value, 16, 200, 41, 18},
             {"Labelストック(2)", Value, 16, 224, 41, 18},
             {"Labelストック(3)", Value, 16, 248, 41, 18},
             {"Labelストック(4)", Value, 16, 272, 41, 18},
             {"Labelストック(5)", Value, 219, 2, 41, 18},
             {"Labelストック(6)", Value, 219, 26, 41, 18},
             {"Labelストック(7)", Value, 219, 49, 41, 18},
             {"Labelストック(8)", Value, 219, 73, 41, 18},
             {"Labelストック(9)", Value, 219, 96, 41, 18},
             {"Labelストック(10)", Value, 219, 120, 41, 18},
             {"Labelストック(11)", Value, 219, 160, 41, 18},
             {"Labelストック(12)", Value, 219, 184, 41, 18},
             {"Labelストック(13)", Value, 219, 208, 41, 18},
             {"Labelストック(14)", Value, 219, 232, 41, 18},
             {"Label2", Heading, 110, 16, 73, 12, "目の前の人物", "", Centre, 0xC0FFFF},
             {"Label1", Heading, 13, 16, 73, 12, "ストック", "", Centre, 0xC0FFFF},
         },
         {"Command1(0)",  "Command1(1)",  "Command1(2)",     "Command1(3)",     "Command1(4)",
          "Command1(5)",  "Command1(6)",  "Command1(7)",     "Command1(8)",     "Command1(9)",
          "Command1(10)", "Command1(11)", "Command1(12)",    "Command1(13)",    "Command1(14)",
          "Command戻る",  "Command解除",  "Commandストック", "Pictureストック", "Picture目の前"}},
        {"Form情報画面",
         {
             {"Command次へ", Button, 342, 248, 53, 20, "次へ", "次の情報を表示します"},
             {"Command戻る", Button, 288, 272, 107, 20, "戻る", "メイン画面に戻ります"},
             {"Command前へ", Button, 288, 248, 53, 20, "前へ", "前の情報を表示します"},
             {"Picture顔", Box, 6, 32, 86, 86},
             {"Label名前", Value, 128, 22, 81, 18, "", "", Centre, 0xFFFFFF},
             {"Label性別", Value, 128, 46, 41, 18, "", "", Centre, 0xFFFFFF},
             {"Label1(15)", White, 96, 24, 28, 18, "名前", "", Right},
             {"Label1(16)", White, 96, 48, 28, 18, "性別", "", Right},
             {"Label数値(0)", Value, 52, 144, 41, 18},
             {"Label数値(1)", Value, 52, 166, 41, 18},
             {"Label数値(2)", Value, 52, 189, 41, 18},
             {"Label数値(3)", Value, 52, 211, 41, 18},
             {"Label数値(4)", Value, 52, 233, 41, 18},
             {"Label数値(5)", Value, 52, 256, 41, 18},
             {"Label数値(6)", Value, 52, 278, 41, 18},
             {"Label数値(7)", Value, 168, 118, 41, 18},
             {"Label数値(8)", Value, 168, 141, 41, 18},
             {"Label数値(9)", Value, 168, 164, 41, 18},
             {"Label数値(10)", Value, 168, 186, 41, 18},
             {"Label数値(11)", Value, 168, 209, 41, 18},
             {"Label数値(12)", Value, 168, 232, 41, 18},
             {"Label数値(13)", Value, 168, 255, 41, 18},
             {"Label数値(14)", Value, 168, 278, 41, 18},
             {"Label1(0)", White, 8, 146, 41, 18, "知識度", "", Right},
             {"Label1(1)", White, 8, 168, 41, 18, "数学度", "", Right},
             {"Label1(2)", White, 8, 191, 41, 18, "哲学度", "", Right},
             {"Label1(3)", White, 8, 213, 41, 18, "疑問度", "", Right},
             {"Label1(4)", White, 8, 235, 41, 18, "器用度", "", Right},
             {"Label1(5)", White, 8, 258, 41, 18, "柔軟度", "", Right},
             {"Label1(6)", White, 8, 280, 41, 18, "読書度", "", Right},
             {"Label1(7)", White, 97, 143, 68, 18, "ユーモア度", "", Right},
             {"Label1(8)", White, 97, 120, 68, 18, "感性度", "", Right},
             {"Label1(9)", White, 97, 166, 68, 18, "積極度", "", Right},
             {"Label1(10)", White, 97, 188, 68, 18, "マジメ度", "", Right},
             {"Label1(11)", White, 97, 211, 68, 18, "魅力度", "", Right},
             {"Label1(12)", White, 97, 234, 68, 18, "心強度", "", Right},
             {"Label1(13)", White, 97, 257, 68, 18, "優しい度", "", Right},
             {"Label1(14)", White, 97, 280, 68, 18, "一般度", "", Right},
             {"Label03", Value, 296, 22, 97, 18, "", "", Centre, 0x80FFFF},
             {"Label36", Value, 296, 49, 97, 18, "", "", Centre, 0x80FFFF},
             {"Label69", Value, 296, 75, 97, 18, "", "", Centre, 0x80FFFF},
             {"Label912", Value, 296, 102, 97, 18, "", "", Centre, 0x80FFFF},
             {"Label1215", Value, 296, 129, 97, 18, "", "", Centre, 0x80FFFF},
             {"Label1518", Value, 296, 156, 97, 18, "", "", Centre, 0x80FFFF},
             {"Label1821", Value, 296, 182, 97, 18, "", "", Centre, 0x80FFFF},
             {"Label2124", Value, 296, 209, 97, 18, "", "", Centre, 0x80FFFF},
             {"Label1(17)", White, 240, 211, 52, 18, "21～2４時", "", Right},
             {"Label1(18)", White, 240, 24, 52, 18, "1～3時", "", Right},
             {"Label1(19)", White, 240, 51, 52, 18, "3～6時", "", Right},
             {"Label1(20)", White, 240, 77, 52, 18, "6～9時", "", Right},
             {"Label1(21)", White, 240, 104, 52, 18, "9～12時", "", Right},
             {"Label1(22)", White, 240, 131, 52, 18, "12～15時", "", Right},
             {"Label1(23)", White, 240, 158, 52, 18, "15～18時", "", Right},
             {"Label1(24)", White, 240, 184, 52, 18, "18～21時", "", Right},
         },
         {"Picture顔", "Command前へ", "Command戻る", "Command次へ"}},
    };
    return tables;
}

QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

Qt::Alignment Horizontal(Align align) {
    switch (align) {
        case Left:
            return Qt::AlignLeft;
        case Right:
            return Qt::AlignRight;
        case Centre:
            break;
    }
    return Qt::AlignHCenter;
}

// The next widget that Tab reaches from w, as the window's focus chain orders it.
QWidget* NextTabStop(QWidget* w) {
    for (QWidget* next = w->nextInFocusChain(); next != w; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && !next->focusProxy() &&
            !next->isWindow() && next->isVisibleTo(next->window()))
            return next;
    }
    return w;
}

}  // namespace

class TestScreenLayouts : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void elements_data();
    void elements();
    void nothingBeyondTheTables_data();
    void nothingBeyondTheTables();
    void windows();
    void tabOrder_data();
    void tabOrder();
    void mainMenu();
    void titleTimerAndFocus();
    void creditNamesTheCopyrightHolder();
    void storyClicksAndKeys();
    void comboStartsEmpty();
    void pictureBoxKeepsDrawing();
    void dialogueLineWrapsAndCuts();
    void captionsFitTheirElements();

  private:
    QWidget* window(const char* name) const;
    std::unique_ptr<Screens> screens_;
};

QWidget* TestScreenLayouts::window(const char* name) const {
    for (QWidget* w : BuildAllScreens(*screens_))
        if (w->objectName() == S(name)) return w;
    return nullptr;
}

void TestScreenLayouts::initTestCase() {
    screens_ = std::make_unique<Screens>();
}

void TestScreenLayouts::elements_data() {
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<int>("row");
    for (const Screen& screen : Tables())
        for (int i = 0; i < int(screen.rows.size()); ++i)
            QTest::addRow("%s %s", screen.window, screen.rows[i].name) << S(screen.window) << i;
}

// Every element of the layout tables stands on its screen with its name, kind,
// place, size, text, tool-tip and look, and lies above the later rows it overlaps.
void TestScreenLayouts::elements() {
    QFETCH(QString, windowName);
    QFETCH(int, row);
    const Screen& screen = *std::find_if(Tables().begin(), Tables().end(), [&](const Screen& s) {
        return S(s.window) == windowName;
    });
    const Row& r = screen.rows[row];
    auto* form = static_cast<ScreenPage*>(window(screen.window));
    QVERIFY(form);
    const QList<QWidget*> found = form->findChildren<QWidget*>(S(r.name));
    QCOMPARE(found.size(), 1);
    QWidget* w = found.first();
    QCOMPARE(w->parentWidget(), form->client());
    QVERIFY2(form->client()->rect().contains(w->geometry()), "element leaves the client area");

    if (r.kind == Small || r.kind == Credit) {
        // Sized to its text: it starts at its place and is as large as its text.
        QCOMPARE(w->pos(), QPoint(r.x, r.y));
        const QFontMetrics metrics(w->font());
        QCOMPARE(w->font().pixelSize(), 11);
        auto* l = qobject_cast<QLabel*>(w);
        QVERIFY(l);
        QVERIFY(w->width() >= metrics.horizontalAdvance(l->text()));
        QVERIFY(w->height() >= metrics.height());
        QVERIFY2(std::abs(w->width() - r.w) <= 8, "caption far wider or narrower than laid out");
    } else if (r.kind == White && r.align == Right) {
        // Right-aligned captions keep their right edge and grow left when their
        // text needs more room than laid out.
        const QRect laid(r.x, r.y, r.w, r.h);
        const int needed = QFontMetrics(w->font()).horizontalAdvance(S(r.text));
        QCOMPARE(w->geometry().right(), laid.right());
        QCOMPARE(w->y(), laid.y());
        QCOMPARE(w->height(), laid.height());
        QCOMPARE(w->width(), std::max(laid.width(), needed));
    } else {
        QCOMPARE(w->geometry(), QRect(r.x, r.y, r.w, r.h));
    }
    QCOMPARE(w->toolTip(), S(r.tip));
    const bool takesFocus = w->focusPolicy() & Qt::TabFocus;
    const bool inTabOrder = std::any_of(screen.tabs.begin(), screen.tabs.end(),
                                        [&](const char* n) { return S(n) == S(r.name); });
    QCOMPARE(takesFocus, inTabOrder);

    switch (r.kind) {
        case Button: {
            auto* b = qobject_cast<QPushButton*>(w);
            QVERIFY(b);
            QCOMPARE(b->text(), S(r.text));
            break;
        }
        case Combo:
            QVERIFY(qobject_cast<QComboBox*>(w));
            break;
        case Picture:
            QVERIFY(dynamic_cast<PictureImage*>(w));
            break;
        case Box:
            QVERIFY(dynamic_cast<PictureBox*>(w));
            break;
        case Click:
            QVERIFY(qobject_cast<ClickArea*>(w));
            break;
        case Rectangle:
            QVERIFY(dynamic_cast<ShapeRect*>(w));
            break;
        case Heading:
        case Value:
        case White:
        case Small:
        case Credit:
        case Dialogue:
        case Plate: {
            auto* l = qobject_cast<QLabel*>(w);
            QVERIFY(l);
            if (S(r.text) == u"*"_qs)
                QVERIFY(!l->text().isEmpty());
            else
                QCOMPARE(l->text(), S(r.text));
            QCOMPARE(l->textFormat(), Qt::PlainText);
            const bool black = r.kind == Heading || r.kind == Value || r.kind == Credit;
            QCOMPARE(l->autoFillBackground(),
                     r.kind == Heading || r.kind == Value || r.kind == Plate);
            QCOMPARE(l->palette().color(QPalette::WindowText),
                     black ? QColor(Qt::black) : QColor(Qt::white));
            if (r.colour) QCOMPARE(l->palette().color(QPalette::Window), QColor(r.colour));
            QCOMPARE(l->frameShape(), r.kind == Value ? QFrame::Box : QFrame::NoFrame);
            const Qt::Alignment horizontal = l->alignment() & Qt::AlignHorizontal_Mask;
            if (r.kind == Small || r.kind == Credit || r.kind == Dialogue)
                QCOMPARE(horizontal, Qt::AlignLeft);
            else
                QCOMPARE(horizontal, Horizontal(r.align));
            QCOMPARE(l->wordWrap(), r.kind == Dialogue);
            if (r.kind == Dialogue) QCOMPARE(l->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
            break;
        }
    }

    // Where this element overlaps an earlier row, the earlier one lies above.
    const QObjectList& order = form->client()->children();
    for (int above = 0; above < row; ++above) {
        QWidget* upper = form->findChild<QWidget*>(S(screen.rows[above].name));
        if (!upper->geometry().intersects(w->geometry())) continue;
        QVERIFY2(order.indexOf(upper) > order.indexOf(w),
                 qPrintable(u"%1 should lie above"_qs.arg(upper->objectName())));
    }
}

void TestScreenLayouts::nothingBeyondTheTables_data() {
    QTest::addColumn<QString>("windowName");
    for (const Screen& screen : Tables()) QTest::newRow(screen.window) << S(screen.window);
}

// The client areas hold exactly the elements of the tables, nothing unnamed or extra,
// but for the notes the game adds for a returning player and the emblem's focus
// ring, hidden until needed (their places are checked where they are filled).
void TestScreenLayouts::nothingBeyondTheTables() {
    QFETCH(QString, windowName);
    const Screen& screen = *std::find_if(Tables().begin(), Tables().end(), [&](const Screen& s) {
        return S(s.window) == windowName;
    });
    auto* form = static_cast<ScreenPage*>(window(screen.window));
    QStringList expected, actual;
    for (const Row& r : screen.rows) expected << S(r.name);
    const std::map<QString, QString> notes{{u"Formタイトル画面"_qs, u"Labelランキング"_qs},
                                           {u"Formイベント画面"_qs, u"Label案内"_qs},
                                           {u"Formメイン画面"_qs, u"Shape独り言枠"_qs}};
    if (const auto note = notes.find(windowName); note != notes.end()) {
        expected << note->second;
        QVERIFY(form->findChild<QWidget*>(note->second)->isHidden());
    }
    for (QObject* child : form->client()->children())
        if (child->isWidgetType()) actual << child->objectName();
    expected.sort();
    actual.sort();
    QCOMPARE(actual, expected);
}

// The game's window is captioned "ポロメキア", has no maximize box and can be
// minimised and closed. Each screen is a hidden page of it whose client area is
// 400 × 300; only the main screen has a menu bar, above its client area.
void TestScreenLayouts::windows() {
    GameWindow& window = screens_->window();
    QVERIFY(window.isWindow());
    QCOMPARE(window.windowTitle(), u"ポロメキア"_qs);
    QVERIFY(!window.windowIcon().isNull());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    // Nor does a decoration that offers maximising anyway enlarge it.
    ShowPage(*screens_, screens_->title());
    const QSize size = window.size();
    window.showMaximized();
    QVERIFY(!(window.windowState() & Qt::WindowMaximized));
    window.showFullScreen();
    QVERIFY(!(window.windowState() & Qt::WindowFullScreen));
    QCOMPARE(window.size(), size);
    window.hide();
    for (QWidget* w : BuildAllScreens(*screens_)) {
        auto* form = static_cast<ScreenPage*>(w);
        QVERIFY(!form->isWindow());
        QCOMPARE(form->window(), &window);
        QVERIFY(!form->isVisible());
        QCOMPARE(form->client()->size(), QSize(400, 300));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->size(), form->minimumSize());
        auto* menuBar = form->findChild<QMenuBar*>();
        if (form == &screens_->main()) {
            QVERIFY(menuBar);
            QVERIFY(menuBar->height() > 0);
            QVERIFY(!menuBar->isNativeMenuBar());
            QCOMPARE(menuBar->geometry(), QRect(0, 0, 400, menuBar->height()));
            QCOMPARE(form->client()->pos(), QPoint(0, menuBar->height()));
            QCOMPARE(form->size(), QSize(400, 300 + menuBar->height()));
        } else {
            QVERIFY(!menuBar);
            QCOMPARE(form->client()->pos(), QPoint(0, 0));
            QCOMPARE(form->size(), QSize(400, 300));
        }
    }
}

void TestScreenLayouts::tabOrder_data() {
    nothingBeyondTheTables_data();
}

// Tab walks each screen's elements in the order of its table and comes back round.
void TestScreenLayouts::tabOrder() {
    QFETCH(QString, windowName);
    const Screen& screen = *std::find_if(Tables().begin(), Tables().end(), [&](const Screen& s) {
        return S(s.window) == windowName;
    });
    QWidget* form = window(screen.window);
    if (screen.tabs.empty()) {
        // Nothing takes the focus: the window itself gets the keys.
        for (QWidget* w : form->findChildren<QWidget*>())
            QVERIFY2(!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy(),
                     qPrintable(w->objectName()));
        return;
    }
    // Tab walks the page that shows, never into the hidden ones.
    ShowPage(*screens_, *form);
    QWidget* first = form->findChild<QWidget*>(S(screen.tabs.front()));
    QWidget* w = first;
    for (size_t i = 1; i <= screen.tabs.size(); ++i) {
        w = NextTabStop(w);
        QCOMPARE(w->objectName(), S(screen.tabs[i % screen.tabs.size()]));
    }
}

// The main screen's first menu holds its five items and two separators in order,
// without shortcuts; then the 表示 menu, the window's scale; the last, ヘルプ, how
// to play, naming the window's key F1.
void TestScreenLayouts::mainMenu() {
    auto* bar = screens_->main().findChild<QMenuBar*>(u"メニュー"_qs);
    QVERIFY(bar);
    QCOMPARE(bar->actions().size(), 3);
    QMenu* help = bar->actions().last()->menu();
    QVERIFY(help);
    QCOMPARE(help->title(), u"ヘルプ"_qs);
    QCOMPARE(help->actions().size(), 1);
    QCOMPARE(help->actions().first()->objectName(), u"asobi"_qs);
    QCOMPARE(help->actions().first()->text(), u"遊び方\tF1"_qs);
    QVERIFY(help->actions().first()->shortcut().isEmpty());
    QCOMPARE(bar->actions().at(1)->menu(), screens_->main().表示メニュー);
    QMenu* menu = bar->actions().first()->menu();
    QVERIFY(menu);
    QCOMPARE(menu->title(), u"ポロメキアメニュー"_qs);
    const QList<QPair<QString, QString>> expected{{u"rami"_qs, u"ランキングを見る"_qs},
                                                  {u"rasyo"_qs, u"ランキングを消去する"_qs},
                                                  {u"区分線1"_qs, {}},
                                                  {u"deki"_qs, u"データを記録する"_qs},
                                                  {u"desyo"_qs, u"データを消去する"_qs},
                                                  {u"区分線2"_qs, {}},
                                                  {u"gesyu"_qs, u"ゲームを終了する"_qs}};
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), expected.size());
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions[i]->objectName(), expected[i].first);
        QCOMPARE(actions[i]->isSeparator(), expected[i].second.isEmpty());
        QCOMPARE(actions[i]->text(), expected[i].second);
        QVERIFY(actions[i]->shortcut().isEmpty());
    }
}

// The title's credit line names the holder that every file's copyright notice
// names (this file's own first line is one of them).
void TestScreenLayouts::creditNamesTheCopyrightHolder() {
    QFile self(QStringLiteral(POLOMEKIA_TEST_SOURCE_DIR "/test_screen_layouts.cpp"));
    QVERIFY(self.open(QIODevice::ReadOnly));
    const QString notice = QString::fromUtf8(self.readLine()).trimmed();
    const QString prefix = u"// SPDX-FileCopyrightText: "_qs;
    QVERIFY(notice.startsWith(prefix));
    auto* credit = window("Formタイトル画面")->findChild<QLabel*>(u"Label1"_qs);
    QVERIFY(credit);
    QCOMPARE(credit->text(), u"© "_qs + notice.mid(prefix.size()));
}

// The title screen's timer runs from creation at 250 ms, and the new-game button
// has the focus when the screen is first shown.
void TestScreenLayouts::titleTimerAndFocus() {
    auto* timer = screens_->title().findChild<QTimer*>(u"Timer1"_qs);
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 250);
    QCOMPARE(screens_->title().Imageタイトル->key(), u"タイトル画面1"_qs);
    BuildAllScreens(*screens_);  // built later, they take no focus from it
    screens_->ShowTitle();
    QVERIFY(QTest::qWaitForWindowExposed(&screens_->window()));
    QCOMPARE(QApplication::focusWidget(), screens_->title().Commandはじめから);
    screens_->window().hide();
}

// A click anywhere on the story screen reaches the click area, even over the text
// box and the picture; keys go to the window itself.
void TestScreenLayouts::storyClicksAndKeys() {
    Formイベント画面& story = screens_->story();
    QSignalSpy clicks(story.Imageイベント進め, &ClickArea::clicked);
    for (QPoint p : {QPoint(1, 1), QPoint(100, 100), QPoint(200, 260), QPoint(399, 299)}) {
        QCOMPARE(story.client()->childAt(p), story.Imageイベント進め);
        QTest::mouseClick(story.Imageイベント進め, Qt::LeftButton, {}, p);
    }
    QCOMPARE(clicks.count(), 4);
    // A press that is dragged out of the area before release is no click.
    QTest::mousePress(story.Imageイベント進め, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(story.Imageイベント進め, Qt::LeftButton, {}, QPoint(450, 10));
    QCOMPARE(clicks.count(), 4);

    QList<int> keys;
    story.onKeyPress = [&](QKeyEvent* e) { keys << e->key(); };
    ShowPage(*screens_, story);
    QVERIFY(QTest::qWaitForWindowExposed(&screens_->window()));
    QCOMPARE(screens_->window().focusWidget(), &story);
    QTest::keyClick(&story, Qt::Key_Return);
    QTest::keyClick(&story, Qt::Key_Space);
    QCOMPARE(keys, (QList<int>{Qt::Key_Return, Qt::Key_Space}));
    story.onKeyPress = nullptr;
    story.hide();
}

// The place list offers the seven places in schedule order, nothing picked, empty text.
void TestScreenLayouts::comboStartsEmpty() {
    QComboBox* combo = screens_->main().Combo移動;
    QVERIFY(combo->isEditable());
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    QCOMPARE(items, (QStringList{u"公園"_qs, u"デパート"_qs, u"カフェ"_qs, u"スポーツジム"_qs,
                                 u"ゲームセンター"_qs, u"レンタルビデオ屋"_qs, u"コンビニ"_qs}));
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->currentText(), QString());
}

// What is drawn into a picture box stays there while its screen is hidden, until
// it is drawn over or cleared.
void TestScreenLayouts::pictureBoxKeepsDrawing() {
    PictureBox* box = screens_->averaging().Pictureストック;
    QCOMPARE(box->canvas().deviceIndependentSize(), QSizeF(86, 86));
    {
        QPainter painter(&box->canvas());
        painter.fillRect(QRect(0, 0, 86, 86), Qt::red);
    }
    box->refresh();
    QVERIFY(!screens_->averaging().isVisible());
    QImage shown = screens_->averaging().grab(QRect(6, 32, 86, 86)).toImage();
    QCOMPARE(shown.pixelColor(shown.rect().center()), QColor(Qt::red));
    box->clear();
    shown = screens_->averaging().grab(QRect(6, 32, 86, 86)).toImage();
    QCOMPARE(shown.pixelColor(shown.rect().center()), PictureBox::blankColour());
}

// The dialogue line breaks at CR LF as at a plain line end, wraps long text and
// cuts off what does not fit instead of growing over the screen.
void TestScreenLayouts::dialogueLineWrapsAndCuts() {
    // The story's box (57 pixels high) shows four whole lines of the game's font
    // (13 pixels a line), the main screen's (49 pixels) three.
    const std::array<std::pair<QLabel*, int>, 2> boxes{
        {{screens_->story().Label台詞, 4}, {screens_->main().Label台詞, 3}}};
    for (const auto& [line, lines] : boxes) {
        const QRect place = line->geometry();
        const QFontMetrics metrics(line->font());
        line->setText(u"雲猫「さてと・・・」\r\n数日後・・・。"_qs);
        const QImage withCrLf = line->grab().toImage();
        line->setText(u"雲猫「さてと・・・」\n数日後・・・。"_qs);
        QCOMPARE(line->grab().toImage(), withCrLf);
        QCOMPARE(line->heightForWidth(place.width()), 2 * metrics.height());

        line->setText(QString(200, QChar(u'あ')));
        QVERIFY(line->heightForWidth(place.width()) > place.height());
        QCOMPARE(line->geometry(), place);
        // Only whole lines are drawn: below the last one that fits, no ink at all.
        QCOMPARE(WholeDialogueLines(line->font(), place.height()), lines);
        const int inkEnds = (lines - 1) * metrics.lineSpacing() + metrics.height();
        QImage drawn(place.size(), QImage::Format_RGB32);
        drawn.fill(Qt::black);  // the black box behind the line
        line->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
        int lowestInk = -1;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (qAlpha(drawn.pixel(x, y)) > 128 && qGray(drawn.pixel(x, y)) > 128)
                    lowestInk = y;
        QVERIFY2(lowestInk >= 0 && lowestInk < inkEnds,
                 qPrintable(u"ink down to row %1 of %2, whole lines end at %3"_qs.arg(lowestInk)
                                .arg(place.height())
                                .arg(inkEnds)));
        QVERIFY(lowestInk >= inkEnds - metrics.height());  // the last whole line is there
        line->clear();
    }
}

// Every fixed caption of every screen (labels and buttons) is shown whole with
// the game's font: its text is no wider than the element and its ink no taller.
void TestScreenLayouts::captionsFitTheirElements() {
    QStringList overflowing;
    for (QWidget* window : BuildAllScreens(*screens_)) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            const QFontMetrics metrics(label->font());
            const QRect room = label->contentsRect();
            if (metrics.horizontalAdvance(label->text()) > room.width() ||
                metrics.tightBoundingRect(label->text()).height() > room.height())
                overflowing << label->objectName() + u" "_qs + label->text();
        }
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            const QFontMetrics metrics(button->font());
            // Two pixels of bevel on either side.
            if (metrics.horizontalAdvance(button->text()) > button->width() - 4)
                overflowing << button->objectName() + u" "_qs + button->text();
        }
    }
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(u", "_qs)));
}

QTEST_MAIN(TestScreenLayouts)
#include "test_screen_layouts.moc"

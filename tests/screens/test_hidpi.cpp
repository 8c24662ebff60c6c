// SPDX-FileCopyrightText: 2026 ポロメキア developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game at a scale factor of 2, as `polomekia --scale 2` shows it.
#include <QApplication>
#include <QLabel>
#include <QtTest>

#include "model/GameState.h"
#include "support/AllScreens.h"

#ifndef Q_MOC_RUN
#include "screens/DrawFace.h"
#include "screens/Pictures.h"
#include "screens/Screens.h"
#endif

namespace {

constexpr qreal Ratio = 2.0;

QImage Opaque(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

Person SomeFace() {
    Person person;
    person.gender = Gender::Female;
    person.face = {u"輪郭1"_qs, u"目g4"_qs, u"眉毛g2"_qs, u"口3"_qs, u"鼻2"_qs, u"髪g3"_qs};
    return person;
}

}  // namespace

class TestHiDpi : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init();
    void cleanup();
    void windowsHaveTwiceThePixels();
    void picturesAreDrawnAtTheRatio_data();
    void picturesAreDrawnAtTheRatio();
    void facesAreDrawnAtTheRatio();
    void backgroundsAreDrawnAtTheRatio();

  private:
    std::unique_ptr<Screens> screens_;
};

void TestHiDpi::init() {
    screens_ = std::make_unique<Screens>();
}

void TestHiDpi::cleanup() {
    screens_.reset();
}

// Every screen's 400 × 300 client area is 800 × 600 device pixels.
void TestHiDpi::windowsHaveTwiceThePixels() {
    QCOMPARE(qApp->devicePixelRatio(), Ratio);
    for (QWidget* window : BuildAllScreens(*screens_)) {
        const QPixmap shot = static_cast<ScreenPage*>(window)->client()->grab();
        QCOMPARE(shot.size(), QSize(800, 600));
        QCOMPARE(shot.devicePixelRatio(), Ratio);
    }
}

void TestHiDpi::picturesAreDrawnAtTheRatio_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("key");
    QTest::newRow("title") << 0 << u"Imageタイトル"_qs << u"タイトル画面3"_qs;
    QTest::newRow("story") << 1 << u"Imageイベント"_qs << u"オープニング6"_qs;
    QTest::newRow("place") << 2 << u"Image場所"_qs << u"カフェ夜"_qs;
}

// A picture element shows its picture's own pixels at the ratio, one to one,
// not a 400 × 300 picture enlarged.
void TestHiDpi::picturesAreDrawnAtTheRatio() {
    QFETCH(int, screen);
    QFETCH(QString, element);
    QFETCH(QString, key);
    auto* image = BuildAllScreens(*screens_)[screen]->findChild<PictureImage*>(element);
    QVERIFY(image);
    image->showPicture(key);
    const QPixmap picture = Pictures::picture(image->set(), key, Ratio);
    QCOMPARE(picture.size(), Pictures::size(image->set()) * Ratio);
    QVERIFY(Opaque(image->grab()) == Opaque(picture));
}

// The three face boxes keep their faces at the ratio's pixels and show them one
// to one.
void TestHiDpi::facesAreDrawnAtTheRatio() {
    const Person person = SomeFace();
    QPixmap expected(QSize(86, 86) * Ratio);
    expected.setDevicePixelRatio(Ratio);
    DrawFace(person, expected);
    for (PictureBox* box :
         {screens_->averaging().Picture目の前, screens_->averaging().Pictureストック,
          screens_->personal().Picture顔}) {
        DrawFace(person, box->canvas());
        box->refresh();
        QCOMPARE(box->canvas().size(), QSize(172, 172));
        QVERIFY(Opaque(box->canvas()) == Opaque(expected));
        QVERIFY(Opaque(box->grab()) == Opaque(expected));
    }
}

// Each background is painted from its own pixels at the ratio (a corner that no
// element covers is compared).
void TestHiDpi::backgroundsAreDrawnAtTheRatio() {
    using Pictures::Background;
    const std::array<std::pair<ScreenPage*, Background>, 4> screens{{
        {&screens_->story(), Background::イベント画面},
        {&screens_->main(), Background::メイン画面},
        {&screens_->averaging(), Background::平均化画面},
        {&screens_->personal(), Background::情報画面},
    }};
    const QRect corner(0, 0, 12, 28);  // 6 × 14 in the layout
    for (const auto& [window, background] : screens) {
        const QImage shown = Opaque(window->client()->grab()).copy(corner);
        const QImage own = Opaque(Pictures::background(background, Ratio)).copy(corner);
        QVERIFY2(shown == own, qPrintable(window->objectName()));
    }
}

int main(int argc, char* argv[]) {
    // Set before the application exists, as the game's --scale does.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_hidpi.moc"
